#pragma once

#include "orven/platform/canvas/canvas.h"
#include "orven/platform/dataset/feature.h"

inline namespace ORVENPP_3_12_0 {

/// What the drawing tools of one view share. The canvas must outlive it.
class ORVENCompoundDrawingTool {
public:
    /// `displayScale` is the denominator of the scale at which the chart is shown.
    ORVENCompoundDrawingTool(ORVENCanvas& canvas, double displayScale)
        : canvas_(&canvas), displayScale_(displayScale) {}

    ORVENCanvas& getCanvas() const { return *canvas_; }
    double getDisplayScale() const { return displayScale_; }
    /// Magenta until it is set.
    const ORVENColour& getSelectionColour() const { return *selectionColour_; }
    void setSelectionColour(const ORVENColour& colour) { selectionColour_ = colour.newCopy(); }

    /// What pen thicknesses are multiplied by: the data set's scale over the display scale, or 1 for attributes of
    /// constant size.
    double getPenFactor(const ORVENSpatialDataSet& dataSet, const ORVENDisplayAttributes* attributes = nullptr) const {
        return attributes && attributes->isConstantSize() ? 1.0 : dataSet.getScale() / displayScale_;
    }

    long drawLabel(const ORVENName& label) const { return canvas_->drawLabel(label, displayScale_); }

private:
    ORVENCanvas* canvas_;
    double displayScale_;
    std::shared_ptr<const ORVENColour> selectionColour_ = std::make_shared<ORVENRGBColour>(255, 0, 255);
};

/// Draws one kind of feature. The compound drawing tool must outlive it.
class ORVENDrawingTool : public ORVENObject {
public:
    /// The caller owns the copy.
    virtual ORVENDrawingTool* newCopy() const = 0;
    /// `attributes` may be null. `drawn` is for hosts that pass an object on from tool to tool.
    virtual long display(const ORVENSpatialObject& object, bool selected, bool& drawn,
                         const ORVENDisplayAttributes* attributes) const = 0;

    /// False for a tool made without one, which has nothing to draw on; the two getters below need one.
    bool hasDrawingTool() const { return compound_ != nullptr; }
    const ORVENCompoundDrawingTool& getDrawingTool() const { return *compound_; }
    ORVENCanvas& getCanvas() const { return compound_->getCanvas(); }

protected:
    ORVENDrawingTool() = default;
    explicit ORVENDrawingTool(const ORVENCompoundDrawingTool& compound) : compound_(&compound) {}

private:
    const ORVENCompoundDrawingTool* compound_ = nullptr;
};

}  // namespace ORVENPP_3_12_0

namespace orven {

/// A copy of `pen`, `factor` times as thick.
inline ORVENPen scaledPen(ORVENPen pen, double factor) {
    pen.setThicknessMM(pen.getThickness() * factor);
    return pen;
}

}  // namespace orven
