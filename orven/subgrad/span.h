#pragma once

#include "orven/model/walk.h"
#include "orven/subgrad/subgrad.h"

/// The stretch of latitude, or of longitude, that a baseline covers, from its first end to its last, in degrees.
/// Over the date line its last end lies beyond 180 degrees, east or west, as the baseline runs.
struct ORVENSubGrad::Span {
    /// Of the baseline in XY; fails where a point has no latitude and longitude.
    static long of(const ORVENCoordSystem& system, BORDER_ENUM::HEMISPHERE_TYPE type, const orven::Polyline& points,
                   Span& span);

    /// Calls `visit` with each multiple of `interval` from the first end to the last, ends included, each position
    /// once and as a longitude between -180 and 180 degrees. None for an interval below 1; a walk of more than
    /// `kMaxPositions` is refused with `status::kTooManyPositions`, and visits nothing.
    template <class Visit>
    long forEachMultiple(long interval, Visit visit) const {
        const std::vector<orven::Walk> walks = walksOf(interval);
        size_t count = 0;
        for (const orven::Walk& walk : walks) {
            if (walk.status()) return walk.status();
            count += walk.size();
        }
        if (count > orven::kMaxPositions) return orven::status::kTooManyPositions;
        for (const orven::Walk& walk : walks) {
            for (const long position : walk) visit(position);
        }
        return orven::status::kOk;
    }

    /// One walk, or one on each side of 180 degrees.
    std::vector<orven::Walk> walksOf(long interval) const;

    BORDER_ENUM::HEMISPHERE_TYPE type = BORDER_ENUM::LATITUDE;
    double from = 0.0, to = 0.0;
    /// The other coordinate of the first end: the longitude of a meridian, or the latitude of a parallel.
    double fixed = 0.0;
};
