#pragma once

#include "orven/model/stylers/styler.h"

/// The styler of polar charts. Besides the shared calls it edits the picture frame, the neatline labels, the half,
/// full and extended ticks and the two ticking lines: index 0 the ticking meridians, index 1 the ticking parallels.
///
/// Its corners are held in XY.
class ORVENGeogArcticBorderStyler : public ORVENGeogBorderStyler {
public:
    /// Takes the corners and their XY extent, and a new arctic style.
    ORVENGeogArcticBorderStyler(const ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners);
    ORVENGeogArcticBorderStyler(const ORVENGeogArcticBorderStyler&) = default;
    ORVENGeogArcticBorderStyler& operator=(const ORVENGeogArcticBorderStyler&) = default;

    ORVENGeogArcticBorderStyler* newCopy() const override { return new ORVENGeogArcticBorderStyler(*this); }
    /// Takes the latitude and longitude extent, then the corners and their XY extent. A failure gives its status; that
    /// of the latitude and longitude extent shows no box.
    long resetBorderCorners(const ORVENBorderCorners& corners, ORVENUString& log) const override;
    long resetStyle(const ORVENGeogBorderStyle& given, ORVENUString& log) const override;
    ORVENGeogBorderStyle::STYLE_TYPE getStyleType() const override { return ORVENGeogBorderStyle::ARCTIC; }

    /// Advises when the neatline labels are on, which follow the graticule.
    bool disableGrat(ORVENUString& log) const override;
    using ORVENGeogBorderStyler::disablePicFrame;
    using ORVENGeogBorderStyler::enablePicFrame;

    virtual bool enableNeatlineLabels(bool isOn, const ORVENGeogArcticBorderNeatlineLabelDef& def,
                                      ORVENUString& log) const;
    bool enableNeatlineLabels(ORVENUString& log) const override;
    bool disableNeatlineLabels(ORVENUString& log) const override;

    /// Takes the collection, except for a kind of tick that its own call refuses: that kind keeps its definition, and
    /// the result is false.
    bool setTickDefCol(const ORVENGeogBorderTickDefCol& ticks, ORVENUString& log) const;
    /// Refuses ticks whose two intervals are both not above 0.
    bool enableHalfTicks(bool isOn, const ORVENGeogBorderTickDef& def, ORVENUString& log) const;
    bool enableExtTicks(bool isOn, const ORVENGeogBorderTickDef& def, ORVENUString& log) const;
    /// Refuses a length not above 0, then two intervals that are both not above 0.
    bool enableFullTicks(bool isOn, const ORVENGeogBorderTickDef& def, ORVENUString& log) const;
    bool enableHalfTicks(ORVENUString& log) const { return switchOnTicks(BORDER_ENUM::HALF_TICK, log); }
    bool enableFullTicks(ORVENUString& log) const { return switchOnTicks(BORDER_ENUM::FULL_TICK, log); }
    bool enableExtTicks(ORVENUString& log) const { return switchOnTicks(BORDER_ENUM::EXTENDED_TICK, log); }
    bool disableHalfTicks(ORVENUString& log) const { return switchOffTicks(BORDER_ENUM::HALF_TICK, log); }
    bool disableFullTicks(ORVENUString& log) const { return switchOffTicks(BORDER_ENUM::FULL_TICK, log); }
    bool disableExtTicks(ORVENUString& log) const { return switchOffTicks(BORDER_ENUM::EXTENDED_TICK, log); }
    bool disableAllTicks(ORVENUString& log) const;

    /// Switches the current ticking line on. An index other than 0 or 1 is refused, here and below.
    virtual bool enableTickingLines(const long& index, ORVENUString& log) const;
    /// Takes the definition, switched on or off as it is.
    virtual bool enableTickingLines(const long& index, const ORVENGeogBorderTickingLineDef& def,
                                    ORVENUString& log) const;
    virtual bool disableTickingLines(const long& index, ORVENUString& log) const;

    /// Gives `style` ticking lines for the chart, both on: each the line through the centre of the corners and the two
    /// lines halfway from there to the edges beside it. The system must tell latitude and longitude; one that can't
    /// gives 200005, and any failure leaves the style as it was.
    static long makeDefaultTickingLines(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                        ORVENGeogArcticBorderStyle& style);

private:
    /// The check of one kind of tick; the definition is stored when it passes.
    bool enableTicks(BORDER_ENUM::TICK_TYPE type, bool isOn, const ORVENGeogBorderTickDef& def) const;
    bool switchOnTicks(BORDER_ENUM::TICK_TYPE type, ORVENUString& log) const;
    bool switchOffTicks(BORDER_ENUM::TICK_TYPE type, ORVENUString& log) const;
    /// The owned style, as the arctic style that it is.
    ORVENGeogArcticBorderStyle& arcticStyle() const { return static_cast<ORVENGeogArcticBorderStyle&>(*style); }
};
