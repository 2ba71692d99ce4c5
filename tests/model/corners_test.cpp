#include "orven/model/geometry/densify.h"
#include "tests/support/charts.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

using Corners = ORVENBorderCorners;

/// West, south, east, north of the box that the corners compose.
std::vector<double> boxOf(const Chart& chart) {
    Corners composed;
    EXPECT_EQ(Corners::composeMinMaxLatLonCorners(chart.system(), chart.corners, composed), 0);
    std::vector<double> limits(4);
    composed.getCornerLatLon(SW, limits[1], limits[0]);
    composed.getCornerLatLon(NE, limits[3], limits[2]);
    for (double& limit : limits) limit = std::round(limit * 1000) / 1000;
    return limits;
}

TEST(Corners, CloseAndTurnTheRingAndNumberItsEdges) {
    const ORVENCoordSystem system = systemOf(mercator());
    Corners corners;
    for (const Polyline& ring : {box(10, 50, 12, 51), Polyline{{10, 50}, {12, 50}, {12, 51}, {10, 51}, {10, 50}}}) {
        ASSERT_EQ(corners.setNeatlineLonLat(ring, system), 0);
        EXPECT_EQ(corners.getNeatEdges(), (std::vector{LEFT, TOP, RIGHT, BOTTOM}));
        EXPECT_EQ(corners.getIndexCorners(), (Corners::IndexLists{{0}, {1}, {2}, {3}, {}}))
            << "a second call starts afresh";
        EXPECT_EQ(corners.getInOutCorners(), (Corners::IndexLists{{-1}, {1}, {-1}, {-1}, {}}));
    }
    ASSERT_EQ(corners.setNeatlineLonLat(box(170, 50, -170, 51), systemOf(mercator(180))), 0);
    EXPECT_TRUE(Corners::crossingDateLine());
    EXPECT_EQ(corners.getNeatEdges(), (std::vector{RIGHT, TOP, LEFT, BOTTOM}));
    EXPECT_EQ(corners.getIndexCorners(), (Corners::IndexLists{{3}, {2}, {1}, {0}, {}}));
    ASSERT_EQ(corners.setNeatlineLonLat(box(1, 1, 2, 2), systemOf("LLDG,WG84")), 0);
    EXPECT_TRUE(Corners::crossingDateLine()) << "a system without a projection leaves the flag";
}

TEST(Corners, OverTheDateLineNumberEachParallelSegmentByTheWayItRuns) {
    // Eastward is north, westward south, through 180 degrees or not; the meridians' numbers change places.
    const struct {
        Polyline ring;
        std::vector<BORDER_EDGE> edges;
        Corners::IndexLists indexEdges, indexCorners;
    } cases[] = {
        {{{178, 0}, {178, 2}, {179, 2}, {179, 1}, {-179, 1}, {-179, 0}},
         {RIGHT, TOP, LEFT, TOP, LEFT, BOTTOM},
         {{5}, {2, 4}, {1, 3}, {0}, {}},
         {{5}, {2, 4, 2, 4}, {1, 1}, {0, 3, 3}, {}}},
        {box(179, 0, -179, 1), {RIGHT, TOP, LEFT, BOTTOM}, {{3}, {2}, {1}, {0}, {}}, {{3}, {2}, {1}, {0}, {}}},
        // Longitudes beyond 180 degrees, as the host may give them.
        {box(179, 0, 181, 1), {RIGHT, TOP, LEFT, BOTTOM}, {{3}, {2}, {1}, {0}, {}}, {{3}, {2}, {1}, {0}, {}}},
    };
    for (const auto& [ring, edges, indexEdges, indexCorners] : cases) {
        Corners corners;
        ASSERT_EQ(corners.setNeatlineLonLat(ring, systemOf(mercator(180))), 0);
        ASSERT_TRUE(Corners::crossingDateLine());
        EXPECT_EQ(corners.getNeatEdges(), edges);
        EXPECT_EQ(corners.getIndexEdges(), indexEdges);
        EXPECT_EQ(corners.getIndexCorners(), indexCorners);
    }
}

