/*
 * Writes numbers into a string and reads them back out of it. The formatting methods append to the
 * text already there, and those for doubles refuse an infinity or a NaN before changing anything.
 * formatPattern() rounds once, in roundedDigits(), and then works on the digits as text. Both
 * parsing methods share parseNumber(), which reports a status and gives zero on failure.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "orven/platform/core/status.h"
#include "orven/platform/strings/ustring.h"

using namespace orven;

namespace {

/// No double has more digits than these before and after its point.
constexpr size_t kMostWholeDigits = 309;
constexpr size_t kMostDecimals = 1074;

/// The digits of `magnitude` with exactly `decimals` decimals and no point.
std::string roundedDigits(double magnitude, int decimals) {
    // `to_chars` sends an exact half to the even digit; the next double up sends it away from zero.
    const bool isHalf = std::fmod(std::ldexp(magnitude, decimals + 1), 2.0) == 1.0;
    // With two decimals, 0.125 * 2^3 = 1 is odd, so it is an exact half and becomes 0.13 instead
    // of 0.12. The double nearest 1.005 lies just below the half and stays 1.00.
    if (isHalf) magnitude = std::nextafter(magnitude, HUGE_VAL);

    // Large enough only while `decimals` is at most kMostDecimals, which formatPattern() ensures
    // by cutting the fraction pattern.
    char buffer[kMostWholeDigits + 1 + kMostDecimals];
    const auto written = std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::fixed, decimals);
    return {buffer, std::remove(buffer, written.ptr, '.')};
}

template <class Number>
Number parseNumber(std::wstring_view text, size_t start, long& result) {
    text.remove_prefix(std::min(text.find_first_not_of(L" \t\r\n", start), text.size()));
    if (text.starts_with(L'+') && !text.starts_with(L"+-")) text.remove_prefix(1);
    // Cuts at the first character that no number contains, so "12 mm" reads as 12. What remains is
    // ASCII, which the narrowing to char below needs.
    text = text.substr(0, text.find_first_not_of(L"0123456789+-.eE"));
    const std::string digits(text.begin(), text.end());

    Number value{};
    const bool isRead = std::from_chars(digits.data(), digits.data() + digits.size(), value).ec == std::errc();
    result = isRead ? status::kOk : status::kBadNumber;
    return isRead ? value : Number{};
}

}  // namespace

long ORVENUString::formatDouble(double value) {
    if (!std::isfinite(value)) return status::kBadNumber;
    // Plain notation covers 1e-6 up to but not including 1e16; 1e-7 is written as 1e-07. Zero is
    // handled apart, which also drops the sign of a negative zero.
    const bool isPlain = value == 0.0 || (std::abs(value) >= 1e-6 && std::abs(value) < 1e16);
    char buffer[40];
    const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
    *this += std::string_view(buffer, std::to_chars(buffer, std::end(buffer), value == 0.0 ? 0.0 : value, format).ptr);
    return status::kOk;
}

long ORVENUString::formatLong(long value) {
    text_ += std::to_wstring(value);
    return status::kOk;
}

long ORVENUString::formatPattern(double value, const ORVENUString& pattern) {
    if (!std::isfinite(value)) return status::kBadNumber;
    // Without a point in the pattern this is its length, and the fraction pattern below comes out
    // empty.
    const size_t point = std::min(pattern.text_.find(L'.'), pattern.length());
    const std::wstring wholePattern = pattern.text_.substr(0, point);
    const std::wstring fractionPattern = pattern.substr(point + 1, kMostDecimals).text_;

    const std::string digits = roundedDigits(std::abs(value), static_cast<int>(fractionPattern.size()));
    std::string whole = digits.substr(0, digits.size() - fractionPattern.size());
    std::string fraction = digits.substr(whole.size());

    while (fraction.ends_with('0') && fractionPattern[fraction.size() - 1] == L'#') fraction.pop_back();
    const auto leastDigits = static_cast<size_t>(std::count(wholePattern.begin(), wholePattern.end(), L'0'));
    if (whole.size() < leastDigits) whole.insert(0, leastDigits - whole.size(), '0');
    if (wholePattern.find(L',') != npos) {
        // Runs from the right, after the padding, so that added zeros are grouped too. For 1234567
        // the commas go in at 4 and 1; 123456 stops at 3 and gets no leading comma.
        for (size_t at = whole.size(); at > 3;) whole.insert(at -= 3, 1, ',');
    }

    // The rounded digits decide on the sign: -0.004 with two decimals becomes 0.00, not -0.00.
    if (value < 0 && digits.find_first_not_of('0') != std::string::npos) text_ += L'-';
    *this += fraction.empty() ? whole : whole + '.' + fraction;
    return status::kOk;
}

double ORVENUString::parseDouble(long& status, size_t start) const { return parseNumber<double>(text_, start, status); }

long ORVENUString::parseLong(long& status, size_t start) const {
    // Reads 32 bits whatever the width of long, so 2147483648 is a bad number on every platform.
    return parseNumber<std::int32_t>(text_, start, status);
}
