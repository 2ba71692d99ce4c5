/*
 * Converts text between UTF-8, wide characters and Windows-1252, and edits the wide text that a
 * string holds. UTF-8 is decoded by takeCharacter() and encoded by appendUtf8(), so both
 * directions share one notion of a valid character. Building a string turns each undecodable byte
 * into the replacement character, whereas isUtf8() and utf8ToWindows1252() treat such a byte as
 * failure. Bytes of unknown encoding count as UTF-8 if they decode completely, and otherwise as
 * Windows-1252.
 */
#include "orven/platform/strings/ustring.h"

#include <algorithm>
#include <optional>
#include <ostream>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Windows-1252 differs from the first 256 code points only from 0x80 to 0x9F; the five bytes that it leaves undefined
// stand for the code points of their own number, so that they come back as they were.
constexpr unsigned char kFirstWindows1252Only = 0x80;
constexpr char32_t kWindows1252From80[] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t windows1252Character(unsigned char byte) {
    // A byte below 0x80 wraps round to a huge index, so the one comparison below excludes both
    // ends of the range.
    const size_t index = byte - kFirstWindows1252Only;
    return index < std::size(kWindows1252From80) ? kWindows1252From80[index] : byte;
}

// Surrogates, 0xD800 to 0xDFFF, are not characters on their own.
bool isCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

/// Takes one character off the front of `bytes`, or one byte when they don't start with a character.
std::optional<char32_t> takeCharacter(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    // The lead goes before any check, so that loops over the bytes advance even on failure.
    // `bytes` must not be empty.
    bytes.remove_prefix(1);
    if (lead < 0x80) return lead;
    // Refuses stray continuation bytes, leads that could only start an overlong form (0xC0, 0xC1)
    // and those beyond 0x10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return std::nullopt;

    const size_t tail = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    if (bytes.size() < tail) return std::nullopt;
    // The mask keeps the payload bits of the lead. For E2 82 AC the tail is 2 and the code grows
    // from 0x02 to 0x82 to 0x20AC.
    char32_t code = lead & (0x3F >> tail);
    for (const unsigned char byte : bytes.substr(0, tail)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as E0 80 80 for 0, which would give one character several
    // spellings.
    if (code < kSmallest[tail] || !isCharacter(code)) return std::nullopt;
    // The tail is consumed only on success; after a failure its bytes are examined afresh, as one
    // may start a character.
    bytes.remove_prefix(tail);
    return code;
}

void appendUtf8(char32_t code, std::string& bytes) {
    if (!isCharacter(code)) code = kReplacement;
    const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned kLead[] = {0, 0xC0, 0xE0, 0xF0};
    // The lead takes the topmost bits and the loop adds six per byte: 0xE9 becomes C3 A9.
    bytes += static_cast<char>(kLead[tail] | code >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

}  // namespace

ORVENUString::ORVENUString(std::string_view utf8) {
    // Enough for any input, since a character takes at least one byte.
    text_.reserve(utf8.size());
    while (!utf8.empty()) text_ += static_cast<wchar_t>(takeCharacter(utf8).value_or(kReplacement));
}

std::string ORVENUString::utf8() const {
    std::string bytes;
    for (const wchar_t character : text_) appendUtf8(static_cast<char32_t>(character), bytes);
    return bytes;
}

ORVENUString ORVENUString::substr(size_t start, size_t count) const {
    // The standard string throws for a start past its end; clamping gives an empty result instead.
    return text_.substr(std::min(start, length()), count);
}

ORVENUString& ORVENUString::operator+=(const ORVENUString& tail) {
    text_ += tail.text_;
    return *this;
}

void ORVENUString::insert(size_t index, const ORVENUString& part) {
    text_.insert(std::min(index, length()), part.text_);
}

void ORVENUString::remove(size_t start, size_t count) { text_.erase(std::min(start, length()), count); }

void ORVENUString::replaceAll(const ORVENUString& part, const ORVENUString& replacement) {
    // An empty part would be found at every position, and the loop might never end.
    if (part.isEmpty()) return;
    // Resumes behind the replacement, so replacing "a" by "aa" terminates.
    for (size_t at = find(part); at != npos; at = find(part, at + replacement.length())) {
        text_.replace(at, part.length(), replacement.text_);
    }
}

void ORVENUString::trim() {
    constexpr auto kWhiteSpace = L" \t\n\v\f\r";
    // In text that is all white space the search gives npos, and npos + 1 is 0, so everything is
    // erased.
    text_.erase(text_.find_last_not_of(kWhiteSpace) + 1);
    text_.erase(0, text_.find_first_not_of(kWhiteSpace));
}

std::ostream& ORVENPP_3_12_0::operator<<(std::ostream& stream, const ORVENUString& text) {
    return stream << text.utf8();
}

bool orven::isUtf8(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!takeCharacter(bytes)) return false;
    }
    return true;
}

std::string orven::legacyTextToUtf8(std::string_view bytes) {
    // The order matters: any bytes can be read as Windows-1252, so only the UTF-8 test can tell
    // them apart. C3 A9 is therefore kept as one character.
    return isUtf8(bytes) ? std::string(bytes) : windows1252ToUtf8(bytes);
}

std::string orven::windows1252ToUtf8(std::string_view bytes) {
    std::string utf8;
    for (const unsigned char byte : bytes) appendUtf8(windows1252Character(byte), utf8);
    return utf8;
}

std::optional<std::string> orven::utf8ToWindows1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::optional<char32_t> code = takeCharacter(utf8);
        if (!code) return std::nullopt;
        // The table comes first, as its characters mostly lie above 0xFF: 0x20AC sits at index 0
        // and gives byte 0x80. Code point 0x80 itself has no byte, since that byte stands for
        // 0x20AC, and fails.
        const auto* inTable = std::find(std::begin(kWindows1252From80), std::end(kWindows1252From80), *code);
        if (inTable != std::end(kWindows1252From80)) {
            bytes += static_cast<char>(kFirstWindows1252Only + (inTable - std::begin(kWindows1252From80)));
        } else if (*code <= 0xFF && windows1252Character(static_cast<unsigned char>(*code)) == *code) {
            bytes += static_cast<char>(*code);
        } else {
            return std::nullopt;
        }
    }
    return bytes;
}

orven::FileEncoding orven::encodingOf(std::string_view bytes) {
    // Plain ASCII reads the same in both encodings and is reported as UTF-8.
    return isUtf8(bytes) ? FileEncoding::Utf8 : FileEncoding::Windows1252;
}

std::string orven::decodedText(std::string_view bytes, FileEncoding encoding) {
    // Bytes declared as UTF-8 pass through unchecked.
    return encoding == FileEncoding::Windows1252 ? windows1252ToUtf8(bytes) : std::string(bytes);
}

std::optional<std::string> orven::encodedText(std::string_view utf8, FileEncoding encoding) {
    // Only this direction can fail, when a character has no Windows-1252 byte or the input is not
    // UTF-8.
    if (encoding == FileEncoding::Windows1252) return utf8ToWindows1252(utf8);
    return std::string(utf8);
}
