#pragma once

#include <algorithm>

#include "orven/files/legacy/style_words.h"
#include "orven/files/xml/cursor.h"
#include "orven/model/styles/records.h"

/// The layout of a style of the legacy border style file, written once for reading and for writing.
///
/// `Io` stands for one block: a sub-section, or the keys of a section. Each of its operations takes a key and a value
/// and gives one back: a writer writes the value in the key's line and returns it, and a reader returns what the line
/// holds, or the value given when the key is absent, passed over or can't be read. Everything the reader does with a
/// key stands in its `Key`: the messages, the first version that reads it, an angle's rounding and what it does to
/// the block's status. `took` tells whether the last key was read (a writer always did), and `holds` what only one
/// side does: its first argument is the writer's answer, the second the reader's.
///
/// A reader's block status is that of the last present key that `Reports`; else the first status that `check` was
/// given; else -1 when a `Required` key is absent or no key that `Counts` was taken; else 0. -1 keeps the style's own
/// definition, 0 replaces it, and above 0 fails the style. `group` gives the same block with a status of its own, for
/// a key group whose status the element may pass over. A writer's status is that of the first key it refused, shared
/// by every block of the style.
namespace orven::border_legacy {

using BORDER_ENUM::HEMISPHERE_TYPE;
using enum HEMISPHERE_TYPE;

/// What a reader appends for a key that is absent, or whose value can't be read.
enum class Message {
    Silent,
    /// "No value for " and the key.
    NoValue,
    /// The value as it stands, " is invalid and ignored at line ": for an absent key, with no value.
    InvalidAndIgnored,
    /// "Invalid value for " and the key.
    InvalidValue,
    /// "Invailded value for " and the key, as stored logs have it.
    MisspeltValue,
    /// "Error ", the decoder's status and the key.
    ErrorStatus,
};
using enum Message;

/// What a key does to the status of its block.
enum class Role { None, Required, Counts, CountsEvenInvalid, Reports };

/// How an older file writes an angle: as a latitude or a longitude whose hemisphere doesn't count, or as either,
/// whose parse can fail. From version 2.2 on, every angle is in degrees.
enum class OldAngle { Latitude, Longitude, Either };

inline constexpr double kFineRounding = 0.05;
inline constexpr double kWholeRounding = 0.5;

/// What the reader of a style does with an element it has read.
enum class Handover {
    /// Sets it into the style unless its status is -1, which keeps the style's own.
    UnlessKept,
    /// As `UnlessKept`, where what a -1 keeps is none: the style that serves every section of its kind still holds what
    /// the section before read, so a -1 sets a new, empty definition in its place.
    UnlessKeptAsNone,
    /// Nothing: the element is written, and never read.
    NotRead,
};

/// A key and all that its reader does with it.
struct Key {
    constexpr Key(const char* name, Message whenAbsent = Silent, Message whenInvalid = InvalidAndIgnored)
        : name(name), whenAbsent(whenAbsent), whenInvalid(whenInvalid) {}

    constexpr Key as(Role role) const {
        return with([&](Key& key) { key.role = role; });
    }
    /// Read only from that version on.
    constexpr Key from(double version) const {
        return with([&](Key& key) { key.since = version; });
    }
    /// An angle: how an older file writes it, and what is added to its thousandths of an arc-second before they are
    /// cut to a whole number.
    constexpr Key angle(OldAngle form, double rounding) const {
        return with([&](Key& key) { key.oldForm = form, key.rounding = rounding; });
    }
    /// An angle whose sign is dropped.
    constexpr Key absolute() const {
        return with([&](Key& key) { key.isAbsolute = true; });
    }
    constexpr Key named(const char* text) const {
        return with([&](Key& key) { key.name = text; });
    }
    /// Written behind the value, and passed over by the reader.
    constexpr Key note(const char* text) const {
        return with([&](Key& key) { key.remark = text; });
    }

