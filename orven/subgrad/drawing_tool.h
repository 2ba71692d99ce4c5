#pragma once

#include "orven/platform/canvas/drawing_tool.h"
#include "orven/subgrad/subgrad.h"

/// Draws what a graduation has made: its baseline, ticks and labels, each where its definition is enabled. Pens are
/// scaled from the data set's scale to the display scale unless the display attributes are of constant size.
class ORVENSubGradDrawingTool : public ORVENDrawingTool {
public:
    explicit ORVENSubGradDrawingTool(const ORVENCompoundDrawingTool& compound) : ORVENDrawingTool(compound) {}

    ORVENDrawingTool* newCopy() const override { return new ORVENSubGradDrawingTool(*this); }
    /// The attributes are the object's own when none are given. An object that is no graduation gives -1, and one
    /// without a data set `status::kNoDataSet`. What the canvas answers is not collected; `drawn` stays false.
    long display(const ORVENSpatialObject& object, bool selected, bool& drawn,
                 const ORVENDisplayAttributes* attributes) const override;

protected:
    ORVENSubGradDrawingTool(const ORVENSubGradDrawingTool&) = default;

private:
    long displayTickLabels(const ORVENSubGrad::NameList& labels, double displayScale) const;
};
