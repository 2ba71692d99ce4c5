/*
 * Flattens a live border style into a record of plain data. The base constructor copies what all
 * kinds share, with the style's name as key, and the derived ones add the parts of their own kind.
 */
#include "orven/model/styles/records.h"

using namespace BORDER_ENUM;

ORVENBorderDefinition::ORVENBorderDefinition(const ORVENGeogBorderStyle& style)
    : key(style.getName()),
      gratDef(style.getGratDef()),
      neatlineDef(style.getNeatlineDef()),
      specialLatDef(style.getSpecialLatDef()),
      picFrameDef(style.getPicFrameDef()),
      neatlineMethod(style.getNeatlineMethod()),
      styleScope(style.getStyleScope()),
      styleType(style.getStyleType()) {}

ORVENStdBorderDefinition::ORVENStdBorderDefinition(const ORVENGeogStandardBorderStyle& style)
    : ORVENBorderDefinition(style),
      dicingDef(style.getDicingDef()),
      paperSizeLabel(style.getPaperSizeLabel()),
      tickDefCol(style.getTickDefCol()) {
    // The corner value is itself the array index, so the slots do not depend on the order of this
    // loop.
    for (const BORDER_CORNER corner : kFourCorners) cornerLabelDefs[corner] = style.getCornerLabelDef(corner);
    for (const BORDER_EDGE edge : kAllEdges) neatLabelDefs[edge] = style.getNeatLabelDef(edge);
}

ORVENArcticBorderDefinition::ORVENArcticBorderDefinition(const ORVENGeogArcticBorderStyle& style)
    : ORVENBorderDefinition(style),
      tickingLineDefs{style.getTickingLineDef(LONGITUDE), style.getTickingLineDef(LATITUDE)},
      tickDefCol(style.getTickDefCol()),
      neatLabelDef(style.getNeatLabelDef()) {}
