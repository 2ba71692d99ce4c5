/*
 * Draws the chequered bars of the border as lines shifted outward from the neatline. For each
 * segment of a side, makeDicingGeom gets the first and last bar from getDiceEndPoints and the
 * stretch to cover from getDiceLimitingPos. makeStraightDicingGeom then walks between them two
 * intervals at a time, so that the gaps are what it skips, and barBetween traces each bar. The
 * curved methods instead sample a line at a given step through edgeOffNeatline.
 */
#include "orven/border/standard_maker.h"
#include "orven/model/geometry/plane.h"
#include "orven/model/ll_formatter.h"
#include "orven/model/walk.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

constexpr long kLeftSide = 1, kRightSide = 2;

/// The ticks and bars of the bottom and the right side are counted eastward and northward, the others the other way.
bool ascends(BORDER_EDGE side) { return side == BOTTOM || side == RIGHT; }

/// The distance to the left of an eastward or northward line that lies `width` outside that side.
double outsideOf(BORDER_EDGE side, double width) { return ascends(side) ? -width : width; }

/// Where one bar of a side starts, in the side's own direction, when the bars keep in step with the graticule: a bar
/// lies east of the westernmost meridian, and south of a parallel. Every other lies an even number of intervals from
/// it.
long barAnchor(BORDER_EDGE side, const GeoBox& box, long interval, long graticule) {
    const auto above = [](double degrees, long step) {
        return llFormatter::ICEIL(double(nearestPosition(degrees)), step);
    };
    const auto below = [](double degrees, long step) {
        return llFormatter::IFLOOR(double(nearestPosition(degrees)), step);
    };
    // Bottom and top take the first meridian at or east of the western limit: with meridians every
    // 30 and a limit at 10, that is 30. The left side starts from the parallel at or above the
    // north, the right from the one at or below the south.
    const long line = hemisphereOf(side) == LONGITUDE ? above(box.west, graticule)
                      : side == LEFT                  ? above(box.north, graticule)
                                                      : below(box.south, graticule);
    // The top runs westward, so the bar east of its meridian starts one interval further on. The
    // right side runs northward and its bars must end at a parallel. From parallel 0 with
    // graticule 10 and interval 5, the shift gives bars 5 to 10 and 15 to 20. With graticule 15 no
    // shift is needed: 0 to 5, then 10 to 15.
    const bool startsOneOff = side == TOP || (side == RIGHT && graticule / interval % 2 == 0);
    return llFormatter::IFLOOR(double(line), interval) + (startsOneOff ? interval : 0);
}

/// Whether `next` carries straight on along the line of `segment`.
bool carriesOn(const Neatline::Segment& segment, const Neatline::Segment& next) {
    return next.side == segment.side && compareWithTolerance(next.across(), segment.across()) == 0;
}

// Between several frames with half ticks on, the width is the mean of both tick lengths: 4 and 2
// give 3. Otherwise it is half the full tick.
double dicingWidthOf(const ORVENGeogStandardBorderStyle& style) {
    const bool isBetweenFrames = style.isHalfTickDefEnabled() && style.getNeatlineDef().getNumOfFrames() > 1;
    return (style.getFullTickDef().getLength() + (isBetweenFrames ? style.getHalfTickDef().getLength() : 0.0)) / 2;
}

}  // namespace

long ORVENGeogStandardBorderGeomMaker::makeDicingGeom() {
    const ORVENGeogStandardBorderStyle& standard = *standardStyle;
    const ORVENGeogBorderDicingDef& def = standard.getDicingDef();
    if (!def.isEnabled() || !standard.isTicksDefEnabled() || !standard.isFullTickDefEnabled() ||
        standard.getNeatlineDef().getNumOfFrames() < 1) {
        return status::kOk;
    }
    // An interval of 0 turns a side off: getDiceEndPoints leaves its ends unaligned and
    // makeStraightDicingGeom draws nothing.
    const auto intervalOn = [&](Edge side) {
        return def.getPlacement(otherThan(hemisphereOf(side))) ? def.getInterval(hemisphereOf(side)) : 0;
    };
    // Dicing too fine to walk is left out; it never stops the build.
    if (exceedsPositionLimit(intervalOn)) return status::kOk;

    const double width = toUnits(dicingWidthOf(standard));
    for (const Edge edge : kFourEdges) {
        const long interval = intervalOn(edge);
        for (const long segment : neatline.segmentsOf(edge)) {
            long first = 0, last = 0;
            ORVENArray<double> reach;
            getDiceEndPoints(edge, segment, interval, interval, first, last);
            // A segment whose ends cannot be worked out goes without bars, and the remaining
            // segments are still drawn.
            if (getDiceLimitingPos(edge, segment, width, nullptr, reach)) continue;
            makeStraightDicingGeom(edge, segment, reach, first, last, interval, width, 0.0, geometry->dicing.lists());
        }
    }
    return status::kOk;
}

