#pragma once

#include "orven/platform/coordinates/unit.h"
#include "orven/platform/graphics/pen.h"
#include "orven/platform/text/layout.h"

class ORVENScaleBar;

/// A caption of a scale bar: the text above the bar (top caption) or below it (bottom caption).
///
/// Offsets are millimetres on the chart, positions data-set units. The bar that holds the caption is only referred to.
class ORVENScaleBarLabel {
public:
    enum Justification : int { CENTRE, RIGHT, LEFT };
    enum LabelType : int { TOP_CAPTION, BOTTOM_CAPTION };

    /// The text "Caption".
    ORVENScaleBarLabel() = default;
    /// The text "Top Caption" or "Bottom Caption", or "Unknown ORVENScaleBarLabel Type" for another value.
    explicit ORVENScaleBarLabel(LabelType type);
    /// Neither the name nor the position is taken over.
    ORVENScaleBarLabel(const ORVENScaleBarLabel& other);
    /// Takes over the position too, but not the name.
    const ORVENScaleBarLabel& operator=(const ORVENScaleBarLabel& other) {
        copy(other);
        return *this;
    }
    virtual ~ORVENScaleBarLabel() = default;

    void copy(const ORVENScaleBarLabel& other);

    /// Also moves the caption's x to the bar's end or origin, when it belongs to a bar that has its lines. Returns 0.
    const long setJust(Justification just);
    /// Stores the justification only. Returns 0.
    const long setLabelJust(Justification just);
    Justification getJust() const { return just_; }
    const long setLabelType(LabelType type);
    LabelType getLabelType() const { return labelType_; }

    void setLabelPos(const orven::Point& position) { labelPos_ = position; }
    const orven::Point& getLabelPos() const { return labelPos_; }
    /// The font's colour.
    void setColour(const ORVENColour& colour) { font_.setColour(colour); }
    const ORVENColour& getColour() const { return font_.getColour(); }
    void setFont(const ORVENFont2& font) { font_ = font; }
    const ORVENFont2& getFont() const { return font_; }
    void setLabel(ORVENUString label) { label_ = std::move(label); }
    const ORVENUString& getLabel() const { return label_; }
    void setName(const ORVENUString& name) { name_ = name; }
    const ORVENUString& getName() const { return name_; }
    void setScaleBar(const ORVENScaleBar* bar) { scaleBar_ = bar; }
    const ORVENScaleBar* getScaleBar() const { return scaleBar_; }
    void enable(bool isEnabled) { enabled_ = isEnabled; }
    bool isEnabled() const { return enabled_; }
    /// Millimetres between the bar's outer line and the caption.
    void setLabelYOffset(double offset) { labelYOffset_ = offset; }
    double getLabelYOffset() const { return labelYOffset_; }

    /// The caption at its position, unturned; the caller owns it.
    const ORVENName* getTextInformation() const;

private:
    bool enabled_ = true;
    double labelYOffset_ = 5.0;
    ORVENFont2 font_;
    Justification just_ = CENTRE;
    orven::Point labelPos_{0.0, 0.0};
    const ORVENScaleBar* scaleBar_ = nullptr;
    ORVENUString label_ = "Caption";
    ORVENUString name_;
    LabelType labelType_ = TOP_CAPTION;
};

/// The unit of a scale bar's lengths, and the unit labels at both ends of the bar.
class ORVENScaleBarUnits {
public:
    ORVENScaleBarUnits() { font_.setColour(ORVENRGBColour(0, 0, 0)); }
    ORVENScaleBarUnits(const ORVENScaleBarUnits&) = default;
    ORVENScaleBarUnits& operator=(const ORVENScaleBarUnits&) = default;
    virtual ~ORVENScaleBarUnits() = default;

    void copy(const ORVENScaleBarUnits& other) { *this = other; }

    /// Element 0 is left of the bar, element 1 right of it.
    void setUnitsPos(const orven::Polyline& positions) { unitsPos_ = positions; }
    const orven::Polyline& getUnitsPos() const { return unitsPos_; }
    void setFont(const ORVENFont2& font) { font_ = font; }
    const ORVENFont2& getFont() const { return font_; }
    void setScaleBar(const ORVENScaleBar* bar) { scaleBar_ = bar; }
    const ORVENScaleBar* getScaleBar() const { return scaleBar_; }
    void enable(bool isEnabled) { enabled_ = isEnabled; }
    bool isEnabled() const { return enabled_; }

