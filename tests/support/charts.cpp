/*
 * Builds coordinate systems and charts for tests and measures how close points and lines lie. The
 * projection helpers write a definition string, systemOf turns it into a coordinate system, and a
 * Chart builds its map on that system. The constructors then set the neatline, which needs the
 * map's system and in turn gives the map its cover.
 */
#include "tests/support/charts.h"

#include "orven/platform/coordinates/map_definition.h"

namespace orven::test {
namespace {

// Writes the four arguments in order and then the fixed values 1, 0, 0, 0. For mercator(0, 50) the
// numbers are 0, 0, 50, 0, 1, 0, 0, 0.
std::string definitionOf(const char* code, double meridian, double origin, double parallel1, double parallel2) {
    ORVENUString text = std::string("NEMR,WG84,") + code;
    for (const double number : {meridian, origin, parallel1, parallel2, 1.0, 0.0, 0.0, 0.0}) {
        text += ",";
        text.formatDouble(number);
    }
    return text.utf8();
}

ORVENCoordSystem onPaper(const std::string& definition, double scale, double angle) {
    const ORVENChartAlignment alignment(toRadians(angle), 0, 0, scale, 0, 0, 0, 1, 0);
    // Swaps the first four characters, which definitionOf always writes as NEMR, and keeps the
    // rest from the comma on. The alignment is a local, lent for this call only.
    return systemOf("CHMR" + definition.substr(4), &alignment);
}

}  // namespace

ORVENCoordSystem systemOf(const std::string& definition, const ORVENChartAlignment* alignment) {
    long result = 0;
    const auto system = ORVENMapDefinitionFactory::fromStrings(definition, "", "", alignment, result);
    // Throws because there is no system to return; an expectation would let the caller go on.
    if (!system) throw std::invalid_argument("no coordinate system: " + definition);
    return *system;
}

std::string mercator(double centralMeridian, double trueLatitude) {
    return definitionOf("ME", centralMeridian, 0, trueLatitude, 0);
}

std::string transverseMercator(double centralMeridian) { return definitionOf("TM", centralMeridian, 0, 0, 0); }

std::string conic(double centralMeridian, double parallel1, double parallel2) {
    // The first parallel also serves as the origin.
    return definitionOf("LC", centralMeridian, parallel1, parallel1, parallel2);
}

std::string polar(double pole, double centralMeridian) { return definitionOf("PS", centralMeridian, pole, 0, 0); }

Polyline box(double west, double south, double east, double north) {
    // An open ring from the south-west corner by way of the north-west. West may exceed east, as
    // in 179 to -179, for a box across the date line.
    return {{west, south}, {west, north}, {east, north}, {east, south}};
}

Chart::Chart(const std::string& definition, double scale, const Polyline& neatlineLonLat)
    : map(systemOf(definition), scale) {
    setNeatline(neatlineLonLat);
}

Chart::Chart(const std::string& definition, double scale, const Polyline& neatlineLonLat, double angle)
    : map(onPaper(definition, scale, angle), scale) {
    setNeatline(neatlineLonLat);
}

void Chart::setNeatline(const Polyline& lonLat) {
    Polyline ring;
    EXPECT_EQ(corners.setNeatlineLonLat(lonLat, system()), 0);
    // Reads back the ring that the call above stored. On a turned chart the cover is the upright
    // rectangle around it, larger than the neatline.
    corners.getNeatlineXY(ring);
    const Extent extent = Extent::of(ring);
    map.setCover(ORVENCover(system(), extent.min.x, extent.min.y, extent.max.x, extent.max.y));
}

Vector Chart::xy(double lon, double lat) const {
    Vector point;
    // A failed conversion is recorded, but the test runs on with the point as it was left.
    EXPECT_EQ(system().fromLonLat(lon, lat, point.x, point.y), 0) << lon << ", " << lat;
    return point;
}

Vector Chart::lonLat(Vector xy) const {
    Vector point;
    EXPECT_EQ(system().toLonLat(xy.x, xy.y, point.x, point.y), 0);
    return point;
}

Chart harbour() { return Chart(mercator(0, 43 + 10 / 60.0), 50'000, box(5 + 4 / 60.0, 43, 5.6, 43 + 20 / 60.0)); }

void setDateLineFlag(bool isSet) {
    // The corners object is a temporary, so only state kept outside it can outlast the call. The
    // box from 170 to -170 crosses 180 degrees; the one from 170 to 175 does not.
    ORVENBorderCorners().setNeatlineLonLat(box(170, 0, isSet ? -170 : 175, 10), systemOf(mercator(180)));
}

double distanceToLine(Vector point, const Polyline& line) {
    double nearest = HUGE_VAL;
    for (size_t i = 1; i < line.size(); ++i) {
        const Vector start(line[i - 1]), step = Vector(line[i]) - start;
        // Clamping keeps the foot on the segment: from (0, 0) to (10, 0), the point (13, 4) gives
        // 1.3, cut to 1, and a distance of 5. A segment of no length takes 0, which avoids
        // dividing by zero.
        const double along =
            step.dot(step) > 0 ? std::clamp((point - start).dot(step) / step.dot(step), 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, (start + step * along - point).length());
    }
    return nearest;
}

testing::AssertionResult isNear(Vector actual, Vector expected, double tolerance) {
    if ((actual - expected).length() <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << '(' << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                       << expected.y << ')';
}

testing::AssertionResult isNear(const Polyline& actual, const Polyline& expected, double tolerance) {
    const auto isSame = [&](const Point& a, const Point& b) { return bool(isNear(Vector(a), Vector(b), tolerance)); };
    // Both ends are passed, so lines of different lengths are unequal. Points are paired by
    // position, so the same ring begun at another corner does not match.
    if (std::equal(actual.begin(), actual.end(), expected.begin(), expected.end(), isSame))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected);
}

}  // namespace orven::test
