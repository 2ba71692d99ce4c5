/*
 * Checks and adjusts the parts of a standard border style against each other: graticule against
 * ticks, tick lengths against their neighbours and the picture frame, and label offset and spacing
 * against the chart. Many broken rules are just logged and the check still returns true; the few
 * that return false are hard limits. Switched-off elements set no limits on lengths and are moved
 * to fit instead. Spacings are compared in millimetres on the map, measured by
 * `distanceFromNeatCorner` at two opposite corners of the extent.
 */
#include "orven/model/stylers/checks.h"

#include <optional>

#include "orven/model/ll_formatter.h"
#include "orven/model/stylers/divisors.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

// Takes tick and graticule definitions alike, as both have an interval for each hemisphere.
long smallerInterval(const auto& def) { return std::min(def.getInterval(LONGITUDE), def.getInterval(LATITUDE)); }

}  // namespace

// Gives the first kind in `order` that is on and whose interval divides `position`, so the order
// decides between several that fit. With extended ticks at 600 and full ticks at 60, position 300
// gives the full tick: 600 is larger than the position and is passed over. `type` keeps its value
// when the result is false.
bool orven::alignedTickType(const ORVENGeogBorderTickDefCol& ticks, std::span<const TICK_TYPE> order, long position,
                            HEMISPHERE_TYPE hemisphere, TICK_TYPE& type) {
    for (const TICK_TYPE candidate : order) {
        const long interval = ticks[candidate].getInterval(hemisphere);
        if (!ticks[candidate].isEnabled() || interval > position || !isMultipleOf(position, interval)) continue;
        type = candidate;
        return true;
    }
    return false;
}

bool StandardStyleChecks::alignGraticuleWithTicks() const {
    if (!style_.isGratDefEnabled() || !style_.isTicksDefEnabled()) return true;
    const std::pair<HEMISPHERE_TYPE, long> smallest[] = {{LATITUDE, style_.getSmallestTickInterval(RIGHT)},
                                                         {LONGITUDE, style_.getSmallestTickInterval(BOTTOM)}};
    // `kLargestLong` stands for no tick interval on that side; if either side has none, the
    // graticule is left alone.
    if (smallest[0].second == kLargestLong || smallest[1].second == kLargestLong) return true;

    ORVENGeogBorderGratDef graticule = style_.getGratDef();
    for (const auto& [type, least] : smallest) {
        // The graticule is never finer than the smallest tick interval. One that is raised to
        // exactly that interval needs no further fitting. With half ticks alone at 30, a graticule
        // of 20 becomes 30, and one of 100, which no tick divides, becomes 90.
        long interval = std::max(graticule.getInterval(type), least);
        TICK_TYPE aligned = NO_TICK;
        if (interval > least && !getTickAlignment(interval, type, aligned))
            adjustGraticuleToTicks(interval, type, interval);
        graticule.setInterval(type, interval);
    }
    style_.setGratDef(graticule);
    return true;
}

bool StandardStyleChecks::getTickAlignment(long position, HEMISPHERE_TYPE hemisphere, TICK_TYPE& type) const {
    static constexpr TICK_TYPE kLargestFirst[] = {PIC_FRAME_TICK, EXTENDED_TICK, FULL_TICK, HALF_TICK};
    return alignedTickType(style_.getTickDefCol(), kLargestFirst, position, hemisphere, type);
}

// The first kind that is on with an interval above the graticule's decides alone, and
// `calcCommonDenominator` fits the graticule into it. `interval` is passed by value, so the caller
// may hand in the same variable as `result`.
long StandardStyleChecks::adjustGraticuleToTicks(long interval, HEMISPHERE_TYPE hemisphere, long& result) const {
    result = interval;
    for (const TICK_TYPE type : kTickTypes) {
        if (isOn(type) && intervalOf(type, hemisphere) > interval) {
            result = calcCommonDenominator(interval, intervalOf(type, hemisphere));
            return status::kOk;
        }
    }
    // Every tick interval is smaller: the graticule takes the largest multiple of the largest kind of tick that fits.
    // An interval of 0 has no multiples, and takes no part.
    long base = intervalOf(HALF_TICK, hemisphere);
    // The first of these that is on with an interval takes the place of the half tick, whose
    // interval is the fallback whether it is on or not. With extended ticks at 40 and full ticks
    // at 30, a graticule of 100 becomes 80.
    for (const TICK_TYPE type : {PIC_FRAME_TICK, EXTENDED_TICK, FULL_TICK}) {
        if (isOn(type) && intervalOf(type, hemisphere) != 0) {
            base = intervalOf(type, hemisphere);
            break;
        }
    }
    if (base != 0) result = base * (interval / base);
    return status::kOk;
}

