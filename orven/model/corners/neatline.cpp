/*
 * Turns a ring of longitudes and latitudes into a neatline and keeps four corner positions beside
 * it. setNeatlineLonLat closes the ring, projects it, turns it clockwise and settles whether it
 * crosses the date line. Then classifySegments names the edge each segment belongs to, and
 * indexCornerVertices reads those edges to list the segments that start at a corner. The order is
 * fixed, as each step reads what the one before it left. The loop limits at the end depend on the
 * same date line flag.
 */
#include "orven/model/corners.h"
#include "orven/model/geometry/curves.h"
#include "orven/model/geometry/densify.h"
#include "orven/model/geometry/plane.h"
#include "orven/model/ll_formatter.h"
#include "orven/model/walk.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

// One flag serves all objects: a neatline set on one changes how the others classify and count.
// Without a projection it stays as it was.
bool dateLineFlag = false;

struct CornerEntry {
    BORDER_CORNER corner;
    long inOut;
};

/// The corner at which a segment of `edge` starts after one of `previous`.
constexpr struct {
    BORDER_EDGE edge, previous;
    CornerEntry ordinary, acrossDateLine;
} kCornerRules[] = {
    {TOP, LEFT, {NW, +1}, {SE, -1}},    {TOP, RIGHT, {NW, -1}, {NE, -1}},    {LEFT, TOP, {SW, -1}, {NW, +1}},
    {LEFT, BOTTOM, {SW, -1}, {NE, -1}}, {BOTTOM, LEFT, {NE, -1}, {SW, -1}},  {BOTTOM, RIGHT, {SE, -1}, {NW, -1}},
    {RIGHT, TOP, {NE, -1}, {SW, -1}},   {RIGHT, BOTTOM, {NW, -1}, {SE, +1}},
};

// NO_EDGE gives an entry with NO_CORNER, which indexCornerVertices lists; a pair without a rule,
// such as TOP after TOP, gives no entry and is passed over.
std::optional<CornerEntry> entryBetween(BORDER_EDGE previous, BORDER_EDGE edge, bool isAcrossDateLine) {
    if (edge == NO_EDGE) return CornerEntry{NO_CORNER, 0};
    for (const auto& rule : kCornerRules) {
        if (rule.edge == edge && rule.previous == previous)
            return isAcrossDateLine ? rule.acrossDateLine : rule.ordinary;
    }
    return std::nullopt;
}

/// Over the date line a segment whose ends lie across 180 degrees runs through it, the short way; any other runs as its
/// longitudes do.
bool runsEastward(double from, double to) {
    // With the flag set, 170 to -170 counts as eastward, since -170 < 170; with it clear, the same
    // pair counts as westward.
    return dateLineFlag && liesAcrossDateLine(from, to) ? to < from : to > from;
}

bool isClosed(const Polyline& ring) {
    return compareWithTolerance(ring.front()[0], ring.back()[0]) == 0 &&
           compareWithTolerance(ring.front()[1], ring.back()[1]) == 0;
}

bool crossesDateLine(const Polyline& lonLat) {
    const auto liesAcross = [](const Point& a, const Point& b) {
        return liesAcrossDateLine(foldLongitude(a[0]), foldLongitude(b[0]));
    };
    return std::adjacent_find(lonLat.begin(), lonLat.end(), liesAcross) != lonLat.end();
}

}  // namespace

BORDER_CORNER orven::cornerBetween(BORDER_EDGE previous, BORDER_EDGE edge) {
    const auto entry = entryBetween(previous, edge, false);
    return entry ? entry->corner : NO_CORNER;
}

void ORVENBorderCorners::init() {
    corners_ = {};
    clear();
}

void ORVENBorderCorners::copy(const ORVENBorderCorners& other) {
    corners_ = other.corners_;
    neatline_ = other.neatline_;
}

void ORVENBorderCorners::setCornerXY(const BORDER_CORNER& corner, const double& x, const double& y) {
    Corner& held = corners_[corner];
    // The texts stay as they were, and the type records that x and y now speak for the corner. The
    // conversions go by that type, so the setter called last wins.
    held = {x, y, held.lat, held.lon, XY, true};
}

