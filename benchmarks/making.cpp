#include <proj.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "benchmarks/ratio.h"
#include "orven/border/border.h"
#include "orven/border/drawing_tool.h"
#include "orven/files/border_factory.h"
#include "orven/grid/grid.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

const std::string kCharts = ORVEN_SOURCE_DIR "/examples/charts/";
constexpr char kMercator[] = "NEMR,WG84,ME,0,0,43.166666666666664,0,1,0,0,0";
constexpr char kConic[] = "NEMR,WG84,LC,5.3,43,40,46,1,0,0,0";

ORVENCoordSystem systemOf(const char* definition) {
    long result = 0;
    return *ORVENMapDefinitionFactory::fromStrings(definition, "", "", nullptr, result);
}

/// The harbour sample's neatline and scale.
struct Harbour {
    explicit Harbour(const char* definition) : map(systemOf(definition), 50'000) {
        const double west = 5 + 4 / 60.0, north = 43 + 20 / 60.0;
        corners.setNeatlineLonLat({{west, 43}, {west, north}, {5.6, north}, {5.6, 43}}, map.getCoordSystem());
        corners.getNeatlineXY(neatline);
        const Extent extent = Extent::of(neatline);
        map.setCover(ORVENCover(map.getCoordSystem(), extent.min.x, extent.min.y, extent.max.x, extent.max.y));
    }

    ORVENSpoTType<ORVENGeogBorder> make(const ORVENGeogBorderStyle& style) {
        long result = 0;
        auto border = ORVENGeogBorder::create(map, corners, style, ORVENTextualAttributes(), result);
        if (!border || border->makeGeometry()) std::abort();
        return border;
    }

    ORVENMap map;
    ORVENBorderCorners corners;
    Polyline neatline;
};

/// The harbour sample's style, and how much it draws.
struct HarbourBorder : ORVENCanvas {
    HarbourBorder() {
        ORVENBorderDefinitionFactory catalogue;
        if (catalogue.open(kCharts + "borders.bsd") || catalogue.getBorderDefinition("Harbour", style)) std::abort();
        const ORVENCompoundDrawingTool view(*this, chart.map.getScale());
        bool drawn = false;
        ORVENGeogBorderDrawingTool(view).display(*chart.make(*style), false, drawn, nullptr);
    }

    long drawLine(const Polyline& line, const ORVENPen&) override {
        ++lines;
        points += line.size();
        return 0;
    }
    long drawText(const ORVENText&, const ORVENTextLayout&, double) override {
        ++texts;
        return 0;
    }

    Harbour chart{kMercator};
    ORVENType<ORVENGeogBorderStyle> style;
    size_t lines = 0, points = 0, texts = 0;
};

void HarbourAgainstProj(benchmark::State& state) {
    HarbourBorder sample;
    PJ* mercator = proj_create(nullptr, "+proj=merc +lat_ts=43.166666666666664 +ellps=WGS84");
    measureRatio(
        state, [&] { sample.chart.make(*sample.style); },
        [&] {
            for (size_t i = 0; i < sample.points; ++i) {
                benchmark::DoNotOptimize(proj_trans(mercator, PJ_FWD, proj_coord(0.09, 0.75 + 1e-6 * double(i), 0, 0)));
            }
        });
    state.counters["points"] = double(sample.points);
    proj_destroy(mercator);
}
BENCHMARK(HarbourAgainstProj);

/// Runs a program and gives its peak memory in MiB.
double run(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int result = 0;
    rusage usage{};
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) ||
        wait4(child, &result, 0, &usage) < 0 || result)
        std::abort();
    return double(usage.ru_maxrss) / 1024;
}

void DrawChartAgainstBareProgram(benchmark::State& state) {
    const HarbourBorder sample;
    const std::string output = std::filesystem::temp_directory_path() / "orven-benchmark.pdf";
    measureRatio(
        state,
        [&] {
            state.counters["MiB"] =
                run({ORVEN_DRAW_CHART, kCharts + "harbour.xml", output, kCharts + "borders.bsd:Harbour"});
        },
        [&] {
            run({ORVEN_BARE_PDF, output, std::to_string(sample.lines), std::to_string(sample.texts)});
        });
    std::filesystem::remove(output);
}
// A child's peak starts from its parent's, so this comes before the benchmarks that use much memory.
BENCHMARK(DrawChartAgainstBareProgram)->Iterations(40);

using Style = ORVENGeogStandardBorderStyle;

void ticks(Style& style, long density) {
    ORVENGeogBorderTickDef def;
    def.enable(true);
    for (const auto type : kHemisphereTypes) def.setInterval(type, 6 * kSecond / density);
    style.setHalfTickDef(def);
}

void pecks(Style& style, long density) {
    ORVENGeogBorderGratDef def;
    def.enable(true);
    def.enablePeckedGrat(true);
    for (const auto type : kHemisphereTypes) def.setPeckedInterval(type, std::lround(kMinute / std::sqrt(density)));
    style.setGratDef(def);
}

void labels(Style& style, long density) {
    ORVENGeogStandardBorderNeatlineLabelDef def;
    def.enable(true);
    for (const auto type : kHemisphereTypes) def.setInterval(type, 30 * kSecond / density);
    for (const auto edge : kFourEdges) style.setNeatLabelDef(edge, def);
}

void TenTimesThe(benchmark::State& state, void (*add)(Style&, long), const char* definition) {
    Harbour chart(definition);
    Style sparse, dense;
    add(sparse, 1);
    add(dense, 10);
    measureRatio(
        state, [&] { chart.make(dense); }, [&] { chart.make(sparse); });
}
BENCHMARK_CAPTURE(TenTimesThe, ticks_mercator, ticks, kMercator);
BENCHMARK_CAPTURE(TenTimesThe, ticks_conic, ticks, kConic);
BENCHMARK_CAPTURE(TenTimesThe, pecks_mercator, pecks, kMercator);
BENCHMARK_CAPTURE(TenTimesThe, pecks_conic, pecks, kConic);
BENCHMARK_CAPTURE(TenTimesThe, labels_mercator, labels, kMercator);
BENCHMARK_CAPTURE(TenTimesThe, labels_conic, labels, kConic);

void TenTimesTheCrosses(benchmark::State& state, const char* definition) {
    Harbour chart(definition);
    const auto makeCrosses = [&](double xInterval) {
        using Attributes = ORVENGeographicGridDisplayAttributes;
        const ORVENCover& cover = *chart.map.getCover();
        Attributes style;
        style.setGridNeatlineXY(chart.neatline);
        style.setCorners(cover.getMaxY(), cover.getMinY(), cover.getMaxX(), cover.getMinX());
        style.setInterval(Attributes::DIRECTION_TYPE(0), xInterval);
        style.setInterval(Attributes::DIRECTION_TYPE(1), 1000);
        style.setCrossTicks(true);
        style.enableCrosses(true);
        long result = 0;
        ORVENGeographicGrid::OwnedLines arms;
        ORVENPen pen;
        ORVENGeographicGrid::create(chart.map, cover, ORVENTextualAttributes(), &style, result)->getCrosses(arms, pen);
        if (arms.empty()) std::abort();
    };
    measureRatio(
        state, [&] { makeCrosses(100); }, [&] { makeCrosses(1000); });
}
BENCHMARK_CAPTURE(TenTimesTheCrosses, mercator, kMercator);
BENCHMARK_CAPTURE(TenTimesTheCrosses, conic, kConic);

}  // namespace
