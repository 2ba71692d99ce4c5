#pragma once

#include "orven/model/definitions/line_defs.h"
#include "orven/model/labels/attributes.h"
#include "orven/model/labels/symbols.h"

/// A kind of label: how it is written, with which symbols, and where it sits.
class ORVENGeogBorderLabelDef : public ORVENGeogBorderDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    virtual void setAllFonts(const ORVENFont2& font);
    virtual void setAllColours(const ORVENColour& colour);
    virtual void setFont(const BORDER_ENUM::LABEL_SECTION& section, const ORVENFont2& font) {
        labelFormat_.setFont(section, font);
    }
    /// Sets all four sections.
    virtual void setFont(const ORVENFont2& font) { setAllFonts(font); }
    virtual void setColour(const BORDER_ENUM::LABEL_SECTION& section, const ORVENColour& colour);
    /// Sets the degrees section only.
    virtual void setColour(const ORVENColour& colour) { setColour(BORDER_ENUM::DEGREES, colour); }
    virtual const ORVENFont2& getFont(BORDER_ENUM::LABEL_SECTION section) const {
        return labelFormat_.getFont(section);
    }
    virtual const ORVENFont2& getFont() const { return getFont(BORDER_ENUM::DEGREES); }
    virtual const ORVENColour& getColour(BORDER_ENUM::LABEL_SECTION section) const {
        return getFont(section).getColour();
    }
    virtual const ORVENColour& getColour() const { return getColour(BORDER_ENUM::DEGREES); }

    const CLabelFormatAttr& getLabelFormat() const { return labelFormat_; }
    void setLabelFormat(const CLabelFormatAttr& format) { labelFormat_ = format; }
    void setLabelFormat(ORVENCoordUtil::LATLON format) { labelFormat_.setFormat(format); }
    long getPrecision() const { return labelFormat_.getPrecision(); }
    void setPrecision(long precision) { labelFormat_.setPrecision(precision); }
    bool isLeadingZeros() const { return labelFormat_.isLeadingZero(); }
    void setLeadingZeros(bool isOn) { labelFormat_.enableLeadingZero(isOn); }
    bool isTrailingZeros() const { return labelFormat_.isTrailingZero(); }
    void setTrailingZeros(bool isOn) { labelFormat_.enableTrailingZero(isOn); }

    const CLabelPosAttr& getLabelPosition() const { return labelPosition_; }
    void setLabelPosition(const CLabelPosAttr& position) { labelPosition_ = position; }
    const double& getOffsetFromNeatline() const { return labelPosition_.getOffsetFromNeatline(); }
    void setOffsetFromNeatline(const double& offset) { labelPosition_.setOffsetFromNeatline(offset); }
    const double& getOffsetFromLine() const { return labelPosition_.getOffsetFromLine(); }
    void setOffsetFromLine(const double& offset) { labelPosition_.setOffsetFromLine(offset); }

    const CGlobalLabelDef& getLocalSettings() const { return localSettings_; }
    void setLocalSettings(const CGlobalLabelDef& symbols) { localSettings_ = symbols; }

    /// Whether labels of that type carry their hemisphere letter.
    bool areHemiMarksEnabled(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return hemiMarks_[type]; }
    void enableHemiMarks(const BORDER_ENUM::HEMISPHERE_TYPE& type, const bool& isOn) { hemiMarks_[type] = isOn; }

private:
    CLabelFormatAttr labelFormat_;
    CGlobalLabelDef localSettings_;
    CLabelPosAttr labelPosition_;
    std::array<bool, 2> hemiMarks_{};
};

/// The latitude and longitude written inside a corner of a standard border.
class ORVENGeogBorderCornerLabelDef : public ORVENGeogBorderLabelDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    /// `NO_CORNER` has no switch: it is never enabled.
    bool isCornerEnabled(const BORDER_ENUM::BORDER_CORNER& corner) const {
        return (cornerEnabled_ & bitOf(corner)) != 0;
    }
    void enableCorner(const BORDER_ENUM::BORDER_CORNER& corner) { cornerEnabled_ |= bitOf(corner); }
    void disableCorner(const BORDER_ENUM::BORDER_CORNER& corner) { cornerEnabled_ &= ~bitOf(corner); }
    void enableAllCorners() { cornerEnabled_ = 0b1111; }
    void disableAllCorners() { cornerEnabled_ = 0; }
    /// Despite its name, true as soon as one corner is enabled.
    bool areAllCornersEnabled() const { return cornerEnabled_ != 0; }

    BORDER_ENUM::BORDER_ROUND_RULE getRoundRule() const { return roundRule_; }
    void setRoundRule(BORDER_ENUM::BORDER_ROUND_RULE rule) { roundRule_ = rule; }
    /// The distance along the edge from the corner: the label position's offset from the line.
    const double& getTouchOffset() const { return getOffsetFromLine(); }
    void setTouchOffset(const double& offset) { setOffsetFromLine(offset); }
    const double& getNeatlineOffset() const { return getOffsetFromNeatline(); }
    void setNeatlineOffset(const double& offset) { setOffsetFromNeatline(offset); }

