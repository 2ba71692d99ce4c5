#include "orven/model/geometry/densify.h"
#include "orven/model/geometry/tick_vector.h"
#include "orven/model/ll_formatter.h"
#include "orven/subgrad/span.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

/// Those of a graduation, in the order of its lists.
constexpr TICK_TYPE kGraduationTicks[] = {HALF_TICK, FULL_TICK, EXTENDED_TICK};

bool claims(const SubGradTickDef& def, long position) {
    return def.isEnabled() && isMultipleOf(position, def.getInterval());
}

/// The tick vector of `tickVector`, which probes no further toward a pole than a fixed latitude short of it. From a
/// point at or beyond that latitude a probe toward the pole lands on the point or behind it; the tick then takes the
/// side it has a little further from the pole, found by the probe away from the pole, turned round.
long vectorToward(const ORVENSpatialDataSet* dataSet, HEMISPHERE_TYPE toward, Vector lonLat, Vector xy, double length,
                  Vector& vector) {
    if (!dataSet) return status::kNoDataSet;
    const long result = tickVector(*dataSet, toward, lonLat, xy, length, vector);
    if (toward != LATITUDE || length * lonLat.y <= 0) return result;
    Vector away;
    if (tickVector(*dataSet, toward, lonLat, xy, -length, away) || (result == status::kOk && vector.dot(away) < 0))
        return result;
    vector = away * -1.0;
    return status::kOk;
}

long vectorToward(const ORVENSpatialDataSet* dataSet, HEMISPHERE_TYPE toward, Vector lonLat, Vector xy, double length,
                  double& dx, double& dy) {
    Vector vector;
    if (const long result = vectorToward(dataSet, toward, lonLat, xy, length, vector)) return result;
    dx = vector.x;
    dy = vector.y;
    return status::kOk;
}

}  // namespace

long ORVENSubGrad::makeTickMarkGeom(const Polyline& points) {
    for (LineList& list : ticks_) list.clear();
    return makeTickMarkGeom(points, ticks_[HALF_TICK], ticks_[FULL_TICK], ticks_[EXTENDED_TICK]);
}

long ORVENSubGrad::makeTickMarkGeom(const Polyline& points, LineList& half, LineList& full, LineList& extended) {
    LineList* const lists[] = {&half, &full, &extended};
    const ORVENSpatialDataSet* dataSet = getSpatialDataSet();
    if (!dataSet) return status::kNoDataSet;
    const auto isEnabled = [](const SubGradTickDef& def) { return def.isEnabled(); };
    if (std::none_of(tickDefs_.begin(), tickDefs_.end(), isEnabled)) return status::kOk;
    // An enabled definition without an interval leaves the whole graduation without ticks.
    if (std::any_of(tickDefs_.begin(), tickDefs_.end(),
                    [&](const SubGradTickDef& def) { return isEnabled(def) && def.getInterval() <= 0; }))
        return status::kOk;

    Polyline geographicPoints;
    if (const long result = Span::geographicOf(dataSet->getCoordSystem(), points, geographicPoints)) return result;
    for (const TICK_TYPE type : kGraduationTicks) {
        if (!tickDefs_[type].isEnabled()) continue;
        // Each type walks its own multiples, which need not be multiples of another type's interval.
        const long step = tickDefs_[type].getInterval();
        long first = 0, last = 0, signedStep = 0;
        bool onBaseline = false;
        if (const long result = walkOnBaseline(geographicPoints, step, first, last, signedStep, onBaseline))
            return result;
        if (!onBaseline) continue;
        if (const long result =
                addTickGeom(type, subGradType_, geographicPoints, step, first, last, signedStep, *lists[type]))
            return result;
    }
    return status::kOk;
}

long ORVENSubGrad::getFirstAndLastTicks(HEMISPHERE_TYPE type, const Polyline& geographicPoints, long step, long& first,
                                        long& last, long& signedStep) const {
    signedStep = step;
    if (getCover() && (type == LATITUDE || type == LONGITUDE)) {
        Span span;
        if (const long result = Span::of(type, geographicPoints, span)) return result;
        span.ends(step, first, last);
    }
    if ((last < first && signedStep > 0) || (first < last && signedStep < 0)) signedStep = -signedStep;
    return status::kOk;
}

