#pragma once

#include "orven/grid/grid.h"
#include "orven/platform/canvas/drawing_tool.h"

/// Draws a grid: it has the grid work out its lines, or its crosses and ticks, and its labels at every call.
class ORVENGeographicGridDrawingTool : public ORVENDrawingTool {
public:
    explicit ORVENGeographicGridDrawingTool(const ORVENCompoundDrawingTool& compound) : ORVENDrawingTool(compound) {}

    ORVENDrawingTool* newCopy() const override { return new ORVENGeographicGridDrawingTool(*this); }
    /// Draws with the given attributes, else the grid's own, else the grids' shared default; 400027 when they are no
    /// grid attributes. The pen is the attributes' at their line weight, scaled from the data set's scale to the
    /// display scale unless they are of constant size, and in the selection colour when `selected`. The first failure
    /// of the canvas to draw a line ends the drawing with its status; what it answers for a label is not collected.
    /// A tool made without a compound drawing tool draws nothing and gives -1.
    long display(const ORVENSpatialObject& object, bool selected, bool& drawn,
                 const ORVENDisplayAttributes* attributes) const override;

    /// Draws every label of the list at the display scale. Returns 0.
    long displayLabelGeometry(const ORVENCompoundDrawingTool& tool, const ORVENSList<ORVENName*>& labels,
                              const ORVENGeographicGridDisplayAttributes& attributes, bool selected,
                              const ORVENSpatialDataSet& dataSet, double displayScale) const;

protected:
    /// For a host's own tool that draws by other means: it has no canvas.
    ORVENGeographicGridDrawingTool() = default;
    ORVENGeographicGridDrawingTool(const ORVENGeographicGridDrawingTool&) = default;

private:
    ORVENGeographicGridDrawingTool& operator=(const ORVENGeographicGridDrawingTool&) = delete;
};
