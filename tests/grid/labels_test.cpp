/*
 * Checks the text, place and fonts of the coordinate labels along a grid's neatline, and what
 * drawing a whole grid sends to a canvas. The label tests build a GridSheet, change its style and
 * read back four lists of labels, in the order top, right, bottom, left. A table of cases runs
 * through one test body that leaves a single label to compare. The drawing tests share a fixture
 * whose canvas records lines and labels; the records pile up from one draw to the next, so a test
 * clears those it wants to see afresh.
 */
#include "orven/grid/drawing_tool.h"
#include "tests/grid/sheet.h"
#include "tests/support/recording_canvas.h"

using namespace orven;
using namespace orven::test;

namespace {

using Attributes = ORVENGeographicGridDisplayAttributes;

/// The one label of the bottom edge of a grid whose only line of constant X stands at `value`.
struct OneLabel {
    double value;
    // Digits kept on either side of the decimal point. A negative `right` drops that many whole
    // digits without rounding, and `left` then counts among those that remain: 5123456 with 2 and
    // -3 becomes 5123, then "23", and -1999 with -3 becomes "-1".
    long left, right;
    // While this is false `thousands` has no effect, so 1234567.25 reads "1234567.25" although ","
    // is set.
    bool separators;
    const char* decimal;
    const char* thousands;
    std::string expected;
};

class GridLabelText : public testing::TestWithParam<OneLabel> {};

TEST_P(GridLabelText, IsTheLinesCoordinateRoundedOnceToItsDigits) {
    const OneLabel& label = GetParam();
    const double x = label.value;
    // The interval is the value itself, and the neatline holds no other multiple of it.
    GridSheet sheet(rectangle(x - std::abs(x) / 3, -500, x + std::abs(x) / 3, 1500), std::abs(x));
    // The sheet's interval holds for both directions. Without this a value of 0.5 would also put a
    // line of constant Y at every half unit from -500 to 1500.
    sheet.style.setInterval(Attributes::Y, 1000);
    CGlobalLabelDef symbols;
    symbols.setDecimalSep(label.decimal);
    symbols.setThouSep(label.thousands);
    sheet.style.setLocalSettings(symbols);
    sheet.style.enableThouSep(label.separators);
    for (const auto edge : Attributes::kEdges) {
        sheet.style.setDigitsLeft(edge, label.left);
        sheet.style.setDigitsRight(edge, label.right);
        sheet.style.setAnnotate(edge, edge == Attributes::BOTTOM);
    }
    long result = -1;
    const auto texts = sheet.labelTexts(&result);
    EXPECT_EQ(result, 0);
    // Comparing the whole list also proves that the bottom edge has exactly one label.
    EXPECT_EQ(texts[2], std::vector<std::string>{label.expected});
}

// The 17 digits are shared between both sides of the point: 999.5 has three before it and gets at
// most 14 decimals, 1000.5 has four and gets 13. The zero of 0.5 does not count, which leaves it
// 17. A negative `left` acts as no digits at all, so 1234.5 reads ".50".
INSTANTIATE_TEST_SUITE_P(
    Table, GridLabelText,
    testing::Values(
        OneLabel{1234567.25, 7, 2, false, ".", ",", "1234567.25"},
        OneLabel{1234567.25, 5, 2, false, ".", ",", "34567.25"},
        OneLabel{1234567.25, 7, 2, false, ",", ".", "1234567,25"}, OneLabel{5123456, 7, 0, true, ".", ",", "5,123,456"},
        OneLabel{5123456, 7, -3, false, ".", ",", "5123"}, OneLabel{5123456, 5, 0, true, ".", " ", "23 456"},
        // Rounded as a whole, these would not come out a unit wrong.
        OneLabel{1234567.75, 7, 0, false, ".", ",", "1234568"}, OneLabel{999.9996, 7, 3, false, ".", ",", "1000.000"},
        // The minus sign is no digit: it stays however many digits are dropped.
        OneLabel{-1234.5, 7, 1, false, ".", ",", "-1234.5"}, OneLabel{-5123456, 5, 0, false, ".", ",", "-23456"},
        OneLabel{-1234567, 7, 0, false, ".", ",", "-1234567"}, OneLabel{-1234567, 7, 0, true, ".", ",", "-1,234,567"},
        // The counts reach as far as a label's number can.
        OneLabel{1234567890, 10, 0, false, ".", ",", "1234567890"},
        OneLabel{1234567890, 10, 0, true, ".", ",", "1,234,567,890"},
        OneLabel{1234.5, 7, 12, false, ".", ",", "1234.500000000000"}, OneLabel{5123456, 2, -3, false, ".", ",", "23"},
        // Below a thousand there are no thousands, and no sign either.
        OneLabel{999, 3, -3, false, ".", ",", "0"}, OneLabel{-999, 3, -3, false, ".", ",", "0"},
        OneLabel{-999, 7, -4, false, ".", ",", "0"}, OneLabel{-1000, 7, -3, false, ".", ",", "-1"},
        OneLabel{-1999, 7, -3, false, ".", ",", "-1"},
        // A label holds no more than the 17 significant digits of a double; the fraction of 1500.1 reads
        // 0.099999999999909050529822707176... in binary.
        OneLabel{1500.1, 7, 13, false, ".", ",", "1500.0999999999999"},
        OneLabel{1500.1, 7, 30, false, ".", ",", "1500.0999999999999"},
        OneLabel{999.5, 7, 14, false, ".", ",", "999.50000000000000"},
        OneLabel{1000.5, 7, 14, false, ".", ",", "1000.5000000000000"},
        OneLabel{0.5, 7, 1074, false, ".", ",", "0.50000000000000000"},
        OneLabel{1234567890, 10, 1074, false, ".", ",", "1234567890.0000000"},
        // Counts from a file that are far out stay within what a number can hold.
        OneLabel{1234.25, 4000000000, 0, false, ".", ",", "1234"},
        OneLabel{1234.5, 7, 4000000000, false, ".", ",", "1234.5000000000000"},
        OneLabel{1234.5, -7, 2, false, ".", ",", ".50"}));

TEST(GridLabels, GoToTheTopRightBottomAndLeftListsOfTheirEdges) {
    GridSheet sheet(rectangle(500, 500, 3500, 2500), 1000);
    CGlobalLabelDef symbols;
    symbols.setDecimalSep(".");
    sheet.style.setLocalSettings(symbols);
    long result = -1;
    const auto texts = sheet.labelTexts(&result);
    EXPECT_EQ(result, 0);
    const std::vector<std::string> xs = {"1000.000", "2000.000", "3000.000"}, ys = {"1000.000", "2000.000"};
    // Lines of constant X end at the top and bottom edges, those of constant Y at the right and
    // left. The three decimals come from the default digit counts, which this test leaves alone.
    EXPECT_EQ(texts, (std::array<std::vector<std::string>, 4>{xs, ys, xs, ys}));
}

TEST(GridLabels, OfEveryPieceOfALineReadItsOwnCoordinate) {
    const Polyline ell = {{0, 0}, {0, 4000}, {2000, 4000}, {2000, 2000}, {4000, 2000}, {4000, 0}, {0, 0}};
    GridSheet sheet(ell, 1000);
    // Whole numbers keep the texts free of a decimal separator, so that std::stod below reads them
    // in full.
    for (const auto edge : Attributes::kEdges) sheet.style.setDigitsRight(edge, 0);
    OwningLists<ORVENName, 4> labels;
    ASSERT_EQ(sheet.grid()->makeNeatlineLabelGeom(sheet.style, labels.lists(), ell), 0);
    // Each of the five lines of either kind that meet the ell is one piece, labelled at both of its ends.
    const std::vector<std::string> everyLine = {"0", "1000", "2000", "3000", "4000"};
    for (size_t list = 0; list < 4; ++list) {
        std::vector<std::string> texts;
        for (const ORVENName* label : labels[list]) texts.push_back(label->getText().getString().utf8());
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, everyLine) << list;
    }
    // The sorted texts show only that each value occurs once. Here each label must also stand
    // within half a millimetre of the coordinate it reads, far less than the spacing of the lines,
    // so swapped labels would fail.
    for (const size_t list : {0, 2}) {
        for (const ORVENName* label : labels[list]) {
            const Reading reading(*label, GridSheet::kUnitsPerMM);
            EXPECT_NEAR(std::stod(reading.text), reading.centre.x, 0.5 * GridSheet::kUnitsPerMM) << reading.text;
        }
    }
    for (const size_t list : {1, 3}) {
        for (const ORVENName* label : labels[list]) {
            const Reading reading(*label, GridSheet::kUnitsPerMM);
            EXPECT_NEAR(std::stod(reading.text), reading.centre.y, 0.5 * GridSheet::kUnitsPerMM) << reading.text;
        }
    }
}

