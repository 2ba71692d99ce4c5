/*
 * Produces the straight grid lines of constant X or constant Y and cuts them to the neatline. For
 * both axes, `clippedLines` takes the values from `grid::Multiples`, draws each across the extent
 * in the attributes and keeps the pieces that the clipper returns, each with its value.
 * `getXLines` and `getYLines` go through `appendLines`, which turns the pieces into geometries in
 * the data set's coordinate system, while the labels use the valued pieces directly.
 */
#include "orven/grid/grid.h"
#include "orven/grid/multiples.h"
#include "orven/model/geometry/plane.h"
#include "orven/model/ll_formatter.h"

using namespace orven;
using ORVENCompGeom::ORVENPolygonClipper;

namespace {

/// Offsets this small leave the neatline as it is.
constexpr double kNoOffset = 2.77e-8;

}  // namespace

Polyline grid::closed(const Polyline& ring) {
    Polyline closedRing = ring;
    // The ends are compared exactly, so a ring that is closed already gains no second closing
    // point.
    if (closedRing.size() >= 2 && closedRing.front() != closedRing.back()) closedRing.push_back(closedRing.front());
    return closedRing;
}

Polyline grid::clockwise(const Polyline& ring) {
    Polyline turned = ring;
    if (signedAreaOf(turned) > 0) reversePointList(turned);
    return turned;
}

ORVENType<ORVENPolygonClipper> ORVENGeographicGrid::getPolyClipper(const Polyline& ring, const Attributes& attributes,
                                                                   double offset) const {
    auto clipper = std::make_unique<ORVENPolygonClipper>(attributes.getXYRes(), attributes.getEpsilon());
    Polyline boundary;
    if (std::abs(offset) <= kNoOffset) {
        boundary = grid::closed(ring);
    } else {
        llFormatter::makeParallelFrame(grid::closed(ring), offset, boundary);
    }
    // The caller gets a clipper even when the boundary is refused, so the failure travels in its
    // status, which must be read before clipping.
    if (const long result = clipper->setBoundary(boundary)) clipper->setStatus(result);
    return clipper;
}

long ORVENGeographicGrid::clippedLines(Axis axis, const Attributes& attributes, double offset,
                                       ORVENArray<ValuedLine>& lines) const {
    const bool isX = axis == Axis::X;
    // The offset widens the range at both ends. From 1050 to 3900 with an interval of 1000, offset
    // 0 gives 2000 and 3000; offset 100 gives 1000 to 4000, four values.
    const grid::Multiples values =
        isX ? grid::Multiples::within(attributes.getLeft() - offset, attributes.getRight() + offset,
                                      attributes.getInterval(Attributes::X))
            : grid::Multiples::within(attributes.getBottom() - offset, attributes.getTop() + offset,
                                      attributes.getInterval(Attributes::Y));
    if (values.status()) return values.status();
    // Having nothing to draw is a success with `lines` left as it was.
    if (values.empty() || !grid::hasArea(attributes.getGridNeatlineXY())) return status::kOk;

    const auto clipper = getPolyClipper(grid::clockwise(attributes.getGridNeatlineXY()), attributes, offset);
    if (clipper->isNotOk()) return clipper->getStatus();
    const double from = (isX ? attributes.getBottom() : attributes.getLeft()) - offset;
    const double to = (isX ? attributes.getTop() : attributes.getRight()) + offset;
    for (size_t i = 0; i < values.size(); ++i) {
        const double value = values[i];
        // The point order matters: the labels take the first point of a constant X line as its
        // bottom end.
        const Polyline line = isX ? Polyline{{value, from}, {value, to}} : Polyline{{from, value}, {to, value}};
        // A neatline with a notch can cut one line into several pieces, which then share a value.
        for (Polyline& piece : clipper->clipPolyLine(line)) lines.push_back({value, std::move(piece)});
    }
    return status::kOk;
}

long ORVENGeographicGrid::appendLines(Axis axis, const Attributes& attributes, double offset, RawLines& lines) const {
    const ORVENSpatialDataSet* dataSet = getSpatialDataSet();
    if (!dataSet) return status::kNoDataSet;
    ORVENArray<ValuedLine> pieces;
    if (const long result = clippedLines(axis, attributes, offset, pieces)) return result;
    for (ValuedLine& piece : pieces) {
        auto line = std::make_unique<ORVENLineGeometry>(dataSet->getCoordSystem(), std::move(piece.points));
        // The raw list takes over the geometry here. One that is not ok is destroyed with `line`
        // and left out, without failing the call.
        if (line->isOk()) lines.push_back(line.release());
    }
    return status::kOk;
}

long ORVENGeographicGrid::getXLines(const Attributes& attributes, RawLines& lines, double offset) const {
    return appendLines(Axis::X, attributes, offset, lines);
}

long ORVENGeographicGrid::getYLines(const Attributes& attributes, RawLines& lines, double offset) const {
    return appendLines(Axis::Y, attributes, offset, lines);
}
