/*
 * Checks where ticks stand, which type each position gets, and how long and in which direction
 * each tick is drawn. The parameterised suite works out the expected positions and end points from
 * the definitions and the projection, then compares them with what the graduation made over a
 * range of charts. The later tests take single rules: precedence between types, missing or bad
 * intervals, the limit on positions, maps without a cover, poles and the edge of a world map.
 * Positions are whole thousandths of an arc-second, so an interval of one minute is 60,000.
 */
#include <map>

#include "orven/model/geometry/densify.h"
#include "tests/subgrad/graduations.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

using Direction = ORVENSubGrad::SubGradDirection;

/// A graduation along a chart, with the intervals of its half, full and extended ticks.
struct Case {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::string system;
    double scale;
    Polyline neatline;
    HEMISPHERE_TYPE type;
    // Given as longitude and latitude. `from` fixes the meridian or parallel; of `to`, just the
    // running coordinate counts.
    Vector from, to;
    // Indexed by `TICK_TYPE`, in the order half, full, extended.
    long intervals[3];
    Direction direction;
};

constexpr long kS = kSecond, kM = kMinute;
// Millimetres on the chart, by `TICK_TYPE`. The lengths differ, so a tick of the wrong type at the
// right place fails to match.
constexpr double kLengths[] = {1.0, 2.0, 3.0};

// Each entry needs more than ten positions on its line, or the suite stops. In the first,
// 43°00'46.8" to 43°17'28.68" holds 167 multiples of 6 seconds: 17 whole minutes become extended
// ticks, 16 remaining half minutes full ticks, and 134 half ticks are left.
const Case kCases[] = {
    {"MercatorNorthward",
     mercator(0, 43),
     50'000,
     box(5.07, 43.0, 5.6, 43.34),
     LATITUDE,
     {5.3, 43.013},
     {5.3, 43.2913},
     {6 * kS, 30 * kS, kM},
     ORVENSubGrad::RIGHT_OVER},
    {"MercatorSouthward",
     mercator(0, 43),
     50'000,
     box(5.07, 43.0, 5.6, 43.34),
     LATITUDE,
     {5.2, 43.2913},
     {5.2, 43.013},
     {6 * kS, 30 * kS, kM},
     ORVENSubGrad::LEFT_UNDER},
    {"MercatorWestwardInTheSouth",
     mercator(0, -33),
     200'000,
     box(-72.5, -34.0, -71.0, -33.0),
     LONGITUDE,
     {-71.13, -33.5},
     {-72.37, -33.5},
     {30 * kS, kM, 5 * kM},
     ORVENSubGrad::CENTRE},
    {"MercatorOverTheEquator",
     mercator(),
     200'000,
     box(-0.5, -0.5, 0.5, 0.5),
     LATITUDE,
     {0.2, -0.41},
     {0.2, 0.43},
     {30 * kS, kM, 5 * kM},
     ORVENSubGrad::CENTRE},
    {"MercatorOverGreenwich",
     mercator(),
     200'000,
     box(-0.5, -0.5, 0.5, 0.5),
     LONGITUDE,
     {-0.43, 0.1},
     {0.41, 0.1},
     {30 * kS, kM, 5 * kM},
     ORVENSubGrad::RIGHT_OVER},
    // Seven seconds don't divide a half turn: beyond 180 degrees the walk goes on by its own step, so that its
    // positions there are not the multiples of seven seconds counted from Greenwich.
    {"MercatorEastwardOverTheDateLine",
     mercator(180, -17),
     500'000,
     box(179.0, -18.0, -179.0, -16.0),
     LONGITUDE,
     {179.61, -17.2},
     {-179.63, -17.2},
     {7 * kS, 35 * kS, 70 * kS},
     ORVENSubGrad::CENTRE},
    {"MercatorWestwardOverTheDateLine",
     mercator(180, -17),
     500'000,
     box(179.0, -18.0, -179.0, -16.0),
     LONGITUDE,
     {-179.63, -17.3},
     {179.61, -17.3},
     {7 * kS, 35 * kS, 70 * kS},
     ORVENSubGrad::LEFT_UNDER},
    // The flag is set by the chart, but this baseline keeps to one side of 180 degrees.
    {"MercatorWestwardBesideTheDateLine",
     mercator(180, -17),
     500'000,
     box(179.0, -18.0, -179.0, -16.0),
     LONGITUDE,
     {179.81, -17.4},
     {179.23, -17.4},
     {7 * kS, 35 * kS, 70 * kS},
     ORVENSubGrad::RIGHT_OVER},
    {"ConicAlongAParallel",
     conic(0, 50, 60),
     2e6,
     box(-6.0, 48.0, 6.0, 58.0),
     LONGITUDE,
     {-4.31, 55.2},
     {3.91, 55.2},
     {kM, 5 * kM, 10 * kM},
     ORVENSubGrad::RIGHT_OVER},
    {"ConicAlongAMeridianOffCentre",
     conic(0, 50, 60),
     2e6,
     box(-6.0, 48.0, 6.0, 58.0),
     LATITUDE,
     {2.5, 49.11},
     {2.5, 56.91},
     {kM, 5 * kM, 10 * kM},
     ORVENSubGrad::LEFT_UNDER},
    // Neither interval divides another.
    {"IntervalsThatDontNest",
     mercator(0, 43),
     50'000,
     box(5.07, 43.0, 5.6, 43.34),
     LATITUDE,
     {5.3, 43.013},
     {5.3, 43.2913},
     {30 * kS, 45 * kS, 100 * kS},
     ORVENSubGrad::CENTRE},
};

