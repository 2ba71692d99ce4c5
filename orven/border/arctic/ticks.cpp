/*
 * Puts ticks along chosen graticule lines of a polar chart, first along parallels and then along
 * meridians. The ticking lines are worked out as positions, each position is matched against the
 * graticule lines held in the shared `geometry`, and the matching pieces are walked at the tick
 * intervals. The graticule must therefore be in `geometry` first, or nothing matches and no tick
 * is made. Ticks are filed by kind and by the side of the centre on which their line lies.
 */
#include <set>

#include "orven/border/arctic_maker.h"
#include "orven/model/geometry/tick_vector.h"
#include "orven/model/walk.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

/// The longitudes or latitudes at which a line starts and ends. Longitudes run on through 180 degrees, and a full
/// circle stops just short of where it began.
std::pair<double, double> spanOf(const ORVENCoordSystem& system, HEMISPHERE_TYPE along, const Polyline& points) {
    double start = 0.0, end = 0.0;
    for (const Point& point : points) {
        Vector lonLat;
        if (toLonLat(system, Vector(point), lonLat)) continue;
        // Adds the shortest way round to the next point, so the running value never jumps at 180
        // degrees. Points at 170 and -170 differ by -340, which reduces to 20, and the span
        // becomes 170 to 190. Neighbouring points must lie less than 180 degrees apart for this to
        // hold.
        end += std::remainder(coordinateOf(along, lonLat) - end, 360.0);
        if (&point == &points.front()) start = end;
    }
    // A full circle from 170 would end at 530, which is the same place, and a tick there could be
    // made twice. The cap keeps the end just below 530.
    return {start, std::min(end, start + 360.0 - 3 * kTolerance)};
}

}  // namespace

long ORVENGeogArcticBorderGeomMaker::makeTicksGeom() {
    if (const long result = makeTicksGeomOnLat()) return result;
    return makeTicksGeomOnLon();
}

long ORVENGeogArcticBorderGeomMaker::tickAllLines(HEMISPHERE_TYPE type) {
    const ORVENGeogBorderTickingLineDef& def = arcticStyle->getTickingLineDef(type);
    if (!arcticStyle->isTicksDefEnabled() || !style->isGratDefEnabled() || !def.isEnabled()) return status::kOk;
    const auto parse = type == LATITUDE ? ORVENCoordUtil::parseLat : ORVENCoordUtil::parseLon;

    // The style's centre line counts only when it passes through the chart abreast of the chart's own centre.
    Vector centre;
    if (const long result = ORVENBorderCorners::getCornersCenterLatLon(system(), corners, centre.y, centre.x))
        return result;
    if (double wanted = 0.0; !def.getCentreLine().isEmpty()) {
        if (const long result = parse(def.getCentreLine(), wanted, false)) return result;
        const Vector moved = lonLatOf(type, wanted, coordinateOf(otherThan(type), centre));
        if (ORVENBorderCorners::isPointInsideCorners(system(), corners, moved.y, moved.x)) centre = moved;
    }

    // The centre goes in first: the loop below recognises it by its place, and `lines.front()` is
    // what the other lines are measured from.
    std::vector<double> lines{coordinateOf(type, centre)};
    for (const ORVENUString* text : def.getLineList()) {
        if (const long result = parse(*text, lines.emplace_back(), false)) return result;
    }
    std::set<long> done;
    for (const double line : lines) {
        const long position = foldPosition(snapToGrat(type, line));
        const bool isCentre = done.empty();
        // A listed line that lands on a position already done, the centre's included, is dropped,
        // so its ticks aren't doubled.
        if (!done.insert(position).second) continue;
        if (const long result = tickPosition(type, position, style->getGratDef().getInterval(type),
                                             positionOf(lines.front()), isCentre))
            return result;
    }
    return status::kOk;
}

