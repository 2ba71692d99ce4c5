/*
 * Takes in a chart's corners and style, traces the neatline and keeps its extents, limits and
 * corner data for the border makers. reSetup must succeed before startGeometry, which opens the
 * output from the traced vertices and refuses a maker that is not set up. The other methods answer
 * questions about the chart from that state, or pass finished lines into lists and free them
 * again.
 */
#include "orven/border/maker.h"

#include "orven/model/geometry/plane.h"
#include "orven/model/walk.h"

using namespace orven;
using namespace BORDER_ENUM;

ORVENGeogBorderGeomMaker::ORVENGeogBorderGeomMaker(const ORVENSpatialDataSet& givenDataSet)
    : dataSet(&givenDataSet), geogCoord(ORVENGeographicCoord::create(system())) {}

// Data set, extents, limits and clip polygons carry over, but the traced neatline and the corner
// lists are emptied, so the copy needs its own reSetup before it can draw.
ORVENGeogBorderGeomMaker& ORVENGeogBorderGeomMaker::operator=(const ORVENGeogBorderGeomMaker& other) {
    if (this == &other) return *this;
    ORVENObject::operator=(other);
    dataSet = other.dataSet;
    std::tie(minX, maxX, minY, maxY) = std::tie(other.minX, other.maxX, other.minY, other.maxY);
    std::tie(maxLat, minLat, maxLon, minLon) = std::tie(other.maxLat, other.minLat, other.maxLon, other.minLon);
    std::copy(std::begin(other.cornerX), std::end(other.cornerX), cornerX);
    std::copy(std::begin(other.cornerY), std::end(other.cornerY), cornerY);
    geogCoord = ORVENGeographicCoord::create(system());
    limits = other.limits;
    clipPolygon = other.clipPolygon;
    curvedClipPolygon = other.curvedClipPolygon;
    // The style belongs to the other maker's feature, which may go first.
    style = nullptr;
    neatlineXY.clear();
    neatlineLonLat.clear();
    neatXYOrient.clear();
    neatLonLatOrient.clear();
    neatEdges.clear();
    indexEdges.clear();
    indexCorners.clear();
    inOutCorners.clear();
    direction = ORVEN::UNKNOWN_DIR;
    mapAngle = 0.0;
    neatline = {};
    return *this;
}

// Each step whose status is checked works on locals, and the members change only after the last of
// them, so a failure leaves the former set-up whole. The style is kept by address and must outlive
// its use here.
long ORVENGeogBorderGeomMaker::reSetup(const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& newStyle) const {
    if (dataSet->isNotOk()) return dataSet->getStatus();
    Polyline ring;
    corners.getNeatlineLonLat(ring);
    const bool isCurved = newStyle.getNeatlineMethod() != ORVENGeogBorderStyle::STRAIGHT_NEATLINE;
    Neatline traced;
    if (const long result = traced.trace(*dataSet, ring, isCurved)) return result;
    Polyline ringXY;
    if (const long result = corners.getNeatlineXY(ringXY)) return result;
    double x[4], y[4];
    if (const long result = ORVENBorderCorners::convertCornersToXY(system(), corners, x, y)) return result;

    neatline = std::move(traced);
    limits = neatline.box(system());
    // limits keeps the longitudes as traced, while these members hold them folded. Over the date
    // line minLon can therefore exceed maxLon: 170 to 190 becomes 170 to -170.
    std::tie(minLon, minLat, maxLon, maxLat) =
        std::tuple(foldLongitude(limits.west), limits.south, foldLongitude(limits.east), limits.north);
    const Extent drawn = neatline.extent();
    std::tie(minX, minY, maxX, maxY) = std::tie(drawn.min.x, drawn.min.y, drawn.max.x, drawn.max.y);
    std::copy(std::begin(x), std::end(x), cornerX);
    std::copy(std::begin(y), std::end(y), cornerY);
    style = &newStyle;
    neatlineXY = std::move(ringXY);
    neatlineLonLat = std::move(ring);
    corners.getNeatLonLatOrient(neatLonLatOrient);
    neatXYOrient = corners.getNeatXYOrient();
    neatEdges = corners.getNeatEdges();
    indexEdges = corners.getIndexEdges();
    indexCorners = corners.getIndexCorners();
    inOutCorners = corners.getInOutCorners();
    corners.getDirection(direction);
    corners.getMapAngle(mapAngle);
    return status::kOk;
}

// The rearranging comes first, so that its failure leaves the maker untouched. The maker is set up
// from the corners as given; only `ordered` receives the rearranged ones.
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

long ORVENGeogBorderGeomMaker::getNeatlineMinMaxXY(double& lowX, double& lowY, double& highX, double& highY) const {
    std::tie(lowX, lowY, highX, highY) = std::tie(minX, minY, maxX, maxY);
    return status::kOk;
}

long ORVENGeogBorderGeomMaker::getNeatlineLonLat(double& west, double& south, double& east, double& north) const {
    std::tie(west, south, east, north) = std::tie(minLon, minLat, maxLon, maxLat);
    return status::kOk;
}

// Counts both ends and rounds a part step up: 0 to 9 by 3 gives 4, 0 to 10 by 3 gives 5.
// Subtracting as doubles avoids overflow between far-apart values.
unsigned ORVENGeogBorderGeomMaker::getLongStepCnt(long a, long b, long step) const {
    if (step == 0) return 0;
    const double steps = std::abs((static_cast<double>(a) - static_cast<double>(b)) / static_cast<double>(step));
    return countWithin(std::ceil(steps - kTolerance) + 1);
}

// An empty line gives kOk and leaves lat and lon as they were, so the caller must set them
// beforehand. getLineLastPointLatLon does the same.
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

// Text that reads straight up or down counts as upright. The tolerance grows with the vector's
// length, so long and short directions are judged alike.
bool ORVENGeogBorderGeomMaker::isUpsideDown(Vector readingDirection) const {
    const Vector onChart = readingDirection.turned(system().getChartAngle());
    return onChart.x < -kTolerance * readingDirection.length();
}

bool ORVENGeogBorderGeomMaker::readsWestward() const {
    // Without the whole turns an angle beyond one would lie in no quarter, and its labels could stand on their heads.
    const double angle = std::fmod(system().getChartAngle(), 2 * kPi);
    const double turn = angle < 0 ? angle + 2 * kPi : angle;
    // A quarter turn is still outside the range and three quarters is inside: 90 degrees gives
    // false, 270 gives true, and -100 is first brought to 260 and gives true.
    return compareWithTolerance(turn, kPi / 2) > 0 && compareWithTolerance(turn, 3 * kPi / 2) <= 0;
}

// The list owns the line once it is added. A line with a bad status is destroyed here and never
// reaches the list.
long ORVENGeogBorderGeomMaker::addLine(Polyline points, LineList& list) const {
    auto line = std::make_unique<ORVENLineGeometry>(system(), std::move(points));
    if (line->isNotOk()) return line->getStatus();
    list.push_back(line.release());
    return status::kOk;
}

void ORVENGeogBorderGeomMaker::deleteSLPList(LineList* lists) {
    for (const BORDER_EDGE edge : kAllEdges) deleteAll(lists[edge]);
}
