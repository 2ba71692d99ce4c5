/*
 * Checks edits to a standard chart's style and stores them. An editing call that writes messages
 * first takes a `LogLease` on the caller's log, then compares the new definition with the ticks,
 * frames and extent now in force. Most findings are advice: the message is logged and the change
 * still goes through `apply` to a setter of the shared style. A few refuse the change by returning
 * false before that step. The calls without a definition send the stored one through the same
 * checks, so the order in which elements are edited decides which advice appears.
 */
#include "orven/model/stylers/standard_styler.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

// Compares in the whole units of `position`, with both ends included. With positions in
// thousandths of an arc-second, a limit of 10.5 degrees is 37 800 000, and a position of exactly
// that still counts as inside. The limits lose their fraction of a unit first, since `position`
// has none.
bool isWithin(long position, double minDegrees, double maxDegrees) {
    return position >= truncateToLong(positionOf(minDegrees)) && position <= truncateToLong(positionOf(maxDegrees));
}

}  // namespace

bool ORVENGeogStandardBorderStyler::enablePicFrame(bool isOn, const ORVENGeogBorderPicFrameDef& def,
                                                   ORVENUString& log) const {
    const LogLease lease(*this, log);
    // Its advice is for a distance of at most 0, which one that is no number is not.
    checkPicFrameDistance(def, false);
    // The three comparisons are independent and strict. With a distance of 5 and lengths of 2, 4
    // and 6 for half, full and extended ticks, only the extended ticks are reported; a tick of
    // exactly 5 is not. None of them stops the change.
    const double distance = def.getMinDistFromNeatline();
    if (distance < standardStyle().getHalfTickDef().getLength())
        logMessage("Half Ticks will extend beyond Picture Frame");
    if (distance < standardStyle().getFullTickDef().getLength())
        logMessage("Full Ticks will extend beyond Picture Frame");
    if (distance < standardStyle().getExtTickDef().getLength())
        logMessage("Extended Ticks will extend beyond Picture Frame");
    return apply(def, isOn, [&](const auto& own) { standardStyle().setPicFrameDef(own); });
}

bool ORVENGeogStandardBorderStyler::enablePicFrame(ORVENUString& log) const {
    return showingAgain(log, [&] { return enablePicFrame(true, standardStyle().getPicFrameDef(), log); });
}

bool ORVENGeogStandardBorderStyler::disablePicFrame(ORVENUString& log) const {
    const LogLease lease(*this, log);
    // Advice only: the frame is switched off below whether or not its ticks are still on.
    if (standardStyle().isPicFrameDefEnabled() && standardStyle().isPicFrameTickDefEnabled())
        logMessage("Disable picture frame ticks before disable picture frame");
    // The class name is needed here. An unqualified call would find this method again and recurse
    // without end.
    return ORVENGeogBorderStyler::disablePicFrame(log);
}

bool ORVENGeogStandardBorderStyler::enableDicing(bool isOn, const ORVENGeogBorderDicingDef& def,
                                                 ORVENUString& log) const {
    const LogLease lease(*this, log);
    if (standardStyle().getNeatlineDef().getNumOfFrames() < 1)
        logMessage("Dicing cannot be performed if there is less than 1 neatline frame");
    if (!standardStyle().isFullTickDefEnabled()) logMessage("Dicing cannot be performed if full ticks are not enabled");
    // This refusal comes before `apply`, so the stored dicing stays as it was. Advice logged above
    // it remains in the log beside the refusal.
    if (def.getInterval(LATITUDE) <= 0 || def.getInterval(LONGITUDE) <= 0) {
        logMessage("Dicing interval cannot be less than 0");
        DisplaylogMessage();
        return false;
    }
    // A full-tick interval of 0 has no multiples to compare with.
    const auto isOffTheTicks = [&](HEMISPHERE_TYPE type) {
        // The test for 0 has to come first, because a remainder by 0 is undefined. With full ticks
        // every 60 000, dicing at 120 000 passes, while 90 000 and 30 000 both leave 30 000 and
        // are reported.
        const long ticks = standardStyle().getFullTickDef().getInterval(type);
        return ticks != 0 && def.getInterval(type) % ticks != 0;
    };
    if (isOffTheTicks(LATITUDE)) logMessage("Latitude dicing interval must be muliple of latitude full tick interval");
    if (isOffTheTicks(LONGITUDE))
        logMessage("Longitude dicing interval must be muliple of longitude full tick interval");
    return apply(def, isOn, [&](const auto& own) { standardStyle().setDicingDef(own); });
}

