#pragma once

#include <algorithm>
#include <cmath>

#include "orven/platform/core/containers.h"

namespace ORVENCompGeom {

/// A point or a displacement in the plane, for arithmetic.
struct ORVENVector2D {
    double x = 0.0;
    double y = 0.0;

    constexpr ORVENVector2D() = default;
    constexpr ORVENVector2D(double givenX, double givenY) : x(givenX), y(givenY) {}
    explicit ORVENVector2D(const orven::Point& point) : x(point[0]), y(point[1]) {}
    orven::Point toPoint() const { return {x, y}; }

    double length() const { return std::sqrt(x * x + y * y); }
    constexpr double dot(ORVENVector2D other) const { return x * other.x + y * other.y; }
    /// Positive when `other` points to the left of this.
    constexpr double cross(ORVENVector2D other) const { return x * other.y - y * other.x; }
    constexpr ORVENVector2D leftNormal() const { return {-y, x}; }
    /// Counter-clockwise.
    ORVENVector2D turned(double radians) const { return *this * std::cos(radians) + leftNormal() * std::sin(radians); }

    constexpr ORVENVector2D operator+(ORVENVector2D other) const { return {x + other.x, y + other.y}; }
    constexpr ORVENVector2D operator-(ORVENVector2D other) const { return {x - other.x, y - other.y}; }
    constexpr ORVENVector2D operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr ORVENVector2D operator/(double divisor) const { return {x / divisor, y / divisor}; }
    friend constexpr bool operator==(ORVENVector2D, ORVENVector2D) = default;
};

}  // namespace ORVENCompGeom

namespace orven {

using Vector = ORVENCompGeom::ORVENVector2D;

/// Whether every point has an x and a y, both finite.
inline bool isWellFormed(const Polyline& line) {
    return std::all_of(line.begin(), line.end(), [](const Point& point) {
        return point.size() >= 2 && std::isfinite(point[0]) && std::isfinite(point[1]);
    });
}

/// The length of a polyline.
inline double lengthOf(const Polyline& line) {
    double length = 0.0;
    for (size_t i = 1; i < line.size(); ++i) length += (Vector(line[i]) - Vector(line[i - 1])).length();
    return length;
}

/// The area of a ring, closed or not: positive when it runs counter-clockwise.
inline double signedAreaOf(const Polyline& ring) {
    double twice = 0.0;
    for (size_t i = 2; i < ring.size(); ++i) {
        twice += (Vector(ring[i - 1]) - Vector(ring[0])).cross(Vector(ring[i]) - Vector(ring[0]));
    }
    return twice / 2;
}

/// An upright rectangle around points; empty until it has been given one.
struct Extent {
    Vector min{HUGE_VAL, HUGE_VAL};
    Vector max{-HUGE_VAL, -HUGE_VAL};

    static Extent of(const Polyline& points) {
        Extent extent;
        for (const Point& point : points) extent.include(Vector(point));
        return extent;
    }

    bool isEmpty() const { return min.x > max.x; }
    void include(Vector point) {
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
};

}  // namespace orven
