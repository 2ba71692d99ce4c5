/*
 * Holds the state and editing steps that border stylers of different kinds share: the corners,
 * their extent, the owned style and a log on loan. An editing call typically leases the caller's
 * log, checks its input, stores a changed copy of a definition through `apply`, and shows the box.
 * The forms without a definition run the fuller form inside a second lease on the same log; a
 * lease puts back the pointer it found, so the outer call still has its log afterwards. A derived
 * constructor must fill `style` before any call that edits it, because `getStyle` dereferences it.
 */
#include "orven/model/stylers/styler.h"

#include <cmath>

#include "orven/platform/system/environment.h"

using namespace orven;

void orven::appendLine(ORVENUString* log, const ORVENUString& message) {
    if (log) *log += message + "\n";
}

// The call names the base class because no derived part exists while this body runs, and `style`
// is still empty. Its messages go to a local log that is dropped, so a failure shows only in the
// status.
ORVENGeogBorderStyler::ORVENGeogBorderStyler(const ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners,
                                             const ORVENGeogBorderStyle::STYLE_TYPE&)
    : dataSet_(&dataSet) {
    ORVENUString log;
    if (const long result = ORVENGeogBorderStyler::resetBorderCorners(corners, log)) setStatus(result);
}

namespace {

// Null stays null, as in a styler whose derived constructor has not yet filled `style`.
ORVENGeogBorderStyle* copyOf(const ORVENType<ORVENGeogBorderStyle>& style) {
    return style ? style->newCopy() : nullptr;
}

}  // namespace

// `log_` and the box setting start at their defaults, so the copy holds no pointer to a log that
// was lent to the other styler.
ORVENGeogBorderStyler::ORVENGeogBorderStyler(const ORVENGeogBorderStyler& other)
    : ORVENObject(other),
      style(copyOf(other.style)),
      dataSet_(other.dataSet_),
      corners_(other.corners_),
      extent_(other.extent_) {}

// `copyOf` runs before `reset` drops the old style, so self-assignment still has a style to copy.
// A reference taken earlier from `getStyle()` must not be used afterwards.
ORVENGeogBorderStyler& ORVENGeogBorderStyler::operator=(const ORVENGeogBorderStyler& other) {
    ORVENObject::operator=(other);
    style.reset(copyOf(other.style));
    dataSet_ = other.dataSet_;
    corners_ = other.corners_;
    extent_ = other.extent_;
    return *this;
}

// Needs a lease to have any effect: between calls `log_` is null and nothing shows.
void ORVENGeogBorderStyler::DisplaylogMessage() const {
    if (log_ && !log_->isEmpty() && errorMessagesEnabled_) ORVENEnvironment::showWarning("Styler Warning", *log_);
}

void ORVENGeogBorderStyler::logText(const char* text) const {
    if (log_) *log_ += text;
}

// Fills the four XY fields of `extent_` and leaves latitude and longitude alone; those are filled
// by `resetCornersOnLatLon`.
long ORVENGeogBorderStyler::resetBorderCorners(const ORVENBorderCorners& corners, ORVENUString& log) const {
    const LogLease lease(*this, log);
    ChartExtent& xy = extent_;
    if (const long result = ORVENBorderCorners::calcMinMaxXY(system(), corners, xy.minX, xy.minY, xy.maxX, xy.maxY)) {
        logText("Failed to calculate min/max X and Y of the corners");
        DisplaylogMessage();
        return result;
    }
    corners_ = corners;
    DisplaylogMessage();
    return status::kOk;
}

long ORVENGeogBorderStyler::setName(const ORVENUString& name, ORVENUString& log) const {
    const LogLease lease(*this, log);
    // Stands as the result when the name is empty; otherwise the style's own status replaces it.
    long result = status::kEmptyStyleName;
    if (name.isEmpty()) {
        logMessage("empty style name");
    } else {
        result = getStyle().setName(name);
    }
    DisplaylogMessage();
    return result;
}

long ORVENGeogBorderStyler::setStyleScope(const ORVENGeogBorderStyleScope& scope, ORVENUString& log) const {
    const LogLease lease(*this, log);
    const long result = getStyle().setStyleScope(scope);
    DisplaylogMessage();
    return result;
}

long ORVENGeogBorderStyler::getNeatlineMinMaxXY(double& minX, double& minY, double& maxX, double& maxY) const {
    std::tie(minX, minY, maxX, maxY) = std::tie(extent_.minX, extent_.minY, extent_.maxX, extent_.maxY);
    return status::kOk;
}

// Longitude comes before latitude here, while `calcMinMaxLatLon` takes latitude first. All are
// doubles, so the compiler does not notice a swap.
long ORVENGeogBorderStyler::getNeatlineLatLon(double& minLon, double& minLat, double& maxLon, double& maxLat) const {
    std::tie(minLon, minLat, maxLon, maxLat) = std::tie(extent_.minLon, extent_.minLat, extent_.maxLon, extent_.maxLat);
    return status::kOk;
}

bool ORVENGeogBorderStyler::enableSpecialLatitude(ORVENUString& log) const {
    ORVENGeogBorderSpecialLatDef def = getStyle().getSpecialLatDef();
    // The form called below has no on/off argument and stores the state it finds in the
    // definition, so the copy must be switched on first.
    def.enable(true);
    return showingAgain(log, [&] { return enableSpecialLatitude(def, log); });
}

