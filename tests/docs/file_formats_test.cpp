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
#include "orven/startup/composer_settings.h"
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
    // The space before the name keeps names apart that end alike: "grid-styles" would otherwise
    // match the opening line of "legacy-grid-styles" too. Matching at the end of the line does the
    // same for "legacy-border-styles" and "legacy-border-styles-log".
    std::ifstream document(ORVEN_SOURCE_DIR "/docs/file-formats.md");
    std::string line, block;
    bool isInside = false;
    while (std::getline(document, line)) {
        // The closing fence is looked for before the text is added, and the flag is set last, so
        // neither fence gets into the block. A closing line must hold the three backticks and
        // nothing else.
        if (isInside && line == "```") return block;
        if (isInside) block += line + '\n';
        isInside = isInside || (line.starts_with("```") && line.ends_with(' ' + name));
    }
    // Reached when no opening line matches, when the block is never closed, and when the document
    // can't be opened, since the first read then fails at once.
    throw std::invalid_argument("docs/file-formats.md has no block " + name);
}

/// The block written to a file of its own, with the extension of its format.
struct DocumentedFile {
    DocumentedFile(const std::string& name, const std::string& extension)
        : path(folder.write(name + extension, documented(name))) {}

    // Must stay ahead of path: members are initialised in the order of their declaration, and path
    // comes from a write into this folder.
    TempFolder folder;
    std::string path;
};

// Serves the border, scale-bar and sub-graduation catalogues, which need no common base for it.
// The keys stay in the order the catalogue gives, so a comparison with a list in braces checks
// that order too.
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
    // isDrawn is not looked at, so a feature that reports no fault but draws nothing passes here;
    // the callers look for lines and labels on the canvas. The status goes through EXPECT because
    // ASSERT returns without a value and can't stand in a function that returns one.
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

// The pointers are borrowed, so their owners must outlive the call. A border that can't be made
// ends the whole loop, as ASSERT returns from this function, while a border without lines is noted
// and the next style still gets its turn.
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
    // Asserted, not just expected, because the loop below indexes the keys for three styles.
    ASSERT_EQ(keysOf(catalogue), (Keys{"Harbour", "Strip", "Polar"}));

    std::vector<ORVENType<ORVENGeogBorderStyle>> styles(3);
    for (size_t i = 0; i < styles.size(); ++i)
        ASSERT_EQ(catalogue.getBorderDefinition(keysOf(catalogue)[i], styles[i]), 0);
    EXPECT_TRUE(styles[0]->isType(ORVENGeogBorderStyle::STANDARD));
    EXPECT_TRUE(styles[1]->isType(ORVENGeogBorderStyle::STRIP));
    EXPECT_TRUE(styles[2]->isType(ORVENGeogBorderStyle::ARCTIC));
    EXPECT_EQ(styles[0]->getNeatlineDef().getNumOfFrames(), 1);
    // Intervals count thousandths of a second of arc: 60 seconds times 1000 makes 60000, one
    // minute.
    EXPECT_EQ(styles[0]->getGratDef().getPeckedInterval(BORDER_ENUM::LATITUDE), 60000);
    expectEachDraws({styles[0].get(), styles[1].get(), styles[2].get()});
}

