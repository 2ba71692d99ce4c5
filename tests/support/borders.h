#pragma once

#include "orven/border/border.h"
#include "tests/support/charts.h"
#include "tests/support/recording_canvas.h"

namespace orven::test {

/// Changes one definition of a style through a copy: `edit(style.getGratDef(), [](auto& def) { ... })`.
template <class Def, class Change>
Def edited(Def def, Change change) {
    change(def);
    return def;
}

ORVENGeogBorderTickDef tickDef(long interval, double length);
ORVENGeogBorderGratDef solidGraticule(long lonInterval, long latInterval);

/// Every element of a standard border, graduated in `unit`: half ticks every unit, full ticks and dicing every 5,
/// extended ticks and labels every 10, picture-frame ticks and the graticule every 30.
ORVENGeogStandardBorderStyle fullStandardStyle(long unit);

/// Changes the label definitions of all edges.
void editNeatLabels(ORVENGeogStandardBorderStyle& style,
                    const std::function<void(ORVENGeogStandardBorderNeatlineLabelDef&)>& change);

/// A border whose geometry has been made, with the status of the step that failed, if one did.
struct MadeBorder {
    MadeBorder(Chart& chart, const ORVENGeogBorderStyle& style);

    const ORVENGeogBorderGeometry* operator->() const { return &border->getGeometry(); }
    RecordingCanvas drawn(double displayScale = 0.0) const;

    long status = 0;
    ORVENSpoTType<ORVENGeogBorder> border;
};

/// The points of all lines of five lists.
std::vector<Polyline> linesOf(const BorderElements::ByEdge& lists);
std::vector<Polyline> linesOf(const LineList& list);
double distanceToLines(Vector point, const std::vector<Polyline>& lines);

}  // namespace orven::test
