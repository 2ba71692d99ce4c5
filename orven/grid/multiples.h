#pragma once

#include <cmath>

#include "orven/model/walk.h"
#include "orven/platform/geometry/vector.h"

/// What the lines, crosses, ticks and labels of a grid share.
namespace orven::grid {

/// The multiples of an interval from one value to another, both included: a `Walk` over the whole numbers of intervals
/// from the first multiple on, each value made as a whole number times the interval so that none drifts. None for an
/// interval that is not positive or ends that are not finite; more than `kMaxPositions` give none and
/// `kTooManyPositions`.
class Multiples {
public:
    static Multiples within(double from, double to, double interval) {
        Multiples multiples;
        if (!(interval > 0) || !std::isfinite(interval) || !std::isfinite(from) || !std::isfinite(to)) return multiples;
        multiples.interval_ = interval;
        multiples.first_ = std::ceil(from / interval);
        const double steps = std::floor(to / interval) - multiples.first_;
        // Past the limit a walk is refused however far it goes, so a longer one need not fit a `long`.
        const double walked = std::min(steps, static_cast<double>(kMaxPositions));
        if (steps >= 0) multiples.steps_ = Walk::stepping(0, static_cast<long>(walked), 1);
        return multiples;
    }

    long status() const { return steps_.status(); }
    bool empty() const { return steps_.empty(); }
    size_t size() const { return steps_.size(); }
    double operator[](size_t index) const { return (first_ + static_cast<double>(steps_[index])) * interval_; }

private:
    double interval_ = 0.0;
    double first_ = 0.0;
    Walk steps_;
};

/// A copy whose last point repeats its first.
Polyline closed(const Polyline& ring);

/// A copy that runs clockwise.
Polyline clockwise(const Polyline& ring);

/// Whether a neatline has the points of a ring, all finite.
inline bool hasArea(const Polyline& ring) { return ring.size() >= 3 && isWellFormed(ring); }

}  // namespace orven::grid
