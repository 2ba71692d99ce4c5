#include "orven/border/standard_maker.h"
#include "orven/model/ll_formatter.h"
#include "orven/model/walk.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

/// How many times the picture frame's distance a label looks for the frame: a latitude only twice as far, unless the
/// chart is over the date line.
double reachOf(HEMISPHERE_TYPE type) {
    constexpr double kLatitudeReach = 2.0, kLongitudeReach = 100.0;
    return type == LATITUDE && !ORVENBorderCorners::crossingDateLine() ? kLatitudeReach : kLongitudeReach;
}

/// The place of one label, seen as its reader sees it.
struct Spot {
    Vector onNeatline, outward;
    /// The reading direction.
    Vector right;
    /// In data-set units; the first is measured from `halfway` when there is one.
    double fromNeatline, fromLine;
    /// The middle between the neatline and the picture frame, for a label that is centred there.
    std::optional<double> halfway;
    double unitsPerMM;

    /// How far out the middle of something `depth` deep lies.
    double middleOf(double depth) const { return fromNeatline + halfway.value_or(depth / 2); }

    ORVENName* labelAround(Vector centre, ORVENText text, TextSize size) const {
        const Vector start = centre - right * (size.width / 2) - right.leftNormal() * (size.height / 2);
        return new ORVENName(std::move(text),
                             ORVENCurvedLayout({start.toPoint(), (start + right * size.width).toPoint()}));
    }
};

struct Part {
    ORVENUString string;
    const ORVENFont2& font;
};

/// A longitude is one text across its meridian.
void placeInOneLine(const Spot& spot, const std::vector<Part>& parts, double scale, LabelList& list) {
    ORVENText text({}, {}, scale);
    for (const Part& part : parts) text.append(part.string, part.font);
    const TextSize size = measureText(text, spot.unitsPerMM);
    const Vector centre = spot.onNeatline + spot.outward * spot.middleOf(size.height) + spot.right * spot.fromLine;
    list.push_back(spot.labelAround(centre, std::move(text), size));
}

/// Where the first part of a latitude's stack stands across its parallel.
enum class FirstPart {
    /// Its middle the offset from the line above the parallel.
    AT_OFFSET,
    /// Clear of a picture-frame tick that runs along the parallel: its base half its height, less the offset, above it.
    CLEAR_OF_TICK,
    /// Its base on the parallel.
    ON_PARALLEL,
};

/// A latitude is a stack of its parts, centred on each other. The second hangs right below where the first would end if
/// its middle lay on the parallel, and each later one leaves half the height of the one above it free.
void placeStacked(const Spot& spot, const std::vector<Part>& parts, double scale, FirstPart first, LabelList& list) {
    std::vector<std::pair<ORVENText, TextSize>> stack;
    double widest = 0.0;
    for (const Part& part : parts) {
        const ORVENText text(part.string, part.font, scale);
        widest = std::max(widest, stack.emplace_back(text, measureText(text, spot.unitsPerMM)).second.width);
    }

    const Vector onParallel = spot.onNeatline + spot.outward * spot.middleOf(widest);
    const double firstHeight = stack.front().second.height;
    double top = firstHeight / 2;
    for (auto& [text, size] : stack) {
        const bool isFirst = &text == &stack.front().first;
        const double lift = !isFirst                            ? 0.0
                            : first == FirstPart::CLEAR_OF_TICK ? firstHeight - spot.fromLine
                            : first == FirstPart::ON_PARALLEL   ? firstHeight / 2
                                                                : spot.fromLine;
        list.push_back(spot.labelAround(onParallel + spot.right.leftNormal() * (top - size.height / 2 + lift),
                                        std::move(text), size));
        top -= isFirst ? size.height : 1.5 * size.height;
    }
}

}  // namespace

long ORVENGeogStandardBorderGeomMaker::makeLabelGeom() {
    if (const long result = makeInsideCornerLabelGeom()) return result;
    return makeNeatlineLabelGeom();
}

