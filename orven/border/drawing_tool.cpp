/*
 * Draws a border as layers of lines and labels, in an order that depends on the kind of its style.
 * `display` first has the border bring its geometry up to date, then picks the routine for the
 * kind, which draws through a `Pass` holding what the whole drawing shares. Later layers cover
 * earlier ones, so the order of the calls in the three routines is part of the result. Lines end
 * at the canvas with a scaled pen, and labels at the compound drawing tool.
 */
#include "orven/border/drawing_tool.h"

#include "orven/border/border.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

const ORVENGeogBorderTickDef& cornerTickDefOf(const ORVENGeogBorderTickDefCol& ticks) {
    // The largest enabled kind lends its pen to the corner ticks. Half ticks are the last resort
    // and are returned without a check, so there is always a definition to draw with.
    for (const TICK_TYPE type : {PIC_FRAME_TICK, EXTENDED_TICK, FULL_TICK}) {
        if (ticks[type].isEnabled()) return ticks[type];
    }
    return ticks[HALF_TICK];
}

bool showsDicing(const ORVENGeogStandardBorderStyle& style) {
    // The bars lie in a band measured by the full ticks and set against the neatline's frames, so
    // dicing is left out when either is missing or has no size.
    return style.isDicingDefEnabled() && style.isTicksDefEnabled() && style.isFullTickDefEnabled() &&
           style.getFullTickDef().getLength() > 0 && style.isNeatlineDefEnabled() &&
           style.getNeatlineDef().getNumOfFrames() > 0;
}

/// The dicing definition with a pen no thicker than the band in which its bars lie.
ORVENGeogBorderDicingDef dicingWithinBand(const ORVENGeogStandardBorderStyle& style) {
    const double full = style.getFullTickDef().getLength(), half = style.getHalfTickDef().getLength();
    // Between half ticks of 1 mm and full ticks of 3 mm the band is 2 mm, and a pen of 2.5 mm is
    // cut to 2. Without half ticks, or with half ticks as long as the full ones, the band is the
    // whole 3 mm; subtracting equal lengths would leave a pen of no width.
    const double band = style.isHalfTickDefEnabled() && half > 0 && half < full ? full - half : full;
    ORVENGeogBorderDicingDef def = style.getDicingDef();
    def.setLineWeight(std::min(def.getPen().getThickness(), band));
    return def;
}

}  // namespace

/// One drawing of one border: the elements that all kinds share, for each kind to draw in its own order.
struct ORVENGeogBorderDrawingTool::Pass {
    // All members but `selected` are references, so a `Pass` must not outlive the call that makes
    // it.
    const ORVENGeogBorderDrawingTool& tool;
    ORVENSpatialDataSet& dataSet;
    const ORVENGeogBorderGeometry& geometry;
    const ORVENGeogBorderStyle& style;
    bool selected;
    bool& drawn;

    void lines(const LineList& list, const ORVENGeogBorderLineDef& def) const {
        // The status isn't passed on: a list that fails ends there, and the layers after it are
        // still drawn. No enabled flag is tested either, as an empty list draws nothing.
        tool.displayLineGeometry(list, dataSet, selected, drawn, tool.getDrawingTool(), def);
    }

    void lines(const BorderElements::ByEdge& lists, const ORVENGeogBorderLineDef& def) const {
        for (const BORDER_EDGE edge : kAllEdges) lines(lists[edge], def);
    }

    void eachLabel(const LabelList& list, const ORVENGeogBorderLabelDef& def) const {
        // Labels go one at a time, so one that fails doesn't keep back the rest of its list.
        // `labelsOfSection` hands over whole lists, which stop at their first failure.
        for (const ORVENName* label : list)
            tool.displayLabelGeometry(*label, dataSet, selected, drawn, tool.getDrawingTool(), def);
    }

    void labelsOfSection(LABEL_SECTION section, const ORVENGeogBorderLabelDef& def) const {
        for (const BORDER_EDGE edge : kAllEdges) {
            tool.displayLabelGeometry(geometry.getNeatlineLabels(edge, section), dataSet, selected, drawn,
                                      tool.getDrawingTool(), def);
        }
    }

    void graticule() const {
        for (const HEMISPHERE_TYPE type : kHemisphereTypes) {
            // Solid and pecked lines share one definition, so any difference between them on the
            // chart has to come from their geometry.
            lines(geometry.getGrat(type), style.getGratDef());
            lines(geometry.getGratPecked(type), style.getGratDef());
        }
    }

