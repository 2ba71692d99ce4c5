#include "orven/subgrad/span.h"

#include "orven/model/corners.h"
#include "orven/model/geometry/curves.h"
#include "orven/model/geometry/densify.h"

using namespace orven;
using namespace BORDER_ENUM;

long ORVENSubGrad::Span::of(const ORVENCoordSystem& system, HEMISPHERE_TYPE type, const Polyline& points, Span& span) {
    if (points.empty()) return status::kBadBaseline;
    Vector first, last;
    if (const long result = toLonLat(system, Vector(points.front()), first)) return result;
    if (const long result = toLonLat(system, Vector(points.back()), last)) return result;
    if (!std::isfinite(first.x + first.y + last.x + last.y)) return status::kBadGeometry;

    span.type = type;
    span.fixed = coordinateOf(otherThan(type), first);
    span.from = coordinateOf(type, first);
    // The baseline runs through 180 degrees just where its densified parallel does.
    span.to = type == LONGITUDE ? unwrappedLongitude(first.x, last.x, ORVENBorderCorners::crossingDateLine()) : last.y;
    return status::kOk;
}

std::vector<Walk> ORVENSubGrad::Span::walksOf(long interval) const {
    const double seam = to > 180.0 ? 180.0 : to < -180.0 ? -180.0 : 0.0;
    if (seam == 0.0) return {Walk::multiples(from, to, interval)};

    // The meridian of 180 degrees belongs to the first walk; the second starts beyond it.
    const Walk before = Walk::multiples(from, seam, interval);
    const Walk after = Walk::multiples(-seam, to - 2 * seam, interval);
    const bool repeatsSeam = !after.empty() && std::abs(after.first()) == kHalfTurn;
    return {before, repeatsSeam ? Walk::stepping(after.first() + after.step(), after.last(), after.step()) : after};
}
