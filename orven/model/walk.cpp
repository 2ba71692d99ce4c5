/*
 * Fixes a walk's first position, step and count up front; `multiples` only finds the two ends and
 * leaves the counting to `stepping`.
 */
#include "orven/model/walk.h"

namespace orven {

Walk Walk::stepping(long first, long last, long step) {
    Walk walk;
    walk.first_ = first;
    walk.step_ = step;
    if (step == 0) return walk;

    // Doubles keep the difference from overflowing. Rounding down matters when `last` lies behind:
    // from 0 to -1 by 2 gives -0.5, hence -1 and no positions, where truncation would leave one.
    const double steps =
        std::floor((static_cast<double>(last) - static_cast<double>(first)) / static_cast<double>(step));
    if (steps >= kMaxPositions) {
        walk.status_ = status::kTooManyPositions;
    } else if (steps >= 0) {
        walk.count_ = static_cast<size_t>(steps) + 1;
    }
    return walk;
}

Walk Walk::multiples(double fromDegrees, double toDegrees, long interval) {
    if (interval < 1) return {};
    interval = std::min(interval, kLargestLong);
    const auto inIntervals = [&](double degrees) { return positionOf(degrees) / static_cast<double>(interval); };
    // From -0.5 to 1.2 degrees by half a degree, the ends are -1 and 2 intervals: four positions.
    const long lowest =
        truncateToLong(std::ceil(inIntervals(std::min(fromDegrees, toDegrees) - kTolerance))) * interval;
    const long highest =
        truncateToLong(std::floor(inIntervals(std::max(fromDegrees, toDegrees) + kTolerance))) * interval;
    return fromDegrees <= toDegrees ? stepping(lowest, highest, interval) : stepping(highest, lowest, -interval);
}

}  // namespace orven
