/*
 * Drives the geometry helpers with small inputs whose answers can be worked out by hand: parallel
 * lines, intersections, cuts by arc length, rounding to multiples and the densifying of lines that
 * bend under a projection. Many checks walk a table of inputs and expected outputs and compare
 * points within a tolerance. Calls that give a status give 0 on success and another number on
 * failure, and some rows also pin what the output holds after a failure.
 */
#include "orven/model/geometry/curves.h"
#include "orven/model/geometry/densify.h"
#include "orven/model/geometry/plane.h"
#include "orven/model/ll_formatter.h"
#include "orven/model/walk.h"
#include "tests/support/charts.h"

using namespace orven;
using namespace orven::test;
using namespace ORVENNeatlineCurveUtil;

namespace {

TEST(PlaneGeometry, OffsetsLinesAndFrames) {
    // A row is a line and its parallel one unit to the left of the direction of travel. At the
    // corner (10, 0) the offsets y = 1 and x = 9 meet in (9, 1). Where the line turns straight
    // back they do not meet, so the turn keeps the first segment's offset and the end takes the
    // second's, below the axis.
    const std::pair<Polyline, Polyline> cases[] = {
        {{{0, 0}, {10, 0}, {10, 10}}, {{0, 1}, {9, 1}, {9, 10}}},
        {{{0, 0}, {5, 0}, {10, 0}}, {{0, 1}, {5, 1}, {10, 1}}},
        {{{0, 0}, {10, 0}, {0, 0}}, {{0, 1}, {10, 1}, {0, -1}}},
        {{{3, 3}, {3, 3}}, {{3, 3}, {3, 3}}},
        {{{3, 3}}, {}},
    };
    for (const auto& [line, expected] : cases) {
        Polyline out;
        makeParallelLine(line, out, 1);
        EXPECT_TRUE(isNear(out, expected));
    }
    Polyline frame, slanted;
    llFormatter::makeParallelFrame({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 1, frame);
    EXPECT_TRUE(isNear(frame, {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}}));

    // Collinear but for rounding, far from the origin.
    makeParallelLine({{5e6 + 0.1, 5e6 + 0.7}, {5e6 + 300.1, 5e6 + 400.7}, {5e6 + 900.1, 5e6 + 1200.7}}, slanted, 5);
    // The direction is (300, 400) / 500 = (0.6, 0.8), so 5 to the left is (-4, 3): 300.1 becomes
    // 296.1 and 400.7 becomes 403.7. Intersecting the two almost parallel offsets instead would
    // magnify the rounding.
    EXPECT_TRUE(isNear(Vector(slanted.at(1)), {5e6 + 296.1, 5e6 + 403.7}));
}

TEST(PlaneGeometry, IntersectsSegmentsAndLines) {
    Point at;
    // The flag decides whether a meeting point beyond the ends counts: x = 2 lies past the first
    // segment, which ends at 1. Overlapping collinear segments meet at (3, 0), where the overlap
    // begins; collinear ones that are apart do not meet, even when extended.
    EXPECT_FALSE(intersectLines({0, 0}, {1, 0}, {2, -1}, {2, 1}, false, at));
    EXPECT_EQ(at, (Point{0, 0}));
    EXPECT_TRUE(intersectLines({0, 0}, {1, 0}, {2, -1}, {2, 1}, true, at));
    EXPECT_EQ(at, (Point{2, 0}));
    EXPECT_TRUE(intersectLines({0, 0}, {4, 0}, {3, 0}, {6, 0}, false, at));
    EXPECT_EQ(at, (Point{3, 0}));
    EXPECT_FALSE(intersectLines({0, 0}, {1, 0}, {2, 0}, {3, 0}, true, at));
}

TEST(PlaneGeometry, CutsAndExtendsByArcLength) {
    const Polyline line{{0, 0}, {10, 0}, {20, 0}};
    // A row is the start, an optional length, the status and the piece. A start of -1 is taken as
    // 0, while 25 lies past the end at 20 and 15 + 10 runs past it; both failures give the whole
    // line. The start 9.999999 snaps onto the vertex at 10, as the comparison to 1e-9 shows.
    const std::tuple<double, std::optional<double>, long, Polyline> cases[] = {
        {5, 10, 0, {{5, 0}, {10, 0}, {15, 0}}},
        {10, 10, 0, {{10, 0}, {20, 0}}},
        {-1, 0, 0, {{0, 0}, {0, 0}}},
        {25, 1, 110895, line},
        {15, 10, 110896, line},
        {9.999999, {}, 0, {{10, 0}, {20, 0}}},
        {3, {}, 0, {{3, 0}, {10, 0}, {20, 0}}},
        {20, {}, 0, {{20, 0}}},
        {21, {}, 110895, line},
    };
    for (const auto& [start, length, result, expected] : cases) {
        Polyline piece;
        EXPECT_EQ(
            length ? llFormatter::getSegment(line, start, *length, piece) : llFormatter::getSegment(line, start, piece),
            result);
        EXPECT_TRUE(isNear(piece, expected, 1e-9)) << start;
    }
    Polyline bent{{0, 0}, {3, 0}, {3, 4}};
    EXPECT_EQ(llFormatter::extendLine(5, true, bent), 0);
    EXPECT_TRUE(isNear(Vector(bent.back()), {6, 8})) << "along the chord, not the last segment";
}

TEST(Multiples, SnapAndSurviveAnyInput) {
    // Rounding goes towards the larger or smaller value, not away from zero. A value 5e-8 short of
    // a multiple counts as that multiple, while 0.005 past one does not: 30.005 goes up to 40.
    EXPECT_EQ(llFormatter::ICEIL(-2500, 1000), -2000);
    EXPECT_EQ(llFormatter::IFLOOR(-0.005, 1000), -1000);
    EXPECT_EQ(llFormatter::IFLOOR(2999.99999995, 1000), 3000);
    EXPECT_EQ(llFormatter::ICEIL(30.005, 10), 40);
    EXPECT_EQ(llFormatter::ICEIL(1e300, 0), 2147483647);
    double remainder = 7;
    EXPECT_FALSE(llFormatter::isMultiple(7, 0, remainder));
    EXPECT_TRUE(llFormatter::isMultiple(2999.99999999999, 1000, remainder));
    EXPECT_FALSE(llFormatter::isMultiple(-2999.99999999999, 1000, remainder));

    // The start is so close to 1 degree that it counts as 1, and the walk goes down through 1,
    // 0.5, 0 and -0.5, the last multiple before -0.6.
    const Walk down = Walk::multiples(1.0 - 1e-8, -0.6, kDegree / 2);
    EXPECT_EQ(std::tuple(down.first(), down.last(), down.size()), std::tuple(kDegree, -kDegree / 2, 4u));
    EXPECT_TRUE(Walk::multiples(0.1, 0.9, kDegree).empty());
    EXPECT_TRUE(Walk::multiples(0, 1, 0).empty());
    // One million steps are still allowed; starting from 0 makes one more, which fails.
    EXPECT_EQ(Walk::stepping(1, 1'000'000, 1).size(), 1'000'000u);
    EXPECT_EQ(Walk::stepping(0, 1'000'000, 1).status(), 150001);
}

TEST(Densifying, StaysWithinAFifthOfAMillimetreInEitherDirection) {
    const struct {
        std::string system;
        Vector from, to;
        bool dateLine;
    } cases[] = {
        {mercator(), {10, 45}, {20, 45}, false},
        {transverseMercator(0), {0, 60}, {35, 60}, false},
        {transverseMercator(0), {20, -30}, {20, 75}, false},
        {conic(0, 50, 60), {-20, 50}, {21, 50}, false},
        {conic(180, 50, 60), {170, 55}, {174, 55}, true},
        {conic(180, 50, 60), {165, 55}, {187, 55}, true},
        {polar(90), {-180, 80}, {180, 80}, true},
        {polar(-90), {30, -90}, {30, -60}, false},
    };
    constexpr double kScale = 500'000;
    for (const auto& [definition, a, b, dateLine] : cases) {
        for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)}) {
            SCOPED_TRACE(definition);
            const ORVENCoordSystem system = systemOf(definition);
            // The call takes folded longitudes, while the true curve below is sampled between the
            // unfolded ones, so that 165 to 187 stays one run of 22 degrees across the date line.
            const Point start{foldLongitude(from.x), from.y}, end{foldLongitude(to.x), to.y};
            Polyline lonLat, xy;
            ASSERT_EQ((from.y == to.y ? curveLatitude : curveLongitude)(system, start, end, kScale, dateLine, lonLat),
                      0);
            EXPECT_EQ(lonLat.front(), start);
            EXPECT_EQ(lonLat.back(), end);
            ASSERT_EQ(transformLatLonToXY(system, lonLat, xy), 0);

            Polyline truth;
            for (double t = 0; t <= 499; ++t) {
                Vector point;
                toXY(system, from + (to - from) * (t / 499), point);
                // A fifth of a millimetre at 1:500,000 is 100 metres on the ground.
                EXPECT_LE(distanceToLine(point, xy), 0.2 * kScale / 1000);
                truth.push_back(point.toPoint());
            }
            EXPECT_NEAR(lengthOf(xy) / lengthOf(truth), 1.0, 1e-3) << "it makes no detour";
        }
    }
}

