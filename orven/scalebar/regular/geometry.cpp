/*
 * Lays the bar out in unturned coordinates: two horizontal lines, the ticks and labels of both
 * sections, the captions and the unit texts. calculateGeometry runs the steps in order, since the
 * later ones start from the corners of the horizontal lines and the minor labels also from the
 * minor ticks. Both sections meet at the zero point; minorPosition_ puts the minor section to its
 * left, otherwise it lies to the right. The setters store a value and redo the parts that depend
 * on it, and updateCover keeps the bar's extent in step.
 */
#include "orven/model/walk.h"
#include "orven/scalebar/regular.h"

using namespace orven;

namespace {

/// Spacings below 0 have no multiples to count: they count as 0.
double nonNegative(double spacing) { return spacing > 0.0 ? spacing : 0.0; }

/// The tick spacing, or the long-tick spacing where that is the finer one.
double effectiveSpacing(const ORVENScaleBarSection& section) {
    // Both spacings are clamped first, so NaN counts as 0 as well. Ticks of 10 with long ticks of
    // 50 give 10, ticks of 10 with long ticks of 5 give 5, and ticks of 0 with long ticks of 50
    // give 50.
    const double tick = nonNegative(section.getTickSpacing()), longTick = nonNegative(section.getLongTickSpacing());
    return longTick > 0.0 && (tick <= 0.0 || longTick < tick) ? longTick : tick;
}

/// The whole spacings in a length, none for a negative one; `status::kTooManyPositions` when a row of `extra` more
/// would pass the limit.
long spacingsIn(double length, double spacing, long extra, long& count) {
    // The remainder is required by computeQuotient but not used. A length of 100 at a spacing of
    // 25 counts 4, and with an extra of 1 it is 5 positions that are held against the limit, one
    // for each end of a spacing.
    double remainder = 0.0;
    count = std::max(0L, ORVENScaleBar::computeQuotient(length, spacing, remainder));
    return static_cast<size_t>(count + extra) > kMaxPositions ? status::kTooManyPositions : status::kOk;
}

Polyline tickAt(double x, double y, double length) { return {{x, y}, {x, y + length}}; }

}  // namespace

// Measures the lower line as drawn, so the result covers both sections and is in the units that
// toUser produces, not those of the section lengths. It is 0 before any lines exist.
double ORVENScaleBarRegular::getLength() const {
    const Lines& lines = getHorizontalGeom();
    return lines.empty() ? 0.0 : lines[0][1][0] - lines[0][0][0];
}

// The steps are all carried out even if one fails, so a row that is too long empties only itself
// while the rest of the bar is laid out. The first error is then returned, in the order minor
// ticks, major ticks, major labels, minor labels.
const long ORVENScaleBarRegular::calculateGeometry() {
    calculateHorizontalGeometry();
    const long minorTicks = calculateMinorGeometry();
    const long majorTicks = calculateMajorGeometry();
    const long majorLabels = calculateMajorLabels();
    const long minorLabels = calculateMinorLabels();
    calculateCaptions();
    for (const long result : {minorTicks, majorTicks, majorLabels, minorLabels}) {
        if (result) return result;
    }
    return status::kOk;
}

const long ORVENScaleBarRegular::calculateHorizontalGeometry() {
    // The origin is the centre of the bar: a total length of 400 around x = 1000 runs from 800 to
    // 1200.
    const double w = mm(getWidth()), length = toUser(getMinor().getLength() + getMajor().getLength());
    const double left = getOriginPos()[0] - length / 2, bottom = getOriginPos()[1] - w / 2;
    setHorizontalGeom({{{left, bottom}, {left + length, bottom}}, {{left, bottom + w}, {left + length, bottom + w}}});
    return status::kOk;
}

