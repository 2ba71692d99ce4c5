// A harbour chart made in code, without a style file: a Mercator chart at 1:50,000 with a border whose edges are
// labelled, a kilometre grid and a bar of nautical miles. Each feature needs a few settings that the defaults don't
// give; they are marked "Needed".
//
//     build/harbour_chart harbour.png

#include <iostream>

#include "orven/border/border.h"
#include "orven/border/drawing_tool.h"
#include "orven/grid/drawing_tool.h"
#include "orven/platform/cairo/cairo_canvas.h"
#include "orven/scalebar/definitions/xml_factory.h"
#include "orven/scalebar/drawing_tools.h"

namespace {

/// The chart: 5°04′ to 5°36′ E, 43°00′ to 43°20′ N, on a Mercator projection true at 43°10′ N, whose units are metres.
struct Harbour {
    Harbour() {
        long status = 0;
        system = ORVENMapDefinitionFactory::fromStrings("NEMR,WG84,ME,0,0,43.166666666666664,0,1,0,0,0", "", "",
                                                        nullptr, status);
        if (!system) throw status;
        map = std::make_unique<ORVENSpatialDataSet>(*system, 50'000);
        const double west = 5 + 4 / 60.0, east = 5.6, south = 43.0, north = 43 + 20 / 60.0;
        if (const long result =
                corners.setNeatlineLonLat({{west, south}, {west, north}, {east, north}, {east, south}}, *system))
            throw result;
        if (const long result = corners.getNeatlineXY(neatline)) throw result;
        extent = orven::Extent::of(neatline);
        // Needed: corner labels, scale bars and graduations take the data set's cover.
        map->setCover(ORVENCover(*system, extent.min.x, extent.min.y, extent.max.x, extent.max.y));
    }

    ORVENType<ORVENCoordSystem> system;
    std::unique_ptr<ORVENSpatialDataSet> map;
    ORVENBorderCorners corners;
    /// The closed ring of the neatline in XY.
    orven::Polyline neatline;
    orven::Extent extent;
};

ORVENGeogStandardBorderStyle borderStyle() {
    ORVENGeogBorderTickDef ticks;
    ticks.enable(true);
    ticks.setLength(2.0);  // millimetres
    ORVENGeogStandardBorderNeatlineLabelDef labels;
    labels.enable(true);
    labels.setFont(ORVENFont2(ORVENLogicalFont("DejaVu Sans", "Book"), 2.5));
    labels.setLabelFormat(ORVENCoordUtil::DEG_MIN);
    labels.setPrecision(0);
    // From the neatline to the near edge of each label. The labels of a standard border stand outside the neatline
    // whatever the label position's inside flag says.
    labels.setOffsetFromNeatline(3.0);
    labels.enableHemiMarks(BORDER_ENUM::LATITUDE, true);
    labels.enableHemiMarks(BORDER_ENUM::LONGITUDE, true);
    labels.enableFullLabels(true);
    // Intervals are thousandths of an arc-second: ticks every minute, labels every five.
    for (const auto type : BORDER_ENUM::kHemisphereTypes) {
        ticks.setInterval(type, orven::kMinute);
        labels.setInterval(type, 5 * orven::kMinute);
        labels.setFullLabelInterval(type, 5 * orven::kMinute);
    }

    ORVENGeogStandardBorderStyle style;
    style.setFullTickDef(ticks);
    for (const auto edge : BORDER_ENUM::kAllEdges) style.setNeatLabelDef(edge, labels);
    return style;
}

ORVENGeographicGridDisplayAttributes gridStyle(const Harbour& chart) {
    using Grid = ORVENGeographicGridDisplayAttributes;
    Grid style;
    // Data-set units: metres here, so a line every five kilometres.
    style.setInterval(Grid::X, 5000.0);
    style.setInterval(Grid::Y, 5000.0);
    // Needed: the ring that the grid is cut to. Without it the grid draws nothing, and says 0.
    style.setGridNeatlineXY(chart.neatline);
    // Needed: the area whose multiples become lines. Mind the order: top, bottom, right, left.
    style.setCorners(chart.extent.max.y, chart.extent.min.y, chart.extent.max.x, chart.extent.min.x);
    // Needed: where the labels go, here inside the neatline, clear of the border's, and level on the page: across
    // the lines of constant X, along those of constant Y. The grid's edges run bottom, right, top, left.
    for (const auto edge : {Grid::BOTTOM, Grid::RIGHT, Grid::TOP, Grid::LEFT}) {
        CLabelPosAttr inside;
        inside.annotateInside(true);
        inside.setOffsetFromNeatline(1.0);
        inside.setLabelOrientation(edge == Grid::BOTTOM || edge == Grid::TOP ? CLabelPosAttr::PERPENDICULAR
                                                                             : CLabelPosAttr::PARALLEL);
        style.setAnnotate(edge, true);
        style.setLabelPosAtt(inside, edge);
        style.setDigitsLeft(edge, 3);    // "312" of 4,763,312
        style.setDigitsRight(edge, -3);  // whole kilometres
    }
    return style;
}

/// A record as the scale-bar files hold one: a bar of two nautical miles, labelled every mile, with a minor section of
/// one mile in tenths.
ScaleBarXmlDefinition nauticalMiles() {
    ScaleBarXmlDefinition record;
    record.key = "Nautical miles";
    record.scaleBarType = ORVENScaleBar::REGULAR;
    record.width = 1.5;           // millimetres
    record.labelYOffset = 2.0;    // millimetres
    record.lengthLongTick = 1.5;  // millimetres
    record.lengthShortTick = 0.75;
    record.pattern = ORVENScaleBarRegular::CHECKERED;
    // Lengths and spacings are in the bar's own unit.
    record.major.setLength(2.0);
    record.major.setTickSpacing(1.0);
    record.major.setLabelSpacing(1.0);
    record.minor.setLength(1.0);
    record.minor.setTickSpacing(0.1);
    record.minor.setLabelSpacing(0.5);
    record.minor.setPrecision(1);
    record.topCaption.setLabel("Nautical miles");
    record.bottomCaption.enable(false);
    // Needed: the unit key names the unit, the scaler measures in it. A key alone leaves the bar in metres.
    record.scaleBarUnits.setUnitKey("nm");
    record.scaleBarUnits.setUnitScaler(ORVENUnit::get("nm")->getUnitScaler());
    return record;
}

void draw(const char* path) {
    Harbour chart;
    orven::CairoCanvas canvas({.unitsPerMM = chart.map->mmOnMapToUserFactor()});
    const ORVENCompoundDrawingTool view(canvas, chart.map->getScale());
    bool drawn = false;  // no drawing tool sets it: the status tells
    long status = 0;

    const auto border =
        ORVENGeogBorder::create(*chart.map, chart.corners, borderStyle(), ORVENTextualAttributes(), status);
    if (status || (status = ORVENGeogBorderDrawingTool(view).display(*border, false, drawn, nullptr))) throw status;

    ORVENGeographicGridDisplayAttributes grid = gridStyle(chart);
    const auto gridFeature =
        ORVENGeographicGrid::create(*chart.map, *chart.map->getCover(), ORVENTextualAttributes(), &grid, status);
    if (status || (status = ORVENGeographicGridDrawingTool(view).display(*gridFeature, false, drawn, nullptr)))
        throw status;

    // The catalogue builds the bar from its record, as it would from a file's, true at the chart's middle latitude.
    ORVENScaleBarXMLDefinitionFactory catalogue;
    catalogue.addScaleBarDefinition(nauticalMiles());
    const double middleX = (chart.extent.min.x + chart.extent.max.x) / 2;
    const double belowBorder = border->getCover()->getMinY() - 12.0 * chart.map->mmOnMapToUserFactor();
    ORVENSpoTType<ORVENScaleBar> bar;
    if ((status = catalogue.getScaleBarDefinition("Nautical miles", *chart.map, {middleX, belowBorder}, 43 + 10 / 60.0,
                                                  bar)))
        throw status;
    const auto& regular = dynamic_cast<const ORVENScaleBarRegular&>(*bar);
    if ((status = ORVENScaleBarRegularDrawingTool(view).display(regular, false, drawn, nullptr))) throw status;

    if ((status = canvas.save(path))) throw status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: harbour_chart OUTPUT.{pdf,svg,png}\n";
        return 2;
    }
    try {
        draw(argv[1]);
    } catch (long status) {
        std::cerr << "harbour_chart: failed with status " << status << '\n';
        return 1;
    }
    return 0;
}
