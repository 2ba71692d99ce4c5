#include "orven/border/standard_maker.h"

using namespace orven;

ORVENGeogStandardBorderGeomMaker::ORVENGeogStandardBorderGeomMaker(const ORVENSpatialDataSet& givenDataSet,
                                                                   const ORVENBorderCorners& corners,
                                                                   const ORVENGeogStandardBorderStyle& givenStyle)
    : ORVENGeogBorderGeomMaker(givenDataSet) {
    ORVENGeogStandardBorderGeomMaker::reSetup(corners, givenStyle);
}

ORVENGeogStandardBorderGeomMaker::ORVENGeogStandardBorderGeomMaker(const ORVENGeogStandardBorderGeomMaker& other)
    : ORVENGeogBorderGeomMaker(other), picFrameLines_(other.picFrameLines_) {}

ORVENGeogStandardBorderGeomMaker& ORVENGeogStandardBorderGeomMaker::operator=(
    const ORVENGeogStandardBorderGeomMaker& other) {
    ORVENGeogBorderGeomMaker::operator=(other);
    picFrameLines_ = other.picFrameLines_;
    standardStyle = nullptr;
    return *this;
}

ORVENType<ORVENGeogBorderGeomMaker> ORVENGeogStandardBorderGeomMaker::newCopy() const {
    return ORVENType<ORVENGeogBorderGeomMaker>(new ORVENGeogStandardBorderGeomMaker(*this));
}

long ORVENGeogStandardBorderGeomMaker::reSetup(const ORVENBorderCorners& corners,
                                               const ORVENGeogBorderStyle& newStyle) const {
    const auto* standard = dynamic_cast<const ORVENGeogStandardBorderStyle*>(&newStyle);
    setStatus(standard ? ORVENGeogBorderGeomMaker::reSetup(corners, newStyle) : status::kFailed);
    if (isNotOk()) return getStatus();
    standardStyle = standard;

    // The parallels bow away from the corners, whichever way the neatline is drawn.
    for (const double lat : {limits.south, limits.north}) {
        if (Vector middle; !toXY(system(), {(limits.west + limits.east) / 2, lat}, middle)) {
            std::tie(minX, maxX) = std::minmax({minX, maxX, middle.x});
            std::tie(minY, maxY) = std::minmax({minY, maxY, middle.y});
        }
    }
    return status::kOk;
}

ORVENType<ORVENGeogBorderGeometry> ORVENGeogStandardBorderGeomMaker::make(long& result) {
    using Maker = ORVENGeogStandardBorderGeomMaker;
    return runSteps<Maker>({&Maker::makeNeatlineGeom, &Maker::makePicFrameGeom, &Maker::makeNeatlineFrames,
                            &Maker::makeTickMarkGeom, &Maker::makeDicingGeom, &Maker::makeGratGeom,
                            &Maker::makeSpecialLatGeom, &Maker::makeLabelGeom, &Maker::makePaperSizeLabel},
                           result);
}