// Finds the ticks at `interval`, then moves both ends outward by at most one `interval2`, so that
// `first` starts a bar and `last` does not. With a step of 0 or an `interval2` below 1 they stay
// as found.
long ORVENGeogStandardBorderGeomMaker::getDiceEndPoints(Edge edge, long segment, long interval, long interval2,
                                                        long& first, long& last) {
    long step = 0;
    getFirstAndLastTicks(edge, segment, interval, first, last, step);
    if (step == 0 || interval2 < 1) return status::kOk;
    interval2 = std::min(interval2, kLargestLong);

    const long graticule = style->getGratDef().getInterval(hemisphereOf(edge));
    long anchor = first;
    if (style->isGratDefEnabled() && graticule > 0) {
        anchor = barAnchor(renumbered(edge), limits, interval2, graticule);
    } else {
        // Without a graticule a segment begins with a bar at its first multiple. Segments that carry one straight line
        // on keep one chequer, which begins where the first of them begins, at the far end of the run in ring order.
        const Neatline::Segment* runEnd = neatline.segmentAt(segment);
        // The count ends the search on a ring that is one straight run, which would otherwise be
        // circled forever.
        for (size_t i = 1; i < neatline.segments().size() && carriesOn(*runEnd, neatline.after(*runEnd)); ++i)
            runEnd = &neatline.after(*runEnd);
        long runLast = 0, runStep = 0;
        getFirstAndLastTicks(edge, runEnd - neatline.segments().data(), interval2, anchor, runLast, runStep);
    }
    // Bars start an even number of intervals from the anchor, on either side of it. With anchor 0,
    // interval 10 and an upward step, a first tick at 10 lies in a gap and moves back to 0, while
    // a last tick at 40 starts a bar and moves on to 50.
    const auto startsBar = [&](long position) { return (position - anchor) / interval2 % 2 == 0; };
    const long onward = step > 0 ? interval2 : -interval2;
    if (!startsBar(first)) first -= onward;
    if (startsBar(last)) last += onward;
    return status::kOk;
}

// Gives in `reach` the lowest and highest degrees a bar line may cover, up to the mitred corners
// at `width` from the neatline. `reach` is complete only when the status is kOk.
long ORVENGeogStandardBorderGeomMaker::getDiceLimitingPos(Edge, long index, double width, double* steps,
                                                          ORVENArray<double>& reach) {
    reach.resize(2);
    const Neatline::Segment* segment = neatline.segmentAt(index);
    if (!segment) return status::kMissing;
    const long vertices[] = {index, &neatline.after(*segment) - neatline.segments().data()};
    reach = {segment->start(), segment->end()};

    // Nothing can be projected beyond the seam of a world map.
    const bool canReachBeyond = segment->graduation() == LATITUDE || !limits.isWholeTurn();
    for (size_t end = 0; canReachBeyond && end < 2; ++end) {
        Point corner;
        Vector lonLat;
        if (dilateNeatlineCorner(vertices[end], width, steps, corner)) return status::kMissing;
        if (const long result = toLonLat(system(), Vector(corner), lonLat)) return result;
        // Adds the shortest way round, so that a corner across the date line does not throw the
        // end a whole turn off: an end at 181 with a corner at -178 moves by 1 to 182.
        reach[end] += std::remainder(coordinateOf(segment->graduation(), lonLat) - reach[end], 360.0);
    }
    std::sort(reach.begin(), reach.end());
    return status::kOk;
}

