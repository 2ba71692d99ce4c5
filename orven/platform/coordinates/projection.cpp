#include "orven/platform/coordinates/projection.h"

#include <proj.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "orven/platform/core/handle.h"
#include "orven/platform/core/numbers.h"

using namespace orven;
using Kinds = ORVENProjectionKinds;

namespace {

/// Where a projection runs to infinity PROJ may answer with a huge finite number.
constexpr double kFarthestMetres = 1e12;
/// How near its image an inverse's answer must come back, and how far beyond a pole a latitude may round.
constexpr double kComesBackMetres = 1e-3, kBeyondPole = 1e-9;

std::string term(const char* name, double value) {
    ORVENUString number;
    if (number.formatDouble(value)) number = "invalid";
    return std::string(" +") + name + '=' + number.utf8();
}

std::string methodOf(Kinds::PROJ_TYPE type, const ORVENProjectionParameters& p) {
    const std::string meridian = term("lon_0", p.centralMeridian);
    const std::string origin = meridian + term("lat_0", p.originLatitude);
    const std::string scale = term("k_0", p.scaleFactor);
    const std::string trueScale = p.standardParallel1 != 0.0 ? term("lat_ts", p.standardParallel1) : scale;
    const std::string skew =
        term("lonc", p.centralMeridian) + term("lat_0", p.originLatitude) + term("alpha", p.azimuth) + scale;

    switch (type) {
        case Kinds::CASSINI: return "cass" + origin;
        case Kinds::GNOMONIC: return "gnom" + origin;
        case Kinds::POLYCONIC: return "poly" + origin;
        case Kinds::MERCATOR: return "merc" + meridian + trueScale;
        case Kinds::STEREOGRAPHIC: return "stere" + origin + scale;
        case Kinds::POLAR_STEREOGRAPHIC: return std::abs(p.originLatitude) == 90.0 ? "stere" + origin + trueScale : "";
        case Kinds::OBLIQUE_MERCATOR: return "omerc" + skew;
        case Kinds::RECTIFIED_SKEW: return "omerc +no_uoff" + skew;
        case Kinds::LAMBERT_CONFORMAL_CONIC:
            return "lcc" + origin + term("lat_1", p.standardParallel1) + term("lat_2", p.standardParallel2) + scale;
        case Kinds::GAUSS_KRUGER:
        case Kinds::TRANSVERSE_MERCATOR:
        case Kinds::UTM: return "tmerc" + origin + scale;
    }
    return "";
}

/// Degrees.
struct Place {
    double lat = 0.0, lon = 0.0;

    bool isWithinPoles() const { return std::abs(lat) <= 90.0 + kBeyondPole; }
    Place withinPoles() const { return {std::clamp(lat, -90.0, 90.0), lon}; }
    /// The same place for a latitude counted on beyond a pole.
    Place overThePole() const {
        const double turned = std::remainder(lat, 360.0);
        if (std::abs(turned) <= 90.0) return {turned, lon};
        return {std::copysign(180.0, turned) - turned, foldLongitude(lon + 180.0)};
    }
    /// On the meridian opposite the central one a map has two edges.
    Place acrossSeam() const { return {lat, std::abs(lon) >= 180.0 - kBeyondPole ? -lon : lon}; }
};

/// How far the image of an inverse's answer may lie from the point: a millimetre, and a tenth of one more for each
/// thousand kilometres out, where the rounding of the transformation grows.
double allowedMiss(double x, double y) { return kComesBackMetres * (1.0 + std::hypot(x, y) / 1e7); }

bool isImageOf(const ORVENProjection& projection, Place place, double x, double y) {
    double imageX = 0.0, imageY = 0.0;
    return place.isWithinPoles() && !projection.forward(place.withinPoles().lat, place.lon, imageX, imageY) &&
           std::hypot(imageX - x, imageY - y) <= allowedMiss(x, y);
}

/// A place whose image is the point, when Newton's method finds one from `start` or from places spread over the earth.
std::optional<Place> searchFor(const ORVENProjection& projection, double x, double y, Place start) {
    constexpr double kSpacing = 30.0, kDerivativeStep = 1e-6, kLongestStep = 10.0;
    constexpr int kMostIterations = 60;
    std::vector<Place> starts{start};
    for (double lat = -75.0; lat <= 75.0; lat += kSpacing * 5 / 6) {
        for (double lon = -165.0; lon < 180.0; lon += kSpacing) starts.push_back({lat, lon});
    }
    for (Place place : starts) {
        for (int i = 0; i < kMostIterations; ++i) {
            if (isImageOf(projection, place, x, y)) return place;
            double fx = 0, fy = 0, northX = 0, northY = 0, eastX = 0, eastY = 0;
            if (projection.forward(place.lat, place.lon, fx, fy) ||
                projection.forward(place.lat + kDerivativeStep, place.lon, northX, northY) ||
                projection.forward(place.lat, place.lon + kDerivativeStep, eastX, eastY))
                break;
            const double dxLat = (northX - fx) / kDerivativeStep, dyLat = (northY - fy) / kDerivativeStep;
            const double dxLon = (eastX - fx) / kDerivativeStep, dyLon = (eastY - fy) / kDerivativeStep;
            const double determinant = dxLat * dyLon - dxLon * dyLat;
            if (!std::isnormal(determinant)) break;
            const double dLat = (dyLon * (x - fx) - dxLon * (y - fy)) / determinant;
            const double dLon = (dxLat * (y - fy) - dyLat * (x - fx)) / determinant;
            const double shortening = std::max({1.0, std::abs(dLat) / kLongestStep, std::abs(dLon) / kLongestStep});
            place = {std::clamp(place.lat + dLat / shortening, -90.0, 90.0),
                     foldLongitude(place.lon + dLon / shortening)};
        }
    }
    return std::nullopt;
}

template <class... Classes>
ORVENType<ORVENProjection> createOneOf(Kinds::PROJ_TYPE type, const ORVENEllipsoid& ellipsoid,
                                       const ORVENProjectionParameters& parameters) {
    ORVENType<ORVENProjection> projection;
    const auto createIfOfType = [&]<Kinds::PROJ_TYPE Type>(ORVENProjectionOf<Type>*) {
        if (Type == type) projection = std::make_unique<ORVENProjectionOf<Type>>(ellipsoid, parameters);
    };
    (createIfOfType(static_cast<Classes*>(nullptr)), ...);
    return projection;
}

}  // namespace

