#pragma once

#include "orven/platform/graphics/pen.h"
#include "orven/platform/text/layout.h"

inline namespace ORVENPP_3_12_0 {

/// The surface that a host lets the library draw on. Points are in data-set units, pens in millimetres on the surface.
class ORVENCanvas {
public:
    virtual ~ORVENCanvas() = default;

    virtual long drawLine(const orven::Polyline& points, const ORVENPen& pen) = 0;
    /// The fonts are enlarged by the text's map scale over `displayScale`.
    virtual long drawText(const ORVENText& text, const ORVENTextLayout& layout, double displayScale) = 0;

    /// A placed label: its text in its layout.
    long drawLabel(const ORVENName& label, double displayScale) {
        return drawText(label.getText(), label.getLayout(), displayScale);
    }
};

}  // namespace ORVENPP_3_12_0
