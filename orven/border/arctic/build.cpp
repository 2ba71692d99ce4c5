#include "orven/border/arctic_maker.h"

using namespace orven;

ORVENGeogArcticBorderGeomMaker::ORVENGeogArcticBorderGeomMaker(const ORVENSpatialDataSet& givenDataSet,
                                                               const ORVENBorderCorners& givenCorners,
                                                               const ORVENGeogArcticBorderStyle& givenStyle)
    : ORVENGeogBorderGeomMaker(givenDataSet) {
    setStatus(ORVENGeogArcticBorderGeomMaker::reSetup(givenCorners, givenStyle));
}

ORVENGeogArcticBorderGeomMaker::ORVENGeogArcticBorderGeomMaker(const ORVENGeogArcticBorderGeomMaker& other)
    : ORVENGeogBorderGeomMaker(other), corners(other.corners) {}

ORVENGeogArcticBorderGeomMaker& ORVENGeogArcticBorderGeomMaker::operator=(const ORVENGeogArcticBorderGeomMaker& other) {
    ORVENGeogBorderGeomMaker::operator=(other);
    corners = other.corners;
    arcticStyle = nullptr;
    return *this;
}

ORVENType<ORVENGeogBorderGeomMaker> ORVENGeogArcticBorderGeomMaker::newCopy() const {
    return ORVENType<ORVENGeogBorderGeomMaker>(new ORVENGeogArcticBorderGeomMaker(*this));
}

long ORVENGeogArcticBorderGeomMaker::reSetup(const ORVENBorderCorners& newCorners,
                                             const ORVENGeogBorderStyle& newStyle) const {
    const auto* arctic = dynamic_cast<const ORVENGeogArcticBorderStyle*>(&newStyle);
    const long result = arctic ? reSetupWithCorners(newCorners, newStyle, corners) : status::kFailed;
    if (!result) arcticStyle = arctic;
    return result;
}

ORVENType<ORVENGeogBorderGeometry> ORVENGeogArcticBorderGeomMaker::make(long& result) {
    using Maker = ORVENGeogArcticBorderGeomMaker;
    return runSteps<Maker>(
        {&Maker::makeNeatlineGeom, &Maker::makePicFrameGeom, &Maker::makeGratGeom, &Maker::makeSpecialLatGeom,
         &Maker::makeTicksGeom, &Maker::removeTicksUnderAMillimetre, &Maker::makeLabelsGeom},
        result);
}

long ORVENGeogArcticBorderGeomMaker::makePicFrameGeom() {
    const ORVENGeogBorderPicFrameDef& def = style->getPicFrameDef();
    if (def.isEnabled() && def.getMinDistFromNeatline() > 0)
        makeFrame(toUnits(def.getMinDistFromNeatline()), geometry->picFrame.lists());
    return status::kOk;
}
