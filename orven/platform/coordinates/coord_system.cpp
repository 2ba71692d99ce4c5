/*
 * Takes points from longitude and latitude to a system's own units and back. On the way out the
 * projection turns degrees into metres, and the alignment, where there is one, moves those onto
 * the chart; the way back undoes the two steps in reverse order. Getters give null for a part that
 * the system's type doesn't use. The constructor takes over the first bad status among the parts,
 * so the system's status must be checked before it is used.
 */
#include "orven/platform/coordinates/coord_system.h"

#include <complex>

#include "orven/platform/core/numbers.h"

using namespace orven;

ORVENScaler::ORVENScaler(ORVEN::COSYS_TYPE type) {
    // About a tenth of a millimetre on the ground, or on a chart at 1:10,000.
    xyResolution_ = type == ORVEN::GEOGRAPHIC ? 1e-9 : type == ORVEN::CHART_ALIGNED ? 1e-8 : 1e-4;
    // Ten times finer than the resolution: a geographic system gets 1e-9 and 1e-10.
    epsilon_ = xyResolution_ / 10;
}

ORVENScaler::ORVENScaler(const ORVENUString& text) {
    long ignored = 0;
    const size_t comma = text.find(",");
    xyResolution_ = text.parseDouble(ignored);
    // Without a comma the epsilon keeps its 0.0 and the test below refuses the text, so "0.0001"
    // alone is bad and "0.0001,0.00001" is good.
    if (comma != ORVENUString::npos) epsilon_ = text.parseDouble(ignored, comma + 1);
    if (xyResolution_ <= 0.0 || epsilon_ <= 0.0) setStatus(status::kBadCoordSystem);
}

long ORVENScaler::getScalerStr(ORVENUString& text) const {
    text.clear();
    if (isNotOk()) return getStatus();
    text.formatDouble(xyResolution_);
    text += ",";
    return text.formatDouble(epsilon_);
}

ORVENChartAlignment::ORVENChartAlignment(double angle, double line1X1, double line1Y1, double line1X2, double line1Y2,
                                         double line2X1, double line2Y1, double line2X2, double line2Y2)
    : angle_(angle), line1_{line1X1, line1Y1, line1X2, line1Y2}, line2_{line2X1, line2Y1, line2X2, line2Y2} {
    if (!std::isnormal(getScale()) || !std::isfinite(angle)) setStatus(status::kBadAlignment);
}

double ORVENChartAlignment::Line::length() const { return std::hypot(x2 - x1, y2 - y1); }

void ORVENChartAlignment::Line::get(double& outX1, double& outY1, double& outX2, double& outY2) const {
    outX1 = x1;
    outY1 = y1;
    outX2 = x2;
    outY2 = y2;
}

double ORVENChartAlignment::getScale() const { return line2_.length() / line1_.length(); }

void ORVENChartAlignment::mapPoint(const Line& from, const Line& to, double x, double y, double& outX, double& outY) {
    using Complex = std::complex<double>;
    // One complex factor holds both the turn and the scale. From (0,0)-(1000,0) to (0,0)-(0,0.1)
    // it is 0.0001i, which sends the point (500,0) to (0,0.05).
    const Complex turnAndScale = Complex(to.x2 - to.x1, to.y2 - to.y1) / Complex(from.x2 - from.x1, from.y2 - from.y1);
    const Complex mapped = Complex(to.x1, to.y1) + turnAndScale * Complex(x - from.x1, y - from.y1);
    // The point came in by value, so input and output may be the same variables, as `fromLonLat`
    // and `toLonLat` pass them.
    outX = mapped.real();
    outY = mapped.imag();
}

void ORVENChartAlignment::applyTransf(double x, double y, double& chartX, double& chartY) const {
    mapPoint(line1_, line2_, x, y, chartX, chartY);
}

void ORVENChartAlignment::applyReverseTransf(double chartX, double chartY, double& x, double& y) const {
    mapPoint(line2_, line1_, chartX, chartY, x, y);
}