private:
    static unsigned bitOf(BORDER_ENUM::BORDER_CORNER corner) {
        return corner >= BORDER_ENUM::SW && corner <= BORDER_ENUM::SE ? 1u << corner : 0u;
    }

    unsigned cornerEnabled_ = 0;
    BORDER_ENUM::BORDER_ROUND_RULE roundRule_ = BORDER_ENUM::ROUND_NEAREST;
};

namespace orven {

/// The spacing of the labels along an edge, and of those among them that are written in full.
class LabelIntervals {
public:
    const long& getInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return interval_[type]; }
    void setInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type, const long& interval) { interval_[type] = interval; }
    const long& getFullLabelInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type) const {
        return fullLabelInterval_[type];
    }
    void setFullLabelInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type, const long& interval) {
        fullLabelInterval_[type] = interval;
    }
    const bool& areFullLabelsEnabled() const { return fullLabelsEnabled_; }

protected:
    std::array<long, 2> fullLabelCheckPosition_{};
    bool fullLabelsEnabled_ = false;

private:
    std::array<long, 2> interval_{30 * kSecond, 30 * kSecond};
    std::array<long, 2> fullLabelInterval_{kMinute, kMinute};
};

}  // namespace orven

/// The labels along one edge of a standard border.
class ORVENGeogStandardBorderNeatlineLabelDef : public ORVENGeogBorderLabelDef, public orven::LabelIntervals {
public:
    ORVENGeogStandardBorderNeatlineLabelDef() = default;
    /// Copies take the enabled flag last, through the virtual `isEnabled` and `enable`.
    ORVENGeogStandardBorderNeatlineLabelDef(const ORVENGeogStandardBorderNeatlineLabelDef& other);
    ORVENGeogStandardBorderNeatlineLabelDef& operator=(const ORVENGeogStandardBorderNeatlineLabelDef& other);

    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    BORDER_ENUM::OFFSET_REFERENCE getOffsetReferenceId() const { return offsetReferenceId_; }
    void setOffsetReferenceId(BORDER_ENUM::OFFSET_REFERENCE reference) { offsetReferenceId_ = reference; }
    /// The clearance between a label and the ends of the tick that is cut for it.
    double getMargin() const { return margin_; }
    void setMargin(const double& margin) { margin_ = margin; }
    /// The position that is written in full on an edge where no other label shows its degrees.
    const long& getFullLabelCheckPosition(const BORDER_ENUM::HEMISPHERE_TYPE& type) const {
        return fullLabelCheckPosition_[type];
    }
    void setFullLabelCheckPosition(const BORDER_ENUM::HEMISPHERE_TYPE& type, const long& position) {
        fullLabelCheckPosition_[type] = position;
    }
    void enableFullLabels(const bool& isOn) { fullLabelsEnabled_ = isOn; }

private:
    BORDER_ENUM::OFFSET_REFERENCE offsetReferenceId_ = BORDER_ENUM::FROM_NEATLINE;
    double margin_ = 0.0;
};

/// The labels along a strip border's graticule lines.
class ORVENGeogStripBorderNeatlineLabelDef : public ORVENGeogBorderLabelDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    /// A set of `LABEL_SECTION` bits.
    const int& getLabelSectionsRequired() const { return labelSectionsRequired_; }
    void setLabelSectionsRequired(const int& sections) { labelSectionsRequired_ = sections; }

private:
    int labelSectionsRequired_ = bitOf(BORDER_ENUM::DEGREES) | bitOf(BORDER_ENUM::MINUTES);
};

