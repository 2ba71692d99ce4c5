/*
 * Checks which labels a graduation makes, what they say and where they stand. Each test fills the
 * tick definitions, then builds a graduation, because the labels are made from the definitions it
 * is given at that time. The results are read back by tick type and section, and where order
 * matters they are sorted by place on the chart. The rules under test are that a position is
 * labelled by its most significant section and by its most prominent tick type, and that each
 * section follows its own interval.
 */
#include "tests/subgrad/graduations.h"
#include "tests/support/recording_canvas.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

using Direction = ORVENSubGrad::SubGradDirection;

/// 49°50' to 50°20' along the meridian of 2° E, or the parallel of 50° N from 1°50' to 2°20' E.
class GraduationLabels : public testing::Test {
protected:
    // Both types share one pair of numbers: 49°50' and 50°20' less 48 degrees give 1°50' and
    // 2°20', so the same minutes are expected along the meridian and the parallel.
    ORVENSpoTType<ORVENSubGrad> make(HEMISPHERE_TYPE type, Direction direction = ORVENSubGrad::RIGHT_OVER) {
        const double from = 49 + 50 / 60.0, to = 50 + 20 / 60.0;
        return type == LATITUDE ? graduation(chart, type, {2.0, from}, {2.0, to}, direction, ticks)
                                : graduation(chart, type, {from - 48, 50.0}, {to - 48, 50.0}, direction, ticks);
    }

    /// Full ticks every 10 minutes, labelled with their degrees every degree and their minutes every 10 minutes.
    void labelFullTicks(HEMISPHERE_TYPE type = LATITUDE) {
        // Starts from fresh definitions, so anything set before this call is lost; changes to the
        // other tick types have to come after it.
        ticks = Ticks(type);
        ticks.defs[FULL_TICK] = tickDef(type, FULL_TICK, 10 * kMinute, 2.0);
        ticks.defs[FULL_TICK].setDegreeLabelDef(labelDef(kDegree));
        ticks.defs[FULL_TICK].setMinuteLabelDef(labelDef(10 * kMinute));
    }

    // Sorts by x + y, which needs no knowledge of the type: along a meridian x hardly changes and
    // the order is northward, along a parallel it is eastward.
    std::vector<std::string> texts(const ORVENSubGrad::NameList& labels) const {
        std::vector<std::pair<double, std::string>> placed;
        for (const auto& label : labels) {
            const Reading reading(*label, chart.mm());
            placed.emplace_back(reading.centre.x + reading.centre.y, reading.text);
        }
        std::sort(placed.begin(), placed.end());
        std::vector<std::string> strings;
        for (const auto& [where, text] : placed) strings.push_back(text);
        return strings;
    }

    Chart chart{mercator(0, 50), 100'000, box(1.7, 49.7, 2.5, 50.5)};
    Ticks ticks{LATITUDE};
};

TEST_F(GraduationLabels, LabelEachPositionOnceWithItsMostSignificantSection) {
    labelFullTicks();
    const auto made = make(LATITUDE);
    EXPECT_EQ(texts(made->getFullDegreeLabels()), (std::vector<std::string>{"50°"}));
    // 50' belongs to 49°50', so it comes before 10' and 20'. The minute label at 50°00' is missing
    // because the degree label has that place.
    EXPECT_EQ(texts(made->getFullMinuteLabels()), (std::vector<std::string>{"50'", "10'", "20'"}));
    EXPECT_TRUE(made->getFullSecondLabels().empty());
}

TEST_F(GraduationLabels, OfEachSectionStandAtTheMultiplesOfItsOwnInterval) {
    // Minutes every minute and seconds every 25 seconds, from 50°00' to 50°10': a walk by 25 seconds alone would meet
    // whole minutes only at 5' and 10'. 50°00' is a whole degree, which no minute label takes; of the 25 multiples of
    // 25 seconds, the three whole minutes among them are the minutes'.
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, 5 * kSecond, 2.0);
    ticks.defs[FULL_TICK].setMinuteLabelDef(labelDef(kMinute));
    ticks.defs[FULL_TICK].setSecondLabelDef(labelDef(25 * kSecond));
    // A one-sided direction gives one label for each position; a centred one would double both
    // counts below.
    const auto made = graduation(chart, LATITUDE, {2.0, 50.0}, {2.0, 50 + 10 / 60.0}, ORVENSubGrad::RIGHT_OVER, ticks);
    // Minutes 1 to 10. No degree labels are enabled, so 50°00' stays without a label.
    EXPECT_EQ(made->getFullMinuteLabels().size(), 10u);
    EXPECT_EQ(made->getFullSecondLabels().size(), 22u);
}

