/*
 * Builds, copies and scales a regular scale bar. Both create overloads pass a newly allocated bar
 * to taken, which turns a failed allocation or a bad bar status into a null handle plus a status
 * code. The constructor settles on a cover, derives the scaling factor, has the geometry
 * calculated and only then registers the bar. calculateScalingLatitude serves the constructor as
 * well as setScalingLatitude, which lays the bar out again once the new factor is in place.
 */
#include "orven/scalebar/regular.h"

#include <new>

using namespace orven;

namespace {

/// Along a parallel, for the scale factor.
constexpr double kLongitudeSpan = 0.1;

// Takes ownership of the new bar before its status is read. A bar whose own status is non-zero is
// destroyed here, so the caller gets null together with that status and never holds a bar whose
// construction failed.
ORVENSpoTType<ORVENScaleBarRegular> taken(ORVENScaleBarRegular* constructed, long& status) {
    if (!constructed) {
        status = status::kNoMemory;
        return nullptr;
    }
    ORVENSpoTType<ORVENScaleBarRegular> bar(constructed);
    status = bar->getStatus();
    if (status) bar.reset();
    return bar;
}

}  // namespace

ORVENSpoTType<ORVENScaleBarRegular> ORVENScaleBarRegular::create(
    ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes, const Point& originPos,
    const ORVENPen& pen, const ORVENScaleBarLabel& topCaption, const ORVENScaleBarLabel& bottomCaption,
    const ORVENScaleBarSection& major, const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
    const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset,
    const double& lengthLongTick, const double& lengthShortTick, const double& scalingLatitude, bool appendUnits,
    bool leftOfOrigin, const Placement& scaleInCaption, const Pattern& pattern, const double& angle,
    const ORVENPen& dicingPen, bool minorPosition, const CGlobalLabelDef& localSettings, long& status) {
    // The range test is negated so that NaN, which fails both comparisons, is turned away as well;
    // asking for latitude < -90 or > 90 would let it through. The poles themselves pass this test
    // and are dealt with when the factor is calculated.
    if (!(scalingLatitude >= -90.0 && scalingLatitude <= 90.0)) {
        status = status::kBadScalingLatitude;
        return nullptr;
    }
    // The 1.0 is the display scale and nullptr the cover, which makes the constructor fall back on
    // the cover of the data set.
    return taken(new (std::nothrow) ORVENScaleBarRegular(
                     dataSet, textualAttributes, originPos, pen, topCaption, bottomCaption, major, minor, units, scope,
                     width, labelYOffset, 1.0, nullptr, lengthLongTick, lengthShortTick, scalingLatitude, appendUnits,
                     leftOfOrigin, scaleInCaption, pattern, angle, dicingPen, minorPosition, localSettings),
                 status);
}

ORVENSpoTType<ORVENScaleBarRegular> ORVENScaleBarRegular::create(
    ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes, const Point& originPos,
    const ORVENPen& pen, const ORVENScaleBarLabel& topCaption, const ORVENScaleBarLabel& bottomCaption,
    const ORVENScaleBarSection& major, const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
    const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset, const double& displayScale,
    const ORVENCover& cover, const double& lengthLongTick, const double& lengthShortTick, const double& scalingLatitude,
    bool appendUnits, bool leftOfOrigin, const Placement& scaleInCaption, const Pattern& pattern, const double& angle,
    const ORVENPen& dicingPen, bool minorPosition, const CGlobalLabelDef& localSettings, long& status) {
    return taken(new (std::nothrow)
                     ORVENScaleBarRegular(dataSet, textualAttributes, originPos, pen, topCaption, bottomCaption, major,
                                          minor, units, scope, width, labelYOffset, displayScale, &cover,
                                          lengthLongTick, lengthShortTick, scalingLatitude, appendUnits, leftOfOrigin,
                                          scaleInCaption, pattern, angle, dicingPen, minorPosition, localSettings),
                 status);
}

ORVENScaleBarRegular::ORVENScaleBarRegular(
    ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes, const Point& originPos,
    const ORVENPen& pen, const ORVENScaleBarLabel& topCaption, const ORVENScaleBarLabel& bottomCaption,
    const ORVENScaleBarSection& major, const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
    const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset, const double& displayScale,
    const ORVENCover* cover, const double& lengthLongTick, const double& lengthShortTick, const double& scalingLatitude,
    bool appendUnits, bool leftOfOrigin, const Placement& scaleInCaption, const Pattern& pattern, const double& angle,
    const ORVENPen& dicingPen, bool minorPosition, const CGlobalLabelDef& localSettings)
    : ORVENScaleBar(dataSet, textualAttributes, originPos, pen, topCaption, bottomCaption, major, minor, units, scope,
                    width, labelYOffset, displayScale, scaleInCaption, appendUnits, angle, localSettings),
      leftOfOrigin_(leftOfOrigin),
      minorPosition_(minorPosition),
      pattern_(pattern),
      dicingPen_(dicingPen),
      lengthLongTick_(lengthLongTick),
      lengthShortTick_(lengthShortTick),
      scalingLatitude_(scalingLatitude) {
    // With no cover from either source the bar still gets its geometry, but the factor is left
    // alone and the bar is not registered.
    if (!cover) cover = dataSet.getCover();
    // isOk() comes first so that an error from the base constructor is not overwritten. A bad
    // latitude sets the status here, which skips both the geometry and the registration below and
    // ends in a null handle from create.
    if (isOk() && cover && dataSet.getCoordSystem().getEllipsoid()) setStatus(calculateScalingLatitude(cover));

    // dicingOf reads these types back to ask for the segments of the right section, so they are
    // set here whatever the sections passed in carried.
    majorSection().setSectionType(ORVENScaleBarSection::MAJOR);
    minorSection().setSectionType(ORVENScaleBarSection::MINOR);
    pointComponentsAtThis();
    if (isOk()) setStatus(calculateGeometry());
    // Registration takes three steps in order: the chosen cover is put in place, the database
    // hears of a new object, and updateCover then swaps in the extent of the bar's own lines. By
    // then a cover exists, so that last step reports COVER_CHANGED for an object already
    // announced.
    if (isNotOk() || !cover) return;

    // What a failure here leaves is a bar that is not registered, which its handle tells.
    if (replaceCover(*cover) == status::kOk && updateSpatialDatabase(NEW_OBJECT) == status::kOk) updateCover();
}

