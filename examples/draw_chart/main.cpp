// A small host: draws the surround of one chart from its start-up file and some style files.

#include <iostream>
#include <optional>

#include "orven/platform/cairo/cairo_canvas.h"
#include "orven/platform/core/numbers.h"
#include "sheet.h"

namespace {

// The extension alone decides which function draws a style file, and the comparison is
// case-sensitive. A new kind of feature needs only a row here.
constexpr struct {
    std::string_view extension;
    /// What the feature is called where it drew nothing.
    std::string_view name;
    // Returns the name or key of the style that was used, for the message about a feature that
    // drew nothing.
    ORVENUString (*draw)(const InputFile&, Sheet&, const ORVENCompoundDrawingTool&);
} kFeatures[] = {
    {".bsd", "the border", drawBorder},
    {".sgd", "the graduation", drawSubGrad},
    {".ssd", "the scale bar", drawScaleBar},
    {".grd", "the grid", drawGrid},
};

/// Hands each mark on to the page, and counts those that the page takes.
class CountingCanvas final : public ORVENCanvas {
public:
    explicit CountingCanvas(ORVENCanvas& page) : page_(page) {}

    long drawLine(const orven::Polyline& points, const ORVENPen& pen) override {
        return counted(page_.drawLine(points, pen), true);
    }
    // An empty text may be accepted by the page but leaves nothing to see, so it isn't counted.
    long drawText(const ORVENText& text, const ORVENTextLayout& layout, double displayScale) override {
        return counted(page_.drawText(text, layout, displayScale), !text.isEmpty());
    }

    size_t getMarks() const { return marks_; }

private:
    // Passes the page's status back unchanged, so callers see the same result as without the
    // counter.
    long counted(long status, bool leavesInk) {
        if (status == 0 && leavesInk) ++marks_;
        return status;
    }

    // Not owned: the page must outlive this canvas.
    ORVENCanvas& page_;
    size_t marks_ = 0;
};

struct Arguments {
    // The output is an InputFile too, so that its check can report failures under its path.
    InputFile chart, output;
    // In radians, though the command line gives degrees.
    double angle = 0.0;
    std::vector<std::string> styles;
};

std::optional<Arguments> parseArguments(int count, char** given) {
    Arguments arguments;
    std::vector<std::string> files;
    for (int i = 1; i < count; ++i) {
        const std::string word = given[i];
        long status = 0;
        // As the last word, "--angle" has no value, so it lands among the files and is rejected
        // below.
        if (word == "--angle" && i + 1 < count) {
            arguments.angle = orven::toRadians(ORVENUString(given[++i]).parseDouble(status));
        } else {
            files.push_back(word);
        }
        // A word that starts with "--" and was just added to the files is an unknown option. After
        // "out.pdf --angle 30" the last file is still "out.pdf", so a good option passes.
        if (status != 0 || (word.starts_with("--") && !files.empty() && files.back() == word)) return std::nullopt;
    }
    if (files.size() < 2) return std::nullopt;
    arguments.chart = {files[0]};
    arguments.output = {files[1]};
    arguments.styles.assign(files.begin() + 2, files.end());
    return arguments;
}

/// The key starts behind the extension, so that both the path and the key may hold a colon. A feature that gives the
/// canvas no mark is named on standard error.
void drawFeature(const std::string& argument, Sheet& sheet, const ORVENCompoundDrawingTool& view,
                 const CountingCanvas& counter) {
    // Tries each colon in turn until the part before it ends in a known extension. "a:b.bsd:Key"
    // fails with "a", then gives the path "a:b.bsd" and the key "Key". Without a colon the whole
    // argument is the path and the key is empty.
    for (size_t end = argument.find(':');; end = argument.find(':', end + 1)) {
        const InputFile file{argument.substr(0, end), end == argument.npos ? "" : argument.substr(end + 1)};
        for (const auto& feature : kFeatures) {
            if (!file.path.ends_with(feature.extension)) continue;
            const size_t marksBefore = counter.getMarks();
            const ORVENUString key = feature.draw(file, sheet, view);
            if (counter.getMarks() == marksBefore)
                std::cerr << "draw_chart: " << file.path << ": " << feature.name << ' ' << key << " drew nothing\n";
            return;
        }
        // The throw also ends the loop: npos + 1 wraps to 0 and would start the search again.
        if (end == argument.npos) throw Failure{argument, "telling the kind of style file", orven::status::kFailed};
    }
}

/// False, with no page written, where nothing was drawn.
bool drawChart(const Arguments& arguments) {
    const InputFile& output = arguments.output;
    // Checked first, so that an unsuitable output name fails before the chart is read.
    output.check(orven::CairoCanvas::canWrite(output.path) ? 0 : orven::status::kCannotDraw,
                 "choosing the output format");

    Sheet sheet(arguments.chart, arguments.angle);
    orven::CairoCanvas canvas({sheet.map->mmOnMapToUserFactor(), sheet.map->getCoordSystem().getChartAngle()});
    CountingCanvas counter(canvas);
    // The view draws on the counter and not on the canvas itself, or no mark would be counted.
    const ORVENCompoundDrawingTool view(counter, sheet.map->getScale());
    // The order of the arguments matters: a scale bar is placed under what the styles before it
    // added to sheet.occupied.
    for (const std::string& style : arguments.styles) drawFeature(style, sheet, view, counter);
    if (counter.getMarks() == 0) {
        std::cerr << "draw_chart: " << output.path << ": nothing was drawn, so no page is written\n";
        return false;
    }
    output.check(canvas.save(output.path), "writing the drawing");
    return true;
}

}  // namespace

int main(int count, char** given) {
    const std::optional<Arguments> arguments = parseArguments(count, given);
    if (!arguments) {
        std::cerr << "usage: draw_chart CHART OUTPUT.{pdf,svg,png} [--angle DEGREES] [STYLE_FILE[:KEY]]...\n";
        return 1;
    }
    try {
        // A drawing without marks exits with 1, just as wrong usage and a Failure do.
        return drawChart(*arguments) ? 0 : 1;
    } catch (const Failure& failure) {
        std::cerr << "draw_chart: " << failure.file << ": " << failure.step << " failed with status " << failure.status
                  << '\n';
        return 1;
    }
}
