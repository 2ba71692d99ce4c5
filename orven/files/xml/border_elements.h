/*
 * Walks through a Style element and its record side by side, so that the same calls define what is
 * written and what is read. The entry is style, which handles the parts that all kinds share and
 * picks elementsOfKind by the type of the record. Each part gets an Io of its own, so when
 * reading, a failure in it counts for the parent only where its result is checked or returned. A
 * writer adds the elements in the order of the calls. The record needs usable values before it is
 * read into, since they stay where a child fails.
 */
#pragma once

#include "orven/files/xml/cursor.h"
#include "orven/model/styles/records.h"

/// The layout of a "Style" of the XML border definition file, written once for reading and for writing.
///
/// `Io` stands for one element. Each of its operations takes a value and gives one back: a writer adds the value as a
/// child and returns it, and a reader returns what the child holds, or the value given when it fails. The first failure
/// sticks, and every function here returns it; only `laxNumber` reads a text that is no number as the value given,
/// without failing. A failure that a function passes over is one that the reader forgives;
/// a writer's failures stick for the whole file.
namespace orven::border_xml {

using BORDER_ENUM::BORDER_CORNER, BORDER_ENUM::BORDER_EDGE, BORDER_ENUM::BORDER_ROUND_RULE;
using BORDER_ENUM::HEMISPHERE_TYPE, BORDER_ENUM::LABEL_SECTION, BORDER_ENUM::OFFSET_REFERENCE;
using enum BORDER_CORNER;
using enum BORDER_EDGE;
using enum BORDER_ROUND_RULE;
using enum HEMISPHERE_TYPE;
using enum LABEL_SECTION;
using enum OFFSET_REFERENCE;

// The file holds the method as a digit, but it is looked up as a word, so a text such as 2 has no
// match instead of becoming a value outside the two.
inline constexpr Word<long> kNeatlineMethods[] = {{"1", ORVENGeogBorderStyle::CURVED_NEATLINE},
                                                  {"0", ORVENGeogBorderStyle::STRAIGHT_NEATLINE}};
inline constexpr Word<BORDER_ROUND_RULE> kRoundRules[] = {
    {"RoundOut", ROUND_OUT}, {"RoundIn", ROUND_IN}, {"RoundNearest", ROUND_NEAREST}};
// These words serve twice: cornerLabels has a flag element named after each, while paperSizeLabel
// looks for one of them as the text of Location.
inline constexpr Word<BORDER_CORNER> kCorners[] = {{"NW", NW}, {"NE", NE}, {"SW", SW}, {"SE", SE}};
inline constexpr Word<CPaperSizeLabel::Units> kUnits[] = {{"Inches", CPaperSizeLabel::INCHES},
                                                          {"Millimeters", CPaperSizeLabel::MILLIMETERS}};
inline constexpr Word<LABEL_SECTION> kFonts[] = {
    {"DegreeFont", DEGREES}, {"MinuteFont", MINUTES}, {"SecondFont", SECONDS}, {"HemisphereFont", HEMISPHERE}};

// The last entry of these two pairs the word for an unknown value with the value of an unknown word.
inline constexpr Word<ORVENCoordUtil::LATLON> kFormats[] = {{"DEG", ORVENCoordUtil::DEG},
                                                            {"DEGMIN", ORVENCoordUtil::DEG_MIN},
                                                            {"DEGMINSEC", ORVENCoordUtil::DEG_MIN_SEC},
                                                            {"", ORVENCoordUtil::DEG_MIN_SEC}};
// An unknown word reads as FROM_NEATLINE, while an unknown value is written as the word for
// between the neatline and the frame. The first two entries have to stay ahead of the last, since
// each half of it occurs in one of them as well.
inline constexpr Word<OFFSET_REFERENCE> kOffsetReferences[] = {
    {"LabelReferenceFromNeatline", FROM_NEATLINE},
    {"LabelReferenceBetweenNeatlineAndPictureFrame", BETWEEN_NEATLINE_AND_FRAME},
    {"LabelReferenceBetweenNeatlineAndPictureFrame", FROM_NEATLINE}};

/// Gives the pen's status, which only some elements insist on.
template <class Io>
long switchAndPen(Io& io, ORVENGeogBorderLineDef& def) {
    def.enable(io.flag("ENABLED", def.isEnabled()));
    ORVENPen pen = def.getPen();
    // The pen is read into a copy that goes back whatever the status, so what was read before a
    // failure is kept. The status is returned and not checked here: pictureFrame and graticule
    // pass it to check, while neatline, dicing and tick drop it.
    const long result = io.pen(pen);
    def.setPen(pen);
    return result;
}

template <class Io, class Def>
void interval(Io& io, Def& def, HEMISPHERE_TYPE type) {
    def.setInterval(type, io.number(type == LATITUDE ? "LatInterval" : "LonInterval", def.getInterval(type)));
}

template <class Io>
long pictureFrame(Io io, ORVENGeogBorderPicFrameDef& def) {
    io.check(switchAndPen(io, def));
    // This comes after the switch and the pen, so only the two elements below are freed from their
    // order; graticule and style call it first.
    io.inAnyOrder();
    def.setMinDistFromNeatline(io.number("MinDistFromNeatline", def.getMinDistFromNeatline()));
    def.setUseCover(io.flag("UseCoverRef", def.useCover()));
    return io.status();
}

template <class Io>
long neatline(Io io, ORVENGeogBorderNeatlineDef& def) {
    switchAndPen(io, def);
    def.setNumOfFrames(io.number("NumberOfFrames", def.getNumOfFrames()));
    // A braced list is evaluated from left to right, so Frame1Offset is handled before
    // Frame2Offset; as two ordinary arguments they could come in either order. Both are handled
    // whatever the number of frames, and index 0 goes with Frame1Offset.
    def.setFrameOffsets(
        {io.number("Frame1Offset", def.getFrameOffset(0)), io.number("Frame2Offset", def.getFrameOffset(1))});
    return io.status();
}

template <class Io>
long dicing(Io io, ORVENGeogBorderDicingDef& def) {
    switchAndPen(io, def);
    interval(io, def, LATITUDE);
    interval(io, def, LONGITUDE);
    // The placements have the longitude first, though the intervals above have the latitude first;
    // written files follow these calls.
    def.setPlacement(LONGITUDE, io.flag("LongitudePlacement", def.getPlacement(LONGITUDE)));
    def.setPlacement(LATITUDE, io.flag("LatitudePlacement", def.getPlacement(LATITUDE)));
    return io.status();
}

template <class Io>
long tick(Io io, ORVENGeogBorderTickDef& def) {
    switchAndPen(io, def);
    interval(io, def, LONGITUDE);
    interval(io, def, LATITUDE);
    def.setLength(io.number("TickLength", def.getLength()));
    return io.status();
}

template <class Io>
long tickCollection(Io io, ORVENGeogBorderTickDefCol& ticks, ORVENGeogBorderStyle::STYLE_TYPE kind) {
    ticks.enable(io.flag("ENABLED", ticks.isEnabled()));
    ticks.setHalfTickAdjToGrat(io.flag("AdjacentToGraticule", ticks.halfTickAdjToGrat));
    ticks.setExtendPicTick(io.flag("ExtendPictureFrameTicks", ticks.extendPicTick()));
    io.check(tick(io.child("HalfTicks"), ticks.halfTickDef));
    io.check(tick(io.child("FullTicks"), ticks.fullTickDef));
    io.check(tick(io.child("ExtendedTicks"), ticks.extTickDef));
    // Only a record of the standard type has this child. For another type picFrameTickDef keeps
    // its values, so the record's styleType must be right before the reader comes here.
    if (kind == ORVENGeogBorderStyle::STANDARD) io.check(tick(io.child("PictureFrameTicks"), ticks.picFrameTickDef));
    return io.status();
}

template <class Io>
long graticule(Io io, ORVENGeogBorderGratDef& def) {
    io.inAnyOrder();
    io.check(switchAndPen(io, def));
    interval(io, def, LATITUDE);
    interval(io, def, LONGITUDE);
    // Stored files spell them so.
    def.setPeckedInterval(LATITUDE, io.number("PeckedLatINterval", def.getPeckedInterval(LATITUDE)));
    def.setPeckedInterval(LONGITUDE, io.number("PeckedLonINterval", def.getPeckedInterval(LONGITUDE)));
    def.setPeckLength(io.number("PeckedLength", def.getPeckLength()));
    def.enablePeckedGrat(io.flag("UsePeckedLines", def.isPeckedGratEnabled()));
    def.enableFullGrat(io.flag("UseFullLines", def.isFullGratEnabled()));
    return io.status();
}

template <class Io>
long labelFormat(Io io, ORVENGeogBorderLabelDef& def) {
    for (const auto& [name, section] : kFonts) def.setFont(section, io.font(name, def.getFont(section)));
    // A format of DEG_MIN is written as DEGMIN, and a word that the table doesn't have reads as
    // DEG_MIN_SEC.
    def.setLabelFormat(io.word("FormatDMS", kFormats, def.getLabelFormat().getFormat()));
    def.setLeadingZeros(io.flag("LeadingZeros", def.isLeadingZeros()));
    def.setTrailingZeros(io.flag("TrailingZeros", def.isTrailingZeros()));
    def.setPrecision(io.number("Precision", def.getPrecision()));
    return io.status();
}

template <class Io>
long cornerLabels(Io io, ORVENGeogBorderCornerLabelDef& def) {
    def.enable(io.flag("ENABLED", def.isEnabled()));
    io.check(labelFormat(io.child("Format"), def));
    def.setLabelPosition(io.position(def.getLabelPosition()));
    def.setRoundRule(io.word("CornerRoundRule", kRoundRules, def.getRoundRule()));
    Io corners = io.nextChild("EnabledCorners");
    for (const auto& [name, corner] : kCorners) {
        if (corners.flag(name, def.isCornerEnabled(corner))) def.enableCorner(corner);
    }
    return corners.status();
}

template <class Io>
long paperSizeLabel(Io io, CPaperSizeLabel& label) {
    label.enable(io.flag("ENABLED", label.isEnabled()));
    label.setFont(io.font("Font", label.getFont()));
    label.setLabelPosition(io.position(label.getLabelPosition()));
    io.check(labelFormat(io.child("Format"), label));
    label.setUnit(io.word("Units", kUnits, label.getUnit()));
    label.setLocation(io.word("Location", kCorners, label.getLocation()));
    return io.status();
}

/// What the neatline labels of all kinds have.
template <class Io>
long neatlineLabels(Io io, ORVENGeogBorderLabelDef& def) {
    def.enable(io.flag("ENABLED", def.isEnabled()));
    // The status of the format is dropped, so a bad format doesn't fail these labels when reading,
    // whereas paperSizeLabel checks it.
    labelFormat(io.child("Format"), def);
    def.setLabelPosition(io.position(def.getLabelPosition()));
    return io.status();
}

template <class Io>
long standardNeatlineLabels(Io io, ORVENGeogStandardBorderNeatlineLabelDef& def) {
    // The common part works on its own copy of io and its result is dropped, so when reading, a
    // failure there doesn't fail the labels of a standard border.
    neatlineLabels(io, def);
    def.enableFullLabels(io.flag("FullLabelsEnabled", def.areFullLabelsEnabled()));
    def.enableHemiMarks(LATITUDE, io.flag("AppendNSHemisphere", def.areHemiMarksEnabled(LATITUDE)));
    def.enableHemiMarks(LONGITUDE, io.flag("AppendEWHemisphere", def.areHemiMarksEnabled(LONGITUDE)));
    // Of the numbers here only the margin fails the labels.
    def.setInterval(LATITUDE, io.laxNumber("LatInterval", def.getInterval(LATITUDE)));
    def.setInterval(LONGITUDE, io.laxNumber("LonInterval", def.getInterval(LONGITUDE)));
    def.setFullLabelInterval(LATITUDE, io.laxNumber("FullLabelLatInterval", def.getFullLabelInterval(LATITUDE)));
    def.setFullLabelInterval(LONGITUDE, io.laxNumber("FullLabelLonInterval", def.getFullLabelInterval(LONGITUDE)));
    def.setOffsetReferenceId(io.word("OffsetReferencePoint", kOffsetReferences, def.getOffsetReferenceId()));
    def.setMargin(io.number("PictureFrameMargin", def.getMargin()));
    return io.status();
}

template <class Io>
long elementsOfKind(Io io, ORVENStdBorderDefinition& record) {
    auto& corners = record.cornerLabelDefs;
    auto& edges = record.neatLabelDefs;
    io.check(dicing(io.child("Dicing"), record.dicingDef));
    io.check(tickCollection(io.child("TickCollection"), record.tickDefCol, record.styleType));
    io.check(cornerLabels(io.child("CornerLabels"), corners[SW]));
    // An earlier failure has to leave here, or kBadStyleContent from the next line would take its
    // place. That status stands for whatever went wrong in the paper size label.
    if (io.status()) return io.status();
    if (paperSizeLabel(io.child("PaperSizeLabel"), record.paperSizeLabel)) return status::kBadStyleContent;
    io.check(standardNeatlineLabels(io.child("NeatlineLabels"), edges[BOTTOM]));

    // The file holds labels for one corner and one edge only, and SW and BOTTOM stand for the
    // rest. The copies must therefore come after both are read, and they overwrite what the record
    // had for the others, when writing as well.
    for (const BORDER_CORNER corner : {NW, NE, SE}) corners[corner] = corners[SW];
    for (const BORDER_EDGE edge : {LEFT, TOP, RIGHT}) edges[edge] = edges[BOTTOM];
    return io.status();
}

template <class Io>
long elementsOfKind(Io io, ORVENStripBorderDefinition& record) {
    return neatlineLabels(io.child("NeatlineLabels"), record.neatLabelDef);
}

template <class Io>
long elementsOfKind(Io io, ORVENArcticBorderDefinition& record) {
    io.check(tickCollection(io.child("TickCollection"), record.tickDefCol, record.styleType));
    // The layout of the ticking lines is left to Io, and no status is taken from them here.
    io.child("LatitudeTickLines").tickingLines(record.tickingLineDefs[LATITUDE]);
    io.child("LongitudeTickLines").tickingLines(record.tickingLineDefs[LONGITUDE]);
    return neatlineLabels(io.child("NeatlineLabels"), record.neatLabelDef);
}

/// All that follows a style's key and kind. `Io::contentFault` gives the status to report for the elements whose own
/// is not passed on.
template <class Io, class Record>
long style(Io io, Record& record) {
    io.inAnyOrder();
    // The picture frame and the graticule report their own status, while the two parts between
    // them go through contentFault. A failure in any of the four ends the style, so nothing behind
    // it is handled.
    if (const long result = pictureFrame(io.child("PictureFrame"), record.picFrameDef)) return result;
    if (const long result = neatline(io.child("Neatline"), record.neatlineDef)) return Io::contentFault(result);
    if (const long result = elementsOfKind(io, record)) return Io::contentFault(result);
    if (const long result = graticule(io.child("Graticule"), record.gratDef)) return result;

    // The scope's status is held back so that the neatline method is handled even after a bad
    // scope. It reaches check only after the method, so a failure of the method counts as the
    // first.
    const long scopeResult = io.scope(record.styleScope);
    record.neatlineMethod = io.word("NeatlineMethod", kNeatlineMethods, record.neatlineMethod);
    io.check(scopeResult);
    return io.status();
}

}  // namespace orven::border_xml
