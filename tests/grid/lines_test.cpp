#include <optional>

#include "orven/grid/grid.h"
#include "tests/grid/sheet.h"

using namespace orven;
using namespace orven::test;

namespace {

using Attributes = ORVENGeographicGridDisplayAttributes;

std::vector<double> xsOf(const std::vector<Polyline>& lines) {
    std::vector<double> xs;
    for (const Polyline& line : lines) xs.push_back(line.front()[0]);
    return xs;
}

/// The values at which a ring of the chart holds a line of constant X: every multiple within its extent.
std::vector<double> multiplesWithin(double from, double to, double interval) {
    std::vector<double> values;
    for (double value = std::ceil(from / interval) * interval; value <= to; value += interval) values.push_back(value);
    return values;
}

TEST(GridLines, AreEveryMultipleOfTheIntervalWithinTheExtentBothEndsIncluded) {
    EXPECT_EQ(xsOf(GridSheet(rectangle(1250, 0, 4750, 3000), 1000).xLines()), (std::vector<double>{2000, 3000, 4000}));
    const GridSheet onTheEdges(rectangle(1000, 0, 4000, 3000), 1000);
    EXPECT_EQ(xsOf(onTheEdges.xLines()), (std::vector<double>{1000, 2000, 3000, 4000}));
    for (const Polyline& line : onTheEdges.xLines()) EXPECT_TRUE(isNear(line, {{line[0][0], 0}, {line[0][0], 3000}}));

    EXPECT_TRUE(GridSheet(rectangle(1250, 0, 1750, 3000), 1000).xLines().empty());
}

TEST(GridLines, DoNotDependOnTheDirectionOfTheNeatline) {
    Polyline ring = rectangle(-3300, -2100, 2700, 1900);
    const GridSheet clockwise(ring, 1000);
    std::reverse(ring.begin(), ring.end());
    const GridSheet counterClockwise(ring, 1000);
    EXPECT_EQ(clockwise.xLines(), counterClockwise.xLines());
    EXPECT_EQ(clockwise.yLines(), counterClockwise.yLines());
    EXPECT_EQ(xsOf(clockwise.xLines()), (std::vector<double>{-3000, -2000, -1000, 0, 1000, 2000}));
}

TEST(GridLines, ReachAnOffsetBeyondTheExtentAndTheNeatline) {
    const GridSheet sheet(rectangle(1000, 0, 3000, 2000), 1000);
    const auto lines = sheet.yLines(10);
    ASSERT_EQ(lines.size(), 3u);
    for (const Polyline& line : lines) EXPECT_TRUE(isNear(line, {{990, line[0][1]}, {3010, line[0][1]}}));
}

TEST(GridLines, CutByACurvedOrLShapedNeatlineGiveEveryPieceInside) {
    // An L: the upper right quarter is cut away, so that the lines of its half leave and come back.
    const Polyline ell = {{0, 0}, {0, 4000}, {2000, 4000}, {2000, 2000}, {4000, 2000}, {4000, 0}, {0, 0}};
    const GridSheet sheet(ell, 500);
    const auto xLines = sheet.xLines();
    EXPECT_EQ(xLines.size(), 9u);
    for (const Polyline& line : xLines) {
        const double top = line[0][0] <= 2000 ? 4000 : 2000;
        EXPECT_TRUE(isNear(line, {{line[0][0], 0}, {line[0][0], top}})) << line[0][0];
    }

    // A neatline that bows out between its corners, as a parallel does, with its multiples at negative values.
    Polyline bowed;
    for (int i = 0; i <= 40; ++i) bowed.push_back({-5000.0 + 250 * i, -3000 - 400 * std::sin(kPi * i / 40)});
    bowed.push_back({5000, 3000});
    bowed.push_back({-5000, 3000});
    bowed.push_back(bowed.front());
    const GridSheet curved(bowed, 700);
    const auto lines = curved.xLines();
    EXPECT_EQ(xsOf(lines), multiplesWithin(-5000, 5000, 700));
    for (const Polyline& line : lines) {
        const double x = line[0][0];
        EXPECT_NEAR(line.back()[1], 3000, 1e-6);
        EXPECT_NEAR(line.front()[1], -3000 - 400 * std::sin(kPi * (x + 5000) / 10000), 4) << x;
    }
}

TEST(GridTicks, FollowACurvedNeatline) {
    Polyline bottom;
    for (int i = 0; i <= 40; ++i) bottom.push_back({-5000.0 + 250 * i, -3000 - 400 * std::sin(kPi * i / 40)});
    Polyline ring = bottom;
    ring.insert(ring.end(), {{5000, 3000}, {-5000, 3000}, bottom.front()});
    GridSheet sheet(ring, 700);
    sheet.style.setTickOffset(1);
    sheet.style.setTickLen(2);
    const auto ticks = sheet.ticks();
    size_t below = 0;
    for (const Polyline& tick : ticks) {
        EXPECT_NEAR(lengthOf(tick), 100, 1e-3);
        const Vector start(tick[0]), end(tick[1]);
        if (start.y > -2900 || std::abs(start.x - end.x) > 1e-9) continue;
        ++below;
        // A tick below the neatline runs up from the far edge of its band to the near one.
        EXPECT_NEAR(distanceToLine(start, bottom), 150, 2) << start.x;
        EXPECT_NEAR(distanceToLine(end, bottom), 50, 2) << start.x;
    }
    EXPECT_EQ(below, multiplesWithin(-5000, 5000, 700).size());
}

TEST(GridLines, AreNoneForAnIntervalThatIsNotPositiveOrAnEmptyNeatline) {
    for (const double interval : {0.0, -1000.0, std::nan("")}) {
        const GridSheet sheet(rectangle(0, 0, 4000, 4000), interval);
        EXPECT_TRUE(sheet.xLines().empty()) << interval;
        EXPECT_TRUE(sheet.crosses().empty()) << interval;
    }
    GridSheet sheet(rectangle(0, 0, 4000, 4000), 1000);
    sheet.style.setGridNeatlineXY({});
    EXPECT_TRUE(sheet.xLines().empty());
    EXPECT_TRUE(sheet.ticks().empty());
}

TEST(GridLines, OverTheLimitAreRefusedWithAStatus) {
    const GridSheet sheet(rectangle(0, 0, 2e6, 100), 1);
    OwningList<ORVENLineGeometry> lines;
    EXPECT_EQ(sheet.grid()->getXLines(sheet.style, lines.items(), 0), status::kTooManyPositions);
    EXPECT_TRUE(lines.empty());

    // A thousand by a thousand and one crosses are too many, although each row is not.
    const GridSheet crossed(rectangle(0, 0, 999, 1000), 1);
    EXPECT_EQ(crossed.grid()->getMakeCrosses(crossed.style, lines.items()), status::kTooManyPositions);
    EXPECT_TRUE(lines.empty());
}

TEST(GridCrosses, AreKeptOnlyWhollyInsideTheNeatline) {
    // Arms of 1 mm are 50 units long, 25 on each side. The crosses at x 0 and at x 1000 would touch or cross the
    // neatline, as would those at y 0 and 1000.
    GridSheet sheet(rectangle(0, 0, 1010, 1000), 500);
    const auto arms = sheet.crosses();
    ASSERT_EQ(arms.size(), 2u);
    EXPECT_TRUE(isNear(arms[0], {{500, 475}, {500, 525}}));
    EXPECT_TRUE(isNear(arms[1], {{475, 500}, {525, 500}}));

    sheet.style.setCrossLen(25);
    EXPECT_TRUE(sheet.crosses().empty());
}

TEST(GridTicks, SpanTheirBandOutsideOrInsideTheNeatline) {
    // Offset 2 mm and length 3 mm at 50 units to the millimetre: from 100 to 250 units off the neatline.
    GridSheet sheet(rectangle(0, 0, 1000, 600), 500);
    sheet.style.setTickOffset(2);
    sheet.style.setTickLen(3);
    const auto outside = sheet.ticks();
    const std::vector<Polyline> expectedOutside = {
        {{0, -250}, {0, -100}},       {{0, 700}, {0, 850}},       {{500, -250}, {500, -100}}, {{500, 700}, {500, 850}},
        {{1000, -250}, {1000, -100}}, {{1000, 700}, {1000, 850}}, {{-250, 0}, {-100, 0}},     {{1100, 0}, {1250, 0}},
        {{-250, 500}, {-100, 500}},   {{1100, 500}, {1250, 500}}};
    ASSERT_EQ(outside.size(), expectedOutside.size());
    for (size_t i = 0; i < outside.size(); ++i) EXPECT_TRUE(isNear(outside[i], expectedOutside[i], 1e-3)) << i;

    // Inside, on a square where no line runs along an edge of the band: the lines at 500 cross it at both ends.
    GridSheet square(rectangle(0, 0, 1000, 1000), 500);
    square.style.setTickOffset(2);
    square.style.setTickLen(3);
    square.style.setTickInside(true);
    const auto inside = square.ticks();
    const std::vector<Polyline> expectedInside = {
        {{500, 100}, {500, 250}}, {{500, 750}, {500, 900}}, {{100, 500}, {250, 500}}, {{750, 500}, {900, 500}}};
    ASSERT_EQ(inside.size(), expectedInside.size());
    for (size_t i = 0; i < inside.size(); ++i) EXPECT_TRUE(isNear(inside[i], expectedInside[i], 1e-3)) << i;

    sheet.style.setTickLen(0);
    long result = -1;
    EXPECT_TRUE(sheet.ticks(&result).empty());
    EXPECT_EQ(result, 0);
}

TEST(GridTicks, AreNoneWithoutALineOfConstantX) {
    const GridSheet sheet(rectangle(1100, 0, 1900, 3000), 1000);
    long result = 0;
    EXPECT_TRUE(sheet.ticks(&result).empty());
    EXPECT_EQ(result, 1);
}

TEST(GridTicks, LeaveOutLinesThatOnlyPassACornerOfTheBand) {
    // The band runs from 50 to 250 units outside the neatline. The lines at -100 and 1100 lie in it but never meet
    // the neatline; each of the eleven lines from 0 to 1000 of either kind crosses it at both ends.
    GridSheet sheet(rectangle(0, 0, 1000, 1000), 100);
    sheet.style.setTickOffset(1);
    sheet.style.setTickLen(4);
    const auto ticks = sheet.ticks();
    EXPECT_EQ(ticks.size(), 44u);
    for (const Polyline& tick : ticks) {
        const Vector start(tick[0]), end(tick[1]);
        const bool isVertical = std::abs(start.x - end.x) < 1e-9;
        const double across = isVertical ? start.x : start.y;
        EXPECT_TRUE(across >= -1e-9 && across <= 1000 + 1e-9) << start.x << ", " << start.y;
    }
}

TEST(GridTicks, StandAtBothEndsOfALineThatRunsAlongOrWithinTheirBand) {
    // With no offset the lines at 0 and 1000 run along the neatline, from where they cross the band to where they
    // cross it again; inside, the band is 200 units wide, and the lines at 100 run within it. Each of the eleven lines
    // of either kind still gets a tick at both ends.
    for (const bool isInside : {false, true}) {
        GridSheet sheet(rectangle(0, 0, 1000, 1000), 100);
        sheet.style.setTickOffset(0);
        sheet.style.setTickLen(4);
        sheet.style.setTickInside(isInside);
        const auto ticks = sheet.ticks();
        EXPECT_EQ(ticks.size(), 44u) << (isInside ? "inside" : "outside");
        for (const double edge : {0.0, 1000.0}) {
            const auto atEdge = std::count_if(ticks.begin(), ticks.end(), [&](const Polyline& tick) {
                return std::abs(tick[0][0] - edge) < 1e-6 && std::abs(tick[1][0] - edge) < 1e-6;
            });
            EXPECT_EQ(atEdge, 2) << "the meridian line at " << edge;
        }
    }
}

TEST(GridTicks, GiveALineThatCutsACornerOfTheBandOneTickFromWhereItEntersIt) {
    // A square turned through 45 degrees, |x| + |y| <= 1000, with its band from 50 to 250 units inside it: the band's
    // outer edge is |x| + |y| = 1000 - 50 sqrt 2, its inner edge |x| + |y| = 1000 - 250 sqrt 2, some 646. The lines at
    // 700, 800 and 900 on either side of the centre, of either kind, cut a corner of the band without reaching its
    // inner edge, and each gets one tick, up or to the right from where it enters the band. The thirteen lines from
    // -600 to 600 of either kind cross the band twice, and get a tick at each crossing.
    GridSheet sheet({{0, -1000}, {-1000, 0}, {0, 1000}, {1000, 0}, {0, -1000}}, 100);
    sheet.style.setTickOffset(1);
    sheet.style.setTickLen(4);
    sheet.style.setTickInside(true);
    const auto ticks = sheet.ticks();
    EXPECT_EQ(ticks.size(), 2 * 26 + 12u);
    const double outer = 1000 - 50 * std::sqrt(2.0);
    for (const double across : {-900.0, -800.0, -700.0, 700.0, 800.0, 900.0}) {
        for (const bool isVertical : {true, false}) {
            std::vector<Polyline> onTheLine;
            std::copy_if(ticks.begin(), ticks.end(), std::back_inserter(onTheLine), [&](const Polyline& tick) {
                return std::abs(tick[0][isVertical ? 0 : 1] - across) < 1e-6 &&
                       std::abs(tick[1][isVertical ? 0 : 1] - across) < 1e-6;
            });
            const double entry = -(outer - std::abs(across));
            const Polyline expected = isVertical ? Polyline{{across, entry}, {across, entry + 200}}
                                                 : Polyline{{entry, across}, {entry + 200, across}};
            ASSERT_EQ(onTheLine.size(), 1u) << across << (isVertical ? " upright" : " across");
            EXPECT_TRUE(isNear(onTheLine.front(), expected, 1e-3)) << across << (isVertical ? " upright" : " across");
        }
    }
}

TEST(GridTicks, TellALineAlongASideFromOneAcrossACornerHoweverNearlyItFollowsTheSide) {
    // A square of 1000 turned 3 degrees clockwise, its lower left corner at (-5, 0), with its band from 0 to 200 units
    // inside it. The line at x = 0 enters the band through the bottom side and leaves it through the left one some
    // 95 units higher, never reaching the band's inner edge: it cuts the corner, and gets one tick. The lines at
    // x = 100 and x = 200 run within the band from the bottom side to the top one, and get a tick at each; the one at
    // 200 passes the inner corner of the band on its outer side, and lies further from the left side than the band is
    // wide near the bottom.
    const double a = toRadians(3.0), c = std::cos(a), s = std::sin(a);
    const Vector corner{-5, 0}, right{c, -s}, up{s, c};
    const auto at = [&](double x, double y) { return (corner + right * x + up * y).toPoint(); };
    GridSheet sheet({at(0, 0), at(0, 1000), at(1000, 1000), at(1000, 0), at(0, 0)}, 100);
    sheet.style.setTickOffset(0);
    sheet.style.setTickLen(4);
    sheet.style.setTickInside(true);
    const auto ticks = sheet.ticks();
    const auto onTheLine = [&](double x) {
        std::vector<Polyline> found;
        std::copy_if(ticks.begin(), ticks.end(), std::back_inserter(found), [&](const Polyline& tick) {
            return std::abs(tick[0][0] - x) < 1e-6 && std::abs(tick[1][0] - x) < 1e-6;
        });
        return found;
    };
    // Where the vertical line at x meets the bottom side and the top one.
    const auto bottomAt = [&](double x) { return -(x - corner.x) * std::tan(a); };
    const auto topAt = [&](double x) { return at(0, 1000)[1] - (x - at(0, 1000)[0]) * std::tan(a); };

    const auto cutting = onTheLine(0);
    ASSERT_EQ(cutting.size(), 1u);
    EXPECT_TRUE(isNear(cutting.front(), {{0, bottomAt(0)}, {0, bottomAt(0) + 200}}, 1e-6));
    for (const double x : {100.0, 200.0}) {
        const auto along = onTheLine(x);
        ASSERT_EQ(along.size(), 2u) << x;
        EXPECT_TRUE(isNear(along[0], {{x, bottomAt(x)}, {x, bottomAt(x) + 200}}, 1e-6)) << x;
        EXPECT_TRUE(isNear(along[1], {{x, topAt(x)}, {x, topAt(x) - 200}}, 1e-6)) << x;
    }
}

/// Where the line of constant X, or of constant Y, at `value` runs inside the convex, clockwise `ring` moved in by
/// `inset` on every side: from and to along y, or along x. None where it misses it.
std::optional<std::pair<double, double>> spanWithin(const Polyline& ring, double inset, bool isUpright, double value) {
    double from = -HUGE_VAL, to = HUGE_VAL;
    for (size_t i = 1; i < ring.size(); ++i) {
        const Vector corner(ring[i - 1]), side = Vector(ring[i]) - corner;
        // Clockwise, the inside is on the right of each side: there inward . (p - corner) >= inset, with p on the line
        // at t along it, which is slope t + rest >= 0.
        const Vector inward = Vector(side.y, -side.x) / side.length();
        const double slope = isUpright ? inward.y : inward.x;
        const double rest = (isUpright ? inward.x : inward.y) * value - inward.dot(corner) - inset;
        if (slope > 0) from = std::max(from, -rest / slope);
        if (slope < 0) to = std::min(to, -rest / slope);
        if (slope == 0 && rest < 0) return std::nullopt;
    }
    if (from >= to) return std::nullopt;
    return std::pair(from, to);
}

/// A wedge whose apex at (1250, 10000) has that angle, its far side upright at x = 21250.
Polyline wedge(double apexDegrees) {
    const double spread = 20'000 * std::tan(toRadians(apexDegrees / 2));
    return {{1250, 10'000}, {21'250, 10'000 + spread}, {21'250, 10'000 - spread}, {1250, 10'000}};
}

/// A square with sides of 10,000, its lower left corner at (1250, 2500), turned clockwise about it.
Polyline turnedSquare(double degrees) {
    const double a = toRadians(degrees);
    const Vector corner{1250, 2500}, right{std::cos(a), -std::sin(a)}, up{std::sin(a), std::cos(a)};
    const auto at = [&](double x, double y) { return (corner + right * x + up * y).toPoint(); };
    return {at(0, 0), at(0, 10'000), at(10'000, 10'000), at(10'000, 0), at(0, 0)};
}

struct ConvexNeatline {
    const char* name;
    Polyline ring;
};

class ConvexNeatlines : public testing::TestWithParam<ConvexNeatline> {};

TEST_P(ConvexNeatlines, GiveALineThatCutsACornerOfTheBandOneTickHoweverSharpTheCorner) {
    // Ticked inside from 1 mm to 4 mm, 50 to 200 units. No side runs beside a grid line, so a line gets a tick, up or
    // to the right, where it enters the band's outer edge, and another where it leaves its inner edge when it reaches
    // it; a line that cuts a corner of the band without reaching its inner edge gets one.
    const Polyline& ring = GetParam().ring;
    GridSheet sheet(ring, 500);
    sheet.style.setTickOffset(1);
    sheet.style.setTickLen(3);
    sheet.style.setTickInside(true);
    const auto ticks = sheet.ticks();

    std::vector<Polyline> expected;
    const Extent extent = Extent::of(ring);
    for (const bool isUpright : {true, false}) {
        const double low = isUpright ? extent.min.x : extent.min.y, high = isUpright ? extent.max.x : extent.max.y;
        for (double value = std::ceil(low / 500) * 500; value <= high; value += 500) {
            const auto tickFrom = [&](double at) {
                expected.push_back(isUpright ? Polyline{{value, at}, {value, at + 150}}
                                             : Polyline{{at, value}, {at + 150, value}});
            };
            if (const auto outer = spanWithin(ring, 50, isUpright, value)) tickFrom(outer->first);
            if (const auto inner = spanWithin(ring, 200, isUpright, value)) tickFrom(inner->second);
        }
    }
    ASSERT_EQ(ticks.size(), expected.size());
    for (size_t i = 0; i < ticks.size(); ++i) EXPECT_TRUE(isNear(ticks[i], expected[i], 1e-6)) << i;
}

// The sides of a wedge meet its far side at (180 - apex) / 2 degrees: 22.5 for the widest.
INSTANTIATE_TEST_SUITE_P(Table, ConvexNeatlines,
                         testing::Values(ConvexNeatline{"WedgeOf30Degrees", wedge(30)},
                                         ConvexNeatline{"WedgeOf40Degrees", wedge(40)},
                                         ConvexNeatline{"WedgeOf44Degrees", wedge(44)},
                                         ConvexNeatline{"WedgeOf46Degrees", wedge(46)},
                                         ConvexNeatline{"WedgeOf135Degrees", wedge(135)},
                                         ConvexNeatline{"SquareTurned20Degrees", turnedSquare(20)},
                                         ConvexNeatline{"SquareTurned45Degrees", turnedSquare(45)},
                                         ConvexNeatline{"SquareTurned80Degrees", turnedSquare(80)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GridTicks, GiveTheLineNearTheApexOfASharpWedgeOneTickRunningOutOfTheBand) {
    // The band is 30 units across at x = 1500: the tick starts where the line enters it and keeps its length.
    GridSheet sheet(wedge(30), 500);
    sheet.style.setTickOffset(1);
    sheet.style.setTickLen(3);
    sheet.style.setTickInside(true);
    const auto ticks = sheet.ticks();
    const auto onTheLine = std::count_if(ticks.begin(), ticks.end(),
                                         [](const Polyline& tick) { return tick[0][0] == 1500 && tick[1][0] == 1500; });
    EXPECT_EQ(onTheLine, 1);
    EXPECT_TRUE(isNear(ticks.front(), {{1500, 9984.777}, {1500, 10'134.777}}, 1e-3));
}

TEST(GridFeature, HandsOutLinesOnlyWithoutCrossTicksAndMarksOnlyWithThem) {
    GridSheet sheet(rectangle(-250, -250, 1250, 1250), 500);
    sheet.style.setLineWeight(0.25);
    ORVENGeographicGrid::OwnedLines lines;
    ORVENPen pen;
    EXPECT_EQ(sheet.grid()->getLines(lines, pen), 0);
    EXPECT_EQ(lines.size(), 6u);
    EXPECT_EQ(pen.getThickness(), 0.25);
    lines.clear();
    EXPECT_EQ(sheet.grid()->getCrosses(lines, pen), 0);
    EXPECT_TRUE(lines.empty());

    sheet.style.setCrossTicks(true);
    sheet.style.enableCrosses(true);
    EXPECT_EQ(sheet.grid()->getLines(lines, pen), 0);
    EXPECT_EQ(sheet.grid()->getTicks(lines, pen), 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(sheet.grid()->getCrosses(lines, pen), 0);
    EXPECT_EQ(lines.size(), 18u);
}

TEST(GridFeature, IsRegisteredAndCannotBeMoved) {
    const GridSheet sheet(rectangle(0, 0, 1000, 1000), 500);
    const auto grid = sheet.grid();
    EXPECT_STREQ(grid->getClassName(), "ORVENGeographicGrid");
    EXPECT_EQ(sheet.map.getObjects(), std::vector<const ORVENSpatialObject*>{grid.get()});
    const ORVENSpoType copy = grid->newShallowCopy();
    EXPECT_TRUE(copy->isRegistered());
    EXPECT_EQ(grid->moveTo(ORVENCoordinate(sheet.map.getCoordSystem(), 0, 0)), status::kNotSupported);
    long result = 0;
    EXPECT_FALSE(grid->transform(const_cast<ORVENMap&>(sheet.map), result));
    EXPECT_EQ(result, status::kNotSupported);
}

TEST(GridFeature, SharesOneSetOfDefaultAttributes) {
    const Attributes before = ORVENGeographicGrid::getDefaultDisplayAttributesS();
    Attributes changed;
    changed.setInterval(Attributes::X, 500);
    changed.setInterval(Attributes::Y, 500);
    ORVENGeographicGrid::setDefaultDisplayAttributes(changed);
    EXPECT_EQ(ORVENGeographicGrid::getDefaultDisplayAttributesS().getInterval(Attributes::Y), 500);
    const GridSheet sheet(rectangle(0, 0, 1000, 1000), 500);
    const auto& shared = dynamic_cast<const Attributes&>(sheet.grid()->getDefaultDisplayAttributes());
    EXPECT_EQ(shared.getInterval(Attributes::X), 500);
    ORVENGeographicGrid::setDefaultDisplayAttributes(before);
}

}  // namespace
