/*
 * Builds enabled tick and label definitions, and graduations made from them, for the tests of this
 * directory. `graduation` projects its two points and passes them on as they are, so finding the
 * meridian or parallel is left to the code under test.
 */
#include "tests/subgrad/graduations.h"

using namespace BORDER_ENUM;

namespace orven::test {

SubGradTickDef tickDef(HEMISPHERE_TYPE type, TICK_TYPE kind, long interval, double length) {
    SubGradTickDef def(type);
    def.enable(true);
    def.setTickType(kind);
    def.setInterval(interval);
    def.setLength(length);
    return def;
}

SubGradLabelDef labelDef(long interval, ORVENCoordUtil::LATLON format) {
    SubGradLabelDef def;
    def.enable(true);
    def.setInterval(interval);
    def.setLabelFormat(format);
    def.setOffsetFromNeatline(1.0);
    return def;
}

ORVENSpoTType<ORVENSubGrad> graduation(Chart& chart, HEMISPHERE_TYPE type, Vector from, Vector to,
                                       ORVENSubGrad::SubGradDirection direction, const Ticks& ticks) {
    // Baseline definitions start disabled; without this step a drawing would lack the baseline.
    SubGradBaselineDef baseline;
    baseline.enable(true);
    const Polyline points{chart.xy(from.x, from.y).toPoint(), chart.xy(to.x, to.y).toPoint()};
    return ORVENSpoTType<ORVENSubGrad>(new ORVENSubGrad(
        chart.map, ORVENTextualAttributes("ORVENSubGrad"), points, "Test", type, direction, ticks.defs[FULL_TICK],
        ticks.defs[HALF_TICK], ticks.defs[EXTENDED_TICK], baseline, ORVENGeogBorderStyleScope(), CGlobalLabelDef()));
}

// Copies the points, so the result stays valid after the graduation is gone.
std::vector<Polyline> linesOf(const ORVENSubGrad::LineList& list) {
    std::vector<Polyline> lines;
    for (const auto& line : list) lines.push_back(line->getPoints());
    return lines;
}

}  // namespace orven::test
