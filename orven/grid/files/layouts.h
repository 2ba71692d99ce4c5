#pragma once

#include "orven/files/xml/words.h"
#include "orven/grid/display_attributes.h"

/// What both layouts of the grid style file share: names, words, and the elements that they write alike.
namespace orven::grid_file {

using Attributes = ORVENGeographicGridDisplayAttributes;

inline constexpr char kRoot[] = "ORVEN_Geographic_Grid";
inline constexpr char kBetaRoot[] = "ORVEN_Geographic_Grid_Beta";
inline constexpr char kExtension[] = "grd";
inline constexpr char kDialogFilter[] = "Grid Style Files (*.grd)|*.grd||";

/// The four edges, in the order in which the files hold them.
inline constexpr Word<Attributes::BORDER_EDGE> kEdges[] = {
    {"BOTTOM", Attributes::BOTTOM}, {"RIGHT", Attributes::RIGHT}, {"TOP", Attributes::TOP}, {"LEFT", Attributes::LEFT}};

inline constexpr Word<bool> kNeatlineSides[] = {{"Inside", true}, {"Outside", false}};
inline constexpr Word<CLabelPosAttr::LABEL_ORIENTATION> kOrientations[] = {
    {"Perpendicular", CLabelPosAttr::PERPENDICULAR}, {"Parallel", CLabelPosAttr::PARALLEL}};

/// Runs a writer of an element group on the element that `out` fills, unless something failed already.
template <class Write>
void fill(XmlWriter& out, Write write) {
    if (out.node() && !out.status()) out.check(write(*out.node()));
}

/// The four edges of a style into "BorderEdges", each with its own writers of the label position and the digit runs.
template <class WritePosition, class WriteRuns>
void writeBorderEdges(XmlWriter& edges, const Attributes& style, WritePosition writePosition, WriteRuns writeRuns) {
    for (const auto& [name, value] : kEdges) {
        // A copy: clang 14 cannot capture a structured binding in a lambda.
        const auto edge = value;
        XmlWriter edgeOut = edges.group(name);
        edgeOut.flag("Enabled", style.isAnnotateOn(edge));
        XmlWriter position = edgeOut.group("Position");
        fill(position, [&](_xmlNode& node) { return writePosition(node, style.getLabelPosAtt(edge)); });
        XmlWriter format = edgeOut.group("Format");
        XmlWriter digits = format.group("Digits");
        digits.number("RightDigits", style.getDigitsRight(edge));
        digits.number("LeftDigits", style.getDigitsLeft(edge));
        XmlWriter runs = format.group("DigitsAttributes");
        fill(runs, [&](_xmlNode& node) { return writeRuns(node, style.getGridLabelDispAtt().getLabelAttList(edge)); });
    }
}

/// True only for the text "TRUE".
inline bool isTrue(const _xmlNode& element) { return xmlElementText(element) == "TRUE"; }

/// What sets apart the two readers of "BorderEdges".
struct EdgesReading {
    /// Whether the four edges stand in their order, one after the other, or each is looked for by its name.
    bool inOrder;
    long whenNoDigits;
    /// Whether runs that can't be read end the read at once; else the status of the last edge's runs is the result.
    bool runsEndTheRead;
};

/// Reads the four edges of "AnnotationAttributes", each its switch, its label position, its digit counts and its digit
/// runs. `inside` gives the reader of an element's children; the other three read what the layouts hold apart.
/// Counts that can't be read keep those of the style before.
template <class Inside, class ReadPosition, class ReadDigits, class ReadRuns>
long readBorderEdges(const _xmlNode& annotation, Attributes& style, const EdgesReading& how, Inside inside,
                     ReadPosition readPosition, ReadDigits readDigits, ReadRuns readRuns) {
    const _xmlNode* edgesElement = inside(annotation).optional("BorderEdges");
    if (!edgesElement) return status::kNoBorderEdges;
    XmlReader edgesInOrder = inside(*edgesElement);
    long lastRuns = status::kOk;
    for (const auto& [name, edge] : kEdges) {
        XmlReader edgesByName = inside(*edgesElement);
        const _xmlNode* edgeElement = (how.inOrder ? edgesInOrder : edgesByName).optional(name);
        if (!edgeElement) return status::kNoGridEdge;
        XmlReader in = inside(*edgeElement);
        const _xmlNode* enabled = in.optional("Enabled");
        if (!enabled) return status::kNoLabelPosition;
        style.setAnnotate(edge, isTrue(*enabled));

        _xmlNode* position = in.optional("Position");
        if (!position) return status::kNoLabelPosition;
        CLabelPosAttr label = style.getLabelPosAtt(edge);
        if (const long result = readPosition(*position, label)) return result;
        style.setLabelPosAtt(label, edge);

        const _xmlNode* format = in.optional("Format");
        if (!format) return status::kNoLabelPosition;
        XmlReader inFormat = inside(*format);
        _xmlNode* digits = inFormat.optional("Digits");
        if (!digits) return how.whenNoDigits;
        readDigits(*digits, edge);
        _xmlNode* runsElement = inFormat.optional("DigitsAttributes");
        if (!runsElement) return status::kNoDigitRuns;
        GridLabelDispAtt runs = style.getGridLabelDispAtt();
        lastRuns = readRuns(*runsElement, edge, runs);
        style.setGridLabelDispAtt(runs);
        if (lastRuns && how.runsEndTheRead) return lastRuns;
    }
    return lastRuns;
}

/// An element that a reader requires, and the status of its absence.
struct Required {
    const char* name;
    long whenMissing;
};

/// The elements of "TicksCrosses", in their order, each with the status of its absence. The layouts have different
/// names for the crosses' switch.
using TicksCrossesElements = std::array<Required, 7>;
/// Reads them; gives the parse status of the tick offset. The other numbers are taken as they parse.
long readTicksCrosses(XmlReader in, const TicksCrossesElements& elements, Attributes& style);

/// "XInterval" and "YInterval" into a new "Spacing".
void writeSpacing(XmlWriter& lines, const Attributes& style);
/// A new "TicksCrosses". The layouts have different names for the crosses' switch.
void writeTicksCrosses(XmlWriter& lines, const Attributes& style, const char* crossesName);

/// The label position as version 2.1 of the legacy file holds it.
long writeLegacyPosition(ORVENXMLDocument& document, _xmlNode& position, const CLabelPosAttr& label);

/// A document that holds nothing. Finding and adding elements needs only their nodes, so the pieces of the legacy
/// file, which are handed nodes and not a document of ours, go through this one.
ORVENXMLDocument& nodes();

/// The unit's name, empty for the default scaler, which has none.
inline ORVENUString unitNameOf(const Attributes& style) {
    const ORVENUnit* unit = style.getUnitScaler().getUnit();
    return unit ? unit->getName() : "";
}

/// A name that is no unit's, the empty one too, gives the default scaler.
inline ORVENUnitScaler unitScalerNamed(const ORVENUString& name) {
    const ORVENUnit* unit = ORVENUnit::getUnitByName(name);
    return unit ? unit->getUnitScaler() : ORVENUnitScaler();
}

}  // namespace orven::grid_file
