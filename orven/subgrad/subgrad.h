#pragma once

#include "orven/model/labels/placed_labels.h"
#include "orven/model/styles/scope.h"
#include "orven/platform/dataset/feature.h"
#include "orven/subgrad/definitions.h"

/// A subsidiary graduation: a scale drawn inside the chart along a baseline that follows a meridian (a latitude
/// graduation) or a parallel (a longitude graduation), with ticks across it and labels at their ends.
///
/// It keeps copies of its definitions and the geometry that `updateGeom` makes: the densified baseline, a list of tick
/// lines for each kind of tick and a list of labels for each kind of tick and section. The setters change what the next
/// `updateGeom` makes, not what is stored. Positions along the baseline are thousandths of an arc-second, points XY in
/// the data set's coordinate system unless an operation says they are (longitude, latitude) in degrees.
///
/// Every multiple of a tick interval on the baseline gets one tick, of the most prominent kind whose interval it is a
/// multiple of: extended over full over half. Every multiple of a label interval gets one label, of its most
/// significant section; labels of more prominent ticks win over those of the others. Over the date line the positions
/// are those of the longitudes on either side of it. A graduation without a cover walks position 0 alone, and has a
/// tick and label there only where 0 lies on its baseline.
class ORVENSubGrad : public ORVENGeographicFeature {
public:
    /// The side of the baseline on which the ticks are drawn, as seen along growing latitude or longitude.
    enum SubGradDirection : int {
        /// Toward decreasing longitude (a latitude graduation) or decreasing latitude (a longitude graduation).
        LEFT_UNDER,
        /// Across the baseline: a tick is twice its length.
        CENTRE,
        RIGHT_OVER,
    };

    using LineList = ORVENSList<ORVENType<ORVENLineGeometry>>;
    using NameList = ORVENSList<ORVENType<ORVENName>>;

    /// With the data set's cover, when it has one, the graduation is registered and made along `points`; without one
    /// it is neither. Each tick definition gets `localSettings`, and keeps its own hemisphere type. The statuses of
    /// registering and making are the ones `updateGeom` would give: call it to have them.
    ORVENSubGrad(ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes,
                 const orven::Polyline& points, const ORVENUString& name, BORDER_ENUM::HEMISPHERE_TYPE type,
                 SubGradDirection direction, const SubGradTickDef& full, const SubGradTickDef& half,
                 const SubGradTickDef& extended, const SubGradBaselineDef& baseline,
                 const ORVENGeogBorderStyleScope& scope, const CGlobalLabelDef& localSettings);
    /// A latitude graduation with full ticks and a baseline, through the middle of `cover` from its bottom to its top,
    /// which becomes its cover. Until then `points`, undensified, are its baseline.
    ORVENSubGrad(ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes, const ORVENCover& cover,
                 const orven::Polyline& points);
    /// Copies the definitions. The copy is not registered, and its geometry is made through the middle of its cover,
    /// whatever the source's baseline was.
    ORVENSubGrad(const ORVENSubGrad& other);
    ~ORVENSubGrad() override = default;

    const char* getClassName() const override { return "ORVENSubGrad"; }

    // Making the geometry

    /// A new baseline from the first of the points along the meridian or parallel to the latitude or longitude of the
    /// second, with its ticks and labels. Further points are not used. Neither the cover nor the registration changes,
    /// and a failure before the ticks changes nothing. Gives `status::kTooManyPositions` when ticks or labels would be
    /// too many, and passes on no other failure of theirs.
    long updateGeom(const orven::Polyline& points);
    /// The same along the meridian or parallel through the middle of the cover, from edge to edge; the cover becomes
    /// the graduation's, as with `setCover`, and only when that succeeds are the ticks and labels made.
    long updateGeom(const ORVENCover& cover);
    /// Takes a copy of the cover and tells the data set: as a new feature the first time, as a changed cover after.
    long setCover(const ORVENCover& cover);

    // The definitions

