/*
 * Draws regular and sliding scale bars onto a recording canvas and compares the recorded lines,
 * pens and texts with the geometry and labels that the bars themselves hand out. Most tests change
 * the shared settings, create a bar from them on the fixture's chart, pass it through `drawn` and
 * look at the returned canvas and at `status`. They find things by drawing order: the two
 * horizontal lines come first, then major and minor ticks, then dicing; among the texts, major
 * labels come just before the minor ones, which are last. Expected label texts come from a table
 * or from integer arithmetic, so that no floating-point formatting takes part in the expectation.
 */
#include <random>

#include "orven/scalebar/drawing_tools.h"
#include "tests/scalebar/bars.h"
#include "tests/support/files.h"
#include "tests/support/recording_canvas.h"

using namespace orven;
using namespace orven::test;

namespace {

// Shared state of the tests: `settings` has to be filled in before `create`, and `status` holds
// the result of the latest `drawn` call, so a test that draws twice sees the second result there.
class ScaleBarDrawing : public testing::Test {
protected:
    /// The lines and texts of the bar as the tool draws them, shown at `displayScale`.
    RecordingCanvas drawn(const ORVENScaleBarRegular& bar, const ORVENDisplayAttributes* attributes = nullptr,
                          double displayScale = 50'000) {
        RecordingCanvas canvas;
        const ORVENCompoundDrawingTool view(canvas, displayScale);
        // Starts as true so that the expectation below proves that the tool itself set it to
        // false; the tests here run it on bars that display and on one that stops with an error,
        // and both must clear it.
        bool isDrawn = true;
        // The tool's result goes into the fixture rather than into an expectation here, because
        // some tests want a particular error code.
        status = ORVENScaleBarRegularDrawingTool(view).display(bar, false, isDrawn, attributes);
        EXPECT_FALSE(isDrawn);
        return canvas;
    }

    std::vector<Polyline> linesOf(const RecordingCanvas& canvas, size_t from, size_t count) {
        std::vector<Polyline> lines;
        for (size_t i = from; i < from + count; ++i) lines.push_back(canvas.lines.at(i).points);
        return lines;
    }

