#include <proj.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "benchmarks/ratio.h"
#include "orven/border/border.h"
#include "orven/border/drawing_tool.h"
#include "orven/files/border_factory.h"
#include "orven/grid/grid.h"
#include "sheet.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

const std::string kCharts = ORVEN_SOURCE_DIR "/examples/charts/";

/// A sample chart, set up from its start-up file as draw_chart sets it up.
struct SampleChart : Sheet {
    explicit SampleChart(const char* startupFile) : Sheet({kCharts + startupFile}, 0.0) {}

    /// The border of `style`, made. The style takes the chart's kind of neatline.
    ORVENSpoTType<ORVENGeogBorder> make(ORVENGeogBorderStyle& style) const {
        style.setNeatlineMethod(isCurved ? ORVENGeogBorderStyle::CURVED_NEATLINE
                                         : ORVENGeogBorderStyle::STRAIGHT_NEATLINE);
        long status = 0;
        auto border = ORVENGeogBorder::create(*map, corners, style, ORVENTextualAttributes(), status);
        if (!border || status || border->makeGeometry()) std::abort();
        return border;
    }
};

/// How much a border draws.
struct Tally : ORVENCanvas {
    Tally(const ORVENGeogBorder& border, double scale) {
        const ORVENCompoundDrawingTool view(*this, scale);
        bool drawn = false;
        if (ORVENGeogBorderDrawingTool(view).display(border, false, drawn, nullptr)) std::abort();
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

    size_t lines = 0, points = 0, texts = 0;
};

/// The harbour sample's border style.
ORVENType<ORVENGeogBorderStyle> harbourStyle() {
    ORVENBorderDefinitionFactory catalogue;
    ORVENType<ORVENGeogBorderStyle> style;
    if (catalogue.open(kCharts + "borders.bsd") || catalogue.getBorderDefinition("Harbour", style)) std::abort();
    return style;
}

/// The harbour sample: its chart, its border style, and how much the border draws.
struct Harbour {
    SampleChart chart{"harbour.xml"};
    ORVENType<ORVENGeogBorderStyle> style = harbourStyle();
    Tally drawn{*chart.make(*style), chart.map->getScale()};
};

void HarbourAgainstProj(benchmark::State& state) {
    Harbour sample;
    // The chart's own projection, over the chart's own extent.
    PJ* mercator = proj_create(nullptr, "+proj=merc +lat_ts=43.166666666666664 +ellps=WGS84");
    const size_t count = sample.drawn.points;
    const auto lonLatOf = [count](size_t i) {
        const double share = double(i) / double(count);
        return proj_coord(proj_torad(5 + 4 / 60.0 + share * 32 / 60), proj_torad(43 + share / 3), 0, 0);
    };
    measureRatio(
        state, 30, [&] { sample.chart.make(*sample.style); },
        [&] {
            for (size_t i = 0; i < count; ++i) benchmark::DoNotOptimize(proj_trans(mercator, PJ_FWD, lonLatOf(i)));
        });
    state.counters["points"] = double(count);
    proj_destroy(mercator);
}
BENCHMARK(HarbourAgainstProj);

/// Runs a program to its end, which must be a good one.
void run(std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int result = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) ||
        waitpid(child, &result, 0) < 0 || result)
        std::abort();
}

/// The peak resident memory of a program, in MiB. A child inherits its parent's peak through `exec`, so the program
/// is started from a small one of our own.
double peakOf(std::vector<std::string> words) {
    words.insert(words.begin(), ORVEN_PEAK_MEMORY);
    const std::string report = scratchPath("peak.txt");
    words.insert(words.begin() + 1, report);
    run(words);
    FILE* file = std::fopen(report.c_str(), "r");
    long kib = 0;
    if (!file || std::fscanf(file, "%ld", &kib) != 1) std::abort();
    std::fclose(file);
    std::filesystem::remove(report);
    return double(kib) / 1024;
}

void DrawChartAgainstBareProgram(benchmark::State& state) {
    const Harbour sample;
    const std::string output = scratchPath("harbour.pdf");
    const std::vector<std::string> drawChart = {ORVEN_DRAW_CHART, kCharts + "harbour.xml", output,
                                                kCharts + "borders.bsd:Harbour"};
    const std::vector<std::string> bare = {ORVEN_BARE_PDF, output, std::to_string(sample.drawn.lines),
                                           std::to_string(sample.drawn.points), std::to_string(sample.drawn.texts)};
    measureRatio(
        state, 1.4, [&] { run(drawChart); }, [&] { run(bare); });
    state.counters["MiB"] = peakOf(drawChart);
    state.counters["MiB_bound"] = 40;
    state.counters["yardstick_MiB"] = peakOf(bare);
    state.counters["lines"] = double(sample.drawn.lines);
    state.counters["texts"] = double(sample.drawn.texts);
    std::filesystem::remove(output);
}
BENCHMARK(DrawChartAgainstBareProgram)->Iterations(40);

using Style = ORVENGeogStandardBorderStyle;

/// Adds to a style the element that is measured, `density` times as many of it as a sparse style has. `base` is the
/// sparse interval in thousandths of an arc-second.
using Adding = void (*)(Style& style, long base, long density);

