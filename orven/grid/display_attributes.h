#pragma once

#include "orven/grid/digit_runs.h"
#include "orven/model/labels/attributes.h"
#include "orven/model/labels/symbols.h"
#include "orven/model/styles/scope.h"
#include "orven/platform/coordinates/unit.h"
#include "orven/platform/dataset/attributes.h"
#include "orven/platform/geometry/clipper.h"

/// A grid style: all that a grid of the chart's projected coordinates is made and drawn from. The grid feature keeps
/// nothing else, and the grid style files store these.
///
/// Coordinates and intervals are data-set units; lengths marked mm are millimetres on the chart. The pen, the display
/// colour, the line weight and the constant-size flag are the platform base's.
class ORVENGeographicGridDisplayAttributes : public ORVENDisplayAttributes {
public:
    /// The grid's own edge order, which every per-edge value of a grid and of its files follows. It is not that of
    /// `BORDER_ENUM::BORDER_EDGE`.
    enum BORDER_EDGE : int { BOTTOM, RIGHT, TOP, LEFT };
    static constexpr BORDER_EDGE kEdges[] = {BOTTOM, RIGHT, TOP, LEFT};
    /// The X interval spaces the lines of constant X, which run up the chart.
    enum DIRECTION_TYPE : int { X, Y };

    /// A datum text that can't be had is recorded as the status; the object is usable all the same.
    ORVENGeographicGridDisplayAttributes();
    ORVENGeographicGridDisplayAttributes(const ORVENGeographicGridDisplayAttributes&) = default;
    ORVENGeographicGridDisplayAttributes(ORVENGeographicGridDisplayAttributes&&) = default;
    /// As `assign`.
    ORVENGeographicGridDisplayAttributes& operator=(const ORVENGeographicGridDisplayAttributes& other) {
        assign(other);
        return *this;
    }
    /// Keeps the border coordinate system, as `assign` does, when the source has none.
    ORVENGeographicGridDisplayAttributes& operator=(ORVENGeographicGridDisplayAttributes&&) = default;

    /// The caller owns the copy.
    ORVENDisplayAttributes* newCopy() const override { return new ORVENGeographicGridDisplayAttributes(*this); }
    /// Copies every value. The border coordinate system is copied only when the source has one.
    long assign(const ORVENDisplayAttributes& source, int = 0) override;

    /// `b` times the whole number at or above, or at or below, `a / b`.
    static double FCEIL(double a, double b) { return b * std::ceil(a / b); }
    static double FFLOOR(double a, double b) { return b * std::floor(a / b); }

    // The lines. Every setter stores as given; the grid makes nothing of an interval that is not positive.

    double getInterval(DIRECTION_TYPE direction) const { return intervals_[direction]; }
    void setInterval(DIRECTION_TYPE direction, double interval) { intervals_[direction] = interval; }
    /// The area whose interval multiples become lines.
    virtual double getTop() const { return top_; }
    virtual double getBottom() const { return bottom_; }
    virtual double getRight() const { return right_; }
    virtual double getLeft() const { return left_; }
    virtual void setCorners(double top, double bottom, double right, double left);
    /// The neatline in data-set XY, to which every line, cross, tick and label is cut.
    const orven::Polyline& getGridNeatlineXY() const { return gridNeatline_; }
    void setGridNeatlineXY(const orven::Polyline& ring) { gridNeatline_ = ring; }

    /// Crosses, ticks or both in place of the lines.
    bool useCrossTicks() const { return crossTicks_; }
    void setCrossTicks(bool isOn) { crossTicks_ = isOn; }
    bool useCrosses() const { return crosses_; }
    void enableCrosses(bool isOn) { crosses_ = isOn; }
    bool useTicks() const { return ticks_; }
    void enableTicks(bool isOn) { ticks_ = isOn; }
    /// mm from the neatline to a tick's near end.
    double getTickOffset() const { return tickOffset_; }
    void setTickOffset(double offset) { tickOffset_ = offset; }
    /// mm; 0 or less makes no ticks.
    double getTickLen() const { return tickLen_; }
    void setTickLen(double length) { tickLen_ = length; }
    virtual bool isTickInside() const { return tickInside_; }
    void setTickInside(bool isInside) { tickInside_ = isInside; }
    /// mm, of each arm.
    double getCrossLen() const { return crossLen_; }
    void setCrossLen(double length) { crossLen_ = length; }

