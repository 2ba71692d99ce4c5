#pragma once

#include "orven/model/stylers/styler.h"

/// The styler of strip and small-craft charts. Besides the shared calls it edits the picture frame and the neatline
/// labels; a strip border has no ticks, dicing, corner or paper-size labels. None of its calls refuses.
///
/// Its corners are held in XY.
class ORVENGeogStripBorderStyler : public ORVENGeogBorderStyler {
public:
    /// Takes the corners and their XY extent, and a new strip style.
    ORVENGeogStripBorderStyler(const ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners);
    ORVENGeogStripBorderStyler(const ORVENGeogStripBorderStyler&) = default;
    ORVENGeogStripBorderStyler& operator=(const ORVENGeogStripBorderStyler&) = default;

    ORVENGeogStripBorderStyler* newCopy() const override { return new ORVENGeogStripBorderStyler(*this); }
    /// Takes the latitude and longitude extent, then the corners and their XY extent. A failure gives its status; that
    /// of the latitude and longitude extent shows no box.
    long resetBorderCorners(const ORVENBorderCorners& corners, ORVENUString& log) const override;
    long resetStyle(const ORVENGeogBorderStyle& given, ORVENUString& log) const override;
    ORVENGeogBorderStyle::STYLE_TYPE getStyleType() const override { return ORVENGeogBorderStyle::STRIP; }

    using ORVENGeogBorderStyler::disablePicFrame;
    using ORVENGeogBorderStyler::enablePicFrame;

    // The neatline-label calls show no box.

    /// Advises on labels for a graticule that is off.
    virtual bool enableNeatlineLabels(bool isOn, const ORVENGeogStripBorderNeatlineLabelDef& def,
                                      ORVENUString& log) const;
    bool enableNeatlineLabels(ORVENUString& log) const override;
    bool disableNeatlineLabels(ORVENUString& log) const override;

private:
    /// The owned style, as the strip style that it is.
    ORVENGeogStripBorderStyle& stripStyle() const { return static_cast<ORVENGeogStripBorderStyle&>(*style); }
};
