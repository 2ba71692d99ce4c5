#include "orven/model/geometry/tick_vector.h"

#include "orven/model/geometry/densify.h"

namespace orven {
namespace {

constexpr double kLeastPolarRadius = 6'356'000.0;
constexpr double kLeastEquatorialRadius = 6'378'000.0;
constexpr double kHighestProbeLatitude = 89.9;
constexpr double kShortestProbe = 1e-10;
/// Close to a pole a tick is a good part of its parallel, and the chord of so long an arc is not its direction.
constexpr double kWidestProbeLongitude = 0.1;
/// 1,000 km, far more than such a probe ever spans.
constexpr double kSeamJumpMM = 1e9;

Vector probeFrom(const ORVENSpatialDataSet& dataSet, BORDER_ENUM::HEMISPHERE_TYPE toward, Vector lonLat,
                 double length) {
    const ORVENCoordSystem& system = dataSet.getCoordSystem();
    double semiMajor = 0.0, semiMinor = 0.0;
    if (system.getEllipsoid()) system.getEllipsoid()->getAxes(semiMajor, semiMinor);
    const double metres = system.getCoordinateType() == ORVEN::CHART_ALIGNED ? length * dataSet.getScale() : length;

    if (toward == BORDER_ENUM::LONGITUDE) {
        const double radius = std::max(semiMajor, kLeastEquatorialRadius) * std::cos(toRadians(lonLat.y));
        return {lonLat.x + std::clamp(toDegrees(metres / radius), -kWidestProbeLongitude, kWidestProbeLongitude),
                lonLat.y};
    }
    const double lat = lonLat.y + toDegrees(metres / std::max(semiMinor, kLeastPolarRadius));
    return {lonLat.x, lonLat.y > 0 ? std::min(lat, kHighestProbeLatitude) : std::max(lat, -kHighestProbeLatitude)};
}

}  // namespace

long tickVector(const ORVENSpatialDataSet& dataSet, BORDER_ENUM::HEMISPHERE_TYPE toward, Vector lonLat, Vector xy,
                double length, Vector& vector) {
    const Vector probe = probeFrom(dataSet, toward, lonLat, length);
    Vector probeXY;
    if (!std::isfinite(length) || toXY(dataSet.getCoordSystem(), probe, probeXY)) return status::kMissing;

    // A tick at the edge of a world map probes across the map's seam; the way back then gives the direction.
    const double seamJump = kSeamJumpMM * dataSet.getCoordSystem().mmOnGroundToUserFactor();
    Vector step = probeXY - xy;
    if (Vector behind; toward == BORDER_ENUM::LONGITUDE && step.length() > seamJump &&
                       toXY(dataSet.getCoordSystem(), lonLat * 2 - probe, behind) == status::kOk) {
        step = xy - behind;
    }
    if (std::abs(step.x) <= kShortestProbe && std::abs(step.y) <= kShortestProbe) return status::kMissing;
    vector = step / step.length() * std::abs(length);
    return status::kOk;
}

}  // namespace orven
