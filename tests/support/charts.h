#pragma once

#include <gtest/gtest.h>

#include "orven/model/corners.h"
#include "orven/model/units.h"

namespace orven::test {

/// A coordinate system from a map definition, which must be a good one.
ORVENCoordSystem systemOf(const std::string& definition, const ORVENChartAlignment* alignment = nullptr);

/// Map definitions on WGS 84.
std::string mercator(double centralMeridian = 0, double trueLatitude = 0);
std::string transverseMercator(double centralMeridian);
std::string conic(double centralMeridian, double parallel1, double parallel2);
/// `pole` is 90 or -90.
std::string polar(double pole, double centralMeridian = 0);

/// The clockwise ring along two parallels and two meridians, open.
Polyline box(double west, double south, double east, double north);

/// A data set with its neatline and its cover. Making one sets the date-line flag.
class Chart {
public:
    Chart(const std::string& definition, double scale, const Polyline& neatlineLonLat);
    /// The same chart in metres on paper, which the host shows turned by `angle` degrees.
    Chart(const std::string& definition, double scale, const Polyline& neatlineLonLat, double angle);

    const ORVENCoordSystem& system() const { return map.getCoordSystem(); }
    /// Millimetres on the chart in data-set units.
    double mm(double millimetres = 1.0) const { return millimetres * map.mmOnMapToUserFactor(); }
    Vector xy(double lon, double lat) const;
    Vector lonLat(Vector xy) const;

    ORVENMap map;
    ORVENBorderCorners corners;

private:
    void setNeatline(const Polyline& lonLat);
};

/// 43°00' to 43°20' N, 5°04' to 5°36' E on Mercator at 1:50,000.
Chart harbour();

void setDateLineFlag(bool isSet);

double distanceToLine(Vector point, const Polyline& line);

testing::AssertionResult isNear(Vector actual, Vector expected, double tolerance = 1e-6);
testing::AssertionResult isNear(const Polyline& actual, const Polyline& expected, double tolerance = 1e-6);

}  // namespace orven::test
