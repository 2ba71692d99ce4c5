/*
 * Names, sets up and copies the kinds of border style. A style is built from the base down: the
 * base constructor switches on the neatline and takes the name, then each kind adds its picture
 * frame. Assignment runs down the same hierarchy, and the copy constructors rest on it, so a field
 * left out of the matching `operator=` is lost in every copy. The name is held both in the style
 * and in its scope, and the setters bring the two into line.
 */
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

// The delegated constructor leaves the scope unnamed; `setName` then gives the default name to
// both style and scope.
ORVENGeogBorderStyle::ORVENGeogBorderStyle(const STYLE_TYPE& type) : ORVENGeogBorderStyle(type, {}, CGlobalLabelDef()) {
    setName(defaultNameOf(type));
}

ORVENGeogBorderStyle::ORVENGeogBorderStyle(const STYLE_TYPE&, const ORVENUString& name, const CGlobalLabelDef& symbols)
    : localSettings_(symbols), name_(name) {
    neatlineDef_.enable(true);
    neatlineDef_.setNumOfFrames(0);
}

ORVENGeogBorderStyle& ORVENGeogBorderStyle::operator=(const ORVENGeogBorderStyle& other) {
    ORVENObject::operator=(other);
    name_ = other.name_;
    styleScope_ = other.styleScope_;
    gratDef_ = other.gratDef_;
    neatlineDef_ = other.neatlineDef_;
    specialLatDef_ = other.specialLatDef_;
    neatlineMethod_ = other.neatlineMethod_;
    localSettings_ = other.localSettings_;
    return *this;
}

void ORVENGeogBorderStyle::initPicFrame() {
    picFrameDef_.setMinDistFromNeatline(12.0);
    picFrameDef_.enable(true);
}

long ORVENGeogBorderStyle::setName(ORVENUString name) const {
    name_ = std::move(name);
    return styleScope_.setStyleName(name_);
}

long ORVENGeogBorderStyle::setStyleScope(const ORVENGeogBorderStyleScope& scope) const {
    styleScope_ = scope;
    // The copied scope brought its own name along, so the style's name is put back over it.
    return styleScope_.setStyleName(name_);
}

void ORVENGeogStandardBorderStyle::setLocalSettings(const CGlobalLabelDef& symbols) {
    for (auto& def : neatLabelDefs_) def.setLocalSettings(symbols);
    for (auto& def : cornerLabelDefs_) def.setLocalSettings(symbols);
    paperSizeLabel_.setLocalSettings(symbols);
    localSettings_ = symbols;
}

ORVENGeogStandardBorderStyle& ORVENGeogStandardBorderStyle::operator=(const ORVENGeogStandardBorderStyle& other) {
    ORVENGeogBorderStyle::operator=(other);
    copyPicFrameDef(other);
    dicingDef_ = other.dicingDef_;
    // A hand-written assignment assigns no base by itself: without this call the copy would keep
    // its old ticks.
    StyleTicks::operator=(other);
    neatLabelDefs_ = other.neatLabelDefs_;
    cornerLabelDefs_ = other.cornerLabelDefs_;
    paperSizeLabel_ = other.paperSizeLabel_;
    return *this;
}

bool ORVENGeogStandardBorderStyle::areHemiMarksEnabled(const HEMISPHERE_TYPE& type) const {
    const auto isMarked = [&](BORDER_EDGE edge) { return neatLabelDefs_[edge].areHemiMarksEnabled(type); };
    // One edge switched off is enough for false, and so is a type that is neither longitude nor
    // latitude.
    if (type == LONGITUDE) return isMarked(TOP) && isMarked(BOTTOM);
    return type == LATITUDE && isMarked(RIGHT) && isMarked(LEFT);
}

bool ORVENGeogStandardBorderStyle::isCornerLabelDefEnabled() const {
    return std::any_of(cornerLabelDefs_.begin(), cornerLabelDefs_.end(),
                       [](const auto& def) { return def.isEnabled(); });
}

ORVENGeogStripBorderStyle& ORVENGeogStripBorderStyle::operator=(const ORVENGeogStripBorderStyle& other) {
    ORVENGeogBorderStyle::operator=(other);
    copyPicFrameDef(other);
    neatLabelDef_ = other.neatLabelDef_;
    return *this;
}

ORVENGeogArcticBorderStyle::ORVENGeogArcticBorderStyle() : ORVENGeogBorderStyle(ARCTIC) {
    initPicFrame();
    ORVENGeogBorderGratDef graticule;
    // Full and pecked lines get the same spacing: 10 * 3,600,000 = 36,000,000 thousandths of an
    // arc-second for longitude, 18,000,000 for latitude.
    for (const auto& [type, interval] : {std::pair(LONGITUDE, 10 * kDegree), std::pair(LATITUDE, 5 * kDegree)}) {
        graticule.setInterval(type, interval);
        graticule.setPeckedInterval(type, interval);
    }
    setGratDef(graticule);
}

ORVENGeogArcticBorderStyle& ORVENGeogArcticBorderStyle::operator=(const ORVENGeogArcticBorderStyle& other) {
    ORVENGeogBorderStyle::operator=(other);
    copyPicFrameDef(other);
    StyleTicks::operator=(other);
    neatLabelDef_ = other.neatLabelDef_;
    tickingLineDefs_ = other.tickingLineDefs_;
    return *this;
}
