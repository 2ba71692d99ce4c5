#pragma once

#include <list>
#include <memory>
#include <vector>

/// The platform layer. The namespace is inline, so its names serve with or without it.
inline namespace ORVENPP_3_12_0 {

template <class T>
using ORVENArray = std::vector<T>;

template <class T>
using ORVENSList = std::list<T>;

template <class T>
using ORVENDList = std::list<T>;

/// The single owner of an object. Ownership is handed on with `std::move`.
template <class T>
using ORVENType = std::unique_ptr<T>;

}  // namespace ORVENPP_3_12_0

namespace orven {

/// (x, y) in data-set units, or (longitude, latitude) in degrees.
using Point = ORVENArray<double>;

/// Points in order. A ring is a polyline whose last point repeats its first.
using Polyline = ORVENArray<Point>;

}  // namespace orven
