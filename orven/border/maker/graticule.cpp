/*
 * Draws the graticule of a chart: full lines, pecks and separately listed latitudes, clipped to
 * the neatline and appended to the geometry. Positions come from a Walk over the multiples of an
 * interval within `limits`; traceAcrossChart or makePecks turns them into XY points, the clipper
 * cuts these, and addLine files the pieces. New lines gather in local lists that are spliced into
 * `geometry` at the end, so a pass that fails adds nothing. `limits`, `neatline` and the clip
 * polygons must therefore be set up beforehand. A result other than zero is a failure and is
 * handed straight up.
 */
#include "orven/border/maker.h"
#include "orven/model/geometry/plane.h"
#include "orven/model/geometry/tick_vector.h"
#include "orven/model/ll_formatter.h"
#include "orven/model/walk.h"
#include "orven/platform/geometry/clipper.h"

using namespace orven;
using namespace BORDER_ENUM;
using ORVENCompGeom::ORVENPolygonClipper;

namespace {

/// The multiples of an interval within the limits. On a whole turn the meridian of 180 degrees comes once.
Walk multiplesWithin(const GeoBox& limits, HEMISPHERE_TYPE type, long interval) {
    // Raising the lower end drops the multiple on the western limit and keeps its twin on the
    // eastern one: from -180 to 180 at 30 degrees the walk runs from -150 to 180. Without this the
    // same meridian would be drawn twice.
    const double margin = type == LONGITUDE && limits.isWholeTurn() ? 2 * kTolerance : 0.0;
    return Walk::multiples(limits.lowest(type) + margin, limits.highest(type), interval);
}

bool meet(const Point& a, const Point& b) { return pointDistance(a, b) <= kTolerance; }

/// The pieces inside. A parallel that is a full circle is not parted where it happens to begin.
ORVENArray<Polyline> clipped(const ORVENPolygonClipper& clipper, const Polyline& line) {
    ORVENArray<Polyline> pieces = clipper.clipPolyLine(line);
    // A single piece is left alone, since it would otherwise be joined to itself.
    if (pieces.size() > 1 && meet(pieces.back().back(), pieces.front().front())) {
        // The first piece continues the last, so it goes behind it without the point that they
        // share, and is erased afterwards. A parallel cut into 0 to 40 and 100 to 360 becomes one
        // piece from 100 through 360 to 40.
        pieces.back().insert(pieces.back().end(), pieces.front().begin() + 1, pieces.front().end());
        pieces.erase(pieces.begin());
    }
    return pieces;
}

// dx and dy are written whatever the result is, so look at the result before using them.
long vectorAlong(const ORVENSpatialDataSet& dataSet, HEMISPHERE_TYPE toward, Vector lonLat, Vector xy, double length,
                 double& dx, double& dy) {
    Vector vector;
    const long result = tickVector(dataSet, toward, lonLat, xy, length, vector);
    dx = vector.x;
    dy = vector.y;
    return result;
}

}  // namespace

// Parallels come first, and a failure there leaves the meridians undrawn. A graticule that is
// switched off counts as success.
long ORVENGeogBorderGeomMaker::makeGratGeom() {
    if (!style->isGratDefEnabled()) return status::kOk;
    if (const long result = makeLatLineGratGeom()) return result;
    return makeLonLineGratGeom();
}

/// The smaller interval of the kinds of line that are wanted; 1 when neither is.
long ORVENGeogBorderGeomMaker::gratStep(HEMISPHERE_TYPE type) const {
    const ORVENGeogBorderGratDef& def = style->getGratDef();
    const long solid = def.getInterval(type), pecked = def.getPeckedInterval(type);
    // With both kinds on, full lines at 600 and pecks at 300 give 300. The result can be below 1
    // when an interval is not set, which makeGratLines tests for.
    if (def.isFullGratEnabled()) return def.isPeckedGratEnabled() ? std::min(solid, pecked) : solid;
    return def.isPeckedGratEnabled() ? pecked : 1;
}

long ORVENGeogBorderGeomMaker::setUpClipper(ORVENPolygonClipper& clipper) const {
    return clipper.setBoundary(neatline.isCurved() ? curvedClipPolygon : clipPolygon);
}

