#pragma once

#include "orven/scalebar/regular.h"
#include "orven/scalebar/sliding.h"
#include "tests/support/charts.h"

namespace orven::test {

/// The values of a regular bar that the tests change, each with a plain default.
struct RegularBar {
    ORVENScaleBarSection major{ORVENScaleBarSection::MAJOR};
    ORVENScaleBarSection minor{ORVENScaleBarSection::MINOR};
    ORVENScaleBarUnits units;
    ORVENScaleBarLabel top{ORVENScaleBarLabel::TOP_CAPTION};
    ORVENScaleBarLabel bottom{ORVENScaleBarLabel::BOTTOM_CAPTION};
    Point origin{0.0, 0.0};
    /// Millimetres.
    double width = 2.0, labelYOffset = 1.0, longTick = 1.5, shortTick = 1.0;
    double scalingLatitude = 0.0;
    bool appendUnits = false, leftOfOrigin = false, minorPosition = true;
    ORVENScaleBar::Placement scaleInCaption = ORVENScaleBar::NONE;
    ORVENScaleBarRegular::Pattern pattern = ORVENScaleBarRegular::NONE;
    double angle = 0.0;
    ORVENPen pen, dicingPen;
    CGlobalLabelDef symbols;

    /// On the data set's cover.
    ORVENSpoTType<ORVENScaleBarRegular> create(ORVENSpatialDataSet& dataSet, long& status) const;
    /// The same, which must succeed.
    ORVENSpoTType<ORVENScaleBarRegular> create(ORVENSpatialDataSet& dataSet) const;
};

ORVENScaleBarUnits unitsIn(const char* label);

/// A section of that length with ticks and labels at those spacings.
ORVENScaleBarSection section(ORVENScaleBarSection::SectionType type, double length, double tickSpacing,
                             double labelSpacing, double longTickSpacing = 0.0);

/// The x of each tick's foot.
std::vector<double> feetOf(const ORVENScaleBar::Lines& ticks);

}  // namespace orven::test
