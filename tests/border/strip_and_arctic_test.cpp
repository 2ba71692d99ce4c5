/*
 * Draws whole borders of two kinds, strips on Mercator and conic charts and arctic borders on
 * polar charts, and checks the resulting geometry rather than stored output. A test lays out a
 * chart, fills in a style, constructs a MadeBorder from both, and reads graticule lines, ticks and
 * labels back from it. Labels become Reading values, and the expected ones are worked out from the
 * graticule lines that were drawn, so the graticule tests are what give the label counts their
 * meaning. Positions and lengths are in projected metres, and chart.mm turns millimetres on paper
 * into that unit. A change to a style takes effect only in a MadeBorder constructed after it.
 */
#include <map>
#include <set>

#include "orven/platform/geometry/clipper.h"
#include "tests/support/borders.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

/// A rectangle in projected metres, turned about its centre, as longitudes and latitudes.
Polyline rectangle(const std::string& definition, Vector centre, Vector half, double degrees = 0.0) {
    // The ring is left open: four corners, without the first repeated at the end. A corner that
    // fails to convert is reported but still pushed, so the ring has four points in any case.
    const ORVENCoordSystem system = systemOf(definition);
    Polyline ring;
    for (const Vector corner : {Vector(-half.x, -half.y), Vector(-half.x, half.y), half, Vector(half.x, -half.y)}) {
        Vector lonLat;
        EXPECT_EQ(toLonLat(system, centre + corner.turned(toRadians(degrees)), lonLat), 0);
        ring.push_back(lonLat.toPoint());
    }
    return ring;
}

std::vector<Reading> labelsOf(const MadeBorder& made, const Chart& chart) {
    std::vector<Reading> labels;
    for (const ORVENName& label : made.drawn().labels) labels.emplace_back(label, chart.mm());
    return labels;
}

/// Every point of a graticule line that lies inside the neatline is drawn, and every drawn line ends on the neatline,
/// at a pole, or where it began.
void expectWholeGraticule(const MadeBorder& made, const Chart& chart, Extent search, Vector interval) {
    // The two halves check opposite faults: the sampling finds lines that are missing or cut
    // short, the loop over line ends finds lines that stop in mid-chart or run past the edge.
    const auto neatline = linesOf(made->neatlineEdges);
    Polyline ring;
    chart.corners.getNeatlineXY(ring);
    ORVENCompGeom::ORVENPolygonClipper area;
    area.setBoundary(ring);
    for (const HEMISPHERE_TYPE type : kHemisphereTypes) {
        const auto lines = linesOf(made->getGrat(type));
        // This leaves only the helper; the calling test carries on after a failure here.
        ASSERT_FALSE(lines.empty());
        // Values start at search.min, so it must itself be a multiple of the interval: 19.5° is
        // 234 steps of 5'. From any other start the samples would fall between the lines and fail.
        for (double value = coordinateOf(type, search.min); value <= coordinateOf(type, search.max);
             value += coordinateOf(type, interval)) {
            // Ninety samples with t / 89 running from 0 to 1, so both ends of the search range are
            // tried.
            for (double t = 0; t < 90; ++t) {
                const Vector lonLat = lonLatOf(
                    type, value, coordinateOf(otherThan(type), search.min + (search.max - search.min) * (t / 89)));
                const Vector xy = chart.xy(lonLat.x, lonLat.y);
                // A polar search reaches latitude 90, where a parallel shrinks to a point and
                // there is no line to find, so samples within 0.01° of a pole are passed over.
                if (!area.isPointInPolygonExact(xy) || std::abs(lonLat.y) > 89.99) continue;
                // 0.2 mm on paper is 10 m at 1:50,000 and 2 km at 1:10,000,000.
                EXPECT_LE(distanceToLines(xy, lines), chart.mm(0.2)) << lonLat.x << ", " << lonLat.y;
            }
        }
        for (const Polyline& line : lines) {
            for (const Point& end : {line.front(), line.back()}) {
                // The pole is the origin of the polar charts, so a length near zero means the line
                // ends there. The last choice lets a closed parallel through, which never touches
                // the neatline.
                EXPECT_TRUE(distanceToLines(Vector(end), neatline) < chart.mm(0.2) || Vector(end).length() < 1e-3 ||
                            isNear(Vector(line.front()), Vector(line.back())));
            }
        }
    }
}

