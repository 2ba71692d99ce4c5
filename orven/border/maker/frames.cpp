/*
 * Builds the neatline of a chart and the closed frames parallel to it. The neatline is traced into
 * segments, whose lines go to the geometry by edge and also form the clip ring. A frame is then
 * derived from those same segments, so the neatline has to be made first. Each segment is shifted
 * outward on its own, and neighbouring pieces are joined at their corners before they are stored.
 */
#include "orven/border/maker.h"
#include "orven/model/geometry/plane.h"
#include "orven/platform/geometry/clipper.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

struct FramePiece {
    BORDER_EDGE edge;
    Polyline points;
};

/// Makes `before` end exactly where `after` starts.
void mitre(Polyline& before, Polyline& after) {
    const Vector arriving = Vector(before.back()) - Vector(before[before.size() - 2]);
    const Vector leaving = Vector(after[1]) - Vector(after.front());
    Point joint = before.back();
    // The cross product over both lengths is the sine of the turn. Nearly parallel pieces have no
    // usable intersection, so the end of `before` serves as the joint. Otherwise, (0,0)-(10,0)
    // followed by (12,2)-(12,10) meet at (12,0).
    if (std::abs(arriving.cross(leaving)) > kTolerance * arriving.length() * leaving.length()) {
        intersectLines(before.back(), before[before.size() - 2], after[0], after[1], true, joint);
    }

    // Inside a corner the two overlap, and on a curve by more than their last chords.
    const bool overshoots = before.size() > 2 && (Vector(joint) - Vector(before[before.size() - 2])).dot(arriving) < 0;
    const bool undershoots = after.size() > 2 && (Vector(after[1]) - Vector(joint)).dot(leaving) < 0;
    if (overshoots) before.pop_back();
    if (undershoots) after.erase(after.begin());
    // Dropping a point changes the chord that meets the corner, so the joint is computed anew.
    // Pieces keep at least two points, which ends the recursion.
    if (overshoots || undershoots) return mitre(before, after);
    before.back() = after.front() = joint;
}

}  // namespace

long ORVENGeogBorderGeomMaker::makeNeatlineGeom() {
    const bool isCurved = style->getNeatlineMethod() != ORVENGeogBorderStyle::STRAIGHT_NEATLINE;
    return isCurved ? makeCurvedNeatline(neatlineLonLat, curvedClipPolygon)
                    : makeRectNeatline(neatlineLonLat, clipPolygon);
}

long ORVENGeogBorderGeomMaker::makeRectNeatline(const Polyline& lonLat, Polyline& clipRing) {
    return makeNeatline(lonLat, false, clipRing);
}

long ORVENGeogBorderGeomMaker::makeCurvedNeatline(const Polyline& lonLat, Polyline& clipRing) {
    return makeNeatline(lonLat, true, clipRing);
}

long ORVENGeogBorderGeomMaker::makeNeatline(const Polyline& lonLat, bool isCurved, Polyline& clipRing) {
    clipRing.clear();
    // Also emptied for a straight neatline, so that no curved ring of an earlier run remains.
    curvedClipPolygon.clear();
    if (const long result = neatline.trace(*dataSet, lonLat, isCurved)) return result;
    for (const Neatline::Segment& segment : neatline.segments()) {
        if (const long result = addLine(segment.line, geometry->neatlineEdges[segment.edge()])) return result;
        // A straight segment leaves out its last point, since the next one starts there; the
        // closing point is added after the loop.
        clipRing.insert(clipRing.end(), segment.line.begin(), segment.line.end() - (isCurved ? 0 : 1));
    }
    clipRing.push_back(clipRing.front());
    return status::kOk;
}

long ORVENGeogBorderGeomMaker::makeFrame(double width, LineList* lists) {
    if (compareWithTolerance(width, 0.0) == 0) return status::kOk;
    if (!geometry) return status::kNoNeatlineLine;

    std::vector<FramePiece> pieces;
    size_t linesUsed[kEdgeCount] = {};
    for (const Neatline::Segment& segment : neatline.segments()) {
        const size_t linesMade = geometry->neatlineEdges[segment.edge()].size();
        // Segments without length count here too, as each has put a line in its edge's list.
        if (++linesUsed[segment.edge()] > linesMade)
            return linesMade ? status::kTooFewNeatlineLines : status::kNoNeatlineLine;
        if (!segment.hasLength()) continue;
        Polyline filtered;
        dopuFilter(segment.line, filtered, kTolerance);
        makeParallelLine(filtered, pieces.emplace_back(FramePiece{segment.edge(), {}}).points, width);
    }
    // The index wraps round, so the last of four pieces is joined to the first and the frame
    // closes.
    for (size_t i = 0; i < pieces.size(); ++i) mitre(pieces[i].points, pieces[(i + 1) % pieces.size()].points);

    for (FramePiece& piece : pieces) {
        // On failure the pieces already appended stay in the lists.
        if (const long result = addLine(std::move(piece.points), lists[piece.edge])) {
            setStatus(result);
            return result;
        }
    }
    return status::kOk;
}
