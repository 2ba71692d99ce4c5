/*
 * Checks the graduation as a whole: the baseline it makes from points or from a cover, when it
 * counts as registered, its copies and names, and what its drawing tool sends to a canvas.
 * `Graduation` supplies a conic chart and a graduation with full ticks; `GraduationDrawing` adds
 * definitions for all three tick types and records a `display` call on a canvas. Expected baseline
 * ends are worked out with the chart's projection, there and back. A status of 0 means success,
 * and refused calls are also checked for what they leave behind.
 */
#include "orven/model/geometry/densify.h"
#include "orven/subgrad/drawing_tool.h"
#include "tests/subgrad/graduations.h"
#include "tests/support/recording_canvas.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

/// A conic chart, where meridians lean away from the vertical.
class Graduation : public testing::Test {
protected:
    // The two points differ in both coordinates, so a graduation that took the wrong one from the
    // second point would show it: along a meridian the 3.5 must have no effect, along a parallel
    // the 51.0.
    ORVENSpoTType<ORVENSubGrad> make(HEMISPHERE_TYPE type) {
        Ticks ticks(type);
        ticks.defs[FULL_TICK] = tickDef(type, FULL_TICK, 10 * kMinute, 2.0);
        return graduation(chart, type, {3.0, 50.0}, {3.5, 51.0}, ORVENSubGrad::CENTRE, ticks);
    }

    // Returns a copy of the points, so a result taken before `updateGeom` can be compared with one
    // taken after it. A graduation without a baseline gives an empty polyline; the pen that
    // `getBaseline` asks for is dropped.
    Polyline baselineOf(const ORVENSubGrad& made) const {
        ORVENPen pen;
        return made.getBaseline(pen) ? made.getBaseline(pen)->getPoints() : Polyline();
    }

    Chart chart{conic(0, 45, 55), 1e6, box(1.0, 49.0, 6.0, 52.0)};
};

// The first point fixes the meridian or parallel, and the second only says how far to go along it.
TEST_F(Graduation, RunsAlongTheMeridianOrParallelOfItsFirstPoint) {
    const Polyline meridian = baselineOf(*make(LATITUDE));
    // Must stop the test on failure, because `front()` and `back()` of an empty polyline are
    // undefined.
    ASSERT_GT(meridian.size(), 1u);
    EXPECT_TRUE(isNear(chart.lonLat(Vector(meridian.front())), {3.0, 50.0}, 1e-9));
    // The second point gives only its y.
    const double endLatitude = chart.lonLat({chart.xy(3.0, 50.0).x, chart.xy(3.5, 51.0).y}).y;
    // The end is not at 51° exactly: on a conic chart the y of (3.5, 51.0) meets the x of the
    // first point at a slightly different latitude, so the expected value is projected back from
    // that mixed point.
    EXPECT_TRUE(isNear(chart.lonLat(Vector(meridian.back())), {3.0, endLatitude}, 1e-9));
    for (const Point& point : meridian) EXPECT_NEAR(chart.lonLat(Vector(point)).x, 3.0, 1e-9);

    const Polyline parallel = baselineOf(*make(LONGITUDE));
    ASSERT_GT(parallel.size(), 2u) << "a conic parallel is densified";
    for (const Point& point : parallel) EXPECT_NEAR(chart.lonLat(Vector(point)).y, 50.0, 1e-9);
}

// The three refused baselines are a single point, a first point with three coordinates and a
// second point with one. Each must leave the former baseline as it was.
TEST_F(Graduation, RefusesBaselinesOfTooFewOrMalformedPoints) {
    const auto made = make(LATITUDE);
    const Polyline before = baselineOf(*made);
    const Point a = chart.xy(3.0, 50.0).toPoint(), b = chart.xy(3.0, 51.0).toPoint();
    for (const Polyline& points : {Polyline{a}, Polyline{{a[0], a[1], 0.0}, b}, Polyline{a, {b[0]}}}) {
        EXPECT_EQ(made->updateGeom(points), status::kBadBaselinePoints);
        EXPECT_EQ(baselineOf(*made), before);
    }
    // More than two points are accepted, but the third has no effect: the line still ends at the y
    // of `b`, on the meridian of `a`.
    EXPECT_EQ(made->updateGeom({a, b, chart.xy(5.0, 49.5).toPoint()}), 0);
    EXPECT_TRUE(isNear(chart.lonLat(Vector(baselineOf(*made).back())), {3.0, chart.lonLat({a[0], b[1]}).y}, 1e-9));
}

