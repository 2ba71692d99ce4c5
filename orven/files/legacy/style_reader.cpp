// Reading the styles of a legacy border style file. The file is searched block by block, so the order of its
// sub-sections and keys doesn't matter.

#include <cmath>
#include <cstring>
#include <istream>
#include <optional>

#include "orven/files/border_style_file.h"
#include "orven/files/legacy/style_layout.h"
#include "orven/platform/coordinates/coord_util.h"

using namespace orven;
using namespace orven::border_legacy;

namespace {

/// What a lookup found: whether the key was there with a value, and whether that value could be read.
struct Read {
    bool present = false;
    long status = status::kOk;

    // An absent key keeps the status kOk, so the status alone can't tell a good value from no
    // value; both parts have to be asked.
    bool taken() const { return present && status == status::kOk; }
};

// The key's rounding is added before the fraction is cut, so the key decides which way a position
// goes: 7.6 becomes 8 with a rounding of 0.5, since 8.1 is cut, and 7 with a rounding of 0.
long toThousandths(double degrees, double rounding) { return truncateToLong(positionOf(degrees) + rounding); }

}  // namespace

/// The `Io` of style_layout.h that reads one block: a sub-section, or the keys of a section before its first
/// sub-section. Each lookup searches the whole block, and keeps the line at which it ended for the messages. A copy
/// made by `group` has the block status of its own.
class ORVENGeogBorderStyleFile::BlockReader {
public:
    // `start` may be the position of a block that was not found, with a negative offset. Lookups
    // in such a reader give 0 as their line. The file and the stream are borrowed, so both have to
    // outlive the reader.
    BlockReader(ORVENGeogBorderStyleFile& file, std::istream& stream, const filePosition& start)
        : file_(&file), stream_(&stream), start_(start) {}

    // What a layout asks of every block

    /// The sub-section `name` of the style that starts here.
    BlockReader subSection(const char* name, bool = true) const {
        // The search begins at this block's start and not where the last lookup ended, so a layout
        // can open sub-sections in any order. The new reader has a fresh status, and what goes
        // wrong in it doesn't reach this block unless the layout passes it on, for instance with
        // `check`. The unnamed flag matters to the writer alone.
        filePosition found;
        file_->seekAfterSubSection(*stream_, found, start_, name);
        return {*file_, *stream_, found};
    }
    // Built from the position and not copied from `*this`, so the notes on missing, counted and
    // reported keys start afresh although the same lines are searched.
    BlockReader group() const { return {*file_, *stream_, start_}; }
    // The sources of the status have a rank. Once an element was read, the keys no longer matter:
    // a kept element failure comes first, and otherwise one taken element is enough. Next comes a
    // key with the role Reports, even when it reports kOk, and then the first failure given to
    // `check`. Without any of these the block fails when a required key is missing, or when it has
    // counting keys and none of them counted.
    long status() const {
        if (hasElements_) return elementFailure_ ? elementFailure_ : isAnyElementTaken_ ? status::kOk : status::kFailed;
        if (reported_) return *reported_;
        if (checked_) return checked_;
        return isRequiredMissing_ || (hasCountingKeys_ && !isCounted_) ? status::kFailed : status::kOk;
    }
    // The first result that isn't 0 stays, and later ones can neither replace nor clear it.
    void check(long result) {
        if (!checked_) checked_ = result;
    }
    // Speaks of the latest `read` alone, so a layout has to ask before it reads its next value.
    // After `pen` or `colouredFont` the answer is about the colour, which is read last.
    bool took() const { return last_.taken(); }
    // The writer answers with the first argument and the reader with the second, which lets one
    // layout take a different branch in each direction.
    bool holds(bool, bool whenReading) const { return whenReading; }

