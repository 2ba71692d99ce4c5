#include "orven/platform/coordinates/projection.h"

#include <proj.h>

#include <algorithm>

#include "orven/platform/core/handle.h"
#include "orven/platform/core/numbers.h"

using namespace orven;
using Kinds = ORVENProjectionKinds;

namespace {

/// Where a projection runs to infinity PROJ may answer with a huge finite number.
constexpr double kFarthestMetres = 1e12;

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
    if (!transformation_->apply(PJ_INV, x, y)) return status::kNotProjectable;
    lat = toDegrees(y);
    // PROJ keeps to a half turn in radians, which can come out a rounding beyond it in degrees.
    lon = std::clamp(toDegrees(x), -180.0, 180.0);
    return status::kOk;
}