// A cover replaces the baseline by the meridian or parallel through the cover's centre, while the
// graduation keeps its own type.
TEST_F(Graduation, ThroughACoverRunsFromEdgeToEdgeAndTakesItOver) {
    const Vector a = chart.xy(2.0, 49.5), b = chart.xy(4.5, 51.5);
    const ORVENCover cover(chart.system(), a.x, a.y, b.x, b.y);
    const Vector centre = cover.getCentre();
    for (const HEMISPHERE_TYPE type : {LATITUDE, LONGITUDE}) {
        const auto made = make(type);
        ASSERT_EQ(made->updateGeom(cover), 0);
        const Polyline line = baselineOf(*made);
        // The baseline is a chain of chords, so the centre may lie slightly off it; 0.2 mm at
        // chart scale is the allowance.
        EXPECT_LT(distanceToLine(centre, line), chart.mm(0.2));
        // Each end lies on the line of the centre, level with the middle of its edge.
        const Vector start = type == LATITUDE ? Vector(centre.x, a.y) : Vector(a.x, centre.y);
        const Vector end = type == LATITUDE ? Vector(centre.x, b.y) : Vector(b.x, centre.y);
        // Takes the running coordinate from the edge point and the fixed one from the centre. For
        // a latitude graduation that is the latitude of (centre.x, a.y) on the longitude of the
        // centre, as a conic meridian does not keep one x.
        const auto onLine = [&](Vector edge) {
            return lonLatOf(type, coordinateOf(type, chart.lonLat(edge)),
                            coordinateOf(otherThan(type), chart.lonLat(centre)));
        };
        EXPECT_TRUE(isNear(chart.lonLat(Vector(line.front())), onLine(start), 1e-9));
        EXPECT_TRUE(isNear(chart.lonLat(Vector(line.back())), onLine(end), 1e-9));
        // Compared exactly, since the cover is taken over as given and not worked out again from
        // the baseline.
        EXPECT_EQ(made->getCover()->getMaxX(), b.x);
        EXPECT_TRUE(made->isRegistered());
        EXPECT_FALSE(made->getTicks(FULL_TICK).empty());
    }
}

TEST_F(Graduation, FromACoverHasFullTicksAndABaselineThroughItsMiddle) {
    const Vector a = chart.xy(3.0, 50.0), b = chart.xy(3.0, 51.0);
    const ORVENCover cover(chart.system(), a.x - 1e4, a.y, a.x + 1e4, b.y);
    // Neither type, name nor direction is passed here; the checks below pin what the constructor
    // chooses for this cover, which reaches 10,000 units to each side of the first point's x.
    const ORVENSubGrad made(chart.map, ORVENTextualAttributes(), cover, {});
    EXPECT_EQ(made.getSubGradType(), LATITUDE);
    EXPECT_EQ(made.getTickDirection(), ORVENSubGrad::CENTRE);
    EXPECT_EQ(made.getName(), "Subsidiary Graduation");
    EXPECT_TRUE(made.getFullTickDef().isEnabled() && made.getBaselineDef().isEnabled());
    EXPECT_FALSE(made.getHalfTickDef().isEnabled() || made.getExtendedTickDef().isEnabled());
    EXPECT_LT(distanceToLine(cover.getCentre(), baselineOf(made)), chart.mm(0.2));
    EXPECT_FALSE(made.getTicks(FULL_TICK).empty());
    EXPECT_TRUE(made.isRegistered());
}

// A copy does not repeat the original's line. The original follows 3° E, while the map's neatline
// runs from 1° to 6° E and has its middle near 3.5° E, so the two baselines must differ.
TEST_F(Graduation, CopyIsMadeThroughTheMiddleOfItsCoverAndIsNotRegistered) {
    const auto made = make(LATITUDE);
    const ORVENSubGrad copy(*made);
    EXPECT_FALSE(copy.isRegistered());
    EXPECT_LT(distanceToLine(chart.map.getCover()->getCentre(), baselineOf(copy)), chart.mm(0.2));
    EXPECT_NE(baselineOf(copy), baselineOf(*made));
}

