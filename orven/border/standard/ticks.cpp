/*
 * Draws the tick marks along the neatline and at its corners. Each enabled type walks every
 * segment on its own interval, and getTickData lets a position through only for the largest type
 * that claims it, so no position gets two ticks of different types on one segment. Picture-frame
 * ticks on meridians are split to leave room for the longitude label, using the same offsets as
 * the label code. The picture frame must be built first, because extended ticks and centred labels
 * measure their distance to it.
 */
#include "orven/border/standard_maker.h"
#include "orven/model/ll_formatter.h"
#include "orven/model/walk.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

/// How many times the picture frame's distance an extended tick reaches when it meets no frame.
constexpr double kTickReach = 10.0;

/// The largest type whose ticks fall on the position.
TICK_TYPE typeClaiming(const ORVENGeogBorderTickDefCol& ticks, HEMISPHERE_TYPE graduation, long position) {
    // The order decides who wins. With full ticks every 60 and half ticks every 30, position 120
    // is a full tick and 90 a half tick; a disabled type claims nothing.
    for (const TICK_TYPE type : {PIC_FRAME_TICK, EXTENDED_TICK, FULL_TICK, HALF_TICK}) {
        if (ticks[type].isEnabled() && isMultipleOf(position, ticks[type].getInterval(graduation))) return type;
    }
    return NO_TICK;
}

const ORVENFont2& largestFontOf(const ORVENGeogBorderLabelDef& def, LabelSections sections) {
    // Static because a reference to it is returned when no section is present.
    static const ORVENFont2 none;
    const ORVENFont2* largest = nullptr;
    for (const LABEL_SECTION section : kAllSections) {
        if (sections.has(section) && (!largest || def.getFont(section).getSize() > largest->getSize()))
            largest = &def.getFont(section);
    }
    return largest ? *largest : none;
}

double cornerTickLength(const ORVENGeogStandardBorderStyle& style) {
    const ORVENGeogBorderNeatlineDef& frames = style.getNeatlineDef();
    if (frames.getNumOfFrames() < 1) return 0.0;
    if (style.isFullTickDefEnabled()) return style.getFullTickDef().getLength();
    const ORVENArray<double>& offsets = frames.getFrameOffsets();
    if (!frames.isEnabled() || offsets.empty()) return 0.0;
    // Only offsets of frames in use count, and no more than the array holds: 2 frames with offsets
    // 3, 5 and 9 give 5.
    return *std::max_element(offsets.begin(), offsets.begin() + std::min(frames.getNumOfFrames(), std::ssize(offsets)));
}

}  // namespace

long ORVENGeogStandardBorderGeomMaker::makeTickMarkGeom() {
    const ORVENGeogBorderTickDefCol& ticks = standardStyle->getTickDefCol();
    const auto isWanted = [&](TICK_TYPE type) { return ticks[type].isEnabled(); };
    if (!ticks.isEnabled() || std::none_of(kTickTypes, std::end(kTickTypes), isWanted)) return status::kOk;
    // Checked for the smallest interval before any tick is added, so a refusal leaves no
    // half-built set. Unlike the labels, ticks report it as an error.
    if (exceedsPositionLimit([&](Edge side) { return ticks.smallestTickInterval(side); }))
        return status::kTooManyPositions;

    for (long index = 0; const Neatline::Segment* segment = neatline.segmentAt(index); ++index) {
        for (const TICK_TYPE type : kTickTypes) {
            if (!isWanted(type)) continue;
            // Each type walks its own multiples, which need not be multiples of a smaller type's interval.
            const long interval = ticks[type].getInterval(segment->graduation());
            const Edge edge = segment->edge();
            long first = 0, last = 0, step = 0;
            getFirstAndLastTicks(edge, index, interval, first, last, step);
            const Polyline ends{segment->from.toPoint(), segment->to.toPoint()};
            if (const long result =
                    addTickGeom(type, edge, ends, interval, first, last, step, geometry->ticksOf(type)[edge]))
                return result;
        }
    }
    // Reached only when ticks are enabled and every segment succeeded, so corner ticks depend on
    // both.
    return addCornerTickGeom();
}

long ORVENGeogStandardBorderGeomMaker::addTickGeom(TICK_TYPE type, Edge edge, const Polyline& segment, long interval,
                                                   long first, long last, long step, LineList& list) {
    if (segment.size() < 2 || !isWellFormed(segment)) return status::kBadGeometry;
    const HEMISPHERE_TYPE graduation = hemisphereOf(edge);
    // A longitude label is centred across its meridian, right where this tick runs. Latitude
    // labels need no gap, since placeStacked lifts the first part clear of the tick.
    const bool makesRoomForLabels =
        type == PIC_FRAME_TICK && graduation == LONGITUDE && standardStyle->getPicFrameTickDef().getLength() > 0;

    const Walk walk = Walk::stepping(first, last, step);
    TickRecord tick;
    for (const long position : walk) {
        if (type == HALF_TICK && !outputHalfTick(edge, position)) continue;
        const double across = acrossOnNeatline(graduation, Vector(segment[0]), Vector(segment[1]), degreesOf(position));
        if (TICK_TYPE actual{}; !getTickData(edge, position, interval, across, type, tick, actual)) continue;
        if (makesRoomForLabels) {
            addTickAtDegreeInt(edge, position, truncateToLong(across), last, step, tick, list);
        } else if (const long result = addLine({{tick[0], tick[1]}, {tick[2], tick[3]}}, list)) {
            return result;
        }
    }
    return walk.status();
}

