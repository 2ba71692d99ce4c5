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

    /// Calls `visit` with each position from `first` by `step` as far as `last` that lies on the baseline, as a
    /// longitude between -180 and 180 degrees. A walk that passes 180 degrees goes on from the other side with the
    /// multiples of the step there, each meridian once. A walk of more than `kMaxPositions` is refused with
    /// `status::kTooManyPositions`, and visits nothing.
    template <class Visit>
    long forEachPosition(long first, long last, long step, Visit visit) const {
        const std::vector<orven::Walk> walks = walksFrom(first, last, step);
        size_t count = 0;
        for (const orven::Walk& walk : walks) {
            if (walk.status()) return walk.status();
            count += walk.size();
        }
        if (count > orven::kMaxPositions) return orven::status::kTooManyPositions;
        for (const orven::Walk& walk : walks) {
            for (const long position : walk) {
                if (holds(position)) visit(position);
            }
        }
        return orven::status::kOk;
    }

    /// One walk, or one on each side of 180 degrees.
    static std::vector<orven::Walk> walksFrom(long first, long last, long step);
    /// Whether the position lies between the two ends.
    bool holds(long position) const;

    BORDER_ENUM::HEMISPHERE_TYPE type = BORDER_ENUM::LATITUDE;
    double from = 0.0, to = 0.0;
    /// The other coordinate of the first end: the longitude of a meridian, or the latitude of a parallel.
    double fixed = 0.0;
};
