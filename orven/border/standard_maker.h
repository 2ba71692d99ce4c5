#pragma once

#include <functional>
#include <optional>

#include "orven/border/maker.h"
#include "orven/model/labels/sections.h"
#include "orven/platform/geometry/clipper.h"

/// Makes the border of a standard chart: neatline, frames, ticks, dicing, graticule and labels.
///
/// Edges and corners are numbered as the geometry's lists are. Longitudes run on past 180 degrees over the date line,
/// so each operation serves every chart, and its "DL" form is the same operation.
class ORVENGeogStandardBorderGeomMaker
    : public orven::MakerOfKind<ORVENGeogStandardBorderGeomMaker, ORVENGeogStandardBorderStyle,
                                orven::LaterFailure::RECORDED> {
public:
    /// Records the status of `reSetup`, and of every later one that fails.
    ORVENGeogStandardBorderGeomMaker(const ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& givenCorners,
                                     const ORVENGeogStandardBorderStyle& givenStyle)
        : MakerOfKind(dataSet) {
        setUp(givenCorners, givenStyle);
    }

    ORVENType<ORVENGeogBorderGeometry> make(long& status) override;
    virtual long getNeatlineLatLon(double& minLon, double& minLat, double& maxLon, double& maxLat) const {
        return getNeatlineLonLat(minLon, minLat, maxLon, maxLat);
    }

protected:
    using Edge = BORDER_ENUM::BORDER_EDGE;
    using Corner = BORDER_ENUM::BORDER_CORNER;
    using NeatLabelDef = ORVENGeogStandardBorderNeatlineLabelDef;
    /// Start x, start y, end x, end y.
    using TickRecord = ORVENArray<double>;

    /// A copy has no style until its `reSetup`, as the base has none.
    ORVENGeogStandardBorderGeomMaker(const ORVENGeogStandardBorderGeomMaker& other)
        : MakerOfKind(other), picFrameLines_(other.picFrameLines_) {}
    ORVENGeogStandardBorderGeomMaker& operator=(const ORVENGeogStandardBorderGeomMaker& other) {
        MakerOfKind::operator=(other);
        picFrameLines_ = other.picFrameLines_;
        return *this;
    }

    /// The base's `style`, seen as the standard style that it is. Set by `reSetup`.
    mutable const ORVENGeogStandardBorderStyle* standardStyle = nullptr;

    // Frames. These three return 0 whatever becomes of their lines.

    long makePicFrameGeom();
    long makeNeatlineFrames();
    long makeCurvedNeatlineFrameGeom(double width);

    /// Where a line `distance` outside the neatline turns at a vertex; the vertex itself when its segment has no edge.
    /// The directions are those of the neatline as it is drawn, so the sampling steps are not needed.
    long dilateNeatlineCorner(long vertex, double distance, const double* steps, orven::Point& point);
    long getCurvedDilatedCorner(int vertex, double distance, const double* steps, orven::Point& point) {
        return dilateNeatlineCorner(vertex, distance, steps, point);
    }
    long getCurvedDilatedCornerDL(int vertex, double distance, const double* steps, orven::Point& point) {
        return dilateNeatlineCorner(vertex, distance, steps, point);
    }
    /// The mitred corner `distance` to the right of the middle one of three points. Three equal points write nothing.
    long getParallelLineIntersection(double (&x)[3], double (&y)[3], double distance, double& outX, double& outY);
    /// The shift of length `distance` to the right of a segment, or to its left for `side` 1.
    long PRLSEG(double x1, double y1, double x2, double y2, double distance, long side, double& dx, double& dy);

    // Ticks

    long makeTickMarkGeom();
    long makeTickMarkGeomDL() { return makeTickMarkGeom(); }
    /// The multiples of `interval` on a segment, from its end to its start, counted as the edge counts: eastward on the
    /// bottom, northward on the right, the other way on the top and the left. A segment that runs across the edge's
    /// direction has at most the one multiple where it lies, and one that runs against it none. When there are none,
    /// `step` leads away from `last`, or is 0. A position where the edge goes on in the next segment is left to that
    /// one.
    void getFirstAndLastTicks(Edge edge, long segment, long interval, long& first, long& last, long& step);
    void getFirstAndLastTicksDL(Edge edge, long segment, long interval, long& first, long& last, long& step) {
        getFirstAndLastTicks(edge, segment, interval, first, last, step);
    }
    /// The ticks of one type along the segment between two (longitude, latitude) points.
    long addTickGeom(BORDER_ENUM::TICK_TYPE type, Edge edge, const Polyline& segment, long interval, long first,
                     long last, long step, LineList& list);
    /// `actual` is the largest type that claims the position. When that is the type asked for, `tick` gets the tick
    /// that starts where the other coordinate is `across`.
    bool getTickData(Edge edge, long position, long interval, double across, BORDER_ENUM::TICK_TYPE type,
                     TickRecord& tick, BORDER_ENUM::TICK_TYPE& actual);
    bool getTickDataDL(Edge edge, long position, long interval, double across, BORDER_ENUM::TICK_TYPE type,
                       TickRecord& tick, BORDER_ENUM::TICK_TYPE& actual) {
        return getTickData(edge, position, interval, across, type, tick, actual);
    }
    /// Where half ticks stand only beside the graticule: whether the position lies in the first larger interval beyond
    /// a solid line, counting away from 0.
    bool outputHalfTick(Edge edge, long position) const;
    /// Adds a picture-frame tick of the bottom or top edge, left open where a label stands on it.
    long addTickAtDegreeInt(Edge edge, long position, long, long, long, TickRecord& tick, LineList& list);
    long addCornerTickGeom();
    long addCornerTickGeomDL() { return addCornerTickGeom(); }
    /// Steps in degrees whose chords stay within the tolerance along each edge, none longer than its smallest tick
    /// interval.
    long getStepSzForCurvedNeat(double tolerance, double& eastStep, double& westStep, double& bottomStep,
                                double& topStep);
    /// Whether `c` exceeds `a` and, with `flag` set, is a proper divisor of `b`.
    bool useTickSpAsLabelSp(long a, long b, bool flag, long c) const {
        return a < c && (!flag || (c < b && orven::isMultipleOf(b, c)));
    }
    /// Whether a position lies at least `tolerance` inside the span from vertex `i` to vertex `j` of an edge.
    bool isOnEdge(int edge, int position, int tolerance, int i, int j);

    // Dicing. `limits` are two degrees along the edge, the smaller first; `width` is a bar's distance from the
    // neatline.

    /// Returns 0: dicing with more positions along a segment than a walk may have is left out.
    long makeDicingGeom();
    long makeDicingGeomDL() { return makeDicingGeom(); }
    /// Where a bar starts at or just before the segment, in the direction of its ticks, and where one ends at or just
    /// beyond it. The bars keep in step with the graticule when there is one.
    long getDiceEndPoints(Edge edge, long segment, long interval, long interval2, long& first, long& last);
    /// How far the line of a segment's bars reaches: to the mitred corners.
    long getDiceLimitingPos(Edge edge, long segment, double width, double* steps, ORVENArray<double>& limits);
    long makeStraightDicingGeom(Edge edge, long segment, ORVENArray<double>& limits, long first, long last,
                                long interval, double width, double step, LineList* lists);
    long makeStraightDicingGeomDL(Edge edge, long segment, ORVENArray<double>& limits, long first, long last,
                                  long interval, double width, LineList* lists);
    /// The straight bar between two positions, cut to the limits and running from the smaller to the larger.
    long getDicingData(Edge edge, ORVENArray<double>& limits, long a, long b, double width, double across,
                       double (&bar)[4]);
    /// The same bar as two points, running from `a` to `b`.
    long getDicingDataDL(Edge edge, ORVENArray<double>& limits, long a, long b, double width, double across,
                         Polyline& bar);
    /// A segment's ends as positions: its last point and then its first, or the other way round across the date line.
    void getEdgeStartEnd(Edge edge, long segment, long& start, long& end);
    /// The bars of every segment of an edge as polylines sampled every `step` degrees, uncut.
    long makeCurvedDicingGeom(Edge edge, ORVENArray<double>& limits, long first, long last, long interval, double width,
                              double step, LineList* lists);
    /// A parallel sampled every `step` degrees and moved `width` to its right, or to its left for `side` 1.
    /// The caller owns `line`.
    long horzEdgeOffNeatline(double lat, double lon0, double lon1, double width, double step, long side,
                             ORVENLineGeometry*& line);
    /// The same for a meridian.
    long vertEdgeOffNeatline(double lon, double lat0, double lat1, double width, double step, long side,
                             ORVENLineGeometry*& line);

    // Neatline labels

    long makeLabelGeom();
    /// Returns 0: labels more than a walk may have are left out.
    long makeNeatlineLabelGeom();
    long tryLabelNeatline(Edge edge, long segment, long interval, LabelList* const list);
    /// The labels from `first` to `last` where the other coordinate is `across`. An edge that is none of the four gives
    /// -1.
    long labelRectEdgeNeat(Edge edge, double across, long first, long last, long step, LabelList* const list);
    long labelRectEdgeNeatDL(Edge edge, double across, long first, long last, long step, LabelList* const list) {
        return labelRectEdgeNeat(edge, across, first, last, step, list);
    }
    /// The parts of the label at a position: none off the interval, all that it needs for a full label, else the
    /// smallest.
    void labelPartsReq(BORDER_ENUM::HEMISPHERE_TYPE type, long position, const NeatLabelDef& def, bool useCheckPosition,
                       bool& degrees, bool& minutes, bool& seconds) const;
    /// Whether no label of the run would show its degrees.
    bool isOutputFullLabels(const NeatLabelDef& def, BORDER_ENUM::HEMISPHERE_TYPE type, long first, long last,
                            long step) const;
    bool isAppendingHemisphereMarks(Edge edge, BORDER_ENUM::LABEL_SECTION section) const;
    /// The vector of that length that points away from an edge of an upright chart.
    void calcLabelOffsetAtLocation(Edge edge, double distance, double, double, double, double, double& dx,
                                   double& dy) const;
    /// The vector from the start to the end of a placed text.
    long calcLabelDistance(const ORVENText& text, const ORVENPointJustLayout& layout, double scale, double& dx,
                           double& dy);

    // Corner labels and the paper-size label

    long makeInsideCornerLabelGeom();
    /// The rounded latitude and longitude at every vertex of a corner. Needs the data set's cover.
    long makeCornerLabel(Corner corner, const ORVENGeogBorderCornerLabelDef& def);
    long makeCornerLabelCurveGeom(Corner corner, long vertex, const ORVENUString& latText, const ORVENUString& lonText,
                                  const ORVENGeogBorderCornerLabelDef& def);
    /// Returns 0.
    long makePaperSizeLabel();
    /// The span in x or y of an edge's longest segment; an edge without segments writes nothing.
    long highLowEdge(Edge edge, double& high, double& low);

private:
    friend MakerOfKind;
    /// Widens the base's XY extent to take in the middle of the parallels.
    long takeChart(const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& newStyle) const;
    const ORVENGeogStandardBorderStyle*& styleOfKind() const { return standardStyle; }

    /// A position on the drawn neatline, and the unit vector that leads outward from it along its meridian or parallel.
    struct Station {
        Vector xy, outward;
    };

    double acrossOnNeatline(BORDER_ENUM::HEMISPHERE_TYPE type, Vector from, Vector to, double along) const;
    std::optional<Station> stationAt(Edge side, double along, double across) const;
    std::optional<double> getPicTickFrameIntersection(const Station& station, double reach) const;
    bool exceedsPositionLimit(const std::function<long(Edge side)>& intervalOn) const;
    void makeRectangularPicFrame(double distance);

    Polyline barBetween(const orven::Neatline::Segment& segment, double low, double high, double width) const;
    long edgeOffNeatline(BORDER_ENUM::HEMISPHERE_TYPE along, double across, double from, double to, double leftward,
                         double step, ORVENLineGeometry*& line) const;

    orven::LabelSections sectionsAt(BORDER_ENUM::HEMISPHERE_TYPE type, long position, const NeatLabelDef& def,
                                    bool useCheckPosition) const;
    long labelRun(Edge side, const std::function<double(double along)>& acrossAt, long first, long last, long step,
                  LabelList& list) const;
    /// Half the distance to the picture frame, for a label that is centred there and finds the frame near enough.
    std::optional<double> halfwayToFrame(const NeatLabelDef& def, BORDER_ENUM::HEMISPHERE_TYPE type,
                                         const Station& station) const;

    long makeCornerLabelCurve(BORDER_ENUM::HEMISPHERE_TYPE type, long vertex, const ORVENText& text, double alongOffset,
                              double acrossOffset, ORVENType<ORVENName>& label) const;
    long findLocation(Corner corner) const;

    /// The picture frame of the geometry that is being made, for the ticks and labels that reach for it.
    std::vector<ORVENCompGeom::ORVENPSLPrimitive> picFrameLines_;
};
