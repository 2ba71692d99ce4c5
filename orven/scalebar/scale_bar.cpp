/*
 * Keeps a scale bar's stored geometry in step with its settings and converts lengths between the
 * ground and the data set. The shape itself comes from the calculate functions of the derived
 * classes, which the origin and label spacing setters call. The setters for label side, label
 * offset and width instead shift the points already stored, then call updateCover. Fitting to a
 * drawn length goes through fromUser and changes only the sections, so a recalculation has to
 * follow before the lines show it.
 */
#include "orven/scalebar/scale_bar.h"

#include "orven/platform/core/numbers.h"
#include "orven/platform/geometry/vector.h"

using namespace orven;

namespace {

// Absolute, not relative to the operands, so it suits values well above 1e-10.
constexpr double kQuotientTolerance = 1e-10;

// A decimal matches when it lies within `tolerance` of `value`, either way.
struct Fraction {
    double value, tolerance;
    const wchar_t* character;
};

// The ranges do not overlap, so the order of the entries does not matter; a new entry must keep it
// so. 0.3333 becomes ⅓, but 0.33 is 0.003 away and stays a decimal.
constexpr Fraction kFractions[] = {{0.25, 0.01, L"\u00BC"},   {0.5, 0.01, L"\u00BD"},    {0.75, 0.01, L"\u00BE"},
                                   {0.333, 0.002, L"\u2153"}, {0.666, 0.002, L"\u2154"}, {0.125, 0.002, L"\u215B"},
                                   {0.375, 0.002, L"\u215C"}, {0.625, 0.002, L"\u215D"}, {0.875, 0.002, L"\u215E"}};

bool isNear(double a, double b) { return std::abs(a - b) <= kQuotientTolerance; }

}  // namespace

// Turns the offset from the centre, then adds the centre back: (3, 1) about (1, 1) by 90 degrees
// has the offset (2, 0), which turns to (0, 2) and gives (1, 3). The inputs are taken by value, so
// the outputs may be the caller's own x and y.
void rotatePointAboutCentre(double x, double y, double cx, double cy, double angle, double& outX, double& outY) {
    // Nothing would move, so the point is handed back exactly, without rounding from the
    // trigonometry.
    if (angle == 0.0 || (x == cx && y == cy)) {
        outX = x;
        outY = y;
        return;
    }
    const Vector centre(cx, cy);
    const Vector out = centre + (Vector(x, y) - centre).turned(toRadians(angle));
    outX = out.x;
    outY = out.y;
}

ORVENScaleBar::ORVENScaleBar(ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes,
                             const Point& originPos, const ORVENPen& pen, const ORVENScaleBarLabel& topCaption,
                             const ORVENScaleBarLabel& bottomCaption, const ORVENScaleBarSection& major,
                             const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
                             const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset,
                             const double& displayScale, const Placement& scaleInCaption, bool appendUnits,
                             const double& angle, const CGlobalLabelDef& localSettings)
    : ORVENGeographicFeature(dataSet, textualAttributes),
      system_(dataSet.getCoordSystem()),
      unitsPerMM_(dataSet.mmOnMapToUserFactor()),
      topCaption_(topCaption),
      bottomCaption_(bottomCaption),
      major_(major),
      minor_(minor),
      scaleBarUnits_(units),
      originPos_(originPos),
      appendUnits_(appendUnits),
      pen_(pen),
      width_(width),
      labelYOffset_(labelYOffset),
      scaleInCaption_(scaleInCaption),
      displayScale_(displayScale),
      mapScale_(dataSet.getScale()),
      angle_(angle),
      scope_(scope),
      localSettings_(localSettings) {
    // A point has two coordinates, whatever the caller gave.
    originPos_.resize(2, 0.0);
    // Skipped when the base class has already failed, so that its status is not overwritten.
    if (isOk()) setStatus(setDisplayAttributes(ORVENDisplayAttributes()));
    // Set on the bar's own copies, whatever type the given captions had.
    topCaption_.setLabelType(ORVENScaleBarLabel::TOP_CAPTION);
    bottomCaption_.setLabelType(ORVENScaleBarLabel::BOTTOM_CAPTION);
}

// Neither the constructor nor the setters that copy a component call this, so a bar whose
// components must refer to it has to do so after those steps.
void ORVENScaleBar::pointComponentsAtThis() {
    for (ORVENScaleBarLabel* caption : {&topCaption_, &bottomCaption_}) caption->setScaleBar(this);
    for (ORVENScaleBarSection* section : {&major_, &minor_}) section->setScaleBar(this);
    scaleBarUnits_.setScaleBar(this);
}