TEST(DocumentedFiles, OfLegacyBorderStylesReadWithMessagesOnlyOfWhatTheyLeaveOutAndDraw) {
    const DocumentedFile file("legacy-border-styles", ".bsd");
    ORVENGeogBorderStyleFile styles;
    ORVENUString log;
    bool isReadOnly = true;
    ASSERT_EQ(styles.open(file.path, log, isReadOnly, false), 0);
    // The document quotes the log a message a line; the log runs them together.
    EXPECT_EQ(log.utf8(), std::regex_replace(documented("legacy-border-styles-log"), std::regex("\n"), ""));
    const auto& read = styles.getStyles().getStyles();
    // Guards front() below, which is undefined on an empty collection.
    ASSERT_EQ(read.size(), 1u);
    // The cast to a reference throws std::bad_cast for a style of another kind, which fails the
    // test at this point. The name hides the function harbour() for the rest of the test.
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
        // The collection is const, so the chart's neatline and corners go into a copy. Both are
        // set before the grid is created from that style.
        ORVENGeographicGridDisplayAttributes style = *stored;
        style.setGridNeatlineXY(neatline);
        // The upper limits come first, y before x: top, bottom, right, left. ORVENCover, further
        // down, takes the lower limits first and x before y, and the compiler won't notice numbers
        // that are swapped.
        style.setCorners(extent.max.y, extent.min.y, extent.max.x, extent.min.x);
        long result = 0;
        const auto grid =
            ORVENGeographicGrid::create(chart.map, *chart.map.getCover(), ORVENTextualAttributes(), &style, result);
        // The grid comes back as the return value and a fault through result, so result is checked
        // before the grid is dereferenced.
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
    // Asserted because the style of that name is dereferenced on the next line.
    ASSERT_EQ(namesOf(styles.getStyles()), (Keys{"Kilometres"}));
    const ORVENGeographicGridDisplayAttributes& style = *styles.getStyles().getStyle("Kilometres");
    EXPECT_EQ(style.getInterval(ORVENGeographicGridDisplayAttributes::X), 1000);
    // One edge is on and one is off, so a reader that gave all edges the same switch would fail
    // one of the two checks.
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
    // Both factories must find the same style in the one file. The styles drawn afterwards are
    // those of the legacy factory.
    EXPECT_EQ(namesOf(legacy.getStyles()), (Keys{"Legacy kilometres"}));
    EXPECT_EQ(namesOf(current.getStyles()), (Keys{"Legacy kilometres"}));
    expectEachDraws(legacy.getStyles());
}

/// The bar in nautical miles that both scale-bar files hold, drawn on the harbour chart.
template <class Catalogue>
void expectTheNauticalBar(const Catalogue& catalogue) {
    // The constructors of these catalogues read the file and can't return a status, so it is asked
    // for here, before any key.
    ASSERT_EQ(catalogue.getStatus(), 0);
    ASSERT_EQ(keysOf(catalogue), (Keys{"Nautical"}));
    Chart chart = harbour();
    ORVENSpoTType<ORVENScaleBar> bar;
    ASSERT_EQ(catalogue.getScaleBarDefinition("Nautical", chart.map, {0.0, 0.0}, 43.0, bar), 0);
    const auto& regular = dynamic_cast<const ORVENScaleBarRegular&>(*bar);
    EXPECT_EQ(regular.getScaleBarUnits().getUnitKey(), "nm");
    // A nautical mile is 1852 metres by definition, so the base unit is the metre.
    EXPECT_EQ(regular.getScaleBarUnits().getUnitScaler().toBaseUnits(1.0), 1852.0) << "built in nautical miles";
    const RecordingCanvas canvas = drawn<ORVENScaleBarRegularDrawingTool>(regular, chart.map.getScale());
    EXPECT_FALSE(canvas.lines.empty());
    const Keys texts = canvas.texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "3"), texts.end()) << "the major section ends at 3 miles";
    // Here the search has to run to the end: finding either text means that a default caption was
    // drawn.
    for (const char* caption : {"Top Caption", "Bottom Caption"})
        EXPECT_EQ(std::find(texts.begin(), texts.end(), caption), texts.end()) << "the default caption is switched off";
}

TEST(DocumentedFiles, OfScaleBarDefinitionsReadWholeAndDrawInNauticalMiles) {
    const DocumentedFile file("scale-bar-definitions", ".ssd");
    bool isReadOnly = true;
    // The temporary catalogue lives until the end of the full expression, so the reference stays
    // valid throughout the call.
    expectTheNauticalBar(ORVENScaleBarXMLDefinitionFactory(file.path, isReadOnly));
}

