/*
 * Turns a closed ring of longitudes and latitudes into segments that know their side of the chart
 * and their drawn XY line, and answers questions about them. trace must succeed first: it removes
 * longitude jumps, moves the ring by whole turns, then gives each segment its side and its line,
 * and stores all of it at the end. The queries only read what it stored. `side` tells where a
 * segment really lies, while edge numbers also depend on the date-line flag, which `renumbered`
 * reads at each call. The box needs more than the vertices, because straight segments can bulge
 * past them.
 */
#include "orven/border/maker/neatline.h"

#include <optional>

#include "orven/model/corners.h"
#include "orven/model/geometry/plane.h"

using namespace BORDER_ENUM;

namespace orven {
namespace {

using Segment = Neatline::Segment;

/// Gives the ring longitudes without jumps, and returns the pole that it goes around, or 0.
double unwrap(const ORVENCoordSystem& system, Polyline& ring) {
    if (!system.getProjection()) return 0.0;
    // Each longitude is brought within half a turn of the one before it, already moved: 170, -170
    // becomes 170, 190. The given ring is kept in case this reading proves wrong.
    Polyline shortWay = ring;
    for (size_t i = 1; i < ring.size(); ++i)
        shortWay[i][0] += 360.0 * std::round((shortWay[i - 1][0] - ring[i][0]) / 360.0);

    // Clockwise on the chart is westward around the North Pole and eastward around the South Pole.
    const double lap = shortWay.back()[0] - shortWay.front()[0];
    // A ring that returns to its start has a lap of 0; one around a pole ends a whole turn away.
    // Longitudes 0, -90, -180, -270, -360 give -360 and so the North Pole.
    const double pole = std::abs(lap) < 180.0 ? 0.0 : lap < 0 ? 90.0 : -90.0;
    Vector ignored;
    // The short way is accepted if it still runs clockwise or, for a ring around a pole, if that
    // pole can be projected at all.
    if (pole == 0.0 ? signedAreaOf(shortWay) < 0 : toXY(system, {0.0, pole}, ignored) == status::kOk) {
        ring = std::move(shortWay);
        return pole;
    }

    // Some segment goes the long way round, as on a world map. The map's seam lies opposite its central meridian.
    const double centre = system.getProjection()->getParameters().centralMeridian;
    // The given longitudes are folded to within half a turn of the centre: around 150, -40 becomes
    // 320. The tolerance leaves points on the seam on the side given, so a world map from -180 to
    // 180 keeps its width.
    for (Point& point : ring) {
        if (std::abs(point[0] - centre) > 180.0 + kTolerance) point[0] = centre + foldLongitude(point[0] - centre);
    }
    return 0.0;
}

// The ring is clockwise, so northward is the left side, eastward the top, southward the right and
// westward the bottom. A step of no length comes out as RIGHT, which trace sets back to NO_EDGE.
BORDER_EDGE sideOf(Vector step) {
    if (std::abs(step.x) <= kTolerance) return step.y > 0 ? LEFT : RIGHT;
    if (std::abs(step.y) <= kTolerance) return step.x > 0 ? TOP : BOTTOM;
    return NO_EDGE;
}

long drawSegment(const ORVENSpatialDataSet& dataSet, bool isCurved, Segment& segment) {
    const ORVENCoordSystem& system = dataSet.getCoordSystem();
    // A segment without a side is drawn straight even on a curved neatline. `side` must be set
    // before this call.
    if (!isCurved || segment.side == NO_EDGE) {
        Vector start, end;
        if (const long result = toXY(system, segment.from, start)) return result;
        if (const long result = toXY(system, segment.to, end)) return result;
        segment.line = {start.toPoint(), end.toPoint()};
        return status::kOk;
    }
    // Always eastward or northward, as the graticule runs: a line of it that lies on the neatline gets the same points.
    const bool ascends = segment.start() < segment.end();
    const GeoLine curve(system, ascends ? segment.from : segment.to, ascends ? segment.to : segment.from);
    const long result = curve.densifyXY(chordToleranceOf(dataSet), segment.line);
    // Turned back so that the line runs with the ring; vertices() relies on its front being the
    // segment's start.
    if (!ascends) reversePointList(segment.line);
    return result;
}

/// A straight segment leaves the parallels and meridians of its ends; this finds how far.
class ChordSurvey {
public:
    // Keeps pointers into `segments` and a reference to `system`, so both must outlive the survey.
    ChordSurvey(const ORVENCoordSystem& system, const std::vector<Segment>& segments) : system_(system) {
        for (const Segment& segment : segments) {
            // A line of more than two points was drawn along its parallel or meridian and cannot
            // leave it.
            if (segment.line.size() > 2) continue;
            // Samples sit in the middle of each eighth, at 0.0625, 0.1875 and so on to 0.9375. The
            // ends are left out because the caller's `known` covers the vertices.
            for (double i = 0.5; i < kSamples; ++i) {
                if (const auto lonLat = lonLatAt(segment, i / kSamples))
                    samples_.push_back({&segment, i / kSamples, *lonLat});
            }
        }
    }