const long ORVENScaleBar::setMajorLabelSpacing(double spacing) {
    majorLabelSpacing_ = spacing;
    return calculateMajorLabels();
}

const long ORVENScaleBar::setMinorLabelSpacing(double spacing) {
    minorLabelSpacing_ = spacing;
    return calculateMinorLabels();
}

// A short origin is filled with zeros, (5) becoming (5, 0), so the calculation can read both
// coordinates.
const long ORVENScaleBar::setOriginPos(const Point& origin) {
    originPos_ = origin;
    originPos_.resize(2, 0.0);
    return calculateGeometry();
}

const long ORVENScaleBar::setHorLineWeight(double weight) {
    pen_.setThicknessMM(weight);
    return status::kOk;
}

// Leaves the cover alone; callers update it afterwards. The unit positions belong to the units
// component, so they are changed in a copy and stored back.
void ORVENScaleBar::raiseLabels(double dy) {
    for (Polyline* positions : {&majorLabelsPos_, &minorLabelsPos_}) {
        for (Point& position : *positions) position[1] += dy;
    }
    Polyline unitPositions = scaleBarUnits_.getUnitsPos();
    for (Point& position : unitPositions) position[1] += dy;
    scaleBarUnits_.setUnitsPos(unitPositions);
}

const long ORVENScaleBar::setLabelSide(Placement side) {
    if (side == labelSide_) return status::kOk;
    if (side != TOP && side != BOTTOM) return status::kBadLabelSide;
    labelSide_ = side;
    if (horizontalGeom_.size() < 2) return status::kOk;

    const bool onTop = side == TOP;
    // With lines at y 9 and 11 and an offset worth 1 unit, labels go to 12 on top or to 8 at the
    // bottom.
    const double labelY = horizontalGeom_[onTop ? 1 : 0][0][1] + (onTop ? 1 : -1) * mm(labelYOffset_);
    const double footY = horizontalGeom_[onTop ? 0 : 1][0][1];
    for (Polyline* positions : {&majorLabelsPos_, &minorLabelsPos_}) {
        for (Point& position : *positions) position[1] = labelY;
    }
    for (Lines* ticks : {&minorGeom_, &majorGeom_}) {
        for (Polyline& tick : *ticks) {
            // Foot minus free end, read before either is overwritten. Adding it to the new foot
            // flips the tick: one from 11 down to 9.5 has 1.5, and becomes 9 up to 10.5.
            const double length = tick[0][1] - tick[1][1];
            tick[0][1] = footY;
            tick[1][1] = footY + length;
        }
    }
    Polyline unitPositions = scaleBarUnits_.getUnitsPos();
    for (Point& position : unitPositions) position[1] = labelY;
    scaleBarUnits_.setUnitsPos(unitPositions);
    return updateCover();
}

const long ORVENScaleBar::setLabelYOffset(double offset) {
    if (offset == labelYOffset_) return status::kOk;
    const double dy = mm(offset - labelYOffset_);
    labelYOffset_ = offset;
    raiseLabels(dy);
    return updateCover();
}

const long ORVENScaleBar::setWidth(double width) {
    if (width == width_) return status::kOk;
    // Half the change, taken while `width_` still holds the old value, since each line moves by
    // half.
    double half = mm(width - width_) / 2;
    width_ = width;
    if (horizontalGeom_.size() < 2) return status::kOk;

    const double lowerY = horizontalGeom_[0][0][1] - half;
    for (Point& end : horizontalGeom_[0]) end[1] = lowerY;
    // Placed from the lower line rather than shifted, so the gap is the full new width. Going from
    // 2 to 3 mm at one unit per millimetre, lines at 9 and 11 move to 8.5 and 11.5.
    for (Point& end : horizontalGeom_[1]) end[1] = lowerY + mm(width);
    captionLabelsPos_[0][1] += half;
    captionLabelsPos_[1][1] -= half;
    raiseLabels(half);
    // Tick feet stand on the line away from the labels. With labels at the bottom that is the
    // upper line, which moves the other way.
    if (labelSide_ == BOTTOM) half = -half;
    for (Lines* ticks : {&minorGeom_, &majorGeom_}) {
        for (Polyline& tick : *ticks) {
            for (Point& end : tick) end[1] -= half;
        }
    }
    return updateCover();
}

void ORVENScaleBar::setScope(const ORVENGeogBorderStyleScope& scope) {
    scope_ = scope;
    // These follow the copy, which would otherwise bring back the caller's own limits.
    scope_.setAllProj(true);
    scope_.setLatLimit(kLargestLong);
}

