// The minimal files of docs/file-formats.md, read out of the document itself, so that it can't drift from the readers.

#include <fstream>
#include <regex>
#include <sstream>

#include "orven/border/drawing_tool.h"
#include "orven/files/border_factory.h"
#include "orven/files/border_style_file.h"
#include "orven/grid/drawing_tool.h"
#include "orven/grid/files/factory.h"
#include "orven/grid/files/legacy_factory.h"
#include "orven/scalebar/definitions/legacy_factory.h"
#include "orven/scalebar/definitions/xml_factory.h"
#include "orven/scalebar/drawing_tools.h"
#include "orven/subgrad/definition_factory.h"
#include "orven/subgrad/drawing_tool.h"
#include "tests/support/borders.h"
#include "tests/support/files.h"

using namespace orven;
using namespace orven::test;

namespace {

using Keys = std::vector<std::string>;

/// The fenced block whose opening line is "```" followed by its language and `name`.
std::string documented(const std::string& name) {
    std::ifstream document(ORVEN_SOURCE_DIR "/docs/file-formats.md");
    std::string line, block;
    bool isInside = false;
    while (std::getline(document, line)) {
        if (isInside && line == "```") return block;
        if (isInside) block += line + '\n';
        isInside = isInside || (line.starts_with("```") && line.ends_with(' ' + name));
    }
    throw std::invalid_argument("docs/file-formats.md has no block " + name);
}

/// The block written to a file of its own, with the extension of its format.
struct DocumentedFile {
    DocumentedFile(const std::string& name, const std::string& extension)
        : path(folder.write(name + extension, documented(name))) {}

