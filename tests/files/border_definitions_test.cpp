/*
 * Checks that border styles survive being saved and read, and that their catalogue finds,
 * replaces, renames and removes them by key. Several tests save the catalogue of
 * catalogueOfEachKind through writtenText, some edit that text, and openText reads it into a fresh
 * catalogue. Where the result is saved again, the two texts are compared, which covers whatever
 * the file holds without naming each field. fileOfVersion supplies a handwritten file where the
 * version, the scope's element names or a repeated style matter. Each test builds its own
 * catalogues, so the tests can run in any order.
 */
#include "orven/files/border_factory.h"

#include <regex>

#include "tests/support/charts.h"
#include "tests/support/files.h"
#include "tests/support/styles.h"

using namespace orven;
using namespace orven::test;

namespace {

// The text is read before the folder goes out of scope, so the caller gets the contents and no
// path. A failed save is noted here and doesn't stop the caller.
std::string writtenText(ORVENBorderDefinitionFactory& catalogue) {
    const TempFolder folder;
    EXPECT_EQ(catalogue.writeBorderDefinitionFile(folder.path("styles.bsd")), 0);
    return contentsOf(folder.path("styles.bsd"));
}

// Returns the status of the read unchecked, because some callers expect a fault.
long openText(ORVENBorderDefinitionFactory& catalogue, const std::string& xml) {
    const TempFolder folder;
    return catalogue.open(folder.write("styles.bsd", xml));
}

std::vector<std::string> keysOf(const ORVENBorderDefinitionFactory& catalogue) {
    ORVENArray<ORVENUString> keys;
    catalogue.getAvailableDefinitions(keys, nullptr);
    std::vector<std::string> texts;
    for (const ORVENUString& key : keys) texts.push_back(key.utf8());
    return texts;
}

// The tests expect the keys in this order: standard, strip, arctic. The values should differ from
// the defaults, or one that the reader skipped would still look right after a save.
ORVENBorderDefinitionFactory catalogueOfEachKind() {
    ORVENBorderDefinitionFactory catalogue;
    catalogue.addBorderDefinition("", offDefaultStandardStyle());
    catalogue.addBorderDefinition("", offDefaultStripStyle());
    catalogue.addBorderDefinition("", offDefaultArcticStyle());
    return catalogue;
}

const std::string kPen =
    "<Pen><Colour><ColourType>RGB</ColourType><Red>0</Red><Green>0</Green><Blue>255</Blue>"
    "</Colour><LineWeight>0.3</LineWeight><CapStyle>CAPBUTT</CapStyle></Pen>";

std::string font(const std::string& name) {
    return "<" + name + "><Colour><ColourType>RGB</ColourType><Red>0</Red><Green>0</Green><Blue>0</Blue></Colour>" +
           "<FontFamilyName>Arial</FontFamilyName><StyleName>Bold</StyleName><FontSize>3</FontSize>" +
           "<LineWeight>0</LineWeight><ScriptStyle>Normal</ScriptStyle></" + name + ">";
}

/// A file of `version` with one strip style, written by hand, whose scope has the element names of its time.
std::string fileOfVersion(const std::string& version, const std::string& scope) {
    // Tests below cut and edit this text by searching for pieces such as the indented opening of
    // the style, its closing tag with the line end, and the latitude interval of 600000. A change
    // of layout or value here must be carried over to them.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<ORVEN_Geographic_Border_Definition_file>
  <Version>)" +
           version + R"(</Version>
  <LocalSettings><DECIMAL>,</DECIMAL><SEPARATOR>.</SEPARATOR><DEGREE>d</DEGREE><MINUTE>m</MINUTE><SECOND>s</SECOND>
    <NORTH>N</NORTH><SOUTH>S</SOUTH><EAST>E</EAST><WEST>W</WEST><SymbolBeforeDecimal>FALSE</SymbolBeforeDecimal>
  </LocalSettings>
  <Style>
    <NameKey>Old strip</NameKey>
    <StyleType>STRIP</StyleType>
    <PictureFrame><ENABLED>TRUE</ENABLED>)" +
           kPen + R"(<MinDistFromNeatline>10</MinDistFromNeatline>
      <UseCoverRef>FALSE</UseCoverRef></PictureFrame>
    <Neatline><ENABLED>TRUE</ENABLED>)" +
           kPen + R"(<NumberOfFrames>0</NumberOfFrames><Frame1Offset>0</Frame1Offset>
      <Frame2Offset>0</Frame2Offset></Neatline>
    <NeatlineLabels><ENABLED>TRUE</ENABLED>
      <Format>)" +
           font("DegreeFont") + font("MinuteFont") + font("SecondFont") + font("HemisphereFont") + R"(
        <FormatDMS>DEGMIN</FormatDMS><LeadingZeros>FALSE</LeadingZeros><TrailingZeros>FALSE</TrailingZeros>
        <Precision>0</Precision></Format>
      <LabelPosition><InsideNeatline>TRUE</InsideNeatline><Orientation>Parallel</Orientation>
        <VerticalPosition>Centre</VerticalPosition><OffsetFromNeatLine>5</OffsetFromNeatLine>
        <OffsetFromLine>0</OffsetFromLine></LabelPosition>
    </NeatlineLabels>
    <Graticule><UseFullLines>TRUE</UseFullLines><ENABLED>TRUE</ENABLED>)" +
           kPen + R"(
      <LatInterval>600000</LatInterval><LonInterval>900000</LonInterval><PeckedLatINterval>60000</PeckedLatINterval>
      <PeckedLonINterval>60000</PeckedLonINterval><PeckedLength>2</PeckedLength>
      <UsePeckedLines>FALSE</UsePeckedLines></Graticule>
    <Scope>)" +
           scope + R"(<LatitudeLimit>300000000</LatitudeLimit></Scope>
    <NeatlineMethod>0</NeatlineMethod>
  </Style>
