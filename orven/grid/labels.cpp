#include <cmath>
#include <limits>

#include "orven/grid/grid.h"
#include "orven/model/ll_formatter.h"

using namespace orven;

namespace {

using Attributes = ORVENGeographicGridDisplayAttributes;

/// The most digits that a coordinate has before its point.
constexpr long kMostWholeDigits = std::numeric_limits<double>::max_exponent10 + 1;
/// The most significant digits that a coordinate holds: those beyond them carry nothing of its value.
constexpr long kMostSignificantDigits = std::numeric_limits<double>::max_digits10;

/// The decimals of `value` that lie within the digits that it holds.
long decimalsHeld(double value) {
    const double magnitude = std::abs(value);
    if (!std::isfinite(magnitude) || magnitude < 1.0) return kMostSignificantDigits;
    const auto wholeDigits = static_cast<long>(std::floor(std::log10(magnitude))) + 1;
    return std::max(0L, kMostSignificantDigits - wholeDigits);
}

/// The edge's digit counts for one value, held to what its number can have however a file sets them: no more decimals
/// than the value holds, so that a label costs no more than a coordinate has to show.
struct DigitCounts {
    long left, right;

    DigitCounts(const Attributes& attributes, Attributes::BORDER_EDGE edge, double value)
        : left(std::clamp(attributes.getDigitsLeft(edge), 0L, kMostWholeDigits)),
          right(std::clamp(attributes.getDigitsRight(edge), -kMostWholeDigits, decimalsHeld(value))) {}
};

/// The label's characters: the sign, if any, then the integer characters, then the fraction with its separator.
struct LabelText {
    ORVENUString sign, whole, fraction;
};

/// The value rounded once to the edge's fraction digits, in the local separators.
LabelText writeValue(double value, const Attributes& attributes, const DigitCounts& counts) {
    ORVENUString pattern;
    for (long digit = counts.left; digit >= 1; --digit) {
        if (attributes.useThouSep() && (digit == 3 || digit == 6)) pattern += ",";
        pattern += "#";
    }
    if (pattern.isEmpty()) pattern = "#";
    if (counts.right > 0) pattern += ORVENUString(".") + ORVENUString(std::string(counts.right, '0'));

    ORVENUString written;
    written.formatPattern(value, pattern);
    LabelText text;
    if (written.startsWith("-")) {
        text.sign = "-";
        written.remove(0, 1);
    }
    const size_t point = counts.right > 0 ? written.find(".") : ORVENUString::npos;
    text.whole = written.substr(0, point);
    if (point != ORVENUString::npos) {
        text.fraction = written.substr(point);
        attributes.getLocalSettings().replaceAllDecimalPts(text.fraction, true);
    }
    if (attributes.useThouSep()) text.whole.replaceAll(",", attributes.getLocalSettings().getThouSep());
    return text;
}

/// Drops the leading integer characters beyond those that the edge keeps, and the trailing ones that it drops.
void keepDigits(LabelText& text, const DigitCounts& counts, bool hasSeparators) {
    // A separator stands before the third and the sixth digit, and beyond nine digits before every third.
    long kept = counts.left;
    if (hasSeparators) kept += (counts.left >= 3) + (counts.left >= 6) + std::max(0L, (counts.left - 1) / 3 - 2);
    if (counts.right < 0) {
        const size_t dropped = std::min(text.whole.length(), static_cast<size_t>(-counts.right));
        text.whole.remove(text.whole.length() - dropped);
    }
    const long extra = static_cast<long>(text.whole.length()) - kept;
    if (extra > 0) text.whole.remove(0, static_cast<size_t>(extra));
    // A value without a digit left reads 0, whatever its sign.
    if (text.whole.isEmpty() && kept > 0) {
        text.whole = "0";
        text.sign.clear();
    }
}

}  // namespace

