// Reading the styles of a legacy border style file. The file is searched block by block, so the order of its
// sub-sections and keys doesn't matter.

#include <cmath>
#include <cstring>
#include <istream>

#include "orven/files/border_style_file.h"
#include "orven/files/legacy/style_words.h"
#include "orven/platform/coordinates/coord_util.h"

using namespace orven;

namespace {

/// What a lookup found: whether the key was there with a value, and whether that value could be read.
struct Read {
    bool present = false;
    long status = status::kOk;

    bool taken() const { return present && status == status::kOk; }
};

/// The messages of a key: when it is absent, and when its value can't be read.
enum class Absent { Silent, NoValue, InvalidAndIgnored };
enum class Invalid { Silent, InvalidAndIgnored, InvalidValue, MisspeltValue, ErrorStatus };
struct Messages {
    Absent absent = Absent::Silent;
    Invalid invalid = Invalid::InvalidAndIgnored;
};

/// How an older file writes an angle: as a latitude or a longitude whose hemisphere doesn't count, or as either, whose
/// parse can fail.
enum class OldAngle { Latitude, Longitude, Either };

constexpr double kFineRounding = 0.05;
constexpr double kWholeRounding = 0.5;

/// The style status of its element statuses in reading order: the first failure, else 0 when any element was taken.
long styleStatus(std::initializer_list<long> elements) {
    bool anyTaken = false;
    for (const long element : elements) {
        if (element > 0) return element;
        anyTaken = anyTaken || element == 0;
    }
    return anyTaken ? status::kOk : status::kFailed;
}

/// Sets the definition into the style unless its element status says to keep the style's own.
template <class Def, class Set>
long offer(long element, const Def& def, Set set) {
    if (element != status::kFailed) set(def);
    return element;
}

long toThousandths(double degrees, double rounding) { return truncateToLong(positionOf(degrees) + rounding); }

}  // namespace

/// One block of a style: a sub-section, or the keys of a section before its first sub-section. A lookup keeps the line
/// at which it ended, for the messages.
class ORVENGeogBorderStyleFile::Block {
public:
    Block(ORVENGeogBorderStyleFile& file, std::istream& stream, const filePosition& start)
        : file_(file), stream_(stream), start_(start) {}
    /// The sub-section `name` of the style at `style`.
    Block(ORVENGeogBorderStyleFile& file, std::istream& stream, const filePosition& style, const char* name)
        : file_(file), stream_(stream) {
        file.seekAfterSubSection(stream, start_, style, name);
    }

    const filePosition& start() const { return start_; }
    double version() const { return file_.getVersion(); }

    /// The value of `key` in UTF-8, or null. It stays valid until the next lookup.
    char* text(const char* key) {
        char* value = nullptr;
        file_.getValue(stream_, found_, start_, key, buffer_, value);
        // A block that isn't there was not searched.
        if (start_.offset < 0) found_.line = 0;
        lastValue_ = value ? file_.fileText(value) : "";
        // The decoders cut their copy in place; the messages quote the value whole.
        value_ = lastValue_;
        return value ? value_.data() : nullptr;
    }

    /// Looks `key` up, decodes it with `decode` and appends the messages that `messages` asks for.
    template <class Decode>
    Read read(const char* key, Decode decode, Messages messages = {}) {
        char* value = text(key);
        Read result{value != nullptr, status::kOk};
        if (!result.present) {
            if (messages.absent == Absent::NoValue) formatToMsgLog("No value for ", key);
            if (messages.absent == Absent::InvalidAndIgnored) invalidAndIgnored("");
            return result;
        }
        result.status = decode(value);
        if (result.status) report(messages.invalid, key, result.status);
        return result;
    }

    Read logical(const char* key, bool& flag) {
        return read(key, [&](const char* value) { return decodeLogical(value, flag); });
    }
    /// True exactly for "True".
    Read exactlyTrue(const char* key, bool& flag) {
        const char* value = text(key);
        flag = value && std::strcmp(value, "True") == 0;
        return {value != nullptr};
    }
    /// True when the first character is "T".
    Read startsWithT(const char* key, bool& flag) {
        const char* value = text(key);
        if (value) flag = value[0] == 'T';
        return {value != nullptr};
    }
    Read integer(const char* key, long& number, Messages messages = {}) {
        return read(
            key, [&](const char* value) { return decodeInteger(value, number); }, messages);
    }
    /// The leading whole number, 0 when there is none.
    Read leadingInteger(const char* key, long& number) {
        const char* value = text(key);
        if (value && decodeInteger(value, number)) number = 0;
        return {value != nullptr};
    }
    Read real(const char* key, double& number, Messages messages = {}) {
        return read(
            key, [&](const char* value) { return decodeReal(value, number); }, messages);
    }
    Read millimetres(const char* key, double& number, Messages messages = {}) {
        return read(
            key, [&](const char* value) { return decodeMM(value, number); }, messages);
    }
    Read font(const char* key, ORVENFont2& font) {
        return read(key, [&](char* value) { return decodeFont(value, font); });
    }
    Read colour(const char* key, ORVENType<ORVENColour>& colour) {
        return read(key, [&](char* value) { return decodeColour(value, colour); });
    }
    Read sections(const char* key, int& sections) {
        return read(key, [&](char* value) { return decodeLabelSectionsRequired(value, sections); });
    }