/// The labels of an arctic border's graticule, chosen apart for longitudes and latitudes.
class ORVENGeogArcticBorderNeatlineLabelDef : public ORVENGeogBorderLabelDef {
public:
    ORVENGeogArcticBorderNeatlineLabelDef() = default;
    /// Copies take the enabled flag last, through the virtual `isEnabled` and `enable`.
    ORVENGeogArcticBorderNeatlineLabelDef(const ORVENGeogArcticBorderNeatlineLabelDef& other);
    ORVENGeogArcticBorderNeatlineLabelDef& operator=(const ORVENGeogArcticBorderNeatlineLabelDef& other);

    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    /// A set of `LABEL_SECTION` bits; the empty set means no labels of that type.
    const int& getLabelSections(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return labelSections_[type]; }
    void setLabelSections(const BORDER_ENUM::HEMISPHERE_TYPE& type, const int& sections) {
        labelSections_[type] = sections;
    }
    bool isSectionEnabled(const BORDER_ENUM::HEMISPHERE_TYPE& type, const int& anyOf) const {
        return (labelSections_[type] & anyOf) != 0;
    }
    /// For labels beside the neatline: on which side of it they stand.
    bool isLabelInside(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return labelInside_[type]; }
    void enableLabelInside(const BORDER_ENUM::HEMISPHERE_TYPE& type, const bool& isOn) { labelInside_[type] = isOn; }
    /// Whether the labels follow their graticule lines, and not the neatline.
    bool isLabelAlongLine(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return labelAlongLine_[type]; }
    void enableLabelAlongLine(const BORDER_ENUM::HEMISPHERE_TYPE& type, const bool& isOn) {
        labelAlongLine_[type] = isOn;
    }

private:
    std::array<int, 2> labelSections_{bitOf(BORDER_ENUM::DEGREES), bitOf(BORDER_ENUM::DEGREES)};
    std::array<bool, 2> labelInside_{};
    std::array<bool, 2> labelAlongLine_{};
};

/// A general neatline label definition. It is there for hosts: no style holds one.
class ORVENGeogBorderNeatlineLabelDef : public ORVENGeogBorderLabelDef, public orven::LabelIntervals {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    /// An offset of its own, apart from that of the label position.
    const double& getOffsetFromNeatline() const { return offsetFromNeatline_; }
    void setOffsetFromNeatline(const double& offset) { offsetFromNeatline_ = offset; }
    const long& getFullLabelCheckPos(const BORDER_ENUM::HEMISPHERE_TYPE& type) const {
        return fullLabelCheckPosition_[type];
    }
    void setFullLabelCheckPost(const BORDER_ENUM::HEMISPHERE_TYPE& type, const long& position) {
        fullLabelCheckPosition_[type] = position;
    }
    void enableFullLabels() { fullLabelsEnabled_ = true; }
    void disableFullLabels() { fullLabelsEnabled_ = false; }

private:
    double offsetFromNeatline_ = 6.75;
};

/// The size of the neatline on paper, written near a corner in a font of its own.
/// `newCopy` and the colour operations see only the label-definition part.
class CPaperSizeLabel : public ORVENGeogBorderLabelDef {
public:
    enum Units : int { MILLIMETERS, INCHES };
    /// A vertical label follows the corner's meridian, and its two offsets change roles.
    enum Orientation : int { HORIZONTAL, VERTICAL };

    /// Takes over the font, the unit, the location and the orientation, and nothing else.
    void copy(const CPaperSizeLabel& other);

    using ORVENGeogBorderLabelDef::getFont;
    using ORVENGeogBorderLabelDef::setFont;
    const ORVENFont2& getFont() const override { return font_; }
    void setFont(const ORVENFont2& font) override { font_ = font; }

    double getHorOffset() const { return getOffsetFromLine(); }
    void setHorOffset(double offset) { setOffsetFromLine(offset); }
    double getVertOffset() const { return getOffsetFromNeatline(); }
    void setVertOffset(double offset) { setOffsetFromNeatline(offset); }
    Units getUnit() const { return unit_; }
    void setUnit(Units unit) { unit_ = unit; }
    ORVENUString getUnitText() const { return unit_ == MILLIMETERS ? "MILLIMETERS" : unit_ == INCHES ? "INCHES" : ""; }
    /// `NO_CORNER` gives no label.
    BORDER_ENUM::BORDER_CORNER getLocation() const { return location_; }
    void setLocation(BORDER_ENUM::BORDER_CORNER corner) { location_ = corner; }
    Orientation getOrientation() const { return orientation_; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }

private:
    ORVENFont2 font_;
    Units unit_ = MILLIMETERS;
    BORDER_ENUM::BORDER_CORNER location_ = BORDER_ENUM::SE;
    Orientation orientation_ = HORIZONTAL;
};
