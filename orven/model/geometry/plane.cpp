/*
 * Plane geometry on points and polylines: distances, tolerant comparison, line crossings and
 * sideways shifts. makeParallelLine ties most of it together: it shifts one segment at a time with
 * offsetSegment and joins each to the one before through intersectLines, unless goesStraightOn
 * finds the two too nearly parallel for that. Nothing is kept between calls, and results go to the
 * return value or the out parameters.
 */
#include "orven/model/geometry/plane.h"

#include <algorithm>
#include <cmath>

using namespace orven;

namespace {

/// Whether two shifted segments go straight on, as far as their coordinates can tell. The intersection of their lines
/// is then rounding noise, and may lie anywhere along them.
bool goesStraightOn(const Point& start, const Point& end, const Point& nextStart, const Point& nextEnd) {
    const Vector before = Vector(end) - Vector(start), after = Vector(nextEnd) - Vector(nextStart);
    // The positive dot product rules out a reversal and a segment without length. Cross over dot
    // is the tangent of the turn, so two segments of 1000 units pass with a cross product of up to
    // 0.1.
    return before.dot(after) > 0 && std::abs(before.cross(after)) <= 1e-7 * before.dot(after);
}

}  // namespace

void reversePointList(Polyline& line) { std::reverse(line.begin(), line.end()); }

double pointDistance(const Point& a, const Point& b) { return (Vector(b) - Vector(a)).length(); }

NearestOnLine orven::nearestOnLine(const Polyline& line, Vector point) {
    NearestOnLine nearest;
    for (size_t i = 1; i < line.size(); ++i) {
        const Vector from(line[i - 1]), step = Vector(line[i]) - from;
        // A repeated point has no direction, and would divide by zero below.
        if (step.length() <= 0.0) continue;
        // Clamping keeps the place on the segment: from (0, 0) to (10, 0), the point (13, 4) gives
        // 1.3, held to 1, and so a distance of 5.
        const double along = std::clamp((point - from).dot(step) / step.dot(step), 0.0, 1.0);
        const Vector onLine = from + step * along;
        if (const double away = (onLine - point).length(); away < nearest.distance) {
            nearest = {onLine, away, step / step.length()};
        }
    }
    return nearest;
}

int compareWithTolerance(double a, double b, double tolerance) {
    if (std::abs(a - b) <= tolerance) return 0;
    return a < b ? -1 : 1;
}

void offsetSegment(const Point& a, const Point& b, double offset, Point& outA, Point& outB) {
    const Vector step = Vector(b) - Vector(a);
    const Vector shift = step.leftNormal() * offset / step.length();
    outA = a;
    outB = b;
    // Dividing by a zero length gives no finite shift; both outputs already hold the unshifted
    // ends.
    if (!std::isfinite(shift.x + shift.y)) return;
    for (Point* point : {&outA, &outB}) {
        (*point)[0] += shift.x;
        (*point)[1] += shift.y;
    }
}

bool areCollinear(const Point& a, const Point& b, const Point& c) {
    return (c[0] - a[0]) * (b[1] - a[1]) == (b[0] - a[0]) * (c[1] - a[1]);
}

bool isWithinRange(const Point& a, const Point& b, const Point& p) {
    const size_t axis = a[0] == b[0] ? 1 : 0;
    return std::min(a[axis], b[axis]) <= p[axis] && p[axis] <= std::max(a[axis], b[axis]);
}

bool intersectLines(const Point& a, const Point& b, const Point& c, const Point& d, bool extend, Point& out) {
    // Differences come first: products of whole projected coordinates would lose the digits that matter.
    const Vector ab = Vector(b) - Vector(a), cd = Vector(d) - Vector(c), ac = Vector(c) - Vector(a);
    const double turn = ab.cross(cd);
    if (turn == 0.0) {
        // Parallel lines meet only where they overlap, even with `extend`. For (0, 0)-(10, 0) and
        // (4, 0)-(14, 0) the first end found is c, at (4, 0).
        const Point* shared = !areCollinear(a, b, c)   ? nullptr
                              : isWithinRange(a, b, c) ? &c
                              : isWithinRange(a, b, d) ? &d
                              : isWithinRange(c, d, a) ? &a
                              : isWithinRange(c, d, b) ? &b
                                                       : nullptr;
        out = shared ? *shared : a;
        return shared != nullptr;
    }

    // Fractions along each segment: (0, 0)-(10, 0) and (4, -2)-(4, 6) give 32 / 80 = 0.4 and 20 /
    // 80 = 0.25, so they meet at (4, 0).
    const double alongAB = ac.cross(cd) / turn, alongCD = ac.cross(ab) / turn;
    const Vector meeting = Vector(a) + ab * alongAB;
    const bool isOnBoth = alongAB >= 0 && alongAB <= 1 && alongCD >= 0 && alongCD <= 1;
    out = a;
    if (!(isOnBoth || extend) || !std::isfinite(meeting.x + meeting.y)) return false;
    out[0] = meeting.x;
    out[1] = meeting.y;
    return true;
}

void makeParallelLine(const Polyline& line, Polyline& out, double offset, bool addEnds, bool omitJoins) {
    if (offset == 0.0) {
        out.insert(out.end(), line.begin(), line.end());
        return;
    }
    if (line.size() < 2 || !isWellFormed(line)) return;

    if (addEnds) out.push_back(line.front());
    Point start, end, nextStart, nextEnd, join;
    offsetSegment(line[0], line[1], offset, start, end);
    out.push_back(start);
    for (size_t i = 2; i < line.size(); ++i) {
        offsetSegment(line[i - 1], line[i], offset, nextStart, nextEnd);
        // Needed when the segments go straight on, since intersectLines is then not run to set the
        // join.
        join = nextStart;
        if (goesStraightOn(start, end, nextStart, nextEnd) ||
            intersectLines(start, end, nextStart, nextEnd, true, join)) {
            if (!omitJoins) out.push_back(join);
            // The next corner is worked out from the trimmed segment. With offset 1, (0, 0), (10,
            // 0), (10, 10) becomes (0, 1), (9, 1), (9, 10).
            start = join;
        } else {
            out.push_back(end);
            start = nextStart;
        }
        end = nextEnd;
    }
    out.push_back(end);
    if (addEnds) out.push_back(line.back());
}
