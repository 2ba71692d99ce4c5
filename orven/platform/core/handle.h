#pragma once

#include <memory>

namespace orven {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns an object of a C library, which gives it back through `Release`.
template <class T, auto Release>
using Handle = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace orven
