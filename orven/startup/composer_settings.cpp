/*
 * Converts between the setting texts and the values a caller works with: scale, neatline, chart
 * alignment and coordinate system. The setters format numbers into the member texts and the
 * getters parse them again at each call, so no parsed value is kept beside its text. `setNeatline`
 * and `parseNeatline` are the two halves of one text format and have to agree on its order and
 * separators. Methods returning `long` give 0 for success, those returning `bool` give true.
 */
#include "orven/startup/composer_settings.h"

#include <algorithm>

#include "orven/platform/coordinates/coord_util.h"
#include "orven/platform/coordinates/map_definition.h"

using namespace orven;

namespace {

/// Commas part the coordinates, so their decimal separator can't be the user's.
constexpr bool kPortable = true;

// Adds one point to the end of `text`. The formatter gives the latitude first, but the longitude
// is put in front, as `parseNeatline` expects. `text` is touched only after the formatting has
// succeeded, so a bad point leaves the earlier ones whole.
long appendLonLat(const ORVENCoordSystem& system, const Point& point, ORVENUString& text) {
    if (point.size() < 2) return status::kBadGeometry;
    const auto coordinate = ORVENGeographicCoord::create(system, point[0], point[1]);
    double lat = 0.0, lon = 0.0;
    if (!coordinate || coordinate->getLatLon(lat, lon)) return status::kPointNotGeographic;

    constexpr unsigned short kDecimals = 3;
    ORVENUString latText, lonText;
    const long result = ORVENCoordUtil::formatLatLon(lat, lon, kDecimals, true, true, ORVENCoordUtil::DEG_MIN_SEC,
                                                     latText, lonText, kPortable);
    if (!result) text += (text.isEmpty() ? "" : ",") + lonText + "," + latText;
    return result;
}

}  // namespace

// The factory is built just for its status. A rejected path isn't stored, so `mapDefFile_` stays
// "NotSet"; `setMapDefFile` makes no such test.
ORVENLayoutComposerXmlCmdLine::ORVENLayoutComposerXmlCmdLine(const ORVENUString& mapDefFile) {
    if (mapDefFile.isEmpty()) return;
    setStatus(ORVENMapDefinitionFactory(mapDefFile).getStatus());
    if (isOk()) mapDefFile_ = mapDefFile;
}

ORVENType<ORVENLayoutComposerXmlCmdLine> ORVENLayoutComposerXmlCmdLine::newCopy() const {
    // `std::make_unique` can't reach the protected copy constructor, so the copy is made with
    // `new` here.
    return ORVENType<ORVENLayoutComposerXmlCmdLine>(new ORVENLayoutComposerXmlCmdLine(*this));
}

bool ORVENLayoutComposerXmlCmdLine::setScale(double scale) {
    if (scale <= 0.0) return false;
    mapScale_.clear();
    // The pattern gives up to ten decimals and drops trailing zeros, so 50000 becomes "50000".
    // `formatPattern` returns 0 for success, hence the negation.
    return !mapScale_.formatPattern(scale, "0.##########");
}

// When the conversion fails the alignment isn't touched. A system without a chart alignment leaves
// the stored lines as they were.
long ORVENLayoutComposerXmlCmdLine::setCoordSys(const ORVENCoordSystem& system) {
    if (const long result = ORVENMapDefinitionFactory::toStrings(system, coordSysName_, datum_, scaler_)) return result;
    const ORVENChartAlignment* alignment = system.getChartAlignment();
    return alignment ? setChartAlignment(*alignment) : status::kOk;
}

long ORVENLayoutComposerXmlCmdLine::setChartAlignment(const ORVENChartAlignment& alignment) {
    double n[8] = {};
    alignment.getAlignmentLine1(n[0], n[1], n[2], n[3]);
    alignment.getAlignmentLine2(n[4], n[5], n[6], n[7]);
    // One pointer runs through all eight numbers while the loops go through two lines of four
    // texts: `n[5]` ends up in `alignment_[1][1]`, the Y1 of the second line. A failure leaves the
    // texts before it already replaced.
    const double* number = n;
    for (AlignmentLine& line : alignment_) {
        for (ORVENUString& text : line) {
            text.clear();
            if (text.formatPattern(*number++, "0.0000000")) return status::kAlignmentNotFormatted;
        }
    }
    return status::kOk;
}

long ORVENLayoutComposerXmlCmdLine::setNeatline(const ORVENCoordSystem& system, const Polyline& points) {
    // Tested before the clearing, so too short a line keeps the stored neatline.
    if (points.size() < 2) return status::kNeatlineTooShort;
    neatline_.clear();
    for (const Point& point : points) {
        if (const long result = appendLonLat(system, point, neatline_)) return result;
    }
    return status::kOk;
}

