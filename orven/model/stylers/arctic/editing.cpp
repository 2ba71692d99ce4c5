/*
 * Edits the arctic style that the styler holds through a pointer, which is why const methods can
 * change it. Most features have one call that takes a whole definition and others that flip the
 * switch of the stored one, reading it back from the style first. Tick definitions to be switched
 * on pass the check in `enableTicks` before they are stored; switching off by `switchOffTicks`
 * goes round it. Calls nest on the same log, as when `setTickDefCol` runs `switchOnTicks`, which
 * runs `enableTicks`.
 */
#include "orven/model/stylers/arctic_styler.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

bool isTickingLine(long index) { return index == LONGITUDE || index == LATITUDE; }

}  // namespace

ORVENGeogArcticBorderStyler::ORVENGeogArcticBorderStyler(const ORVENSpatialDataSet& dataSet,
                                                         const ORVENBorderCorners& corners)
    : ORVENGeogBorderStyler(dataSet, corners, ORVENGeogBorderStyle::ARCTIC) {
    // `arcticStyle()` casts `*style` without checking, so the style has to be an
    // `ORVENGeogArcticBorderStyle` from here on.
    style = std::make_unique<ORVENGeogArcticBorderStyle>();
    // `this->` is needed because the parameter `corners` hides the method of that name.
    this->corners().convertToXY(system());
}

long ORVENGeogArcticBorderStyler::resetStyle(const ORVENGeogBorderStyle& given, ORVENUString& log) const {
    const LogLease lease(*this, log);
    return assignStyle(given, arcticStyle());
}

long ORVENGeogArcticBorderStyler::resetBorderCorners(const ORVENBorderCorners& corners, ORVENUString& log) const {
    const LogLease lease(*this, log);
    return resetCornersOnLatLon(corners);
}

bool ORVENGeogArcticBorderStyler::disableGrat(ORVENUString& log) const {
    return showingAgain(log, [&] {
        // Advice, not a refusal: the call goes on to the base class either way. That call is
        // qualified, since a plain `disableGrat` would come back to this override.
        if (arcticStyle().isNeatLabelDefEnabled())
            logMessage("Turn off neatline label first before turning off graticule");
        return ORVENGeogBorderStyler::disableGrat(log);
    });
}

bool ORVENGeogArcticBorderStyler::enableNeatlineLabels(bool isOn, const ORVENGeogArcticBorderNeatlineLabelDef& def,
                                                       ORVENUString& log) const {
    const LogLease lease(*this, log);
    return apply(def, isOn, [&](const auto& own) { arcticStyle().setNeatLabelDef(own); });
}

bool ORVENGeogArcticBorderStyler::enableNeatlineLabels(ORVENUString& log) const {
    // Sends the stored definition through the virtual overload, so a subclass that overrides that
    // one also takes part here.
    return showingAgain(log, [&] { return enableNeatlineLabels(true, arcticStyle().getNeatLabelDef(), log); });
}

bool ORVENGeogArcticBorderStyler::disableNeatlineLabels(ORVENUString& log) const {
    const LogLease lease(*this, log);
    return apply(arcticStyle().getNeatLabelDef(), false, [&](const auto& own) { arcticStyle().setNeatLabelDef(own); });
}

// Checks a definition and stores it through `apply` when it passes. One interval above 0 is
// enough: latitude 0 with longitude 60 passes, 0 with 0 is refused. The check runs whatever `isOn`
// says, so a definition handed over to be switched off can be refused too. The caller holds the
// lease on the log.
bool ORVENGeogArcticBorderStyler::enableTicks(TICK_TYPE type, bool isOn, const ORVENGeogBorderTickDef& def) const {
    struct Refusals {
        const char* length;
        const char* interval;
    };
    // Indexed by the tick type, so the rows must keep the order half, full, extended, and `type`
    // must be one of these three. A null length message means that the length of that kind isn't
    // checked.
    static constexpr Refusals kRefusals[] = {
        {nullptr, "Half ticks interval cannot be less than 0"},
        {"Full tick length must be greater than 0.0", "Full ticks interval cannot be less than 0"},
        {nullptr, "Extended ticks interval cannot be less than 0"}};
    const Refusals& refusals = kRefusals[type];
    const char* refusal = nullptr;
    // Not above 0: a length that is no number is refused too.
    if (refusals.length && !(def.getLength() > 0)) {
        refusal = refusals.length;
    } else if (def.getInterval(LATITUDE) <= 0 && def.getInterval(LONGITUDE) <= 0) {
        refusal = refusals.interval;
    }
    if (refusal) {
        logMessage(refusal);
        DisplaylogMessage();
        return false;
    }
    return apply(def, isOn, [&](const auto& own) { arcticStyle().setTickDef(type, own); });
}

bool ORVENGeogArcticBorderStyler::enableHalfTicks(bool isOn, const ORVENGeogBorderTickDef& def,
                                                  ORVENUString& log) const {
    const LogLease lease(*this, log);
    return enableTicks(HALF_TICK, isOn, def);
}

