#pragma once

#include "orven/platform/canvas/canvas.h"

namespace orven {

/// A canvas that writes PDF, SVG and PNG. It keeps what is drawn, and `save` makes a page that fits all of it.
/// It is the target `orven::cairo`, so that a host with a canvas of its own doesn't need Cairo.
class CairoCanvas final : public ORVENCanvas {
public:
    struct View {
        /// Data-set units per millimetre of the page.
        double unitsPerMM = 1.0;
        /// How far the chart is turned on the page: radians, counter-clockwise.
        double angle = 0.0;
        /// Blank millimetres around what is drawn.
        double margin = 10.0;
        /// For PNG only, and lowered where the picture would be more than 8,000 pixels wide or high, but not below a
        /// pixel a millimetre: a page of more than 8 m on a side is written as PDF or SVG only.
        double dotsPerInch = 150.0;
    };

    explicit CairoCanvas(const View& view);
    ~CairoCanvas() override;

    long drawLine(const Polyline& points, const ORVENPen& pen) override;
    long drawText(const ORVENText& text, const ORVENTextLayout& layout, double displayScale) override;

    /// Whether the path ends in ".pdf", ".svg" or ".png".
    static bool canWrite(const ORVENUString& path);
    /// Writes the format that the path's extension names. A page that the format can't hold gives `kCannotDraw`. A
    /// failure leaves no file, or the old one whole.
    long save(const ORVENUString& path) const;

private:
    class Drawing;
    std::unique_ptr<Drawing> drawing_;
};

}  // namespace orven
