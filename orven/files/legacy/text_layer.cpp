// The lines, searches and value forms of the legacy border style file.

#include <cmath>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "orven/files/border_style_file.h"
#include "orven/files/legacy/tokenizer.h"
#include "orven/platform/coordinates/coord_util.h"

using namespace orven;

namespace {

constexpr char kBlanks[] = " \t";

// loadSignature compares the whole first token with these, so the entry without a number doesn't
// also match the two longer ones. storeSignature picks its entry by index, so the order matters
// when an entry is added.
constexpr struct {
    const char* token;
    double version;
} kSignatures[] = {
    {"#ORVENGeogBorderStyleFile#", 0.0},
    {"#ORVENGeogBorderStyleFile2.2#", 2.2},
    {"#ORVENGeogBorderStyleFile2.3#", 2.3},
};

const char* skipBlanks(const char* text) { return text + std::strspn(text, kBlanks); }

// The view points into `text`, which must outlive it. A text of blanks alone gives an empty view.
std::string_view trimmed(const char* text) {
    std::string_view view = skipBlanks(text);
    while (!view.empty() && std::strchr(kBlanks, view.back())) view.remove_suffix(1);
    return view;
}

/// A line as it stands in the stream, with its line end taken off.
struct RawLine {
    std::string text;
    /// Whether a line feed ended it, and not the end of the file.
    bool isEnded = false;
};

/// False at the end of the stream, where there is no line left.
bool readRawLine(std::istream& stream, RawLine& line) {
    // A line that the end of the stream ends leaves the stream at its end; one that a line feed ends does not.
    if (!std::getline(stream, line.text)) return false;
    // At this point eof() means that getline met the end before a line feed: "abc" as the last
    // bytes is still returned as a line, but with isEnded false.
    line.isEnded = !stream.eof();
    if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
    return true;
}

/// The whole, decimal number at the start of the text, as "%ld" reads it.
bool leadingInteger(const char* text, long& number) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (end == text) return false;
    // Clamps to the same bound on both sides. strtoll saturates by itself when there are too many
    // digits, so such a number ends at the bound instead of wrapping.
    number = value > kLargestLong ? kLargestLong : value < -kLargestLong ? -kLargestLong : static_cast<long>(value);
    return true;
}

/// The number at the start of the text, as "%lf" reads it, whatever the locale.
bool leadingReal(const char* text, double& number) {
    long status = 0;
    const double value = ORVENUString(text).parseDouble(status);
    // `number` keeps its old value when the parse fails; decodePen and decodeFrameOffsets count on
    // this.
    if (status) return false;
    number = value;
    return true;
}

// `interval` is read as well as written: it seeds `degrees`, so a parse that leaves `degrees`
// alone gives back the old magnitude. The caller must therefore set it first. The status is kOk
// for any text, so it says nothing about whether the text held an angle.
long angleOf(const char* value, bool isLatitude, long& interval) {
    double degrees = degreesOf(interval);
    const ORVENUString text(value);
    if (isLatitude) {
        ORVENCoordUtil::parseLat(text, degrees, true);
    } else {
        ORVENCoordUtil::parseLon(text, degrees, true);
    }
    // The sign is dropped, so -2 degrees gives the same interval as 2. Adding 0.5 before the cut
    // rounds to the nearest whole: a position of 1234.6 becomes 1235.1 and then 1235.
    interval = truncateToLong(positionOf(std::abs(degrees)) + 0.5);
    return status::kOk;
}

}  // namespace

// Lines, sections and keys