long ORVENGeogStandardBorderGeomMaker::makeNeatlineLabelGeom() {
    if (!standardStyle->isNeatLabelDefEnabled()) return status::kOk;
    const auto intervalOn = [&](Edge side) { return standardStyle->getNeatLabelInterval(side); };
    // Labels too close to walk are left out, and the build goes on to the paper-size label.
    if (exceedsPositionLimit(intervalOn)) return status::kOk;
    for (const Edge edge : kFourEdges) {
        for (const long segment : neatline.segmentsOf(edge)) {
            tryLabelNeatline(edge, segment, intervalOn(renumbered(edge)), &geometry->neatlineLabels[edge][0]);
        }
    }
    return status::kOk;
}

long ORVENGeogStandardBorderGeomMaker::tryLabelNeatline(Edge edge, long index, long interval, LabelList* const list) {
    const Neatline::Segment* segment = neatline.segmentAt(index);
    if (!segment || edge < BOTTOM || edge > RIGHT) return status::kOk;
    long first = 0, last = 0, step = 0;
    getFirstAndLastTicks(edge, index, interval, first, last, step);
    const auto acrossAt = [&](double along) {
        return acrossOnNeatline(segment->graduation(), segment->from, segment->to, along);
    };
    return labelRun(renumbered(edge), acrossAt, first, last, step, *list);
}

long ORVENGeogStandardBorderGeomMaker::labelRectEdgeNeat(Edge edge, double across, long first, long last, long step,
                                                         LabelList* const list) {
    if (edge < BOTTOM || edge > RIGHT) return status::kFailed;
    return labelRun(
        renumbered(edge), [&](double) { return across; }, first, last, step, *list);
}

long ORVENGeogStandardBorderGeomMaker::labelRun(Edge side, const std::function<double(double)>& acrossAt, long first,
                                                long last, long step, LabelList& list) const {
    const ORVENGeogStandardBorderStyle& standard = *standardStyle;
    const NeatLabelDef& def = standard.getNeatLabelDef(side);
    const HEMISPHERE_TYPE type = hemisphereOf(side);
    const bool useCheckPosition = !standard.areFullLabelsEnabled() && isOutputFullLabels(def, type, first, last, step);
    const bool hasFrameTicks = standard.isTicksDefEnabled() && standard.isPicFrameTickDefEnabled();

    // Labels read eastward, along their parallel or across their meridian, unless the chart's angle would stand them on
    // their heads.
    const double sense = readsWestward() ? -1.0 : 1.0;
    const Walk walk = Walk::stepping(first, last, step);
    ORVENArray<ORVENUString> strings;
    for (const long position : walk) {
        const LabelSections sections = sectionsAt(type, position, def, useCheckPosition);
        llFormatter::makeLabelUniversalFormat(labelDegreesOf(position), def, type == LATITUDE, strings);
        std::vector<Part> parts;
        for (const LABEL_SECTION section : kAllSections) {
            const bool isCarried = section == HEMISPHERE ? sections.degrees && isAppendingHemisphereMarks(side, DEGREES)
                                                         : sections.has(section);
            if (isCarried && !strings[section].isEmpty()) parts.push_back({strings[section], def.getFont(section)});
        }
        const std::optional<Station> station = stationAt(side, degreesOf(position), acrossAt(degreesOf(position)));
        if (parts.empty() || !station) continue;

        const Vector outward = station->outward;
        const Vector east =
            (type == LATITUDE ? outward : outward.leftNormal()) * (side == BOTTOM || side == RIGHT ? 1.0 : -1.0);
        const Spot spot{station->xy,
                        outward,
                        east * sense,
                        toUnits(def.getOffsetFromNeatline()),
                        toUnits(def.getOffsetFromLine()),
                        halfwayToFrame(def, type, *station),
                        toUnits(1.0)};
        if (type == LONGITUDE) {
            placeInOneLine(spot, parts, dataSet->getScale(), list);
        } else {
            // Over the date line the first of several parts stands on its parallel, not the offset above it.
            const bool hasFrameTick =
                hasFrameTicks && isMultipleOf(position, standard.getPicFrameTickDef().getInterval(type));
            const FirstPart first = hasFrameTick ? FirstPart::CLEAR_OF_TICK
                                    : ORVENBorderCorners::crossingDateLine() && parts.size() > 1
                                        ? FirstPart::ON_PARALLEL
                                        : FirstPart::AT_OFFSET;
            placeStacked(spot, parts, dataSet->getScale(), first, list);
        }
    }
    return walk.status();
}

