/*
 * Draws a chart's grid in a style chosen from a grid style file, and returns the style's name. A
 * copy of the style is fitted to the sheet's neatline and chart angle before the grid is created
 * from it. After drawing, the extents of the labels are added to sheet.occupied, so that a scale
 * bar drawn later keeps clear of them.
 */
#include "orven/grid/drawing_tool.h"
#include "orven/grid/files/factory.h"
#include "sheet.h"

ORVENUString drawGrid(const InputFile& file, Sheet& sheet, const ORVENCompoundDrawingTool& view) {
    ORVENGeogGridFactory styles;
    bool isReadOnly = false;
    file.check(styles.open(file.path, isReadOnly), "reading the grid styles");
    ORVENArray<ORVENUString> names;
    for (const ORVENGeographicGridDisplayAttributes* style : styles.getStyles().getStyles())
        names.push_back(style->getName());
    const ORVENGeographicGridDisplayAttributes* chosen = styles.getStyles().getStyle(file.keyAmong(names));
    file.check(chosen ? 0 : orven::status::kKeyNotFound, "choosing the grid style");

    // The grid is cut to the chart's own neatline, curved as the border draws it, and its labels read on the page.
    ORVENGeographicGridDisplayAttributes style = *chosen;
    const orven::Extent extent = orven::Extent::of(sheet.neatline);
    style.setGridNeatlineXY(sheet.neatline);
    // The order is top, bottom, right, left.
    style.setCorners(extent.max.y, extent.min.y, extent.max.x, extent.min.x);
    style.setGridSourceAngle(sheet.map->getCoordSystem().getChartAngle());

    long status = 0;
    const auto grid =
        ORVENGeographicGrid::create(*sheet.map, *sheet.map->getCover(), ORVENTextualAttributes(), &style, status);
    file.check(status, "creating the grid");
    bool drawn = false;
    file.check(ORVENGeographicGridDrawingTool(view).display(*grid, false, drawn, nullptr), "drawing the grid");

    // One list for each edge of the chart.
    ORVENGeographicGrid::OwnedLabels labels[4];
    grid->getLabels(labels);
    for (const auto& edge : labels) {
        for (const auto& label : edge) {
            ORVENLaidOutText laidOut;
            // A label that can't be laid out has no extent to add, so it is passed over without
            // failing the grid.
            if (label->generateLayout(sheet.map->mmOnMapToUserFactor(), laidOut)) continue;
            sheet.occupied.include({laidOut.extent.minX, laidOut.extent.minY});
            sheet.occupied.include({laidOut.extent.maxX, laidOut.extent.maxY});
        }
    }
    return style.getName();
}