    /// Degrees from version 2.2 on, degree-minute-second text before. A value that can't be read keeps `interval`.
    /// `absolute` drops the sign before the rounding.
    Read angle(const char* key, OldAngle old, double rounding, long& interval, Messages messages,
               bool absolute = false) {
        return read(
            key,
            [&](const char* value) {
                if (version() < 2.2 && old == OldAngle::Latitude) return decodeLatThouSeconds(value, interval);
                if (version() < 2.2 && old == OldAngle::Longitude) return decodeLonThouSeconds(value, interval);
                double degrees = 0.0;
                const long result = version() >= 2.2 ? realDegrees(value, degrees) : eitherAngle(value, degrees);
                if (!result) interval = toThousandths(absolute ? std::abs(degrees) : degrees, rounding);
                return result;
            },
            messages);
    }

    void invalidAndIgnored(const std::string& value) const {
        file_.say(ORVENUString(value) + " is invalid and ignored at line " + std::to_string(found_.line));
    }
    void invalidAndIgnored() const { invalidAndIgnored(lastValue_); }
    void formatToMsgLog(const char* message, const char* key) const {
        if (file_.log_) ORVENGeogBorderStyleFile::formatToMsgLog(*file_.log_, message, key, found_.line);
    }
    long line() const { return found_.line; }

private:
    static long realDegrees(const char* value, double& degrees) {
        long result = 0;
        degrees = ORVENUString(value).parseDouble(result);
        return result;
    }

    /// Older files have a latitude or a longitude, and the one parser reads either.
    static long eitherAngle(const char* value, double& degrees) {
        const ORVENUString text(value);
        const long result = ORVENCoordUtil::parseLat(text, degrees, true);
        return result ? ORVENCoordUtil::parseLon(text, degrees, true) : result;
    }

    void report(Invalid invalid, const char* key, long result) const {
        switch (invalid) {
            case Invalid::Silent: break;
            case Invalid::InvalidAndIgnored: invalidAndIgnored(); break;
            case Invalid::InvalidValue: formatToMsgLog("Invalid value for ", key); break;
            case Invalid::MisspeltValue: formatToMsgLog("Invailded value for ", key); break;
            case Invalid::ErrorStatus: formatToMsgLog(("Error " + std::to_string(result)).c_str(), key); break;
        }
    }

    ORVENGeogBorderStyleFile& file_;
    std::istream& stream_;
    filePosition start_;
    filePosition found_;
    char buffer_[kLineSize] = {};
    std::string lastValue_;
    std::string value_;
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
        if (result == status::kOk) {
            ORVENGeogBorderStyleScope scope;
            if (loadStyleScope(stream, section, scope) == status::kOk) {
                style->setStyleScope(scope);
            } else {
                say("Failed to load Scope\n");
            }
            read.add(ORVENType<ORVENGeogBorderStyle>(style->newCopy()));
        }
        seekAfterSection(stream, section, section, "Style");
    }
    styles_.addStyles(std::move(read));
    return status::kOk;
}

ORVENGeogBorderStyle::STYLE_TYPE ORVENGeogBorderStyleFile::loadType(std::istream& stream, const filePosition& style) {
    Block section(*this, stream, style);
    const char* value = section.text("Type");
    if (!value) return ORVENGeogBorderStyle::STANDARD;
    for (size_t kind = 0; kind < std::size(legacy::kStyleTypeNames); ++kind) {
        if (std::strcmp(value, legacy::kStyleTypeNames[kind]) == 0)
            return static_cast<ORVENGeogBorderStyle::STYLE_TYPE>(kind);
    }
    say(ORVENUString(value) + " is invalid. Standard Chart type is assumed at line " + std::to_string(section.line()));
    return ORVENGeogBorderStyle::STANDARD;
}

long ORVENGeogBorderStyleFile::loadName(std::istream& stream, const filePosition& style, ORVENGeogBorderStyle& out) {
    Block section(*this, stream, style);
    const char* name = section.text("Name");
    if (!name) {
        say(" a entire style is ignored as it does not have a valid name at line " + std::to_string(section.line()));
        return status::kFailed;
    }
    out.setName(name);
    return status::kOk;
}

