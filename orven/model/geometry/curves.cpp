/*
 * Converts points between longitude/latitude and XY, and replaces straight edges along parallels
 * and meridians with densified curves. The XY functions convert to longitude and latitude, do
 * their work there and convert back. Every curve goes through `curve`, which hands the densifying
 * to GeoLine; a neatline is built edge by edge from such curves and joined into one line before
 * its conversion to XY.
 */
#include "orven/model/geometry/curves.h"

#include "orven/model/geometry/densify.h"
#include "orven/model/geometry/plane.h"

using namespace orven;
using namespace BORDER_ENUM;

inline namespace ORVENPP_3_12_0 {
namespace ORVENNeatlineCurveUtil {
namespace {

using PointTransform = long(const ORVENCoordSystem&, double, double, double&, double&);

bool canTransform(const ORVENCoordSystem& system) {
    return system.getCoordinateType() == ORVEN::GEOGRAPHIC || system.getCoordinateType() == ORVEN::PROJECTED ||
           system.getChartAlignment();
}

// The result is gathered in a separate line, so `in` and `out` may be the same object, as they are
// in curveXY.
long transformAll(PointTransform& transform, const ORVENCoordSystem& system, const Polyline& in, Polyline& out) {
    Polyline converted;
    converted.reserve(in.size());
    long result = status::kOk;
    for (const Point& point : in) {
        // The image starts as the point itself, so a transform that writes nothing yields a copy.
        Vector image = point.size() < 2 ? Vector() : Vector(point);
        result = point.size() < 2 ? status::kBadGeometry : transform(system, point[0], point[1], image.x, image.y);
        if (result) break;
        converted.push_back(image.toPoint());
    }
    out = std::move(converted);
    return result;
}

/// A parallel holds its latitude and a meridian its longitude: `held` says which this is.
long curve(HEMISPHERE_TYPE held, const ORVENCoordSystem& system, Polyline ends, double scale, bool dateLine,
           Polyline& out) {
    out.clear();
    if (!isWellFormed(ends)) return status::kBadGeometry;
    const Vector from(ends.front());
    // With `dateLine` set, a parallel from 170 to -170 is taken as 170 to 190, so it runs 20
    // degrees through the date line and not 340 the other way.
    const Vector to(unwrappedLongitude(from.x, ends.back()[0], dateLine), ends.back()[1]);
    // The held coordinate has to agree at both ends, or there is no parallel or meridian to
    // follow. The ends then come back as given, with the second longitude not unwrapped.
    if (compareWithTolerance(coordinateOf(held, from), coordinateOf(held, to)) != 0 || !canTransform(system)) {
        out = std::move(ends);
        return status::kOk;
    }

    // The allowed deviation on paper becomes a ground distance: 0.2 mm at a scale of 50,000 is
    // 10,000 mm, or 10 m, before the conversion to the system's units.
    const double tolerance = system.mmOnGroundToUserFactor() * scale * kChordDeviationMM;
    if (const long result = GeoLine(system, from, to).densify(tolerance, out)) return result;
    // Only an unwrapped end can carry the curve past 180 degrees, so other curves keep their
    // longitudes as computed.
    if (to.x != ends.back()[0]) {
        for (Point& point : out) point[0] = foldLongitude(point[0]);
    }
    // Puts the given ends back exactly, without rounding or folding, so that neighbouring edges of
    // a neatline still meet at their shared corner.
    out.front() = ends.front();
    out.back() = ends.back();
    return status::kOk;
}

// If the first conversion or the curve fails, `out` is left untouched, since the curve goes to a
// line of its own.
long curveXY(HEMISPHERE_TYPE held, const ORVENCoordSystem& system, Polyline ends, double scale, bool dateLine,
             Polyline& out) {
    Polyline lonLat;
    if (const long result = transformXYToLatLon(system, ends, ends)) return result;
    if (const long result = curve(held, system, std::move(ends), scale, dateLine, lonLat)) return result;
    return transformLatLonToXY(system, lonLat, out);
}

// The piece must not be empty. Its first point repeats the end of the line and is left out, so two
// pieces of three points make a line of five.
long appendCurvePiece(const Polyline& piece, Polyline& line) {
    const auto meets = [&](size_t axis) { return compareWithTolerance(line.back()[axis], piece.front()[axis]) == 0; };
    if (!line.empty() && !(meets(0) && meets(1))) return status::kCurveNotJoined;
    line.insert(line.end(), piece.begin() + (line.empty() ? 0 : 1), piece.end());
    return status::kOk;
}

}  // namespace

long transformLatLonToXY(const ORVENCoordSystem& system, double lon, double lat, double& x, double& y) {
    return canTransform(system) ? system.fromLonLat(lon, lat, x, y) : status::kOk;
}

long transformXYToLatLon(const ORVENCoordSystem& system, double x, double y, double& lon, double& lat) {
    return canTransform(system) ? system.toLonLat(x, y, lon, lat) : status::kOk;
}

long transformLatLonToXY(const ORVENCoordSystem& system, const Polyline& lonLat, Polyline& xy) {
    // The parameter type of transformAll selects the overload for single points here, not this
    // function.
    return transformAll(transformLatLonToXY, system, lonLat, xy);
}

long transformXYToLatLon(const ORVENCoordSystem& system, const Polyline& xy, Polyline& lonLat) {
    return transformAll(transformXYToLatLon, system, xy, lonLat);
}

long curveLatitude(const ORVENCoordSystem& system, const Point& start, const Point& end, double scale, bool dateLine,
                   Polyline& out) {
    return curve(LATITUDE, system, {start, end}, scale, dateLine, out);
}

long curveLongitude(const ORVENCoordSystem& system, const Point& start, const Point& end, double scale, bool dateLine,
                    Polyline& out) {
    return curve(LONGITUDE, system, {start, end}, scale, dateLine, out);
}

long curveLatitudeXY(const ORVENCoordSystem& system, const Point& start, const Point& end, double scale, bool dateLine,
                     Polyline& out) {
    return curveXY(LATITUDE, system, {start, end}, scale, dateLine, out);
}

long curveLongitudeXY(const ORVENCoordSystem& system, const Point& start, const Point& end, double scale, bool dateLine,
                      Polyline& out) {
    return curveXY(LONGITUDE, system, {start, end}, scale, dateLine, out);
}

long createNeatlineCurvature(const ORVENCoordSystem& system, const Polyline& neatline, double scale, bool dateLine,
                             Polyline& out) {
    Polyline corners, line, piece;
    // The corners are converted before `out` is cleared, so the neatline and `out` may be the same
    // object.
    const long converted = transformXYToLatLon(system, neatline, corners);
    out.clear();
    if (converted) return converted;

    for (size_t i = 1; i < corners.size(); ++i) {
        // An edge that isn't a parallel is tried as a meridian; if it is neither, `curve` returns
        // its two ends and it stays straight. Fewer than two corners give an empty result.
        const HEMISPHERE_TYPE held = compareWithTolerance(corners[i - 1][1], corners[i][1]) == 0 ? LATITUDE : LONGITUDE;
        if (const long result = curve(held, system, {corners[i - 1], corners[i]}, scale, dateLine, piece))
            return result;
        if (const long result = appendCurvePiece(piece, line)) return result;
    }
    return transformLatLonToXY(system, line, out);
}

}  // namespace ORVENNeatlineCurveUtil
}  // namespace ORVENPP_3_12_0