</ORVEN_Geographic_Border_Definition_file>
)";
}

TEST(BorderDefinitionFile, KeepsEveryValueItHoldsThroughASave) {
    ORVENBorderDefinitionFactory original = catalogueOfEachKind();
    // Written once, outside the loop, so both passes are measured against the same text.
    const std::string written = writtenText(original);

    for (const bool withDecimalComma : {false, true}) {
        // The optional lets the second pass alone hold the locale, which then covers both the
        // reading and the saving again. It ends with each pass.
        std::optional<DecimalCommaLocale> locale;
        if (withDecimalComma) locale.emplace();
        ORVENBorderDefinitionFactory read;
        ASSERT_EQ(openText(read, written), 0);
        EXPECT_EQ(keysOf(read), (std::vector<std::string>{"Harbour, 1:12 500", "Small craft", "Polar"}));
        // Equal texts prove that what the file holds was read and written alike. A value that the
        // file has no place for can't show up here.
        EXPECT_EQ(writtenText(read), written) << "with a decimal comma: " << withDecimalComma;
    }
}

TEST(BorderDefinitionFile, ReadsTheTickingLinesOfAnArcticStyleButNotTheirSwitch) {
    ORVENBorderDefinitionFactory original = catalogueOfEachKind();
    ORVENBorderDefinitionFactory read;
    ASSERT_EQ(openText(read, writtenText(original)), 0);
    ORVENType<ORVENGeogBorderStyle> style;
    ASSERT_EQ(read.getBorderDefinition("Polar", style), 0);
    const auto& arctic = dynamic_cast<const ORVENGeogArcticBorderStyle&>(*style);
    const ORVENGeogBorderTickingLineDef& parallels = arctic.getTickingLineDef(BORDER_ENUM::LATITUDE);
    EXPECT_EQ(parallels.getCentreLine().utf8(), "80-00-00.0N");
    // Asserted because back() on the next line needs a list that isn't empty.
    ASSERT_EQ(parallels.getNumOfItems(), 2);
    EXPECT_EQ(parallels.getLineList().back()->utf8(), "85-30-00.0N");
    EXPECT_EQ(arctic.getTickingLineDef(BORDER_ENUM::LONGITUDE).getCentreLine().utf8(), "030-00-00.0E");
    // After a read the lines are there but switched off, so a list with items doesn't mean that
    // the lines are enabled.
    EXPECT_FALSE(parallels.isEnabled());
}

