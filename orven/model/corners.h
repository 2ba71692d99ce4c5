#pragma once

#include <array>

#include "orven/model/enums.h"
#include "orven/platform/dataset/data_set.h"

/// A chart's neatline, as the host hands it to a border: four corners and, after `setNeatlineLonLat`, the ring itself.
///
/// Both rings are closed and run clockwise. Segment i runs from point i to point i + 1. Across the date line the left
/// and right edges change numbers, and so do the western and eastern corners.
class ORVENBorderCorners : public ORVENObject {
public:
    /// Five lists of segment indices, by edge or by corner.
    using IndexLists = ORVENArray<ORVENArray<long>>;
    /// One number for each corner, by `BORDER_CORNER`.
    using PerCorner = double[4];

    virtual ORVENType<ORVENBorderCorners> newCopy() const { return std::make_unique<ORVENBorderCorners>(*this); }

    // The corners. Each is held either in XY or as latitude and longitude texts, and the getters convert nothing.

    void setCornerXY(const BORDER_ENUM::BORDER_CORNER& corner, const double& x, const double& y);
    /// Stored as texts, to a thousandth of an arc-second.
    void setCornerLatLon(const BORDER_ENUM::BORDER_CORNER& corner, const double& lat, const double& lon);
    void setCornerLatLon(const BORDER_ENUM::BORDER_CORNER& corner, const ORVENUString& lat, const ORVENUString& lon);
    void getCornerXY(const BORDER_ENUM::BORDER_CORNER& corner, double& x, double& y) const;
    void getCornerLatLon(const BORDER_ENUM::BORDER_CORNER& corner, ORVENUString& lat, ORVENUString& lon) const;
    /// An empty text gives 0; one that doesn't parse writes nothing.
    void getCornerLatLon(const BORDER_ENUM::BORDER_CORNER& corner, double& lat, double& lon) const;
    void unsetCorner(const BORDER_ENUM::BORDER_CORNER& corner) { corners_[corner].isSet = false; }
    const bool isCornerSet(const BORDER_ENUM::BORDER_CORNER& corner) const { return corners_[corner].isSet; }
    const BORDER_ENUM::COORD_TYPE& getCornerType(const BORDER_ENUM::BORDER_CORNER& corner) const {
        return corners_[corner].type;
    }
    const bool isCornerXYType(const BORDER_ENUM::BORDER_CORNER& corner) const {
        return getCornerType(corner) == BORDER_ENUM::XY;
    }
    const bool isCornerLLType(const BORDER_ENUM::BORDER_CORNER& corner) const {
        return getCornerType(corner) == BORDER_ENUM::LAT_LON;
    }
    /// Always true: a corner that is not set counts as lying at 0.
    const bool areCornersSetOk() const { return true; }
    const bool areCornersSetOk(const BORDER_ENUM::COORD_TYPE&) const { return true; }
    const long convertToXY(const ORVENCoordSystem& system) { return convertCornersToXY(system, *this); }
    const long convertToXY(const ORVENCoordSystem& system, PerCorner x, PerCorner y) const {
        return convertCornersToXY(system, *this, x, y);
    }

    // The neatline

    /// Takes a ring of (longitude, latitude), open or closed and in either direction, and makes the corners those of
    /// its XY extent. For a system with a projection it also sets the date-line flag, which all charts share.
    long setNeatlineLonLat(const orven::Polyline& lonLat, const ORVENCoordSystem& system);
    /// Fails while there is no neatline.
    long getNeatlineXY(orven::Polyline& ring) const;
    void getNeatlineLonLat(orven::Polyline& ring) const { ring = neatline_.lonLat; }
    /// By segment. Fails while there is no neatline.
    long getNeatLonLatOrient(ORVENArray<BORDER_ENUM::NEATLINE_ORIENTATION>& orientations) const;
    const ORVENArray<BORDER_ENUM::NEATLINE_ORIENTATION>& getNeatXYOrient() const { return neatline_.orientations; }
    const ORVENArray<BORDER_ENUM::BORDER_EDGE>& getNeatEdges() const { return neatline_.edges; }
    /// The segments of each edge, in ring order.
    const IndexLists& getIndexEdges() const { return neatline_.indexEdges; }
    /// The segments that start at each kind of corner, each repeated as often as its edge has segments. An edge of more
    /// than 1,000 segments lists each once, so that the lists don't grow with the square of the segments.
    const IndexLists& getIndexCorners() const { return neatline_.indexCorners; }
    /// +1, -1 or 0 for each entry of `getIndexCorners`.
    const IndexLists& getInOutCorners() const { return neatline_.inOutCorners; }
    long getDirection(ORVEN::ROTATE_DIR& direction) const;
    /// The chart alignment's angle, in radians.
    long getMapAngle(double& angle) const;

    // The date line

    /// Whether the neatline that was set last, on any corners object, crosses the 180th meridian.
    static bool crossingDateLine();
    /// How many positions a walk along a parallel has from `lonA` to `lonB`, both in thousandths of an arc-second;
    /// `latitude` is whole degrees. With the date-line flag set `step` is negated, and ends that lie across 180 degrees
    /// are counted through it. The positions are counted along the parallel's longitudes, also where it curves. A last
    /// step begun by more than 1e-7 of a step counts as well, unless the flag is clear and the two ends lie level. A
    /// step of 0 gives 0, and a count too large for the result the largest it holds.
    static unsigned int getLoopLimits(const ORVENCoordSystem& system, long latitude, long lonA, long lonB, long& step);

    // The corners as numbers, whichever way each is held. A corner that doesn't convert is not reported and reads as 0.