    /// Reads a new definition with `layout`, and hands it to `set` as `handover` says.
    template <class Def, class Layout, class Set>
    void element(const Def&, Layout layout, Set set, Handover handover = Handover::UnlessKept) {
        // Returning here also leaves `hasElements_` alone, so an element that isn't read doesn't
        // take the block's status away from its keys.
        if (handover == Handover::NotRead) return;
        // The layout fills a default definition, so a value it leaves alone is that of `Def{}` and
        // not that of the definition in use, which this reader doesn't look at.
        Def def{};
        const long result = layout(*this, def);
        // A result that is neither kOk nor kFailed still hands the definition over, with what
        // could be read. After kFailed `set` is not called and the definition in use stays, except
        // with UnlessKeptAsNone, where an empty one takes its place.
        if (result != status::kFailed) {
            set(def);
        } else if (handover == Handover::UnlessKeptAsNone) {
            set(Def{});
        }
        // The first positive result is kept and outranks the elements that were taken. With
        // results of kOk, 7 and 9 the block's status is 7.
        if (!elementFailure_ && result > 0) elementFailure_ = result;
        isAnyElementTaken_ = isAnyElementTaken_ || result == status::kOk;
        hasElements_ = true;
    }

    // The values

    bool flag(const Key& key, bool value) {
        // `value` is both the current setting and the decoder's target. When the key is absent or
        // too new for the file, the decoder doesn't run and the current setting comes back
        // unchanged. The other value methods that decode into their argument work the same way.
        read(key, [&](const char* text) { return decodeLogical(text, value); });
        return value;
    }
    /// True when the value begins with "T".
    bool trueOrFalse(const Key& key, bool value) {
        // No text counts as invalid here: "true", "Yes" and an empty value all read as false,
        // since the test is for a capital "T".
        read(key, [&](const char* text) {
            value = text[0] == 'T';
            return status::kOk;
        });
        return value;
    }
    /// An absent key reads as the empty text.
    template <class Value, size_t Count>
    Value word(const Key& key, const Word<Value> (&words)[Count], Value value) {
        std::string_view text;
        // Without this test a key newer than the file would leave `text` empty and be treated like
        // an absent one, which replaces the current value with a word from the table. Here the
        // current value is kept.
        if (!isRead(key)) return value;
        read(key, [&](const char* found) {
            text = found;
            return status::kOk;
        });
        // A text that isn't in the table reads as the last entry, so the order of `words` matters:
        // an entry added at the end becomes the new fallback. `text` points into the copy made by
        // the lookup and has to be used before the next one.
        return listedValueOf(words, text).value_or(words[Count - 1].value);
    }
    long integer(const Key& key, long value) {
        read(key, [&](const char* text) { return decodeInteger(text, value); });
        return value;
    }
    /// The whole number at the start of the value, 0 when there is none.
    long leadingInteger(const Key& key, long value) {
        read(key, [&](const char* text) {
            // A failure becomes 0 with the status kOk, so the key counts as taken and its message
            // for invalid values is not given. An absent key keeps the current value and doesn't
            // become 0.
            if (decodeInteger(text, value)) value = 0;
            return status::kOk;
        });
        return value;
    }
    /// The platform's parse of the whole value.
    long wholeNumber(const Key& key, long value) {
        read(key, [&](const char* text) {
            long result = status::kOk;
            // The number goes into a local first, so a parse that fails leaves the current value
            // in place.
            const long number = ORVENUString(text).parseLong(result);
            if (!result) value = number;
            return result;
        });
        return value;
    }
    double real(const Key& key, double value) {
        read(key, [&](const char* text) { return decodeReal(text, value); });
        return value;
    }
    /// `otherwise` where the key is absent or no number.
    double real(const Key& key, double, double otherwise) {
        // The current value, the unnamed argument, plays no part: a number that could be decoded
        // is returned, and in every other case `otherwise`, also when the key is too new for the
        // file.
        double value = 0.0;
        return read(key, [&](const char* text) { return decodeReal(text, value); }).taken() ? value : otherwise;
    }
    double millimetres(const Key& key, double value) {
        read(key, [&](const char* text) { return decodeMM(text, value); });
        return value;
    }
    /// Degrees from version 2.2 on, degree-minute-second text before.
    long angle(const Key& key, long interval) {
        const double version = file_->getVersion();
        read(key, [&](const char* text) {
            // Before 2.2 a key marked as latitude or longitude is decoded straight into the
            // interval, without its rounding and `isAbsolute`. A key without such a mark is tried
            // as either kind of text and then converted in the same way as decimal degrees.
            if (version < 2.2 && key.oldForm == OldAngle::Latitude) return decodeLatThouSeconds(text, interval);
            if (version < 2.2 && key.oldForm == OldAngle::Longitude) return decodeLonThouSeconds(text, interval);
            double degrees = 0.0;
            const long result = version >= 2.2 ? realDegrees(text, degrees) : eitherAngle(text, degrees);
            // The sign is dropped before the rounding is added, so with `isAbsolute` a value of
            // -0.5 gives the same interval as 0.5. A text that can't be read leaves the interval
            // as it was.
            if (!result) interval = toThousandths(key.isAbsolute ? std::abs(degrees) : degrees, key.rounding);
            return result;
        });
        return interval;
    }
    int sections(const Key& key, int value) {
        read(key, [&](char* text) { return decodeLabelSectionsRequired(text, value); });
        return value;
    }
    ORVENArray<double> frameOffsets(const Key& key, ORVENArray<double> value) {
        read(key, [&](char* text) { return decodeFrameOffsets(text, value); });
        return value;
    }
    ORVENPen pen(const Key& colourKey, const Key& penKey, const ORVENPen& value) {
        ORVENPen pen = value;
        // A decoder that fails could have filled part of the pen, so the whole pen is put back.
        // The colour is applied afterwards, and its own key therefore wins over the colour that
        // the pen has by then.
        if (!read(penKey, [&](char* text) { return decodePen(text, pen); }).taken()) pen = value;
        return colour(colourKey, pen);
    }
    ORVENFont2 font(const Key& key, const ORVENFont2& value) {
        // Decoding starts from a default font, so a font that is read replaces the current one as
        // a whole and takes nothing over from it.
        ORVENFont2 font;
        return read(key, [&](char* text) { return decodeFont(text, font); }).taken() ? font : value;
    }
    /// The colour of a pen or a font.
    template <class Holder>
    Holder colour(const Key& key, Holder holder) {
        ORVENType<ORVENColour> colour;
        // `colour` is followed only after a successful decode; otherwise the holder keeps the
        // colour it came with.
        if (read(key, [&](char* text) { return decodeColour(text, colour); }).taken()) holder.setColour(*colour);
        return holder;
    }
    ORVENFont2 colouredFont(const Key& colourKey, const Key& fontKey, const ORVENFont2& value) {
        // The colour key works on whatever font comes out of the first step, so it recolours the
        // current font too when the font key is absent.
        return colour(colourKey, font(fontKey, value));
    }
    /// A text whose own decimal separator the file writes as ".".
    ORVENUString coordinate(const Key& key, const ORVENUString& value) {
        ORVENUString text = value;
        read(key, [&](const char* found) {
            // The text is taken without a check, so even an empty value replaces the current one.
            text = found;
            return status::kOk;
        });
        return text;
    }
    /// Hands each text of the list to `append`, in place of its name where `names` has one.
    template <class Append>
    void list(const Key& key, const ORVENSList<ORVENUString*>&, std::span<const legacy::NamedText> names,
              Append append) {
        read(key, [&](char* cursor) {
            // `append` is called in the order of the file, and not at all when the key is absent.
            // The list in use is the unnamed argument; it is neither read nor emptied here.
            while (const char* token = nextToken(cursor, ",")) {
                const char* text = token;
                for (const auto& named : names) {
                    // With `kNamedLatitudes` the token "ArcticCircle" is handed on as
                    // "66-33-19.6N". A token that matches no name is passed on as it stands,
                    // without a check.
                    if (identicalString(token, named.name, 0)) text = named.text;
                }
                append(text);
            }
            return status::kOk;
        });
    }
    /// Names whose first two letters are those of a corner; no other corner is enabled.
    void corners(const Key& key, ORVENGeogBorderCornerLabelDef& def) {
        // This comes before the lookup, so an absent key, or one too new for the file, leaves all
        // corners disabled.
        def.disableAllCorners();
        read(key, [&](char* cursor) {
            while (const char* token = nextToken(cursor, ",")) {
                const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
                // The second letter is looked at only when there is a first, because an empty
                // token ends at index 0. "NECorner" and "ne" both enable NE, while "North" gives
                // "N" and "O" and enables nothing.
                const char second =
                    first ? static_cast<char>(std::toupper(static_cast<unsigned char>(token[1]))) : '\0';
                if (first == 'N' && second == 'E') def.enableCorner(BORDER_ENUM::NE);
                if (first == 'N' && second == 'W') def.enableCorner(BORDER_ENUM::NW);
                if (first == 'S' && second == 'E') def.enableCorner(BORDER_ENUM::SE);
                if (first == 'S' && second == 'W') def.enableCorner(BORDER_ENUM::SW);
            }
            return status::kOk;
        });
    }
    /// "ALL" and each code the scope knows, each followed by its flag; all projections when the key is absent.
    void projections(const Key& key, ORVENGeogBorderStyleScope& scope) {
        // The pairs take effect in the order of the file, so a later one overrides an earlier one.
        // "ALL,0" followed by a known code and "1" leaves that code enabled; with "ALL,0" at the
        // end nothing would be.
        if (!read(key, [&](char* cursor) {
                 while (const char* token = nextToken(cursor, ",")) {
                     ORVENGeogBorderStyleScope::PROJ_TYPE type{};
                     const bool isAll = std::strcmp(token, "ALL") == 0;
                     // Only the unknown code itself is passed over. The flag behind it is the next
                     // token and is tried as a code in its turn.
                     if (!isAll && !scope.getProjType(token, type)) continue;
                     // A code without its flag behind it is left alone.
                     const char* flag = nextToken(cursor, ",");
                     if (!flag) break;
                     // Any other flag than "1" switches off.
                     const bool isOn = std::strcmp(flag, "1") == 0;
                     if (isAll) {
                         scope.setAllProj(isOn);
                     } else {
                         scope.setProjEnabled(type, isOn);
                     }
                 }
                 return status::kOk;
             }).present) {
            scope.setAllProj(true);
        }
    }

