/*
 * Builds a full standard border for each chart in a table and compares it with expectations worked
 * out from the chart's ring alone. The fixture makes the chart and border, splits the ring into
 * sides and lists the multiples of an interval along a side. The tests then look for ticks,
 * graticule lines, dicing, labels and frames where those positions project to. The expectations
 * use longitudes that run on past 180, while the charts receive them folded. A last test, outside
 * the table, draws one style on a chart at Greenwich and on the same chart half a turn away, and
 * matches the two drawings.
 */
#include <map>

#include "tests/support/borders.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

/// The rings are written clockwise, with longitudes that run on past 180; the library gets them folded.
struct Case {
    // Also serves as the suffix of the generated tests, so it has to be unique within the table.
    const char* name;
    std::string system;
    double scale;
    Polyline ring;
    // The smallest tick interval. Larger ticks, dicing, labels and graticule lines follow at 5, 10
    // and 30 times this value.
    long unit;
};

// An L with its north-east quarter missing. With west 3, south 51 and size 2, the inner corner
// lies at (4, 52). The first vertex is not repeated at the end.
Polyline ell(double west, double south, double size) {
    const double half = size / 2;
    return {{west, south},
            {west, south + size},
            {west + half, south + size},
            {west + half, south + half},
            {west + size, south + half},
            {west + size, south}};
}

