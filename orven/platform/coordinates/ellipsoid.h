#pragma once

#include "orven/platform/core/object.h"
#include "orven/platform/strings/ustring.h"

inline namespace ORVENPP_3_12_0 {

/// The description of a datum transformation, as files store it. This layer carries it along and shifts no datum.
class ORVENDatumTx {
public:
    explicit ORVENDatumTx(const ORVENUString& ellipsoidName, long status) : name_(ellipsoidName), status_(status) {}

    ORVENUString toString(long& status) const;

private:
    ORVENUString name_;
    long status_;
};

/// A reference ellipsoid. Angles are degrees, lengths metres.
class ORVENEllipsoid : public ORVENObject {
public:
    /// One of "WG84", "WG72", "GR80", "INTL", "CL66", "CL80", "BESL", "AIRY", "KRAS" and "SPHR" (a sphere of radius
    /// 6,370,997 m); any other name records a status.
    explicit ORVENEllipsoid(const ORVENUString& name = "WG84");

    const ORVENUString& getName() const { return name_; }
    void getAxes(double& semiMajor, double& semiMinor) const;
    ORVENDatumTx getDatumTx() const { return ORVENDatumTx(name_, getStatus()); }

    /// The length of the geodesic between two points.
    double vintyInverseGeodetic(double lat1, double lon1, double lat2, double lon2) const;
    /// The end of the geodesic that leaves a point at `azimuth`, clockwise from north.
    void vintyDirectGeodetic(double lat, double lon, double azimuth, double distance, double& endLat,
                             double& endLon) const;

private:
    ORVENUString name_;
    double semiMajor_ = 1.0;
    double flattening_ = 0.0;
};

}  // namespace ORVENPP_3_12_0