    // For the section's own keys

    const filePosition& start() const { return start_; }
    /// The value of `key` in UTF-8, or null. It stays valid until the next lookup.
    char* lookUp(const char* key) {
        char* value = nullptr;
        file_->getValue(*stream_, found_, start_, key, buffer_, value);
        // A block that isn't there was not searched.
        if (start_.offset < 0) found_.line = 0;
        // For an absent key the kept text is emptied, so a message can't quote the value of the
        // lookup before.
        lastValue_ = value ? file_->fileText(value) : "";
        // The decoders cut their copy in place; the messages quote the value whole.
        value_ = lastValue_;
        return value ? value_.data() : nullptr;
    }
    long line() const { return found_.line; }

private:
    bool isRead(const Key& key) const { return file_->getVersion() >= key.since; }

    /// Looks the key up, decodes it with `decode`, appends the key's messages and keeps what it does to the status.
    template <class Decode>
    Read read(const Key& key, Decode decode) {
        // Reset before the version test, so that `took` answers no after a key that was skipped.
        last_ = {};
        // A key newer than the file is not looked up, gives no message and is not tallied. A
        // required key therefore can't fail a file that was written before the key existed.
        if (!isRead(key)) return last_;
        char* value = lookUp(key.name);
        last_.present = value != nullptr;
        if (last_.present) {
            last_.status = decode(value);
            // The message uses the line and the text of the latest lookup, so it has to be given
            // before another key is looked up.
            if (last_.status) say(key.whenInvalid, key.name, last_.status);
        } else {
            say(key.whenAbsent, key.name, status::kOk);
        }
        tally(key.role);
        return last_;
    }