    /// The greatest reach in a direction of the longitude-latitude plane, `known` unless a chord goes beyond it.
    double farthest(Vector direction, double known) const {
        const auto isNearer = [&](const Sample& a, const Sample& b) { return direction.dot(a.lonLat - b.lonLat) < 0; };
        const auto best = std::max_element(samples_.begin(), samples_.end(), isNearer);
        if (best == samples_.end()) return known;

        const auto reachAt = [&](double fraction) {
            return direction.dot(lonLatAt(*best->segment, fraction).value_or(best->lonLat));
        };
        // The peak is sought within one sample spacing of the best sample: 0.4375 gives 0.3125 to
        // 0.5625.
        double low = std::max(best->fraction - 1 / kSamples, 0.0), high = std::min(best->fraction + 1 / kSamples, 1.0);
        // Each round drops the third beside the lower reach, which is right as long as the bracket
        // holds a single peak. A width of 0.25 needs 31 rounds.
        while (high - low > 1e-6) {
            const double third = (high - low) / 3;
            if (reachAt(low + third) < reachAt(high - third)) {
                low += third;
            } else {
                high -= third;
            }
        }
        const double reach = reachAt((low + high) / 2);
        // A gain within the tolerance is rounding, so the exact given limit is kept.
        return reach > known + kTolerance ? reach : known;
    }

private:
    static constexpr double kSamples = 8;

    struct Sample {
        const Segment* segment;
        double fraction;
        Vector lonLat;
    };

    std::optional<Vector> lonLatAt(const Segment& segment, double fraction) const {
        const Vector start(segment.line.front()), end(segment.line.back());
        Vector lonLat;
        if (toLonLat(system_, start + (end - start) * fraction, lonLat)) return std::nullopt;
        const double expected = segment.from.x + (segment.to.x - segment.from.x) * fraction;
        // Picks the count of the longitude nearest to the one expected along the segment: expected
        // 185 and found -174 gives 186.
        return Vector(expected + std::remainder(lonLat.x - expected, 360.0), lonLat.y);
    }

