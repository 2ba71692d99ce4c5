#include <algorithm>
#include <optional>
#include <set>

#include "orven/grid/grid.h"
#include "orven/grid/multiples.h"
#include "orven/model/geometry/plane.h"
#include "orven/model/ll_formatter.h"
#include "orven/platform/coordinates/map_definition.h"

using namespace orven;
using ORVENCompGeom::ORVENPolygonClipper;

namespace {

/// Two sides of the band that a piece enters and leaves by face opposite ways when the ring runs along them within
/// this angle of opposite directions.
const double kOpposite = std::cos(toRadians(45.0));

/// A side of the band runs beside a piece when it turns from the piece's direction by no more than this.
const double kBeside = std::sin(toRadians(20.0));

/// The unit direction of the side of `ring` that a piece running along `along` crosses at its end `end`: of the
/// segments that pass within `tolerance` of that end, the one that it runs across most squarely. None where no segment
/// passes there.
std::optional<Vector> crossedSide(const Polyline& ring, Vector end, Vector along, double tolerance) {
    std::optional<Vector> crossed;
    double squarest = -1.0;
    for (size_t i = 1; i < ring.size(); ++i) {
        const NearestOnLine nearest = nearestOnLine({ring[i - 1], ring[i]}, end);
        if (nearest.distance >= tolerance) continue;
        const double squareness = std::abs(along.cross(nearest.direction));
        if (squareness > squarest) {
            squarest = squareness;
            crossed = nearest.direction;
        }
    }
    return crossed;
}

/// Whether a side of `ring` runs beside the piece from `front` to `back`, whose unit direction is `along`: nearly
/// parallel to it, within `width` of its middle, and with neither of the piece's ends on it. Only a piece that runs
/// along a side of the band has one; the sides that a chord across a corner passes are those that it starts and ends
/// on.
bool hasSideBeside(const Polyline& ring, Vector front, Vector back, Vector along, double width, double tolerance) {
    const Vector middle = (front + back) / 2;
    for (size_t i = 1; i < ring.size(); ++i) {
        const Vector from(ring[i - 1]), to(ring[i]);
        const double length = (to - from).length();
        if (length < tolerance || std::abs(along.cross((to - from) / length)) > kBeside) continue;
        const Polyline side{ring[i - 1], ring[i]};
        const auto isOnSide = [&](Vector point) { return nearestOnLine(side, point).distance < tolerance; };
        if (nearestOnLine(side, middle).distance <= width + tolerance && !isOnSide(front) && !isOnSide(back))
            return true;
    }
    return false;
}

/// The datum text of the data set's projection, which a grid needs in order to be ticked.
long projectionDatum(const ORVENSpatialDataSet& dataSet, ORVENUString& datum) {
    const ORVENProjection* projection = dataSet.getCoordSystem().getProjection();
    if (!projection) return status::kMissing;
    long result = status::kOk;
    datum = projection->getEllipsoid().getDatumTx().toString(result);
    return result;
}

}  // namespace

long ORVENGeographicGrid::getMakeCrosses(const Attributes& attributes, RawLines& lines) const {
    const ORVENSpatialDataSet* dataSet = getSpatialDataSet();
    if (!dataSet) return status::kNoDataSet;
    const auto ys =
        grid::Multiples::within(attributes.getBottom(), attributes.getTop(), attributes.getInterval(Attributes::Y));
    const auto xs =
        grid::Multiples::within(attributes.getLeft(), attributes.getRight(), attributes.getInterval(Attributes::X));
    if (ys.status() || xs.status()) return status::kTooManyPositions;
    if (static_cast<double>(xs.size()) * static_cast<double>(ys.size()) > static_cast<double>(kMaxPositions))
        return status::kTooManyPositions;
    if (xs.empty() || ys.empty() || !grid::hasArea(attributes.getGridNeatlineXY())) return status::kOk;

    const auto clipper = getPolyClipper(attributes.getGridNeatlineXY(), attributes, 0.0);
    if (clipper->isNotOk()) return clipper->getStatus();
    const double half = attributes.getCrossLen() / 2 * dataSet->mmOnMapToUserFactor();
    for (size_t row = 0; row < ys.size(); ++row) {
        const double y = ys[row];
        for (size_t column = 0; column < xs.size(); ++column) {
            const double x = xs[column];
            ORVENLineGeometry *across = nullptr, *upright = nullptr;
            p2PYLine(y, x - half, x + half, across);
            p2PXLine(x, y - half, y + half, upright);
            OwningList<ORVENLineGeometry> arms;
            for (ORVENLineGeometry* arm : {upright, across}) {
                if (arm) arms.add(ORVENType<ORVENLineGeometry>(arm));
            }
            const bool isWhole = arms.size() == 2 && clipper->isPointInPolygonExact({x, y}) &&
                                 std::none_of(arms.begin(), arms.end(), [&](const ORVENLineGeometry* arm) {
                                     return clipper->testIntersection2D(arm->getPoints());
                                 });
            if (isWhole) lines.splice(lines.end(), std::exchange(arms.items(), {}));
        }
    }
    return status::kOk;
}