TEST(GridLabels, TakeTheFontsOfTheirDigitRuns) {
    GridSheet sheet(rectangle(500, 500, 5123456 * 1.2, 2500), 5123456);
    // No multiple of 5123456 lies between 500 and 2500, and without a line of constant Y there
    // would be no labels at all.
    sheet.style.setInterval(Attributes::Y, 1000);
    GridLabelDispAtt runs;
    for (const auto& [start, length, size] : {std::tuple{12L, 3L, 2.0}, {14L, 2L, 4.0}, {18L, 4L, 2.0}}) {
        auto run = std::make_unique<LabelAtt>();
        run->setStart(start);
        run->setLen(length);
        run->setFont(ORVENFont2(ORVENLogicalFont(), size));
        for (const auto edge : Attributes::kEdges) runs.insertDigitAtt(std::make_unique<LabelAtt>(*run), edge);
    }
    sheet.style.setGridLabelDispAtt(runs);
    for (const auto edge : Attributes::kEdges) sheet.style.setDigitsRight(edge, 0);
    OwningLists<ORVENName, 4> labels;
    sheet.grid()->makeNeatlineLabelGeom(sheet.style, labels.lists(), {});
    ASSERT_EQ(labels[2].size(), 1u);
    const ORVENText& text = labels[2].front()->getText();
    ASSERT_EQ(text.getString().utf8(), "5123456");
    std::string sizes;
    // Read from the left with one place to a digit, the expected "ssLLsss" puts the 5 at place 12
    // and the 6 at place 18. Place 14 lies in two of the runs, and the larger font of the one that
    // starts there wins.
    for (size_t i = 0; i < text.length(); ++i) sizes += text.getFont(i).getSize() > 3 ? 'L' : 's';
    EXPECT_EQ(sizes, "ssLLsss");
}

