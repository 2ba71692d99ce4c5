#include "orven/border/arctic_maker.h"

using namespace orven;

ORVENGeogArcticBorderGeomMaker::ORVENGeogArcticBorderGeomMaker(const ORVENSpatialDataSet& givenDataSet,
                                                               const ORVENBorderCorners& givenCorners,
                                                               const ORVENGeogArcticBorderStyle& givenStyle)
    : ORVENGeogBorderGeomMaker(givenDataSet) {
    setStatus(ORVENGeogArcticBorderGeomMaker::reSetup(givenCorners, givenStyle));
}

ORVENType<ORVENGeogBorderGeomMaker> ORVENGeogArcticBorderGeomMaker::newCopy() const {
    return ORVENType<ORVENGeogBorderGeomMaker>(new ORVENGeogArcticBorderGeomMaker(*this));
}

long ORVENGeogArcticBorderGeomMaker::reSetup(const ORVENBorderCorners& newCorners,
                                             const ORVENGeogBorderStyle& newStyle) const {
    const bool isArctic = dynamic_cast<const ORVENGeogArcticBorderStyle*>(&newStyle);
    return isArctic ? reSetupWithCorners(newCorners, newStyle, corners) : status::kFailed;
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