long ORVENGeogBorderStyleFile::loadStandardStyle(std::istream& stream, const filePosition& style,
                                                 ORVENGeogStandardBorderStyle& out) {
    if (loadName(stream, style, out)) return status::kFailed;

    ORVENGeogBorderPicFrameDef picFrame;
    ORVENGeogBorderNeatlineDef neatline;
    ORVENGeogBorderDicingDef dicing;
    ORVENGeogBorderTickDefCol ticks;
    ORVENGeogBorderGratDef graticule;
    ORVENGeogStandardBorderNeatlineLabelDef labels;
    ORVENGeogBorderCornerLabelDef cornerLabels;
    ORVENGeogBorderSpecialLatDef special;
    CPaperSizeLabel paperSize;

    const long picFrameStatus = loadPicFrameDef(stream, style, picFrame);
    offer(picFrameStatus, picFrame, [&](auto& def) { out.setPicFrameDef(def); });
    const long neatlineStatus = loadNeatlineDef(stream, style, neatline);
    offer(neatlineStatus, neatline, [&](auto& def) { out.setNeatlineDef(def); });
    const long dicingStatus = loadDicingDef(stream, style, dicing);
    offer(dicingStatus, dicing, [&](auto& def) { out.setDicingDef(def); });
    const long ticksStatus = loadTickCol(stream, style, ticks);
    const long halfStatus = loadHalfTickDef(stream, style, ticks.halfTickDef);
    const long fullStatus = loadFullTickDef(stream, style, ticks.fullTickDef);
    const long extStatus = loadExtTickDef(stream, style, ticks.extTickDef);
    const long picTickStatus = loadPicFrameTickDef(stream, style, ticks.picFrameTickDef, ticks);
    // Every tick element gives 0 or fails the style, so the whole collection is taken.
    out.setTickDefCol(ticks);
    const long gratStatus = loadGratDef(stream, style, graticule);
    offer(gratStatus, graticule, [&](auto& def) { out.setGratDef(def); });
    const long labelStatus = loadStandardNeatLabelDef(stream, style, labels);
    offer(labelStatus, labels, [&](auto& def) {
        for (const auto edge : BORDER_ENUM::kAllEdges) out.setNeatLabelDef(edge, def);
    });
    const long cornerStatus = loadCornerLabelDef(stream, style, cornerLabels);
    offer(cornerStatus, cornerLabels, [&](auto& def) {
        for (const auto corner : BORDER_ENUM::kAllCorners) out.setCornerLabelDef(corner, def);
    });
    // A style without special latitudes has none, whatever the style before it had.
    const long specialStatus = loadSpecialLatitude(stream, style, special);
    out.setSpecialLatDef(special);
    const long paperStatus = loadPaperSizeLabel(stream, style, paperSize);
    out.setPaperSizeLabel(paperSize);

    return styleStatus({picFrameStatus, neatlineStatus, dicingStatus, ticksStatus, halfStatus, fullStatus, extStatus,
                        picTickStatus, gratStatus, labelStatus, cornerStatus, specialStatus, paperStatus});
}

long ORVENGeogBorderStyleFile::loadArcticStyle(std::istream& stream, const filePosition& style,
                                               ORVENGeogArcticBorderStyle& out) {
    if (loadName(stream, style, out)) return status::kFailed;

    ORVENGeogBorderPicFrameDef picFrame;
    ORVENGeogBorderNeatlineDef neatline;
    ORVENGeogBorderTickDef half, full, extended;
    ORVENGeogBorderGratDef graticule;
    ORVENGeogArcticBorderNeatlineLabelDef labels;
    ORVENGeogBorderSpecialLatDef special;
    std::array<ORVENGeogBorderTickingLineDef, 2> tickingLines;

    const long picFrameStatus = loadPicFrameDef(stream, style, picFrame);
    offer(picFrameStatus, picFrame, [&](auto& def) { out.setPicFrameDef(def); });
    const long neatlineStatus = loadArcticNeatlineDef(stream, style, neatline);
    offer(neatlineStatus, neatline, [&](auto& def) { out.setNeatlineDef(def); });
    const long halfStatus = loadHalfTickDef(stream, style, half);
    out.setHalfTickDef(half);
    const long fullStatus = loadFullTickDef(stream, style, full);
    out.setFullTickDef(full);
    const long extStatus = loadExtTickDef(stream, style, extended);
    out.setExtTickDef(extended);
    const long gratStatus = loadGratDef(stream, style, graticule);
    offer(gratStatus, graticule, [&](auto& def) { out.setGratDef(def); });
    const long labelStatus = loadArcticNeatLabelDef(stream, style, labels);
    offer(labelStatus, labels, [&](auto& def) { out.setNeatLabelDef(def); });
    const long specialStatus = loadSpecialLatitude(stream, style, special);
    out.setSpecialLatDef(special);
    // Nor do ticking lines carry over.
    const long tickingStatus = loadTickingLines(stream, style, tickingLines);
    for (const auto type : BORDER_ENUM::kHemisphereTypes) out.setTickingLineDef(type, tickingLines[type]);

    return styleStatus({picFrameStatus, neatlineStatus, halfStatus, fullStatus, extStatus, gratStatus, labelStatus,
                        specialStatus, tickingStatus});
}