long ORVENGeogBorderGeomMaker::makeGratLines(HEMISPHERE_TYPE type) {
    // Because gratStep gives the smaller interval, one wanted kind with an interval below 1 is
    // enough to stop here. For parallels that is an error; for meridians it means that there are
    // none to draw.
    if (gratStep(type) < 1) return type == LATITUDE ? status::kBadGraticuleInterval : status::kOk;
    const ORVENGeogBorderGratDef& def = style->getGratDef();
    // An interval of 0 stands for a kind that is not drawn.
    const long solidInterval = def.isFullGratEnabled() ? def.getInterval(type) : 0;
    // Pecks are worth drawing just where they are finer than the full lines: full 600 with pecked
    // 300 keeps them, while pecked 600 or 900 drops them.
    const bool hasPecked = def.isPeckedGratEnabled() && (!solidInterval || def.getPeckedInterval(type) < solidInterval);
    const Walk solid = multiplesWithin(limits, type, solidInterval);
    const Walk pecked = multiplesWithin(limits, type, hasPecked ? def.getPeckedInterval(type) : 0);
    if (solid.status() || pecked.status()) return status::kTooManyPositions;

    ORVENPolygonClipper clipper(*system().getScaler());
    if (const long result = setUpClipper(clipper)) return result;

    // Among pecks, a line within half a peck of the neatline would run into it.
    const double clearance = def.isPeckedGratEnabled() ? toUnits(def.getPeckLength() / 2) : -1.0;
    // Only the first and last positions of a walk can be the ones next to a limit, so the others
    // skip the projection. Without pecks the clearance is -1, which no distance can be within, and
    // so no line is dropped.
    const auto crowdsTheNeatline = [&](const Walk& walk, long position) {
        const HEMISPHERE_TYPE other = otherThan(type);
        return (position == walk.first() &&
                isWithinOfLimit(type, position, limits.lowest(type), limits.lowest(other), clearance)) ||
               (position == walk.last() &&
                isWithinOfLimit(type, position, limits.highest(type), limits.highest(other), clearance));
    };

    // Both lists stay local until all lines are made, so an early return leaves the geometry as it
    // was.
    OwningList<ORVENLineGeometry> lines, pecks;
    size_t chords = 0;
    Polyline points;
    for (const long position : solid) {
        if (crowdsTheNeatline(solid, position)) continue;
        if (const long result = traceAcrossChart(type, degreesOf(position), points)) return result;
        // The limit holds for the chords of all full lines together, and is tested before the line
        // is clipped and stored. A line of 101 points adds 100.
        if ((chords += points.size() - 1) > kMaxPositions) return status::kTooManyPositions;
        for (Polyline& piece : clipped(clipper, points)) addLine(std::move(piece), lines.items());
    }
    for (const long position : pecked) {
        // Where a peck position is also a multiple of the full interval, the full line already
        // lies there: with full 600 and pecked 400, position 1200 is skipped.
        if (isMultipleOf(position, solidInterval) || crowdsTheNeatline(pecked, position)) continue;
        // makePecks appends to its output, so the pecks of the previous line must go first.
        points.clear();
        if (const long result = makePeckedLine(type, degreesOf(position), points)) return result;
        // This judges the total from one line: 200 pecks on it and 50 positions in the walk count
        // as 10000.
        if (points.size() / 2 * pecked.size() > kMaxPositions) return status::kTooManyPositions;
        // Points come in pairs, the two ends of each peck, hence the step of 2. A peck is no
        // closed circle, so its pieces need no joining.
        for (size_t i = 1; i < points.size(); i += 2) {
            for (Polyline& piece : clipper.clipPolyLine({points[i - 1], points[i]}))
                addLine(std::move(piece), pecks.items());
        }
    }
    geometry->grat[type].splice(geometry->grat[type].end(), lines.items());
    geometry->gratPecked[type].splice(geometry->gratPecked[type].end(), pecks.items());
    return status::kOk;
}

/// Whether a position lies no more than `distance` from a limit, measured where the other coordinate is `across`.
bool ORVENGeogBorderGeomMaker::isWithinOfLimit(HEMISPHERE_TYPE type, long position, double limit, double across,
                                               double distance) const {
    // A whole turn has no western or eastern limit that a meridian could crowd.
    if (type == LONGITUDE && limits.isWholeTurn()) return false;
    Vector there, atLimit;
    // A point that cannot be projected counts as not near. A negative distance makes the answer
    // false.
    return !toXY(system(), lonLatOf(type, degreesOf(position), across), there) &&
           !toXY(system(), lonLatOf(type, limit, across), atLimit) && (there - atLimit).length() <= distance;
}

