/*
 * Drives the startup settings class through files in temporary folders: a test fills an object or
 * feeds it XML, then checks result codes, getters and the saved text. kCurrent is both what the
 * setters must produce and what the reader must accept, so a change of format has to satisfy both
 * directions. Settings opens up the inherited getters and turns a string into a file for read().
 */
#include "orven/startup/composer_settings.h"

#include "tests/support/charts.h"
#include "tests/support/files.h"

using namespace orven;
using namespace orven::test;

namespace {

struct Settings : ORVENLayoutComposerXmlCmdLine {
    using Base = ORVENLayoutComposerXmlCmdLine;
    using Base::getCurvedNeatline, Base::getSplashScreen, Base::getPaletteFile, Base::getPaletteType;
    using Base::getMapDefFile, Base::getMapDefFileKey, Base::getRegistryKey, Base::newCopy;

    explicit Settings(const ORVENUString& mapDefFile = "") : Base(mapDefFile) {}

    // The temporary folder lives until the end of the full expression, so the file is still there
    // while read() runs.
    long readText(const std::string& xml) { return read(TempFolder().write("start.xml", xml)); }

    /// What a getter gives, or "unset".
    std::string text(bool (Base::*get)(ORVENUString&) const) const {
        // A getter that returns true without writing its argument shows up as "stale"; false gives
        // "unset" whatever it left in the value.
        ORVENUString value = "stale";
        return (this->*get)(value) ? value.utf8() : "unset";
    }
};

std::string savedText(const ORVENLayoutComposerXmlCmdLine& settings) {
    const TempFolder folder;
    EXPECT_EQ(settings.save(folder.path("start.xml")), 0);
    return contentsOf(folder.path("start.xml"));
}

// save() must reproduce this character for character, including the indentation, the escapes and
// the seven decimals of the alignments.
const std::string kCurrent = R"(<?xml version="1.0" encoding="UTF-8"?>
<LayoutComposerStartupFile>
  <VERSION>2.0</VERSION>
  <RegistryKey>Charts &amp; plans</RegistryKey>
  <MapDefinitionFileKey>HARBOUR</MapDefinitionFileKey>
  <MapScale>12500.5</MapScale>
  <CoordinateSystem>
    <CoordinateSystemName>,,CHMR,WG84,ME,0,0,0,0,1,0,0,0</CoordinateSystemName>
    <Datum>WG84,NONE</Datum>
    <Scaler>1e-08,1e-09</Scaler>
    <ChartAlignment1>
      <X1>1.0000000</X1>
      <Y1>2.0000000</Y1>
      <X2>3001.0000000</X2>
      <Y2>4002.0000000</Y2>
    </ChartAlignment1>
    <ChartAlignment2>
      <X1>0.5000000</X1>
      <Y1>0.2500000</Y1>
      <X2>0.8000000</X2>
      <Y2>0.6500000</Y2>
    </ChartAlignment2>
  </CoordinateSystem>
  <NeatlineLongitudeLatitude>005-30-00.000E,43-00-00.360N,066-15-00.000W,08-45-00.000S</NeatlineLongitudeLatitude>
  <PALETTE PALETTETYPE="XML">day.xml</PALETTE>
  <SplashScreen>True</SplashScreen>
  <CurvedNeatline>False</CurvedNeatline>
</LayoutComposerStartupFile>
)";

// Has MapDefinitionFile and MapDefinitionString, but no Datum, Scaler or CurvedNeatline. The words
// xml and true are in lower case, which the reader does not take for XML and True.
const std::string kFirstVersion = R"(<LayoutComposerStartupFile>
  <VERSION>1.0</VERSION>
  <MapDefinitionFile>maps.dat</MapDefinitionFile>
  <RegistryKey>NotSet</RegistryKey>
  <MapDefinitionFileKey>OLD</MapDefinitionFileKey>
  <MapScale>NotSet</MapScale>
  <CoordinateSystem>
    <MapDefinitionString>CHMR,INTL,ME,0,0,0,0,1,0,0,0</MapDefinitionString>
    <ChartAlignment1><X1>0</X1><Y1>0</Y1><X2>1000</X2><Y2>0</Y2></ChartAlignment1>
    <ChartAlignment2><X1>0</X1><Y1>0</Y1><X2>1</X2><Y2>0</Y2></ChartAlignment2>
  </CoordinateSystem>
  <NeatlineLongitudeLatitude>NotSet</NeatlineLongitudeLatitude>
  <PALETTE PALETTETYPE="xml">NotSet</PALETTE>
  <SplashScreen>true</SplashScreen>
</LayoutComposerStartupFile>)";

// Degrees, with west and south negative. In the file 43.0001 becomes 43-00-00.360N, as 0.0001 *
// 3600 = 0.36 seconds.
const Polyline kNeatline = {{5.5, 43.0001}, {-66.25, -8.75}};

