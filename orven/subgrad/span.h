#pragma once

#include "orven/model/walk.h"
#include "orven/subgrad/subgrad.h"

/// The stretch of latitude, or of longitude, that a baseline covers, from its first end to its last, in degrees.
/// Over the date line its last end lies beyond 180 degrees, east or west, as the baseline runs.
struct ORVENSubGrad::Span {
    /// Of the baseline in (longitude, latitude); fails without points or with one that is not a number.
    static long of(BORDER_ENUM::HEMISPHERE_TYPE type, const orven::Polyline& geographicPoints, Span& span);
    /// The points of a baseline in XY as (longitude, latitude); fails where a point has none.
    static long geographicOf(const ORVENCoordSystem& system, const orven::Polyline& points,
                             orven::Polyline& geographicPoints);

    /// The multiples of `step` nearest the two ends on the baseline's side of each, the first end's first. Over the
    /// date line the last lies beyond 180 degrees. Neither changes for a step below 1.
    void ends(long step, long& first, long& last) const;

    /// Calls `visit` with each position from `first` by `step` as far as `last`, as it stands: over the date line the
    /// walk goes on beyond 180 degrees by the same step, so that each position is a multiple of it. A walk of more
    /// than `kMaxPositions` is refused with `status::kTooManyPositions`, and visits nothing.
    template <class Visit>
    static long forEachPosition(long first, long last, long step, Visit visit) {
        const orven::Walk walk = orven::Walk::stepping(first, last, step);
        if (walk.status()) return walk.status();
        for (const long position : walk) visit(position);
        return orven::status::kOk;
    }

    /// Whether the position lies between the two ends, over the date line on either side of 180 degrees.
    bool holds(long position) const;

    BORDER_ENUM::HEMISPHERE_TYPE type = BORDER_ENUM::LATITUDE;
    double from = 0.0, to = 0.0;
    /// The other coordinate of the first end: the longitude of a meridian, or the latitude of a parallel.
    double fixed = 0.0;
};
