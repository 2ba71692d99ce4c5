/*
 * Draws scale bars on the canvas from the geometry and label values they store, without
 * recomputing any of it. For a regular bar, `display` settles the attributes and pen factor, then
 * draws the horizontal lines, the ticks, the labels and last the dicing, with every position
 * turned by the bar's angle. A label that fails ends the drawing before the dicing, with the lines
 * already on the canvas. The sliding tool draws the three line lists with one pen and doesn't turn
 * them.
 */
#include "orven/scalebar/drawing_tools.h"

#include "orven/scalebar/presentation.h"

using namespace orven;
using namespace orven::scalebar;

namespace {

/// As many decimals as the precision: first those that are always written, then those that may be left out.
Decimals decimalsOf(const ORVENScaleBarSection& section) {
    const int precision = section.getPrecision();
    // Leaving early also keeps the bounds of the clamp below in order, as it needs an upper bound
    // that is not under 0.
    if (precision <= 0) return {};
    // With precision 3 and one trailing zero, 2 is written "2.0" and 2.125 in full. Trailing zeros
    // beyond the precision are cut to it.
    const int kept = std::clamp<int>(section.getTrailingZeros(), 0, precision);
    return {static_cast<size_t>(precision), static_cast<size_t>(kept)};
}

void drawLines(ORVENCanvas& canvas, const ORVENScaleBar::Lines& lines, const ORVENPen& pen) {
    for (const Polyline& line : lines) canvas.drawLine(line, pen);
}

}  // namespace

long ORVENScaleBarRegularDrawingTool::display(const ORVENSpatialObject& object, bool selected, bool& drawn,
                                              const ORVENDisplayAttributes* attributes) const {
    drawn = false;
    const auto* bar = dynamic_cast<const ORVENScaleBarRegular*>(&object);
    if (!bar) return status::kFailed;
    const ORVENSpatialDataSet* dataSet = bar->getSpatialDataSet();
    // Needed before any label is drawn: `displayLabels` uses the data set's scale without testing
    // the pointer again.
    if (!dataSet) return status::kNoDataSet;
    if (!attributes) attributes = bar->getDisplayAttributes();
    if (!attributes) attributes = &bar->getDefaultDisplayAttributes();

    const ORVENCompoundDrawingTool& view = getDrawingTool();
    const double factor = view.getPenFactor(*dataSet, attributes);
    ORVENPen pen;
    // A selected bar starts from a default pen and takes only the colour from the view. The
    // thickness is set below for both cases, as it comes from the bar's line weight and the
    // factor.
    if (selected) {
        pen.setColour(view.getSelectionColour());
    } else {
        pen = bar->getPen();
    }
    pen.setThicknessMM(bar->getHorLineWeight() * factor);
    drawLines(getCanvas(), turned(*bar, bar->getHorizontalGeom()), pen);
    for (const ORVENScaleBarSection* section : {&bar->getMajor(), &bar->getMinor()}) {
        // Ticks use a copy of their section's pen, whether or not the bar is selected. The copy
        // lets the thickness be scaled without changing the section.
        ORVENPen tickPen = section->getPen();
        tickPen.setThicknessMM(section->getLineThickness() * factor);
        const bool isMajor = section == &bar->getMajor();
        drawLines(getCanvas(), turned(*bar, isMajor ? bar->getMajorGeom() : bar->getMinorGeom()), tickPen);
    }

    if (const long result = displayLabels(*bar, attributes, selected)) return result;
    const auto pattern = bar->getPattern();
    const bool hasPattern = pattern == ORVENScaleBarRegular::SIMPLE || pattern == ORVENScaleBarRegular::CHECKERED;
    // One diced section is enough to go on, since `dicingSegments` checks the switch of each
    // section again and gives nothing for one that is off.
    if (hasPattern && (bar->getMajor().isDicing() || bar->getMinor().isDicing()))
        return displayDicing(*bar, bar->getDicingPen());
    return status::kOk;
}

