#pragma once

#include <cmath>

#include "orven/model/walk.h"
#include "orven/platform/geometry/vector.h"

/// What the lines, crosses, ticks and labels of a grid share.
namespace orven::grid {

/// The multiples of an interval from one value to another, both included, each made as a whole number times the
/// interval so that none drifts. None for an interval that is not positive or ends that are not finite; more than
/// `kMaxPositions` give none and `kTooManyPositions`.
class Multiples {
public:
    static Multiples within(double from, double to, double interval) {
        Multiples multiples;
        if (!(interval > 0) || !std::isfinite(interval) || !std::isfinite(from) || !std::isfinite(to)) return multiples;
        multiples.interval_ = interval;
        multiples.first_ = std::ceil(from / interval);
        const double count = std::floor(to / interval) - multiples.first_ + 1;
        if (!(count > 0)) return multiples;
        if (count > static_cast<double>(kMaxPositions)) {
            multiples.status_ = status::kTooManyPositions;
        } else {
            multiples.count_ = static_cast<size_t>(count);
        }
        return multiples;
    }

    long status() const { return status_; }
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    double operator[](size_t index) const { return (first_ + static_cast<double>(index)) * interval_; }

private:
    double interval_ = 0.0;
    double first_ = 0.0;
    size_t count_ = 0;
    long status_ = status::kOk;
};

/// A copy whose last point repeats its first.
Polyline closed(const Polyline& ring);

/// A copy that runs clockwise.
Polyline clockwise(const Polyline& ring);

/// Whether a neatline has the points of a ring, all finite.
inline bool hasArea(const Polyline& ring) { return ring.size() >= 3 && isWellFormed(ring); }

}  // namespace orven::grid
