#pragma once

#include <array>

#include "orven/border/geometry.h"
#include "orven/border/maker/neatline.h"
#include "orven/model/corners.h"
#include "orven/model/styles/style.h"

namespace ORVENCompGeom {
class ORVENPolygonClipper;
}

/// The base of the three geometry makers: what they know of one chart, and the steps that they share.
///
/// The data set and the style must outlive the maker. Angles are degrees, except `long` positions, which are
/// thousandths of an arc-second; lengths are data-set units.
class ORVENGeogBorderGeomMaker : public ORVENObject {
public:
    /// The copy has neither a style nor a neatline until its `reSetup`.
    virtual ORVENType<ORVENGeogBorderGeomMaker> newCopy() const = 0;
    /// Takes the chart from corners that hold a neatline. A failure leaves the maker as it was.
    virtual long reSetup(const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& newStyle) const;
    /// A new geometry each time. After a failure it holds what was made until then.
    virtual ORVENType<ORVENGeogBorderGeometry> make(long& status) = 0;
    bool isSetUp() const { return style != nullptr; }

    virtual long getNeatlineMinMaxXY(double& minX, double& minY, double& maxX, double& maxY) const;
    /// The limits take in the whole neatline. Across the date line `minLon` is the greater of the two.
    long getNeatlineLonLat(double& minLon, double& minLat, double& maxLon, double& maxLat) const;
    void getNeatline(orven::Polyline& ring) const { ring = neatlineXY; }
    void getNeatlineLonLat(orven::Polyline& ring) const { ring = neatlineLonLat; }

    /// The XY rings that lines are cut to, one for each neatline method. `make` sets them.
    const orven::Polyline& getClipPolygon() const { return clipPolygon; }
    const orven::Polyline& getCurvedClipPolygon() const { return curvedClipPolygon; }
    void setClipPolygon(const orven::Polyline& ring) { clipPolygon = ring; }
    void setCurvedClipPolygon(const orven::Polyline& ring) { curvedClipPolygon = ring; }

    /// The positions from `a` to `b`, a last step that is only begun included; 0 only for a step of 0.
    unsigned getLongStepCnt(long a, long b, long step) const;
    /// A line without points writes nothing.
    long getLineFirstPointLatLon(const ORVENLineGeometry& line, double& lat, double& lon) const;
    long getLineLastPointLatLon(const ORVENLineGeometry& line, double& lat, double& lon) const;
    /// The projection's scale along the parallel through a point; 1 without a projection.
    double calculateScalingFactor(double x, double y) const;

protected:
    using LineList = orven::LineList;
    using LabelList = orven::LabelList;
    using Polyline = orven::Polyline;
    using Vector = orven::Vector;

    explicit ORVENGeogBorderGeomMaker(const ORVENSpatialDataSet& givenDataSet);
    ORVENGeogBorderGeomMaker(const ORVENGeogBorderGeomMaker& other) : ORVENObject(), dataSet(other.dataSet) {
        *this = other;
    }
    ORVENGeogBorderGeomMaker& operator=(const ORVENGeogBorderGeomMaker& other);

    const ORVENCoordSystem& system() const { return dataSet->getCoordSystem(); }
    /// Millimetres on the chart in data-set units.
    double toUnits(double millimetres) const { return millimetres * dataSet->mmOnMapToUserFactor(); }
    ORVENText textOf(const ORVENUString& string, const ORVENFont2& font) const {
        return {string, font, dataSet->getScale()};
    }
    /// Whether a text that runs that way would stand on its head once the host has turned the chart. One that would run
    /// straight down counts as upright.
    bool isUpsideDown(Vector readingDirection) const;
    /// Whether the labels along the neatline read westward: the chart's angle, whole turns left out, lies beyond a
    /// quarter turn and up to three quarters, both within 1e-7 radians. The angle alone decides, so all labels of a
    /// chart read one way, also where its meridians converge.
    bool readsWestward() const;

    /// The body of `make`: runs the steps of a derived maker on a new geometry until one fails.
    template <class Maker>
    ORVENType<ORVENGeogBorderGeometry> runSteps(std::initializer_list<long (Maker::*)()> steps, long& status) {
        status = startGeometry();
        for (const auto step : steps) {
            if (!status) status = (static_cast<Maker*>(this)->*step)();
        }
        return std::move(geometry);
    }