    const SubGradTickDef& getFullTickDef() const { return tickDefs_[BORDER_ENUM::FULL_TICK]; }
    const SubGradTickDef& getHalfTickDef() const { return tickDefs_[BORDER_ENUM::HALF_TICK]; }
    const SubGradTickDef& getExtendedTickDef() const { return tickDefs_[BORDER_ENUM::EXTENDED_TICK]; }
    void setFullTickDef(const SubGradTickDef& def) { tickDefs_[BORDER_ENUM::FULL_TICK] = def; }
    void setHalfTickDef(const SubGradTickDef& def) { tickDefs_[BORDER_ENUM::HALF_TICK] = def; }
    void setExtendedTickDef(const SubGradTickDef& def) { tickDefs_[BORDER_ENUM::EXTENDED_TICK] = def; }
    /// Half, full or extended.
    const SubGradTickDef& getTickDef(BORDER_ENUM::TICK_TYPE type) const { return tickDefs_[type]; }
    const SubGradBaselineDef& getBaselineDef() const { return baselineDef_; }
    void setBaselineDef(const SubGradBaselineDef& def) { baselineDef_ = def; }
    /// Carried for the host; the geometry doesn't look at it.
    const ORVENGeogBorderStyleScope& getScope() const { return scope_; }
    void setScope(const ORVENGeogBorderStyleScope& scope) { scope_ = scope; }
    const ORVENUString& getName() const { return name_; }
    void setName(const ORVENUString& name) { name_ = name; }
    const CGlobalLabelDef& getLocalSettings() const { return localSettings_; }
    /// Also gives the symbols to the three tick definitions.
    void setLocalSettings(const CGlobalLabelDef& symbols);

    BORDER_ENUM::HEMISPHERE_TYPE getSubGradType() const { return subGradType_; }
    /// Also sets the type of the three tick definitions.
    void setSubGradType(BORDER_ENUM::HEMISPHERE_TYPE type);
    SubGradDirection getTickDirection() const { return tickDirection_; }
    void setTickDirection(SubGradDirection direction) { tickDirection_ = direction; }

    /// "Latitude" for `LATITUDE`, "Longitude" for any other value.
    static const ORVENUString& getSubGradType(BORDER_ENUM::HEMISPHERE_TYPE type);
    /// "Left/Under", "Right/Over", and "CENTRE" for any other value.
    static const ORVENUString& getTickDirection(SubGradDirection direction);

    /// 1, after trimming `proposed` in place, when it is empty, `current` is empty or the two are equal; otherwise 0.
    /// The graduation's name stays as it is.
    long changeName(const ORVENUString& current, ORVENUString& proposed) const;

    // The geometry. Each getter also gives the pen of its definition. The lists stay valid until the next
    // `updateGeom`.

    /// Empty until one is made.
    const ORVENType<ORVENLineGeometry>& getBaseline(ORVENPen& pen) const;
    const LineList& getFullTicks(ORVENPen& pen) const { return ticksWithPen(BORDER_ENUM::FULL_TICK, pen); }
    const LineList& getHalfTicks(ORVENPen& pen) const { return ticksWithPen(BORDER_ENUM::HALF_TICK, pen); }
    const LineList& getExtendedTicks(ORVENPen& pen) const { return ticksWithPen(BORDER_ENUM::EXTENDED_TICK, pen); }

    const NameList& getFullDegreeLabels() const { return getLabels(BORDER_ENUM::FULL_TICK, BORDER_ENUM::DEGREES); }
    const NameList& getFullMinuteLabels() const { return getLabels(BORDER_ENUM::FULL_TICK, BORDER_ENUM::MINUTES); }
    const NameList& getFullSecondLabels() const { return getLabels(BORDER_ENUM::FULL_TICK, BORDER_ENUM::SECONDS); }
    const NameList& getHalfDegreeLabels() const { return getLabels(BORDER_ENUM::HALF_TICK, BORDER_ENUM::DEGREES); }
    const NameList& getHalfMinuteLabels() const { return getLabels(BORDER_ENUM::HALF_TICK, BORDER_ENUM::MINUTES); }
    const NameList& getHalfSecondLabels() const { return getLabels(BORDER_ENUM::HALF_TICK, BORDER_ENUM::SECONDS); }
    const NameList& getExtendedDegreeLabels() const {
        return getLabels(BORDER_ENUM::EXTENDED_TICK, BORDER_ENUM::DEGREES);
    }
    const NameList& getExtendedMinuteLabels() const {
        return getLabels(BORDER_ENUM::EXTENDED_TICK, BORDER_ENUM::MINUTES);
    }
    const NameList& getExtendedSecondLabels() const {
        return getLabels(BORDER_ENUM::EXTENDED_TICK, BORDER_ENUM::SECONDS);
    }
    /// The ticks of a kind: half, full or extended.
    const LineList& getTicks(BORDER_ENUM::TICK_TYPE type) const { return ticks_[type]; }
    /// The labels of a kind of tick (half, full or extended) and a section (degrees, minutes or seconds).
    const NameList& getLabels(BORDER_ENUM::TICK_TYPE type, BORDER_ENUM::LABEL_SECTION section) const {
        return labels_[type][section];
    }