bool ORVENGeogBorderStyler::enableSpecialLatitude(const ORVENGeogBorderSpecialLatDef& def, ORVENUString& log) const {
    const LogLease lease(*this, log);
    return apply(def, def.isEnabled(), [&](const auto& own) { getStyle().setSpecialLatDef(own); });
}

bool ORVENGeogBorderStyler::disableSpecialLatitude(ORVENUString& log) const {
    const LogLease lease(*this, log);
    // `apply` changes the switch alone on a copy of the current definition, so the other settings
    // are still there when it is enabled again.
    return apply(getStyle().getSpecialLatDef(), false, [&](const auto& own) { getStyle().setSpecialLatDef(own); });
}

bool ORVENGeogBorderStyler::enableGrat(ORVENUString& log) const {
    return showingAgain(log, [&] { return enableGrat(true, getStyle().getGratDef(), log); });
}

bool ORVENGeogBorderStyler::enableGrat(bool isOn, const ORVENGeogBorderGratDef& def, ORVENUString& log) const {
    using enum BORDER_ENUM::HEMISPHERE_TYPE;
    const LogLease lease(*this, log);
    // Comes before `apply`, so a refusal leaves the style as it was. Intervals of 1 and 1 pass; 0
    // and 60 are refused, even when `isOn` is false.
    if (def.getInterval(LATITUDE) < 1 || def.getInterval(LONGITUDE) < 1) {
        logMessage("Graticule interval cannot be less than 0");
        DisplaylogMessage();
        return false;
    }
    return apply(def, isOn, [&](const auto& own) { getStyle().setGratDef(own); });
}

bool ORVENGeogBorderStyler::disableGrat(ORVENUString& log) const {
    const LogLease lease(*this, log);
    // No interval check here: switching off works whatever intervals the style holds.
    return apply(getStyle().getGratDef(), false, [&](const auto& own) { getStyle().setGratDef(own); });
}

bool ORVENGeogBorderStyler::enableNeatlineFrames(ORVENUString& log) const {
    return showingAgain(log, [&] { return enableNeatlineFrames(true, getStyle().getNeatlineDef(), log); });
}

bool ORVENGeogBorderStyler::enableNeatlineFrames(bool isOn, const ORVENGeogBorderNeatlineDef& def,
                                                 ORVENUString& log) const {
    const LogLease lease(*this, log);
    return apply(def, isOn, [&](const auto& own) { getStyle().setNeatlineDef(own); });
}

bool ORVENGeogBorderStyler::disableNeatlineFrames(ORVENUString& log) const {
    const LogLease lease(*this, log);
    logMessage("Rimforge does not allow to turn off neatline.\n");
    logMessage("Use option to reduce # of neatline frames\n");
    DisplaylogMessage();
    return false;
}

// A comparison with NaN is false, so `distance <= 0` alone would pass over it in silence; hence
// the second test. 0 and -2 are logged, 0.5 is not, and NaN is logged unless the caller passes
// false.
void ORVENGeogBorderStyler::checkPicFrameDistance(const ORVENGeogBorderPicFrameDef& def, bool isNoNumberAdvised) const {
    const double distance = def.getMinDistFromNeatline();
    if (distance <= 0 || (isNoNumberAdvised && std::isnan(distance)))
        logMessage("minimum spacing for picture frame to neatline is less than 0.");
}

bool ORVENGeogBorderStyler::enablePicFrame(bool isOn, const ORVENGeogBorderPicFrameDef& def, ORVENUString& log) const {
    const LogLease lease(*this, log);
    // Must come before `apply`, which shows the box: advice logged later would be missing from it.
    checkPicFrameDistance(def);
    return apply(def, isOn, [&](const auto& own) { getStyle().setPicFrameDef(own); });
}

bool ORVENGeogBorderStyler::enablePicFrame(ORVENUString& log) const {
    return showingAgain(log, [&] { return enablePicFrame(true, getStyle().getPicFrameDef(), log); });
}

bool ORVENGeogBorderStyler::disablePicFrame(ORVENUString& log) const {
    const LogLease lease(*this, log);
    return apply(getStyle().getPicFrameDef(), false, [&](const auto& own) { getStyle().setPicFrameDef(own); });
}

// Call it with a lease held, because `log_` is dereferenced below. If the first step fails, the
// stored corners and the XY extent are still the old ones.
long ORVENGeogBorderStyler::resetCornersOnLatLon(const ORVENBorderCorners& corners) const {
    ChartExtent& lonLat = extent_;
    if (const long result = ORVENBorderCorners::calcMinMaxLatLon(system(), corners, lonLat.minLat, lonLat.minLon,
                                                                 lonLat.maxLat, lonLat.maxLon)) {
        logText("Failed to calcualte min/max latitude and longitude of the corners");
        return result;
    }
    // The qualified name bypasses virtual dispatch; a derived `resetBorderCorners` that uses this
    // helper would otherwise call itself without end.
    if (const long result = ORVENGeogBorderStyler::resetBorderCorners(corners, *log_)) return result;
    // Converts the stored copy, so it must follow the step that stores the new corners.
    return corners_.convertToXY(system());
}
