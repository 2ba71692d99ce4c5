#include "orven/model/stylers/strip_styler.h"

ORVENGeogStripBorderStyler::ORVENGeogStripBorderStyler(const ORVENSpatialDataSet& dataSet,
                                                       const ORVENBorderCorners& corners)
    : ORVENGeogBorderStyler(dataSet, corners, ORVENGeogBorderStyle::STRIP) {
    this->corners().convertToXY(system());
}

long ORVENGeogStripBorderStyler::resetStyle(const ORVENGeogBorderStyle& style, ORVENUString& log) const {
    const LogLease lease(*this, log);
    return assignStyle(style, style_);
}

long ORVENGeogStripBorderStyler::resetBorderCorners(const ORVENBorderCorners& corners, ORVENUString& log) const {
    const LogLease lease(*this, log);
    return resetCornersOnLatLon(corners);
}

bool ORVENGeogStripBorderStyler::enableNeatlineLabels(bool isOn, const ORVENGeogStripBorderNeatlineLabelDef& def,
                                                      ORVENUString& log) const {
    const LogLease lease(*this, log);
    if (!style_.isGratDefEnabled()) logMessage("Set up graticule before setting up neatline labels");
    ORVENGeogStripBorderNeatlineLabelDef own = def;
    own.enable(isOn);
    style_.setNeatLabelDef(own);
    return true;
}

bool ORVENGeogStripBorderStyler::enableNeatlineLabels(ORVENUString& log) const {
    return enableNeatlineLabels(true, style_.getNeatLabelDef(), log);
}

bool ORVENGeogStripBorderStyler::disableNeatlineLabels(ORVENUString& log) const {
    const LogLease lease(*this, log);
    ORVENGeogStripBorderNeatlineLabelDef def = style_.getNeatLabelDef();
    def.enable(false);
    style_.setNeatLabelDef(def);
    return true;
}
