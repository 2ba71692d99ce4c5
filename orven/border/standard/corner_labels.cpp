#include "orven/border/standard_maker.h"
#include "orven/model/geometry/plane.h"
#include "orven/model/ll_formatter.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

/// The way of a text that starts or ends at a vertex: latitudes follow the parallel and read eastward, longitudes
/// follow the meridian and read as the ring runs, all as a reader of the unturned chart sees them.
struct Course {
    const Neatline::Segment& segment;
    bool startsAtVertex;
    HEMISPHERE_TYPE type;

    Course(const Neatline& neatline, const Neatline::Segment& atVertex, HEMISPHERE_TYPE type)
        : segment(atVertex.graduation() != type ? atVertex : neatline.before(atVertex)),
          startsAtVertex(&segment == &atVertex),
          type(type) {}

    bool readsWithRing() const { return segment.side != BOTTOM; }
    bool readsAwayFromVertex() const { return readsWithRing() == startsAtVertex; }
    /// Along the axis of the edge: a text that runs down a leaning meridian reads straight down, as its neighbours do,
    /// so that only the chart's turn decides whether it must be turned over.
    Vector reading() const {
        const Vector chord = (Vector(segment.line.back()) - Vector(segment.line.front())) * (readsWithRing() ? 1 : -1);
        return type == LATITUDE ? Vector(chord.x < 0 ? -1 : 1, 0) : Vector(0, chord.y < 0 ? -1 : 1);
    }
};

/// `outwardSign` is +1 when greater values lie outside the chart.
double roundedAtCorner(double degrees, double outwardSign, const ORVENGeogBorderCornerLabelDef& def) {
    const bool outwardIsAway = degrees * outwardSign > 0;
    return llFormatter::roundValue(
        degrees, def, def.getRoundRule() != ROUND_NEAREST && outwardIsAway != (def.getRoundRule() == ROUND_IN));
}

ORVENUString paperLength(double millimetres, const CPaperSizeLabel& def) {
    constexpr long kMostDecimals = 15;
    const auto decimals = static_cast<size_t>(std::clamp(def.getPrecision(), 0L, kMostDecimals));
    ORVENUString text;
    text.formatPattern(def.getUnit() == CPaperSizeLabel::INCHES ? millimetres / kMMPerInch : millimetres,
                       "####0." + std::string(decimals, '0'));
    def.getLocalSettings().replaceAllDecimalPts(text, true);
    return text;
}

}  // namespace

long ORVENGeogStandardBorderGeomMaker::makeInsideCornerLabelGeom() {
    if (!standardStyle->isCornerLabelDefEnabled()) return status::kOk;
    for (const Corner corner : {SW, SE, NE, NW}) {
        const ORVENGeogBorderCornerLabelDef& def = standardStyle->getCornerLabelDef(corner);
        if (!def.isCornerEnabled(corner)) continue;
        if (const long result = makeCornerLabel(renumbered(corner), def)) return result;
    }
    return status::kOk;
}

long ORVENGeogStandardBorderGeomMaker::makeCornerLabel(Corner corner, const ORVENGeogBorderCornerLabelDef& def) {
    if (!dataSet->getCover()) return status::kNoCover;
    constexpr int kEverySection = 0b1111;
    const Corner place = renumbered(corner);
    for (const long vertex : neatline.verticesOf(corner)) {
        const Vector lonLat = neatline.segmentAt(vertex)->from;
        const double lat = roundedAtCorner(lonLat.y, place == NW || place == NE ? 1 : -1, def);
        double lon = foldLongitude(lonLat.x);
        if (def.getRoundRule() != ROUND_NEAREST) lon = roundedAtCorner(lon, place == NE || place == SE ? 1 : -1, def);

        ORVENUString latText, lonText;
        composeLabelString(LATITUDE, lat, kEverySection, def, latText);
        composeLabelString(LONGITUDE, lon, kEverySection, def, lonText);
        if (const long result = makeCornerLabelCurveGeom(corner, vertex, latText, lonText, def)) return result;
    }
    return status::kOk;
}

long ORVENGeogStandardBorderGeomMaker::makeCornerLabelCurveGeom(Corner corner, long vertex, const ORVENUString& latText,
                                                                const ORVENUString& lonText,
                                                                const ORVENGeogBorderCornerLabelDef& def) {
    // Over the date line the definition passed in is that of the corner across it; the font is the place's own.
    const ORVENFont2& font = standardStyle->getCornerLabelDef(corner).getFont(DEGREES);
    for (const HEMISPHERE_TYPE type : {LATITUDE, LONGITUDE}) {
        ORVENType<ORVENName> label;
        const ORVENText text = textOf(type == LATITUDE ? latText : lonText, font);
        if (const long result = makeCornerLabelCurve(type, vertex, text, toUnits(def.getTouchOffset()),
                                                     toUnits(def.getNeatlineOffset()), label))
            return result;
        geometry->cornerLabels[corner][type].push_back(label.release());
    }
    return status::kOk;
}

