/*
 * Builds the geometry of an arctic border in a fixed order of steps. Labels come after the
 * graticule because they are placed at the ends of its lines.
 */
#include "orven/border/arctic_maker.h"

using namespace orven;

ORVENType<ORVENGeogBorderGeometry> ORVENGeogArcticBorderGeomMaker::make(long& result) {
    using Maker = ORVENGeogArcticBorderGeomMaker;
    return runSteps<Maker>(
        {&Maker::makeNeatlineGeom, &Maker::makePicFrameGeom, &Maker::makeGratGeom, &Maker::makeSpecialLatGeom,
         &Maker::makeTicksGeom, &Maker::removeTicksUnderAMillimetre, &Maker::makeLabelsGeom},
        result);
}

long ORVENGeogArcticBorderGeomMaker::makePicFrameGeom() {
    const ORVENGeogBorderPicFrameDef& def = style->getPicFrameDef();
    // A disabled frame, or a distance of 0 or less, makes no frame and still counts as success.
    if (def.isEnabled() && def.getMinDistFromNeatline() > 0)
        makeFrame(toUnits(def.getMinDistFromNeatline()), geometry->picFrame.lists());
    return status::kOk;
}
