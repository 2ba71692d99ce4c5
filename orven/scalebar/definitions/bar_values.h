#pragma once

#include "orven/scalebar/regular.h"

namespace orven {

/// What the legacy and the XML definition record hold alike: the values of a bar, which the catalogues build it from.
/// Offsets and tick lengths are millimetres, latitudes and the angle degrees.
struct ScaleBarValues {
    ORVENUString key;
    /// Carried from the legacy record to the XML one; no bar takes it.
    bool displayUnits = true;
    bool appendUnits = false;
    /// No bar takes it either.
    ORVENScaleBar::Placement labelSide = ORVENScaleBar::TOP;
    double width = 0.0;
    double labelYOffset = 0.0;
    ORVENScaleBar::Placement scaleInCaption = ORVENScaleBar::NONE;

    // A regular bar's. The two dicing switches come from a bar and are in neither file.

    bool majorDicing = false, minorDicing = false;
    bool leftOfOrigin = false;
    bool minorPosition = true;
    ORVENScaleBarRegular::Pattern pattern = ORVENScaleBarRegular::NONE;
    double lengthLongTick = 0.0, lengthShortTick = 0.0;

    // A sliding bar's.

    double scalingLatitudeTop = 0.0, scalingLatitudeBottom = 0.0;
    ORVENUString topLatitudeLabel, bottomLatitudeLabel;

    /// Counter-clockwise.
    double angle = 0.0;
    ORVENScaleBarLabel topCaption{ORVENScaleBarLabel::TOP_CAPTION};
    ORVENScaleBarLabel bottomCaption{ORVENScaleBarLabel::BOTTOM_CAPTION};
    ORVENScaleBarSection major{ORVENScaleBarSection::MAJOR};
    ORVENScaleBarSection minor{ORVENScaleBarSection::MINOR};
    ORVENScaleBarUnits scaleBarUnits;
    ORVENGeogBorderStyleScope scope;
};

}  // namespace orven