    /// `reSetup` for a maker that keeps the corners, put in order.
    long reSetupWithCorners(const ORVENBorderCorners& given, const ORVENGeogBorderStyle& newStyle,
                            ORVENBorderCorners& ordered) const;

    // The neatline and its frames

    void setNeatlineLonLat(const Polyline& ring) { neatlineLonLat = ring; }
    /// Appends a line of these points, or gives the status of one that can't be made.
    long setNeatlineGeom(const Polyline& points, LineList* list) { return addLine(points, *list); }
    long addLine(Polyline points, LineList& list) const;
    /// Empties five lists.
    void deleteSLPList(LineList* lists);
    /// The neatline by the style's method, and its clip ring.
    long makeNeatlineGeom();
    long makeRectNeatline(const Polyline& lonLat, Polyline& clipRing);
    /// Every corner stands twice in the clip ring.
    long makeCurvedNeatline(const Polyline& lonLat, Polyline& clipRing);
    /// A closed frame `width` outside the neatline, which must have been made: one piece for each segment, appended to
    /// the list of its edge among the five.
    long makeFrame(double width, LineList* lists);

    // The graticule

    long makeGratGeom();
    long makeLatLineGratGeom() { return makeGratLines(BORDER_ENUM::LATITUDE); }
    long makeLonLineGratGeom() { return makeGratLines(BORDER_ENUM::LONGITUDE); }
    long makeLonLineGratGeomDL() { return makeLonLineGratGeom(); }
    /// Appends the pecks along a parallel as pairs of points, leaving out an outermost one that would reach over the
    /// chart's limit. With the date-line flag set, a positive `first` and a negative `last` run eastward through 180
    /// degrees.
    long makeTicksOnLatAtGratIntersection(double lat, long first, long last, long step, double halfPeck, Polyline& out);
    /// The same along a meridian.
    long makeTicksOnLonAtGratIntersection(double lon, long first, long last, long step, double halfPeck, Polyline& out);
    long makeSpecialLatGeom();

    /// A parallel in XY, within 0.2 mm on the chart; with the date-line flag set, eastward through 180 degrees from a
    /// positive longitude to a negative one. Ends that coincide give a status.
    const long curvedLatLine(double lat, double lon0, double lon1, Polyline& out) const;
    /// Between two points whose latitudes may differ a little.
    const long curvedLatLine(double lat0, double lat1, double lon0, double lon1, Polyline& out) const;
    /// A meridian likewise.
    const long curvedLonLine(double lon, double lat0, double lat1, Polyline& out) const {
        return curvedLonLine(lon, lon, lat0, lat1, out);
    }
    const long curvedLonLine(double lon0, double lon1, double lat0, double lat1, Polyline& out) const;
    /// As those of `llFormatter`.
    const long getVertStepInLat(double lon, double lat0, double lat1, double tolerance, double& step) const;
    const long getHorzStepInLon(double lat, double lon0, double lon1, double tolerance, double& step) const;
    /// The vector of length |`d`| from a point along its meridian, north for a positive `d`; 1 when there is none.
    long calcDxDyAlongLon(double lon, double lat, double x, double y, double d, double& dx, double& dy) const;
    /// Along its parallel, east for a positive `d`.
    long calcDxDyAlongLat(double lon, double lat, double x, double y, double d, double& dx, double& dy) const;

    // Labels inside the neatline

