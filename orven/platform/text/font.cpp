/*
 * Resolves font names to a typeface and scales its metrics to a size.
 */
#include "orven/platform/text/font.h"

using namespace orven;

// Default fonts share one Names block, so a typeface found through one serves them all.
ORVENLogicalFont::ORVENLogicalFont() {
    static const ORVENLogicalFont arial("Arial", "Regular");
    names_ = arial.names_;
}

ORVENLogicalFont::ORVENLogicalFont(const ORVENUString& familyName, const ORVENUString& styleName)
    : names_(std::make_shared<const Names>(Names{familyName, styleName})) {}

const Typeface* ORVENLogicalFont::getTypeface() const {
    // Null is not kept as an answer, so the next call asks again.
    if (!names_->typeface) names_->typeface = Typeface::find(names_->family.utf8(), names_->style.utf8());
    return names_->typeface;
}

long ORVENFont2::getMetrics(double& ascent, double& descent) const {
    const Typeface* typeface = description_.getTypeface();
    if (!typeface) return status::kNoFont;
    ascent = typeface->ascent * size_;
    descent = typeface->descent * size_;
    return status::kOk;
}
