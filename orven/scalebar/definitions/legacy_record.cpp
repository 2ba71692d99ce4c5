#include "orven/scalebar/definitions/legacy_record.h"

#include <algorithm>
#include <cctype>

#include "orven/files/legacy/tokenizer.h"
#include "orven/scalebar/definitions/legacy_layout.h"
#include "orven/scalebar/definitions/legacy_text.h"
#include "orven/scalebar/presentation.h"

using namespace orven;
using namespace orven::legacy_bar;

namespace {

constexpr size_t kKeyNameLimit = 79;
constexpr size_t kRestOfLine = 80;

constexpr char kEndOfSubSection[] = "<ENDDEFINITION>";
/// The most decimals that a section read from the file shows.
constexpr size_t kMostDecimals = 4;

std::string utf8Of(const std::string& text) { return text; }
std::string utf8Of(const ORVENUString& text) { return text.utf8(); }

// The file writes its HLS values without the blanks that the border style file puts between them.
std::string colourText(const ORVENColour& colour) { return legacy::colourText(colour, ","); }

long textToFont(std::string text, ORVENFont2& font) {
    const auto [family, size, style] = legacy::splitFont(text.data());
    font = ORVENFont2(ORVENLogicalFont(family ? family : "Arial", family && size && style ? style : "Regular"));
    font.setSize(family && size ? legacy::leadingReal(size) : 10.0);
    return family && size && style ? status::kOk : status::kIncompleteValue;
}

/// The next key of the definition, passed over comment lines and blank lines.
std::string nextKey(LegacyText& in) {
    std::string key = in.field('|', kKeyNameLimit);
    while (in.isGood() && (key.starts_with('#') || key.starts_with('\n'))) {
        const size_t lineEnd = key.find('\n');
        if (lineEnd != std::string::npos) {
            key.erase(0, lineEnd + 1);
            continue;
        }
        // A comment that holds a "|": the rest of its line is comment too.
        in.ignore(std::string::npos);
        key = in.field('|', kKeyNameLimit);
    }
    toUpperCase(key.data());
    return key;
}

/// The `Io` of legacy_layout.h that reads: it stands for the key just read, and reads that key's value from the text.
class KeyReader {
public:
    KeyReader(LegacyText& in, std::string key) : in_(in), key_(std::move(key)) {}

    /// Whether the key was one of the layout's.
    bool isKnown() const { return isKnown_; }
    long status() const { return status_; }
    void check(long result) {
        if (!status_) status_ = result;
    }
    bool when(bool) const { return true; }

    template <class Text>
    std::optional<Text> text(const char* name, const Text&, size_t limit) {
        if (!isAt(name)) return std::nullopt;
        return Text(in_.line(limit));
    }
    std::optional<std::string> word(const char* name, const std::string&, size_t limit) {
        if (!isAt(name)) return std::nullopt;
        return in_.word(limit);
    }
    std::optional<double> number(const char* name, double) {
        if (!isAt(name)) return std::nullopt;
        return in_.number();
    }
    std::optional<long> integer(const char* name, long) {
        if (!isAt(name)) return std::nullopt;
        return in_.integer();
    }
    std::optional<ORVENType<ORVENColour>> colour(const char* name, const ORVENColour&) {
        if (!isAt(name)) return std::nullopt;
        ORVENType<ORVENColour> colour;
        std::string text = in_.line(kTextLimit);
        legacy::decodeColour(text.data(), colour);
        return colour;
    }
    std::optional<ORVENFont2> font(const char* name, const ORVENFont2&) {
        if (!isAt(name)) return std::nullopt;
        ORVENFont2 font;
        textToFont(in_.line(kTextLimit), font);
        return font;
    }
    /// A word of the table; any other gives `whenUnlisted`.
    template <class Value, size_t Count>
    std::optional<Value> word(const char* name, size_t limit, const Word<Value> (&words)[Count], Value,
                              long whenUnlisted) {
        if (!isAt(name)) return std::nullopt;
        const std::string text = in_.word(limit);
        if (!in_.isGood()) return std::nullopt;
        const std::optional<Value> found = listedValueOf(words, text);
        if (!found) check(whenUnlisted);
        return found;
    }
    /// A word of the table; any other stands for `unlisted`.
    template <class Value, size_t Count>
    std::optional<Value> laxWord(const char* name, size_t limit, const Word<Value> (&words)[Count], Value,
                                 Value unlisted) {
        if (!isAt(name)) return std::nullopt;
        return listedValueOf(words, in_.word(limit)).value_or(unlisted);
    }