long ORVENScaleBarRegularDrawingTool::displayLabels(const ORVENScaleBarRegular& bar, const ORVENDisplayAttributes*,
                                                    bool selected) const {
    const ORVENCompoundDrawingTool& view = getDrawingTool();
    const double mapScale = bar.getSpatialDataSet()->getScale();
    const auto draw = [&](const ORVENUString& text, const ORVENFont2& font, const Point& position,
                          ORVENPointJustLayout::H_Placement placement) {
        // The angle is used twice: to turn the anchor point about the origin, and to slant the
        // text itself.
        ORVENPointJustLayout layout(turned(bar, position), bar.getAngle());
        layout.setJustification(placement);
        return view.getCanvas().drawText(ORVENText(text, font, mapScale), layout, view.getDisplayScale());
    };

    // Index 0 is the top caption and 1 the bottom one in both arrays and in the bar's caption
    // positions, so the order must stay the same in all three.
    const ORVENScaleBarLabel* captions[] = {&bar.getTopCaption(), &bar.getBottomCaption()};
    const long badJustification[] = {status::kBadTopCaptionJustification, status::kBadBottomCaptionJustification};
    for (size_t i = 0; i < 2; ++i) {
        const ORVENScaleBarLabel& caption = *captions[i];
        // Tested before the justification, so a caption that isn't shown can't fail the drawing.
        // The test is on the caption's own text: an empty one stays hidden even where the map
        // scale would be added to it.
        if (caption.getLabel().isEmpty() || !caption.isEnabled()) continue;
        ORVENPointJustLayout::H_Placement placement{};
        if (!placementOf(caption.getJust(), placement)) return badJustification[i];
        ORVENFont2 font = caption.getFont();
        if (selected) font.setColour(view.getSelectionColour());
        const ORVENUString text = captionText(bar, caption, ScaleText::Decimals);
        if (const long result = draw(text, font, bar.getCaptionLabelsPos()[i], placement)) return result;
    }

    const ORVENScaleBarUnits& units = bar.getScaleBarUnits();
    if (units.isEnabled()) {
        const Polyline& positions = units.getUnitsPos();
        // The same text is drawn at both positions, so the units must hold at least two whenever
        // they are enabled.
        for (const auto& [index, placement] :
             {std::pair(0, ORVENPointJustLayout::H_RIGHT), std::pair(1, ORVENPointJustLayout::H_LEFT)}) {
            if (const long result = draw(units.getUnitsText(), units.getFont(), positions[index], placement))
                return result;
        }
    }

    for (const bool isMajor : {true, false}) {
        const ORVENScaleBarSection& section = isMajor ? bar.getMajor() : bar.getMinor();
        const ORVENArray<double>& values = isMajor ? bar.getMajorLabels() : bar.getMinorLabels();
        const Polyline& positions = isMajor ? bar.getMajorLabelsPos() : bar.getMinorLabelsPos();
        const Decimals decimals = decimalsOf(section);
        // Stops at the shorter of the two lists, so a value without a position, or a position
        // without a value, is left out.
        for (size_t i = 0; i < values.size() && i < positions.size(); ++i) {
            // The index goes along with the values because the label addition is taken off all but
            // the first: 500.0001 at index 1 is written as 500.
            const ORVENUString text = sectionLabelText(bar, section, values, i, decimals);
            if (const long result = draw(text, section.getFont(), positions[i], ORVENPointJustLayout::H_CENTRE))
                return result;
        }
    }
    return status::kOk;
}

long ORVENScaleBarRegularDrawingTool::displayDicing(const ORVENScaleBarRegular& bar, const ORVENPen& pen) const {
    for (const auto type : {ORVENScaleBarSection::MAJOR, ORVENScaleBarSection::MINOR}) {
        // The segments come unturned. With lines at y 98 and 102 about an origin at 100, a
        // checkered bar gets its favoured intervals at 101 and the others at 99, while a simple
        // one gets only the favoured ones, at 100.
        drawLines(getCanvas(), turned(bar, dicingSegments(bar, type, FavouredHalf::Upper)), pen);
    }
    return status::kOk;
}

long ORVENScaleBarSlidingDrawingTool::display(const ORVENSpatialObject& object, bool selected, bool& drawn,
                                              const ORVENDisplayAttributes* attributes) const {
    drawn = false;
    const auto* bar = dynamic_cast<const ORVENScaleBar*>(&object);
    if (!bar) return status::kFailed;
    // The handle holds either a copy of the caller's attributes or fresh defaults. The bar's own
    // attributes are not consulted here, unlike for a regular bar.
    const ORVENType<ORVENDisplayAttributes> own(attributes ? attributes->newCopy() : new ORVENDisplayAttributes());

    const ORVENCompoundDrawingTool& view = getDrawingTool();
    ORVENPen pen;
    pen.setColour(selected ? view.getSelectionColour() : own->getDisplayColour());
    const ORVENSpatialDataSet* dataSet = bar->getSpatialDataSet();
    // The data set is optional here. Without one, or with attributes of constant size, the pen
    // keeps its default thickness.
    if (!own->isConstantSize() && dataSet) pen.setThicknessMM(own->getLineWeight() * view.getPenFactor(*dataSet));
    pen.setCapStyle(ORVENPen::CAP_BUTT);
    for (const ORVENScaleBar::Lines* lines : {&bar->getHorizontalGeom(), &bar->getMajorGeom(), &bar->getMinorGeom()})
        drawLines(getCanvas(), *lines, pen);
    return status::kOk;
}