TEST_F(GraduationLabels, WriteOnlyTheirOwnPartInTheFormatOfTheirDefinition) {
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, 10 * kSecond, 2.0);
    ticks.defs[FULL_TICK].setDegreeLabelDef(labelDef(10 * kMinute, ORVENCoordUtil::DEG_MIN));
    SubGradLabelDef seconds = labelDef(30 * kSecond);
    seconds.setPrecision(0);
    ticks.defs[FULL_TICK].setSecondLabelDef(seconds);
    // The line runs from 49°59'52.8" to 50°10'36", so it holds 50°00' and 50°10' but no other
    // multiple of 10 minutes.
    const auto made =
        graduation(chart, LATITUDE, {2.0, 49.998}, {2.0, 50 + 10.6 / 60}, ORVENSubGrad::RIGHT_OVER, ticks);
    // In degrees and minutes a whole degree drops its zero minutes, hence "50°" beside "50°10'".
    EXPECT_EQ(texts(made->getFullDegreeLabels()), (std::vector<std::string>{"50°", "50°10'"}));
    const std::vector<std::string> secondTexts = texts(made->getFullSecondLabels());
    // Of the 22 multiples of 30 seconds on the line, the 11 whole minutes get no seconds label,
    // although minute labels are not enabled. The other 11 all read 30".
    ASSERT_EQ(secondTexts.size(), 11u);
    EXPECT_EQ(secondTexts.front(), "30\"");
    EXPECT_EQ(secondTexts[1], "30\"");
}

TEST_F(GraduationLabels, OfMoreProminentTicksWinByTheTypeTheirDefinitionsHold) {
    labelFullTicks();
    // The copy brings the full ticks' type and degree label along, so the type is set again on the
    // next line.
    ticks.defs[HALF_TICK] = ticks.defs[FULL_TICK];
    ticks.defs[HALF_TICK].setTickType(HALF_TICK);
    ticks.defs[HALF_TICK].setMinuteLabelDef(labelDef(5 * kMinute));
    {
        const auto made = make(LATITUDE);
        EXPECT_TRUE(made->getHalfDegreeLabels().empty());
        // Half ticks would label 50', 55', 05', 10', 15' and 20'; the full ticks take 50', 10' and
        // 20' from them.
        EXPECT_EQ(texts(made->getHalfMinuteLabels()), (std::vector<std::string>{"55'", "05'", "15'"}));
    }
    // A definition of half ticks that says it is one of full ticks gives way to extended ticks only.
    ticks.defs[HALF_TICK].setTickType(FULL_TICK);
    // The half ticks no longer yield to the full ones, so all six minutes are labelled twice or
    // once, but none is dropped.
    EXPECT_EQ(texts(make(LATITUDE)->getHalfMinuteLabels()).size(), 6u);

    // This copy still says FULL_TICK, yet its labels win over those of the full ticks: extended
    // ticks come first by their slot, and the other two give way to them.
    ticks.defs[EXTENDED_TICK] = ticks.defs[FULL_TICK];
    const auto made = make(LATITUDE);
    EXPECT_EQ(texts(made->getExtendedDegreeLabels()), (std::vector<std::string>{"50°"}));
    EXPECT_EQ(texts(made->getExtendedMinuteLabels()), (std::vector<std::string>{"50'", "10'", "20'"}));
    EXPECT_TRUE(made->getFullDegreeLabels().empty());
    EXPECT_TRUE(made->getFullMinuteLabels().empty());
    EXPECT_EQ(texts(made->getHalfMinuteLabels()), (std::vector<std::string>{"55'", "05'", "15'"}));
}

