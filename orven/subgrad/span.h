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
    /// date line the last is a longitude on its own side of 180 degrees, the multiple nearest the last end beyond it,
    /// so that a count from the first end through 180 degrees reaches every position on the baseline. Neither changes
    /// for a step below 1.
    void ends(long step, long& first, long& last) const;

    /// The positions from `first` by `step` as far as `last`. Over the date line the walk runs from `first` through
    /// 180 degrees the way the baseline does, whatever the sign of `step`, as far as `last` taken beyond 180 degrees or
    /// the baseline's end, whichever comes first; its positions there lie beyond 180 degrees, each a step from the one
    /// before, so that each is a multiple of the step. A walk of more than `kMaxPositions` is refused.
    orven::Walk walkFrom(long first, long last, long step) const;

    /// Calls `visit` with each position of `walkFrom`. A refused walk gives `status::kTooManyPositions`, and visits
    /// nothing.
    template <class Visit>
    long forEachPosition(long first, long last, long step, Visit visit) const {
        const orven::Walk walk = walkFrom(first, last, step);
        if (walk.status()) return walk.status();
        for (const long position : walk) visit(position);
        return orven::status::kOk;
    }

    /// Whether the position lies between the two ends, over the date line on either side of 180 degrees.
    bool holds(long position) const;

    BORDER_ENUM::HEMISPHERE_TYPE type = BORDER_ENUM::LATITUDE;
    double from = 0.0, to = 0.0;
    /// Whether the baseline runs through 180 degrees, its last end then `to` a turn away from the longitude it has.
    bool crossesDateLine = false;
    /// The other coordinate of the first end: the longitude of a meridian, or the latitude of a parallel.
    double fixed = 0.0;
};