    const char* name;
    Message whenAbsent;
    Message whenInvalid;
    Role role = Role::None;
    double since = 0.0;
    OldAngle oldForm = OldAngle::Either;
    double rounding = kFineRounding;
    bool isAbsolute = false;
    const char* remark = "";

private:
    template <class Change>
    constexpr Key with(Change change) const {
        Key key = *this;
        change(key);
        return key;
    }
};

inline constexpr Word<BORDER_ENUM::BORDER_CORNER> kLocations[] = {{"SW corner", BORDER_ENUM::SW},
                                                                  {"NW corner", BORDER_ENUM::NW},
                                                                  {"NE corner", BORDER_ENUM::NE},
                                                                  {"SE corner", BORDER_ENUM::SE}};

// The last entry of each table stands for every value and every text that it doesn't list; an absent key reads as
// the empty text.
inline constexpr Word<bool> kExactlyTrue[] = {{"True", true}, {"False", false}};
inline constexpr Word<BORDER_ENUM::BORDER_ROUND_RULE> kRoundRules[] = {{"Round Out", BORDER_ENUM::ROUND_OUT},
                                                                       {"Round In", BORDER_ENUM::ROUND_IN},
                                                                       {"Round Nearest", BORDER_ENUM::ROUND_NEAREST}};
inline constexpr Word<BORDER_ENUM::OFFSET_REFERENCE> kOffsetReferences[] = {
    {"Neatline Reference", BORDER_ENUM::FROM_NEATLINE},
    {"", BORDER_ENUM::FROM_NEATLINE},
    {"Between Neatline Picture Frame", BORDER_ENUM::BETWEEN_NEATLINE_AND_FRAME}};
inline constexpr Word<CPaperSizeLabel::Orientation> kOrientations[] = {{"Vertical", CPaperSizeLabel::VERTICAL},
                                                                       {"Horizontal", CPaperSizeLabel::HORIZONTAL}};
inline constexpr Word<CPaperSizeLabel::Units> kUnits[] = {{"Inches", CPaperSizeLabel::INCHES},
                                                          {"Millimeters", CPaperSizeLabel::MILLIMETERS}};

/// The keys of a label's fonts and colours, by `LABEL_SECTION`.
inline constexpr const char* kSectionFonts[] = {"DegreeFont", "MinuteFont", "SecondFont", "HemisphereMarkFont"};
inline constexpr const char* kSectionColours[] = {"DegreeColour", "MinuteColour", "SecondColour",
                                                  "HemisphereMarkColour"};

/// 1 degrees and minutes, 0 degrees, any other number degrees, minutes and seconds.
constexpr ORVENCoordUtil::LATLON labelFormatOf(long number) {
    return number == 1 ? ORVENCoordUtil::DEG_MIN : number == 0 ? ORVENCoordUtil::DEG : ORVENCoordUtil::DEG_MIN_SEC;
}

// The key groups

template <class Io>
long outputGroup(Io io, ORVENGeogBorderDef& def) {
    def.enable(io.flag(Key("Output").as(Role::Required), def.isEnabled()));
    return io.status();
}

/// The pen's colour is written before the pen, and read after it.
template <class Io>
long lineGroup(Io io, ORVENGeogBorderLineDef& def) {
    io.check(outputGroup(io.group(), def));
    def.setPen(io.pen(Key("Colour").as(Role::Counts), Key("Pen").as(Role::Counts), def.getPen()));
    return io.status();
}

template <class Io>
long tickGroup(Io io, ORVENGeogBorderTickDef& def) {
    // The line keys don't count here: their block always replaces the style's.
    lineGroup(io.group(), def);
    const Key latitude = Key("LatInterval", InvalidAndIgnored).angle(OldAngle::Latitude, kWholeRounding);
    const Key longitude = Key("LonInterval", InvalidAndIgnored).angle(OldAngle::Longitude, kWholeRounding);
    def.setInterval(LATITUDE, io.angle(latitude, def.getInterval(LATITUDE)));
    def.setInterval(LONGITUDE, io.angle(longitude.as(Role::Reports), def.getInterval(LONGITUDE)));
    def.setLength(io.millimetres("Length", def.getLength()));
    return io.status();
}

/// Standard and small-craft neatline labels have a font and a colour for each section, other labels one of each.
template <class Io>
long labelGroup(Io io, ORVENGeogBorderLabelDef& def, bool hasSectionFonts) {
    using BORDER_ENUM::DEGREES;
    io.check(outputGroup(io.group(), def));
    if (hasSectionFonts) {
        for (const auto section : BORDER_ENUM::kAllSections) {
            def.setFont(section, io.font(Key(kSectionFonts[section]).as(Role::Counts), def.getFont(section)));
        }
        for (const auto section : BORDER_ENUM::kAllSections) {
            def.setFont(section, io.colour(Key(kSectionColours[section]).as(Role::Counts), def.getFont(section)));
        }
        def.setPrecision(io.leadingInteger(Key("DecimalDigts").as(Role::Counts), def.getPrecision()));
    } else {
        // Written colour first; read font first, since a font comes with a colour of its own.
        def.setFont(DEGREES, io.colouredFont(Key("Colour").as(Role::Counts), Key("Font").as(Role::Counts),
                                             def.getFont(DEGREES)));
        // Written here, and read by the corner labels on their own.
        if (io.holds(true, false)) io.integer("DecimalDigts", def.getPrecision());
    }
    const long format = io.leadingInteger(Key("LabelFormat").as(Role::Counts), def.getLabelFormat().getFormat());
    if (io.took()) def.setLabelFormat(labelFormatOf(format));
    def.setLeadingZeros(io.trueOrFalse(Key("LeadingZeros").as(Role::Counts), def.isLeadingZeros()));
    def.setTrailingZeros(io.trueOrFalse(Key("TrailingZeros").as(Role::Counts), def.isTrailingZeros()));
    return io.status();
}

// The elements

template <class Io>
long pictureFrame(Io style, ORVENGeogBorderPicFrameDef& def) {
    Io io = style.subSection("PictureFrame");
    io.check(lineGroup(io.group(), def));
    def.setMinDistFromNeatline(io.millimetres(Key("MinDistFromNeatline", NoValue, InvalidValue).as(Role::Reports),
                                              def.getMinDistFromNeatline()));
    def.setUseCover(io.flag(Key("UseCoverRefPF", NoValue).from(2.3), def.useCover()));
    return io.status();
}

/// The standard kind's, with its frames.
template <class Io>
long neatline(Io style, ORVENGeogBorderNeatlineDef& def) {
    Io io = style.subSection("Neatline");
    io.check(lineGroup(io.group(), def));
    const long frames = std::min(io.integer(Key("NumberOfFrames").note(" !1:full tick frame,2:full & half tick frames"),
                                            std::min(def.getNumOfFrames(), 2L)),
                                 2L);
    if (io.took()) def.setNumOfFrames(frames);
    // Offsets are written for frames, and read where the line keys were.
    if (io.holds(frames > 0, io.status() != status::kFailed)) {
        def.setFrameOffsets(io.frameOffsets("FrameOffsets", def.getFrameOffsets()));
        const long count = def.getNumOfFrames();
        if (io.took() && (count < 0 || count > static_cast<long>(def.getFrameOffsets().size()))) {
            def.setNumOfFrames(2);
        }
    }
    return io.status();
}

/// The arctic and small-craft kinds', which have no frames.
template <class Io>
long frameLessNeatline(Io style, ORVENGeogBorderNeatlineDef& def) {
    Io io = style.subSection("Neatline");
    io.check(lineGroup(io.group(), def));
    if (io.holds(false, true)) def.setNumOfFrames(0);
    return io.status();
}

template <class Io>
long dicing(Io style, ORVENGeogBorderDicingDef& def) {
    Io io = style.subSection("Dicing");
    io.check(lineGroup(io.group(), def));
    def.setInterval(LATITUDE, io.angle(Key("LatInterval", NoValue, MisspeltValue), def.getInterval(LATITUDE)));
    def.setInterval(LONGITUDE, io.angle(Key("LonInterval", NoValue, InvalidValue), def.getInterval(LONGITUDE)));
    def.setPlacement(LATITUDE, io.word("LatitudePlacement", kExactlyTrue, def.getPlacement(LATITUDE)));
    def.setPlacement(LONGITUDE, io.word("LongitudePlacement", kExactlyTrue, def.getPlacement(LONGITUDE)));
    return io.status();
}

template <class Io>
long tickCollection(Io style, ORVENGeogBorderTickDefCol& ticks) {
    Io io = style.subSection("TickCollection");
    ticks.enable(io.flag("Output", ticks.isEnabled()));
    ticks.setHalfTickAdjToGrat(io.flag("AdjacentToGraticule", ticks.halfTickAdjToGrat));
    return io.status();
}

template <class Io>
long tick(Io style, BORDER_ENUM::TICK_TYPE type, ORVENGeogBorderTickDef& def) {
    Io io = style.subSection(legacy::kTickBlocks[type]);
    io.check(tickGroup(io.group(), def));
    return io.status();
}

/// The picture-frame ticks also tell whether the collection's are extended.
template <class Io>
long pictureFrameTicks(Io style, ORVENGeogBorderTickDef& def, ORVENGeogBorderTickDefCol& ticks) {
    Io io = style.subSection(legacy::kTickBlocks[BORDER_ENUM::PIC_FRAME_TICK]);
    io.check(tickGroup(io.group(), def));
    ticks.setExtendPicTick(io.flag(Key("ExtendPictureFrameTicks").from(2.3), ticks.extendPicTick()));
    return io.status();
}

/// "HalfTicks" with an "AdjacentToGraticule" of its own.
template <class Io>
long standardHalfTicks(Io style, ORVENGeogBorderTickDef& def, bool& adjacentToGraticule) {
    Io io = style.subSection(legacy::kTickBlocks[BORDER_ENUM::HALF_TICK]);
    io.check(tickGroup(io.group(), def));
    adjacentToGraticule = io.flag("AdjacentToGraticule", adjacentToGraticule);
    return io.status();
}

template <class Io>
long graticule(Io style, ORVENGeogBorderGratDef& def) {
    Io io = style.subSection("Graticule");
    io.check(lineGroup(io.group(), def));
    const Key interval("", NoValue, ErrorStatus);
    def.setInterval(LATITUDE, io.angle(interval.named("LatInterval"), def.getInterval(LATITUDE)));
    def.setInterval(LONGITUDE, io.angle(interval.named("LonInterval"), def.getInterval(LONGITUDE)));
    def.setPeckedInterval(LATITUDE, io.angle(interval.named("PeckedLatInterval"), def.getPeckedInterval(LATITUDE)));
    def.setPeckedInterval(LONGITUDE, io.angle(interval.named("PeckedLonInterval"), def.getPeckedInterval(LONGITUDE)));
    def.setPeckLength(io.millimetres(Key("PeckLength", NoValue, ErrorStatus), def.getPeckLength()));
    def.enablePeckedGrat(io.flag("UsePeckedLines", def.isPeckedGratEnabled()));
    def.enableFullGrat(io.flag("UseFullLines", def.isFullGratEnabled()));
    return io.status();
}

template <class Io>
long standardNeatlineLabels(Io style, ORVENGeogStandardBorderNeatlineLabelDef& def) {
    Io io = style.subSection("NeatlineLabels");
    // The label keys don't count here: the block replaces the style's unless its last interval fails.
    labelGroup(io.group(), def, true);
    const Key latitude = Key("", InvalidAndIgnored).angle(OldAngle::Latitude, kFineRounding);
    const Key longitude = latitude.angle(OldAngle::Longitude, kFineRounding);
    def.setInterval(LATITUDE, io.angle(latitude.named("LatInterval"), def.getInterval(LATITUDE)));
    def.setInterval(LONGITUDE, io.angle(longitude.named("LonInterval"), def.getInterval(LONGITUDE)));
    def.setFullLabelInterval(LATITUDE,
                             io.angle(latitude.named("FullLabelLatInterval"), def.getFullLabelInterval(LATITUDE)));
    def.setFullLabelInterval(LONGITUDE, io.angle(longitude.named("FullLabelLonInterval").as(Role::Reports),
                                                 def.getFullLabelInterval(LONGITUDE)));
    def.setOffsetFromNeatline(io.millimetres("OffsetFromNeatline", def.getOffsetFromNeatline()));
    def.setOffsetReferenceId(io.word(Key("OffsetReference").from(2.3), kOffsetReferences, def.getOffsetReferenceId()));
    def.setMargin(io.millimetres(Key("PictFrameMargin").from(2.3), def.getMargin()));
    def.enableHemiMarks(LATITUDE, io.flag("AppendLatHemisphereMarks", def.areHemiMarksEnabled(LATITUDE)));
    def.enableHemiMarks(LONGITUDE, io.flag("AppendLonHemisphereMarks", def.areHemiMarksEnabled(LONGITUDE)));
    def.enableFullLabels(!io.flag("Compressed", !def.areFullLabelsEnabled()));
    return io.status();
}

template <class Io>
long arcticNeatlineLabels(Io style, ORVENGeogArcticBorderNeatlineLabelDef& def) {
    Io io = style.subSection("NeatlineLabels");
    io.check(labelGroup(io.group(), def, false));
    for (const auto type : {LATITUDE, LONGITUDE}) {
        const bool isLatitude = type == LATITUDE;
        def.enableLabelInside(type, io.flag(isLatitude ? "PlaceLatitudeLabelInside" : "PlaceLongitudeLabelInside",
                                            def.isLabelInside(type)));
        def.enableLabelAlongLine(type,
                                 io.flag(isLatitude ? "PlaceLatitudeLabelAlongLine" : "PlaceLongitudeLabelAlongLine",
                                         def.isLabelAlongLine(type)));
        def.setLabelSections(
            type, io.sections(isLatitude ? "LatitudeLabelSectionsRequired" : "LongitudeLabelSectionsRequired",
                              def.getLabelSections(type)));
    }
    return io.status();
}

template <class Io>
long stripNeatlineLabels(Io style, ORVENGeogStripBorderNeatlineLabelDef& def) {
    Io io = style.subSection("NeatlineLabels");
    io.check(labelGroup(io.group(), def, true));
    def.setOffsetFromNeatline(io.millimetres("OffsetFromNeatline", def.getOffsetFromNeatline()));
    def.setLabelSectionsRequired(io.sections("LabelSectionsRequired", def.getLabelSectionsRequired()));
    return io.status();
}

template <class Io>
long cornerLabels(Io style, ORVENGeogBorderCornerLabelDef& def) {
    Io io = style.subSection("CornerLabels");
    io.check(labelGroup(io.group(), def, false));
    io.corners("Corners", def);
    // An offset that is absent or no number is the font's own.
    const double fontSize = def.getFont(BORDER_ENUM::DEGREES).getSize();
    def.setTouchOffset(io.real("TouchOffset", def.getTouchOffset(), 2.5 * fontSize));
    def.setNeatlineOffset(io.real("NealineOffset", def.getNeatlineOffset(), 0.5 * fontSize));
    def.setRoundRule(io.word("CornerRoundRule", kRoundRules, def.getRoundRule()));
    // The label keys wrote it.
    if (io.holds(false, true)) {
        def.setPrecision(io.wholeNumber(Key("DecimalDigts", Silent, Silent).as(Role::Reports), def.getPrecision()));
    }
    return io.status();
}

/// Written only when there are latitudes; a block without one keeps the style's own.
template <class Io>
long specialLatitudes(Io style, ORVENGeogBorderSpecialLatDef& def) {
    Io io = style.subSection("Special", def.getNumOfItems() > 0);
    io.check(lineGroup(io.group(), def));
    io.list("Latitude", def.getLatList(), legacy::kNamedLatitudes,
            [&](const char* text) { def.appendLatitude(text, ""); });
    if (io.holds(false, def.getNumOfItems() == 0)) io.check(status::kFailed);
    return io.status();
}

/// Nothing else is read when "Output" is absent. The colour is that of the font, or of a default font when the font
/// isn't read.
template <class Io>
long paperSizeLabel(Io style, CPaperSizeLabel& label) {
    Io io = style.subSection("PaperSizeLabel");
    label.enable(io.flag("Output", label.isEnabled()));
    if (!io.took()) return io.status();
    const Key quiet("", Silent, Silent);
    label.setHorOffset(io.real(quiet.named("OffsetHorizontal"), label.getHorOffset(), 0.0));
    label.setVertOffset(io.real(quiet.named("OffsetVertical"), label.getVertOffset(), 0.0));
    label.setFont(io.font(quiet.named("Font"), label.getFont()));
    const ORVENFont2 coloured = io.colour(quiet.named("Colour"), io.took() ? label.getFont() : ORVENFont2());
    if (io.took()) label.setFont(coloured);
    label.setLocation(io.word("Location", kLocations, label.getLocation()));
    label.setOrientation(io.word("Orientation", kOrientations, label.getOrientation()));
    label.setUnit(io.word("Units", kUnits, label.getUnit()));
    return io.status();
}

/// Index 0 of the pair has the meridians, 1 the parallels. Written only when one of them has a centre or a line; a
/// block without any of its keys keeps the style's own.
template <class Io>
long tickingLines(Io style, std::array<ORVENGeogBorderTickingLineDef, 2>& lines) {
    const auto hasContent = [](const ORVENGeogBorderTickingLineDef& def) {
        return !def.getCentreLine().isEmpty() || def.getNumOfItems() > 0;
    };
    Io io = style.subSection("TickingLines", hasContent(lines[0]) || hasContent(lines[1]));
    const bool isOn = io.flag(Key("Output").as(Role::Counts), lines[0].isEnabled() || lines[1].isEnabled());
    if (io.took()) {
        for (auto& def : lines) def.enable(isOn);
    }
    for (const auto type : {LATITUDE, LONGITUDE}) {
        const Key centre = Key(type == LATITUDE ? "CentreLatitude" : "CentreLongitude").as(Role::Counts);
        lines[type].setCentreLine(io.coordinate(centre, lines[type].getCentreLine()));
    }
    for (const auto type : {LATITUDE, LONGITUDE}) {
        io.list(Key(type == LATITUDE ? "Latitude" : "Longitude").as(Role::Counts), lines[type].getLineList(),
                legacy::kAsTheyStand, [&](const char* text) { lines[type].appendLine(text); });
    }
    return io.status();
}

/// Written for the arctic kind, and read by nothing.
template <class Io>
long neatlineMethod(Io style, long& method) {
    Io io = style.subSection("ClippingNeatlineMethods");
    method = io.integer(Key("NeatlineMethod", Silent, Silent), method);
    return io.status();
}

/// A block without either scale or the latitude limit keeps the style's own.
template <class Io>
long scope(Io style, ORVENGeogBorderStyleScope& scope) {
    Io io = style.subSection("Scope");
    scope.setLargestScale(io.real(Key("MinScale").as(Role::Counts), scope.getLargestScale()));
    scope.setSmallestScale(io.real(Key("MaxScale").as(Role::Counts), scope.getSmallestScale()));
    scope.setLatLimit(
        io.angle(Key("LatLimit", NoValue, InvalidValue).absolute().as(Role::CountsEvenInvalid), scope.getLatLimit()));
    io.projections("ValidProjections", scope);
    return io.status();
}

/// "TickCollection" and the four tick blocks of a standard style, which all give 0 or fail the style: the first
/// failure, or 0.
template <class Io>
long standardTicks(Io style, ORVENGeogBorderTickDefCol& ticks) {
    using namespace BORDER_ENUM;
    const long results[] = {tickCollection(style, ticks), tick(style, HALF_TICK, ticks.halfTickDef),
                            tick(style, FULL_TICK, ticks.fullTickDef), tick(style, EXTENDED_TICK, ticks.extTickDef),
                            pictureFrameTicks(style, ticks.picFrameTickDef, ticks)};
    for (const long result : results) {
        if (result > 0) return result;
    }
    return status::kOk;
}

// The styles. `Io::element` hands each element the current definition to write, or a new one to read, which the
// reader then gives the style as `Handover` says. A reader's style status is the first element status above 0; else
// 0 when an element status is 0, and -1 otherwise. A style that a section leaves out of an element that is handed
// over only unless kept takes it from the style before.

/// The picture frame and the neatline of the arctic and small-craft kinds.
template <class Io, class Style>
void frameLessStart(Io& io, Style& style) {
    io.element(style.getPicFrameDef(), pictureFrame<Io>, [&](const auto& def) { style.setPicFrameDef(def); });
    io.element(style.getNeatlineDef(), frameLessNeatline<Io>, [&](const auto& def) { style.setNeatlineDef(def); });
}

/// A style has the special latitudes of its own block or none, whatever the style before it had.
template <class Io, class Style>
void specialLatitudesOf(Io& io, Style& style) {
    io.element(
        style.getSpecialLatDef(), specialLatitudes<Io>, [&](const auto& def) { style.setSpecialLatDef(def); },
        Handover::UnlessKeptAsNone);
}

/// `Style` is a const ORVENGeogStandardBorderStyle for the writer, which never sets.
template <class Io, class Style>
long standardStyle(Io io, Style& style) {
    using namespace BORDER_ENUM;
    io.element(style.getPicFrameDef(), pictureFrame<Io>, [&](const auto& def) { style.setPicFrameDef(def); });
    io.element(style.getNeatlineDef(), neatline<Io>, [&](const auto& def) { style.setNeatlineDef(def); });
    io.element(style.getDicingDef(), dicing<Io>, [&](const auto& def) { style.setDicingDef(def); });
    io.element(style.getTickDefCol(), standardTicks<Io>, [&](const auto& ticks) { style.setTickDefCol(ticks); });
    io.element(style.getGratDef(), graticule<Io>, [&](const auto& def) { style.setGratDef(def); });
    io.element(style.getNeatLabelDef(BOTTOM), standardNeatlineLabels<Io>, [&](const auto& def) {
        for (const auto edge : kAllEdges) style.setNeatLabelDef(edge, def);
    });
    io.element(style.getCornerLabelDef(SW), cornerLabels<Io>, [&](const auto& def) {
        for (const auto corner : kAllCorners) style.setCornerLabelDef(corner, def);
    });
    specialLatitudesOf(io, style);
    io.element(style.getPaperSizeLabel(), paperSizeLabel<Io>,
               [&](const auto& label) { style.setPaperSizeLabel(label); });
    return io.status();
}

/// `Style` is a const ORVENGeogArcticBorderStyle for the writer, which never sets.
template <class Io, class Style>
long arcticStyle(Io io, Style& style) {
    using namespace BORDER_ENUM;
    frameLessStart(io, style);
    io.element(
        style.getTickDefCol(), tickCollection<Io>, [](const auto&) {}, Handover::NotRead);
    for (const auto type : {HALF_TICK, FULL_TICK, EXTENDED_TICK}) {
        io.element(
            style.getTickDefCol()[type], [type](Io block, auto& def) { return tick(block, type, def); },
            [&](const auto& def) { style.setTickDef(type, def); });
    }
    io.element(style.getGratDef(), graticule<Io>, [&](const auto& def) { style.setGratDef(def); });
    io.element(style.getNeatLabelDef(), arcticNeatlineLabels<Io>, [&](const auto& def) { style.setNeatLabelDef(def); });
    specialLatitudesOf(io, style);
    // Nor do ticking lines carry over.
    const std::array<ORVENGeogBorderTickingLineDef, 2> lines = {style.getTickingLineDef(LONGITUDE),
                                                                style.getTickingLineDef(LATITUDE)};
    io.element(
        lines, tickingLines<Io>,
        [&](const auto& read) {
            for (const auto type : kHemisphereTypes) style.setTickingLineDef(type, read[type]);
        },
        Handover::UnlessKeptAsNone);
    io.element(
        style.getNeatlineMethod(), neatlineMethod<Io>, [](const auto&) {}, Handover::NotRead);
    return io.status();
}

/// `Style` is a const ORVENGeogStripBorderStyle for the writer, which never sets.
template <class Io, class Style>
long stripStyle(Io io, Style& style) {
    frameLessStart(io, style);
    io.element(style.getGratDef(), graticule<Io>, [&](const auto& def) { style.setGratDef(def); });
    io.element(style.getNeatLabelDef(), stripNeatlineLabels<Io>, [&](const auto& def) { style.setNeatLabelDef(def); });
    specialLatitudesOf(io, style);
    return io.status();
}

}  // namespace orven::border_legacy
