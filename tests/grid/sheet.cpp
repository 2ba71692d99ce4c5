/*
 * Builds a grid from a neatline and an interval, and hands back its lines and label texts as plain
 * values that a test can compare. The constructor fills the style, and each query makes a new grid
 * from the map and the style as it then is, so a test may change the style between calls. Points
 * and texts are copied out before the owning lists that hold the grid's objects go out of scope.
 */
#include "tests/grid/sheet.h"

namespace orven::test {

Polyline rectangle(double left, double bottom, double right, double top) {
    // The first point is repeated to close the ring: rectangle(0, 0, 2, 1) gives (0, 0), (0, 1),
    // (2, 1), (2, 0), (0, 0).
    return {{left, bottom}, {left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

GridSheet::GridSheet(const Polyline& neatline, double interval) {
    const Extent extent = Extent::of(neatline);
    style.setGridNeatlineXY(neatline);
    // The order is top, bottom, right, left.
    style.setCorners(extent.max.y, extent.min.y, extent.max.x, extent.min.x);
    style.setInterval(Attributes::X, interval);
    style.setInterval(Attributes::Y, interval);
}

ORVENSpoTType<ORVENGeographicGrid> GridSheet::grid() const {
    long result = -1;
    // create takes a map that isn't const, hence the cast in this const method.
    auto made = ORVENGeographicGrid::create(const_cast<ORVENMap&>(map), ORVENCover(map.getCoordSystem(), 0, 0, 1, 1),
                                            ORVENTextualAttributes(), &style, result);
    EXPECT_EQ(result, 0);
    return made;
}

std::vector<Polyline> GridSheet::pointsOf(const ORVENGeographicGrid::RawLines& lines) {
    std::vector<Polyline> points;
    for (const ORVENLineGeometry* line : lines) points.push_back(line->getPoints());
    return points;
}

std::vector<Polyline> GridSheet::xLines(double offset) const {
    OwningList<ORVENLineGeometry> lines;
    EXPECT_EQ(grid()->getXLines(style, lines.items(), offset), 0);
    return pointsOf(lines.items());
}

std::vector<Polyline> GridSheet::yLines(double offset) const {
    OwningList<ORVENLineGeometry> lines;
    EXPECT_EQ(grid()->getYLines(style, lines.items(), offset), 0);
    return pointsOf(lines.items());
}

std::vector<Polyline> GridSheet::crosses() const {
    OwningList<ORVENLineGeometry> lines;
    EXPECT_EQ(grid()->getMakeCrosses(style, lines.items()), 0);
    return pointsOf(lines.items());
}

std::vector<Polyline> GridSheet::ticks(long* status) const {
    OwningList<ORVENLineGeometry> lines;
    const long result = grid()->getTicks(style, lines.items());
    // The result goes to the caller instead of an expectation, so a test can also examine a call
    // that fails.
    if (status) *status = result;
    return pointsOf(lines.items());
}

std::array<std::vector<std::string>, 4> GridSheet::labelTexts(long* status) const {
    OwningLists<ORVENName, 4> labels;
    const long result = grid()->makeNeatlineLabelGeom(style, labels.lists(), style.getGridNeatlineXY());
    if (status) *status = result;
    std::array<std::vector<std::string>, 4> texts;
    for (size_t list = 0; list < 4; ++list) {
        for (const ORVENName* label : labels[list]) texts[list].push_back(label->getText().getString().utf8());
    }
    return texts;
}

}  // namespace orven::test
