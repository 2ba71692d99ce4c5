/*
 * Makes the grid feature and hands out its lines, crosses, ticks and labels through owning
 * handles. Each of these calls looks up the grid's own attributes, has the geometry made into a
 * local owning list and passes it to the caller with handOver, so nothing is kept between calls.
 * Lines and marks exclude each other: the cross-ticks switch turns the lines off and is required
 * for crosses and ticks. The two-point line helpers at the end share newLine, which takes the
 * coordinate system from the data set.
 */
#include "orven/grid/grid.h"

using namespace orven;

namespace {

// Built on first use and then kept. The setter assigns to this same object, so a reference handed
// out earlier shows the new values.
ORVENGeographicGridDisplayAttributes& defaultDisplayAttributes() {
    static ORVENGeographicGridDisplayAttributes attributes;
    return attributes;
}

}  // namespace

ORVENSpoTType<ORVENGeographicGrid> ORVENGeographicGrid::create(ORVENSpatialDataSet& dataSet, const ORVENCover& cover,
                                                               const ORVENTextualAttributes& textualAttributes,
                                                               const ORVENDisplayAttributes* displayAttributes,
                                                               long& result) {
    return registerNewFeature(new ORVENGeographicGrid(dataSet, cover, textualAttributes, displayAttributes), result);
}

ORVENGeographicGrid::ORVENGeographicGrid(ORVENSpatialDataSet& dataSet, const ORVENCover& cover,
                                         const ORVENTextualAttributes& textualAttributes,
                                         const ORVENDisplayAttributes* displayAttributes)
    : ORVENGeographicFeature(dataSet, textualAttributes) {
    // Stops here so that the status set at the end can't overwrite a failure of the base class.
    if (isNotOk()) return;
    // A style whose datum text could not be had is usable all the same.
    if (displayAttributes) setDisplayAttributes(*displayAttributes);
    setStatus(replaceCover(cover));
}

ORVENSpoType ORVENGeographicGrid::newShallowCopy() const { return registerCopy(new ORVENGeographicGrid(*this)); }

ORVENSpoType ORVENGeographicGrid::transform(ORVENSpatialDataSet&, long& result) const {
    result = status::kNotSupported;
    return nullptr;
}

const ORVENGeographicGridDisplayAttributes& ORVENGeographicGrid::getDefaultDisplayAttributesS() {
    return defaultDisplayAttributes();
}

void ORVENGeographicGrid::setDefaultDisplayAttributes(const Attributes& attributes) {
    defaultDisplayAttributes() = attributes;
}

// Null in two cases: the feature has no display attributes, or they are of another type than the
// grid's. The callers treat both as nothing to draw.
const ORVENGeographicGridDisplayAttributes* ORVENGeographicGrid::gridAttributes() const {
    return dynamic_cast<const Attributes*>(getDisplayAttributes());
}

long ORVENGeographicGrid::getPen(const ORVENDisplayAttributes* attributes, ORVENPen& pen) const {
    // Leaves the pen as the caller passed it.
    if (!attributes) return status::kOk;
    if (const long result = attributes->getPen(pen, attributes->getDisplayColour())) return result;
    pen.setThicknessMM(attributes->getLineWeight());
    pen.setJoinStyle(ORVENPen::JOIN_MITRE);
    // Butt caps end a stroke exactly at its end point, so tick and cross arms are not drawn longer
    // than their geometry.
    pen.setCapStyle(ORVENPen::CAP_BUTT);
    return status::kOk;
}

long ORVENGeographicGrid::getLines(OwnedLines& lines, ORVENPen& pen) const {
    const Attributes* attributes = gridAttributes();
    // Tested before the pen is prepared, so with cross ticks on the pen stays untouched; getMarks
    // does it the other way round.
    if (!attributes || attributes->useCrossTicks()) return status::kOk;
    if (const long result = getPen(attributes, pen)) return result;
    OwningList<ORVENLineGeometry> made;
    getXLines(*attributes, made.items(), 0.0);
    getYLines(*attributes, made.items(), 0.0);
    handOver(made.items(), lines);
    return status::kOk;
}

long ORVENGeographicGrid::getCrosses(OwnedLines& lines, ORVENPen& pen) const {
    return getMarks(&Attributes::useCrosses, &ORVENGeographicGrid::getMakeCrosses, lines, pen);
}

long ORVENGeographicGrid::getTicks(OwnedLines& lines, ORVENPen& pen) const {
    // getTicks is overloaded. The MarkMaker parameter type selects the overload that takes
    // attributes and a raw list, so this does not call itself.
    return getMarks(&Attributes::useTicks, &ORVENGeographicGrid::getTicks, lines, pen);
}

long ORVENGeographicGrid::getMarks(bool (Attributes::*isOn)() const, MarkMaker make, OwnedLines& lines,
                                   ORVENPen& pen) const {
    const Attributes* attributes = gridAttributes();
    if (!attributes) return status::kOk;
    // Comes before the switches are tested, so the caller gets a prepared pen even when no marks
    // are made.
    if (const long result = getPen(attributes, pen)) return result;
    if (!attributes->useCrossTicks() || !(attributes->*isOn)()) return status::kOk;
    OwningList<ORVENLineGeometry> made;
    (this->*make)(*attributes, made.items());
    handOver(made.items(), lines);
    return status::kOk;
}

// The caller has to pass an array of at least four lists, since all four are handed over, one per
// edge.
long ORVENGeographicGrid::getLabels(OwnedLabels* lists) const {
    const Attributes* attributes = gridAttributes();
    if (!attributes) return status::kOk;
    OwningLists<ORVENName, 4> made;
    makeNeatlineLabelGeom(*attributes, made.lists(), attributes->getGridNeatlineXY());
    for (size_t edge = 0; edge < 4; ++edge) handOver(made[edge], lists[edge]);
    return status::kOk;
}

namespace {

// The line is null unless the status is zero. A line that turns out not to be usable is deleted
// here by its unique_ptr; a good one is released and belongs to the caller.
long newLine(const ORVENSpatialDataSet* dataSet, Polyline points, ORVENLineGeometry*& line) {
    line = nullptr;
    if (!dataSet) return status::kNoDataSet;
    auto made = std::make_unique<ORVENLineGeometry>(dataSet->getCoordSystem(), std::move(points));
    if (made->isNotOk()) return made->getStatus();
    line = made.release();
    return status::kOk;
}

}  // namespace

long ORVENGeographicGrid::p2PYLine(double y, double x1, double x2, ORVENLineGeometry*& line) const {
    newLine(getSpatialDataSet(), {{x1, y}, {x2, y}}, line);
    return status::kOk;
}

// Keeps x fixed: x = 5 with y1 = 0 and y2 = 10 runs from (5, 0) to (5, 10).
long ORVENGeographicGrid::p2PXLine(double x, double y1, double y2, ORVENLineGeometry*& line) const {
    return newLine(getSpatialDataSet(), {{x, y1}, {x, y2}}, line);
}

long ORVENGeographicGrid::p2PXYLine(double x1, double y1, double x2, double y2, ORVENLineGeometry*& line) const {
    return newLine(getSpatialDataSet(), {{x1, y1}, {x2, y2}}, line);
}
