#pragma once

#include <limits>

#include "orven/platform/coordinates/coord_system.h"
#include "orven/platform/geometry/vector.h"

namespace ORVENCompGeom {

/// A polyline to clip or to intersect.
class ORVENPSLPrimitive {
public:
    ORVENPSLPrimitive() = default;

    /// Refuses fewer than two points, or one that is not finite, and is then left without points.
    long setPoints(orven::Polyline points);
    const orven::Polyline& extractPoints() const { return points_; }

    /// The points at which `other` meets this line, in their order along `other`.
    ORVENArray<ORVENVector2D> findAllIntersections(const ORVENPSLPrimitive& other) const;

private:
    orven::Polyline points_;
};

/// Cuts polylines to a polygon with holes. Whatever lies on the boundary, within the resolution, is inside.
class ORVENPolygonClipper : public ORVENObject {
public:
    /// As a resolution or an epsilon: leave it to the clipper, which takes a billionth of the polygon's size.
    static constexpr double kDefault = std::numeric_limits<double>::max();

    explicit ORVENPolygonClipper(double xyResolution = kDefault, double epsilon = kDefault);
    explicit ORVENPolygonClipper(const ORVENScaler& scaler)
        : ORVENPolygonClipper(scaler.getXYResolution(), scaler.getEpsilon()) {}
    ORVENPolygonClipper(const ORVENPolygonClipper&) = delete;
    ORVENPolygonClipper& operator=(const ORVENPolygonClipper&) = delete;
    ~ORVENPolygonClipper() override;

    /// Starts over with this outer ring. A ring may run either way, closed or open. Without a usable boundary
    /// nothing is inside.
    long setBoundary(const orven::Polyline& ring);
    long addHole(const orven::Polyline& ring);
    /// The outer ring, closed.
    orven::Polyline getPoints() const;

    /// The pieces of `line` that lie inside, in the line's order and direction. A line that only touches gives none.
    ORVENArray<orven::Polyline> clipPolyLine(const orven::Polyline& line) const;

    bool isPointInPolygonExact(ORVENVector2D point) const;
    /// Whether `line` crosses or touches the boundary.
    bool testIntersection2D(const orven::Polyline& line) const;

private:
    class Region;

    long rebuild(ORVENArray<orven::Polyline> rings);

    double resolution_ = 0.0;
    std::unique_ptr<const Region> region_;
};

}  // namespace ORVENCompGeom

inline namespace ORVENPP_3_12_0 {

/// Drops the points that lie within `tolerance` of the line through the others, keeping both ends.
void dopuFilter(const orven::Polyline& points, orven::Polyline& filtered, double tolerance);

}  // namespace ORVENPP_3_12_0