TEST(BorderDefinitionFile, FindsTheElementsOfAStyleAndOfAGraticuleInAnyOrder) {
    ORVENBorderDefinitionFactory original = catalogueOfEachKind();
    const std::string written = writtenText(original);
    // The last elements of each style come first after its kind, and a graticule's last child first in it.
    std::string shuffled = written;
    // Each pattern captures an opening, the text after it and the element to move, and the
    // replacement puts the third before the second. [\s\S] is used because a dot doesn't match a
    // line end, and the lazy *? stops at the nearest such element. The scope is moved after the
    // neatline method, so it ends up first: StyleType, Scope, NeatlineMethod, then the rest.
    for (const char* moved : {R"((</StyleType>)([\s\S]*?)(\s*<NeatlineMethod>[^<]*</NeatlineMethod>))",
                              R"((</StyleType>)([\s\S]*?)(\s*<Scope>[\s\S]*?</Scope>))",
                              R"((<Graticule>)([\s\S]*?)(\s*<UseFullLines>[^<]*</UseFullLines>))"}) {
        shuffled = std::regex_replace(shuffled, std::regex(moved), "$1$3$2");
    }
    // regex_replace returns its input when nothing matches, and the test would then pass without
    // having shuffled anything.
    ASSERT_NE(shuffled, written);
    ORVENBorderDefinitionFactory read;
    ASSERT_EQ(openText(read, shuffled), 0);
    // The writer has an order of its own, so if each moved value was read correctly, the save
    // gives the first text again.
    EXPECT_EQ(writtenText(read), written);
}

TEST(BorderDefinitionFile, ReadsTheScopesOfEachVersionAndRefusesALaterOne) {
    struct Case {
        std::string version, scope;
        long status;
    };
    // Scales are given by their denominators, so the largest scale has the smaller number: 1:5000
    // is larger than 1:90000. That is why MinScale in version 1.5 is read as the largest scale.
    const std::vector<Case> cases = {
        {"2.0", "<LargestScale>5000</LargestScale><SmallestScale>90000</SmallestScale>", 0},
        {"1.5", "<MinScale>5000</MinScale><MaxScale>90000</MaxScale>", 0},
        {"2.2", "<LargestScale>5000</LargestScale><SmallestScale>90000</SmallestScale>", status::kBadVersion},
        {"new", "<LargestScale>5000</LargestScale><SmallestScale>90000</SmallestScale>", status::kBadVersion},
    };
    for (const Case& test : cases) {
        ORVENBorderDefinitionFactory catalogue;
        // A record put in beforehand shows that a refused file leaves the catalogue as it was.
        catalogue.addBorderDefinition("", offDefaultStandardStyle());
        EXPECT_EQ(openText(catalogue, fileOfVersion(test.version, test.scope)), test.status) << test.version;
        ORVENType<ORVENGeogBorderStyle> style;
        const long found = catalogue.getBorderDefinition("Old strip", style);
        if (test.status) {
            EXPECT_EQ(keysOf(catalogue), std::vector<std::string>{"Harbour, 1:12 500"}) << test.version;
            // The style wasn't found, so there is nothing to dereference in the checks below.
            continue;
        }
        ASSERT_EQ(found, 0) << test.version;
        EXPECT_DOUBLE_EQ(style->getStyleScope().getLargestScale(), 5000) << test.version;
        EXPECT_DOUBLE_EQ(style->getStyleScope().getSmallestScale(), 90000) << test.version;
        // 600000 in the file is ten times the 60000 of one minute.
        EXPECT_EQ(style->getGratDef().getInterval(BORDER_ENUM::LATITUDE), 10 * kMinute);
        EXPECT_TRUE(style->getGratDef().isFullGratEnabled()) << "the graticule's values come in any order";
        EXPECT_EQ(style->getNeatlineMethod(), ORVENGeogBorderStyle::STRAIGHT_NEATLINE);
        EXPECT_EQ(dynamic_cast<const ORVENGeogStripBorderStyle&>(*style)
                      .getNeatLabelDef()
                      .getLocalSettings()
                      .getDecimalSep()
                      .utf8(),
                  ",");
    }
}

