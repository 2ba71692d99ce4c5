#pragma once

#include "orven/files/xml/words.h"
#include "orven/grid/display_attributes.h"

/// The names and words that both layouts of the grid style file use.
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