    void tally(Role role) {
        switch (role) {
            case Role::None: break;
            // Required asks for presence alone: a value that is there but can't be decoded doesn't
            // fail the block through this role.
            case Role::Required: isRequiredMissing_ = isRequiredMissing_ || !last_.present; break;
            case Role::Counts:
                hasCountingKeys_ = true;
                // One good value is enough for the whole block: with three counting keys, two of
                // them absent and one decoded, the block passes.
                isCounted_ = isCounted_ || last_.taken();
                break;
            case Role::CountsEvenInvalid:
                hasCountingKeys_ = true;
                isCounted_ = isCounted_ || last_.present;
                break;
            case Role::Reports:
                // A later reporting key replaces the result of an earlier one, while an absent key
                // leaves it as it is.
                if (last_.present) reported_ = last_.status;
                break;
        }
    }

    void say(Message message, const char* key, long result) const {
        switch (message) {
            case Message::Silent: break;
            case Message::NoValue: formatToMsgLog("No value for ", key); break;
            case Message::InvalidAndIgnored:
                file_->say(ORVENUString(lastValue_) + " is invalid and ignored at line " + std::to_string(found_.line));
                break;
            case Message::InvalidValue: formatToMsgLog("Invalid value for ", key); break;
            case Message::MisspeltValue: formatToMsgLog("Invailded value for ", key); break;
            case Message::ErrorStatus: formatToMsgLog(("Error " + std::to_string(result)).c_str(), key); break;
        }
    }
    void formatToMsgLog(const char* message, const char* key) const {
        // Without a log the message is dropped. The class name is needed because this method hides
        // the one of the same name in the enclosing class.
        if (file_->log_) ORVENGeogBorderStyleFile::formatToMsgLog(*file_->log_, message, key, found_.line);
    }

