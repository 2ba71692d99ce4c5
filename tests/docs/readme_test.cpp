// The README's styler of a host's own, compiled here as it stands there.

#include <fstream>
#include <sstream>

#include "orven/model/stylers/styler.h"
#include "tests/support/charts.h"

using namespace orven;
using namespace orven::test;

namespace {

/// The text between the line `from` and the line `to` of the file.
std::string between(const std::string& path, const std::string& from, const std::string& to) {
    // Both marks must match a whole line, so the same words inside a longer line, such as the
    // calls in the test below, don't count. Neither mark is part of the text. A mark that is
    // absent, or an end that comes before its start, leads to the throw.
    std::ifstream file(path);
    std::string line, text;
    bool isInside = false;
    while (std::getline(file, line)) {
        if (isInside && line == to) return text;
        if (isInside) text += line + '\n';
        isInside = isInside || line == from;
    }
    throw std::invalid_argument(path + " has no " + from);
}

// own-styler
class HarbourStyler : public ORVENGeogBorderStyler {
public:
    HarbourStyler(const ORVENSpatialDataSet& chart, const ORVENBorderCorners& corners)
        : ORVENGeogBorderStyler(chart, corners, ORVENGeogBorderStyle::STANDARD) {
        style.reset(new ORVENGeogStandardBorderStyle());
    }
    HarbourStyler* newCopy() const override { return new HarbourStyler(*this); }
    long resetStyle(const ORVENGeogBorderStyle& given, ORVENUString&) const override {
        return assignStyle(given, standard());
    }
    ORVENGeogBorderStyle::STYLE_TYPE getStyleType() const override { return ORVENGeogBorderStyle::STANDARD; }
    bool enableNeatlineLabels(ORVENUString&) const override { return switchLabels(true); }
    bool disableNeatlineLabels(ORVENUString&) const override { return switchLabels(false); }

private:
    ORVENGeogStandardBorderStyle& standard() const { return *static_cast<ORVENGeogStandardBorderStyle*>(style.get()); }
    bool switchLabels(bool isOn) const {
        for (const auto edge : BORDER_ENUM::kFourEdges) {
            ORVENGeogStandardBorderNeatlineLabelDef labels = standard().getNeatLabelDef(edge);
            labels.enable(isOn);
            standard().setNeatLabelDef(edge, labels);
        }
        return true;
    }
};
// end of own-styler

TEST(ReadmeStyler, StandsInTheReadmeAsItIsCompiledHere) {
    // Compares the class line by line with the README, comments and blank lines included. Any
    // change between the two marks, even an added comment, must be made in both places.
    EXPECT_EQ(between(ORVEN_SOURCE_DIR "/README.md", "```cpp own-styler", "```"),
              between(ORVEN_SOURCE_DIR "/tests/docs/readme_test.cpp", "// own-styler", "// end of own-styler"));
}

TEST(ReadmeStyler, OwnsAStyleOfItsKindAndEditsItThroughACopy) {
    Chart chart = harbour();
    const HarbourStyler styler(chart.map, chart.corners);
    ORVENUString log;
    // The styler is const and can still be edited: const guards its pointer to the style, not the
    // style itself.
    EXPECT_TRUE(styler.enableNeatlineLabels(log));
    const ORVENType<ORVENGeogBorderStyler> copy(styler.newCopy());
    ASSERT_TRUE(copy->getStyle().isType(ORVENGeogBorderStyle::STANDARD));
    // Refers to the style inside the copy, so the check after the labels are switched off sees the
    // edit without fetching the style again.
    const auto& style = dynamic_cast<const ORVENGeogStandardBorderStyle&>(copy->getStyle());
    for (const auto edge : BORDER_ENUM::kFourEdges) EXPECT_TRUE(style.getNeatLabelDef(edge).isEnabled());

    EXPECT_TRUE(copy->disableNeatlineLabels(log));
    EXPECT_FALSE(style.isNeatLabelDefEnabled());
    EXPECT_TRUE(dynamic_cast<const ORVENGeogStandardBorderStyle&>(styler.getStyle()).isNeatLabelDefEnabled())
        << "the copy edits a style of its own";
    // Refusing another kind is what keeps the unchecked static_cast in standard() valid, as the
    // constructor starts with a standard style.
    EXPECT_EQ(copy->resetStyle(ORVENGeogStripBorderStyle(), log), status::kFailed) << "a style of another kind";
}

}  // namespace