    // These replace a list with copies of the given labels.

    void setFullDegreeLabels(const NameList& labels) { copySNamelist(labels_[1][0], labels); }
    void setFullMinuteLabels(const NameList& labels) { copySNamelist(labels_[1][1], labels); }
    void setFullSecondLabels(const NameList& labels) { copySNamelist(labels_[1][2], labels); }
    void setHalfDegreeLabels(const NameList& labels) { copySNamelist(labels_[0][0], labels); }
    void setHalfMinuteLabels(const NameList& labels) { copySNamelist(labels_[0][1], labels); }
    void setHalfSecondLabels(const NameList& labels) { copySNamelist(labels_[0][2], labels); }

    /// Empties `target`, then appends a copy of each entry of `source` that is not empty.
    static void copySNamelist(NameList& target, const NameList& source);
    static void copySLinelist(LineList& target, const LineList& source);

    // The steps of `updateGeom`, for hosts that make the pieces themselves. `points` is the densified baseline.

    /// Remakes the three tick lists. A tick that can't be made ends the pass with its status.
    long makeTickMarkGeom(const orven::Polyline& points);
    /// Appends to the given lists.
    long makeTickMarkGeom(const orven::Polyline& points, LineList& half, LineList& full, LineList& extended);
    /// Remakes the nine label lists. Only a refused walk is passed on; a label that can't be placed is left out.
    long makeLabelGeom(const orven::Polyline& points);
    /// Empties and fills the given lists, in the order of the getters.
    long makeLabelGeom(const orven::Polyline& points, NameList& fullDegree, NameList& fullMinute, NameList& fullSecond,
                       NameList& halfDegree, NameList& halfMinute, NameList& halfSecond, NameList& extendedDegree,
                       NameList& extendedMinute, NameList& extendedSecond);

    // The walk along the baseline. `geographicPoints` are the densified baseline as (longitude, latitude).

    /// The first and last positions of a walk of `step` from the first end of the baseline to the last, and the step
    /// signed the way from the first to the last. With a cover they are the multiples of the step nearest the two ends
    /// on the baseline's side of each; without one they stay as they are given. Over the date line both are longitudes
    /// of their own sides of 180 degrees, the last the multiple nearest the last end beyond it, and the step is signed
    /// from the one number to the other, against the way the walk goes: `addTickGeom` and `addLabelGeom` take them so.
    /// With a cover, a baseline without points fails.
    long getFirstAndLastTicks(BORDER_ENUM::HEMISPHERE_TYPE type, const orven::Polyline& geographicPoints, long step,
                              long& first, long& last, long& signedStep) const;
    /// Appends a tick of that type at each position from `first` by `signedStep` as far as `last` that the type draws
    /// (`getTickData`), on the baseline or off it. Over the date line, where the baseline runs through 180 degrees, the
    /// walk runs from `first` through it the way the baseline does, whatever the sign of `signedStep`, as far as `last`
    /// or the baseline's end, whichever comes first; its positions there lie beyond 180 degrees, a step apart. `step`
    /// is not used. A tick that can't be made ends the walk with its status, and the ticks before it stay; a refused
    /// walk gives `status::kTooManyPositions` and appends nothing.
    long addTickGeom(BORDER_ENUM::TICK_TYPE tickType, BORDER_ENUM::HEMISPHERE_TYPE type,
                     const orven::Polyline& geographicPoints, long step, long first, long last, long signedStep,
                     LineList& list) const;
    /// Empties the three lists and fills each with the labels of its section of the tick definition, each enabled
    /// section walking the multiples of its own interval. The first failure of a section ends it.
    long createLabels(const SubGradTickDef& tickDef, const orven::Polyline& geographicPoints, NameList& degreeList,
                      NameList& minuteList, NameList& secondList) const;
    /// Appends the labels of one section at the positions from `first` by `signedStep` as far as `last` that it labels
    /// (`getLabelData`), on the baseline or off it, and over the date line as `addTickGeom` walks them. A label that
    /// can't be placed, or a refused walk, ends it and appends nothing.
    long addLabelGeom(const SubGradTickDef& tickDef, BORDER_ENUM::LABEL_SECTION section,
                      BORDER_ENUM::HEMISPHERE_TYPE type, const SubGradLabelDef& labelDef,
                      const orven::Polyline& geographicPoints, long first, long last, long signedStep,
                      NameList& list) const;