void ORVENBorderCorners::setCornerLatLon(const BORDER_CORNER& corner, const double& lat, const double& lon) {
    ORVENUString latText, lonText;
    ORVENCoordUtil::formatLat(lat, 3, latText, false, false, ORVENCoordUtil::DEG_MIN_SEC);
    ORVENCoordUtil::formatLon(lon, 3, lonText, false, false, ORVENCoordUtil::DEG_MIN_SEC);
    setCornerLatLon(corner, latText, lonText);
}

void ORVENBorderCorners::setCornerLatLon(const BORDER_CORNER& corner, const ORVENUString& lat,
                                         const ORVENUString& lon) {
    Corner& held = corners_[corner];
    held = {held.x, held.y, lat, lon, LAT_LON, true};
}

void ORVENBorderCorners::getCornerXY(const BORDER_CORNER& corner, double& x, double& y) const {
    x = corners_[corner].x;
    y = corners_[corner].y;
}

void ORVENBorderCorners::getCornerLatLon(const BORDER_CORNER& corner, ORVENUString& lat, ORVENUString& lon) const {
    lat = corners_[corner].lat;
    lon = corners_[corner].lon;
}

void ORVENBorderCorners::getCornerLatLon(const BORDER_CORNER& corner, double& lat, double& lon) const {
    llFormatter::parseLatLon(corners_[corner].lat, corners_[corner].lon, lat, lon, false);
}

// The box is taken as given and not sorted: decodeCover can pass a min.x above max.x to give the
// western corners the larger x.
void ORVENBorderCorners::setBoxXY(const Extent& box) {
    setCornerXY(SW, box.min.x, box.min.y);
    setCornerXY(NW, box.min.x, box.max.y);
    setCornerXY(NE, box.max.x, box.max.y);
    setCornerXY(SE, box.max.x, box.min.y);
}

long ORVENBorderCorners::setNeatlineLonLat(const Polyline& lonLat, const ORVENCoordSystem& system) {
    if (lonLat.size() < 2 || lonLat.front().size() != 2 || !isWellFormed(lonLat)) return status::kBadCorners;
    Polyline closed = lonLat, xy;
    // classifySegments finds one segment fewer than there are points, so the ring must end where
    // it starts: four open points become five, with four segments.
    if (!isClosed(closed)) closed.push_back(closed.front());
    if (const long result = ORVENNeatlineCurveUtil::transformLatLonToXY(system, closed, xy)) return result;
    neatline_.lonLat = std::move(closed);
    neatline_.xy = std::move(xy);

    if (!ORVENGeographicCoord::create(system)) return status::kNeatlineNotGeographic;
    const ORVENAreaGeometry area(system, neatline_.xy);
    if (area.isNotOk()) return area.getStatus();
    // The edge names hold for a clockwise ring only. Both rings are turned, so that they still run
    // the same way.
    if (area.getDirection() == ORVEN::COUNTER_CLOCKWISE) {
        reversePointList(neatline_.lonLat);
        reversePointList(neatline_.xy);
    }
    neatline_.direction = ORVEN::CLOCKWISE;
    neatline_.mapAngle = system.getChartAngle();
    if (system.getProjection()) dateLineFlag = crossesDateLine(neatline_.lonLat);

    neatline_.classifySegments();
    neatline_.indexCornerVertices();
    setBoxXY(Extent::of(neatline_.xy));
    return status::kOk;
}