bool ORVENGeogStandardBorderStyler::enableDicing(ORVENUString& log) const {
    // The stored definition gets no exemption: if its interval is 0 in either direction, switching
    // dicing on is refused here too.
    return showingAgain(log, [&] { return enableDicing(true, standardStyle().getDicingDef(), log); });
}

bool ORVENGeogStandardBorderStyler::disableDicing(ORVENUString& log) const {
    const LogLease lease(*this, log);
    return apply(standardStyle().getDicingDef(), false, [&](const auto& own) { standardStyle().setDicingDef(own); });
}

bool ORVENGeogStandardBorderStyler::enableNeatlineFrames(bool isOn, const ORVENGeogBorderNeatlineDef& def,
                                                         ORVENUString& log) const {
    const LogLease lease(*this, log);
    // Every check reads the new frame count against the ticks and dicing already in the style, so
    // ticks should be switched on before the frames that use them. Two frames with full ticks on
    // and half ticks off give just the half-tick message.
    const long frames = def.getNumOfFrames();
    if (frames < 0 || frames > 2) logMessage("Number of Neatline Frames can be 0 to 2 only");
    if (frames == 0 && standardStyle().isDicingDefEnabled())
        logMessage("dicing must be turned off before reducing the # of neatline frames to 0");
    if (frames > 0 && !standardStyle().isFullTickDefEnabled())
        logMessage("Turn on full tick first before using any additional neatline frames");
    if (frames > 1 && !standardStyle().isHalfTickDefEnabled())
        logMessage("Turn on half tick first before using 2 or more neatline frames");
    return apply(def, isOn, [&](const auto& own) { standardStyle().setNeatlineDef(own); });
}

bool ORVENGeogStandardBorderStyler::enableNeatlineFrames(ORVENUString& log) const {
    return showingAgain(log, [&] { return enableNeatlineFrames(true, standardStyle().getNeatlineDef(), log); });
}

bool ORVENGeogStandardBorderStyler::enableGrat(bool isOn, const ORVENGeogBorderGratDef& def, ORVENUString& log) const {
    const LogLease lease(*this, log);
    // At most one reason is given, and the interval is tested first. The line kinds are read from
    // `def`, not from the style, so a definition with both off can't replace a working graticule.
    const char* refusal = nullptr;
    if (def.getInterval(LATITUDE) <= 0 || def.getInterval(LONGITUDE) <= 0) {
        refusal = "Graticule interval cannot be less than 0";
    } else if (!def.isFullGratEnabled() && !def.isPeckedGratEnabled()) {
        refusal = "Both Full and Pecked Graticule are turned off. Graticule setting is unchanged";
    }
    if (refusal) {
        logMessage(refusal);
        DisplaylogMessage();
        return false;
    }
    return apply(def, isOn, [&](const auto& own) { standardStyle().setGratDef(own); });
}

bool ORVENGeogStandardBorderStyler::enableGrat(ORVENUString& log) const {
    return showingAgain(log, [&] { return enableGrat(true, standardStyle().getGratDef(), log); });
}

bool ORVENGeogStandardBorderStyler::disableGrat(ORVENUString& log) const {
    // Calls the base version by name, since a plain `disableGrat(log)` would come back to this
    // override and never end.
    return showingAgain(log, [&] { return ORVENGeogBorderStyler::disableGrat(log); });
}

