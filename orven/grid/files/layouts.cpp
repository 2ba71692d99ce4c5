/*
 * Reads and writes the parts of a grid style that both layouts hold alike: spacing, ticks and
 * crosses, and the legacy label position. The writers add their elements in a fixed order to what
 * the caller hands them, while readTicksCrosses follows a table from its caller, since the layouts
 * differ in a name. The document behind nodes() is one static object, shared by every caller.
 */
#include "orven/grid/files/layouts.h"

namespace orven {

ORVENXMLDocument& grid_file::nodes() {
    static ORVENXMLDocument document;
    return document;
}

long grid_file::readTicksCrosses(XmlReader in, const TicksCrossesElements& elements, Attributes& style) {
    std::array<const _xmlNode*, std::tuple_size_v<TicksCrossesElements>> found{};
    // All seven elements are found before the style is touched, so a missing one leaves it
    // unchanged. The setters below rely on the table's order: 0, 1, 3 and 6 are switches, 2, 4 and
    // 5 are numbers.
    for (size_t i = 0; i < found.size(); ++i) {
        found[i] = in.optional(elements[i].name);
        if (!found[i]) return elements[i].whenMissing;
    }
    const auto number = [&](size_t index, long& result) { return xmlElementText(*found[index]).parseDouble(result); };
    long result = status::kOk;
    style.setCrossTicks(isTrue(*found[0]));
    style.enableCrosses(isTrue(*found[1]));
    style.setCrossLen(number(2, result));
    style.enableTicks(isTrue(*found[3]));
    style.setTickLen(number(4, result));
    // Cleared so that a cross or tick length that fails to parse does not show in the tick
    // offset's status.
    result = status::kOk;
    style.setTickOffset(number(5, result));
    style.setTickInside(isTrue(*found[6]));
    return result;
}

void grid_file::writeSpacing(XmlWriter& lines, const Attributes& style) {
    XmlWriter spacing = lines.group("Spacing");
    spacing.number("XInterval", style.getInterval(Attributes::X));
    spacing.number("YInterval", style.getInterval(Attributes::Y));
}

void grid_file::writeTicksCrosses(XmlWriter& lines, const Attributes& style, const char* crossesName) {
    XmlWriter marks = lines.group("TicksCrosses");
    marks.flag("EnableCrossTicks", style.useCrossTicks());
    marks.flag(crossesName, style.useCrosses());
    marks.number("CrossLen", style.getCrossLen());
    marks.flag("EnableTicks", style.useTicks());
    marks.number("TickLen", style.getTickLen());
    marks.number("TickOffset", style.getTickOffset());
    marks.flag("IsTickInside", style.isTickInside());
}

long grid_file::writeLegacyPosition(ORVENXMLDocument& document, _xmlNode& position, const CLabelPosAttr& label) {
    XmlWriter out(document, &position);
    out.text("LabelNeatline", wordFor(kNeatlineSides, label.isAnnotateInside()));
    out.text("LabelGridline", wordFor(kVerticalPositionWords, label.getLabelPosVer()));
    out.text("LabelOrientation", wordFor(kOrientations, label.getLabelOrientation()));
    out.number("OffsetFromNeatline", label.getOffsetFromNeatline());
    out.number("OffsetFromGridline", label.getOffsetFromLine());
    return out.status();
}

}  // namespace orven
