#include "orven/scalebar/definitions/legacy_record.h"

#include <cctype>

#include "orven/files/legacy/tokenizer.h"
#include "orven/scalebar/definitions/legacy_text.h"
#include "orven/scalebar/definitions/words.h"

using namespace orven;
using namespace orven::scalebar_words;

namespace {

constexpr size_t kKeyLimit = 79, kKeyValueLimit = 78, kTextLimit = 79, kLatitudeLabelLimit = 39;
constexpr size_t kTypeLimit = 8, kSideLimit = 7, kPositionLimit = 19, kWordLimit = 10;
constexpr size_t kRestOfLine = 80;

constexpr char kEndOfSubSection[] = "<ENDDEFINITION>";

constexpr Word<bool> kFlags[] = {{"TRUE", true}, {"FALSE", false}};
/// The unit codes of the file, by their number.
constexpr const char* kUnitCodes[] = {"nm", "mi", "ft", "km", "m"};
constexpr long kMetresCode = 4;

enum class SubSection { TopCaption, BottomCaption, Major, Minor, Units, Scope };
constexpr Word<SubSection> kSubSections[] = {
    {"<TOPCAPTIONDEFSTART>", SubSection::TopCaption}, {"<BOTTOMCAPTIONDEFSTART>", SubSection::BottomCaption},
    {"<MAJORSCALEBARDEFSTART>", SubSection::Major},   {"<MINORSCALEBARDEFSTART>", SubSection::Minor},
    {"<SCALEBARUNITSDEFSTART>", SubSection::Units},   {"<SCALEBARSCOPESTART>", SubSection::Scope}};

/// The parts one after the other.
std::string joined(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (const std::string_view part : parts) text += part;
    return text;
}

std::string numberText(double value) {
    ORVENUString text;
    text.formatDouble(value);
    return text.utf8();
}

// Colours and fonts.

// The file writes its HLS values without the blanks that the border style file puts between them.
std::string colourText(const ORVENColour& colour) { return legacy::colourText(colour, ","); }

long textToFont(std::string text, ORVENFont2& font) {
    const auto [family, size, style] = legacy::splitFont(text.data());
    font = ORVENFont2(ORVENLogicalFont(family ? family : "Arial", family && size && style ? style : "Regular"));
    font.setSize(family && size ? legacy::leadingReal(size) : 10.0);
    return family && size && style ? status::kOk : status::kIncompleteValue;
}

void readColour(LegacyText& in, ORVENType<ORVENColour>& colour) {
    std::string text = in.line(kTextLimit);
    legacy::decodeColour(text.data(), colour);
}

ORVENFont2 withColour(ORVENFont2 font, LegacyText& in) {
    ORVENType<ORVENColour> colour;
    readColour(in, colour);
    font.setColour(*colour);
    return font;
}

ORVENFont2 readFont(LegacyText& in) {
    ORVENFont2 font;
    textToFont(in.line(kTextLimit), font);
    return font;
}

/// Reads a boolean or a word of a table; anything else gives `bad`.
template <class Value, size_t Count>
long readWord(LegacyText& in, size_t limit, const Word<Value> (&words)[Count], Value& value, long bad) {
    const std::string text = in.word(limit);
    if (!in.isGood()) return status::kOk;
    const std::optional<Value> found = listedValueOf(words, text);
    if (!found) return bad;
    value = *found;
    return status::kOk;
}

/// Reads the keys of a sub-section up to its end, and hands each that it knows to `read`, which says whether it did.
/// A key that it doesn't know is passed over without its value.
template <class Read>
void readKeys(LegacyText& in, Read read) {
    for (std::string key = in.field('|', kKeyLimit); in.isGood() && !key.empty(); key = in.field('|', kKeyLimit)) {
        toUpperCase(key.data());
        if (key == kEndOfSubSection) {
            in.skip(1);
            return;
        }
        read(key);
    }
}

/// The next key of the definition, passed over comment lines and blank lines.
std::string nextKey(LegacyText& in) {
    std::string key = in.field('|', kKeyLimit);
    while (in.isGood() && (key.starts_with('#') || key.starts_with('\n'))) {
        const size_t lineEnd = key.find('\n');
        if (lineEnd != std::string::npos) {
            key.erase(0, lineEnd + 1);
            continue;
        }
        // A comment that holds a "|": the rest of its line is comment too.
        in.ignore(std::string::npos);
        key = in.field('|', kKeyLimit);
    }
    toUpperCase(key.data());
    return key;
}

// Writing.

/// The lines of a definition, each behind a line end, and whether every text fits its place.
class Lines {
public:
    explicit Lines(std::string& out) : out_(out) {}