/// The meridian or parallel of that value from limit to limit, northward or eastward.
long ORVENGeogBorderGeomMaker::traceAcrossChart(HEMISPHERE_TYPE type, double degrees, Polyline& xy) const {
    // Where the line lies on a curved neatline it must have the neatline's own points, or clipping would shred it.
    const HEMISPHERE_TYPE along = otherThan(type);
    // The line is drawn in spans between stops. It begins with the two limits, and each neatline
    // segment that lies on the line adds its ends, so both get the same points there.
    std::vector<double> stops{limits.lowest(along), limits.highest(along)};
    for (const Neatline::Segment& segment : neatline.segments()) {
        if (segment.side == NO_EDGE || segment.graduation() != along ||
            compareWithTolerance(segment.across(), degrees) != 0)
            continue;
        // Taking the segment's own value removes a difference within the tolerance, which would
        // otherwise shift the points off the neatline.
        degrees = segment.across();
        // Longitudes must be counted as the box counts them before sorting: in a box from 170 to
        // 190, an end at -175 becomes 185. Latitudes need no such step.
        for (const double end : {segment.start(), segment.end()})
            stops.push_back(type == LATITUDE ? limits.unwrapped(end) : end);
    }
    std::sort(stops.begin(), stops.end());
    // Duplicates go because a span between equal stops has no length; unique finds them only after
    // the sort. Limits 10 and 40 with a segment from 10 to 20 leave 10, 20 and 40, which is two
    // spans.
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());

    xy.clear();
    Polyline span;
    for (size_t i = 1; i < stops.size(); ++i) {
        const GeoLine line(system(), lonLatOf(along, stops[i - 1], degrees), lonLatOf(along, stops[i], degrees));
        if (const long result = line.densifyXY(chordToleranceOf(*dataSet), span)) return result;
        // Each later span starts at the point where the one before ended, so that point is left
        // out.
        xy.insert(xy.end(), span.begin() + (xy.empty() ? 0 : 1), span.end());
    }
    return status::kOk;
}

long ORVENGeogBorderGeomMaker::makePeckedLine(HEMISPHERE_TYPE type, double degrees, Polyline& pecks) {
    // Both kinds of line start at a multiple of the latitude interval, and space their pecks by their own.
    const ORVENGeogBorderGratDef& def = style->getGratDef();
    // Without a latitude interval there is no place to start from, so the line gets no pecks and
    // no error.
    if (def.getPeckedInterval(LATITUDE) < 1) return status::kOk;
    // The range serves only for its first and last positions. For a meridian between latitudes 3
    // and 47, with a latitude interval of 10 and a longitude interval of 15, it runs from 10 to 40
    // and the pecks fall at 10, 25 and 40.
    const Walk range = multiplesWithin(limits, otherThan(type), def.getPeckedInterval(LATITUDE));
    if (range.status()) return range.status();
    return makePecks(otherThan(type), degrees, range.first(), range.last(), def.getPeckedInterval(type),
                     toUnits(def.getPeckLength() / 2), pecks);
}

long ORVENGeogBorderGeomMaker::makeTicksOnLatAtGratIntersection(double lat, long first, long last, long step,
                                                                double halfPeck, Polyline& out) {
    // Over the date line the walk must still ascend: from 170 to -170 becomes 170 to 190.
    // Otherwise makePecks would see last below first and refuse.
    if (ORVENBorderCorners::crossingDateLine() && first > 0 && last < 0) last += 2 * kHalfTurn;
    return makePecks(LONGITUDE, lat, first, last, step, halfPeck, out);
}

long ORVENGeogBorderGeomMaker::makeTicksOnLonAtGratIntersection(double lon, long first, long last, long step,
                                                                double halfPeck, Polyline& out) {
    return makePecks(LATITUDE, lon, first, last, step, halfPeck, out);
}

// Appends two points for each peck, so `out` keeps an even count if it had one. `halfPeck` is in
// chart units, while first, last and step are positions.
long ORVENGeogBorderGeomMaker::makePecks(HEMISPHERE_TYPE along, double across, long first, long last, long step,
                                         double halfPeck, Polyline& out) const {
    if (last < first) return status::kNoPeckPositions;
    const Walk walk = Walk::stepping(first, last, std::max(step, 0L));
    for (const long position : walk) {
        // A peck centred within half its length of a limit would touch or cross the neatline, so
        // the end positions are tested and left out.
        if (position == walk.first() && isWithinOfLimit(along, position, limits.lowest(along), across, halfPeck))
            continue;
        if (position == walk.last() && isWithinOfLimit(along, position, limits.highest(along), across, halfPeck))
            continue;
        const Vector lonLat = lonLatOf(along, degreesOf(position), across);
        Vector centre, half;
        // A place that cannot be projected, or has no direction, loses its peck without failing
        // the line.
        if (toXY(system(), lonLat, centre) || tickVector(*dataSet, along, lonLat, centre, halfPeck, half)) continue;
        out.push_back((centre + half).toPoint());
        out.push_back((centre - half).toPoint());
    }
    return walk.status();
}

