/*
 * Cuts polylines against a polygon with holes and finds where lines cross, with GEOS doing the
 * segment, area and tree work. Setting the boundary or adding a hole builds a new region: the
 * rings, their sides in a search tree, and a prepared area for each ring. A clip takes a line
 * segment by segment, looks up the sides near it, cuts it where it meets them and asks the region
 * about the middle of each stretch. Line-to-line crossings and the thinning of points work without
 * a region.
 */
#include "orven/platform/geometry/clipper.h"

#define GEOS_USE_ONLY_R_API
#include <geos_c.h>

#include <optional>

using namespace orven;

namespace {

/// GEOS squares coordinates, so larger ones would overflow.
constexpr double kLargestCoordinate = 1e100;

/// Never finished: a host may keep a clipper in a static object that outlives ours.
GEOSContextHandle_t geos() {
    static const GEOSContextHandle_t context = GEOS_init_r();
    return context;
}

template <auto Release>
struct ReleaseInContext {
    void operator()(auto* handle) const { Release(geos(), handle); }
};
using Shape = std::unique_ptr<GEOSGeometry, ReleaseInContext<GEOSGeom_destroy_r>>;

bool isUsable(const Polyline& line) {
    const auto isNear = [](const Point& p) { return std::max(std::abs(p[0]), std::abs(p[1])) < kLargestCoordinate; };
    return isWellFormed(line) && std::all_of(line.begin(), line.end(), isNear);
}

// The caller must pass the sequence on to a GEOS geometry, which takes ownership; nothing here
// frees it.
GEOSCoordSequence* sequenceOf(const Polyline& line) {
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos(), static_cast<unsigned>(line.size()), 2);
    for (unsigned i = 0; i < line.size(); ++i) GEOSCoordSeq_setXY_r(geos(), sequence, i, line[i][0], line[i][1]);
    return sequence;
}

// The tree looks at bounding boxes alone, so a diagonal will do for a rectangle. For (4, 1), (0,
// 3) and a margin of 0.5 it runs from (-0.5, 0.5) to (4.5, 3.5).
Shape rectangleOf(Vector a, Vector b, double margin) {
    GEOSCoordSequence* diagonal = GEOSCoordSeq_create_r(geos(), 2, 2);
    GEOSCoordSeq_setXY_r(geos(), diagonal, 0, std::min(a.x, b.x) - margin, std::min(a.y, b.y) - margin);
    GEOSCoordSeq_setXY_r(geos(), diagonal, 1, std::max(a.x, b.x) + margin, std::max(a.y, b.y) + margin);
    return Shape(GEOSGeom_createLineString_r(geos(), diagonal));
}

struct Segment {
    Vector a, b;

    // At 1 it returns b itself, because a + (b - a) may be off by a rounding error and a clipped
    // line should keep its own vertices.
    Vector pointAt(double fraction) const { return fraction == 1.0 ? b : a + (b - a) * fraction; }

    /// How far along this segment the point nearest to `point` lies, from 0 to 1.
    double fractionNearest(Vector point) const {
        const Vector step = b - a;
        // A segment of no length gives 0 instead of dividing by zero. From (0, 0) to (10, 0), the
        // point (3, 4) gives 30 / 100 = 0.3, and (12, 0) is clamped to 1.
        return step.dot(step) > 0 ? std::clamp((point - a).dot(step) / step.dot(step), 0.0, 1.0) : 0.0;
    }

    double distanceTo(Vector point) const { return (pointAt(fractionNearest(point)) - point).length(); }

    std::optional<Vector> crossing(const Segment& other) const {
        Vector at;
        const int found = GEOSSegmentIntersection_r(geos(), a.x, a.y, b.x, b.y, other.a.x, other.a.y, other.b.x,
                                                    other.b.y, &at.x, &at.y);
        // GEOS answers 1 for a crossing; no crossing and an error both come out as empty.
        return found == 1 ? std::optional(at) : std::nullopt;
    }
};

