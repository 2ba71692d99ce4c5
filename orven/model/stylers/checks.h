#pragma once

#include <span>

#include "orven/model/stylers/styler.h"

namespace orven {

/// The first of `order` that is enabled and whose interval of that type divides `position`, which is in thousandths of
/// an arc-second; an interval below 1 takes no part. False, with `type` untouched, when there is none.
bool alignedTickType(const ORVENGeogBorderTickDefCol& ticks, std::span<const BORDER_ENUM::TICK_TYPE> order,
                     long position, BORDER_ENUM::HEMISPHERE_TYPE hemisphere, BORDER_ENUM::TICK_TYPE& type);

/// The checks of a standard styler that compare a value with the rest of its style and with the size of its chart, and
/// the alignment of the graticule with the ticks. They write their messages, each with a line feed, into the log of
/// the editing call under way, and never show the box.
///
/// Intervals and positions are thousandths of an arc-second; lengths, offsets and distances millimetres on the chart.
class StandardStyleChecks {
public:
    StandardStyleChecks(const ORVENGeogStandardBorderStyle& style, const ORVENSpatialDataSet& dataSet,
                        const ChartExtent& extent, ORVENUString* log)
        : style_(style), dataSet_(dataSet), extent_(extent), log_(log) {}

    /// Raises each graticule interval to its smallest tick interval, and moves one that no tick type divides onto one
    /// that fits the ticks. Nothing happens while the graticule, the ticks or the ticks of a direction are off.
    /// Logs nothing; true.
    bool alignGraticuleWithTicks() const;
    /// The largest tick type, picture-frame first, whose interval divides `position`.
    bool getTickAlignment(long position, BORDER_ENUM::HEMISPHERE_TYPE hemisphere, BORDER_ENUM::TICK_TYPE& type) const;
    /// A graticule interval that the ticks divide, or that divides the first larger tick interval. Returns 0.
    long adjustGraticuleToTicks(long interval, BORDER_ENUM::HEMISPHERE_TYPE hemisphere, long& result) const;
    /// A divisor of `interval` near `value`; 1 when there is none to look for.
    static long calcCommonDenominator(long value, long interval);

    /// The neatline's box in millimetres on the chart. Returns 0.
    long getNeatCoverMMOnMap(double& minX, double& minY, double& maxX, double& maxY) const;
    /// How far apart on the chart two graduations `delta` apart lie next to a point given in degrees; 0 when either
    /// can't be projected.
    double distanceFromNeatCorner(double lat, double lon, long delta, BORDER_ENUM::HEMISPHERE_TYPE hemisphere) const;

    /// Advises that a neatline label clear the longest tick and stay inside the picture frame. True.
    bool validateLabelOffset(double offset) const;
    /// Checks a new length for a tick type against the others and the picture frame. It doesn't set the length, but
    /// moves the lengths of switched-off elements out of its way. A negative length gives false.
    bool checkNewTickLength(BORDER_ENUM::TICK_TYPE type, double length) const;
    /// Refuses a minimum label spacing below the map's resolution, where there are no ticks, or beyond the neatline.
    bool validateMinLabelSpacing(double minSpacing) const;
    /// Proposes a spacing of labels, the same in both directions, that keeps them at least `minSpacing` apart near the
    /// corners; the graticule's intervals when no candidate fits. Returns 0.
    long defaultLabelSpacing(double minSpacing, long (&spacing)[2]) const;

private:
    const ORVENGeogBorderTickDef& tick(BORDER_ENUM::TICK_TYPE type) const { return style_.getTickDefCol()[type]; }
    bool isOn(BORDER_ENUM::TICK_TYPE type) const { return tick(type).isEnabled(); }
    long intervalOf(BORDER_ENUM::TICK_TYPE type, BORDER_ENUM::HEMISPHERE_TYPE hemisphere) const {
        return tick(type).getInterval(hemisphere);
    }
    /// Changes the length of a tick type that is switched off.
    void setLength(BORDER_ENUM::TICK_TYPE type, double length) const;
    void log(const char* message) const { appendLine(log_, message); }
    /// The smaller of the larger spacings near the two corners, in each direction that has ticks `delta` apart.
    double cornerSpacing(long delta) const;

    const ORVENGeogStandardBorderStyle& style_;
    const ORVENSpatialDataSet& dataSet_;
    const ChartExtent& extent_;
    ORVENUString* log_;
};

}  // namespace orven
