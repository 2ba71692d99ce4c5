/*
 * Makes the labels of a graduation, from a baseline to placed text sorted by kind of tick and
 * section. `makeLabelGeom` turns the baseline into longitudes and latitudes and calls
 * `createLabels` for each enabled kind, which sends the multiples of each section through
 * `addLabelGeom`. There `getLabelData` decides whether a position gets a label, `labelText` writes
 * it and `placeLabel` sets it beside the tick. Precedence is worked out from the definitions at
 * each position, so it does not depend on which kind's labels are made first.
 */
#include "orven/model/geometry/plane.h"
#include "orven/model/labels/placed_labels.h"
#include "orven/model/labels/sections.h"
#include "orven/model/ll_formatter.h"
#include "orven/subgrad/span.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

constexpr LABEL_SECTION kLabelSections[] = {DEGREES, MINUTES, SECONDS};

/// Whether the label definition in that section's place labels the position. Minutes give way to degrees, and
/// seconds to minutes.
bool labels(const SubGradLabelDef& def, LABEL_SECTION section, long position) {
    if (!def.isEnabled() || !isMultipleOf(position, def.getInterval())) return false;
    // This holds even where the section above is disabled or skips the position: minutes at an
    // interval of 5' label 10°05' but not 10°00', and seconds at 30" label 10°05'30" but not
    // 10°05'00".
    return !(section == MINUTES && isMultipleOf(position, kDegree)) &&
           !(section == SECONDS && isMultipleOf(position, kMinute));
}

bool labelsAny(const SubGradTickDef& def, long position) {
    return def.isEnabled() &&
           std::any_of(std::begin(kLabelSections), std::end(kLabelSections),
                       [&](LABEL_SECTION section) { return labels(def.getLabelDef(section), section, position); });
}

/// Without a leading zero unless the definition asks for one; a degree part keeps two digits then.
ORVENUString withoutLeadingZero(ORVENUString part, bool keepsLeadingZeros) {
    const auto isZero = [&](size_t index) { return part.length() > index && part[index] == L'0'; };
    // With leading zeros kept, "005°" loses one zero and "012°" stays as it is. A part of two
    // characters or fewer is not shortened.
    if (part.length() > 2 && isZero(0) && (!keepsLeadingZeros || isZero(1))) part.remove(0, 1);
    return part;
}

}  // namespace

long ORVENSubGrad::makeLabelGeom(const Polyline& points) {
    // The kinds are stored half first, while the overload below takes the full ticks' lists first.
    auto& [half, full, extended] = labels_;
    return makeLabelGeom(points, full[DEGREES], full[MINUTES], full[SECONDS], half[DEGREES], half[MINUTES],
                         half[SECONDS], extended[DEGREES], extended[MINUTES], extended[SECONDS]);
}

long ORVENSubGrad::makeLabelGeom(const Polyline& points, NameList& fullDegree, NameList& fullMinute,
                                 NameList& fullSecond, NameList& halfDegree, NameList& halfMinute, NameList& halfSecond,
                                 NameList& extendedDegree, NameList& extendedMinute, NameList& extendedSecond) {
    // Indexed by tick type and then by section, so the rows must stay half, full, extended and the
    // columns degrees, minutes, seconds.
    NameList* const lists[3][3] = {{&halfDegree, &halfMinute, &halfSecond},
                                   {&fullDegree, &fullMinute, &fullSecond},
                                   {&extendedDegree, &extendedMinute, &extendedSecond}};
    // Cleared ahead of the checks, so that a failure leaves empty lists and not the labels of an
    // earlier baseline.
    for (const auto& ofType : lists) {
        for (NameList* list : ofType) list->clear();
    }
    const ORVENSpatialDataSet* dataSet = getSpatialDataSet();
    if (!dataSet) return status::kNoDataSet;
    Polyline geographicPoints;
    if (const long result = Span::geographicOf(dataSet->getCoordSystem(), points, geographicPoints)) return result;

    long refused = status::kOk;
    for (const TICK_TYPE type : {FULL_TICK, HALF_TICK, EXTENDED_TICK}) {
        if (!tickDefs_[type].isEnabled()) continue;
        NameList* const* ofType = lists[type];
        const long result =
            createLabels(tickDefs_[type], geographicPoints, *ofType[DEGREES], *ofType[MINUTES], *ofType[SECONDS]);
        // A refused walk does not stop the other kinds from getting their labels; it is remembered
        // and reported at the end.
        if (result == status::kTooManyPositions) refused = result;
    }
    return refused;
}