/// 3 mm in from the neatline and 1 mm beside the line, each label being about 2.5 mm high and 7 mm long.
ORVENGeogStripBorderStyle stripStyle() {
    ORVENGeogStripBorderStyle style;
    style.setGratDef(solidGraticule(5 * kMinute, 5 * kMinute));
    style.setNeatLabelDef(edited(style.getNeatLabelDef(), [](auto& def) {
        def.enable(true);
        def.setOffsetFromNeatline(3.0);
        def.setOffsetFromLine(1.0);
    }));
    return style;
}

/// The corners of a label's box, which stands on the left of its reading direction.
std::array<Vector, 4> boxOf(const Reading& label) {
    // The corners go round from the start of the base: entries 0 and 1 are the base, 2 and 3 the
    // top.
    const Vector up = label.direction().leftNormal() * label.height;
    return {label.start, label.end, label.end + up, label.start + up};
}

/// Positive on the left of a straight line.
double signedDistance(Vector point, const Polyline& line) {
    // This is the distance to the endless line through the two end points, so it holds only for
    // lines without bends. From (0, 0) to (10, 0), the point (3, 2) gives a cross product of 20,
    // over a length of 10: 2 to the left. The two ends must differ, or the division is by zero.
    const Vector from(line.front()), along = Vector(line.back()) - from;
    return along.cross(point - from) / along.length();
}

/// The meridian of the chart, its middle latitude, and which way the host turns it, in degrees.
class Strips : public testing::TestWithParam<std::tuple<double, double, double>> {};

