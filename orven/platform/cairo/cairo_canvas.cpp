/*
 * Records lines and text as marks in page millimetres and replays them through Cairo when the
 * drawing is saved. Each mark also widens the extent of the ink, and the page size follows from
 * that extent, which is why no surface can exist before `save`. Saving picks the format from the
 * path, sizes a surface, lets a `Painter` visit the marks in the order they were drawn and
 * collects the output in memory before a file is written. The marks stay as they are, so one
 * canvas can be saved several times and in different formats.
 */
#include "orven/platform/cairo/cairo_canvas.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <cctype>
#include <map>
#include <span>
#include <variant>

#include "orven/platform/core/handle.h"
#include "orven/platform/core/numbers.h"
#include "orven/platform/files/file.h"
#include "orven/platform/geometry/vector.h"

namespace orven {
namespace {

constexpr double kPointsPerMM = 72.0 / kMMPerInch;
// The limit for the longer side of a PNG; `render` lowers the resolution to keep to it.
constexpr double kMostPixels = 8000.0;
/// Below this a PNG shows nothing that could be read or measured, however much was drawn: it is refused.
constexpr double kFewestPixelsPerMM = 1.0;
/// Cairo's fixed-point coordinates end not far beyond a page of this many millimetres.
constexpr double kLargestPage = 1e6;
/// A pen without thickness draws a hairline.
constexpr double kThinnestLine = 0.01;

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using FontFace = Handle<cairo_font_face_t, cairo_font_face_destroy>;

enum class Format { None, Pdf, Svg, Png };

// The case of the extension does not matter: "chart.PDF" is a PDF. The cast to `unsigned char` is
// needed because `tolower` is undefined for negative values, which the bytes of non-ASCII letters
// can be.
Format formatOf(const ORVENUString& path) {
    std::string extension = path.substr(path.findLast(".")).utf8();
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension == ".pdf"   ? Format::Pdf
           : extension == ".svg" ? Format::Svg
           : extension == ".png" ? Format::Png
                                 : Format::None;
}

// Cairo may call this many times for one document, so the bytes are added to the end. `bytes` must
// be the string that was given with the callback, and must outlive the surface.
cairo_status_t appendBytes(void* bytes, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

struct Paint {
    std::array<double, 3> rgb;
    double opacity;

    explicit Paint(const ORVENColour& colour) : rgb(colour.toRGB()), opacity(colour.getOpacity()) {}
    void use(cairo_t* cr) const { cairo_set_source_rgba(cr, rgb[0], rgb[1], rgb[2], opacity); }
    bool operator==(const Paint&) const = default;
};

// Everything that must agree for two lines to share one stroke. The thickness is in page
// millimetres.
struct Nib {
    Paint paint;
    double thickness;
    ORVENPen::CapStyle cap;
    ORVENPen::JoinStyle join;
    ORVENPen::LineStyle style;

    bool operator==(const Nib&) const = default;
};

/// Lines that were drawn one after the other with the same pen, in page millimetres.
struct Strokes {
    Nib nib;
    std::vector<Vector> points;
    // For each line, the index just past its last point: lines of 3 and 2 points give 3 and 5.
    std::vector<size_t> ends;
};

// What neighbouring glyphs must share to be shown in one call. The em size is in page millimetres,
// and the angle includes the turn of the view. The typeface is only pointed to, so it must still
// exist when the canvas is saved.
struct Lettering {
    Paint paint;
    const Typeface* typeface;
    double emSize, angle;

    bool operator==(const Lettering&) const = default;
};

struct GlyphRun {
    Lettering lettering;
    std::vector<cairo_glyph_t> glyphs;
};

/// Puts what was kept on one surface.
class Painter {
public:
    Painter(cairo_surface_t* surface, double deviceUnitsPerMM, Vector topLeft)
        : cr_(cairo_create(surface)), scale_(deviceUnitsPerMM), topLeft_(topLeft) {
        // Hinting would move the glyphs away from where they were measured.
        const Handle<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_set_font_options(cr(), options.get());
    }

    bool isOk() const { return cairo_status(cr()) == CAIRO_STATUS_SUCCESS; }

    void fillWhite() {
        cairo_set_source_rgb(cr(), 1.0, 1.0, 1.0);
        cairo_paint(cr());
    }

    // One stroke of many sub-paths: a PDF or SVG surface pays for each operation against all that came before it.
    // Each sub-path starts its own dashes, as a line of its own would.
    void operator()(const Strokes& strokes) {
        useNib(strokes.nib);
        size_t start = 0;
        for (const size_t end : strokes.ends) {
            // This drops the current point, so the first `cairo_line_to` acts as a move and no
            // stroke joins one line to the next.
            cairo_new_sub_path(cr());
            for (const Vector point : std::span(strokes.points).subspan(start, end - start)) {
                cairo_line_to(cr(), toDevice(point).x, toDevice(point).y);
            }
            // A ring gets a join where it meets itself instead of two caps. A triangle is stored
            // as four points, A B C A; the three points A B A only go out and back, and stay open.
            if (end - start > 3 && strokes.points[start] == strokes.points[end - 1]) cairo_close_path(cr());
            start = end;
        }
        cairo_stroke(cr());
    }

    // The run is taken by value because its positions are overwritten with device coordinates; the
    // canvas keeps its own in millimetres for the next save.
    void operator()(GlyphRun run) {
        const Lettering& lettering = run.lettering;
        cairo_matrix_t matrix;
        // The sign is turned because angles grow anticlockwise on the page, while the device's y
        // axis points down.
        cairo_matrix_init_rotate(&matrix, -lettering.angle);
        cairo_matrix_scale(&matrix, lettering.emSize * scale_, lettering.emSize * scale_);
        cairo_set_font_face(cr(), faceOf(*lettering.typeface));
        cairo_set_font_matrix(cr(), &matrix);
        lettering.paint.use(cr());
        for (cairo_glyph_t& glyph : run.glyphs) {
            const Vector at = toDevice({glyph.x, glyph.y});
            glyph = {glyph.index, at.x, at.y};
        }
        cairo_show_glyphs(cr(), run.glyphs.data(), static_cast<int>(run.glyphs.size()));
    }

private:
    cairo_t* cr() const { return cr_.get(); }
    // The page's y axis points up and the device's down. With the top left at (-10, 60) and a
    // scale of 2, the page point (0, 50) lands on (20, 20).
    Vector toDevice(Vector page) const { return Vector(page.x - topLeft_.x, topLeft_.y - page.y) * scale_; }

    void useNib(const Nib& nib) {
        nib.paint.use(cr());
        cairo_set_line_width(cr(), nib.thickness * scale_);
        cairo_set_line_cap(cr(), nib.cap == ORVENPen::CAP_ROUND       ? CAIRO_LINE_CAP_ROUND
                                 : nib.cap == ORVENPen::CAP_PROJECTED ? CAIRO_LINE_CAP_SQUARE
                                                                      : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr(), nib.join == ORVENPen::JOIN_ROUND   ? CAIRO_LINE_JOIN_ROUND
                                  : nib.join == ORVENPen::JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                                     : CAIRO_LINE_JOIN_MITER);
        const double unit = std::max(nib.thickness, 0.2) * scale_;
        const double dashes[] = {nib.style == ORVENPen::DASH ? 8 * unit : unit, 3 * unit};
        // A count of 0 makes the line solid. It has to be set for solid pens too, since the
        // context would otherwise keep the dashes of the strokes before.
        cairo_set_dash(cr(), dashes, nib.style == ORVENPen::DASH || nib.style == ORVENPen::DOT ? 2 : 0, 0.0);
    }

    // Each typeface is loaded once per painter. The pattern names a file and the face within it,
    // not a family, so that the glyph indices of the layout refer to the right font.
    cairo_font_face_t* faceOf(const Typeface& typeface) {
        FontFace& face = faces_[&typeface];
        if (!face) {
            const Handle<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
            FcPatternAddString(pattern.get(), FC_FILE, reinterpret_cast<const FcChar8*>(typeface.file.c_str()));
            FcPatternAddInteger(pattern.get(), FC_INDEX, typeface.indexInFile);
            face.reset(cairo_ft_font_face_create_for_pattern(pattern.get()));
        }
        return face.get();
    }

    std::map<const Typeface*, FontFace> faces_;
    Handle<cairo_t, cairo_destroy> cr_;
    double scale_;
    Vector topLeft_;
};

}  // namespace

class CairoCanvas::Drawing {
public:
    explicit Drawing(const View& givenView)
        : view(givenView), xAxis_(Vector(1.0, 0.0).turned(view.angle) / view.unitsPerMM) {}