TEST_F(GraduationLabels, OfExtendedTicksAloneAreMadeWhateverTypeTheirDefinitionHolds) {
    labelFullTicks();
    ticks.defs[EXTENDED_TICK] = ticks.defs[FULL_TICK];
    // The label definitions inside stay enabled, but a disabled tick definition makes no labels.
    ticks.defs[FULL_TICK].enable(false);
    const auto made = make(LATITUDE);
    EXPECT_EQ(texts(made->getExtendedMinuteLabels()).size(), 3u);
    for (const TICK_TYPE type : {HALF_TICK, FULL_TICK}) {
        for (const LABEL_SECTION section : {DEGREES, MINUTES, SECONDS})
            EXPECT_TRUE(made->getLabels(type, section).empty());
    }
}

TEST_F(GraduationLabels, StandBeyondTheOuterEndOfTheirTicks) {
    for (const HEMISPHERE_TYPE type : {LATITUDE, LONGITUDE}) {
        labelFullTicks(type);
        for (const Direction direction : {ORVENSubGrad::RIGHT_OVER, ORVENSubGrad::LEFT_UNDER, ORVENSubGrad::CENTRE}) {
            const auto made = make(type, direction);
            ORVENPen pen;
            const Polyline& baseline = made->getBaseline(pen)->getPoints();
            const auto& labels = made->getFullMinuteLabels();
            // A centred tick has an outer end on each side, so the three positions 50', 10' and
            // 20' give six labels.
            ASSERT_EQ(labels.size(), direction == ORVENSubGrad::CENTRE ? 6u : 3u);
            for (const auto& label : labels) {
                const Reading reading(*label, chart.mm());
                // Across the baseline: east of a meridian, north of a parallel, for a positive offset.
                const Vector centre = reading.centre - Vector(baseline.front());
                // Meridians and parallels are straight and parallel to the axes on this Mercator
                // chart, so a single coordinate measures the distance from the baseline.
                const double across = type == LATITUDE ? centre.x : centre.y;
                const double side = direction == ORVENSubGrad::RIGHT_OVER   ? 1.0
                                    : direction == ORVENSubGrad::LEFT_UNDER ? -1.0
                                                                            : 0.0;
                // Labels of centred ticks lie on both sides, so for them just the distance is
                // checked, not the side.
                if (side != 0.0) {
                    EXPECT_GT(across * side, chart.mm(2.5)) << reading.text;
                }
                // The ticks end 2 mm from the baseline. A label's centre beyond 2.5 mm has cleared
                // the tip, and below 12 mm it still stands beside its own tick.
                EXPECT_GT(std::abs(across), chart.mm(2.5)) << reading.text;
                EXPECT_LT(std::abs(across), chart.mm(12)) << reading.text;
            }
        }
    }
}

TEST_F(GraduationLabels, ReadTheValuesOfTheirGraduationWhateverTypeTheirTickDefinitionHolds) {
    // Ticks of longitude along a meridian: the labels still read latitudes, beside the baseline.
    ticks.defs[FULL_TICK] = tickDef(LONGITUDE, FULL_TICK, 10 * kMinute, 2.0);
    SubGradLabelDef degrees = labelDef(kDegree);
    degrees.enableHemiMarks(LATITUDE, true);
    ticks.defs[FULL_TICK].setDegreeLabelDef(degrees);
    ticks.defs[FULL_TICK].setMinuteLabelDef(labelDef(10 * kMinute));
    const auto made = make(LATITUDE);
    EXPECT_EQ(texts(made->getFullDegreeLabels()), (std::vector<std::string>{"50°N"}));
    EXPECT_EQ(texts(made->getFullMinuteLabels()), (std::vector<std::string>{"50'", "10'", "20'"}));
    ORVENPen pen;
    // One x serves for the whole meridian on a Mercator chart. A label placed by taking 50° for a
    // longitude would lie far outside the 12 mm.
    const double meridian = made->getBaseline(pen)->getPoints().front()[0];
    for (const LABEL_SECTION section : {DEGREES, MINUTES}) {
        for (const auto& label : made->getLabels(FULL_TICK, section))
            EXPECT_LT(std::abs(Reading(*label, chart.mm()).centre.x - meridian), chart.mm(12));
    }
}

