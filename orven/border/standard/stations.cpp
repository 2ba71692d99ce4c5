/*
 * Works out where ticks and labels stand on the neatline: which multiples of an interval fall on a
 * segment, where their meridian or parallel crosses it, and which way is outward there. The
 * builders first check exceedsPositionLimit, then walk the range from getFirstAndLastTicks and
 * pass each position, in degrees, through acrossOnNeatline to stationAt. The search for the
 * picture frame starts from such a station and reads `picFrameLines_`, so the frame must be built
 * by then.
 */
#include "orven/border/standard_maker.h"
#include "orven/model/geometry/plane.h"
#include "orven/model/geometry/tick_vector.h"
#include "orven/model/ll_formatter.h"
#include "orven/model/walk.h"

using namespace orven;
using namespace BORDER_ENUM;

void ORVENGeogStandardBorderGeomMaker::getFirstAndLastTicks(Edge edge, long index, long interval, long& first,
                                                            long& last, long& step) {
    // A missing segment, an edge out of range or an interval below 1 leaves all three at 0.
    first = last = step = 0;
    const Neatline::Segment* segment = neatline.segmentAt(index);
    if (!segment || edge < BOTTOM || edge >= NO_EDGE || interval < 1) return;

    // The edge asked for says which coordinate is graduated and which way it is counted, whichever edge the segment
    // lies on. On the edge's own segments that is the way back along the clockwise ring.
    const HEMISPHERE_TYPE graduation = hemisphereOf(edge);
    const double start = coordinateOf(graduation, segment->from), end = coordinateOf(graduation, segment->to);
    const bool ascends = renumbered(edge) == BOTTOM || renumbered(edge) == RIGHT;
    const bool goesOn = segment->edge() == edge && neatline.after(*segment).edge() == edge;
    const double slack = positionOf(ascends ? kTolerance : -kTolerance);
    // A vertex shared by two segments of one edge is counted once, by the segment that starts
    // there. With interval 10 and a bottom segment from position 50 back to 20, the walk is 30 to
    // 50 if the edge goes on and 20 to 50 if it ends. With no multiple in between, `first` lies
    // beyond `last`.
    first = (ascends ? llFormatter::ICEIL : llFormatter::IFLOOR)(positionOf(end) + (goesOn ? slack : -slack), interval);
    last = (ascends ? llFormatter::IFLOOR : llFormatter::ICEIL)(positionOf(start) + slack, interval);
    step = std::min(interval, kLargestLong) * (ascends ? 1 : -1);
}

/// Whether the walk along some segment would have more positions than one walk may.
bool ORVENGeogStandardBorderGeomMaker::exceedsPositionLimit(const std::function<long(Edge)>& intervalOn) const {
    const auto exceeds = [&](const Neatline::Segment& segment) {
        const long interval = segment.side == NO_EDGE ? 0 : intervalOn(segment.side);
        if (interval < 1) return false;
        const double steps = positionOf(std::abs(segment.end() - segment.start())) / static_cast<double>(interval);
        // The most multiples the span can hold, both ends included: a span of 100 at interval 10
        // has 11. It is compared as a floating-point number, so a huge count cannot overflow.
        return std::floor(steps) + 1 > kMaxPositions;
    };
    return std::any_of(neatline.segments().begin(), neatline.segments().end(), exceeds);
}

/// The other coordinate at which the meridian or parallel `along` meets the segment between two points. A curved
/// segment keeps that of its ends; a straight one leaves it wherever the projection bends.
double ORVENGeogStandardBorderGeomMaker::acrossOnNeatline(HEMISPHERE_TYPE type, Vector from, Vector to,
                                                          double along) const {
    double across = coordinateOf(otherThan(type), from);
    Vector start, end;
    if (neatline.isCurved() || toXY(system(), from, start) || toXY(system(), to, end)) return across;

    const auto distanceAt = [&](double guess) {
        Vector point = start;
        toXY(system(), lonLatOf(type, along, guess), point);
        return calcSignedPointToLineDistance(point.x, point.y, start.x, start.y, end.x, end.y);
    };
    constexpr int kMostNewtonSteps = 8;
    constexpr double kProbe = 1e-5;
    for (int i = 0; i < kMostNewtonSteps; ++i) {
        const double distance = distanceAt(across);
        if (std::abs(distance) <= toUnits(kTolerance)) break;
        // A Newton step whose slope is measured over `kProbe`. If the distance is 1 and grows by 2
        // per degree, the probe adds 0.00002 and the correction is 0.00001 / 0.00002 = 0.5
        // degrees.
        const double correction = distance * kProbe / (distanceAt(across + kProbe) - distance);
        // A flat slope divides by zero; the last guess is then kept, as it is when the steps run
        // out.
        if (!std::isfinite(correction)) break;
        across -= correction;
    }
    return across;
}