// `endIndex` must lie between 1 and size() - 1.
Segment segmentOf(const Polyline& line, size_t endIndex) {
    return {Vector(line[endIndex - 1]), Vector(line[endIndex])};
}

}  // namespace

namespace ORVENCompGeom {

/// The polygon, ready for many queries. GEOS's own overlay would reorder and reverse the pieces, so a line is cut where
/// it meets the boundary, and each stretch is kept or dropped by its middle.
class ORVENPolygonClipper::Region {
public:
    Region(ORVENArray<Polyline> closedRings, double resolution) : rings(std::move(closedRings)) {
        const Extent extent = Extent::of(rings.front());
        // Without a resolution, a billionth of the outer ring's diagonal serves: an extent of 3000
        // by 4000 gives 5e-6.
        tolerance_ = resolution > 0 ? resolution : 1e-9 * (extent.max - extent.min).length();

        for (const Polyline& ring : rings) {
            for (size_t i = 1; i < ring.size(); ++i) sides_.push_back(segmentOf(ring, i));
            GEOSGeometry* shell = GEOSGeom_createLinearRing_r(geos(), sequenceOf(ring));
            const Shape& area = shapes_.emplace_back(GEOSGeom_createPolygon_r(geos(), shell, nullptr, 0));
            areas_.emplace_back(GEOSPrepare_r(geos(), area.get()));
        }
        // A second loop, because the tree keeps pointers into sides_, which must have stopped
        // growing by now. The boxes are widened by the tolerance so that a query also finds sides
        // that are merely close.
        for (Segment& side : sides_) {
            const Shape& bounds = shapes_.emplace_back(rectangleOf(side.a, side.b, tolerance_));
            GEOSSTRtree_insert_r(geos(), index_.get(), bounds.get(), &side);
        }
    }

    // Inside means in the outer ring and in no hole, or within the tolerance of any side, a hole's
    // included. With an outer square from 0 to 10 and a hole from 4 to 6, (5, 5) is outside but
    // (4, 5), on the hole's edge, is inside.
    bool contains(Vector point) const {
        const Shape probe(GEOSGeom_createPointFromXY_r(geos(), point.x, point.y));
        const auto holdsProbe = [&](const Area& area) {
            return GEOSPreparedIntersects_r(geos(), area.get(), probe.get()) == 1;
        };
        if (holdsProbe(areas_.front()) && std::none_of(areas_.begin() + 1, areas_.end(), holdsProbe)) return true;
        const auto near = sidesNear({point, point});
        return std::any_of(near.begin(), near.end(), [&](auto* side) { return side->distanceTo(point) <= tolerance_; });
    }

    /// The fractions along `segment` at which it meets the boundary, unsorted.
    std::vector<double> meetings(const Segment& segment) const {
        std::vector<double> fractions;
        // Testing just the start of each side covers every corner, since the rings are closed. One
        // corner may be reported several times; cutsOf merges those.
        for (const Segment* side : sidesNear(segment)) {
            if (const auto at = segment.crossing(*side)) fractions.push_back(segment.fractionNearest(*at));
            // A line that runs along the boundary, a hair outside, leaves it at a corner without crossing anything.
            if (segment.distanceTo(side->a) <= tolerance_) fractions.push_back(segment.fractionNearest(side->a));
        }
        return fractions;
    }

    /// 0, the places where `segment` may pass in or out, and 1; none closer to the next than the tolerance.
    std::vector<double> cutsOf(const Segment& segment) const {
        std::vector<double> fractions = meetings(segment);
        std::sort(fractions.begin(), fractions.end());
        // The segment must have a length. At length 100 and tolerance 1 the gap is 0.01, so 0.004,
        // 0.3, 0.305 and 0.995 leave the cuts 0, 0.3 and 1.
        const double leastGap = tolerance_ / (segment.b - segment.a).length();
        std::vector<double> cuts{0.0};
        for (const double fraction : fractions) {
            if (fraction - cuts.back() > leastGap && 1.0 - fraction > leastGap) cuts.push_back(fraction);
        }
        cuts.push_back(1.0);
        return cuts;
    }