long ORVENGeogBorderGeomMaker::makeSpecialLatGeom() {
    if (!style->isSpecialLatDefEnabled()) return status::kOk;
    ORVENPolygonClipper clipper(*system().getScaler());
    setUpClipper(clipper);

    OwningList<ORVENLineGeometry> lines;
    Polyline points;
    for (const ORVENUString* text : style->getSpecialLatDef().getLatList()) {
        double lat = 0.0;
        // A text that is no latitude, a misspelt word of a legacy file say, draws nothing and costs no other line.
        if (ORVENCoordUtil::parseLat(*text, lat)) continue;
        // The tolerance admits a latitude that differs from a limit by rounding alone. One farther
        // out is passed over and is no error.
        if (lat < limits.south - kTolerance || lat > limits.north + kTolerance) continue;
        // A failure here ends the whole pass before the splice, so none of the listed latitudes is
        // added.
        if (const long result = traceAcrossChart(LATITUDE, lat, points)) return result;
        for (Polyline& piece : clipped(clipper, points)) addLine(std::move(piece), lines.items());
    }
    geometry->specialLat.items().splice(geometry->specialLat.items().end(), lines.items());
    return status::kOk;
}

const long ORVENGeogBorderGeomMaker::curvedLatLine(double lat, double lon0, double lon1, Polyline& out) const {
    out.clear();
    // With the flag set, 170 to -170 becomes 170 to 190. From 180 to -180 the gap is already 360,
    // and one turn would make both ends equal, so two are added: 180 to 540, a whole turn
    // eastward.
    if (ORVENBorderCorners::crossingDateLine() && lon0 > 0 && lon1 < 0) lon1 += lon0 - lon1 >= 360.0 ? 720.0 : 360.0;
    // This comes after the shift, so that it judges the longitudes really drawn.
    if (compareWithTolerance(lon0, lon1) == 0) return status::kZeroLongitudeStep;
    return GeoLine(system(), {lon0, lat}, {lon1, lat}).densifyXY(chordToleranceOf(*dataSet), out);
}

const long ORVENGeogBorderGeomMaker::curvedLatLine(double lat0, double lat1, double lon0, double lon1,
                                                   Polyline& out) const {
    // Ends that coincide are not tested for here; curvedLonLine does that for its own latitudes
    // before it calls this.
    lon1 = unwrappedLongitude(lon0, lon1, ORVENBorderCorners::crossingDateLine());
    return GeoLine(system(), {lon0, lat0}, {lon1, lat1}).densifyXY(chordToleranceOf(*dataSet), out);
}

const long ORVENGeogBorderGeomMaker::curvedLonLine(double lon0, double lon1, double lat0, double lat1,
                                                   Polyline& out) const {
    out.clear();
    // Mind the order of arguments: this method takes longitudes first, the one that it calls takes
    // latitudes first.
    return compareWithTolerance(lat0, lat1) == 0 ? status::kZeroLatitudeStep
                                                 : curvedLatLine(lat0, lat1, lon0, lon1, out);
}

const long ORVENGeogBorderGeomMaker::getVertStepInLat(double lon, double lat0, double lat1, double tolerance,
                                                      double& step) const {
    return llFormatter::getVertStepInLat(system(), lon, lat0, lat1, tolerance, step);
}

const long ORVENGeogBorderGeomMaker::getHorzStepInLon(double lat, double lon0, double lon1, double tolerance,
                                                      double& step) const {
    return llFormatter::getHorzStepInLon(system(), lat, lon0, lon1, tolerance, step);
}

// The name tells which line is followed: along a meridian it is latitude that changes, hence
// LATITUDE here and LONGITUDE in calcDxDyAlongLat.
long ORVENGeogBorderGeomMaker::calcDxDyAlongLon(double lon, double lat, double x, double y, double d, double& dx,
                                                double& dy) const {
    return vectorAlong(*dataSet, LATITUDE, {lon, lat}, {x, y}, d, dx, dy);
}

long ORVENGeogBorderGeomMaker::calcDxDyAlongLat(double lon, double lat, double x, double y, double d, double& dx,
                                                double& dy) const {
    return vectorAlong(*dataSet, LONGITUDE, {lon, lat}, {x, y}, d, dx, dy);
}
