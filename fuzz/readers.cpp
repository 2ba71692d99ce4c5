/*
 * Drives each file reader of the library with whatever bytes a file holds: read it, make and draw
 * the features, write them back to a second path. Drawing goes to a canvas that lays out text and
 * keeps nothing, on a sheet that is tiny and fixed, except for start-up files, which describe
 * their own. Most statuses are dropped, because a refused file is an ordinary outcome here; they
 * are tested where a result could not be used otherwise. `readers` lists the functions by name for
 * the fuzzer entry to pick from.
 */
#include "fuzz/readers.h"

#include "orven/border/border.h"
#include "orven/border/drawing_tool.h"
#include "orven/files/border_factory.h"
#include "orven/files/border_style_file.h"
#include "orven/grid/drawing_tool.h"
#include "orven/grid/files/factory.h"
#include "orven/grid/files/legacy_factory.h"
#include "orven/scalebar/definitions/legacy_factory.h"
#include "orven/scalebar/definitions/xml_factory.h"
#include "orven/scalebar/drawing_tools.h"
#include "orven/startup/composer_settings.h"
#include "orven/subgrad/definition_factory.h"
#include "orven/subgrad/drawing_tool.h"

/// The legacy grid writer is private to the library.
struct orven::LegacyGridWriterAccess {
    static long save(const ORVENGeogGridFactory21& file, const std::string& path) { return file.save(path); }
};

namespace orven::fuzz {
namespace {

/// Lays every text out, as a real canvas would, and keeps nothing.
class MeasuringCanvas : public ORVENCanvas {
    long drawLine(const Polyline&, const ORVENPen&) override { return status::kOk; }
    long drawText(const ORVENText& text, const ORVENTextLayout& layout, double) override {
        ORVENLaidOutText laidOut;
        // The layout's status goes back to the drawing tool, so a text that can't be laid out
        // takes the tool's failure path.
        return layout.generateLayout(text, 1.0, laidOut);
    }
};

struct Sheet {
    Sheet(const ORVENCoordSystem& system, double scale, const Polyline& lonLat) : map(system, scale) {
        // Either failure returns before the extent and the cover are set. `startup` can get here
        // with a neatline from the file, and its border is then still tried.
        if (ORVENBorderCorners::decodeMapLonLat(map, lonLat, corners) || corners.getNeatlineXY(neatline)) return;
        extent = Extent::of(neatline);
        map.setCover(ORVENCover(system, extent.min.x, extent.min.y, extent.max.x, extent.max.y));
    }

    template <class Tool>
    void draw(const ORVENSpatialObject* feature) {
        bool drawn = false;
        // Null stands for a feature that was not made or, with scale bars, for one of another
        // kind; it is passed over.
        if (feature) Tool(view).display(*feature, false, drawn, nullptr);
    }

    void drawBorder(const ORVENGeogBorderStyle& style) {
        long result = 0;
        // The temporary that owns the border lives until the end of this statement, so the raw
        // pointer stays valid while it is drawn.
        draw<ORVENGeogBorderDrawingTool>(
            ORVENGeogBorder::create(map, corners, style, ORVENTextualAttributes(), result).get());
    }

