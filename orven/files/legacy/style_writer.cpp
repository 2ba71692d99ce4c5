// Writing the styles of a legacy border style file, in the order that older readers expect.

#include <ostream>

#include "orven/files/border_style_file.h"
#include "orven/files/coordinate_text.h"
#include "orven/files/legacy/style_words.h"

using namespace orven;

namespace {

/// Degrees in thousandths of an arc-second.
constexpr double kDegreesPerThousandth = 2.777777777777778e-7;

/// The name under which a special latitude is written, or its text.
std::string latitudeWord(std::string text) {
    for (const auto& named : legacy::kNamedLatitudes) {
        if (text == named.text) return named.name;
    }
    return text;
}

std::string asItStands(std::string text) { return text; }

}  // namespace

/// The key lines of a block, written in order. The first status that isn't 0 is kept; what follows it is written all
/// the same, since a failed file is never saved.
class ORVENGeogBorderStyleFile::Lines {
public:
    Lines(ORVENGeogBorderStyleFile& file, std::ostream& stream) : file_(file), stream_(stream) {}

    Lines& subSection(const char* name) { return also(file_.putSubSection(stream_, name)); }
    Lines& text(const char* key, const std::string& value) { return also(file_.putKeyValue(stream_, key, value)); }
    Lines& logical(const char* key, bool flag) {
        return encoded(key, [&](std::string& t) { return encodeLogical(flag, t); });
    }
    Lines& integer(const char* key, long number) {
        return encoded(key, [&](std::string& t) { return encodeInteger(number, t); });
    }
    Lines& real(const char* key, double number) {
        return encoded(key, [&](std::string& t) { return encodeReal(number, t); });
    }
    Lines& millimetres(const char* key, double length) {
        return encoded(key, [&](std::string& t) { return encodeMM(length, t); });
    }
    Lines& pen(const char* key, const ORVENPen& pen) {
        return encoded(key, [&](std::string& t) { return encodePen(pen, t); });
    }
    Lines& colour(const char* key, const ORVENColour& colour) {
        return encoded(key, [&](std::string& t) { return encodeColour(colour, t); });
    }
    Lines& font(const char* key, const ORVENFont2& font) {
        return encoded(key, [&](std::string& t) { return encodeFont(font, t); });
    }
    Lines& sections(const char* key, int sections) {
        return encoded(key, [&](std::string& t) { return encodeLabelSectionsRequired(sections, t); });
    }
    /// Nothing when there are no offsets.
    Lines& frameOffsets(const char* key, const ORVENArray<double>& offsets) {
        return offsets.empty() ? *this : encoded(key, [&](std::string& t) { return encodeFrameOffsets(offsets, t); });
    }
    /// In decimal degrees.
    Lines& angle(const char* key, long interval) {
        ORVENUString degrees;
        return also(degrees.formatPattern(static_cast<double>(interval) * kDegreesPerThousandth, "0.##########"))
            .text(key, degrees.utf8());
    }
    /// The texts joined by ",", each in its word, when there are any. A text with a "," of its own would be split on
    /// reading, so it is refused; a coordinate has its decimal separator written as ".".
    template <class Word>
    Lines& list(const char* key, const ORVENSList<ORVENUString*>& texts, Word word) {
        std::string joined;
        for (const ORVENUString* text : texts) {
            const std::string item = word(portableCoordinate(*text).utf8());
            if (item.find(',') != std::string::npos) return also(file_.refuse(key));
            if (!joined.empty()) joined += ',';
            joined += item;
        }
        return joined.empty() ? *this : text(key, joined);
    }
    Lines& also(long result) {
        if (!status_) status_ = result;
        return *this;
    }
    long status() const { return status_; }

private:
    /// A value that its encoder can't write, such as a number that is not finite, is refused like any other value that
    /// wouldn't read back.
    template <class Encode>
    Lines& encoded(const char* key, Encode encode) {
        std::string value;
        if (encode(value)) return also(file_.refuse(key));
        return text(key, value);
    }

    ORVENGeogBorderStyleFile& file_;
    std::ostream& stream_;
    long status_ = status::kOk;
};

