// The yardstick for draw_chart: PROJ and Cairo alone put as many lines, points and texts on a page.
// Usage: bare_pdf OUTPUT LINES POINTS TEXTS

#include <cairo-pdf.h>
#include <proj.h>

#include <cmath>
#include <cstdlib>

int main(int count, char** given) {
    if (count != 5) return 1;
    const long lines = std::atol(given[2]), points = std::atol(given[3]), texts = std::atol(given[4]);
    if (lines < 1 || points < 2 * lines || texts < 0) return 1;
    // The harbour chart, 32' by 20' from 5°04' E, 43° N, fills the page.
    PJ* mercator = proj_create(nullptr, "+proj=merc +lat_ts=43.166666666666664 +ellps=WGS84");
    const auto project = [&](double minutesEast, double minutesNorth) {
        const double lon = 5 + (4 + minutesEast) / 60, lat = 43 + minutesNorth / 60;
        return proj_trans(mercator, PJ_FWD, proj_coord(proj_torad(lon), proj_torad(lat), 0, 0)).xy;
    };
    const PJ_XY southWest = project(0, 0), northEast = project(32, 20);
    const double width = 2600, height = 2200, scale = width / (northEast.x - southWest.x);
    const auto onPage = [&](double minutesEast, double minutesNorth) {
        const PJ_XY xy = project(minutesEast, minutesNorth);
        return PJ_XY{(xy.x - southWest.x) * scale, height - (xy.y - southWest.y) * scale};
    };

    cairo_surface_t* page = cairo_pdf_surface_create(given[1], width, height);
    cairo_t* cr = cairo_create(page);
    cairo_set_line_width(cr, 0.5);
    for (long i = 0, done = 0; i < lines; ++i) {
        // The points are shared out evenly among the lines, which bow gently so that Cairo keeps every point.
        const long vertices = (points - done) / (lines - i);
        for (long j = 0; j < vertices; ++j) {
            const double east = 32.0 * double(i) / double(lines) + 0.2 * std::sin(M_PI * double(j) / double(vertices));
            const PJ_XY at = onPage(east, 20.0 * double(j) / double(vertices));
            j == 0 ? cairo_move_to(cr, at.x, at.y) : cairo_line_to(cr, at.x, at.y);
        }
        cairo_stroke(cr);
        done += vertices;
    }
    cairo_select_font_face(cr, "Arial", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 10);
    for (long i = 0; i < texts; ++i) {
        const PJ_XY at = onPage(32.0 * double(i) / double(texts), 10);
        cairo_move_to(cr, at.x, at.y);
        cairo_show_text(cr, "43°10′");
    }
    cairo_destroy(cr);
    cairo_surface_finish(page);
    const bool written = cairo_surface_status(page) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(page);
    proj_destroy(mercator);
    return written ? 0 : 1;
}
