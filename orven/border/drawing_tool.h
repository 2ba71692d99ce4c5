#pragma once

#include "orven/border/geometry.h"
#include "orven/model/styles/style.h"
#include "orven/platform/canvas/drawing_tool.h"

/// Draws a border with the pens of its style, scaled from the data set's scale to the display scale.
class ORVENGeogBorderDrawingTool : public ORVENDrawingTool {
public:
    explicit ORVENGeogBorderDrawingTool(const ORVENCompoundDrawingTool& compound) : ORVENDrawingTool(compound) {}

    ORVENDrawingTool* newCopy() const override { return new ORVENGeogBorderDrawingTool(*this); }
    /// Makes the geometry when it is not up to date, and returns the status of that; what the canvas answers is not
    /// collected. An object that is no border gives -1. Neither `selected` nor the attributes change the drawing.
    long display(const ORVENSpatialObject& object, bool selected, bool& drawn,
                 const ORVENDisplayAttributes* attributes) const override;

protected:
    ORVENGeogBorderDrawingTool(const ORVENGeogBorderDrawingTool&) = default;

    // Every line and label passes through these. A list stops at its first failure.

    virtual long displayLineGeometry(const ORVENLineGeometry& line, ORVENSpatialDataSet& dataSet, bool selected,
                                     bool& drawn, const ORVENCompoundDrawingTool& tool,
                                     const ORVENGeogBorderLineDef& def) const;
    virtual long displayLineGeometry(const orven::LineList& lines, ORVENSpatialDataSet& dataSet, bool selected,
                                     bool& drawn, const ORVENCompoundDrawingTool& tool,
                                     const ORVENGeogBorderLineDef& def) const;
    /// A label has its own fonts and colours; the definition is there for derived tools.
    virtual long displayLabelGeometry(const ORVENName& label, ORVENSpatialDataSet& dataSet, bool selected, bool& drawn,
                                      const ORVENCompoundDrawingTool& tool, const ORVENGeogBorderLabelDef& def) const;
    virtual long displayLabelGeometry(const orven::LabelList& labels, ORVENSpatialDataSet& dataSet, bool selected,
                                      bool& drawn, const ORVENCompoundDrawingTool& tool,
                                      const ORVENGeogBorderLabelDef& def) const;

    long displayStandardBorder(ORVENSpatialDataSet* dataSet, const ORVENGeogBorderGeometry& geometry,
                               const ORVENGeogStandardBorderStyle& style, bool selected, bool& drawn,
                               const ORVENDisplayAttributes* attributes) const;
    long displayArcticBorder(ORVENSpatialDataSet* dataSet, const ORVENGeogBorderGeometry& geometry,
                             const ORVENGeogArcticBorderStyle& style, bool selected, bool& drawn,
                             const ORVENDisplayAttributes* attributes) const;
    long displayStripBorder(ORVENSpatialDataSet* dataSet, const ORVENGeogBorderGeometry& geometry,
                            const ORVENGeogStripBorderStyle& style, bool selected, bool& drawn,
                            const ORVENDisplayAttributes* attributes) const;

private:
    struct Pass;
};