long ORVENGeogBorderStyleFile::storeStyles(std::ostream& stream) {
    for (const ORVENGeogBorderStyle* style : styles_.getStyles()) {
        writing_ = "style \"" + style->getName() + "\"";
        long result = status::kFailed;
        if (style->isType(ORVENGeogBorderStyle::STANDARD)) {
            result = storeStandardStyle(stream, static_cast<const ORVENGeogStandardBorderStyle&>(*style), "Style");
        } else if (style->isType(ORVENGeogBorderStyle::STRIP)) {
            result = storeStripStyle(stream, static_cast<const ORVENGeogStripBorderStyle&>(*style), "Style");
        } else if (style->isType(ORVENGeogBorderStyle::ARCTIC)) {
            result = storeArcticStyle(stream, static_cast<const ORVENGeogArcticBorderStyle&>(*style), "Style");
        }
        if (!result) result = storeStyleScope(stream, style->getStyleScope());
        if (result) return result;
    }
    writing_.clear();
    return status::kOk;
}

long ORVENGeogBorderStyleFile::storeType(std::ostream& stream, ORVENGeogBorderStyle::STYLE_TYPE type) {
    return putKeyValue(stream, "Type", legacy::kStyleTypeNames[type]);
}

long ORVENGeogBorderStyleFile::storeHead(std::ostream& stream, const ORVENGeogBorderStyle& style, const char* section) {
    // A section without a name is passed over on reading.
    if (style.getName().isEmpty()) return refuse("Name");
    return Lines(*this, stream)
        .also(putSection(stream, section))
        .text("Name", style.getName().utf8())
        .also(storeType(stream, style.getStyleType()))
        .status();
}

long ORVENGeogBorderStyleFile::storeStandardStyle(std::ostream& stream, const ORVENGeogStandardBorderStyle& style,
                                                  const char* section) {
    Lines lines(*this, stream);
    lines.also(storeHead(stream, style, section))
        .also(storePicFrameDef(stream, style.getPicFrameDef()))
        .also(storeNeatlineDef(stream, style.getNeatlineDef()))
        .also(storeDicingDef(stream, style.getDicingDef()))
        .also(storeTickCol(stream, style.getTickDefCol()))
        .also(storeHalfTickDef(stream, style.getHalfTickDef()))
        .also(storeFullTickDef(stream, style.getFullTickDef()))
        .also(storeExtTickDef(stream, style.getExtTickDef()))
        .also(storePicFrameTickDef(stream, style.getPicFrameTickDef(), style.getTickDefCol()))
        .also(storeGratDef(stream, style.getGratDef()))
        .also(storeStandardNeatLabelDef(stream, style.getNeatLabelDef(BORDER_ENUM::BOTTOM)))
        .also(storeCornerLabelDef(stream, style.getCornerLabelDef(BORDER_ENUM::SW)))
        .also(storeSpecialLatitude(stream, style.getSpecialLatDef()))
        .also(storePaperSizeLabel(stream, style.getPaperSizeLabel()));
    stream << '\n';
    return lines.status();
}

long ORVENGeogBorderStyleFile::storeArcticStyle(std::ostream& stream, const ORVENGeogArcticBorderStyle& style,
                                                const char* section) {
    Lines lines(*this, stream);
    lines.also(storeHead(stream, style, section))
        .also(storePicFrameDef(stream, style.getPicFrameDef()))
        .also(storeArcticNeatlineDef(stream, style.getNeatlineDef()))
        .also(storeTickCol(stream, style.getTickDefCol()))
        .also(storeHalfTickDef(stream, style.getHalfTickDef()))
        .also(storeFullTickDef(stream, style.getFullTickDef()))
        .also(storeExtTickDef(stream, style.getExtTickDef()))
        .also(storeGratDef(stream, style.getGratDef()))
        .also(storeArcticNeatLabelDef(stream, style.getNeatLabelDef()))
        .also(storeSpecialLatitude(stream, style.getSpecialLatDef()))
        .also(storeTickingLines(
            stream, {style.getTickingLineDef(BORDER_ENUM::LONGITUDE), style.getTickingLineDef(BORDER_ENUM::LATITUDE)}))
        .also(storeNeatlineMethod(stream, style.getNeatlineMethod()));
    stream << '\n';
    return lines.status();
}

