/*
 * Places the labels of graticule lines where those lines end, either along the line or beside the
 * neatline. Both ways take their lines, texts and usable ends from `linesToLabel`, and file each
 * label under the edge nearest to it. The graticule and the neatline ring must be finished before
 * this step, since positions and directions are read from them.
 */
#include "orven/border/arctic_maker.h"
#include "orven/model/geometry/plane.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

// A point that can't be converted to longitude and latitude counts as not at a pole, so its end of
// the line stays open to a label.
bool liesAtPole(const ORVENCoordSystem& system, const Point& point) {
    Vector lonLat;
    return !toLonLat(system, Vector(point), lonLat) && compareWithTolerance(std::abs(lonLat.y), 90.0) == 0;
}

}  // namespace

long ORVENGeogArcticBorderGeomMaker::makeLabelsGeom() {
    // Labels are appended to these lists, so a second run over the same geometry would otherwise
    // keep those of the first.
    for (auto& lists : geometry->neatlineLabels) lists = {};
    if (const long result = makeLabelsOnLat()) return result;
    return makeLabelsOnLon();
}

long ORVENGeogArcticBorderGeomMaker::makeLabels(HEMISPHERE_TYPE type) {
    const ORVENGeogArcticBorderNeatlineLabelDef& def = arcticStyle->getNeatLabelDef();
    if (!def.isEnabled()) return status::kOk;
    if (!def.isLabelAlongLine(type)) return labelBesideNeatline(type, !def.isLabelInside(type));
    labelAlongLines(type);
    return status::kOk;
}

auto ORVENGeogArcticBorderGeomMaker::linesToLabel(HEMISPHERE_TYPE type) const -> std::vector<LabelledLine> {
    const ORVENGeogArcticBorderNeatlineLabelDef& def = arcticStyle->getNeatLabelDef();
    std::vector<LabelledLine> lines;
    for (const ORVENLineGeometry* line : geometry->grat[type]) {
        ORVENUString text;
        // A text that can't be composed, or that comes out empty, ends the gathering; the lines
        // collected before it are still returned.
        if (composeLabelString(type, labelDegreesOf(positionOfGratLine(type, *line)), def.getLabelSections(type), def,
                               text) ||
            text.isEmpty())
            break;
        const Point &first = line->getPoints().front(), &last = line->getPoints().back();
        const bool isCircle = pointDistance(first, last) <= kTolerance;
        // An end at a pole gets no label, as with a meridian that stops there: the many lines that
        // meet in that point would all put their labels on one spot.
        lines.push_back({*line, text, !liesAtPole(system(), first), !liesAtPole(system(), last), isCircle});
    }
    return lines;
}

LabelList& ORVENGeogArcticBorderGeomMaker::labelsNear(const Point& point) {
    double distance = 0.0;
    long segment = 0;
    // The search also reports a distance and a segment, which are not needed here; only the edge
    // selects the list.
    return geometry->neatlineLabels[findNearestEdge(point[0], point[1], distance, segment)][0];
}

long ORVENGeogArcticBorderGeomMaker::labelAlongLines(HEMISPHERE_TYPE type) {
    const ORVENGeogArcticBorderNeatlineLabelDef& def = arcticStyle->getNeatLabelDef();
    const double offset = toUnits(def.getOffsetFromNeatline());
    for (const auto& [line, text, atFirst, atLast, isCircle] : linesToLabel(type)) {
        const Polyline& points = line.getPoints();
        const double length = measureText(textOf(text, def.getFont()), toUnits(1.0)).width;
        // When both ends want a label and the line is too short for two, the first end keeps its
        // label and the last goes without. If the first end has none, the room is not tested.
        const bool isSecondClear = !atFirst || hasRoomForLabelAtEachEnd(points, offset, length);
        const long result =
            placeInsideLabelOnLine(type, text, def.getFont(), offset, toUnits(1.0), atFirst, atLast && isSecondClear,
                                   points, labelsNear(points.front()), labelsNear(points.back()));
        if (result) return result;
    }
    return status::kOk;
}

long ORVENGeogArcticBorderGeomMaker::labelBesideNeatline(HEMISPHERE_TYPE type, bool outside) {
    const ORVENGeogArcticBorderNeatlineLabelDef& def = arcticStyle->getNeatLabelDef();
    // Both ends of a full circle are the one point of its seam.
    for (const auto& [line, text, atFirst, atLast, isCircle] : linesToLabel(type)) {
        if (const long result = makeLabelHorizental(text, line, def.getFont(), def.getOffsetFromNeatline(), atFirst,
                                                    atLast && !isCircle, outside))
            return result;
    }
    return status::kOk;
}

long ORVENGeogArcticBorderGeomMaker::makeLabelHorizental(const ORVENUString& text, const ORVENLineGeometry& line,
                                                         const ORVENFont2& font, const double& offset,
                                                         const bool& atFirst, const bool& atLast, bool outside) {
    if (line.isNotOk()) return line.getStatus();
    const Point &first = line.getPoints().front(), &last = line.getPoints().back();
    // A failure at the first end returns at once, so the last end is not tried.
    if (const long result =
            atFirst ? makeLabelHorizental(text, first[0], first[1], font, offset, outside) : status::kOk)
        return result;
    return atLast ? makeLabelHorizental(text, last[0], last[1], font, offset, outside) : status::kOk;
}

long ORVENGeogArcticBorderGeomMaker::makeLabelHorizental(const ORVENUString& text, const double& x, const double& y,
                                                         const ORVENFont2& font, const double& offset, bool outside) {
    // The ring runs clockwise, so left is outside.
    const Vector along = neatline.directionNear({x, y});
    // On the bottom edge the ring runs towards negative X, so `along` is (-1, 0) and its left
    // normal (0, -1) points down, off the chart.
    const Vector away = along.leftNormal() * (outside ? 1.0 : -1.0);
    // Text that would stand on its head is turned by half a circle. `away` is left alone, so the
    // label stays on its side of the neatline.
    const Vector reading = isUpsideDown(along) ? along * -1.0 : along;

    ORVENPointJustLayout layout((Vector(x, y) + away * toUnits(offset)).toPoint(),
                                toDegrees(std::atan2(reading.y, reading.x)));
    layout.setJustification(ORVENPointJustLayout::H_CENTRE);
    // Keeps the body of the text on the far side of its anchor. Outside the top edge, reading (1,
    // 0) and away (0, 1) give a cross product of 1, so the text stands on its bottom; outside the
    // bottom edge, away (0, -1) gives -1, so it hangs from its top.
    layout.setJustification(reading.cross(away) > 0 ? ORVENPointJustLayout::V_BOTTOM : ORVENPointJustLayout::V_TOP);
    auto label = std::make_unique<ORVENName>(textOf(text, font), layout);
    long result = status::kOk;
    // A label that would meet another is dropped without an error, and the unique pointer frees
    // it. Otherwise `release` hands it over to the list of the nearest edge.
    if (!doesLabelIntersectOtherLabels(*label, toUnits(offset), result)) labelsNear({x, y}).push_back(label.release());
    return result;
}
