/*
 * Builds the picture frame and the neatline frames, and holds the offset arithmetic for corners
 * and single segments. The picture frame goes into `geometry` and is then copied to
 * `picFrameLines_`, which the tick and label code searches, so it has to be built before them. The
 * offsets start from the unit vector to the right of a step, so the order of the points matters to
 * the side they lead to.
 */
#include "orven/border/standard_maker.h"
#include "orven/model/geometry/plane.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

/// The unit vector to the right of a step; none for a step without length.
std::optional<Vector> rightOf(Vector step) {
    if (step.length() < kTolerance) return std::nullopt;
    return step.leftNormal() / -step.length();
}

}  // namespace

long ORVENGeogStandardBorderGeomMaker::makePicFrameGeom() {
    // Cleared before the early return, so that a disabled frame leaves no old lines for ticks and
    // labels to meet.
    picFrameLines_.clear();
    const ORVENGeogBorderPicFrameDef& def = style->getPicFrameDef();
    if (!def.isEnabled()) return status::kOk;
    if (def.useCover()) {
        makeRectangularPicFrame(toUnits(def.getMinDistFromNeatline()));
    } else {
        makeFrame(toUnits(def.getMinDistFromNeatline()), geometry->picFrame.lists());
    }
    for (const BORDER_EDGE edge : kAllEdges) {
        for (const ORVENLineGeometry* line : geometry->picFrame[edge])
            picFrameLines_.emplace_back().setPoints(line->getPoints());
    }
    return status::kOk;
}

/// Each side runs from corner to corner, with points abreast of the polygon's extent. The sides are never renumbered.
void ORVENGeogStandardBorderGeomMaker::makeRectangularPicFrame(double distance) {
    const Vector min(geometry->minXY), max(geometry->maxXY);
    const Extent drawn = neatline.extent();
    const double left = drawn.min.x - distance, bottom = drawn.min.y - distance;
    const double right = drawn.max.x + distance, top = drawn.max.y + distance;
    addLine({{left, bottom}, {min.x, bottom}, {max.x, bottom}, {right, bottom}}, geometry->picFrame[BOTTOM]);
    addLine({{left, bottom}, {left, min.y}, {left, max.y}, {left, top}}, geometry->picFrame[LEFT]);
    addLine({{left, top}, {min.x, top}, {max.x, top}, {right, top}}, geometry->picFrame[TOP]);
    addLine({{right, top}, {right, max.y}, {right, min.y}, {right, bottom}}, geometry->picFrame[RIGHT]);
}

long ORVENGeogStandardBorderGeomMaker::makeNeatlineFrames() {
    constexpr long kMostFrames = 2;
    const ORVENGeogBorderNeatlineDef& def = style->getNeatlineDef();
    // More than two frames means none at all, not the first two, and still counts as success.
    if (!def.isEnabled() || def.getNumOfFrames() > kMostFrames) return status::kOk;
    for (long frame = 0; frame < def.getNumOfFrames(); ++frame)
        makeCurvedNeatlineFrameGeom(toUnits(def.getFrameOffset(frame)));
    return status::kOk;
}

long ORVENGeogStandardBorderGeomMaker::makeCurvedNeatlineFrameGeom(double width) {
    makeFrame(width, geometry->neatlineFrames.lists());
    return status::kOk;
}

long ORVENGeogStandardBorderGeomMaker::dilateNeatlineCorner(long vertex, double distance, const double*, Point& point) {
    const Neatline::Segment* segment = neatline.segmentAt(vertex);
    if (!segment) return status::kBadVertex;
    point = segment->line.front();
    if (segment->side == NO_EDGE) return status::kOk;

    // Against the ring's direction, right is outside.
    const Point &ahead = segment->line[1], &behind = neatline.before(*segment).line.rbegin()[1];
    // The coordinates are copied first because `point` is also the output. If both neighbouring
    // steps are too short, it stays on the vertex.
    double x[] = {ahead[0], point[0], behind[0]}, y[] = {ahead[1], point[1], behind[1]};
    return getParallelLineIntersection(x, y, distance, point[0], point[1]);
}

long ORVENGeogStandardBorderGeomMaker::getParallelLineIntersection(double (&x)[3], double (&y)[3], double distance,
                                                                   double& outX, double& outY) {
    const Vector corner(x[1], y[1]);
    const auto arriving = rightOf(corner - Vector(x[0], y[0])), leaving = rightOf(Vector(x[2], y[2]) - corner);
    if (!arriving && !leaving) return status::kOk;

    // One usable step is enough. Of two that are nearly in line the leaving one decides, since
    // doubling back would bring the divisor below to zero.
    Vector shift = leaving ? *leaving : *arriving;
    if (arriving && leaving && std::abs(arriving->cross(*leaving)) >= kTolerance) {
        // Leads to the point where both shifted lines meet. Going east into (10, 10) and then
        // south, the right vectors are (0, -1) and (-1, 0) and their dot product is 0, so the
        // shift is (-1, -1) and a distance of 2 gives (8, 8).
        shift = (*arriving + *leaving) / (1.0 + arriving->dot(*leaving));
    }
    outX = corner.x + shift.x * distance;
    outY = corner.y + shift.y * distance;
    return status::kOk;
}

long ORVENGeogStandardBorderGeomMaker::PRLSEG(double x1, double y1, double x2, double y2, double distance, long side,
                                              double& dx, double& dy) {
    const auto significant = [](double difference) { return std::abs(difference) <= kTolerance ? 0.0 : difference; };
    // Side 1 is the left of the step and other values mean the right: from (0, 0) to (10, 0) at
    // distance 3, side 1 shifts by (0, 3). A step without length shifts by nothing.
    const Vector shift =
        rightOf({significant(x2 - x1), significant(y2 - y1)}).value_or(Vector()) * (side == 1 ? -distance : distance);
    dx = shift.x;
    dy = shift.y;
    return status::kOk;
}