// Finds a divisor of `interval` near `value`, which may lie above it: 25 in 60 gives 5, but 9 in
// 60 gives 15. Values that aren't positive or exceed the interval give 1.
long StandardStyleChecks::calcCommonDenominator(long value, long interval) {
    if (value <= 0 || interval <= 0 || value > interval) return 1;
    if (interval % value == 0) return value;
    // The divisors are taken from the interval's factors, not searched for: an interval near the largest `long` has its
    // answer as soon as a small one.
    const std::vector<long> divisors = divisorsOf(interval);
    const auto firstAbove = std::upper_bound(divisors.begin(), divisors.end(), value);
    // The largest divisor not above the value; the value moves in steps of it, down and then up.
    const long step = firstAbove[-1];
    // Needed for the result, not just for speed: with a step of 1 every divisor is in step, and 2
    // in 9 would go up to 3.
    if (step == 1) return 1;
    // The difference is negative for divisors below the value; that does no harm, as the remainder
    // is compared with 0 alone.
    const auto isInStep = [&](long divisor) { return (divisor - value) % step == 0; };

    // The nearest divisor below, and how many steps down it lies. Where none lies in step, the walk down ends at the
    // first step below 1, and the largest divisor below the value stands in for it: that one always divides.
    const auto below = std::find_if(std::make_reverse_iterator(firstAbove), divisors.rend(), isInStep);
    const bool isBelowFound = below != divisors.rend();
    // For 11 in 45 the step is 9 and no divisor below is in step. The walk goes 11, 2, -7, which
    // is 2 steps, and the result is 9 unless a divisor above is as near.
    const long stepsDown = isBelowFound ? (value - *below) / step : (value - 1) / step + 1;
    // The nearest divisor above no more steps up than that one lies down; a tie goes up.
    const auto above = std::find_if(firstAbove, divisors.end(), [&](long divisor) {
        return (divisor - value) / step > stepsDown || isInStep(divisor);
    });
    // The search also stops at the first divisor that is too far up, so the distance has to be
    // tested again.
    if (above != divisors.end() && (*above - value) / step <= stepsDown) return *above;
    return isBelowFound ? *below : step;
}

long StandardStyleChecks::getNeatCoverMMOnMap(double& minX, double& minY, double& maxX, double& maxY) const {
    const double factor = dataSet_.userToMmOnMapFactor();
    std::tie(minX, minY, maxX, maxY) =
        std::tuple(extent_.minX * factor, extent_.minY * factor, extent_.maxX * factor, extent_.maxY * factor);
    return status::kOk;
}

// Straight distance in millimetres on the map from a point to the one `delta` further along the
// hemisphere; a negative `delta` goes down. A failed conversion gives 0.0, which callers see as no
// room at all at that corner.
double StandardStyleChecks::distanceFromNeatCorner(double lat, double lon, long delta,
                                                   HEMISPHERE_TYPE hemisphere) const {
    const double step = degreesOf(delta);
    const double otherLat = hemisphere == LATITUDE ? lat + step : lat;
    const double otherLon = hemisphere == LATITUDE ? lon : lon + step;
    const ORVENCoordSystem& system = dataSet_.getCoordSystem();
    Vector a, b;
    if (llFormatter::ll2xy(system, lon, lat, a.x, a.y) || llFormatter::ll2xy(system, otherLon, otherLat, b.x, b.y))
        return 0.0;
    return (b - a).length() * dataSet_.userToMmOnMapFactor();
}