// Draws count + 1 ticks, one at each end of the row, and so includes the tick where the two
// sections meet. calculateMajorGeometry leaves that one out.
const long ORVENScaleBarRegular::calculateMinorGeometry() {
    const ORVENScaleBarSection& section = getMinor();
    const double spacing = effectiveSpacing(section);
    long count = 0;
    if (const long result = spacingsIn(section.getLength(), spacing, 1, count)) {
        // Old ticks must not outlive a failed calculation, so the row is emptied.
        // calculateMinorLabels and updateCover both cope with an empty row.
        setMinorGeom({});
        return result;
    }

    const double step = toUser(spacing);
    double ignored = 0.0;
    const long perLongTick = computeQuotient(toUser(nonNegative(section.getLongTickSpacing())), step, ignored);
    const Point& start = getHorizontalGeom()[0][0];
    const double firstX = minorPosition_ ? start[0] : start[0] + toUser(getMajor().getLength());
    Lines ticks;
    for (long i = 0; i <= count; ++i) {
        const bool isLong = isMultiple(static_cast<double>(count - i), static_cast<double>(perLongTick));
        ticks.push_back(tickAt(firstX + i * step, start[1], mm(isLong ? lengthLongTick_ : lengthShortTick_)));
    }
    setMinorGeom(ticks);
    return status::kOk;
}

// Draws count ticks and leaves the shared one at zero to the minor section. A length of 100 at a
// spacing of 25 gives ticks 25, 50, 75 and 100 to the right of zero with minorPosition_, and
// otherwise 0, 25, 50 and 75 from the left end, with zero at 100.
const long ORVENScaleBarRegular::calculateMajorGeometry() {
    const ORVENScaleBarSection& section = getMajor();
    const double spacing = effectiveSpacing(section);
    long count = 0;
    if (const long result = spacingsIn(section.getLength(), spacing, 0, count)) {
        setMajorGeom({});
        return result;
    }

    const double step = toUser(spacing), longStep = toUser(nonNegative(section.getLongTickSpacing()));
    const Point& start = getHorizontalGeom()[0][0];
    const double firstX = minorPosition_ ? start[0] + toUser(getMinor().getLength()) + step : start[0];
    Lines ticks;
    for (long i = 0; i < count; ++i) {
        // Number of steps between this tick and zero, so that long ticks are counted from zero on
        // either side. With 4 ticks of 25 and long ticks each 50, i = 1 and 3 are long with
        // minorPosition_, and i = 0 and 2 without it.
        const long fromZero = minorPosition_ ? i + 1 : count - i;
        const bool isLong = isMultiple(fromZero * step, longStep);
        ticks.push_back(tickAt(firstX + i * step, start[1], mm(isLong ? lengthLongTick_ : lengthShortTick_)));
    }
    setMajorGeom(ticks);
    return status::kOk;
}

// Labels run away from zero: rightwards with minorPosition_, leftwards without it. A length of 100
// at a label spacing of 50 gives 50 and 100 in the first case, and 0, 50 and 100 in the second.
const long ORVENScaleBarRegular::calculateMajorLabels() {
    const double spacing = nonNegative(getMajor().getLabelSpacing());
    long count = 0;
    const long result = spacingsIn(getMajor().getLength(), spacing, 1, count);
    // Just one section labels the zero point. Here it is the major one, when the minor section
    // lies to the right; calculateMinorLabels has the opposite test.
    if (!minorPosition_) ++count;
    // Has to follow the increment, or a failed count would still leave one label.
    if (result) count = 0;

    const Point& start = getHorizontalGeom()[0][0];
    const double y = getHorizontalGeom()[1][0][1] + mm(getLabelYOffset()), step = toUser(spacing);
    const double firstX =
        minorPosition_ ? start[0] + toUser(getMinor().getLength()) + step : start[0] + toUser(getMajor().getLength());
    const double firstValue = minorPosition_ ? spacing : 0.0;
    ORVENArray<double> values;
    Polyline positions;
    for (long i = 0; i < count; ++i) {
        // The first value is stored exactly; the later ones carry kLabelAddition on top.
        values.push_back(i == 0 ? firstValue : i * spacing + firstValue + kLabelAddition);
        positions.push_back({firstX + (minorPosition_ ? i : -i) * step, y});
    }
    setMajorLabels(values);
    setMajorLabelsPos(positions);
    return result;
}

