#pragma once

#include "orven/model/geometry/densify.h"

namespace orven {

/// An edge's number in the geometry's lists from the side of the chart that it lies on, or the side from the number:
/// with the date-line flag set, left and right change places.
BORDER_ENUM::BORDER_EDGE renumbered(BORDER_ENUM::BORDER_EDGE edge);
/// The same for the western and eastern corners.
BORDER_ENUM::BORDER_CORNER renumbered(BORDER_ENUM::BORDER_CORNER corner);

/// The latitudes and longitudes that a neatline takes in, in degrees. Over the date line `east` lies beyond 180.
struct GeoBox {
    double west = 0.0, south = 0.0, east = 0.0, north = 0.0;

    double lowest(BORDER_ENUM::HEMISPHERE_TYPE type) const { return coordinateOf(type, {west, south}); }
    double highest(BORDER_ENUM::HEMISPHERE_TYPE type) const { return coordinateOf(type, {east, north}); }
    bool isWholeTurn() const { return east - west >= 360.0 - kTolerance; }
    /// The same meridian, counted as this box counts them.
    double unwrapped(double lon) const { return lon + 360.0 * std::round(((west + east) / 2 - lon) / 360.0); }
};

/// The neatline as the makers walk it: a clockwise ring, so that left is outside.
///
/// Its longitudes run on through 180 degrees without a jump, and its sides are those on which the segments really lie.
/// That is why one piece of code serves charts over the date line and all the others.
class Neatline {
public:
    struct Segment {
        /// (longitude, latitude).
        Vector from, to;
        /// `NO_EDGE` when it follows neither a parallel nor a meridian, or has no length.
        BORDER_ENUM::BORDER_EDGE side = BORDER_ENUM::NO_EDGE;
        /// As it is drawn, in XY.
        Polyline line;

        /// The coordinate that changes along a segment that has a side.
        BORDER_ENUM::HEMISPHERE_TYPE graduation() const { return hemisphereOf(side); }
        double start() const { return coordinateOf(graduation(), from); }
        double end() const { return coordinateOf(graduation(), to); }
        /// The coordinate that stays the same.
        double across() const { return coordinateOf(otherThan(graduation()), from); }
        BORDER_ENUM::BORDER_EDGE edge() const { return renumbered(side); }
        bool hasLength() const { return lengthOf(line) > kTolerance; }
    };

    /// Takes a closed ring of (longitude, latitude) that runs clockwise on the chart. A failure changes nothing.
    long trace(const ORVENSpatialDataSet& dataSet, const Polyline& ring, bool isCurved);

    bool isCurved() const { return isCurved_; }
    /// Segment i starts at vertex i.
    const std::vector<Segment>& segments() const { return segments_; }
    /// Null for an index that is not a segment's.
    const Segment* segmentAt(long index) const;
    /// The neighbours that have a length.
    const Segment& before(const Segment& segment) const { return neighbourOf(segment, segments_.size() - 1); }
    const Segment& after(const Segment& segment) const { return neighbourOf(segment, 1); }

    /// The indices of the segments of an edge, and of the vertices of a corner, both numbered as the geometry's lists
    /// are.
    std::vector<long> segmentsOf(BORDER_ENUM::BORDER_EDGE edge) const;
    std::vector<long> verticesOf(BORDER_ENUM::BORDER_CORNER corner) const;

    /// The closed ring of the vertices in XY.
    Polyline vertices() const;
    /// The extent of all that is drawn.
    Extent extent() const;
    GeoBox box(const ORVENCoordSystem& system) const;
    /// The unit direction of the ring where it comes nearest to a point.
    Vector directionNear(Vector point) const;

private:
    const Segment& neighbourOf(const Segment& segment, size_t stride) const;

    std::vector<Segment> segments_;
    bool isCurved_ = false;
    /// 90 or -90 when the ring goes around a pole, else 0.
    double pole_ = 0.0;
};

}  // namespace orven