long ORVENSubGrad::createLabels(const SubGradTickDef& tickDef, const Polyline& geographicPoints, NameList& degreeList,
                                NameList& minuteList, NameList& secondList) const {
    NameList* const lists[] = {&degreeList, &minuteList, &secondList};
    for (NameList* list : lists) list->clear();
    for (const LABEL_SECTION section : kLabelSections) {
        const SubGradLabelDef& labelDef = tickDef.getLabelDef(section);
        // An interval of 0 or less gives no multiples to walk, so the section gets no labels and
        // the others go on.
        if (!labelDef.isEnabled() || labelDef.getInterval() <= 0) continue;
        // Each section walks its own multiples, which need not be multiples of another section's interval.
        long first = 0, last = 0, signedStep = 0;
        bool onBaseline = false;
        if (const long result =
                walkOnBaseline(geographicPoints, labelDef.getInterval(), first, last, signedStep, onBaseline))
            return result;
        if (!onBaseline) continue;
        if (const long result = addLabelGeom(tickDef, section, subGradType_, labelDef, geographicPoints, first, last,
                                             signedStep, *lists[section]))
            return result;
    }
    return status::kOk;
}

long ORVENSubGrad::addLabelGeom(const SubGradTickDef& tickDef, LABEL_SECTION section, HEMISPHERE_TYPE type,
                                const SubGradLabelDef& labelDef, const Polyline& geographicPoints, long first,
                                long last, long signedStep, NameList& list) const {
    Span span;
    if (const long result = Span::of(type, geographicPoints, span)) return result;
    PlacedLabels placed;
    long failure = status::kOk;
    // The walk cannot be broken off from inside the visit, so after a failure the remaining
    // positions are passed over by the test of `failure`.
    const long walked = span.forEachPosition(first, last, signedStep, [&](long position) {
        ORVENUString part;
        ORVENArray<double> ends;
        if (failure || !getLabelData(tickDef, labelDef, section, position, span.fixed, part, ends)) return;
        ORVENType<ORVENText> text = labelText(labelDef, section, position);
        if (!text->isEmpty()) failure = placeLabel(labelDef, ends, text, placed);
    });
    // Returning here keeps a section whole: labels reach the list only once all of them have been
    // placed.
    if (walked || failure) return walked ? walked : failure;
    // The placers sort labels by border edge; a graduation keeps one list for each section, so the
    // edges are joined.
    for (const BORDER_EDGE edge : kAllEdges) handOver(placed[edge], list);
    return status::kOk;
}

bool ORVENSubGrad::getLabelData(const SubGradTickDef& tickDef, const SubGradLabelDef& labelDef, LABEL_SECTION section,
                                long position, double fixed, ORVENUString& text, ORVENArray<double>& ends) const {
    if (!tickDef.isEnabled() || !labelDef.isEnabled()) return false;

    // Labels of more prominent ticks win. A definition never gives way to itself, whatever its tick type says.
    const auto outranks = [&](TICK_TYPE type) {
        // The definition is recognised by its address, so a copy of one of the graduation's
        // definitions counts as a different one.
        return &tickDefs_[type] != &tickDef && labelsAny(tickDefs_[type], position);
    };
    const TICK_TYPE rank = tickDef.getTickType();
    // A label in any section of the other kind is enough. With extended labels every 5° and full
    // ones every 1°, the full tick at 10° gives way and the one at 11° keeps its label.
    if ((rank == HALF_TICK && (outranks(FULL_TICK) || outranks(EXTENDED_TICK))) ||
        (rank == FULL_TICK && outranks(EXTENDED_TICK)))
        return false;

    // The most significant section wins.
    const auto* winner = std::find_if(std::begin(kLabelSections), std::end(kLabelSections), [&](LABEL_SECTION each) {
        return labels(tickDef.getLabelDef(each), each, position);
    });
    if (winner == std::end(kLabelSections) || *winner != section) return false;
    if (!tickEnds(subGradType_, position, fixed, tickDef.getLength(), ends)) return false;

    ORVENArray<ORVENUString> parts;
    llFormatter::makeLabelUniversalFormat(labelDegreesOf(position), labelDef, subGradType_ == LATITUDE, parts);
    text = withoutLeadingZero(parts[section], labelDef.isLeadingZeros());
    return true;
}