long ORVENGeogBorderStyleFile::getNextLine(std::istream& stream, filePosition& pos, char* buffer, long size) {
    // Lines that are too long are passed over but still counted, so pos.line stays the real line
    // number in the file. `pos` changes only when a line is delivered.
    RawLine line;
    for (long number = pos.line + 1;; ++number) {
        // The stream stays failed, which tells the caller that there was no line.
        if (!readRawLine(stream, line)) return status::kOk;
        // `size` includes the terminating null: a buffer of 256 takes at most 255 characters.
        if (static_cast<long>(line.text.size()) < size) {
            std::memcpy(buffer, line.text.c_str(), line.text.size() + 1);
            pos.line = number;
            // A last line without a line feed leaves the end-of-file bit set. Without the clear,
            // tellg would return -1, which searchFrom uses for "not found".
            stream.clear();
            pos.offset = static_cast<long>(stream.tellg());
            return status::kOk;
        }
        // Searches can read the same line many times, so the set of line numbers keeps this to one
        // message per line.
        if (longLines_.insert(number).second) {
            say(ORVENUString("Line ") + std::to_string(number) + " is longer than " + std::to_string(size - 1) +
                " characters and is ignored");
        }
    }
}

// Looks only at the first character that is no blank and doesn't ask for the closing bracket, so
// "[Labels" also ends a search in getValue.
bool ORVENGeogBorderStyleFile::isSection(const char* line) { return *skipBlanks(line) == '['; }

bool ORVENGeogBorderStyleFile::isSubSection(const char* line) { return *skipBlanks(line) == '<'; }

bool ORVENGeogBorderStyleFile::ignoreLine(const char* line) {
    const char first = *skipBlanks(line);
    return first == '\0' || first == '!';
}

// Only the first character of `open` and of `close` counts, which lets seekAfterHeader pass two
// pointers into one string such as "[]".
char* ORVENGeogBorderStyleFile::stripLine(char* text, const char* open, const char* close) {
    return legacy::stripLine(text, open[0], close[0]);
}

// Compares with case, after taking the blanks off both ends. A positive `n` limits the comparison
// to the first n characters left after that: "Labels" and "Label" are the same for 5, but not for
// 0, which compares the whole.
bool ORVENGeogBorderStyleFile::identicalString(const char* a, const char* b, long n) {
    std::string_view first = trimmed(a), second = trimmed(b);
    if (n > 0) {
        first = first.substr(0, static_cast<size_t>(n));
        second = second.substr(0, static_cast<size_t>(n));
    }
    return first == second;
}

char* ORVENGeogBorderStyleFile::nextToken(char*& cursor, const char* delim) {
    return legacy::nextToken(cursor, delim[0]);
}

// Cuts `line` in place, and both results point into it. "Width = 5" gives "Width" and "5"; "Width
// =" gives a null value; in "a=b=c" the value is "b" and the rest is dropped.
void ORVENGeogBorderStyleFile::parseKeyValue(char* line, char*& key, char*& value, const char* delim) {
    char* cursor = line;
    value = nullptr;
    key = nextToken(cursor, delim);
    if (key) value = nextToken(cursor, delim);
}

// The loop behind the header and key searches. `stop` answers for each line: no value to go on,
// true for found, false to give up. When found, `pos` stands just after the matching line, ready
// to be the `from` of the next search. Otherwise pos.offset is -1, and the stream is left cleared
// in both cases.
template <class Stop>
void ORVENGeogBorderStyleFile::searchFrom(std::istream& stream, filePosition& pos, const filePosition& from,
                                          Stop stop) {
    pos = from;
    stream.clear();
    // A negative offset is the mark of an earlier failed search, so looking for a key after a
    // section that wasn't found fails at once instead of reading from somewhere else.
    if (pos.offset >= 0 && stream.seekg(pos.offset)) {
        char line[kLineSize];
        // getNextLine returns kOk at the end of the file too, so the state of the stream is what
        // ends the loop.
        while (getNextLine(stream, pos, line, kLineSize) == status::kOk && stream) {
            const std::optional<bool> isFound = stop(line);
            if (!isFound) continue;
            if (!*isFound) pos.offset = -1;
            return;
        }
    }
    stream.clear();
    pos.offset = -1;
}