    /// Lays `text` along either end of `line`, or both, `offset` from the end and the right way up, and appends it to
    /// that end's list. On a short line the two may lie on each other.
    long placeInsideLabelOnLine(BORDER_ENUM::HEMISPHERE_TYPE type, const ORVENUString& text, const ORVENFont2& font,
                                const double& offset, const double& unitLength, const bool& atFirst, const bool& atLast,
                                Polyline line, LabelList& firstList, LabelList& lastList);
    /// Whether labels `length` long, each `offset` in from one end of the line, stay clear of each other along it.
    bool hasRoomForLabelAtEachEnd(const Polyline& line, double offset, double length) const;
    /// The nearest multiple of the graticule's step, halves away from zero.
    void snapToGratOnLat(const double& lat, long& position) const { position = snapToGrat(BORDER_ENUM::LATITUDE, lat); }
    void snapToGratOnLon(const double& lon, long& position) const {
        position = snapToGrat(BORDER_ENUM::LONGITUDE, lon);
    }
    void snapToGratIntersection(const double& lat, const double& lon, long& latPosition, long& lonPosition) const;
    long snapToGrat(BORDER_ENUM::HEMISPHERE_TYPE type, double degrees) const;
    /// The latitude or longitude that a solid line of the graticule stands for.
    long positionOfGratLine(BORDER_ENUM::HEMISPHERE_TYPE type, const ORVENLineGeometry& line) const;
    /// Appends those parts of a position's label whose `LABEL_SECTION` bits are set.
    long composeLatLabelString(const long& position, const int& sections, const ORVENGeogBorderLabelDef& def,
                               ORVENUString& text) const {
        return composeLabelString(BORDER_ENUM::LATITUDE, orven::labelDegreesOf(position), sections, def, text);
    }
    long composeLonLabelString(const long& position, const int& sections, const ORVENGeogBorderLabelDef& def,
                               ORVENUString& text) const {
        return composeLabelString(BORDER_ENUM::LONGITUDE, orven::labelDegreesOf(position), sections, def, text);
    }
    long composeLabelString(BORDER_ENUM::HEMISPHERE_TYPE type, double degrees, int sections,
                            const ORVENGeogBorderLabelDef& def, ORVENUString& text) const;
    /// By the distance to the whole line through a segment's ends; of equals, the first in edge order.
    const BORDER_ENUM::BORDER_EDGE findNearestEdge(const double& x, const double& y, double& distance,
                                                   long& segment) const;
    /// Positive to the right of the line from a to b. A line without length gives 110778, which is just a long way.
    double calcSignedPointToLineDistance(const double& px, const double& py, const double& ax, const double& ay,
                                         const double& bx, const double& by) const;
    long removeShortLineGeom(const double& minLength, LineList& list) const;

    // Tests and edits for derived makers. A label that can't be laid out gives its status.

    /// Hooks through which every inside and horizontal label passes. They find no overlap.
    bool doesLabelIntersectBorder(const ORVENName& label, const double& distance, long& status) const;
    bool doesLabelIntersectOtherLabels(const ORVENName& label, const double& distance, long& status) const;
    /// Whether labels whose extents overlap have boxes that do, or path points closer than `distance`.
    bool doTwoLabelsIntersect(const ORVENName& first, const ORVENName& second, const double& distance,
                              long& status) const;
    bool areTwoLabelsAwayFromEachOther(const ORVENName& first, const ORVENName& second, const double& distance,
                                       long& status) const;
    /// The three tests take a convex, counter-clockwise ring that repeats its first point.
    bool isLabelInsideBorder(const ORVENName& label, const double* ringX, const double* ringY, const long& ringCount,
                             long& status) const;
    bool arePointsInsideBorder(const double* x, const double* y, const long& count, const double* ringX,
                               const double* ringY, const long& ringCount, const bool& borderIsInside) const;
    bool isPointInsideBorder(const double& x, const double& y, const double* ringX, const double* ringY,
                             const long& ringCount, const bool& borderIsInside) const;
    /// The end point first, then its neighbour.
    long getLineFirstTwoPoints(const ORVENLineGeometry& line, double, const bool& atEnd, double (&x)[2],
                               double (&y)[2]) const;
    /// Cuts `length` off the end; `newCount` is 0 when the line is shorter than that.
    void shortenLineByOffsetAtEndPoint(const double& length, double* x, double* y, const long& count,
                                       long& newCount) const;
    /// Moves each point to the left of the segment that starts there, without joining the segments.
    void shiftLineByOffset(double* x, double* y, const long& count, const double& distance) const;
    void shiftLineByOffset(Polyline& line, const long& count, const double& distance) const;

    const ORVENSpatialDataSet* dataSet = nullptr;
    /// Only while `make` runs.
    ORVENType<ORVENGeogBorderGeometry> geometry;
    Polyline clipPolygon, curvedClipPolygon;

    // What `reSetup` sets, for derived makers as well. A copy keeps the extent, the limits and the corners, and has the
    // rest only after its own `reSetup`.

