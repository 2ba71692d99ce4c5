/*
 * Builds, from a start-up file, the map, corners, neatline ring and extent that the drawing
 * functions share. The order of the steps matters: the map needs the scale, the corners need the
 * map, and the cover needs the finished ring. A failed check throws a `Failure`, so no half-made
 * sheet comes out.
 */
#include "sheet.h"

#include "orven/model/geometry/curves.h"
#include "orven/startup/composer_settings.h"

namespace {

/// The settings keep some of their getters for the application that derives from them.
class Settings : public ORVENLayoutComposerXmlCmdLine {
public:
    Settings() : ORVENLayoutComposerXmlCmdLine("") {}
    using ORVENLayoutComposerXmlCmdLine::getCurvedNeatline;
};

ORVENCoordSystem coordSystemOf(Settings& settings, const InputFile& file, double angle) {
    const ORVENType<ORVENChartAlignment> given = settings.getChartAlignment(angle);
    const ORVENChartAlignment alignment = given ? *given : ORVENChartAlignment();
    ORVENUString scaler;
    const bool hasScaler = settings.getScaler(scaler);

    // The default scaler depends on the kind of system, which only the system can tell.
    ORVENType<ORVENCoordSystem> system;
    const auto makeSystem = [&](const ORVENScaler& with) {
        file.check(settings.getCoordSystem("", alignment, with, system), "making the coordinate system");
    };
    makeSystem(hasScaler ? ORVENScaler(scaler) : ORVENScaler());
    // The first system served only to tell its coordinate type; this call replaces it with one
    // made on that type's default scaler.
    if (!hasScaler) makeSystem(ORVENScaler(system->getCoordinateType()));
    // A chart-aligned system made without an alignment from the file rests on a default one and
    // may still get this far, so it is refused here.
    if (system->getCoordinateType() == ORVEN::CHART_ALIGNED && !given)
        file.check(orven::status::kBadAlignment, "reading the chart alignment");
    return *system;
}

}  // namespace

Sheet::Sheet(const InputFile& file, double angle) {
    Settings settings;
    double scale = 0.0;
    orven::Polyline lonLat;
    file.check(settings.read(file.path), "reading the start-up file");
    file.check(settings.getScale(scale) ? 0 : orven::status::kMissing, "reading the map scale");
    file.check(settings.getNeatlineLonLat(lonLat) ? 0 : orven::status::kMissing, "reading the neatline");
    isCurved = settings.getCurvedNeatline();

    map = std::make_unique<ORVENMap>(coordSystemOf(settings, file, angle), scale);
    const ORVENCoordSystem& system = map->getCoordSystem();
    file.check(map->getStatus(), "making the data set");
    file.check(ORVENBorderCorners::decodeMapLonLat(*map, lonLat, corners), "setting the neatline");

    corners.getNeatlineXY(neatline);
    if (isCurved) {
        const bool dateLine = ORVENBorderCorners::crossingDateLine();
        file.check(ORVENNeatlineCurveUtil::createNeatlineCurvature(system, neatline, scale, dateLine, neatline),
                   "curving the neatline");
    }
    // Taken after the curving, so that the cover also holds the parts of a curved edge that bulge
    // beyond the corners.
    occupied = orven::Extent::of(neatline);
    map->setCover(ORVENCover(system, occupied.min.x, occupied.min.y, occupied.max.x, occupied.max.y));
}
