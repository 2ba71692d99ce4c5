/*
 * Converts a border's four corners between plane and geographic coordinates and derives centre,
 * size, bounding boxes and a settled corner order from them. Most calculations convert the corners
 * into per-corner arrays, work there, and write back only where the corners are meant to change.
 * outlineOf adds points on the top and bottom sides to the corners, and the minimum and maximum
 * operations measure that outline. Geographic extents order the corners by latitude first, because
 * the sides are found by array position. Decoding a map fills the corners and then the neatline,
 * which the point test reads.
 */
#include <set>

#include "orven/model/corners.h"
#include "orven/model/geometry/curves.h"
#include "orven/model/geometry/densify.h"
#include "orven/model/ll_formatter.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

using PerCorner = ORVENBorderCorners::PerCorner;

struct CornersXY {
    PerCorner x{}, y{};

    CornersXY(const ORVENCoordSystem& system, const ORVENBorderCorners& corners) {
        ORVENBorderCorners::convertCornersToXY(system, corners, x, y);
    }
    Vector operator[](BORDER_CORNER corner) const { return {x[corner], y[corner]}; }
    void storeIn(ORVENBorderCorners& corners) const {
        for (const BORDER_CORNER corner : kFourCorners) corners.setCornerXY(corner, x[corner], y[corner]);
    }
};

struct CornersLatLon {
    PerCorner lat{}, lon{};

    CornersLatLon(const ORVENCoordSystem& system, const ORVENBorderCorners& corners) {
        ORVENBorderCorners::convertCornersToLatLon(system, corners, lat, lon);
    }
};

bool isMercator(const ORVENCoordSystem& system) {
    return dynamic_cast<const ORVENMercatorProj*>(system.getProjection());
}

// PerCorner is an array type, so the parameter is a pointer and the caller's values change; the
// copy keeps values that are still needed from being overwritten.
void reorder(PerCorner values, const long index[4]) {
    const PerCorner before{values[0], values[1], values[2], values[3]};
    for (int i = 0; i < 4; ++i) values[i] = before[index[i]];
}

/// The corner that reaches farthest in a direction; of two that tie, the one that reaches farther along `tieBreak`.
long farthestCorner(const PerCorner x, const PerCorner y, Vector direction, Vector tieBreak) {
    const auto reachOf = [&](long i) { return std::pair(direction.dot({x[i], y[i]}), tieBreak.dot({x[i], y[i]})); };
    long farthest = 0;
    for (long i = 1; i < 4; ++i) {
        // On a level rectangle the direction (0,-1) finds both bottom corners equal, and the
        // tie-break (-1,0) picks the left one. If both measures tie, the lower index stays.
        if (reachOf(i) > reachOf(farthest)) farthest = i;
    }
    return farthest;
}

}  // namespace

long ORVENBorderCorners::convertCornersToXY(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                            PerCorner x, PerCorner y) {
    for (const BORDER_CORNER corner : kFourCorners) {
        const Corner& held = corners.corners_[corner];
        // A text that does not parse leaves the corner at the default Vector, and the call still
        // returns kOk.
        Vector xy = held.type == XY ? Vector(held.x, held.y) : Vector();
        if (Vector lonLat;
            held.type != XY && !llFormatter::parseLatLon(held.lat, held.lon, lonLat.y, lonLat.x, false)) {
            toXY(system, lonLat, xy);
        }
        x[corner] = xy.x;
        y[corner] = xy.y;
    }
    return status::kOk;
}

long ORVENBorderCorners::convertCornersToXY(const ORVENCoordSystem& system, ORVENBorderCorners& corners) {
    CornersXY(system, corners).storeIn(corners);
    return status::kOk;
}

long ORVENBorderCorners::convertCornersToLatLon(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                                PerCorner lat, PerCorner lon) {
    for (const BORDER_CORNER corner : kFourCorners) {
        const Corner& held = corners.corners_[corner];
        lat[corner] = lon[corner] = 0.0;
        if (held.type == XY) {
            system.toLonLat(held.x, held.y, lon[corner], lat[corner]);
        } else {
            corners.getCornerLatLon(corner, lat[corner], lon[corner]);
        }
    }
    return status::kOk;
}

long ORVENBorderCorners::convertCornersToLatLon(const ORVENCoordSystem& system, ORVENBorderCorners& corners) {
    const CornersLatLon converted(system, corners);
    for (const BORDER_CORNER corner : kFourCorners)
        corners.setCornerLatLon(corner, converted.lat[corner], converted.lon[corner]);
    return status::kOk;
}