TEST_F(Graduation, IsRegisteredOnlyWhereTheDataSetHasACover) {
    EXPECT_TRUE(make(LATITUDE)->isRegistered());
    // Built from a system and a scale alone, so this map has no cover, which is what keeps the
    // graduation from being registered and leaves its own cover null.
    ORVENMap uncovered(chart.system(), 1e6);
    const ORVENSubGrad made(uncovered, ORVENTextualAttributes(), {chart.xy(3, 50).toPoint(), chart.xy(3, 51).toPoint()},
                            "Test", LATITUDE, ORVENSubGrad::CENTRE, SubGradTickDef(), SubGradTickDef(),
                            SubGradTickDef(), SubGradBaselineDef(), ORVENGeogBorderStyleScope(), CGlobalLabelDef());
    EXPECT_FALSE(made.isRegistered());
    EXPECT_EQ(made.getCover(), nullptr);
    EXPECT_STREQ(made.getClassName(), "ORVENSubGrad");
}

// `changeName` answers 0 for an acceptable name and 1 for a refused one. "  Lat " is refused
// because it equals the current name once its blanks are gone.
TEST_F(Graduation, AcceptsOnlyANewNameThatDiffersFromTheOld) {
    const auto made = make(LATITUDE);
    struct Case {
        const char* current;
        const char* proposed;
        long result;
        const char* trimmed;
    };
    for (const auto& [current, proposed, result, trimmed] :
         {Case{"Lat", "  Lat ", 1, "Lat"}, Case{"Lat", "Lon", 0, "Lon"}, Case{"", "Lon", 1, "Lon"},
          Case{"Lat", "  ", 1, ""}}) {
        // The proposal goes into a variable because `changeName` trims it in place, even when it
        // refuses it.
        ORVENUString name = proposed;
        EXPECT_EQ(made->changeName(current, name), result) << proposed;
        EXPECT_EQ(name, trimmed);
    }
    // The call judges a name but does not store it: "Lon" was accepted above, yet the graduation
    // keeps its own.
    EXPECT_EQ(made->getName(), "Test");
}

TEST(Texts, NameDirectionsAndTypes) {
    EXPECT_EQ(ORVENSubGrad::getTickDirection(ORVENSubGrad::LEFT_UNDER), "Left/Under");
    EXPECT_EQ(ORVENSubGrad::getTickDirection(ORVENSubGrad::RIGHT_OVER), "Right/Over");
    // Values outside the enumeration's two sided directions are read as the centre, not reported
    // as errors.
    for (const int other : {1, 7, -1})
        EXPECT_EQ(ORVENSubGrad::getTickDirection(ORVENSubGrad::SubGradDirection(other)), "CENTRE");
    EXPECT_EQ(ORVENSubGrad::getSubGradType(LATITUDE), "Latitude");
    EXPECT_EQ(ORVENSubGrad::getSubGradType(LONGITUDE), "Longitude");
}

/// Pens of 0.2 mm everywhere, drawn at half the chart's scale.
class GraduationDrawing : public Graduation {
protected:
    GraduationDrawing() {
        ticks.defs[HALF_TICK] = tickDef(LATITUDE, HALF_TICK, 5 * kMinute, 1.0);
        ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, 10 * kMinute, 2.0);
        ticks.defs[EXTENDED_TICK] = tickDef(LATITUDE, EXTENDED_TICK, 30 * kMinute, 3.0);
        ticks.defs[FULL_TICK].setMinuteLabelDef(labelDef(10 * kMinute));
        // Has to follow the assignments above, which replace whole definitions and would discard a
        // weight set earlier.
        for (SubGradTickDef& def : ticks.defs) def.setLineWeight(0.2);
    }

    RecordingCanvas drawn(const ORVENSubGrad& made, const ORVENDisplayAttributes* attributes = nullptr) {
        RecordingCanvas canvas;
        const ORVENCompoundDrawingTool view(canvas, chart.map.getScale() / 2);
        // Starts as true so that the false expected afterwards proves that `display` wrote to it.
        bool isDrawn = true;
        EXPECT_EQ(ORVENSubGradDrawingTool(view).display(made, false, isDrawn, attributes), 0);
        EXPECT_FALSE(isDrawn);
        return canvas;
    }

    Ticks ticks{LATITUDE};
};

