#pragma once

#include "orven/border/maker.h"

/// Makes the border of a polar chart: neatline, picture frame, graticule, ticks along the ticking lines, and labels
/// where the solid lines meet the neatline. In the operations' names "Lat" means along parallels and "Lon" along
/// meridians.
class ORVENGeogArcticBorderGeomMaker
    : public orven::MakerOfKind<ORVENGeogArcticBorderGeomMaker, ORVENGeogArcticBorderStyle> {
public:
    /// Records the status of `reSetup`.
    ORVENGeogArcticBorderGeomMaker(const ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& givenCorners,
                                   const ORVENGeogArcticBorderStyle& givenStyle)
        : MakerOfKind(dataSet) {
        setUp(givenCorners, givenStyle);
    }

    ORVENType<ORVENGeogBorderGeometry> make(long& status) override;

protected:
    /// A copy has no style until its `reSetup`, as the base has none.
    ORVENGeogArcticBorderGeomMaker(const ORVENGeogArcticBorderGeomMaker& other)
        : MakerOfKind(other), corners(other.corners) {}
    ORVENGeogArcticBorderGeomMaker& operator=(const ORVENGeogArcticBorderGeomMaker& other) {
        MakerOfKind::operator=(other);
        corners = other.corners;
        return *this;
    }

    /// The base's `style`, seen as the arctic style that it is. Set by `reSetup`.
    mutable const ORVENGeogArcticBorderStyle* arcticStyle = nullptr;

    /// Returns 0 whatever becomes of the frame.
    long makePicFrameGeom();

    // Ticks. A ticking line takes every interval, of ticks and of the graticule, by its own type.

    long makeTicksGeom();
    /// A ticking-line text that doesn't parse gives the parser's status.
    long makeTicksGeomOnLat() { return tickAllLines(BORDER_ENUM::LATITUDE); }
    long makeTicksGeomOnLon() { return tickAllLines(BORDER_ENUM::LONGITUDE); }
    /// The ticks along the solid graticule line at a position, pointing toward the position `centre`.
    long makeTicksGeomOnLat(const long& lat, const long& gratInterval, const double& centre, const bool& isCentre) {
        return tickPosition(BORDER_ENUM::LATITUDE, lat, gratInterval, centre, isCentre);
    }
    long makeTicksGeomOnLon(const long& lon, const long& gratInterval, const double& centre, const bool& isCentre) {
        return tickPosition(BORDER_ENUM::LONGITUDE, lon, gratInterval, centre, isCentre);
    }
    /// The ticks along one piece of such a line, none on a multiple of `gratInterval`. The three arrays go together,
    /// the smallest kind of tick first; a positive length points north or east. The ticks of the centre line, and those
    /// of kind `extIndex`, straddle the line.
    long makeTicksGeomOnLatLine(const ORVENLineGeometry& line, long lat, long gratInterval,
                                const ORVENArray<double>& lengths, const ORVENArray<long>& intervals,
                                const bool& isCentre, long extIndex, const ORVENArray<LineList*>& lists) {
        return tickLine(BORDER_ENUM::LATITUDE, line, lat,
                        {gratInterval, lengths, intervals, isCentre, extIndex, lists});
    }
    long makeTicksGeomOnLonLine(const ORVENLineGeometry& line, long lon, long gratInterval,
                                const ORVENArray<double>& lengths, const ORVENArray<long>& intervals,
                                const bool& isCentre, long extIndex, const ORVENArray<LineList*>& lists) {
        return tickLine(BORDER_ENUM::LONGITUDE, line, lon,
                        {gratInterval, lengths, intervals, isCentre, extIndex, lists});
    }
    /// `minLength` is in millimetres.
    long removeShortTicksGeom(const double& minLength);

    // Labels. An end at a pole gets none. A parallel that is a full circle gets a label along it on either side of its
    // seam, and one beside the neatline. A line too short for a label along it at each end gets one, at its first end.

    long makeLabelsGeom();
    long makeLabelsOnLat() { return makeLabels(BORDER_ENUM::LATITUDE); }
    long makeLabelsOnLon() { return makeLabels(BORDER_ENUM::LONGITUDE); }
    long makeInsideLabelsOnLat() { return labelAlongLines(BORDER_ENUM::LATITUDE); }
    long makeInsideLabelsOnLon() { return labelAlongLines(BORDER_ENUM::LONGITUDE); }
    long makeLabelHorizentalForLat(bool outside) { return labelBesideNeatline(BORDER_ENUM::LATITUDE, outside); }
    long makeLabelHorizentalForLon(bool outside) { return labelBesideNeatline(BORDER_ENUM::LONGITUDE, outside); }
    long makeLabelHorizental(const ORVENUString& text, const ORVENLineGeometry& line, const ORVENFont2& font,
                             const double& offset, const bool& atFirst, const bool& atLast, bool outside);
    /// One label parallel to the neatline and the right way up, `offset` millimetres from a point on it.
    long makeLabelHorizental(const ORVENUString& text, const double& x, const double& y, const ORVENFont2& font,
                             const double& offset, bool outside);

    /// Those of the last `reSetup`, in order from the south-west.
    mutable ORVENBorderCorners corners;

private:
    friend MakerOfKind;
    long takeChart(const ORVENBorderCorners& newCorners, const ORVENGeogBorderStyle& newStyle) const {
        return reSetupWithCorners(newCorners, newStyle, corners);
    }
    const ORVENGeogArcticBorderStyle*& styleOfKind() const { return arcticStyle; }

    struct TickKinds {
        long gratInterval;
        ORVENArray<double> lengths;
        ORVENArray<long> intervals;
        bool isCentre;
        long extIndex;
        ORVENArray<LineList*> lists;
    };
    struct LabelledLine {
        const ORVENLineGeometry& line;
        ORVENUString text;
        bool atFirst, atLast, isCircle;
    };

    long removeTicksUnderAMillimetre() { return removeShortTicksGeom(1.0); }
    long tickAllLines(BORDER_ENUM::HEMISPHERE_TYPE type);
    long tickPosition(BORDER_ENUM::HEMISPHERE_TYPE type, long position, long gratInterval, double centre,
                      bool isCentre);
    long tickLine(BORDER_ENUM::HEMISPHERE_TYPE type, const ORVENLineGeometry& line, long position,
                  const TickKinds& kinds) const;

    std::vector<LabelledLine> linesToLabel(BORDER_ENUM::HEMISPHERE_TYPE type) const;
    LabelList& labelsNear(const orven::Point& point);
    long makeLabels(BORDER_ENUM::HEMISPHERE_TYPE type);
    long labelAlongLines(BORDER_ENUM::HEMISPHERE_TYPE type);
    long labelBesideNeatline(BORDER_ENUM::HEMISPHERE_TYPE type, bool outside);
};