class Graduations : public testing::TestWithParam<Case> {
protected:
    // The chart is ready before this body runs, as members are initialised first; `made` is built
    // from it here.
    Graduations() {
        Ticks ticks(GetParam().type);
        for (const TICK_TYPE kind : {HALF_TICK, FULL_TICK, EXTENDED_TICK})
            ticks.defs[kind] = tickDef(GetParam().type, kind, GetParam().intervals[kind], kLengths[kind]);
        made = graduation(chart, GetParam().type, GetParam().from, GetParam().to, GetParam().direction, ticks);
    }

    /// The most prominent type at each multiple on the baseline. Over the date line the multiples are those of the
    /// walk from the first end, which goes on beyond 180 degrees by the interval.
    std::map<long, TICK_TYPE> expectedTicks() const {
        const Case& c = GetParam();
        // The second point gives only its latitude, or its longitude, as the meridian or parallel of the first meets
        // it.
        const Vector a = chart.xy(c.from.x, c.from.y), b = chart.xy(c.to.x, c.to.y);
        // Mixes the coordinates of both points on the chart and projects back, which gives the
        // true end on a conic chart, where the x of a meridian changes with latitude.
        const Vector end = chart.lonLat(c.type == LATITUDE ? Vector(a.x, b.y) : Vector(b.x, a.y));
        const double from = coordinateOf(c.type, c.from);
        double to = coordinateOf(c.type, end);
        // Takes the short way over the date line by letting the end run past 180 degrees. From
        // 179.61 to -179.63 the difference is 359.24, so the end becomes 180.37; westward, from
        // -179.63 to 179.61, it becomes -180.39.
        if (c.type == LONGITUDE && std::abs(from - to) > 180.0) to += to < from ? 360.0 : -360.0;
        const double low = std::min(from, to), high = std::max(from, to);
        std::map<long, TICK_TYPE> expected;
        for (const TICK_TYPE kind : {HALF_TICK, FULL_TICK, EXTENDED_TICK}) {
            const long interval = c.intervals[kind];
            // Rounding up finds the first multiple on or above the lower end, for negative
            // positions too: from -2.5 intervals it starts at -2.
            for (long p = long(std::ceil(low * kDegree / interval)) * interval; p <= high * kDegree; p += interval) {
                // The walk may have gone past 180 degrees, so the key is folded back. With 7
                // seconds, the first multiple beyond is 648,004 seconds, which folds to -647,996
                // and is no multiple of 7. `try_emplace` leaves an existing entry alone and gives
                // access to it.
                TICK_TYPE& type = expected.try_emplace(foldPosition(p), kind).first->second;
                // Relies on the numeric order of the types, in which a more prominent one is
                // greater.
                type = std::max(type, kind);
            }
        }
        return expected;
    }