TEST_P(Strips, HaveTheirWholeGraticuleWithAReadableLabelBesideEachEnd) {
    const auto [meridian, latitude, angle] = GetParam();
    const ORVENGeogStripBorderStyle style = stripStyle();
    const ORVENGeogStripBorderNeatlineLabelDef& def = style.getNeatLabelDef();
    // 38 by 14 km, slanted so that the host shows it upright, with its sides cut by lines of every kind.
    const double northing = latitude > 0 ? 1'105'000 : -1'105'000;
    Chart chart(mercator(meridian), 50'000, rectangle(mercator(meridian), {1200, northing}, {19'000, 7'000}, -angle),
                angle);
    const MadeBorder made(chart, style);
    ASSERT_EQ(made.status, 0);
    // Half a degree of latitude is about 55 km, well beyond the 20 km from the rectangle's centre
    // to its corners, so the search takes in the whole chart at any angle.
    expectWholeGraticule(made, chart, {{meridian - 0.5, latitude - 0.5}, {meridian + 0.5, latitude + 0.5}},
                         {1 / 12.0, 1 / 12.0});

    const auto labels = labelsOf(made, chart);
    // Adding 100 and dropping the first digit pads the minutes: 10.0833° is 605 minutes, 605 % 60
    // is 5, 105 becomes "05", and the text is 10°05'. The sign is dropped, so the lines at 179°55'
    // on either side of the 180° meridian have the same text.
    const auto textOf = [](HEMISPHERE_TYPE type, Vector lonLat) {
        const long minutes = std::lround(std::abs(coordinateOf(type, lonLat)) * 60);
        return std::to_string(minutes / 60) + "°" + std::to_string(100 + minutes % 60).substr(1) + "'";
    };
    size_t expected = 0;
    std::vector<std::pair<std::string, Polyline>> lines;
    for (const HEMISPHERE_TYPE type : kHemisphereTypes) {
        for (const Polyline& line : linesOf(made->getGrat(type))) {
            const std::string text = textOf(type, chart.lonLat(Vector(line[0])));
            lines.emplace_back(text, line);
            // A second label that would lie over the first is left out.
            const double length = measureText(ORVENText(text, def.getFont(), chart.map.getScale()), chart.mm()).width;
            // Each end takes up the offset and one text length. With an offset of 3 mm and a text
            // of 7 mm, a line needs 20 mm, or 1 km on the ground, to carry two labels.
            const bool hasRoom = lengthOf(line) >= 2 * (chart.mm(def.getOffsetFromNeatline()) + length);
            expected += hasRoom ? 2 : 1;
            for (const Point& end : {line.front(), line.back()}) {
                // With a single label it is left open which end carries it; only the total count
                // below covers such lines.
                if (!hasRoom) continue;
                // The angle is copied by name because a structured binding cannot be captured
                // implicitly in C++17. The text alone does not tell two ends apart, hence the
                // distance: a 7 mm label set 3 mm in and 1 mm aside has its centre about 7 mm from
                // the end, within the 12 mm allowed.
                const auto isIt = [&, angle = angle](const Reading& label) {
                    return label.text == text && label.isUpright(toRadians(angle)) &&
                           (label.centre - Vector(end)).length() < chart.mm(12);
                };
                EXPECT_EQ(std::count_if(labels.begin(), labels.end(), isIt), 1) << text;
            }
        }
    }
    EXPECT_EQ(labels.size(), expected);

    // Every label stands wholly on one side of its own line, with its base toward it, as far from it as the style says,
    // and where that line is long enough for it, the side of its box along the line lies inside the neatline. (Where
    // the line meets the neatline aslant, the far side may reach out over it.)
    for (const Reading& label : labels) {
        EXPECT_TRUE(label.isUpright(toRadians(angle))) << label.text;
        // Lines with another text count as infinitely far away, so the nearest line with the
        // label's own text wins. Comparing distance alone could pick a crossing line near a
        // corner.
        const auto own = std::min_element(lines.begin(), lines.end(), [&](const auto& a, const auto& b) {
            const auto awayFrom = [&](const auto& line) {
                return line.first == label.text ? distanceToLine(label.centre, line.second) : HUGE_VAL;
            };
            return awayFrom(a) < awayFrom(b);
        });
        ASSERT_NE(own, lines.end());
        // Distances are kept in millimetres with their sign, to be compared directly with the
        // style's offset.
        std::array<std::pair<double, Vector>, 4> corners;
        for (size_t i = 0; i < 4; ++i) {
            const Vector corner = boxOf(label)[i];
            corners[i] = {signedDistance(corner, own->second) / chart.mm(), corner};
        }
        // Sorted by distance regardless of side, entries 0 and 1 become the side of the box along
        // the line, and the last entry the farthest corner. The checks below rely on this order.
        std::sort(corners.begin(), corners.end(),
                  [](const auto& a, const auto& b) { return std::abs(a.first) < std::abs(b.first); });
        // Nearest and farthest corner have the same sign when the box is on one side. A box from 1
        // to 3.5 mm gives 3.5; one from -0.5 to 2 mm gives -1 and fails.
        EXPECT_GT(corners.front().first * corners.back().first, 0) << label.text << " is struck through";
        EXPECT_NEAR(std::abs(corners.front().first), def.getOffsetFromLine(), 0.01) << label.text;
        const Vector up = label.direction().leftNormal() * label.height;
        for (const Vector foot : {label.start, label.end}) {
            EXPECT_LT(std::abs(signedDistance(foot, own->second)), std::abs(signedDistance(foot + up, own->second)))
                << label.text << " has its top toward its line";
        }
        // A line shorter than the offset plus the label, 10 mm for a 7 mm text, cannot hold it
        // within the neatline, so only the checks above apply to it.
        if (lengthOf(own->second) < chart.mm(def.getOffsetFromNeatline()) + (label.end - label.start).length())
            continue;
        for (const auto& [across, near] : {corners[0], corners[1]})
            EXPECT_TRUE(made->contains(ORVENPointGeometry(chart.system(), near.x, near.y))) << label.text;
    }
}

