#include "tests/subgrad/graduations.h"
#include "tests/support/recording_canvas.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

/// A host that walks a graduation itself, along the meridian of 2° E, through the operations the graduation gives it.
/// Positions are thousandths of an arc-second: 50° is 180,000,000, a minute 60,000.
class HostWalk : public testing::Test {
protected:
    static SubGradTickDef ticksEvery(long interval, TICK_TYPE type) {
        SubGradTickDef def(LATITUDE);
        def.enable(true);
        def.setTickType(type);
        def.setInterval(interval);
        def.setLength(2.0);
        return def;
    }

    /// Full ticks every minute, half ticks every 30 seconds and extended ticks every 5 minutes.
    ORVENSpoTType<ORVENSubGrad> graduation(const Polyline& geographicPoints) {
        const Polyline points = {chart.xy(geographicPoints.front()[0], geographicPoints.front()[1]).toPoint(),
                                 chart.xy(geographicPoints.back()[0], geographicPoints.back()[1]).toPoint()};
        return ORVENSpoTType<ORVENSubGrad>(new ORVENSubGrad(
            chart.map, ORVENTextualAttributes("ORVENSubGrad"), points, "Host", LATITUDE, ORVENSubGrad::RIGHT_OVER,
            ticksEvery(60'000, FULL_TICK), ticksEvery(30'000, HALF_TICK), ticksEvery(300'000, EXTENDED_TICK),
            SubGradBaselineDef(), ORVENGeogBorderStyleScope(), CGlobalLabelDef()));
    }

    /// The latitude of each tick's foot, in minutes past 50°, in the order made.
    std::vector<long> minutesOf(const ORVENSubGrad::LineList& ticks) const {
        std::vector<long> minutes;
        for (const auto& tick : ticks) {
            minutes.push_back(std::lround((chart.lonLat(Vector(tick->getPoints()[0])).y - 50) * 60 * 2));
        }
        return minutes;
    }

    Chart chart{mercator(0, 50), 25'000, box(1.7, 49.7, 2.5, 50.5)};
};

TEST_F(HostWalk, WalksTheSmallestIntervalFromOneEndToTheOtherAndDrawsEachPositionsMostProminentTick) {
    // From 50°00' to 50°10': every 30 seconds, ends included.
    const Polyline northward = {{2.0, 50.0}, {2.0, 50 + 10 / 60.0}};
    const auto made = graduation(northward);
    long first = 0, last = 0, signedStep = 0;
    ASSERT_EQ(made->getFirstAndLastTicks(LATITUDE, northward, 30'000, first, last, signedStep), 0);
    EXPECT_EQ(first, 180'000'000);
    EXPECT_EQ(last, 180'600'000);
    EXPECT_EQ(signedStep, 30'000);

    ORVENSubGrad::LineList half, full, extended;
    ASSERT_EQ(made->addTickGeom(HALF_TICK, LATITUDE, northward, 30'000, first, last, signedStep, half), 0);
    ASSERT_EQ(made->addTickGeom(FULL_TICK, LATITUDE, northward, 30'000, first, last, signedStep, full), 0);
    ASSERT_EQ(made->addTickGeom(EXTENDED_TICK, LATITUDE, northward, 30'000, first, last, signedStep, extended), 0);
    // In half minutes: the odd ones are half ticks, the whole minutes full ticks but at 0, 5 and 10, extended ones.
    EXPECT_EQ(minutesOf(half), (std::vector<long>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19}));
    EXPECT_EQ(minutesOf(full), (std::vector<long>{2, 4, 6, 8, 12, 14, 16, 18}));
    EXPECT_EQ(minutesOf(extended), (std::vector<long>{0, 10, 20}));

    // From north to south the walk starts at the north end, the first rounded down and the last up.
    const Polyline southward = {{2.0, 50 + 10.2 / 60}, {2.0, 49 + 59.8 / 60}};
    ASSERT_EQ(made->getFirstAndLastTicks(LATITUDE, southward, 60'000, first, last, signedStep), 0);
    EXPECT_EQ(first, 180'600'000);
    EXPECT_EQ(last, 180'000'000);
    EXPECT_EQ(signedStep, -60'000);
    extended.clear();
    ASSERT_EQ(made->addTickGeom(EXTENDED_TICK, LATITUDE, southward, 60'000, first, last, signedStep, extended), 0);
    EXPECT_EQ(minutesOf(extended), (std::vector<long>{20, 10, 0}));
}

TEST_F(HostWalk, TestsEveryPositionItIsGivenOnTheBaselineOrBeyondIt) {
    // A baseline from 50°00' to 50°10', walked from 49°55' to 50°15' by a minute: 21 positions, of which the extended
    // ticks take the five multiples of 5 minutes.
    const Polyline northward = {{2.0, 50.0}, {2.0, 50 + 10 / 60.0}};
    const auto made = graduation(northward);
    ORVENSubGrad::LineList full, extended;
    ASSERT_EQ(made->addTickGeom(FULL_TICK, LATITUDE, northward, 60'000, 179'700'000, 180'900'000, 60'000, full), 0);
    EXPECT_EQ(full.size(), 16u);
    ASSERT_EQ(made->addTickGeom(EXTENDED_TICK, LATITUDE, northward, 60'000, 179'700'000, 180'900'000, 60'000, extended),
              0);
    EXPECT_EQ(minutesOf(extended), (std::vector<long>{-10, 0, 10, 20, 30}));

    // The graduation's own walk keeps to its baseline.
    EXPECT_EQ(made->getTicks(FULL_TICK).size(), 8u);
    EXPECT_EQ(minutesOf(made->getTicks(EXTENDED_TICK)), (std::vector<long>{0, 10, 20}));
}

TEST_F(HostWalk, LabelsEachPositionOnceWithItsMostSignificantSection) {
    // Degrees every degree and minutes every 10 minutes on the full ticks, from 49°50' to 50°20'.
    const Polyline northward = {{2.0, 49 + 50 / 60.0}, {2.0, 50 + 20 / 60.0}};
    const auto made = graduation(northward);
    SubGradTickDef full = made->getFullTickDef();
    SubGradLabelDef degrees, minutes;
    degrees.enable(true);
    degrees.setInterval(3'600'000);
    minutes.enable(true);
    minutes.setInterval(600'000);
    full.setDegreeLabelDef(degrees);
    full.setMinuteLabelDef(minutes);
    made->setFullTickDef(full);

    long first = 0, last = 0, signedStep = 0;
    ASSERT_EQ(made->getFirstAndLastTicks(LATITUDE, northward, 600'000, first, last, signedStep), 0);
    EXPECT_EQ(first, 179'400'000);
    EXPECT_EQ(last, 181'200'000);
    ORVENSubGrad::NameList degreeLabels, minuteLabels, secondLabels;
    ASSERT_EQ(made->addLabelGeom(made->getFullTickDef(), MINUTES, LATITUDE, made->getFullTickDef().getMinuteLabelDef(),
                                 northward, first, last, signedStep, minuteLabels),
              0);
    EXPECT_EQ(minuteLabels.size(), 3u) << "49°50', 50°10' and 50°20'; 50°00' is the degrees'";

    ASSERT_EQ(made->createLabels(made->getFullTickDef(), northward, degreeLabels, minuteLabels, secondLabels), 0);
    EXPECT_EQ(degreeLabels.size(), 1u);
    EXPECT_EQ(minuteLabels.size(), 3u) << "emptied first";
    EXPECT_TRUE(secondLabels.empty());
}

/// Along the parallel of 17° S, from 179°50' E eastward over the date line to 179°40' W.
class DateLineWalk : public testing::Test {
protected:
    ORVENSpoTType<ORVENSubGrad> eastward(long interval) {
        Ticks ticks(LONGITUDE);
        ticks.defs[FULL_TICK] = tickDef(LONGITUDE, FULL_TICK, interval, 2.0);
        ticks.defs[FULL_TICK].setMinuteLabelDef(labelDef(interval));
        return graduation(chart, LONGITUDE, {179 + 50 / 60.0, -17.0}, {-179 - 40 / 60.0, -17.0},
                          ORVENSubGrad::RIGHT_OVER, ticks);
    }

    /// The longitude of each tick's foot in minutes, west negative, in the order made.
    std::vector<long> minutesOf(const ORVENSubGrad::LineList& ticks) const {
        std::vector<long> minutes;
        for (const auto& tick : ticks)
            minutes.push_back(std::lround(chart.lonLat(Vector(tick->getPoints()[0])).x * 60));
        return minutes;
    }

    Chart chart{mercator(180, -17), 500'000, box(179.0, -18.0, -179.0, -16.0)};
};

TEST_F(DateLineWalk, GoesOnBeyond180DegreesByItsOwnStep) {
    // 180 degrees is no multiple of 7 minutes: from 179°54' E the walk takes 179°59', 179°52' and 179°45' W, and stops
    // short of 179°38' W, beyond the baseline's end.
    const auto sevens = eastward(7 * kMinute);
    EXPECT_EQ(minutesOf(sevens->getTicks(FULL_TICK)), (std::vector<long>{10794, -10799, -10792, -10785}));
    std::vector<std::string> minutes;
    for (const auto& label : sevens->getFullMinuteLabels()) minutes.push_back(Reading(*label, chart.mm()).text);
    EXPECT_EQ(minutes, (std::vector<std::string>{"54'", "59'", "52'", "45'"}));

    // An interval that divides 180 degrees meets the same meridians counted from either side.
    const auto fives = eastward(5 * kMinute);
    EXPECT_EQ(minutesOf(fives->getTicks(FULL_TICK)),
              (std::vector<long>{10790, 10795, 10800, -10795, -10790, -10785, -10780}));
}

TEST_F(DateLineWalk, GivesAHostEndsThatACountThrough180DegreesTakesAndWalksThemOnTheBaseline) {
    // Every 7 minutes along the parallel of 17° S. The first end is rounded toward the inside, the last end is a
    // longitude of its own side of 180 degrees rounded away from the baseline, and the step is signed from the one
    // number to the other. The walk through 180 degrees leaves out the position beyond the baseline's end that such a
    // count reaches.
    struct Way {
        const char* name;
        Polyline points;
        /// `first`, `last` and `signedStep`.
        std::array<long, 3> ends;
        std::vector<long> minutes;
    };
    const double east = 179 + 50 / 60.0, west = -179 - 40 / 60.0;
    const Way ways[] = {
        {"eastward",
         {{east, -17}, {west, -17}},
         {647'640'000, -646'800'000, -420'000},
         {10794, -10799, -10792, -10785}},
        {"westward",
         {{west, -17}, {east, -17}},
         {-646'800'000, 647'220'000, 420'000},
         {-10780, -10787, -10794, 10799, 10792}},
        // From an end that is no multiple, the first position lies on the baseline: 179°47' W, not 179°40' W.
        {"westward from 179°41' W",
         {{-179 - 41 / 60.0, -17}, {east, -17}},
         {-647'220'000, 647'220'000, 420'000},
         {-10787, -10794, 10799, 10792}},
        // On the same chart, a baseline that keeps to one side of 180 degrees is not sent round through it.
        {"westward beside it",
         {{179.81, -17}, {179.23, -17}},
         {647'220'000, 645'540'000, -420'000},
         {10787, 10780, 10773, 10766, 10759}},
    };
    const auto made = eastward(7 * kMinute);
    const SubGradTickDef& full = made->getFullTickDef();
    for (const Way& way : ways) {
        std::array<long, 3> ends{};
        auto& [first, last, signedStep] = ends;
        ASSERT_EQ(made->getFirstAndLastTicks(LONGITUDE, way.points, 7 * kMinute, first, last, signedStep), 0);
        EXPECT_EQ(ends, way.ends) << way.name;

        // The walk is given the table's values, whatever the ends came to.
        const auto& [wayFirst, wayLast, waySignedStep] = way.ends;
        ORVENSubGrad::LineList ticks;
        ORVENSubGrad::NameList labels;
        ASSERT_EQ(made->addTickGeom(FULL_TICK, LONGITUDE, way.points, 0, wayFirst, wayLast, waySignedStep, ticks), 0);
        ASSERT_EQ(made->addLabelGeom(full, MINUTES, LONGITUDE, full.getMinuteLabelDef(), way.points, wayFirst, wayLast,
                                     waySignedStep, labels),
                  0);
        EXPECT_EQ(minutesOf(ticks), way.minutes) << way.name;
        EXPECT_EQ(labels.size(), way.minutes.size()) << way.name;
    }
}

}  // namespace