TEST(Densifying, LeavesStraightAndSlantedLinesAlone) {
    Polyline out;
    curveLatitude(systemOf(mercator()), {10, 45}, {20, 45}, 1000, false, out);
    EXPECT_EQ(out.size(), 2u);
    curveLatitude(systemOf(conic(0, 50, 60)), {10, 45}, {20, 45.5}, 1000, false, out);
    EXPECT_EQ(out.size(), 2u);
    const Polyline ring{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ASSERT_EQ(createNeatlineCurvature(systemOf("LLDG,WG84"), ring, 1000, false, out), 0);
    EXPECT_EQ(out, ring);
    // The pole lies at infinity in Mercator, so the meridian has no end to transform.
    EXPECT_EQ(curveLongitude(systemOf(mercator()), {10, 45}, {10, 90}, 1000, false, out), 200004);
    for (const double scale : {0.0, -1.0, double(NAN)}) {
        EXPECT_EQ(curveLatitude(systemOf(polar(90)), {-180, 0}, {180, 0}, scale, false, out), 150001);
    }
}

TEST(Densifying, WorksFromADataSetAndItsDateLineFlag) {
    const Chart chart(conic(180, 50, 60), 1e6, box(170, 50, -170, 60));
    const Vector west = chart.xy(170, 55), east = chart.xy(-170, 55);
    Polyline out;
    ASSERT_EQ(llFormatter::curvedLatLine(west.y, east.y, west.x, east.x, chart.map, out), 0);
    EXPECT_LT(distanceToLine(chart.xy(177, 55), out), chart.mm(0.2));
    EXPECT_EQ(llFormatter::curvedLonLine(west.x, east.x, west.y, east.y, chart.map, out), 110759);
    EXPECT_EQ(llFormatter::curvedLatLine(west.y, west.y, west.x, west.x, chart.map, out), 0);

    double step = 0;
    llFormatter::getHorzStepInLon(systemOf(mercator(180)), 55, 170, -170, 1, step);
    EXPECT_EQ(step, 20);
}

TEST(CoordSystemStrings, GiveTheirMapDefinition) {
    // The definition is what follows the second comma, or the whole string for LLDG. With fewer
    // commas the call fails, yet still gives what follows the last one.
    const std::tuple<const char*, long, const char*> cases[] = {
        {"LLDG,a,b", 0, "LLDG,a,b"}, {"a,b,c,d", 0, "c,d"}, {"a,b,", 0, ""}, {"a,b", 140751, "b"}, {"a", 140751, "a"}};
    for (const auto& [in, result, expected] : cases) {
        ORVENUString out;
        EXPECT_EQ(llFormatter::formatCoSysStr2MapdefStr(in, out), result);
        EXPECT_EQ(out, expected);
    }
}

}  // namespace
