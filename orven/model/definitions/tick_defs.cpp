/*
 * Picks tick definitions by type, finds the finest interval in use along an edge, and keeps empty
 * texts out of the ticking lines. The tick patterns override the switch, so that turning one off
 * also discards its contents, and the ready-made patterns are filled in first and switched on
 * last.
 */
#include "orven/model/definitions/tick_defs.h"

using namespace orven;
using namespace BORDER_ENUM;

ORVENGeogBorderTickDef ORVENGeogBorderTickDefCol::*ORVENGeogBorderTickDefCol::memberOf(TICK_TYPE type) {
    using Collection = ORVENGeogBorderTickDefCol;
    // The entries follow the order of TICK_TYPE, whose values index them; NO_TICK is 4, past the
    // end, and must not be passed.
    constexpr std::array kMembers{&Collection::halfTickDef, &Collection::fullTickDef, &Collection::extTickDef,
                                  &Collection::picFrameTickDef};
    return kMembers[type];
}

// The collection's own switch is not consulted, only that of each tick.
long ORVENGeogBorderTickDefCol::smallestTickInterval(const BORDER_EDGE& edge) const {
    long smallest = kLargestLong;
    for (const TICK_TYPE type : kTickTypes) {
        const long interval = (*this)[type].getInterval(hemisphereOf(edge));
        if ((*this)[type].isEnabled() && interval > 0) smallest = std::min(smallest, interval);
    }
    return smallest;
}

void ORVENGeogBorderTickingLineDef::setCentreLine(const ORVENUString& line) {
    if (!line.isEmpty()) centreLine_ = line;
}

void ORVENGeogBorderTickingLineDef::appendLine(const ORVENUString& line) {
    if (!line.isEmpty()) lineList_.add(std::make_unique<ORVENUString>(line));
}

// An empty line changes nothing, so `toReplace` stays in the list as well.
void ORVENGeogBorderTickingLineDef::appendLine(const ORVENUString& line, const ORVENUString& toReplace) {
    if (!line.isEmpty()) replaceText(lineList_, line, toReplace);
}

void ORVENGeogBorderTickingLineDef::clear() {
    centreLine_.clear();
    lineList_.clear();
}

void ORVENGeogBorderTickPatDef::enable(const bool& isOn) {
    if (!isOn) {
        name_.clear();
        pattern_ = {};
    }
    // The qualified call stores the flag; an unqualified one would call this override again
    // without end.
    ORVENGeogBorderLineDef::enable(isOn);
}

void ORVENGeogBorderTickPatDef::makeDefaultPrinciple() {
    // Levels run from fine to coarse: unlabelled 2 mm ticks every 6 seconds, 3 mm ticks labelled
    // with seconds every 30, and 4 mm ticks labelled with minutes at the full minute.
    pattern_ = {{6 * kSecond, 30 * kSecond, kMinute}, {2.0, 3.0, 4.0}, {0, bitOf(SECONDS), bitOf(MINUTES)}, kMinute};
    enable(true);
}

void ORVENGeogBorderTickPatDef::makeDefaultSubDivision() {
    pattern_ = {{kSecond, 6 * kSecond, 0}, {1.0, 2.0, 0.0}, {}, 6 * kSecond};
    enable(true);
}

void ORVENGeogBorderIntTickDef::enable(const bool& isOn) {
    // Switching off therefore wipes all four patterns and their names, and switching on again does
    // not bring them back.
    for (auto& pattern : patterns_) pattern.enable(isOn);
    ORVENGeogBorderDef::enable(isOn);
}
