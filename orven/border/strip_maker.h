#pragma once

#include "orven/border/maker.h"

/// Makes the border of a strip chart: neatline, graticule, a label inside both ends of each solid line, and picture
/// frame.
class ORVENGeogStripBorderGeomMaker
    : public orven::MakerOfKind<ORVENGeogStripBorderGeomMaker, ORVENGeogStripBorderStyle> {
public:
    /// Records the status of `reSetup`.
    ORVENGeogStripBorderGeomMaker(const ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& givenCorners,
                                  const ORVENGeogStripBorderStyle& givenStyle)
        : MakerOfKind(dataSet) {
        setUp(givenCorners, givenStyle);
    }

    ORVENType<ORVENGeogBorderGeometry> make(long& status) override;

protected:
    /// A copy has no style until its `reSetup`, as the base has none.
    ORVENGeogStripBorderGeomMaker(const ORVENGeogStripBorderGeomMaker& other)
        : MakerOfKind(other), corners(other.corners) {}
    ORVENGeogStripBorderGeomMaker& operator=(const ORVENGeogStripBorderGeomMaker& other) {
        MakerOfKind::operator=(other);
        corners = other.corners;
        return *this;
    }

    /// The base's `style`, seen as the strip style that it is. Set by `reSetup`.
    mutable const ORVENGeogStripBorderStyle* stripStyle = nullptr;

    long makeInsideLabelsGeom();
    long makeInsideLabelsOnLat() { return makeInsideLabels(BORDER_ENUM::LATITUDE); }
    long makeInsideLabelsOnLon() { return makeInsideLabels(BORDER_ENUM::LONGITUDE); }
    /// Returns 0 whatever becomes of the frame.
    long makePicFrameGeom();

    /// Those of the last `reSetup`, in order from the south-west.
    mutable ORVENBorderCorners corners;

private:
    friend MakerOfKind;
    long takeChart(const ORVENBorderCorners& newCorners, const ORVENGeogBorderStyle& newStyle) const {
        return reSetupWithCorners(newCorners, newStyle, corners);
    }
    const ORVENGeogStripBorderStyle*& styleOfKind() const { return stripStyle; }

    long makeInsideLabels(BORDER_ENUM::HEMISPHERE_TYPE type);
};
