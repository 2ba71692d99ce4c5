/*
 * Stores the four kinds of tick in the standard style. The calls for one kind meet in
 * `storeTicks`, which copies a definition, sets its flag and writes it back; `switchTicks` feeds
 * it the definition already stored.
 */
#include "orven/model/stylers/standard_styler.h"

using namespace orven;
using namespace BORDER_ENUM;

// `isOn` overrides whatever flag `def` carries, and the caller's definition is left alone because
// the flag is set on a copy.
bool ORVENGeogStandardBorderStyler::storeTicks(TICK_TYPE type, bool isOn, const ORVENGeogBorderTickDef& def) const {
    ORVENGeogBorderTickDef own = def;
    own.enable(isOn);
    standardStyle().setTickDef(type, own);
    return true;
}

// Keeps the stored interval and length, so ticks switched off and on again come back unchanged.
bool ORVENGeogStandardBorderStyler::switchTicks(TICK_TYPE type, bool isOn) const {
    return storeTicks(type, isOn, standardStyle().getTickDefCol()[type]);
}

bool ORVENGeogStandardBorderStyler::setTickDefCol(const ORVENGeogBorderTickDefCol& ticks) const {
    // Each kind is switched as the new collection has it, so the style ends up with that collection.
    standardStyle().setTickDefCol(ticks);
    return true;
}

bool ORVENGeogStandardBorderStyler::enablePicFrameTicks(bool isOn, const ORVENGeogBorderTickDef& def) const {
    return storeTicks(PIC_FRAME_TICK, isOn, def);
}

bool ORVENGeogStandardBorderStyler::enableExtTicks(bool isOn, const ORVENGeogBorderTickDef& def) const {
    return storeTicks(EXTENDED_TICK, isOn, def);
}

bool ORVENGeogStandardBorderStyler::enableFullTicks(bool isOn, const ORVENGeogBorderTickDef& def) const {
    return storeTicks(FULL_TICK, isOn, def);
}

bool ORVENGeogStandardBorderStyler::enableHalfTicks(bool isOn, const ORVENGeogBorderTickDef& def,
                                                    const bool& adjacent) const {
    // The setting is stored even when `isOn` is false. Switching half ticks through `switchTicks`
    // doesn't touch it.
    standardStyle().enableHalfTickAdjToGrat(adjacent);
    return storeTicks(HALF_TICK, isOn, def);
}

bool ORVENGeogStandardBorderStyler::disableAllTicks() const {
    for (const TICK_TYPE type : {PIC_FRAME_TICK, EXTENDED_TICK, HALF_TICK, FULL_TICK}) switchTicks(type, false);
    return true;
}

long ORVENGeogStandardBorderStyler::getNumOfNeatFramesAllowed() const {
    // Each flag counts as 0 or 1: full ticks alone give 1, both kinds give 2. Extended and
    // picture-frame ticks don't count.
    return long{standardStyle().isFullTickDefEnabled()} + long{standardStyle().isHalfTickDefEnabled()};
}