// Finds the first header with this name at or after `from`; a later one of the same name is
// reached only by starting after the first. The outcome is in pos.offset, not in the status, which
// is kOk either way. Blanks inside the brackets don't matter: "[ Labels ]" matches "Labels".
long ORVENGeogBorderStyleFile::seekAfterHeader(std::istream& stream, filePosition& pos, const filePosition& from,
                                               const char* name, const char* brackets) {
    const bool isSubSection = brackets[0] == '<';
    searchFrom(stream, pos, from, [&](char* line) -> std::optional<bool> {
        // A sub-section is looked for only within its section.
        if (isSubSection && isSection(line)) return false;
        const char* found = stripLine(line, brackets, brackets + 1);
        if (found && identicalString(found, name, 0)) return true;
        return std::nullopt;
    });
    return status::kOk;
}

long ORVENGeogBorderStyleFile::seekAfterSection(std::istream& stream, filePosition& pos, const filePosition& from,
                                                const char* name) {
    return seekAfterHeader(stream, pos, from, name, "[]");
}

// `from` should lie inside the section, after its header: the search gives up at the first section
// header it meets.
long ORVENGeogBorderStyleFile::seekAfterSubSection(std::istream& stream, filePosition& pos, const filePosition& from,
                                                   const char* name) {
    return seekAfterHeader(stream, pos, from, name, "<>");
}

// Takes the first line with this key between `from` and the next header of either kind, so a key
// that stands after a sub-section isn't found from the section's start. A key without a value is
// found, with pos.offset set and `value` null; a missing key has pos.offset -1. `buffer` must hold
// kLineSize characters, and `value` points into it.
long ORVENGeogBorderStyleFile::getValue(std::istream& stream, filePosition& pos, const filePosition& from,
                                        const char* key, char* buffer, char*& value) {
    value = nullptr;
    char line[kLineSize];
    searchFrom(stream, pos, from, [&](char* read) -> std::optional<bool> {
        if (ignoreLine(read)) return std::nullopt;
        if (isSection(read) || isSubSection(read)) return false;
        // parseKeyValue cuts its text, and `read` lives only as long as the search, so the work is
        // done on a copy.
        std::memcpy(line, read, std::strlen(read) + 1);
        char *foundKey = nullptr, *foundValue = nullptr;
        parseKeyValue(line, foundKey, foundValue, "=");
        if (!foundKey || !identicalString(foundKey, key, 0)) return std::nullopt;
        if (foundValue) {
            std::memcpy(buffer, line, sizeof line);
            // Moves the pointer from the local copy to the caller's buffer by its distance from
            // the start: for " Width = 5" the value is at index 9 in both.
            value = buffer + (foundValue - line);
        }
        return true;
    });
    return status::kOk;
}

long ORVENGeogBorderStyleFile::loadSignature(std::istream& stream, const ORVENUString& fileName, double& version) {
    stream.clear();
    stream.seekg(0);
    RawLine line;
    // The first line must end in a line feed and be shorter than kLineSize. It is read without
    // getNextLine, which would pass over a long first line and offer the second one as the
    // signature.
    const bool isRead = readRawLine(stream, line) && line.isEnded && line.text.size() < kLineSize;
    char* cursor = line.text.data();
    const char* token = isRead ? nextToken(cursor, " ") : nullptr;
    for (const auto& signature : kSignatures) {
        if (token && std::strcmp(token, signature.token) == 0) {
            // `version` is written only on a match; what follows the first token on the line is
            // ignored.
            version = signature.version;
            return status::kOk;
        }
    }
    say(fileName + " is not ORVENGeogBorderStyleFile");
    return status::kNotAStyleFile;
}

