/*
 * Passes the symbols and hemisphere type given to a tick definition on to its degree, minute and
 * second labels.
 */
#include "orven/subgrad/definitions.h"

using namespace orven;
using namespace BORDER_ENUM;

SubGradLabelDef::SubGradLabelDef() {
    CLabelPosAttr position = getLabelPosition();
    position.annotateInside(false);
    setLabelPosition(position);
}

SubGradTickDef::SubGradTickDef(HEMISPHERE_TYPE type) : hemiType_(type) {
    // Indexed by section, so the entries must stand in the order degrees, minutes, seconds.
    constexpr long kIntervals[] = {kDegree, kMinute, 6 * kSecond};
    for (const LABEL_SECTION section : {DEGREES, MINUTES, SECONDS}) {
        labelDefs_[section].setInterval(kIntervals[section]);
        labelDefs_[section].setLabelSection(section);
        labelDefs_[section].setHemiType(type);
    }
}

void SubGradTickDef::setLocalSettings(const CGlobalLabelDef& symbols) {
    localSettings_ = symbols;
    for (SubGradLabelDef& def : labelDefs_) def.setLocalSettings(symbols);
}

void SubGradTickDef::setHemiType(HEMISPHERE_TYPE type) {
    hemiType_ = type;
    for (SubGradLabelDef& def : labelDefs_) def.setHemiType(type);
}

void SubGradTickDef::setLabelDef(LABEL_SECTION section, const SubGradLabelDef& def) {
    labelDefs_[section] = def;
    // Needed after the copy, which brings the argument's section along; the argument's hemisphere
    // type stays as it came.
    labelDefs_[section].setLabelSection(section);
}