TEST(BorderDefinitionFile, ReplacesARepeatedKeyInPlaceAndKeepsWhatCameBeforeAFault) {
    const std::string one = fileOfVersion("2.1", "<LargestScale>1</LargestScale><SmallestScale>2</SmallestScale>");
    // The closing tag has 8 characters; the ninth is its line end. The piece is therefore a run of
    // whole lines that can be put in after another style.
    const std::string style = one.substr(one.find("  <Style>"), one.find("</Style>") + 9 - one.find("  <Style>"));
    // The second style has the same key and differs only in its latitude interval, 1 instead of
    // 600000, which tells afterwards which of the two was kept.
    std::string twice =
        replaced(one, "</Style>\n", "</Style>\n" + replaced(style, "<LatInterval>600000", "<LatInterval>1"));
    ORVENBorderDefinitionFactory catalogue;
    ASSERT_EQ(openText(catalogue, twice), 0);
    EXPECT_EQ(keysOf(catalogue), std::vector<std::string>{"Old strip"});
    ORVENType<ORVENGeogBorderStyle> read;
    ASSERT_EQ(catalogue.getBorderDefinition("Old strip", read), 0);
    EXPECT_EQ(read->getGratDef().getInterval(BORDER_ENUM::LATITUDE), 1);

    // The kind is matched by exact case, so "strip" is no known kind. The name is changed too, so
    // that the fault can't be taken for a repeated key.
    const std::string second = replaced(replaced(style, "Old strip", "Second"), "STRIP", "strip");
    ORVENBorderDefinitionFactory faulty;
    EXPECT_EQ(openText(faulty, replaced(one, "</Style>\n", "</Style>\n" + second)), status::kBadStyleContent);
    // A failed read can still leave styles behind, so the status, not the presence of keys, tells
    // whether the file was read whole.
    EXPECT_EQ(keysOf(faulty), std::vector<std::string>{"Old strip"});
}

TEST(BorderDefinitionFile, ForgivesAStandardLabelIntervalThatIsNoNumberButNotItsMargin) {
    ORVENBorderDefinitionFactory original = catalogueOfEachKind();
    const std::string written = writtenText(original);
    const auto withLabelItem = [&](const std::string& item, const std::string& text) {
        // The search starts at the first label block, that of the standard style, because a
        // graticule has elements named LatInterval and LonInterval too.
        const size_t labels = written.find("<NeatlineLabels>");
        // The 2 counts the angle brackets: for LatInterval the value starts 11 + 2 = 13 characters
        // after the tag does. With the brackets in the search, LatInterval doesn't match inside
        // FullLabelLatInterval.
        const size_t start = written.find("<" + item + ">", labels) + item.size() + 2;
        return std::string(written).replace(start, written.find("</" + item + ">", start) - start, text);
    };
    const ORVENGeogStandardBorderNeatlineLabelDef defaults;
    for (const char* item : {"LatInterval", "LonInterval", "FullLabelLatInterval", "FullLabelLonInterval"}) {
        ORVENBorderDefinitionFactory read;
        ASSERT_EQ(openText(read, withLabelItem(item, "x")), 0) << item;
        EXPECT_EQ(keysOf(read), (std::vector<std::string>{"Harbour, 1:12 500", "Small craft", "Polar"})) << item;
        ORVENType<ORVENGeogBorderStyle> style;
        ASSERT_EQ(read.getBorderDefinition("Harbour, 1:12 500", style), 0);
        const auto& labels =
            dynamic_cast<const ORVENGeogStandardBorderStyle&>(*style).getNeatLabelDef(BORDER_ENUM::TOP);
        // The file keeps one set of labels for a standard style, taken from the bottom edge and
        // given to all four on reading, so the top is compared with the original's bottom.
        EXPECT_EQ(labels.getMargin(), offDefaultStandardStyle().getNeatLabelDef(BORDER_ENUM::BOTTOM).getMargin())
            << item;
        // Holds in both directions: the latitude interval must equal the default when it was the
        // one spoilt, and must differ from it when another item was.
        EXPECT_EQ(labels.getInterval(BORDER_ENUM::LATITUDE) == defaults.getInterval(BORDER_ENUM::LATITUDE),
                  std::string(item) == "LatInterval")
            << "a bad interval keeps the default, the others are read";
    }
    ORVENBorderDefinitionFactory badMargin;
    // Here the fault is in the first style, so the read ends with no style at all, unlike a fault
    // in a later style, which leaves those before it.
    EXPECT_EQ(openText(badMargin, withLabelItem("PictureFrameMargin", "x")), status::kBadStyleContent);
    EXPECT_TRUE(keysOf(badMargin).empty());
}