// Expects `reach` sorted and `first` at the start of a bar, as getDiceLimitingPos and
// getDiceEndPoints leave them.
long ORVENGeogStandardBorderGeomMaker::makeStraightDicingGeom(Edge edge, long index, ORVENArray<double>& reach,
                                                              long first, long last, long interval, double width,
                                                              double, LineList* lists) {
    const Neatline::Segment* segment = neatline.segmentAt(index);
    if (!segment || segment->side == NO_EDGE || reach.size() < 2 || interval < 1) return status::kOk;
    const long step = std::min(interval, kLargestLong) * (ascends(segment->side) ? 1 : -1);

    // The bar line runs on past the neatline's corner to its own mitred corner, and bars may lie wholly there: the
    // walk goes on in whole bars and gaps until it has passed both ends of the line.
    const auto beyond = [&](long from, double end, long onward) {
        // Moves by whole pairs, at least one, so that bars stay bars. From 0 with bars of 10 and
        // an end at -25, going back takes 25 / 20, rounded up to 2 pairs, and the walk starts at
        // -40.
        const double pairs = std::max(std::ceil((positionOf(end) - double(from)) / double(2 * onward)), 1.0);
        return truncateToLong(double(from) + pairs * double(2 * onward));
    };
    const Walk walk = Walk::stepping(beyond(first, step > 0 ? reach[0] : reach[1], -step),
                                     beyond(last, step > 0 ? reach[1] : reach[0], step), 2 * step);
    for (const long start : walk) {
        // Cuts the bar to the line's stretch: a bar from 10 to 20 on a line that ends at 12 keeps
        // 10 to 12, and one wholly outside is dropped below.
        const double low = std::max(degreesOf(std::min(start, start + step)), reach[0]);
        const double high = std::min(degreesOf(std::max(start, start + step)), reach[1]);
        if (low >= high) continue;
        Polyline bar = barBetween(*segment, low, high, width);
        if (lengthOf(bar) < system().getScaler()->getXYResolution()) continue;
        if (const long result = addLine(std::move(bar), lists[edge])) return result;
    }
    return walk.status();
}

long ORVENGeogStandardBorderGeomMaker::makeStraightDicingGeomDL(Edge edge, long segment, ORVENArray<double>& reach,
                                                                long first, long last, long interval, double width,
                                                                LineList* lists) {
    makeStraightDicingGeom(edge, segment, reach, first, last, interval, width, 0.0, lists);
    return status::kOk;
}

/// Two points, unless the bar is longer than the neatline's own chords and must bend with it to stay in its band.
Polyline ORVENGeogStandardBorderGeomMaker::barBetween(const Neatline::Segment& segment, double low, double high,
                                                      double width) const {
    const double share = std::min((high - low) / std::abs(segment.end() - segment.start()), 1.0);
    // The bar gets its share of the segment's chords, rounded up: a quarter of a segment with 8
    // chords gets 2, hence three points.
    const double chords = std::ceil(share * static_cast<double>(segment.line.size() - 1));
    Polyline onNeatline, bar;
    for (double i = 0; i <= chords; ++i) {
        const double along = low + (high - low) * i / chords;
        const double across = acrossOnNeatline(segment.graduation(), segment.from, segment.to, along);
        if (Vector xy; !toXY(system(), lonLatOf(segment.graduation(), along, across), xy))
            onNeatline.push_back(xy.toPoint());
    }
    // The points run from low to high on whichever side, which is the direction outsideOf counts
    // on for its sign.
    makeParallelLine(onNeatline, bar, outsideOf(segment.side, width));
    return bar;
}

// Clips the bar to `reach` and gives its shifted ends as x, y, x, y. They are filled in even when
// the status is kDicingBarTooShort, but not when a projection fails.
long ORVENGeogStandardBorderGeomMaker::getDicingData(Edge edge, ORVENArray<double>& reach, long a, long b, double width,
                                                     double across, double (&bar)[4]) {
    if (reach.size() < 2) return status::kMissing;
    Vector start, end, shift;
    if (const long result =
            toXY(system(), lonLatOf(hemisphereOf(edge), std::max(degreesOf(std::min(a, b)), reach[0]), across), start))
        return result;
    if (const long result =
            toXY(system(), lonLatOf(hemisphereOf(edge), std::min(degreesOf(std::max(a, b)), reach[1]), across), end))
        return result;
    PRLSEG(start.x, start.y, end.x, end.y, width, ascends(renumbered(edge)) ? kRightSide : kLeftSide, shift.x, shift.y);
    std::copy_n(std::array{start.x + shift.x, start.y + shift.y, end.x + shift.x, end.y + shift.y}.begin(), 4, bar);
    return (end - start).length() < system().getScaler()->getXYResolution() ? status::kDicingBarTooShort : status::kOk;
}