    static long realDegrees(const char* value, double& degrees) {
        long result = 0;
        degrees = ORVENUString(value).parseDouble(result);
        return result;
    }

    /// Older files have a latitude or a longitude, and the one parser reads either.
    static long eitherAngle(const char* value, double& degrees) {
        const ORVENUString text(value);
        // A text that can be read as a latitude is not tried as a longitude. When neither works,
        // the caller gets the status of the longitude.
        const long result = ORVENCoordUtil::parseLat(text, degrees, true);
        return result ? ORVENCoordUtil::parseLon(text, degrees, true) : result;
    }

    ORVENGeogBorderStyleFile* file_;
    std::istream* stream_;
    filePosition start_;
    filePosition found_;
    char buffer_[kLineSize] = {};
    std::string lastValue_;
    std::string value_;
    Read last_;
    bool isRequiredMissing_ = false;
    bool hasCountingKeys_ = false;
    bool isCounted_ = false;
    long checked_ = status::kOk;
    std::optional<long> reported_;
    long elementFailure_ = status::kOk;
    bool isAnyElementTaken_ = false;
    bool hasElements_ = false;
};

// All styles

long ORVENGeogBorderStyleFile::loadStyles(std::istream& stream) {
    // One style of each kind serves every section of that kind, so that what a section leaves out it takes from the
    // section before.
    ORVENGeogStandardBorderStyle standard;
    ORVENGeogStripBorderStyle strip;
    ORVENGeogArcticBorderStyle arctic;
    OwningList<ORVENGeogBorderStyle> read;

    filePosition section;
    seekAfterSection(stream, section, filePosition{}, "Style");
    while (section.offset >= 0) {
        ORVENGeogBorderStyle* style = nullptr;
        // Stays failed for a type that has no case below, so that `style` is not followed while it
        // is null.
        long result = status::kFailed;
        switch (loadType(stream, section)) {
            case ORVENGeogBorderStyle::STANDARD:
                style = &standard;
                result = loadStandardStyle(stream, section, standard);
                break;
            case ORVENGeogBorderStyle::STRIP:
                style = &strip;
                result = loadStripStyle(stream, section, strip);
                break;
            case ORVENGeogBorderStyle::ARCTIC:
                style = &arctic;
                result = loadArcticStyle(stream, section, arctic);
                break;
        }
        // Any other result leaves the section out of the list. What it had already set in the
        // shared style stays there for the next section of its kind.
        if (result == status::kOk) {
            // The scope starts from its defaults for every section, unlike the shared style. When
            // it can't be loaded the style is kept all the same, with the scope that the shared
            // object already had.
            ORVENGeogBorderStyleScope scope;
            if (loadStyleScope(stream, section, scope) == status::kOk) {
                style->setStyleScope(scope);
            } else {
                say("Failed to load Scope\n");
            }
            // The list needs a copy of its own, since the next section of this kind is read into
            // the same object.
            read.add(ORVENType<ORVENGeogBorderStyle>(style->newCopy()));
        }
        // Searching on from the current section moves the loop forward; it ends when the search
        // gives a negative offset.
        seekAfterSection(stream, section, section, "Style");
    }
    // The styles are handed over in one go after the last section. The result is kOk even when
    // sections were left out or none was found.
    styles_.addStyles(std::move(read));
    return status::kOk;
}