namespace {

/// The longest line that the reader takes.
constexpr size_t kLongestLine = 255;

/// 0 when the reader would read the line back as it stands.
long checkReadable(const std::string& line) {
    const bool isReadable = line.size() <= kLongestLine && line.find_first_of("\r\n") == std::string::npos;
    return isReadable ? status::kOk : status::kLineTooLong;
}

/// Writes `line` in the file's encoding, in which it is measured, as the reader measures it. A character that the
/// encoding has no byte for can't be written.
long putLine(std::ostream& stream, const std::string& line, FileEncoding encoding) {
    // The limit counts bytes, not characters, so the text is encoded before it is measured.
    // Nothing reaches the stream unless the whole line can be written.
    const std::optional<std::string> bytes = encodedText(line, encoding);
    if (!bytes) return status::kLineTooLong;
    if (const long result = checkReadable(*bytes)) return result;
    stream << *bytes << '\n';
    return status::kOk;
}

}  // namespace

long ORVENGeogBorderStyleFile::storeSignature(std::ostream& stream) {
    // Index 2 is the 2.3 entry, so files are written with that signature whatever version was
    // loaded. loadSignature needs the first line feed; the second leaves a blank line.
    stream << kSignatures[2].token << "\n\n";
    return status::kOk;
}

long ORVENGeogBorderStyleFile::putSection(std::ostream& stream, const char* name) {
    stream << '\n';
    return putLine(stream, std::string(" [") + name + "]", encoding_);
}

long ORVENGeogBorderStyleFile::putSubSection(std::ostream& stream, const char* name) {
    stream << '\n';
    return putLine(stream, std::string(" <") + name + ">", encoding_);
}

// An empty value passes and is written as "key=", which getValue reads back as a found key with a
// null value.
long ORVENGeogBorderStyleFile::putKeyValue(std::ostream& stream, const char* key, const std::string& value) {
    // A value stops at the next "=", and loses the blanks around it.
    if (value.find('=') != std::string::npos || trimmed(value.c_str()).size() != value.size()) return refuse(key);
    return putKeyLine(stream, key, value);
}

// Checks only the length, the line breaks and the encoding; the rules about "=" and blanks are
// putKeyValue's. Any failure is turned into refuse(key), so that the key is known.
long ORVENGeogBorderStyleFile::putKeyLine(std::ostream& stream, const char* key, const std::string& value) {
    return putLine(stream, std::string(" ") + key + "=" + value, encoding_) ? refuse(key) : status::kOk;
}

// Adds to the log without a separator, so `message` must bring its own last blank: "Bad value for
// " with the key "Width" and 12 gives "Bad value for Width line number 12".
void ORVENGeogBorderStyleFile::formatToMsgLog(ORVENUString& log, const char* message, const char* key, long line) {
    log += ORVENUString(message) + key + " line number " + std::to_string(line);
}

// Value codecs

long ORVENGeogBorderStyleFile::decodeLogical(const char* value, bool& flag) {
    const char first = value ? value[0] : '\0';
    const bool isYesOrTrue = first == 'y' || first == 'Y' || first == 't' || first == 'T';
    // Only "o" needs a second letter, to tell "on" from "off". Anything else, null and empty
    // included, is false and no error.
    flag = isYesOrTrue || ((first == 'o' || first == 'O') && (value[1] == 'n' || value[1] == 'N'));
    return status::kOk;
}

// Null or a text without leading digits fails and leaves `number` as it was; "12abc" gives 12.
long ORVENGeogBorderStyleFile::decodeInteger(const char* value, long& number) {
    return value && leadingInteger(value, number) ? status::kOk : status::kBadValue;
}

long ORVENGeogBorderStyleFile::decodeReal(const char* value, double& number) {
    return value && leadingReal(value, number) ? status::kOk : status::kBadValue;
}

// The unit is neither checked nor converted: the text comes with the "mm" that encodeMM puts after
// the number.
long ORVENGeogBorderStyleFile::decodeMM(const char* value, double& millimetres) {
    return decodeReal(value, millimetres);
}