    /// The two ends of the tick, from the definitions and the projection alone.
    Polyline expectedEnds(long position, TICK_TYPE kind) const {
        // `position` is already folded, so it can be projected like any longitude or latitude.
        const Case& c = GetParam();
        const Vector lonLat =
            c.type == LATITUDE ? Vector(c.from.x, degreesOf(position)) : Vector(degreesOf(position), c.from.y);
        // A tick stands across its baseline: eastward from a meridian, northward from a parallel.
        // The small step in degrees gives that direction as the projection has it at this very
        // place.
        const Vector along = c.type == LATITUDE ? Vector(1e-5, 0) : Vector(0, 1e-5);
        const Vector on = chart.xy(lonLat.x, lonLat.y), ahead = chart.xy(lonLat.x + along.x, lonLat.y + along.y);
        // Scales the small step to a unit vector and then to the tick's length, so the size of the
        // step drops out.
        const Vector tick = (ahead - on) / (ahead - on).length() * chart.mm(kLengths[kind]);
        switch (c.direction) {
            // Sided ticks start on the baseline and have their definition's length. A centred tick
            // has that length on each side: 2 mm makes a line of 4 mm.
            case ORVENSubGrad::RIGHT_OVER: return {on.toPoint(), (on + tick).toPoint()};
            case ORVENSubGrad::LEFT_UNDER: return {on.toPoint(), (on - tick).toPoint()};
            default: return {(on - tick).toPoint(), (on + tick).toPoint()};
        }
    }

    std::vector<Polyline> ticksOf(TICK_TYPE kind) const { return linesOf(made->getTicks(kind)); }

    // Must stay above `made`, because the graduation refers to the chart's map and has to be
    // destroyed before it.
    Chart chart{GetParam().system, GetParam().scale, GetParam().neatline};
    ORVENSpoTType<ORVENSubGrad> made;
};

TEST_P(Graduations, EveryMultipleOnTheBaselineHasExactlyOneTickOfTheMostProminentType) {
    const std::map<long, TICK_TYPE> expected = expectedTicks();
    // Guards against a case whose line holds few positions or none, for which the loops below
    // would prove little.
    ASSERT_GT(expected.size(), 10u);
    size_t drawn = 0;
    for (const TICK_TYPE kind : {HALF_TICK, FULL_TICK, EXTENDED_TICK}) drawn += made->getTicks(kind).size();
    // With the matches below, equal totals rule out stray ticks: each expected position has one,
    // and none is left over.
    EXPECT_EQ(drawn, expected.size());

    for (const auto& [position, type] : expected) {
        const Polyline ends = expectedEnds(position, type);
        for (const TICK_TYPE kind : {HALF_TICK, FULL_TICK, EXTENDED_TICK}) {
            const std::vector<Polyline> lines = ticksOf(kind);
            // Compares the ends in order, so a sided tick drawn from its tip to the baseline would
            // not match.
            const auto matches = std::count_if(lines.begin(), lines.end(), [&](const Polyline& tick) {
                return (Vector(tick[0]) - Vector(ends[0])).length() < chart.mm(0.005) &&
                       (Vector(tick[1]) - Vector(ends[1])).length() < chart.mm(0.005);
            });
            EXPECT_EQ(matches, kind == type ? 1 : 0) << "type " << kind << " at " << degreesOf(position) << " degrees";
        }
    }
}

