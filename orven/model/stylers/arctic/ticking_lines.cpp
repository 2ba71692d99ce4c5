/*
 * Builds the default ticking lines of a polar chart from its corners. The centre line of each
 * definition comes from the latitude and longitude centre, while the halfway lines are found in XY
 * and converted back to degrees. Both definitions stay local until the last step that can fail is
 * over, and only then go into the style.
 */
#include "orven/model/stylers/arctic_styler.h"

using namespace orven;
using namespace BORDER_ENUM;

long ORVENGeogArcticBorderStyler::makeDefaultTickingLines(const ORVENCoordSystem& system,
                                                          const ORVENBorderCorners& corners,
                                                          ORVENGeogArcticBorderStyle& style) {
    ORVENUString centreLat, centreLon;
    if (const long result = ORVENBorderCorners::getCornersCenterLatLon(system, corners, centreLat, centreLon))
        return result;
    ORVENGeogBorderTickingLineDef parallels, meridians;
    // The pairs hold pointers, so the loop fills the two definitions themselves.
    for (auto& [def, centre] : {std::pair(&parallels, centreLat), std::pair(&meridians, centreLon)}) {
        def->enable(true);
        def->setCentreLine(centre);
    }

    ORVENBorderCorners::PerCorner x, y;
    if (const long result = ORVENBorderCorners::convertCornersToXY(system, corners, x, y)) return result;
    const auto xy = [&](BORDER_CORNER corner) { return Vector(x[corner], y[corner]); };
    // Midpoints of the four edges. With x from 0 to 100 and y from 0 to 80, west is (0, 40), east
    // (100, 40) and the centre (50, 40); the halfway points below are then (75, 40), (25, 40),
    // (50, 20) and (50, 60).
    const Vector west = (xy(SW) + xy(NW)) / 2, east = (xy(NE) + xy(SE)) / 2;
    const Vector south = (xy(SW) + xy(SE)) / 2, north = (xy(NW) + xy(NE)) / 2;
    const Vector centre = (west + east) / 2;

    const ORVENType<ORVENGeographicCoord> point = ORVENGeographicCoord::create(system);
    if (!point) return status::kNotGeographic;
    // The parallels through the points halfway to the east and the west edge, the meridians through those halfway to
    // the south and the north edge.
    const std::tuple<ORVENGeogBorderTickingLineDef&, HEMISPHERE_TYPE, Vector> halfways[] = {
        {parallels, LATITUDE, east},
        {parallels, LATITUDE, west},
        {meridians, LONGITUDE, south},
        {meridians, LONGITUDE, north}};
    // `def` refers to `parallels` or `meridians`, so each of them gains two lines although the
    // array is const.
    for (const auto& [def, type, edge] : halfways) {
        const Vector halfway = (centre + edge) / 2;
        double lat = 0.0, lon = 0.0;
        point->setXY(halfway.x, halfway.y);
        if (const long result = point->getLatLon(lat, lon)) return result;
        ORVENUString text;
        const long result = type == LATITUDE
                                ? ORVENCoordUtil::formatLat(lat, 3, text, false, false, ORVENCoordUtil::DEG_MIN_SEC)
                                : ORVENCoordUtil::formatLon(lon, 3, text, false, false, ORVENCoordUtil::DEG_MIN_SEC);
        if (result) return result;
        def.appendLine(text);
    }
    style.setTickingLineDef(LATITUDE, parallels);
    style.setTickingLineDef(LONGITUDE, meridians);
    return status::kOk;
}
