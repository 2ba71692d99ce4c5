// A small host: draws the surround of one chart from its start-up file and some style files.

#include <iostream>
#include <optional>

#include "orven/platform/cairo/cairo_canvas.h"
#include "orven/platform/core/numbers.h"
#include "sheet.h"

namespace {

constexpr struct {
    std::string_view extension;
    void (*draw)(const InputFile&, Sheet&, const ORVENCompoundDrawingTool&);
} kFeatures[] = {
    {".bsd", drawBorder},
    {".sgd", drawSubGrad},
    {".ssd", drawScaleBar},
    {".grd", drawGrid},
};

struct Arguments {
    InputFile chart, output;
    double angle = 0.0;
    std::vector<std::string> styles;
};

std::optional<Arguments> parseArguments(int count, char** given) {
    Arguments arguments;
    std::vector<std::string> files;
    for (int i = 1; i < count; ++i) {
        const std::string word = given[i];
        long status = 0;
        if (word == "--angle" && i + 1 < count) {
            arguments.angle = orven::toRadians(ORVENUString(given[++i]).parseDouble(status));
        } else {
            files.push_back(word);
        }
        if (status != 0 || (word.starts_with("--") && !files.empty() && files.back() == word)) return std::nullopt;
    }
    if (files.size() < 2) return std::nullopt;
    arguments.chart = {files[0]};
    arguments.output = {files[1]};
    arguments.styles.assign(files.begin() + 2, files.end());
    return arguments;
}

/// The key starts behind the extension, so that both the path and the key may hold a colon.
void drawFeature(const std::string& argument, Sheet& sheet, const ORVENCompoundDrawingTool& view) {
    for (size_t end = argument.find(':');; end = argument.find(':', end + 1)) {
        const InputFile file{argument.substr(0, end), end == argument.npos ? "" : argument.substr(end + 1)};
        for (const auto& feature : kFeatures) {
            if (file.path.ends_with(feature.extension)) return feature.draw(file, sheet, view);
        }
        if (end == argument.npos) throw Failure{argument, "telling the kind of style file", orven::status::kFailed};
    }
}

void drawChart(const Arguments& arguments) {
    const InputFile& output = arguments.output;
    output.check(orven::CairoCanvas::canWrite(output.path) ? 0 : orven::status::kCannotDraw,
                 "choosing the output format");

    Sheet sheet(arguments.chart, arguments.angle);
    orven::CairoCanvas canvas({sheet.map->mmOnMapToUserFactor(), sheet.map->getCoordSystem().getChartAngle()});
    const ORVENCompoundDrawingTool view(canvas, sheet.map->getScale());
    for (const std::string& style : arguments.styles) drawFeature(style, sheet, view);
    output.check(canvas.save(output.path), "writing the drawing");
}

}  // namespace

int main(int count, char** given) {
    const std::optional<Arguments> arguments = parseArguments(count, given);
    if (!arguments) {
        std::cerr << "usage: draw_chart CHART OUTPUT.{pdf,svg,png} [--angle DEGREES] [STYLE_FILE[:KEY]]...\n";
        return 1;
    }
    try {
        drawChart(*arguments);
    } catch (const Failure& failure) {
        std::cerr << "draw_chart: " << failure.file << ": " << failure.step << " failed with status " << failure.status
                  << '\n';
        return 1;
    }
}
