/*
 * Stores the settings of a line and returns them as given, without checking them against any
 * range.
 */
#pragma once

#include "orven/platform/graphics/colour.h"

inline namespace ORVENPP_3_12_0 {

/// How a line is drawn. A new pen is black, solid and 0.1 mm thick, with butt caps and mitred joins.
class ORVENPen : public ORVENObject {
public:
    enum CapStyle : int { CAP_BUTT, CAP_PROJECTED, CAP_ROUND };
    enum JoinStyle : int { JOIN_ROUND, JOIN_MITRE, JOIN_BEVEL };
    // Numbered from 1, unlike the other two enums, so 0 is not a line style.
    enum LineStyle : int { SOLID = 1, DASH, DOT };

    // Don't keep the reference across setColour(), which may free the colour it refers to.
    const ORVENColour& getColour() const { return *colour_; }
    // Takes a copy, so the caller's colour need not outlive the pen.
    void setColour(const ORVENColour& colour) { colour_ = colour.newCopy(); }
    /// Millimetres.
    double getThickness() const { return thickness_; }
    void setThicknessMM(double thickness) { thickness_ = thickness; }
    CapStyle getCapStyle() const { return capStyle_; }
    void setCapStyle(CapStyle style) { capStyle_ = style; }
    JoinStyle getJoinStyle() const { return joinStyle_; }
    void setJoinStyle(JoinStyle style) { joinStyle_ = style; }
    LineStyle getLineStyle() const { return lineStyle_; }
    void setLineStyle(LineStyle style) { lineStyle_ = style; }

private:
    // Starts out non-null because getColour() dereferences it unchecked. Copies of a pen can share
    // the colour, as it is immutable.
    std::shared_ptr<const ORVENColour> colour_ = ORVENColour::black();
    double thickness_ = 0.1;
    CapStyle capStyle_ = CAP_BUTT;
    JoinStyle joinStyle_ = JOIN_MITRE;
    LineStyle lineStyle_ = SOLID;
};

}  // namespace ORVENPP_3_12_0