    void specialLatitudes() const { lines(geometry.getSpecialLat(), style.getSpecialLatDef()); }

    /// Butt caps would leave a notch at every corner.
    void pictureFrame() const {
        // The definition and its pen are copies, which is why the pen has to be put back, and why
        // the border's style keeps its own cap. Round caps are left alone because they fill the
        // corners too.
        ORVENGeogBorderPicFrameDef def = style.getPicFrameDef();
        ORVENPen pen = def.getPen();
        if (pen.getCapStyle() != ORVENPen::CAP_ROUND) pen.setCapStyle(ORVENPen::CAP_PROJECTED);
        def.setPen(pen);
        lines(geometry.picFrame, def);
    }

    void neatline() const {
        lines(geometry.neatlineEdges, style.getNeatlineDef());
        lines(geometry.neatlineFrames, style.getNeatlineDef());
    }
};

long ORVENGeogBorderDrawingTool::display(const ORVENSpatialObject& object, bool selected, bool& drawn,
                                         const ORVENDisplayAttributes* attributes) const {
    drawn = false;
    // An object of any other class gives a null pointer here, and a failure rather than an
    // exception.
    const auto* border = dynamic_cast<const ORVENGeogBorder*>(&object);
    if (!border) return status::kFailed;
    ORVENSpatialDataSet* dataSet = border->getSpatialDataSet();
    if (!dataSet) return status::kNoDataSet;
    // The geometry is a cache of the style and the corners, so making it doesn't change what the border is.
    if (const long result = const_cast<ORVENGeogBorder*>(border)->makeGeometry()) return result;

    const ORVENGeogBorderStyle& style = border->getStyle();
    // A copied border may have geometry but no style, and then draws nothing and reports success.
    // The test must come before the casts, because the style returned in that case is a standard
    // one by type and would pass the first of them.
    if (style.isNotOk()) return status::kOk;
    if (const auto* standard = dynamic_cast<const ORVENGeogStandardBorderStyle*>(&style)) {
        return displayStandardBorder(dataSet, border->getGeometry(), *standard, selected, drawn, attributes);
    }
    if (const auto* arctic = dynamic_cast<const ORVENGeogArcticBorderStyle*>(&style)) {
        return displayArcticBorder(dataSet, border->getGeometry(), *arctic, selected, drawn, attributes);
    }
    if (const auto* strip = dynamic_cast<const ORVENGeogStripBorderStyle*>(&style)) {
        return displayStripBorder(dataSet, border->getGeometry(), *strip, selected, drawn, attributes);
    }
    return status::kOk;
}

long ORVENGeogBorderDrawingTool::displayStandardBorder(ORVENSpatialDataSet* dataSet,
                                                       const ORVENGeogBorderGeometry& geometry,
                                                       const ORVENGeogStandardBorderStyle& style, bool selected,
                                                       bool& drawn, const ORVENDisplayAttributes*) const {
    const Pass draw{*this, *dataSet, geometry, style, selected, drawn};
    // The graticule lies at the bottom, so ticks, dicing, picture frame and neatline cover it
    // where they meet. Labels come last and stay readable over all the lines.
    draw.graticule();
    for (const TICK_TYPE type : kTickTypes) draw.lines(geometry.ticksOf(type), style.getTickDefCol()[type]);
    for (const BORDER_CORNER corner : kFourCorners)
        draw.lines(geometry.getCornerTicks(corner), cornerTickDefOf(style.getTickDefCol()));
    // The adjusted definition is a temporary that lives until the call ends, which is long enough
    // for drawing the bars.
    if (showsDicing(style)) draw.lines(geometry.dicing, dicingWithinBand(style));
    draw.specialLatitudes();
    draw.pictureFrame();
    draw.neatline();

    for (const BORDER_EDGE edge : kAllEdges) {
        // The bottom edge's definition serves all edges. `displayLabelGeometry` doesn't read the
        // definition, so what appears is decided by the label itself.
        for (const LABEL_SECTION section : kAllSections)
            draw.eachLabel(geometry.getNeatlineLabels(edge, section), style.getNeatLabelDef(BOTTOM));
    }
    for (const BORDER_CORNER corner : kFourCorners) {
        for (const HEMISPHERE_TYPE type : kHemisphereTypes)
            draw.eachLabel(geometry.getCornerLabel(corner, type), style.getCornerLabelDef(corner));
    }
    for (const auto& label : geometry.getPaperSizeLabelList()) {
        // Entries can be empty, hence the test. These labels have no definition and go straight to
        // the drawing tool.
        if (label) getDrawingTool().drawLabel(*label);
    }
    return status::kOk;
}

