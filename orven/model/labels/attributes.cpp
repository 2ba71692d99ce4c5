/*
 * Gives the fixed English words for label positions, as references to static strings that stay
 * valid after the call.
 */
#include "orven/model/labels/attributes.h"

const ORVENUString& CLabelPosAttr::getLabelOrientationText(LABEL_ORIENTATION orientation) const {
    static const ORVENUString parallel = "Parallel", perpendicular = "Perpendicular";
    return orientation == PARALLEL ? parallel : perpendicular;
}

const ORVENUString& CLabelPosAttr::getLabelPosVerText(LABEL_VERT_POS position) const {
    static const ORVENUString above = "Above", centre = "Centre", below = "Below";
    // A value that is neither ABOVE nor BELOW reads as Centre.
    return position == ABOVE ? above : position == BELOW ? below : centre;
}