    static long convertCornersToXY(const ORVENCoordSystem& system, const ORVENBorderCorners& corners, PerCorner x,
                                   PerCorner y);
    static long convertCornersToXY(const ORVENCoordSystem& system, ORVENBorderCorners& corners);
    static long convertCornersToLatLon(const ORVENCoordSystem& system, const ORVENBorderCorners& corners, PerCorner lat,
                                       PerCorner lon);
    static long convertCornersToLatLon(const ORVENCoordSystem& system, ORVENBorderCorners& corners);
    static long getCornersCenterXY(const ORVENCoordSystem& system, const ORVENBorderCorners& corners, double& x,
                                   double& y);
    static long getCornersCenterLatLon(const ORVENCoordSystem& system, const ORVENBorderCorners& corners, double& lat,
                                       double& lon);
    /// To the whole second.
    static long getCornersCenterLatLon(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                       ORVENUString& lat, ORVENUString& lon);
    /// The lengths of the south and the east side.
    static long getCornersSize(const ORVENCoordSystem& system, const ORVENBorderCorners& corners, double& width,
                               double& height);

    /// The extent of the corners and of the points where the north and south sides come nearest to the pole.
    static long calcMinMaxXY(const ORVENCoordSystem& system, const ORVENBorderCorners& corners, double& minX,
                             double& minY, double& maxX, double& maxY);
    static long calcMinMaxLatLon(const ORVENCoordSystem& system, const ORVENBorderCorners& corners, double& minLat,
                                 double& minLon, double& maxLat, double& maxLon);
    /// Gives `box` the corners of that extent.
    static long composeMinMaxXYCorners(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                       ORVENBorderCorners& box);
    /// Across the date line the box runs from the chart's west edge, a positive longitude, to its east edge. Around a
    /// pole it reaches the pole and runs from -180 to 180, or from 180 to -180 when the date-line flag is set.
    static long composeMinMaxLatLonCorners(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                           ORVENBorderCorners& box);

    /// Puts the corners in clockwise order from the south-west one. Fails when they have no such order.
    static long reArrangeCornersOnLat(const ORVENCoordSystem& system, ORVENBorderCorners& corners);
    static long reArrangeCornersOnLat(const PerCorner lat, const PerCorner lon, PerCorner x, PerCorner y);
    /// The same from the bottom left one. The first form leaves corners that have no such order as they are, and gives
    /// 0.
    static long reArrangeCornersOnX(const ORVENCoordSystem& system, ORVENBorderCorners& corners);
    static long reArrangeCornersOnX(PerCorner x, PerCorner y);

    /// Replaces all of `corners` by the cover's four corners.
    static void decodeCover(const ORVENCover& cover, ORVENBorderCorners& corners);
    /// Replaces all of `corners` by a neatline in the map's coordinate system.
    static long decodeMapLonLat(const ORVENMap& map, const orven::Polyline& lonLat, ORVENBorderCorners& corners);
    static long decodeMap(const ORVENMap& map, const orven::Polyline& xy, ORVENBorderCorners& corners);

    /// Whether a point lies in or on the neatline's XY ring.
    static bool isPointInsideCorners(const ORVENCoordSystem& system, const ORVENBorderCorners& corners, double lat,
                                     double lon);
    static bool isPointInsideCorners(const ORVENCoordSystem& system, const orven::Polyline& ring, double x, double y);

protected:
    /// Where the meridian that stands square to the south side crosses the north and the south side: two points or
    /// none.
    static long calcCentralMeridanIntersections(const ORVENCoordSystem& system, const PerCorner x, const PerCorner y,
                                                double outX[2], double outY[2], long& count);
    /// The four corners in clockwise order from the bottom left one.
    static long getReArrangeIndex(const PerCorner x, const PerCorner y, long index[4]);

    /// Back to four unset corners and no neatline.
    void init();
    /// Takes over the corners and the neatline.
    void copy(const ORVENBorderCorners& other);
    /// Forgets the neatline and keeps the corners.
    void clear() { neatline_ = {}; }

private:
    struct Corner {
        double x = 0.0, y = 0.0;
        ORVENUString lat, lon;
        BORDER_ENUM::COORD_TYPE type = BORDER_ENUM::XY;
        bool isSet = false;
    };
    struct Neatline {
        orven::Polyline xy, lonLat;
        ORVENArray<BORDER_ENUM::NEATLINE_ORIENTATION> orientations;
        ORVENArray<BORDER_ENUM::BORDER_EDGE> edges;
        IndexLists indexEdges, indexCorners, inOutCorners;
        ORVEN::ROTATE_DIR direction = ORVEN::UNKNOWN_DIR;
        double mapAngle = 0.0;

        void classifySegments();
        void indexCornerVertices();
    };

    void setBoxXY(const orven::Extent& box);
    /// The four corners in XY, and the points of `calcCentralMeridanIntersections`.
    static orven::Polyline outlineOf(const ORVENCoordSystem& system, const ORVENBorderCorners& corners);
    /// The same points as (longitude, latitude), once the corners are in order.
    static long outlineLonLatOf(const ORVENCoordSystem& system, const ORVENBorderCorners& corners,
                                orven::Polyline& lonLat);

    std::array<Corner, BORDER_ENUM::kCornerCount> corners_;
    Neatline neatline_;
};

namespace orven {

/// The corner at which a clockwise ring turns from `previous` onto `edge`, away from the date line.
/// `NO_CORNER` when the two make none.
BORDER_ENUM::BORDER_CORNER cornerBetween(BORDER_ENUM::BORDER_EDGE previous, BORDER_ENUM::BORDER_EDGE edge);

}  // namespace orven