// Cuts `value` in place. Only a missing thickness fails. Fields that are absent leave the pen's
// own settings, so "0.25mm, dash" sets thickness and line style but keeps the cap.
long ORVENGeogBorderStyleFile::decodePen(char* value, ORVENPen& pen) {
    char* cursor = value;
    const char* thickness = nextToken(cursor, ",");
    if (!thickness) return status::kIncompleteValue;
    double millimetres = 0.0;
    if (leadingReal(thickness, millimetres)) pen.setThicknessMM(millimetres);
    if (const char* style = nextToken(cursor, ",")) {
        const std::string_view word = style;
        // The words are compared with case, and an unknown one gives SOLID, just as an unknown cap
        // gives CAP_PROJECTED.
        pen.setLineStyle(word == "dash" ? ORVENPen::DASH : word == "dot" ? ORVENPen::DOT : ORVENPen::SOLID);
    }
    if (const char* cap = nextToken(cursor, ",")) {
        const std::string_view word = cap;
        pen.setCapStyle(word == "capButt"    ? ORVENPen::CAP_BUTT
                        : word == "capRound" ? ORVENPen::CAP_ROUND
                                             : ORVENPen::CAP_PROJECTED);
    }
    return status::kOk;
}

long ORVENGeogBorderStyleFile::decodeColour(char* value, ORVENType<ORVENColour>& colour) {
    return legacy::decodeColour(value, colour);
}

long ORVENGeogBorderStyleFile::decodeFont(char* value, ORVENFont2& font) {
    const legacy::FontFields fields = legacy::splitFont(value);
    // This comes before `font` is touched, so a failed decode leaves the caller's font whole.
    if (!fields.family || !fields.size || !*fields.size) return status::kIncompleteValue;
    const char* style = fields.style;
    font = ORVENFont2(ORVENLogicalFont(fields.family, style && *style ? style : " "));
    // Only a missing size fails: one that is no number reads as 0, as a colour's component does.
    font.setSize(legacy::leadingReal(fields.size));
    return status::kOk;
}

// Only the first letter of each part counts: "Degree+Minute" sets two bits, and the "None" that
// the encoder writes sets none.
long ORVENGeogBorderStyleFile::decodeLabelSectionsRequired(char* value, int& sections) {
    sections = 0;
    char* cursor = value;
    while (const char* token = nextToken(cursor, "+")) {
        switch (token[0]) {
            case 'd':
            case 'D': sections |= bitOf(BORDER_ENUM::DEGREES); break;
            case 'm':
            case 'M': sections |= bitOf(BORDER_ENUM::MINUTES); break;
            case 's':
            case 'S': sections |= bitOf(BORDER_ENUM::SECONDS); break;
            default: break;
        }
    }
    return status::kOk;
}

// Gives exactly two offsets, with 0 for what is missing: "4mm" becomes 4 and 0. Text after the
// second number isn't read.
long ORVENGeogBorderStyleFile::decodeFrameOffsets(char* value, ORVENArray<double>& offsets) {
    offsets.assign(2, 0.0);
    char* cursor = value;
    size_t filled = 0;
    while (filled < offsets.size()) {
        const char* token = nextToken(cursor, ",");
        if (!token) break;
        // A token that is no number takes no place, so "1mm, x, 3mm" gives 1 and 3.
        if (leadingReal(token, offsets[filled])) ++filled;
    }
    return status::kOk;
}

// Null is treated as an empty text; see angleOf for the part that the incoming `interval` plays.
long ORVENGeogBorderStyleFile::decodeLatThouSeconds(const char* value, long& interval) {
    return angleOf(value ? value : "", true, interval);
}

long ORVENGeogBorderStyleFile::decodeLonThouSeconds(const char* value, long& interval) {
    return angleOf(value ? value : "", false, interval);
}

long ORVENGeogBorderStyleFile::encodeLogical(bool flag, std::string& text) {
    text = flag ? "True" : "False";
    return status::kOk;
}

long ORVENGeogBorderStyleFile::encodeInteger(long number, std::string& text) {
    text = std::to_string(number);
    return status::kOk;
}

long ORVENGeogBorderStyleFile::encodeReal(double number, std::string& text) {
    if (!std::isfinite(number)) return status::kBadNumber;
    text = legacy::fixedDecimals(number, 10);
    return status::kOk;
}