TEST(Corners, ListTheCornersOfAnEdgeOfSeveralSegmentsOnceForEachOfThem) {
    // Each corner entry of an edge is listed as often as the edge has segments, in the order of its segments.
    const struct {
        Polyline ring;
        Corners::IndexLists corners, inOut;
    } cases[] = {
        {{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}},
         {{0}, {1, 3, 1, 3}, {2, 4, 2, 4}, {5}, {}},
         {{-1}, {1, -1, 1, -1}, {-1, -1, -1, -1}, {-1}, {}}},
        {{{0, 0}, {0, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 0}},
         {{0}, {1, 4, 4}, {2, 2}, {3, 5, 3, 5}, {}},
         {{-1}, {1, -1, -1}, {-1, -1}, {-1, -1, -1, -1}, {}}},
    };
    for (const auto& [ring, expectedCorners, expectedInOut] : cases) {
        Corners corners;
        ASSERT_EQ(corners.setNeatlineLonLat(ring, systemOf(mercator())), 0);
        EXPECT_EQ(corners.getIndexCorners(), expectedCorners);
        EXPECT_EQ(corners.getInOutCorners(), expectedInOut);
    }
}

TEST(Corners, ListEachCornerEntryOnceForAnEdgeOfMoreThanAThousandSegments) {
    // A staircase down to the east: each of its steps starts a north and an east edge segment at a corner.
    const auto entriesOfStaircase = [](int steps) {
        constexpr double kStep = 0.001;
        Polyline ring{{0, 0}, {0, 2}};
        for (int i = 0; i < steps; ++i) {
            ring.push_back({(i + 1) * kStep, 2 - i * kStep});
            ring.push_back({(i + 1) * kStep, i + 1 < steps ? 2 - (i + 1) * kStep : 0.0});
        }
        Corners corners;
        EXPECT_EQ(corners.setNeatlineLonLat(ring, systemOf(mercator())), 0);
        return std::pair(corners.getIndexCorners()[NW].size(), corners.getIndexCorners()[NE].size());
    };
    using Entries = std::pair<size_t, size_t>;
    EXPECT_EQ(entriesOfStaircase(1000), Entries(1000 * 1000, 1000 * 1000));
    EXPECT_EQ(entriesOfStaircase(1001), Entries(1001, 1001));
}

TEST(Corners, ReportANeatlineThatCannotBeSet) {
    const ORVENMap map(systemOf(mercator()), 1000);
    Corners corners;
    EXPECT_EQ(corners.setNeatlineLonLat({{1, 1}}, map.getCoordSystem()), 110753);
    EXPECT_EQ(corners.setNeatlineLonLat(box(1, 1, 2, 2), systemOf("NRMR")), 110976);
    EXPECT_EQ(corners.setNeatlineLonLat(box(1, 1, 2, 90), map.getCoordSystem()), 200004);
    EXPECT_EQ(Corners::decodeMapLonLat(map, box(1, 1, 2, 90), corners), 200004);
    EXPECT_EQ(Corners::decodeMapLonLat(ORVENMap(systemOf("NRMR"), 1000), box(1, 1, 2, 2), corners), 110976);
    ASSERT_EQ(Corners::decodeMap(map, box(0, 0, 3000, 4000), corners), 0);
    Vector size;
    Corners::getCornersSize(map.getCoordSystem(), corners, size.x, size.y);
    EXPECT_TRUE(isNear(size, {3000, 4000}));
}