TEST(StartupFile, IsWrittenInItsLayoutWhateverTheLocale) {
    const DecimalCommaLocale locale;
    const ORVENChartAlignment alignment(0, 1, 2, 3001, 4002, 0.5, 0.25, 0.8, 0.65);
    Settings settings("maps.dat");
    settings.setRegistryKey("Charts & plans");
    settings.setMapDefFileKey("HARBOUR");
    EXPECT_TRUE(settings.setScale(12500.5));
    EXPECT_EQ(settings.setCoordSys(systemOf("CHMR,WG84,ME,0,0,0,0,1,0,0,0", &alignment)), 0);
    EXPECT_EQ(settings.setNeatline(systemOf("LLDG,WG84"), kNeatline), 0);
    settings.setPaletteType(Settings::XML_PALETTE);
    settings.setPaletteFile("day.xml");
    settings.setSplashScreen(true);
    settings.setCurvedNeatline(false);

    // The file name can be read back from the object, yet the saved text holds only the key.
    EXPECT_EQ(settings.text(&Settings::getMapDefFile), "maps.dat");
    EXPECT_EQ(savedText(settings), kCurrent);
    EXPECT_EQ(savedText(*settings.newCopy()), kCurrent);
    expectFailedSavesLeaveTheFileWhole("start.xml", [&](const std::string& path) { return settings.save(path); });
}

TEST(StartupFile, GivesBackTheChartItDescribes) {
    const DecimalCommaLocale locale;
    Settings settings;
    ASSERT_EQ(settings.readText(kCurrent), 0);
    EXPECT_EQ(savedText(settings), kCurrent);

    double scale = 0;
    Polyline neatline;
    EXPECT_TRUE(settings.getScale(scale) && settings.getNeatlineLonLat(neatline));
    EXPECT_EQ(scale, 12500.5);
    // Such a small tolerance holds because these coordinates are whole thousandths of a second, so
    // the text loses nothing.
    EXPECT_TRUE(isNear(neatline, kNeatline, 1e-12));

    const auto alignment = settings.getChartAlignment(0.25);
    ASSERT_TRUE(alignment);
    ORVENType<ORVENCoordSystem> system;
    // The scaler passed in replaces the stored 1e-08,1e-09, as getScaler shows afterwards.
    ASSERT_EQ(settings.getCoordSystem("", *alignment, ORVENScaler("0.5,0.25"), system), 0);
    EXPECT_EQ(system->getChartAngle(), 0.25);
    EXPECT_EQ(settings.text(&Settings::getScaler), "0.5,0.25");
    Vector origin;
    // The alignment maps a ground distance of 5000 (3000 by 4000) to 0.5 on the chart (0.3 by
    // 0.4), a scale of 0.0001. Ground point (1, 2) lies at (0.5, 0.25), so the origin falls at 0.5
    // - 0.0001 = 0.4999 and 0.25 - 0.0002 = 0.2498.
    system->fromLonLat(0, 0, origin.x, origin.y);
    EXPECT_TRUE(isNear(origin, {0.4999, 0.2498}, 1e-9));
}

TEST(StartupFile, OfANewObjectIsReadToItsEndAndThenReportsTheUnsetSystem) {
    Settings blank, settings;
    blank.setSplashScreen(true);
    settings.setScale(5000);
    settings.setRegistryKey("old");
    // Code 2 reports the unset system, but the splash screen flag further on is still read. An
    // unset registry key clears the old one, whereas an unset scale leaves the old 5000.
    EXPECT_EQ(settings.readText(savedText(blank)), 2);

    double scale = 0;
    EXPECT_TRUE(settings.getScale(scale) && scale == 5000);
    EXPECT_TRUE(settings.getSplashScreen());
    EXPECT_EQ(settings.text(&Settings::getRegistryKey), "unset");
    EXPECT_FALSE(settings.getChartAlignment(0));
}

TEST(StartupFile, OfVersion1TakesItsDatumFromTheMapDefinition) {
    Settings settings;
    ASSERT_EQ(settings.readText(kFirstVersion), 0);
    EXPECT_EQ(settings.text(&Settings::getMapDefFile), "maps.dat");
    EXPECT_EQ(settings.text(&Settings::getMapDefFileKey), "OLD");
    EXPECT_EQ(settings.text(&Settings::getPaletteFile), "unset");
    EXPECT_EQ(ORVENScaler(settings.text(&Settings::getScaler)).getXYResolution(),
              ORVENScaler(ORVEN::CHART_ALIGNED).getXYResolution());
    // Starts as XML_PALETTE so that the getter has to overwrite it. The type counts as set even
    // though the palette file does not.
    Settings::PaletteType type = Settings::XML_PALETTE;
    EXPECT_TRUE(settings.getPaletteType(type) && type == 0);
    EXPECT_FALSE(settings.getSplashScreen());
    EXPECT_TRUE(settings.getCurvedNeatline());
    EXPECT_NE(savedText(settings).find("<Datum>INTL,"), std::string::npos);
    EXPECT_DOUBLE_EQ(settings.getChartAlignment(0)->getScale(), 0.001);
}