bool ORVENGeogStandardBorderStyler::enableNeatlineLabels(long edge, bool isOn,
                                                         const ORVENGeogStandardBorderNeatlineLabelDef& def,
                                                         ORVENUString& log) const {
    // An edge out of range is turned away before the lease is taken, so it leaves no message. The
    // check also guards the cast to `BORDER_EDGE` further down.
    if (edge < 0 || edge >= kEdgeCount) return false;
    const LogLease lease(*this, log);
    // Both intervals must be at least 1 before going on, because the alignment checks below use
    // them as divisors.
    if (def.getInterval(LATITUDE) < 1 || def.getInterval(LONGITUDE) < 1) {
        logMessage("Neatline label interval cannot be less than 0");
        DisplaylogMessage();
        return false;
    }
    // The check positions are examined only while full labels are off. Each must lie inside the
    // extent and on a label: with an interval of 300 000, position 37 800 000 is the 126th
    // multiple and passes, while 37 900 000 falls between two labels and is reported.
    if (!def.areFullLabelsEnabled()) {
        const ChartExtent& box = extent();
        const long lat = def.getFullLabelCheckPosition(LATITUDE), lon = def.getFullLabelCheckPosition(LONGITUDE);
        if (!isWithin(lat, box.minLat, box.maxLat))
            logMessage("Latitude full label check position is outside neatline coverage");
        if (!isMultipleOf(lat, def.getInterval(LATITUDE)))
            logMessage("Latitude full label check position must align with labels.");
        if (!isWithin(lon, box.minLon, box.maxLon))
            logMessage("Longitude full label check position is outside neatline coverage");
        if (!isMultipleOf(lon, def.getInterval(LONGITUDE)))
            logMessage("Longitude full label check position must align with labels.");
    }
    // `checks()` is built on the log of the call under way, so this has to stay after the lease.
    // Its result isn't used, as the offset is only advised on.
    checks().validateLabelOffset(def.getOffsetFromNeatline());
    apply(def, isOn, [&](const auto& own) { standardStyle().setNeatLabelDef(static_cast<BORDER_EDGE>(edge), own); });
    // Switching an edge off therefore gives false, just as a refusal does; a caller can't tell the
    // two apart by the result alone.
    return isOn;
}

bool ORVENGeogStandardBorderStyler::enableNeatlineLabels(ORVENUString& log) const {
    const LogLease lease(*this, log);
    bool result = true;
    // A refused edge doesn't end the loop, so the edges after it are still switched on.
    for (const BORDER_EDGE edge : kFourEdges)
        result = enableNeatlineLabels(edge, true, standardStyle().getNeatLabelDef(edge), log);
    DisplaylogMessage();
    return result;
}

bool ORVENGeogStandardBorderStyler::disableNeatlineLabels(ORVENUString& log) const {
    const LogLease lease(*this, log);
    // Writes the style directly instead of using the per-edge call, so an interval that call would
    // refuse can't keep the labels on. Only the flag changes, and the rest of each definition is
    // there for the next time labels are enabled.
    for (const BORDER_EDGE edge : kFourEdges) {
        ORVENGeogStandardBorderNeatlineLabelDef def = standardStyle().getNeatLabelDef(edge);
        def.enable(false);
        standardStyle().setNeatLabelDef(edge, def);
    }
    DisplaylogMessage();
    return true;
}

bool ORVENGeogStandardBorderStyler::enableCornerLabels(BORDER_EDGE corner, bool isOn,
                                                       const ORVENGeogBorderCornerLabelDef& def,
                                                       ORVENUString& log) const {
    // `corner` arrives as a `BORDER_EDGE` but is used as a corner number, so it is held against
    // `kCornerCount` before the cast.
    if (corner < 0 || corner >= kCornerCount) return false;
    const LogLease lease(*this, log);
    ORVENGeogBorderCornerLabelDef own = def;
    own.enable(isOn);
    standardStyle().setCornerLabelDef(static_cast<BORDER_CORNER>(corner), own);
    return true;
}

// Changes only the flag of each corner's definition. It logs nothing, which is why it can run
// without a lease.
void ORVENGeogStandardBorderStyler::switchCornerLabels(bool isOn) const {
    for (const BORDER_CORNER corner : kAllCorners) {
        ORVENGeogBorderCornerLabelDef def = standardStyle().getCornerLabelDef(corner);
        def.enable(isOn);
        standardStyle().setCornerLabelDef(corner, def);
    }
}

bool ORVENGeogStandardBorderStyler::enableCornerLabels(ORVENUString& log) const {
    const LogLease lease(*this, log);
    switchCornerLabels(true);
    return true;
}

bool ORVENGeogStandardBorderStyler::disableCornerLabels(ORVENUString&) const {
    switchCornerLabels(false);
    return true;
}

bool ORVENGeogStandardBorderStyler::enablePaperSizeLabel(const CPaperSizeLabel& label, bool isOn,
                                                         ORVENUString& log) const {
    const LogLease lease(*this, log);
    return apply(label, isOn, [&](const auto& own) { standardStyle().setPaperSizeLabel(own); });
}

bool ORVENGeogStandardBorderStyler::disablePaperSizeLabel(ORVENUString& log) const {
    const LogLease lease(*this, log);
    // Hands back the stored label with the flag off, so the caller needn't supply one.
    return apply(standardStyle().getPaperSizeLabel(), false,
                 [&](const auto& own) { standardStyle().setPaperSizeLabel(own); });
}
