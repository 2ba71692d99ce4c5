/*
 * Sets up the standard border from corners and style with takeChart, and has make run the steps
 * that draw it, in the order they are listed.
 */
#include "orven/border/standard_maker.h"

using namespace orven;

long ORVENGeogStandardBorderGeomMaker::takeChart(const ORVENBorderCorners& corners,
                                                 const ORVENGeogBorderStyle& newStyle) const {
    if (const long result = ORVENGeogBorderGeomMaker::reSetup(corners, newStyle)) return result;
    // The parallels bow away from the corners, whichever way the neatline is drawn.
    for (const double lat : {limits.south, limits.north}) {
        // Tests the middle of the southern and northern parallels, since the corners alone would
        // miss the bow. A middle that cannot be projected leaves the extents as they are, and
        // limits does not change.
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
