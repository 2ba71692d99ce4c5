#pragma once

#include "orven/model/labels/symbols.h"
#include "orven/model/styles/scope.h"
#include "orven/platform/dataset/feature.h"
#include "orven/scalebar/components.h"

/// Turns a point about a centre by `angle` degrees, counter-clockwise.
void rotatePointAboutCentre(double x, double y, double cx, double cy, double angle, double& outX, double& outY);

/// What the regular and the sliding scale bar share: captions, sections and units, the bar's lines and labels as the
/// regular bar works them out, and the conversions between ground distances and the data set.
///
/// Three kinds of length meet here. Data-set units are those of the data set's coordinates; millimetres are on the
/// chart, and f below is the data set's millimetres-to-units factor; ground distances are in the unit of the bar's
/// `ORVENScaleBarUnits`, and `toUser` turns them into data-set units. Angles are degrees, counter-clockwise.
///
/// The stored geometry is never turned: the angle is applied about the origin when the bar is drawn or handed out.
/// Line 0 of the horizontal geometry is the lower line and line 1 the upper; each runs from its left end to its right.
/// A tick runs from its foot on a horizontal line to its free end.
class ORVENScaleBar : public ORVENGeographicFeature {
public:
    enum Placement : int { TOP, BOTTOM, NONE };
    enum ScaleBarType : int { REGULAR, SLIDING };

    /// Lines of two points.
    using Lines = ORVENArray<orven::Polyline>;

    const char* getClassName() const override { return "ORVENScaleBar"; }
    long updateCover() override = 0;
    /// The length of the lower line, in data-set units.
    virtual double getLength() const = 0;

    // The host's own record of its lengths and spacings: the geometry reads the sections.

    virtual const long setMajorLength(double length) { return orven::store(majorLength_, length); }
    virtual const long setMajorSpacing(double spacing) { return orven::store(majorSpacing_, spacing); }
    virtual const long setMinorLength(double length) { return orven::store(minorLength_, length); }
    virtual const long setMinorSpacing(double spacing) { return orven::store(minorSpacing_, spacing); }
    double getMajorLength() const { return majorLength_; }
    double getMinorLength() const { return minorLength_; }
    double getMajorSpacing() const { return majorSpacing_; }
    double getMinorSpacing() const { return minorSpacing_; }
    /// Store, and recompute that section's labels.
    const long setMajorLabelSpacing(double spacing);
    const long setMinorLabelSpacing(double spacing);
    double getMajorLabelSpacing() const { return majorLabelSpacing_; }
    double getMinorLabelSpacing() const { return minorLabelSpacing_; }

    /// A font kept for the host; nothing is drawn with it.
    virtual const ORVENFont2& getFont() { return font_; }
    virtual void setFont(const ORVENFont2& font) { font_ = font; }

    ORVENUString getName() const { return name_; }
    void setName(ORVENUString name) { name_ = std::move(name); }

    // The components are copied with their back pointers.

    const ORVENScaleBarLabel& getTopCaption() const { return topCaption_; }
    const ORVENScaleBarLabel& getBottomCaption() const { return bottomCaption_; }
    void setTopCaption(const ORVENScaleBarLabel& caption) { topCaption_.copy(caption); }
    void setBottomCaption(const ORVENScaleBarLabel& caption) { bottomCaption_.copy(caption); }
    const ORVENScaleBarSection& getMajor() const { return major_; }
    const ORVENScaleBarSection& getMinor() const { return minor_; }
    void setMajor(const ORVENScaleBarSection& section) { major_.copy(section); }
    void setMinor(const ORVENScaleBarSection& section) { minor_.copy(section); }
    const ORVENScaleBarUnits& getScaleBarUnits() const { return scaleBarUnits_; }
    void setScaleBarUnits(const ORVENScaleBarUnits& units) { scaleBarUnits_.copy(units); }

    const Lines& getHorizontalGeom() const { return horizontalGeom_; }
    const Lines& getMajorGeom() const { return majorGeom_; }
    const Lines& getMinorGeom() const { return minorGeom_; }
    /// Ground distances from the bar's zero; the positions stand at the same index.
    const ORVENArray<double>& getMajorLabels() const { return majorLabels_; }
    const ORVENArray<double>& getMinorLabels() const { return minorLabels_; }
    const orven::Polyline& getMajorLabelsPos() const { return majorLabelsPos_; }
    const orven::Polyline& getMinorLabelsPos() const { return minorLabelsPos_; }
    /// The top caption's, then the bottom caption's.
    const orven::Polyline& getCaptionLabelsPos() const { return captionLabelsPos_; }