// A type that is absent or unknown is no failure: both give a standard style, the unknown one with
// a message.
ORVENGeogBorderStyle::STYLE_TYPE ORVENGeogBorderStyleFile::loadType(std::istream& stream, const filePosition& style) {
    BlockReader section(*this, stream, style);
    const char* value = section.lookUp("Type");
    if (!value) return ORVENGeogBorderStyle::STANDARD;
    for (size_t kind = 0; kind < std::size(legacy::kStyleTypeNames); ++kind) {
        // The match is exact, case included, and its index is cast to the type. The table
        // therefore has to keep the order of `STYLE_TYPE`: "ArcticChart" at index 2 gives the type
        // whose value is 2.
        if (std::strcmp(value, legacy::kStyleTypeNames[kind]) == 0)
            return static_cast<ORVENGeogBorderStyle::STYLE_TYPE>(kind);
    }
    say(ORVENUString(value) + " is invalid. Standard Chart type is assumed at line " + std::to_string(section.line()));
    return ORVENGeogBorderStyle::STANDARD;
}

long ORVENGeogBorderStyleFile::loadName(std::istream& stream, const filePosition& style, ORVENGeogBorderStyle& out) {
    BlockReader section(*this, stream, style);
    const char* name = section.lookUp("Name");
    if (!name) {
        say(" a entire style is ignored as it does not have a valid name at line " + std::to_string(section.line()));
        return status::kFailed;
    }
    // Reached only when the key is there, so a section without a name leaves the name in `out` as
    // it was.
    out.setName(name);
    return status::kOk;
}

long ORVENGeogBorderStyleFile::loadStandardStyle(std::istream& stream, const filePosition& style,
                                                 ORVENGeogStandardBorderStyle& out) {
    // The name is asked for first, so a section without one ends here before the layout changes
    // `out`. The layout then gets a reader of its own, and `loadStyles` keeps the style only when
    // the status it returns is kOk. The arctic and strip styles are loaded in the same way.
    if (loadName(stream, style, out)) return status::kFailed;
    return standardStyle(BlockReader(*this, stream, style), out);
}

long ORVENGeogBorderStyleFile::loadArcticStyle(std::istream& stream, const filePosition& style,
                                               ORVENGeogArcticBorderStyle& out) {
    if (loadName(stream, style, out)) return status::kFailed;
    return arcticStyle(BlockReader(*this, stream, style), out);
}