TEST_F(GraduationLabels, StackTheirPartsAlongAMeridianWhenPerpendicular) {
    ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, 10 * kMinute, 2.0);
    SubGradLabelDef degrees = labelDef(10 * kMinute, ORVENCoordUtil::DEG_MIN);
    // The position is a copy and must be set back after the change of orientation.
    CLabelPosAttr position = degrees.getLabelPosition();
    position.setLabelOrientation(CLabelPosAttr::PERPENDICULAR);
    degrees.setLabelPosition(position);
    // Both marks are switched on because the same definition is used below for a latitude and then
    // for a longitude graduation.
    degrees.enableHemiMarks(LATITUDE, true);
    degrees.enableHemiMarks(LONGITUDE, true);
    ORVENFont2 letters;
    letters.setSize(1.5);
    degrees.setFont(HEMISPHERE, letters);
    ticks.defs[FULL_TICK].setDegreeLabelDef(degrees);

    const auto alongMeridian = make(LATITUDE);
    const ORVENText& stacked = alongMeridian->getFullDegreeLabels().front()->getText();
    // An escape of this kind takes exactly four hex digits, so the text is 49°, a line separator,
    // 50', a line separator and N. The first label is that of 49°50', where the line starts.
    EXPECT_EQ(stacked.getString().utf8(), "49°\u202850'\u2028N");
    // The last character is the hemisphere letter, which must have the size set for its own
    // section.
    EXPECT_EQ(stacked.getFont(stacked.length() - 1).getSize(), 1.5);

    ticks.defs[FULL_TICK].setHemiType(LONGITUDE);
    const auto alongParallel = make(LONGITUDE);
    // Along a parallel the same orientation keeps the parts on one line, without separators.
    EXPECT_EQ(alongParallel->getFullDegreeLabels().front()->getText().getString().utf8(), "1°50'E");
}