TEST(DocumentedFiles, OfLegacyScaleBarDefinitionsReadWholeAndDrawInNauticalMiles) {
    const DocumentedFile file("legacy-scale-bar-definitions", ".ssd");
    bool isReadOnly = true;
    expectTheNauticalBar(ORVENScaleBarDefinitionFactory(file.path, isReadOnly));
    // The XML factory takes the legacy file as well and must give the same bar, hence the same
    // checks for both.
    expectTheNauticalBar(ORVENScaleBarXMLDefinitionFactory(file.path, isReadOnly));
}

TEST(DocumentedFiles, ReadAlikeInADecimalCommaLocale) {
    // Stands ahead of the reads, so that all three formats are parsed under it. A reader that left
    // numbers to strtod and a locale with a decimal comma would stop at the point, and the 0.15
    // and 0.5 checked below would come out as 0.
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
    // This overload returns the definition itself and builds no bar, so it needs no chart. The
    // pointer is tested before it is dereferenced.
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
    // The line runs from 43°03' to 43°09' along one meridian: a tenth of a degree, or 6 minutes.
    const Polyline meridian{chart.xy(5.3, 43.05).toPoint(), chart.xy(5.3, 43.15).toPoint()};
    ASSERT_EQ(catalogue.getSubGradDefinition("Latitude", chart.map, meridian, graduation), 0);
    ASSERT_EQ(graduation->getStatus(), 0);
    const RecordingCanvas canvas = drawn<ORVENSubGradDrawingTool>(*graduation, chart.map.getScale());
    // 6 minutes are 360 seconds, and 360 / 6 gives 60 steps, so 61 ticks with both ends counted.
    EXPECT_GT(canvas.lines.size(), 60u) << "a tick every 6 seconds over 6 minutes";
    // The whole minutes strictly inside the line are 4, 5, 6, 7 and 8, which makes five. The count
    // holds whether or not the ends, at 3 and 9, get a label.
    EXPECT_GE(canvas.labels.size(), 5u) << "a label every minute";
}

/// The chart that a documented start-up file describes, shown turned by `angle` radians.
struct DocumentedChart {
    // Each step feeds the next: the file gives the settings, these give scale, neatline, alignment
    // and system, the map needs system and scale, and the corners need the map. A constructor
    // can't hold ASSERT, which returns, so a fault is noted and the later steps still run.
    DocumentedChart(const std::string& name, double angle) : file(name, ".xml") {
        EXPECT_EQ(settings.read(file.path), 0);
        double scale = 0.0;
        EXPECT_TRUE(settings.getScale(scale));
        EXPECT_TRUE(settings.getNeatlineLonLat(neatline));
        // Read before the coordinate system, which is built from it. It is null on a plain
        // projection, and a default alignment then stands in for it.
        alignment = settings.getChartAlignment(angle);
        ORVENUString scaler;
        EXPECT_TRUE(settings.getScaler(scaler));
        ORVENType<ORVENCoordSystem> system;
        EXPECT_EQ(
            settings.getCoordSystem("", alignment ? *alignment : ORVENChartAlignment(), ORVENScaler(scaler), system),
            0);
        map = std::make_unique<ORVENMap>(*system, scale);
        EXPECT_EQ(ORVENBorderCorners::decodeMapLonLat(*map, neatline, corners), 0);
        Polyline xy;
        // The cover is the upright box around the neatline in the map's own coordinates, so it can
        // be set only once the corners are decoded. Around a turned neatline the box is larger
        // than the chart.
        corners.getNeatlineXY(xy);
        const Extent extent = Extent::of(xy);
        map->setCover(ORVENCover(*system, extent.min.x, extent.min.y, extent.max.x, extent.max.y));
    }