long ORVENGeogBorderStyleFile::storeStripStyle(std::ostream& stream, const ORVENGeogStripBorderStyle& style,
                                               const char* section) {
    Lines lines(*this, stream);
    lines.also(storeHead(stream, style, section))
        .also(storePicFrameDef(stream, style.getPicFrameDef()))
        .also(storeStripNeatlineDef(stream, style.getNeatlineDef()))
        .also(storeGratDef(stream, style.getGratDef()))
        .also(storeStripNeatLabelDef(stream, style.getNeatLabelDef()))
        .also(storeSpecialLatitude(stream, style.getSpecialLatDef()));
    stream << '\n';
    return lines.status();
}

long ORVENGeogBorderStyleFile::storeStyleScope(std::ostream& stream, const ORVENGeogBorderStyleScope& scope) {
    ORVENUString projections;
    scope.formatProj(projections);
    const long result = Lines(*this, stream)
                            .subSection("Scope")
                            .real("MinScale", scope.getLargestScale())
                            .real("MaxScale", scope.getSmallestScale())
                            .angle("LatLimit", scope.getLatLimit())
                            .text("ValidProjections", projections.utf8())
                            .status();
    stream << '\n';
    return result;
}

// The key groups

long ORVENGeogBorderStyleFile::storeDefCommonValues(std::ostream& stream, const ORVENGeogBorderDef& def) {
    return Lines(*this, stream).logical("Output", def.isEnabled()).status();
}

long ORVENGeogBorderStyleFile::storeLineDefCommonValues(std::ostream& stream, const ORVENGeogBorderLineDef& def) {
    return Lines(*this, stream)
        .also(storeDefCommonValues(stream, def))
        .colour("Colour", def.getColour())
        .pen("Pen", def.getPen())
        .status();
}

long ORVENGeogBorderStyleFile::storeTickDefCommonValues(std::ostream& stream, const ORVENGeogBorderTickDef& def) {
    return Lines(*this, stream)
        .also(storeLineDefCommonValues(stream, def))
        .angle("LatInterval", def.getInterval(BORDER_ENUM::LATITUDE))
        .angle("LonInterval", def.getInterval(BORDER_ENUM::LONGITUDE))
        .millimetres("Length", def.getLength())
        .status();
}

long ORVENGeogBorderStyleFile::storeLabelDefCommonValues(std::ostream& stream, const ORVENGeogBorderLabelDef& def,
                                                         bool hasSectionFonts) {
    Lines lines(*this, stream);
    lines.also(storeDefCommonValues(stream, def));
    if (hasSectionFonts) {
        lines.font("DegreeFont", def.getFont(BORDER_ENUM::DEGREES))
            .font("MinuteFont", def.getFont(BORDER_ENUM::MINUTES))
            .font("SecondFont", def.getFont(BORDER_ENUM::SECONDS))
            .font("HemisphereMarkFont", def.getFont(BORDER_ENUM::HEMISPHERE))
            .colour("DegreeColour", def.getColour(BORDER_ENUM::DEGREES))
            .colour("MinuteColour", def.getColour(BORDER_ENUM::MINUTES))
            .colour("SecondColour", def.getColour(BORDER_ENUM::SECONDS))
            .colour("HemisphereMarkColour", def.getColour(BORDER_ENUM::HEMISPHERE));
    } else {
        lines.colour("Colour", def.getColour(BORDER_ENUM::DEGREES)).font("Font", def.getFont(BORDER_ENUM::DEGREES));
    }
    const auto trueOrFalse = [](bool flag) { return flag ? "True" : "False"; };
    return lines.integer("DecimalDigts", def.getPrecision())
        .integer("LabelFormat", def.getLabelFormat().getFormat())
        .text("LeadingZeros", trueOrFalse(def.isLeadingZeros()))
        .text("TrailingZeros", trueOrFalse(def.isTrailingZeros()))
        .status();
}

