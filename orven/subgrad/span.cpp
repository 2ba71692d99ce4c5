#include "orven/subgrad/span.h"

#include "orven/model/corners.h"
#include "orven/model/geometry/curves.h"
#include "orven/model/geometry/densify.h"

using namespace orven;
using namespace BORDER_ENUM;

long ORVENSubGrad::Span::of(HEMISPHERE_TYPE type, const Polyline& geographicPoints, Span& span) {
    if (geographicPoints.empty()) return status::kBadBaseline;
    const Vector first(geographicPoints.front()), last(geographicPoints.back());
    if (!std::isfinite(first.x + first.y + last.x + last.y)) return status::kBadGeometry;

    span.type = type;
    span.fixed = coordinateOf(otherThan(type), first);
    span.from = coordinateOf(type, first);
    // The baseline runs through 180 degrees just where its densified parallel does.
    span.to = type == LONGITUDE ? unwrappedLongitude(first.x, last.x, ORVENBorderCorners::crossingDateLine()) : last.y;
    span.crossesDateLine = type == LONGITUDE && span.to != last.x;
    return status::kOk;
}

long ORVENSubGrad::Span::geographicOf(const ORVENCoordSystem& system, const Polyline& points,
                                      Polyline& geographicPoints) {
    geographicPoints.clear();
    for (const Point& point : points) {
        Vector lonLat;
        if (const long result = toLonLat(system, Vector(point), lonLat)) return result;
        geographicPoints.push_back(lonLat.toPoint());
    }
    return status::kOk;
}

void ORVENSubGrad::Span::ends(long step, long& first, long& last) const {
    if (step < 1) return;
    // The first position of a walk toward either end is the multiple nearest the other end on its inner side.
    first = Walk::multiples(from, to, step).first();
    if (!crossesDateLine) {
        last = Walk::multiples(to, from, step).first();
        return;
    }
    const double end = to > from ? to - degreesOf(2 * kHalfTurn) : to + degreesOf(2 * kHalfTurn);
    const double beyond = to > from ? degreesOf(step) : -degreesOf(step);
    last = Walk::multiples(end, end + beyond, step).first();
}

Walk ORVENSubGrad::Span::walkFrom(long first, long last, long step) const {
    if (!crossesDateLine) return Walk::stepping(first, last, step);
    const bool isEastward = to > from;
    const long turn = 2 * kHalfTurn, stride = std::min(std::abs(std::max(step, -kLargestLong)), kLargestLong);
    // A last position on its own side of 180 degrees lies a turn on for a walk through it.
    if (std::abs(last) <= kHalfTurn && (isEastward ? last < first : last > first)) last += isEastward ? turn : -turn;
    const long end =
        truncateToLong(isEastward ? std::floor(positionOf(to + kTolerance)) : std::ceil(positionOf(to - kTolerance)));
    last = isEastward ? std::min(last, end) : std::max(last, end);
    return Walk::stepping(first, last, isEastward ? stride : -stride);
}

bool ORVENSubGrad::Span::holds(long position) const {
    const double lowest = std::min(from, to) - kTolerance, highest = std::max(from, to) + kTolerance;
    // Over the date line the baseline's last end lies a turn away from the longitudes that the walk visits.
    const double turn = degreesOf(2 * kHalfTurn);
    for (const double degrees : {degreesOf(position), degreesOf(position) + turn, degreesOf(position) - turn}) {
        if (degrees >= lowest && degrees <= highest) return true;
    }
    return false;
}