    // The labels, by edge.

    virtual bool isAnnotateOn(BORDER_EDGE edge) const { return annotate_[edge]; }
    void setAnnotate(BORDER_EDGE edge, bool isOn) { annotate_[edge] = isOn; }
    /// Integer digits kept: leading ones beyond them are dropped.
    virtual long getDigitsLeft(BORDER_EDGE edge) const { return digitsLeft_[edge]; }
    void setDigitsLeft(BORDER_EDGE edge, long digits) { digitsLeft_[edge] = digits; }
    /// Fraction digits; a negative count drops that many trailing integer digits.
    virtual long getDigitsRight(BORDER_EDGE edge) const { return digitsRight_[edge]; }
    void setDigitsRight(BORDER_EDGE edge, long digits) { digitsRight_[edge] = digits; }
    /// Whether the integer digits are grouped by three.
    bool useThouSep() const { return thouSep_; }
    void enableThouSep(bool isOn) { thouSep_ = isOn; }
    const CLabelPosAttr& getLabelPosAtt(long edge) const { return labelPositions_[edge]; }
    void setLabelPosAtt(const CLabelPosAttr& position, long edge) { labelPositions_[edge] = position; }
    const GridLabelDispAtt& getGridLabelDispAtt() const { return digitRuns_; }
    void setGridLabelDispAtt(const GridLabelDispAtt& runs) { digitRuns_ = runs; }
    /// The decimal and thousands separators of the labels.
    const CGlobalLabelDef& getLocalSettings() const { return localSettings_; }
    void setLocalSettings(const CGlobalLabelDef& symbols) { localSettings_ = symbols; }
    /// Radians, handed to the label placement.
    double getGridSourceAngle() const { return gridSourceAngle_; }
    void setGridSourceAngle(double angle) { gridSourceAngle_ = angle; }

    // The grid's coordinate system.

    const ORVENUString& getGroupName() const { return groupName_; }
    void setGroupName(ORVENUString name) { groupName_ = std::move(name); }
    const ORVENUString& getDefinitionName() const { return definitionName_; }
    void setDefinitionName(ORVENUString name) { definitionName_ = std::move(name); }
    const ORVENUString& getKeyName() const { return keyName_; }
    void setKeyName(ORVENUString name) { keyName_ = std::move(name); }
    const ORVENUString& getMapDef() const { return mapDef_; }
    /// From a coordinate-system string or a map definition; 140751 for a string with too few commas.
    long setMapDef(const ORVENUString& text);
    const ORVENUString& getCoSysStr() const { return coSysStr_; }
    /// Also derives the map definition.
    void setCoSysStr(const ORVENUString& text);
    const ORVENUString& getDatumTxStr() const { return datumTxStr_; }
    void setDatumTxStr(const ORVENUString& text) { datumTxStr_ = text; }
    const ORVENUString& getScalerStr() const { return scalerStr_; }
    void setScalerStr(const ORVENUString& text) { scalerStr_ = text; }
    /// The three strings, and the map definition, of that system. A failure leaves the strings already replaced.
    long setCoSysStrings(const ORVENCoordSystem& system);
    const ORVENUnitScaler& getUnitScaler() const { return unitScaler_; }
    void setUnitScaler(const ORVENUnitScaler& scaler) { unitScaler_ = scaler; }

    // What the clippers are given.

    double getXYRes() const { return xyRes_; }
    void setXYRes(double resolution) { xyRes_ = resolution; }
    double getZRes() const { return zRes_; }
    void setZRes(double resolution) { zRes_ = resolution; }
    double getEpsilon() const { return epsilon_; }
    void setEpsilon(double epsilon) { epsilon_ = epsilon; }
    bool getIsDiskUnitSystem() const { return isDiskUnitSystem_; }
    void setIsDiskUnitSystem(bool isDisk) { isDiskUnitSystem_ = isDisk; }

    // The style.

    ORVENUString getName() const { return name_; }
    void setName(const ORVENUString& name) { name_ = name; }
    const ORVENGeogBorderStyleScope& getScope() const { return scope_; }
    void setScope(const ORVENGeogBorderStyleScope& scope) { scope_ = scope; }