    /// Reads the keys of a sub-section up to its end. A key that it doesn't know is passed over without its value.
    template <class Part>
    void part(const char* name, Part& part) {
        if (!isAt(name)) return;
        in_.skip(1);
        prepare(part);
        for (std::string key = in_.field('|', kKeyNameLimit); in_.isGood() && !key.empty();
             key = in_.field('|', kKeyNameLimit)) {
            toUpperCase(key.data());
            if (key == kEndOfSubSection) {
                in_.skip(1);
                break;
            }
            KeyReader inner(in_, std::move(key));
            subSection(inner, part);
            check(inner.status());
        }
        finish(part);
    }

private:
    bool isAt(const char* name) {
        if (isKnown_ || key_ != name) return false;
        isKnown_ = true;
        return true;
    }

    static void prepare(auto&) {}
    /// The file has no place for the projections and the latitude limit: a scope read from it excludes none.
    static void prepare(ORVENGeogBorderStyleScope& scope) {
        scope.setAllProj(true);
        scope.setLatLimit(kLargestLong);
    }

    static void finish(auto&) {}
    /// The file has no place for the precision either: a section read from it gets the fewest decimals, up to
    /// `kMostDecimals`, at which each of its label values reads exactly, and no trailing zeros.
    static void finish(ORVENScaleBarSection& section) {
        const double spacing = section.getLabelSpacing();
        double rest = 0.0;
        // Each value is a whole multiple of the spacing, so needs no more decimals than the spacing does; a section
        // without a label beside its zero shows only whole values.
        const bool isLabelled = ORVENScaleBar::computeQuotient(section.getLength(), spacing, rest) >= 1;
        const size_t decimals = isLabelled ? std::min(scalebar::decimalsToRead(spacing), kMostDecimals) : 0;
        section.setPrecision(static_cast<short>(decimals));
        section.setTrailingZeros(0);
    }

    LegacyText& in_;
    const std::string key_;
    bool isKnown_ = false;
    long status_ = status::kOk;
};

/// The `Io` of legacy_layout.h that writes: the lines of a definition, each behind a line end. It notes the first
/// value that would not read back: a text that doesn't fit its place, or a number that is not finite.
class LineWriter {
public:
    LineWriter(std::string& out, FileEncoding encoding) : out_(out), encoding_(encoding) {}

    long status() const { return status_; }
    void check(long) {}
    bool when(bool isWritten) const { return isWritten; }

    void put(std::string_view key, std::string_view value) {
        for (const std::string_view part : {std::string_view("\n"), key, std::string_view("|"), value}) out_ += part;
    }

    template <class Text>
    std::optional<Text> text(const char* name, const Text& value, size_t limit) {
        putText(name, utf8Of(value), limit);
        return std::nullopt;
    }
    std::optional<std::string> word(const char* name, const std::string& value, size_t limit) {
        return text(name, value, limit);
    }
    std::optional<double> number(const char* name, double value) {
        ORVENUString text;
        refuse(text.formatDouble(value));
        put(name, text.utf8());
        return std::nullopt;
    }
    std::optional<long> integer(const char* name, long value) {
        put(name, std::to_string(value));
        return std::nullopt;
    }
    std::optional<ORVENType<ORVENColour>> colour(const char* name, const ORVENColour& value) {
        if (!legacy::hasFiniteComponents(value)) refuse(status::kBadNumber);
        put(name, colourText(value));
        return std::nullopt;
    }
    std::optional<ORVENFont2> font(const char* name, const ORVENFont2& value) {
        std::string text;
        const long result = legacy::fontText(value, text);
        refuse(result == status::kBadNumber ? result : result ? status::kValueDoesNotFit : status::kOk);
        putText(name, text, kTextLimit);
        return std::nullopt;
    }
    template <class Value, size_t Count>
    std::optional<Value> word(const char* name, size_t, const Word<Value> (&words)[Count], Value value, long) {
        put(name, wordFor(words, value));
        return std::nullopt;
    }
    template <class Value, size_t Count>
    std::optional<Value> laxWord(const char* name, size_t, const Word<Value> (&words)[Count], Value value, Value) {
        put(name, wordFor(words, value));
        return std::nullopt;
    }