long ORVENGeogBorderStyleFile::loadStripStyle(std::istream& stream, const filePosition& style,
                                              ORVENGeogStripBorderStyle& out) {
    if (loadName(stream, style, out)) return status::kFailed;

    ORVENGeogBorderPicFrameDef picFrame;
    ORVENGeogBorderNeatlineDef neatline;
    ORVENGeogBorderGratDef graticule;
    ORVENGeogStripBorderNeatlineLabelDef labels;
    ORVENGeogBorderSpecialLatDef special;

    const long picFrameStatus = loadPicFrameDef(stream, style, picFrame);
    offer(picFrameStatus, picFrame, [&](auto& def) { out.setPicFrameDef(def); });
    const long neatlineStatus = loadStripNeatlineDef(stream, style, neatline);
    offer(neatlineStatus, neatline, [&](auto& def) { out.setNeatlineDef(def); });
    const long gratStatus = loadGratDef(stream, style, graticule);
    offer(gratStatus, graticule, [&](auto& def) { out.setGratDef(def); });
    const long labelStatus = loadStripNeatLabelDef(stream, style, labels);
    offer(labelStatus, labels, [&](auto& def) { out.setNeatLabelDef(def); });
    const long specialStatus = loadSpecialLatitude(stream, style, special);
    out.setSpecialLatDef(special);

    return styleStatus({picFrameStatus, neatlineStatus, gratStatus, labelStatus, specialStatus});
}

long ORVENGeogBorderStyleFile::loadStyleScope(std::istream& stream, const filePosition& style,
                                              ORVENGeogBorderStyleScope& scope) {
    Block block(*this, stream, style, "Scope");
    double largest = scope.getLargestScale(), smallest = scope.getSmallestScale();
    const Read minScale = block.real("MinScale", largest);
    if (minScale.taken()) scope.setLargestScale(largest);
    const Read maxScale = block.real("MaxScale", smallest);
    if (maxScale.taken()) scope.setSmallestScale(smallest);
    long limit = scope.getLatLimit();
    const Read latLimit =
        block.angle("LatLimit", OldAngle::Either, kFineRounding, limit, {Absent::NoValue, Invalid::InvalidValue}, true);
    if (latLimit.taken()) scope.setLatLimit(limit);

    char* projections = block.text("ValidProjections");
    if (!projections) scope.setAllProj(true);
    char* cursor = projections;
    while (const char* token = nextToken(cursor, ",")) {
        ORVENGeogBorderStyleScope::PROJ_TYPE type{};
        const bool isAll = std::strcmp(token, "ALL") == 0;
        if (!isAll && !scope.getProjType(token, type)) continue;
        // A code without its flag behind it is left alone.
        const char* flag = nextToken(cursor, ",");
        if (!flag) break;
        const bool isOn = std::strcmp(flag, "1") == 0;
        if (isAll) {
            scope.setAllProj(isOn);
        } else {
            scope.setProjEnabled(type, isOn);
        }
    }
    return minScale.taken() || maxScale.taken() || latLimit.present ? status::kOk : status::kFailed;
}

// The key groups

long ORVENGeogBorderStyleFile::loadDefCommonValues(std::istream& stream, const filePosition& block,
                                                   ORVENGeogBorderDef& def) {
    Block keys(*this, stream, block);
    bool isOn = false;
    if (!keys.logical("Output", isOn).present) return status::kFailed;
    def.enable(isOn);
    return status::kOk;
}

long ORVENGeogBorderStyleFile::loadLineDefCommonValues(std::istream& stream, const filePosition& block,
                                                       ORVENGeogBorderLineDef& def) {
    const long output = loadDefCommonValues(stream, block, def);
    Block keys(*this, stream, block);
    ORVENPen pen = def.getPen();
    const Read penRead = keys.read("Pen", [&](char* value) { return decodePen(value, pen); });
    if (penRead.taken()) def.setPen(pen);
    ORVENType<ORVENColour> colour;
    const Read colourRead = keys.colour("Colour", colour);
    if (colourRead.taken()) def.setColour(*colour);
    return output == status::kOk && (penRead.taken() || colourRead.taken()) ? status::kOk : status::kFailed;
}

long ORVENGeogBorderStyleFile::loadTickDefCommonValues(std::istream& stream, const filePosition& block,
                                                       ORVENGeogBorderTickDef& def) {
    loadLineDefCommonValues(stream, block, def);
    Block keys(*this, stream, block);
    const Messages messages{Absent::InvalidAndIgnored, Invalid::InvalidAndIgnored};
    long latitude = def.getInterval(BORDER_ENUM::LATITUDE), longitude = def.getInterval(BORDER_ENUM::LONGITUDE);
    if (keys.angle("LatInterval", OldAngle::Latitude, kWholeRounding, latitude, messages).taken()) {
        def.setInterval(BORDER_ENUM::LATITUDE, latitude);
    }
    const Read lonRead = keys.angle("LonInterval", OldAngle::Longitude, kWholeRounding, longitude, messages);
    if (lonRead.taken()) def.setInterval(BORDER_ENUM::LONGITUDE, longitude);
    double length = def.getLength();
    if (keys.millimetres("Length", length).taken()) def.setLength(length);
    return lonRead.present && keys.version() >= 2.2 ? lonRead.status : status::kOk;
}