long ORVENBorderCorners::getCornersCenterXY(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                            double& x, double& y) {
    const CornersXY xy(system, corners);
    // This is the mean of the four corners: (0,0), (10,0), (0,6) and (10,6) give (5,3).
    const Vector centre = ((xy[SE] + xy[SW]) / 2 + (xy[NW] + xy[NE]) / 2) / 2;
    x = centre.x;
    y = centre.y;
    return status::kOk;
}

long ORVENBorderCorners::getCornersCenterLatLon(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                                double& lat, double& lon) {
    Vector centre;
    getCornersCenterXY(system, corners, centre.x, centre.y);
    system.toLonLat(centre.x, centre.y, lon, lat);
    return status::kOk;
}

long ORVENBorderCorners::getCornersCenterLatLon(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                                ORVENUString& latText, ORVENUString& lonText) {
    double lat = 0.0, lon = 0.0;
    getCornersCenterLatLon(system, corners, lat, lon);
    llFormatter::formatLatLon(lat, lon, 0, false, false, ORVENCoordUtil::DEG_MIN_SEC, latText, lonText, false);
    return status::kOk;
}

long ORVENBorderCorners::getCornersSize(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                        double& width, double& height) {
    const CornersXY xy(system, corners);
    // The bottom and right sides stand for the whole border; on a trapezoid the top and left sides
    // may measure differently.
    width = (xy[SE] - xy[SW]).length();
    height = (xy[NE] - xy[SE]).length();
    return status::kOk;
}

// Gives either no points, or one on the top side followed by one on the bottom. On a conic or
// polar chart they lie at the foot of the perpendicular from the pole, where a straight side comes
// nearest to it and so can reach a latitude beyond those of its ends.
long ORVENBorderCorners::calcCentralMeridanIntersections(const ORVENCoordSystem& system, const PerCorner x,
                                                         const PerCorner y, double outX[2], double outY[2],
                                                         long& count) {
    const Vector sw(x[SW], y[SW]), nw(x[NW], y[NW]), ne(x[NE], y[NE]), se(x[SE], y[SE]);
    count = 0;
    const auto add = [&](Vector point) {
        outX[count] = point.x;
        outY[count++] = point.y;
    };
    if (isMercator(system)) {
        add((nw + ne) / 2);
        add((sw + se) / 2);
        return status::kOk;
    }

    // A southern conic or polar projection can show only the South Pole.
    Vector corner, pole;
    if (!system.getProjection() || toLonLat(system, nw, corner)) return status::kOk;
    // toXY returns non-zero on failure, so the South Pole is tried only if the North Pole has no
    // place on the chart; with neither there are no points.
    if (toXY(system, {corner.x, 90.0}, pole) && toXY(system, {corner.x, -90.0}, pole)) return status::kOk;

    const Vector side = se - sw;
    // With NW (0,10), SW (0,0), SE (10,0) and the pole at (4,50), the fraction is 40 / 100 = 0.4
    // and the points are (4,10) and (4,0). A bottom side without length gives NaN, which fails
    // both comparisons below.
    const double fraction = (pole - nw).dot(side) / side.dot(side);
    if (fraction > 0 && fraction < 1) {
        add(nw + side * fraction);
        add(sw + side * fraction);
    }
    return status::kOk;
}

// The result is a set of points for measuring extents and not a ring: the extra points come after
// the corners, not between them.
Polyline ORVENBorderCorners::outlineOf(const ORVENCoordSystem& system, const ORVENBorderCorners& corners) {
    const CornersXY xy(system, corners);
    Polyline outline;
    for (const BORDER_CORNER corner : kFourCorners) outline.push_back(xy[corner].toPoint());
    double x[2], y[2];
    long count = 0;
    calcCentralMeridanIntersections(system, xy.x, xy.y, x, y, count);
    for (long i = 0; i < count; ++i) outline.push_back({x[i], y[i]});
    return outline;
}

long ORVENBorderCorners::outlineLonLatOf(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                         Polyline& lonLat) {
    ORVENBorderCorners ordered;
    ordered.corners_ = corners.corners_;
    if (const long result = reArrangeCornersOnLat(system, ordered)) return result;
    for (const Point& point : outlineOf(system, ordered)) {
        // A point that does not convert is dropped, and the call fails only if none is left.
        // Points are appended, so `lonLat` should arrive empty.
        if (Vector converted; !toLonLat(system, Vector(point), converted)) lonLat.push_back(converted.toPoint());
    }
    return lonLat.empty() ? status::kNotGeographic : status::kOk;
}

long ORVENBorderCorners::calcMinMaxXY(const ORVENCoordSystem& system, const ORVENBorderCorners& corners, double& minX,
                                      double& minY, double& maxX, double& maxY) {
    const Extent extent = Extent::of(outlineOf(system, corners));
    std::tie(minX, minY, maxX, maxY) = std::tie(extent.min.x, extent.min.y, extent.max.x, extent.max.y);
    return status::kOk;
}

