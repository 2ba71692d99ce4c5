#pragma once

#include "orven/platform/text/text.h"

inline namespace ORVENPP_3_12_0 {

/// A text as it lies on the chart, in data-set units. Measuring and drawing both start from this.
struct ORVENLaidOutText {
    struct Glyph {
        const orven::Typeface* typeface;
        unsigned index;
        /// Its place in the text, which has its font and so its colour.
        size_t character;
        /// The left end of its baseline.
        double x, y;
        /// Radians, counter-clockwise.
        double angle;
        double emSize;
    };
    struct Box {
        double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;

        double width() const { return maxX - minX; }
        double height() const { return maxY - minY; }
    };

    ORVENArray<Glyph> glyphs;
    /// The upright box around each glyph's cell, which is its advance wide and its line high.
    ORVENArray<Box> boxes;
    /// The upright box around all of them.
    Box extent;
    /// The line on which the text's box stands, in reading direction and as long as the text is wide.
    orven::Polyline path;
};

/// Where a text goes. A text's box is its advance wide and ascent plus descent high.
class ORVENTextLayout : public ORVENObject {
public:
    virtual ORVENType<ORVENTextLayout> newCopy() const = 0;

    /// `unitsPerMM` turns the font sizes into data-set units.
    virtual long generateLayout(const ORVENText& text, double unitsPerMM, ORVENLaidOutText& result) const = 0;
};

/// A straight text at an anchor point.
class ORVENPointJustLayout final : public ORVENTextLayout {
public:
    /// The part of the box that lies at the anchor.
    enum H_Placement : int { H_LEFT, H_CENTRE, H_RIGHT };
    enum V_Placement : int { V_TOP = 3, V_BOTTOM = 4 };

    /// The angle is in degrees, counter-clockwise. The box starts with its bottom left corner at the anchor.
    explicit ORVENPointJustLayout(const orven::Point& anchor = {0.0, 0.0}, double angle = 0.0)
        : anchor_(anchor), angle_(angle) {}

    ORVENType<ORVENTextLayout> newCopy() const override { return std::make_unique<ORVENPointJustLayout>(*this); }
    long generateLayout(const ORVENText& text, double unitsPerMM, ORVENLaidOutText& result) const override;

    double getAngle() const { return angle_; }
    void setJustification(H_Placement placement) { horizontal_ = placement; }
    void setJustification(V_Placement placement) { vertical_ = placement; }

private:
    orven::Point anchor_;
    double angle_;
    H_Placement horizontal_ = H_LEFT;
    V_Placement vertical_ = V_BOTTOM;
};

/// A text along a path. Its box stands on the path, on the left of its direction, and goes on straight where the path
/// is too short.
class ORVENCurvedLayout final : public ORVENTextLayout {
public:
    enum Placement : int { AT_START = 2, AT_END = 4 };
    /// A straight text follows the chord of its path.
    enum CurveType : int { STRAIGHT, CURVED };

    explicit ORVENCurvedLayout(orven::Polyline controlPoints = {}) : points_(std::move(controlPoints)) {}

    ORVENType<ORVENTextLayout> newCopy() const override { return std::make_unique<ORVENCurvedLayout>(*this); }
    /// Fails without a control point.
    long generateLayout(const ORVENText& text, double unitsPerMM, ORVENLaidOutText& result) const override;

    const orven::Polyline& getControlPoints() const { return points_; }
    void setJustification(Placement justification) { justification_ = justification; }
    void setCurveType(CurveType type) { curveType_ = type; }
    /// Turns the path counter-clockwise about its first point.
    void rotateBy(double degrees);

private:
    orven::Polyline points_;
    Placement justification_ = AT_START;
    CurveType curveType_ = CURVED;
};

/// A placed label: a text with its layout.
class ORVENName : public ORVENObject {
public:
    ORVENName(ORVENText text, const ORVENTextLayout& layout) : text_(std::move(text)), layout_(layout.newCopy()) {}
    ORVENName(const ORVENName& other) : ORVENObject(other), text_(other.text_), layout_(other.layout_->newCopy()) {}
    ORVENName& operator=(const ORVENName& other) { return *this = ORVENName(other); }
    ORVENName& operator=(ORVENName&&) = default;

    const ORVENText& getText() const { return text_; }
    const ORVENTextLayout& getLayout() const { return *layout_; }
    long generateLayout(double unitsPerMM, ORVENLaidOutText& result) const {
        return layout_->generateLayout(text_, unitsPerMM, result);
    }

private:
    ORVENText text_;
    ORVENType<ORVENTextLayout> layout_;
};

}  // namespace ORVENPP_3_12_0

namespace orven {

struct TextSize {
    double width = 0.0;
    double height = 0.0;
};

/// The size of a text's box in data-set units; zero for a text that cannot be laid out.
TextSize measureText(const ORVENText& text, double unitsPerMM);

}  // namespace orven