    /// The centre of the bar and of its turning, in data-set units. Storing it recomputes the bar.
    const orven::Point& getOriginPos() const { return originPos_; }
    const long setOriginPos(const orven::Point& origin);

    /// Whether label values are followed by the unit's abbreviation.
    bool getAppendUnits() const { return appendUnits_; }
    void setAppendUnits(bool appends) { appendUnits_ = appends; }
    /// A switch kept for the host and the files.
    bool getDisplayBorder() const { return displayBorder_; }
    void setDisplayBorder(bool displays) { displayBorder_ = displays; }
    /// A further factor of `toUser`.
    double getDisplayScale() const { return displayScale_; }

    // These three move the stored geometry in place. A bar without lines only stores the value.

    /// The side of the section labels; the ticks turn to point at them. `NONE` gives a status and changes nothing.
    Placement getLabelSide() const { return labelSide_; }
    const long setLabelSide(Placement side);
    /// Millimetres between the bar's outer line and the section and unit labels.
    double getLabelYOffset() const { return labelYOffset_; }
    const long setLabelYOffset(double offset);
    /// Millimetres between the two lines, which keep their middle.
    double getWidth() const { return width_; }
    const long setWidth(double width);

    /// The denominator that a caption shows.
    double getMapScale() const { return mapScale_; }
    void setMapScale(double scale) { mapScale_ = scale; }

    /// The pen of the horizontal lines, whose colour is the bar's and whose thickness is in millimetres.
    const ORVENPen& getPen() const { return pen_; }
    void setPen(const ORVENPen& pen) { pen_ = pen; }
    const ORVENColour& getColour() const { return pen_.getColour(); }
    void setColour(const ORVENColour& colour) { pen_.setColour(colour); }
    double getHorLineWeight() const { return pen_.getThickness(); }
    const long setHorLineWeight(double weight);

    /// A typeface name kept for the host.
    const ORVENUString& getScaleBarTypeface() const { return scaleBarTypeface_; }
    const long setScaleBarTypeface(const ORVENUString& typeface) { return orven::store(scaleBarTypeface_, typeface); }
    /// Which caption shows the map scale.
    Placement getScaleInCaption() const { return scaleInCaption_; }
    void setScaleInCaption(Placement placement) { scaleInCaption_ = placement; }
    /// The projection's scale factor at the bar's scaling latitude, which `toUser` applies.
    double getScalingFactor() const { return scalingFactor_; }
    void setScalingFactor(double factor) { scalingFactor_ = factor; }
    /// Degrees counter-clockwise about the origin. Nothing is recomputed.
    double getAngle() const { return angle_; }
    void setAngle(double angle) { angle_ = angle; }

    const ORVENGeogBorderStyleScope& getScope() const { return scope_; }
    /// Keeps the scale range, and admits every projection and latitude.
    void setScope(const ORVENGeogBorderStyleScope& scope);
    /// The decimal separator of the labels.
    const CGlobalLabelDef& getLocalSettings() const { return localSettings_; }
    void setLocalSettings(const CGlobalLabelDef& symbols) { localSettings_ = symbols; }

    /// `a / b` truncated toward zero, where a remainder within 1e-10 of 0 or of `b` counts as none. 0 when `b` is 0.
    static const long computeQuotient(double a, double b, double& remainder);
    /// Whether `a` is a multiple of `b` within 1e-10; never for a `b` of 0.
    static const bool isMultiple(double a, double b);

