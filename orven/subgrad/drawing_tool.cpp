/*
 * Draws a graduation in passes: the baseline, then the ticks kind by kind, then the labels.
 * `display` reads definitions and geometry from the graduation and hands each list of labels to
 * `displayTickLabels`, which draws it at the display scale.
 */
#include "orven/subgrad/drawing_tool.h"

using namespace orven;
using namespace BORDER_ENUM;

long ORVENSubGradDrawingTool::display(const ORVENSpatialObject& object, bool, bool& drawn,
                                      const ORVENDisplayAttributes* attributes) const {
    // Set ahead of the first return, so the caller's flag has a value on failure too.
    drawn = false;
    const auto* graduation = dynamic_cast<const ORVENSubGrad*>(&object);
    if (!graduation) return status::kFailed;
    const ORVENSpatialDataSet* dataSet = graduation->getSpatialDataSet();
    if (!dataSet) return status::kNoDataSet;
    const double penFactor =
        getDrawingTool().getPenFactor(*dataSet, attributes ? attributes : graduation->getDisplayAttributes());
    const auto penOf = [&](const ORVENGeogBorderLineDef& def) { return scaledPen(def.getPen(), penFactor); };

    ORVENPen pen;
    const ORVENType<ORVENLineGeometry>& baseline = graduation->getBaseline(pen);
    if (graduation->getBaselineDef().isEnabled() && baseline)
        getCanvas().drawLine(baseline->getPoints(), penOf(graduation->getBaselineDef()));

    constexpr TICK_TYPE kOrder[] = {FULL_TICK, HALF_TICK, EXTENDED_TICK};
    for (const TICK_TYPE type : kOrder) {
        const SubGradTickDef& def = graduation->getTickDef(type);
        if (!def.isEnabled()) continue;
        const ORVENPen ticks = penOf(def);
        for (const auto& tick : graduation->getTicks(type)) {
            if (tick) getCanvas().drawLine(tick->getPoints(), ticks);
        }
    }
    // A second loop, so that labels come after the ticks of all kinds and not just their own.
    for (const TICK_TYPE type : kOrder) {
        const SubGradTickDef& def = graduation->getTickDef(type);
        // A disabled kind of tick hides its labels as well, even those whose own definition is
        // enabled.
        if (!def.isEnabled()) continue;
        for (const LABEL_SECTION section : {DEGREES, MINUTES, SECONDS}) {
            if (def.getLabelDef(section).isEnabled())
                displayTickLabels(graduation->getLabels(type, section), getDrawingTool().getDisplayScale());
        }
    }
    return status::kOk;
}

long ORVENSubGradDrawingTool::displayTickLabels(const ORVENSubGrad::NameList& labels, double displayScale) const {
    for (const auto& label : labels) {
        if (label) getCanvas().drawLabel(*label, displayScale);
    }
    return status::kOk;
}