long ORVENGeographicGrid::formatOrvenText(double value, const Attributes& attributes, long edge, double mapScale,
                                          ORVENType<ORVENText>& text) const {
    const DigitCounts counts(attributes, static_cast<Attributes::BORDER_EDGE>(edge), value);
    LabelText parts = writeValue(value, attributes, counts);
    keepDigits(parts, counts, attributes.useThouSep());

    const ORVENUString string = parts.sign + parts.whole + parts.fraction;
    const long integerCharacters = static_cast<long>(parts.sign.length() + parts.whole.length());
    GridLabelDispAtt::RunList ranges;
    attributes.getGridLabelDispAtt().createLabelAttList(integerCharacters, counts.right, attributes.useThouSep(), edge,
                                                        ranges);
    if (ranges.empty()) return status::kFailed;

    text = std::make_unique<ORVENText>(string, ranges.front()->getFont(), mapScale);
    // The ranges run from the right end leftward, and the last one takes whatever is left.
    const size_t characters = string.length();
    size_t covered = 0;
    for (const auto& range : ranges) {
        const auto length = static_cast<size_t>(std::max(range->getLen(), 0L));
        if (length + covered < characters) {
            covered += length;
            text->setFont(range->getFont(), static_cast<size_t>(std::max(range->getStart(), 0L)), length);
        } else {
            text->setFont(range->getFont(), 0, characters - std::min(covered, characters));
            break;
        }
    }
    return status::kOk;
}

long ORVENGeographicGrid::makeNeatlineLabelGeom(const Attributes& attributes, RawLabels* lists, const Polyline&) const {
    const ORVENSpatialDataSet* dataSet = getSpatialDataSet();
    if (!dataSet) return status::kNoDataSet;
    const double factor = dataSet->mmOnMapToUserFactor(), scale = dataSet->getScale();
    const double angle = attributes.getGridSourceAngle();

    ORVENArray<ValuedLine> yLines, xLines;
    if (const long result = clippedLines(Axis::Y, attributes, 0.0, yLines)) return result;
    if (yLines.empty()) return status::kNoGridYLines;

    // One height serves every label: that of the first line's label on the bottom edge.
    ORVENType<ORVENText> text;
    if (formatOrvenText(yLines.front().value, attributes, Attributes::BOTTOM, scale, text))
        return status::kGridLabelNotWritten;
    if (!text) return status::kNoGridLabelText;
    const double height = measureText(*text, factor).height;

    struct Request {
        Attributes::BORDER_EDGE edge;
        bool atEnd;
    };
    const auto label = [&](const ValuedLine& line, Request request, bool isX) {
        if (!attributes.isAnnotateOn(request.edge)) return;
        ORVENType<ORVENText> written;
        if (formatOrvenText(line.value, attributes, request.edge, scale, written)) return;
        const CLabelPosAttr& position = attributes.getLabelPosAtt(request.edge);
        if (isX) {
            llFormatter::positionLabelsOnXlines(position, line.points, factor, written, angle, height, !request.atEnd,
                                                request.atEnd, lists);
        } else {
            llFormatter::positionLabelsOnYlines(position, line.points, factor, written, angle, height, !request.atEnd,
                                                request.atEnd, lists);
        }
    };

    if (attributes.isAnnotateOn(Attributes::BOTTOM) || attributes.isAnnotateOn(Attributes::TOP)) {
        if (const long result = clippedLines(Axis::X, attributes, 0.0, xLines)) return result;
        if (xLines.empty()) return status::kNoGridXLines;
        // A line of constant X runs upward: its first point is on the bottom edge.
        for (const ValuedLine& line : xLines) {
            label(line, {Attributes::BOTTOM, true}, true);
            label(line, {Attributes::TOP, false}, true);
        }
    }
    for (const ValuedLine& line : yLines) {
        label(line, {Attributes::LEFT, false}, false);
        label(line, {Attributes::RIGHT, true}, false);
    }
    return status::kOk;
}