long ORVENSubGrad::walkOnBaseline(const Polyline& geographicPoints, long step, long& first, long& last,
                                  long& signedStep, bool& onBaseline) const {
    onBaseline = false;
    if (const long result = getFirstAndLastTicks(subGradType_, geographicPoints, step, first, last, signedStep))
        return result;
    Span span;
    if (const long result = Span::of(subGradType_, geographicPoints, span)) return result;
    // With a cover both ends are rounded toward the inside, so the walk lies on the baseline where its first does.
    onBaseline = span.holds(first);
    return status::kOk;
}

long ORVENSubGrad::addTickGeom(TICK_TYPE tickType, HEMISPHERE_TYPE type, const Polyline& geographicPoints, long,
                               long first, long last, long signedStep, LineList& list) const {
    Span span;
    if (const long result = Span::of(type, geographicPoints, span)) return result;
    long failure = status::kOk;
    const long walked = span.forEachPosition(first, last, signedStep, [&](long position) {
        ORVENArray<double> ends;
        if (failure || !getTickData(type, tickType, position, span.fixed, ends)) return;
        auto line = std::make_unique<ORVENLineGeometry>(getSpatialDataSet()->getCoordSystem(),
                                                        Polyline{{ends[0], ends[1]}, {ends[2], ends[3]}});
        failure = line->getStatus();
        if (!failure) list.push_back(std::move(line));
    });
    return walked ? walked : failure;
}

bool ORVENSubGrad::getTickData(HEMISPHERE_TYPE type, TICK_TYPE tickType, long position, double fixed,
                               ORVENArray<double>& ends) const {
    for (const TICK_TYPE each : {EXTENDED_TICK, FULL_TICK, HALF_TICK}) {
        if (claims(tickDefs_[each], position)) {
            return each == tickType && tickEnds(type, position, fixed, tickDefs_[each].getLength(), ends);
        }
    }
    return false;
}

bool ORVENSubGrad::tickEnds(HEMISPHERE_TYPE type, long position, double fixed, double lengthMM,
                            ORVENArray<double>& ends) const {
    const ORVENSpatialDataSet* dataSet = getSpatialDataSet();
    if (!dataSet) return false;
    const Vector lonLat = lonLatOf(type, degreesOf(position), fixed);
    Vector xy, across;
    // A latitude graduation's ticks run along their parallel, a longitude graduation's along their meridian.
    if (toXY(dataSet->getCoordSystem(), lonLat, xy) ||
        vectorToward(dataSet, otherThan(type), lonLat, xy, lengthMM * dataSet->mmOnMapToUserFactor(), across))
        return false;

    // From the baseline outward; a tick across it runs the way of growing latitude or longitude.
    const Vector from = tickDirection_ == RIGHT_OVER || tickDirection_ == LEFT_UNDER ? xy : xy - across;
    const Vector to = tickDirection_ == LEFT_UNDER ? xy - across : xy + across;
    ends = {from.x, from.y, to.x, to.y};
    return true;
}

long ORVENSubGrad::calcDxDyAlongLon(double lon, double lat, double x, double y, double length, double& dx,
                                    double& dy) const {
    return vectorToward(getSpatialDataSet(), LATITUDE, {lon, lat}, {x, y}, length, dx, dy);
}

long ORVENSubGrad::calcDxDyAlongLat(double lon, double lat, double x, double y, double length, double& dx,
                                    double& dy) const {
    return vectorToward(getSpatialDataSet(), LONGITUDE, {lon, lat}, {x, y}, length, dx, dy);
}

bool ORVENSubGrad::outputHalfTick(long position) const {
    const SubGradTickDef& full = tickDefs_[FULL_TICK];
    const long interval = full.getInterval();
    if (!halfTickAdjToFullTick_ || !full.isEnabled() || interval < 1) return true;
    const long pair = 2 * std::min(interval, kLargestLong / 2);
    return position > 0 ? position < llFormatter::IFLOOR(position, pair) + interval
                        : position > llFormatter::ICEIL(position, pair) - interval;
}