// The elements

long ORVENGeogBorderStyleFile::storePicFrameDef(std::ostream& stream, const ORVENGeogBorderPicFrameDef& def) {
    return Lines(*this, stream)
        .subSection("PictureFrame")
        .also(storeLineDefCommonValues(stream, def))
        .millimetres("MinDistFromNeatline", def.getMinDistFromNeatline())
        .logical("UseCoverRefPF", def.useCover())
        .status();
}

long ORVENGeogBorderStyleFile::storeNeatlineDef(std::ostream& stream, const ORVENGeogBorderNeatlineDef& def) {
    const long frames = std::min(def.getNumOfFrames(), 2L);
    Lines lines(*this, stream);
    lines.subSection("Neatline")
        .also(storeLineDefCommonValues(stream, def))
        .text("NumberOfFrames", std::to_string(frames) + " !1:full tick frame,2:full & half tick frames");
    if (frames > 0) lines.frameOffsets("FrameOffsets", def.getFrameOffsets());
    return lines.status();
}

long ORVENGeogBorderStyleFile::storeArcticNeatlineDef(std::ostream& stream, const ORVENGeogBorderNeatlineDef& def) {
    return Lines(*this, stream).subSection("Neatline").also(storeLineDefCommonValues(stream, def)).status();
}

long ORVENGeogBorderStyleFile::storeDicingDef(std::ostream& stream, const ORVENGeogBorderDicingDef& def) {
    const auto trueOrFalse = [](bool flag) { return flag ? "True" : "False"; };
    return Lines(*this, stream)
        .subSection("Dicing")
        .also(storeLineDefCommonValues(stream, def))
        .angle("LatInterval", def.getInterval(BORDER_ENUM::LATITUDE))
        .angle("LonInterval", def.getInterval(BORDER_ENUM::LONGITUDE))
        .text("LatitudePlacement", trueOrFalse(def.getPlacement(BORDER_ENUM::LATITUDE)))
        .text("LongitudePlacement", trueOrFalse(def.getPlacement(BORDER_ENUM::LONGITUDE)))
        .status();
}

long ORVENGeogBorderStyleFile::storeTickCol(std::ostream& stream, const ORVENGeogBorderTickDefCol& ticks) {
    return Lines(*this, stream)
        .subSection("TickCollection")
        .logical("Output", ticks.isEnabled())
        .logical("AdjacentToGraticule", ticks.halfTickAdjToGrat)
        .status();
}

long ORVENGeogBorderStyleFile::storeHalfTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def) {
    return Lines(*this, stream)
        .subSection(legacy::kTickBlocks[BORDER_ENUM::HALF_TICK])
        .also(storeTickDefCommonValues(stream, def))
        .status();
}

long ORVENGeogBorderStyleFile::storeFullTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def) {
    return Lines(*this, stream)
        .subSection(legacy::kTickBlocks[BORDER_ENUM::FULL_TICK])
        .also(storeTickDefCommonValues(stream, def))
        .status();
}

long ORVENGeogBorderStyleFile::storeExtTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def) {
    return Lines(*this, stream)
        .subSection(legacy::kTickBlocks[BORDER_ENUM::EXTENDED_TICK])
        .also(storeTickDefCommonValues(stream, def))
        .status();
}

long ORVENGeogBorderStyleFile::storePicFrameTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def,
                                                    const ORVENGeogBorderTickDefCol& ticks) {
    return Lines(*this, stream)
        .subSection(legacy::kTickBlocks[BORDER_ENUM::PIC_FRAME_TICK])
        .also(storeTickDefCommonValues(stream, def))
        .logical("ExtendPictureFrameTicks", ticks.extendPicTick())
        .status();
}

long ORVENGeogBorderStyleFile::storeStandardHalfTickDef(std::ostream& stream, const ORVENGeogBorderTickDef& def,
                                                        bool adjacentToGraticule) {
    return Lines(*this, stream)
        .subSection(legacy::kTickBlocks[BORDER_ENUM::HALF_TICK])
        .also(storeTickDefCommonValues(stream, def))
        .logical("AdjacentToGraticule", adjacentToGraticule)
        .status();
}

