/*
 * Builds border styles with known values, makes borders from them on a chart, and turns the
 * results into polylines and recorded canvases that a test can compare. Style definitions are
 * changed through copies: each is read from the style, altered by a callback and set back. A style
 * then goes with a chart into MadeBorder, whose constructor creates the border and makes its
 * geometry, after which it can be drawn or its lines collected for measuring.
 */
#include "tests/support/borders.h"

#include "orven/border/drawing_tool.h"

using namespace BORDER_ENUM;

namespace orven::test {

ORVENGeogBorderTickDef tickDef(long interval, double length) {
    ORVENGeogBorderTickDef def;
    def.enable(true);
    def.setLength(length);
    for (const auto type : kHemisphereTypes) def.setInterval(type, interval);
    return def;
}

ORVENGeogBorderGratDef solidGraticule(long lonInterval, long latInterval) {
    ORVENGeogBorderGratDef def;
    def.enable(true);
    def.enableFullGrat(true);
    def.setInterval(LONGITUDE, lonInterval);
    def.setInterval(LATITUDE, latInterval);
    return def;
}

void editNeatLabels(ORVENGeogStandardBorderStyle& style,
                    const std::function<void(ORVENGeogStandardBorderNeatlineLabelDef&)>& change) {
    for (const auto edge : kFourEdges) style.setNeatLabelDef(edge, edited(style.getNeatLabelDef(edge), change));
}

// The intervals are multiples of one another, so positions of the coarser elements coincide with
// finer ones. With a unit of 60,000, full ticks and dicing come every 300,000, labels every
// 600,000 and the graticule every 1,800,000.
ORVENGeogStandardBorderStyle fullStandardStyle(long unit) {
    ORVENGeogStandardBorderStyle style;
    style.setHalfTickDef(tickDef(unit, 1.0));
    style.setFullTickDef(tickDef(5 * unit, 2.0));
    style.setExtTickDef(tickDef(10 * unit, 3.0));
    style.setPicFrameTickDef(tickDef(30 * unit, 3.5));
    style.setGratDef(solidGraticule(30 * unit, 30 * unit));
    style.setNeatlineDef(edited(style.getNeatlineDef(), [](auto& def) {
        // The list below holds one offset for each frame, so count and list change together.
        def.setNumOfFrames(2);
        def.setFrameOffsets({2.0, 1.0});
    }));
    style.setDicingDef(edited(style.getDicingDef(), [&](auto& def) {
        def.enable(true);
        def.setLineWeight(0.4);
        for (const auto type : kHemisphereTypes) def.setInterval(type, 5 * unit);
    }));
    editNeatLabels(style, [&](auto& def) {
        def.enable(true);
        def.setLabelFormat(ORVENCoordUtil::DEG_MIN);
        def.setOffsetFromNeatline(4.5);
        def.enableFullLabels(true);
        for (const auto type : kHemisphereTypes) {
            def.setInterval(type, 10 * unit);
            def.setFullLabelInterval(type, 10 * unit);
            def.enableHemiMarks(type, true);
        }
    });
    for (const auto corner : kFourCorners) {
        style.setCornerLabelDef(corner, edited(style.getCornerLabelDef(corner), [](auto& def) {
                                    def.enable(true);
                                    def.enableAllCorners();
                                    def.setLabelFormat(ORVENCoordUtil::DEG_MIN);
                                    def.setTouchOffset(5.0);
                                    def.setNeatlineOffset(1.0);
                                }));
    }
    style.setPaperSizeLabel(edited(style.getPaperSizeLabel(), [](auto& def) {
        def.enable(true);
        def.setPrecision(1);
        def.setHorOffset(25.0);
    }));
    return style;
}

// The class declares status before border, so status is already 0 when create receives it. In the
// other order that initializer would overwrite what create reported.
MadeBorder::MadeBorder(Chart& chart, const ORVENGeogBorderStyle& style)
    : border(ORVENGeogBorder::create(chart.map, chart.corners, style, ORVENTextualAttributes(), status)) {
    // Without a border, the status from create stays; otherwise the result of makeGeometry
    // replaces it.
    if (border) status = border->makeGeometry();
}

// Needs a non-null border. A scale of zero or less, such as the default 0.0, selects the scale of
// the border's own data set.
RecordingCanvas MadeBorder::drawn(double displayScale) const {
    RecordingCanvas canvas;
    const ORVENCompoundDrawingTool view(canvas,
                                        displayScale > 0 ? displayScale : border->getSpatialDataSet()->getScale());
    // Starts as true so that the expectation below holds only if display itself sets it to false.
    bool wasDrawn = true;
    EXPECT_EQ(ORVENGeogBorderDrawingTool(view).display(*border, false, wasDrawn, nullptr), 0);
    EXPECT_FALSE(wasDrawn);
    return canvas;
}

std::vector<Polyline> linesOf(const LineList& list) {
    std::vector<Polyline> lines;
    for (const ORVENLineGeometry* line : list) lines.push_back(line->getPoints());
    return lines;
}

// Joins the lists in the order of kAllEdges, so the polylines come out edge by edge.
std::vector<Polyline> linesOf(const BorderElements::ByEdge& lists) {
    LineList all;
    for (const auto edge : kAllEdges) all.insert(all.end(), lists[edge].begin(), lists[edge].end());
    return linesOf(all);
}

double distanceToLines(Vector point, const std::vector<Polyline>& lines) {
    // With no lines this value is returned, so a check for nearness fails instead of passing on an
    // empty list.
    double nearest = HUGE_VAL;
    for (const Polyline& line : lines) nearest = std::min(nearest, distanceToLine(point, line));
    return nearest;
}

}  // namespace orven::test
