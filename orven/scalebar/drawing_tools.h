#pragma once

#include "orven/platform/canvas/drawing_tool.h"
#include "orven/scalebar/regular.h"
#include "orven/scalebar/sliding.h"

/// Draws a regular bar from what it stores, turned about its origin by its angle. Pens are scaled from the data set's
/// scale to the display scale unless the display attributes are of constant size; the dicing pen never is.
///
/// A selected bar has its lines and captions in the selection colour. The attributes come from the caller, else from
/// the bar, else the regular bars' defaults.
class ORVENScaleBarRegularDrawingTool : public ORVENDrawingTool {
public:
    explicit ORVENScaleBarRegularDrawingTool(const ORVENCompoundDrawingTool& compound) : ORVENDrawingTool(compound) {}

    ORVENDrawingTool* newCopy() const override { return new ORVENScaleBarRegularDrawingTool(*this); }
    /// Gives the first status of drawing a text, or of a caption's justification; -1 for an object that is no regular
    /// bar. `drawn` stays false.
    long display(const ORVENSpatialObject& object, bool selected, bool& drawn,
                 const ORVENDisplayAttributes* attributes) const override;

protected:
    ORVENScaleBarRegularDrawingTool(const ORVENScaleBarRegularDrawingTool&) = default;

private:
    long displayLabels(const ORVENScaleBarRegular& bar, const ORVENDisplayAttributes* attributes, bool selected) const;
    long displayDicing(const ORVENScaleBarRegular& bar, const ORVENPen& pen) const;
};

/// Draws the line lists of a sliding bar as they stand, which its bar never fills: a sliding bar shows nothing.
class ORVENScaleBarSlidingDrawingTool : public ORVENDrawingTool {
public:
    explicit ORVENScaleBarSlidingDrawingTool(const ORVENCompoundDrawingTool& compound) : ORVENDrawingTool(compound) {}

    ORVENDrawingTool* newCopy() const override { return new ORVENScaleBarSlidingDrawingTool(*this); }
    /// Returns 0, or -1 for an object that is no scale bar.
    long display(const ORVENSpatialObject& object, bool selected, bool& drawn,
                 const ORVENDisplayAttributes* attributes) const override;

protected:
    ORVENScaleBarSlidingDrawingTool(const ORVENScaleBarSlidingDrawingTool&) = default;
};
