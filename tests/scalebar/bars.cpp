/*
 * Builds regular scale bars, and the units and sections that go into them, from a few plain
 * values, so that a test names just what it changes.
 */
#include "tests/scalebar/bars.h"

namespace orven::test {

ORVENSpoTType<ORVENScaleBarRegular> RegularBar::create(ORVENSpatialDataSet& dataSet, long& status) const {
    // The arguments go by position, and width, labelYOffset, longTick, shortTick and
    // scalingLatitude are neighbours of one type: two of them swapped would still compile.
    return ORVENScaleBarRegular::create(dataSet, ORVENTextualAttributes(), origin, pen, top, bottom, major, minor,
                                        units, ORVENGeogBorderStyleScope(), width, labelYOffset, longTick, shortTick,
                                        scalingLatitude, appendUnits, leftOfOrigin, scaleInCaption, pattern, angle,
                                        dicingPen, minorPosition, symbols, status);
}

ORVENSpoTType<ORVENScaleBarRegular> RegularBar::create(ORVENSpatialDataSet& dataSet) const {
    // Starting at -1 shows that a successful create writes the 0 itself.
    long status = -1;
    auto bar = create(dataSet, status);
    EXPECT_EQ(status, 0);
    // EXPECT_EQ lets the test run on, so the exception is what keeps callers from using an empty
    // handle.
    if (!bar) throw std::runtime_error("no bar");
    return bar;
}

ORVENScaleBarUnits unitsIn(const char* label) {
    ORVENScaleBarUnits units;
    // The label must name a unit that ORVENUnit knows, as the result is used at once.
    units.setUnitScaler(ORVENUnit::get(label)->getUnitScaler());
    units.setUnitKey(label);
    return units;
}

ORVENScaleBarSection section(ORVENScaleBarSection::SectionType type, double length, double tickSpacing,
                             double labelSpacing, double longTickSpacing) {
    ORVENScaleBarSection made(type);
    made.setLength(length);
    made.setTickSpacing(tickSpacing);
    made.setLabelSpacing(labelSpacing);
    made.setLongTickSpacing(longTickSpacing);
    return made;
}

std::vector<double> feetOf(const ORVENScaleBar::Lines& ticks) {
    std::vector<double> feet;
    for (const Polyline& tick : ticks) feet.push_back(tick[0][0]);
    return feet;
}

}  // namespace orven::test