// Many limits fall between graduations: 5.07 degrees is 304.2 minutes, while its ticks stand at
// half minutes. Others, such as 43 degrees, fall right on one, so a corner may or may not carry
// ticks.
const Case kCases[] = {
    {"MercatorNorthEast", mercator(0, 43), 200'000, box(5.07, 43.0, 5.6, 43.41), kMinute / 2},
    {"MercatorSouthWest", mercator(0, -33), 500'000, box(-72.5, -34.0, -71.03, -32.98), kMinute},
    {"MercatorOverEquatorAndGreenwich", mercator(), 500'000, box(-0.77, -0.6, 1.0, 0.52), kMinute},
    {"MercatorOverDateLine", mercator(180, -17), 500'000, box(179.23, -17.6, 181.0, -16.5), kMinute},
    {"MercatorEndingOnDateLine", mercator(180), 500'000, box(178.5, 10.0, 180.0, 11.0), kMinute},
    {"MercatorWiderThanHalfTheWorld", mercator(), 60e6, box(-100, -40, 110, 60), kDegree},
    {"TransverseNorth", transverseMercator(9), 2e6, box(5.1, 52.0, 14.0, 57.9), 6 * kMinute},
    {"TransverseOverEquatorOffCentre", transverseMercator(-57), 2e6, box(-55.0, -2.4, -49.5, 3.0), 6 * kMinute},
    {"TransverseSouthOverDateLine", transverseMercator(180), 2e6, box(176.1, -41.5, 183.6, -34.05), 6 * kMinute},
    {"ConicNorth", conic(0, 50, 60), 10e6, box(-20, 45, 21, 64), 20 * kMinute},
    {"ConicSouth", conic(135, -18, -36), 12e6, box(112.3, -44, 155, -10.5), 20 * kMinute},
    {"ConicOverDateLine", conic(180, 50, 60), 10e6, box(160, 45, 201, 64), 20 * kMinute},
    {"MercatorL", mercator(), 500'000, ell(3, 51, 2), kMinute},
    {"ConicL", conic(0, 50, 60), 6e6, ell(-12, 44, 20), 20 * kMinute},
    {"ConicLOverDateLine", conic(180, 50, 60), 6e6, ell(174, 44, 20), 20 * kMinute},
    {"MercatorWithAnExtraVertex", mercator(), 500'000, {{3, 51}, {3, 52}, {3.5, 52}, {4.2, 52}, {4.2, 51}}, kMinute},
};

// Works on its own copy of the ring. The shift is added before folding, so 21 degrees moved by 180
// becomes 201 and then -159.
Polyline folded(Polyline ring, double shift = 0.0) {
    for (Point& point : ring) point[0] = foldLongitude(point[0] + shift);
    return ring;
}

/// One segment of a case's ring, worked out without the makers.
struct Side {
    // For a parallel, `across` is a latitude and `low` to `high` are longitudes; for a meridian it
    // is the other way round.
    bool isParallel;
    double across, low, high;
    /// +1 when greater values of `across` lie outside.
    double outward;

    Vector lonLat(double along, double degreesOut = 0.0) const {
        return isParallel ? Vector(along, across + outward * degreesOut) : Vector(across + outward * degreesOut, along);
    }
};

class Charts : public testing::TestWithParam<Case> {
protected:
    // The border already exists when this runs, since it is a member. A failed assertion here
    // keeps the test body from reading a border that was not made.
    void SetUp() override { ASSERT_EQ(made.status, 0); }

    std::vector<Side> sides() const {
        std::vector<Side> all;
        const Polyline& ring = GetParam().ring;
        for (size_t i = 0; i < ring.size(); ++i) {
            const Vector a(ring[i]), b(ring[(i + 1) % ring.size()]);
            // The ring runs clockwise, so a parallel heading east is a top, with the outside to
            // the north, and a meridian heading north is a left side, with the outside to the
            // west, towards smaller values.
            const Side side = a.y == b.y
                                  ? Side{true, a.y, std::min(a.x, b.x), std::max(a.x, b.x), b.x > a.x ? 1.0 : -1.0}
                                  : Side{false, a.x, std::min(a.y, b.y), std::max(a.y, b.y), b.y > a.y ? -1.0 : 1.0};
            // Two segments in a row along the same direction are one side with an extra vertex.
            // Only `high` is extended, which suits a side running towards greater values: 3 to 3.5
            // and 3.5 to 4.2 become 3 to 4.2.
            if (!all.empty() && all.back().isParallel == side.isParallel) {
                all.back().high = side.high;
            } else {
                all.push_back(side);
            }
        }
        return all;
    }

    static std::vector<long> multiples(double low, double high, long interval) {
        std::vector<long> found;
        // Rounding may land above the first multiple wanted, so the search starts one interval
        // earlier and drops what lies below the limit. From 304.2 minutes at interval 5 it rounds
        // to 305, starts at 300, drops that and keeps 305.
        for (long p = std::lround(low * kDegree / double(interval)) * interval - interval;
             p <= std::lround(high * kDegree); p += interval) {
            // Compared in whole units, so a limit that is itself a multiple counts at either end
            // in spite of rounding in the degrees.
            if (p >= std::lround(low * kDegree)) found.push_back(p);
        }
        return found;
    }

    Vector xy(Vector lonLat) const { return chart.xy(lonLat.x, lonLat.y); }

    /// The point that many millimetres out from a side, along the graduation's own meridian or parallel.
    Vector outFrom(const Side& side, double along, double millimetres) const {
        // The direction comes from projecting a second point a ten-thousandth of a degree further
        // out, so it follows the meridians of a conic chart, which are not upright on paper.
        const Vector on = xy(side.lonLat(along)), step = xy(side.lonLat(along, 1e-4)) - on;
        return on + step / step.length() * chart.mm(millimetres);
    }

    // Members are initialised in the order of declaration: the border needs the chart and the
    // unit, so it must stay last.
    const long unit = GetParam().unit;
    Chart chart{GetParam().system, GetParam().scale, folded(GetParam().ring)};
    MadeBorder made{chart, fullStandardStyle(unit)};
};

TEST_P(Charts, EveryMultipleOnAnEdgeHasExactlyOneTickOfTheLargestType) {
    size_t expected[4] = {};
    std::vector<Polyline> ticks[4];
    for (const TICK_TYPE type : kTickTypes) ticks[type] = linesOf(made->ticksOf(type));
    for (const Side& side : sides()) {
        for (const long position : multiples(side.low, side.high, unit)) {
            const long count = position / unit;
            // The largest interval that divides the count wins: 30 is also a multiple of 10 and 5
            // but gets type 3 alone, 20 gets type 2 and 15 gets type 1.
            const int type = count % 30 == 0 ? 3 : count % 10 == 0 ? 2 : count % 5 == 0 ? 1 : 0;
            const double along = degreesOf(position), length = std::array{1.0, 2.0, 3.0, 3.5}[type];
            const auto isIt = [&](const Polyline& tick) {
                // A corner on a graduation belongs to two sides and has a tick for each, starting
                // at the same point, so the far end is needed to tell them apart.
                return isNear(Vector(tick.front()), xy(side.lonLat(along)), chart.mm(1e-4)) &&
                       isNear(Vector(tick.back()), outFrom(side, along, length), chart.mm(0.02));
            };
            // A cheap distance test on a start projected once comes first, because isIt projects
            // its points again for each tick it is given.
            const auto isNearby = [&, start = xy(side.lonLat(along))](const Polyline& tick) {
                return (Vector(tick.front()) - start).length() < chart.mm() && isIt(tick);
            };
            EXPECT_EQ(std::count_if(ticks[type].begin(), ticks[type].end(), isNearby), 1)
                << "type " << type << " at " << along;
            ++expected[type];
        }
    }
    // The search above finds missing and doubled ticks; the totals also rule out ticks at places
    // where none was looked for.
    for (const TICK_TYPE type : kTickTypes) EXPECT_EQ(ticks[type].size(), expected[type]);
}

TEST_P(Charts, EveryGraticuleLineRunsFromEdgeToEdgeAndNoFurther) {
    // Built from the ring as written, not folded, so that an area over the date line stays in one
    // piece.
    const ORVENAreaGeometry area(systemOf("LLDG,WG84"), GetParam().ring);
    const auto isInside = [&](Vector lonLat) {
        return area.contains(ORVENPointGeometry(area.getCoordSystem(), lonLat.x, lonLat.y));
    };
    const Extent box = Extent::of(GetParam().ring);
    const auto neatline = linesOf(made->neatlineEdges);

    for (const HEMISPHERE_TYPE type : kHemisphereTypes) {
        const auto lines = linesOf(made->getGrat(type));
        const auto positions = multiples(coordinateOf(type, box.min), coordinateOf(type, box.max), 30 * unit);
        // One line for each multiple across the whole extent, the limits included. This holds for
        // the L too, since a meridian or parallel crosses it in a single stretch.
        EXPECT_EQ(lines.size(), positions.size());
        for (const long position : positions) {
            // Samples 51 points along each position. Those in the missing quarter of an L are
            // skipped; the others must lie on a line, which shows that none stops short.
            for (double t = 0; t <= 50; ++t) {
                const Vector lonLat = lonLatOf(type, degreesOf(position),
                                               coordinateOf(otherThan(type), box.min + (box.max - box.min) * (t / 50)));
                EXPECT_TRUE(!isInside(lonLat) || distanceToLines(xy(lonLat), lines) <= chart.mm(0.2))
                    << lonLat.x << ", " << lonLat.y;
            }
        }
        // The other half of the check: a line that ran on past the neatline, or ended within the
        // area, would have an end away from it.
        for (const Polyline& line : lines) {
            for (const Point& end : {line.front(), line.back()})
                EXPECT_LE(distanceToLines(Vector(end), neatline), chart.mm(0.2));
        }
    }
}

TEST_P(Charts, DicingAlternatesAlongEachEdgeInsideItsBand) {
    const auto bars = linesOf(made->dicing);
    const double interval = degreesOf(5 * unit);
    for (const Side& side : sides()) {
        // Empty at first, and an empty optional is unequal to either bool, so the first stretch on
        // a side may be a bar or a gap.
        std::optional<bool> wasBar;
        // The stretches next to a corner are left out: at an inner corner they lie under the other edge's band.
        for (const long start : multiples(side.low + interval, side.high - 2 * interval, 5 * unit)) {
            // Looks 1.5 mm outside the neatline, at a fraction of the way along the stretch, for a
            // bar's line within 0.1 mm.
            const auto isCovered = [&](double fraction) {
                return distanceToLines(outFrom(side, degreesOf(start) + fraction * interval, 1.5), bars) <
                       chart.mm(0.1);
            };
            const bool isBar = isCovered(0.5);
            EXPECT_NE(wasBar, isBar) << degreesOf(start);
            // Close to both ends the answer must match the middle, so bars start and stop at the
            // multiples and not somewhere between them.
            EXPECT_EQ(isCovered(0.03), isBar);
            EXPECT_EQ(isCovered(0.97), isBar);
            wasBar = isBar;
        }
    }
    const auto neatline = linesOf(made->neatlineEdges);
    for (const Polyline& bar : bars) {
        // Whatever the stretch, each vertex of a bar lies between 1.1 and 2.5 mm from the
        // neatline.
        for (const Point& point : bar)
            EXPECT_NEAR(distanceToLines(Vector(point), neatline), chart.mm(1.8), chart.mm(0.7));
    }
}

TEST_P(Charts, EachLabelReadsItsOwnValueAtItsOwnGraduation) {
    std::vector<Reading> labels;
    for (const auto edge : kFourEdges) {
        for (const ORVENName* label : made->getNeatlineLabels(edge, DEGREES)) labels.emplace_back(*label, chart.mm());
    }
    size_t expected = 0;
    for (const Side& side : sides()) {
        for (const long position : multiples(side.low, side.high, 10 * unit)) {
            // Positions past 180 degrees are read from the other side: 181 becomes -179 and is
            // written as west. Exactly 180 stays east, and zero counts as east or north.
            const long value = position > kHalfTurn ? position - 2 * kHalfTurn : position,
                       minutes = std::abs(value) / kMinute;
            const std::string degreesText = std::to_string(minutes / 60) + "°";
            // Adding 100 and dropping the first digit pads to two places: 5 becomes 105 and then
            // 05.
            const std::string minutesText = minutes % 60 ? std::to_string(100 + minutes % 60).substr(1) + "'" : "";
            const std::string letter = side.isParallel ? (value < 0 ? "W" : "E") : (value < 0 ? "S" : "N");
            // A longitude is one label. A latitude is made of separate ones for its degrees, its
            // minutes if there are any, and its letter, so it counts as 2 or 3. Only the degrees
            // are located below; the rest enter through the total.
            expected += side.isParallel ? 1 : minutesText.empty() ? 2 : 3;

            // The second value is the direction outwards as a unit vector: a step of 1 mm divided
            // by the size of a millimetre.
            const Vector on = xy(side.lonLat(degreesOf(position))),
                         out = (outFrom(side, degreesOf(position), 1.0) - on) / chart.mm();
            // The first part of a latitude lies across its parallel, or clear above a picture-frame tick there; over
            // the date line it stands on the parallel where there is no such tick.
            const double lift = side.isParallel                          ? 0.0
                                : position % (30 * unit) == 0            ? 1.0
                                : ORVENBorderCorners::crossingDateLine() ? 0.5
                                                                         : 0.0;
            const auto isIt = [&](const Reading& label) {
                // How far the label extends away from the edge: its height beside a parallel, but
                // its length beside a meridian, where the text runs outwards.
                const double depth = side.isParallel ? label.height : (label.end - label.start).length();
                // The offset is split in two: its cross product with `out` keeps the label within
                // 0.05 mm of the graduation, and its dot product, less half the depth, puts the
                // label's near side about 4.5 mm out.
                const Vector offset = label.centre - label.direction().leftNormal() * (lift * label.height) - on;
                return label.text == (side.isParallel ? degreesText + minutesText + letter : degreesText) &&
                       label.isUpright() && std::abs(out.cross(offset)) < chart.mm(0.05) &&
                       std::abs(out.dot(offset) - depth / 2 - chart.mm(4.5)) < chart.mm(0.9);
            };
            EXPECT_EQ(std::count_if(labels.begin(), labels.end(), isIt), 1) << degreesText << minutesText << letter;
        }
    }
    EXPECT_EQ(labels.size(), expected);
}

TEST_P(Charts, FramesAreClosedAndKeepTheirDistanceOutside) {
    const auto neatline = linesOf(made->neatlineEdges);
    const auto frame = linesOf(made->picFrame);
    ASSERT_EQ(frame.size(), GetParam().ring.size());
    for (const Polyline& piece : frame) {
        // The end of each piece must be the start of exactly one piece, so the frame has neither
        // gaps nor branches.
        EXPECT_EQ(std::count_if(frame.begin(), frame.end(),
                                [&](const Polyline& other) { return other.front() == piece.back(); }),
                  1);
        for (size_t i = 1; i < piece.size(); ++i) {
            // Measured at the middle of each segment, not at its vertices: where two sides 12 mm
            // out meet, the corner itself is about 17 mm from the neatline's corner.
            const double distance = distanceToLines((Vector(piece[i - 1]) + Vector(piece[i])) / 2, neatline);
            EXPECT_TRUE(distance > chart.mm(11.9) && distance < chart.mm(14.0)) << distance / chart.mm();
        }
    }
    EXPECT_LT(Extent::of(linesOf(made->getPicFrame(BOTTOM)).front()).min.y, made->minXY[1]);
    for (const auto corner : kFourCorners) {
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(made->getCornerTicks(corner).empty());
        for (const Polyline& tick : linesOf(made->getCornerTicks(corner))) {
            EXPECT_LT(distanceToLines(Vector(tick.back()), linesOf(made->neatlineFrames)), chart.mm(1e-3));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Standard, Charts, testing::ValuesIn(kCases), [](const auto& info) { return info.param.name; });

TEST(DateLine, AChartOverItLooksLikeTheSameChartMovedByHalfATurn) {
    ORVENGeogStandardBorderStyle style = fullStandardStyle(20 * kMinute);
    style.setGratDef(edited(style.getGratDef(), [](auto& def) {
        def.enablePeckedGrat(true);
        for (const auto type : kHemisphereTypes) def.setPeckedInterval(type, 2 * kDegree);
    }));
    style.setSpecialLatDef(edited(style.getSpecialLatDef(), [](auto& def) {
        def.enable(true);
        def.appendLatitude("51-30N", "");
    }));
    // Changing one side and one corner makes the style lopsided, so a mix-up of west and east over
    // the date line shows in the drawing.
    style.setNeatLabelDef(LEFT, edited(style.getNeatLabelDef(LEFT), [](auto& def) { def.setOffsetFromNeatline(3.0); }));
    style.setCornerLabelDef(NE, {});

    for (const Polyline& ring : {box(-13, 45, 21, 64), ell(-7, 44, 20)}) {
        Chart home(conic(0, 50, 60), 8e6, ring);
        const RecordingCanvas expected = MadeBorder(home, style).drawn();
        // Both the central meridian and the ring move by 180 degrees, so the two charts have the
        // same shape and the same coordinates on paper.
        Chart away(conic(180, 50, 60), 8e6, folded(ring, 180));
        const MadeBorder made(away, style);
        const RecordingCanvas actual = made.drawn();

        ASSERT_EQ(actual.lines.size(), expected.lines.size());
        for (const auto& line : expected.lines) {
            const auto isSame = [&](const auto& other) {
                // The x of the first point is compared first to spare most full comparisons. The
                // order of the lines is left open: any line of the other drawing may match.
                return std::abs(other.points[0][0] - line.points[0][0]) < 1 && isNear(other.points, line.points, 1.0);
            };
            EXPECT_TRUE(std::any_of(actual.lines.begin(), actual.lines.end(), isSame));
        }
        ASSERT_EQ(actual.labels.size(), expected.labels.size());
        for (const ORVENName& label : expected.labels) {
            const Reading wanted(label, home.mm());
            // The texts differ in length; a label is held by its middle or by one of its ends. Over the date line the
            // degrees of a latitude, the first of its parts, stand on the parallel instead of across it, unless a
            // picture-frame tick runs there.
            const Vector standing = wanted.direction().leftNormal() * (wanted.height / 2);
            const auto isThere = [&](const ORVENName& other) {
                const Reading found(other, home.mm());
                return isNear(found.centre, wanted.centre, home.mm(0.05)) ||
                       isNear(found.start, wanted.start, home.mm(0.05)) ||
                       isNear(found.end, wanted.end, home.mm(0.05)) ||
                       (wanted.text.ends_with("°") && isNear(found.centre, wanted.centre + standing, home.mm(0.05)));
            };
            EXPECT_TRUE(std::any_of(actual.labels.begin(), actual.labels.end(), isThere)) << wanted.text;
        }
        // The central meridian lies at x = 0, so a negative x is on the western side.
        EXPECT_LT(made->getFullTicks(RIGHT).front()->getPoints()[0][0], 0)
            << "the western ticks are in the list of the right edge";
        // The style emptied the label of the north-east corner, yet the north-west one is missing
        // here: over the date line the corners change sides as the edges do.
        EXPECT_TRUE(made->getCornerLabel(NW, LATITUDE).empty());
    }
}

}  // namespace
