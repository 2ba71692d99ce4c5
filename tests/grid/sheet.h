#pragma once

#include "orven/grid/grid.h"
#include "tests/support/charts.h"

namespace orven::test {

/// A grid on a plane of projected metres at 1:50,000, where a millimetre is 50 units.
struct GridSheet {
    using Attributes = ORVENGeographicGridDisplayAttributes;
    static constexpr double kUnitsPerMM = 50.0;

    /// The neatline's extent is the grid's, and both intervals are `interval`.
    GridSheet(const Polyline& neatline, double interval);

    ORVENSpoTType<ORVENGeographicGrid> grid() const;

    /// What the grid makes, as point lists.
    static std::vector<Polyline> pointsOf(const ORVENGeographicGrid::RawLines& lines);
    std::vector<Polyline> xLines(double offset = 0.0) const;
    std::vector<Polyline> yLines(double offset = 0.0) const;
    std::vector<Polyline> crosses() const;
    std::vector<Polyline> ticks(long* status = nullptr) const;
    /// The texts of each of the four label lists.
    std::array<std::vector<std::string>, 4> labelTexts(long* status = nullptr) const;

    ORVENMap map{systemOf(mercator()), 50'000};
    Attributes style;
};

/// A rectangle, clockwise.
Polyline rectangle(double left, double bottom, double right, double top);

}  // namespace orven::test
