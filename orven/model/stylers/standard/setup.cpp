/*
 * Sets up a standard styler and replaces its style or its corners. New corners are converted to
 * latitudes and longitudes first, then the XY extent is computed from them and widened for curved
 * edges. The extent is shared with the neatline-label checks and is filled step by step, while the
 * corners are stored last, once every conversion has succeeded.
 */
#include "orven/model/ll_formatter.h"
#include "orven/model/stylers/standard_styler.h"

using namespace orven;
using namespace BORDER_ENUM;

ORVENGeogStandardBorderStyler::ORVENGeogStandardBorderStyler(const ORVENSpatialDataSet& dataSet,
                                                             const ORVENBorderCorners& corners)
    : ORVENGeogBorderStyler(dataSet, corners, ORVENGeogBorderStyle::STANDARD) {
    // `standardStyle()` casts `style` without a check, so the object made here must be an
    // `ORVENGeogStandardBorderStyle`.
    style = std::make_unique<ORVENGeogStandardBorderStyle>();
}

long ORVENGeogStandardBorderStyler::resetStyle(const ORVENGeogBorderStyle& given, ORVENUString& log) const {
    const LogLease lease(*this, log);
    return assignStyle(given, standardStyle());
}

long ORVENGeogStandardBorderStyler::resetBorderCorners(const ORVENBorderCorners& given, ORVENUString& log) const {
    const LogLease lease(*this, log);
    // Every failing step leaves through here, so it logs its message, shows the box and passes on
    // the status it got.
    const auto fail = [&](const char* message, long result) {
        logText(message);
        DisplaylogMessage();
        return result;
    };

    ORVENBorderCorners::PerCorner lat, lon;
    if (const long result = ORVENBorderCorners::convertCornersToLatLon(system(), given, lat, lon))
        return fail("Failed to convert neatline corners to latititude/longitude format", result);
    ORVENBorderCorners onLatLon = given;
    for (const BORDER_CORNER corner : kFourCorners) onLatLon.setCornerLatLon(corner, lat[corner], lon[corner]);
    ChartExtent& box = extent();
    // Given a braced list, `std::minmax` returns copies rather than references. The later calls
    // rely on this, since they read and overwrite the same members of `box`.
    std::tie(box.minLat, box.maxLat) = std::minmax({lat[SW], lat[NW], lat[NE], lat[SE]});
    std::tie(box.minLon, box.maxLon) = std::minmax({lon[SW], lon[NW], lon[NE], lon[SE]});

    if (const long result =
            ORVENBorderCorners::calcMinMaxXY(system(), onLatLon, box.minX, box.minY, box.maxX, box.maxY))
        return fail("Failed to calculate min/max X and Y of the corners", result);
    // A curved south or north edge bulges beyond its corners, most of all halfway along.
    const double midLon = (box.maxLon + box.minLon) / 2;
    // The middle point can only widen the extent. If the corners give a smallest y of 500 and the
    // middle of the south edge lies at 480, `minY` becomes 480; a middle at 510 changes nothing.
    for (const auto& [edgeLat, message] :
         {std::pair(box.minLat, "Failed to caculate middle point XY on south latitude"),
          std::pair(box.maxLat, "Failed to caculate middle point XY on north latitude")}) {
        // A system without a projection leaves the point as it is, in degrees.
        Vector middle(midLon, edgeLat);
        if (const long result = llFormatter::ll2xy(system(), midLon, edgeLat, middle.x, middle.y))
            return fail(message, result);
        std::tie(box.minX, box.maxX) = std::minmax({box.minX, box.maxX, middle.x});
        std::tie(box.minY, box.maxY) = std::minmax({box.minY, box.maxY, middle.y});
    }
    corners() = onLatLon;
    return status::kOk;
}