long ORVENGeogBorderStyleFile::loadLabelDefCommonValues(std::istream& stream, const filePosition& block,
                                                        ORVENGeogBorderLabelDef& def, bool hasSectionFonts) {
    const long output = loadDefCommonValues(stream, block, def);
    Block keys(*this, stream, block);
    bool anyTaken = false;
    const auto takeFont = [&](const char* key, BORDER_ENUM::LABEL_SECTION section) {
        ORVENFont2 font;
        if (keys.font(key, font).taken()) def.setFont(section, font), anyTaken = true;
    };
    const auto takeColour = [&](const char* key, BORDER_ENUM::LABEL_SECTION section) {
        ORVENType<ORVENColour> colour;
        if (keys.colour(key, colour).taken()) def.setColour(section, *colour), anyTaken = true;
    };
    if (hasSectionFonts) {
        constexpr std::pair<const char*, const char*> kSectionKeys[] = {{"DegreeFont", "DegreeColour"},
                                                                        {"MinuteFont", "MinuteColour"},
                                                                        {"SecondFont", "SecondColour"},
                                                                        {"HemisphereMarkFont", "HemisphereMarkColour"}};
        for (const auto section : BORDER_ENUM::kAllSections) takeFont(kSectionKeys[section].first, section);
        for (const auto section : BORDER_ENUM::kAllSections) takeColour(kSectionKeys[section].second, section);
        long precision = 0;
        if (keys.leadingInteger("DecimalDigts", precision).present) def.setPrecision(precision), anyTaken = true;
    } else {
        takeFont("Font", BORDER_ENUM::DEGREES);
        takeColour("Colour", BORDER_ENUM::DEGREES);
    }
    long format = 0;
    if (keys.leadingInteger("LabelFormat", format).present) {
        def.setLabelFormat(format == 1   ? ORVENCoordUtil::DEG_MIN
                           : format == 0 ? ORVENCoordUtil::DEG
                                         : ORVENCoordUtil::DEG_MIN_SEC);
        anyTaken = true;
    }
    bool isOn = false;
    if (keys.startsWithT("LeadingZeros", isOn).present) def.setLeadingZeros(isOn), anyTaken = true;
    if (keys.startsWithT("TrailingZeros", isOn).present) def.setTrailingZeros(isOn), anyTaken = true;
    return output == status::kOk && anyTaken ? status::kOk : status::kFailed;
}

// The elements

long ORVENGeogBorderStyleFile::loadPicFrameDef(std::istream& stream, const filePosition& style,
                                               ORVENGeogBorderPicFrameDef& def) {
    Block block(*this, stream, style, "PictureFrame");
    long result = loadLineDefCommonValues(stream, block.start(), def);
    double distance = def.getMinDistFromNeatline();
    const Read distanceRead =
        block.millimetres("MinDistFromNeatline", distance, {Absent::NoValue, Invalid::InvalidValue});
    if (distanceRead.taken()) def.setMinDistFromNeatline(distance);
    if (distanceRead.present) result = distanceRead.status;
    if (getVersion() >= 2.3) {
        bool useCover = false;
        if (block
                .read("UseCoverRefPF", [&](const char* value) { return decodeLogical(value, useCover); },
                      {Absent::NoValue})
                .present) {
            def.setUseCover(useCover);
        }
    }
    loadDefCommonValues(stream, block.start(), def);
    return result;
}

long ORVENGeogBorderStyleFile::loadNeatlineDef(std::istream& stream, const filePosition& style,
                                               ORVENGeogBorderNeatlineDef& def) {
    Block block(*this, stream, style, "Neatline");
    const long result = loadLineDefCommonValues(stream, block.start(), def);
    long frames = def.getNumOfFrames();
    if (block.integer("NumberOfFrames", frames).taken()) def.setNumOfFrames(std::min(frames, 2L));
    if (result != status::kFailed) {
        if (char* value = block.text("FrameOffsets")) {
            ORVENArray<double> offsets;
            decodeFrameOffsets(value, offsets);
            def.setFrameOffsets(offsets);
            const long count = def.getNumOfFrames();
            if (count < 0 || count > static_cast<long>(offsets.size())) def.setNumOfFrames(2);
        }
    }
    return result;
}

long ORVENGeogBorderStyleFile::loadArcticNeatlineDef(std::istream& stream, const filePosition& style,
                                                     ORVENGeogBorderNeatlineDef& def) {
    Block block(*this, stream, style, "Neatline");
    const long result = loadLineDefCommonValues(stream, block.start(), def);
    def.setNumOfFrames(0);
    return result;
}

long ORVENGeogBorderStyleFile::loadDicingDef(std::istream& stream, const filePosition& style,
                                             ORVENGeogBorderDicingDef& def) {
    Block block(*this, stream, style, "Dicing");
    const long result = loadLineDefCommonValues(stream, block.start(), def);
    const auto readInterval = [&](const char* key, BORDER_ENUM::HEMISPHERE_TYPE type, Invalid invalid) {
        long interval = def.getInterval(type);
        if (block.angle(key, OldAngle::Either, kFineRounding, interval, {Absent::NoValue, invalid}).taken()) {
            def.setInterval(type, interval);
        }
    };
    readInterval("LatInterval", BORDER_ENUM::LATITUDE, Invalid::MisspeltValue);
    readInterval("LonInterval", BORDER_ENUM::LONGITUDE, Invalid::InvalidValue);
    bool isDiced = false;
    block.exactlyTrue("LatitudePlacement", isDiced);
    def.setPlacement(BORDER_ENUM::LATITUDE, isDiced);
    block.exactlyTrue("LongitudePlacement", isDiced);
    def.setPlacement(BORDER_ENUM::LONGITUDE, isDiced);
    return result;
}

