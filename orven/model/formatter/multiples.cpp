/*
 * Rounds to and tests for multiples of a number, treating a value that floating-point error has
 * pushed slightly off a multiple as lying on it, and finds the corners of a line's bounding box.
 */
#include "orven/model/geometry/plane.h"
#include "orven/model/ll_formatter.h"

using namespace orven;

namespace {

/// The multiple of `step` that `round` takes `x` to, unless `x` all but lies on one.
long multipleNear(double x, long step, double (*round)(double)) {
    step = std::clamp(step, 1L, kLargestLong);
    const auto size = static_cast<double>(step);
    const double steps = std::clamp<double>(x, -kLargestLong, kLargestLong) / size;
    // With a step of 5, 10.2 is 2.04 steps, which std::ceil takes to 3 and so to 15.
    const bool snaps = compareWithTolerance(x, std::round(steps) * size) == 0;
    return step * truncateToLong(snaps ? std::round(steps) : round(steps));
}

}  // namespace

long llFormatter::ICEIL(double x, long step) { return multipleNear(x, step, std::ceil); }

long llFormatter::IFLOOR(double x, long step) { return multipleNear(x, step, std::floor); }

const bool llFormatter::isMultiple(double a, double b, double& remainder) {
    constexpr double kSlack = 1e-10;
    if (b == 0.0) return false;
    remainder = a - b * std::trunc(a / b);
    // 0.3 over 0.1 truncates to 2 and leaves about 0.1, so a remainder close to b also means a
    // multiple.
    return std::abs(remainder - b) <= kSlack || std::abs(remainder) <= kSlack;
}

void llFormatter::CalcMinMax(const Polyline& points, Point& min, Point& max) {
    const Extent extent = points.empty() ? Extent{{}, {}} : Extent::of(points);
    min = extent.min.toPoint();
    max = extent.max.toPoint();
}
