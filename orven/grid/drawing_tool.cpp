/*
 * Draws a grid in two passes: first its lines, or crosses and ticks, then its labels. `display`
 * settles the attributes and the pen, has the grid fill temporary lists with geometry, and passes
 * these to the canvas. A line that fails ends the call before any label is made.
 */
#include "orven/grid/drawing_tool.h"

using namespace orven;

namespace {

using Attributes = ORVENGeographicGridDisplayAttributes;

// Null attributes fall through to the next choice, but attributes of another kind don't: the cast
// then gives null, not the shared default, and `display` reports it.
const Attributes* attributesFor(const ORVENGeographicGrid& grid, const ORVENDisplayAttributes* given) {
    const ORVENDisplayAttributes* chosen = given ? given : grid.getDisplayAttributes();
    return chosen ? dynamic_cast<const Attributes*>(chosen) : &ORVENGeographicGrid::getDefaultDisplayAttributesS();
}

long drawLines(ORVENCanvas& canvas, const ORVENSList<ORVENLineGeometry*>& lines, const ORVENPen& pen) {
    for (const ORVENLineGeometry* line : lines) {
        if (const long result = canvas.drawLine(line->getPoints(), pen)) return result;
    }
    return status::kOk;
}

}  // namespace

long ORVENGeographicGridDrawingTool::display(const ORVENSpatialObject& object, bool selected, bool&,
                                             const ORVENDisplayAttributes* given) const {
    // Must come first, as the pen, the canvas and the scale below all come from the compound tool.
    if (!hasDrawingTool()) return status::kFailed;
    const auto* grid = dynamic_cast<const ORVENGeographicGrid*>(&object);
    if (!grid) return status::kNoDisplayAttributes;
    const Attributes* attributes = attributesFor(*grid, given);
    if (!attributes) return status::kNoDisplayAttributes;
    const ORVENSpatialDataSet* dataSet = grid->getSpatialDataSet();
    if (!dataSet) return status::kNoDataSet;

    ORVENPen pen;
    if (const long result = attributes->getPen(pen, attributes->getDisplayColour())) return result;
    pen.setThicknessMM(attributes->getLineWeight() * getDrawingTool().getPenFactor(*dataSet, attributes));
    // Follows `getPen`, so that the selection colour replaces the display colour.
    if (selected) pen.setColour(getDrawingTool().getSelectionColour());
    pen.setJoinStyle(ORVENPen::JOIN_MITRE);

    OwningList<ORVENLineGeometry> lines;
    // With both inner flags off the list stays empty: no line is drawn, yet the labels still are.
    if (attributes->useCrossTicks()) {
        if (attributes->useCrosses()) grid->getMakeCrosses(*attributes, lines.items());
        if (attributes->useTicks()) grid->getTicks(*attributes, lines.items());
    } else {
        // The lines of constant Y first.
        grid->getYLines(*attributes, lines.items(), 0.0);
        grid->getXLines(*attributes, lines.items(), 0.0);
    }
    if (const long result = drawLines(getCanvas(), lines.items(), pen)) return result;

    const bool isAnnotated = std::any_of(std::begin(Attributes::kEdges), std::end(Attributes::kEdges),
                                         [&](Attributes::BORDER_EDGE edge) { return attributes->isAnnotateOn(edge); });
    // Spares the label geometry when all four edges are off; one annotated edge is enough to go
    // on.
    if (!isAnnotated) return status::kOk;
    OwningLists<ORVENName, 4> labels;
    grid->makeNeatlineLabelGeom(*attributes, labels.lists(), attributes->getGridNeatlineXY());
    for (size_t list = 0; list < 4; ++list) {
        displayLabelGeometry(getDrawingTool(), labels[list], *attributes, selected, *dataSet,
                             getDrawingTool().getDisplayScale());
    }
    return status::kOk;
}

// The unnamed parameters play no part, so a selected grid's labels are drawn like any others. The
// canvas is that of the tool passed in.
long ORVENGeographicGridDrawingTool::displayLabelGeometry(const ORVENCompoundDrawingTool& tool,
                                                          const ORVENSList<ORVENName*>& labels, const Attributes&, bool,
                                                          const ORVENSpatialDataSet&, double displayScale) const {
    for (const ORVENName* label : labels) tool.getCanvas().drawLabel(*label, displayScale);
    return status::kOk;
}