long ORVENBorderCorners::calcMinMaxLatLon(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                          double& minLat, double& minLon, double& maxLat, double& maxLon) {
    Polyline outline;
    if (const long result = outlineLonLatOf(system, corners, outline)) return result;
    // Longitudes are compared as they come, without the centring that composeMinMaxLatLonCorners
    // applies.
    const Extent extent = Extent::of(outline);
    std::tie(minLon, minLat, maxLon, maxLat) = std::tie(extent.min.x, extent.min.y, extent.max.x, extent.max.y);
    return status::kOk;
}

long ORVENBorderCorners::composeMinMaxXYCorners(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                                ORVENBorderCorners& box) {
    box.setBoxXY(Extent::of(outlineOf(system, corners)));
    return status::kOk;
}

long ORVENBorderCorners::composeMinMaxLatLonCorners(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                                    ORVENBorderCorners& box) {
    // Mercator cannot show a pole; a chart that comes this close counts as reaching it.
    const double pole = isMercator(system) ? 89.0 : 90.0;
    // The pole test reads the neatline, while the box below comes from the four corners, so both
    // have to be set.
    const bool holdsNorthPole = system.getProjection() && isPointInsideCorners(system, corners, pole, 0.0);
    const bool holdsSouthPole = system.getProjection() && isPointInsideCorners(system, corners, -pole, 0.0);

    Vector southWest, northEast;
    if (holdsNorthPole || holdsSouthPole) {
        const CornersLatLon converted(system, corners);
        const auto [lowest, highest] = std::minmax_element(converted.lat, std::end(converted.lat));
        // Around a pole every longitude occurs, so the box spans the full circle; over the date
        // line its western side is 180 and its eastern side -180.
        const double west = crossingDateLine() ? 180.0 : -180.0;
        southWest = {west, holdsNorthPole ? *lowest : -90.0};
        northEast = {-west, holdsNorthPole ? 90.0 : *highest};
    } else {
        Polyline outline;
        if (const long result = outlineLonLatOf(system, corners, outline)) return result;
        double centreLat = 0.0, centreLon = 0.0;
        getCornersCenterLatLon(system, corners, centreLat, centreLon);
        // Brings each longitude within 180 degrees of the centre, so that a border over the date
        // line stays in one piece: with the centre at 179, -178 becomes 182.
        for (Point& point : outline) point[0] = centreLon + std::remainder(point[0] - centreLon, 360.0);
        const Extent extent = Extent::of(outline);
        southWest = extent.min;
        northEast = extent.max;
    }

    box.setCornerLatLon(SW, southWest.y, southWest.x);
    box.setCornerLatLon(NW, northEast.y, southWest.x);
    box.setCornerLatLon(NE, northEast.y, northEast.x);
    box.setCornerLatLon(SE, southWest.y, northEast.x);
    return status::kOk;
}

// `index` receives, for SW, NW, NE and SE in turn, the input position of the corner that takes
// that role. The tie-breaks all go the same way round, so a level rectangle yields four different
// corners. A shape in which one corner is the extreme in two directions is refused.
long ORVENBorderCorners::getReArrangeIndex(const PerCorner x, const PerCorner y, long index[4]) {
    long lowest = farthestCorner(x, y, {0, -1}, {-1, 0}), rightmost = farthestCorner(x, y, {1, 0}, {0, -1});
    long highest = farthestCorner(x, y, {0, 1}, {1, 0}), leftmost = farthestCorner(x, y, {-1, 0}, {0, 1});
    if (std::set{lowest, rightmost, highest, leftmost}.size() != 4) return status::kBadCorners;

    // Of the two sides that meet at the lowest corner, the flatter one is the bottom. Where that is the side to the
    // left, the lowest corner is the bottom right one and each corner takes the role of the one after it clockwise.
    const auto steepnessTo = [&](long corner) { return (y[corner] - y[lowest]) / std::abs(x[corner] - x[lowest]); };
    // In the square (4,0), (0,1), (1,5), (5,4) the side to the right of the lowest corner has
    // steepness 4 and the one to the left 0.25, so (4,0) becomes bottom right and (0,1) bottom
    // left. The comparisons of x come first and keep the steepness from dividing by zero.
    if (x[lowest] != x[leftmost] && (x[rightmost] == x[lowest] || steepnessTo(rightmost) > steepnessTo(leftmost))) {
        std::tie(lowest, rightmost, highest, leftmost) = std::tuple(leftmost, lowest, rightmost, highest);
    }
    std::copy_n(std::array{lowest, leftmost, highest, rightmost}.begin(), 4, index);
    return status::kOk;
}