auto ORVENGeogStandardBorderGeomMaker::stationAt(Edge side, double along, double across) const
    -> std::optional<Station> {
    const HEMISPHERE_TYPE type = hemisphereOf(side);
    const Vector lonLat = lonLatOf(type, along, across);
    const double probe = toUnits(side == BOTTOM || side == LEFT ? -1.0 : 1.0);
    Station station;
    if (toXY(system(), lonLat, station.xy) ||
        tickVector(*dataSet, otherThan(type), lonLat, station.xy, probe, station.outward)) {
        return std::nullopt;
    }
    // Divided by the probe's size and not its sign, because the negative probe of the bottom and
    // left sides is what turns their vector outward.
    station.outward = station.outward / std::abs(probe);
    return station;
}

/// How far out from the station the picture frame is first met, if it is within `reach`.
std::optional<double> ORVENGeogStandardBorderGeomMaker::getPicTickFrameIntersection(const Station& station,
                                                                                    double reach) const {
    ORVENCompGeom::ORVENPSLPrimitive probe;
    probe.setPoints({station.xy.toPoint(), (station.xy + station.outward * reach).toPoint()});
    std::optional<double> nearest;
    for (const auto& line : picFrameLines_) {
        for (const Vector crossing : line.findAllIntersections(probe)) {
            const double distance = (crossing - station.xy).dot(station.outward);
            // Compared by size, since a negative reach sends the probe inward and makes the
            // distances negative.
            if (!nearest || std::abs(distance) < std::abs(*nearest)) nearest = distance;
        }
    }
    return nearest;
}

long ORVENGeogStandardBorderGeomMaker::getStepSzForCurvedNeat(double tolerance, double& eastStep, double& westStep,
                                                              double& bottomStep, double& topStep) {
    const auto stepAlong = [&](Edge side, Vector from, Vector to) {
        double fraction = 1.0;
        GeoLine(system(), from, to).findStep(tolerance, fraction);
        return std::min((to - from).length() * fraction, degreesOf(standardStyle->getSmallestTickInterval(side)));
    };
    const auto [west, south, east, north] = limits;
    // A chart wider than 180 degrees is measured over its western half only: from -100 to 100 the
    // bottom and top lines end at 0.
    const double end = east - west > 180.0 ? (west + east) / 2 : east;
    eastStep = stepAlong(RIGHT, {east, south}, {east, north});
    westStep = stepAlong(LEFT, {west, south}, {west, north});
    bottomStep = stepAlong(BOTTOM, {west, south}, {end, south});
    topStep = stepAlong(TOP, {west, north}, {end, north});
    return status::kOk;
}

bool ORVENGeogStandardBorderGeomMaker::isOnEdge(int edge, int position, int tolerance, int i, int j) {
    if (std::min(i, j) < 0 || std::max(i, j) >= std::ssize(neatlineLonLat)) return false;
    const auto positionAt = [&](int vertex) {
        return positionOf(
            coordinateOf(hemisphereOf(static_cast<Edge>(edge)), Vector(neatlineLonLat[static_cast<size_t>(vertex)])));
    };
    // The clockwise ring falls from `i` to `j` on the bottom and right and rises on the other
    // edges. For position 100 and tolerance 5, a bottom segment must start at 105 or more and end
    // at 95 or less.
    const bool descends = edge == BOTTOM || edge == RIGHT;
    return positionAt(descends ? i : j) >= double(position) + tolerance &&
           positionAt(descends ? j : i) <= double(position) - tolerance;
}

void ORVENGeogStandardBorderGeomMaker::getEdgeStartEnd(Edge edge, long index, long& start, long& end) {
    const Neatline::Segment* segment = neatline.segmentAt(index);
    if (!segment) return;
    // Start is taken from the segment's far end, as the count runs against the ring. The two
    // change places over the date line.
    start = nearestPosition(coordinateOf(hemisphereOf(edge), segment->to));
    end = nearestPosition(coordinateOf(hemisphereOf(edge), segment->from));
    if (ORVENBorderCorners::crossingDateLine()) std::swap(start, end);
}