class ORVENProjection::Transformation {
public:
    explicit Transformation(const std::string& definition) {
        // Some messages ignore the log level, so the logger itself is silenced.
        proj_log_func(context_.get(), nullptr, [](void*, int, const char*) {});
        proj_log_level(context_.get(), PJ_LOG_NONE);
        operation_.reset(proj_create(context_.get(), definition.c_str()));
    }

    bool isUsable() const { return operation_ != nullptr; }

    bool apply(PJ_DIRECTION direction, double& u, double& v) const {
        if (!operation_ || !std::isfinite(u) || !std::isfinite(v)) return false;
        const PJ_COORD result = proj_trans(operation_.get(), direction, proj_coord(u, v, 0.0, 0.0));
        u = result.uv.u;
        v = result.uv.v;
        if (std::abs(u) < kFarthestMetres && std::abs(v) < kFarthestMetres) return true;
        proj_errno_reset(operation_.get());
        return false;
    }

private:
    Handle<PJ_CONTEXT, proj_context_destroy> context_{proj_context_create()};
    Handle<PJ, proj_destroy> operation_;
};

const char* ORVENProjectionKinds::codeOf(PROJ_TYPE type) {
    for (const Coded& coded : kCodes) {
        if (coded.type == type) return coded.code;
    }
    return "";
}

bool ORVENProjectionKinds::findType(const ORVENUString& code, PROJ_TYPE& type) {
    for (const Coded& coded : kCodes) {
        if (code != coded.code) continue;
        type = coded.type;
        return true;
    }
    return false;
}

ORVENType<ORVENProjection> ORVENProjection::create(PROJ_TYPE type, const ORVENEllipsoid& ellipsoid,
                                                   const ORVENProjectionParameters& parameters) {
    return createOneOf<ORVENCassiniProj, ORVENGaussKrugerProj, ORVENGnomonicProj, ORVENObliqueMercator,
                       ORVENLambertConformalConicProj, ORVENMercatorProj, ORVENPolyconicProj,
                       ORVENPolarStereographicProj, ORVENRectifiedSkewProj, ORVENStereographicProj, ORVENTMProj,
                       ORVENUTMProj>(type, ellipsoid, parameters);
}

ORVENProjection::ORVENProjection(PROJ_TYPE type, const ORVENEllipsoid& ellipsoid,
                                 const ORVENProjectionParameters& parameters)
    : type_(type), ellipsoid_(ellipsoid), parameters_(parameters) {
    double semiMajor = 0.0, semiMinor = 0.0;
    ellipsoid.getAxes(semiMajor, semiMinor);
    transformation_ = std::make_shared<Transformation>(
        "+proj=" + methodOf(type, parameters) + term("x_0", parameters.falseEasting) +
        term("y_0", parameters.falseNorthing) + term("a", semiMajor) + term("b", semiMinor));
    if (ellipsoid.isNotOk() || !transformation_->isUsable()) setStatus(status::kBadCoordSystem);
}

long ORVENProjection::forward(double lat, double lon, double& x, double& y) const {
    // PROJ puts Mercator's poles a finite distance away.
    if (type_ == Kinds::MERCATOR && std::abs(lat) >= 90.0) return status::kNotProjectable;
    double u = toRadians(foldLongitude(lon)), v = toRadians(lat);
    if (!transformation_->apply(PJ_FWD, u, v)) return status::kNotProjectable;
    x = u;
    y = v;
    return status::kOk;
}

long ORVENProjection::inverse(double x, double y, double& lat, double& lon) const {
    double u = x, v = y;
    if (!transformation_->apply(PJ_INV, u, v)) return status::kNotProjectable;
    // PROJ keeps to a half turn in radians, which can come out a rounding beyond it in degrees.
    const Place answered{toDegrees(v), std::clamp(toDegrees(u), -180.0, 180.0)};
    // Off the earth's image some inverses still answer, with a latitude beyond a pole or a place whose image lies
    // elsewhere. The point may yet have a true answer: across the seam or over the pole from the one given, or one that
    // a search finds.
    std::optional<Place> found;
    for (const Place place : {answered, answered.acrossSeam(), answered.overThePole()}) {
        if (!isImageOf(*this, place, x, y)) continue;
        found = place.withinPoles();
        break;
    }
    if (!found) found = searchFor(*this, x, y, answered.withinPoles());
    if (!found) return status::kNotProjectable;
    lat = found->lat;
    lon = found->lon;
    return status::kOk;
}