    /// The tick of that type at `position`, from the baseline outward: x and y of its two ends. False when a more
    /// prominent type claims the position, none claims it, or the tick has no direction there. `type` says what the
    /// position is: a latitude on the meridian of longitude `fixed`, or a longitude on the parallel of latitude
    /// `fixed`.
    bool getTickData(BORDER_ENUM::HEMISPHERE_TYPE type, BORDER_ENUM::TICK_TYPE tickType, long position, double fixed,
                     ORVENArray<double>& ends) const;
    /// Whether that section of the tick definition, which must be one of the graduation's three, labels the position;
    /// if so, its part of the label text and the ends of the tick it belongs to.
    bool getLabelData(const SubGradTickDef& tickDef, const SubGradLabelDef& labelDef,
                      BORDER_ENUM::LABEL_SECTION section, long position, double fixed, ORVENUString& text,
                      ORVENArray<double>& ends) const;
    /// The parts that a label at the position writes in the definition's format: all false off its interval; the
    /// degrees, then minutes off whole degrees, then seconds off whole minutes in degrees-minutes-seconds.
    void labelPartsReq(BORDER_ENUM::HEMISPHERE_TYPE type, long position, const SubGradLabelDef& def, bool& degrees,
                       bool& minutes, bool& seconds) const;

    /// The vector of `length` data-set units from (x, y), the point of (lon, lat), north along the meridian, or east
    /// along the parallel. Gives 1 where it has no direction.
    long calcDxDyAlongLon(double lon, double lat, double x, double y, double length, double& dx, double& dy) const;
    long calcDxDyAlongLat(double lon, double lat, double x, double y, double length, double& dx, double& dy) const;

    /// For the host: whether a half tick at the position lies in the half of each stretch between two full ticks that
    /// the flag keeps. Always true while the flag is off or the full ticks are disabled. The graduation doesn't ask.
    bool outputHalfTick(long position) const;
    bool isHalfTickAdjToFullTickEnabled() const { return halfTickAdjToFullTick_; }
    bool enableHalfTickAdjToFullTick(bool isOn) { return halfTickAdjToFullTick_ = isOn; }

private:
    struct Span;

    const LineList& ticksWithPen(BORDER_ENUM::TICK_TYPE type, ORVENPen& pen) const;
    /// The densified meridian, or parallel, of `through` from the latitude, or longitude, of one end to the other's.
    long makeBaseline(const orven::Point& through, orven::Point first, orven::Point second,
                      orven::Polyline& densified) const;
    void replaceBaseline(orven::Polyline densified);
    long makeTicksAndLabels(const orven::Polyline& points);
    /// The walk of `step` that the graduation's own ticks and labels take: that of `getFirstAndLastTicks`, and none
    /// where its first position lies off the baseline, as position 0 can without a cover, and as both positions do
    /// where no multiple of the step lies on the baseline.
    long walkOnBaseline(const orven::Polyline& geographicPoints, long step, long& first, long& last, long& signedStep,
                        bool& onBaseline) const;

    /// The two ends of a tick at the position, of that hemisphere type, by the tick direction.
    bool tickEnds(BORDER_ENUM::HEMISPHERE_TYPE type, long position, double fixed, double lengthMM,
                  ORVENArray<double>& ends) const;
    ORVENType<ORVENText> labelText(const SubGradLabelDef& def, BORDER_ENUM::LABEL_SECTION section, long position) const;
    long placeLabel(const SubGradLabelDef& def, const ORVENArray<double>& ends, ORVENType<ORVENText>& text,
                    orven::PlacedLabels& placed) const;

    BORDER_ENUM::HEMISPHERE_TYPE subGradType_ = BORDER_ENUM::LATITUDE;
    /// By `TICK_TYPE`: half, full, extended.
    std::array<SubGradTickDef, 3> tickDefs_;
    SubGradBaselineDef baselineDef_;
    ORVENGeogBorderStyleScope scope_;
    ORVENUString name_ = "Subsidiary Graduation";
    SubGradDirection tickDirection_ = CENTRE;
    CGlobalLabelDef localSettings_;
    bool halfTickAdjToFullTick_ = false;

    /// By `TICK_TYPE`, then by `LABEL_SECTION`.
    std::array<LineList, 3> ticks_;
    std::array<std::array<NameList, 3>, 3> labels_;
    ORVENType<ORVENLineGeometry> baseline_;
};