    // The chart has the same scale as the default `displayScale` of `drawn`, so pens are recorded
    // at their own thickness unless a test asks for another display scale.
    Chart chart{mercator(), 50'000, box(-0.1, -0.1, 0.1, 0.1)};
    RegularBar settings;
    // Not a success value, so a test that expects 0 cannot pass without having drawn.
    long status = -1;
};

// Turns by 90 degrees about the origin, (x, y) to (-y, x), in whole numbers of sign and swap,
// without the rounding of a sine and cosine. The braced pair is built in full before it is
// assigned, so both coordinates are read from the old point.
Polyline turnedQuarter(Polyline line) {
    for (Point& point : line) point = {-point[1], point[0]};
    return line;
}

TEST_F(ScaleBarDrawing, TurnsWhatItDrawsAndLeavesTheBarAsItIs) {
    settings.angle = 90;
    const auto bar = settings.create(chart.map);
    // A copy taken before drawing, against which the bar's own geometry is compared afterwards:
    // the angle may only show on the canvas, never in what the bar stores.
    const ORVENScaleBar::Lines stored = bar->getHorizontalGeom();
    const RecordingCanvas canvas = drawn(*bar);
    EXPECT_EQ(status, 0);
    for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(isNear(canvas.lines[i].points, turnedQuarter(stored[i]), 1e-6));
    EXPECT_TRUE(isNear(canvas.lines[2].points, turnedQuarter(bar->getMajorGeom()[0]), 1e-6));
    EXPECT_EQ(bar->getHorizontalGeom(), stored);
    const auto& layout = dynamic_cast<const ORVENPointJustLayout&>(canvas.labels.front().getLayout());
    EXPECT_EQ(layout.getAngle(), 90);
}

TEST_F(ScaleBarDrawing, HandsOutTurnedGeometryForNegativeAnglesToo) {
    // Both signs are tried because a mix-up of direction would not show at 0 degrees, and an angle
    // dropped or made positive would show only at the negative one.
    for (const double angle : {30.0, -30.0}) {
        settings.angle = angle;
        const auto bar = settings.create(chart.map);
        ORVENScaleBarRegular::LineGeometries lines;
        ORVENPen pen;
        ASSERT_EQ(bar->getHorizontalLineGeom(lines, pen), 0);
        // `getHorizontalGeom` gives the unturned line, while `getHorizontalLineGeom` above has
        // already applied the angle; the test turns the former by hand to get the latter.
        const Point& end = bar->getHorizontalGeom()[0][1];
        const double a = toRadians(angle);
        // Counterclockwise rotation about the origin: a point (1000, 0) goes to about (866, 500)
        // at 30 degrees and to (866, -500) at -30.
        const Point turned{end[0] * std::cos(a) - end[1] * std::sin(a), end[0] * std::sin(a) + end[1] * std::cos(a)};
        EXPECT_TRUE(isNear(Vector(lines.front()->getPoints()[1]), Vector(turned))) << angle;

        ORVENSList<ORVENType<ORVENName>> labels;
        ASSERT_EQ(bar->getLabelsMajor(labels), 0);
        EXPECT_EQ(dynamic_cast<const ORVENPointJustLayout&>(labels.front()->getLayout()).getAngle(), angle);
    }
}

TEST_F(ScaleBarDrawing, ScalesLinePensToTheDisplayUnlessTheyAreOfConstantSize) {
    settings.pen.setThicknessMM(0.5);
    settings.dicingPen.setThicknessMM(0.3);
    settings.pattern = ORVENScaleBarRegular::SIMPLE;
    const auto bar = settings.create(chart.map);
    ORVENDisplayAttributes constant;
    constant.setConstantSize(true);
    // The display scale is half the chart's 50'000, so lines are shown twice as thick: 0.5 mm
    // becomes 1.0. With constant size the factor is left out and 0.5 stays.
    const RecordingCanvas enlarged = drawn(*bar, nullptr, 25'000), fixed = drawn(*bar, &constant, 25'000);
    EXPECT_DOUBLE_EQ(enlarged.lines.front().pen.getThickness(), 1.0);
    EXPECT_DOUBLE_EQ(fixed.lines.front().pen.getThickness(), 0.5);
    // Dicing is drawn last, so the back of the list is a dicing segment. Its pen keeps 0.3 in both
    // drawings, unlike the pen of the bar's lines.
    EXPECT_DOUBLE_EQ(enlarged.lines.back().pen.getThickness(), 0.3) << "the dicing";
    EXPECT_DOUBLE_EQ(fixed.lines.back().pen.getThickness(), 0.3);
}

TEST_F(ScaleBarDrawing, WritesLabelsInTheSectionsPatternWithTheBarsSymbols) {
    settings.major = section(ORVENScaleBarSection::MAJOR, 3, 1.5, 1.5);
    settings.minor = section(ORVENScaleBarSection::MINOR, 1, 1, 1);
    settings.units = unitsIn("nm");
    const struct {
        // `precision` is the number of decimals the value is rounded to, `trailingZeros` how many
        // of them stay even if they are zeros. With 2 and 0, 3.00 loses its zeros and the point as
        // well and is written as 3; with precision 0, 1.5 rounds up to 2.
        short precision, trailingZeros;
        const char* separator;
        bool appendUnits;
        std::vector<std::string> texts;
    } cases[] = {{2, 2, ".", false, {"1.50", "3.00"}},
                 {2, 0, ".", false, {"1.5", "3"}},
                 {0, 0, ".", false, {"2", "3"}},
                 {2, 2, ",", true, {"1,50nm", "3,00nm"}},
                 {4, 4, ".", false, {"1.5000", "3.0000"}}};
    for (const auto& [precision, trailingZeros, separator, appendUnits, texts] : cases) {
        settings.major.setPrecision(precision);
        settings.major.setTrailingZeros(trailingZeros);
        settings.symbols.setDecimalSep(separator);
        settings.appendUnits = appendUnits;
        const auto bar = settings.create(chart.map);
        const std::vector<std::string> written = drawn(*bar).texts();
        // The minor section of length 1 and spacing 1 has two labels, at its start and end, and
        // they are the last two texts. The two before them are the major labels 1.5 and 3.
        EXPECT_EQ(std::vector(written.end() - 4, written.end() - 2), texts) << precision << trailingZeros;
    }
}

/// The texts of a section's labels as the tool draws them and as the bar hands them out.
struct SectionTexts {
    // The two lists may differ for the same bar: drawn texts follow the section's precision and
    // trailing zeros, handed-out ones have up to three decimals and no trailing zeros whatever the
    // section says. So 0.00025 at four decimals is drawn as 0.0003 and handed out as 0.
    std::vector<std::string> drawn, handedOut;
    friend bool operator==(const SectionTexts&, const SectionTexts&) = default;
};

// Lets a failed comparison print both lists, each text in quotes and the lists parted by a bar,
// instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const SectionTexts& texts) {
    for (const auto* list : {&texts.drawn, &texts.handedOut}) {
        for (const std::string& text : *list) out << '"' << text << "\" ";
        out << "| ";
    }
    return out;
}

TEST_F(ScaleBarDrawing, WritesEachLabelsTrueValueRoundedHalfUpInDecimal) {
    // The minor section lies left of the zero and the major one right of it. Each value after the first of its
    // section carries 0.0001, which no label shows and which moves no rounding; the first value of the major section
    // is its spacing. Half of the last digit shown rounds up, though the double of 0.15 or 0.0075 lies just below it.
    const struct {
        const char* unit;
        ORVENScaleBarSection::SectionType type;
        double length, spacing;
        short precision, trailingZeros;
        // Both texts are rounded from the value itself and not from one another: 0.00745 at three
        // decimals gives 0.007, whereas rounding first to 0.0075 and then again would give 0.008.
        SectionTexts texts;
    } cases[] = {
        {"nm",
         ORVENScaleBarSection::MINOR,
         0.5,
         0.125,
         2,
         2,
         {{"0.00", "0.13", "0.25", "0.38", "0.50"}, {"0", "0.125", "0.25", "0.375", "0.5"}}},
        {"m",
         ORVENScaleBarSection::MINOR,
         0.45,
         0.15,
         1,
         0,
         {{"0", "0.2", "0.3", "0.5"}, {"0", "0.15", "0.3", "0.45"}}},
        {"km",
         ORVENScaleBarSection::MINOR,
         0.0021,
         0.0007,
         3,
         3,
         {{"0.000", "0.001", "0.001", "0.002"}, {"0", "0.001", "0.001", "0.002"}}},
        {"km",
         ORVENScaleBarSection::MINOR,
         3,
         1,
         5,
         5,
         {{"0.00000", "1.00000", "2.00000", "3.00000"}, {"0", "1", "2", "3"}}},
        // The first digit that is not shown is a 4 or a 5, at two to five decimals.
        {"km", ORVENScaleBarSection::MINOR, 0.11495, 0.11495, 2, 2, {{"0.00", "0.11"}, {"0", "0.115"}}},
        {"km", ORVENScaleBarSection::MINOR, 0.145, 0.145, 2, 2, {{"0.00", "0.15"}, {"0", "0.145"}}},
        {"km", ORVENScaleBarSection::MINOR, 0.0014, 0.0014, 3, 3, {{"0.000", "0.001"}, {"0", "0.001"}}},
        {"km", ORVENScaleBarSection::MINOR, 0.0015, 0.0015, 3, 3, {{"0.000", "0.002"}, {"0", "0.002"}}},
        {"km", ORVENScaleBarSection::MINOR, 0.00045, 0.00045, 3, 0, {{"0", "0"}, {"0", "0"}}},
        {"km", ORVENScaleBarSection::MINOR, 0.0054, 0.0054, 3, 3, {{"0.000", "0.005"}, {"0", "0.005"}}},
        {"km", ORVENScaleBarSection::MINOR, 0.00024, 0.00024, 4, 4, {{"0.0000", "0.0002"}, {"0", "0"}}},
        {"km", ORVENScaleBarSection::MINOR, 0.00025, 0.00025, 4, 4, {{"0.0000", "0.0003"}, {"0", "0"}}},
        {"km", ORVENScaleBarSection::MINOR, 0.00144, 0.00144, 4, 4, {{"0.0000", "0.0014"}, {"0", "0.001"}}},
        {"km", ORVENScaleBarSection::MINOR, 0.00154, 0.00154, 4, 4, {{"0.0000", "0.0015"}, {"0", "0.002"}}},
        {"km", ORVENScaleBarSection::MINOR, 0.000014, 0.000014, 5, 5, {{"0.00000", "0.00001"}, {"0", "0"}}},
        {"km", ORVENScaleBarSection::MINOR, 0.000015, 0.000015, 5, 5, {{"0.00000", "0.00002"}, {"0", "0"}}},
        // The first label of a section carries nothing, and rounds the same way.
        {"km", ORVENScaleBarSection::MAJOR, 0.3, 0.15, 1, 1, {{"0.2", "0.3"}, {"0.15", "0.3"}}},
        {"km", ORVENScaleBarSection::MAJOR, 0.015, 0.0075, 3, 0, {{"0.008", "0.015"}, {"0.008", "0.015"}}},
        {"km", ORVENScaleBarSection::MAJOR, 0.0149, 0.00745, 3, 0, {{"0.007", "0.015"}, {"0.007", "0.015"}}},
        {"km", ORVENScaleBarSection::MAJOR, 1.999, 0.9995, 3, 3, {{"1.000", "1.999"}, {"1", "1.999"}}},
        // Long values keep their decimals: a double holds fifteen digits.
        {"m",
         ORVENScaleBarSection::MAJOR,
         200000000.125,
         100000000.0625,
         3,
         3,
         {{"100000000.063", "200000000.125"}, {"100000000.063", "200000000.125"}}},
        {"m",
         ORVENScaleBarSection::MAJOR,
         325946139.035,
         162973069.5175,
         4,
         4,
         {{"162973069.5175", "325946139.0350"}, {"162973069.518", "325946139.035"}}},
        {"m",
         ORVENScaleBarSection::MAJOR,
         204142729.2270482,
         102071364.6135241,
         6,
         6,
         {{"102071364.613524", "204142729.227048"}, {"102071364.614", "204142729.227"}}},
    };
    for (const bool withDecimalComma : {false, true}) {
        std::optional<DecimalCommaLocale> locale;
        // The locale has to be in place before the symbols and bars of the round are made, and the
        // optional ends it with the round, so that it does not reach the next one.
        if (withDecimalComma) locale.emplace();
        settings.symbols = CGlobalLabelDef();
        for (const auto& [unit, type, length, spacing, precision, trailingZeros, texts] : cases) {
            const bool isMajor = type == ORVENScaleBarSection::MAJOR;
            settings.units = unitsIn(unit);
            // The section that is not under test gets plain values, so that the bar is complete.
            // The labels of that section are counted below but not compared.
            settings.major =
                isMajor ? section(type, length, spacing, spacing) : section(ORVENScaleBarSection::MAJOR, 5, 1, 5);
            settings.minor =
                isMajor ? section(ORVENScaleBarSection::MINOR, 1, 0.1, 1) : section(type, length, spacing, spacing);
            // A reference into `settings`, so that precision and trailing zeros reach the bar,
            // which is created only afterwards.
            ORVENScaleBarSection& tested = isMajor ? settings.major : settings.minor;
            tested.setPrecision(precision);
            tested.setTrailingZeros(trailingZeros);
            const auto bar = settings.create(chart.map);
            const std::vector<std::string> written = drawn(*bar).texts();
            // The minor labels come last, and the major ones before them.
            const auto minors = static_cast<long>(bar->getMinorLabels().size());
            // Counts are signed because they are subtracted from iterators. With 5 major and 11
            // minor labels, say, the major ones would start 16 texts before the end and stop 11
            // before it.
            const auto majors = static_cast<long>(bar->getMajorLabels().size());
            SectionTexts found;
            found.drawn = isMajor ? std::vector(written.end() - minors - majors, written.end() - minors)
                                  : std::vector(written.end() - minors, written.end());
            ORVENSList<ORVENType<ORVENName>> labels;
            ASSERT_EQ(isMajor ? bar->getLabelsMajor(labels) : bar->getLabelsMinor(labels), 0);
            for (const auto& label : labels) found.handedOut.push_back(label->getText().getString().utf8());
            SectionTexts expected = texts;
            if (withDecimalComma) {
                for (auto* list : {&expected.drawn, &expected.handedOut}) {
                    // The table is written with points; under the comma locale the digits must
                    // stay the same and only the separator may change, in both lists.
                    for (std::string& text : *list) std::replace(text.begin(), text.end(), '.', ',');
                }
            }
            EXPECT_EQ(found, expected) << unit << " " << spacing << " at " << precision
                                       << (withDecimalComma ? " with a decimal comma" : "");
        }
    }
}

/// A decimal number of at most fifteen digits, held exactly: `digits` / 10^`decimals`.
struct Exact {
    // Being an integer, it can be doubled or cut at any decimal without error: 0.0075 is 75 with 4
    // decimals, although no double has exactly that value.
    int64_t digits;
    int decimals;
};

// Gives 1 for an exponent of zero or less. An `int64_t` holds powers up to the 18th, far above
// what is asked for here.
int64_t powerOfTen(int exponent) {
    int64_t power = 1;
    while (exponent-- > 0) power *= 10;
    return power;
}

/// `value` rounded half up to `decimals` and written with them, less the trailing zeros beyond the first `kept`.
std::string halfUp(Exact value, int decimals, int kept) {
    // Works on non-negative values. For 0.0075 at 3 decimals with none kept, `hidden` is 10, 75 /
    // 10 gives 7, and the remainder 5, doubled, reaches 10 and adds 1, so `shown` is 8. That is
    // padded to 008 and written as 0.008.
    int64_t shown = value.digits;
    if (decimals >= value.decimals) {
        shown *= powerOfTen(decimals - value.decimals);
    } else {
        const int64_t hidden = powerOfTen(value.decimals - decimals);
        // The remainder is doubled rather than `hidden` halved, so a tie is recognised in integers
        // and goes up.
        shown = shown / hidden + (shown % hidden * 2 >= hidden ? 1 : 0);
    }
    std::string fraction = decimals > 0 ? std::to_string(shown % powerOfTen(decimals)) : "";
    // `std::to_string` drops leading zeros, so without the padding 1.05 would come out as 1.5. At
    // zero decimals the fraction is empty and nothing is inserted.
    fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), '0');
    while (fraction.size() > static_cast<size_t>(kept) && fraction.ends_with('0')) fraction.pop_back();
    const std::string whole = std::to_string(shown / powerOfTen(decimals));
    return fraction.empty() ? whole : whole + "." + fraction;
}