std::optional<double> ORVENGeogStandardBorderGeomMaker::halfwayToFrame(const NeatLabelDef& def, HEMISPHERE_TYPE type,
                                                                       const Station& station) const {
    if (def.getOffsetReferenceId() != BETWEEN_NEATLINE_AND_FRAME) return std::nullopt;
    const auto distance =
        getPicTickFrameIntersection(station, reachOf(type) * toUnits(style->getPicFrameDef().getMinDistFromNeatline()));
    return distance ? std::optional(*distance / 2) : std::nullopt;
}

LabelSections ORVENGeogStandardBorderGeomMaker::sectionsAt(HEMISPHERE_TYPE type, long position, const NeatLabelDef& def,
                                                           bool useCheckPosition) const {
    if (!isMultipleOf(position, def.getInterval(type))) return {};
    const LabelSections needed = LabelSections::neededBy(position, def.getLabelFormat().getFormat());
    const bool isFull =
        (standardStyle->areFullLabelsEnabled() && isMultipleOf(position, def.getFullLabelInterval(type))) ||
        (useCheckPosition && foldPosition(position) == def.getFullLabelCheckPosition(type));
    return isFull ? needed : needed.abbreviated();
}

void ORVENGeogStandardBorderGeomMaker::labelPartsReq(HEMISPHERE_TYPE type, long position, const NeatLabelDef& def,
                                                     bool useCheckPosition, bool& degrees, bool& minutes,
                                                     bool& seconds) const {
    const LabelSections sections = sectionsAt(type, position, def, useCheckPosition);
    std::tie(degrees, minutes, seconds) = std::tie(sections.degrees, sections.minutes, sections.seconds);
}

bool ORVENGeogStandardBorderGeomMaker::isOutputFullLabels(const NeatLabelDef& def, HEMISPHERE_TYPE type, long first,
                                                          long last, long step) const {
    for (const long position : Walk::stepping(first, last, step)) {
        if (sectionsAt(type, position, def, false).degrees) return false;
    }
    return true;
}

bool ORVENGeogStandardBorderGeomMaker::isAppendingHemisphereMarks(Edge edge, LABEL_SECTION section) const {
    return section == DEGREES && standardStyle->areHemiMarksEnabled(hemisphereOf(edge));
}

void ORVENGeogStandardBorderGeomMaker::calcLabelOffsetAtLocation(Edge edge, double distance, double, double, double,
                                                                 double, double& dx, double& dy) const {
    dx = hemisphereOf(edge) == LONGITUDE ? 0.0 : edge == RIGHT ? distance : -distance;
    dy = hemisphereOf(edge) == LATITUDE ? 0.0 : edge == TOP ? distance : -distance;
}

long ORVENGeogStandardBorderGeomMaker::calcLabelDistance(const ORVENText& text, const ORVENPointJustLayout& layout,
                                                         double scale, double& dx, double& dy) {
    ORVENLaidOutText laidOut;
    const Vector span = layout.generateLayout(text, scale, laidOut)
                            ? Vector()
                            : Vector(laidOut.path.back()) - Vector(laidOut.path.front());
    dx = span.x;
    dy = span.y;
    return status::kOk;
}