const long ORVENScaleBarRegular::calculateMinorLabels() {
    const double spacing = nonNegative(getMinor().getLabelSpacing()), step = toUser(spacing);
    long count = 0;
    const long result = spacingsIn(toUser(getMinor().getLength()), step, 1, count);
    if (minorPosition_) ++count;
    if (result) count = 0;

    const Point& start = getHorizontalGeom()[0][0];
    const Lines& ticks = getMinorGeom();
    // Zero is taken from the last tick, so its label stands on a drawn tick even where the length
    // is not a whole number of spacings. Without ticks the meeting point is worked out from the
    // section length.
    const double zeroX = ticks.empty() ? start[0] + toUser(getMinor().getLength()) : ticks.back()[0][0];
    const double firstTickX = ticks.empty() ? start[0] + toUser(getMajor().getLength()) : ticks.front()[0][0];
    const double y = getHorizontalGeom()[1][0][1] + mm(getLabelYOffset());
    const double firstX = minorPosition_ ? zeroX : firstTickX + step;
    const double firstValue = minorPosition_ ? 0.0 : spacing;
    ORVENArray<double> values;
    Polyline positions;
    for (long i = 0; i < count; ++i) {
        values.push_back(i == 0 ? firstValue : i * spacing + firstValue + kLabelAddition);
        // With minorPosition_ the labels step leftwards from zero while their values still rise,
        // so both sides of the bar count up from the middle.
        positions.push_back({firstX + (minorPosition_ ? -i : i) * step, y});
    }
    setMinorLabels(values);
    setMinorLabelsPos(positions);
    return result;
}

// Both justifications are checked before anything is stored, so an unknown one leaves the caption
// and unit positions, and the cover, as they were.
const long ORVENScaleBarRegular::calculateCaptions() {
    const Polyline &lower = getHorizontalGeom()[0], &upper = getHorizontalGeom()[1];
    const auto justifiedX = [&](ORVENScaleBarLabel::Justification just, double& x) {
        switch (just) {
            case ORVENScaleBarLabel::RIGHT: x = lower[1][0]; return true;
            case ORVENScaleBarLabel::LEFT: x = lower[0][0]; return true;
            case ORVENScaleBarLabel::CENTRE: x = getOriginPos()[0]; return true;
        }
        return false;
    };
    double topX = 0.0, bottomX = 0.0;
    if (!justifiedX(getTopCaption().getJust(), topX)) return status::kBadTopCaptionJustification;
    if (!justifiedX(getBottomCaption().getJust(), bottomX)) return status::kBadBottomCaptionJustification;

    const double labelY = upper[0][1] + mm(getLabelYOffset()), xOffset = mm(getScaleBarUnits().getXOffset());
    units().setUnitsPos({{lower[0][0] - xOffset, labelY}, {lower[1][0] + xOffset, labelY}});
    // The top caption comes first and the bottom one second; getScaleBarLabel picks its entry by
    // label type. The bottom offset is subtracted because that caption hangs below the lower line.
    setCaptionLabelsPos({{topX, upper[0][1] + mm(getTopCaption().getLabelYOffset())},
                         {bottomX, lower[0][1] - mm(getBottomCaption().getLabelYOffset())}});
    return updateCover();
}

long ORVENScaleBarRegular::updateCover() {
    const Lines& lines = getHorizontalGeom();
    // Without both horizontal lines there is no extent to report, and that is not an error.
    if (lines.size() < 2) return status::kOk;
    const Point &min = lines[0][0], &max = lines[1][1];
    double maxY = max[1];
    if (const Lines& ticks = getMinorGeom(); !ticks.empty()) {
        const double footY = ticks[0][0][1], endY = ticks[0][1][1];
        if (footY > maxY) {
            maxY = footY;
        } else if (endY > maxY) {
            maxY = endY;
        }
    }
    // Must be read before replaceCover. The database is told of a change only if there was a cover
    // before; during construction the first one is set quietly, ahead of NEW_OBJECT.
    const bool hadCover = getCover() != nullptr;
    if (const long result = replaceCover(ORVENCover(coordSystem(), min[0], min[1], max[0], maxY))) return result;
    return hadCover ? updateSpatialDatabase(COVER_CHANGED) : status::kOk;
}

// The new length stays stored even if the layout fails. updateCover is called here once more so
// that its status reaches the caller.
const long ORVENScaleBarRegular::setMajorLength(double length) {
    ORVENScaleBar::setMajorLength(length);
    if (const long result = calculateGeometry()) return result;
    return updateCover();
}