// The fields are copied by hand, so a field added to the class has to be added here too, or the
// copy silently keeps its default.
ORVENScaleBarRegular::ORVENScaleBarRegular(const ORVENScaleBarRegular& other) : ORVENScaleBar(other) {
    majorDicing_ = other.majorDicing_;
    minorDicing_ = other.minorDicing_;
    leftOfOrigin_ = other.leftOfOrigin_;
    minorPosition_ = other.minorPosition_;
    pattern_ = other.pattern_;
    dicingPen_ = other.dicingPen_;
    majorLongSpacing_ = other.majorLongSpacing_;
    minorLongSpacing_ = other.minorLongSpacing_;
    lengthLongTick_ = other.lengthLongTick_;
    lengthShortTick_ = other.lengthShortTick_;
    scalingLatitude_ = other.scalingLatitude_;
    scalingLongitude_ = other.scalingLongitude_;
    intervals_ = other.intervals_;
    // These calls come after the field copies because the layout reads minorPosition_ and the two
    // tick lengths.
    pointComponentsAtThis();
    calculateGeometry();
}

ORVENSpoType ORVENScaleBarRegular::newCopy(long& status) const {
    status = status::kOk;
    return ORVENSpoType(new (std::nothrow) ORVENScaleBarRegular(*this));
}

// registerCopy is reached only with a copy that was really allocated; otherwise the result is
// null.
ORVENSpoType ORVENScaleBarRegular::newShallowCopy() const {
    auto* copy = new (std::nothrow) ORVENScaleBarRegular(*this);
    return copy ? registerCopy(copy) : nullptr;
}

ORVENSpoType ORVENScaleBarRegular::transform(ORVENSpatialDataSet&, long& status) const {
    status = status::kNotSupported;
    return nullptr;
}

// Callers share one static object, so the reference stays valid after the call. The colour is set
// back to black on each call.
const ORVENDisplayAttributes& ORVENScaleBarRegular::getDefaultDisplayAttributesS() {
    static ORVENDisplayAttributes attributes;
    attributes.setDisplayColour(ORVENRGBColour(0, 0, 0));
    return attributes;
}

// Sets the factor as the length of a short arc on the projection's getSLat1() parallel divided by
// that of the same arc at the scaling latitude. With getSLat1() at 0 and a scaling latitude of 60,
// the second arc is about half the first, so the factor is close to 2.
long ORVENScaleBarRegular::calculateScalingLatitude(const ORVENCover* cover) {
    const Vector centre = cover->getCentre();
    double longitude = 0.0, latitude = 0.0;
    // If the conversion fails the earlier longitude stays. That does no harm to the factor, since
    // an arc of fixed span on a parallel is equally long at any longitude.
    if (coordSystem().toLonLat(centre.x, centre.y, longitude, latitude) == status::kOk) scalingLongitude_ = longitude;

    // The cast gives null for any other projection, and the factor is then plainly 1.0.
    const auto* mercator = dynamic_cast<const ORVENMercatorProj*>(coordSystem().getProjection());
    if (!mercator) {
        setScalingFactor(1.0);
        return status::kOk;
    }
    const ORVENEllipsoid ellipsoid = mercator->getEllipsoid();
    const auto alongParallel = [&](double parallel) {
        return ellipsoid.vintyInverseGeodetic(parallel, scalingLongitude_, parallel,
                                              scalingLongitude_ + kLongitudeSpan);
    };
    // At a pole the parallel has no length, and no factor makes the bar true there.
    const double factor = alongParallel(mercator->getSLat1()) / alongParallel(scalingLatitude_);
    // A zero divisor yields infinity or NaN, and both are caught here. Returning before
    // setScalingFactor leaves the previous factor in force.
    if (!std::isfinite(factor) || !(factor > 0.0)) return status::kBadScalingLatitude;
    setScalingFactor(factor);
    return status::kOk;
}

const long ORVENScaleBarRegular::setScalingLatitude(double latitude, const ORVENCover* cover) {
    const ORVENSpatialDataSet* dataSet = getSpatialDataSet();
    if (!cover && dataSet) cover = dataSet->getCover();
    // Kept so that a rejected latitude can be undone: the new one must be stored first, because
    // calculateScalingLatitude reads it from the field.
    const double oldLatitude = scalingLatitude_, oldFactor = getScalingFactor();
    scalingLatitude_ = latitude;
    const long result = cover && coordSystem().getEllipsoid() ? calculateScalingLatitude(cover) : status::kOk;
    if (result) {
        scalingLatitude_ = oldLatitude;
        setScalingFactor(oldFactor);
        return result;
    }
    // Without a cover there is no centre to work from, so the latitude is stored and the factor
    // falls back to 1.0.
    if (!cover) setScalingFactor(1.0);
    return calculateGeometry();
}
