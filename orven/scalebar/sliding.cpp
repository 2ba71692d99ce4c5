/*
 * Makes, copies and registers scale bars that carry two scaling latitudes and their labels.
 * Creation and copying both allocate without throwing and pass the new object to a registration
 * call, whose handle the caller receives. The constructor hands the shared values to the base
 * class and keeps only the latitudes and labels itself. No geometry is calculated at any of these
 * steps.
 */
#include "orven/scalebar/sliding.h"

#include <new>

using namespace orven;

ORVENSpoTType<ORVENScaleBarSliding> ORVENScaleBarSliding::create(
    ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes, const Point& originPos,
    const ORVENPen& pen, const ORVENScaleBarLabel& topCaption, const ORVENScaleBarLabel& bottomCaption,
    const ORVENScaleBarSection& major, const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
    const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset, const double& displayScale,
    const double& scalingLatitudeTop, const double& scalingLatitudeBottom, const ORVENUString& topLatitudeLabel,
    const ORVENUString& bottomLatitudeLabel, const CGlobalLabelDef& localSettings, long& status) {
    // The nothrow form yields null when memory for the object runs out, which the check below
    // turns into a status; plain new would throw instead.
    auto* bar = new (std::nothrow)
        ORVENScaleBarSliding(dataSet, textualAttributes, originPos, pen, topCaption, bottomCaption, major, minor, units,
                             scope, width, labelYOffset, displayScale, scalingLatitudeTop, scalingLatitudeBottom,
                             topLatitudeLabel, bottomLatitudeLabel, localSettings);
    if (!bar) {
        // The name before `::` is looked up only among namespaces and types, so the parameter
        // called `status` does not hide the namespace.
        status = status::kNoMemory;
        return nullptr;
    }
    return registerNewFeature(bar, status);
}

// Five doubles follow one another, from the width to the bottom latitude, so swapped arguments
// still compile; keep the order the same here, in `create` and in the header.
ORVENScaleBarSliding::ORVENScaleBarSliding(
    ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes, const Point& originPos,
    const ORVENPen& pen, const ORVENScaleBarLabel& topCaption, const ORVENScaleBarLabel& bottomCaption,
    const ORVENScaleBarSection& major, const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
    const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset, const double& displayScale,
    const double& scalingLatitudeTop, const double& scalingLatitudeBottom, const ORVENUString& topLatitudeLabel,
    const ORVENUString& bottomLatitudeLabel, const CGlobalLabelDef& localSettings)
    : ORVENScaleBar(dataSet, textualAttributes, originPos, pen, topCaption, bottomCaption, major, minor, units, scope,
                    width, labelYOffset, displayScale, TOP, false, 0.0, localSettings),
      scalingLatitudeTop_(scalingLatitudeTop),
      scalingLatitudeBottom_(scalingLatitudeBottom),
      topLatitudeLabel_(topLatitudeLabel),
      bottomLatitudeLabel_(bottomLatitudeLabel) {}

// Copies through the defaulted copy constructor, latitudes and labels included. There is no status
// to set, so running out of memory shows only as an empty handle.
ORVENSpoType ORVENScaleBarSliding::newShallowCopy() const {
    auto* copy = new (std::nothrow) ORVENScaleBarSliding(*this);
    return copy ? registerCopy(copy) : nullptr;
}

// Callers have to test the handle, because the untouched status does not tell them that no bar was
// made.
ORVENSpoType ORVENScaleBarSliding::transform(ORVENSpatialDataSet&, long&) const { return nullptr; }

const ORVENDisplayAttributes& ORVENScaleBarSliding::getDefaultDisplayAttributesS() {
    // Static because a reference is returned: it must outlive the call, and callers share the one
    // object.
    static ORVENDisplayAttributes attributes;
    attributes.setDisplayColour(ORVENRGBColour(0, 0, 0));
    return attributes;
}
