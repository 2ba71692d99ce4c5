#pragma once

#include <cmath>

#include "orven/model/units.h"
#include "orven/platform/geometry/vector.h"

// Plane geometry. A positive offset lies to the left of a line's direction, which for a clockwise ring is outside.

void reversePointList(orven::Polyline& line);

double pointDistance(const orven::Point& a, const orven::Point& b);

namespace orven {

/// Where a line comes nearest to a point: that place on the line, how far off it is, and the unit direction of the
/// segment there. A line without length is infinitely far, and runs along x.
struct NearestOnLine {
    Vector point;
    double distance = HUGE_VAL;
    Vector direction{1.0, 0.0};
};
NearestOnLine nearestOnLine(const Polyline& line, Vector point);

}  // namespace orven

/// 0 when the two differ by no more than the tolerance, else -1 when `a` is the smaller and +1 when it isn't.
int compareWithTolerance(double a, double b, double tolerance = orven::kTolerance);

/// A segment without length stays where it is.
void offsetSegment(const orven::Point& a, const orven::Point& b, double offset, orven::Point& outA, orven::Point& outB);

/// Compared exactly.
bool areCollinear(const orven::Point& a, const orven::Point& b, const orven::Point& c);

/// Whether `p` lies between `a` and `b`, ends included: in x, or in y when the two have the same x.
bool isWithinRange(const orven::Point& a, const orven::Point& b, const orven::Point& p);

/// Where segment ab meets segment cd, or with `extend` where their lines do. Collinear segments meet at an end of their
/// overlap. When they don't meet, `out` is `a`.
bool intersectLines(const orven::Point& a, const orven::Point& b, const orven::Point& c, const orven::Point& d,
                    bool extend, orven::Point& out);

/// Appends `line` moved sideways by `offset`, its shifted segments joined where their lines meet.
/// `addEnds` ties the result to the line's own ends; `omitJoins` leaves the joins out.
void makeParallelLine(const orven::Polyline& line, orven::Polyline& out, double offset, bool addEnds = false,
                      bool omitJoins = false);