    TempFolder folder;
    std::string path;
};

template <class Catalogue>
Keys keysOf(const Catalogue& catalogue) {
    ORVENArray<ORVENUString> keys;
    catalogue.getAvailableDefinitions(keys, nullptr);
    Keys texts;
    for (const ORVENUString& key : keys) texts.push_back(key.utf8());
    return texts;
}

Keys namesOf(const ORVENGeogGridStyleCol& styles) {
    Keys names;
    for (const ORVENGeographicGridDisplayAttributes* style : styles.getStyles())
        names.push_back(style->getName().utf8());
    return names;
}

/// What the tool draws of the feature, which must draw without a fault.
template <class Tool>
RecordingCanvas drawn(const ORVENSpatialObject& feature, double displayScale) {
    RecordingCanvas canvas;
    bool isDrawn = false;
    EXPECT_EQ(Tool(ORVENCompoundDrawingTool(canvas, displayScale)).display(feature, false, isDrawn, nullptr), 0);
    return canvas;
}

/// Charts of each kind of border: a harbour chart, and a polar one for the arctic kind.
Chart chartFor(const ORVENGeogBorderStyle& style) {
    if (style.isType(ORVENGeogBorderStyle::ARCTIC)) return Chart(polar(90), 10e6, box(-40, 70, 40, 80));
    return harbour();
}

void expectEachDraws(const std::vector<const ORVENGeogBorderStyle*>& styles) {
    for (const ORVENGeogBorderStyle* style : styles) {
        Chart chart = chartFor(*style);
        const MadeBorder border(chart, *style);
        ASSERT_EQ(border.status, 0) << style->getName().utf8();
        EXPECT_FALSE(border.drawn().lines.empty()) << style->getName().utf8();
    }
}

TEST(DocumentedFiles, OfBorderDefinitionsReadWholeAndDrawEachKind) {
    const DocumentedFile file("border-definitions", ".bsd");
    ORVENBorderDefinitionFactory catalogue;
    ASSERT_EQ(catalogue.open(file.path), 0);
    ASSERT_EQ(keysOf(catalogue), (Keys{"Harbour", "Strip", "Polar"}));

    std::vector<ORVENType<ORVENGeogBorderStyle>> styles(3);
    for (size_t i = 0; i < styles.size(); ++i)
        ASSERT_EQ(catalogue.getBorderDefinition(keysOf(catalogue)[i], styles[i]), 0);
    EXPECT_TRUE(styles[0]->isType(ORVENGeogBorderStyle::STANDARD));
    EXPECT_TRUE(styles[1]->isType(ORVENGeogBorderStyle::STRIP));
    EXPECT_TRUE(styles[2]->isType(ORVENGeogBorderStyle::ARCTIC));
    EXPECT_EQ(styles[0]->getNeatlineDef().getNumOfFrames(), 1);
    EXPECT_EQ(styles[0]->getGratDef().getPeckedInterval(BORDER_ENUM::LATITUDE), 60000);
    expectEachDraws({styles[0].get(), styles[1].get(), styles[2].get()});
}

TEST(DocumentedFiles, OfLegacyBorderStylesReadWithMessagesOnlyOfWhatTheyLeaveOutAndDraw) {
    const DocumentedFile file("legacy-border-styles", ".bsd");
    ORVENGeogBorderStyleFile styles;
    ORVENUString log;
    bool isReadOnly = true;
    ASSERT_EQ(styles.open(file.path, log, isReadOnly, false), 0);
    // A message at line 0 is of a sub-section that was not there to search.
    EXPECT_EQ(std::regex_replace(log.utf8(),
                                 std::regex("No value for \\w+ line number 0| is invalid and ignored at line 0"), ""),
              "");
    const auto& read = styles.getStyles().getStyles();
    ASSERT_EQ(read.size(), 1u);
    const auto& harbour = dynamic_cast<const ORVENGeogStandardBorderStyle&>(*read.front());
    EXPECT_EQ(harbour.getName(), "Harbour");
    EXPECT_EQ(harbour.getHalfTickDef().getInterval(BORDER_ENUM::LATITUDE), kMinute);
    EXPECT_EQ(harbour.getFullTickDef().getInterval(BORDER_ENUM::LONGITUDE), 5 * kMinute);
    EXPECT_TRUE(harbour.getNeatLabelDef(BORDER_ENUM::BOTTOM).areFullLabelsEnabled());
    expectEachDraws({&harbour});
}

/// The grid of each style over the harbour chart, in its own projected coordinates.
void expectEachDraws(const ORVENGeogGridStyleCol& styles) {
    Chart chart = harbour();
    Polyline neatline;
    ASSERT_EQ(chart.corners.getNeatlineXY(neatline), 0);
    const Extent extent = Extent::of(neatline);
    for (const ORVENGeographicGridDisplayAttributes* stored : styles.getStyles()) {
        ORVENGeographicGridDisplayAttributes style = *stored;
        style.setGridNeatlineXY(neatline);
        style.setCorners(extent.max.y, extent.min.y, extent.max.x, extent.min.x);
        long result = 0;
        const auto grid =
            ORVENGeographicGrid::create(chart.map, *chart.map.getCover(), ORVENTextualAttributes(), &style, result);
        ASSERT_EQ(result, 0);
        const RecordingCanvas canvas = drawn<ORVENGeographicGridDrawingTool>(*grid, chart.map.getScale());
        EXPECT_GT(canvas.lines.size(), 20u) << "a line each kilometre";
        EXPECT_FALSE(canvas.labels.empty());
    }
}

TEST(DocumentedFiles, OfGridStylesReadWholeAndDraw) {
    const DocumentedFile file("grid-styles", ".grd");
    ORVENGeogGridFactory styles;
    bool isReadOnly = false;
    ASSERT_EQ(styles.open(file.path, isReadOnly), 0);
    ASSERT_EQ(namesOf(styles.getStyles()), (Keys{"Kilometres"}));
    const ORVENGeographicGridDisplayAttributes& style = *styles.getStyles().getStyle("Kilometres");
    EXPECT_EQ(style.getInterval(ORVENGeographicGridDisplayAttributes::X), 1000);
    EXPECT_TRUE(style.isAnnotateOn(ORVENGeographicGridDisplayAttributes::LEFT));
    EXPECT_FALSE(style.isAnnotateOn(ORVENGeographicGridDisplayAttributes::TOP));
    expectEachDraws(styles.getStyles());
}

TEST(DocumentedFiles, OfLegacyGridStylesReadThroughBothFactoriesAndDraw) {
    const DocumentedFile file("legacy-grid-styles", ".grd");
    ORVENGeogGridFactory21 legacy;
    ORVENGeogGridFactory current;
    bool isReadOnly = false;
    ASSERT_EQ(legacy.open(file.path, isReadOnly), 0);
    ASSERT_EQ(current.open(file.path, isReadOnly), 0);
    EXPECT_EQ(namesOf(legacy.getStyles()), (Keys{"Legacy kilometres"}));
    EXPECT_EQ(namesOf(current.getStyles()), (Keys{"Legacy kilometres"}));
    expectEachDraws(legacy.getStyles());
}

/// The bar in nautical miles that both scale-bar files hold, drawn on the harbour chart.
template <class Catalogue>
void expectTheNauticalBar(const Catalogue& catalogue) {
    ASSERT_EQ(catalogue.getStatus(), 0);
    ASSERT_EQ(keysOf(catalogue), (Keys{"Nautical"}));
    Chart chart = harbour();
    ORVENSpoTType<ORVENScaleBar> bar;
    ASSERT_EQ(catalogue.getScaleBarDefinition("Nautical", chart.map, {0.0, 0.0}, 43.0, bar), 0);
    const auto& regular = dynamic_cast<const ORVENScaleBarRegular&>(*bar);
    EXPECT_EQ(regular.getScaleBarUnits().getUnitKey(), "nm");
    EXPECT_EQ(regular.getScaleBarUnits().getUnitScaler().toBaseUnits(1.0), 1852.0) << "built in nautical miles";
    const RecordingCanvas canvas = drawn<ORVENScaleBarRegularDrawingTool>(regular, chart.map.getScale());
    EXPECT_FALSE(canvas.lines.empty());
    const Keys texts = canvas.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3"), texts.end()) << "the major section ends at 3 miles";
    for (const char* caption : {"Top Caption", "Bottom Caption"})
        EXPECT_EQ(std::find(texts.begin(), texts.end(), caption), texts.end()) << "the default caption is switched off";
}

TEST(DocumentedFiles, OfScaleBarDefinitionsReadWholeAndDrawInNauticalMiles) {
    const DocumentedFile file("scale-bar-definitions", ".ssd");
    bool isReadOnly = true;
    expectTheNauticalBar(ORVENScaleBarXMLDefinitionFactory(file.path, isReadOnly));
}

TEST(DocumentedFiles, OfLegacyScaleBarDefinitionsReadWholeAndDrawInNauticalMiles) {
    const DocumentedFile file("legacy-scale-bar-definitions", ".ssd");
    bool isReadOnly = true;
    expectTheNauticalBar(ORVENScaleBarDefinitionFactory(file.path, isReadOnly));
    expectTheNauticalBar(ORVENScaleBarXMLDefinitionFactory(file.path, isReadOnly));
}

TEST(DocumentedFiles, ReadAlikeInADecimalCommaLocale) {
    const DecimalCommaLocale locale;
    const DocumentedFile borders("border-definitions", ".bsd"), legacy("legacy-border-styles", ".bsd"),
        bars("scale-bar-definitions", ".ssd");

    ORVENBorderDefinitionFactory catalogue;
    ASSERT_EQ(catalogue.open(borders.path), 0);
    ORVENType<ORVENGeogBorderStyle> harbour;
    ASSERT_EQ(catalogue.getBorderDefinition("Harbour", harbour), 0);
    EXPECT_EQ(harbour->getNeatlineDef().getPen().getThickness(), 0.15);

    ORVENGeogBorderStyleFile styles;
    ORVENUString log;
    bool isReadOnly = true;
    ASSERT_EQ(styles.open(legacy.path, log, isReadOnly, false), 0);
    const auto& legacyHarbour =
        dynamic_cast<const ORVENGeogStandardBorderStyle&>(*styles.getStyles().getStyles().front());
    EXPECT_EQ(legacyHarbour.getHalfTickDef().getInterval(BORDER_ENUM::LATITUDE), kMinute);

    const ORVENScaleBarXMLDefinitionFactory definitions(bars.path, isReadOnly);
    long result = 0;
    const auto nautical = definitions.getScaleBarDefinition("Nautical", result);
    ASSERT_TRUE(nautical);
    EXPECT_EQ(nautical->minor.getLabelSpacing(), 0.5);
}

TEST(DocumentedFiles, OfSubGraduationDefinitionsReadWholeAndDrawLabelledMinutes) {
    const DocumentedFile file("sub-graduation-definitions", ".sgd");
    bool isReadOnly = true;
    const SubGradDefinitionFactory catalogue(file.path, isReadOnly);
    ASSERT_EQ(catalogue.getStatus(), 0);
    ASSERT_EQ(keysOf(catalogue), (Keys{"Latitude"}));

    Chart chart = harbour();
    ORVENSpoTType<ORVENSubGrad> graduation;
    const Polyline meridian{chart.xy(5.3, 43.05).toPoint(), chart.xy(5.3, 43.15).toPoint()};
    ASSERT_EQ(catalogue.getSubGradDefinition("Latitude", chart.map, meridian, graduation), 0);
    ASSERT_EQ(graduation->getStatus(), 0);
    const RecordingCanvas canvas = drawn<ORVENSubGradDrawingTool>(*graduation, chart.map.getScale());
    EXPECT_GT(canvas.lines.size(), 60u) << "a tick every 6 seconds over 6 minutes";
    EXPECT_GE(canvas.labels.size(), 5u) << "a label every minute";
}

}  // namespace
