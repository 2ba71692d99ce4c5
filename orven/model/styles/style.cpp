#include "orven/model/styles/style.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

const char* defaultNameOf(ORVENGeogBorderStyle::STYLE_TYPE type) {
    switch (type) {
        case ORVENGeogBorderStyle::STANDARD: return "stdNoName";
        case ORVENGeogBorderStyle::STRIP: return "sccNoName";
        case ORVENGeogBorderStyle::ARCTIC: return "acNoName";
    }
    return "?NoName";
}

}  // namespace

ORVENGeogBorderStyle::ORVENGeogBorderStyle(const STYLE_TYPE& type) : ORVENGeogBorderStyle(type, {}, CGlobalLabelDef()) {
    setName(defaultNameOf(type));
}

ORVENGeogBorderStyle::ORVENGeogBorderStyle(const STYLE_TYPE&, const ORVENUString& name, const CGlobalLabelDef& symbols)
    : localSettings_(symbols), name_(name) {
    neatlineDef_.enable(true);
    neatlineDef_.setNumOfFrames(0);
    picFrameDef_.enable(true);
}

long ORVENGeogBorderStyle::setName(ORVENUString name) const {
    name_ = std::move(name);
    return styleScope_.setStyleName(name_);
}

long ORVENGeogBorderStyle::setStyleScope(const ORVENGeogBorderStyleScope& scope) const {
    styleScope_ = scope;
    return styleScope_.setStyleName(name_);
}

void ORVENGeogStandardBorderStyle::setLocalSettings(const CGlobalLabelDef& symbols) {
    for (auto& def : neatLabelDefs_) def.setLocalSettings(symbols);
    for (auto& def : cornerLabelDefs_) def.setLocalSettings(symbols);
    paperSizeLabel_.setLocalSettings(symbols);
    localSettings_ = symbols;
}

bool ORVENGeogStandardBorderStyle::areHemiMarksEnabled(const HEMISPHERE_TYPE& type) const {
    const auto isMarked = [&](BORDER_EDGE edge) { return neatLabelDefs_[edge].areHemiMarksEnabled(type); };
    if (type == LONGITUDE) return isMarked(TOP) && isMarked(BOTTOM);
    return type == LATITUDE && isMarked(RIGHT) && isMarked(LEFT);
}

bool ORVENGeogStandardBorderStyle::isCornerLabelDefEnabled() const {
    return std::any_of(cornerLabelDefs_.begin(), cornerLabelDefs_.end(),
                       [](const auto& def) { return def.isEnabled(); });
}

ORVENGeogArcticBorderStyle::ORVENGeogArcticBorderStyle() : ORVENGeogBorderStyle(ARCTIC) {
    ORVENGeogBorderGratDef graticule;
    for (const auto& [type, interval] : {std::pair(LONGITUDE, 10 * kDegree), std::pair(LATITUDE, 5 * kDegree)}) {
        graticule.setInterval(type, interval);
        graticule.setPeckedInterval(type, interval);
    }
    setGratDef(graticule);
}