    bool fits() const { return fits_; }
    void put(std::string_view key, std::string_view value) { out_ += joined({"\n", key, "|", value}); }
    void number(const std::string& key, double value) { put(key, numberText(value)); }
    void flag(const std::string& key, bool value) { put(key, value ? "1" : "0"); }
    void text(const std::string& key, const std::string& value, size_t limit) {
        if (value.size() > limit || value.find_first_of("\n\r") != std::string::npos) fits_ = false;
        put(key, value);
    }
    void font(const std::string& key, const ORVENFont2& font) {
        std::string value;
        if (legacy::fontText(font, value)) fits_ = false;
        text(key, value, kTextLimit);
    }

private:
    std::string& out_;
    bool fits_ = true;
};

void writeCaption(Lines& out, const ORVENScaleBarLabel& caption) {
    const bool isTop = caption.getLabelType() == ORVENScaleBarLabel::TOP_CAPTION;
    out.put(isTop ? "<TOPCAPTIONDEFSTART>" : "<BOTTOMCAPTIONDEFSTART>", "");
    out.flag("ENABLED", caption.isEnabled());
    out.text("CAPTION", caption.getLabel().utf8(), kTextLimit);
    out.number("LABELOFFSET", caption.getLabelYOffset());
    out.font("LABELFONT", caption.getFont());
    out.put("LABELCOLOUR", colourText(caption.getColour()));
    const auto just = caption.getJust();
    if (just == ORVENScaleBarLabel::CENTRE || just == ORVENScaleBarLabel::RIGHT || just == ORVENScaleBarLabel::LEFT)
        out.put("JUSTIFICATION", wordFor(kJustifications, just));
    out.put(kEndOfSubSection, "");
}

void writeSection(Lines& out, const ORVENScaleBarSection& section) {
    const bool isMinor = section.getSectionType() == ORVENScaleBarSection::MINOR;
    out.put(isMinor ? "<MINORSCALEBARDEFSTART>" : "<MAJORSCALEBARDEFSTART>", "");
    out.flag("ENABLED", section.isEnabled());
    out.number("LENGTH", section.getLength());
    out.number("LABELSPACING", section.getLabelSpacing());
    out.number("TICKSPACING", section.getTickSpacing());
    out.number("LONGTICKSPACING", section.getLongTickSpacing());
    out.font("LABELFONT", section.getFont());
    out.put("LABELCOLOUR", colourText(section.getColour()));
    out.put("TICKCOLOUR", colourText(section.getTickColour()));
    out.number("LINETHICKNESS", section.getLineThickness());
    out.flag("DICINGENABLED", section.isDicing());
    out.put(kEndOfSubSection, "");
}

/// The code of the unit that the lengths are measured in; an unknown one counts as metres.
long unitCodeOf(const ORVENScaleBarUnits& units) {
    const std::string label = units.getUnitScaler().getLabel();
    for (long code = 0; code < static_cast<long>(std::size(kUnitCodes)); ++code) {
        if (label == kUnitCodes[code]) return code;
    }
    return kMetresCode;
}

void writeUnits(Lines& out, const ORVENScaleBarUnits& units) {
    out.put("<SCALEBARUNITSDEFSTART>", "");
    out.flag("ENABLED", units.isEnabled());
    out.number("UNITSXOFFSET", units.getXOffset());
    out.font("UNITSFONT", units.getFont());
    out.put("UNITSCOLOUR", colourText(units.getFont().getColour()));
    // Without it a bar in nautical miles would come back in metres.
    out.put("SCALEBARUNITS", std::to_string(unitCodeOf(units)));
    out.put(kEndOfSubSection, "");
}

void writeScope(Lines& out, const ORVENGeogBorderStyleScope& scope) {
    out.put("<SCALEBARSCOPESTART>", "");
    out.number("MINSCALE", scope.getLargestScale());
    out.number("MAXSCALE", scope.getSmallestScale());
    out.put(kEndOfSubSection, "");
}

}  // namespace

void toUpperCase(char* text) {
    for (; *text; ++text) *text = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
}

long ScaleBarDefinition::readCaption(LegacyText& in, ORVENScaleBarLabel& caption) {
    long result = status::kOk;
    readKeys(in, [&](const std::string& key) {
        if (key == "ENABLED") {
            caption.enable(in.integer() == 1);
        } else if (key == "CAPTION") {
            caption.setLabel(in.line(kTextLimit));
        } else if (key == "LABELOFFSET") {
            caption.setLabelYOffset(in.number());
        } else if (key == "LABELFONT") {
            caption.setFont(readFont(in));
        } else if (key == "LABELCOLOUR") {
            caption.setFont(withColour(caption.getFont(), in));
        } else if (key == "JUSTIFICATION") {
            ORVENScaleBarLabel::Justification just = caption.getJust();
            const long found = readWord(in, kWordLimit, kJustifications, just, status::kBadJustification);
            if (found) result = found;
            caption.setLabelJust(just);
        }
    });
    return result;
}

