/*
 * Tests whether labels collide or lie inside a ring, and trims and shifts the lines that text
 * follows. The tests on a pair lay out both labels through LabelPair and compare boxes or path
 * points; the ring tests reduce a label to the corners of its boxes and each corner to a
 * side-of-segment check. A layout failure goes into `result`, and the bool returned with it
 * differs from method to method, so callers must read `result` first.
 */
#include "orven/border/maker.h"
#include "orven/model/geometry/plane.h"

using namespace orven;

namespace {

using Box = ORVENLaidOutText::Box;

bool overlap(const Box& a, const Box& b) {
    // Boxes that just touch count as overlapping.
    return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

template <class Items, class Test>
bool anyPair(const Items& first, const Items& second, Test test) {
    // Tries each of the first against each of the second until one pair passes; an empty list on
    // either side gives false.
    return std::find_first_of(first.begin(), first.end(), second.begin(), second.end(), test) != first.end();
}

struct LabelPair {
    ORVENLaidOutText a, b;

    long layOut(const ORVENName& first, const ORVENName& second, double unitsPerMM) {
        // If the first label fails, the second is not laid out and `b` stays as it was.
        const long result = first.generateLayout(unitsPerMM, a);
        return result ? result : second.generateLayout(unitsPerMM, b);
    }
    bool havePathsWithin(double distance) const {
        // Compares the points of the paths, not the stretches between them. A gap of exactly
        // `distance` is not within it.
        return anyPair(a.path, b.path,
                       [&](const Point& p, const Point& q) { return commonDimensionDistance(p, q) < distance; });
    }
};

}  // namespace

double commonDimensionDistance(const Point& a, const Point& b) {
    double squares = 0.0;
    // Coordinates that just one point has are left out: (0, 0, 5) and (3, 4) are 5 apart.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) squares += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(squares);
}

bool ORVENGeogBorderGeomMaker::doesLabelIntersectBorder(const ORVENName&, const double&, long& result) const {
    result = status::kOk;
    return false;
}

bool ORVENGeogBorderGeomMaker::doesLabelIntersectOtherLabels(const ORVENName&, const double&, long& result) const {
    result = status::kOk;
    return false;
}

bool ORVENGeogBorderGeomMaker::doTwoLabelsIntersect(const ORVENName& first, const ORVENName& second,
                                                    const double& distance, long& result) const {
    LabelPair labels;
    result = labels.layOut(first, second, toUnits(1.0));
    // A label that cannot be laid out counts as intersecting.
    if (result) return true;
    // The extents are a cheap first test. If they are apart, neither the boxes nor the paths are
    // compared.
    return overlap(labels.a.extent, labels.b.extent) &&
           (anyPair(labels.a.boxes, labels.b.boxes, overlap) || labels.havePathsWithin(distance));
}

bool ORVENGeogBorderGeomMaker::areTwoLabelsAwayFromEachOther(const ORVENName& first, const ORVENName& second,
                                                             const double& distance, long& result) const {
    LabelPair labels;
    result = labels.layOut(first, second, toUnits(1.0));
    // This is not the opposite of doTwoLabelsIntersect: it looks at the paths alone, and a failed
    // layout gives true here as well.
    return result || !labels.havePathsWithin(distance);
}

bool ORVENGeogBorderGeomMaker::isLabelInsideBorder(const ORVENName& label, const double* ringX, const double* ringY,
                                                   const long& ringCount, long& result) const {
    if (ringCount < 1) return false;
    ORVENLaidOutText laidOut;
    // A scale set on the text goes before that of the data set.
    const double scale = label.getText().getMapScale().value_or(dataSet->getScale());
    result = label.generateLayout(scale * system().mmOnGroundToUserFactor(), laidOut);
    return !result && std::all_of(laidOut.boxes.begin(), laidOut.boxes.end(), [&](const Box& box) {
        // The four corners stand for the whole box, which is enough because the ring test
        // describes a convex area. A corner on the ring counts as outside.
        const double x[] = {box.minX, box.maxX, box.maxX, box.minX}, y[] = {box.minY, box.minY, box.maxY, box.maxY};
        return arePointsInsideBorder(x, y, std::ssize(x), ringX, ringY, ringCount, false);
    });
}

bool ORVENGeogBorderGeomMaker::arePointsInsideBorder(const double* x, const double* y, const long& count,
                                                     const double* ringX, const double* ringY, const long& ringCount,
                                                     const bool& borderIsInside) const {
    for (long i = 0; i < count; ++i) {
        if (!isPointInsideBorder(x[i], y[i], ringX, ringY, ringCount, borderIsInside)) return false;
    }
    // With no points to test, the answer depends just on whether there is a ring.
    return ringCount > 0;
}

bool ORVENGeogBorderGeomMaker::isPointInsideBorder(const double& x, const double& y, const double* ringX,
                                                   const double* ringY, const long& ringCount,
                                                   const bool& borderIsInside) const {
    for (long i = 1; i < ringCount; ++i) {
        const Vector start(ringX[i - 1], ringY[i - 1]);
        // The point must not lie right of any segment, so the ring has to be convex, run
        // counterclockwise and repeat its first point at the end. For the segment (0, 0) to (10,
        // 0), the point (5, 1) gives -10 and passes.
        const double toTheRight = (Vector(x, y) - start).cross(Vector(ringX[i], ringY[i]) - start);
        if (toTheRight > 0 || (toTheRight == 0 && !borderIsInside)) return false;
    }
    return true;
}

long ORVENGeogBorderGeomMaker::getLineFirstTwoPoints(const ORVENLineGeometry& line, double, const bool& atEnd,
                                                     double (&x)[2], double (&y)[2]) const {
    const Polyline& points = line.getPoints();
    if (points.size() < 2) return status::kMissing;
    for (const size_t i : {0, 1}) {
        // From the end, the last point comes first and its neighbour second, so the pair leads
        // into the line either way.
        const Point& point = points[atEnd ? points.size() - 1 - i : i];
        x[i] = point[0];
        y[i] = point[1];
    }
    return status::kOk;
}

void ORVENGeogBorderGeomMaker::shortenLineByOffsetAtEndPoint(const double& length, double* x, double* y,
                                                             const long& count, long& newCount) const {
    double walked = 0.0;
    // Walks back from the last point until `length` is used up. With points at 0, 10 and 20, a
    // length of 5 moves the last to 15 and keeps 3; a length of 12 moves the second to 8 and keeps
    // 2.
    for (long i = count - 1; i > 0; --i) {
        const Vector start(x[i - 1], y[i - 1]), step = Vector(x[i], y[i]) - start;
        walked += step.length();
        if (step.length() < 1e-16 || walked < length) continue;
        // If the cut falls exactly on a point, the line ends there and no point is moved: in the
        // same line a length of 10 keeps 2.
        newCount = walked == length ? i : i + 1;
        if (walked > length) {
            const Vector end = start + step * ((walked - length) / step.length());
            std::tie(x[i], y[i]) = std::tie(end.x, end.y);
        }
        return;
    }
    // The line is shorter than `length`, so nothing of it is left; the points themselves are
    // unchanged.
    newCount = 0;
}

void ORVENGeogBorderGeomMaker::shiftLineByOffset(double* x, double* y, const long& count,
                                                 const double& distance) const {
    Polyline line;
    for (long i = 0; i < count; ++i) line.push_back({x[i], y[i]});
    shiftLineByOffset(line, count, distance);
    for (size_t i = 0; i < line.size(); ++i) std::tie(x[i], y[i]) = std::tie(line[i][0], line[i][1]);
}

void ORVENGeogBorderGeomMaker::shiftLineByOffset(Polyline& line, const long& count, const double& distance) const {
    // A count beyond the line or below zero is cut to what exists.
    const auto end = static_cast<size_t>(std::clamp(count, 0L, std::ssize(line)));
    Vector shift;
    for (size_t i = 0; i < end; ++i) {
        // The direction is taken before either point moves. The last point has no successor and
        // takes the shift before it: (0, 0), (10, 0), (10, 10) at distance 1 becomes (0, 1), (9,
        // 0), (9, 10). A positive distance is to the left.
        if (i + 1 < end)
            shift = Vector(0.0, distance).turned(std::atan2(line[i + 1][1] - line[i][1], line[i + 1][0] - line[i][0]));
        line[i][0] += shift.x;
        line[i][1] += shift.y;
    }
}