    // Kept for the host; nothing here reads them, and the style files store none but the unit.

    virtual bool isLabelInvert(BORDER_EDGE edge) const { return labelInvert_[edge]; }
    void invertLabel(BORDER_EDGE edge, bool isInverted) { labelInvert_[edge] = isInverted; }
    virtual bool isInteractive() const { return interactive_; }
    void enableInteractive(bool isOn) { interactive_ = isOn; }
    double getFactor() const { return factor_; }
    long setFactor(double factor) { return orven::store(factor_, factor); }
    /// Null when there is none.
    const ORVENCoordSystem* getBorderCoordSys() const { return borderCoordSys_.get(); }
    /// Takes the system over, and leaves `system` empty.
    void setBorderCoordSys(ORVENType<ORVENCoordSystem> system);
    const orven::Polyline& getBorderNeatline() const { return borderNeatline_; }
    void setBorderNeatline(const orven::Polyline& ring) { borderNeatline_ = ring; }
    /// The attributes keep no boundary: the clip polygon is always the grid neatline, and `getBoundary` is null.
    void setBoundingLine(const ORVENCompGeom::ORVENPolygonClipper*) {}
    const ORVENCompGeom::ORVENPolygonClipper* getBoundary() const { return nullptr; }

private:
    std::array<double, 2> intervals_{120000.0, 120000.0};
    std::array<bool, 4> annotate_{true, true, true, true};
    std::array<bool, 4> labelInvert_{};
    std::array<long, 4> digitsRight_{3, 3, 3, 3};
    std::array<long, 4> digitsLeft_{7, 7, 7, 7};
    orven::Polyline gridNeatline_;
    double top_ = 0.0, bottom_ = 0.0, right_ = 0.0, left_ = 0.0;
    bool interactive_ = false;
    double factor_ = 1.0;
    bool crossTicks_ = false;
    bool ticks_ = false;
    bool crosses_ = false;
    bool thouSep_ = false;
    double tickOffset_ = 0.0;
    double tickLen_ = 1.0;
    bool tickInside_ = false;
    double crossLen_ = 1.0;
    ORVENUString name_;
    ORVENUString groupName_ = "World Mercator";
    ORVENUString definitionName_ = "World Mercator";
    ORVENUString keyName_ = "WRLDMERC";
    /// The border coordinate system, which assigning from an object without one leaves as it was. Systems are
    /// immutable, so copies may share one.
    class KeptSystem {
    public:
        KeptSystem() = default;
        KeptSystem(const KeptSystem&) = default;
        KeptSystem(KeptSystem&&) = default;
        KeptSystem& operator=(const KeptSystem& other) { return *this = KeptSystem(other); }
        KeptSystem& operator=(KeptSystem&& other) {
            if (other.system_) system_ = std::move(other.system_);
            return *this;
        }

        const ORVENCoordSystem* get() const { return system_.get(); }
        void reset(ORVENType<ORVENCoordSystem> system) { system_ = std::move(system); }

    private:
        std::shared_ptr<const ORVENCoordSystem> system_;
    };
    KeptSystem borderCoordSys_;
    orven::Polyline borderNeatline_;
    double xyRes_ = std::numeric_limits<double>::max();
    double zRes_ = std::numeric_limits<double>::max();
    double epsilon_ = std::numeric_limits<double>::max();
    bool isDiskUnitSystem_ = true;
    ORVENUString mapDef_ = "NEMR,WG84,ME,0,0,0,0,1,0,0,0";
    ORVENUString coSysStr_ = "WRLDMERC,World Mercator,NEMR,WG84,ME,0,0,0,0,1,0,0,0";
    ORVENUString datumTxStr_;
    ORVENUString scalerStr_;
    double gridSourceAngle_ = 0.0;
    GridLabelDispAtt digitRuns_;
    ORVENGeogBorderStyleScope scope_ = widestScope();
    CGlobalLabelDef localSettings_;
    ORVENUnitScaler unitScaler_;
    std::array<CLabelPosAttr, 4> labelPositions_;

    static ORVENGeogBorderStyleScope widestScope();
};