void ORVENSubGrad::labelPartsReq(HEMISPHERE_TYPE, long position, const SubGradLabelDef& def, bool& degrees,
                                 bool& minutes, bool& seconds) const {
    // A position off the definition's interval needs no parts at all.
    const LabelSections needed = isMultipleOf(position, def.getInterval())
                                     ? LabelSections::neededBy(position, def.getLabelFormat().getFormat())
                                     : LabelSections();
    degrees = needed.degrees;
    minutes = needed.minutes;
    seconds = needed.seconds;
}

ORVENType<ORVENText> ORVENSubGrad::labelText(const SubGradLabelDef& def, LABEL_SECTION section, long position) const {
    LabelSections wanted;
    labelPartsReq(subGradType_, position, def, wanted.degrees, wanted.minutes, wanted.seconds);
    // A minute or second label writes its own part alone, so at 10°05' the minute label has no
    // degrees. Only a degree label keeps the further parts its format needs.
    if (section != DEGREES) wanted = {false, section == MINUTES, section == SECONDS};

    ORVENArray<ORVENUString> parts;
    llFormatter::makeLabelUniversalFormat(labelDegreesOf(position), def, subGradType_ == LATITUDE, parts);
    const bool hasLetter = def.areHemiMarksEnabled(subGradType_);

    // Along a meridian, perpendicular labels stand their parts one above the other.
    const bool stacks =
        subGradType_ == LATITUDE && def.getLabelPosition().getLabelOrientation() == CLabelPosAttr::PERPENDICULAR;
    auto text = std::make_unique<ORVENText>(ORVENUString(), def.getFont(DEGREES), getSpatialDataSet()->getScale());
    for (const LABEL_SECTION part : kAllSections) {
        const bool isWanted = part == HEMISPHERE ? hasLetter : wanted.has(part);
        if (!isWanted || parts[part].isEmpty()) continue;
        // The separator goes before the second and later parts only, so a label of one part has
        // none and `placeLabel` does not take it for a stacked one.
        if (stacks && !text->isEmpty()) text->append(ORVENText::kLineSeparator, def.getFont(part));
        text->append(parts[part], def.getFont(part));
    }
    return text;
}

long ORVENSubGrad::placeLabel(const SubGradLabelDef& def, const ORVENArray<double>& ends, ORVENType<ORVENText>& text,
                              PlacedLabels& placed) const {
    // The data set has to exist by now; `makeLabelGeom` returns before any label is made without
    // one.
    const ORVENSpatialDataSet& dataSet = *getSpatialDataSet();
    const double unitsPerMM = dataSet.mmOnMapToUserFactor();
    const double angle = dataSet.getCoordSystem().getChartAngle();
    const double height = measureText(*text, unitsPerMM).height;

    // A copy, so the changes made for this one label leave the definition alone.
    CLabelPosAttr position = def.getLabelPosition();
    position.annotateInside(false);
    // The placers take the line to run the way of growing longitude or latitude, from its outer end when the tick
    // points back.
    Polyline tick{{ends[0], ends[1]}, {ends[2], ends[3]}};
    if (tickDirection_ == LEFT_UNDER) reversePointList(tick);
    // Labels go to the outer end. For `LEFT_UNDER`, a tick from x = 10 to x = 8 was turned to run
    // from 8 to 10, so its outer end is now the first. A direction that is neither of the two gets
    // labels at both ends.
    const bool atFirst = tickDirection_ != RIGHT_OVER, atLast = tickDirection_ != LEFT_UNDER;

    if (subGradType_ == LATITUDE) {
        // Text that `labelText` has already stacked is placed as parallel, although its definition
        // asks for perpendicular.
        if (text->getString().find(ORVENText::kLineSeparator) != ORVENUString::npos)
            position.setLabelOrientation(CLabelPosAttr::PARALLEL);
        return llFormatter::positionLabelsOnYlines(position, tick, unitsPerMM, text, angle, height, atFirst, atLast,
                                                   placed.lists());
    }
    // The end flags go in the opposite order to the call above: here the last end, the one of
    // greater latitude, comes first. Exchanging them would move one-sided labels to the baseline
    // end of the tick.
    return llFormatter::positionLabelsOnXlines(position, tick, unitsPerMM, text, angle, height, atLast, atFirst,
                                               placed.lists());
}