/// The text lies `alongOffset` from the vertex and `acrossOffset` inside the neatline. When it has no parallel or
/// meridian to follow, that gives a status, and the label runs straight along the vertex's segment.
long ORVENGeogStandardBorderGeomMaker::makeCornerLabelCurve(HEMISPHERE_TYPE type, long vertex, const ORVENText& text,
                                                            double alongOffset, double acrossOffset,
                                                            ORVENType<ORVENName>& label) const {
    label.reset();
    const Neatline::Segment* atVertex = neatline.segmentAt(vertex);
    if (!atVertex) return status::kBadVertex;
    if (atVertex->side == NO_EDGE) {
        label = std::make_unique<ORVENName>(text, ORVENCurvedLayout(atVertex->line));
        return status::kMissing;
    }

    const Course course(neatline, *atVertex, type);
    const TextSize size = measureText(text, toUnits(1.0));
    Polyline line = course.segment.line, path;
    if (!course.startsAtVertex) reversePointList(line);
    llFormatter::getSegment(line, alongOffset, size.width, line);
    if (!course.readsAwayFromVertex()) reversePointList(line);

    // The box stands on the left of the path, and inside is on the right of the ring. A text turned over stands on the
    // box's other long side, so that the box stays where it is.
    const double inward = course.readsWithRing() ? -1.0 : 1.0;
    const auto [rightSide, leftSide] = std::minmax({inward * acrossOffset, inward * (acrossOffset + size.height)});
    const bool turnsOver = isUpsideDown(course.reading());
    makeParallelLine(line, path, turnsOver ? leftSide : rightSide);
    if (turnsOver) reversePointList(path);
    label = std::make_unique<ORVENName>(text, ORVENCurvedLayout(std::move(path)));
    return status::kOk;
}

/// The lowest vertex of a southern corner, the highest of a northern one; vertex 0 when the corner has none.
long ORVENGeogStandardBorderGeomMaker::findLocation(Corner corner) const {
    const std::vector<long> vertices = neatline.verticesOf(corner);
    const auto reachOf = [&](long vertex) {
        return neatline.segmentAt(vertex)->line.front()[1] * (corner == SW || corner == SE ? -1 : 1);
    };
    const auto farthest =
        std::max_element(vertices.begin(), vertices.end(), [&](long a, long b) { return reachOf(a) < reachOf(b); });
    return farthest == vertices.end() ? 0 : *farthest;
}

long ORVENGeogStandardBorderGeomMaker::highLowEdge(Edge edge, double& high, double& low) {
    const size_t axis = hemisphereOf(edge) == LONGITUDE ? 0 : 1;
    double longest = -1.0;
    for (const long index : neatline.segmentsOf(edge)) {
        const Polyline& line = neatline.segmentAt(index)->line;
        if (std::abs(line.back()[axis] - line.front()[axis]) <= longest) continue;
        std::tie(low, high) = std::minmax(line.front()[axis], line.back()[axis]);
        longest = high - low;
    }
    return status::kOk;
}

long ORVENGeogStandardBorderGeomMaker::makePaperSizeLabel() {
    const CPaperSizeLabel& def = standardStyle->getPaperSizeLabel();
    if (!def.isEnabled()) return status::kOk;
    geometry->paperSizeLabels.clear();
    if (def.getLocation() == NO_CORNER) return status::kOk;

    const bool isVertical = def.getOrientation() == CPaperSizeLabel::VERTICAL;
    const HEMISPHERE_TYPE type = isVertical ? LONGITUDE : LATITUDE;
    const long vertex = findLocation(renumbered(def.getLocation()));
    const auto place = [&](const ORVENText& text, double furtherAlong, double furtherIn) {
        const double along = toUnits(isVertical ? def.getVertOffset() : def.getHorOffset());
        const double across = toUnits(isVertical ? def.getHorOffset() : def.getVertOffset());
        makeCornerLabelCurve(type, vertex, text, along + furtherAlong, across + furtherIn,
                             geometry->paperSizeLabels.emplace_back());
    };
    const auto millimetresOf = [&](Edge side) {
        double high = 0.0, low = 0.0;
        highLowEdge(renumbered(side), high, low);
        return (high - low) * dataSet->userToMmOnMapFactor();
    };

    const double top = millimetresOf(TOP), bottom = millimetresOf(BOTTOM);
    const ORVENUString tail =
        " X " + paperLength(millimetresOf(LEFT), def) + (def.getUnit() == CPaperSizeLabel::INCHES ? "\")" : "mm)");
    constexpr double kSameWidthMM = 0.1;
    if (std::abs(top - bottom) <= kSameWidthMM || top <= 0 || bottom <= 0) {
        place(textOf("(" + paperLength(bottom, def) + tail, def.getFont()), 0.0, 0.0);
        return status::kOk;
    }

    // The two widths stand one above the other, and the rest follows them in reading order.
    const ORVENText upper = textOf("(" + paperLength(top, def), def.getFont()),
                    lower = textOf("(" + paperLength(bottom, def), def.getFont());
    const ORVENText middle = textOf(tail, def.getFont());
    const TextSize middleSize = measureText(middle, toUnits(1.0));
    const double widthsLength =
        std::max(measureText(upper, toUnits(1.0)).width, measureText(lower, toUnits(1.0)).width);
    const Course course(neatline, *neatline.segmentAt(vertex), type);
    const bool widthsComeFirst = course.readsAwayFromVertex() != isUpsideDown(course.reading());
    place(upper, widthsComeFirst ? 0.0 : middleSize.width, middleSize.height / 2);
    place(lower, widthsComeFirst ? 0.0 : middleSize.width, -middleSize.height / 2);
    place(middle, widthsComeFirst ? widthsLength : 0.0, 0.0);
    return status::kOk;
}
