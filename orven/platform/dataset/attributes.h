#pragma once

#include <optional>

#include "orven/platform/graphics/pen.h"
#include "orven/platform/strings/ustring.h"

inline namespace ORVENPP_3_12_0 {

/// What a host calls a feature. The library only carries it.
class ORVENTextualAttributes : public ORVENObject {
public:
    explicit ORVENTextualAttributes(const ORVENUString& featureCode = {}) : featureCode_(featureCode) {}

    const ORVENUString& getFeatureCode() const { return featureCode_; }

private:
    ORVENUString featureCode_;
};

/// How a feature is shown. The line weight and the display colour follow the pen until they are set apart from it.
class ORVENDisplayAttributes : public ORVENObject {
public:
    /// The caller owns the copy.
    virtual ORVENDisplayAttributes* newCopy() const { return new ORVENDisplayAttributes(*this); }
    /// Takes over what this class holds, whatever the class of `source`.
    virtual long assign(const ORVENDisplayAttributes& source, int = 0);

    const ORVENPen& getPen() const { return pen_; }
    /// A copy of the pen in the given colour.
    virtual long getPen(ORVENPen& pen, const ORVENColour& colour) const;
    void setPen(const ORVENPen& pen) { pen_ = pen; }

    /// Millimetres.
    double getLineWeight() const { return lineWeight_.value_or(pen_.getThickness()); }
    void setLineWeight(double weight) { lineWeight_ = weight; }
    const ORVENColour& getDisplayColour() const { return colour_ ? *colour_ : pen_.getColour(); }
    void setDisplayColour(const ORVENColour& colour) { colour_ = colour.newCopy(); }

    /// Whether lines keep their thickness when the chart is shown enlarged. They don't by default.
    virtual bool isConstantSize() const { return isConstantSize_; }
    void setConstantSize(bool isConstant) { isConstantSize_ = isConstant; }

private:
    ORVENPen pen_;
    std::optional<double> lineWeight_;
    std::shared_ptr<const ORVENColour> colour_;
    bool isConstantSize_ = false;
};

/// The display attributes of a feature that is made of lines.
class ORVENLineDisplayAttributes : public ORVENDisplayAttributes {
public:
    ORVENDisplayAttributes* newCopy() const override { return new ORVENLineDisplayAttributes(*this); }
};

}  // namespace ORVENPP_3_12_0