TEST_P(Graduations, HasEveryTickOnItsBaseline) {
    ORVENPen pen;
    const Polyline& baseline = made->getBaseline(pen)->getPoints();
    for (const TICK_TYPE kind : {HALF_TICK, FULL_TICK, EXTENDED_TICK}) {
        for (const Polyline& tick : ticksOf(kind)) {
            const bool isCentred = GetParam().direction == ORVENSubGrad::CENTRE;
            // A centred tick crosses the baseline at its midpoint; a sided one starts there.
            const Vector foot = isCentred ? (Vector(tick[0]) + Vector(tick[1])) / 2 : Vector(tick[0]);
            // The baseline's chords lie within 0.2 mm of the true line.
            EXPECT_LT(distanceToLine(foot, baseline), chart.mm(0.2));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Charts, Graduations, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

/// 50°00' to 50°10' along the meridian of 2° E.
struct GraduationTicks : testing::Test {
    ORVENSpoTType<ORVENSubGrad> make(const Ticks& ticks, Direction direction = ORVENSubGrad::CENTRE) {
        return graduation(chart, LATITUDE, {2.0, 50.0}, {2.0, 50 + 10 / 60.0}, direction, ticks);
    }
    // Gives minutes past 50°, rounded to the nearest half: 50.125° is 15 half minutes, so 7.5.
    // Ticks at other fractions, such as those every 25 seconds, would be moved and are better
    // counted than read.
    static std::vector<double> minutesOf(const ORVENSubGrad::LineList& list, const Chart& chart) {
        std::vector<double> minutes;
        for (const Polyline& tick : linesOf(list))
            minutes.push_back(std::round((chart.lonLat((Vector(tick[0]) + Vector(tick[1])) / 2).y - 50) * 120) / 2);
        std::sort(minutes.begin(), minutes.end());
        return minutes;
    }

    Chart chart{mercator(0, 50), 25'000, box(1.9, 49.9, 2.1, 50.3)};
};

TEST_F(GraduationTicks, GivesEachPositionOneTickOfItsMostProminentType) {
    Ticks ticks(LATITUDE);
    ticks.defs[HALF_TICK] = tickDef(LATITUDE, HALF_TICK, 30 * kSecond, 1.0);
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, kMinute, 2.0);
    ticks.defs[EXTENDED_TICK] = tickDef(LATITUDE, EXTENDED_TICK, 5 * kMinute, 3.0);
    const auto made = make(ticks);
    // The 21 half minutes from 0 to 10 are shared out as 10 half, 8 full and 3 extended ticks,
    // with none used twice.
    EXPECT_EQ(minutesOf(made->getTicks(HALF_TICK), chart),
              (std::vector<double>{0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5}));
    EXPECT_EQ(minutesOf(made->getTicks(FULL_TICK), chart), (std::vector<double>{1, 2, 3, 4, 6, 7, 8, 9}));
    EXPECT_EQ(minutesOf(made->getTicks(EXTENDED_TICK), chart), (std::vector<double>{0, 5, 10}));
}

TEST_F(GraduationTicks, OfEachTypeStandAtTheMultiplesOfItsOwnInterval) {
    // Half ticks every 25 seconds meet whole minutes only every 5 minutes; the full ticks still stand at every minute.
    Ticks ticks(LATITUDE);
    ticks.defs[HALF_TICK] = tickDef(LATITUDE, HALF_TICK, 25 * kSecond, 1.0);
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, kMinute, 2.0);
    const auto made = make(ticks);
    EXPECT_EQ(minutesOf(made->getTicks(FULL_TICK), chart), (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(made->getTicks(HALF_TICK).size(), 22u) << "25 multiples of 25 seconds, of which 3 are whole minutes";
}

TEST_F(GraduationTicks, MakesNoTickWhereNoneIsEnabledOrAnIntervalIsZero) {
    Ticks ticks(LATITUDE);
    // All three definitions start disabled, so a baseline alone makes no ticks.
    EXPECT_TRUE(make(ticks)->getTicks(FULL_TICK).empty());
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, 0, 2.0);
    // A negative interval counts as none, like zero.
    ticks.defs[HALF_TICK] = tickDef(LATITUDE, HALF_TICK, -kMinute, 2.0);
    const auto made = make(ticks);
    for (const TICK_TYPE kind : {HALF_TICK, FULL_TICK, EXTENDED_TICK}) EXPECT_TRUE(made->getTicks(kind).empty());

    // One enabled definition without an interval stops the others too.
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, kMinute, 2.0);
    ticks.defs[HALF_TICK] = tickDef(LATITUDE, HALF_TICK, 0, 1.0);
    // Even the full ticks are missing here, although their own interval of a minute is good.
    const auto mixed = make(ticks);
    for (const TICK_TYPE kind : {HALF_TICK, FULL_TICK, EXTENDED_TICK}) EXPECT_TRUE(mixed->getTicks(kind).empty());
}

TEST_F(GraduationTicks, MakesNoTickOffABaselineThatHoldsNoMultiple) {
    Ticks ticks(LATITUDE);
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, kMinute, 2.0);
    // The line lies between the 50th and the 51st minute and is tried northward and southward, so
    // neither direction may round its way to a multiple outside the ends.
    for (const auto& [from, to] : {std::pair(50.2 / 60, 50.8 / 60), std::pair(50.8 / 60, 50.2 / 60)}) {
        const auto made = graduation(chart, LATITUDE, {2.0, 50 + from}, {2.0, 50 + to}, ORVENSubGrad::CENTRE, ticks);
        EXPECT_TRUE(made->getTicks(FULL_TICK).empty());
    }
}

TEST_F(GraduationTicks, RefusesAWalkOfTooManyPositions) {
    Ticks ticks(LATITUDE);
    // An interval of 1 is the smallest step a position can have.
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, 1, 2.0);
    // 1,080,000 thousandths of an arc-second.
    const auto made = graduation(chart, LATITUDE, {2.0, 49.95}, {2.0, 50.25}, ORVENSubGrad::CENTRE, ticks);
    ORVENPen pen;
    // A constructor returns no status, so the same points are given again to read it. The baseline
    // is still there after the refusal; just the ticks are not.
    EXPECT_EQ(made->updateGeom(made->getBaseline(pen)->getPoints()), status::kTooManyPositions);
    EXPECT_TRUE(made->getTicks(FULL_TICK).empty());
}

