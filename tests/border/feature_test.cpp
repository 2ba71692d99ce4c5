/*
 * Checks how a border feature behaves on one small harbour chart, and what the standard maker's
 * helpers return when called directly. The feature tests create borders through MadeBorder and
 * follow them through registration with the map, rearrangement, copying, drawing and the loss of
 * the map. The later tests derive a class from the standard maker to reach its helpers, and no
 * border stands in between. Expected values are literals or come from projecting longitudes and
 * latitudes, so they depend on the limits and scale of the chart in use. Failures are told apart
 * by their exact status numbers.
 */
#include "orven/border/standard_maker.h"
#include "tests/support/borders.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

class Border : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so a test may edit the style or empty the
    // corners without affecting the others.
    Chart chart = harbour();
    ORVENGeogStandardBorderStyle style = fullStandardStyle(kMinute / 3);
};

TEST_F(Border, IsRegisteredWithACoverThatTakesInItsOutermostElement) {
    // The border lives only until the lambda returns, so each call must find its own border as the
    // map's sole object.
    const auto wideningOf = [&](const ORVENGeogBorderStyle& given) {
        const MadeBorder made(chart, given);
        EXPECT_EQ(chart.map.getObjects(), std::vector<const ORVENSpatialObject*>{made.border.get()});
        return made.border->getCover()->getMaxY() - chart.map.getCover()->getMaxY();
    };
    // At 1:50,000 a millimetre of paper is 50 units of the chart, so 600 is a reach of 12 mm.
    EXPECT_NEAR(wideningOf(style), 600, 1e-6);
    EXPECT_NEAR(wideningOf(ORVENGeogArcticBorderStyle()), 600, 1e-6);
    EXPECT_NEAR(wideningOf(ORVENGeogStripBorderStyle()), 0, 1e-6);
    style = {};
    style.setPicFrameDef({});
    EXPECT_NEAR(wideningOf(style), 0, 1e-6);
    // The tick is now the outermost element: 0.8 mm times 50 gives 40.
    style.setFullTickDef(tickDef(kMinute, 0.8));
    EXPECT_NEAR(wideningOf(style), 40, 1e-6);
    EXPECT_TRUE(chart.map.getObjects().empty());

    // Without corners there is no neatline to build on: creation reports 110753 and yields no
    // border.
    chart.corners = {};
    const MadeBorder withoutNeatline(chart, style);
    EXPECT_EQ(withoutNeatline.status, 110753);
    EXPECT_FALSE(withoutNeatline.border);
}

TEST_F(Border, RemakesItsGeometryOnlyAfterASuccessfulRearrangement) {
    const MadeBorder made(chart, style);
    // The tick's address marks this particular geometry; finding the same pointer later shows that
    // nothing was rebuilt.
    const ORVENLineGeometry* tick = made->getHalfTicks(TOP).front();
    // A style of another kind and a set of empty corners are both refused, and neither refusal
    // makes the existing geometry stale.
    EXPECT_EQ(made.border->reArrange(chart.corners, ORVENGeogStripBorderStyle()), -1);
    EXPECT_EQ(made.border->reArrange({}, style), 110753);
    EXPECT_EQ(made.border->makeGeometry(), 0);
    EXPECT_EQ(made->getHalfTicks(TOP).front(), tick);

    // Zero intervals pass reArrange and fail only when the geometry is made, after the half ticks
    // and before the neatline labels, which is why the former exist below and the latter do not.
    style.setGratDef(solidGraticule(0, 0));
    ASSERT_EQ(made.border->reArrange(chart.corners, style), 0);
    EXPECT_EQ(made.border->makeGeometry(), 110756);
    EXPECT_EQ(made.border->makeGeometry(), 110756) << "a failure is tried again";
    EXPECT_FALSE(made->getHalfTicks(TOP).empty()) << "what was made until then is kept";
    EXPECT_TRUE(made->getNeatlineLabels(TOP, DEGREES).empty());

    // The kind is fixed by the style a border was created with, so strip and arctic borders refuse
    // a standard style just as the standard one refused a strip style.
    for (const auto& other :
         {MadeBorder(chart, ORVENGeogStripBorderStyle()), MadeBorder(chart, ORVENGeogArcticBorderStyle())}) {
        EXPECT_EQ(other.border->reArrange(chart.corners, style), -1);
    }
}