long ORVENGeogBorderStyleFile::loadTickCol(std::istream& stream, const filePosition& style,
                                           ORVENGeogBorderTickDefCol& ticks) {
    Block block(*this, stream, style, "TickCollection");
    bool isOn = false;
    if (block.logical("Output", isOn).present) ticks.enable(isOn);
    if (block.logical("AdjacentToGraticule", isOn).present) ticks.setHalfTickAdjToGrat(isOn);
    return status::kOk;
}

long ORVENGeogBorderStyleFile::loadHalfTickDef(std::istream& stream, const filePosition& style,
                                               ORVENGeogBorderTickDef& def) {
    Block block(*this, stream, style, legacy::kTickBlocks[BORDER_ENUM::HALF_TICK]);
    return loadTickDefCommonValues(stream, block.start(), def);
}

long ORVENGeogBorderStyleFile::loadFullTickDef(std::istream& stream, const filePosition& style,
                                               ORVENGeogBorderTickDef& def) {
    Block block(*this, stream, style, legacy::kTickBlocks[BORDER_ENUM::FULL_TICK]);
    return loadTickDefCommonValues(stream, block.start(), def);
}

long ORVENGeogBorderStyleFile::loadExtTickDef(std::istream& stream, const filePosition& style,
                                              ORVENGeogBorderTickDef& def) {
    Block block(*this, stream, style, legacy::kTickBlocks[BORDER_ENUM::EXTENDED_TICK]);
    return loadTickDefCommonValues(stream, block.start(), def);
}

long ORVENGeogBorderStyleFile::loadPicFrameTickDef(std::istream& stream, const filePosition& style,
                                                   ORVENGeogBorderTickDef& def, ORVENGeogBorderTickDefCol& ticks) {
    Block block(*this, stream, style, legacy::kTickBlocks[BORDER_ENUM::PIC_FRAME_TICK]);
    const long result = loadTickDefCommonValues(stream, block.start(), def);
    bool isExtended = false;
    if (getVersion() >= 2.3 && block.logical("ExtendPictureFrameTicks", isExtended).present) {
        ticks.setExtendPicTick(isExtended);
    }
    return result;
}

long ORVENGeogBorderStyleFile::loadStandardHalfTickDef(std::istream& stream, const filePosition& style,
                                                       ORVENGeogBorderTickDef& def, bool& adjacentToGraticule) {
    Block block(*this, stream, style, legacy::kTickBlocks[BORDER_ENUM::HALF_TICK]);
    const long result = loadTickDefCommonValues(stream, block.start(), def);
    block.logical("AdjacentToGraticule", adjacentToGraticule);
    return result;
}

long ORVENGeogBorderStyleFile::loadGratDef(std::istream& stream, const filePosition& style,
                                           ORVENGeogBorderGratDef& def) {
    Block block(*this, stream, style, "Graticule");
    const long result = loadLineDefCommonValues(stream, block.start(), def);
    const Messages messages{Absent::NoValue, Invalid::ErrorStatus};
    for (const auto type : {BORDER_ENUM::LATITUDE, BORDER_ENUM::LONGITUDE}) {
        const bool isLatitude = type == BORDER_ENUM::LATITUDE;
        long interval = def.getInterval(type);
        if (block.angle(isLatitude ? "LatInterval" : "LonInterval", OldAngle::Either, kFineRounding, interval, messages)
                .taken()) {
            def.setInterval(type, interval);
        }
    }
    for (const auto type : {BORDER_ENUM::LATITUDE, BORDER_ENUM::LONGITUDE}) {
        const bool isLatitude = type == BORDER_ENUM::LATITUDE;
        long interval = def.getPeckedInterval(type);
        if (block
                .angle(isLatitude ? "PeckedLatInterval" : "PeckedLonInterval", OldAngle::Either, kFineRounding,
                       interval, messages)
                .taken()) {
            def.setPeckedInterval(type, interval);
        }
    }
    double length = def.getPeckLength();
    if (block.millimetres("PeckLength", length, messages).taken()) def.setPeckLength(length);
    bool isOn = false;
    if (block.logical("UsePeckedLines", isOn).present) def.enablePeckedGrat(isOn);
    if (block.logical("UseFullLines", isOn).present) def.enableFullGrat(isOn);
    return result;
}