TEST(UncoveredGraduation, TicksOnlyPositionZeroAndOnlyWhereItLiesOnTheBaseline) {
    // Serves here for its projection alone; the graduation belongs to the map below, which has no
    // cover.
    Chart chart(mercator(), 25'000, box(1.9, -0.2, 2.1, 0.2));
    Ticks ticks(LATITUDE);
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, kMinute, 2.0);
    ticks.defs[FULL_TICK].setDegreeLabelDef(labelDef(kDegree));
    ticks.defs[FULL_TICK].setMinuteLabelDef(labelDef(kMinute));
    ORVENMap uncovered(chart.system(), 25'000);
    ORVENSubGrad made(uncovered, ORVENTextualAttributes(), {}, "Test", LATITUDE, ORVENSubGrad::CENTRE,
                      ticks.defs[FULL_TICK], ticks.defs[HALF_TICK], ticks.defs[EXTENDED_TICK], SubGradBaselineDef(),
                      ORVENGeogBorderStyleScope(), CGlobalLabelDef());
    EXPECT_FALSE(made.isRegistered());
    // Gives the same graduation a new baseline, so the second call also shows that ticks and
    // labels of the first are cleared.
    const auto along = [&](double from, double to) {
        return made.updateGeom({chart.xy(2.0, from).toPoint(), chart.xy(2.0, to).toPoint()});
    };

    // From 3' S to 3' N: the equator alone, with its degree label.
    ASSERT_EQ(along(-0.05, 0.05), 0);
    // Seven whole minutes lie between 3' S and 3' N, but without a cover just position 0 is
    // ticked, and only because the line crosses it.
    const std::vector<Polyline> ticked = linesOf(made.getTicks(FULL_TICK));
    ASSERT_EQ(ticked.size(), 1u);
    EXPECT_NEAR(chart.lonLat((Vector(ticked[0][0]) + Vector(ticked[0][1])) / 2).y, 0.0, 1e-9);
    EXPECT_EQ(made.getFullDegreeLabels().size(), 2u) << "a centred tick has a label at each end";
    // Position 0 is a whole degree, so its label belongs to the degrees and no minute label is
    // made.
    EXPECT_TRUE(made.getFullMinuteLabels().empty());

    // From 1' N to 10' N: no position at all.
    ASSERT_EQ(along(1 / 60.0, 10 / 60.0), 0);
    EXPECT_TRUE(made.getTicks(FULL_TICK).empty());
    EXPECT_TRUE(made.getFullDegreeLabels().empty() && made.getFullMinuteLabels().empty());
    EXPECT_FALSE(made.isRegistered());
}

TEST_F(GraduationTicks, OfAnyHemisphereTypeStandAtTheirPositionOnTheChart) {
    Ticks ticks(LATITUDE);
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, kMinute, 2.0);
    const auto made = make(ticks);
    // A longitude position, 2 degrees, on the parallel of 50°03': its tick runs along the meridian of 2° E.
    ORVENArray<double> ends;
    // Asks for a single tick without touching the stored ones. The fourth argument is the
    // coordinate along the other axis, here the latitude, and the ends come back as x, y, x, y.
    ASSERT_TRUE(made->getTickData(LONGITUDE, FULL_TICK, 2 * kDegree, 50.05, ends));
    const Vector centre = (Vector(ends[0], ends[1]) + Vector(ends[2], ends[3])) / 2;
    EXPECT_TRUE(isNear(centre, chart.xy(2.0, 50.05), 1e-6));
    // A tick along a meridian of a Mercator chart keeps one x.
    EXPECT_NEAR(ends[0], ends[2], 1e-6);
    // The graduation is centred, so the 2 mm of the definition count once on each side.
    EXPECT_NEAR(std::abs(ends[3] - ends[1]), 2 * 2.0 * chart.map.mmOnMapToUserFactor(), 1e-6);
}

