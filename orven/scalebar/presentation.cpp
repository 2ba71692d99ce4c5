#include "orven/scalebar/presentation.h"

#include <cmath>

namespace orven::scalebar {
namespace {

/// Up to this many fraction digits the addition lies below half the last digit shown.
constexpr size_t kDecimalsThatHideTheAddition = 3;

/// What the label at `index` shows with `decimals` fraction digits. The addition lifts a value that binary arithmetic
/// leaves just short of a half of the last digit; where it would show as a digit of its own, a tenth of the last digit
/// lifts it in its place.
double shownValue(const ORVENArray<double>& values, size_t index, size_t decimals) {
    if (index == 0 || decimals <= kDecimalsThatHideTheAddition) return values[index];
    return values[index] - ORVENScaleBarRegular::kLabelAddition + std::pow(10.0, -static_cast<double>(decimals + 1));
}

}  // namespace

Point turned(const ORVENScaleBar& bar, Point point) {
    const Point& origin = bar.getOriginPos();
    rotatePointAboutCentre(point[0], point[1], origin[0], origin[1], bar.getAngle(), point[0], point[1]);
    return point;
}

ORVENScaleBar::Lines turned(const ORVENScaleBar& bar, ORVENScaleBar::Lines lines) {
    for (Polyline& line : lines) {
        for (Point& point : line) point = turned(bar, point);
    }
    return lines;
}

bool placementOf(ORVENScaleBarLabel::Justification just, ORVENPointJustLayout::H_Placement& placement) {
    switch (just) {
        case ORVENScaleBarLabel::RIGHT: placement = ORVENPointJustLayout::H_RIGHT; return true;
        case ORVENScaleBarLabel::LEFT: placement = ORVENPointJustLayout::H_LEFT; return true;
        case ORVENScaleBarLabel::CENTRE: placement = ORVENPointJustLayout::H_CENTRE; return true;
    }
    return false;
}

ORVENUString captionText(const ORVENScaleBar& bar, const ORVENScaleBarLabel& caption, ScaleText form) {
    ORVENUString text = caption.getLabel();
    const bool isTop = caption.getLabelType() == ORVENScaleBarLabel::TOP_CAPTION;
    const bool showsScale = bar.getScaleInCaption() == (isTop ? ORVENScaleBar::TOP : ORVENScaleBar::BOTTOM);
    if (!showsScale) return text;
    text += " 1:";
    if (form == ScaleText::Decimals) {
        text.formatPattern(bar.getMapScale(), "0.#####");
    } else {
        text.formatLong(truncateToLong(bar.getMapScale()));
    }
    return text;
}

ORVENUString sectionLabelText(const ORVENScaleBar& bar, const ORVENScaleBarSection& section,
                              const ORVENArray<double>& values, size_t index, const ORVENUString& pattern) {
    const size_t point = pattern.find(".");
    const size_t decimals = point == ORVENUString::npos ? 0 : pattern.length() - point - 1;
    ORVENUString text;
    text.formatPattern(shownValue(values, index, decimals), pattern);
    if (section.isDecimalToCharFraction()) bar.decimalToCharFraction(text);
    const CGlobalLabelDef symbols = bar.getLocalSettings();
    symbols.replaceAllDecimalPts(text, true);
    if (bar.getAppendUnits()) text += bar.getAbbreviation();
    return text;
}

ORVENScaleBar::Lines dicingSegments(const ORVENScaleBarRegular& bar, ORVENScaleBarSection::SectionType type,
                                    FavouredHalf half) {
    const bool isMajor = type == ORVENScaleBarSection::MAJOR;
    const ORVENScaleBarSection& section = isMajor ? bar.getMajor() : bar.getMinor();
    const auto pattern = bar.getPattern();
    const ORVENScaleBar::Lines& lines = bar.getHorizontalGeom();
    if (!section.isDicing() || lines.size() < 2) return {};
    if (pattern != ORVENScaleBarRegular::SIMPLE && pattern != ORVENScaleBarRegular::CHECKERED) return {};

    const double middle = bar.getOriginPos()[1];
    const double upper = middle + (lines[1][0][1] - middle) / 2, lower = middle - (middle - lines[0][0][1]) / 2;
    const ORVENScaleBar::Lines& ticks = isMajor ? bar.getMajorGeom() : bar.getMinorGeom();
    const ORVENScaleBar::Lines& minorTicks = bar.getMinorGeom();
    const auto footX = [](const Polyline& tick) { return tick[0][0]; };

    ORVENScaleBar::Lines segments;
    const size_t count = ticks.size();
    for (size_t i = isMajor ? 0 : 1; i < count; ++i) {
        double startX = 0.0;
        if (i > 0) {
            startX = footX(ticks[i - 1]);
        } else {
            const bool fromZero = bar.getMinorPosition() && !minorTicks.empty();
            startX = fromZero ? footX(minorTicks.back()) : footX(ticks[0]);
        }
        const size_t parity = isMajor ? i : count - i;
        const bool isFavoured = bar.getLeftOfOrigin() == (parity % 2 == 1);
        double y = middle;
        if (pattern == ORVENScaleBarRegular::CHECKERED) {
            y = isFavoured == (half == FavouredHalf::Upper) ? upper : lower;
        } else if (!isFavoured) {
            continue;
        }
        segments.push_back({{startX, y}, {footX(ticks[i]), y}});
    }
    return segments;
}

}  // namespace orven::scalebar