    void addLine(const Polyline& points, const Nib& nib) {
        // Only the latest mark may be extended. Adding to an earlier one with the same pen would
        // put the line beneath whatever was drawn in between.
        Strokes* strokes = marks_.empty() ? nullptr : std::get_if<Strokes>(&marks_.back());
        if (!strokes || strokes->nib != nib) strokes = &std::get<Strokes>(marks_.emplace_back(Strokes{nib, {}, {}}));
        for (const Point& point : points) {
            strokes->points.push_back(toPage(Vector(point)));
            // Half the thickness lies on either side of the line, and the page must hold that too.
            include(strokes->points.back(), nib.thickness / 2);
        }
        strokes->ends.push_back(strokes->points.size());
    }

    void addText(const ORVENText& text, const ORVENLaidOutText& laidOut) {
        GlyphRun* run = nullptr;
        for (const auto& glyph : laidOut.glyphs) {
            const Lettering lettering{Paint(text.getFont(glyph.character).getColour()), glyph.typeface,
                                      glyph.emSize / view.unitsPerMM, glyph.angle + view.angle};
            // Glyphs under 0.01 mm are left out, though the boxes of the text still count towards
            // the page.
            if (lettering.emSize < kThinnestLine) continue;
            // The pointer stays good across the loop, because `marks_` grows only where it is
            // replaced.
            if (!run || run->lettering != lettering)
                run = &std::get<GlyphRun>(marks_.emplace_back(GlyphRun{lettering, {}}));
            const Vector at = toPage({glyph.x, glyph.y});
            run->glyphs.push_back({glyph.index, at.x, at.y});
        }
        for (const auto& box : laidOut.boxes) {
            // All four corners are needed: in a turned view, two opposite ones would not bound the
            // box.
            for (const double x : {box.minX, box.maxX}) {
                for (const double y : {box.minY, box.maxY}) include(toPage({x, y}), 0.0);
            }
        }
    }