TEST(GraduationTicksNearAPole, PointNorthOrSouthAsTheirDirectionSaysAtAnyLatitude) {
    // Along a parallel, full ticks every 5 degrees from 20° W to 20° E, 2 mm long. The meridians of a polar chart run
    // straight to the pole.
    for (const double pole : {90.0, -90.0}) {
        Chart chart(polar(pole), 50'000, box(-40, pole > 0 ? 89.7 : -89.99, 40, pole > 0 ? 89.99 : -89.7));
        // Meridians meet in this point, so the line from a tick's foot to it is the true north or
        // south direction there.
        const Vector atPole = chart.xy(0, pole);
        Ticks ticks(LONGITUDE);
        ticks.defs[FULL_TICK] = tickDef(LONGITUDE, FULL_TICK, 5 * kDegree, 2.0);
        // Includes values just below, at and just above 89.9°, so a change of behaviour at that
        // latitude would show.
        for (const double lat : {89.85, 89.8999, 89.9, 89.9001, 89.95}) {
            for (const Direction direction : {ORVENSubGrad::RIGHT_OVER, ORVENSubGrad::LEFT_UNDER}) {
                // Gives the latitude the sign of the pole: 89.85 becomes -89.85 in the south.
                const double parallel = std::copysign(lat, pole);
                const auto made = graduation(chart, LONGITUDE, {-20, parallel}, {20, parallel}, direction, ticks);
                const std::vector<Polyline> lines = linesOf(made->getTicks(FULL_TICK));
                // Multiples of 5 degrees from -20 to 20, both ends included.
                EXPECT_EQ(lines.size(), 9u) << parallel;
                // North is toward the North Pole and away from the South Pole.
                const double north = direction == ORVENSubGrad::RIGHT_OVER ? 1.0 : -1.0;
                // Turns north into toward the pole: 1 for RIGHT_OVER at the North Pole, -1 for the
                // same direction at the South Pole.
                const double poleward = pole > 0 ? north : -north;
                for (const Polyline& tick : lines) {
                    const Vector foot(tick[0]), tip(tick[1]);
                    EXPECT_NEAR((tip - foot).length(), chart.mm(2.0), chart.mm(1e-6));
                    // The dot product is the part of the tick that points to the pole. Being equal
                    // to the full 2 mm, with the length checked above, it leaves no room for a
                    // lean.
                    EXPECT_NEAR((tip - foot).dot(atPole - foot) / (atPole - foot).length(), poleward * chart.mm(2.0),
                                chart.mm(1e-4))
                        << parallel << " direction " << direction;
                }
            }
        }
    }
}

TEST(GraduationTicksAlongAParallel, StandSquareToTheirMeridianNearAPoleAndAtTheSeamOfAWorldMap) {
    // 2 mm is 2.6 degrees of the parallel of 89.98° N at 1:50,000, and the chord of such an arc leans 1.3 degrees
    // off the parallel; at the right edge of a world map the parallel goes on at the left.
    struct Along {
        std::string system;
        double scale;
        Polyline neatline;
        double meridian, from, to;
    };
    const Along cases[] = {
        {polar(90), 50'000, box(-40, 89.7, 40, 89.99), 10.0, 89.97, 89.985},
        {mercator(), 5e6, box(-180, -10, 180, 10), 180.0, -2.0, 2.0},
    };
    for (const Along& along : cases) {
        Chart chart(along.system, along.scale, along.neatline);
        Ticks ticks(LATITUDE);
        // The polar line is just 0.015 degrees, or 54 arc-seconds, long and needs ticks every
        // second; the world map's line of 4 degrees takes whole degrees.
        ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, along.meridian == 180.0 ? kDegree : kSecond, 2.0);
        const auto made = graduation(chart, LATITUDE, {along.meridian, along.from}, {along.meridian, along.to},
                                     ORVENSubGrad::RIGHT_OVER, ticks);
        const std::vector<Polyline> lines = linesOf(made->getTicks(FULL_TICK));
        // Without a tick the loop below would pass unchecked.
        ASSERT_FALSE(lines.empty());
        for (const Polyline& tick : lines) {
            const Vector foot(tick[0]), tip(tick[1]);
            const double lat = chart.lonLat(foot).y;
            // The direction of the meridian at the foot, taken over a millionth of a degree, so
            // its curvature has no visible effect.
            const Vector north = chart.xy(along.meridian, lat + 1e-6) - foot;
            // East is the left of north.
            const Vector east = Vector(north.y, -north.x) / north.length();
            // The expected tip is one straight step of 2 mm from the foot. At 180° it therefore
            // lies beyond the right edge of the map and does not jump to the left one.
            EXPECT_TRUE(isNear(tip, foot + east * chart.mm(2.0), chart.mm(0.005))) << lat;
        }
    }
}

TEST(HalfTicks, StandInTheHalfOfEachPairOfFullIntervalsThatTheFlagKeeps) {
    Chart chart(mercator(), 25'000, box(0, 0, 1, 1));
    Ticks ticks(LATITUDE);
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, kMinute, 2.0);
    const auto made = graduation(chart, LATITUDE, {0.5, 0.1}, {0.5, 0.2}, ORVENSubGrad::CENTRE, ticks);
    // While the flag is off, a half tick at 90 seconds is kept; the loop below drops the same
    // position once it is on.
    EXPECT_TRUE(made->outputHalfTick(90 * kSecond));
    made->enableHalfTickAdjToFullTick(true);
    // With full ticks every 60 seconds a pair spans 120. Measured from zero, 30 and 150 lie in the
    // first half of their pair and stay, 90 lies in the second and goes. Negative positions mirror
    // this: -30 stays and -90 goes. The zero is written as a long because all pairs in the list
    // must have one type.
    for (const auto& [position, kept] :
         {std::pair(30 * kSecond, true), std::pair(90 * kSecond, false), std::pair(150 * kSecond, true),
          std::pair(-30 * kSecond, true), std::pair(-90 * kSecond, false), std::pair(0L, true)}) {
        EXPECT_EQ(made->outputHalfTick(position), kept) << position;
    }
}

}  // namespace