bool ORVENGeogStandardBorderGeomMaker::getTickData(Edge edge, long position, long, double across, TICK_TYPE type,
                                                   TickRecord& tick, TICK_TYPE& actual) {
    const ORVENGeogBorderTickDefCol& ticks = standardStyle->getTickDefCol();
    actual = typeClaiming(ticks, hemisphereOf(edge), position);
    if (actual != type || actual == NO_TICK) return false;
    const std::optional<Station> station = stationAt(renumbered(edge), degreesOf(position), across);
    if (!station) return false;

    double length = toUnits(ticks[type].getLength());
    // A negative length points inward and is left as it is, while a length of 0 may still be
    // extended.
    if (type == PIC_FRAME_TICK && ticks.extendPicTick() && style->isPicFrameDefEnabled() && length >= 0) {
        const double reach = kTickReach * toUnits(style->getPicFrameDef().getMinDistFromNeatline());
        // Ends at the frame if one is met; otherwise, with a frame distance of 5 mm, the tick
        // becomes 50 mm long.
        length = getPicTickFrameIntersection(*station, reach).value_or(reach);
    }
    const Vector end = station->xy + station->outward * length;
    tick = {station->xy.x, station->xy.y, end.x, end.y};
    return length != 0.0;
}

bool ORVENGeogStandardBorderGeomMaker::outputHalfTick(Edge edge, long position) const {
    const ORVENGeogBorderTickDefCol& ticks = standardStyle->getTickDefCol();
    const long graticule = style->getGratDef().getInterval(hemisphereOf(edge));
    if (!ticks.halfTickAdjToGrat || !style->isGratDefEnabled() || !style->isFullGratEnabled() || graticule < 1)
        return true;
    for (const TICK_TYPE larger : {FULL_TICK, EXTENDED_TICK, PIC_FRAME_TICK}) {
        if (ticks[larger].isEnabled())
            return std::abs(foldPosition(position)) % graticule < ticks[larger].getInterval(hemisphereOf(edge));
    }
    return true;
}

long ORVENGeogStandardBorderGeomMaker::addTickAtDegreeInt(Edge edge, long position, long, long, long, TickRecord& tick,
                                                          LineList& list) {
    if (tick.size() < 4) return status::kBadGeometry;
    const Vector start(tick[0], tick[1]), end(tick[2], tick[3]);
    const NeatLabelDef& def = standardStyle->getNeatLabelDef(edge);
    if (!standardStyle->isNeatLabelDefEnabled() || !isMultipleOf(position, def.getInterval(LONGITUDE))) {
        return addLine({start.toPoint(), end.toPoint()}, list);
    }

    const LabelSections sections = sectionsAt(LONGITUDE, position, def, standardStyle->areFullLabelsEnabled());
    // Two digits stand in for the label, as only its height is needed here.
    const double height = measureText(textOf("19", largestFontOf(def, sections)), toUnits(1.0)).height;
    const double length = (end - start).length();
    // Needs a tick with some length, which getTickData ensures by turning down those of length 0.
    const Station station{start, (end - start) / length};
    // Without a halfway distance the two half heights cancel and the label starts at its offset.
    // With offset 2, height 4 and halfway 5 it covers 5 to 9, so a margin of 1 cuts a tick of
    // length 12 into 0 to 4 and 10 to 12.
    const double labelStart = toUnits(def.getOffsetFromNeatline()) +
                              halfwayToFrame(def, LONGITUDE, station).value_or(height / 2) - height / 2;

    const double margin = toUnits(def.getMargin());
    for (const auto& [from, to] : {std::pair(0.0, std::min(labelStart - margin, length)),
                                   std::pair(std::max(labelStart + height + margin, 0.0), length)}) {
        // Drops the inner piece when the label begins at the neatline, and the outer one when the
        // label reaches the tick's end.
        if (!(from < to)) continue;
        if (const long result =
                addLine({(start + station.outward * from).toPoint(), (start + station.outward * to).toPoint()}, list))
            return result;
    }
    return status::kOk;
}

long ORVENGeogStandardBorderGeomMaker::addCornerTickGeom() {
    const double length = toUnits(cornerTickLength(*standardStyle));
    if (length <= 0) return status::kOk;
    for (const Corner corner : kFourCorners) {
        for (const long vertex : neatline.verticesOf(corner)) {
            Point end;
            if (dilateNeatlineCorner(vertex, length, nullptr, end)) continue;
            // The tick ends where the two sides, each moved out by `length`, would meet, so it is
            // longer than that: at a right angle a length of 5 gives a diagonal of about 7.07.
            if (const long result =
                    addLine({neatline.segmentAt(vertex)->line.front(), end}, geometry->cornerTicks[corner]))
                return result;
        }
    }
    return status::kOk;
}
