/*
 * Holds the larger members of a scale bar's parts: its captions, unit labels and sections. The
 * parts are mostly plain values with a pointer back to their bar, and a caption reads the bar's
 * finished lines through that pointer to place itself.
 */
#include "orven/scalebar/components.h"

#include "orven/scalebar/scale_bar.h"

namespace {

ORVENUString textOfType(ORVENScaleBarLabel::LabelType type) {
    switch (type) {
        case ORVENScaleBarLabel::TOP_CAPTION: return "Top Caption";
        case ORVENScaleBarLabel::BOTTOM_CAPTION: return "Bottom Caption";
    }
    // Reached by a value outside the enumeration, such as one cast from a number.
    return "Unknown ORVENScaleBarLabel Type";
}

}  // namespace

ORVENScaleBarLabel::ORVENScaleBarLabel(LabelType type) : label_(textOfType(type)), labelType_(type) {}

// The position starts at (0, 0) and the name empty in the new caption, so passing a caption by
// value loses both.
ORVENScaleBarLabel::ORVENScaleBarLabel(const ORVENScaleBarLabel& other)
    : enabled_(other.enabled_),
      labelYOffset_(other.labelYOffset_),
      font_(other.font_),
      just_(other.just_),
      scaleBar_(other.scaleBar_),
      label_(other.label_),
      labelType_(other.labelType_) {}

void ORVENScaleBarLabel::copy(const ORVENScaleBarLabel& other) {
    enabled_ = other.enabled_;
    labelYOffset_ = other.labelYOffset_;
    font_ = other.font_;
    just_ = other.just_;
    labelPos_ = other.labelPos_;
    scaleBar_ = other.scaleBar_;
    label_ = other.label_;
    labelType_ = other.labelType_;
}

// Needs the bar's lines to be built already, and does not follow later changes to them; y is kept.
// For a lower line from x 10 to 50 and an origin at 20, LEFT gives 10, RIGHT 50 and CENTRE 20, not
// the midpoint 30.
const long ORVENScaleBarLabel::setJust(Justification just) {
    just_ = just;
    // A sliding bar has no lines to justify against.
    if (!scaleBar_ || scaleBar_->getHorizontalGeom().empty()) return orven::status::kOk;
    const orven::Polyline& lower = scaleBar_->getHorizontalGeom()[0];
    switch (just) {
        case LEFT: labelPos_[0] = lower[0][0]; break;
        case RIGHT: labelPos_[0] = lower[1][0]; break;
        case CENTRE: labelPos_[0] = scaleBar_->getOriginPos()[0]; break;
    }
    return orven::status::kOk;
}

const long ORVENScaleBarLabel::setLabelJust(Justification just) { return orven::store(just_, just); }

// The caption's text stays as it is, even if it was made for the other type.
const long ORVENScaleBarLabel::setLabelType(LabelType type) { return orven::store(labelType_, type); }

const ORVENName* ORVENScaleBarLabel::getTextInformation() const {
    return new ORVENName(ORVENText(label_, font_), ORVENPointJustLayout(labelPos_, 0.0));
}

const ORVENUString& ORVENScaleBarUnits::getUnitsText() const {
    // Static so that the returned reference outlives the call. A caller that needs the texts of
    // two units together must copy the first.
    static ORVENUString text;
    text = unitScaler_.getLabel();
    return text;
}

// The type sets these values only here; `setSectionType` later leaves them alone. They make 10
// tick intervals in a minor section (1000 / 100) and 5 in a major one (5000 / 1000).
ORVENScaleBarSection::ORVENScaleBarSection(SectionType type)
    : length_(type == MINOR ? 1000.0 : 5000.0),
      tickSpacing_(type == MINOR ? 100.0 : 1000.0),
      labelSpacing_(type == MINOR ? 1000.0 : 5000.0),
      sectionType_(type) {}