const long ORVENScaleBarRegular::setMinorLength(double length) {
    ORVENScaleBar::setMinorLength(length);
    if (const long result = calculateGeometry()) return result;
    return updateCover();
}

const long ORVENScaleBarRegular::setMajorSpacing(double spacing) {
    ORVENScaleBar::setMajorSpacing(spacing);
    // The other parts do not depend on the major tick spacing: labels have their own spacing, and
    // the section length is unchanged.
    return calculateMajorGeometry();
}

const long ORVENScaleBarRegular::setMinorSpacing(double spacing) {
    ORVENScaleBar::setMinorSpacing(spacing);
    return calculateMinorGeometry();
}

const long ORVENScaleBarRegular::setMajorLongSpacing(double spacing) {
    majorLongSpacing_ = spacing;
    return calculateMajorGeometry();
}

const long ORVENScaleBarRegular::setMinorLongSpacing(double spacing) {
    minorLongSpacing_ = spacing;
    return calculateMinorGeometry();
}

// Uses the tick spacings as label spacings too, and one long-tick spacing for both sections.
const long ORVENScaleBarRegular::setUnits(const ORVENUnitScaler& scaler, double majorLength, double minorLength,
                                          double majorSpacing, double minorSpacing, double longSpacing) {
    return setUnits(scaler, majorLength, minorLength, majorSpacing, minorSpacing, majorSpacing, minorSpacing,
                    longSpacing, longSpacing);
}

const long ORVENScaleBarRegular::setUnits(const ORVENUnitScaler& scaler, double majorLength, double minorLength,
                                          double majorSpacing, double minorSpacing, double majorLabelSpacing,
                                          double minorLabelSpacing, double majorLongSpacing, double minorLongSpacing) {
    units().setUnitScaler(scaler);
    ORVENScaleBar::setMajorLength(majorLength);
    ORVENScaleBar::setMinorLength(minorLength);
    // The lines have to follow the new lengths before any ticks are calculated, because the ticks
    // start from their corners.
    calculateHorizontalGeometry();
    // The base setters only store here, and the ticks are calculated once the long-tick spacings
    // are set below. The first error skips the remaining steps, captions and cover included.
    ORVENScaleBar::setMajorSpacing(majorSpacing);
    ORVENScaleBar::setMinorSpacing(minorSpacing);
    long result = setMajorLongSpacing(majorLongSpacing);
    if (!result) result = setMinorLongSpacing(minorLongSpacing);
    if (!result) result = setMajorLabelSpacing(majorLabelSpacing);
    if (!result) result = setMinorLabelSpacing(minorLabelSpacing);
    return result ? result : calculateCaptions();
}

void ORVENScaleBarRegular::moveTickEnds(double from, double to) {
    const double footY = getHorizontalGeom()[0][0][1], oldEnd = footY + mm(from), newEnd = footY + mm(to);
    Lines minorTicks = getMinorGeom(), majorTicks = getMajorGeom();
    for (Lines* ticks : {&minorTicks, &majorTicks}) {
        for (Polyline& tick : *ticks) {
            // Exact comparison works because oldEnd is formed by the same sum as in tickAt, foot
            // plus mm(length). With a foot at 100, mm(from) of 5 and mm(to) of 8, ends at 105 move
            // to 108 and ends at 103 stay.
            if (tick[1][1] == oldEnd) tick[1][1] = newEnd;
        }
    }
    setMinorGeom(minorTicks);
    setMajorGeom(majorTicks);
}

const long ORVENScaleBarRegular::setLengthLongTick(double length) {
    if (length == lengthLongTick_) return status::kOk;
    // Runs before the field changes, since the old length is what identifies the ticks to move.
    moveTickEnds(lengthLongTick_, length);
    lengthLongTick_ = length;
    return updateCover();
}

const long ORVENScaleBarRegular::setLengthShortTick(double length) {
    if (length == lengthShortTick_) return status::kOk;
    moveTickEnds(lengthShortTick_, length);
    lengthShortTick_ = length;
    return status::kOk;
}