    /// What a border of the documented style draws around the chart.
    RecordingCanvas bordered(const std::string& key) const {
        // The style comes from the documented border definitions, so the key must be one of
        // theirs: "Harbour", "Strip" or "Polar". Catalogue and border go when the function ends;
        // the canvas is what the caller keeps.
        const DocumentedFile definitions("border-definitions", ".bsd");
        ORVENBorderDefinitionFactory catalogue;
        EXPECT_EQ(catalogue.open(definitions.path), 0);
        ORVENType<ORVENGeogBorderStyle> style;
        EXPECT_EQ(catalogue.getBorderDefinition(key, style), 0);
        long status = 0;
        const auto border = ORVENGeogBorder::create(*map, corners, *style, ORVENTextualAttributes(), status);
        EXPECT_EQ(status, 0);
        return drawn<ORVENGeogBorderDrawingTool>(*border, map->getScale());
    }

    DocumentedFile file;
    ORVENLayoutComposerXmlCmdLine settings{""};
    Polyline neatline;
    ORVENType<ORVENChartAlignment> alignment;
    // Held by pointer because the map can't be made until the settings have given its system and
    // scale.
    std::unique_ptr<ORVENMap> map;
    ORVENBorderCorners corners;
};

TEST(DocumentedFiles, OfAStartUpOnAProjectionReadWholeAndTakeABorder) {
    const DocumentedChart chart("startup-on-a-projection", 0.0);
    EXPECT_FALSE(chart.alignment) << "no alignment on a projection";
    EXPECT_EQ(chart.map->getScale(), 25000);
    ASSERT_EQ(chart.neatline.size(), 4u);
    // Points 0 and 2 are opposite corners, so the two together fix the extent. The minutes are
    // divided as 16.0 / 60, since 16 / 60 in integers would be 0.
    EXPECT_TRUE(isNear(Vector(chart.neatline[0]), {5 + 16.0 / 60, 43 + 10.0 / 60}));
    EXPECT_TRUE(isNear(Vector(chart.neatline[2]), {5 + 26.0 / 60, 43 + 16.0 / 60}));
    const RecordingCanvas canvas = chart.bordered("Harbour");
    EXPECT_FALSE(canvas.lines.empty());
    EXPECT_FALSE(canvas.labels.empty());
}

TEST(DocumentedFiles, OfAChartAlignedStartUpLaysTheProjectionOnMetresOnTheChartAndTurnsWithTheAngle) {
    constexpr double kAngle = std::numbers::pi / 6;
    const DocumentedChart chart("startup-chart-aligned", kAngle);
    ASSERT_TRUE(chart.alignment);
    const ORVENCoordSystem& system = chart.map->getCoordSystem();
    EXPECT_EQ(system.getCoordinateType(), ORVEN::CHART_ALIGNED);
    EXPECT_DOUBLE_EQ(system.getChartAngle(), kAngle);
    // 25 km of the projection are one metre of the chart at 1:25,000, so a millimetre on the chart is 0.001.
    EXPECT_NEAR(chart.map->mmOnMapToUserFactor(), 0.001, 1e-12);

    // The neatline, a rectangle 16 km by 6 km on the ground turned 30° clockwise, is 640 mm by 240 mm on the chart.
    Polyline xy;
    chart.corners.getNeatlineXY(xy);
    // Guards xy[2], which the second side needs.
    ASSERT_GE(xy.size(), 3u);
    const Vector across = Vector(xy[1]) - Vector(xy[0]), along = Vector(xy[2]) - Vector(xy[1]);
    // The first side is the short one: 6000 m / 25000 = 0.240 m, and the next is 16000 m / 25000 =
    // 0.640 m. The tolerance is a tenth of a millimetre on the chart.
    EXPECT_NEAR(across.length(), 0.240, 1e-4);
    EXPECT_NEAR(along.length(), 0.640, 1e-4);
    // The long side points 30° below the x axis in chart coordinates, so adding the host's angle
    // brings it to 0.
    EXPECT_NEAR(std::atan2(along.y, along.x), -kAngle, 1e-4) << "the host's turn of 30° shows it level";

    const RecordingCanvas canvas = chart.bordered("Strip");
    EXPECT_FALSE(canvas.lines.empty());
    EXPECT_FALSE(canvas.labels.empty());
}

}  // namespace