/// Along 71°18' W off Valparaíso, at precision 0, with leading zeros.
class LabelsAtHalves : public testing::Test {
protected:
    /// The texts of a latitude graduation from `north` to `south` degrees with one label definition of `section`.
    std::vector<std::string> sortedTexts(LABEL_SECTION section, SubGradLabelDef def, double north, double south) {
        // The definition is passed by value, so these settings do not reach the caller's copy.
        def.setPrecision(0);
        def.setLeadingZeros(true);
        Ticks ticks(LATITUDE);
        ticks.defs[FULL_TICK] = tickDef(LATITUDE, FULL_TICK, def.getInterval(), 2.0);
        // Knows two slots: minutes, or else seconds. The `section` passed in must be one of these,
        // as the labels are read back under it.
        section == MINUTES ? ticks.defs[FULL_TICK].setMinuteLabelDef(def)
                           : ticks.defs[FULL_TICK].setSecondLabelDef(def);
        const auto made = graduation(chart, LATITUDE, {-71.3, north}, {-71.3, south}, ORVENSubGrad::RIGHT_OVER, ticks);
        std::vector<std::string> texts;
        for (const auto& label : made->getLabels(FULL_TICK, section))
            texts.push_back(label->getText().getString().utf8());
        // Sorted as text and not by place; the expected lists have to be sorted the same way,
        // duplicates included.
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    static std::string twoDigits(long value, const char* symbol) {
        return (value < 10 ? "0" : "") + std::to_string(value) + symbol;
    }

    Chart chart{mercator(0, -33), 25'000, box(-71.4, -33.6, -71.2, -32.9)};
};

TEST_F(LabelsAtHalves, RoundEachHalfSecondAwayFromZero) {
    // Every 7.5 seconds from 33°08' S to 33°09' S; the whole minutes are no seconds' labels.
    std::vector<std::string> expected;
    // Works in tenths of a second, where adding 5 before the integer division rounds a half
    // upward: 75 gives 08 and 225 gives 23. The latitudes are negative, so a rounding toward the
    // greater value would give 07 instead.
    for (long tenths = 75; tenths < 600; tenths += 75) expected.push_back(twoDigits((tenths + 5) / 10, "\""));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sortedTexts(SECONDS, labelDef(7500), -(33 + 8 / 60.0), -(33 + 9 / 60.0)), expected);
    EXPECT_EQ(expected, (std::vector<std::string>{"08\"", "15\"", "23\"", "30\"", "38\"", "45\"", "53\""}));
}

TEST_F(LabelsAtHalves, RoundEachHalfMinuteAwayFromZero) {
    // Every 30 seconds from 33° S to 33°30' S in degrees and minutes: 33°00' is a whole degree, which no minute label
    // takes, and 33°02.5' reads 03'.
    std::vector<std::string> expected;
    // Each minute from 01' to 30' is expected twice: the 1st half minute rounds up to 01' and the
    // 2nd is 01' itself.
    for (long halves = 1; halves <= 60; ++halves) expected.push_back(twoDigits((halves + 1) / 2, "'"));
    std::sort(expected.begin(), expected.end());
    // The line reaches a little beyond 33°00' and 33°30', so that a rounding error in the
    // projection cannot drop the last position.
    EXPECT_EQ(sortedTexts(MINUTES, labelDef(30 * kSecond, ORVENCoordUtil::DEG_MIN), -32.9999, -33.5001), expected);
}

TEST(LabelsOverTheDateLine, ReadTheirOwnLongitudes) {
    // The projection is centred on 180°, so x grows steadily across the date line and sorting by
    // it gives the order from west to east.
    Chart chart(mercator(180, -17), 100'000, box(179.4, -17.6, -179.4, -17.0));
    Ticks ticks(LONGITUDE);
    ticks.defs[FULL_TICK] = tickDef(LONGITUDE, FULL_TICK, kMinute, 2.0);
    ticks.defs[FULL_TICK].setDegreeLabelDef(labelDef(5 * kMinute, ORVENCoordUtil::DEG_MIN));
    ticks.defs[FULL_TICK].setMinuteLabelDef(labelDef(kMinute));
    const auto made = graduation(chart, LONGITUDE, {179.61, -17.3}, {-179.63, -17.3}, ORVENSubGrad::RIGHT_OVER, ticks);

    // From 179°37' E through 180° to 179°38' W.
    std::vector<std::pair<double, std::string>> placed;
    for (LABEL_SECTION section : {DEGREES, MINUTES}) {
        for (const auto& label : made->getLabels(FULL_TICK, section)) {
            const Reading reading(*label, chart.mm());
            placed.emplace_back(reading.centre.x, reading.text);
        }
    }
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> read, expected;
    for (const auto& [x, text] : placed) read.push_back(text);
    const auto labelOf = [](int minutes) {
        // Pads to two digits, so 5 minutes would read 05'.
        const std::string twoDigits = (minutes < 10 ? "0" : "") + std::to_string(minutes) + "'";
        // Multiples of 5 minutes carry the degrees as well, since the degree labels take those
        // positions: 40 gives 179°40', 41 gives 41'.
        return minutes % 5 ? twoDigits : "179°" + twoDigits;
    };
    for (int minute = 37; minute < 60; ++minute) expected.push_back(labelOf(minute));
    expected.push_back("180°");
    // West of Greenwich the longitudes shrink on the way east, so the minutes count down. The date
    // line itself is one label, and no hemisphere marks are enabled to tell the sides apart.
    for (int minute = 59; minute >= 38; --minute) expected.push_back(labelOf(minute));
    EXPECT_EQ(read, expected);
}

}  // namespace
