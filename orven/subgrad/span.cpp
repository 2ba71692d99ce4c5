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
    last = Walk::multiples(to, from, step).first();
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