TEST_F(Border, ACopyOutlivesItsSourceAndWorksOnceItHasAStyle) {
    MadeBorder made(chart, style);
    const size_t lineCount = made.drawn().lines.size();
    ORVENType<ORVENGeogBorder> copy = made.border->newCopy();
    const ORVENSpoType shallow = made.border->newShallowCopy();
    // This destroys the source, so whatever the copy still shared with it would be gone from here
    // on.
    made.border.reset(copy.release());
    EXPECT_EQ(made->getPaperSizeLabelList().size(), 1u);
    // The copy brings the finished geometry along but not the style, and without a style it draws
    // nothing.
    EXPECT_TRUE(made.border->getStyle().isNotOk());
    EXPECT_TRUE(made.drawn().lines.empty());
    ASSERT_EQ(made.border->reArrange(chart.corners, style), 0);
    EXPECT_EQ(made.drawn().lines.size(), lineCount);

    // The shallow copy starts without geometry and cannot make any until reArrange has given it
    // corners and a style.
    auto& bare = static_cast<ORVENGeogBorder&>(*shallow);
    EXPECT_EQ(bare.makeGeometry(), -1);
    EXPECT_TRUE(bare.getGeometry().isNotOk());
    ASSERT_EQ(bare.reArrange(chart.corners, style), 0);
    EXPECT_EQ(bare.makeGeometry(), 0) << "with a maker of the style's kind";
    EXPECT_EQ(bare.getGeometry().getHalfTicks(TOP).size(), made->getHalfTicks(TOP).size());
    // This maker is built with an empty style, yet the border still has its half ticks after the
    // next makeGeometry.
    ASSERT_EQ(bare.setMaker(ORVENGeogStandardBorderGeomMaker(chart.map, chart.corners, {})), 0);
    EXPECT_EQ(bare.makeGeometry(), 0);
    EXPECT_FALSE(bare.getGeometry().getHalfTicks(TOP).empty());
}

