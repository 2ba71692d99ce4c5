/*
 * Sets up the styler of strip charts and edits its neatline labels, which share one definition
 * instead of having one per edge. Changes are made on a copy of that definition and written back
 * to the owned strip style.
 */
#include "orven/model/stylers/strip_styler.h"

ORVENGeogStripBorderStyler::ORVENGeogStripBorderStyler(const ORVENSpatialDataSet& dataSet,
                                                       const ORVENBorderCorners& corners)
    : ORVENGeogBorderStyler(dataSet, corners, ORVENGeogBorderStyle::STRIP) {
    style = std::make_unique<ORVENGeogStripBorderStyle>();
    // `this->` is needed because the parameter `corners` hides the method of that name; the
    // styler's own corners are converted, not the caller's.
    this->corners().convertToXY(system());
}

long ORVENGeogStripBorderStyler::resetStyle(const ORVENGeogBorderStyle& given, ORVENUString& log) const {
    const LogLease lease(*this, log);
    return assignStyle(given, stripStyle());
}

long ORVENGeogStripBorderStyler::resetBorderCorners(const ORVENBorderCorners& corners, ORVENUString& log) const {
    const LogLease lease(*this, log);
    return resetCornersOnLatLon(corners);
}

bool ORVENGeogStripBorderStyler::enableNeatlineLabels(bool isOn, const ORVENGeogStripBorderNeatlineLabelDef& def,
                                                      ORVENUString& log) const {
    const LogLease lease(*this, log);
    // Only advice: without a graticule the labels are still stored and the result is still true.
    if (!stripStyle().isGratDefEnabled()) logMessage("Set up graticule before setting up neatline labels");
    ORVENGeogStripBorderNeatlineLabelDef own = def;
    own.enable(isOn);
    stripStyle().setNeatLabelDef(own);
    return true;
}

bool ORVENGeogStripBorderStyler::enableNeatlineLabels(ORVENUString& log) const {
    // Reuses the stored definition, so the graticule advice applies here as well.
    return enableNeatlineLabels(true, stripStyle().getNeatLabelDef(), log);
}

bool ORVENGeogStripBorderStyler::disableNeatlineLabels(ORVENUString& log) const {
    const LogLease lease(*this, log);
    ORVENGeogStripBorderNeatlineLabelDef def = stripStyle().getNeatLabelDef();
    // Clears just the flag, so enabling without a definition later brings back the same labels.
    def.enable(false);
    stripStyle().setNeatLabelDef(def);
    return true;
}
