#pragma once

#include <cstddef>
#include <limits>

#include "orven/model/units.h"

namespace orven {

/// No walk over ticks, labels, lines or points visits more positions than this: `status::kTooManyPositions`.
inline constexpr size_t kMaxPositions = 1'000'000;

/// A count of positions held within what an `unsigned int` can hold.
inline unsigned int countWithin(double count) {
    constexpr auto kMostCounted = std::numeric_limits<unsigned int>::max();
    return count < kMostCounted ? static_cast<unsigned int>(count) : kMostCounted;
}

/// Evenly spaced positions, to be walked with a range-based `for`. A walk that is refused has no positions.
class Walk {
public:
    class Iterator {
    public:
        Iterator(const Walk& walk, size_t index) : walk_(&walk), index_(index) {}
        long operator*() const { return (*walk_)[index_]; }
        void operator++() { ++index_; }
        bool operator==(const Iterator&) const = default;

    private:
        const Walk* walk_;
        size_t index_;
    };

    Walk() = default;

    /// From `first` by `step` as far as `last`. None when the step is 0 or leads away from `last`.
    static Walk stepping(long first, long last, long step);

    /// The multiples of `interval` from one angle in degrees to another, in that order. An end within `kTolerance` of a
    /// multiple counts as lying on it. None when the interval is below 1.
    static Walk multiples(double fromDegrees, double toDegrees, long interval);

    long status() const { return status_; }
    bool empty() const { return count_ == 0; }
    size_t size() const { return count_; }
    /// The last of an empty walk lies one step behind its first.
    long first() const { return first_; }
    long last() const { return first_ + (static_cast<long>(count_) - 1) * step_; }
    long step() const { return step_; }
    long operator[](size_t index) const { return first_ + static_cast<long>(index) * step_; }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, count_}; }

private:
    long first_ = 0;
    long step_ = 0;
    size_t count_ = 0;
    long status_ = status::kOk;
};

}  // namespace orven
