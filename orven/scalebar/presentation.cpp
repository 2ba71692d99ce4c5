#include "orven/scalebar/presentation.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orven::scalebar {
namespace {

/// A label's value is taken to this many significant digits before it is rounded. A double holds them all, so the
/// decimals of a long value stay, and beyond them lies only what binary arithmetic leaves of a decimal spacing, such as
/// the double of 0.15 just below it; at 17 that would show.
constexpr int kSignificantDigits = 15;

/// What the label at `index` stands for: the first value of a section as it is, each later one without the addition.
double trueValue(const ORVENArray<double>& values, size_t index) {
    return index == 0 ? values[index] : values[index] - ORVENScaleBarRegular::kLabelAddition;
}

/// A number in decimal: its digits, and how many of them stand before its point.
struct DecimalDigits {
    std::string digits;
    long whole = 1;
};

/// The first `kSignificantDigits` digits of a finite magnitude, with at least one before the point.
DecimalDigits significantDigits(double magnitude) {
    char buffer[32];
    const auto written =
        std::to_chars(buffer, std::end(buffer), magnitude, std::chars_format::scientific, kSignificantDigits - 1);
    // d.ddddddddddde±x, without a terminating null; `from_chars` reads no "+".
    const std::string_view form(buffer, static_cast<size_t>(written.ptr - buffer));
    const size_t exponent = form.find('e'), power = exponent + (form[exponent + 1] == '+' ? 2 : 1);
    DecimalDigits number{form[0] + std::string(form.substr(2, exponent - 2))};
    std::from_chars(form.data() + power, form.data() + form.size(), number.whole);
    if (++number.whole < 1) {
        number.digits.insert(0, static_cast<size_t>(1 - number.whole), '0');
        number.whole = 1;
    }
    return number;
}

/// Exactly `decimals` digits behind the point, the rest rounded half up.
void roundHalfUp(DecimalDigits& number, size_t decimals) {
    std::string& digits = number.digits;
    const size_t shown = static_cast<size_t>(number.whole) + decimals;
    if (digits.size() <= shown) {
        digits.append(shown - digits.size(), '0');
        return;
    }
    const bool isUp = digits[shown] >= '5';
    digits.resize(shown);
    if (!isUp) return;
    size_t at = shown;
    for (; at > 0 && digits[at - 1] == '9'; --at) digits[at - 1] = '0';
    if (at > 0) {
        ++digits[at - 1];
    } else {
        digits.insert(0, 1, '1');
        ++number.whole;
    }
}

/// `value` with `decimals` fraction digits, rounded half up in decimal, and without the trailing zeros of the fraction
/// beyond the first `kept` decimals. Empty for a value that is not finite.
std::string decimalText(double value, size_t decimals, size_t kept) {
    if (!std::isfinite(value)) return {};
    DecimalDigits number = significantDigits(std::abs(value));
    roundHalfUp(number, decimals);
    const auto whole = static_cast<size_t>(number.whole);
    std::string text = number.digits.substr(0, whole), fraction = number.digits.substr(whole);
    while (fraction.size() > kept && fraction.ends_with('0')) fraction.pop_back();
    if (value < 0 && number.digits.find_first_not_of('0') != std::string::npos) text.insert(0, 1, '-');
    return fraction.empty() ? text : text + '.' + fraction;
}

}  // namespace

size_t decimalsToRead(double value) {
    if (!std::isfinite(value) || value == 0.0) return 0;
    const DecimalDigits number = significantDigits(std::abs(value));
    const size_t last = number.digits.find_last_not_of('0') + 1;
    const auto whole = static_cast<size_t>(number.whole);
    return last > whole ? last - whole : 0;
}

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
                              const ORVENArray<double>& values, size_t index, Decimals decimals) {
    ORVENUString text(decimalText(trueValue(values, index), decimals.shown, decimals.kept));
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
    const ORVENScaleBar::Lines& ticks = isMajor ? bar.getMajorGeom() : bar.getMinorGeom();
    if (!section.isDicing() || lines.size() < 2 || ticks.empty()) return {};
    if (pattern != ORVENScaleBarRegular::SIMPLE && pattern != ORVENScaleBarRegular::CHECKERED) return {};

    const double middle = bar.getOriginPos()[1];
    const double upper = middle + (lines[1][0][1] - middle) / 2, lower = middle - (middle - lines[0][0][1]) / 2;
    const ORVENScaleBar::Lines& minorTicks = bar.getMinorGeom();
    const auto footX = [](const Polyline& tick) { return tick[0][0]; };

    // Interval i runs from tick i - 1 to tick i. The major section has no tick at the zero: right of the zero its
    // first interval starts there, and left of it the last one ends there, at the minor section's first tick.
    const bool isMinorLeft = bar.getMinorPosition();
    const bool isMajorLeft = isMajor && !isMinorLeft && !minorTicks.empty();
    const size_t count = ticks.size();
    // The major intervals take their parity from their index. The minor ones count on from the major interval beside
    // the zero, so that every interval lies in the other half from the one beside it, across the zero too.
    const size_t besideTheZero = isMinorLeft ? 0 : bar.getMajorGeom().size();
    const auto parityOf = [&](size_t i) {
        if (isMajor) return i;
        return besideTheZero + (isMinorLeft ? count - i : i);
    };
    const auto startOf = [&](size_t i) {
        if (i > 0) return footX(ticks[i - 1]);
        return isMajor && !minorTicks.empty() ? footX(minorTicks.back()) : footX(ticks[0]);
    };
    const auto endOf = [&](size_t i) { return i < count ? footX(ticks[i]) : footX(minorTicks.front()); };

    ORVENScaleBar::Lines segments;
    const size_t first = isMajorLeft || !isMajor ? 1 : 0, last = isMajorLeft ? count : count - 1;
    for (size_t i = first; i <= last; ++i) {
        const bool isFavoured = bar.getLeftOfOrigin() == (parityOf(i) % 2 == 1);
        double y = middle;
        if (pattern == ORVENScaleBarRegular::CHECKERED) {
            y = isFavoured == (half == FavouredHalf::Upper) ? upper : lower;
        } else if (!isFavoured) {
            continue;
        }
        segments.push_back({{startOf(i), y}, {endOf(i), y}});
    }
    return segments;
}

}  // namespace orven::scalebar