long ORVENGeogBorderStyleFile::storeGratDef(std::ostream& stream, const ORVENGeogBorderGratDef& def) {
    return Lines(*this, stream)
        .subSection("Graticule")
        .also(storeLineDefCommonValues(stream, def))
        .angle("LatInterval", def.getInterval(BORDER_ENUM::LATITUDE))
        .angle("LonInterval", def.getInterval(BORDER_ENUM::LONGITUDE))
        .angle("PeckedLatInterval", def.getPeckedInterval(BORDER_ENUM::LATITUDE))
        .angle("PeckedLonInterval", def.getPeckedInterval(BORDER_ENUM::LONGITUDE))
        .millimetres("PeckLength", def.getPeckLength())
        .logical("UsePeckedLines", def.isPeckedGratEnabled())
        .logical("UseFullLines", def.isFullGratEnabled())
        .status();
}

long ORVENGeogBorderStyleFile::storeStandardNeatLabelDef(std::ostream& stream,
                                                         const ORVENGeogStandardBorderNeatlineLabelDef& def) {
    const bool isFromNeatline = def.getOffsetReferenceId() == BORDER_ENUM::FROM_NEATLINE;
    return Lines(*this, stream)
        .subSection("NeatlineLabels")
        .also(storeLabelDefCommonValues(stream, def, true))
        .angle("LatInterval", def.getInterval(BORDER_ENUM::LATITUDE))
        .angle("LonInterval", def.getInterval(BORDER_ENUM::LONGITUDE))
        .angle("FullLabelLatInterval", def.getFullLabelInterval(BORDER_ENUM::LATITUDE))
        .angle("FullLabelLonInterval", def.getFullLabelInterval(BORDER_ENUM::LONGITUDE))
        .millimetres("OffsetFromNeatline", def.getOffsetFromNeatline())
        .text("OffsetReference", isFromNeatline ? "Neatline Reference" : "Between Neatline Picture Frame")
        .millimetres("PictFrameMargin", def.getMargin())
        .logical("AppendLatHemisphereMarks", def.areHemiMarksEnabled(BORDER_ENUM::LATITUDE))
        .logical("AppendLonHemisphereMarks", def.areHemiMarksEnabled(BORDER_ENUM::LONGITUDE))
        .logical("Compressed", !def.areFullLabelsEnabled())
        .status();
}

long ORVENGeogBorderStyleFile::storeArcticNeatLabelDef(std::ostream& stream,
                                                       const ORVENGeogArcticBorderNeatlineLabelDef& def) {
    return Lines(*this, stream)
        .subSection("NeatlineLabels")
        .also(storeLabelDefCommonValues(stream, def, false))
        .logical("PlaceLatitudeLabelInside", def.isLabelInside(BORDER_ENUM::LATITUDE))
        .logical("PlaceLatitudeLabelAlongLine", def.isLabelAlongLine(BORDER_ENUM::LATITUDE))
        .sections("LatitudeLabelSectionsRequired", def.getLabelSections(BORDER_ENUM::LATITUDE))
        .logical("PlaceLongitudeLabelInside", def.isLabelInside(BORDER_ENUM::LONGITUDE))
        .logical("PlaceLongitudeLabelAlongLine", def.isLabelAlongLine(BORDER_ENUM::LONGITUDE))
        .sections("LongitudeLabelSectionsRequired", def.getLabelSections(BORDER_ENUM::LONGITUDE))
        .status();
}

long ORVENGeogBorderStyleFile::storeStripNeatLabelDef(std::ostream& stream,
                                                      const ORVENGeogStripBorderNeatlineLabelDef& def) {
    return Lines(*this, stream)
        .subSection("NeatlineLabels")
        .also(storeLabelDefCommonValues(stream, def, true))
        .millimetres("OffsetFromNeatline", def.getOffsetFromNeatline())
        .sections("LabelSectionsRequired", def.getLabelSectionsRequired())
        .status();
}