long ORVENGeogBorderStyleFile::loadStandardNeatLabelDef(std::istream& stream, const filePosition& style,
                                                        ORVENGeogStandardBorderNeatlineLabelDef& def) {
    Block block(*this, stream, style, "NeatlineLabels");
    loadLabelDefCommonValues(stream, block.start(), def, true);

    const double rounding = getVersion() >= 2.2 ? kFineRounding : kWholeRounding;
    const Messages messages{Absent::InvalidAndIgnored, Invalid::InvalidAndIgnored};
    Read lastRead;
    for (const bool isFull : {false, true}) {
        for (const auto type : {BORDER_ENUM::LATITUDE, BORDER_ENUM::LONGITUDE}) {
            const bool isLatitude = type == BORDER_ENUM::LATITUDE;
            const char* key = isFull ? (isLatitude ? "FullLabelLatInterval" : "FullLabelLonInterval")
                                     : (isLatitude ? "LatInterval" : "LonInterval");
            long interval = isFull ? def.getFullLabelInterval(type) : def.getInterval(type);
            lastRead =
                block.angle(key, isLatitude ? OldAngle::Latitude : OldAngle::Longitude, rounding, interval, messages);
            if (!lastRead.taken()) continue;
            if (isFull) {
                def.setFullLabelInterval(type, interval);
            } else {
                def.setInterval(type, interval);
            }
        }
    }
    double offset = def.getOffsetFromNeatline();
    if (block.millimetres("OffsetFromNeatline", offset).taken()) def.setOffsetFromNeatline(offset);
    if (getVersion() >= 2.3) {
        const char* reference = block.text("OffsetReference");
        const bool isFromNeatline = !reference || !*reference || std::strcmp(reference, "Neatline Reference") == 0;
        def.setOffsetReferenceId(isFromNeatline ? BORDER_ENUM::FROM_NEATLINE : BORDER_ENUM::BETWEEN_NEATLINE_AND_FRAME);
        double margin = def.getMargin();
        if (block.millimetres("PictFrameMargin", margin).taken()) def.setMargin(margin);
    }
    bool isOn = false;
    if (block.logical("AppendLatHemisphereMarks", isOn).present) def.enableHemiMarks(BORDER_ENUM::LATITUDE, isOn);
    if (block.logical("AppendLonHemisphereMarks", isOn).present) def.enableHemiMarks(BORDER_ENUM::LONGITUDE, isOn);
    if (block.logical("Compressed", isOn).present) def.enableFullLabels(!isOn);
    // The full-label longitude interval is the last one read.
    return lastRead.present && getVersion() >= 2.2 ? lastRead.status : status::kOk;
}

long ORVENGeogBorderStyleFile::loadArcticNeatLabelDef(std::istream& stream, const filePosition& style,
                                                      ORVENGeogArcticBorderNeatlineLabelDef& def) {
    Block block(*this, stream, style, "NeatlineLabels");
    const long result = loadLabelDefCommonValues(stream, block.start(), def, false);
    for (const auto type : {BORDER_ENUM::LATITUDE, BORDER_ENUM::LONGITUDE}) {
        const std::string kind = type == BORDER_ENUM::LATITUDE ? "Latitude" : "Longitude";
        bool isOn = false;
        if (block.logical(("Place" + kind + "LabelInside").c_str(), isOn).present) def.enableLabelInside(type, isOn);
        if (block.logical(("Place" + kind + "LabelAlongLine").c_str(), isOn).present) {
            def.enableLabelAlongLine(type, isOn);
        }
        int sections = 0;
        if (block.sections((kind + "LabelSectionsRequired").c_str(), sections).present) {
            def.setLabelSections(type, sections);
        }
    }
    return result;
}

long ORVENGeogBorderStyleFile::loadStripNeatLabelDef(std::istream& stream, const filePosition& style,
                                                     ORVENGeogStripBorderNeatlineLabelDef& def) {
    Block block(*this, stream, style, "NeatlineLabels");
    const long result = loadLabelDefCommonValues(stream, block.start(), def, true);
    double offset = def.getOffsetFromNeatline();
    if (block.millimetres("OffsetFromNeatline", offset).taken()) def.setOffsetFromNeatline(offset);
    int sections = 0;
    if (block.sections("LabelSectionsRequired", sections).present) def.setLabelSectionsRequired(sections);
    return result;
}

long ORVENGeogBorderStyleFile::loadCornerLabelDef(std::istream& stream, const filePosition& style,
                                                  ORVENGeogBorderCornerLabelDef& def) {
    Block block(*this, stream, style, "CornerLabels");
    long result = loadLabelDefCommonValues(stream, block.start(), def, false);

    def.disableAllCorners();
    char* cursor = block.text("Corners");
    while (const char* token = nextToken(cursor, ",")) {
        const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(token[0])));
        const char second = first ? static_cast<char>(std::toupper(static_cast<unsigned char>(token[1]))) : '\0';
        if (first == 'N' && second == 'E') def.enableCorner(BORDER_ENUM::NE);
        if (first == 'N' && second == 'W') def.enableCorner(BORDER_ENUM::NW);
        if (first == 'S' && second == 'E') def.enableCorner(BORDER_ENUM::SE);
        if (first == 'S' && second == 'W') def.enableCorner(BORDER_ENUM::SW);
    }

    // An offset that is missing or no number is the font's own.
    const double fontSize = def.getFont(BORDER_ENUM::DEGREES).getSize();
    double offset = 0.0;
    def.setTouchOffset(block.real("TouchOffset", offset).taken() ? offset : 2.5 * fontSize);
    def.setNeatlineOffset(block.real("NealineOffset", offset).taken() ? offset : 0.5 * fontSize);

    const char* rule = block.text("CornerRoundRule");
    def.setRoundRule(rule && std::strcmp(rule, "Round Out") == 0  ? BORDER_ENUM::ROUND_OUT
                     : rule && std::strcmp(rule, "Round In") == 0 ? BORDER_ENUM::ROUND_IN
                                                                  : BORDER_ENUM::ROUND_NEAREST);
    if (const char* digits = block.text("DecimalDigts")) {
        long precision = ORVENUString(digits).parseLong(result);
        if (!result) def.setPrecision(precision);
    }
    return result;
}

