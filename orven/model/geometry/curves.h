#pragma once

#include "orven/platform/coordinates/coord_system.h"

inline namespace ORVENPP_3_12_0 {

/// Conversion and densification that let a geographic coordinate system pass through unchanged.
///
/// `scale` is the chart's denominator: a densified line stays within 0.2 mm of the true curve at that scale. With
/// `dateLine` set, a piece whose ends lie across 180 degrees runs through it. Statuses of the projection are passed on.
namespace ORVENNeatlineCurveUtil {

/// A plane system, or a chart-aligned one without its alignment, writes nothing and gives 0.
long transformLatLonToXY(const ORVENCoordSystem& system, double lon, double lat, double& x, double& y);
long transformXYToLatLon(const ORVENCoordSystem& system, double x, double y, double& lon, double& lat);

/// A failure leaves the points converted so far. Where the point forms write nothing, a point is copied.
long transformLatLonToXY(const ORVENCoordSystem& system, const orven::Polyline& lonLat, orven::Polyline& xy);
long transformXYToLatLon(const ORVENCoordSystem& system, const orven::Polyline& xy, orven::Polyline& lonLat);

/// The parallel between two geographic points; just the two when they don't lie on one parallel.
long curveLatitude(const ORVENCoordSystem& system, const orven::Point& start, const orven::Point& end, double scale,
                   bool dateLine, orven::Polyline& out);
/// The meridian between two geographic points; just the two when they don't lie on one meridian.
long curveLongitude(const ORVENCoordSystem& system, const orven::Point& start, const orven::Point& end, double scale,
                    bool dateLine, orven::Polyline& out);

/// The same with the ends and the result in XY.
long curveLatitudeXY(const ORVENCoordSystem& system, const orven::Point& start, const orven::Point& end, double scale,
                     bool dateLine, orven::Polyline& out);
long curveLongitudeXY(const ORVENCoordSystem& system, const orven::Point& start, const orven::Point& end, double scale,
                      bool dateLine, orven::Polyline& out);

/// An XY neatline with those of its edges densified that follow a parallel or a meridian.
long createNeatlineCurvature(const ORVENCoordSystem& system, const orven::Polyline& neatline, double scale,
                             bool dateLine, orven::Polyline& out);

}  // namespace ORVENNeatlineCurveUtil
}  // namespace ORVENPP_3_12_0