void ticks(Style& style, long base, long density) {
    ORVENGeogBorderTickDef def;
    def.enable(true);
    for (const auto type : kHemisphereTypes) def.setInterval(type, base / density);
    style.setHalfTickDef(def);
}

// Pecks fill the chart both ways, so each way takes the square root.
void pecks(Style& style, long base, long density) {
    ORVENGeogBorderGratDef def;
    def.enable(true);
    def.enablePeckedGrat(true);
    for (const auto type : kHemisphereTypes) {
        def.setPeckedInterval(type, std::lround(10 * double(base) / std::sqrt(double(density))));
    }
    style.setGratDef(def);
}

void labels(Style& style, long base, long density) {
    ORVENGeogStandardBorderNeatlineLabelDef def;
    def.enable(true);
    for (const auto type : kHemisphereTypes) def.setInterval(type, 5 * base / density);
    for (const auto edge : kFourEdges) style.setNeatLabelDef(edge, def);
}

/// A chart to measure on, and a sparse interval that puts some tens of elements on each of its edges.
struct Measured {
    const char* startupFile;
    long base;
};
constexpr Measured kHarbour{"harbour.xml", 20 * kSecond}, kConic{"conic.xml", 20 * kMinute};

void TenTimesThe(benchmark::State& state, Adding add, Measured measured) {
    const SampleChart chart(measured.startupFile);
    Style sparse, dense;
    add(sparse, measured.base, 1);
    add(dense, measured.base, 10);
    const auto itemsOf = [&](Style& style) {
        const Tally drawn(*chart.make(style), chart.map->getScale());
        return double(drawn.lines + drawn.texts);
    };
    // What the bare neatline draws is not what is measured.
    Style bare;
    const double neatline = itemsOf(bare), few = itemsOf(sparse) - neatline, many = itemsOf(dense) - neatline;
    if (many < 9 * few) std::abort();
    measureRatio(
        state, 12, [&] { chart.make(dense); }, [&] { chart.make(sparse); });
    state.counters["items"] = few;
    state.counters["times"] = many / few;
}
BENCHMARK_CAPTURE(TenTimesThe, ticks_mercator, ticks, kHarbour);
BENCHMARK_CAPTURE(TenTimesThe, ticks_conic, ticks, kConic);
BENCHMARK_CAPTURE(TenTimesThe, pecks_mercator, pecks, kHarbour);
BENCHMARK_CAPTURE(TenTimesThe, pecks_conic, pecks, kConic);
BENCHMARK_CAPTURE(TenTimesThe, labels_mercator, labels, kHarbour);
BENCHMARK_CAPTURE(TenTimesThe, labels_conic, labels, kConic);

/// What a grid makes that is measured, and how many of it there are.
using GridCount = size_t (*)(const ORVENGeographicGrid& grid);

size_t crossArms(const ORVENGeographicGrid& grid) {
    ORVENGeographicGrid::OwnedLines arms;
    ORVENPen pen;
    if (grid.getCrosses(arms, pen)) std::abort();
    return arms.size();
}

size_t labelsOf(const ORVENGeographicGrid& grid) {
    ORVENGeographicGrid::OwnedLabels lists[4];
    if (grid.getLabels(lists)) std::abort();
    size_t count = 0;
    for (const auto& list : lists) count += list.size();
    return count;
}

/// Crosses fill the chart, so ten times as many take a tenth of the interval one way; labels line the edges, so they
/// take it both ways. `lines` is how many lines each way the sparse grid has.
void TenTimesTheGrid(benchmark::State& state, GridCount count, bool bothWays, double lines, Measured measured) {
    const SampleChart chart(measured.startupFile);
    const ORVENCover& cover = *chart.map->getCover();
    const double sparseX = (cover.getMaxX() - cover.getMinX()) / lines;
    const double sparseY = (cover.getMaxY() - cover.getMinY()) / lines;
    const auto make = [&](double density) {
        using Attributes = ORVENGeographicGridDisplayAttributes;
        Attributes style;
        style.setGridNeatlineXY(chart.neatline);
        style.setCorners(cover.getMaxY(), cover.getMinY(), cover.getMaxX(), cover.getMinX());
        style.setInterval(Attributes::X, sparseX / density);
        style.setInterval(Attributes::Y, bothWays ? sparseY / density : sparseY);
        style.setCrossTicks(true);
        style.enableCrosses(true);
        long status = 0;
        const auto grid = ORVENGeographicGrid::create(*chart.map, cover, ORVENTextualAttributes(), &style, status);
        if (!grid || status) std::abort();
        return double(count(*grid));
    };
    const double few = make(1), many = make(10);
    if (few == 0 || many < 9 * few) std::abort();
    measureRatio(
        state, 12, [&] { make(10); }, [&] { make(1); });
    state.counters["items"] = few;
    state.counters["times"] = many / few;
}
BENCHMARK_CAPTURE(TenTimesTheGrid, crosses_mercator, crossArms, false, 30, kHarbour);
BENCHMARK_CAPTURE(TenTimesTheGrid, crosses_conic, crossArms, false, 30, kConic);
BENCHMARK_CAPTURE(TenTimesTheGrid, labels_mercator, labelsOf, true, 10, kHarbour);
BENCHMARK_CAPTURE(TenTimesTheGrid, labels_conic, labelsOf, true, 10, kConic);

}  // namespace