    /// A ground distance in data-set units, and back.
    double toUser(double distance) const;
    double fromUser(double length) const;
    /// The label of the bar's unit, such as "nm"; empty for an unknown unit.
    const ORVENUString getAbbreviation() const;
    /// Rewrites a value written with "." as its whole part and a fraction character, such as 2½. A value without a
    /// fraction that has a character is left alone. Gives the status of parsing it.
    const long decimalToCharFraction(ORVENUString& text) const;
    /// Fits the sections to a drawn length in data-set units, by decades; recomputes nothing. A length or a major tick
    /// spacing that is not positive leaves the bar as it is.
    void setDrawLength(double length);
    /// Replaces the feature's cover with a copy, and tells the data set.
    const long setCover(const ORVENCover& cover);

protected:
    ORVENScaleBar(ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes,
                  const orven::Point& originPos, const ORVENPen& pen, const ORVENScaleBarLabel& topCaption,
                  const ORVENScaleBarLabel& bottomCaption, const ORVENScaleBarSection& major,
                  const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
                  const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset,
                  const double& displayScale, const Placement& scaleInCaption, bool appendUnits, const double& angle,
                  const CGlobalLabelDef& localSettings);
    ORVENScaleBar(const ORVENScaleBar&) = default;
    ~ORVENScaleBar() override = default;

    virtual const long calculateGeometry() = 0;

    void setHorizontalGeom(const Lines& lines) { horizontalGeom_ = lines; }
    void setMajorGeom(const Lines& lines) { majorGeom_ = lines; }
    void setMinorGeom(const Lines& lines) { minorGeom_ = lines; }
    void setMajorLabels(const ORVENArray<double>& values) { majorLabels_ = values; }
    void setMinorLabels(const ORVENArray<double>& values) { minorLabels_ = values; }
    void setMajorLabelsPos(const orven::Polyline& positions) { majorLabelsPos_ = positions; }
    void setMinorLabelsPos(const orven::Polyline& positions) { minorLabelsPos_ = positions; }
    void setCaptionLabelsPos(const orven::Polyline& positions) { captionLabelsPos_ = positions; }

    /// The components, for the kinds of bar to point at themselves.
    ORVENScaleBarLabel& topCaption() { return topCaption_; }
    ORVENScaleBarLabel& bottomCaption() { return bottomCaption_; }
    ORVENScaleBarSection& majorSection() { return major_; }
    ORVENScaleBarSection& minorSection() { return minor_; }
    ORVENScaleBarUnits& units() { return scaleBarUnits_; }
    void pointComponentsAtThis();

    /// The data set's coordinates and its millimetres-to-units factor, as they were when the bar was made.
    const ORVENCoordSystem& coordSystem() const { return system_; }
    double mm(double millimetres) const { return millimetres * unitsPerMM_; }

private:
    virtual const long calculateCaptions() = 0;
    virtual const long calculateHorizontalGeometry() = 0;
    virtual const long calculateMajorGeometry() = 0;
    virtual const long calculateMajorLabels() = 0;
    virtual const long calculateMinorGeometry() = 0;
    virtual const long calculateMinorLabels() = 0;

    /// Adds `dy` to the y of the section labels and the unit labels.
    void raiseLabels(double dy);

    ORVENCoordSystem system_;
    double unitsPerMM_;

    ORVENUString name_;
    ORVENFont2 font_;
    ORVENScaleBarLabel topCaption_;
    ORVENScaleBarLabel bottomCaption_;
    ORVENScaleBarSection major_;
    ORVENScaleBarSection minor_;
    ORVENScaleBarUnits scaleBarUnits_;
    Lines horizontalGeom_;
    Lines minorGeom_;
    Lines majorGeom_;
    ORVENArray<double> minorLabels_;
    ORVENArray<double> majorLabels_;
    orven::Polyline majorLabelsPos_;
    orven::Polyline minorLabelsPos_;
    orven::Polyline captionLabelsPos_{{0.0, 0.0}, {0.0, 0.0}};
    orven::Point originPos_;
    bool appendUnits_;
    ORVENPen pen_;
    Placement labelSide_ = TOP;
    double width_;
    double majorLength_ = 0.0, minorLength_ = 0.0, majorSpacing_ = 0.0, minorSpacing_ = 0.0;
    double majorLabelSpacing_ = 0.0, minorLabelSpacing_ = 0.0;
    double labelYOffset_;
    Placement scaleInCaption_;
    double displayScale_;
    double scalingFactor_ = 1.0;
    double mapScale_;
    bool displayBorder_ = true;
    ORVENUString scaleBarTypeface_ = ORVENLogicalFont().getFamilyName();
    double angle_;
    ORVENGeogBorderStyleScope scope_;
    CGlobalLabelDef localSettings_;
};