    const ORVENCoordSystem& system_;
    std::vector<Sample> samples_;
};

}  // namespace

BORDER_EDGE renumbered(BORDER_EDGE edge) {
    if (!ORVENBorderCorners::crossingDateLine()) return edge;
    return edge == LEFT ? RIGHT : edge == RIGHT ? LEFT : edge;
}

BORDER_CORNER renumbered(BORDER_CORNER corner) {
    const bool changes = ORVENBorderCorners::crossingDateLine() && corner >= SW && corner <= SE;
    // The subtraction mirrors the range, so SW and SE change places, as do the two corners between
    // them. This holds only while SW is numbered 0.
    return changes ? static_cast<BORDER_CORNER>(SE - corner) : corner;
}

long Neatline::trace(const ORVENSpatialDataSet& dataSet, const Polyline& givenRing, bool isCurved) {
    if (givenRing.size() < 4 || !isWellFormed(givenRing)) return status::kBadCorners;
    Polyline ring = givenRing;
    const double pole = unwrap(dataSet.getCoordSystem(), ring);
    // Whole turns bring the westernmost longitude to between -180 and 180: a ring from 190 to 200
    // moves to -170 to -160. The tolerance keeps a hair below -180 from jumping a turn.
    const Vector shift(-360.0 * std::floor((Extent::of(ring).min.x + 180.0 + kTolerance) / 360.0), 0.0);

    std::vector<Segment> segments(ring.size() - 1);
    for (size_t i = 0; i < segments.size(); ++i) {
        Segment& segment = segments[i];
        segment.from = Vector(ring[i]) + shift;
        segment.to = Vector(ring[i + 1]) + shift;
        segment.side = sideOf(segment.to - segment.from);
        if (const long result = drawSegment(dataSet, isCurved, segment)) return result;
        // The length is that of the drawn line, so this must follow drawSegment.
        if (!segment.hasLength()) segment.side = NO_EDGE;
    }
    // At least one segment must have a length, or the loop in neighbourOf would not end.
    if (std::none_of(segments.begin(), segments.end(), [](const Segment& each) { return each.hasLength(); })) {
        return status::kBadCorners;
    }
    segments_ = std::move(segments);
    isCurved_ = isCurved;
    pole_ = pole;
    return status::kOk;
}

const Segment* Neatline::segmentAt(long index) const {
    return index >= 0 && index < std::ssize(segments_) ? &segments_[static_cast<size_t>(index)] : nullptr;
}

const Segment& Neatline::neighbourOf(const Segment& segment, size_t stride) const {
    // The index comes from the address, so `segment` must be an element of segments_ and not a
    // copy.
    auto index = static_cast<size_t>(&segment - segments_.data());
    do {
        // Going back is a stride of size - 1, which keeps the unsigned index from passing below 0:
        // of 4 segments, from 1 it gives (1 + 3) % 4 = 0.
        index = (index + stride) % segments_.size();
    } while (!segments_[index].hasLength());
    return segments_[index];
}

std::vector<long> Neatline::segmentsOf(BORDER_EDGE edge) const {
    std::vector<long> indices;
    for (const Segment& segment : segments_) {
        if (segment.edge() == edge) indices.push_back(&segment - segments_.data());
    }
    return indices;
}

std::vector<long> Neatline::verticesOf(BORDER_CORNER corner) const {
    std::vector<long> indices;
    for (const Segment& segment : segments_) {
        // A corner lies where two sides meet, passing over segments without length between them.
        // The index is that of the segment starting there, which is also the vertex's.
        if (segment.side != NO_EDGE && renumbered(cornerBetween(before(segment).side, segment.side)) == corner) {
            indices.push_back(&segment - segments_.data());
        }
    }
    return indices;
}

Polyline Neatline::vertices() const {
    Polyline ring;
    for (const Segment& segment : segments_) ring.push_back(segment.line.front());
    if (!ring.empty()) ring.push_back(ring.front());
    return ring;
}

Extent Neatline::extent() const {
    Extent extent;
    for (const Segment& segment : segments_) {
        for (const Point& point : segment.line) extent.include(Vector(point));
    }
    return extent;
}

GeoBox Neatline::box(const ORVENCoordSystem& system) const {
    Extent known;
    for (const Segment& segment : segments_) known.include(segment.from);
    const ChordSurvey chords(system, segments_);
    // farthest finds a maximum, so west and south are sought with signs reversed: if the vertices
    // reach 10 and a chord 9.5, then -9.5 beats -10 and west is 9.5.
    GeoBox box{-chords.farthest({-1, 0}, -known.min.x), -chords.farthest({0, -1}, -known.min.y),
               chords.farthest({1, 0}, known.max.x), chords.farthest({0, 1}, known.max.y)};
    // Around a pole all longitudes are taken in and the latitudes reach the pole: 60 to 80 around
    // the North Pole becomes 60 to 90.
    if (pole_ != 0.0) box = {-180.0, std::min(box.south, pole_), 180.0, std::max(box.north, pole_)};
    return box;
}

Vector Neatline::directionNear(Vector point) const {
    NearestOnLine nearest;
    for (const Segment& segment : segments_) {
        // A segment too short to have a direction of its own leaves it to its neighbours.
        if (!segment.hasLength()) continue;
        // On a tie, as at a shared vertex, the earlier segment keeps its direction.
        if (const NearestOnLine onSegment = nearestOnLine(segment.line, point); onSegment.distance < nearest.distance)
            nearest = onSegment;
    }
    return nearest.direction;
}

}  // namespace orven
