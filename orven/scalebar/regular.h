#pragma once

#include "orven/platform/geometry/geometry.h"
#include "orven/scalebar/scale_bar.h"

/// The graduated scale bar of a chart: a band between two lines, divided into a major section and a subdivided minor
/// section that meet at the bar's zero, with ticks, label values, two captions and a unit label at each end.
///
/// The bar is centred on its origin and L = `toUser(major length + minor length)` long; its lines lie half the width
/// below and above the origin. With `minorPosition` the minor section lies left of the zero, else right of it. Label
/// values grow away from the zero, and every value after the first of its section carries `kLabelAddition`. No label
/// shows it: a label is the value that it stands for, rounded half up in decimal.
///
/// The bar works out its whole geometry when it is made, and again after each setter that changes it. With a Mercator
/// projection it is true at its scaling latitude: `toUser` multiplies every length by the scale factor there.
class ORVENScaleBarRegular : public ORVENScaleBar {
public:
    /// How a section's intervals are filled.
    enum Pattern : int { NONE, SIMPLE, CHECKERED };

    /// What every label value but the first of its section carries.
    static constexpr double kLabelAddition = 0.0001;

    using LineGeometries = ORVENSList<ORVENType<ORVENLineGeometry>>;

    /// A registered bar on the data set's cover, at display scale 1. A scaling latitude outside -90 to 90 gives
    /// `kBadScalingLatitude` and an empty handle; so does a pole on a Mercator chart.
    static ORVENSpoTType<ORVENScaleBarRegular> create(
        ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes, const orven::Point& originPos,
        const ORVENPen& pen, const ORVENScaleBarLabel& topCaption, const ORVENScaleBarLabel& bottomCaption,
        const ORVENScaleBarSection& major, const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
        const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset,
        const double& lengthLongTick, const double& lengthShortTick, const double& scalingLatitude, bool appendUnits,
        bool leftOfOrigin, const Placement& scaleInCaption, const Pattern& pattern, const double& angle,
        const ORVENPen& dicingPen, bool minorPosition, const CGlobalLabelDef& localSettings, long& status);
    /// The same with a display scale and a cover of its own, whose scaling latitude is not checked beforehand.
    static ORVENSpoTType<ORVENScaleBarRegular> create(
        ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes, const orven::Point& originPos,
        const ORVENPen& pen, const ORVENScaleBarLabel& topCaption, const ORVENScaleBarLabel& bottomCaption,
        const ORVENScaleBarSection& major, const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
        const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset,
        const double& displayScale, const ORVENCover& cover, const double& lengthLongTick,
        const double& lengthShortTick, const double& scalingLatitude, bool appendUnits, bool leftOfOrigin,
        const Placement& scaleInCaption, const Pattern& pattern, const double& angle, const ORVENPen& dicingPen,
        bool minorPosition, const CGlobalLabelDef& localSettings, long& status);

    /// Works the bar out and registers it when there is a cover, the given one or else the data set's. A bar with more
    /// ticks or labels than `orven::kMaxPositions`, or at a pole of a Mercator chart, records a status.
    ORVENScaleBarRegular(ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes,
                         const orven::Point& originPos, const ORVENPen& pen, const ORVENScaleBarLabel& topCaption,
                         const ORVENScaleBarLabel& bottomCaption, const ORVENScaleBarSection& major,
                         const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
                         const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset,
                         const double& displayScale, const ORVENCover* cover, const double& lengthLongTick,
                         const double& lengthShortTick, const double& scalingLatitude, bool appendUnits,
                         bool leftOfOrigin, const Placement& scaleInCaption, const Pattern& pattern,
                         const double& angle, const ORVENPen& dicingPen, bool minorPosition,
                         const CGlobalLabelDef& localSettings);
    /// An unregistered copy, whose components point at it.
    ORVENScaleBarRegular(const ORVENScaleBarRegular& other);

    /// An unregistered copy. Status 0.
    ORVENSpoType newCopy(long& status) const;
    /// A copy registered in the data set; a failure to register is the copy's status.
    virtual ORVENSpoType newShallowCopy() const;
    /// Not supported: `kNotSupported` and an empty handle.
    virtual ORVENSpoType transform(ORVENSpatialDataSet& dataSet, long& status) const;

    /// One set for all regular bars, whose display colour every call sets to black.
    virtual const ORVENDisplayAttributes& getDefaultDisplayAttributes() const { return getDefaultDisplayAttributesS(); }
    static const ORVENDisplayAttributes& getDefaultDisplayAttributesS();

    double getLength() const override;

    // These store the host's value and recompute from the sections.

    const long setMajorLength(double length) override;
    const long setMinorLength(double length) override;
    const long setMajorSpacing(double spacing) override;
    const long setMinorSpacing(double spacing) override;
    virtual const long setMajorLongSpacing(double spacing);
    virtual const long setMinorLongSpacing(double spacing);
    double getMajorLongSpacing() const { return majorLongSpacing_; }
    double getMinorLongSpacing() const { return minorLongSpacing_; }

    /// Measures the sections in another unit, and recomputes the bar from them; the numbers are only stored for the
    /// host. The one long spacing serves both sections.
    virtual const long setUnits(const ORVENUnitScaler& scaler, double majorLength, double minorLength,
                                double majorSpacing, double minorSpacing, double longSpacing);
    virtual const long setUnits(const ORVENUnitScaler& scaler, double majorLength, double minorLength,
                                double majorSpacing, double minorSpacing, double majorLabelSpacing,
                                double minorLabelSpacing, double majorLongSpacing, double minorLongSpacing);