TEST_F(ScaleBarDrawing, WritesRandomLabelsAsDecimalHalfUpOfTheirValue) {
    // Spacings of up to fourteen digits, from a millionth to a thousand million, with 0 to 6 decimals, shown at 0 to
    // 6; the first digit not shown is a 4 or a 5 half the time. Each bar has two major labels, its spacing and twice
    // it, which carries the addition.
    std::mt19937_64 random(31);
    const auto below = [&](int64_t end) { return std::uniform_int_distribution<int64_t>(0, end - 1)(random); };
    size_t compared = 0;
    for (const bool withDecimalComma : {false, true}) {
        std::optional<DecimalCommaLocale> locale;
        if (withDecimalComma) locale.emplace();
        settings.symbols = CGlobalLabelDef();
        settings.minor = section(ORVENScaleBarSection::MINOR, 1, 1, 1);
        for (int bar = 0; bar < 2500; ++bar) {
            const auto decimals = static_cast<int>(below(7));
            // At most nine digits stand before the decimal point and fourteen in all. That keeps
            // the doubled value exact in a double's digits, and scaling it to six decimals in
            // `halfUp` well inside `int64_t`.
            const auto digitCount = static_cast<int>(1 + below(std::min(14, decimals + 9)));
            // The lower bound is a one followed by zeros, so the number has exactly `digitCount`
            // digits and is never zero, which would be no spacing.
            Exact spacing{powerOfTen(digitCount - 1) + below(9 * powerOfTen(digitCount - 1)), decimals};
            // `kept` is drawn from 0 to `precision`, since no more zeros can be kept than there
            // are decimals.
            const auto precision = static_cast<int>(below(7)), kept = static_cast<int>(below(precision + 1));
            if (precision < decimals && below(2)) {
                // The place value of the first digit that will not be shown. For 1.2345 at two
                // decimals it is 10: the digit there is 4, and choosing 5 adds (5 - 4) * 10,
                // giving 1.2355. The other digits stay as they were.
                const int64_t firstHidden = powerOfTen(decimals - precision - 1);
                spacing.digits += (4 + below(2) - spacing.digits / firstHidden % 10) * firstHidden;
            }
            // Both operands are integers that a double holds exactly, so the single division gives
            // the double nearest to the decimal value, the same as reading the number from text.
            const double value = static_cast<double>(spacing.digits) / static_cast<double>(powerOfTen(decimals));
            // A length of two and a half spacings leaves room for the labels at one and two
            // spacings. The spare half keeps rounding from losing the second label or adding a
            // third.
            settings.major = section(ORVENScaleBarSection::MAJOR, 2.5 * value, value, value);
            settings.major.setPrecision(static_cast<short>(precision));
            settings.major.setTrailingZeros(static_cast<short>(kept));
            const auto made = settings.create(chart.map);
            ASSERT_EQ(made->getMajorLabels().size(), 2U) << value;
            const std::vector<std::string> written = drawn(*made).texts();
            ORVENSList<ORVENType<ORVENName>> labels;
            ASSERT_EQ(made->getLabelsMajor(labels), 0);
            for (int64_t multiple = 1; multiple <= 2; ++multiple) {
                const Exact label{spacing.digits * multiple, decimals};
                // The first is the drawn text, with the section's own precision; the second is the
                // handed-out one, with three decimals and no zeros kept.
                std::string expected[] = {halfUp(label, precision, kept), halfUp(label, 3, 0)};
                if (withDecimalComma) {
                    for (std::string& text : expected) std::replace(text.begin(), text.end(), '.', ',');
                }
                const size_t index = static_cast<size_t>(multiple) - 1;
                // The last four texts are two major and two minor labels, so the major ones begin
                // four before the end.
                EXPECT_EQ(written.at(written.size() - 4 + index), expected[0])
                    << spacing.digits << "e-" << decimals << " x" << multiple << " at " << precision;
                EXPECT_EQ(std::next(labels.begin(), static_cast<long>(index))->get()->getText().getString().utf8(),
                          expected[1])
                    << spacing.digits << "e-" << decimals << " x" << multiple << " handed out";
                ++compared;
            }
        }
    }
    // Two locales, 2500 bars each and two labels a bar make 10'000, so the test cannot pass by
    // comparing fewer.
    EXPECT_EQ(compared, 10'000U);
}

TEST_F(ScaleBarDrawing, PutsTheMapScaleIntoItsCaption) {
    settings.top.setLabel("Scale");
    settings.scaleInCaption = ORVENScaleBar::TOP;
    settings.bottom.enable(false);
    // A value that the next test shows to be refused for a caption in use; here it sits on a
    // disabled caption and must not matter.
    settings.bottom.setLabelJust(static_cast<ORVENScaleBarLabel::Justification>(9));
    const auto bar = settings.create(chart.map);
    bar->setMapScale(50'000.25);
    const std::vector<std::string> texts = drawn(*bar).texts();
    EXPECT_EQ(status, 0) << "a disabled caption is not checked";
    // The drawn caption shows the map scale with its decimals, while the one handed out further
    // down shows it rounded to a whole number.
    EXPECT_EQ(texts.front(), "Scale 1:50000.25");
    EXPECT_EQ(texts[1], "m");

    ORVENSList<ORVENName*> captions;
    EXPECT_EQ(bar->getCaptionTop(captions), 0);
    EXPECT_EQ(bar->getCaptionBottom(captions), 0);
    // The two getters add to the same list, so one entry means that the disabled bottom caption
    // added none.
    ASSERT_EQ(captions.size(), 1U);
    EXPECT_EQ(captions.front()->getText().getString().utf8(), "Scale 1:50000");
    // The list holds plain pointers and the caller owns the captions in it.
    delete captions.front();
}

TEST_F(ScaleBarDrawing, StopsAtACaptionWithABadJustification) {
    settings.top.setLabelJust(static_cast<ORVENScaleBarLabel::Justification>(9));
    const auto bar = settings.create(chart.map);
    // The refused caption stops the drawing before any text is written. `drawn` also sets
    // `status`, so it has to run before the next check.
    EXPECT_TRUE(drawn(*bar).labels.empty());
    EXPECT_EQ(status, status::kBadTopCaptionJustification);

    ORVENSList<ORVENName*> captions;
    EXPECT_EQ(bar->getScaleBarLabel(bar->getTopCaption(), captions), status::kBadTopCaptionJustification);
    EXPECT_TRUE(captions.empty());
}

/// The x of both ends and the y of each dicing segment that the canvas holds, drawn after the bar's lines and ticks.
std::vector<std::array<double, 3>> dicingOf(const ORVENScaleBarRegular& bar, const RecordingCanvas& canvas) {
    std::vector<std::array<double, 3>> segments;
    // Skips the two horizontal lines and one line for each tick. Only the y of the first end is
    // kept, so the bar has to be drawn at angle 0, where a segment is level.
    for (size_t i = 2 + bar.getMajorGeom().size() + bar.getMinorGeom().size(); i < canvas.lines.size(); ++i) {
        const Polyline& line = canvas.lines[i].points;
        segments.push_back({line[0][0], line[1][0], line[0][1]});
    }
    return segments;
}

TEST_F(ScaleBarDrawing, DicesEveryOtherIntervalFromItsPhase) {
    settings.pattern = ORVENScaleBarRegular::SIMPLE;
    const auto bar = settings.create(chart.map);
    using Segments = std::vector<std::array<double, 3>>;
    // Major intervals 0, 2 and 4, from the zero at -2000; minor ones whose count from the end is even.
    EXPECT_EQ(dicingOf(*bar, drawn(*bar)), (Segments{{-2000, -1000, 0},
                                                     {0, 1000, 0},
                                                     {2000, 3000, 0},
                                                     {-3000, -2900, 0},
                                                     {-2800, -2700, 0},
                                                     {-2600, -2500, 0},
                                                     {-2400, -2300, 0},
                                                     {-2200, -2100, 0}}));
    bar->setLeftOfOrigin(true);
    // With the flag set, the major intervals 1 and 3 are filled instead of 0, 2 and 4, while the
    // minor section keeps its five. The flag stays set for the checks that follow.
    EXPECT_EQ(dicingOf(*bar, drawn(*bar)).size(), 2U + 5U);

    bar->setPattern(ORVENScaleBarRegular::CHECKERED);
    const double upper = chart.mm() / 2;
    const Segments checkered = dicingOf(*bar, drawn(*bar));
    // A chequered bar has a segment for each interval, five major and ten minor, and tells
    // neighbours apart by the half they lie in, the sign of y.
    ASSERT_EQ(checkered.size(), 5U + 10U);
    EXPECT_EQ(checkered[0][2], -upper) << "major interval 0, of even parity, in the lower half";
    EXPECT_EQ(checkered[1][2], upper);

    ORVENScaleBarRegular::LineGeometries handedOut;
    ORVENPen pen;
    ASSERT_EQ(bar->getMajorDicingGeom(handedOut, pen), 0);
    ASSERT_EQ(handedOut.size(), 5U);
    EXPECT_EQ(handedOut.front()->getPoints()[0][1], upper) << "the hand-outs have the other phase";

    // These are copies, so switching off their dicing does nothing to the bar until they are set
    // again.
    ORVENScaleBarSection major = bar->getMajor(), minor = bar->getMinor();
    major.enableDicing(false);
    minor.enableDicing(false);
    bar->setMajor(major);
    bar->setMinor(minor);
    EXPECT_TRUE(dicingOf(*bar, drawn(*bar)).empty());
    // Dicing is on again for the major section, so the empty result below is due to the pattern
    // alone.
    bar->setMajor(settings.major);
    bar->setPattern(ORVENScaleBarRegular::NONE);
    EXPECT_TRUE(dicingOf(*bar, drawn(*bar)).empty());
}

TEST_F(ScaleBarDrawing, FillsAChequeredBarFromEndToEndInAlternateHalvesAcrossTheZeroToo) {
    // n major intervals and m minor ticks, so m - 1 minor intervals, on a bar of 6000 from -3000 to 3000; n + m odd
    // and even, with the minor section on either side.
    const struct {
        // Lengths of the two sections add up to 6000 in each row. In the first, 5000 / 1000 gives
        // 5 major intervals and 1000 / 100 gives 10 minor ones, which have 11 ticks.
        double majorLength, majorSpacing, minorLength, minorSpacing;
        size_t n, m;
    } cases[] = {
        {5000, 1000, 1000, 100, 5, 11}, {4000, 1000, 2000, 200, 4, 11}, {3000, 1000, 3000, 300, 3, 11},
        {4000, 1000, 2000, 500, 4, 5},  {3000, 1000, 3000, 750, 3, 5},  {2000, 1000, 4000, 1000, 2, 5},
        {1000, 1000, 5000, 2500, 1, 3},
    };
    settings.pattern = ORVENScaleBarRegular::CHECKERED;
    const double upper = chart.mm() / 2;
    for (const auto& [majorLength, majorSpacing, minorLength, minorSpacing, n, m] : cases) {
        for (const bool minorPosition : {true, false}) {
            for (const bool leftOfOrigin : {false, true}) {
                const std::string what = std::to_string(n) + " and " + std::to_string(m) +
                                         (minorPosition ? ", minor left" : ", minor right") +
                                         (leftOfOrigin ? ", left of origin" : "");
                settings.major = section(ORVENScaleBarSection::MAJOR, majorLength, majorSpacing, majorLength);
                settings.minor = section(ORVENScaleBarSection::MINOR, minorLength, minorSpacing, minorLength);
                settings.minorPosition = minorPosition;
                settings.leftOfOrigin = leftOfOrigin;
                const auto bar = settings.create(chart.map);
                ASSERT_EQ(bar->getMajorGeom().size(), n) << what;
                ASSERT_EQ(bar->getMinorGeom().size(), m) << what;
                ORVENScaleBarRegular::LineGeometries handedOut;
                ORVENPen pen;
                ASSERT_EQ(bar->getMajorDicingGeom(handedOut, pen), 0);
                // Adds to the list that already holds the major segments, which gives the same
                // order as on the canvas, major before minor. The comparison by index below relies
                // on that.
                ASSERT_EQ(bar->getMinorDicingGeom(handedOut, pen), 0);
                std::vector<std::array<double, 3>> drawnSegments = dicingOf(*bar, drawn(*bar)), handedOutSegments;
                for (const auto& line : handedOut) {
                    const Polyline points = line->getPoints();
                    handedOutSegments.push_back({points[0][0], points[1][0], points[0][1]});
                }
                ASSERT_EQ(drawnSegments.size(), n + m - 1) << what;
                // The major section keeps its phase: beside the zero its interval is the first, of parity 0, or, on
                // the left, the n-th, of parity n; the drawing puts the favoured parity in the upper half.
                const auto& besideTheZero = minorPosition ? drawnSegments[0] : drawnSegments[n - 1];
                // With 4 major intervals and the minor section on the right, the interval beside
                // the zero is favoured when `leftOfOrigin` is false; with 5 it is favoured when it
                // is true. `besideTheZero` refers into the list, so it must be read before the
                // sort below moves the segments.
                const bool isFavoured = leftOfOrigin == (minorPosition ? false : n % 2 == 1);
                EXPECT_EQ(besideTheZero[2], isFavoured ? upper : -upper) << what;
                for (size_t i = 0; i < drawnSegments.size(); ++i)
                    EXPECT_EQ(handedOutSegments.at(i)[2], -drawnSegments[i][2]) << what << ": the hand-outs' halves";
                for (auto* segments : {&drawnSegments, &handedOutSegments}) {
                    // Arrays compare by their first element first, so this puts the segments in
                    // order from left to right, whichever section they belong to.
                    std::sort(segments->begin(), segments->end());
                    EXPECT_EQ(segments->front()[0], -3000) << what;
                    EXPECT_EQ(segments->back()[1], 3000) << what;
                    for (size_t i = 1; i < segments->size(); ++i) {
                        // Each segment must start where the one before it ends, and the next line
                        // wants it in the other half. Together they rule out gaps, overlaps and
                        // two equal neighbours, also where the sections meet.
                        EXPECT_NEAR((*segments)[i][0], (*segments)[i - 1][1], 1e-9) << what << " " << i;
                        EXPECT_EQ((*segments)[i][2], -(*segments)[i - 1][2]) << what << " at " << (*segments)[i][0];
                    }
                }
            }
        }
    }
}

TEST_F(ScaleBarDrawing, FillsEveryOtherIntervalOfASimpleBarAcrossTheZeroToo) {
    // Four major intervals and eleven minor ticks, with the minor section right of the zero: the Metres sample.
    settings.pattern = ORVENScaleBarRegular::SIMPLE;
    settings.major = section(ORVENScaleBarSection::MAJOR, 4000, 1000, 1000);
    settings.minor = section(ORVENScaleBarSection::MINOR, 2000, 200, 1000);
    settings.minorPosition = false;
    for (const bool leftOfOrigin : {false, true}) {
        settings.leftOfOrigin = leftOfOrigin;
        const auto bar = settings.create(chart.map);
        std::vector<std::array<double, 3>> segments = dicingOf(*bar, drawn(*bar));
        std::sort(segments.begin(), segments.end());
        // Of the 14 intervals every other one is filled, the major ones of even parity unless left of the origin:
        // from -3000, then, the first of 1000 is left empty and the one from -2000 filled.
        ASSERT_EQ(segments.size(), 7U) << leftOfOrigin;
        EXPECT_EQ(segments.front()[0], leftOfOrigin ? -3000 : -2000) << leftOfOrigin;
        for (size_t i = 1; i < segments.size(); ++i) {
            const double gap = segments[i][0] - segments[i - 1][1];
            // An empty interval is as wide as its section's spacing. Left of the origin, -3000 and
            // -1000 are filled, then 1000 to 1200, after a gap of 1000. Otherwise -2000 and 0 are
            // filled, then 1200 to 1400, after a gap of 200.
            EXPECT_NEAR(gap, segments[i][0] <= 1000 ? 1000 : 200, 1e-9) << leftOfOrigin << " at " << segments[i][0];
        }
    }
}

TEST_F(ScaleBarDrawing, HandsOutUnitLabelsOnlyWhenTheyAreEnabled) {
    settings.units.enable(false);
    const auto bar = settings.create(chart.map);
    ORVENSList<ORVENType<ORVENName>> labels;
    // Disabled units are no error: the call succeeds and leaves the list empty.
    EXPECT_EQ(bar->getUnitLabels(labels), 0);
    EXPECT_TRUE(labels.empty());
    ORVENSList<ORVENName*> none;
    EXPECT_EQ(bar->getLabels(bar->getMajor(), none), 0);
    EXPECT_TRUE(none.empty());
}

TEST(SlidingDrawing, DrawsNothingOfABarWithoutLines) {
    Chart chart(mercator(), 50'000, box(-0.1, -0.1, 0.1, 0.1));
    long status = -1;
    // The sections are given nothing but their type, so the bar has no intervals to draw.
    const auto bar = ORVENScaleBarSliding::create(
        chart.map, ORVENTextualAttributes(), {0, 0}, ORVENPen(), ORVENScaleBarLabel(), ORVENScaleBarLabel(),
        ORVENScaleBarSection(ORVENScaleBarSection::MAJOR), ORVENScaleBarSection(ORVENScaleBarSection::MINOR),
        ORVENScaleBarUnits(), ORVENGeogBorderStyleScope(), 3.0, 4.0, 1.0, 60, 45, "", "", CGlobalLabelDef(), status);
    RecordingCanvas canvas;
    const ORVENCompoundDrawingTool view(canvas, 50'000);
    bool drawn = true;
    // Having nothing to draw counts as success, and neither lines nor texts reach the canvas.
    EXPECT_EQ(ORVENScaleBarSlidingDrawingTool(view).display(*bar, true, drawn, nullptr), 0);
    EXPECT_TRUE(canvas.lines.empty() && canvas.labels.empty());
    // The tool for regular bars refuses a sliding one with -1 instead of drawing it.
    EXPECT_EQ(ORVENScaleBarRegularDrawingTool(view).display(*bar, false, drawn, nullptr), -1);
}

}  // namespace