long ScaleBarDefinition::readSection(LegacyText& in, ORVENScaleBarSection& section) {
    readKeys(in, [&](const std::string& key) {
        if (key == "ENABLED") {
            section.enable(in.integer() == 1);
        } else if (key == "LENGTH") {
            section.setLength(in.number());
        } else if (key == "LABELSPACING") {
            section.setLabelSpacing(in.number());
        } else if (key == "TICKSPACING") {
            section.setTickSpacing(in.number());
        } else if (key == "LONGTICKSPACING") {
            section.setLongTickSpacing(in.number());
        } else if (key == "LABELFONT") {
            section.setFont(readFont(in));
        } else if (key == "LABELCOLOUR") {
            section.setFont(withColour(section.getFont(), in));
        } else if (key == "TICKCOLOUR") {
            ORVENType<ORVENColour> colour;
            readColour(in, colour);
            section.setTickColour(*colour);
        } else if (key == "LINETHICKNESS") {
            section.setLineThickness(in.number());
        } else if (key == "DICINGENABLED") {
            section.enableDicing(in.integer() == 1);
        }
    });
    return status::kOk;
}

long ScaleBarDefinition::readUnits(LegacyText& in, ORVENScaleBarUnits& units) {
    long result = status::kOk;
    readKeys(in, [&](const std::string& key) {
        if (key == "ENABLED") {
            units.enable(in.integer() == 1);
        } else if (key == "UNITSXOFFSET") {
            units.setXOffset(in.number());
        } else if (key == "UNITSFONT") {
            units.setFont(readFont(in));
        } else if (key == "UNITSCOLOUR") {
            units.setFont(withColour(units.getFont(), in));
        } else if (key == "SCALEBARUNITS") {
            const long code = in.integer();
            const bool isListed = code >= 0 && code < static_cast<long>(std::size(kUnitCodes));
            const char* label = isListed ? kUnitCodes[code] : kUnitCodes[kMetresCode];
            if (const ORVENUnit* unit = ORVENUnit::get(label)) {
                units.setUnitScaler(unit->getUnitScaler());
                units.setUnitKey(label);
            } else {
                result = status::kUnknownUnitCode;
            }
        }
    });
    return result;
}