long ORVENGeogBorderStyleFile::loadSpecialLatitude(std::istream& stream, const filePosition& style,
                                                   ORVENGeogBorderSpecialLatDef& def) {
    Block block(*this, stream, style, "Special");
    const long result = loadLineDefCommonValues(stream, block.start(), def);
    char* cursor = block.text("Latitude");
    while (const char* token = nextToken(cursor, ",")) {
        const char* text = token;
        for (const auto& named : legacy::kNamedLatitudes) {
            if (identicalString(token, named.name, 0)) text = named.text;
        }
        def.appendLatitude(text, "");
    }
    return def.getNumOfItems() > 0 ? result : status::kFailed;
}

BORDER_ENUM::BORDER_CORNER ORVENGeogBorderStyleFile::getLocationEnum(const char* text) {
    for (const auto corner : {BORDER_ENUM::SW, BORDER_ENUM::NW, BORDER_ENUM::NE}) {
        if (std::strcmp(text, getLocationString(corner)) == 0) return corner;
    }
    return BORDER_ENUM::SE;
}

const char* ORVENGeogBorderStyleFile::getLocationString(BORDER_ENUM::BORDER_CORNER corner) {
    constexpr const char* kLocations[] = {"SW corner", "NW corner", "NE corner", "SE corner"};
    return corner >= BORDER_ENUM::SW && corner <= BORDER_ENUM::SE ? kLocations[corner] : kLocations[BORDER_ENUM::SE];
}

long ORVENGeogBorderStyleFile::loadPaperSizeLabel(std::istream& stream, const filePosition& style,
                                                  CPaperSizeLabel& label) {
    Block block(*this, stream, style, "PaperSizeLabel");
    bool isOn = false;
    if (!block.logical("Output", isOn).present) return status::kOk;
    label.enable(isOn);
    double offset = 0.0;
    label.setHorOffset(block.real("OffsetHorizontal", offset, {Absent::Silent, Invalid::Silent}).taken() ? offset : 0);
    label.setVertOffset(block.real("OffsetVertical", offset, {Absent::Silent, Invalid::Silent}).taken() ? offset : 0);
    ORVENFont2 font;
    const Read fontRead =
        block.read("Font", [&](char* value) { return decodeFont(value, font); }, {Absent::Silent, Invalid::Silent});
    if (fontRead.taken()) label.setFont(font);
    ORVENType<ORVENColour> colour;
    if (block
            .read("Colour", [&](char* value) { return decodeColour(value, colour); }, {Absent::Silent, Invalid::Silent})
            .taken()) {
        ORVENFont2 coloured = fontRead.taken() ? font : ORVENFont2();
        coloured.setColour(*colour);
        label.setFont(coloured);
    }
    const char* location = block.text("Location");
    label.setLocation(location ? getLocationEnum(location) : BORDER_ENUM::SE);
    const char* orientation = block.text("Orientation");
    label.setOrientation(orientation && std::strcmp(orientation, "Vertical") == 0 ? CPaperSizeLabel::VERTICAL
                                                                                  : CPaperSizeLabel::HORIZONTAL);
    const char* units = block.text("Units");
    label.setUnit(units && std::strcmp(units, "Inches") == 0 ? CPaperSizeLabel::INCHES : CPaperSizeLabel::MILLIMETERS);
    return status::kOk;
}

long ORVENGeogBorderStyleFile::loadTickingLines(std::istream& stream, const filePosition& style,
                                                std::array<ORVENGeogBorderTickingLineDef, 2>& lines) {
    Block block(*this, stream, style, "TickingLines");
    bool anyPresent = false;
    bool isOn = false;
    if (block.logical("Output", isOn).present) {
        for (auto& def : lines) def.enable(isOn);
        anyPresent = true;
    }
    for (const auto type : {BORDER_ENUM::LATITUDE, BORDER_ENUM::LONGITUDE}) {
        const bool isLatitude = type == BORDER_ENUM::LATITUDE;
        if (const char* centre = block.text(isLatitude ? "CentreLatitude" : "CentreLongitude")) {
            if (*centre) lines[type].setCentreLine(centre);
            anyPresent = true;
        }
    }
    for (const auto type : {BORDER_ENUM::LATITUDE, BORDER_ENUM::LONGITUDE}) {
        char* cursor = block.text(type == BORDER_ENUM::LATITUDE ? "Latitude" : "Longitude");
        anyPresent = anyPresent || cursor;
        while (const char* token = nextToken(cursor, ",")) lines[type].appendLine(token);
    }
    return anyPresent ? status::kOk : status::kFailed;
}

long ORVENGeogBorderStyleFile::loadNeatlineMethod(std::istream& stream, const filePosition& style) {
    Block block(*this, stream, style, "ClippingNeatlineMethods");
    long method = 0;
    return block.integer("NeatlineMethod", method, {Absent::Silent, Invalid::Silent}).taken() ? method : 0;
}
