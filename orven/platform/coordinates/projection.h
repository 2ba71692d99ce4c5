#pragma once

#include "orven/platform/coordinates/ellipsoid.h"

inline namespace ORVENPP_3_12_0 {

/// The kinds of projection. Scopes and their files also carry flags for 0, 1 and 8, which name no projection.
struct ORVENProjectionKinds {
    enum PROJ_TYPE : int {
        CASSINI = 2,
        GAUSS_KRUGER = 3,
        GNOMONIC = 4,
        OBLIQUE_MERCATOR = 5,
        LAMBERT_CONFORMAL_CONIC = 6,
        MERCATOR = 7,
        POLYCONIC = 9,
        POLAR_STEREOGRAPHIC = 10,
        RECTIFIED_SKEW = 11,
        STEREOGRAPHIC = 12,
        TRANSVERSE_MERCATOR = 13,
        UTM = 14,
    };
    static constexpr int kProjTypeCount = 15;

    struct Coded {
        const char* code;
        PROJ_TYPE type;
    };
    /// The two-letter codes of map definitions and style files.
    static constexpr Coded kCodes[] = {{"CA", CASSINI},
                                       {"GK", GAUSS_KRUGER},
                                       {"GN", GNOMONIC},
                                       {"HB", OBLIQUE_MERCATOR},
                                       {"LC", LAMBERT_CONFORMAL_CONIC},
                                       {"ME", MERCATOR},
                                       {"PO", POLYCONIC},
                                       {"PS", POLAR_STEREOGRAPHIC},
                                       {"RS", RECTIFIED_SKEW},
                                       {"ST", STEREOGRAPHIC},
                                       {"TM", TRANSVERSE_MERCATOR},
                                       {"UM", UTM}};

    /// The empty text for a kind without a code.
    static const char* codeOf(PROJ_TYPE type);
    /// False, with `type` untouched, for a text that is no code.
    static bool findType(const ORVENUString& code, PROJ_TYPE& type);
};

/// The eight numbers of a map definition, in its order: degrees and metres.
struct ORVENProjectionParameters {
    double centralMeridian = 0.0;
    double originLatitude = 0.0;
    double standardParallel1 = 0.0;
    double standardParallel2 = 0.0;
    double scaleFactor = 1.0;
    double falseEasting = 0.0;
    double falseNorthing = 0.0;
    double azimuth = 0.0;
};

/// A map projection between degrees and projected metres. Copies share one transformation object.
class ORVENProjection : public ORVENObject {
public:
    using PROJ_TYPE = ORVENProjectionKinds::PROJ_TYPE;

    /// A projection of the class that belongs to `type`; empty for a type without one.
    static ORVENType<ORVENProjection> create(PROJ_TYPE type, const ORVENEllipsoid& ellipsoid,
                                             const ORVENProjectionParameters& parameters);
    virtual ORVENType<ORVENProjection> newCopy() const = 0;

    /// Takes any longitude. A point that can't be projected gives a status and writes nothing.
    virtual long forward(double lat, double lon, double& x, double& y) const;
    /// Gives a latitude from -90 to 90 and a longitude from -180 to 180 whose image is the point, or a status and
    /// nothing for a point off the earth's image.
    virtual long inverse(double x, double y, double& lat, double& lon) const;

    PROJ_TYPE getProjType() const { return type_; }
    const ORVENEllipsoid& getEllipsoid() const { return ellipsoid_; }
    const ORVENProjectionParameters& getParameters() const { return parameters_; }
    double getSLat1() const { return parameters_.standardParallel1; }

protected:
    /// Records a status for parameters that make no projection.
    ORVENProjection(PROJ_TYPE type, const ORVENEllipsoid& ellipsoid, const ORVENProjectionParameters& parameters);

private:
    class Transformation;

    PROJ_TYPE type_;
    ORVENEllipsoid ellipsoid_;
    ORVENProjectionParameters parameters_;
    std::shared_ptr<const Transformation> transformation_;
};

/// One class for each kind, so that a projection can be told by its type.
template <ORVENProjectionKinds::PROJ_TYPE Type>
class ORVENProjectionOf final : public ORVENProjection {
public:
    explicit ORVENProjectionOf(const ORVENEllipsoid& ellipsoid = ORVENEllipsoid(),
                               const ORVENProjectionParameters& parameters = {})
        : ORVENProjection(Type, ellipsoid, parameters) {}

    ORVENType<ORVENProjection> newCopy() const override { return std::make_unique<ORVENProjectionOf>(*this); }
};

using ORVENCassiniProj = ORVENProjectionOf<ORVENProjectionKinds::CASSINI>;
using ORVENGaussKrugerProj = ORVENProjectionOf<ORVENProjectionKinds::GAUSS_KRUGER>;
using ORVENGnomonicProj = ORVENProjectionOf<ORVENProjectionKinds::GNOMONIC>;
using ORVENObliqueMercator = ORVENProjectionOf<ORVENProjectionKinds::OBLIQUE_MERCATOR>;
using ORVENLambertConformalConicProj = ORVENProjectionOf<ORVENProjectionKinds::LAMBERT_CONFORMAL_CONIC>;
using ORVENMercatorProj = ORVENProjectionOf<ORVENProjectionKinds::MERCATOR>;
using ORVENPolyconicProj = ORVENProjectionOf<ORVENProjectionKinds::POLYCONIC>;
using ORVENPolarStereographicProj = ORVENProjectionOf<ORVENProjectionKinds::POLAR_STEREOGRAPHIC>;
using ORVENRectifiedSkewProj = ORVENProjectionOf<ORVENProjectionKinds::RECTIFIED_SKEW>;
using ORVENStereographicProj = ORVENProjectionOf<ORVENProjectionKinds::STEREOGRAPHIC>;
using ORVENTMProj = ORVENProjectionOf<ORVENProjectionKinds::TRANSVERSE_MERCATOR>;
using ORVENUTMProj = ORVENProjectionOf<ORVENProjectionKinds::UTM>;

}  // namespace ORVENPP_3_12_0