ORVENCoordSystem::ORVENCoordSystem(Definition definition)
    : definition_(std::make_shared<const Definition>(std::move(definition))) {
    const std::initializer_list<const ORVENObject*> parts = {getEllipsoid(), getProjection(), getChartAlignment(),
                                                             getScaler()};
    for (const ORVENObject* part : parts) {
        // The first failure is kept, so a bad ellipsoid is reported ahead of the projection that
        // was built on it.
        if (part && isOk()) setStatus(part->getStatus());
    }
}

const ORVENEllipsoid* ORVENCoordSystem::getEllipsoid() const {
    return getCoordinateType() == ORVEN::PLANE ? nullptr : &definition_->ellipsoid;
}

const ORVENChartAlignment* ORVENCoordSystem::getChartAlignment() const {
    // An alignment stored in the definition of any other type is ignored.
    return getCoordinateType() == ORVEN::CHART_ALIGNED && definition_->alignment ? &*definition_->alignment : nullptr;
}

double ORVENCoordSystem::getChartAngle() const { return getChartAlignment() ? getChartAlignment()->getAngle() : 0.0; }

double ORVENCoordSystem::mmOnGroundToUserFactor() const {
    constexpr double kMetresPerMM = 0.001;
    if (getCoordinateType() == ORVEN::GEOGRAPHIC) {
        double semiMajor = 0.0, semiMinor = 0.0;
        definition_->ellipsoid.getAxes(semiMajor, semiMinor);
        // Arc over radius gives radians: 0.001 m / 6,378,137 m is about 8.98e-9 degrees.
        return toDegrees(kMetresPerMM / semiMajor);
    }
    // With an alignment of scale 0.0001, a millimetre on the ground is 1e-7 chart metres.
    return getChartAlignment() ? kMetresPerMM * getChartAlignment()->getScale() : kMetresPerMM;
}

long ORVENCoordSystem::fromLonLat(double lon, double lat, double& x, double& y) const {
    if (getCoordinateType() != ORVEN::GEOGRAPHIC) {
        if (!getProjection()) return status::kNotGeographic;
        // The projection takes the latitude first, the reverse of this method's own order.
        if (const long result = getProjection()->forward(lat, lon, x, y)) return result;
        if (const auto* alignment = getChartAlignment()) alignment->applyTransf(x, y, x, y);
        return status::kOk;
    }
    if (!std::isfinite(lon) || !std::isfinite(lat)) return status::kNotProjectable;
    x = lon;
    y = lat;
    return status::kOk;
}

long ORVENCoordSystem::toLonLat(double x, double y, double& lon, double& lat) const {
    // Longitude and latitude are already x and y here, so the same checked copy serves both
    // directions.
    if (getCoordinateType() == ORVEN::GEOGRAPHIC) return fromLonLat(x, y, lon, lat);
    if (!getProjection()) return status::kNotGeographic;
    if (const auto* alignment = getChartAlignment()) alignment->applyReverseTransf(x, y, x, y);
    return getProjection()->inverse(x, y, lat, lon);
}

ORVENType<ORVENCoordinate> ORVENCoordSystem::getNewCoordinate(double x, double y) const {
    if (auto geographic = ORVENGeographicCoord::create(*this, x, y)) return geographic;
    return std::make_unique<ORVENCoordinate>(*this, x, y);
}

void ORVENCoordinate::setXY(double x, double y) {
    x_ = x;
    y_ = y;
}

ORVENType<ORVENGeographicCoord> ORVENGeographicCoord::create(const ORVENCoordSystem& system, double x, double y) {
    // Null is no failure here: `getNewCoordinate` then falls back to a plain coordinate.
    if (system.getCoordinateType() != ORVEN::GEOGRAPHIC && !system.getProjection()) return nullptr;
    return std::make_unique<ORVENGeographicCoord>(system, x, y);
}
