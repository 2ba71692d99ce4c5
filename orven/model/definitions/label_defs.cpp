/*
 * Spreads fonts and colours over the sections of a label definition and copies definitions by
 * hand-written lists of members. Fonts and colours end up in the label format, section by section,
 * while the assignment operators take the base part first and the enabled flag last.
 */
#include "orven/model/definitions/label_defs.h"

using namespace BORDER_ENUM;

void ORVENGeogBorderLabelDef::setAllFonts(const ORVENFont2& font) {
    // Goes to the format directly and not through the virtual setFont, so the font that
    // CPaperSizeLabel keeps for itself does not change.
    for (const LABEL_SECTION section : kAllSections) labelFormat_.setFont(section, font);
}

void ORVENGeogBorderLabelDef::setAllColours(const ORVENColour& colour) {
    // `colour` may belong to one of the fonts that are being replaced.
    const ORVENType<ORVENColour> kept = colour.newCopy();
    for (const LABEL_SECTION section : kAllSections) setColour(section, *kept);
}

void ORVENGeogBorderLabelDef::setColour(const LABEL_SECTION& section, const ORVENColour& colour) {
    // A copy is changed and put back, so the section's other font attributes stay.
    ORVENFont2 font = labelFormat_.getFont(section);
    font.setColour(colour);
    labelFormat_.setFont(section, font);
}

void CPaperSizeLabel::copy(const CPaperSizeLabel& other) {
    font_ = other.font_;
    unit_ = other.unit_;
    location_ = other.location_;
    orientation_ = other.orientation_;
}

ORVENGeogStandardBorderNeatlineLabelDef::ORVENGeogStandardBorderNeatlineLabelDef(
    const ORVENGeogStandardBorderNeatlineLabelDef& other) {
    *this = other;
}

ORVENGeogStandardBorderNeatlineLabelDef& ORVENGeogStandardBorderNeatlineLabelDef::operator=(
    const ORVENGeogStandardBorderNeatlineLabelDef& other) {
    // The copy constructor comes through here too, so a new member is copied only if it is added
    // to this list.
    ORVENGeogBorderLabelDef::operator=(other);
    LabelIntervals::operator=(other);
    offsetReferenceId_ = other.offsetReferenceId_;
    margin_ = other.margin_;
    copyEnabledFrom(other);
    return *this;
}

ORVENGeogArcticBorderNeatlineLabelDef::ORVENGeogArcticBorderNeatlineLabelDef(
    const ORVENGeogArcticBorderNeatlineLabelDef& other) {
    *this = other;
}

ORVENGeogArcticBorderNeatlineLabelDef& ORVENGeogArcticBorderNeatlineLabelDef::operator=(
    const ORVENGeogArcticBorderNeatlineLabelDef& other) {
    ORVENGeogBorderLabelDef::operator=(other);
    labelSections_ = other.labelSections_;
    labelInside_ = other.labelInside_;
    labelAlongLine_ = other.labelAlongLine_;
    copyEnabledFrom(other);
    return *this;
}