// Two meridians, two latitudes and nine angles make 36 strips. The meridian at 180 lays the strip
// across the date line, where longitudes change sign.
INSTANTIATE_TEST_SUITE_P(Turned, Strips,
                         testing::Combine(testing::Values(20.0, 180.0), testing::Values(10.0, -10.0),
                                          testing::Values(0.0, 35.0, 90.0, 125.0, 180.0, 200.0, 225.0, 270.0, 315.0)));
INSTANTIATE_TEST_SUITE_P(SouthWest, Strips,
                         testing::Combine(testing::Values(-20.0), testing::Values(-10.0),
                                          testing::Values(0.0, 35.0, 90.0, 125.0, 180.0, 200.0, 225.0, 270.0, 315.0)));

TEST(StripBorder, KeepsItsLabelsTheirOffsetFromALineThatCurves) {
    // A degree of a conic chart at 1:50,000: its parallels bow by millimetres between their ends.
    Chart chart(conic(20, 5, 15), 50'000, box(19.5, 9.5, 20.5, 10.5));
    const ORVENGeogStripBorderStyle style = stripStyle();
    const MadeBorder made(chart, style);
    ASSERT_EQ(made.status, 0);
    const auto parallels = linesOf(made->getGrat(LATITUDE));
    ASSERT_FALSE(parallels.empty());
    size_t checked = 0;
    for (const Reading& label : labelsOf(made, chart)) {
        // Only the parallels' labels are wanted. Latitudes run from 9°30' to 10°30' and longitudes
        // from 19°30' to 20°30', and since the match must be at the start of the text, "19°" is
        // not taken for "9°".
        if (label.text.find("10°") != 0 && label.text.find("9°") != 0) continue;
        const auto own = std::min_element(parallels.begin(), parallels.end(), [&](const auto& a, const auto& b) {
            return distanceToLine(label.centre, a) < distanceToLine(label.centre, b);
        });
        double nearest = HUGE_VAL;
        // distanceToLine is used here in place of signedDistance, which would measure from the
        // straight chord and be wrong by as much as the parallel bows.
        for (const Vector corner : boxOf(label)) nearest = std::min(nearest, distanceToLine(corner, *own));
        EXPECT_NEAR(nearest / chart.mm(), style.getNeatLabelDef().getOffsetFromLine(), 0.01) << label.text;
        ++checked;
    }
    // Keeps the test from passing when the filter above lets no label through.
    EXPECT_GT(checked, 4u);
}

TEST(StripBorder, WritesTheSectionsThatAreAskedFor) {
    // The box runs from 10°03' to about 10°07' both ways, so 10°05' is the only multiple of 5' in
    // it. One meridian and one parallel have four ends, and all four labels read the same.
    Chart chart(mercator(), 50'000, box(10.05, 10.05, 10.12, 10.12));
    // 2 asks for minutes alone, 7 for degrees, minutes and seconds, and neither 8 nor 0 yields any
    // text. Leading zeros matter only for the leading section: after the degrees, the minutes are
    // padded even with the setting off.
    const std::tuple<int, bool, std::string> cases[] = {
        {2, false, "5'"}, {2, true, "05'"}, {7, false, "10°05'00\""}, {8, false, ""}, {0, false, ""}};
    for (const auto& [sections, leadingZeros, expected] : cases) {
        ORVENGeogStripBorderStyle style = stripStyle();
        ORVENGeogStripBorderNeatlineLabelDef def = style.getNeatLabelDef();
        def.setLabelSectionsRequired(sections);
        def.setLeadingZeros(leadingZeros);
        style.setNeatLabelDef(def);
        const MadeBorder made(chart, style);
        EXPECT_EQ(made.drawn().texts(), std::vector(expected.empty() ? 0 : 4, expected));
        // Only the meridian meets the bottom edge, so each list holds one entry there, or none
        // when nothing is written.
        for (const auto list : kAllSections)
            EXPECT_EQ(made->getNeatlineLabels(BOTTOM, list).size(), expected.empty() ? 0u : 1u);
    }
}

// The pole is a latitude, 90 or -90, and the centre is in projected metres from that pole.
// GoogleTest appends the name to the test's name, so it must be unique and made of letters, digits
// and underscores.
struct PolarCase {
    const char* name;
    double pole;
    Vector centre;
};

class PolarCharts : public testing::TestWithParam<PolarCase> {
protected:
    PolarCharts() {
        style.setNeatlineMethod(ORVENGeogBorderStyle::STRAIGHT_NEATLINE);
        style.setGratDef(solidGraticule(30 * kDegree, 5 * kDegree));
    }

    // Sets both flags for both kinds of line on every call, so a test can call it repeatedly
    // without anything left over from the previous combination.
    void label(bool alongLine, bool inside) {
        style.setNeatLabelDef(edited(style.getNeatLabelDef(), [&](auto& def) {
            def.enable(true);
            def.setOffsetFromNeatline(2.0);
            for (const auto type : kHemisphereTypes) {
                def.setLabelSections(type, bitOf(DEGREES) | bitOf(HEMISPHERE));
                def.enableLabelAlongLine(type, alongLine);
                def.enableLabelInside(type, inside);
            }
        }));
    }

    // Must stay ahead of the chart, whose initializer uses it; members are initialized in the
    // order they are declared.
    const double pole = GetParam().pole;
    Chart chart{polar(pole), 10e6, rectangle(polar(pole), GetParam().centre, {1.5e6, 1.25e6})};
    ORVENGeogArcticBorderStyle style;
};

TEST_P(PolarCharts, HaveEveryMeridianAndParallel) {
    const MadeBorder made(chart, style);
    ASSERT_EQ(made.status, 0);
    // The farthest corner among the cases is about 3,700 km from its pole, some 33° of latitude,
    // so searching 40° out from the pole takes in every chart.
    expectWholeGraticule(made, chart, {{-180, pole > 0 ? 50.0 : -90.0}, {180, pole > 0 ? 90.0 : -50.0}}, {30, 5});
}

TEST_P(PolarCharts, HaveAnUprightLabelOnTheAskedSideWhereverALineMeetsTheNeatline) {
    for (const auto& [alongLine, inside] : {std::pair(false, false), std::pair(false, true), std::pair(true, true)}) {
        label(alongLine, inside);
        const MadeBorder made(chart, style);
        const auto labels = labelsOf(made, chart);
        size_t expected = 0;
        for (const HEMISPHERE_TYPE type : kHemisphereTypes) {
            const auto textAt = [&](const Point& end) {
                const long degrees = std::lround(coordinateOf(type, chart.lonLat(Vector(end))));
                // -180 is the same meridian as 180 and is expected to read 180°E, while -150 reads
                // 150°W. The flag then picks the first or second letter of the pair, so -60
                // becomes 60°S.
                const bool isNegative = degrees < 0 && degrees != -180;
                return std::to_string(std::abs(degrees)) + "°" + (type == LATITUDE ? "NS" : "EW")[isNegative];
            };
            for (const Polyline& line : linesOf(made->getGrat(type))) {
                const bool isCircle = isNear(Vector(line.front()), Vector(line.back()));
                const bool isAtPole = Vector(line.front()).length() < 1 || Vector(line.back()).length() < 1;
                // Along its line, a label at each end needs room for both.
                const double width = measureText(ORVENText(textAt(line.front()), style.getNeatLabelDef().getFont(),
                                                           chart.map.getScale()),
                                                 chart.mm())
                                         .width;
                // A line that reaches the pole is labelled at its other end alone, so it needs no
                // room for a second label.
                const bool isShort = alongLine && !isAtPole && lengthOf(line) < 2 * (chart.mm(2) + width);
                // A closed parallel gets one label, or two when labels run along the line. An open
                // line gets two, unless it is short or one of its ends is the pole.
                expected += (isCircle && !alongLine) || isShort || isAtPole ? 1 : 2;
                if (isCircle && alongLine) {
                    // One on either side of the seam.
                    const Vector seam(line.front()), onward = Vector(line[1]) - seam;
                    std::vector<double> sides;
                    for (const Reading& reading : labels) {
                        if (reading.text == textAt(line.front()) && (reading.centre - seam).length() < chart.mm(8))
                            sides.push_back((reading.centre - seam).dot(onward));
                    }
                    // Must stop the test here, since the next line reads both entries.
                    ASSERT_EQ(sides.size(), 2u) << textAt(line.front());
                    // Each entry is the label's offset projected on the direction in which the
                    // line sets out, so opposite signs mean one label before the seam and one
                    // after it.
                    EXPECT_LT(sides[0] * sides[1], 0);
                }
                for (const Point& end : {line.front(), line.back()}) {
                    // Both ends of a parallel carry the same text, so on a line under 25 mm the
                    // far label could also fall within the 8 mm below and spoil the count of one.
                    // Such lines still count toward the total.
                    if (isCircle || isShort || Vector(end).length() < 1 || lengthOf(line) < chart.mm(25)) continue;
                    const std::string text = textAt(end);
                    const auto isIt = [&, along = alongLine, in = inside](const Reading& reading) {
                        const bool isInside =
                            made->contains(ORVENPointGeometry(chart.system(), reading.centre.x, reading.centre.y));
                        // Inside or outside is compared only for labels that do not run along
                        // their line.
                        return reading.text == text && reading.isUpright() &&
                               (reading.centre - Vector(end)).length() < chart.mm(8) && (along || isInside == in);
                    };
                    EXPECT_EQ(std::count_if(labels.begin(), labels.end(), isIt), 1)
                        << text << (alongLine ? " along its line" : "");
                }
            }
        }
        EXPECT_EQ(labels.size(), expected);
    }
}

TEST_P(PolarCharts, HaveTheirTicksAlongTheWholeTickingLine) {
    const double lat = pole > 0 ? 80 : -80;
    ORVENGeogBorderTickingLineDef parallels, meridians;
    parallels.enable(true);
    parallels.appendLine(pole > 0 ? "80N" : "80S");
    parallels.appendLine(pole > 0 ? "80-10N" : "80-10S");
    meridians.enable(true);
    meridians.appendLine("180W");
    style.setTickingLineDef(LATITUDE, parallels);
    style.setTickingLineDef(LONGITUDE, meridians);
    style.setFullTickDef(tickDef(2 * kDegree, 1.0));
    style.setExtTickDef(tickDef(3 * kDegree, 2.0));
    const MadeBorder made(chart, style);
    ASSERT_EQ(made.status, 0);

    const auto full = linesOf(made->fullTicks), extended = linesOf(made->extTicks);
    // Expects at most one tick at a whole degree, the longer kind winning: 9 has an extended tick,
    // 8 a full one, 6 an extended one alone although it divides by both, and 7 none. Where the
    // point is outside the neatline or on a multiple of the given interval, both counts must be
    // zero.
    const auto expectTick = [&](Vector lonLat, int degrees, int graticule) {
        const Vector xy = chart.xy(lonLat.x, lonLat.y);
        const bool isWanted =
            degrees % graticule != 0 && made->contains(ORVENPointGeometry(chart.system(), xy.x, xy.y));
        const auto passes = [&](const Polyline& tick) { return distanceToLine(xy, tick) < chart.mm(1e-3); };
        EXPECT_EQ(std::count_if(extended.begin(), extended.end(), passes), isWanted && degrees % 3 == 0)
            << lonLat.x << ", " << lonLat.y;
        EXPECT_EQ(std::count_if(full.begin(), full.end(), passes), isWanted && degrees % 3 != 0 && degrees % 2 == 0)
            << lonLat.x << ", " << lonLat.y;
    };
    // A ticking line skips the multiples of its own kind's graticule interval.
    for (int lon = -179; lon < 180; ++lon) {
        // Multiples of 30 are graticule meridians and are not examined. Along the parallel the
        // interval is 5, so 25 must have no tick at all, while 26 has a full and 27 an extended
        // one.
        if (lon % 30 != 0) expectTick({double(lon), lat}, lon, 5);
    }
    for (int degrees = 61; degrees < 90; ++degrees) {
        // Between 61 and 89 there is no multiple of 30, so the interval rules out nothing here and
        // only the neatline limits the ticks.
        if (degrees % 5 != 0) expectTick({180, std::copysign(degrees, pole)}, degrees, 30);
    }
    // The style's 2.0 mm is drawn to both sides of the ticking line, hence 4 mm in all. No centre
    // line is set in this test.
    for (const Polyline& tick : extended) EXPECT_NEAR(lengthOf(tick), chart.mm(4), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Arctic, PolarCharts,
                         testing::Values(PolarCase{"CentredOnTheNorthPole", 90, {0, 0}},
                                         PolarCase{"AroundTheNorthPole", 90, {3e5, -4e5}},
                                         PolarCase{"BesideTheNorthPole", 90, {1.9e6, -1e5}},
                                         PolarCase{"OverTheDateLine", 90, {2e5, 1.6e6}},
                                         PolarCase{"AroundTheSouthPole", -90, {-2e5, 3e5}},
                                         PolarCase{"BesideTheSouthPole", -90, {1e5, -1.7e6}}),
                         [](const auto& info) { return info.param.name; });

TEST(ArcticBorder, TicksPointToTheCentreLineAndStraddleIt) {
    Chart chart(polar(90), 10e6, rectangle(polar(90), {0, -1.7e6}, {1e6, 1e6}));
    ORVENGeogArcticBorderStyle style;
    style.setNeatlineMethod(ORVENGeogBorderStyle::STRAIGHT_NEATLINE);
    style.setGratDef(solidGraticule(10 * kDegree, 5 * kDegree));
    style.setHalfTickDef(tickDef(kDegree / 2, 0.8));
    style.setFullTickDef(tickDef(kDegree, 1.5));
    ORVENGeogBorderTickingLineDef parallels;
    parallels.enable(true);
    // The centre line is not appended to the ticking lines, yet it is expected to have ticks of
    // its own.
    parallels.setCentreLine("75N");
    for (const char* line : {"70N", "80N"}) parallels.appendLine(line);
    style.setTickingLineDef(LATITUDE, parallels);

    const MadeBorder made(chart, style);
    std::set<std::pair<long, bool>> seen;
    for (const Polyline& tick : linesOf(made->fullTicks)) {
        // A full tick of 1.5 mm spans 15 km, about 0.13° of latitude, so rounding its first point
        // still names its line. On the 75th parallel the tick starts near 74.87°, which also
        // rounds to 75.
        const double from = chart.lonLat(Vector(tick[0])).y, to = chart.lonLat(Vector(tick[1])).y;
        seen.insert({std::lround(from), to > from});
        EXPECT_NEAR(lengthOf(tick), chart.mm(std::lround(from) == 75 ? 3.0 : 1.5), 1e-3);
    }
    // The 70th parallel's ticks go north and the 80th's south, both toward 75. As a set, this
    // hides repeats, but a single tick pointing the wrong way would add an entry and fail.
    EXPECT_EQ(seen, (std::set<std::pair<long, bool>>{{70, true}, {75, true}, {80, false}}));
    ASSERT_FALSE(linesOf(made->halfTicks).empty());
    // Only the centre line's half ticks are left, 0.8 mm to each side. On the other two lines they
    // would be 0.8 mm in all and are dropped.
    for (const Polyline& tick : linesOf(made->halfTicks))
        EXPECT_NEAR(lengthOf(tick), chart.mm(1.6), 1e-3) << "one under a millimetre goes";

    // A text that cannot be read as a latitude must make the whole border fail with this status.
    parallels.appendLine("somewhere");
    style.setTickingLineDef(LATITUDE, parallels);
    EXPECT_EQ(MadeBorder(chart, style).status, 200002);
}

TEST(ArcticBorder, LabelsRoundAHalfOfTheirLastUnitAwayFromZero) {
    // Parallels every 30 seconds about 70°10' N, labelled in whole minutes: 70°09.5' reads 10', and 70°10.5' 11'.
    Vector centre;
    ASSERT_EQ(toXY(systemOf(polar(90)), {0, 70 + 10.0 / 60}, centre), 0);
    Chart chart(polar(90), 50'000, rectangle(polar(90), centre, {2'000, 2'000}));
    ORVENGeogArcticBorderStyle style;
    style.setNeatlineMethod(ORVENGeogBorderStyle::STRAIGHT_NEATLINE);
    style.setGratDef(solidGraticule(30 * kDegree, 30 * kSecond));
    style.setNeatLabelDef(edited(style.getNeatLabelDef(), [](auto& def) {
        def.enable(true);
        def.setLabelFormat(ORVENCoordUtil::DEG_MIN);
        def.setPrecision(0);
        def.setLabelSections(LATITUDE, bitOf(MINUTES));
        // The meridian through the centre would otherwise add its own labels to the counts.
        def.setLabelSections(LONGITUDE, 0);
    }));

    const MadeBorder made(chart, style);
    std::map<std::string, size_t> counts;
    // The chart reaches 2 km each way and the parallels are about 930 m apart, so five are drawn,
    // from 70°09' to 70°11'. 09.5' and 10' both read 10', 10.5' and 11' both read 11', with two
    // ends each. Rounding halves to even would give two, six and two instead.
    for (const Reading& label : labelsOf(made, chart)) ++counts[label.text];
    // Each parallel is labelled at both ends.
    EXPECT_EQ(counts, (std::map<std::string, size_t>{{"09'", 2}, {"10'", 4}, {"11'", 4}}));
}

TEST(ArcticBorder, AParallelThatCutsACornerShortIsLabelledOnce) {
    // A square about the pole whose corners lie 3 mm beyond the 60th parallel: it cuts each corner with a chord of
    // about 6 mm, too short for a label at each end, while the 65th runs from edge to edge.
    Vector onSixty;
    ASSERT_EQ(toXY(systemOf(polar(90)), {45, 60}, onSixty), 0);
    // A square's corner is the square root of 2 times its half side from the centre, so this puts
    // the corners 30 km, or 3 mm on paper, beyond the parallel.
    const double half = (onSixty.length() + 30'000) / std::sqrt(2.0);
    Chart chart(polar(90), 10e6, rectangle(polar(90), {0, 0}, {half, half}));
    ORVENGeogArcticBorderStyle style;
    style.setNeatlineMethod(ORVENGeogBorderStyle::STRAIGHT_NEATLINE);
    style.setGratDef(solidGraticule(30 * kDegree, 5 * kDegree));
    style.setNeatLabelDef(edited(style.getNeatLabelDef(), [](auto& def) {
        def.enable(true);
        def.setOffsetFromNeatline(2.0);
        def.setLabelSections(LATITUDE, bitOf(DEGREES) | bitOf(HEMISPHERE));
        def.enableLabelAlongLine(LATITUDE, true);
    }));

    const MadeBorder made(chart, style);
    std::map<std::string, size_t> counts;
    for (const Reading& label : labelsOf(made, chart)) ++counts[label.text];
    // Four corners with one label each. The 65th parallel is cut by all four sides into four arcs
    // with two labels each, hence eight. Reading a text that was never drawn gives zero, which
    // fails the comparison.
    EXPECT_EQ(counts["60°N"], 4u);
    EXPECT_EQ(counts["65°N"], 8u);
}

}  // namespace
