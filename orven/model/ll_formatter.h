#pragma once

#include <functional>

#include "orven/model/definitions/label_defs.h"
#include "orven/platform/dataset/data_set.h"
#include "orven/platform/text/layout.h"

/// The geographic utilities that every feature uses. Nothing here keeps state.
/// Angles are degrees, and lengths data-set units, unless an operation says otherwise.
class llFormatter {
public:
    // Multiples and extents

    /// The smallest multiple of `step` not below `x`; a value within 1e-7 of a multiple snaps to it.
    /// A step below 1 counts as 1, and `x` is held within the range of a 32-bit integer.
    static long ICEIL(double x, long step);
    /// The largest multiple of `step` not above `x`, on the same terms.
    static long IFLOOR(double x, long step);
    /// Within 1e-10. False, with `remainder` untouched, when `b` is 0.
    static const bool isMultiple(double a, double b, double& remainder);
    /// The extent of the points; (0, 0) twice when there are none.
    static void CalcMinMax(const orven::Polyline& points, orven::Point& min, orven::Point& max);

    // Lines

    /// Appends the closed ring that runs `offset` to the left of a closed ring. Returns 0.
    static const long makeParallelFrame(const orven::Polyline& frame, double offset, orven::Polyline& out);
    /// The piece of `line` that starts `start` along it and is `length` long. Where the piece would leave the line,
    /// `piece` is the whole line and the status says which end. A line of fewer than two points gives 1.
    static long getSegment(const orven::Polyline& line, double start, double length, orven::Polyline& piece);
    /// The rest of `line` from `start` on, or the whole line and a status.
    static long getSegment(const orven::Polyline& line, double start, orven::Polyline& piece);
    /// Adds a point beyond one end, in the direction of the whole line's chord. Gives 1 and changes nothing for a
    /// length that is not positive or a line of fewer than two points.
    static long extendLine(double length, bool atEnd, orven::Polyline& line);

    // Conversion. A system without a projection writes nothing and gives 0.

    static long ll2xy(const ORVENCoordSystem& system, const double& lon, const double& lat, double& x, double& y);
    static long ll2xy(const ORVENCoordSystem& system, const ORVENUString& lon, const ORVENUString& lat, double& x,
                      double& y);
    /// Always gives 0: a point outside the projection writes nothing.
    static long xy2ll(const ORVENCoordSystem& system, const double& x, const double& y, double& lon, double& lat);
    /// The map definition within a coordinate-system string, or the text itself when it is one already.
    static const long formatCoSysStr2MapdefStr(const ORVENUString& in, ORVENUString& out);

    // Parallels and meridians. Where the date-line flag is set, a parallel that lies across 180 degrees runs through
    // it.

    /// The signed step from the start whose chord stays within the tolerance; the whole span for a straight line, or
    /// for one that can't be projected. Both return 0.
    static const long getVertStepInLat(const ORVENCoordSystem& system, double lon, double startLat, double endLat,
                                       double tolerance, double& step);
    static const long getHorzStepInLon(const ORVENCoordSystem& system, double lat, double startLon, double endLon,
                                       double tolerance, double& step);
    /// The parallel between two XY points, within 0.2 mm on the chart. Mind the order of the coordinates.
    static const long curvedLatLine(double y0, double y1, double x0, double x1, const ORVENSpatialDataSet& dataSet,
                                    orven::Polyline& out);
    /// The meridian likewise; two points of one latitude give a status.
    static const long curvedLonLine(double x0, double x1, double y0, double y1, const ORVENSpatialDataSet& dataSet,
                                    orven::Polyline& out);

    // Latitude and longitude text, in the forms of `ORVENCoordUtil`

    static long formatLatLon(double lat, double lon, unsigned int precision, bool leadingZeros, bool trailingZeros,
                             ORVENCoordUtil::LATLON format, ORVENUString& latText, ORVENUString& lonText,
                             bool portable);
    /// Without the hemisphere letters.
    static long formatLatLonInterval(double lat, double lon, unsigned int precision, bool leadingZeros,
                                     bool trailingZeros, ORVENCoordUtil::LATLON format, ORVENUString& latText,
                                     ORVENUString& lonText);
    /// An empty text reads as 0.
    static long parseLatLon(const ORVENUString& latText, const ORVENUString& lonText, double& lat, double& lon,
                            bool portable);

    /// A label's four parts by `LABEL_SECTION`, each with its symbol. The format's last unit carries the decimals, and
    /// the units after it stay empty. An unknown format gives -1.
    static long makeLabelUniversalFormat(double value, const ORVENGeogBorderLabelDef& def, const bool& isLatitude,
                                         ORVENArray<ORVENUString>& parts);
    /// `value` on the smallest step that such a label shows: away from zero when `out` is set, else toward it.
    static double roundValue(double value, const ORVENGeogBorderLabelDef& def, bool out);

    // Label placement. `scale` is the data set's units per millimetre on the chart.

    /// The length of a label along its path. The corners of its extent are written where they are asked for.
    static double calcLabelDistance(const ORVENName& label, double scale, orven::Point* minCorner,
                                    orven::Point* maxCorner);
    /// The height of the text's tallest font, in millimetres.
    static double getORVENTextHeight(const ORVENText& text);

    /// Labels the ends of a line that runs to the right, so that they can be read on a chart turned by `angle` radians.
    /// The label of the first point goes to `lists[3]`, that of the last to `lists[1]`; the lists' owner deletes them.
    /// `width` is the room that a label takes across its reading direction. A line of fewer than two points gives 1.
    static long positionLabelsOnYlines(const CLabelPosAttr& position, const orven::Polyline& line, double scale,
                                       ORVENType<ORVENText>& text, double angle, double width, bool startLabel,
                                       bool endLabel, ORVENSList<ORVENName*>* const lists);
    /// The same for a line that runs upward. `startLabel` labels its last point, into `lists[0]`; `endLabel` its first
    /// point, into `lists[2]`.
    static long positionLabelsOnXlines(const CLabelPosAttr& position, orven::Polyline line, double scale,
                                       ORVENType<ORVENText>& text, double angle, double width, bool startLabel,
                                       bool endLabel, ORVENSList<ORVENName*>* const lists);

    // Trial opens. A failure gives 110830 plus its `orven::FileCause`.

    static const long checkFileRead(const ORVENUString& path);
    /// Creates a missing file and leaves an existing one as it is; fails while another holder has it locked.
    static const long checkFileWrite(const ORVENUString& path);
    /// `mode` is made of the bits of `orven::open_mode`.
    static const long checkFile(const ORVENUString& path, long mode);
    static const long mapCFileException(long cause);
};

namespace orven {

/// Saves a style or definition file as every writer does. The file is first trial-opened for writing, which creates it
/// when it is missing, and a failure of that is returned before `save` runs. When `save` then fails, a file that the
/// trial created is removed again: a failed save leaves the old file whole, and no file where there was none.
long saveAfterTrialOpen(const ORVENUString& path, const std::function<long()>& save);

}  // namespace orven
