/*
 * Cuts the comma-separated values of the legacy files into fields, and turns colours and fonts
 * into text and back. Reading rests on nextToken, which writes nulls into the caller's buffer and
 * moves a cursor along it, so fields must be taken from left to right and the results live only as
 * long as that buffer. Colours are rebuilt from a model word and its numbers, with black as the
 * fallback. The writers produce text that the same splitting can read again.
 */
#include "orven/files/legacy/tokenizer.h"

#include <cmath>
#include <cstring>

#include "orven/platform/core/numbers.h"
#include "orven/platform/strings/ustring.h"

namespace orven::legacy {
namespace {

constexpr char kBlanks[] = " \t";

/// Fills `values` from the next fields, from index `start` on.
template <size_t Count>
bool readFields(char*& cursor, std::array<double, Count>& values, size_t start = 0) {
    for (size_t i = start; i < Count; ++i) {
        const char* field = nextToken(cursor, ',');
        // A blank field, as in "1, ,3", arrives as an empty string and fails here like a missing
        // one.
        if (!field || !*field) return false;
        values[i] = leadingReal(field);
    }
    return true;
}

ORVENType<ORVENColour> readColour(char* cursor) {
    const char* first = nextToken(cursor, ',');
    if (!first || !*first) return nullptr;
    const std::string_view model = first;
    if (model == "CMYK") {
        std::array<double, 4> v{};
        return readFields(cursor, v) ? std::make_unique<ORVENCMYKColour>(v[0], v[1], v[2], v[3]) : nullptr;
    }
    // Without a model word the first field is already the red value: "10,20,30" starts with 10 and
    // reads on from index 1. After "HLS" or "RGB" the reading starts at index 0 and overwrites
    // this number.
    std::array<double, 3> v{leadingReal(first)};
    if (!readFields(cursor, v, model == "HLS" || model == "RGB" ? 0 : 1)) return nullptr;
    if (model == "HLS") return std::make_unique<ORVENHLSColour>(v[0], v[1], v[2]);
    // Cuts the fraction and keeps the low eight bits: 255.9 gives 255, and 300 gives 44.
    const auto lowByte = [](double value) { return static_cast<unsigned char>(truncateToLong(value)); };
    return std::make_unique<ORVENRGBColour>(lowByte(v[0]), lowByte(v[1]), lowByte(v[2]));
}

}  // namespace

// Delimiters at the start are skipped, so "a,,b" gives "a" and "b", while "a, ,b" gives an empty
// token between them. Blanks around a token are taken off.
char* nextToken(char*& cursor, char delimiter) {
    if (!cursor) return nullptr;
    char* token = cursor;
    while (*token && *token == delimiter) ++token;
    token += std::strspn(token, kBlanks);
    // Set before the check for an empty rest, so once the text is used up every further call
    // returns null.
    cursor = nullptr;
    if (!*token) return nullptr;

    char* end = token;
    while (*end && *end != delimiter) ++end;
    if (*end) cursor = end + 1;
    while (end > token && std::strchr(kBlanks, end[-1])) --end;
    *end = '\0';
    return token;
}

// Returns what stands between `open` and the first `close` after it, and ignores the rest of the
// line. The text is changed only on success, so splitFont can still use the field when there are
// no quotes.
char* stripLine(char* text, char open, char close) {
    if (!text) return nullptr;
    text += std::strspn(text, kBlanks);
    char* end = *text && *text == open ? std::strchr(text + 1, close) : nullptr;
    if (!end) return nullptr;
    *end = '\0';
    return text + 1;
}

// Drops the parse status, unlike the function of this name in the text layer, so callers can't
// tell a bad number from a real one.
double leadingReal(const char* field) {
    long ignored = 0;
    return ORVENUString(field).parseDouble(ignored);
}

std::string fixedDecimals(double value, int decimals) {
    ORVENUString text;
    // Three decimals give the pattern "0.000". `decimals` must not be negative, as it becomes an
    // unsigned count.
    text.formatPattern(value, "0." + std::string(static_cast<size_t>(decimals), '0'));
    return text.utf8();
}

long decodeColour(char* value, ORVENType<ORVENColour>& colour) {
    colour = readColour(value);
    if (colour) return status::kOk;
    // `colour` is replaced even on failure, so the caller's earlier colour is lost.
    colour = ORVENColour::black()->newCopy();
    return status::kIncompleteValue;
}

FontFields splitFont(char* value) {
    // A field without its quotes is taken as it stands.
    const auto unquoted = [](char* field) -> const char* {
        if (!field) return nullptr;
        const char* inner = stripLine(field, '"', '"');
        return inner ? inner : field;
    };
    // Commas are split before quotes are looked at, so a comma inside a quoted name would divide
    // it; fontText refuses such names.
    char* cursor = value;
    char* family = nextToken(cursor, ',');
    char* size = nextToken(cursor, ',');
    char* style = nextToken(cursor, ',');
    return {unquoted(family), size, unquoted(style)};
}

std::string colourText(const ORVENColour& colour, std::string_view hlsSeparator) {
    if (const auto* cmyk = dynamic_cast<const ORVENCMYKColour*>(&colour)) {
        double c = 0, m = 0, y = 0, k = 0;
        cmyk->getCMYK(c, m, y, k);
        const auto six = [](double value) { return fixedDecimals(value, 6); };
        return "CMYK," + six(c) + "," + six(m) + "," + six(y) + "," + six(k);
    }
    if (const auto* hls = dynamic_cast<const ORVENHLSColour*>(&colour)) {
        double h = 0, l = 0, s = 0;
        hls->getHLS(h, l, s);
        // Rounds before the cut, so 119.6 is written as 120 and not 119.
        const auto whole = [](double value) { return std::to_string(truncateToLong(std::round(value))); };
        return "HLS," + whole(h) + std::string(hlsSeparator) + whole(l) + std::string(hlsSeparator) + whole(s);
    }
    unsigned char r = 0, g = 0, b = 0;
    // A colour of any other type keeps the zeros and is written as black.
    if (const auto* rgb = dynamic_cast<const ORVENRGBColour*>(&colour)) rgb->getRGBc(r, g, b);
    return "RGB," + std::to_string(r) + ", " + std::to_string(g) + ", " + std::to_string(b);
}

bool hasFiniteComponents(const ORVENColour& colour) {
    // Components that a model lacks stay 0, so an RGB colour always passes.
    double first = 0.0, second = 0.0, third = 0.0, fourth = 0.0;
    if (const auto* cmyk = dynamic_cast<const ORVENCMYKColour*>(&colour)) {
        cmyk->getCMYK(first, second, third, fourth);
    } else if (const auto* hls = dynamic_cast<const ORVENHLSColour*>(&colour)) {
        hls->getHLS(first, second, third);
    }
    return std::isfinite(first) && std::isfinite(second) && std::isfinite(third) && std::isfinite(fourth);
}

long fontText(const ORVENFont2& font, std::string& text) {
    text.clear();
    const std::string family = font.getDescription().getFamilyName().utf8();
    const std::string style = font.getDescription().getStyleName().utf8();
    // A quote, comma or line break in either name would split differently when read back. `text`
    // is already empty by then, and stays so on failure.
    if ((family + style).find_first_of("\",\n\r") != std::string::npos) return status::kLineTooLong;
    if (!std::isfinite(font.getSize())) return status::kBadNumber;
    text = "\"" + family + "\", " + fixedDecimals(font.getSize(), 10) + ",\"" + style + "\"";
    return status::kOk;
}

}  // namespace orven::legacy