TEST(StartupFile, NamesWhatIsWrongWithIt) {
    // Version 1.5 demands a MapDefinitionFile element, even an empty one, but does without
    // CurvedNeatline; with 2.0 it is the other way round.
    const std::string between = replaced(kCurrent, "2.0</VERSION>", "1.5</VERSION>");
    // Elements are expected in order, so MapScale moved ahead of RegistryKey counts as missing
    // (110960). A missing Datum alone gives 1, but reading goes on, and a missing SplashScreen
    // after it turns the result into 110963.
    const std::pair<std::string, long> cases[] = {
        {"<LayoutComposerStartupFile>", 200008},
        {"<Other/>", 110954},
        {without(kCurrent, "VERSION"), 110955},
        {replaced(kCurrent, ">2.0<", ">2.1<"), 110956},
        {replaced(kCurrent, ">2.0<", ">two<"), 110956},
        {without(kCurrent, "RegistryKey"), 110957},
        {between, 110958},
        {without(replaced(between, "<MapScale>", "<MapDefinitionFile/><MapScale>"), "CurvedNeatline"), 0},
        {without(kCurrent, "MapDefinitionFileKey"), 110959},
        {replaced(without(kCurrent, "MapScale"), "<RegistryKey>", "<MapScale/><RegistryKey>"), 110960},
        {without(kCurrent, "CoordinateSystem"), 110961},
        {without(kCurrent, "Datum"), 1},
        {without(kCurrent, "Y2", "<ChartAlignment2>"), 1},
        {replaced(kCurrent, "1e-08,1e-09", "NotSet"), 2},
        {without(kCurrent, "NeatlineLongitudeLatitude"), 1},
        {replaced(kCurrent, "PALETTETYPE", "TYPE"), 1},
        {without(without(kCurrent, "Datum"), "SplashScreen"), 110963},
        {without(kCurrent, "CurvedNeatline"), 110013},
        {replaced(kFirstVersion, "CHMR,", ","), 2},
        {replaced(kFirstVersion, "INTL", "EGG"), 200003},
    };
    for (const auto& [xml, expected] : cases) EXPECT_EQ(Settings().readText(xml), expected) << xml;
}

TEST(StartupSettings, RefuseABadScaleOrNeatlineAndKeepTheOldOne) {
    Settings settings;
    double scale = 0;
    Polyline neatline;
    EXPECT_FALSE(settings.getScale(scale) || settings.getNeatlineLonLat(neatline));

    ASSERT_EQ(settings.readText(kCurrent), 0);
    EXPECT_FALSE(settings.setScale(0) || settings.setScale(-1));
    // A neatline needs two corners. A single one is refused and the stored neatline stays, as the
    // saved text shows.
    EXPECT_EQ(settings.setNeatline(systemOf("LLDG,WG84"), {{1, 2}}), 110951);
    EXPECT_EQ(savedText(settings), kCurrent);

    EXPECT_EQ(settings.setNeatline(systemOf("NRMR"), kNeatline), 110952);
    EXPECT_NE(settings.setNeatline(systemOf("LLDG,WG84"), {{1, 2}, {3}}), 0);
    EXPECT_NE(settings.setNeatline(systemOf("LLDG,WG84"), {{1, 95}, {3, 4}}), 0);
}

TEST(StartupSettings, ParseANeatlineOrSayWhyNot) {
    Polyline points = {{9, 9}};
    // The first four values make the two corners and whatever follows them is ignored. The
    // starting point {9, 9} must be gone afterwards.
    for (const char* text : {"1E,2N,3W,4S", "1E,2N,3W,4S,", "1E,2N,3W,4S,5E"}) {
        EXPECT_EQ(Settings::parseNeatline(text, points), 0) << text;
        EXPECT_EQ(points, (Polyline{{1, 2}, {-3, -4}})) << text;
    }
    // The code tells how far parsing got: 2 when the first corner is incomplete, 3 when the second
    // is, 200002 when the hemisphere letters are swapped or a latitude exceeds 90 degrees.
    const std::pair<const char*, long> faults[] = {
        {"", 2}, {"1E", 2}, {",2N,3W,4S", 2}, {"1E,2N", 3}, {"2N,1E,4S,3W", 200002}, {"1E,2N,3W,95S", 200002}};
    for (const auto& [text, expected] : faults) EXPECT_EQ(Settings::parseNeatline(text, points), expected) << text;
}

}  // namespace
