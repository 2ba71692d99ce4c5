/*
 * Builds a graduation from its definitions and keeps its baseline, cover, ticks and labels in
 * step. The constructors and both `updateGeom` overloads lead to `makeBaseline`, which puts two
 * end points on one meridian or parallel and densifies the curve between them. The result is
 * stored as the baseline and handed to the tick and label passes. Those passes read the cover and
 * the tick definitions from the object, so both must be set before the geometry is made. Statuses
 * are longs, and any nonzero one ends the step that receives it.
 */
#include "orven/subgrad/subgrad.h"

#include "orven/model/corners.h"
#include "orven/model/geometry/curves.h"
#include "orven/model/ll_formatter.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

// Checked before `updateGeom` reads coordinates 0 and 1 of a point, as the projection calls index
// them directly.
bool isPoint(const Point& point) { return point.size() == 2; }

/// Moves `point` onto the meridian, or the parallel, of `through`, keeping its own latitude or longitude.
long moveOntoLineOf(const ORVENCoordSystem& system, HEMISPHERE_TYPE type, const Point& through, Point& point) {
    const size_t held = type == LATITUDE ? 0 : 1;
    point[held] = through[held];
    Point throughLonLat = through, lonLat = point;
    llFormatter::xy2ll(system, through[0], through[1], throughLonLat[0], throughLonLat[1]);
    llFormatter::xy2ll(system, point[0], point[1], lonLat[0], lonLat[1]);
    // The held coordinate is taken from `through` in degrees, because a meridian or parallel need
    // not be a straight line in XY. For a latitude graduation through 10 degrees east, `held` is 0
    // and both ends get longitude 10.
    lonLat[held] = throughLonLat[held];
    return llFormatter::ll2xy(system, lonLat[0], lonLat[1], point[0], point[1]);
}

}  // namespace

ORVENSubGrad::ORVENSubGrad(ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes,
                           const Polyline& points, const ORVENUString& name, HEMISPHERE_TYPE type,
                           SubGradDirection direction, const SubGradTickDef& full, const SubGradTickDef& half,
                           const SubGradTickDef& extended, const SubGradBaselineDef& baseline,
                           const ORVENGeogBorderStyleScope& scope, const CGlobalLabelDef& localSettings)
    : ORVENGeographicFeature(dataSet, textualAttributes),
      subGradType_(type),
      tickDefs_{half, full, extended},
      baselineDef_(baseline),
      scope_(scope),
      name_(name),
      tickDirection_(direction) {
    // Runs in the body because it writes into `tickDefs_`, which must already hold the three
    // definitions.
    setLocalSettings(localSettings);
    if (const ORVENCover* cover = dataSet.getCover()) {
        // The cover has to come before the geometry: without one, `getFirstAndLastTicks` leaves
        // the walk at position 0 instead of reaching the ends of the baseline.
        setCover(*cover);
        updateGeom(points);
    }
}

ORVENSubGrad::ORVENSubGrad(ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes,
                           const ORVENCover& cover, const Polyline& points)
    : ORVENGeographicFeature(dataSet, textualAttributes),
      baseline_(std::make_unique<ORVENLineGeometry>(dataSet.getCoordSystem(), points)) {
    if (const ORVENCover* own = dataSet.getCover()) setCover(*own);
    // A disabled definition gets no ticks, so this must precede `updateGeom`.
    tickDefs_[FULL_TICK].enable(true);
    baselineDef_.enable(true);
    updateGeom(cover);
}

ORVENSubGrad::ORVENSubGrad(const ORVENSubGrad& other)
    : ORVENGeographicFeature(other),
      subGradType_(other.subGradType_),
      tickDefs_(other.tickDefs_),
      baselineDef_(other.baselineDef_),
      scope_(other.scope_),
      name_(other.name_),
      tickDirection_(other.tickDirection_),
      localSettings_(other.localSettings_),
      halfTickAdjToFullTick_(other.halfTickAdjToFullTick_) {
    // Passes a copy of the cover, since `updateGeom` goes on to `setCover`, which replaces the one
    // that `cover` points to. Ticks, labels and baseline are not copied from `other`.
    if (const ORVENCover* cover = getCover()) updateGeom(ORVENCover(*cover));
}

long ORVENSubGrad::makeBaseline(const Point& through, Point first, Point second, Polyline& densified) const {
    const ORVENSpatialDataSet* dataSet = getSpatialDataSet();
    if (!dataSet) return status::kNoDataSet;
    const ORVENCoordSystem& system = dataSet->getCoordSystem();
    // `first` and `second` are by-value copies, so the caller's points stay as they were, even
    // when `through` is one of them.
    for (Point* end : {&first, &second}) {
        if (const long result = moveOntoLineOf(system, subGradType_, through, *end)) return result;
    }
    // The pairing is crosswise: a latitude graduation runs along a line of constant longitude, and
    // the other way round.
    const auto curve =
        subGradType_ == LATITUDE ? ORVENNeatlineCurveUtil::curveLongitudeXY : ORVENNeatlineCurveUtil::curveLatitudeXY;
    return curve(system, first, second, dataSet->getScale(), ORVENBorderCorners::crossingDateLine(), densified);
}

// Dereferences the data set without a check, so callers must have tested it first, as both
// `updateGeom` overloads do.
void ORVENSubGrad::replaceBaseline(Polyline densified) {
    baseline_ = std::make_unique<ORVENLineGeometry>(getSpatialDataSet()->getCoordSystem(), std::move(densified));
}

