#include "orven/border/maker/neatline.h"
#include "tests/support/charts.h"

using namespace orven;
using namespace orven::test;

namespace {

Vector unit(Vector v) { return v / v.length(); }

struct Side {
    const char* name;
    /// Where the side starts and ends as the ring runs, and a point on it, all (longitude, latitude).
    Vector from, to, at;
    /// Off the neatline, in millimetres on the chart.
    Vector off;
};

TEST(Neatline, RunsAlongTheSideThatAPointIsNearest) {
    const double west = 10, south = 40, east = 30, north = 50;
    const Vector sw(west, south), nw(west, north), ne(east, north), se(east, south);
    const Side sides[] = {{"left", sw, nw, {west, 45}, {-2, 0}},
                          {"top", nw, ne, {14, north}, {0, 2}},
                          {"right", ne, se, {east, 43}, {2, 0}},
                          {"bottom", se, sw, {26, south}, {0, -2}},
                          {"inside the top", nw, ne, {14, north}, {0, -2}}};
    // A conic chart bows its parallels: drawn curved, the top and bottom run the way the parallel does where the point
    // lies, within what a chord 0.2 mm off the curve turns by, and drawn straight, along the chord, which at 14 degrees
    // east turns 0.07 from the parallel.
    for (const bool isCurved : {false, true}) {
        const Chart chart(conic(20, 40, 50), 1'000'000, box(west, south, east, north));
        Polyline ring;
        chart.corners.getNeatlineLonLat(ring);
        Neatline neatline;
        ASSERT_EQ(neatline.trace(chart.map, ring, isCurved), 0);
        for (const Side& side : sides) {
            const Vector way = unit(side.to - side.from) * 1e-6;
            const Vector expected =
                isCurved ? unit(chart.xy(side.at.x + way.x, side.at.y + way.y) - chart.xy(side.at.x, side.at.y))
                         : unit(chart.xy(side.to.x, side.to.y) - chart.xy(side.from.x, side.from.y));
            const Vector point = chart.xy(side.at.x, side.at.y) + side.off * chart.mm();
            EXPECT_TRUE(isNear(neatline.directionNear(point), expected, 5e-3))
                << side.name << (isCurved ? ", curved" : ", straight");
        }
    }
}

TEST(Neatline, GivesTheWayRoundACornerToTheSideThatComesFirstInTheRing) {
    Chart chart = harbour();
    Polyline ring;
    chart.corners.getNeatlineLonLat(ring);
    Neatline neatline;
    ASSERT_EQ(neatline.trace(chart.map, ring, false), 0);
    // At the north-west corner the left side, which runs north, meets the top, which runs east. Beyond both, the corner
    // is the nearest point of each.
    const Vector corner = chart.xy(5 + 4 / 60.0, 43 + 20 / 60.0);
    const double d = chart.mm(1);
    EXPECT_TRUE(isNear(neatline.directionNear(corner + Vector(-d, d)), {0, 1}, 1e-9));
    EXPECT_TRUE(isNear(neatline.directionNear(corner + Vector(-d * 1e-3, d)), {0, 1}, 1e-9));
    EXPECT_TRUE(isNear(neatline.directionNear(corner + Vector(d * 1e-3, d)), {1, 0}, 1e-9));
    EXPECT_TRUE(isNear(neatline.directionNear(corner + Vector(-d, -d * 1e-3)), {0, 1}, 1e-9));
}

TEST(Neatline, LeavesASegmentWithoutLengthToItsNeighbours) {
    Chart chart = harbour();
    const double west = 5 + 4 / 60.0, south = 43, east = 5 + 36 / 60.0, north = 43 + 20 / 60.0;
    // A vertex that stands again a hair's breadth from the north-west corner, south-east of it.
    const Polyline ring = {{west, south}, {west, north}, {west + 1e-13, north - 1e-13},
                           {east, north}, {east, south}, {west, south}};
    Neatline neatline;
    ASSERT_EQ(neatline.trace(chart.map, ring, false), 0);
    ASSERT_FALSE(neatline.segments()[1].hasLength());
    const Vector corner = chart.xy(west, north);
    const double d = chart.mm(1);
    EXPECT_TRUE(isNear(neatline.directionNear(corner + Vector(d, d)), {1, 0}, 1e-6));
    EXPECT_TRUE(isNear(neatline.directionNear(corner + Vector(-d, -d)), {0, 1}, 1e-6));
}

}  // namespace