bool ORVENGeogArcticBorderStyler::enableFullTicks(bool isOn, const ORVENGeogBorderTickDef& def,
                                                  ORVENUString& log) const {
    const LogLease lease(*this, log);
    return enableTicks(FULL_TICK, isOn, def);
}

bool ORVENGeogArcticBorderStyler::enableExtTicks(bool isOn, const ORVENGeogBorderTickDef& def,
                                                 ORVENUString& log) const {
    const LogLease lease(*this, log);
    return enableTicks(EXTENDED_TICK, isOn, def);
}

bool ORVENGeogArcticBorderStyler::switchOnTicks(TICK_TYPE type, ORVENUString& log) const {
    return showingAgain(log, [&] { return enableTicks(type, true, arcticStyle().getTickDefCol()[type]); });
}

// Does without `enableTicks`, so ticks can be switched off even when their stored intervals would
// be refused.
bool ORVENGeogArcticBorderStyler::switchOffTicks(TICK_TYPE type, ORVENUString& log) const {
    const LogLease lease(*this, log);
    return apply(arcticStyle().getTickDefCol()[type], false,
                 [&](const auto& own) { arcticStyle().setTickDef(type, own); });
}

bool ORVENGeogArcticBorderStyler::disableAllTicks(ORVENUString& log) const {
    const LogLease lease(*this, log);
    bool result = true;
    // The call stands before `&& result`, so the remaining kinds are still switched off after one
    // has failed.
    for (const TICK_TYPE type : {EXTENDED_TICK, HALF_TICK, FULL_TICK}) result = switchOffTicks(type, log) && result;
    DisplaylogMessage();
    return result;
}

bool ORVENGeogArcticBorderStyler::setTickDefCol(const ORVENGeogBorderTickDefCol& ticks, ORVENUString& log) const {
    static constexpr TICK_TYPE kOwnChecks[] = {FULL_TICK, HALF_TICK, EXTENDED_TICK};
    const LogLease lease(*this, log);
    // A copy, not a reference: the style is overwritten below, and a refused kind is restored from
    // here.
    const ORVENGeogBorderTickDefCol kept = arcticStyle().getTickDefCol();
    // The kinds with checks of their own are switched by their calls, and keep their old switches until then.
    ORVENGeogBorderTickDefCol taken = ticks;
    for (const TICK_TYPE type : kOwnChecks) taken[type].enable(kept[type].isEnabled());
    // The new lengths and intervals must be in the style before the switches are run, because
    // `switchOnTicks` checks the stored definition. Kinds outside `kOwnChecks` are complete with
    // this step.
    arcticStyle().setTickDefCol(taken);

    bool result = true;
    const auto run = [&](TICK_TYPE type, bool isOn) {
        if (isOn ? switchOnTicks(type, log) : switchOffTicks(type, log)) return;
        result = false;
        // Brings back the whole old definition, switch included. If half ticks were on at 60 and
        // 60 and the collection has them on at 0 and 0, they end up on at 60 and 60, while the
        // other kinds keep what they were given.
        arcticStyle().setTickDef(type, kept[type]);
    };
    for (const TICK_TYPE type : kOwnChecks) {
        if (ticks[type].isEnabled()) run(type, true);
    }
    for (const TICK_TYPE type : {HALF_TICK, FULL_TICK, EXTENDED_TICK}) {
        if (!ticks[type].isEnabled()) run(type, false);
    }
    DisplaylogMessage();
    return result;
}

bool ORVENGeogArcticBorderStyler::enableTickingLines(const long& index, const ORVENGeogBorderTickingLineDef& def,
                                                     ORVENUString& log) const {
    // Tested before the lease is taken, so a refused index does nothing to the log.
    if (!isTickingLine(index)) return false;
    const LogLease lease(*this, log);
    // Stored without `apply`, because the definition brings its own switch.
    arcticStyle().setTickingLineDef(index, def);
    DisplaylogMessage();
    return true;
}

bool ORVENGeogArcticBorderStyler::enableTickingLines(const long& index, ORVENUString& log) const {
    if (!isTickingLine(index)) return false;
    // A copy is switched on, and the style changes only when the overload stores it. The cast
    // relies on the index test above.
    ORVENGeogBorderTickingLineDef def = arcticStyle().getTickingLineDef(static_cast<HEMISPHERE_TYPE>(index));
    def.enable(true);
    return showingAgain(log, [&] { return enableTickingLines(index, def, log); });
}

bool ORVENGeogArcticBorderStyler::disableTickingLines(const long& index, ORVENUString& log) const {
    if (!isTickingLine(index)) return false;
    const LogLease lease(*this, log);
    return apply(arcticStyle().getTickingLineDef(static_cast<HEMISPHERE_TYPE>(index)), false,
                 [&](const auto& own) { arcticStyle().setTickingLineDef(index, own); });
}
