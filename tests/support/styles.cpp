/*
 * Builds one fully set border style of each kind for tests to store and compare. Each public
 * function starts its own Values and hands it by reference to the helpers, which draw lengths,
 * intervals, colours and fonts in the order of the calls. That order fixes every drawn number: a
 * call gives the same style each time, and an added draw shifts all that follow it.
 */
#include "tests/support/styles.h"

namespace orven::test {
namespace {

/// Values drawn from one counter, so that no two are alike.
class Values {
public:
    // Quarters are exact in binary, so a length can be compared without rounding: the third step
    // gives 0.75.
    double length() { return 0.25 * static_cast<double>(++count_); }
    long interval() { return (++count_) * 7 * kSecond + 250; }
    bool flag() { return (++count_ % 2) == 0; }
    // The cast wraps at 256: step 24 gives 264, hence 8, and the colour (8, 9, 10). As 11 and 256
    // share no factor, a colour comes back only after 256 steps.
    ORVENRGBColour colour() {
        const auto step = static_cast<unsigned char>(++count_ * 11);
        return ORVENRGBColour(step, static_cast<unsigned char>(step + 1), static_cast<unsigned char>(step + 2));
    }
    // Takes three steps, for the face, the size and the colour. Three is odd, so fonts drawn one
    // after another alternate between the two faces.
    ORVENFont2 font() {
        ORVENFont2 font(ORVENLogicalFont(++count_ % 2 ? "Liberation Serif" : "DejaVu Sans", "Bold"), length());
        font.setColour(colour());
        return font;
    }

private:
    long count_ = 0;
};

// Takes two steps, thickness and then colour: on a new counter 0.25 mm and (22, 23, 24).
void setLine(ORVENGeogBorderLineDef& def, Values& values) {
    def.enable(true);
    ORVENPen pen;
    pen.setThicknessMM(values.length());
    pen.setLineStyle(ORVENPen::DASH);
    pen.setCapStyle(ORVENPen::CAP_ROUND);
    pen.setColour(values.colour());
    def.setPen(pen);
}

// Takes five steps, two of them in setLine, so the lengths of ticks drawn in a row lie 5 * 0.25 =
// 1.25 apart.
ORVENGeogBorderTickDef tick(Values& values) {
    ORVENGeogBorderTickDef def;
    setLine(def, values);
    def.setInterval(BORDER_ENUM::LATITUDE, values.interval());
    def.setInterval(BORDER_ENUM::LONGITUDE, values.interval());
    def.setLength(values.length());
    return def;
}

/// Strip and arctic styles have no neatline frames.
ORVENGeogBorderNeatlineDef neatlineWithoutFrames(Values& values) {
    ORVENGeogBorderNeatlineDef def;
    setLine(def, values);
    def.setNumOfFrames(0);
    return def;
}

ORVENGeogBorderPicFrameDef picFrame(Values& values) {
    ORVENGeogBorderPicFrameDef def;
    setLine(def, values);
    def.setMinDistFromNeatline(values.length());
    def.setUseCover(true);
    return def;
}

ORVENGeogBorderGratDef graticule(Values& values) {
    ORVENGeogBorderGratDef def;
    setLine(def, values);
    for (const auto type : BORDER_ENUM::kHemisphereTypes) {
        def.setInterval(type, values.interval());
        def.setPeckedInterval(type, values.interval());
    }
    def.setPeckLength(values.length());
    def.enableFullGrat(true);
    def.enablePeckedGrat(true);
    return def;
}

ORVENGeogBorderSpecialLatDef specialLatitudes(Values& values) {
    ORVENGeogBorderSpecialLatDef def;
    setLine(def, values);
    // One latitude in each hemisphere, both with tenths of a second, so a lost sign or a cut-off
    // fraction shows.
    def.appendLatitude("66-33-19.6N", "");
    def.appendLatitude("45-30-00.5S", "");
    return def;
}

// For definitions with a font for each section. The caller adds what its own kind has besides;
// arctic labels are built without it.
template <class Def>
Def labels(Values& values) {
    Def def;
    def.enable(true);
    for (const auto section : BORDER_ENUM::kAllSections) def.setFont(section, values.font());
    def.setPrecision(1);
    def.setLabelFormat(ORVENCoordUtil::DEG_MIN);
    def.setLeadingZeros(true);
    def.setTrailingZeros(true);
    return def;
}

// Takes nothing from the counter, so it is the same for every style. The scales have fractions
// that a double holds exactly, and 75°30' shows a limit cut to whole degrees.
ORVENGeogBorderStyleScope scope() {
    ORVENGeogBorderStyleScope scope;
    scope.setLargestScale(5000.5);
    scope.setSmallestScale(250000.25);
    scope.setLatLimit(75 * kDegree + 30 * kMinute);
    scope.setAllProj(false);
    scope.setProjEnabled(ORVENProjectionKinds::MERCATOR, true);
    return scope;
}

template <class Style>
void setCommon(Style& style, const char* name, Values& values) {
    style.setName(name);
    style.setPicFrameDef(picFrame(values));
    style.setGratDef(graticule(values));
    style.setSpecialLatDef(specialLatitudes(values));
    style.setStyleScope(scope());
}

}  // namespace

ORVENGeogStandardBorderStyle offDefaultStandardStyle() {
    Values values;
    ORVENGeogStandardBorderStyle style;
    setCommon(style, "Harbour, 1:12 500", values);

    ORVENGeogBorderNeatlineDef neatline;
    setLine(neatline, values);
    neatline.setNumOfFrames(1);
    // Braces evaluate from left to right, so the negative offset is the larger in size by 0.25;
    // the opposite signs show a lost minus.
    neatline.setFrameOffsets({values.length(), -values.length()});
    style.setNeatlineDef(neatline);

    ORVENGeogBorderDicingDef dicing;
    setLine(dicing, values);
    dicing.setInterval(BORDER_ENUM::LATITUDE, values.interval());
    dicing.setInterval(BORDER_ENUM::LONGITUDE, values.interval());
    dicing.setPlacement(BORDER_ENUM::LATITUDE, false);
    style.setDicingDef(dicing);

    ORVENGeogBorderTickDefCol ticks;
    // The collection is off while each tick in it is on, so a reader that takes one flag for the
    // other is caught.
    ticks.enable(false);
    ticks.setHalfTickAdjToGrat(true);
    ticks.setExtendPicTick(true);
    for (const auto type : BORDER_ENUM::kTickTypes) ticks[type] = tick(values);
    style.setTickDefCol(ticks);

    auto neatLabels = labels<ORVENGeogStandardBorderNeatlineLabelDef>(values);
    for (const auto type : BORDER_ENUM::kHemisphereTypes) {
        neatLabels.setInterval(type, values.interval());
        neatLabels.setFullLabelInterval(type, values.interval());
    }
    neatLabels.setOffsetFromNeatline(values.length());
    neatLabels.setOffsetReferenceId(BORDER_ENUM::BETWEEN_NEATLINE_AND_FRAME);
    neatLabels.setMargin(values.length());
    neatLabels.enableHemiMarks(BORDER_ENUM::LATITUDE, true);
    neatLabels.enableFullLabels(true);
    for (const auto edge : BORDER_ENUM::kAllEdges) style.setNeatLabelDef(edge, neatLabels);

    ORVENGeogBorderCornerLabelDef corners;
    corners.enable(true);
    corners.setFont(BORDER_ENUM::DEGREES, values.font());
    corners.setPrecision(0);
    corners.setLabelFormat(ORVENCoordUtil::DEG);
    corners.enableCorner(BORDER_ENUM::NE);
    corners.enableCorner(BORDER_ENUM::SW);
    corners.setTouchOffset(values.length());
    corners.setNeatlineOffset(values.length());
    corners.setRoundRule(BORDER_ENUM::ROUND_IN);
    for (const auto corner : BORDER_ENUM::kAllCorners) style.setCornerLabelDef(corner, corners);

    CPaperSizeLabel paperSize;
    paperSize.enable(true);
    paperSize.setFont(values.font());
    paperSize.setHorOffset(values.length());
    paperSize.setVertOffset(values.length());
    paperSize.setLocation(BORDER_ENUM::NW);
    paperSize.setOrientation(CPaperSizeLabel::VERTICAL);
    paperSize.setUnit(CPaperSizeLabel::INCHES);
    style.setPaperSizeLabel(paperSize);
    return style;
}

ORVENGeogStripBorderStyle offDefaultStripStyle() {
    Values values;
    ORVENGeogStripBorderStyle style;
    setCommon(style, "Small craft", values);
    style.setNeatlineDef(neatlineWithoutFrames(values));

    auto neatLabels = labels<ORVENGeogStripBorderNeatlineLabelDef>(values);
    neatLabels.setOffsetFromNeatline(values.length());
    // MINUTES is left out between the two, so the set can't be kept as just a first and a last
    // section.
    neatLabels.setLabelSectionsRequired(bitOf(BORDER_ENUM::DEGREES) | bitOf(BORDER_ENUM::SECONDS));
    style.setNeatLabelDef(neatLabels);
    return style;
}

ORVENGeogArcticBorderStyle offDefaultArcticStyle() {
    Values values;
    ORVENGeogArcticBorderStyle style;
    setCommon(style, "Polar", values);
    style.setNeatlineDef(neatlineWithoutFrames(values));
    style.setHalfTickDef(tick(values));
    style.setFullTickDef(tick(values));
    style.setExtTickDef(tick(values));

    ORVENGeogArcticBorderNeatlineLabelDef neatLabels;
    neatLabels.enable(true);
    neatLabels.setFont(BORDER_ENUM::DEGREES, values.font());
    neatLabels.setLabelFormat(ORVENCoordUtil::DEG);
    neatLabels.setLeadingZeros(true);
    neatLabels.setLabelSections(BORDER_ENUM::LATITUDE, bitOf(BORDER_ENUM::DEGREES) | bitOf(BORDER_ENUM::MINUTES));
    // No bit set means no section at all, which has to come back as 0 and not as a default.
    neatLabels.setLabelSections(BORDER_ENUM::LONGITUDE, 0);
    neatLabels.enableLabelInside(BORDER_ENUM::LATITUDE, true);
    neatLabels.enableLabelAlongLine(BORDER_ENUM::LONGITUDE, true);
    style.setNeatLabelDef(neatLabels);

    for (const auto type : BORDER_ENUM::kHemisphereTypes) {
        ORVENGeogBorderTickingLineDef lines;
        lines.enable(true);
        // The type picks the strings: latitudes have two digits for degrees, longitudes three. The
        // centre line lies between the other two, as 80° does between 75° and 85°30'.
        const bool isLatitude = type == BORDER_ENUM::LATITUDE;
        lines.setCentreLine(isLatitude ? "80-00-00.0N" : "030-00-00.0E");
        lines.appendLine(isLatitude ? "75-00-00.0N" : "000-00-00.0E");
        lines.appendLine(isLatitude ? "85-30-00.0N" : "090-00-00.0W");
        style.setTickingLineDef(type, lines);
    }
    return style;
}

}  // namespace orven::test