long ScaleBarDefinition::readScope(LegacyText& in, ORVENGeogBorderStyleScope& target) {
    target.setAllProj(true);
    target.setLatLimit(kLargestLong);
    readKeys(in, [&](const std::string& key) {
        if (key == "MINSCALE") {
            target.setLargestScale(in.number());
        } else if (key == "MAXSCALE") {
            target.setSmallestScale(in.number());
        }
    });
    return status::kOk;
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

    const Word<double*> numbers[] = {{"LABELYOFFSET", &labelYOffset},
                                     {"MAXLENGTH", &maxLength},
                                     {"MINLENGTH", &minLength},
                                     {"MINTICKSPACING", &minTickSpacing},
                                     {"WIDTH", &width},
                                     {"ANGLE", &angle},
                                     {"HORIZONTALLINEWEIGHT", &horLineWeight},
                                     {"DICINGLINEWEIGHT", &dicingLineWeight},
                                     {"LENGTHLONGTICK", &lengthLongTick},
                                     {"LENGTHSHORTTICK", &lengthShortTick},
                                     {"SCALINGLATITUDEBOTTOM", &scalingLatitudeBottom},
                                     {"SCALINGLATITUDETOP", &scalingLatitudeTop}};

    in.ignore(kRestOfLine);
    long result = status::kOk;
    for (std::string name = nextKey(in); !name.empty() && in.isGood() && !result; name = nextKey(in)) {
        if (const auto part = listedValueOf(kSubSections, name)) {
            in.skip(1);
            switch (*part) {
                case SubSection::TopCaption: result = readCaption(in, topCaption); break;
                case SubSection::BottomCaption: result = readCaption(in, bottomCaption); break;
                case SubSection::Major: result = readSection(in, major); break;
                case SubSection::Minor: result = readSection(in, minor); break;
                case SubSection::Units: result = readUnits(in, scaleBarUnits); break;
                case SubSection::Scope: result = readScope(in, scope); break;
            }
        } else if (name == "KEY") {
            key = in.line(kKeyValueLimit);
        } else if (name == "DESCRIPTION") {
            description = in.line(kTextLimit);
        } else if (name == "TYPE") {
            type = in.word(kTypeLimit);
        } else if (name == "TOPLATITUDELABEL") {
            topLatitudeLabel = in.line(kLatitudeLabelLimit);
        } else if (name == "BOTTOMLATITUDELABEL") {
            bottomLatitudeLabel = in.line(kLatitudeLabelLimit);
        } else if (name == "APPENDUNITS") {
            result = readWord(in, kWordLimit, kFlags, appendUnits, status::kBadAppendUnits);
        } else if (name == "LEFTOFORIGIN") {
            result = readWord(in, kWordLimit, kFlags, leftOfOrigin, status::kBadLeftOfOrigin);
        } else if (name == "DISPLAYUNITS") {
            result = readWord(in, kWordLimit, kFlags, displayUnits, status::kBadDisplayUnits);
        } else if (name == "PATTERN") {
            result = readWord(in, kWordLimit, kPatterns, pattern, status::kBadPattern);
        } else if (name == "SCALEINCAPTION") {
            result = readWord(in, kSideLimit, kScaleInCaption, scaleInCaption, status::kBadScaleInCaption);
        } else if (name == "LABELSIDE") {
            const std::string side = in.word(kSideLimit);
            labelSide = side == "TOP"      ? ORVENScaleBar::TOP
                        : side == "BOTTOM" ? ORVENScaleBar::BOTTOM
                                           : ORVENScaleBar::NONE;
        } else if (name == "MINORPOSITION") {
            minorPosition = in.word(kPositionLimit) != "RIGHT";
        } else if (name == "COLOUR" || name == "DICINGCOLOUR") {
            ORVENType<ORVENColour> read;
            readColour(in, read);
            (name == "COLOUR" ? colour : dicingColour) = std::move(read);
        } else if (const auto number = listedValueOf(numbers, name)) {
            **number = in.number();
        } else {
            in.ignore(std::string::npos);
        }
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

long ScaleBarDefinition::writeDefinition(std::string& out) const {
    Lines lines(out);
    lines.text("KEY", key.utf8(), kKeyValueLimit);
    lines.text("DESCRIPTION", description, kTextLimit);
    writeCaption(lines, topCaption);
    writeCaption(lines, bottomCaption);
    writeSection(lines, major);
    writeSection(lines, minor);
    writeUnits(lines, scaleBarUnits);
    writeScope(lines, scope);
    lines.number("LABELYOFFSET", labelYOffset);
    lines.number("MAXLENGTH", maxLength);
    lines.number("MINLENGTH", minLength);
    lines.number("MINTICKSPACING", minTickSpacing);
    lines.text("TYPE", type, kTypeLimit);
    lines.number("WIDTH", width);
    lines.number("ANGLE", angle);
    lines.put("APPENDUNITS", wordFor(kFlags, appendUnits));
    if (scaleInCaption >= ORVENScaleBar::TOP && scaleInCaption <= ORVENScaleBar::NONE)
        lines.put("SCALEINCAPTION", wordFor(kScaleInCaption, scaleInCaption));
    if (labelSide == ORVENScaleBar::TOP || labelSide == ORVENScaleBar::BOTTOM)
        lines.put("LABELSIDE", wordFor(kScaleInCaption, labelSide));
    lines.put("COLOUR", colourText(*colour));
    lines.number("HORIZONTALLINEWEIGHT", horLineWeight);

    std::string kind = type;
    toUpperCase(kind.data());
    if (kind == "REGULAR") {
        lines.put("DICINGCOLOUR", colourText(*dicingColour));
        lines.number("DICINGLINEWEIGHT", dicingLineWeight);
        lines.number("LENGTHLONGTICK", lengthLongTick);
        lines.number("LENGTHSHORTTICK", lengthShortTick);
        lines.put("LEFTOFORIGIN", wordFor(kFlags, leftOfOrigin));
        lines.put("MINORPOSITION", minorPosition ? "LEFT" : "RIGHT");
        lines.put("PATTERN", wordFor(kPatterns, pattern));
    } else if (kind == "SLIDING") {
        lines.number("SCALINGLATITUDEBOTTOM", scalingLatitudeBottom);
        lines.number("SCALINGLATITUDETOP", scalingLatitudeTop);
        lines.text("TOPLATITUDELABEL", topLatitudeLabel.utf8(), kLatitudeLabelLimit);
        lines.text("BOTTOMLATITUDELABEL", bottomLatitudeLabel.utf8(), kLatitudeLabelLimit);
    } else {
        return status::kNotRegularOrSliding;
    }
    lines.put("", "");
    return lines.fits() ? status::kOk : status::kValueDoesNotFit;
}