const long ORVENScaleBar::computeQuotient(double a, double b, double& remainder) {
    remainder = 0.0;
    if (b == 0.0) return 0;
    long quotient = truncateToLong(a / b);
    const double rest = a - b * quotient;
    // Catches a division that falls just short: 0.3 / 0.1 truncates to 2 and leaves almost 0.1, so
    // the result is 3 with no remainder.
    if (isNear(rest, b)) return quotient + 1;
    if (!isNear(rest, 0.0)) remainder = rest;
    return quotient;
}

const bool ORVENScaleBar::isMultiple(double a, double b) {
    if (b == 0.0) return false;
    // The quotient stays a double here, so it need not fit in a long.
    const double rest = a - b * std::trunc(a / b);
    return isNear(rest, b) || isNear(rest, 0.0);
}

double ORVENScaleBar::toUser(double distance) const {
    return scaleBarUnits_.getUnitScaler().toBaseUnits(distance) * system_.mmOnGroundToUserFactor() * 1000.0 *
           scalingFactor_ * displayScale_;
}

// Divides by the factors that `toUser` multiplies by; a factor added to one must be added to the
// other.
double ORVENScaleBar::fromUser(double length) const {
    return scaleBarUnits_.getUnitScaler().fromBaseUnits(length) / system_.mmOnGroundToUserFactor() / 1000.0 /
           scalingFactor_ / displayScale_;
}

const ORVENUString ORVENScaleBar::getAbbreviation() const {
    const ORVENUnit* unit = ORVENUnit::get(scaleBarUnits_.getUnitScaler().getLabel());
    return unit ? unit->getLabel() : "";
}

const long ORVENScaleBar::decimalToCharFraction(ORVENUString& text) const {
    const size_t point = text.findLast(".");
    if (point == ORVENUString::npos) return status::kOk;
    long result = status::kOk;
    const double fraction = text.parseDouble(result, point);
    if (result) return result;

    const auto match = std::find_if(std::begin(kFractions), std::end(kFractions), [&](const Fraction& entry) {
        // The number parsed from the point onward, so "2.5" compares 0.5 with the table.
        return std::abs(fraction - entry.value) <= entry.tolerance;
    });
    if (match == std::end(kFractions)) return status::kOk;
    text.remove(point);
    // 0.5 is written ½, not 0½.
    if (text.parseDouble(result) == 0.0) text.clear();
    text += match->character;
    return result;
}

void ORVENScaleBar::setDrawLength(double length) {
    const double spacing = major_.getTickSpacing();
    // Written as negated comparisons so that NaN is turned away too.
    if (!(length > 0.0) || !(spacing > 0.0)) return;
    const double current = fromUser(getLength()), wanted = fromUser(length);
    double minorLength = minor_.getLength();
    if (wanted > current) {
        // Growing keeps the minor section and fills the rest with whole major spacings: 47 wanted,
        // with a minor length and a spacing of 10, gives a major length of 30.
        major_.setLength(spacing * std::trunc((wanted - minorLength) / spacing));
        return;
    }

    double step = spacing, room = wanted - minorLength;
    int decades = 0;
    // Shrinks both sections tenfold until one major step fits beside the minor section. For 5
    // wanted, with step and minor length 10, one pass gives step 1, minor length 1 and room 4, so
    // the major length becomes 4.
    for (; step > room; ++decades) {
        step /= 10;
        minorLength /= 10;
        room = wanted - minorLength;
    }
    major_.setLength(step * std::trunc(room / step));
    minor_.setLength(minorLength);
    if (decades > 0) {
        // Spacings shrink by the same power of ten as the lengths, which keeps the number of ticks
        // per step.
        const double decade = std::pow(0.1, decades);
        for (ORVENScaleBarSection* section : {&major_, &minor_}) {
            section->setTickSpacing(section->getTickSpacing() * decade);
            section->setLongTickSpacing(section->getLongTickSpacing() * decade);
            section->setLabelSpacing(section->getLabelSpacing() * decade);
        }
    }
    // The major length may have shrunk without a change of decade, leaving a label spacing longer
    // than the section.
    if (major_.getLabelSpacing() > major_.getLength()) major_.setLabelSpacing(major_.getLength());
}

const long ORVENScaleBar::setCover(const ORVENCover& cover) {
    // A failed replacement returns here, before the data set is told of a change.
    if (const long result = replaceCover(cover)) return result;
    return updateSpatialDatabase(COVER_CHANGED);
}