TEST_F(GraduationDrawing, ScalesEveryPenUnlessTheAttributesAreOfConstantSize) {
    // The end at 51.02° lies just past 51°, which puts 13 multiples of 5 minutes on the line: six
    // half ticks, full ticks at 10, 20, 40 and 50 minutes, and extended ticks at 0, 30 and 60.
    const auto made = graduation(chart, LATITUDE, {3.0, 50.0}, {3.0, 51.02}, ORVENSubGrad::RIGHT_OVER, ticks);
    const RecordingCanvas scaled = drawn(*made);
    ASSERT_EQ(scaled.lines.size(), 1 + 13u);
    for (size_t i = 1; i < scaled.lines.size(); ++i) EXPECT_DOUBLE_EQ(scaled.lines[i].pen.getThickness(), 0.4);
    // Minute labels stand at 10, 20, 30, 40 and 50; the whole degrees 50° and 51° take none.
    EXPECT_EQ(scaled.labels.size(), 5u);

    ORVENDisplayAttributes constant;
    constant.setConstantSize(true);
    const RecordingCanvas unscaled = drawn(*made, &constant);
    for (size_t i = 1; i < unscaled.lines.size(); ++i) EXPECT_DOUBLE_EQ(unscaled.lines[i].pen.getThickness(), 0.2);
}

TEST_F(GraduationDrawing, LeavesOutWhatIsDisabled) {
    const auto made = graduation(chart, LATITUDE, {3.0, 50.0}, {3.0, 51.02}, ORVENSubGrad::RIGHT_OVER, ticks);
    const size_t lines = drawn(*made).lines.size();
    // A default definition is disabled, so setting it removes exactly the baseline from the
    // drawing.
    SubGradBaselineDef baseline;
    made->setBaselineDef(baseline);
    EXPECT_EQ(drawn(*made).lines.size(), lines - 1);

    // The definitions are copies, so a change has no effect until the label definition is put back
    // into the tick definition and that into the graduation.
    SubGradTickDef full = made->getFullTickDef();
    SubGradLabelDef minutes = full.getMinuteLabelDef();
    minutes.enable(false);
    full.setMinuteLabelDef(minutes);
    made->setFullTickDef(full);
    EXPECT_TRUE(drawn(*made).labels.empty()) << "the stored labels are not drawn";
    full.enable(false);
    made->setFullTickDef(full);
    // Setting a definition does not make the ticks anew. If it did, half ticks every 5 minutes
    // would fill the four places and the count would stay at 13 instead of dropping to 9.
    EXPECT_EQ(drawn(*made).lines.size(), lines - 1 - 4) << "the full ticks at 10, 20, 40 and 50 minutes";
}

TEST_F(GraduationDrawing, RefusesWhatIsNoGraduationOrHasLostItsDataSet) {
    RecordingCanvas canvas;
    const ORVENCompoundDrawingTool view(canvas, 1e6);
    ORVENSpatialDataSet dataSet(chart.system(), 1e6);
    // A spatial object that is no graduation, to show that `display` checks what it is given.
    struct Other : ORVENSpatialObject {
        explicit Other(ORVENSpatialDataSet& dataSet) : ORVENSpatialObject(dataSet) {}
        const char* getClassName() const override { return "Other"; }
    } other(dataSet);
    bool isDrawn = true;
    EXPECT_EQ(ORVENSubGradDrawingTool(view).display(other, false, isDrawn, nullptr), status::kFailed);
    EXPECT_FALSE(isDrawn);

    // Without a cover the graduation stays unregistered, and outlives its data set.
    std::unique_ptr<ORVENSubGrad> orphan;
    {
        ORVENMap uncovered(chart.system(), 1e6);
        orphan = std::make_unique<ORVENSubGrad>(uncovered, ORVENTextualAttributes(), Polyline{}, "Orphan", LATITUDE,
                                                ORVENSubGrad::CENTRE, ticks.defs[FULL_TICK], ticks.defs[HALF_TICK],
                                                ticks.defs[EXTENDED_TICK], SubGradBaselineDef(),
                                                ORVENGeogBorderStyleScope(), CGlobalLabelDef());
    }
    // The map died with the block above, and the graduation must report that as null before the
    // drawing tool can be tested on it.
    ASSERT_EQ(orphan->getSpatialDataSet(), nullptr);
    isDrawn = true;
    EXPECT_EQ(ORVENSubGradDrawingTool(view).display(*orphan, false, isDrawn, nullptr), status::kNoDataSet);
    EXPECT_FALSE(isDrawn);
    EXPECT_TRUE(canvas.lines.empty() && canvas.labels.empty());
}

}  // namespace
