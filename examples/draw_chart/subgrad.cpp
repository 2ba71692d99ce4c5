/*
 * Reads one graduation definition from a style file, fits it to the sheet's map and draws it
 * through the view. Each step is checked before the next one uses its result.
 */
#include "orven/subgrad/subgrad.h"

#include "orven/subgrad/definition_factory.h"
#include "orven/subgrad/drawing_tool.h"
#include "sheet.h"

ORVENUString drawSubGrad(const InputFile& file, Sheet& sheet, const ORVENCompoundDrawingTool& view) {
    bool isReadOnly = false;
    const SubGradDefinitionFactory catalogue(file.path, isReadOnly);
    file.check(catalogue.getStatus(), "reading the graduations");

    ORVENArray<ORVENUString> names;
    catalogue.getAvailableDefinitions(names, nullptr);
    const ORVENUString key = file.keyAmong(names);
    ORVENSpoTType<ORVENSubGrad> graduation;
    // No end points are given here: the geometry comes from the map's cover in the next step, so
    // the cover must be set by then.
    file.check(catalogue.getSubGradDefinition(key, *sheet.map, {}, graduation), "choosing the graduation");
    // Through the middle of the chart, from one edge to the other.
    file.check(graduation->updateGeom(*sheet.map->getCover()), "making the graduation");
    bool drawn = false;
    file.check(ORVENSubGradDrawingTool(view).display(*graduation, false, drawn, nullptr), "drawing the graduation");
    return key;
}
