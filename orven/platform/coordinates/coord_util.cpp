/*
 * Writes angles as text and reads them back. Formatting rounds the angle once, to a whole number
 * of the smallest steps shown, and then splits that count from the right into decimals, seconds,
 * minutes and degrees. Parsing settles the sign first and then adds up the fields from the left.
 * Both directions take their hemisphere letters and limits from the same two axis constants.
 */
#include "orven/platform/coordinates/coord_util.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "orven/platform/core/numbers.h"
#include "orven/platform/core/status.h"
#include "orven/platform/system/environment.h"

using namespace orven;

namespace {

struct Axis {
    char positive, negative;
    size_t degreeDigits;
    // Inclusive. `parseLon` accepts up to 360 either way and doesn't fold, so "181E" is read as
    // 181.
    double limit;
};
constexpr Axis kLatitude{'N', 'S', 2, 90.0};
constexpr Axis kLongitude{'E', 'W', 3, 360.0};

// The public methods fill this by position, so a change in the order of the fields must be made in
// their braces too.
struct Form {
    unsigned short precision;
    bool leadingZeros, trailingZeros;
    ORVENCoordUtil::LATLON format;
    bool portable;
};

ORVENUString userDecimalSeparator() { return ORVENEnvironment::getSeparator(ORVENEnvironment::DECIMAL_SEPARATOR); }

std::string padded(long long value, size_t digits) {
    const std::string text = std::to_string(value);
    // The inner minimum keeps the unsigned difference from wrapping when the number is longer than
    // asked: 7 in two digits is "07", 123 stays "123".
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

long formatAngle(double degrees, const Axis& axis, const Form& form, ORVENUString& out) {
    constexpr double kRoundingNoise = 1e-9;
    // Written as a negation so that NaN fails as well. The tolerance admits a pole that arithmetic
    // has left a hair beyond 90.
    if (!(std::abs(degrees) <= axis.limit + kRoundingNoise)) return status::kBadLatLon;

    // Counting in the smallest step that is shown makes the rounding carry.
    const int subdivisions = form.format == ORVENCoordUtil::DEG ? 0 : form.format == ORVENCoordUtil::DEG_MIN ? 1 : 2;
    const size_t decimals = std::min(form.precision, ORVENCoordUtil::kMostDecimals);
    const long long stepsPerUnit = std::llround(std::pow(10.0, decimals));
    // In extended precision, so that a value that lies on or above a half step isn't carried below it by the product.
    const long double stepsPerDegree = std::pow(60.0L, subdivisions) * static_cast<long double>(stepsPerUnit);
    // For example, 59.99999 in degrees and minutes with one decimal is 35999.994 steps, rounded to
    // 36000, which reads 60-00.0 and not 59-60.0. The largest count, 360 degrees in seconds with
    // nine decimals, is about 1.3e15 and fits.
    const long long steps = std::llround(static_cast<long double>(std::abs(degrees)) * stepsPerDegree);

    std::string text = decimals > 0 ? padded(steps % stepsPerUnit, decimals) : "";
    // When all decimals are zeros, the search finds nothing, npos + 1 is 0 and the text becomes
    // empty, so the separator is left out too.
    if (!form.trailingZeros) text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty()) text.insert(0, form.portable ? "." : userDecimalSeparator().utf8());

    long long units = steps / stepsPerUnit;
    // With 239599 whole seconds this puts "-19" and then "-33" in front of the decimals and leaves
    // 66 degrees.
    for (int i = 0; i < subdivisions; ++i, units /= 60) text.insert(0, '-' + padded(units % 60, 2));
    // A negative angle that rounds to zero gets the positive letter: -0.001 with two decimals
    // reads 0.00N, not 0.00S.
    out = padded(units, form.leadingZeros ? axis.degreeDigits : 1) + text +
          (degrees < 0 && steps > 0 ? axis.negative : axis.positive);
    return status::kOk;
}

/// Degrees from "d", "d-m" or "d-m-s", of which only the last number may have decimals.
std::optional<double> parseMagnitude(std::string_view text) {
    double degrees = 0.0;
    for (const double unitsPerDegree : {1.0, 60.0, 3600.0}) {
        const std::string_view field = text.substr(0, text.find('-'));
        const bool isLast = field.size() == text.size();
        // Keeps out what `from_chars` would accept, such as "1e5", "inf" or a second minus sign.
        // An empty field passes here and fails in the conversion, so "12-" is refused.
        if (field.find_first_not_of(isLast ? "0123456789." : "0123456789") != field.npos) break;

        double value = 0.0;
        const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (error != std::errc() || end != field.data() + field.size() || (unitsPerDegree > 1.0 && value >= 60.0))
            break;
        // "66-33-19.6" adds up as 66 + 33/60 + 19.6/3600, about 66.55544.
        degrees += value / unitsPerDegree;
        if (isLast) return degrees;
        text.remove_prefix(field.size() + 1);
    }
    // Reached after a bad field, and also after three good ones with more text behind them, as in
    // "1-2-3-4".
    return std::nullopt;
}

long parseAngle(ORVENUString given, const Axis& axis, bool portable, double& degrees) {
    given.trim();
    if (!portable) given.replaceAll(userDecimalSeparator(), ".");
    std::string text = given.utf8();
    if (text.empty()) return status::kBadLatLon;

    bool isNegative = false;
    // Either case of the letter will do. The cast is needed because `toupper` is undefined for
    // negative values, which bytes of UTF-8 text can be. A letter rules out a sign: in "-12S" the
    // minus stays and makes the parse fail.
    if (const int letter = std::toupper(static_cast<unsigned char>(text.back()));
        letter == axis.positive || letter == axis.negative) {
        isNegative = letter == axis.negative;
        text.pop_back();
        text.erase(text.find_last_not_of(' ') + 1);
    } else if (text.front() == '-' || text.front() == '+') {
        isNegative = text.front() == '-';
        text.erase(0, 1);
    }

    const std::optional<double> magnitude = parseMagnitude(text);
    if (!magnitude || *magnitude > axis.limit) return status::kBadLatLon;
    degrees = isNegative ? -*magnitude : *magnitude;
    return status::kOk;
}

}  // namespace

long ORVENCoordUtil::formatLat(double lat, unsigned short precision, ORVENUString& text, bool leadingZeros,
                               bool trailingZeros, LATLON format, bool portable) {
    return formatAngle(lat, kLatitude, {precision, leadingZeros, trailingZeros, format, portable}, text);
}

long ORVENCoordUtil::formatLon(double lon, unsigned short precision, ORVENUString& text, bool leadingZeros,
                               bool trailingZeros, LATLON format, bool portable) {
    return formatAngle(foldLongitude(lon), kLongitude, {precision, leadingZeros, trailingZeros, format, portable},
                       text);
}

long ORVENCoordUtil::formatLatLon(double lat, double lon, unsigned short precision, bool leadingZeros,
                                  bool trailingZeros, LATLON format, ORVENUString& latText, ORVENUString& lonText,
                                  bool portable) {
    if (const long result = formatLat(lat, precision, latText, leadingZeros, trailingZeros, format, portable)) {
        return result;
    }
    return formatLon(lon, precision, lonText, leadingZeros, trailingZeros, format, portable);
}

long ORVENCoordUtil::parseLat(const ORVENUString& text, double& lat, bool portable) {
    return parseAngle(text, kLatitude, portable, lat);
}

long ORVENCoordUtil::parseLon(const ORVENUString& text, double& lon, bool portable) {
    return parseAngle(text, kLongitude, portable, lon);
}