long ORVENGeographicGrid::getTicks(const Attributes& attributes, RawLines& lines) const {
    const ORVENSpatialDataSet* dataSet = getSpatialDataSet();
    if (!dataSet) return status::kNoDataSet;
    const double offset = attributes.getTickOffset(), length = attributes.getTickLen();
    if (!(length > 0)) return status::kOk;
    if (!grid::hasArea(attributes.getGridNeatlineXY())) return status::kOk;

    // The band between the offset and the offset plus the length, outside the neatline or inside it.
    const double factor = static_cast<float>(dataSet->mmOnMapToUserFactor());
    const bool isInside = attributes.isTickInside();
    const double reach = factor * (isInside ? -offset : offset + length);
    const Polyline ring = grid::clockwise(attributes.getGridNeatlineXY());
    const auto band = getPolyClipper(ring, attributes, reach);
    if (band->isNotOk()) return band->getStatus();
    Band rings;
    rings.width = factor * length;
    llFormatter::makeParallelFrame(grid::closed(ring), factor * (isInside ? -(offset + length) : offset), rings.inner);
    if (const long result = band->addHole(rings.inner)) return result;
    rings.outer = band->getPoints();

    const double tickLength = static_cast<float>(factor * length);
    if (const long result = appendTicks(Axis::X, attributes, *band, rings, reach, tickLength, lines)) return result;
    ORVENUString datum;
    if (const long result = projectionDatum(*dataSet, datum)) return result;
    long result = status::kOk;
    ORVENMapDefinitionFactory::fromStrings(attributes.getCoSysStr(), datum, attributes.getScalerStr(), nullptr, result);
    appendTicks(Axis::Y, attributes, *band, rings, reach, tickLength, lines);
    return result;
}

long ORVENGeographicGrid::appendTicks(Axis axis, const Attributes& attributes, const ORVENPolygonClipper& band,
                                      const Band& rings, double offset, double length, RawLines& ticks) const {
    ORVENArray<ValuedLine> lines, onTheChart;
    if (const long result = clippedLines(axis, attributes, offset, lines)) return result;
    if (axis == Axis::X && lines.empty()) return status::kMissing;
    ORVENUString datum;
    if (const long result = projectionDatum(*getSpatialDataSet(), datum)) return result;

    // A line that passes the neatline by, through the band at a corner, is none of the chart's.
    if (const long result = clippedLines(axis, attributes, 0.0, onTheChart)) return result;
    std::set<double> values;
    for (const ValuedLine& line : onTheChart) values.insert(line.value);

    const double tolerance = rings.width * 1e-3;
    for (const ValuedLine& line : lines) {
        if (!values.contains(line.value)) continue;
        for (Polyline piece : band.clipPolyLine(line.points)) {
            if (piece.size() < 2) continue;
            // A piece crosses the band from one edge to the other, but a line that runs along a side of the band or
            // within it comes in one piece from where it crosses the band to where it crosses it again: both its ends
            // lie on the same edge, on the sides before and after the one that it runs beside, which face opposite
            // ways. A line that cuts across a corner of the band has its ends on one edge too, and at a sharp corner
            // on sides that face nearly opposite ways, but no side runs beside it: it is ticked once like any other
            // piece.
            const Vector front(piece.front()), back(piece.back());
            const double pieceLength = (back - front).length();
            const Vector along = pieceLength == 0 ? Vector() : (back - front) / pieceLength;
            const auto endsFacingAway = [&](const Polyline& edge) {
                const auto isOn = [&](Vector end) { return nearestOnLine(edge, end).distance < tolerance; };
                if (pieceLength == 0 || !isOn(front) || !isOn(back)) return false;
                const auto entered = crossedSide(edge, front, along, tolerance);
                const auto left = crossedSide(edge, back, along, tolerance);
                return entered && left && entered->dot(*left) < -kOpposite;
            };
            const auto sideBeside = [&](const Polyline& edge) {
                return pieceLength > 0 && hasSideBeside(edge, front, back, along, rings.width, tolerance);
            };
            const bool crossesTwice = (endsFacingAway(rings.outer) || endsFacingAway(rings.inner)) &&
                                      (sideBeside(rings.outer) || sideBeside(rings.inner));
            for (const bool fromTheEnd : {false, true}) {
                if (fromTheEnd && !crossesTwice) break;
                if (fromTheEnd) std::reverse(piece.begin(), piece.end());
                const Vector start(piece[0]), direction = Vector(piece[1]) - start;
                if (direction.length() == 0) continue;
                const Vector end = start + direction * (length / direction.length());
                ORVENLineGeometry* tick = nullptr;
                if (!p2PXYLine(start.x, start.y, end.x, end.y, tick)) ticks.push_back(tick);
            }
        }
    }
    return status::kOk;
}
