#include "orven/scalebar/definitions/xml_factory.h"
#include "orven/scalebar/drawing_tools.h"
#include "sheet.h"

namespace {

/// Between the chart, or the bar above, and the next bar, in millimetres.
constexpr double kGapMM = 8.0;

/// The latitude halfway between the top and the bottom of the neatline, at its middle.
double middleLatitude(const Sheet& sheet, const InputFile& file) {
    const ORVENCoordSystem& system = sheet.map->getCoordSystem();
    const orven::Extent neatline = orven::Extent::of(sheet.neatline);
    const double middleX = (neatline.min.x + neatline.max.x) / 2;
    double lon = 0.0, bottom = 0.0, top = 0.0;
    file.check(system.toLonLat(middleX, neatline.min.y, lon, bottom), "finding the chart's latitudes");
    file.check(system.toLonLat(middleX, neatline.max.y, lon, top), "finding the chart's latitudes");
    return (bottom + top) / 2;
}

/// How far the bar's labels and captions reach above and below its origin, in millimetres.
struct Reach {
    double above, below;
};

Reach reachOf(const ORVENScaleBar& bar) {
    const auto shows = [](const ORVENScaleBarLabel& caption) {
        return caption.isEnabled() && !caption.getLabel().isEmpty();
    };
    const double halfWidth = bar.getWidth() / 2;
    const double labelTop = bar.getLabelYOffset() + bar.getMajor().getFont().getSize();
    const ORVENScaleBarLabel &top = bar.getTopCaption(), &bottom = bar.getBottomCaption();
    const double captionTop = shows(top) ? top.getLabelYOffset() + top.getFont().getSize() : 0.0;
    const double captionBottom = shows(bottom) ? bottom.getLabelYOffset() + bottom.getFont().getSize() : 0.0;
    return {halfWidth + std::max(labelTop, captionTop), halfWidth + captionBottom};
}

}  // namespace

ORVENUString drawScaleBar(const InputFile& file, Sheet& sheet, const ORVENCompoundDrawingTool& view) {
    // The XML file and the legacy text file have the same extension; the catalogue reads both.
    bool isReadOnly = false;
    const ORVENScaleBarXMLDefinitionFactory catalogue(file.path, isReadOnly);
    file.check(catalogue.getStatus(), "reading the scale-bar definitions");
    ORVENArray<ORVENUString> keys;
    catalogue.getAvailableDefinitions(keys, nullptr);

    // The bar is true at the chart's middle latitude, and its caption shows the chart's scale.
    const double middleX = (sheet.occupied.min.x + sheet.occupied.max.x) / 2;
    const ORVENUString key = file.keyAmong(keys);
    ORVENSpoTType<ORVENScaleBar> bar;
    file.check(catalogue.getScaleBarDefinition(key, *sheet.map, {middleX, 0.0}, middleLatitude(sheet, file), bar),
               "making the scale bar");
    file.check(bar ? 0 : orven::status::kNotRegularOrSliding, "making the scale bar");

    // Stacked under what is drawn already.
    const double mm = sheet.map->mmOnMapToUserFactor();
    const Reach reach = reachOf(*bar);
    const double originY = sheet.occupied.min.y - (kGapMM + reach.above) * mm;
    file.check(bar->setOriginPos({middleX, originY}), "placing the scale bar");

    bool drawn = false;
    if (const auto* regular = dynamic_cast<const ORVENScaleBarRegular*>(bar.get())) {
        file.check(ORVENScaleBarRegularDrawingTool(view).display(*regular, false, drawn, nullptr), "drawing the bar");
    } else {
        file.check(ORVENScaleBarSlidingDrawingTool(view).display(*bar, false, drawn, nullptr), "drawing the bar");
    }

    const double halfLength = bar->getLength() / 2;
    sheet.occupied.include({middleX - halfLength, originY - reach.below * mm});
    sheet.occupied.include({middleX + halfLength, originY});
    return key;
}