// Orders the corners on the plane, then turns that order to start at the western end of the
// southern side. With south at the top, the plane order may have latitudes 60, 50, 50, 60 and
// longitudes 20, 20, 10, 10; the third corner then becomes SW. Only x and y are reordered; `lat`
// and `lon` keep their old order.
long ORVENBorderCorners::reArrangeCornersOnLat(const PerCorner lat, const PerCorner lon, PerCorner x, PerCorner y) {
    long index[4];
    if (const long result = getReArrangeIndex(x, y, index)) return result;

    const auto isSouthOf = [&](long a, long b) { return lat[a] < lat[b]; };
    const long southmost = std::min_element(index, index + 4, isSouthOf) - index;
    const long following = (southmost + 1) % 4, preceding = (southmost + 3) % 4;
    const long neighbour = isSouthOf(index[preceding], index[following]) ? preceding : following;
    const double own = lon[index[southmost]];
    const long start = own < unwrappedLongitude(own, lon[index[neighbour]], crossingDateLine()) ? southmost : neighbour;

    std::rotate(index, index + start, index + 4);
    reorder(x, index);
    reorder(y, index);
    return status::kOk;
}

long ORVENBorderCorners::reArrangeCornersOnLat(const ORVENCoordSystem& system, ORVENBorderCorners& corners) {
    CornersXY xy(system, corners);
    const CornersLatLon geographic(system, corners);
    if (const long result = reArrangeCornersOnLat(geographic.lat, geographic.lon, xy.x, xy.y)) return result;
    xy.storeIn(corners);
    return status::kOk;
}

long ORVENBorderCorners::reArrangeCornersOnX(PerCorner x, PerCorner y) {
    long index[4];
    if (const long result = getReArrangeIndex(x, y, index)) return result;
    reorder(x, index);
    reorder(y, index);
    return status::kOk;
}

long ORVENBorderCorners::reArrangeCornersOnX(const ORVENCoordSystem& system, ORVENBorderCorners& corners) {
    CornersXY xy(system, corners);
    // The result is not passed on: corners that cannot be ordered keep their places and are still
    // stored as plane positions.
    reArrangeCornersOnX(xy.x, xy.y);
    xy.storeIn(corners);
    return status::kOk;
}

void ORVENBorderCorners::decodeCover(const ORVENCover& cover, ORVENBorderCorners& corners) {
    Extent box{{cover.getMinX(), cover.getMinY()}, {cover.getMaxX(), cover.getMaxY()}};
    // The flag comes from the neatline set last, before the one of this cover. When it is set, the
    // western corners take the larger x.
    if (crossingDateLine()) std::swap(box.min.x, box.max.x);
    corners = ORVENBorderCorners();
    corners.setBoxXY(box);
}

long ORVENBorderCorners::decodeMapLonLat(const ORVENMap& map, const Polyline& lonLat, ORVENBorderCorners& corners) {
    const ORVENCoordSystem& system = map.getCoordSystem();
    Polyline xy;
    if (const long result = ORVENNeatlineCurveUtil::transformLatLonToXY(system, lonLat, xy)) return result;
    if (const ORVENAreaGeometry area(system, xy); area.isNotOk()) return area.getStatus();

    const Extent extent = Extent::of(xy);
    // This has to come before setNeatlineLonLat, because it replaces the whole object and would
    // wipe the neatline. The checks above return before `corners` is touched.
    decodeCover(ORVENCover(system, extent.min.x, extent.min.y, extent.max.x, extent.max.y), corners);
    return corners.setNeatlineLonLat(lonLat, system);
}

long ORVENBorderCorners::decodeMap(const ORVENMap& map, const Polyline& xy, ORVENBorderCorners& corners) {
    Polyline lonLat;
    if (const long result = ORVENNeatlineCurveUtil::transformXYToLatLon(map.getCoordSystem(), xy, lonLat))
        return result;
    return decodeMapLonLat(map, lonLat, corners);
}

// Tests against the neatline ring and not the four corners; a point that does not project counts
// as outside.
bool ORVENBorderCorners::isPointInsideCorners(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                              double lat, double lon) {
    Vector xy;
    return !toXY(system, {lon, lat}, xy) && isPointInsideCorners(system, corners.neatline_.xy, xy.x, xy.y);
}

bool ORVENBorderCorners::isPointInsideCorners(const ORVENCoordSystem& system, const Polyline& ring, double x,
                                              double y) {
    return ORVENAreaGeometry(system, ring).contains(ORVENPointGeometry(system, x, y));
}