bool StandardStyleChecks::validateLabelOffset(double offset) const {
    // The first kind that is on counts as the longest, and the `break` keeps shorter ones out. An
    // offset equal to its length is logged too.
    for (const TICK_TYPE longest : {EXTENDED_TICK, FULL_TICK, HALF_TICK}) {
        if (!isOn(longest)) continue;
        if (offset <= tick(longest).getLength()) log("Label offset must be greater than the longest tick");
        break;
    }
    if (style_.isPicFrameDefEnabled() && offset >= style_.getPicFrameDef().getMinDistFromNeatline())
        log("Label offset must be less than minimum distance to picture frame");
    return true;
}

void StandardStyleChecks::setLength(TICK_TYPE type, double length) const {
    ORVENGeogBorderTickDef def = tick(type);
    def.setLength(length);
    style_.setTickDef(type, def);
}

// Refuses negative lengths alone; other conflicts are logged. Neighbours that are off are
// adjusted, but the new length itself isn't stored here.
bool StandardStyleChecks::checkNewTickLength(TICK_TYPE type, double length) const {
    static constexpr const char* kNames[] = {"Half tick", "Full tick", "Extended tick", ""};
    if (length < 0) {
        appendLine(log_, ORVENUString(kNames[type]) + " length must be greater than zero");
        return false;
    }
    const auto lengthOf = [&](TICK_TYPE other) { return tick(other).getLength(); };
    const auto lengthIfOn = [&](TICK_TYPE other) {
        return isOn(other) ? std::optional(lengthOf(other)) : std::nullopt;
    };
    // Switched-off elements are moved out of the way of the new length.
    const auto atLeast = [&](TICK_TYPE other) {
        if (!isOn(other)) setLength(other, std::max(lengthOf(other), length));
    };
    const auto atMost = [&](TICK_TYPE other) {
        if (!isOn(other)) setLength(other, std::min(lengthOf(other), length));
    };

    // Growing ticks are held against what lies outside them. A kind other than half or full is
    // measured by the length of the extended tick.
    if (length > lengthOf(type == HALF_TICK || type == FULL_TICK ? type : EXTENDED_TICK)) {
        const ORVENGeogBorderPicFrameDef& frame = style_.getPicFrameDef();
        std::optional<double> limit;
        if (type == HALF_TICK) {
            // The nearest longer kind that is on sets the limit. An empty optional means no limit.
            limit = isOn(FULL_TICK) ? lengthIfOn(FULL_TICK) : lengthIfOn(EXTENDED_TICK);
        } else if (type == FULL_TICK) {
            limit = lengthIfOn(EXTENDED_TICK);
        } else if (frame.isEnabled()) {
            limit = frame.getMinDistFromNeatline();
        }
        if (limit && length > *limit) {
            log(type == HALF_TICK   ? "Half tick length must be less than the length of the full and extended tick"
                : type == FULL_TICK ? "Full tick length must be less than the length of extended tick"
                                    : "Extended tick length must be less than the minimum distance to picture frame");
        }
        if (!frame.isEnabled() && frame.getMinDistFromNeatline() < length) {
            ORVENGeogBorderPicFrameDef pushed = frame;
            pushed.setMinDistFromNeatline(length);
            style_.setPicFrameDef(pushed);
        }
        // With a half tick growing to 4, a full tick that is off at 3 moves to 4, while an
        // extended tick that is on at 5 stays.
        if (type == HALF_TICK) atLeast(FULL_TICK);
        if (type == HALF_TICK || type == FULL_TICK) atLeast(EXTENDED_TICK);
        return true;
    }

    if (type == FULL_TICK) {
        // With the half tick off the limit falls back to 0, which no length reaching this point is
        // below.
        if (length < lengthIfOn(HALF_TICK).value_or(0.0))
            log("Full tick length must be greater than the length of the half tick");
        atMost(HALF_TICK);
    } else if (type != HALF_TICK) {
        if (length < lengthIfOn(FULL_TICK).value_or(lengthIfOn(HALF_TICK).value_or(0.0)))
            log("Extended tick length must be greater than the length of the full and half tick");
        if (type == EXTENDED_TICK) {
            atMost(HALF_TICK);
            atMost(FULL_TICK);
        }
    }
    return true;
}