    /// Millimetres. Moves the free end of every tick of that length; only the long ticks update the cover.
    const long setLengthLongTick(double length);
    const long setLengthShortTick(double length);
    double getLengthLongTick() const { return lengthLongTick_; }
    double getLengthShortTick() const { return lengthShortTick_; }

    /// Works the scale factor out again at a new latitude, over the given cover or else the data set's, and recomputes
    /// the bar. A pole of a Mercator chart gives `kBadScalingLatitude` and leaves the bar as it was.
    const long setScalingLatitude(double latitude, const ORVENCover* cover);
    double getScalingLatitude() const { return scalingLatitude_; }
    /// The longitude of the cover's centre when the factor was last worked out.
    void setScalingLongitude(double longitude) { scalingLongitude_ = longitude; }
    double getScalingLongitude() const { return scalingLongitude_; }

    // These are read when the bar is drawn or handed out; a new minor position counts from the next recomputation.

    void setPattern(const Pattern& pattern) { pattern_ = pattern; }
    Pattern getPattern() const { return pattern_; }
    /// The phase of the dicing pattern.
    void setLeftOfOrigin(bool isLeft) { leftOfOrigin_ = isLeft; }
    bool getLeftOfOrigin() const { return leftOfOrigin_; }
    /// Whether the minor section lies left of the zero.
    void setMinorPosition(bool isLeft) { minorPosition_ = isLeft; }
    bool getMinorPosition() const { return minorPosition_; }
    /// A number kept for the host.
    void setIntervals(long intervals) { intervals_ = intervals; }
    long getIntervals() const { return intervals_; }
    /// Kept for the host: the sections' own switches choose the dicing.
    bool getMajorDicing() const { return majorDicing_; }
    bool getMinorDicing() const { return minorDicing_; }

    /// The dicing is drawn with this pen as it stands, whatever the display scale.
    void setDicingPen(const ORVENPen& pen) { dicingPen_ = pen; }
    const ORVENPen& getDicingPen() const { return dicingPen_; }
    void setDicingColour(const ORVENColour& colour) { dicingPen_.setColour(colour); }
    const ORVENColour& getDicingColour() const { return dicingPen_.getColour(); }
    void setDicingLineWeight(const double& weight) { dicingPen_.setThicknessMM(weight); }
    double getDicingLineWeight() const { return dicingPen_.getThickness(); }

    // Hand-outs: the stored geometry as line geometries and placed labels, turned by the angle about the origin. Each
    // appends to the list, and stops at a line geometry that could not be made, with its status.

    /// The pen becomes the bar's.
    long getHorizontalLineGeom(LineGeometries& lines, ORVENPen& pen) const;
    /// The pen takes butt caps and the major section's tick colour and thickness.
    long getMajorLineGeom(LineGeometries& lines, ORVENPen& pen) const;
    /// The pen becomes the minor section's.
    long getMinorLineGeom(LineGeometries& lines, ORVENPen& pen) const;
    /// Turns `lines` in place and appends a line geometry for each.
    long getLineGeom(Lines& lines, LineGeometries& geometries) const;
    /// Nothing unless the section has its dicing on and there is a pattern. The pen becomes the dicing pen.
    long getMajorDicingGeom(LineGeometries& lines, ORVENPen& pen) const;
    long getMinorDicingGeom(LineGeometries& lines, ORVENPen& pen) const;
    /// The caller owns what is appended. Nothing for a caption that is disabled or has no text.
    long getCaptionTop(ORVENSList<ORVENName*>& labels) const;
    long getCaptionBottom(ORVENSList<ORVENName*>& labels) const;
    /// A bad justification gives `kBadTopCaptionJustification`, a caption of neither type -1.
    long getScaleBarLabel(const ORVENScaleBarLabel& caption, ORVENSList<ORVENName*>& labels) const;
    /// Nothing when the units are disabled.
    long getUnitLabels(ORVENSList<ORVENType<ORVENName>>& labels) const;
    long getLabelsMajor(ORVENSList<ORVENType<ORVENName>>& labels) const;
    long getLabelsMinor(ORVENSList<ORVENType<ORVENName>>& labels) const;
    /// Adds nothing. Returns 0.
    long getLabels(const ORVENScaleBarSection&, ORVENSList<ORVENName*>&) const { return orven::status::kOk; }

protected:
    ~ORVENScaleBarRegular() override = default;

    long updateCover() override;
    /// Every step, in order. Only a step that would pass `orven::kMaxPositions` stops it, with its status.
    const long calculateGeometry() override;

private:
    const long calculateCaptions() override;
    const long calculateHorizontalGeometry() override;
    const long calculateMajorGeometry() override;
    const long calculateMajorLabels() override;
    const long calculateMinorGeometry() override;
    const long calculateMinorLabels() override;

    double calculateIntervals(double a, double b) const { return std::trunc(a / b); }
    /// Sets the scale factor and the scaling longitude from the cover's centre.
    long calculateScalingLatitude(const ORVENCover* cover);
    /// Moves the free ends of the ticks that are `from` millimetres long.
    void moveTickEnds(double from, double to);
    long labelsOf(const ORVENScaleBarSection& section, const ORVENArray<double>& values,
                  const orven::Polyline& positions, ORVENSList<ORVENType<ORVENName>>& labels) const;
    long dicingOf(const ORVENScaleBarSection& section, LineGeometries& lines, ORVENPen& pen) const;

    bool majorDicing_ = false, minorDicing_ = false;
    bool leftOfOrigin_;
    bool minorPosition_;
    Pattern pattern_;
    ORVENPen dicingPen_;
    double majorLongSpacing_ = 0.0, minorLongSpacing_ = 0.0;
    double lengthLongTick_;
    double lengthShortTick_;
    double scalingLatitude_;
    double scalingLongitude_ = 0.0;
    long intervals_ = 0;
};