// Labels are attempted even when the ticks fail. If a tick line can't be made but the labels
// succeed, the result is `kOk`.
long ORVENSubGrad::makeTicksAndLabels(const Polyline& points) {
    const long ticks = makeTickMarkGeom(points);
    const long labels = makeLabelGeom(points);
    // Other failures leave out what they could not make; a walk that is refused leaves out a whole row.
    return ticks == status::kTooManyPositions ? ticks : labels;
}

long ORVENSubGrad::updateGeom(const Polyline& points) {
    if (!getSpatialDataSet()) return status::kNoDataSet;
    if (points.size() < 2 || !isPoint(points[0]) || !isPoint(points[1])) return status::kBadBaselinePoints;

    Polyline densified;
    if (const long result = makeBaseline(points[0], points[0], points[1], densified)) return result;
    // Passed as a copy, not moved, because the tick and label passes still need the points.
    replaceBaseline(densified);
    return makeTicksAndLabels(densified);
}

long ORVENSubGrad::updateGeom(const ORVENCover& cover) {
    if (!getSpatialDataSet()) return status::kNoDataSet;
    const Vector centre = cover.getCentre();
    // From the bottom edge to the top one, or from the left edge to the right one, along the meridian or the parallel
    // of the centre. Where these curve or lean, as on a conic chart, its ends lie near the edges and not on them.
    const bool alongMeridian = subGradType_ == LATITUDE;
    // With the centre at (50, 30) and y from 0 to 60, a latitude graduation starts with the ends
    // (50, 0) and (50, 60).
    const Point first = alongMeridian ? Point{centre.x, cover.getMinY()} : Point{cover.getMinX(), centre.y};
    const Point second = alongMeridian ? Point{centre.x, cover.getMaxY()} : Point{cover.getMaxX(), centre.y};

    Polyline densified;
    if (const long result = makeBaseline(centre.toPoint(), first, second, densified)) return result;
    if (densified.size() < 2) return status::kBadBaseline;
    // The previous baseline is gone from here on, so a later failure leaves the new one beside the
    // previous ticks and labels.
    replaceBaseline(densified);
    if (baseline_->isNotOk()) return status::kBadBaseline;

    if (const long result = setCover(cover)) return result;
    return makeTicksAndLabels(densified);
}

long ORVENSubGrad::setCover(const ORVENCover& cover) {
    // Read before `replaceCover`, after which a first cover could no longer be told from a changed
    // one.
    const bool hadCover = getCover();
    if (const long result = replaceCover(cover)) return result;
    return updateSpatialDatabase(hadCover ? COVER_CHANGED : NEW_OBJECT);
}

// A definition set later through `setFullTickDef` or its siblings keeps its own symbols until this
// is called again.
void ORVENSubGrad::setLocalSettings(const CGlobalLabelDef& symbols) {
    localSettings_ = symbols;
    for (SubGradTickDef& def : tickDefs_) def.setLocalSettings(symbols);
}

void ORVENSubGrad::setSubGradType(HEMISPHERE_TYPE type) {
    subGradType_ = type;
    for (SubGradTickDef& def : tickDefs_) def.setHemiType(type);
}

const ORVENUString& ORVENSubGrad::getSubGradType(HEMISPHERE_TYPE type) {
    static const ORVENUString latitude = "Latitude", longitude = "Longitude";
    return type == LATITUDE ? latitude : longitude;
}

const ORVENUString& ORVENSubGrad::getTickDirection(SubGradDirection direction) {
    static const ORVENUString leftUnder = "Left/Under", centre = "CENTRE", rightOver = "Right/Over";
    return direction == LEFT_UNDER ? leftUnder : direction == RIGHT_OVER ? rightOver : centre;
}

long ORVENSubGrad::changeName(const ORVENUString& current, ORVENUString& proposed) const {
    // Trimming comes first, so " A " proposed for "A" counts as unchanged and gives `kMissing`.
    proposed.trim();
    return proposed.isEmpty() || current.isEmpty() || proposed == current ? status::kMissing : status::kOk;
}

const ORVENType<ORVENLineGeometry>& ORVENSubGrad::getBaseline(ORVENPen& pen) const {
    // The pen comes from the current definition, so a new one shows without remaking the geometry.
    pen = baselineDef_.getPen();
    return baseline_;
}

const ORVENSubGrad::LineList& ORVENSubGrad::ticksWithPen(TICK_TYPE type, ORVENPen& pen) const {
    // One index serves both arrays, which must therefore keep the same half, full, extended order.
    pen = tickDefs_[type].getPen();
    return ticks_[type];
}

// Each label is cloned because the lists own their entries. `target` is cleared first, so `source`
// must be another list. Skipped empty entries shift later ones: {a, empty, b} becomes {a, b}.
void ORVENSubGrad::copySNamelist(NameList& target, const NameList& source) {
    target.clear();
    for (const auto& label : source) {
        if (label) target.push_back(std::make_unique<ORVENName>(*label));
    }
}

void ORVENSubGrad::copySLinelist(LineList& target, const LineList& source) {
    target.clear();
    for (const auto& line : source) {
        if (line) target.push_back(std::make_unique<ORVENLineGeometry>(*line));
    }
}
