/*
 * Holds the border-element operations that take more than a plain assignment: a join chosen from
 * the cap, a range-checked frame offset, and a text replacement that works on any owned list of
 * texts.
 */
#include "orven/model/definitions/line_defs.h"

void ORVENGeogBorderLineDef::setCapStyle(ORVENPen::CapStyle cap) {
    pen_.setCapStyle(cap);
    pen_.setJoinStyle(cap == ORVENPen::CAP_BUTT    ? ORVENPen::JOIN_MITRE
                      : cap == ORVENPen::CAP_ROUND ? ORVENPen::JOIN_ROUND
                                                   : ORVENPen::JOIN_BEVEL);
}

double ORVENGeogBorderNeatlineDef::getFrameOffset(const long& index) const {
    // The signed size keeps -1 from turning into a huge index; with the two default offsets, -1
    // and 2 both give 0.0.
    return index >= 0 && index < std::ssize(frameOffsets_) ? frameOffsets_[static_cast<size_t>(index)] : 0.0;
}

void ORVENGeogBorderSpecialLatDef::appendLatitude(const ORVENUString& latitude, const ORVENUString& toReplace) {
    orven::replaceText(latList_, latitude, toReplace);
}

void orven::replaceText(OwningList<ORVENUString>& texts, const ORVENUString& text, const ORVENUString& toReplace) {
    // Copied first: `text` may be the very entry that goes.
    auto copy = std::make_unique<ORVENUString>(text);
    // Erasing comes before adding, or a new text equal to `toReplace` could itself be erased.
    texts.eraseFirst([&](const ORVENUString& entry) { return entry == toReplace; });
    texts.add(std::move(copy));
}