long ORVENGeogBorderStyleFile::storeCornerLabelDef(std::ostream& stream, const ORVENGeogBorderCornerLabelDef& def) {
    constexpr std::pair<BORDER_ENUM::BORDER_CORNER, const char*> kCornerNames[] = {{BORDER_ENUM::NE, "NECorner"},
                                                                                   {BORDER_ENUM::NW, "NWCorner"},
                                                                                   {BORDER_ENUM::SE, "SECorner"},
                                                                                   {BORDER_ENUM::SW, "SWCorner"}};
    std::string corners;
    for (const auto& [corner, name] : kCornerNames) {
        if (!def.isCornerEnabled(corner)) continue;
        if (!corners.empty()) corners += ", ";
        corners += name;
    }
    constexpr const char* kRules[] = {"Round Nearest", "Round Out", "Round In"};
    const int rule = def.getRoundRule();
    Lines lines(*this, stream);
    lines.subSection("CornerLabels").also(storeLabelDefCommonValues(stream, def, false));
    if (!corners.empty()) lines.text("Corners", corners);
    return lines.real("TouchOffset", def.getTouchOffset())
        .real("NealineOffset", def.getNeatlineOffset())
        .text("CornerRoundRule", kRules[rule >= 0 && rule <= 2 ? rule : 0])
        .status();
}

long ORVENGeogBorderStyleFile::storeSpecialLatitude(std::ostream& stream, const ORVENGeogBorderSpecialLatDef& def) {
    if (def.getNumOfItems() == 0) return status::kOk;
    return Lines(*this, stream)
        .subSection("Special")
        .also(storeLineDefCommonValues(stream, def))
        .list("Latitude", def.getLatList(), latitudeWord)
        .status();
}

long ORVENGeogBorderStyleFile::storePaperSizeLabel(std::ostream& stream, const CPaperSizeLabel& label) {
    return Lines(*this, stream)
        .subSection("PaperSizeLabel")
        .logical("Output", label.isEnabled())
        .real("OffsetHorizontal", label.getHorOffset())
        .real("OffsetVertical", label.getVertOffset())
        .font("Font", label.getFont())
        .colour("Colour", label.getFont().getColour())
        .text("Location", getLocationString(label.getLocation()))
        .text("Orientation", label.getOrientation() == CPaperSizeLabel::VERTICAL ? "Vertical" : "Horizontal")
        .text("Units", label.getUnit() == CPaperSizeLabel::INCHES ? "Inches" : "Millimeters")
        .status();
}

long ORVENGeogBorderStyleFile::storeTickingLines(std::ostream& stream,
                                                 const std::array<ORVENGeogBorderTickingLineDef, 2>& lines) {
    const auto hasContent = [](const ORVENGeogBorderTickingLineDef& def) {
        return !def.getCentreLine().isEmpty() || def.getNumOfItems() > 0;
    };
    if (!hasContent(lines[0]) && !hasContent(lines[1])) return status::kOk;

    Lines out(*this, stream);
    out.subSection("TickingLines").logical("Output", lines[0].isEnabled() || lines[1].isEnabled());
    for (const auto type : {BORDER_ENUM::LATITUDE, BORDER_ENUM::LONGITUDE}) {
        const ORVENUString& centre = lines[type].getCentreLine();
        if (!centre.isEmpty()) {
            out.text(type == BORDER_ENUM::LATITUDE ? "CentreLatitude" : "CentreLongitude",
                     portableCoordinate(centre).utf8());
        }
    }
    for (const auto type : {BORDER_ENUM::LATITUDE, BORDER_ENUM::LONGITUDE}) {
        out.list(type == BORDER_ENUM::LATITUDE ? "Latitude" : "Longitude", lines[type].getLineList(), asItStands);
    }
    return out.status();
}

long ORVENGeogBorderStyleFile::storeNeatlineMethod(std::ostream& stream, long method) {
    return Lines(*this, stream).subSection("ClippingNeatlineMethods").integer("NeatlineMethod", method).status();
}
