/*
 * Finds an ellipsoid's axis and flattening in PROJ's own table and solves geodesics on it with
 * PROJ's geodesic routines. A name that isn't found records a status and leaves a sphere of radius
 * 1, so lengths mean nothing until the status has been checked.
 */
#include "orven/platform/coordinates/ellipsoid.h"

#include <geodesic.h>
#include <proj.h>

#include <cstring>

using namespace orven;

namespace {

constexpr struct {
    const wchar_t* name;
    const char* projId;
} kEllipsoids[] = {{L"WG84", "WGS84"},  {L"WG72", "WGS72"},  {L"GR80", "GRS80"},  {L"INTL", "intl"},
                   {L"CL66", "clrk66"}, {L"CL80", "clrk80"}, {L"BESL", "bessel"}, {L"AIRY", "airy"},
                   {L"KRAS", "krass"},  {L"SPHR", "sphere"}};

const PJ_ELLPS* findEllipsoid(const ORVENUString& name) {
    for (const auto& known : kEllipsoids) {
        if (name.wide() != known.name) continue;
        // PROJ ends its table with an entry whose id is null.
        for (const PJ_ELLPS* entry = proj_list_ellps(); entry->id; ++entry) {
            if (std::strcmp(entry->id, known.projId) == 0) return entry;
        }
    }
    return nullptr;
}

/// The number in a parameter of PROJ's table, such as "a=6378137.0".
double valueOf(const char* parameter) {
    long ignored = 0;
    // The parameter must contain "=", since the result of the search is used unchecked.
    return ORVENUString(std::strchr(parameter, '=') + 1).parseDouble(ignored);
}

}  // namespace

ORVENUString ORVENDatumTx::toString(long& status) const {
    status = status_;
    // A good "WG84" gives "WG84,NONE"; a failed ellipsoid gives empty text and its status.
    return status ? ORVENUString() : name_ + ",NONE";
}

ORVENEllipsoid::ORVENEllipsoid(const ORVENUString& name) : name_(name) {
    const PJ_ELLPS* entry = findEllipsoid(name);
    if (!entry) {
        setStatus(status::kBadCoordSystem);
        return;
    }
    semiMajor_ = valueOf(entry->major);
    // PROJ gives the shape either as the semi-minor axis, "b=", or as the inverse flattening,
    // "rf=". For WGS84, rf=298.257223563 makes the flattening about 0.00335281; equal axes make it
    // 0.
    const bool givesSemiMinor = entry->ell[0] == 'b';
    flattening_ = givesSemiMinor ? 1.0 - valueOf(entry->ell) / semiMajor_ : 1.0 / valueOf(entry->ell);
}

void ORVENEllipsoid::getAxes(double& semiMajor, double& semiMinor) const {
    semiMajor = semiMajor_;
    semiMinor = semiMajor_ * (1.0 - flattening_);
}

double ORVENEllipsoid::vintyInverseGeodetic(double lat1, double lon1, double lat2, double lon2) const {
    geod_geodesic geodesic;
    geod_init(&geodesic, semiMajor_, flattening_);
    double distance = 0.0;
    geod_inverse(&geodesic, lat1, lon1, lat2, lon2, &distance, nullptr, nullptr);
    return distance;
}

void ORVENEllipsoid::vintyDirectGeodetic(double lat, double lon, double azimuth, double distance, double& endLat,
                                         double& endLon) const {
    geod_geodesic geodesic;
    geod_init(&geodesic, semiMajor_, flattening_);
    geod_direct(&geodesic, lat, lon, azimuth, distance, &endLat, &endLon, nullptr);
}