    mutable const ORVENGeogBorderStyle* style = nullptr;
    /// The XY extent of the whole neatline. The standard maker widens it to take in the middle of its parallels.
    mutable double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    /// The latitudes of the southern and northern edges, the longitudes of the western and eastern ones. Over the date
    /// line `minLon` is the greater.
    mutable double maxLat = 0.0, minLat = 0.0, maxLon = 0.0, minLon = 0.0;
    /// The corners in XY, by `BORDER_CORNER`.
    mutable double cornerX[4] = {}, cornerY[4] = {};
    /// Turns XY into latitude and longitude. None for a system that can't.
    ORVENType<ORVENGeographicCoord> geogCoord;
    /// The closed rings, as the corners hold them.
    mutable Polyline neatlineXY, neatlineLonLat;
    // The rest of what the corners tell of the ring's segments: see `ORVENBorderCorners`.
    mutable ORVENArray<BORDER_ENUM::NEATLINE_ORIENTATION> neatXYOrient, neatLonLatOrient;
    mutable ORVENArray<BORDER_ENUM::BORDER_EDGE> neatEdges;
    mutable ORVENBorderCorners::IndexLists indexEdges, indexCorners, inOutCorners;
    mutable ORVEN::ROTATE_DIR direction = ORVEN::UNKNOWN_DIR;
    /// In radians.
    mutable double mapAngle = 0.0;

    // The same chart as the makers walk it.

    mutable orven::Neatline neatline;
    /// The limits with longitudes that run on through 180 degrees.
    mutable orven::GeoBox limits;

private:
    long startGeometry();
    long makeNeatline(const Polyline& lonLat, bool isCurved, Polyline& clipRing);
    long setUpClipper(ORVENCompGeom::ORVENPolygonClipper& clipper) const;
    long gratStep(BORDER_ENUM::HEMISPHERE_TYPE type) const;
    long makeGratLines(BORDER_ENUM::HEMISPHERE_TYPE type);
    long makePeckedLine(BORDER_ENUM::HEMISPHERE_TYPE type, double degrees, Polyline& pecks);
    long makePecks(BORDER_ENUM::HEMISPHERE_TYPE along, double across, long first, long last, long step, double halfPeck,
                   Polyline& out) const;
    long traceAcrossChart(BORDER_ENUM::HEMISPHERE_TYPE type, double degrees, Polyline& xy) const;
    bool isWithinOfLimit(BORDER_ENUM::HEMISPHERE_TYPE type, long position, double limit, double across,
                         double distance) const;
};

namespace orven {

/// What a kind of maker does with the failure of a `reSetup` after the one that it is made with.
enum class LaterFailure {
    /// Returns it and leaves the maker's status alone.
    RETURNED,
    /// Also records it as the maker's status. A later success clears nothing.
    RECORDED,
};

/// What the three kinds of maker do alike. Each takes only a style of its own kind, and sees it as that kind. It runs
/// `reSetup` as it is made, and its status is that of this first `reSetup` and of the later failures that the kind
/// records. A copy has no style until its own `reSetup`, as the base has none.
///
/// `Maker` derives from it and befriends it. It gives `takeChart`, what its `reSetup` does once the style is of its
/// kind, and `styleOfKind`, the member that sees the style as its kind.
template <class Maker, class Style, LaterFailure laterFailure = LaterFailure::RETURNED>
class MakerOfKind : public ORVENGeogBorderGeomMaker {
public:
    ORVENType<ORVENGeogBorderGeomMaker> newCopy() const override {
        return ORVENType<ORVENGeogBorderGeomMaker>(new Maker(self()));
    }
    /// A style of another kind gives -1. A failure leaves the maker as it was, but for a status that the kind records.
    long reSetup(const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& newStyle) const override {
        const long result = takeChartOfKind(corners, newStyle);
        if (result && laterFailure == LaterFailure::RECORDED) setStatus(result);
        return result;
    }

protected:
    explicit MakerOfKind(const ORVENSpatialDataSet& dataSet) : ORVENGeogBorderGeomMaker(dataSet) {}
    MakerOfKind(const MakerOfKind& other) = default;
    MakerOfKind& operator=(const MakerOfKind& other) {
        ORVENGeogBorderGeomMaker::operator=(other);
        self().styleOfKind() = nullptr;
        return *this;
    }

    /// The body of the kind's constructor, once its own members are there.
    void setUp(const ORVENBorderCorners& corners, const Style& givenStyle) {
        setStatus(MakerOfKind::reSetup(corners, givenStyle));
    }

private:
    const Maker& self() const { return static_cast<const Maker&>(*this); }

    long takeChartOfKind(const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& newStyle) const {
        const auto* ofKind = dynamic_cast<const Style*>(&newStyle);
        if (!ofKind) return status::kFailed;
        if (const long result = self().takeChart(corners, newStyle)) return result;
        self().styleOfKind() = ofKind;
        return status::kOk;
    }
};

}  // namespace orven

/// The distance of two points over the coordinates that both have.
double commonDimensionDistance(const orven::Point& a, const orven::Point& b);