long ORVENGeogBorderStyleFile::loadStripStyle(std::istream& stream, const filePosition& style,
                                              ORVENGeogStripBorderStyle& out) {
    if (loadName(stream, style, out)) return status::kFailed;
    return stripStyle(BlockReader(*this, stream, style), out);
}

long ORVENGeogBorderStyleFile::loadStyleScope(std::istream& stream, const filePosition& style,
                                              ORVENGeogBorderStyleScope& scope) {
    // The qualifier is needed because the parameter `scope` hides the layout of the same name.
    return border_legacy::scope(BlockReader(*this, stream, style), scope);
}

// The key groups

long ORVENGeogBorderStyleFile::loadDefCommonValues(std::istream& stream, const filePosition& block,
                                                   ORVENGeogBorderDef& def) {
    // The reader covers `block` itself, so the caller passes the position of the block whose keys
    // are wanted.
    return outputGroup(BlockReader(*this, stream, block), def);
}

long ORVENGeogBorderStyleFile::loadLineDefCommonValues(std::istream& stream, const filePosition& block,
                                                       ORVENGeogBorderLineDef& def) {
    return lineGroup(BlockReader(*this, stream, block), def);
}

long ORVENGeogBorderStyleFile::loadTickDefCommonValues(std::istream& stream, const filePosition& block,
                                                       ORVENGeogBorderTickDef& def) {
    return tickGroup(BlockReader(*this, stream, block), def);
}

long ORVENGeogBorderStyleFile::loadLabelDefCommonValues(std::istream& stream, const filePosition& block,
                                                        ORVENGeogBorderLabelDef& def, bool hasSectionFonts) {
    return labelGroup(BlockReader(*this, stream, block), def, hasSectionFonts);
}

// The elements

long ORVENGeogBorderStyleFile::loadPicFrameDef(std::istream& stream, const filePosition& style,
                                               ORVENGeogBorderPicFrameDef& def) {
    // The reader starts at the style, and a sub-section that the layout opens is searched for from
    // there. Since the call makes a new reader, its status says nothing about elements that were
    // loaded before.
    return pictureFrame(BlockReader(*this, stream, style), def);
}

long ORVENGeogBorderStyleFile::loadNeatlineDef(std::istream& stream, const filePosition& style,
                                               ORVENGeogBorderNeatlineDef& def) {
    return neatline(BlockReader(*this, stream, style), def);
}

long ORVENGeogBorderStyleFile::loadArcticNeatlineDef(std::istream& stream, const filePosition& style,
                                                     ORVENGeogBorderNeatlineDef& def) {
    return frameLessNeatline(BlockReader(*this, stream, style), def);
}

long ORVENGeogBorderStyleFile::loadDicingDef(std::istream& stream, const filePosition& style,
                                             ORVENGeogBorderDicingDef& def) {
    return dicing(BlockReader(*this, stream, style), def);
}

long ORVENGeogBorderStyleFile::loadTickCol(std::istream& stream, const filePosition& style,
                                           ORVENGeogBorderTickDefCol& ticks) {
    return tickCollection(BlockReader(*this, stream, style), ticks);
}

long ORVENGeogBorderStyleFile::loadHalfTickDef(std::istream& stream, const filePosition& style,
                                               ORVENGeogBorderTickDef& def) {
    // Half, full and extended ticks share one layout, and the tick type passed here is all that
    // tells the three loaders apart.
    return tick(BlockReader(*this, stream, style), BORDER_ENUM::HALF_TICK, def);
}

long ORVENGeogBorderStyleFile::loadFullTickDef(std::istream& stream, const filePosition& style,
                                               ORVENGeogBorderTickDef& def) {
    return tick(BlockReader(*this, stream, style), BORDER_ENUM::FULL_TICK, def);
}