TEST(Corners, CountThePositionsOfAWalk) {
    // A last step that is only begun counts, unless the ends lie level away from the date line. With the date line
    // both ends on one side of it are counted the short way.
    const std::tuple<std::string, bool, double, double, long, unsigned> cases[] = {
        {mercator(), false, 0, 10, kDegree, 11},
        {mercator(), false, 0, 10.5, kDegree, 11},
        {mercator(180), true, 170, -170, kDegree, 21},
        {mercator(180), true, 170, -170.5, kDegree, 21},
        {mercator(180), true, 170, 175, kDegree, 6},
        {mercator(180), true, 170, 175.5, kDegree, 7},
        {conic(0, 50, 60), false, 0, 10.5, kDegree, 12},
        {conic(180, 50, 60), true, 170.5, -165, kDegree, 26},
        {conic(0, 50, 60), false, -20, 21, 10 * kMinute, 247},
        {conic(0, 50, 60), false, -20, 21.1, 10 * kMinute, 248},
        {conic(180, 50, 60), true, 170, 174, kDegree, 5},
        {conic(0, 50, 60), false, 0, 90, kDegree, 91},
        {mercator(), false, 0, 10, 0, 0},
        {mercator(), false, 0, 1, 1, 3'600'001},
        {mercator(), false, 0, 10, 1, 36'000'001},
        {mercator(), false, 0, degreesOf(999'999), 1, 1'000'000},
        {mercator(), false, 0, degreesOf(1'000'000), 1, 1'000'001},
    };
    for (const auto& [definition, dateLine, from, to, step, expected] : cases) {
        setDateLineFlag(dateLine);
        long walked = step;
        EXPECT_EQ(Corners::getLoopLimits(systemOf(definition), 50, nearestPosition(from), nearestPosition(to), walked),
                  expected)
            << definition;
        EXPECT_EQ(walked, dateLine ? -step : step);
    }

    // A step begun by no more than 1e-7 of a step is not counted: 170 degrees to 648,000,000 - 4,000,000 - extra west
    // of 180 is 2 + extra / 20,000,000 steps, and one a little short of 2 counts its begun second step.
    setDateLineFlag(true);
    for (const auto& [extra, expected] : {std::pair(0L, 3u), {1L, 3u}, {2L, 3u}, {3L, 4u}, {-1L, 3u}}) {
        long step = 20'000'000;
        EXPECT_EQ(Corners::getLoopLimits(systemOf(mercator(180)), 50, 612'000'000, -(644'000'000 - extra), step),
                  expected)
            << extra;
    }
}

TEST(Corners, OverTheDateLineAreTakenFromTheHostsOwnRingAndPutInOrderEastward) {
    // On a Mercator centred at 180, -180 and 180 have one x: a ring that only reaches the date line doesn't cross it.
    Chart(mercator(180), 1e6, box(-180, 50, -170, 60));
    EXPECT_FALSE(Corners::crossingDateLine());

    // Given from the south-east, whose -170 degrees lie east of the south-west's 170.
    const Chart over(mercator(180), 1e6, box(170, 50, -170, 60));
    ASSERT_TRUE(Corners::crossingDateLine());
    const Vector sw = over.xy(170, 50), nw = over.xy(170, 60), ne = over.xy(-170, 60), se = over.xy(-170, 50);
    const double lat[] = {50, 50, 60, 60}, lon[] = {-170, 170, 170, -170};
    double x[] = {se.x, sw.x, nw.x, ne.x}, y[] = {se.y, sw.y, nw.y, ne.y};
    ASSERT_EQ(Corners::reArrangeCornersOnLat(lat, lon, x, y), 0);
    EXPECT_EQ((Polyline{{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}, {x[3], y[3]}}),
              (Polyline{sw.toPoint(), nw.toPoint(), ne.toPoint(), se.toPoint()}));
}

TEST(Corners, ArePutInOrderWhicheverWayEachIsHeld) {
    const ORVENCoordSystem system = systemOf("LLDG,WG84");
    Corners corners;
    corners.setCornerXY(SW, 10, 0);
    corners.setCornerXY(NW, 0, 0);
    corners.setCornerLatLon(NE, 10.0, 0.0);
    corners.setCornerLatLon(SE, "10N", "10E");
    ASSERT_EQ(Corners::reArrangeCornersOnLat(system, corners), 0);
    double x[4], y[4];
    corners.convertToXY(system, x, y);
    EXPECT_EQ((Polyline{{x[0], y[0]}, {x[1], y[1]}, {x[2], y[2]}, {x[3], y[3]}}), box(0, 0, 10, 10));

    double kiteX[] = {0, 0, 2, 3}, kiteY[] = {1, 3, 3, 0};
    EXPECT_EQ(Corners::reArrangeCornersOnX(kiteX, kiteY), 110753);
}

TEST(Corners, GoClockwiseFromTheBottomLeftOnXWhicheverWayTheRectangleIsTurned) {
    // A rectangle 8 wide and 4 high about (100, 50), turned counter-clockwise; its own corners SW, NW, NE, SE.
    const auto turned = [](double degrees, double(&x)[4], double(&y)[4]) {
        const double a = toRadians(degrees);
        const Vector own[] = {{-4, -2}, {-4, 2}, {4, 2}, {4, -2}};
        for (int i = 0; i < 4; ++i) {
            x[i] = 100 + own[i].x * std::cos(a) - own[i].y * std::sin(a);
            y[i] = 50 + own[i].x * std::sin(a) + own[i].y * std::cos(a);
        }
    };
    // Past 45 degrees the sides that were upright are the flatter ones, so another own corner is bottom left.
    const std::pair<double, std::array<int, 4>> cases[] = {
        {0, {SW, NW, NE, SE}},  {7, {SW, NW, NE, SE}},   {-7, {SW, NW, NE, SE}},
        {50, {NW, NE, SE, SW}}, {-50, {SE, SW, NW, NE}}, {-130, {SE, SW, NW, NE}},
    };
    for (const auto& [degrees, own] : cases) {
        double x[4], y[4], expectedX[4], expectedY[4];
        turned(degrees, x, y);
        for (int i = 0; i < 4; ++i) std::tie(expectedX[i], expectedY[i]) = std::pair(x[own[i]], y[own[i]]);
        ASSERT_EQ(Corners::reArrangeCornersOnX(x, y), 0) << degrees;
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(isNear({x[i], y[i]}, {expectedX[i], expectedY[i]})) << degrees << ": " << i;
    }
}

TEST(Corners, ComposeABoxThatReachesThePoleAndRunsEastwardOverTheDateLine) {
    const auto around = [](double lat) { return Polyline{{45, lat}, {135, lat}, {-135, lat}, {-45, lat}}; };
    EXPECT_EQ(boxOf(Chart(polar(90), 1e7, around(70))), (std::vector<double>{180, 70, -180, 90}));
    EXPECT_EQ(boxOf(Chart(polar(-90), 1e7, around(-70))), (std::vector<double>{180, -90, -180, -70}));
    EXPECT_EQ(boxOf(Chart(mercator(), 1e7, box(-10, 80, 10, 89.5))), (std::vector<double>{-180, 80, 180, 90}));
    EXPECT_EQ(boxOf(Chart(mercator(180), 1e6, box(170, 50, -175, 60))), (std::vector<double>{170, 50, -175, 60}));

    // The corners are those of the XY extent, whose poleward ones lie beyond the neatline's meridians.
    const Chart southern(conic(180, -50, -60), 1e6, box(170, -60, -170, -50));
    const Vector corner(southern.xy(170, -50).x, southern.xy(170, -60).y);
    const auto limits = boxOf(southern);
    EXPECT_NEAR(limits[0], southern.lonLat(corner).x, 1e-3);
    EXPECT_NEAR(limits[1], southern.lonLat({0, corner.y}).y, 1e-3) << "where the side comes nearest to the South Pole";
    EXPECT_NEAR(limits[2], -limits[0], 1e-3);
}

}  // namespace