bool ORVENLayoutComposerXmlCmdLine::getIfSet(const ORVENUString& setting, ORVENUString& text) {
    text = isSet(setting) ? setting : ORVENUString();
    return !text.isEmpty();
}

bool ORVENLayoutComposerXmlCmdLine::getRegistryKey(ORVENUString& key) const { return getIfSet(registryKey_, key); }

bool ORVENLayoutComposerXmlCmdLine::getMapDefFile(ORVENUString& path) const { return getIfSet(mapDefFile_, path); }

bool ORVENLayoutComposerXmlCmdLine::getMapDefFileKey(ORVENUString& key) const { return getIfSet(mapDefFileKey_, key); }

bool ORVENLayoutComposerXmlCmdLine::getScaler(ORVENUString& text) const {
    // The first test keeps `text` as it is for an unset scaler; `getIfSet` alone would empty it.
    return isSet(scaler_) && getIfSet(scaler_, text);
}

bool ORVENLayoutComposerXmlCmdLine::getPaletteFile(ORVENUString& path) const {
    path = paletteFile_;
    return !path.isEmpty();
}

bool ORVENLayoutComposerXmlCmdLine::getPaletteType(PaletteType& type) const {
    type = paletteType_;
    return true;
}

bool ORVENLayoutComposerXmlCmdLine::getScale(double& scale) const {
    if (!isSet(mapScale_)) return false;
    long result = status::kOk;
    // `scale` is overwritten before the parse is judged, so its value counts only when the result
    // is true.
    scale = mapScale_.parseDouble(result);
    return !result && scale > 0.0;
}

bool ORVENLayoutComposerXmlCmdLine::getNeatlineLonLat(Polyline& points) const {
    // An unset neatline leaves `points` alone; otherwise `parseNeatline` clears them first.
    return isSet(neatline_) && !parseNeatline(neatline_, points);
}

ORVENType<ORVENChartAlignment> ORVENLayoutComposerXmlCmdLine::getChartAlignment(double angle) const {
    ORVENArray<double> n;
    for (const AlignmentLine& line : alignment_) {
        for (const ORVENUString& text : line) {
            long result = status::kOk;
            n.push_back(text.parseDouble(result));
            if (result) return nullptr;
        }
    }
    // All eight numbers are there, since one that can't be parsed has already returned. They
    // follow the order of `setChartAlignment`.
    return std::make_unique<ORVENChartAlignment>(angle, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7]);
}

long ORVENLayoutComposerXmlCmdLine::getCoordSystem(ORVENUString mapDefFile, const ORVENChartAlignment& alignment,
                                                   const ORVENScaler& scaler, ORVENType<ORVENCoordSystem>& system) {
    system.reset();
    long result = ORVENMapDefinitionFactory(mapDefFile).getStatus();
    // Runs only after the map definition has been accepted, so a rejected file leaves `scaler_`
    // alone. It is already replaced when `fromStrings` runs, whatever that gives.
    if (!result) result = scaler.getScalerStr(scaler_);
    if (!result) system = ORVENMapDefinitionFactory::fromStrings(coordSysName_, datum_, scaler_, &alignment, result);
    return result;
}

long ORVENLayoutComposerXmlCmdLine::parseNeatline(ORVENUString text, Polyline& points) {
    constexpr size_t kNone = ORVENUString::npos;
    points.clear();
    size_t comma = text.find(",");
    if (comma == 0 || comma == kNone) return status::kNoFirstField;
    if (text.find(",", comma + 1) == kNone) return status::kNoSecondPoint;

    // For "10,50,11,51" the first round has `start` 0, `comma` 2 and `end` 5, giving "10" and
    // "50". `start` is then 6, `comma` 8, and `end` is cut from `npos` to the length, 11, giving
    // "11" and "51". For "10,50,11" no comma follows the last number, so the loop ends with one
    // point.
    for (size_t start = 0; comma != kNone; comma = text.find(",", start)) {
        const size_t end = std::min(text.find(",", comma + 1), text.length());
        Point& point = points.emplace_back(2);
        long result = ORVENCoordUtil::parseLon(text.substr(start, comma - start), point[0], kPortable);
        if (!result) result = ORVENCoordUtil::parseLat(text.substr(comma + 1, end - comma - 1), point[1], kPortable);
        if (result) return result;
        start = end + 1;
    }
    return status::kOk;
}
