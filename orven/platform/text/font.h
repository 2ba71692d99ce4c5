#pragma once

#include "orven/platform/graphics/colour.h"
#include "orven/platform/strings/ustring.h"
#include "orven/platform/text/typeface.h"

inline namespace ORVENPP_3_12_0 {

/// A font by its names. The names are kept as given, whichever installed font stands in for them.
class ORVENLogicalFont {
public:
    /// "Arial", "Regular".
    ORVENLogicalFont();
    ORVENLogicalFont(const ORVENUString& familyName, const ORVENUString& styleName);

    const ORVENUString& getFamilyName() const { return names_->family; }
    const ORVENUString& getStyleName() const { return names_->style; }
    /// Looked up on first use; null when no font is installed.
    const orven::Typeface* getTypeface() const;

private:
    struct Names {
        ORVENUString family, style;
        mutable const orven::Typeface* typeface = nullptr;
    };
    std::shared_ptr<const Names> names_;
};

/// A logical font at a size and in a colour. A new one is black, 8 points, on the baseline.
class ORVENFont2 {
public:
    enum SubscriptStyle : int { NORMAL, SUBSCRIPT, SUPERSCRIPT };

    static constexpr double kEightPoints = 2.822222222222222;

    ORVENFont2() = default;
    explicit ORVENFont2(ORVENLogicalFont description, double size = kEightPoints)
        : description_(std::move(description)), size_(size) {}

    const ORVENLogicalFont& getDescription() const { return description_; }
    /// The em size in millimetres on the chart.
    double getSize() const { return size_; }
    void setSize(double size) { size_ = size; }
    const ORVENColour& getColour() const { return *colour_; }
    void setColour(const ORVENColour& colour) { colour_ = colour.newCopy(); }
    /// For hosts with stroked fonts; outline fonts take their weight from the style name.
    float getLineWeight() const { return lineWeight_; }
    void setLineWeight(float weight) { lineWeight_ = weight; }
    SubscriptStyle getSubscriptStyle() const { return subscriptStyle_; }
    void setSubscriptStyle(SubscriptStyle style) { subscriptStyle_ = style; }

    /// How far the font reaches above and below its baseline, both as positive millimetres.
    long getMetrics(double& ascent, double& descent) const;

private:
    ORVENLogicalFont description_;
    double size_ = kEightPoints;
    std::shared_ptr<const ORVENColour> colour_ = ORVENColour::black();
    float lineWeight_ = 0.0f;
    SubscriptStyle subscriptStyle_ = NORMAL;
};

}  // namespace ORVENPP_3_12_0
