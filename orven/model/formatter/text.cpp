/*
 * Turns latitudes and longitudes into label text and back, and rounds values to the steps a label
 * can show. Most of the work goes to ORVENCoordUtil, whose nonzero statuses are passed on. For
 * labels with their own symbols, the portable text is taken apart again into hemisphere, degrees,
 * minutes and seconds.
 */
#include "orven/model/ll_formatter.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

// Limiting the value before the cast keeps a negative or very large precision from wrapping round
// in the unsigned short.
unsigned short decimalsOf(long precision) {
    return static_cast<unsigned short>(std::clamp<long>(precision, 0, ORVENCoordUtil::kMostDecimals));
}

// Any letter other than N, S or E gets the western symbol.
const ORVENUString& hemisphereSymbol(wchar_t letter, const CGlobalLabelDef& symbols) {
    switch (letter) {
        case L'N': return symbols.getNorthSep();
        case L'S': return symbols.getSouthSep();
        case L'E': return symbols.getEastSep();
        default: return symbols.getWestSep();
    }
}

/// A number such as "15.25" with its unit symbol and the label's own decimal separator.
ORVENUString withSymbol(const ORVENUString& number, const ORVENUString& symbol, const CGlobalLabelDef& symbols) {
    // With a comma as separator and "d" as symbol, "15.25" becomes "15d,25" if the symbol goes
    // before the decimals and "15,25d" if not. A number without a point just gets the symbol
    // appended.
    const size_t point = number.find(".");
    if (point == ORVENUString::npos) return number + symbol;
    const ORVENUString whole = number.substr(0, point), decimals = symbols.getDecimalSep() + number.substr(point + 1);
    return symbols.isSymbolBeforeDecimal() ? whole + symbol + decimals : whole + decimals + symbol;
}

}  // namespace

long llFormatter::formatLatLon(double lat, double lon, unsigned int precision, bool leadingZeros, bool trailingZeros,
                               ORVENCoordUtil::LATLON format, ORVENUString& latText, ORVENUString& lonText,
                               bool portable) {
    return ORVENCoordUtil::formatLatLon(lat, lon, decimalsOf(precision), leadingZeros, trailingZeros, format, latText,
                                        lonText, portable);
}

long llFormatter::formatLatLonInterval(double lat, double lon, unsigned int precision, bool leadingZeros,
                                       bool trailingZeros, ORVENCoordUtil::LATLON format, ORVENUString& latText,
                                       ORVENUString& lonText) {
    if (const long result =
            formatLatLon(lat, lon, precision, leadingZeros, trailingZeros, format, latText, lonText, false)) {
        return result;
    }
    // Done only after successful formatting, since removing the last character needs a text that
    // has one.
    for (ORVENUString* text : {&latText, &lonText}) text->remove(text->length() - 1);
    return status::kOk;
}

long llFormatter::parseLatLon(const ORVENUString& latText, const ORVENUString& lonText, double& lat, double& lon,
                              bool portable) {
    // An empty text reads as 0 without going to the parser. When the latitude fails, the longitude
    // isn't parsed and lon keeps its earlier value.
    if (const long result = latText.isEmpty() ? store(lat, 0.0) : ORVENCoordUtil::parseLat(latText, lat, portable)) {
        return result;
    }
    return lonText.isEmpty() ? store(lon, 0.0) : ORVENCoordUtil::parseLon(lonText, lon, portable);
}

long llFormatter::makeLabelUniversalFormat(double value, const ORVENGeogBorderLabelDef& def, const bool& isLatitude,
                                           ORVENArray<ORVENUString>& parts) {
    // Clears what an earlier call left, so units the format doesn't use, and all parts if
    // formatting fails, are empty.
    parts.assign(kSectionCount, {});
    const ORVENCoordUtil::LATLON format = def.getLabelFormat().getFormat();
    const auto formatValue = isLatitude ? ORVENCoordUtil::formatLat : ORVENCoordUtil::formatLon;
    ORVENUString text;
    // The last argument asks for the portable form, which the splitting below relies on: numbers
    // joined by "-" with the hemisphere letter at the end, as in "40-30.5N".
    if (const long result = formatValue(value, decimalsOf(def.getPrecision()), text, def.isLeadingZeros(),
                                        def.isTrailingZeros(), format, true)) {
        return result;
    }

    const CGlobalLabelDef& symbols = def.getLocalSettings();
    parts[HEMISPHERE] = hemisphereSymbol(text[text.length() - 1], symbols);
    text.remove(text.length() - 1);

    const ORVENUString* const unitSymbols[] = {&symbols.getDegSep(), &symbols.getMinSep(), &symbols.getSecSep()};
    // From "40-30.5" the first pass takes "40" as degrees and the second "30.5" as minutes. The
    // same index picks the part and its symbol, so the sections for units must be numbered in the
    // order of unitSymbols.
    for (size_t unit = DEGREES; !text.isEmpty(); ++unit) {
        // The last number has no dash after it, so it ends where the text does.
        const size_t end = std::min(text.find("-"), text.length());
        parts[unit] = withSymbol(text.substr(0, end), *unitSymbols[unit], symbols);
        text.remove(0, end + 1);
        // Any other format stops here with its first number already stored.
        if (format < ORVENCoordUtil::DEG || format > ORVENCoordUtil::DEG_MIN_SEC) return status::kFailed;
    }
    return status::kOk;
}

// Rounds away from zero if `out` is set and towards zero if not, to the smallest step the label's
// format and precision can show.
double llFormatter::roundValue(double value, const ORVENGeogBorderLabelDef& def, bool out) {
    // A value this close to a step, in steps, lies on it.
    constexpr double kSnap = 0.0001;
    const ORVENCoordUtil::LATLON format = def.getLabelFormat().getFormat();
    const double unitsPerDegree = format == ORVENCoordUtil::DEG_MIN       ? 60.0
                                  : format == ORVENCoordUtil::DEG_MIN_SEC ? 3600.0
                                                                          : 1.0;
    const double stepsPerUnit = std::pow(10.0, decimalsOf(def.getPrecision()));

    const double steps = std::abs(value) * unitsPerDegree * stepsPerUnit;
    // For 10.26 in degrees with one decimal there are 102.6 steps: outwards gives 103 and so 10.3,
    // inwards 102 and so 10.2. The snap keeps 103 steps at 103 both ways.
    const double rounded = out ? std::floor(steps - kSnap) + 1 : std::floor(steps + kSnap);
    // The sign was taken off for rounding and returns here, except on zero, which would otherwise
    // become -0.0.
    return (value < 0 && rounded > 0 ? -rounded : rounded) / stepsPerUnit / unitsPerDegree;
}
