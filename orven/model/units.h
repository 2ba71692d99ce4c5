#pragma once

#include <algorithm>

#include "orven/platform/core/numbers.h"
#include "orven/platform/dataset/data_set.h"

/// Intervals and positions are whole thousandths of an arc-second; lengths in definitions are millimetres on the chart.
namespace orven {

inline constexpr long kSecond = 1'000;
inline constexpr long kMinute = 60 * kSecond;
inline constexpr long kDegree = 60 * kMinute;
inline constexpr long kHalfTurn = 180 * kDegree;

/// Degrees, and data-set units, that differ by no more than this are equal.
inline constexpr double kTolerance = 1e-7;

/// How far the chords of a densified line may lie from the true curve, in millimetres on the chart.
inline constexpr double kChordDeviationMM = 0.2;

constexpr double degreesOf(long position) { return static_cast<double>(position) / kDegree; }

/// The degrees in one thousandth of an arc-second, rounded up in the last digit.
inline constexpr double kLabelDegreesPerPosition = 2.777777777777778e-7;

/// The degrees that the label of a position writes: never below the true value, where `degreesOf` is at times just
/// below it, so that a label rounds a position half way between two of its last units away from zero. A whole degree,
/// which is never such a half and which `degreesOf` gives exactly, keeps that value: the product would carry 180
/// degrees a hair over the date line, into the other hemisphere. Lines, ticks and other geometry stand at `degreesOf`.
constexpr double labelDegreesOf(long position) {
    return position % kDegree == 0 ? degreesOf(position) : static_cast<double>(position) * kLabelDegreesPerPosition;
}

/// Degrees in thousandths of an arc-second, not yet made whole.
constexpr double positionOf(double degrees) { return degrees * kDegree; }

inline long nearestPosition(double degrees) { return truncateToLong(std::round(positionOf(degrees))); }

/// The one position of a meridian: above -180 degrees, up to and including 180.
constexpr long foldPosition(long longitude) {
    const long withinTurn = longitude % (2 * kHalfTurn);
    return withinTurn > kHalfTurn     ? withinTurn - 2 * kHalfTurn
           : withinTurn <= -kHalfTurn ? withinTurn + 2 * kHalfTurn
                                      : withinTurn;
}

/// False for an interval below 1, which has no multiples.
constexpr bool isMultipleOf(long position, long interval) { return interval > 0 && position % interval == 0; }

/// `kChordDeviationMM` in data-set units.
inline double chordToleranceOf(const ORVENSpatialDataSet& dataSet) {
    return std::max(kTolerance, kChordDeviationMM * dataSet.mmOnMapToUserFactor());
}

}  // namespace orven
