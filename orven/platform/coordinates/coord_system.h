#pragma once

#include <optional>

#include "orven/platform/coordinates/projection.h"

inline namespace ORVENPP_3_12_0 {

namespace ORVEN {
enum COSYS_TYPE : int {
    PLANE = 0,          ///< metres, without a projection
    GEOGRAPHIC = 1,     ///< x is the longitude and y the latitude, in degrees
    PROJECTED = 2,      ///< projected metres
    CHART_ALIGNED = 3,  ///< metres on the chart: projected, then aligned
};
}  // namespace ORVEN

/// How finely a coordinate system tells points apart, in its own units.
class ORVENScaler : public ORVENObject {
public:
    /// The default for that type of system.
    explicit ORVENScaler(ORVEN::COSYS_TYPE type = ORVEN::PROJECTED);
    /// Reads what `getScalerStr` writes; a malformed text records a status.
    explicit ORVENScaler(const ORVENUString& text);

    double getXYResolution() const { return xyResolution_; }
    double getEpsilon() const { return epsilon_; }
    /// Replaces `text` by the resolution and the epsilon, with a comma between them.
    long getScalerStr(ORVENUString& text) const;

private:
    double xyResolution_ = 0.0;
    double epsilon_ = 0.0;
};

/// Where the projected plane lies on the chart: the similarity that maps line 1 (projected) onto line 2 (chart).
class ORVENChartAlignment : public ORVENObject {
public:
    /// The identity.
    ORVENChartAlignment() = default;
    /// Records a status when a line has no length.
    ORVENChartAlignment(double angle, double line1X1, double line1Y1, double line1X2, double line1Y2, double line2X1,
                        double line2Y1, double line2X2, double line2Y2);

    /// How far the host turns the chart when it shows it: radians, counter-clockwise. It is no part of the transform.
    double getAngle() const { return angle_; }
    /// Chart metres per projected metre.
    double getScale() const;
    void getAlignmentLine1(double& x1, double& y1, double& x2, double& y2) const { line1_.get(x1, y1, x2, y2); }
    void getAlignmentLine2(double& x1, double& y1, double& x2, double& y2) const { line2_.get(x1, y1, x2, y2); }

    void applyTransf(double x, double y, double& chartX, double& chartY) const;
    void applyReverseTransf(double chartX, double chartY, double& x, double& y) const;

private:
    struct Line {
        double x1 = 0.0, y1 = 0.0, x2 = 1.0, y2 = 0.0;

        double length() const;
        void get(double& outX1, double& outY1, double& outX2, double& outY2) const;
    };
    static void mapPoint(const Line& from, const Line& to, double x, double y, double& outX, double& outY);

    double angle_ = 0.0;
    Line line1_, line2_;
};

class ORVENCoordinate;

/// The coordinates of a data set. An immutable value: copies are cheap and share their parts.
class ORVENCoordSystem : public ORVENObject {
public:
    struct Definition {
        ORVEN::COSYS_TYPE type = ORVEN::PLANE;
        ORVENUString key, name;
        ORVENUString datum;
        ORVENEllipsoid ellipsoid;
        ORVENType<ORVENProjection> projection;
        std::optional<ORVENChartAlignment> alignment;
        ORVENScaler scaler;
    };

    /// Systems usually come from `ORVENMapDefinitionFactory::fromStrings`.
    explicit ORVENCoordSystem(Definition definition);
    const Definition& getDefinition() const { return *definition_; }

    ORVEN::COSYS_TYPE getCoordinateType() const { return definition_->type; }
    /// Null for a plane or a geographic system.
    const ORVENProjection* getProjection() const { return definition_->projection.get(); }
    /// Null for a plane system.
    const ORVENEllipsoid* getEllipsoid() const;
    /// Null unless the system is chart-aligned and has been given its alignment.
    const ORVENChartAlignment* getChartAlignment() const;
    const ORVENScaler* getScaler() const { return &definition_->scaler; }
    /// The alignment's angle in radians, 0 without one.
    double getChartAngle() const;

    /// Units of the system per millimetre on the ground; for degrees, along the equator.
    double mmOnGroundToUserFactor() const;

    /// Both write nothing when they fail, as they do on a plane system.
    long fromLonLat(double lon, double lat, double& x, double& y) const;
    long toLonLat(double x, double y, double& lon, double& lat) const;

    /// An `ORVENGeographicCoord` for every system that can tell latitude and longitude.
    ORVENType<ORVENCoordinate> getNewCoordinate(double x = 0.0, double y = 0.0) const;

private:
    std::shared_ptr<const Definition> definition_;
};

/// A point of a coordinate system.
class ORVENCoordinate : public ORVENObject {
public:
    ORVENCoordinate(const ORVENCoordSystem& system, double x, double y) : system_(system), x_(x), y_(y) {}

    const ORVENCoordSystem& getCoordSystem() const { return system_; }
    double getX() const { return x_; }
    double getY() const { return y_; }
    void setXY(double x, double y);

private:
    ORVENCoordSystem system_;
    double x_, y_;
};

/// A point that can tell its latitude and longitude.
class ORVENGeographicCoord : public ORVENCoordinate {
public:
    using ORVENCoordinate::ORVENCoordinate;

    /// The system's new coordinate when it is a geographic one, else nothing.
    static ORVENType<ORVENGeographicCoord> create(const ORVENCoordSystem& system, double x = 0.0, double y = 0.0);

    long getLatLon(double& lat, double& lon) const { return getCoordSystem().toLonLat(getX(), getY(), lon, lat); }
};

}  // namespace ORVENPP_3_12_0