TEST(GridLabels, NeedLinesOfConstantYAndDigitRuns) {
    long result = 0;
    // The neatline spans 100 to 900 in y, which holds no multiple of 1000. The lines of constant X
    // at 1000, 2000 and 3000 are there, yet they get no labels either.
    EXPECT_EQ(GridSheet(rectangle(500, 100, 3500, 900), 1000).labelTexts(&result)[2].size(), 0u);
    EXPECT_EQ(result, status::kNoGridYLines);

    GridSheet sheet(rectangle(500, 500, 3500, 2500), 1000);
    GridLabelDispAtt none;
    none.reset();
    sheet.style.setGridLabelDispAtt(none);
    EXPECT_EQ(sheet.labelTexts(&result), (std::array<std::vector<std::string>, 4>{}));
    EXPECT_EQ(result, status::kGridLabelNotWritten);
}

class GridDrawing : public testing::Test {
protected:
    GridDrawing() : sheet(rectangle(-250, -250, 1250, 1250), 500) { sheet.style.setLineWeight(0.3); }

    // Returns the status of the display call. The grid is fetched anew each time, so a test can
    // change `sheet.style` between two draws; with null attributes that style is the one used.
    long draw(const ORVENDisplayAttributes* attributes = nullptr, bool selected = false) {
        const auto grid = sheet.grid();
        bool drawn = false;
        return ORVENGeographicGridDrawingTool(view).display(*grid, selected, drawn, attributes);
    }

    GridSheet sheet;
    RecordingCanvas canvas;
    // Must stay declared after `canvas`, which it is built from and draws into.
    ORVENCompoundDrawingTool view{canvas, 25'000};
};

TEST_F(GridDrawing, ScalesItsPenUnlessTheAttributesAreOfConstantSize) {
    EXPECT_EQ(draw(), 0);
    // Lines at 0, 500 and 1000 of either kind make six, and a label at both ends of each makes
    // twelve. The assertion stops the test before front() is called on an empty list.
    ASSERT_EQ(canvas.lines.size(), 6u);
    EXPECT_NEAR(canvas.lines.front().pen.getThickness(), 0.6, 1e-12);
    EXPECT_EQ(canvas.lines.front().points.front()[1], canvas.lines.front().points.back()[1]) << "Y lines come first";
    EXPECT_EQ(canvas.labels.size(), 12u);

    sheet.style.setConstantSize(true);
    canvas.lines.clear();
    draw();
    EXPECT_NEAR(canvas.lines.front().pen.getThickness(), 0.3, 1e-12);
}

TEST_F(GridDrawing, DrawsASelectedGridInTheSelectionColour) {
    sheet.style.setDisplayColour(ORVENRGBColour(0, 0, 200));
    draw(nullptr, true);
    EXPECT_EQ(canvas.lines.front().pen.getColour().toRGB(), view.getSelectionColour().toRGB());
    canvas.lines.clear();
    draw(nullptr, false);
    EXPECT_EQ(canvas.lines.front().pen.getColour().toRGB(), (std::array<double, 3>{0, 0, 200 / 255.0}));
}

TEST_F(GridDrawing, DrawsOnlyWhatItsSwitchesAskFor) {
    // Cross ticks replace the full lines but leave the labels. The switch alone draws no marks in
    // their place.
    sheet.style.setCrossTicks(true);
    draw();
    EXPECT_TRUE(canvas.lines.empty());
    EXPECT_EQ(canvas.labels.size(), 12u);

    for (const auto edge : Attributes::kEdges) sheet.style.setAnnotate(edge, false);
    canvas.labels.clear();
    draw();
    EXPECT_TRUE(canvas.labels.empty());

    EXPECT_EQ(draw(&sheet.style), 0);
    const ORVENLineDisplayAttributes ofAnotherClass;
    EXPECT_EQ(draw(&ofAnotherClass), status::kNoDisplayAttributes);
}

TEST_F(GridDrawing, StopsAtTheFirstLineThatTheCanvasRefuses) {
    canvas.lineStatus = 42;
    EXPECT_EQ(draw(), 42);
    // The refused line is recorded too, so one entry means that the other five were never tried.
    // The canvas's own status comes back unchanged.
    EXPECT_EQ(canvas.lines.size(), 1u);
    EXPECT_TRUE(canvas.labels.empty());
}

}  // namespace
