#pragma once

#include "orven/model/stylers/checks.h"

/// The styler of standard charts. Besides the shared calls it edits the picture frame, the dicing, the four kinds of
/// tick, the neatline labels of each edge, the corner labels and the paper-size label, and has stricter graticule and
/// neatline-frame calls.
///
/// The neatline-label checks use the latitude and longitude extent of the last `resetBorderCorners`; until the host
/// calls it, that extent is 0.
class ORVENGeogStandardBorderStyler : public ORVENGeogBorderStyler {
public:
    /// Takes the corners and their XY extent, and a new standard style.
    ORVENGeogStandardBorderStyler(const ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners);
    ORVENGeogStandardBorderStyler(const ORVENGeogStandardBorderStyler&) = default;
    ORVENGeogStandardBorderStyler& operator=(const ORVENGeogStandardBorderStyler&) = default;

    ORVENGeogStandardBorderStyler* newCopy() const override { return new ORVENGeogStandardBorderStyler(*this); }
    /// Takes the corners as latitudes and longitudes, and an XY extent that takes in the bulge of the south and north
    /// edges. A failure gives its status and a message without a line feed. Shows the box only on failure.
    long resetBorderCorners(const ORVENBorderCorners& corners, ORVENUString& log) const override;
    long resetStyle(const ORVENGeogBorderStyle& given, ORVENUString& log) const override;
    ORVENGeogBorderStyle::STYLE_TYPE getStyleType() const override { return ORVENGeogBorderStyle::STANDARD; }

    /// Advises where ticks of any kind, switched on or not, would reach beyond the frame.
    bool enablePicFrame(bool isOn, const ORVENGeogBorderPicFrameDef& def, ORVENUString& log) const;
    bool enablePicFrame(ORVENUString& log) const;
    bool disablePicFrame(ORVENUString& log) const;
    /// Refuses an interval not above 0; advises on the neatline frames and the full ticks that dicing needs.
    bool enableDicing(bool isOn, const ORVENGeogBorderDicingDef& def, ORVENUString& log) const;
    bool enableDicing(ORVENUString& log) const;
    bool disableDicing(ORVENUString& log) const;

    // The tick calls take no log, check nothing and show no box. They return true.

    bool setTickDefCol(const ORVENGeogBorderTickDefCol& ticks) const;
    bool enablePicFrameTicks(bool isOn, const ORVENGeogBorderTickDef& def) const;
    bool enableExtTicks(bool isOn, const ORVENGeogBorderTickDef& def) const;
    bool enableFullTicks(bool isOn, const ORVENGeogBorderTickDef& def) const;
    /// `adjacent` keeps the half ticks to the interval next to each solid graticule line.
    bool enableHalfTicks(bool isOn, const ORVENGeogBorderTickDef& def, const bool& adjacent) const;
    bool enablePicFrameTicks() const { return switchTicks(BORDER_ENUM::PIC_FRAME_TICK, true); }
    bool enableExtTicks() const { return switchTicks(BORDER_ENUM::EXTENDED_TICK, true); }
    bool enableFullTicks() const { return switchTicks(BORDER_ENUM::FULL_TICK, true); }
    bool enableHalfTicks() const { return switchTicks(BORDER_ENUM::HALF_TICK, true); }
    bool disablePicFrameTicks() const { return switchTicks(BORDER_ENUM::PIC_FRAME_TICK, false); }
    bool disableExtTicks() const { return switchTicks(BORDER_ENUM::EXTENDED_TICK, false); }
    bool disableFullTicks() const { return switchTicks(BORDER_ENUM::FULL_TICK, false); }
    bool disableHalfTicks() const { return switchTicks(BORDER_ENUM::HALF_TICK, false); }
    bool disableAllTicks() const;
    /// One for enabled full ticks and one for enabled half ticks.
    long getNumOfNeatFramesAllowed() const;

    /// Advises on a number of frames outside 0 to 2, and on the dicing and ticks that frames go with.
    bool enableNeatlineFrames(bool isOn, const ORVENGeogBorderNeatlineDef& def, ORVENUString& log) const override;
    bool enableNeatlineFrames(ORVENUString& log) const override;
    /// Refuses an interval below 1, and a graticule with neither full nor pecked lines.
    bool enableGrat(bool isOn, const ORVENGeogBorderGratDef& def, ORVENUString& log) const override;
    bool enableGrat(ORVENUString& log) const override;
    bool disableGrat(ORVENUString& log) const override;

    /// The labels of one edge, 0 to 4. Refuses an edge out of range and a label interval below 1; advises on the
    /// full-label check positions, when full labels are off, and on the offset. Gives `isOn` when it applies the
    /// change.
    virtual bool enableNeatlineLabels(long edge, bool isOn, const ORVENGeogStandardBorderNeatlineLabelDef& def,
                                      ORVENUString& log) const;
    /// Edges 0 to 3; the result of the last.
    bool enableNeatlineLabels(ORVENUString& log) const override;
    bool disableNeatlineLabels(ORVENUString& log) const override;

    // The corner-label calls show no box.

    /// The definition of a corner, 0 to 4; one out of range is refused.
    bool enableCornerLabels(BORDER_ENUM::BORDER_EDGE corner, bool isOn, const ORVENGeogBorderCornerLabelDef& def,
                            ORVENUString& log) const;
    /// All five.
    bool enableCornerLabels(ORVENUString& log) const;
    bool disableCornerLabels(ORVENUString& log) const;

    bool enablePaperSizeLabel(const CPaperSizeLabel& label, bool isOn, ORVENUString& log) const;
    bool disablePaperSizeLabel(ORVENUString& log) const;

    /// See `orven::StandardStyleChecks::alignGraticuleWithTicks`.
    bool alignGraticuleWithTicks() const { return checks().alignGraticuleWithTicks(); }

private:
    /// The owned style, as the standard style that it is.
    ORVENGeogStandardBorderStyle& standardStyle() const { return static_cast<ORVENGeogStandardBorderStyle&>(*style); }
    orven::StandardStyleChecks checks() const { return {standardStyle(), dataSet(), extent(), log()}; }
    bool switchTicks(BORDER_ENUM::TICK_TYPE type, bool isOn) const;
    bool storeTicks(BORDER_ENUM::TICK_TYPE type, bool isOn, const ORVENGeogBorderTickDef& def) const;
    void switchCornerLabels(bool isOn) const;
};