    ORVENMap map;
    ORVENBorderCorners corners;
    Polyline neatline;
    Extent extent;
    MeasuringCanvas canvas;
    // Must stay below `map` and `canvas`: members are initialised in the order of their
    // declaration, and this one uses both.
    ORVENCompoundDrawingTool view{canvas, map.getScale()};
};

/// So small that even an interval of 1 is soon walked, and around 60 north, 180 east, where most intervals have a
/// multiple.
Sheet tinySheet() {
    // 0.04 arc-seconds in degrees. The sheet is twice that each way, 0.08 arc-seconds or 80
    // thousandths, so an interval of 1 thousandth gives about 80 steps.
    constexpr double kReach = 0.04 / 3600;
    long result = 0;
    // Made on the first call only; later inputs in the same process reuse it.
    static const auto system =
        ORVENMapDefinitionFactory::fromStrings("NEMR,WG84,LC,180,60,55,65,1,0,0,0", "", "", nullptr, result);
    // The braces build the sheet directly in the caller's object, with no copy or move, so `view`
    // keeps to the canvas that it was made with. The west edge lies just below 180 and the east
    // edge just above -180, so the sheet crosses the date line.
    return {*system,
            10,
            {{180 - kReach, 60 - kReach},
             {180 - kReach, 60 + kReach},
             {kReach - 180, 60 + kReach},
             {kReach - 180, 60 - kReach}}};
}

template <class Catalogue>
ORVENArray<ORVENUString> keysOf(const Catalogue& catalogue) {
    ORVENArray<ORVENUString> keys;
    catalogue.getAvailableDefinitions(keys, nullptr);
    return keys;
}

void borderXml(const std::string& path, const std::string& copy) {
    Sheet sheet = tinySheet();
    ORVENBorderDefinitionFactory catalogue;
    catalogue.open(path);
    for (const ORVENUString& key : keysOf(catalogue)) {
        // A status of 0 means that the style was found, so it is dereferenced only then.
        if (ORVENType<ORVENGeogBorderStyle> style; !catalogue.getBorderDefinition(key, style)) sheet.drawBorder(*style);
    }
    catalogue.writeBorderDefinitionFile(copy);
}

void borderLegacy(const std::string& path, const std::string& copy) {
    Sheet sheet = tinySheet();
    ORVENGeogBorderStyleFile file;
    ORVENUString log;
    bool isReadOnly = false;
    file.open(path, log, isReadOnly, false);
    for (const ORVENGeogBorderStyle* style : file.getStyles().getStyles()) sheet.drawBorder(*style);
    file.saveAs(copy, log);
    // The same file goes through the second reader class as well, whose result is saved to the
    // same copy.
    ORVENGeogBorderStyleLocalFile local;
    local.open(path, log, isReadOnly, false);
    local.saveAs(copy, log);
}

// These overloads let the `grid` template save through either factory, though only one of them has
// a writer that can be called directly.
long save(const ORVENGeogGridFactory& file, const std::string& path) { return file.save(path); }
long save(const ORVENGeogGridFactory21& file, const std::string& path) {
    return LegacyGridWriterAccess::save(file, path);
}

template <class Factory>
void grid(const std::string& path, const std::string& copy) {
    Sheet sheet = tinySheet();
    Factory file;
    bool isReadOnly = false;
    file.open(path, isReadOnly);
    for (const auto& stored : file.getStyles().getStyles()) {
        // The ring and corners of the sheet go into a copy, so that the styles saved at the end
        // are those that were read.
        ORVENGeographicGridDisplayAttributes style = *stored;
        style.setGridNeatlineXY(sheet.neatline);
        style.setCorners(sheet.extent.max.y, sheet.extent.min.y, sheet.extent.max.x, sheet.extent.min.x);
        long result = 0;
        sheet.draw<ORVENGeographicGridDrawingTool>(
            ORVENGeographicGrid::create(sheet.map, *sheet.map.getCover(), ORVENTextualAttributes(), &style, result)
                .get());
    }
    save(file, copy);
}

long save(const ORVENScaleBarXMLDefinitionFactory& catalogue, const std::string& path) {
    return catalogue.writeScaleBarDefinitionFile(path);
}
long save(const ORVENScaleBarDefinitionFactory& catalogue, const std::string& path) {
    return catalogue.writeScaleBarDefinitionFile(path.c_str());
}

template <class Factory>
void scaleBar(const std::string& path, const std::string& copy) {
    Sheet sheet = tinySheet();
    bool isReadOnly = false;
    const Factory catalogue(path, isReadOnly);
    for (const ORVENUString& key : keysOf(catalogue)) {
        ORVENSpoTType<ORVENScaleBar> bar;
        catalogue.getScaleBarDefinition(key, sheet.map, {0.0, 0.0}, 60.0, bar);
        // The cast gives null for a bar of another kind, or for no bar at all, and `draw` then
        // does nothing. So each bar reaches only the tool that fits it.
        sheet.draw<ORVENScaleBarRegularDrawingTool>(dynamic_cast<ORVENScaleBarRegular*>(bar.get()));
        sheet.draw<ORVENScaleBarSlidingDrawingTool>(dynamic_cast<ORVENScaleBarSliding*>(bar.get()));
    }
    save(catalogue, copy);
}

void subGrad(const std::string& path, const std::string& copy) {
    Sheet sheet = tinySheet();
    bool isReadOnly = false;
    const SubGradDefinitionFactory catalogue(path, isReadOnly);
    for (const ORVENUString& key : keysOf(catalogue)) {
        ORVENSpoTType<ORVENSubGrad> graduation;
        // The graduation runs along the diagonal, from the lower left corner of the extent to the
        // upper right.
        catalogue.getSubGradDefinition(key, sheet.map, {sheet.extent.min.toPoint(), sheet.extent.max.toPoint()},
                                       graduation);
        sheet.draw<ORVENSubGradDrawingTool>(graduation.get());
    }
    catalogue.writeSubGradDefinitionFile(copy);
}

// The sheet of a start-up file can be as large as the world, so the intervals are wide: ticks
// every 5 degrees make 72 steps round a full parallel, and lines every 30 degrees make 12.
ORVENGeogStandardBorderStyle coarseStyle() {
    ORVENGeogBorderTickDef ticks;
    ORVENGeogBorderGratDef graticule;
    ticks.enable(true);
    graticule.enable(true);
    graticule.enableFullGrat(true);
    for (const auto type : BORDER_ENUM::kHemisphereTypes) {
        ticks.setInterval(type, 5 * kDegree);
        graticule.setInterval(type, 30 * kDegree);
    }
    ORVENGeogStandardBorderStyle style;
    style.setFullTickDef(ticks);
    style.setGratDef(graticule);
    return style;
}

void startup(const std::string& path, const std::string& copy) {
    ORVENLayoutComposerXmlCmdLine settings("");
    settings.read(path);
    settings.save(copy);
    const auto alignment = settings.getChartAlignment(0.5);
    ORVENType<ORVENCoordSystem> system;
    Polyline lonLat;
    double scale = 0.0;
    // The tests run from left to right and stop at the first failure, so the system is made only
    // with a scale and a neatline at hand. The first two give true on success, the last gives 0.
    if (settings.getScale(scale) && settings.getNeatlineLonLat(lonLat) &&
        !settings.getCoordSystem("", alignment ? *alignment : ORVENChartAlignment(), ORVENScaler(), system)) {
        Sheet(*system, scale, lonLat).drawBorder(coarseStyle());
    }
}

}  // namespace

std::span<const Reader> readers() {
    // Static, because the returned span only points at the array. The fuzzer entry dereferences
    // its search by name without a test, so each name that it is built with must be in this table.
    static constexpr Reader kReaders[] = {
        {"border_xml", ".bsd", borderXml},
        {"border_legacy", ".bsd", borderLegacy},
        {"grid_xml", ".grd", grid<ORVENGeogGridFactory>},
        {"grid_legacy", ".grd", grid<ORVENGeogGridFactory21>},
        {"scalebar_xml", ".ssd", scaleBar<ORVENScaleBarXMLDefinitionFactory>},
        {"scalebar_legacy", ".ssd", scaleBar<ORVENScaleBarDefinitionFactory>},
        {"subgrad", ".sgd", subGrad},
        {"startup", ".xml", startup},
    };
    return kReaders;
}

}  // namespace orven::fuzz
