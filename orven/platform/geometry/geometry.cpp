/*
 * Checks coordinates while objects are built and records a bad-geometry status instead of
 * throwing, so callers have to look at the status before they rely on the result.
 */
#include "orven/platform/geometry/geometry.h"

#include "orven/platform/geometry/clipper.h"

using namespace orven;

ORVENGeometry::ORVENGeometry(const ORVENCoordSystem& system, Polyline points, size_t leastPoints)
    : system_(system), points_(std::move(points)) {
    if (points_.size() >= leastPoints && isWellFormed(points_)) return;
    points_.clear();
    setStatus(status::kBadGeometry);
}

ORVENAreaGeometry::ORVENAreaGeometry(const ORVENCoordSystem& system, Polyline ring)
    : ORVENGeometry(system, std::move(ring), 3) {
    if (getDirection() == ORVEN::UNKNOWN_DIR) setStatus(status::kBadGeometry);
}

ORVEN::ROTATE_DIR ORVENAreaGeometry::getDirection() const {
    const double area = signedAreaOf(getPoints());
    return area > 0 ? ORVEN::COUNTER_CLOCKWISE : area < 0 ? ORVEN::CLOCKWISE : ORVEN::UNKNOWN_DIR;
}

bool ORVENAreaGeometry::contains(const ORVENPointGeometry& point) const {
    ORVENCompGeom::ORVENPolygonClipper clipper(*getCoordSystem().getScaler());
    // The point's status is tested first because a refused point has no front() to read, and the
    // boundary has to be set before the clipper can answer.
    return point.isOk() && clipper.setBoundary(getPoints()) == status::kOk &&
           clipper.isPointInPolygonExact(Vector(point.getPoints().front()));
}

ORVENCover::ORVENCover(const ORVENCoordSystem& system, double minX, double minY, double maxX, double maxY)
    : system_(system) {
    // The corners may come in either order: (5, 0) and (1, 2) give a minimum of (1, 0) and a
    // maximum of (5, 2).
    extent_.include({minX, minY});
    extent_.include({maxX, maxY});
    if (!isWellFormed({{minX, minY}, {maxX, maxY}})) setStatus(status::kBadGeometry);
}
