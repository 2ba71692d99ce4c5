/*
 * Converts positions between longitude/latitude and the plane of a coordinate system, and turns
 * parallels and meridians into polylines. A curve is built by taking its plane end points back to
 * longitude and latitude, densifying the line between them there, and putting the given end points
 * back. The step methods use the same kind of line to find how far one may go within a tolerance.
 * Longitudes along a parallel are unwrapped by the date-line state of ORVENBorderCorners, which
 * must suit the chart before the call.
 */
#include "orven/model/corners.h"
#include "orven/model/geometry/densify.h"
#include "orven/model/geometry/plane.h"
#include "orven/model/ll_formatter.h"
#include "orven/platform/coordinates/map_definition.h"

using namespace orven;

namespace {

Vector stepAlong(const ORVENCoordSystem& system, Vector from, Vector to, double tolerance) {
    double fraction = 1.0;
    // A nonzero result discards whatever fraction was found and takes the whole way as one step.
    // The step keeps its sign: going from 10 to 4 with a fraction of 0.5 gives -3.
    if (GeoLine(system, from, to).findStep(tolerance, fraction)) fraction = 1.0;
    return (to - from) * fraction;
}

long curveBetween(Vector start, Vector end, bool isMeridian, const ORVENSpatialDataSet& dataSet, Polyline& out) {
    // Cleared before anything can fail, so a failed conversion leaves no points of an earlier
    // curve.
    out.clear();
    const ORVENCoordSystem& system = dataSet.getCoordSystem();
    Vector from, to;
    if (const long result = toLonLat(system, start, from)) return result;
    if (const long result = toLonLat(system, end, to)) return result;
    if (isMeridian && compareWithTolerance(from.y, to.y) == 0) return status::kZeroLatitudeStep;

    // The two ends of the 180th meridian may come back with different signs, whatever the flag says.
    to.x = isMeridian ? from.x + std::remainder(to.x - from.x, 360.0)
                      : unwrappedLongitude(from.x, to.x, ORVENBorderCorners::crossingDateLine());
    // For a meridian with ends at 180 and -180, the remainder of -360 by 360 is zero, so both ends
    // now have longitude 180 and the line does not sweep round the globe.
    if (const long result = GeoLine(system, from, to).densifyXY(chordToleranceOf(dataSet), out)) return result;
    // The exact input points replace the converted ones, so rounding on the way to longitude and
    // latitude and back cannot open gaps between adjoining lines.
    out.front() = start.toPoint();
    out.back() = end.toPoint();
    return status::kOk;
}

}  // namespace

long llFormatter::ll2xy(const ORVENCoordSystem& system, const double& lon, const double& lat, double& x, double& y) {
    // Without a projection x and y keep the values the caller gave them, and the result is still
    // kOk.
    return system.getProjection() ? system.fromLonLat(lon, lat, x, y) : status::kOk;
}

long llFormatter::ll2xy(const ORVENCoordSystem& system, const ORVENUString& lonText, const ORVENUString& latText,
                        double& x, double& y) {
    double lat = 0.0, lon = 0.0;
    // The parser takes latitude before longitude, the reverse of this method's own order.
    if (const long result = parseLatLon(latText, lonText, lat, lon, false)) return result;
    return ll2xy(system, lon, lat, x, y);
}

long llFormatter::xy2ll(const ORVENCoordSystem& system, const double& x, const double& y, double& lon, double& lat) {
    if (system.getProjection()) system.toLonLat(x, y, lon, lat);
    return status::kOk;
}

// Text that starts with a code passes unchanged; otherwise the first two comma-separated fields
// go, so "A,B,C,D" becomes "C,D". With "A,B" the second search fails, and `out` is left holding
// "B".
const long llFormatter::formatCoSysStr2MapdefStr(const ORVENUString& in, ORVENUString& out) {
    out = in;
    if (ORVENMapDefinitionFactory::startsWithCode(out)) return status::kOk;
    constexpr int kLeadingFields = 2;
    for (int field = 0; field < kLeadingFields; ++field) {
        const size_t comma = out.find(",");
        if (comma == ORVENUString::npos) return status::kTooFewCommas;
        out.remove(0, comma + 1);
    }
    return status::kOk;
}

const long llFormatter::getVertStepInLat(const ORVENCoordSystem& system, double lon, double startLat, double endLat,
                                         double tolerance, double& step) {
    return store(step, stepAlong(system, {lon, startLat}, {lon, endLat}, tolerance).y);
}

const long llFormatter::getHorzStepInLon(const ORVENCoordSystem& system, double lat, double startLon, double endLon,
                                         double tolerance, double& step) {
    // Unwrapping comes first because the step is a share of the plain difference between the two
    // longitudes.
    endLon = unwrappedLongitude(startLon, endLon, ORVENBorderCorners::crossingDateLine());
    return store(step, stepAlong(system, {startLon, lat}, {endLon, lat}, tolerance).x);
}

const long llFormatter::curvedLatLine(double y0, double y1, double x0, double x1, const ORVENSpatialDataSet& dataSet,
                                      Polyline& out) {
    // The arguments come as pairs of y and then x, and are regrouped here into points;
    // curvedLonLine takes the x pair first.
    return curveBetween({x0, y0}, {x1, y1}, false, dataSet, out);
}

const long llFormatter::curvedLonLine(double x0, double x1, double y0, double y1, const ORVENSpatialDataSet& dataSet,
                                      Polyline& out) {
    return curveBetween({x0, y0}, {x1, y1}, true, dataSet, out);
}