    /// What the lengths are measured in. The key is kept apart: setting one leaves the other.
    void setUnitScaler(const ORVENUnitScaler& scaler) { unitScaler_ = scaler; }
    const ORVENUnitScaler getUnitScaler() const { return unitScaler_; }
    /// The unit's label as the files name it, such as "nm".
    void setUnitKey(const ORVENUString& key) { unitKey_ = key; }
    const ORVENUString& getUnitKey() const { return unitKey_; }
    /// Millimetres between each end of the bar and its unit label.
    void setXOffset(double offset) { xOffset_ = offset; }
    double getXOffset() const { return xOffset_; }

    /// The unit scaler's label, in one string that all units objects share and every call overwrites.
    const ORVENUString& getUnitsText() const;

private:
    bool enabled_ = true;
    double xOffset_ = 8.0;
    ORVENFont2 font_;
    orven::Polyline unitsPos_{{0.0, 0.0}, {0.0, 0.0}};
    const ORVENScaleBar* scaleBar_ = nullptr;
    ORVENUnitScaler unitScaler_;
    ORVENUString unitKey_ = "m";
};

/// The major section of a bar, or its subdivided minor section. Lengths and spacings are ground distances in the bar's
/// unit; a long-tick spacing of 0 or less means no long ticks.
class ORVENScaleBarSection {
public:
    enum SectionType : int { MAJOR, MINOR };

    /// A minor section is 1000 long with ticks every 100 and labels every 1000; any other 5000, 1000 and 5000.
    explicit ORVENScaleBarSection(SectionType type);
    ORVENScaleBarSection(const ORVENScaleBarSection&) = default;
    ORVENScaleBarSection& operator=(const ORVENScaleBarSection&) = default;
    virtual ~ORVENScaleBarSection() = default;

    void copy(const ORVENScaleBarSection& other) { *this = other; }

    void setLength(double length) { length_ = length; }
    double getLength() const { return length_; }
    void setTickSpacing(double spacing) { tickSpacing_ = spacing; }
    double getTickSpacing() const { return tickSpacing_; }
    void setLabelSpacing(double spacing) { labelSpacing_ = spacing; }
    double getLabelSpacing() const { return labelSpacing_; }
    void setLongTickSpacing(double spacing) { longTickSpacing_ = spacing; }
    double getLongTickSpacing() const { return longTickSpacing_; }

    /// The tick pen's thickness in millimetres.
    void setLineThickness(const double& thickness) { pen_.setThicknessMM(thickness); }
    double getLineThickness() const { return pen_.getThickness(); }

    /// Kept for the files: neither the geometry nor the drawing asks it.
    virtual void enable(const bool& isEnabled) { enabled_ = isEnabled; }
    bool isEnabled() const { return enabled_; }
    /// Whether a regular bar fills the section's intervals with its dicing pattern.
    virtual void enableDicing(const bool& isDicing) { dicing_ = isDicing; }
    bool isDicing() const { return dicing_; }

    void setFont(const ORVENFont2& font) { font_ = font; }
    const ORVENFont2& getFont() const { return font_; }
    void setPen(const ORVENPen& pen) { pen_ = pen; }
    const ORVENPen& getPen() const { return pen_; }
    /// The label colour, which is the font's.
    void setColour(const ORVENColour& colour) { font_.setColour(colour); }
    const ORVENColour& getColour() const { return font_.getColour(); }
    /// The tick colour, which is the pen's.
    void setTickColour(const ORVENColour& colour) { pen_.setColour(colour); }
    const ORVENColour& getTickColour() const { return pen_.getColour(); }

    void setSectionType(SectionType type) { sectionType_ = type; }
    SectionType getSectionType() const { return sectionType_; }
    void setScaleBar(const ORVENScaleBar* bar) { scaleBar_ = bar; }
    const ORVENScaleBar* getScaleBar() const { return scaleBar_; }

    /// The labels' number of decimals, and whether they keep trailing zeros (non-zero) or drop them.
    void setPrecision(short precision) { precision_ = precision; }
    short getPrecision() const { return precision_; }
    void setTrailingZeros(short trailingZeros) { trailingZeros_ = trailingZeros; }
    short getTrailingZeros() const { return trailingZeros_; }
    /// Whether labels are written with fraction characters, such as 2½.
    void enableDecimalToCharFraction(bool isEnabled) { decimalToCharFraction_ = isEnabled; }
    bool isDecimalToCharFraction() const { return decimalToCharFraction_; }

private:
    bool enabled_ = true;
    bool dicing_ = true;
    double length_;
    double tickSpacing_;
    double labelSpacing_;
    double longTickSpacing_ = 0.0;
    ORVENPen pen_;
    ORVENFont2 font_;
    short precision_ = 0;
    short trailingZeros_ = 0;
    SectionType sectionType_;
    bool decimalToCharFraction_ = false;
    const ORVENScaleBar* scaleBar_ = nullptr;
};
