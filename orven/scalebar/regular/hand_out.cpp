/*
 * Turns the stored layout into line geometries, pens and text objects for callers. The stored
 * positions are not turned; the bar's angle is applied here, to copies, in getLineGeom for lines
 * and in labelAt for texts. Each getter appends to the list it is given, so entries already there
 * are kept.
 */
#include "orven/scalebar/presentation.h"

using namespace orven;
using namespace orven::scalebar;

namespace {

/// Hand-outs write every value with up to three decimals.
constexpr Decimals kHandOutDecimals{.shown = 3, .kept = 0};

ORVENType<ORVENName> labelAt(const ORVENScaleBar& bar, const ORVENUString& text, const ORVENFont2& font,
                             const Point& position, ORVENPointJustLayout::H_Placement placement) {
    // The angle is needed twice: turned moves the anchor point around with the bar, and the layout
    // tilts the text itself.
    ORVENPointJustLayout layout(turned(bar, position), bar.getAngle());
    layout.setJustification(placement);
    const ORVENSpatialDataSet* dataSet = bar.getSpatialDataSet();
    // The text receives the data set's scale if the bar belongs to one, and otherwise an empty
    // optional rather than an invented scale.
    return std::make_unique<ORVENName>(
        ORVENText(text, font, dataSet ? std::optional(dataSet->getScale()) : std::nullopt), layout);
}

}  // namespace

// Overwrites lines with the turned version, which is why the callers pass a copy of the stored
// geometry. Passing turned lines in again would turn them twice.
long ORVENScaleBarRegular::getLineGeom(Lines& lines, LineGeometries& geometries) const {
    lines = turned(*this, std::move(lines));
    for (const Polyline& line : lines) {
        auto geometry = std::make_unique<ORVENLineGeometry>(coordSystem(), line);
        // Stops at the first bad line; geometries appended before it stay in the list.
        if (geometry->isNotOk()) return geometry->getStatus();
        geometries.push_back(std::move(geometry));
    }
    return status::kOk;
}

long ORVENScaleBarRegular::getHorizontalLineGeom(LineGeometries& lines, ORVENPen& pen) const {
    pen = getPen();
    Lines copy = getHorizontalGeom();
    return getLineGeom(copy, lines);
}

long ORVENScaleBarRegular::getMajorLineGeom(LineGeometries& lines, ORVENPen& pen) const {
    // Only cap, colour and thickness are set, so whatever else the caller's pen holds stays as it
    // was. The horizontal and minor getters replace the whole pen.
    pen.setCapStyle(ORVENPen::CAP_BUTT);
    pen.setColour(getMajor().getTickColour());
    pen.setThicknessMM(getMajor().getLineThickness());
    Lines copy = getMajorGeom();
    return getLineGeom(copy, lines);
}

long ORVENScaleBarRegular::getMinorLineGeom(LineGeometries& lines, ORVENPen& pen) const {
    pen = getMinor().getPen();
    Lines copy = getMinorGeom();
    return getLineGeom(copy, lines);
}

// Shared by both sections, which differ only in the section type the constructor gave them; the
// pen is the same for both.
long ORVENScaleBarRegular::dicingOf(const ORVENScaleBarSection& section, LineGeometries& lines, ORVENPen& pen) const {
    pen = dicingPen_;
    Lines segments = dicingSegments(*this, section.getSectionType(), FavouredHalf::Lower);
    return getLineGeom(segments, lines);
}

long ORVENScaleBarRegular::getMajorDicingGeom(LineGeometries& lines, ORVENPen& pen) const {
    return dicingOf(getMajor(), lines, pen);
}

long ORVENScaleBarRegular::getMinorDicingGeom(LineGeometries& lines, ORVENPen& pen) const {
    return dicingOf(getMinor(), lines, pen);
}

long ORVENScaleBarRegular::getCaptionTop(ORVENSList<ORVENName*>& labels) const {
    getScaleBarLabel(getTopCaption(), labels);
    return status::kOk;
}

long ORVENScaleBarRegular::getCaptionBottom(ORVENSList<ORVENName*>& labels) const {
    getScaleBarLabel(getBottomCaption(), labels);
    return status::kOk;
}

long ORVENScaleBarRegular::getScaleBarLabel(const ORVENScaleBarLabel& caption, ORVENSList<ORVENName*>& labels) const {
    // A caption that is switched off or empty is no error: nothing is added.
    if (!caption.isEnabled() || caption.getLabel().isEmpty()) return status::kOk;
    ORVENPointJustLayout::H_Placement placement{};
    if (!placementOf(caption.getJust(), placement)) return status::kBadTopCaptionJustification;
    const auto type = caption.getLabelType();
    // Checked before the type is used as an index, because only the two caption positions are
    // stored.
    if (type != ORVENScaleBarLabel::TOP_CAPTION && type != ORVENScaleBarLabel::BOTTOM_CAPTION) return status::kFailed;
    const Point& position = getCaptionLabelsPos()[type];
    // release() gives up ownership, so the raw pointer in the list is the only one left to the
    // label.
    labels.push_back(
        labelAt(*this, captionText(*this, caption, ScaleText::Whole), caption.getFont(), position, placement)
            .release());
    return status::kOk;
}

long ORVENScaleBarRegular::getUnitLabels(ORVENSList<ORVENType<ORVENName>>& labels) const {
    const ORVENScaleBarUnits& units = getScaleBarUnits();
    if (!units.isEnabled()) return status::kOk;
    // Entry 0 lies left of the bar and entry 1 right of it, as calculateCaptions stores them,
    // hence the mirrored placements.
    const Polyline& positions = units.getUnitsPos();
    labels.push_back(
        labelAt(*this, units.getUnitsText(), units.getFont(), positions[0], ORVENPointJustLayout::H_RIGHT));
    labels.push_back(labelAt(*this, units.getUnitsText(), units.getFont(), positions[1], ORVENPointJustLayout::H_LEFT));
    return status::kOk;
}

long ORVENScaleBarRegular::labelsOf(const ORVENScaleBarSection& section, const ORVENArray<double>& values,
                                    const Polyline& positions, ORVENSList<ORVENType<ORVENName>>& labels) const {
    // Stops at the shorter of the two arrays, so a value without a position gives no label.
    for (size_t i = 0; i < values.size() && i < positions.size(); ++i) {
        labels.push_back(labelAt(*this, sectionLabelText(*this, section, values, i, kHandOutDecimals),
                                 section.getFont(), positions[i], ORVENPointJustLayout::H_CENTRE));
    }
    return status::kOk;
}

long ORVENScaleBarRegular::getLabelsMajor(ORVENSList<ORVENType<ORVENName>>& labels) const {
    return labelsOf(getMajor(), getMajorLabels(), getMajorLabelsPos(), labels);
}

long ORVENScaleBarRegular::getLabelsMinor(ORVENSList<ORVENType<ORVENName>>& labels) const {
    return labelsOf(getMinor(), getMinorLabels(), getMinorLabelsPos(), labels);
}
