/*
 * Clips lines against a square with a square hole and checks which pieces remain, in which order
 * and direction, then asks about single points and segments.
 */
#include "orven/platform/geometry/clipper.h"

#include "tests/support/charts.h"

using namespace orven;
using namespace orven::test;

namespace {

TEST(Clipping, KeepsOrderAndDirectionAndHonoursHolesAndTheBoundary) {
    ORVENCompGeom::ORVENPolygonClipper clipper(1e-4, 1e-5);
    ASSERT_EQ(clipper.setBoundary(box(0, 0, 10, 10)), 0);
    ASSERT_EQ(clipper.addHole(box(4, 4, 6, 6)), 0);
    const std::pair<Polyline, std::vector<Polyline>> cases[] = {
        {{{12, 5}, {-2, 5}}, {{{10, 5}, {6, 5}}, {{4, 5}, {0, 5}}}},
        {{{1, -1}, {1, 1}, {2, 1}, {2, 12}}, {{{1, 0}, {1, 1}, {2, 1}, {2, 10}}}},
        {{{-5, -1e-5}, {15, -1e-5}}, {{{0, -1e-5}, {10, -1e-5}}}},
        {{{0, 4}, {10, 4}}, {{{0, 4}, {10, 4}}}},
        {{{-5, -1e-3}, {15, -1e-3}}, {}},
        {{{-1, 1}, {1, -1}}, {}},
        {{{1, 1}, {NAN, 2}}, {}},
    };
    for (const auto& [line, expected] : cases) {
        const auto pieces = clipper.clipPolyLine(line);
        ASSERT_EQ(pieces.size(), expected.size()) << testing::PrintToString(line);
        for (size_t i = 0; i < pieces.size(); ++i) EXPECT_TRUE(isNear(pieces[i], expected[i], 1e-9));
    }
    EXPECT_FALSE(clipper.isPointInPolygonExact({5, 5}));
    EXPECT_TRUE(clipper.testIntersection2D({{3, 5}, {5, 5}}));
    EXPECT_FALSE(clipper.testIntersection2D({{1, 1}, {3, 3}}));
    // Collinear points enclose no area. The refused boundary also displaces the old one, so (1, 1)
    // is no longer inside.
    EXPECT_NE(clipper.setBoundary({{0, 0}, {1, 1}, {2, 2}}), 0);
    EXPECT_FALSE(clipper.isPointInPolygonExact({1, 1}));
}

}  // namespace
