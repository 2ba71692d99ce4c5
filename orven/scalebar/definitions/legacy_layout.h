#pragma once

#include <algorithm>
#include <optional>

#include "orven/scalebar/definitions/legacy_record.h"
#include "orven/scalebar/definitions/words.h"

/// The layout of one definition of the legacy scale-bar file, written once for reading and for writing.
///
/// `Io` stands for one key. Each of its operations takes the name of a key and the value that it stands for: a writer
/// writes the key's line and gives nothing, and a reader gives the value that its key holds when it is that key, and
/// nothing otherwise, so that only the key read changes the definition. A reader takes every key in any order; the
/// layout gives the order in which a writer writes them, and `Io::when` the keys that a writer leaves out. `Io::part`
/// reads or writes a sub-section through its `subSection`, and `Io::check` records a bad value's status.
namespace orven::legacy_bar {

using namespace scalebar_words;

/// The longest texts that the file has room for, none with a line end.
inline constexpr size_t kKeyLimit = 78, kTextLimit = 79, kTypeLimit = 8, kLatitudeLabelLimit = 39;
/// The longest words that the reader takes.
inline constexpr size_t kSideLimit = 7, kPositionLimit = 19, kWordLimit = 10;

inline constexpr Word<bool> kFlags[] = {{"TRUE", true}, {"FALSE", false}};
/// The unit codes of the file, by their number.
inline constexpr const char* kUnitCodes[] = {"nm", "mi", "ft", "km", "m"};
inline constexpr long kMetresCode = 4;

/// A value that `when` says a writer leaves out is read all the same.
inline constexpr bool kNeverWritten = false;

/// Stores what a reader read, if it read anything.
template <class Field, class Read>
void set(Field& field, std::optional<Read> read) {
    if (read) field = std::move(*read);
}

template <class Value, size_t Count>
bool isListed(const Word<Value> (&words)[Count], Value value) {
    return std::any_of(std::begin(words), std::end(words), [&](const auto& word) { return word.value == value; });
}

/// The code of the unit that the lengths are measured in; an unknown one counts as metres.
inline long unitCodeOf(const ORVENScaleBarUnits& units) {
    const std::string label = units.getUnitScaler().getLabel();
    for (long code = 0; code < static_cast<long>(std::size(kUnitCodes)); ++code) {
        if (label == kUnitCodes[code]) return code;
    }
    return kMetresCode;
}

/// A code that the file doesn't list means metres; a unit that is not there gives `kUnknownUnitCode`.
inline long setUnitOfCode(ORVENScaleBarUnits& units, long code) {
    const bool isKnown = code >= 0 && code < static_cast<long>(std::size(kUnitCodes));
    const char* label = isKnown ? kUnitCodes[code] : kUnitCodes[kMetresCode];
    const ORVENUnit* unit = ORVENUnit::get(label);
    if (!unit) return status::kUnknownUnitCode;
    units.setUnitScaler(unit->getUnitScaler());
    units.setUnitKey(label);
    return status::kOk;
}

inline ORVENFont2 withColour(ORVENFont2 font, const ORVENColour& colour) {
    font.setColour(colour);
    return font;
}

// The sub-sections. Each begins with a start key and ends with "<ENDDEFINITION>"; captions and sections are named by
// their type.

inline const char* startKeyOf(const ORVENScaleBarLabel& caption) {
    return caption.getLabelType() == ORVENScaleBarLabel::TOP_CAPTION ? "<TOPCAPTIONDEFSTART>"
                                                                     : "<BOTTOMCAPTIONDEFSTART>";
}

inline const char* startKeyOf(const ORVENScaleBarSection& section) {
    return section.getSectionType() == ORVENScaleBarSection::MINOR ? "<MINORSCALEBARDEFSTART>"
                                                                   : "<MAJORSCALEBARDEFSTART>";
}

template <class Io>
void subSection(Io& io, ORVENScaleBarLabel& caption) {
    if (const auto on = io.integer("ENABLED", caption.isEnabled())) caption.enable(*on == 1);
    if (const auto text = io.text("CAPTION", caption.getLabel(), kTextLimit)) caption.setLabel(*text);
    if (const auto offset = io.number("LABELOFFSET", caption.getLabelYOffset())) caption.setLabelYOffset(*offset);
    if (const auto font = io.font("LABELFONT", caption.getFont())) caption.setFont(*font);
    if (const auto colour = io.colour("LABELCOLOUR", caption.getColour())) caption.setColour(**colour);
    if (io.when(isListed(kJustifications, caption.getJust()))) {
        const auto just =
            io.word("JUSTIFICATION", kWordLimit, kJustifications, caption.getJust(), status::kBadJustification);
        if (just) caption.setLabelJust(*just);
    }
}

template <class Io>
void subSection(Io& io, ORVENScaleBarSection& section) {
    if (const auto on = io.integer("ENABLED", section.isEnabled())) section.enable(*on == 1);
    if (const auto length = io.number("LENGTH", section.getLength())) section.setLength(*length);
    if (const auto spacing = io.number("LABELSPACING", section.getLabelSpacing())) section.setLabelSpacing(*spacing);
    if (const auto spacing = io.number("TICKSPACING", section.getTickSpacing())) section.setTickSpacing(*spacing);
    if (const auto spacing = io.number("LONGTICKSPACING", section.getLongTickSpacing()))
        section.setLongTickSpacing(*spacing);
    if (const auto font = io.font("LABELFONT", section.getFont())) section.setFont(*font);
    if (const auto colour = io.colour("LABELCOLOUR", section.getColour())) section.setColour(**colour);
    if (const auto colour = io.colour("TICKCOLOUR", section.getTickColour())) section.setTickColour(**colour);
    if (const auto thickness = io.number("LINETHICKNESS", section.getLineThickness()))
        section.setLineThickness(*thickness);
    if (const auto on = io.integer("DICINGENABLED", section.isDicing())) section.enableDicing(*on == 1);
}

template <class Io>
void subSection(Io& io, ORVENScaleBarUnits& units) {
    if (const auto on = io.integer("ENABLED", units.isEnabled())) units.enable(*on == 1);
    if (const auto offset = io.number("UNITSXOFFSET", units.getXOffset())) units.setXOffset(*offset);
    if (const auto font = io.font("UNITSFONT", units.getFont())) units.setFont(*font);
    if (const auto colour = io.colour("UNITSCOLOUR", units.getFont().getColour()))
        units.setFont(withColour(units.getFont(), **colour));
    // Without it a bar in nautical miles would come back in metres.
    if (const auto code = io.integer("SCALEBARUNITS", unitCodeOf(units))) io.check(setUnitOfCode(units, *code));
}

template <class Io>
void subSection(Io& io, ORVENGeogBorderStyleScope& scope) {
    if (const auto largest = io.number("MINSCALE", scope.getLargestScale())) scope.setLargestScale(*largest);
    if (const auto smallest = io.number("MAXSCALE", scope.getSmallestScale())) scope.setSmallestScale(*smallest);
}

/// The whole definition. A writer refuses a type that is neither regular nor sliding, after the lines before it.
template <class Io>
long definition(Io& io, ScaleBarDefinition& def) {
    set(def.key, io.text("KEY", def.key, kKeyLimit));
    set(def.description, io.text("DESCRIPTION", def.description, kTextLimit));
    io.part(startKeyOf(def.topCaption), def.topCaption);
    io.part(startKeyOf(def.bottomCaption), def.bottomCaption);
    io.part(startKeyOf(def.major), def.major);
    io.part(startKeyOf(def.minor), def.minor);
    io.part("<SCALEBARUNITSDEFSTART>", def.scaleBarUnits);
    io.part("<SCALEBARSCOPESTART>", def.scope);
    set(def.labelYOffset, io.number("LABELYOFFSET", def.labelYOffset));
    set(def.maxLength, io.number("MAXLENGTH", def.maxLength));
    set(def.minLength, io.number("MINLENGTH", def.minLength));
    set(def.minTickSpacing, io.number("MINTICKSPACING", def.minTickSpacing));
    set(def.type, io.word("TYPE", def.type, kTypeLimit));
    set(def.width, io.number("WIDTH", def.width));
    set(def.angle, io.number("ANGLE", def.angle));
    set(def.appendUnits, io.word("APPENDUNITS", kWordLimit, kFlags, def.appendUnits, status::kBadAppendUnits));
    if (io.when(isListed(kScaleInCaption, def.scaleInCaption))) {
        set(def.scaleInCaption,
            io.word("SCALEINCAPTION", kSideLimit, kScaleInCaption, def.scaleInCaption, status::kBadScaleInCaption));
    }
    // Any other word puts the labels on neither side.
    if (io.when(isListed(kLabelSides, def.labelSide)))
        set(def.labelSide, io.laxWord("LABELSIDE", kSideLimit, kLabelSides, def.labelSide, ORVENScaleBar::NONE));
    if (auto colour = io.colour("COLOUR", *def.colour)) def.colour = std::move(*colour);
    set(def.horLineWeight, io.number("HORIZONTALLINEWEIGHT", def.horLineWeight));

    std::string kind = def.type;
    toUpperCase(kind.data());
    const bool isRegular = kind == "REGULAR", isSliding = kind == "SLIDING";
    if (io.when(isRegular)) {
        if (auto colour = io.colour("DICINGCOLOUR", *def.dicingColour)) def.dicingColour = std::move(*colour);
        set(def.dicingLineWeight, io.number("DICINGLINEWEIGHT", def.dicingLineWeight));
        set(def.lengthLongTick, io.number("LENGTHLONGTICK", def.lengthLongTick));
        set(def.lengthShortTick, io.number("LENGTHSHORTTICK", def.lengthShortTick));
        set(def.leftOfOrigin, io.word("LEFTOFORIGIN", kWordLimit, kFlags, def.leftOfOrigin, status::kBadLeftOfOrigin));
        // Any other word puts the minor section on the left.
        set(def.minorPosition, io.laxWord("MINORPOSITION", kPositionLimit, kMinorPositions, def.minorPosition, true));
        set(def.pattern, io.word("PATTERN", kWordLimit, kPatterns, def.pattern, status::kBadPattern));
    }
    if (io.when(isSliding)) {
        set(def.scalingLatitudeBottom, io.number("SCALINGLATITUDEBOTTOM", def.scalingLatitudeBottom));
        set(def.scalingLatitudeTop, io.number("SCALINGLATITUDETOP", def.scalingLatitudeTop));
        set(def.topLatitudeLabel, io.text("TOPLATITUDELABEL", def.topLatitudeLabel, kLatitudeLabelLimit));
        set(def.bottomLatitudeLabel, io.text("BOTTOMLATITUDELABEL", def.bottomLatitudeLabel, kLatitudeLabelLimit));
    }
    if (io.when(kNeverWritten)) {
        set(def.displayUnits, io.word("DISPLAYUNITS", kWordLimit, kFlags, def.displayUnits, status::kBadDisplayUnits));
    }
    return io.when(isRegular || isSliding) ? status::kOk : status::kNotRegularOrSliding;
}

}  // namespace orven::legacy_bar
