/*
 * Checks projections against published coordinates and against their own inverses, then geodesics,
 * map definition strings and chart alignments. Points are held as vectors with longitude in x and
 * latitude in y, while several calls take latitude first, so the arguments are often passed as y,
 * x. Failure is reported by a nonzero status, and tests fill the outputs with 7 beforehand to see
 * that a failed call leaves them alone.
 */
#include "orven/platform/coordinates/map_definition.h"
#include "orven/platform/coordinates/unit.h"
#include "tests/support/charts.h"

using namespace orven;
using namespace orven::test;

namespace {

// The parts are added, so a southern or western angle needs the minus sign in front of the whole
// call: -dms(37, 57) is -37.95, but dms(-37, 57) would be -36.05.
constexpr double dms(double degrees, double minutes, double seconds = 0) {
    return degrees + minutes / 60 + seconds / 3600;
}

TEST(Projections, AgreeWithPublishedExamplesAndGoBack) {
    constexpr double kRadius = 6370997;
    const struct {
        const char* definition;
        Vector lonLat, xy;
        double tolerance;
    } cases[] = {
        // Snyder, Map Projections: A Working Manual, appendix A. His spheres have radius 1.
        {"CL66,ME,-180,0,0,0,1,0,0,0", {-75, 35}, {11688673.7, 4139145.6}, 0.1},
        {"CL66,TM,-75,0,0,0,0.9996,0,0,0", {-73.5, 40.5}, {127106.5, 4484124.4}, 0.1},
        {"CL66,UM,-75,0,0,0,0.9996,500000,0,0", {-73.5, 40.5}, {627106.5, 4484124.4}, 0.1},
        {"SPHR,GK,-75,0,0,0,1,0,0,0", {-73.5, 40.5}, Vector(0.0199077, 0.7070276) * kRadius, 1},
        {"CL66,LC,-96,23,33,45,1,0,0,0", {-75, 35}, {1894410.9, 1564649.5}, 0.1},
        {"CL66,PO,-96,30,0,0,1,0,0,0", {-75, 40}, {1776774.5, 1319657.8}, 0.1},
        {"CL66,CA,-75,40,0,0,1,0,0,0", {-73, 43}, {163071.1, 335127.6}, 0.1},
        {"CL66,ST,-100,40,0,0,0.9999,0,0,0", {-90, 30}, {971630.8, -1063049.3}, 0.1},
        {"INTL,PS,-100,-90,-71,0,1,0,0,0", {150, -75}, {-1540033.6, -560526.4}, 0.1},
        {"SPHR,GN,-100,40,0,0,1,0,0,0", {-110, 30}, Vector(-0.1542826, -0.1694739) * kRadius, 1},
        // IOGP Guidance Note 7-2, polar stereographic variant A.
        {"WG84,PS,0,90,0,0,0.994,2000000,2000000,0", {44, 73}, {3320416.75, 632668.43}, 0.01},
        // On a sphere, 10 degrees along the central line, which leaves the equator at 30 degrees east of north.
        {"SPHR,HB,20,0,0,0,1,0,0,30",
         {20 + toDegrees(std::atan(0.5 * std::tan(kPi / 18))),
          toDegrees(std::asin(std::sqrt(0.75) * std::sin(kPi / 18)))},
         Vector(0.5, std::sqrt(0.75)) * (kRadius * kPi / 18),
         0.01},
        // Measured from where the central line crosses the equator, a quarter of a great circle before its apex.
        {"SPHR,RS,90,45,0,0,1,0,0,89.9999999", {90, 45}, Vector(kRadius * kPi / 2, 0), 5},
    };
    for (const auto& [definition, lonLat, expected, tolerance] : cases) {
        SCOPED_TRACE(definition);
        const ORVENCoordSystem system = systemOf(std::string("NEMR,") + definition);
        Vector xy, back;
        // Two whole turns are added to the longitude. The image must not change, and the inverse
        // must give the longitude back without them.
        ASSERT_EQ(system.fromLonLat(lonLat.x + 720, lonLat.y, xy.x, xy.y), 0);
        EXPECT_TRUE(isNear(xy, expected, tolerance));
        ASSERT_EQ(system.toLonLat(xy.x, xy.y, back.x, back.y), 0);
        EXPECT_TRUE(isNear(back, lonLat, 1e-7));
    }
}

// Both ends of the date line share a meridian, yet -180 must come back as -180 and 180 as 180.
TEST(Projections, GiveBackTheDateLineWithinAHalfTurn) {
    for (const std::string& definition : {conic(0, 50, 60), mercator()}) {
        const ORVENCoordSystem system = systemOf(definition);
        for (const auto& [lon, lat] :
             {std::pair(-180.0, 50.0), {180.0, 50.0}, {180.0, 10.0}, {-180.0, 80.0}, {-179.9999999, 80.0}}) {
            Vector xy, back;
            ASSERT_EQ(system.fromLonLat(lon, lat, xy.x, xy.y), 0) << definition;
            ASSERT_EQ(system.toLonLat(xy.x, xy.y, back.x, back.y), 0) << definition;
            // Has no tolerance on purpose: rounding must not push a longitude even slightly past
            // the half turn.
            EXPECT_LE(std::abs(back.x), 180.0) << definition << " at " << lon << ", " << lat;
            EXPECT_NEAR(back.x, lon, 1e-9) << definition << " at " << lon << ", " << lat;
        }
    }
}

// Walks a grid of 21 by 21 points, 2000 km apart, much of which lies off the earth's image. For
// each point the inverse must either fail or give a place that projects back to it.
TEST(Projections, GiveForEveryPointAPlaceWhoseImageItIsOrAStatus) {
    // Polyconic and Cassini inverses on their own answer some points off the earth's image with a latitude beyond a
    // pole, and some with another point's place.
    for (const char* definition :
         {"NEMR,WG84,PO,0,0,0,0,1,0,0,0", "NEMR,WG84,PO,-96,30,0,0,1,0,0,0", "NEMR,WG84,CA,0,0,0,0,1,0,0,0",
          "NEMR,WG84,TM,0,0,0,0,1,0,0,0", "NEMR,WG84,LC,0,0,50,60,1,0,0,0"}) {
        const ORVENCoordSystem system = systemOf(definition);
        const ORVENProjection& projection = *system.getProjection();
        for (double x = -2e7; x <= 2e7; x += 2e6) {
            for (double y = -2e7; y <= 2e7; y += 2e6) {
                Vector lonLat(7, 7), image;
                // A refused point must leave both outputs at 7, and there is no place to project
                // back.
                if (projection.inverse(x, y, lonLat.y, lonLat.x)) {
                    EXPECT_EQ(lonLat, Vector(7, 7));
                    continue;
                }
                // Stops the test at the first latitude beyond a pole, before it is passed to the
                // forward projection.
                ASSERT_LE(std::abs(lonLat.y), 90.0) << definition << " at " << x << ", " << y;
                ASSERT_EQ(projection.forward(lonLat.y, lonLat.x, image.x, image.y), 0);
                EXPECT_TRUE(isNear(image, {x, y}, 0.01)) << definition << " at " << x << ", " << y;
            }
        }
    }

    Vector lonLat, xy;
    const ORVENCoordSystem cassini = systemOf("NEMR,WG84,CA,0,0,0,0,1,0,0,0");
    // Either outcome is accepted here, a status or a latitude within the poles, but not success
    // with an impossible latitude.
    if (!cassini.getProjection()->inverse(3024.974, -16973643.716, lonLat.y, lonLat.x)) {
        EXPECT_LE(std::abs(lonLat.y), 90.0);
    }
    const ORVENCoordSystem polyconic = systemOf("NEMR,WG84,PO,0,0,0,0,1,0,0,0");
    ASSERT_EQ(polyconic.fromLonLat(180, 50, xy.x, xy.y), 0);
    ASSERT_EQ(polyconic.toLonLat(xy.x, xy.y, lonLat.x, lonLat.y), 0);
    // Here 180 and -180 are equally good answers for the same meridian, so the sign of the
    // longitude is dropped.
    EXPECT_TRUE(isNear({std::abs(lonLat.x), lonLat.y}, {180, 50}, 1e-7));
}

// Mercator has no finite image of a pole, and neither a polar projection nor a conic one can show
// the pole opposite its own. NaN and a latitude of 91 are refused in the same way.
TEST(Projections, WriteNothingForAPointThatTheyCannotShow) {
    for (const auto& [definition, lat] : {std::pair(mercator(), 90.0),
                                          {polar(90), -90.0},
                                          {conic(0, 50, 60), -90.0},
                                          {mercator(), NAN},
                                          {polar(90), 91.0}}) {
        Vector xy(7, 7);
        EXPECT_NE(systemOf(definition).fromLonLat(10, lat, xy.x, xy.y), 0) << definition;
        EXPECT_EQ(xy, Vector(7, 7));
    }
}

TEST(Ellipsoids, MeasureGeodesics) {
    // Flinders Peak to Buninyong, the worked example of the Geocentric Datum of Australia's manual.
    const ORVENEllipsoid ellipsoid("GR80");
    const Vector from(dms(144, 25, 29.5244), -dms(37, 57, 3.7203)), to(dms(143, 55, 35.3839), -dms(37, 39, 10.1561));
    // The inverse problem yields the distance between the two points. The direct one below starts
    // from the first point with that distance and the azimuth, and must arrive at the second.
    EXPECT_NEAR(ellipsoid.vintyInverseGeodetic(from.y, from.x, to.y, to.x), 54972.271, 1e-3);
    Vector end;
    ellipsoid.vintyDirectGeodetic(from.y, from.x, dms(306, 52, 5.37), 54972.271, end.y, end.x);
    EXPECT_TRUE(isNear(end, to, 1e-7));
    // A nautical mile is 1852 metres, so two make 3704.
    EXPECT_EQ(ORVENUnit::get("nm")->getUnitScaler().toBaseUnits(2), 3704);
}

TEST(MapDefinitions, SurviveTheirStringsAndRefuseMalformedOnes) {
    const ORVENUString given = "KEY,A name,NEMR,INTL,LC,10.5,52,35,65,1,4000000,2800000,0";
    ORVENUString text, datum, scaler;
    ASSERT_EQ(ORVENMapDefinitionFactory::toStrings(systemOf(given.utf8()), text, datum, scaler), 0);
    EXPECT_EQ(text, given);
    long result = 0;
    // The three strings belong together: the same text and datum with a scaler string that cannot
    // be read must give no definition.
    const auto again = ORVENMapDefinitionFactory::fromStrings(text, datum, scaler, nullptr, result);
    ASSERT_TRUE(again);
    EXPECT_TRUE(dynamic_cast<const ORVENLambertConformalConicProj*>(again->getProjection()));
    EXPECT_FALSE(ORVENMapDefinitionFactory::fromStrings(text, datum, "fine", nullptr, result));

    // The cases include missing fields, an unknown datum and projection, seven numbers instead of
    // eight, and a number with a trailing letter. The conic with parallels at 30 and -30 would
    // have a cone constant of zero, and the polar projection is centred on 45 degrees instead of a
    // pole.
    for (const char* bad : {"", "a,b,c", "NEMR", "NEMR,XXXX,ME,0,0,0,0,1,0,0,0", "NEMR,WG84,XX,0,0,0,0,1,0,0,0",
                            "NEMR,WG84,ME,0,0,0,0,1,0,0", "NEMR,WG84,ME,5x,0,0,0,1,0,0,0",
                            "NEMR,WG84,LC,0,0,30,-30,1,0,0,0", "NEMR,WG84,PS,0,45,0,0,1,0,0,0"}) {
        EXPECT_FALSE(ORVENMapDefinitionFactory::fromStrings(bad, "", "", nullptr, result)) << bad;
        EXPECT_NE(result, 0);
    }
}

TEST(ChartAlignment, MapsLineOneOntoLineTwoWithoutItsAngle) {
    // The first line runs from (1000, 0) to (51000, 0) and the second from (0.1, 0.2) to (0.1,
    // 1.2), so 50000 units become 1 and x turns into y. The point lies 25000 to the left of the
    // first line's start, which becomes 0.5 to the left of the second's: (0.1 - 0.5, 0.2).
    const ORVENChartAlignment alignment(1.0, 1000, 0, 51000, 0, 0.1, 0.2, 0.1, 1.2);
    Vector point;
    alignment.applyTransf(1000, 25000, point.x, point.y);
    EXPECT_TRUE(isNear(point, {-0.4, 0.2}, 1e-12));
    // The same variables serve as input and output, so the results replace the point that was
    // passed in.
    alignment.applyReverseTransf(point.x, point.y, point.x, point.y);
    EXPECT_TRUE(isNear(point, {1000, 25000}));

    EXPECT_DOUBLE_EQ(
        ORVENSpatialDataSet(systemOf("CHMR,WG84,ME,0,0,0,0,1,0,0,0", &alignment), 50'000).mmOnMapToUserFactor(), 0.001);
    // An alignment handed to this Mercator definition is not kept, unlike in the definition above.
    EXPECT_FALSE(systemOf(mercator(), &alignment).getChartAlignment());
    // Both ends of the first line coincide, so no scale can be derived from its length.
    EXPECT_TRUE(ORVENChartAlignment(0, 1, 1, 1, 1, 0, 0, 1, 0).isNotOk());
}

}  // namespace