long ORVENGeogBorderDrawingTool::displayArcticBorder(ORVENSpatialDataSet* dataSet,
                                                     const ORVENGeogBorderGeometry& geometry,
                                                     const ORVENGeogArcticBorderStyle& style, bool selected,
                                                     bool& drawn, const ORVENDisplayAttributes*) const {
    const Pass draw{*this, *dataSet, geometry, style, selected, drawn};
    draw.graticule();
    // Extended ticks come last and so lie over the smaller kinds. Corner ticks and dicing have no
    // part in this kind of border.
    for (const TICK_TYPE type : {HALF_TICK, FULL_TICK, EXTENDED_TICK})
        draw.lines(geometry.ticksOf(type), style.getTickDefCol()[type]);
    draw.specialLatitudes();
    draw.pictureFrame();
    draw.neatline();
    for (const LABEL_SECTION section : kAllSections) {
        // Copied afresh for every section, so that the fonts set for one don't carry over to the
        // next and the style stays as it was.
        ORVENGeogArcticBorderNeatlineLabelDef def = style.getNeatLabelDef();
        def.setAllFonts(style.getNeatLabelDef().getFont(section));
        draw.labelsOfSection(section, def);
    }
    return status::kOk;
}

long ORVENGeogBorderDrawingTool::displayStripBorder(ORVENSpatialDataSet* dataSet,
                                                    const ORVENGeogBorderGeometry& geometry,
                                                    const ORVENGeogStripBorderStyle& style, bool selected, bool& drawn,
                                                    const ORVENDisplayAttributes*) const {
    const Pass draw{*this, *dataSet, geometry, style, selected, drawn};
    // Here the picture frame goes down first, so the graticule and the neatline lie over it; in
    // the other two kinds the frame covers the graticule. No ticks are drawn.
    draw.pictureFrame();
    draw.graticule();
    draw.specialLatitudes();
    draw.neatline();
    for (const LABEL_SECTION section : kAllSections) draw.labelsOfSection(section, style.getNeatLabelDef());
    return status::kOk;
}

long ORVENGeogBorderDrawingTool::displayLineGeometry(const ORVENLineGeometry& line, ORVENSpatialDataSet& dataSet, bool,
                                                     bool&, const ORVENCompoundDrawingTool& tool,
                                                     const ORVENGeogBorderLineDef& def) const {
    // The pen is scaled for the data set as it is drawn, so the definition keeps its own
    // thickness. Selection plays no part: a selected border's lines look like any others.
    getCanvas().drawLine(line.getPoints(), scaledPen(def.getPen(), tool.getPenFactor(dataSet)));
    return status::kOk;
}

long ORVENGeogBorderDrawingTool::displayLineGeometry(const LineList& lines, ORVENSpatialDataSet& dataSet, bool selected,
                                                     bool& drawn, const ORVENCompoundDrawingTool& tool,
                                                     const ORVENGeogBorderLineDef& def) const {
    // Entries are followed without a test, so a list must not hold null pointers. The first
    // failure ends the list and is returned.
    for (const ORVENLineGeometry* line : lines) {
        if (const long result = displayLineGeometry(*line, dataSet, selected, drawn, tool, def)) return result;
    }
    return status::kOk;
}

long ORVENGeogBorderDrawingTool::displayLabelGeometry(const ORVENName& label, ORVENSpatialDataSet&, bool, bool&,
                                                      const ORVENCompoundDrawingTool& tool,
                                                      const ORVENGeogBorderLabelDef&) const {
    return tool.drawLabel(label);
}

long ORVENGeogBorderDrawingTool::displayLabelGeometry(const LabelList& labels, ORVENSpatialDataSet& dataSet,
                                                      bool selected, bool& drawn, const ORVENCompoundDrawingTool& tool,
                                                      const ORVENGeogBorderLabelDef& def) const {
    for (const ORVENName* label : labels) {
        if (const long result = displayLabelGeometry(*label, dataSet, selected, drawn, tool, def)) return result;
    }
    return status::kOk;
}
