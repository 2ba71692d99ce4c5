#pragma once

#include "orven/model/enums.h"
#include "orven/model/units.h"
#include "orven/platform/geometry/vector.h"

namespace orven {

/// The (longitude, latitude) whose coordinate of that type is `value` and whose other coordinate is `other`.
constexpr Vector lonLatOf(BORDER_ENUM::HEMISPHERE_TYPE type, double value, double other) {
    return type == BORDER_ENUM::LONGITUDE ? Vector(value, other) : Vector(other, value);
}

constexpr double coordinateOf(BORDER_ENUM::HEMISPHERE_TYPE type, Vector lonLat) {
    return type == BORDER_ENUM::LONGITUDE ? lonLat.x : lonLat.y;
}

inline long toXY(const ORVENCoordSystem& system, Vector lonLat, Vector& xy) {
    return system.fromLonLat(lonLat.x, lonLat.y, xy.x, xy.y);
}

inline long toLonLat(const ORVENCoordSystem& system, Vector xy, Vector& lonLat) {
    return system.toLonLat(xy.x, xy.y, lonLat.x, lonLat.y);
}

/// Whether two longitudes have opposite signs and lie at least half a turn apart.
bool liesAcrossDateLine(double lonA, double lonB);

/// `to` as it is reached from `from`: beyond +-180 where `dateLine` is set and the way leads through it.
/// From -180 to 180 is always a whole turn.
double unwrappedLongitude(double from, double to, bool dateLine);

/// A line that is straight in longitude and latitude, such as a parallel or a meridian. Its longitudes are taken as
/// they stand, so one that runs through 180 degrees ends beyond it. Tolerances are data-set units.
class GeoLine {
public:
    /// The system must outlive the line.
    GeoLine(const ORVENCoordSystem& system, Vector from, Vector to) : system_(system), from_(from), to_(to) {}

    /// The part of the whole line, a power of a half, that its first chord may span: the line is halved until the
    /// middle of the last chord lies within the tolerance. 1 for a line that is straight on the chart.
    long findStep(double tolerance, double& fraction) const;

    /// Evenly spaced points from end to end, every chord within the tolerance of the true curve.
    long densify(double tolerance, Polyline& lonLat) const;
    long densifyXY(double tolerance, Polyline& xy) const;

private:
    Vector lonLatAt(double fraction) const { return fraction == 1.0 ? to_ : from_ + (to_ - from_) * fraction; }
    long xyAt(double fraction, Vector& xy) const { return toXY(system_, lonLatAt(fraction), xy); }
    long tryChords(size_t chords, double tolerance, Polyline& xy) const;

    const ORVENCoordSystem& system_;
    Vector from_, to_;
};

}  // namespace orven
