#pragma once

#include "orven/subgrad/subgrad.h"
#include "tests/support/charts.h"

namespace orven::test {

SubGradTickDef tickDef(BORDER_ENUM::HEMISPHERE_TYPE type, BORDER_ENUM::TICK_TYPE kind, long interval, double length);

/// An enabled label definition, of that section's slot, every `interval`.
SubGradLabelDef labelDef(long interval, ORVENCoordUtil::LATLON format = ORVENCoordUtil::DEG_MIN_SEC);

/// The definitions of a graduation, by `TICK_TYPE`; all three start disabled.
struct Ticks {
    explicit Ticks(BORDER_ENUM::HEMISPHERE_TYPE type)
        : defs{SubGradTickDef(type), SubGradTickDef(type), SubGradTickDef(type)} {}

    SubGradTickDef defs[3];
};

/// A graduation from one point to another, given as (longitude, latitude), made by the constructor that the catalogue
/// uses.
ORVENSpoTType<ORVENSubGrad> graduation(Chart& chart, BORDER_ENUM::HEMISPHERE_TYPE type, Vector from, Vector to,
                                       ORVENSubGrad::SubGradDirection direction, const Ticks& ticks);

/// The points of each line of a list.
std::vector<Polyline> linesOf(const ORVENSubGrad::LineList& list);

}  // namespace orven::test
