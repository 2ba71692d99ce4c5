#pragma once

#include "orven/platform/coordinates/coord_system.h"
#include "orven/platform/geometry/vector.h"

inline namespace ORVENPP_3_12_0 {

namespace ORVEN {
enum ROTATE_DIR : int { CLOCKWISE, COUNTER_CLOCKWISE, UNKNOWN_DIR };
}

/// Points in a coordinate system. Too few points, or one that is not finite, record a status and leave it without any.
class ORVENGeometry : public ORVENObject {
public:
    virtual ORVENType<ORVENGeometry> newCopy() const = 0;
    /// The number of coordinates of a point.
    virtual unsigned getNumDim() const { return 2; }

    const ORVENCoordSystem& getCoordSystem() const { return system_; }
    const orven::Polyline& getPoints() const { return points_; }
    size_t getNumPoints() const { return points_.size(); }
    orven::Point getMinimum() const { return orven::Extent::of(points_).min.toPoint(); }
    orven::Point getMaximum() const { return orven::Extent::of(points_).max.toPoint(); }

protected:
    ORVENGeometry(const ORVENCoordSystem& system, orven::Polyline points, size_t leastPoints);

private:
    ORVENCoordSystem system_;
    orven::Polyline points_;
};

class ORVENPointGeometry : public ORVENGeometry {
public:
    ORVENPointGeometry(const ORVENCoordSystem& system, double x, double y) : ORVENGeometry(system, {{x, y}}, 1) {}

    ORVENType<ORVENGeometry> newCopy() const override { return std::make_unique<ORVENPointGeometry>(*this); }
};

class ORVENLineGeometry : public ORVENGeometry {
public:
    ORVENLineGeometry(const ORVENCoordSystem& system, orven::Polyline points)
        : ORVENGeometry(system, std::move(points), 2) {}

    ORVENType<ORVENGeometry> newCopy() const override { return std::make_unique<ORVENLineGeometry>(*this); }
    double getLength() const { return orven::lengthOf(getPoints()); }
};

/// A polygon without holes.
class ORVENAreaGeometry : public ORVENGeometry {
public:
    /// A ring without area records a status too.
    ORVENAreaGeometry(const ORVENCoordSystem& system, orven::Polyline ring);

    ORVENType<ORVENGeometry> newCopy() const override { return std::make_unique<ORVENAreaGeometry>(*this); }
    ORVEN::ROTATE_DIR getDirection() const;
    /// The boundary counts as inside. False when either geometry is not OK.
    bool contains(const ORVENPointGeometry& point) const;
};

/// The upright rectangle that a feature or a data set covers.
class ORVENCover : public ORVENObject {
public:
    /// Records a status for a coordinate that is not finite.
    ORVENCover(const ORVENCoordSystem& system, double minX, double minY, double maxX, double maxY);

    const ORVENCoordSystem& getCoordSystem() const { return system_; }
    double getMinX() const { return extent_.min.x; }
    double getMinY() const { return extent_.min.y; }
    double getMaxX() const { return extent_.max.x; }
    double getMaxY() const { return extent_.max.y; }
    orven::Vector getCentre() const { return (extent_.min + extent_.max) / 2; }

private:
    ORVENCoordSystem system_;
    orven::Extent extent_;
};

}  // namespace ORVENPP_3_12_0
