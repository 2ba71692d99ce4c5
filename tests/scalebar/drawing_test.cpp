#include "orven/scalebar/drawing_tools.h"
#include "tests/scalebar/bars.h"
#include "tests/support/recording_canvas.h"

using namespace orven;
using namespace orven::test;

namespace {

class ScaleBarDrawing : public testing::Test {
protected:
    /// The lines and texts of the bar as the tool draws them, shown at `displayScale`.
    RecordingCanvas drawn(const ORVENScaleBarRegular& bar, const ORVENDisplayAttributes* attributes = nullptr,
                          double displayScale = 50'000) {
        RecordingCanvas canvas;
        const ORVENCompoundDrawingTool view(canvas, displayScale);
        bool isDrawn = true;
        status = ORVENScaleBarRegularDrawingTool(view).display(bar, false, isDrawn, attributes);
        EXPECT_FALSE(isDrawn);
        return canvas;
    }

    std::vector<Polyline> linesOf(const RecordingCanvas& canvas, size_t from, size_t count) {
        std::vector<Polyline> lines;
        for (size_t i = from; i < from + count; ++i) lines.push_back(canvas.lines.at(i).points);
        return lines;
    }

    Chart chart{mercator(), 50'000, box(-0.1, -0.1, 0.1, 0.1)};
    RegularBar settings;
    long status = -1;
};

Polyline turnedQuarter(Polyline line) {
    for (Point& point : line) point = {-point[1], point[0]};
    return line;
}

TEST_F(ScaleBarDrawing, TurnsWhatItDrawsAndLeavesTheBarAsItIs) {
    settings.angle = 90;
    const auto bar = settings.create(chart.map);
    const ORVENScaleBar::Lines stored = bar->getHorizontalGeom();
    const RecordingCanvas canvas = drawn(*bar);
    EXPECT_EQ(status, 0);
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(isNear(canvas.lines[i].points, turnedQuarter(stored[i]), 1e-6));
    EXPECT_TRUE(isNear(canvas.lines[2].points, turnedQuarter(bar->getMajorGeom()[0]), 1e-6));
    EXPECT_EQ(bar->getHorizontalGeom(), stored);
    const auto& layout = dynamic_cast<const ORVENPointJustLayout&>(canvas.labels.front().getLayout());
    EXPECT_EQ(layout.getAngle(), 90);
}

TEST_F(ScaleBarDrawing, HandsOutTurnedGeometryForNegativeAnglesToo) {
    for (const double angle : {30.0, -30.0}) {
        settings.angle = angle;
        const auto bar = settings.create(chart.map);
        ORVENScaleBarRegular::LineGeometries lines;
        ORVENPen pen;
        ASSERT_EQ(bar->getHorizontalLineGeom(lines, pen), 0);
        const Point& end = bar->getHorizontalGeom()[0][1];
        const double a = toRadians(angle);
        const Point turned{end[0] * std::cos(a) - end[1] * std::sin(a), end[0] * std::sin(a) + end[1] * std::cos(a)};
        EXPECT_TRUE(isNear(Vector(lines.front()->getPoints()[1]), Vector(turned))) << angle;

        ORVENSList<ORVENType<ORVENName>> labels;
        ASSERT_EQ(bar->getLabelsMajor(labels), 0);
        EXPECT_EQ(dynamic_cast<const ORVENPointJustLayout&>(labels.front()->getLayout()).getAngle(), angle);
    }
}

TEST_F(ScaleBarDrawing, ScalesLinePensToTheDisplayUnlessTheyAreOfConstantSize) {
    settings.pen.setThicknessMM(0.5);
    settings.dicingPen.setThicknessMM(0.3);
    settings.pattern = ORVENScaleBarRegular::SIMPLE;
    const auto bar = settings.create(chart.map);
    ORVENDisplayAttributes constant;
    constant.setConstantSize(true);
    const RecordingCanvas enlarged = drawn(*bar, nullptr, 25'000), fixed = drawn(*bar, &constant, 25'000);
    EXPECT_DOUBLE_EQ(enlarged.lines.front().pen.getThickness(), 1.0);
    EXPECT_DOUBLE_EQ(fixed.lines.front().pen.getThickness(), 0.5);
    EXPECT_DOUBLE_EQ(enlarged.lines.back().pen.getThickness(), 0.3) << "the dicing";
    EXPECT_DOUBLE_EQ(fixed.lines.back().pen.getThickness(), 0.3);
}

TEST_F(ScaleBarDrawing, WritesLabelsInTheSectionsPatternWithTheBarsSymbols) {
    settings.major = section(ORVENScaleBarSection::MAJOR, 3, 1.5, 1.5);
    settings.minor = section(ORVENScaleBarSection::MINOR, 1, 1, 1);
    settings.units = unitsIn("nm");
    const struct {
        short precision, trailingZeros;
        const char* separator;
        bool appendUnits;
        std::vector<std::string> texts;
    } cases[] = {{2, 2, ".", false, {"1.50", "3.00"}},
                 {2, 0, ".", false, {"1.5", "3"}},
                 {0, 0, ".", false, {"2", "3"}},
                 {2, 2, ",", true, {"1,50nm", "3,00nm"}},
                 {4, 4, ".", false, {"1.5000", "3.0000"}}};
    for (const auto& [precision, trailingZeros, separator, appendUnits, texts] : cases) {
        settings.major.setPrecision(precision);
        settings.major.setTrailingZeros(trailingZeros);
        settings.symbols.setDecimalSep(separator);
        settings.appendUnits = appendUnits;
        const auto bar = settings.create(chart.map);
        const std::vector<std::string> written = drawn(*bar).texts();
        EXPECT_EQ(std::vector(written.end() - 4, written.end() - 2), texts) << precision << trailingZeros;
    }
}

TEST_F(ScaleBarDrawing, RoundsEachLabelAsItsValueDoesAndNeverShowsWhatTheValueCarries) {
    // The minor section lies left of the zero; its labels count up from 0 at the spacing, and every one after the
    // first carries 0.0001, which lifts a value that falls just short of a half.
    const struct {
        const char* unit;
        double length, spacing;
        short precision, trailingZeros;
        std::vector<std::string> drawn, handedOut;
    } cases[] = {
        {"nm", 0.5, 0.125, 2, 2, {"0.00", "0.13", "0.25", "0.38", "0.50"}, {"0", "0.125", "0.25", "0.375", "0.5"}},
        {"m", 0.45, 0.15, 1, 0, {"0", "0.2", "0.3", "0.5"}, {"0", "0.15", "0.3", "0.45"}},
        {"km", 0.0075, 0.0025, 3, 0, {"0", "0.003", "0.005", "0.008"}, {"0", "0.003", "0.005", "0.008"}},
        {"km", 3, 1, 4, 0, {"0", "1", "2", "3"}, {"0", "1", "2", "3"}},
        {"km", 3, 1, 5, 5, {"0.00000", "1.00000", "2.00000", "3.00000"}, {"0", "1", "2", "3"}},
        {"km", 0.0015, 0.0005, 4, 4, {"0.0000", "0.0005", "0.0010", "0.0015"}, {"0", "0.001", "0.001", "0.002"}},
    };
    for (const auto& [unit, length, spacing, precision, trailingZeros, drawnTexts, handedOutTexts] : cases) {
        settings.units = unitsIn(unit);
        settings.minor = section(ORVENScaleBarSection::MINOR, length, spacing, spacing);
        settings.minor.setPrecision(precision);
        settings.minor.setTrailingZeros(trailingZeros);
        const auto bar = settings.create(chart.map);
        const std::vector<std::string> written = drawn(*bar).texts();
        ASSERT_GE(written.size(), drawnTexts.size());
        EXPECT_EQ(std::vector(written.end() - static_cast<long>(drawnTexts.size()), written.end()), drawnTexts)
            << unit << " " << spacing;
        ORVENSList<ORVENType<ORVENName>> labels;
        ASSERT_EQ(bar->getLabelsMinor(labels), 0);
        std::vector<std::string> handedOut;
        for (const auto& label : labels) handedOut.push_back(label->getText().getString().utf8());
        EXPECT_EQ(handedOut, handedOutTexts) << unit << " " << spacing;
    }
}

TEST_F(ScaleBarDrawing, PutsTheMapScaleIntoItsCaption) {
    settings.top.setLabel("Scale");
    settings.scaleInCaption = ORVENScaleBar::TOP;
    settings.bottom.enable(false);
    settings.bottom.setLabelJust(static_cast<ORVENScaleBarLabel::Justification>(9));
    const auto bar = settings.create(chart.map);
    bar->setMapScale(50'000.25);
    const std::vector<std::string> texts = drawn(*bar).texts();
    EXPECT_EQ(status, 0) << "a disabled caption is not checked";
    EXPECT_EQ(texts.front(), "Scale 1:50000.25");
    EXPECT_EQ(texts[1], "m");

    ORVENSList<ORVENName*> captions;
    EXPECT_EQ(bar->getCaptionTop(captions), 0);
    EXPECT_EQ(bar->getCaptionBottom(captions), 0);
    ASSERT_EQ(captions.size(), 1U);
    EXPECT_EQ(captions.front()->getText().getString().utf8(), "Scale 1:50000");
    delete captions.front();
}

TEST_F(ScaleBarDrawing, StopsAtACaptionWithABadJustification) {
    settings.top.setLabelJust(static_cast<ORVENScaleBarLabel::Justification>(9));
    const auto bar = settings.create(chart.map);
    EXPECT_TRUE(drawn(*bar).labels.empty());
    EXPECT_EQ(status, status::kBadTopCaptionJustification);

    ORVENSList<ORVENName*> captions;
    EXPECT_EQ(bar->getScaleBarLabel(bar->getTopCaption(), captions), status::kBadTopCaptionJustification);
    EXPECT_TRUE(captions.empty());
}

/// The x of both ends and the y of each dicing segment, drawn after the bar's 18 lines.
std::vector<std::array<double, 3>> dicingOf(const RecordingCanvas& canvas) {
    std::vector<std::array<double, 3>> segments;
    for (size_t i = 18; i < canvas.lines.size(); ++i) {
        const Polyline& line = canvas.lines[i].points;
        segments.push_back({line[0][0], line[1][0], line[0][1]});
    }
    return segments;
}

TEST_F(ScaleBarDrawing, DicesEveryOtherIntervalFromItsPhase) {
    settings.pattern = ORVENScaleBarRegular::SIMPLE;
    const auto bar = settings.create(chart.map);
    using Segments = std::vector<std::array<double, 3>>;
    // Major intervals 0, 2 and 4, from the zero at -2000; minor ones whose count from the end is even.
    EXPECT_EQ(dicingOf(drawn(*bar)), (Segments{{-2000, -1000, 0},
                                               {0, 1000, 0},
                                               {2000, 3000, 0},
                                               {-3000, -2900, 0},
                                               {-2800, -2700, 0},
                                               {-2600, -2500, 0},
                                               {-2400, -2300, 0},
                                               {-2200, -2100, 0}}));
    bar->setLeftOfOrigin(true);
    EXPECT_EQ(dicingOf(drawn(*bar)).size(), 2U + 5U);

    bar->setPattern(ORVENScaleBarRegular::CHECKERED);
    const double upper = chart.mm() / 2;
    const Segments checkered = dicingOf(drawn(*bar));
    ASSERT_EQ(checkered.size(), 5U + 10U);
    EXPECT_EQ(checkered[0][2], -upper) << "major interval 0, of even parity, in the lower half";
    EXPECT_EQ(checkered[1][2], upper);

    ORVENScaleBarRegular::LineGeometries handedOut;
    ORVENPen pen;
    ASSERT_EQ(bar->getMajorDicingGeom(handedOut, pen), 0);
    ASSERT_EQ(handedOut.size(), 5U);
    EXPECT_EQ(handedOut.front()->getPoints()[0][1], upper) << "the hand-outs have the other phase";

    ORVENScaleBarSection major = bar->getMajor(), minor = bar->getMinor();
    major.enableDicing(false);
    minor.enableDicing(false);
    bar->setMajor(major);
    bar->setMinor(minor);
    EXPECT_TRUE(dicingOf(drawn(*bar)).empty());
    bar->setMajor(settings.major);
    bar->setPattern(ORVENScaleBarRegular::NONE);
    EXPECT_TRUE(dicingOf(drawn(*bar)).empty());
}

TEST_F(ScaleBarDrawing, HandsOutUnitLabelsOnlyWhenTheyAreEnabled) {
    settings.units.enable(false);
    const auto bar = settings.create(chart.map);
    ORVENSList<ORVENType<ORVENName>> labels;
    EXPECT_EQ(bar->getUnitLabels(labels), 0);
    EXPECT_TRUE(labels.empty());
    ORVENSList<ORVENName*> none;
    EXPECT_EQ(bar->getLabels(bar->getMajor(), none), 0);
    EXPECT_TRUE(none.empty());
}

TEST(SlidingDrawing, DrawsNothingOfABarWithoutLines) {
    Chart chart(mercator(), 50'000, box(-0.1, -0.1, 0.1, 0.1));
    long status = -1;
    const auto bar = ORVENScaleBarSliding::create(
        chart.map, ORVENTextualAttributes(), {0, 0}, ORVENPen(), ORVENScaleBarLabel(), ORVENScaleBarLabel(),
        ORVENScaleBarSection(ORVENScaleBarSection::MAJOR), ORVENScaleBarSection(ORVENScaleBarSection::MINOR),
        ORVENScaleBarUnits(), ORVENGeogBorderStyleScope(), 3.0, 4.0, 1.0, 60, 45, "", "", CGlobalLabelDef(), status);
    RecordingCanvas canvas;
    const ORVENCompoundDrawingTool view(canvas, 50'000);
    bool drawn = true;
    EXPECT_EQ(ORVENScaleBarSlidingDrawingTool(view).display(*bar, true, drawn, nullptr), 0);
    EXPECT_TRUE(canvas.lines.empty() && canvas.labels.empty());
    EXPECT_EQ(ORVENScaleBarRegularDrawingTool(view).display(*bar, false, drawn, nullptr), -1);
}

}  // namespace