long ORVENGeogBorderStyleFile::loadExtTickDef(std::istream& stream, const filePosition& style,
                                              ORVENGeogBorderTickDef& def) {
    return tick(BlockReader(*this, stream, style), BORDER_ENUM::EXTENDED_TICK, def);
}

long ORVENGeogBorderStyleFile::loadPicFrameTickDef(std::istream& stream, const filePosition& style,
                                                   ORVENGeogBorderTickDef& def, ORVENGeogBorderTickDefCol& ticks) {
    return pictureFrameTicks(BlockReader(*this, stream, style), def, ticks);
}

long ORVENGeogBorderStyleFile::loadStandardHalfTickDef(std::istream& stream, const filePosition& style,
                                                       ORVENGeogBorderTickDef& def, bool& adjacentToGraticule) {
    return standardHalfTicks(BlockReader(*this, stream, style), def, adjacentToGraticule);
}

long ORVENGeogBorderStyleFile::loadGratDef(std::istream& stream, const filePosition& style,
                                           ORVENGeogBorderGratDef& def) {
    return graticule(BlockReader(*this, stream, style), def);
}

long ORVENGeogBorderStyleFile::loadStandardNeatLabelDef(std::istream& stream, const filePosition& style,
                                                        ORVENGeogStandardBorderNeatlineLabelDef& def) {
    return standardNeatlineLabels(BlockReader(*this, stream, style), def);
}

long ORVENGeogBorderStyleFile::loadArcticNeatLabelDef(std::istream& stream, const filePosition& style,
                                                      ORVENGeogArcticBorderNeatlineLabelDef& def) {
    return arcticNeatlineLabels(BlockReader(*this, stream, style), def);
}

long ORVENGeogBorderStyleFile::loadStripNeatLabelDef(std::istream& stream, const filePosition& style,
                                                     ORVENGeogStripBorderNeatlineLabelDef& def) {
    return stripNeatlineLabels(BlockReader(*this, stream, style), def);
}

long ORVENGeogBorderStyleFile::loadCornerLabelDef(std::istream& stream, const filePosition& style,
                                                  ORVENGeogBorderCornerLabelDef& def) {
    return cornerLabels(BlockReader(*this, stream, style), def);
}

long ORVENGeogBorderStyleFile::loadSpecialLatitude(std::istream& stream, const filePosition& style,
                                                   ORVENGeogBorderSpecialLatDef& def) {
    return specialLatitudes(BlockReader(*this, stream, style), def);
}

BORDER_ENUM::BORDER_CORNER ORVENGeogBorderStyleFile::getLocationEnum(const char* text) {
    // `text` must not be null, since a string_view is made from it. A text that isn't listed gives
    // SE, whereas `BlockReader::word` falls back to the last entry of its table.
    return listedValueOf(kLocations, std::string_view(text)).value_or(BORDER_ENUM::SE);
}

const char* ORVENGeogBorderStyleFile::getLocationString(BORDER_ENUM::BORDER_CORNER corner) {
    // Uses the table of `getLocationEnum`, so a changed word changes both directions together.
    return wordFor(kLocations, corner);
}

long ORVENGeogBorderStyleFile::loadPaperSizeLabel(std::istream& stream, const filePosition& style,
                                                  CPaperSizeLabel& label) {
    return paperSizeLabel(BlockReader(*this, stream, style), label);
}

long ORVENGeogBorderStyleFile::loadTickingLines(std::istream& stream, const filePosition& style,
                                                std::array<ORVENGeogBorderTickingLineDef, 2>& lines) {
    return tickingLines(BlockReader(*this, stream, style), lines);
}

long ORVENGeogBorderStyleFile::loadNeatlineMethod(std::istream& stream, const filePosition& style) {
    // Unlike the other loaders this returns the value and not a status. The layout's status is
    // dropped, so a caller that gets 0 can't tell a method of 0 from one that was not set.
    long method = 0;
    neatlineMethod(BlockReader(*this, stream, style), method);
    return method;
}
