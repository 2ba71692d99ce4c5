#pragma once

#include <compare>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

inline namespace ORVENPP_3_12_0 {

/// A wide string, one element to a Unicode character. 8-bit text is UTF-8.
///
/// Indices and counts that reach beyond the end are cut back to it. Number text never depends on the locale.
class ORVENUString {
public:
    static constexpr size_t npos = std::wstring::npos;

    ORVENUString() = default;
    /// Null gives the empty string; bytes that are not UTF-8 become U+FFFD.
    ORVENUString(const char* utf8) : ORVENUString(std::string_view(utf8 ? utf8 : "")) {}
    ORVENUString(const std::string& utf8) : ORVENUString(std::string_view(utf8)) {}
    ORVENUString(std::string_view utf8);
    ORVENUString(const wchar_t* text) : text_(text ? text : L"") {}
    ORVENUString(std::wstring text) : text_(std::move(text)) {}

    std::string utf8() const;
    const std::wstring& wide() const { return text_; }

    bool isEmpty() const { return text_.empty(); }
    size_t length() const { return text_.size(); }
    wchar_t operator[](size_t index) const { return text_[index]; }
    size_t find(const ORVENUString& part, size_t from = 0) const { return text_.find(part.text_, from); }
    size_t findLast(const ORVENUString& part) const { return text_.rfind(part.text_); }
    bool startsWith(const ORVENUString& part) const { return text_.starts_with(part.text_); }
    ORVENUString substr(size_t start, size_t count = npos) const;

    void clear() { text_.clear(); }
    ORVENUString& operator+=(const ORVENUString& tail);
    void insert(size_t index, const ORVENUString& part);
    void remove(size_t start, size_t count = npos);
    /// Replaces from left to right, never looking into a replacement.
    void replaceAll(const ORVENUString& part, const ORVENUString& replacement);
    /// Removes ASCII white space from both ends.
    void trim();

    /// Appends the shortest text that reads back as `value`. A value that is not finite gives a status.
    long formatDouble(double value);
    long formatLong(long value);
    /// Appends `value`, rounded half away from zero to the pattern's decimals. In the pattern "0" is a digit that is
    /// always written, "#" one that is left out as a leading or trailing zero, and "," groups the whole part by three.
    /// The whole part has at least one digit, and zero has no sign.
    long formatPattern(double value, const ORVENUString& pattern);

    /// The number that stands at `start`, after any blanks; what follows it, such as a unit, is passed over.
    /// Gives 0 and a status when there is none, or when it is not finite.
    double parseDouble(long& status, size_t start = 0) const;
    /// As `parseDouble`, for a whole number that fits 32 bits.
    long parseLong(long& status, size_t start = 0) const;

    friend bool operator==(const ORVENUString&, const ORVENUString&) = default;
    friend std::strong_ordering operator<=>(const ORVENUString& a, const ORVENUString& b) {
        return a.text_.compare(b.text_) <=> 0;
    }
    friend ORVENUString operator+(ORVENUString head, const ORVENUString& tail) {
        head += tail;
        return head;
    }

private:
    std::wstring text_;
};

/// Writes the string as UTF-8.
std::ostream& operator<<(std::ostream& stream, const ORVENUString& text);

}  // namespace ORVENPP_3_12_0

namespace orven {

/// The bytes of a legacy file as UTF-8: unchanged when they are valid UTF-8, else read as Windows-1252.
std::string legacyTextToUtf8(std::string_view bytes);
/// Whether every byte belongs to a well-formed UTF-8 character.
bool isUtf8(std::string_view bytes);
/// Every byte read as a Windows-1252 character, whatever it is.
std::string windows1252ToUtf8(std::string_view bytes);
/// The Windows-1252 bytes that `windows1252ToUtf8` reads as `utf8`; nothing when a character has none, or when `utf8`
/// is not UTF-8.
std::optional<std::string> utf8ToWindows1252(std::string_view utf8);

/// How a legacy 8-bit file holds its texts, decided once for the whole file: UTF-8 where every byte is, or else
/// Windows-1252.
enum class FileEncoding { Utf8, Windows1252 };
FileEncoding encodingOf(std::string_view bytes);
/// Bytes of such a file as UTF-8.
std::string decodedText(std::string_view bytes, FileEncoding encoding);
/// A UTF-8 text as such a file holds it: as it stands in UTF-8, and in Windows-1252 nothing when a character has no
/// byte there.
std::optional<std::string> encodedText(std::string_view utf8, FileEncoding encoding);

}  // namespace orven
