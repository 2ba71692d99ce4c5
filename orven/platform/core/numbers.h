#pragma once

#include <cmath>
#include <numbers>

namespace orven {

/// The largest `long` of the interface and of stored files, whatever the width of the machine's `long`.
inline constexpr long kLargestLong = 2147483647;

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kMMPerInch = 25.4;

constexpr double toRadians(double degrees) { return degrees * (kPi / 180.0); }
constexpr double toDegrees(double radians) { return radians * (180.0 / kPi); }

/// The same meridian within -180 to 180 degrees. Both 180 and -180 stay as they are.
inline double foldLongitude(double degrees) {
    return std::abs(degrees) <= 180.0 ? degrees : std::remainder(degrees, 360.0);
}

/// `value` truncated toward zero and held within +-`kLargestLong`; 0 for a value that is not a number.
inline long truncateToLong(double value) {
    if (std::isnan(value)) return 0;
    if (std::abs(value) >= kLargestLong) return value < 0 ? -kLargestLong : kLargestLong;
    return static_cast<long>(value);
}

}  // namespace orven