void ORVENBorderCorners::Neatline::classifySegments() {
    orientations.clear();
    edges.clear();
    indexEdges.assign(kEdgeCount, {});
    for (size_t i = 0; i + 1 < lonLat.size(); ++i) {
        const Vector step = Vector(lonLat[i + 1]) - Vector(lonLat[i]);
        // With the flag clear, the clockwise ring (10,50), (10,60), (20,60), (20,50) gives LEFT,
        // TOP, RIGHT, BOTTOM. An exactly repeated point has no step in x either, so it ends up
        // here and counts as RIGHT.
        if (std::abs(step.x) <= kTolerance) {
            // Over the date line the western and eastern edges change numbers.
            orientations.push_back(ALONG_MERIDIAN);
            edges.push_back((dateLineFlag ? step.y < 0 : step.y > 0) ? LEFT : RIGHT);
        } else if (std::abs(step.y) <= kTolerance) {
            orientations.push_back(ALONG_PARALLEL);
            edges.push_back(runsEastward(lonLat[i][0], lonLat[i + 1][0]) ? TOP : BOTTOM);
        } else {
            orientations.push_back(ALONG_NEITHER);
            edges.push_back(NO_EDGE);
        }
        indexEdges[edges.back()].push_back(static_cast<long>(i));
    }
}

void ORVENBorderCorners::Neatline::indexCornerVertices() {
    indexCorners.assign(kCornerCount, {});
    inOutCorners.assign(kCornerCount, {});
    for (size_t i = 0; i < edges.size(); ++i) {
        // An edge's entries are listed once for each of its segments, unless their number would run away.
        const ORVENArray<long>& segments = indexEdges[edges[i]];
        // An edge of three segments is walked three times, so the corner at its start is listed
        // three times. Once the square of the count exceeds kMaxPositions, only the edge's first
        // segment does the walk.
        if (segments.size() * segments.size() > kMaxPositions && segments.front() != static_cast<long>(i)) continue;

        for (const long segment : segments) {
            // The ring is closed, so segment 0 follows the last one.
            const BORDER_EDGE previous = segment > 0 ? edges[static_cast<size_t>(segment - 1)] : edges.back();
            if (const auto entry = entryBetween(previous, edges[i], dateLineFlag)) {
                indexCorners[entry->corner].push_back(segment);
                inOutCorners[entry->corner].push_back(entry->inOut);
            }
        }
    }
}

long ORVENBorderCorners::getNeatlineXY(Polyline& ring) const {
    return neatline_.xy.size() < 3 ? status::kBadCorners : store(ring, neatline_.xy);
}

long ORVENBorderCorners::getNeatLonLatOrient(ORVENArray<NEATLINE_ORIENTATION>& orientations) const {
    return neatline_.orientations.size() < 3 ? status::kBadCorners : store(orientations, neatline_.orientations);
}

long ORVENBorderCorners::getDirection(ORVEN::ROTATE_DIR& direction) const {
    return store(direction, neatline_.direction);
}

long ORVENBorderCorners::getMapAngle(double& angle) const { return store(angle, neatline_.mapAngle); }

bool ORVENBorderCorners::crossingDateLine() { return dateLineFlag; }

// Counts the positions from lonA to lonB, both ends included, and may change `step`. A span of 90
// positions with a step of 30 gives 4. A span of 100 gives 3 whole steps and a begun one: 5 where
// begun steps count, otherwise 4.
unsigned int ORVENBorderCorners::getLoopLimits(const ORVENCoordSystem& system, long latitude, long lonA, long lonB,
                                               long& step) {
    const double stepSize = std::abs(static_cast<double>(step));
    // This turns the sign of `step` over, so stepSize is taken before it. The lower bound keeps
    // the negation of the smallest long from overflowing.
    if (dateLineFlag) step = -std::max(step, -kLargestLong);

    const double from = degreesOf(lonA), to = unwrappedLongitude(from, degreesOf(lonB), dateLineFlag);
    const double steps = std::round(positionOf(std::abs(to - from))) / stepSize;
    // A step of zero divides to infinity or NaN and ends here with no positions.
    if (!std::isfinite(steps)) return 0;

    Vector a, b;
    llFormatter::ll2xy(system, from, static_cast<double>(latitude), a.x, a.y);
    llFormatter::ll2xy(system, to, static_cast<double>(latitude), b.x, b.y);
    const bool countsBegunStep = dateLineFlag || compareWithTolerance(a.y, b.y) != 0;
    const double whole = std::trunc(steps);
    const bool isBegun = countsBegunStep && compareWithTolerance(steps, whole) != 0;
    return countWithin(whole + (isBegun ? 2 : 1));
}
