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

/// An element that a reader requires, and the status of its absence.
struct Required {
    const char* name;
    long whenMissing;
};

/// The elements of "TicksCrosses", in their order.
using TicksCrossesElements = std::array<const _xmlNode*, 7>;
/// Stores their values; gives the parse status of the tick offset. The other numbers are taken as they parse.
long storeTicksCrosses(const TicksCrossesElements& found, Attributes& style);

/// "XInterval" and "YInterval" into a new "Spacing".
void writeSpacing(XmlWriter& lines, const Attributes& style);
/// A new "TicksCrosses". The layouts have different names for the crosses' switch.
void writeTicksCrosses(XmlWriter& lines, const Attributes& style, const char* crossesName);

/// The label position as version 2.1 of the legacy file holds it.
long writeLegacyPosition(ORVENXMLDocument& document, _xmlNode& position, const CLabelPosAttr& label);

/// This node or the first later sibling that is not blank text.
_xmlNode* skipBlanks(_xmlNode* node);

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
