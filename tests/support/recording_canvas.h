#pragma once

#include "orven/platform/canvas/canvas.h"
#include "orven/platform/geometry/vector.h"

namespace orven::test {

/// A label as a reader meets it.
struct Reading {
    std::string text;
    /// The two ends of the line that its box stands on, and the middle of the box.
    Vector start, end, centre;
    double height = 0.0;

    Reading(const ORVENName& label, double unitsPerMM) : text(label.getText().getString().utf8()) {
        ORVENLaidOutText laidOut;
        if (label.generateLayout(unitsPerMM, laidOut)) throw std::invalid_argument("cannot lay out " + text);
        start = Vector(laidOut.path.front());
        end = Vector(laidOut.path.back());
        height = measureText(label.getText(), unitsPerMM).height;
        centre = (start + end) / 2 + direction().leftNormal() * (height / 2);
    }

    Vector direction() const { return (end - start) / (end - start).length(); }
    /// Whether it reads from left to right, or straight up or down, on a chart turned by that many radians.
    bool isUpright(double chartAngle = 0.0) const { return direction().turned(chartAngle).x > -1e-6; }
};

/// Keeps what is drawn on it.
class RecordingCanvas : public ORVENCanvas {
public:
    struct Line {
        Polyline points;
        ORVENPen pen;
    };

    long drawLine(const Polyline& points, const ORVENPen& pen) override {
        lines.push_back({points, pen});
        return lineStatus;
    }

    long drawText(const ORVENText& text, const ORVENTextLayout& layout, double) override {
        labels.emplace_back(text, layout);
        return textStatus;
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> strings;
        for (const ORVENName& label : labels) strings.push_back(label.getText().getString().utf8());
        return strings;
    }

    std::vector<Line> lines;
    std::vector<ORVENName> labels;
    /// What the two calls answer.
    long lineStatus = 0, textStatus = 0;
};

}  // namespace orven::test
