#pragma once

#include <vector>

namespace orven {

/// Every divisor of `number`, which must be above 0, in ascending order. The number is factored, not searched, so any
/// `long` takes a moment: a few milliseconds for the one with the most divisors, 103 680 of them.
std::vector<long> divisorsOf(long number);

}  // namespace orven