double StandardStyleChecks::cornerSpacing(long delta) const {
    double spacing = HUGE_VAL;
    for (const HEMISPHERE_TYPE type : kHemisphereTypes) {
        // The roomier corner counts for each hemisphere, then the tighter hemisphere: distances of
        // 4 and 6 for latitude and 5 and 3 for longitude give 5. The minus sign makes the step
        // from the maximum corner go back into the extent.
        spacing = std::min(spacing, std::max(distanceFromNeatCorner(extent_.minLat, extent_.minLon, delta, type),
                                             distanceFromNeatCorner(extent_.maxLat, extent_.maxLon, -delta, type)));
    }
    return spacing;
}

bool StandardStyleChecks::validateMinLabelSpacing(double minSpacing) const {
    const std::pair<HEMISPHERE_TYPE, long> smallest[] = {{LATITUDE, style_.getSmallestTickInterval(RIGHT)},
                                                         {LONGITUDE, style_.getSmallestTickInterval(BOTTOM)}};
    double tickSpacing = HUGE_VAL;
    for (const auto& [type, interval] : smallest) {
        if (interval == kLargestLong) continue;
        const long delta = std::abs(interval);
        // Unlike `cornerSpacing`, this takes the smallest distance of both corners and both
        // hemispheres.
        tickSpacing = std::min({tickSpacing, distanceFromNeatCorner(extent_.minLat, extent_.minLon, delta, type),
                                distanceFromNeatCorner(extent_.maxLat, extent_.maxLon, -delta, type)});
    }
    // Still `HUGE_VAL` when no side has a tick interval; then the map resolution is the lower
    // limit, and breaking it is refused instead of logged.
    if (tickSpacing < HUGE_VAL) {
        if (tickSpacing > minSpacing) log("Minimum spacing must not be less than the smllest tick spacing");
    } else if (minSpacing < dataSet_.getCoordSystem().getScaler()->getXYResolution() * dataSet_.userToMmOnMapFactor()) {
        log("Minimum spacing must not be less than the resolution of the map");
        return false;
    }

    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    getNeatCoverMMOnMap(minX, minY, maxX, maxY);
    // The shorter side counts: on a neatline of 200 by 150 mm a spacing above 150 is refused.
    if (minSpacing > std::min(maxX - minX, maxY - minY)) {
        log("Minimum spacing must be within neatline boundaries");
        return false;
    }
    return true;
}

long StandardStyleChecks::defaultLabelSpacing(double minSpacing, long (&spacing)[2]) const {
    // Must stay in ascending order, for the binary search and for the walk down below.
    static constexpr long kCandidates[] = {30 * kSecond, kMinute,      2 * kMinute, 5 * kMinute,
                                           10 * kMinute, 30 * kMinute, kDegree,     5 * kDegree};
    const ORVENGeogBorderGratDef& graticule = style_.getGratDef();
    // The graticule intervals remain the answer when the first candidate already fails or the
    // latitude interval is below the smallest one.
    spacing[LONGITUDE] = graticule.getInterval(LONGITUDE);
    spacing[LATITUDE] = graticule.getInterval(LATITUDE);
    const long lowest = isOn(EXTENDED_TICK)    ? smallerInterval(tick(EXTENDED_TICK))
                        : isOn(PIC_FRAME_TICK) ? smallerInterval(tick(PIC_FRAME_TICK))
                                               : smallerInterval(graticule);

    // Downwards from the largest candidate that the latitude graticule interval holds, for as long as labels that far
    // apart keep their distance near the corners.
    const auto start = std::upper_bound(std::begin(kCandidates), std::end(kCandidates), spacing[LATITUDE]);
    // The reverse iterator starts at the element before `start`. With a latitude interval of 20
    // minutes and a lowest of 5, it tries 10 and then 5 minutes and stops at 2, giving 5 if both
    // keep more than the minimum spacing.
    for (auto candidate = std::make_reverse_iterator(start); candidate != std::rend(kCandidates); ++candidate) {
        if (*candidate < lowest || cornerSpacing(*candidate) <= minSpacing) break;
        spacing[LONGITUDE] = spacing[LATITUDE] = *candidate;
    }
    return status::kOk;
}
