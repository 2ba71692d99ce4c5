// Coordinate texts in the style files, written as the library formats them in the user's locale.

#include "orven/files/border_factory.h"
#include "orven/files/border_style_file.h"
#include "orven/model/stylers/arctic_styler.h"
#include "orven/platform/coordinates/coord_util.h"
#include "tests/support/charts.h"
#include "tests/support/files.h"

using namespace orven;
using namespace orven::test;
using BORDER_ENUM::LATITUDE, BORDER_ENUM::LONGITUDE;

namespace {

/// The Arctic Circle and one a little north of it, in degrees.
constexpr double kArcticCircle = 66 + 33 / 60.0 + 19.6 / 3600, kNorthOfTheCircle = 66 + 33 / 60.0 + 19.8 / 3600;

/// A polar chart's style with the ticking lines that the styler proposes and two special latitudes, in the texts that
/// the library makes in the locale of the moment.
ORVENGeogArcticBorderStyle polarStyleInTheLocaleOfTheMoment() {
    // The chart only lends its projection and corners to the styler, which works out the proposed
    // parallels and meridians from them.
    const Chart chart(polar(90), 10e6, box(-10, 76, 50, 82));
    ORVENGeogArcticBorderStyle style;
    style.setName("Polar");
    EXPECT_EQ(ORVENGeogArcticBorderStyler::makeDefaultTickingLines(chart.system(), chart.corners, style), 0);
    ORVENGeogBorderSpecialLatDef special;
    special.enable(true);
    // The two latitudes lie 0.2 seconds apart, so their texts end in 19.6 and 19.8. They stay
    // distinct only while the one decimal survives formatting, saving and reading.
    for (const double latitude : {kArcticCircle, kNorthOfTheCircle}) {
        ORVENUString text;
        EXPECT_EQ(ORVENCoordUtil::formatLat(latitude, 1, text, false, false, ORVENCoordUtil::DEG_MIN_SEC), 0);
        special.appendLatitude(text, "");
    }
    style.setSpecialLatDef(special);
    return style;
}

// The centre line comes first, so index 1 is the first line of the list, not the second.
std::vector<std::string> textsOf(const ORVENGeogBorderTickingLineDef& def) {
    std::vector<std::string> texts{def.getCentreLine().utf8()};
    for (const ORVENUString* line : def.getLineList()) texts.push_back(line->utf8());
    return texts;
}

std::vector<std::string> textsOf(const ORVENGeogBorderSpecialLatDef& def) {
    std::vector<std::string> texts;
    for (const ORVENUString* latitude : def.getLatList()) texts.push_back(latitude->utf8());
    return texts;
}

// The expected texts are made before the comma locale begins. Saving happens inside the inner
// block, where that locale holds, and reading happens after the block has ended it.
TEST(StyleFilesUnderADecimalComma, SaveTheLibrarysCoordinateTextsSoThatTheyReadBackInAnyLocale) {
    const ORVENGeogArcticBorderStyle inC = polarStyleInTheLocaleOfTheMoment();
    const TempFolder folder;
    {
        const DecimalCommaLocale locale;
        ORVENGeogArcticBorderStyle style = polarStyleInTheLocaleOfTheMoment();
        // Guards the test itself: if the library wrote no commas here, the comparisons further
        // down would pass without proving anything.
        for (const auto type : {LATITUDE, LONGITUDE})
            ASSERT_NE(textsOf(style.getTickingLineDef(type))[1].find(','), std::string::npos);
        ASSERT_EQ(textsOf(style.getSpecialLatDef())[1], "66-33-19,8N");

        ORVENGeogBorderStyleFile legacy;
        legacy.addStyle(style, nullptr);
        ORVENUString log;
        EXPECT_EQ(legacy.saveAs(folder.path("legacy"), log), 0) << log.utf8();

        // A text that is no coordinate keeps its comma where the format has a place for it.
        ORVENGeogBorderTickingLineDef named = style.getTickingLineDef(LONGITUDE);
        // The line is appended after the legacy save, because a list in that format is split at
        // commas. The catalogue alone has to carry it.
        named.appendLine("Line, with comma");
        style.setTickingLineDef(LONGITUDE, named);
        ORVENBorderDefinitionFactory catalogue;
        catalogue.addBorderDefinition("", style);
        EXPECT_EQ(catalogue.writeBorderDefinitionFile(folder.path("definitions.bsd")), 0);
    }

    ORVENGeogBorderStyleFile legacy;
    ORVENUString log;
    bool readOnly = true;
    ASSERT_EQ(legacy.open(folder.path("legacy"), log, readOnly, false), 0);
    EXPECT_EQ(log.utf8(), "");
    // A cast to a reference throws when the style was read as another kind, so the kind is checked
    // along with the texts.
    const auto& fromLegacy = dynamic_cast<const ORVENGeogArcticBorderStyle&>(*legacy.getStyles().getStyle("Polar"));
    for (const auto type : {LATITUDE, LONGITUDE}) {
        EXPECT_EQ(textsOf(fromLegacy.getTickingLineDef(type)), textsOf(inC.getTickingLineDef(type)));
    }
    // The comma texts, such as 66-33-19,8N, come back with a decimal point, so the file holds a
    // form that doesn't depend on the locale of the save.
    EXPECT_EQ(textsOf(fromLegacy.getSpecialLatDef()), (std::vector<std::string>{"66-33-19.6N", "66-33-19.8N"}));

    ORVENBorderDefinitionFactory catalogue;
    ASSERT_EQ(catalogue.open(folder.path("definitions.bsd")), 0);
    ORVENType<ORVENGeogBorderStyle> read;
    ASSERT_EQ(catalogue.getBorderDefinition("Polar", read), 0);
    const auto& fromXml = dynamic_cast<const ORVENGeogArcticBorderStyle&>(*read);
    EXPECT_EQ(textsOf(fromXml.getTickingLineDef(LATITUDE)), textsOf(inC.getTickingLineDef(LATITUDE)));
    // The comma inside a coordinate is turned back into a point, while the one in the plain name
    // stays. The added line must also keep its place at the end.
    std::vector<std::string> meridians = textsOf(inC.getTickingLineDef(LONGITUDE));
    meridians.push_back("Line, with comma");
    EXPECT_EQ(textsOf(fromXml.getTickingLineDef(LONGITUDE)), meridians);
}

}  // namespace