TEST(BorderDefinitionFile, LeavesTheOldFileWholeWhenASaveFails) {
    ORVENBorderDefinitionFactory catalogue = catalogueOfEachKind();
    expectFailedSavesLeaveTheFileWhole(
        "styles.bsd", [&](const std::string& path) { return catalogue.writeBorderDefinitionFile(path); });
    const TempFolder folder;
    // A save into a folder that doesn't exist fails and must not create that folder on the way.
    EXPECT_NE(catalogue.writeBorderDefinitionFile(folder.path("no such folder/styles.bsd")), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path("no such folder")));
}

TEST(BorderDefinitionCatalogue, FindsReplacesRenamesAndRemovesByExactKey) {
    ORVENBorderDefinitionFactory catalogue = catalogueOfEachKind();
    ORVENGeogStripBorderStyle renamed = offDefaultStripStyle();
    renamed.setName("Small craft, new");
    // The key given picks the record to replace, and the new style's name becomes its key. The
    // record keeps its place between the other two.
    catalogue.addBorderDefinition("Small craft", renamed);
    EXPECT_EQ(keysOf(catalogue), (std::vector<std::string>{"Harbour, 1:12 500", "Small craft, new", "Polar"}));
    // With no record to replace, the style is added, even though its name is already taken. Keys
    // in a catalogue are therefore not always unique.
    catalogue.addBorderDefinition("unknown", renamed);
    EXPECT_EQ(keysOf(catalogue).size(), 4u) << "a second record of that name";

    EXPECT_FALSE(catalogue.changeBorderStyleKey("Polar", "Polar"));
    EXPECT_FALSE(catalogue.changeBorderStyleKey("", "Polar"));
    EXPECT_FALSE(catalogue.changeBorderStyleKey("Polar", ""));
    // The refused renames above left the record under its old key, or this one would find nothing
    // to rename.
    EXPECT_TRUE(catalogue.changeBorderStyleKey("Polar", "Arctic"));
    EXPECT_TRUE(catalogue.findORVENBorderDefinition("Arctic"));
    EXPECT_FALSE(catalogue.findORVENBorderDefinition("arctic"));

    // Starts out filled, to show that a failed lookup clears the pointer and leaves no earlier
    // style behind for the caller.
    ORVENType<ORVENGeogBorderStyle> style = std::make_unique<ORVENGeogStripBorderStyle>();
    EXPECT_EQ(catalogue.getBorderDefinition("Polar", style), status::kKeyNotFound);
    EXPECT_EQ(style, nullptr);
    EXPECT_EQ(catalogue.removeBorderDefinition("Polar"), status::kKeyNotFound);
    EXPECT_EQ(catalogue.removeBorderDefinition("Arctic"), 0);

    // A chart that no record suits leaves the keys as they were.
    ORVENArray<ORVENUString> keys = {"kept"};
    const CORVENGeogUserScope tooSmall(1e9, nullptr);
    catalogue.getAvailableDefinitions(keys, &tooSmall);
    // The array isn't emptied when nothing suits, so a caller must not take its contents for
    // matches unless it was empty before.
    EXPECT_EQ(keys, ORVENArray<ORVENUString>{"kept"});
}

TEST(BorderDefinitionCatalogue, BuildsAStandardStyleFromItsFirstSlots) {
    ORVENGeogStandardBorderStyle original = offDefaultStandardStyle();
    // Makes the top edge differ from the bottom one, so that the margins read back tell which edge
    // the file was written from.
    original.setNeatLabelDef(BORDER_ENUM::TOP, ORVENGeogStandardBorderNeatlineLabelDef());
    ORVENBorderDefinitionFactory written;
    written.addBorderDefinition("", original);
    ORVENBorderDefinitionFactory read;
    ASSERT_EQ(openText(read, writtenText(written)), 0);
    ORVENType<ORVENGeogBorderStyle> style;
    ASSERT_EQ(read.getBorderDefinition(original.getName(), style), 0);
    const auto& standard = dynamic_cast<const ORVENGeogStandardBorderStyle&>(*style);
    for (const auto edge : BORDER_ENUM::kFourEdges) {
        EXPECT_EQ(standard.getNeatLabelDef(edge).getMargin(),
                  original.getNeatLabelDef(BORDER_ENUM::BOTTOM).getMargin());
    }
    EXPECT_EQ(standard.getSpecialLatDef().getNumOfItems(), 0) << "the file has no place for them";
}

}  // namespace