long ORVENGeogArcticBorderGeomMaker::tickPosition(HEMISPHERE_TYPE type, long position, long gratInterval, double centre,
                                                  bool isCentre) {
    // The difference is wrapped to half a turn either way. For a meridian at 170 and a centre at
    // -170, 340 becomes -20: the line lies on the left, and its ticks get a positive length, which
    // points east toward the centre.
    const double beyondCentre = std::remainder(static_cast<double>(position) - centre, positionOf(360.0));
    const BORDER_EDGE side = type == LATITUDE ? (beyondCentre < 0 ? BOTTOM : TOP) : (beyondCentre < 0 ? LEFT : RIGHT);

    TickKinds kinds{gratInterval, {}, {}, isCentre, -1, {}};
    // Smallest kind first, because `tickLine` lets a later kind displace an earlier one at a
    // shared position.
    for (const TICK_TYPE tickType : {HALF_TICK, FULL_TICK, EXTENDED_TICK}) {
        const ORVENGeogBorderTickDef& def = arcticStyle->getTickDefCol()[tickType];
        if (!def.isEnabled() || def.getInterval(type) < 1) continue;
        if (tickType == EXTENDED_TICK) kinds.extIndex = std::ssize(kinds.intervals);
        kinds.intervals.push_back(def.getInterval(type));
        kinds.lengths.push_back(toUnits(beyondCentre > 0 ? -def.getLength() : def.getLength()));
        kinds.lists.push_back(&geometry->ticksOf(tickType)[side]);
    }
    for (const ORVENLineGeometry* line : geometry->grat[type]) {
        // A line may be in several pieces at one position, and all of them get ticks. A position
        // without a solid line gets none, which is no error.
        if (positionOfGratLine(type, *line) != foldPosition(position)) continue;
        if (const long result = tickLine(type, *line, position, kinds)) return result;
    }
    return status::kOk;
}

long ORVENGeogArcticBorderGeomMaker::tickLine(HEMISPHERE_TYPE type, const ORVENLineGeometry& line, long position,
                                              const TickKinds& kinds) const {
    const auto [start, end] = spanOf(system(), otherThan(type), line.getPoints());
    const size_t count = std::min({kinds.intervals.size(), kinds.lengths.size(), kinds.lists.size()});
    for (size_t kind = 0; kind < count; ++kind) {
        const Walk walk = Walk::multiples(start, end, kinds.intervals[kind]);
        // Checked before the walk adds anything, so that the list can't grow past the limit.
        if (walk.status() || kinds.lists[kind]->size() + walk.size() > kMaxPositions) return status::kTooManyPositions;
        const bool straddles = kinds.isCentre || static_cast<long>(kind) == kinds.extIndex;
        for (const long along : walk) {
            const auto fallsOn = [&](long interval) { return isMultipleOf(along, interval); };
            // With a graticule interval of 30, half ticks at 5 and full ticks at 10, position 5
            // gets a half tick, 10 a full one and 30 none, as a graticule line crosses there. For
            // the last kind the range is empty.
            if (fallsOn(kinds.gratInterval) ||
                std::any_of(&kinds.intervals[kind] + 1, kinds.intervals.data() + count, fallsOn))
                continue;

            const Vector lonLat = lonLatOf(type, degreesOf(position), degreesOf(along));
            Vector xy, reach;
            // A tick that can't be projected is left out, and the walk goes on.
            if (toXY(system(), lonLat, xy) || tickVector(*dataSet, type, lonLat, xy, kinds.lengths[kind], reach))
                continue;
            if (const long result =
                    addLine({(straddles ? xy - reach : xy).toPoint(), (xy + reach).toPoint()}, *kinds.lists[kind]))
                return result;
        }
    }
    return status::kOk;
}

long ORVENGeogArcticBorderGeomMaker::removeShortTicksGeom(const double& minLength) {
    for (const BORDER_EDGE edge : kFourEdges) {
        for (const TICK_TYPE type : {EXTENDED_TICK, FULL_TICK, HALF_TICK})
            removeShortLineGeom(toUnits(minLength), geometry->ticksOf(type)[edge]);
    }
    return status::kOk;
}