TEST_F(Border, CannotBeMovedAndSurvivesItsDataSet) {
    long result = 0;
    // Held by pointer so that the map can be destroyed while the border lives on.
    auto map = std::make_unique<ORVENMap>(chart.system(), 50'000);
    const auto border = ORVENGeogBorder::create(*map, chart.corners, style, ORVENTextualAttributes(), result);
    EXPECT_FALSE(border->transform(*map, result));
    EXPECT_EQ(result, -1);
    map.reset();
    EXPECT_EQ(border->makeGeometry(), 110809);
    // Detaching the border from its lost map succeeds as a call, but leaves the border itself with
    // status -1.
    EXPECT_EQ(border->moveTo(nullptr), 0);
    EXPECT_EQ(border->getStatus(), -1);
}

TEST_F(Border, IsDrawnInOrderWithThePensOfItsStyle) {
    // Takes the definition by value, so the style changes only when the result is set back. Each
    // element gets a weight of its own, which lets a pen's thickness tell which element drew the
    // line.
    const auto weighted = [](auto def, double weight) {
        def.setLineWeight(weight);
        return def;
    };
    style.setGratDef(weighted(style.getGratDef(), 0.01));
    style.setHalfTickDef(weighted(style.getHalfTickDef(), 0.02));
    style.setFullTickDef(weighted(style.getFullTickDef(), 0.03));
    style.setExtTickDef(weighted(style.getExtTickDef(), 0.04));
    style.setPicFrameTickDef(weighted(style.getPicFrameTickDef(), 0.05));
    style.setDicingDef(weighted(style.getDicingDef(), 5.0));
    style.setPicFrameDef(weighted(style.getPicFrameDef(), 0.6));
    style.setNeatlineDef(weighted(style.getNeatlineDef(), 0.2));

    std::vector<double> weights;
    for (const auto& line : MadeBorder(chart, style).drawn(25'000).lines) {
        // Runs of equal thickness collapse into one entry, so the list shows the order of the
        // elements, not their number of lines. An element drawn in two separate runs would appear
        // twice and fail the comparison.
        if (weights.empty() || weights.back() != line.pen.getThickness()) weights.push_back(line.pen.getThickness());
        // The last entry is this line's own thickness by now; 1.2 is the picture frame's 0.6
        // doubled.
        EXPECT_EQ(line.pen.getCapStyle(), weights.back() == 1.2 ? ORVENPen::CAP_PROJECTED : ORVENPen::CAP_BUTT);
    }
    // Shown at twice its scale; the dicing is held to the millimetre between the two frames.
    EXPECT_EQ(weights, (std::vector{0.02, 0.04, 0.06, 0.08, 0.1, 2.0, 1.2, 0.4}));
}

/// Opens what the makers offer to classes that derive from them.
class OpenMaker : public ORVENGeogStandardBorderGeomMaker {
public:
    using Base = ORVENGeogStandardBorderGeomMaker;
    using Base::areTwoLabelsAwayFromEachOther, Base::doTwoLabelsIntersect, Base::isLabelInsideBorder,
        Base::isPointInsideBorder;
    using Base::Base;
    using Base::curvedLatLine, Base::curvedLonLine, Base::makeTicksOnLatAtGratIntersection;
    using Base::findNearestEdge, Base::snapToGratIntersection, Base::shiftLineByOffset,
        Base::shortenLineByOffsetAtEndPoint;
    using Base::getDicingData, Base::horzEdgeOffNeatline, Base::makeCurvedDicingGeom;
    using Base::getFirstAndLastTicks, Base::placeInsideLabelOnLine;
    using Base::getParallelLineIntersection, Base::getStepSzForCurvedNeat, Base::isOnEdge, Base::makeFrame,
        Base::PRLSEG;
};

TEST_F(Border, MakersOfferTheirGeometryHelpers) {
    style.setGratDef(solidGraticule(30 * kMinute, 30 * kMinute));
    OpenMaker maker(chart.map, chart.corners, style);
    // The count is of points, not steps: 60 seconds in steps of 6 give 10 steps and 11 points. A
    // remainder adds one more, so 61 seconds give 12, and a step of zero gives 0.
    EXPECT_EQ(maker.getLongStepCnt(0, kMinute, 6 * kSecond), 11u);
    EXPECT_EQ(maker.getLongStepCnt(0, kMinute + kSecond, 6 * kSecond), 12u);
    EXPECT_EQ(maker.getLongStepCnt(kMinute, 0, -6 * kSecond), 11u);
    EXPECT_EQ(maker.getLongStepCnt(kMinute, 0, 0), 0u);
    EXPECT_EQ(maker.getLongStepCnt(0, 2 * kDegree, 3), 2'400'001u) << "a long count is still a count";
    const Vector trueScale = chart.xy(5.2, 43 + 10 / 60.0);
    EXPECT_NEAR(maker.calculateScalingFactor(trueScale.x, trueScale.y), 1.0, 1e-6);
    EXPECT_EQ(maker.makeFrame(10, nullptr), 140752);

    // The path runs east, then north from (10, 0). The parallels one unit to its right, y = -1 and
    // x = 11, meet at (11, -1).
    double x[] = {0, 10, 10}, y[] = {0, 0, 10};
    Vector found;
    maker.getParallelLineIntersection(x, y, 1, found.x, found.y);
    EXPECT_TRUE(isNear(found, {11, -1}));
    maker.PRLSEG(0, 0, 10, 0, 2, 1, found.x, found.y);
    EXPECT_TRUE(isNear(found, {0, 2}));
    // The point lies exactly on the side x = 10, so the last argument decides whether the boundary
    // counts as inside.
    EXPECT_TRUE(maker.isPointInsideBorder(10, 5, x, y, 3, true));
    EXPECT_FALSE(maker.isPointInsideBorder(10, 5, x, y, 3, false));

    long count = 0, lat = 0, lon = 0;
    // The path is 20 long. Taking off 10 removes the last leg and leaves two points; taking off 13
    // from all three leaves 7, ending at (7, 0), which the shift then moves to (7, 1).
    maker.shortenLineByOffsetAtEndPoint(10, x, y, 3, count);
    EXPECT_EQ(count, 2);
    maker.shortenLineByOffsetAtEndPoint(13, x, y, 3, count);
    maker.shiftLineByOffset(x, y, count, 1);
    EXPECT_TRUE(isNear({x[count - 1], y[count - 1]}, Vector(7, 1)));
    // The graticule interval is 30 minutes. The latitude is -735 minutes, halfway between two
    // lines, and goes away from zero to -750; the longitude, 732 minutes, goes to 720.
    maker.snapToGratIntersection(-12.25, 12.2, lat, lon);
    EXPECT_EQ(std::pair(lat, lon), std::pair(-750 * kMinute, 12 * kDegree));

    double distance = 0;
    const Vector northEast = chart.xy(5.6, 43 + 20 / 60.0);
    EXPECT_EQ(maker.findNearestEdge(northEast.x, northEast.y, distance, count), TOP);
    EXPECT_TRUE(maker.isOnEdge(LEFT, 43 * kDegree + kMinute, kMinute, 0, 1));
    EXPECT_FALSE(maker.isOnEdge(LEFT, 43 * kDegree + kMinute, kMinute + 1, 0, 1));
    double steps[4];
    maker.getStepSzForCurvedNeat(10, steps[0], steps[1], steps[2], steps[3]);
    for (const double step : steps) EXPECT_DOUBLE_EQ(step, 1 / 180.0);

    // The edge asked for says what is graduated, and which way its positions run, on any segment: from the segment's
    // end vertex to its start, by ceiling and floor, eastward and northward on the bottom and the right.
    const auto ticksOn = [&](BORDER_EDGE edge, long segment, long interval) {
        long first = 0, last = 0, step = 0;
        maker.getFirstAndLastTicks(edge, segment, interval, first, last, step);
        return std::vector{first / kMinute, last / kMinute, step / kMinute};
    };
    using Walked = std::vector<long>;
    // In minutes the chart spans 304 to 336 in longitude and 2580 to 2600 in latitude, and
    // segments 0 to 3 are its left, top, right and bottom. For the bottom at interval 10, segment
    // 0 has longitude 304 at both ends, giving 310 by ceiling and 300 by floor. For the left at
    // interval 3, latitude 2600 gives 2598 by floor and 2601 by ceiling.
    const std::tuple<BORDER_EDGE, long, long, Walked> cases[] = {
        {BOTTOM, 0, 4, {304, 304, 4}},  {BOTTOM, 1, 4, {336, 304, 4}},   {BOTTOM, 2, 4, {336, 336, 4}},
        {BOTTOM, 3, 4, {304, 336, 4}},  {LEFT, 0, 4, {2600, 2580, -4}},  {LEFT, 1, 4, {2600, 2600, -4}},
        {LEFT, 2, 4, {2580, 2600, -4}}, {LEFT, 3, 4, {2580, 2580, -4}},  {TOP, 0, 4, {304, 304, -4}},
        {TOP, 1, 4, {336, 304, -4}},    {TOP, 2, 4, {336, 336, -4}},     {TOP, 3, 4, {304, 336, -4}},
        {RIGHT, 0, 4, {2600, 2580, 4}}, {RIGHT, 1, 4, {2600, 2600, 4}},  {RIGHT, 2, 4, {2580, 2600, 4}},
        {RIGHT, 3, 4, {2580, 2580, 4}}, {BOTTOM, 0, 10, {310, 300, 10}}, {LEFT, 1, 10, {2600, 2600, -10}},
        {LEFT, 1, 3, {2598, 2601, -3}},
    };
    for (const auto& [edge, segment, minutes, expected] : cases)
        EXPECT_EQ(ticksOn(edge, segment, minutes * kMinute), expected) << "edge " << edge << ", segment " << segment;
}

TEST_F(Border, MakersLabelBothEndsOfALineEvenWhereTheLabelsMeet) {
    OpenMaker maker(chart.map, chart.corners, style);
    const ORVENFont2 font;
    const double length = measureText(ORVENText("43°06'N", font, chart.map.getScale()), chart.mm()).width;
    // Long enough for one label 2 mm in from either end, but the two overlap by half a label.
    const Vector west = chart.xy(5.2, 43.1), east = west + Vector(chart.mm(4) + 1.5 * length, 0);
    LabelList first, last;
    ASSERT_EQ(maker.placeInsideLabelOnLine(LATITUDE, "43°06'N", font, chart.mm(2), chart.mm(), true, true,
                                           {west.toPoint(), east.toPoint()}, first, last),
              0);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(last.size(), 1u);
    const Reading atFirst(*first.front(), chart.mm()), atLast(*last.front(), chart.mm());
    EXPECT_TRUE(isNear(atFirst.start, west + Vector(chart.mm(2), 0), 1e-6));
    EXPECT_TRUE(isNear(atLast.end, east - Vector(chart.mm(2), 0), 1e-6));
    // The lists hold plain pointers that belong to the caller once the maker has filled them.
    deleteAll(first);
    deleteAll(last);
}

TEST_F(Border, MakersOfferDicingBarsAndLabelTests) {
    OpenMaker maker(chart.map, chart.corners, style);
    ORVENArray<double> limits{5.1, 5.15};
    double bar[4];
    // The limits are 306 and 309 minutes, so the positions 312 and 300 are cut back to them. The
    // bar runs from west to east although the positions come the other way round.
    ASSERT_EQ(maker.getDicingData(BOTTOM, limits, 312 * kMinute, 300 * kMinute, 50, 43, bar), 0);
    EXPECT_TRUE(isNear({bar[0], bar[1]}, chart.xy(5.1, 43) - Vector(0, 50)));
    EXPECT_TRUE(isNear({bar[2], bar[3]}, chart.xy(5.15, 43) - Vector(0, 50)));
    EXPECT_EQ(maker.getDicingData(BOTTOM, limits, 306 * kMinute, 306 * kMinute, 50, 43, bar), 110772);

    BorderElements made;
    ORVENLineGeometry* line = nullptr;
    EXPECT_EQ(maker.horzEdgeOffNeatline(43, 5.1, 5.15, 50, 0.1, 2, line), 110774);
    EXPECT_EQ(
        maker.makeCurvedDicingGeom(TOP, limits, 306 * kMinute, 309 * kMinute, kMinute, 50, -6, made.dicing.lists()),
        110773);
    // A step of 1/240 degree is a quarter of a minute, so the first bar, starting at 306 minutes,
    // reaches 307 at its point 4. The three one-minute stretches alternate, which leaves two bars.
    ASSERT_EQ(maker.makeCurvedDicingGeom(TOP, limits, 306 * kMinute, 309 * kMinute, kMinute, 50, 1 / 240.0,
                                         made.dicing.lists()),
              0);
    ASSERT_EQ(made.dicing[TOP].size(), 2u);
    EXPECT_TRUE(isNear(Vector(made.dicing[TOP].front()->getPoints().at(4)),
                       chart.xy(307 / 60.0, 43 + 20 / 60.0) + Vector(0, 50)));

    const auto labelAt = [&](double x) {
        return ORVENName(ORVENText("10", {}, 50'000), ORVENPointJustLayout({x, 10.0}));
    };
    long result = 0;
    EXPECT_TRUE(maker.doTwoLabelsIntersect(labelAt(0), labelAt(100), 0, result));
    EXPECT_FALSE(maker.doTwoLabelsIntersect(labelAt(0), labelAt(200), 500, result));
    EXPECT_FALSE(maker.areTwoLabelsAwayFromEachOther(labelAt(0), labelAt(200), 50, result));
    // Labels 100 apart overlapped and labels 200 apart did not, so the text is between 100 and 200
    // wide. Starting at 10 it fits within 300; starting at 200 it runs out of the ring.
    const double ringX[] = {0, 300, 300, 0, 0}, ringY[] = {0, 0, 300, 300, 0};
    EXPECT_TRUE(maker.isLabelInsideBorder(labelAt(10), ringX, ringY, 5, result));
    EXPECT_FALSE(maker.isLabelInsideBorder(labelAt(200), ringX, ringY, 5, result));
}

TEST_F(Border, MakersRunEastwardThroughTheDateLine) {
    const Chart over(conic(180, 50, 60), 5e6, box(170, 50, -170, 60));
    OpenMaker maker(over.map, over.corners, style);
    double west = 0, south = 0, east = 0, north = 0;
    maker.getNeatlineLatLon(west, south, east, north);
    EXPECT_EQ((std::vector{west, south, east, north}), (std::vector{170.0, 50.0, -170.0, 60.0}));

    Polyline line;
    // A line drawn the other way round, through Greenwich, would pass nowhere near 179 degrees.
    ASSERT_EQ(maker.curvedLatLine(55, 170, -170, line), 0);
    EXPECT_LT(distanceToLine(over.xy(179, 55), line), over.mm(0.2));
    EXPECT_EQ(maker.curvedLatLine(55, 170, 170, line), 110758);
    EXPECT_EQ(maker.curvedLonLine(170, 55, 55, line), 110759);
    // Between 170 and 190 degrees the multiples of 5 strictly inside are 175, 180 and 185; the two
    // ends get no tick, and each tick is two points.
    ASSERT_EQ(maker.makeTicksOnLatAtGratIntersection(55, 170 * kDegree, -170 * kDegree, 5 * kDegree, over.mm(), line),
              0);
    EXPECT_EQ(line.size(), 2u * 3u);
}

}  // namespace
