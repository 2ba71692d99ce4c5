/*
 * Puts labels on lines inside the chart and supplies the lookups around them: snapping degrees to
 * graticule positions, composing label text, finding the nearest edge and dropping short lines.
 * placeInsideLabelOnLine cuts a path near each wanted end of a line, lays the text along it and,
 * once the intersection tests pass, hands the label to the list for that end. The snapping methods
 * round through nearestMultiple and differ in the interval that they give it. The edge search
 * reads the traced neatline, so that must exist first.
 */
#include "orven/border/maker.h"
#include "orven/model/geometry/plane.h"
#include "orven/model/ll_formatter.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

long nearestMultiple(double degrees, long interval) {
    // An interval of 0 or less counts as 1, which keeps the division below defined.
    interval = std::clamp(interval, 1L, kLargestLong);
    // Halves round away from zero: at interval 300, position 740 gives 600, 750 gives 900 and -750
    // gives -900.
    return interval * truncateToLong(std::round(positionOf(degrees) / static_cast<double>(interval)));
}

}  // namespace

long ORVENGeogBorderGeomMaker::placeInsideLabelOnLine(HEMISPHERE_TYPE, const ORVENUString& string,
                                                      const ORVENFont2& font, const double& offset,
                                                      const double& unitLength, const bool& atFirst, const bool& atLast,
                                                      Polyline line, LabelList& firstList, LabelList& lastList) {
    const ORVENText text = textOf(string, font);
    const double length = measureText(text, toUnits(1.0)).width;
    for (const bool isLast : {false, true}) {
        // `line` is a copy, so it can be turned round here; the offset then counts from the last
        // end by the same code.
        if (isLast) reversePointList(line);
        const bool isWanted = isLast ? atLast : atFirst;
        Polyline path;
        // A line without room for the path loses the label at this end, and the other end is still
        // tried.
        if (!isWanted || llFormatter::getSegment(line, offset, length, path) == status::kMissing) continue;
        // Turning the path keeps the text readable. The justification below still follows the end
        // of the line, not the direction of the path.
        if (isUpsideDown(Vector(path.back()) - Vector(path.front()))) reversePointList(path);

        ORVENCurvedLayout layout(std::move(path));
        layout.setJustification(isLast ? ORVENCurvedLayout::AT_END : ORVENCurvedLayout::AT_START);
        auto label = std::make_unique<ORVENName>(text, layout);
        long result = status::kOk;
        // A hit or a failure ends the whole call. At the first end that leaves the last end
        // untried; at the last end a label already in firstList stays. The unique_ptr frees the
        // rejected label, while an accepted one passes to the list by release.
        if (doesLabelIntersectBorder(*label, unitLength, result) || result ||
            doesLabelIntersectOtherLabels(*label, offset, result) || result) {
            return result;
        }
        (isLast ? lastList : firstList).push_back(label.release());
    }
    return status::kOk;
}

bool ORVENGeogBorderGeomMaker::hasRoomForLabelAtEachEnd(const Polyline& line, double offset, double length) const {
    // Each end takes the offset and the text: with offset 5 and length 40 a line needs 90.
    return lengthOf(line) >= 2 * (offset + length);
}

long ORVENGeogBorderGeomMaker::snapToGrat(HEMISPHERE_TYPE type, double degrees) const {
    // Without a style the interval is 1, so the result is simply the nearest whole position.
    return nearestMultiple(degrees, style ? gratStep(type) : 1);
}

void ORVENGeogBorderGeomMaker::snapToGratIntersection(const double& lat, const double& lon, long& latPosition,
                                                      long& lonPosition) const {
    snapToGratOnLat(lat, latPosition);
    snapToGratOnLon(lon, lonPosition);
}

long ORVENGeogBorderGeomMaker::positionOfGratLine(HEMISPHERE_TYPE type, const ORVENLineGeometry& line) const {
    // An end may lie at a pole, where longitudes mean nothing.
    const Polyline& points = line.getPoints();
    Vector lonLat;
    // The second point lies within the line when there are more than two; otherwise the middle of
    // the two is taken. The line must have at least two points.
    toLonLat(system(), points.size() > 2 ? Vector(points[1]) : (Vector(points[0]) + Vector(points[1])) / 2, lonLat);
    const long interval = style->getGratDef().getInterval(type);
    if (type == LATITUDE) return nearestMultiple(lonLat.y, interval);
    // The multiples are counted through the date line, so the longitude must be too. In a box from
    // 170 to 190 at 7 degrees, -178 is 182, which is 26 times 7; rounded as it stands it would
    // give -175. Folding comes after the rounding.
    return foldPosition(nearestMultiple(limits.unwrapped(lonLat.x), interval));
}

long ORVENGeogBorderGeomMaker::composeLabelString(HEMISPHERE_TYPE type, double degrees, int sections,
                                                  const ORVENGeogBorderLabelDef& def, ORVENUString& text) const {
    ORVENArray<ORVENUString> parts;
    const long result = llFormatter::makeLabelUniversalFormat(degrees, def, type == LATITUDE, parts);
    // The parts are joined in the order of kAllSections and added behind whatever `text` already
    // holds.
    for (const LABEL_SECTION section : kAllSections) {
        if (sections & bitOf(section)) text += parts[section];
    }
    return result;
}

const BORDER_EDGE ORVENGeogBorderGeomMaker::findNearestEdge(const double& x, const double& y, double& distance,
                                                            long& index) const {
    distance = std::numeric_limits<double>::max();
    index = 0;
    BORDER_EDGE nearest = NO_EDGE;
    for (const Neatline::Segment& segment : neatline.segments()) {
        const Vector a(segment.line.front()), b(segment.line.back());
        // The distance is to the endless line through the segment's ends, so a point far beyond an
        // end can still count as near. A curved segment is judged by its chord.
        const double away = std::abs(calcSignedPointToLineDistance(x, y, a.x, a.y, b.x, b.y));
        // Comparing pairs settles ties: at equal distance the lower edge number wins, whatever the
        // order of the segments.
        if (std::pair(away, segment.edge()) >= std::pair(distance, nearest)) continue;
        distance = away;
        nearest = segment.edge();
        index = &segment - neatline.segments().data();
    }
    return nearest;
}

double ORVENGeogBorderGeomMaker::calcSignedPointToLineDistance(const double& px, const double& py, const double& ax,
                                                               const double& ay, const double& bx,
                                                               const double& by) const {
    constexpr double kFarAway = 110778.0;
    const Vector along(bx - ax, by - ay);
    // Positive means right of the direction from a to b: for a (0, 0), b (0, 10) and the point (3,
    // 5) it is 30 / 10 = 3. A segment without length gets a fixed distance instead of a division
    // by zero.
    return along.length() < 1e-16 ? kFarAway : Vector(px - ax, py - ay).cross(along) / along.length();
}

long ORVENGeogBorderGeomMaker::removeShortLineGeom(const double& minLength, LineList& list) const {
    // A tick of just the least length must not be at the mercy of rounding.
    const double limit = minLength * (1.0 - kTolerance);
    // The list holds plain pointers and remove_if drops just the entry, so the line itself must be
    // deleted here.
    list.remove_if([&](ORVENLineGeometry* line) {
        const bool isShort = line->getLength() < limit;
        if (isShort) delete line;
        return isShort;
    });
    return status::kOk;
}
