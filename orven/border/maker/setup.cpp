#include "orven/border/maker.h"

#include <limits>

#include "orven/model/walk.h"

using namespace orven;
using namespace BORDER_ENUM;

ORVENGeogBorderGeomMaker& ORVENGeogBorderGeomMaker::operator=(const ORVENGeogBorderGeomMaker& other) {
    if (this == &other) return *this;
    ORVENObject::operator=(other);
    dataSet = other.dataSet;
    limits = other.limits;
    extent = other.extent;
    clipPolygon = other.clipPolygon;
    curvedClipPolygon = other.curvedClipPolygon;
    // The style belongs to the other maker's feature, which may go first.
    style = nullptr;
    neatlineLonLat.clear();
    neatline = {};
    return *this;
}

long ORVENGeogBorderGeomMaker::reSetup(const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& newStyle) const {
    if (dataSet->isNotOk()) return dataSet->getStatus();
    Polyline ring;
    corners.getNeatlineLonLat(ring);
    const bool isCurved = newStyle.getNeatlineMethod() != ORVENGeogBorderStyle::STRAIGHT_NEATLINE;
    if (const long result = neatline.trace(*dataSet, ring, isCurved)) return result;

    style = &newStyle;
    neatlineLonLat = std::move(ring);
    limits = neatline.box(system());
    extent = neatline.extent();
    return status::kOk;
}

long ORVENGeogBorderGeomMaker::reSetupWithCorners(const ORVENBorderCorners& given, const ORVENGeogBorderStyle& newStyle,
                                                  ORVENBorderCorners& ordered) const {
    ORVENBorderCorners copy = given;
    if (const long result = ORVENBorderCorners::reArrangeCornersOnLat(system(), copy)) return result;
    if (const long result = ORVENGeogBorderGeomMaker::reSetup(given, newStyle)) return result;
    return store(ordered, copy);
}

long ORVENGeogBorderGeomMaker::startGeometry() {
    geometry = std::make_unique<ORVENGeogBorderGeometry>(system(), neatline.vertices());
    if (!isSetUp()) return status::kFailed;
    geometry->minXY = geometry->getMinimum();
    geometry->maxXY = geometry->getMaximum();
    return geometry->getStatus();
}

long ORVENGeogBorderGeomMaker::getNeatlineMinMaxXY(double& minX, double& minY, double& maxX, double& maxY) const {
    const Extent known = extent.isEmpty() ? Extent{{}, {}} : extent;
    std::tie(minX, minY, maxX, maxY) = std::tie(known.min.x, known.min.y, known.max.x, known.max.y);
    return status::kOk;
}

long ORVENGeogBorderGeomMaker::getNeatlineLonLat(double& minLon, double& minLat, double& maxLon, double& maxLat) const {
    minLon = foldLongitude(limits.west);
    minLat = limits.south;
    maxLon = foldLongitude(limits.east);
    maxLat = limits.north;
    return status::kOk;
}

unsigned ORVENGeogBorderGeomMaker::getLongStepCnt(long a, long b, long step) const {
    if (step == 0) return 0;
    const double steps = std::abs((static_cast<double>(a) - static_cast<double>(b)) / static_cast<double>(step));
    const double count = std::ceil(steps - kTolerance) + 1;
    constexpr auto kMostCounted = std::numeric_limits<unsigned>::max();
    return count < kMostCounted ? static_cast<unsigned>(count) : kMostCounted;
}

long ORVENGeogBorderGeomMaker::getLineFirstPointLatLon(const ORVENLineGeometry& line, double& lat, double& lon) const {
    const Polyline& points = line.getPoints();
    return points.empty() ? status::kOk : system().toLonLat(points.front()[0], points.front()[1], lon, lat);
}

long ORVENGeogBorderGeomMaker::getLineLastPointLatLon(const ORVENLineGeometry& line, double& lat, double& lon) const {
    const Polyline& points = line.getPoints();
    return points.empty() ? status::kOk : system().toLonLat(points.back()[0], points.back()[1], lon, lat);
}

double ORVENGeogBorderGeomMaker::calculateScalingFactor(double x, double y) const {
    constexpr double kEast = 90.0, kProbeMetres = 10.0;
    Vector here, there, thereXY;
    if (!system().getProjection() || toLonLat(system(), {x, y}, here)) return 1.0;
    system().getEllipsoid()->vintyDirectGeodetic(here.y, here.x, kEast, kProbeMetres, there.y, there.x);
    if (toXY(system(), there, thereXY)) return 1.0;
    return (thereXY - Vector(x, y)).length() / (kProbeMetres * 1000 * system().mmOnGroundToUserFactor());
}

bool ORVENGeogBorderGeomMaker::isUpsideDown(Vector readingDirection) const {
    return readingDirection.turned(system().getChartAngle()).x < -kTolerance * readingDirection.length();
}

long ORVENGeogBorderGeomMaker::addLine(Polyline points, LineList& list) const {
    auto line = std::make_unique<ORVENLineGeometry>(system(), std::move(points));
    if (line->isNotOk()) return line->getStatus();
    list.push_back(line.release());
    return status::kOk;
}

void ORVENGeogBorderGeomMaker::deleteSLPList(LineList* lists) {
    for (const BORDER_EDGE edge : kAllEdges) deleteAll(lists[edge]);
}