// "mm" is added even when encodeReal refuses the number, so check the status before using `text`.
long ORVENGeogBorderStyleFile::encodeMM(double millimetres, std::string& text) {
    const long result = encodeReal(millimetres, text);
    text += "mm";
    return result;
}

// The last word of each choice is also the decoder's default. A dashed pen of 0.25 with a round
// cap gives "0.25000mm, dash, capRound".
long ORVENGeogBorderStyleFile::encodePen(const ORVENPen& pen, std::string& text) {
    if (!std::isfinite(pen.getThickness())) return status::kBadNumber;
    const char* style = pen.getLineStyle() == ORVENPen::DASH  ? "dash"
                        : pen.getLineStyle() == ORVENPen::DOT ? "dot"
                                                              : "solid";
    const char* cap = pen.getCapStyle() == ORVENPen::CAP_BUTT    ? "capButt"
                      : pen.getCapStyle() == ORVENPen::CAP_ROUND ? "capRound"
                                                                 : "capProjected";
    text = legacy::fixedDecimals(pen.getThickness(), 5) + "mm, " + style + ", " + cap;
    return status::kOk;
}

long ORVENGeogBorderStyleFile::encodeColour(const ORVENColour& colour, std::string& text) {
    // A component that is no number would be written empty, or as 0.
    if (!legacy::hasFiniteComponents(colour)) return status::kBadNumber;
    text = legacy::colourText(colour, ", ");
    return status::kOk;
}

long ORVENGeogBorderStyleFile::encodeFont(const ORVENFont2& font, std::string& text) {
    return legacy::fontText(font, text);
}

// The order is fixed by the list, not by the caller: degrees with seconds give "Degree+Second".
// The first letters must stay distinct, as the decoder reads nothing else.
long ORVENGeogBorderStyleFile::encodeLabelSectionsRequired(int sections, std::string& text) {
    text.clear();
    for (const auto& [section, name] : {std::pair{BORDER_ENUM::DEGREES, "Degree"},
                                        {BORDER_ENUM::MINUTES, "Minute"},
                                        {BORDER_ENUM::SECONDS, "Second"}}) {
        if (!(sections & bitOf(section))) continue;
        if (!text.empty()) text += '+';
        text += name;
    }
    if (text.empty()) text = "None";
    return status::kOk;
}

// Writes as many offsets as it is given, though decodeFrameOffsets reads back two. If one isn't
// finite, `text` is left with those before it.
long ORVENGeogBorderStyleFile::encodeFrameOffsets(const ORVENArray<double>& offsets, std::string& text) {
    text.clear();
    for (const double offset : offsets) {
        std::string number;
        if (const long result = encodeReal(offset, number)) return result;
        text += number + "mm, ";
    }
    // Takes off the ", " after the last offset; an empty array has none to take.
    if (!text.empty()) text.resize(text.size() - 2);
    return status::kOk;
}

namespace {

long encodeThouSeconds(long interval, bool isLatitude, std::string& text) {
    ORVENUString formatted;
    const double degrees = degreesOf(interval);
    const long result =
        isLatitude ? ORVENCoordUtil::formatLat(degrees, 3, formatted, true, true, ORVENCoordUtil::DEG_MIN_SEC, true)
                   : ORVENCoordUtil::formatLon(degrees, 3, formatted, true, true, ORVENCoordUtil::DEG_MIN_SEC, true);
    // A failed format leaves `text` as it was.
    if (result) return result;
    text = formatted.utf8();
    // Drops the last byte of the formatted angle, so this depends on the formatter ending its text
    // with a one-byte character.
    if (!text.empty()) text.pop_back();
    return status::kOk;
}

}  // namespace

long ORVENGeogBorderStyleFile::encodeLatThouSeconds(long interval, std::string& text) {
    return encodeThouSeconds(interval, true, text);
}

long ORVENGeogBorderStyleFile::encodeLonThouSeconds(long interval, std::string& text) {
    return encodeThouSeconds(interval, false, text);
}