    bool render(Format format, std::string& bytes) const {
        // With nothing drawn, the page consists of its margins.
        const Extent inked = extent_.isEmpty() ? Extent{{}, {}} : extent_;
        const Vector page = inked.max - inked.min + Vector(view.margin, view.margin) * 2;
        // Written as a negated "less than" so that a size that is not a number is refused as well.
        if (format == Format::None || !(page.x < kLargestPage && page.y < kLargestPage)) return false;

        // A page 1000 mm long at 300 dots per inch would need about 11.8 pixels per millimetre, so
        // the limit of 8 applies. Beyond 8000 mm the result falls below 1, and a PNG is refused.
        const double pixelsPerMM = std::min(view.dotsPerInch / kMMPerInch, kMostPixels / std::max(page.x, page.y));
        if (format == Format::Png && pixelsPerMM < kFewestPixelsPerMM) return false;
        const double scale = format == Format::Png ? pixelsPerMM : kPointsPerMM;
        const Surface surface = createSurface(format, page * scale, bytes);
        {
            // The block ends the painter, and with it the Cairo context, before the surface is
            // written out or finished.
            Painter painter(surface.get(), scale, {inked.min.x - view.margin, inked.max.y + view.margin});
            // A new image surface is black; PDF and SVG pages need no background.
            if (format == Format::Png) painter.fillWhite();
            for (const auto& mark : marks_) std::visit(painter, mark);
            // A Cairo context keeps its first error, so one check after the last mark covers them
            // all.
            if (!painter.isOk()) return false;
        }
        if (format == Format::Png) {
            return cairo_surface_write_to_png_stream(surface.get(), appendBytes, &bytes) == CAIRO_STATUS_SUCCESS;
        }
        // PDF and SVG surfaces write the rest of their document only now; `bytes` is incomplete
        // until then, and the status is read afterwards to catch a failure here.
        cairo_surface_finish(surface.get());
        return cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
    }

    // Must stay declared before `xAxis_`, whose initializer reads it.
    const View view;

private:
    static Surface createSurface(Format format, Vector size, std::string& bytes) {
        if (format == Format::Pdf)
            return Surface(cairo_pdf_surface_create_for_stream(appendBytes, &bytes, size.x, size.y));
        if (format == Format::Svg) {
            Surface surface(cairo_svg_surface_create_for_stream(appendBytes, &bytes, size.x, size.y));
            cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PT);
            return surface;
        }
        // Rounded up, so that a fraction of a pixel at the right or bottom edge is not cut off.
        return Surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(std::ceil(size.x)), int(std::ceil(size.y))));
    }

    // At 1000 units per millimetre and no turn, the point (5000, 2000) becomes (5, 2) on the page.
    Vector toPage(Vector point) const { return xAxis_ * point.x + xAxis_.leftNormal() * point.y; }

    void include(Vector point, double reach) {
        extent_.include(point - Vector(reach, reach));
        extent_.include(point + Vector(reach, reach));
    }

    Vector xAxis_;
    Extent extent_;
    std::vector<std::variant<Strokes, GlyphRun>> marks_;
};

CairoCanvas::CairoCanvas(const View& view) : drawing_(std::make_unique<Drawing>(view)) {}

CairoCanvas::~CairoCanvas() = default;

long CairoCanvas::drawLine(const Polyline& points, const ORVENPen& pen) {
    if (points.size() < 2 || !isWellFormed(points) || !std::isfinite(pen.getThickness())) return status::kBadGeometry;
    drawing_->addLine(points, {Paint(pen.getColour()), std::max(pen.getThickness(), kThinnestLine), pen.getCapStyle(),
                               pen.getJoinStyle(), pen.getLineStyle()});
    return status::kOk;
}

long CairoCanvas::drawText(const ORVENText& text, const ORVENTextLayout& layout, double displayScale) {
    // Text with a map scale grows and shrinks with the chart: made for 50,000 and displayed at
    // 25,000, it is laid out with twice the units per millimetre. Other text keeps a factor of 1.
    const double enlargement = text.getMapScale().value_or(displayScale) / displayScale;
    ORVENLaidOutText laidOut;
    if (const long result = layout.generateLayout(text, drawing_->view.unitsPerMM * enlargement, laidOut))
        return result;
    drawing_->addText(text, laidOut);
    return status::kOk;
}

bool CairoCanvas::canWrite(const ORVENUString& path) { return formatOf(path) != Format::None; }

// The path is not touched unless the whole drawing has been rendered.
long CairoCanvas::save(const ORVENUString& path) const {
    std::string bytes;
    return drawing_->render(formatOf(path), bytes) ? saveFile(path, bytes) : status::kCannotDraw;
}

}  // namespace orven
