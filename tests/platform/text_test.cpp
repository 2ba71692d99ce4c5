/*
 * Checks text layouts by the positions and extents of their glyphs, and the Cairo canvas by the
 * files that it saves. The layout cases share a font whose size equals its units to the em, so the
 * font's own metrics serve as expected coordinates. laidOut runs a layout and extentOf reduces the
 * result to two corners. The canvas cases draw first and save afterwards, because the page takes
 * its size from what was drawn, and then examine the saved bytes in a temporary folder.
 */
#include "orven/platform/cairo/cairo_canvas.h"
#include "tests/support/charts.h"
#include "tests/support/files.h"

using namespace orven;
using namespace orven::test;

namespace {

// Arial and Liberation Sans have 2048 units to the em, digits 1139 wide, an ascent of 1854 and a descent of 434.
const ORVENFont2 kFont(ORVENLogicalFont(), 2048);
// At size 2048 and scale 1.0 one font unit is one drawing unit: two digits are 2278 wide and a
// line is 1854 + 434 = 2288 high.
constexpr double kDigit = 1139, kAscent = 1854, kDescent = 434, kLine = kAscent + kDescent;

ORVENLaidOutText laidOut(const ORVENText& text, const ORVENTextLayout& layout) {
    ORVENLaidOutText result;
    EXPECT_EQ(layout.generateLayout(text, 1.0, result), 0);
    return result;
}

Polyline extentOf(const ORVENText& text, const ORVENTextLayout& layout) {
    const auto box = laidOut(text, layout).extent;
    return {{box.minX, box.minY}, {box.maxX, box.maxY}};
}

TEST(TextLayout, PutsTheBoxAtItsAnchor) {
    const ORVENText text("10", kFont);
    ORVENPointJustLayout layout({0, 0}, 90);
    EXPECT_TRUE(isNear(extentOf(text, layout), {{-kLine, 0}, {0, 2 * kDigit}}));
    layout.setJustification(ORVENPointJustLayout::H_CENTRE);
    layout.setJustification(ORVENPointJustLayout::V_TOP);
    // The second setting leaves the horizontal one in force. Unturned, the box would reach from
    // -1139 to 1139 across and from -2288 to 0 in height; the turn by 90 degrees sends (x, y) to
    // (-y, x), which puts it to the right of the anchor.
    EXPECT_TRUE(isNear(extentOf(text, layout), {{0, -kDigit}, {kLine, kDigit}}));
}

TEST(TextLayout, StandsOnItsPathAndGoesOnWhereThatIsTooShort) {
    const ORVENText text("10", kFont);
    ORVENCurvedLayout layout({{100, 0}, {200, 0}});
    EXPECT_TRUE(isNear(laidOut(text, layout).path, {{100, 0}, {100 + 2 * kDigit, 0}}));
    layout.setJustification(ORVENCurvedLayout::AT_END);
    layout.rotateBy(180);
    // The path turns about its first point and now runs from 100 to 0. Text that ends at 0 and is
    // 2278 wide must start at 2278, before the path does, and it hangs below the line because it
    // is upside down.
    EXPECT_TRUE(isNear(extentOf(text, layout), {{0, -kLine}, {2 * kDigit, 0}}));

    const auto bent = laidOut(text, ORVENCurvedLayout({{0, 0}, {kDigit, 0}, {kDigit, 5000}}));
    EXPECT_NEAR(bent.glyphs[1].angle, kPi / 2, 1e-12);
    // The bottom of the text's box stands on the path, not the baseline. On the leg that goes up,
    // the baseline therefore lies 434 to the left of the path.
    EXPECT_NEAR(bent.glyphs[1].x, kDigit - kDescent, 1e-9);
}

TEST(TextLayout, MixesFontsScriptsLinesAndFallbacks) {
    ORVENFont2 raised = kFont, half = kFont;
    raised.setSubscriptStyle(ORVENFont2::SUPERSCRIPT);
    half.setSize(1024);
    ORVENText text(ORVENUString("123") + ORVENText::kLineSeparator + "4", kFont);
    text.setFont(raised, 0, 1);
    // The separator counts as character 3 but makes no glyph, so the "4" is character 4 and glyph
    // 3 below. The 99 reaches past the end of the text and is accepted.
    text.setFont(half, 4, 99);
    const auto result = laidOut(text, ORVENPointJustLayout());
    EXPECT_NEAR(result.extent.height(), 1.5 * kLine, 1e-9);
    EXPECT_LT(result.extent.width(), 3 * kDigit);
    EXPECT_GT(result.glyphs[0].y, result.glyphs[1].y);
    // The last line has half the size, so its descent is 217 and its baseline lies that far above
    // the bottom of the box.
    EXPECT_NEAR(result.glyphs[3].y, kDescent / 2, 1e-9);

    const auto anchor = laidOut(ORVENText("1⚓", kFont), ORVENPointJustLayout());
    EXPECT_NE(anchor.glyphs[1].index, 0u);
    EXPECT_NE(anchor.glyphs[1].typeface, anchor.glyphs[0].typeface);
    EXPECT_GT(measureText(ORVENText("N1r", ORVENFont2({"Arial", "Bold"})), 1).width,
              measureText(ORVENText("N1r", {}), 1).width);
}

TEST(CairoCanvas, WritesAPageThatFitsTheDrawingAtItsTrueSize) {
    const TempFolder folder;
    // Two margins of 12.2 mm and half the 1 mm pen on both sides add 25.4 mm. The drawing of 50.8
    // by 25.4 mm is turned, so the page is (1 + 1) * 72 = 144 points wide and (2 + 1) * 72 = 216
    // high.
    CairoCanvas canvas({.unitsPerMM = 50, .angle = kPi / 2, .margin = 12.2, .dotsPerInch = 100});
    ORVENPen pen;
    pen.setThicknessMM(1.0);
    ASSERT_EQ(canvas.drawLine({{0, 0}, {50 * 50.8, 50 * 25.4}}, pen), 0);
    ASSERT_EQ(canvas.drawText(ORVENText("5°", {}, 50'000), ORVENPointJustLayout({500, 500}), 50'000), 0);
    for (const char* name : {"a.svg", "a.pdf", "a.png"}) ASSERT_EQ(canvas.save(folder.path(name)), 0);
    // One inch by two, turned upright, and an inch of margins and pen.
    EXPECT_NE(contentsOf(folder.path("a.svg")).find(R"(width="144pt" height="216pt")"), std::string::npos);
    EXPECT_TRUE(contentsOf(folder.path("a.pdf")).starts_with("%PDF"));
    EXPECT_EQ(contentsOf(folder.path("a.png")).substr(1, 3), "PNG");
    EXPECT_NE(canvas.save(folder.path("a.gif")), 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path("a.gif")));
}

TEST(CairoCanvas, RefusesAPngThatCantGiveAMillimetreAPixelAndLeavesTheOldFile) {
    const TempFolder folder;
    ORVENPen pen;
    pen.setThicknessMM(1.0);
    // Without margins the page is the line and half its pen at each end: 8,000 pixels hold 8,000 mm, and no more.
    for (const auto& [length, isWritten] : {std::pair(7999.0, true), {7999.001, false}, {2e5, false}}) {
        CairoCanvas canvas({.unitsPerMM = 1, .angle = 0, .margin = 0, .dotsPerInch = 100});
        ASSERT_EQ(canvas.drawLine({{0, 0}, {length, 0}}, pen), 0);
        // The old contents are put back before each save, so that a refused PNG can be told from a
        // written one.
        folder.write("a.png", "old");
        EXPECT_EQ(canvas.save(folder.path("a.png")), isWritten ? 0 : orven::status::kCannotDraw) << length;
        EXPECT_EQ(contentsOf(folder.path("a.png")) == "old", !isWritten) << length;
        // The limit belongs to the PNG: the same canvas still saves as PDF after the refusal.
        EXPECT_EQ(canvas.save(folder.path("a.pdf")), 0) << length;
    }
}

TEST(CairoCanvas, DrawsEveryLineOfOnePenApartAndClosesItsRings) {
    const TempFolder folder;
    CairoCanvas canvas({.unitsPerMM = 1, .angle = 0, .margin = 1, .dotsPerInch = 100});
    const ORVENPen pen;
    for (const Polyline& line : {Polyline{{0, 0}, {10, 0}}, Polyline{{0, 5}, {10, 5}},
                                 Polyline{{20, 0}, {30, 0}, {30, 10}, {20, 10}, {20, 0}}})
        ASSERT_EQ(canvas.drawLine(line, pen), 0);
    ASSERT_EQ(canvas.save(folder.path("a.svg")), 0);
    const std::string svg = contentsOf(folder.path("a.svg"));
    const auto count = [&](const std::string& word) {
        size_t found = 0;
        for (size_t at = svg.find(word); at != svg.npos; at = svg.find(word, at + 1)) ++found;
        return found;
    };
    // Each line starts on its own, nothing joins one to the next, and only the ring is closed, by its last side.
    EXPECT_GE(count("M "), 3u);
    // The two open lines have one side each, and the ring has three drawn sides and a fourth that
    // closes it: 1 + 1 + 3 = 5.
    EXPECT_EQ(count("L "), 5u);
    EXPECT_EQ(count("Z"), 1u);
}

TEST(Colours, ConvertToScreenColours) {
    using RGB = std::array<double, 3>;
    EXPECT_EQ(ORVENHLSColour(120, 25, 100).toRGB(), (RGB{0, 0.5, 0}));
    EXPECT_EQ(ORVENHLSColour(30, 50, 100).toRGB(), (RGB{1, 0.5, 0}));
    // Each channel is (1 - ink) * (1 - black): 1 * 0.5, 0 * 0.5 and 0.5 * 0.5.
    EXPECT_EQ(ORVENCMYKColour(0, 1, 0.5, 0.5).toRGB(), (RGB{0.5, 0, 0.25}));
}

}  // namespace