    template <class Part>
    void part(const char* name, Part& part) {
        put(name, "");
        subSection(*this, part);
        put(kEndOfSubSection, "");
    }

private:
    /// The file measures a text's place in its own bytes.
    void putText(const char* name, const std::string& value, size_t limit) {
        const std::optional<std::string> bytes = encodedText(value, encoding_);
        if (!bytes || bytes->size() > limit || bytes->find_first_of("\r\n") != std::string::npos) {
            refuse(status::kValueDoesNotFit);
        }
        put(name, bytes.value_or(value));
    }
    void refuse(long result) {
        if (!status_) status_ = result;
    }

    std::string& out_;
    const FileEncoding encoding_;
    long status_ = status::kOk;
};

}  // namespace

void toUpperCase(char* text) {
    for (; *text; ++text) *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

long ScaleBarDefinition::readDefinition(LegacyText& in) {
    key.clear();
    description.assign(1, ' ');
    type.clear();
    displayUnits = appendUnits = majorDicing = minorDicing = leftOfOrigin = false;
    minorPosition = true;
    labelSide = ORVENScaleBar::TOP;
    scaleInCaption = ORVENScaleBar::NONE;
    pattern = ORVENScaleBarRegular::NONE;
    horLineWeight = width = labelYOffset = minLength = maxLength = minTickSpacing = 0.0;
    dicingLineWeight = lengthLongTick = lengthShortTick = scalingLatitudeTop = scalingLatitudeBottom = angle = 0.0;
    colour = newBlack();
    dicingColour = newBlack();

    in.ignore(kRestOfLine);
    long result = status::kOk;
    for (std::string name = nextKey(in); !name.empty() && in.isGood() && !result; name = nextKey(in)) {
        KeyReader key(in, std::move(name));
        definition(key, *this);
        if (!key.isKnown()) in.ignore(std::string::npos);
        result = key.status();
    }
    if (result) return result;
    return in.isGood() ? status::kOk : status::kDefinitionCutOff;
}

bool ScaleBarDefinition::passToNextDefinition(LegacyText& in) {
    // The rest of the current line, then every line that holds no key: blank lines, comments, and any other line that
    // holds no text before a "|", such as a "|" on its own.
    const std::string_view rest = in.rest();
    size_t lineEnd = std::min(rest.find('\n'), rest.size());
    while (lineEnd < rest.size()) {
        const size_t start = lineEnd + 1;
        lineEnd = std::min(rest.find('\n', start), rest.size());
        const std::string_view line = rest.substr(start, lineEnd - start);
        const size_t first = line.find_first_not_of(" \t\r\v\f");
        const size_t bar = line.find('|');
        const bool isComment = first != std::string_view::npos && line[first] == '#';
        if (!isComment && bar != std::string_view::npos && first < bar) {
            // The definition begins on the next line, where reading it does.
            in.skip(start - 1);
            return true;
        }
    }
    return false;
}

long ScaleBarDefinition::writeDefinition(std::string& out, FileEncoding encoding) const {
    LineWriter lines(out, encoding);
    ScaleBarDefinition copy = *this;
    if (const long result = definition(lines, copy)) return result;
    lines.put("", "");
    return lines.status();
}