    bool isSliver(const Polyline& piece) const { return lengthOf(piece) <= tolerance_; }

    // The outer ring comes first, then the holes, each closed.
    const ORVENArray<Polyline> rings;

private:
    using Area = std::unique_ptr<const GEOSPreparedGeometry, ReleaseInContext<GEOSPreparedGeom_destroy_r>>;
    using Sides = std::vector<const Segment*>;

    // Goes by bounding boxes, so callers must still measure the real distance or crossing.
    Sides sidesNear(const Segment& segment) const {
        Sides near;
        const auto collect = [](void* side, void* list) {
            static_cast<Sides*>(list)->push_back(static_cast<Segment*>(side));
        };
        GEOSSTRtree_query_r(geos(), index_.get(), rectangleOf(segment.a, segment.b, 0.0).get(), collect, &near);
        return near;
    }

    double tolerance_;
    std::vector<Segment> sides_;
    // Declared before areas_ so that it is destroyed after them: a prepared area refers to its
    // polygon without owning it.
    std::vector<Shape> shapes_;
    /// One for each ring, so that a hole may touch or cross the outer ring.
    std::vector<Area> areas_;
    std::unique_ptr<GEOSSTRtree, ReleaseInContext<GEOSSTRtree_destroy_r>> index_{GEOSSTRtree_create_r(geos(), 10)};
};

// A refused line also clears the earlier one, so later searches find nothing.
long ORVENPSLPrimitive::setPoints(Polyline points) {
    const bool isLine = points.size() >= 2 && isUsable(points);
    points_ = isLine ? std::move(points) : Polyline();
    return isLine ? status::kOk : status::kBadGeometry;
}

// The points come in order along `other`, not along this line: if this line crosses it at x = 7
// and then at x = 2, while `other` runs from 0 to 10, the result is 2, 7.
ORVENArray<Vector> ORVENPSLPrimitive::findAllIntersections(const ORVENPSLPrimitive& other) const {
    ORVENArray<Vector> found;
    for (size_t i = 1; i < other.points_.size(); ++i) {
        const Segment probe = segmentOf(other.points_, i);
        const auto alreadyFound = static_cast<long>(found.size());
        for (size_t k = 1; k < points_.size(); ++k) {
            if (const auto at = probe.crossing(segmentOf(points_, k))) found.push_back(*at);
        }
        std::sort(found.begin() + alreadyFound, found.end(),
                  [&](Vector a, Vector b) { return probe.fractionNearest(a) < probe.fractionNearest(b); });
    }
    // A crossing at a vertex of `other` is found by both segments that share it. Only neighbouring
    // equals are merged, so a place that `other` passes again later is listed again.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

ORVENPolygonClipper::ORVENPolygonClipper(double xyResolution, double epsilon) {
    for (const double given : {xyResolution, epsilon}) {
        // The larger value wins. A NaN fails the comparison and is passed over, as is anything
        // from 1e100 up.
        if (given < kLargestCoordinate) resolution_ = std::max(resolution_, given);
    }
}

ORVENPolygonClipper::~ORVENPolygonClipper() = default;

long ORVENPolygonClipper::setBoundary(const Polyline& ring) {
    // Dropped first, so a refused ring leaves no boundary at all, and the old holes go in either
    // case.
    region_.reset();
    return rebuild({ring});
}

long ORVENPolygonClipper::addHole(const Polyline& ring) {
    if (!region_) return status::kBadGeometry;
    // Works on a copy, so a refused hole leaves the present region as it was.
    ORVENArray<Polyline> rings = region_->rings;
    rings.push_back(ring);
    return rebuild(std::move(rings));
}

long ORVENPolygonClipper::rebuild(ORVENArray<Polyline> rings) {
    Polyline& added = rings.back();
    // Only the last ring is checked, since the others passed when they were added. Zero area rules
    // out, for example, points that all lie on one line.
    if (!isUsable(added) || signedAreaOf(added) == 0.0) return status::kBadGeometry;
    if (Vector(added.front()) != Vector(added.back())) added.push_back(added.front());
    region_ = std::make_unique<Region>(std::move(rings), resolution_);
    return status::kOk;
}

Polyline ORVENPolygonClipper::getPoints() const { return region_ ? region_->rings.front() : Polyline(); }

// With a square from 0 to 10, the line (-5, 5), (5, 5), (15, 5) is cut at the middle of both
// segments and gives one piece: (0, 5), (5, 5), (10, 5).
ORVENArray<Polyline> ORVENPolygonClipper::clipPolyLine(const Polyline& line) const {
    ORVENArray<Polyline> pieces;
    if (!region_ || !isUsable(line)) return pieces;

    // Kept from one segment to the next, so that a piece runs on through a vertex of the line.
    bool wasInside = false;
    for (size_t i = 1; i < line.size(); ++i) {
        const Segment segment = segmentOf(line, i);
        // cutsOf divides by the segment's length.
        if (segment.a == segment.b) continue;
        const std::vector<double> cuts = region_->cutsOf(segment);
        for (size_t k = 1; k < cuts.size(); ++k) {
            // The ends of a stretch may lie on the boundary, where contains says yes on either
            // side; the middle tells the sides apart.
            const bool isInside = region_->contains(segment.pointAt((cuts[k - 1] + cuts[k]) / 2));
            if (isInside) {
                if (!wasInside) pieces.push_back({segment.pointAt(cuts[k - 1]).toPoint()});
                // A cut between two stretches that are both inside is no point of the line.
                if (wasInside && k > 1) pieces.back().pop_back();
                pieces.back().push_back(segment.pointAt(cuts[k]).toPoint());
            }
            wasInside = isInside;
        }
    }
    // Left until the end, because a piece that starts short may grow on the next segment.
    std::erase_if(pieces, [&](const Polyline& piece) { return region_->isSliver(piece); });
    return pieces;
}

bool ORVENPolygonClipper::isPointInPolygonExact(Vector point) const {
    return region_ && point.length() < kLargestCoordinate && region_->contains(point);
}

// Asks whether the line meets a side, a hole's included, so a line wholly inside gives false: in a
// square from 0 to 10, (2, 2) to (8, 8) meets nothing, but (5, 5) to (15, 5) does.
bool ORVENPolygonClipper::testIntersection2D(const Polyline& line) const {
    if (!region_ || !isUsable(line)) return false;
    for (size_t i = 1; i < line.size(); ++i) {
        if (!region_->meetings(segmentOf(line, i)).empty()) return true;
    }
    return false;
}

}  // namespace ORVENCompGeom

// Thins the points by Douglas-Peucker: (0, 0), (5, 0.1), (10, 0) at tolerance 1 keeps the two
// ends. Lines of two points or fewer, unusable ones and those GEOS can't simplify come back
// unchanged.
void ORVENPP_3_12_0::dopuFilter(const Polyline& points, Polyline& filtered, double tolerance) {
    Shape simplified;
    if (points.size() > 2 && isUsable(points)) {
        const Shape line(GEOSGeom_createLineString_r(geos(), sequenceOf(points)));
        simplified.reset(GEOSSimplify_r(geos(), line.get(), tolerance));
    }
    // Belongs to `simplified`, so it isn't freed here. The points are in GEOS's own memory by now,
    // so `filtered` may be the same object as `points`.
    const GEOSCoordSequence* kept = simplified ? GEOSGeom_getCoordSeq_r(geos(), simplified.get()) : nullptr;
    unsigned count = 0;
    if (!kept || !GEOSCoordSeq_getSize_r(geos(), kept, &count) || count < 2) {
        filtered = points;
        return;
    }
    filtered.assign(count, Point(2));
    for (unsigned i = 0; i < count; ++i) GEOSCoordSeq_getXY_r(geos(), kept, i, &filtered[i][0], &filtered[i][1]);
}
