#include "orven/border/strip_maker.h"

#include "orven/model/geometry/plane.h"
#include "orven/model/labels/placed_labels.h"
#include "orven/model/ll_formatter.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

/// The wanted parts in their own fonts. Minutes or seconds that come first have no leading zero unless it is asked for.
void compose(const ORVENGeogStripBorderNeatlineLabelDef& def, HEMISPHERE_TYPE type, long position, ORVENText& text) {
    ORVENArray<ORVENUString> parts;
    llFormatter::makeLabelUniversalFormat(labelDegreesOf(position), def, type == LATITUDE, parts);
    for (const LABEL_SECTION section : {DEGREES, MINUTES, SECONDS}) {
        if (!(def.getLabelSectionsRequired() & bitOf(section))) continue;
        ORVENUString& part = parts[section];
        if (section != DEGREES && text.isEmpty() && !def.isLeadingZeros() && part.length() > 1 && part[0] == L'0')
            part.remove(0, 1);
        text.append(part, def.getFont(section));
    }
}

/// How far the chart alignment's own transform turns the projected plane, in radians.
double turnOfAlignment(const ORVENCoordSystem& system) {
    Vector origin, east(1.0, 0.0);
    if (const ORVENChartAlignment* alignment = system.getChartAlignment()) {
        alignment->applyTransf(0.0, 0.0, origin.x, origin.y);
        alignment->applyTransf(1e6, 0.0, east.x, east.y);
    }
    return std::atan2(east.y - origin.y, east.x - origin.x);
}

Polyline turned(Polyline line, double angle) {
    for (Point& point : line) point = Vector(point).turned(angle).toPoint();
    return line;
}

/// The path moved across its line so that the label's box, which stands on the left of the path, stands on the line:
/// its base `gap` from the line, on the side that is up for its reader. The placers leave the box on one side or the
/// other, touching the line or some way off it, as the turn of the chart takes them.
Polyline aboveLine(Polyline path, const Polyline& line, double gap) {
    const Vector start(path.front()), end(path.back());
    // Measured across the line where it passes the label, which matters where the line curves.
    const NearestOnLine nearest = nearestOnLine(line, (start + end) / 2);
    const Vector normal = nearest.direction.leftNormal();
    const double side = normal.dot((end - start).leftNormal()) > 0 ? 1.0 : -1.0;
    const double shift = side * gap - normal.dot(start - nearest.point);
    for (Point& point : path) point = (Vector(point) + normal * shift).toPoint();
    return path;
}

}  // namespace

ORVENType<ORVENGeogBorderGeometry> ORVENGeogStripBorderGeomMaker::make(long& result) {
    using Maker = ORVENGeogStripBorderGeomMaker;
    return runSteps<Maker>({&Maker::makeNeatlineGeom, &Maker::makeGratGeom, &Maker::makeSpecialLatGeom,
                            &Maker::makeInsideLabelsGeom, &Maker::makePicFrameGeom},
                           result);
}

long ORVENGeogStripBorderGeomMaker::makePicFrameGeom() {
    if (style->isPicFrameDefEnabled())
        makeFrame(toUnits(style->getPicFrameDef().getMinDistFromNeatline()), geometry->picFrame.lists());
    return status::kOk;
}

long ORVENGeogStripBorderGeomMaker::makeInsideLabelsGeom() {
    if (!stripStyle->isNeatLabelDefEnabled()) return status::kOk;
    if (const long result = makeInsideLabelsOnLat()) return result;
    return makeInsideLabelsOnLon();
}

long ORVENGeogStripBorderGeomMaker::makeInsideLabels(HEMISPHERE_TYPE type) {
    const ORVENGeogStripBorderNeatlineLabelDef& def = stripStyle->getNeatLabelDef();
    // The placers say where along the line a label goes and which way it reads; its distance from the line is set
    // here, since their shift across it does not keep the label clear of the line in every turn of the chart.
    CLabelPosAttr position;
    position.setLabelPosVer(CLabelPosAttr::ABOVE);
    position.setOffsetFromLine(0.0);
    position.setOffsetFromNeatline(def.getOffsetFromNeatline());
    const double gap = toUnits(def.getOffsetFromLine());

    // The placers take parallels to run to the right, so they work in the plane as it was before it was aligned.
    const double turn = turnOfAlignment(system());
    const double angle = std::remainder(system().getChartAngle() + turn, 2 * kPi);
    for (const ORVENLineGeometry* line : geometry->grat[type]) {
        auto text = std::make_unique<ORVENText>(textOf({}, def.getFont()));
        compose(def, type, positionOfGratLine(type, *line), *text);
        if (text->isEmpty()) break;

        PlacedLabels placed;
        const Polyline points = turned(line->getPoints(), -turn);
        const TextSize size = measureText(*text, toUnits(1.0));
        // A second label that would lie over the first is left out.
        const bool atLast = hasRoomForLabelAtEachEnd(points, toUnits(def.getOffsetFromNeatline()), size.width);
        const long result = type == LATITUDE
                                ? llFormatter::positionLabelsOnYlines(position, points, toUnits(1.0), text, angle,
                                                                      size.width, true, atLast, placed.lists())
                                : llFormatter::positionLabelsOnXlines(position, points, toUnits(1.0), text, angle,
                                                                      size.width, true, atLast, placed.lists());
        if (result) return result;
        for (const BORDER_EDGE list : kFourEdges) {
            for (const ORVENName* label : placed[list]) {
                const Polyline& path = static_cast<const ORVENCurvedLayout&>(label->getLayout()).getControlPoints();
                const Polyline above = aboveLine(turned(path, turn), line->getPoints(), gap);
                geometry->neatlineLabels[BOTTOM][list].push_back(new ORVENName(*text, ORVENCurvedLayout(above)));
            }
        }
    }
    return status::kOk;
}
