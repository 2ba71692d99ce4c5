// The yardstick for draw_chart: PROJ and Cairo alone put as many lines and texts on a page.
// Usage: bare_pdf OUTPUT LINES TEXTS

#include <cairo-pdf.h>
#include <proj.h>

#include <cstdlib>

int main(int count, char** given) {
    if (count != 4) return 1;
    const int lines = std::atoi(given[2]), texts = std::atoi(given[3]);
    PJ* mercator = proj_create(nullptr, "+proj=merc +lat_ts=43 +ellps=WGS84");
    const auto onPage = [&](double minutesEast, double minutesNorth) {
        const PJ_COORD xy =
            proj_trans(mercator, PJ_FWD, proj_coord(proj_torad(minutesEast / 60), proj_torad(minutesNorth / 60), 0, 0));
        return PJ_XY{xy.xy.x / 18, xy.xy.y / 18};
    };

    cairo_surface_t* page = cairo_pdf_surface_create(given[1], 2600, 2200);
    cairo_t* cr = cairo_create(page);
    for (int i = 0; i < lines; ++i) {
        const PJ_XY from = onPage(32.0 * i / lines, 1), to = onPage(32.0 * i / lines, 1.1);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
    }
    cairo_select_font_face(cr, "Arial", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    for (int i = 0; i < texts; ++i) {
        const PJ_XY at = onPage(32.0 * i / texts, 2);
        cairo_move_to(cr, at.x, at.y);
        cairo_show_text(cr, "43°10′");
    }
    cairo_destroy(cr);
    cairo_surface_destroy(page);
    proj_destroy(mercator);
}
