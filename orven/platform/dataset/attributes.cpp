/*
 * Copies display attributes whole, unset overrides included, and hands out the pen recoloured
 * while the stored one stays unchanged.
 */
#include "orven/platform/dataset/attributes.h"

long ORVENDisplayAttributes::assign(const ORVENDisplayAttributes& source, int) {
    *this = source;
    return orven::status::kOk;
}

long ORVENDisplayAttributes::getPen(ORVENPen& pen, const ORVENColour& colour) const {
    ORVENPen coloured = pen_;
    coloured.setColour(colour);
    pen = coloured;
    return orven::status::kOk;
}