// getDicingData orders the ends from low to high, so a bar that runs from a greater `a` to a
// smaller `b` is turned back. After a failed projection both points are 0, 0, so check the status
// before using them.
long ORVENGeogStandardBorderGeomMaker::getDicingDataDL(Edge edge, ORVENArray<double>& reach, long a, long b,
                                                       double width, double across, Polyline& bar) {
    double ends[4] = {};
    const long result = getDicingData(edge, reach, a, b, width, across, ends);
    bar = {{ends[0], ends[1]}, {ends[2], ends[3]}};
    if (a > b) reversePointList(bar);
    return result;
}

long ORVENGeogStandardBorderGeomMaker::makeCurvedDicingGeom(Edge edge, ORVENArray<double>&, long first, long last,
                                                            long interval, double width, double step, LineList* lists) {
    if (step < -5.0) return status::kBadDicingStep;
    const long onward = std::clamp(interval, 0L, kLargestLong) * (first <= last ? 1 : -1);
    const Walk walk = Walk::stepping(first, last, 2 * onward);
    for (const long index : neatline.segmentsOf(edge)) {
        const Neatline::Segment& segment = *neatline.segmentAt(index);
        for (const long start : walk) {
            ORVENLineGeometry* bar = nullptr;
            edgeOffNeatline(segment.graduation(), segment.across(), degreesOf(std::min(start, start + onward)),
                            degreesOf(std::max(start, start + onward)), outsideOf(segment.side, width), step, bar);
            // edgeOffNeatline leaves the pointer null when it fails; that bar is left out and the
            // walk goes on.
            if (bar) lists[edge].push_back(bar);
        }
    }
    return walk.status();
}

// Left is as seen going from lon0 to lon1, so swapping the two moves the line to the other side.
// Any side but kLeftSide counts as right.
long ORVENGeogStandardBorderGeomMaker::horzEdgeOffNeatline(double lat, double lon0, double lon1, double width,
                                                           double step, long side, ORVENLineGeometry*& line) {
    return edgeOffNeatline(LONGITUDE, lat, lon0, lon1, side == kLeftSide ? width : -width, step, line);
}

long ORVENGeogStandardBorderGeomMaker::vertEdgeOffNeatline(double lon, double lat0, double lat1, double width,
                                                           double step, long side, ORVENLineGeometry*& line) {
    return edgeOffNeatline(LATITUDE, lon, lat0, lat1, side == kLeftSide ? width : -width, step, line);
}

long ORVENGeogStandardBorderGeomMaker::edgeOffNeatline(HEMISPHERE_TYPE along, double across, double from, double to,
                                                       double leftward, double step, ORVENLineGeometry*& line) const {
    line = nullptr;
    constexpr double kAlmostAStep = 0.00005;
    // The small addition saves a chord lost to rounding: 0.3 / 0.1 comes out just under 3 and
    // would floor to 2. The sign of the step does not matter.
    const double chords = std::floor(std::abs((to - from) / step) + kAlmostAStep);
    // Written as a negation so that NaN, from a zero step over an empty range, is refused too. A
    // zero step over a real range is infinite and fails the next test.
    if (!(chords >= 1)) return status::kTooFewDicingPoints;
    if (chords >= kMaxPositions) return status::kTooManyPositions;

    Polyline samples, shifted;
    for (double i = 0; i <= chords; ++i) {
        Vector xy;
        // The range is divided evenly by the chord count, so the last sample falls on `to` even
        // when the step does not fit: a range of 1 at step 0.3 gives three chords of a third each.
        if (const long result = toXY(system(), lonLatOf(along, from + (to - from) * i / chords, across), xy))
            return result;
        samples.push_back(xy.toPoint());
    }
    makeParallelLine(samples, shifted, leftward);
    LineList made;
    const long result = addLine(std::move(shifted), made);
    // The caller takes ownership of the line; on failure it stays null.
    if (!result) line = made.front();
    return result;
}
