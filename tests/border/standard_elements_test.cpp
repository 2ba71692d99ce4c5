/*
 * Checks the elements of a standard border (ticks, graticule, dicing, labels, corner and
 * paper-size texts) against positions worked out from the chart's own projection. The fixture
 * holds a chart and a style; a test changes one or both and then builds a MadeBorder from them,
 * which carries the status and gives access to the elements. The style must therefore be complete
 * before the MadeBorder is built, and a second border is needed to see a later change. Expected
 * places are formed in map units from xy() and mm(), and texts are mostly read back through
 * Reading, which gives their direction, centre and height. Many expected counts rest on the
 * intervals that fullStandardStyle() derives from the one unit it is given.
 */
#include "tests/support/borders.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

using Texts = std::vector<std::string>;

// GoogleTest makes a new fixture object for each test, so a test may overwrite the style freely.
// Within one test, however, changes add up unless it works on a copy.
class StandardBorder : public testing::Test {
protected:
    // Keeps the order of the list, so callers that compare with a fixed sequence also check the
    // order in which labels were made.
    Texts textsOf(const LabelList& labels) const {
        Texts texts;
        for (const ORVENName* label : labels) texts.push_back(label->getText().getString().utf8());
        return texts;
    }

    /// The lines that start on the meridian of that many minutes east of 5 degrees, as millimetres below the bottom
    /// edge.
    std::vector<double> piecesBelow(const LineList& list, double minutes) const {
        // The bottom edge lies on 43 degrees, so this is where the meridian leaves it. Comparing x
        // alone below works only on a chart where meridians run straight up, as on the unturned
        // fixture chart.
        const Vector on = chart.xy(5 + minutes / 60, 43);
        std::vector<double> ends;
        for (const Polyline& line : linesOf(list)) {
            if (std::abs(line[0][0] - on.x) > 1e-3) continue;
            // The ends of the pieces go into one flat list: two numbers for each two-point piece,
            // the start and then the end. Rounding to a hundredth of a millimetre lets callers
            // compare doubles for equality.
            for (const Point& point : line) ends.push_back(std::round((on.y - point[1]) / chart.mm() * 100) / 100);
        }
        return ends;
    }

    // The other tests show its extent: 5°04' to 5°36' east and 43°00' to 43°20' north. Counts and
    // positions below depend on it.
    Chart chart = harbour();
    ORVENGeogStandardBorderStyle style = fullStandardStyle(kMinute / 3);
};

TEST_F(StandardBorder, IntervalsNeedNotBeMultiplesOfEachOther) {
    // Starts from an empty style, so that nothing but the two kinds of tick and the graticule set
    // here can take a place from another element.
    style = {};
    style.setHalfTickDef(tickDef(2 * kMinute, 1.0));
    style.setFullTickDef(tickDef(5 * kMinute, 2.0));
    style.setGratDef(edited(solidGraticule(5 * kMinute, 5 * kMinute), [](auto& def) {
        // Full and pecked lines are on together: a parallel at 15 minutes is a multiple of both 5
        // and 3, and is drawn as a full line only, which is why 15 is missing among the pecked
        // parallels below.
        def.enablePeckedGrat(true);
        for (const auto type : kHemisphereTypes) def.setPeckedInterval(type, 3 * kMinute);
    }));
    const MadeBorder made(chart, style);
    EXPECT_EQ(made->getFullTicks(LEFT).size(), 5u);  // 0, 5, 10, 15, 20
    EXPECT_EQ(made->getHalfTicks(LEFT).size(), 8u);  // the even minutes but 0, 10 and 20
    EXPECT_EQ(made->getGrat(LATITUDE).size(), 3u);   // 5, 10, 15: among pecks, none on the neatline
    // Parallels at 3, 6, 9, 12 and 18 minutes, with pecks at 6, 9 ... 33.
    ASSERT_EQ(made->getGratPecked(LATITUDE).size(), 5u * 10u);
    // The first peck is at 5°06' on the parallel 43°03', the lowest multiples of 3 minutes inside
    // the chart. It reaches 1 mm to either side and is drawn from its eastern end to its western
    // one.
    const Vector centre = chart.xy(5.1, 43.05), half(chart.mm(), 0);
    EXPECT_TRUE(isNear(made->getGratPecked(LATITUDE).front()->getPoints(),
                       {(centre + half).toPoint(), (centre - half).toPoint()}));
}

TEST_F(StandardBorder, AnEdgeWithoutAMultipleGetsNothing) {
    // With a unit of one degree the bottom, from 5°04' to 5°36', holds no whole degree at all,
    // while the left edge holds exactly one, 43 degrees at its southern end. That one gives the
    // single half tick expected last.
    style = fullStandardStyle(kDegree);
    const MadeBorder made(chart, style);
    ASSERT_EQ(made.status, 0);
    for (const TICK_TYPE type : kTickTypes) EXPECT_TRUE(made->ticksOf(type)[BOTTOM].empty());
    EXPECT_TRUE(made->getNeatlineLabels(TOP, DEGREES).empty());
    EXPECT_EQ(made->getHalfTicks(LEFT).size(), 1u);
}

TEST_F(StandardBorder, BadIntervalsGiveNothingOrAStatus) {
    using Style = ORVENGeogStandardBorderStyle;
    // Switches the full graticule off, so that the status can come only from the pecked intervals
    // and not from the zero intervals of the solid definition underneath.
    const auto pecked = [](long lon, long lat) {
        return edited(solidGraticule(0, 0), [&](auto& def) {
            def.enableFullGrat(false);
            def.enablePeckedGrat(true);
            def.setPeckedInterval(LONGITUDE, lon);
            def.setPeckedInterval(LATITUDE, lat);
        });
    };
    // Adds a latitude to the definition the style already has and enables it, as the text would
    // otherwise not be looked at.
    const auto special = [](Style& s, const char* text) {
        s.setSpecialLatDef(edited(s.getSpecialLatDef(), [&](auto& def) {
            def.enable(true);
            def.appendLatitude(text, "");
        }));
    };
    // Pairs a change of the style with the status it must lead to. Zero means that the border is
    // still made, with the element in question left out where its interval or text cannot be used;
    // another number means that making the border fails with that status.
    const std::pair<std::function<void(Style&)>, long> cases[] = {
        {[](Style& s) { s.setHalfTickDef(tickDef(0, 1.0)); }, 0},
        {[](Style& s) { s.setHalfTickDef(tickDef(1, 1.0)); }, 150001},
        {[](Style& s) { editNeatLabels(s, [](auto& def) { def.setInterval(LONGITUDE, 0); }); }, 0},
        {[](Style& s) { editNeatLabels(s, [](auto& def) { def.setFullLabelInterval(LONGITUDE, 0); }); }, 0},
        {[](Style& s) { editNeatLabels(s, [](auto& def) { def.setInterval(LONGITUDE, 1); }); }, 0},
        {[](Style& s) { s.setDicingDef(edited(s.getDicingDef(), [](auto& def) { def.setInterval(LATITUDE, 0); })); },
         0},
        {[](Style& s) { s.setDicingDef(edited(s.getDicingDef(), [](auto& def) { def.setInterval(LATITUDE, 1); })); },
         0},
        {[](Style& s) { s.setGratDef(solidGraticule(kMinute, 0)); }, 110756},
        {[](Style& s) { s.setGratDef(solidGraticule(0, kMinute)); }, 0},
        {[](Style& s) { s.setGratDef(solidGraticule(1, kMinute)); }, 150001},
        {[&](Style& s) { s.setGratDef(pecked(0, kMinute)); }, 0},
        {[&](Style& s) { s.setGratDef(pecked(500, 500)); }, 150001},
        {[&](Style& s) { s.setGratDef(pecked(kMinute, 70 * kMinute)); }, 110760},
        {[&](Style& s) { special(s, "90N"); }, 0},
        {[&](Style& s) { special(s, "north"); }, 0},
        {[](Style& s) { s.setFullTickDef(tickDef(kMinute, 1e300)); }, 0},
    };
    for (const auto& [change, expected] : cases) {
        // A fresh copy for each case keeps one bad interval from hiding the effect of the next.
        Style changed = style;
        change(changed);
        EXPECT_EQ(MadeBorder(chart, changed).status, expected) << "case " << &change - &cases[0].first;
    }
}

TEST_F(StandardBorder, ASpecialLatitudeThatIsNoLatitudeIsLeftOutAndTheRestIsMade) {
    // Begins from the fixture's style at each call, so the good and the mixed border differ in
    // their lists of latitudes and in nothing else.
    const auto withSpecial = [&](const Texts& texts) {
        ORVENGeogStandardBorderStyle changed = style;
        changed.setSpecialLatDef(edited(style.getSpecialLatDef(), [&](auto& def) {
            def.enable(true);
            for (const std::string& text : texts) def.appendLatitude(text.c_str(), "");
        }));
        return changed;
    };
    const MadeBorder good(chart, withSpecial({"43-10N"}));
    ASSERT_EQ(good.status, 0);
    ASSERT_EQ(good->getSpecialLat().size(), 1u);
    // The text is degrees, a dash, minutes and a hemisphere letter: 43-10N is 43 + 10/60 degrees,
    // here read back from the first point of the drawn line.
    EXPECT_NEAR(chart.lonLat(Vector(good->getSpecialLat().front()->getPoints()[0])).y, 43 + 10 / 60.0, 1e-9);

    // Only 43-10N is a latitude. 90-00-01N has the right form but lies one second beyond the pole,
    // and X in the last text is no hemisphere. The good one stands second, so a bad text must not
    // end the reading of the list.
    const MadeBorder mixed(chart, withSpecial({"ArticCircle", "43-10N", "north", "90-00-01N", "", "43-10-00.0X"}));
    ASSERT_EQ(mixed.status, 0);
    ASSERT_EQ(mixed->getSpecialLat().size(), 1u);
    EXPECT_TRUE(isNear(mixed->getSpecialLat().front()->getPoints(), good->getSpecialLat().front()->getPoints()));
    // Comparing everything that was drawn, and not just the special latitudes, shows that the
    // rejected texts left neither a line nor a label behind.
    EXPECT_EQ(mixed.drawn().lines.size(), good.drawn().lines.size());
    EXPECT_EQ(mixed.drawn().texts(), good.drawn().texts());
}

TEST_F(StandardBorder, DicingOrLabelsTooFineToWalkAreLeftOutAndTheRestIsMade) {
    // A special latitude is added so that the comparison covers an element that is made besides
    // the dicing and the labels.
    style.setSpecialLatDef(edited(style.getSpecialLatDef(), [](auto& def) {
        def.enable(true);
        def.appendLatitude("43-10N", "");
    }));
    const MadeBorder whole(chart, style);
    ASSERT_EQ(whole.status, 0);
    const auto countOf = [](const BorderElements::ByEdge& lists) { return linesOf(lists).size(); };

    ORVENGeogStandardBorderStyle fineDicing = style;
    // An interval of 1 is a thousandth of an arc-second. The left edge is 20 minutes long and
    // would have 1,200,001 positions, too many to walk, so the dicing is dropped as a whole and
    // the status stays 0.
    fineDicing.setDicingDef(edited(style.getDicingDef(), [](auto& def) { def.setInterval(LATITUDE, 1); }));
    const MadeBorder undiced(chart, fineDicing);
    EXPECT_EQ(undiced.status, 0);
    EXPECT_EQ(countOf(undiced->dicing), 0u);
    // The difference must be exactly the bars of the whole border; a larger one would mean that
    // other lines were lost with the dicing.
    EXPECT_EQ(undiced.drawn().lines.size(), whole.drawn().lines.size() - countOf(whole->dicing));
    EXPECT_EQ(undiced.drawn().texts(), whole.drawn().texts());

    ORVENGeogStandardBorderStyle fineLabels = style;
    // Only the longitudes are too fine, yet the latitude labels on the left and right must be gone
    // too: the loop below expects no degree label on any of the four edges.
    editNeatLabels(fineLabels, [](auto& def) { def.setInterval(LONGITUDE, 1); });
    const MadeBorder unlabelled(chart, fineLabels);
    EXPECT_EQ(unlabelled.status, 0);
    EXPECT_EQ(unlabelled.drawn().lines.size(), whole.drawn().lines.size());
    for (const auto edge : kFourEdges) EXPECT_TRUE(unlabelled->getNeatlineLabels(edge, DEGREES).empty());
    EXPECT_EQ(unlabelled->getPaperSizeLabelList().size(), whole->getPaperSizeLabelList().size());
    // Corner and paper-size labels do not depend on the neatline labels' interval, so they must
    // survive.
    for (const auto corner : kFourCorners) EXPECT_EQ(unlabelled->getCornerLabel(corner, LATITUDE).size(), 1u);
}

TEST_F(StandardBorder, TheWalkLimitCountsOneWalk) {
    // 600,001 positions on the bottom and on the top: more than a walk may have together, though not one by one.
    Chart degree(mercator(), 1'000'000, box(0, 0, 1, 1));
    style = fullStandardStyle(kMinute);
    style.setDicingDef(edited(style.getDicingDef(), [](auto& def) {
        // The placement names the kind of line an edge runs along. Without LONGITUDE the bars on
        // the bottom and top remain, and those two are the edges measured here.
        def.setPlacement(LONGITUDE, false);
        def.setInterval(LONGITUDE, 6);
    }));
    const MadeBorder made(degree, style);
    ASSERT_EQ(made.status, 0);
    // Bars east of each meridian, every 12 thousandths of an arc-second, on to the mitres of the bar lines.
    const double west = degree.xy(0, 0).x, east = degree.xy(1, 0).x, bar = east - degree.xy(1 - 6.0 / kDegree, 0).x;
    for (const BORDER_EDGE edge : {BOTTOM, TOP}) {
        size_t inside = 0;
        Extent extent;
        for (const Polyline& line : linesOf(made->getDicing(edge))) {
            // Counts bars that lie wholly between the two meridians; those in the corners start
            // west of the one or end east of the other.
            inside += line.front()[0] >= west - 1e-6 && line.back()[0] <= east + 1e-6;
            for (const Point& point : line) extent.include(Vector(point));
        }
        EXPECT_EQ(inside, 300'000u);
        // A bar and a gap together take 12 units, and 48,507 is 4,042 times 12 with 3 left over.
        // Eastward a pair begins with its bar, so the rest becomes one more, shortened bar: 4,043.
        // Westward a pair begins with its gap, so the rest adds nothing: 4,042.
        EXPECT_EQ(made->getDicing(edge).size(), 4'042u + 300'000u + 4'043u) << "1.5 mm is 48,507 of them";
        EXPECT_NEAR(extent.min.x, west - degree.mm(1.5), bar);
        EXPECT_NEAR(extent.max.x, east + degree.mm(1.5), bar);
    }
}

TEST_F(StandardBorder, HalfTicksCanKeepToTheIntervalBesideTheGraticule) {
    Chart around(mercator(), 50'000, box(-7 / 60.0, 1, 7 / 60.0, 1.1));
    style = {};
    style.setHalfTickDef(tickDef(30 * kSecond, 1.0));
    style.setFullTickDef(tickDef(kMinute, 2.0));
    style.setGratDef(solidGraticule(5 * kMinute, 5 * kMinute));
    // With half ticks every 30 seconds and full ticks every minute, half ticks would stand at all
    // the half minutes. This switch keeps those next to a graticule line on the side of growing
    // degrees: 5.5 but not 4.5, -5.5 but not -4.5, and both neighbours of 0.
    style.enableHalfTickAdjToGrat(true);
    std::vector<double> minutes;
    const MadeBorder made(around, style);
    // The first point of a tick lies on the neatline. Its longitude is turned into minutes rounded
    // to a tenth, so that the list can be compared exactly.
    for (const Polyline& tick : linesOf(made->getHalfTicks(BOTTOM)))
        minutes.push_back(std::round(around.lonLat(Vector(tick[0])).x * 600) / 10);
    EXPECT_EQ(minutes, (std::vector{-5.5, -0.5, 0.5, 5.5}));
}

TEST_F(StandardBorder, PictureFrameTicksReachTheFrameAndMakeRoomForTheirLabel) {
    style.setTickDefCol(edited(style.getTickDefCol(), [](auto& ticks) { ticks.setExtendPicTick(true); }));
    // Liberation Sans is 1854 + 434 of 2048 units high: 3.153 mm at 8 points.
    const auto piecesWith = [&](double offset, OFFSET_REFERENCE reference) {
        editNeatLabels(style, [&](auto& def) {
            def.setMargin(0.5);
            def.setOffsetFromNeatline(offset);
            def.setOffsetReferenceId(reference);
        });
        // At 10 minutes a picture-frame tick and a label meet, so the label's room is cut out of
        // the tick. The list is copied out before the temporary border is destroyed at the end of
        // the statement.
        return piecesBelow(MadeBorder(chart, style)->getPicFrameTicks(BOTTOM), 10);
    };
    // The text reaches from 4.0 to 7.153 mm. With a margin of 0.5 mm on both sides the gap runs
    // from 3.5 to 7.65, and the tick ends at the frame, 12 mm out.
    EXPECT_EQ(piecesWith(4.0, FROM_NEATLINE), (std::vector{0.0, 3.5, 7.65, 12.0}));
    // The gap would begin at 0.3 - 0.5 = -0.2 mm, which leaves no first piece; the second begins
    // at 0.3 + 3.153 + 0.5 = 3.95.
    EXPECT_EQ(piecesWith(0.3, FROM_NEATLINE), (std::vector{3.95, 12.0}));
    // The gap would end at 12.65 mm, beyond the frame, so only the piece up to 8.5 is left.
    EXPECT_EQ(piecesWith(9.0, FROM_NEATLINE), (std::vector{0.0, 8.5}));
    // A label wholly beyond the frame cuts nothing out of the tick.
    EXPECT_EQ(piecesWith(20.0, FROM_NEATLINE), (std::vector{0.0, 12.0}));
    // Centred, the text begins at (12 - 3.153) / 2 = 4.42 mm; the margin takes the gap from 3.92
    // to 8.08.
    EXPECT_EQ(piecesWith(0.0, BETWEEN_NEATLINE_AND_FRAME), (std::vector{0.0, 3.92, 8.08, 12.0}));

    // Relies on the last call above, which left the labels centred between neatline and frame:
    // half of 12 mm puts their centres 6 mm out.
    const MadeBorder made(chart, style);
    EXPECT_NEAR(made->getPicFrameTicks(LEFT).front()->getLength(), chart.mm(12), 1e-6);
    EXPECT_NEAR(Reading(*made->getNeatlineLabels(LEFT, DEGREES).front(), chart.mm()).centre.x,
                made->minXY[0] - chart.mm(6), 1e-6);
    EXPECT_NEAR(Reading(*made->getNeatlineLabels(TOP, DEGREES).front(), chart.mm()).centre.y,
                made->maxXY[1] + chart.mm(6), 1e-6);
}

TEST_F(StandardBorder, LabelsCentredOnTheWayToTheFrameLookForItAsFarAsTheirKindDoes) {
    // A rectangular frame 5 mm round a conic chart's bowed neatline: latitudes look for it only 10 mm out, longitudes
    // 500 mm out, and latitudes too over the date line.
    static constexpr double kFrame = 5.0;
    style = fullStandardStyle(6 * kMinute);
    style.setPicFrameDef(edited(style.getPicFrameDef(), [](auto& def) {
        def.setUseCover(true);
        def.setMinDistFromNeatline(kFrame);
    }));
    // Without the hemisphere letter a latitude is a single part, so its text, width and centre can
    // be read from one label.
    editNeatLabels(style, [](auto& def) { def.enableHemiMarks(LATITUDE, false); });
    // The two styles differ only in the offset's reference, so the distance between matching
    // labels is what the centring alone has moved them.
    ORVENGeogStandardBorderStyle centred = style;
    editNeatLabels(centred, [](auto& def) { def.setOffsetReferenceId(BETWEEN_NEATLINE_AND_FRAME); });

    for (const double meridian : {0.0, 180.0}) {
        const double west = meridian - 30, east = meridian + 30;
        // Hides the fixture's chart on purpose. East of 180 degrees the box needs a negative
        // longitude: 210 is passed as -150.
        Chart chart(conic(meridian, 50, 60), 10e6, box(west, 45, east > 180 ? east - 360 : east, 64));
        Extent frame;
        // The sides of the box are curves on a conic chart and may bulge beyond their corners, so
        // the extent is gathered from points along all four sides.
        for (double t = 0; t <= 1; t += 1 / 600.0) {
            for (const Vector lonLat : {Vector(west, 45 + 19 * t), Vector(east, 45 + 19 * t), Vector(west + 60 * t, 45),
                                        Vector(west + 60 * t, 64)})
                frame.include(chart.xy(lonLat.x, lonLat.y));
        }
        frame = {frame.min - Vector(1, 1) * chart.mm(kFrame), frame.max + Vector(1, 1) * chart.mm(kFrame)};

        const MadeBorder plain(chart, style), made(chart, centred);
        // Some labels of each kind must lie beyond where a latitude looks, and some latitudes short of it.
        size_t latitudesNear = 0, latitudesFar = 0, longitudesNear = 0, longitudesFar = 0;
        for (const auto edge : kFourEdges) {
            const LabelList &from = plain->getNeatlineLabels(edge, DEGREES),
                            &to = made->getNeatlineLabels(edge, DEGREES);
            ASSERT_EQ(from.size(), to.size());
            ASSERT_FALSE(to.empty());
            // Walks both lists in step, which is valid because the styles give the same labels in
            // the same order; the sizes were compared first.
            for (auto a = from.begin(), b = to.begin(); b != to.end(); ++a, ++b) {
                const Reading usual(**a, chart.mm()), label(**b, chart.mm());
                // The labels stand at whole degrees, 10 units of 6 minutes apart, so reading the
                // number up to the degree sign gives the entire value.
                const double value = std::stod(label.text);
                const bool isLatitude = edge == LEFT || edge == RIGHT;
                // Where the label's meridian or parallel leaves the neatline, and which way.
                Vector lonLat = isLatitude ? Vector(west, value) : Vector(value, edge == TOP ? 64 : 45);
                if (!isLatitude && label.text.ends_with("W")) lonLat.x = -value;
                // The side is picked by the nearer neatline point and not by the edge's name, so
                // this holds whichever name the border gives to that side.
                if (isLatitude &&
                    (chart.xy(east, value) - label.centre).length() < (chart.xy(west, value) - label.centre).length())
                    lonLat.x = east;
                // A step of a ten-thousandth of a degree out of the chart gives the direction in
                // which the meridian or parallel leaves it there.
                const Vector probe =
                    isLatitude ? Vector(lonLat.x == west ? -1e-4 : 1e-4, 0) : Vector(0, edge == TOP ? 1e-4 : -1e-4);
                const Vector station = chart.xy(lonLat.x, lonLat.y);
                const Vector outward = chart.xy(lonLat.x + probe.x, lonLat.y + probe.y) - station;
                const Vector way = outward / outward.length();
                double toFrame = HUGE_VAL;
                // Finds the nearest of the four frame lines ahead. A negative quotient is a line
                // behind the station, and a direction with a zero component gives an infinite
                // quotient, which cannot become the minimum.
                for (const auto& [bound, start, along] :
                     {std::tuple(frame.min.x, station.x, way.x), std::tuple(frame.max.x, station.x, way.x),
                      std::tuple(frame.min.y, station.y, way.y), std::tuple(frame.max.y, station.y, way.y)}) {
                    if ((bound - start) / along > 0) toFrame = std::min(toFrame, (bound - start) / along);
                }

                // In frame distances of 5 mm: 2 makes the 10 mm of a latitude, 100 makes the 500
                // mm of the other cases.
                const double reach = isLatitude && meridian == 0 ? 2.0 : 100.0;
                const bool findsFrame = toFrame <= chart.mm(reach * kFrame);
                // The room a text takes on the way to the frame is its length for a latitude,
                // which reads along its parallel, and its height for a longitude.
                const double depth = isLatitude ? (label.end - label.start).length() : label.height;
                // A usual label has its centre half its depth out, a centred one half the way to
                // the frame, hence the difference. With the frame 20 mm away and a text 3 mm deep
                // the label moves 8.5 mm. Where no frame is found within reach, it stays where it
                // was.
                const Vector moved = findsFrame ? way * ((toFrame - depth) / 2) : Vector();
                // The label looks along a chord of its line, which parts from the tangent taken here by a thousandth.
                EXPECT_TRUE(isNear(label.centre - usual.centre, moved, chart.mm(0.1)))
                    << label.text << " on " << edge << ", " << toFrame / chart.mm() << " mm from the frame";
                const bool isFar = toFrame > chart.mm(2 * kFrame);
                ++(isLatitude ? (isFar ? latitudesFar : latitudesNear) : (isFar ? longitudesFar : longitudesNear));
            }
        }
        // Without these counts the test would still pass if all labels fell on one side of the
        // limit and the other branch were never tried. Near longitudes are counted but not
        // required.
        EXPECT_GT(latitudesNear, 0u);
        EXPECT_GT(latitudesFar, 0u);
        EXPECT_GT(longitudesFar, 0u);
    }
}

TEST_F(StandardBorder, OverTheDateLineTheFirstOfSeveralPartsOfALatitudeStandsOnItsParallel) {
    style = fullStandardStyle(kMinute);
    editNeatLabels(style, [](auto& def) { def.setOffsetFromLine(1.0); });
    // Without picture-frame ticks, and with a letter only after a longitude, a whole degree is one part alone.
    ORVENGeogStandardBorderStyle alone = style;
    alone.setPicFrameTickDef(edited(style.getPicFrameTickDef(), [](auto& def) { def.enable(false); }));
    editNeatLabels(alone, [](auto& def) { def.enableHemiMarks(LATITUDE, false); });

    for (const double meridian : {0.0, 180.0}) {
        Chart chart(mercator(meridian, -17), 500'000,
                    box(meridian - 0.77, -17.6, meridian + 1 - 360 * (meridian > 0), -16.5));
        for (const bool hasTicks : {true, false}) {
            const MadeBorder made(chart, hasTicks ? style : alone);
            size_t firsts = 0;
            for (const auto edge : {LEFT, RIGHT}) {
                for (const ORVENName* part : made->getNeatlineLabels(edge, DEGREES)) {
                    const Reading label(*part, chart.mm());
                    // The degrees end in this sign and are the first part of a label; minutes and
                    // hemisphere letters are passed over.
                    if (!label.text.ends_with("°")) continue;
                    ++firsts;
                    // Its own parallel is the multiple of 10 minutes nearest to it.
                    const double lat = std::round(chart.lonLat(label.centre).y * 6) / 6;
                    // Picture-frame ticks stand 30 minutes apart here, so twice the latitude is a
                    // whole number exactly where there is one.
                    const bool isOnTick = hasTicks && std::abs(std::remainder(lat * 2, 1)) < 1e-9;
                    const bool isAlone = !hasTicks && std::abs(std::remainder(lat, 1)) < 1e-9;
                    // The expected height of the text's centre above its parallel, in millimetres.
                    // For a text 3 mm high it is 2.0 beside a tick, 1.5 over the date line when
                    // further parts follow, and otherwise the offset of 1.0 set above. The order
                    // matters: a tick decides before the date line does.
                    const double across = isOnTick                        ? label.height / chart.mm() - 1.0
                                          : meridian == 180.0 && !isAlone ? label.height / chart.mm() / 2
                                                                          : 1.0;
                    EXPECT_NEAR((label.centre.y - chart.xy(meridian, lat).y) / chart.mm(), across, 1e-6)
                        << label.text << " at " << lat << (hasTicks ? " with" : " without") << " ticks";
                }
            }
            EXPECT_EQ(firsts, 2u * 7u);  // 17°30' ... 16°30' on each side
        }
    }
}

TEST_F(StandardBorder, LabelsAreAbbreviatedExceptWhereTheyMustBeFull) {
    Chart small(mercator(), 50'000, box(10 + 59 / 60.0, 10 + 20 / 60.0, 11 + 0.6 / 60.0, 10 + 21 / 60.0));
    editNeatLabels(style, [](auto& def) {
        def.setLabelFormat(ORVENCoordUtil::DEG_MIN_SEC);
        def.enableFullLabels(false);
        // The check position lies on the label at 10°20'30", which must therefore be written out
        // in full although full labels are otherwise off.
        def.setFullLabelCheckPosition(LATITUDE, 10 * kDegree + 20 * kMinute + 30 * kSecond);
        for (const auto type : kHemisphereTypes) def.setInterval(type, 30 * kSecond);
    });
    const MadeBorder made(small, style);
    // From 10°59' every 30 seconds: a whole minute shows its minutes, a half one only its seconds,
    // and the whole degree at 11 its degrees with the letter.
    EXPECT_EQ(textsOf(made->getNeatlineLabels(BOTTOM, DEGREES)), (Texts{"59'", "30\"", "11°E", "30\""}));
    const LabelList& right = made->getNeatlineLabels(RIGHT, DEGREES);
    ASSERT_EQ(textsOf(right), (Texts{"20'", "10°", "20'", "30\"", "N", "21'"}));
    // The second part hangs right below the first; each later one leaves half the height of the one above it free.
    for (auto upper = std::next(right.begin()); upper != std::prev(right.end(), 2); ++upper) {
        const Reading above(**upper, small.mm()), below(**std::next(upper), small.mm());
        const double gap = upper == std::next(right.begin()) ? 0.0 : above.height / 2;
        EXPECT_TRUE(isNear(below.centre, above.centre - Vector(0, above.height / 2 + gap + below.height / 2)))
            << below.text << " below " << above.text;
    }
}

TEST_F(StandardBorder, LabelsRoundAHalfOfTheirLastUnitAwayFromZero) {
    // Every 30 seconds in whole minutes, from 33°00.5' S to 33°02.5' S, which reads 03'.
    Chart small(mercator(0, -33), 25'000, box(-71.31, -(33 + 2.7 / 60), -71.29, -(33 + 0.3 / 60)));
    editNeatLabels(style, [](auto& def) {
        def.setLabelFormat(ORVENCoordUtil::DEG_MIN);
        // Without decimals the 30 seconds fall exactly on a half: 0.5, 1, 1.5, 2 and 2.5 minutes
        // become 1, 1, 2, 2 and 3. Rounding to even would give 0, 1, 2, 2 and 2, and rounding
        // halves upward on the negative southern values would also differ.
        def.setPrecision(0);
        def.enableFullLabels(false);
        for (const auto type : kHemisphereTypes) def.setInterval(type, 30 * kSecond);
    });
    const MadeBorder made(small, style);
    for (const auto edge : {LEFT, RIGHT}) {
        Texts texts = textsOf(made->getNeatlineLabels(edge, DEGREES));
        // The order of the labels along an edge is not the subject here, so the texts are sorted
        // before the comparison.
        std::sort(texts.begin(), texts.end());
        EXPECT_EQ(texts, (Texts{"01'", "01'", "02'", "02'", "03'"})) << edge;
    }
}

TEST_F(StandardBorder, LabelsStayUprightOnATurnedChart) {
    for (const double angle : {30.0, 120.0, 200.0, 300.0}) {
        Chart turned(mercator(), 50'000, box(5.1, 43, 5.3, 43.2), angle);
        const MadeBorder made(turned, style);
        for (const auto edge : kFourEdges) {
            ASSERT_FALSE(made->getNeatlineLabels(edge, DEGREES).empty());
            for (const ORVENName* label : made->getNeatlineLabels(edge, DEGREES))
                EXPECT_TRUE(Reading(*label, turned.mm()).isUpright(toRadians(angle)));
        }
    }
}

TEST_F(StandardBorder, LabelsOfAChartTurnedStraightUpOrDownReadAsThoseOfTheTurnBeforeIt) {
    // Up to a quarter turn and beyond three quarters they read eastward; from there to three quarters, westward.
    // Whole turns are left out: 500 degrees reads as 140 and 630 as 270.
    const std::pair<double, double> cases[] = {{0.0, 1},    {90.0, 1},   {90.1, -1},  {180.0, -1}, {269.9, -1},
                                               {270.0, -1}, {-90.0, -1}, {270.1, 1},  {-89.9, 1},  {359.9, 1},
                                               {450.0, 1},  {500.0, -1}, {630.0, -1}, {630.1, 1},  {-450.0, -1}};
    for (const auto& [angle, east] : cases) {
        Chart turned(mercator(), 50'000, box(5.1, 43, 5.3, 43.2), angle);
        const MadeBorder made(turned, style);
        for (const auto edge : kFourEdges) {
            ASSERT_FALSE(made->getNeatlineLabels(edge, DEGREES).empty());
            for (const ORVENName* label : made->getNeatlineLabels(edge, DEGREES))
                EXPECT_TRUE(isNear(Reading(*label, turned.mm()).direction(), {east, 0})) << angle << " on " << edge;
        }
    }
}

TEST_F(StandardBorder, AllLabelsOfAChartWhoseMeridiansConvergeReadInTheSenseOfItsAngle) {
    // Eastward from none to a quarter turn and beyond three quarters, westward from there to three quarters, whatever
    // way each label's own parallel runs on the turned chart.
    const std::pair<double, double> cases[] = {{85.0, 1},   {90.0, 1},   {90.1, -1}, {95.0, -1},
                                               {265.0, -1}, {270.0, -1}, {270.1, 1}, {275.0, 1}};
    for (const auto& [angle, east] : cases) {
        // Near its sides the parallels of this chart lean by more than the 5 degrees that separate
        // 85 and 95 from a quarter turn. Deciding for each label by its own slope would give both
        // senses on one chart.
        Chart turned(conic(0, 50, 60), 5e6, box(-18, 56, 18, 70), angle);
        const MadeBorder made(turned, fullStandardStyle(6 * kMinute));
        for (const auto edge : kFourEdges) {
            const LabelList& labels = made->getNeatlineLabels(edge, DEGREES);
            // 37 longitudes; 15 latitudes, each its degrees over its hemisphere's letter.
            ASSERT_EQ(labels.size(), hemisphereOf(edge) == LONGITUDE ? 37u : 30u) << angle << " on " << edge;
            for (const ORVENName* label : labels) {
                const Reading reading(*label, turned.mm());
                const Vector lonLat = turned.lonLat(reading.centre);
                // East as it runs at the label's own place. Only the sign of the product counts,
                // so a lean does not disturb the check.
                const Vector eastward = turned.xy(lonLat.x + 0.01, lonLat.y) - turned.xy(lonLat.x, lonLat.y);
                EXPECT_GT(reading.direction().dot(eastward) * east, 0) << reading.text << " at " << angle;
            }
        }
    }
}

TEST_F(StandardBorder, OnAStraightNeatlineTicksStandWhereTheirMeridianMeetsIt) {
    Chart conical(conic(0, 50, 60), 10e6, box(-20, 45, 20, 64));
    style = fullStandardStyle(20 * kMinute);
    style.setNeatlineMethod(ORVENGeogBorderStyle::STRAIGHT_NEATLINE);
    const MadeBorder made(conical, style);
    // The ticks found are the odd multiples of 100 minutes between 20 degrees west and 20 degrees
    // east: 24 steps of 100 minutes, of which every second position counts.
    ASSERT_EQ(made->getFullTicks(TOP).size(), 12u);
    for (const Polyline& tick : linesOf(made->getFullTicks(TOP))) {
        // The chart is symmetrical about its central meridian, so the chord between the top
        // corners is level and all ticks on it start at the height of a corner.
        EXPECT_NEAR(tick[0][1], conical.xy(20, 64).y, 0.01);
        EXPECT_NEAR(std::remainder(conical.lonLat(Vector(tick[0])).x * 60, 100), 0, 1e-6);
    }

    // The top chord passes north of its corners, beyond 65 degrees.
    style.setGratDef(solidGraticule(10 * kDegree, 65 * kDegree));
    EXPECT_EQ(MadeBorder(conical, style)->getGrat(LATITUDE).size(), 1u);
}

TEST_F(StandardBorder, MeridiansStopAtThePole) {
    Chart high(polar(90), 5e6, box(-30, 80, 30, 90));
    const MadeBorder made(high, fullStandardStyle(20 * kMinute));
    ASSERT_EQ(made.status, 0);
    // Meridians every 10 degrees from -30 to 30, both sides included, make 7; labels every 3°20'
    // over the same 60 degrees make 19.
    EXPECT_EQ(made->getGrat(LONGITUDE).size(), 7u);
    EXPECT_EQ(made->getNeatlineLabels(BOTTOM, DEGREES).size(), 19u);
    // The pole is the origin of this projection, so a line that ran on beyond it or stopped short
    // would end away from zero.
    for (const Polyline& line : linesOf(made->getGrat(LONGITUDE)))
        EXPECT_TRUE(isNear(Vector(line.back()), {0, 0}, 1e-3));
}

TEST_F(StandardBorder, AWorldMapHasItsDateLineOnce) {
    Chart world(mercator(), 100e6, box(-180, -60, 180, 70));
    const MadeBorder made(world, fullStandardStyle(kDegree));
    // Every 30 degrees from -180 to 180 there are 13 multiples, but the first and the last are the
    // same meridian. The one that is kept stands on the eastern side, as the next check shows.
    ASSERT_EQ(made->getGrat(LONGITUDE).size(), 12u);
    EXPECT_GT(made->getGrat(LONGITUDE).back()->getPoints()[0][0], 0);
    // The map is about 400 mm wide. A bar whose ends were taken from opposite sides of the date
    // line would run across it and be far longer than 20 mm.
    for (const Polyline& bar : linesOf(made->dicing)) EXPECT_LT(lengthOf(bar), world.mm(20));
    // A tick must not point inward: its far end is no nearer to the middle meridian than its near
    // end, within one map unit. Upright ticks on the top and bottom keep their x and pass as well.
    for (const Polyline& tick : linesOf(made->extTicks)) EXPECT_GE(std::abs(tick[1][0]), std::abs(tick[0][0]) - 1);
}

TEST_F(StandardBorder, ARectangularPictureFrameClearsABowedEdge) {
    Chart conical(conic(0, 50, 60), 10e6, box(-20, 45, 20, 64));
    style = {};
    style.setPicFrameDef(edited(style.getPicFrameDef(), [](auto& def) { def.setUseCover(true); }));
    const MadeBorder made(conical, style);
    // The south-west corner takes its x from the corner of the neatline, but its y from the middle
    // of the bottom edge, where the parallel bows lowest, and then lies 12 mm out both ways. Using
    // the corner's own y would let the neatline come too near the frame.
    const Polyline bottom = made->getPicFrame(BOTTOM).front()->getPoints();
    EXPECT_TRUE(isNear(Vector(bottom.front()),
                       Vector(conical.xy(-20, 45).x, conical.xy(0, 45).y) - Vector(1, 1) * conical.mm(12)));
    // The bottom and right pieces both end at the south-east corner and must share that point
    // exactly, or the frame would not close.
    EXPECT_EQ(bottom.back(), made->getPicFrame(RIGHT).front()->getPoints().back());
}

TEST_F(StandardBorder, DicingKeepsInStepWithTheGraticule) {
    style = fullStandardStyle(kMinute / 5);
    style.setGratDef(solidGraticule(10 * kMinute, 10 * kMinute));
    const auto isBar = [&](const MadeBorder& made, double lonMinutes, double latMinutes, Vector out) {
        return distanceToLines(chart.xy(5 + lonMinutes / 60, 43 + latMinutes / 60) + out * chart.mm(1.5),
                               linesOf(made->dicing)) < 1e-3;
    };
    const MadeBorder made(chart, style);
    EXPECT_TRUE(isBar(made, 10.5, 0, {0, -1}) && isBar(made, 10.5, 20, {0, 1})) << "east of a meridian";
    EXPECT_TRUE(isBar(made, 4, 9.5, {-1, 0}) && isBar(made, 36, 9.5, {1, 0})) << "south of a parallel";

    // The switch names the line that the edge follows, not the coordinate counted along it:
    // without LATITUDE the top, which runs along a parallel, loses its bars, and the left edge
    // keeps them.
    style.setDicingDef(edited(style.getDicingDef(), [](auto& def) { def.setPlacement(LATITUDE, false); }));
    const MadeBorder meridiansOnly(chart, style);
    EXPECT_TRUE(meridiansOnly->getDicing(TOP).empty());
    EXPECT_EQ(meridiansOnly->getDicing(LEFT).size(), 11u) << "ten, and the one south of 43 degrees in the corner";
}

TEST_F(StandardBorder, DicingRunsOnIntoTheCornersAsFarAsItsLine) {
    style = fullStandardStyle(kMinute / 5);
    style.setGratDef(solidGraticule(10 * kMinute, 10 * kMinute));
    const MadeBorder made(chart, style);
    // Halfway between each corner and the mitre of the bar line, on the line of each edge: a bar lies there where the
    // interval beyond the corner is a bar, east of a meridian or south of a parallel.
    const struct {
        double lon, lat;
        Vector outward, along;
        bool isBar;
    } cases[] = {
        {5.6, 43, {0, -1}, {1, 0}, true},              // 5 deg 36' to 37', bottom
        {5.6, 43, {1, 0}, {0, -1}, true},              // 42 deg 59' to 43 deg, right
        {5 + 4 / 60.0, 43, {0, -1}, {-1, 0}, false},   // 5 deg 03' to 04', bottom
        {5 + 4 / 60.0, 43, {-1, 0}, {0, -1}, true},    // 42 deg 59' to 43 deg, left
        {5.6, 43 + 20 / 60.0, {0, 1}, {1, 0}, true},   // 5 deg 36' to 37', top
        {5.6, 43 + 20 / 60.0, {1, 0}, {0, 1}, false},  // 43 deg 20' to 21', right
        {5 + 4 / 60.0, 43 + 20 / 60.0, {0, 1}, {-1, 0}, false},
        {5 + 4 / 60.0, 43 + 20 / 60.0, {-1, 0}, {0, 1}, false},
    };
    for (const auto& [lon, lat, outward, along, isBar] : cases) {
        // The corner moved out by the full 1.5 mm and along the edge by half of it, 0.75 mm, which
        // is halfway to the mitre.
        const Vector halfway = chart.xy(lon, lat) + (outward + along * 0.5) * chart.mm(1.5);
        EXPECT_EQ(distanceToLines(halfway, linesOf(made->dicing)) < 1e-3, isBar)
            << "at " << lon << ", " << lat << " toward " << along.x << ", " << along.y;
    }
}

TEST_F(StandardBorder, WithoutAGraticuleEachLineOfTheNeatlineBeginsItsOwnDicing) {
    // A step down in the north-east, and a vertex halfway along the bottom: minutes east of 5 degrees, north of 43.
    const auto at = [](double lonMinutes, double latMinutes) {
        return Point{5 + lonMinutes / 60, 43 + latMinutes / 60};
    };
    Chart stepped(mercator(0, 43 + 10 / 60.0), 50'000,
                  {at(4, 0), at(4, 20), at(21.5, 20), at(21.5, 10.5), at(36, 10.5), at(36, 0), at(20.5, 0)});
    style = fullStandardStyle(kMinute / 5);
    // With no graticule there is no meridian or parallel to keep in step with, so the chequer has
    // to start from the neatline itself.
    style.setGratDef(edited(style.getGratDef(), [](auto& def) { def.enable(false); }));
    const MadeBorder made(stepped, style);
    const auto isBar = [&](double lonMinutes, double latMinutes, Vector outward) {
        const Point on = at(lonMinutes, latMinutes);
        return distanceToLines(stepped.xy(on[0], on[1]) + outward * stepped.mm(1.5), linesOf(made->dicing)) < 1e-3;
    };
    // The top counts westward from each of its two segments' eastern multiples, the right northward from each
    // southern one.
    EXPECT_TRUE(isBar(20.5, 20, {0, 1}) && !isBar(21.25, 20, {0, 1})) << "5 deg 20' to 21' on the upper top";
    EXPECT_TRUE(isBar(35.5, 10.5, {0, 1}) && !isBar(34.5, 10.5, {0, 1})) << "on the lower top";
    // The upper right begins at 10.5 minutes; its first whole minute is 11, so 11 to 12 is a bar
    // and the half minute below it is free. The lower right begins at 0, so 0 to 1 is a bar and 1
    // to 2 is not.
    EXPECT_TRUE(isBar(21.5, 11.5, {1, 0}) && !isBar(21.5, 10.75, {1, 0})) << "43 deg 11' to 12' on the upper right";
    EXPECT_TRUE(isBar(36, 0.5, {1, 0}) && !isBar(36, 1.5, {1, 0})) << "on the lower right";
    // The bottom is one line in two segments, and keeps one chequer from its western end.
    EXPECT_TRUE(isBar(20.25, 0, {0, -1}) && isBar(20.75, 0, {0, -1}) && !isBar(21.5, 0, {0, -1}));
}

TEST_F(StandardBorder, StackedLabelsReadDownwardOnATurnedChart) {
    for (const double angle : {30.0, 120.0, 200.0, 300.0}) {
        Chart turned(mercator(), 50'000, box(5.1, 43, 5.3, 43.2), angle);
        const MadeBorder made(turned, style);
        for (const auto edge : {LEFT, RIGHT}) {
            const LabelList& list = made->getNeatlineLabels(edge, DEGREES);
            size_t stacked = 0;
            for (auto upper = list.begin(); upper != list.end() && std::next(upper) != list.end(); ++upper) {
                // As the host shows the chart, each part of a stack stands below the one before it.
                const Vector down =
                    Reading(**std::next(upper), turned.mm()).centre - Reading(**upper, turned.mm()).centre;
                // Parts more than 10 mm apart belong to labels of different parallels, whose order
                // along the edge says nothing about a stack.
                if (down.length() > turned.mm(10)) continue;
                ++stacked;
                EXPECT_LT(down.turned(toRadians(angle)).y, 0) << angle << " degrees, edge " << edge;
            }
            // Guards against a pass in which no stack was found and nothing was compared.
            EXPECT_GT(stacked, 0u) << angle;
        }
    }
}

TEST_F(StandardBorder, CornerLabelsAreRoundedByTheirRuleAndLieInside) {
    // In minutes the box runs from 20°30.6' to 20°45' east and from 10°30.6' to 10°15.6' south.
    // Outward at the south-west this gives 31' south and 30' east, inward 30' south and 31' east.
    Chart south(mercator(), 50'000, box(20.51, -10.51, 20.75, -10.26));
    const std::tuple<BORDER_ROUND_RULE, BORDER_CORNER, std::string, std::string> cases[] = {
        {ROUND_OUT, SW, "10°31'S", "20°30'E"},     {ROUND_IN, SW, "10°30'S", "20°31'E"},
        {ROUND_NEAREST, SW, "10°30'S", "20°31'E"}, {ROUND_OUT, NE, "10°15'S", "20°45'E"},
        {ROUND_IN, NW, "10°16'S", "20°31'E"},      {ROUND_OUT, SE, "10°31'S", "20°45'E"},
    };
    for (const auto& [rule, corner, lat, lon] : cases) {
        ORVENGeogBorderCornerLabelDef def = style.getCornerLabelDef(corner);
        def.setPrecision(0);
        def.setRoundRule(rule);
        // The definitions set in earlier cases stay in the style, but a case reads only the corner
        // it has just set.
        style.setCornerLabelDef(corner, def);
        const MadeBorder made(south, style);
        const Reading latitude(*made->getCornerLabel(corner, LATITUDE).front(), south.mm());
        const Reading longitude(*made->getCornerLabel(corner, LONGITUDE).front(), south.mm());
        EXPECT_EQ(latitude.text, lat);
        EXPECT_EQ(longitude.text, lon);

        const bool isWest = corner == SW || corner == NW, isSouth = corner == SW || corner == SE;
        const Vector vertex((isWest ? made->minXY : made->maxXY)[0], (isSouth ? made->minXY : made->maxXY)[1]);
        // Takes distances inward from the corner, so one formula serves all four: the signs turn
        // with the side of the chart.
        const auto inside = [&](double x, double y) { return vertex + Vector(isWest ? x : -x, isSouth ? y : -y); };
        // A text begins 5 mm from the corner along its edge, so its centre lies half its length
        // further on. Across the edge it keeps 1 mm clear, and half its height is added for the
        // centre.
        const auto along = [&](const Reading& label) { return south.mm(5) + (label.end - label.start).length() / 2; };
        EXPECT_TRUE(isNear(latitude.centre, inside(along(latitude), south.mm(1) + latitude.height / 2)));
        EXPECT_TRUE(isNear(longitude.centre, inside(south.mm(1) + longitude.height / 2, along(longitude))));
        EXPECT_TRUE(isNear(latitude.direction(), {1, 0}));
        EXPECT_TRUE(isNear(longitude.direction(), {0, isWest ? 1.0 : -1.0}));
    }

    // Built from a system and a scale alone and given to the border directly. The border object is
    // still created; the failure shows only when its geometry is made.
    ORVENMap uncovered(south.system(), 50'000);
    long result = 0;
    EXPECT_EQ(
        ORVENGeogBorder::create(uncovered, south.corners, style, ORVENTextualAttributes(), result)->makeGeometry(),
        110980);
}

TEST_F(StandardBorder, CornerAndPaperSizeTextsReadUprightOnATurnedChartAndKeepTheirBoxes) {
    // Unturned, latitudes read eastward and longitudes up the west edge and down the east one, also where a meridian
    // leans. Turned, a text turns over exactly when it would read leftward: eastward beyond a quarter turn and up to
    // three quarters, upward beyond none and below a half, downward beyond a half and below a whole turn.
    const struct {
        // At 30 degrees a text that reads up the chart points to 120 degrees, leftward, and is
        // turned over; one that reads down points to 300 degrees, rightward, and stays as it is.
        double angle;
        bool east, up, down;
    } turns[] = {{0.0, false, false, false},  {0.1, false, true, false},   {30.0, false, true, false},
                 {90.0, false, true, false},  {90.1, true, true, false},   {100.0, true, true, false},
                 {180.0, true, false, false}, {180.1, true, false, true},  {200.0, true, false, true},
                 {269.9, true, false, true},  {270.0, false, false, true}, {300.0, false, false, true},
                 {359.9, false, false, true}, {-30.0, false, false, true}};
    struct Texts {
        std::vector<Reading> corners, paperSize;
    };
    const auto textsOn = [&](Chart& on) {
        const MadeBorder made(on, style);
        Texts texts;
        for (const auto corner : kFourCorners) {
            for (const auto type : kHemisphereTypes) {
                for (const ORVENName* label : made->getCornerLabel(corner, type))
                    texts.corners.emplace_back(*label, on.mm());
            }
        }
        for (const auto& label : made->getPaperSizeLabelList()) texts.paperSize.emplace_back(*label, on.mm());
        return texts;
    };
    // Sorts a text by its main direction before the turn. Leaning ones on the conic chart thus
    // still count as up, down or east.
    const auto isTurnedOver = [](Vector unturned, const auto& turn) {
        return std::abs(unturned.x) > std::abs(unturned.y) ? turn.east : unturned.y > 0 ? turn.up : turn.down;
    };
    // Down a meridian that leans a degree or two a text reads as well as its neighbours.
    const auto isUpsideDown = [](const Reading& text, double angle) {
        return text.direction().turned(toRadians(angle)).x < -0.1;
    };

    // The last value is the number of paper-size texts: one where top and bottom are equally wide,
    // three where they differ, namely the two widths and the rest.
    const std::tuple<std::string, Polyline, size_t> charts[] = {
        {mercator(0, 43), box(5.1, 43, 5.3, 43.2), 1},
        {mercator(180, 43), box(179.9, 43, -179.9, 43.2), 1},
        {conic(0, -50, -60), box(-2, -55, 2, -53), 3},
    };
    for (const auto& [definition, ring, paperSizeTexts] : charts) {
        Chart upright(definition, 50'000, ring, 0.0);
        const Texts unturned = textsOn(upright);
        // Two texts at each of four corners. The loops below compare lists by index, so the sizes
        // have to agree first.
        ASSERT_EQ(unturned.corners.size(), 8u) << definition;
        ASSERT_EQ(unturned.paperSize.size(), paperSizeTexts) << definition;
        for (const auto& list : {unturned.corners, unturned.paperSize}) {
            for (const Reading& text : list) {
                const Vector way = text.direction();
                // A text that runs across must read eastward, while an upright one may read up or
                // down; either way it must follow its axis closely.
                EXPECT_GT(std::abs(way.x) > std::abs(way.y) ? way.x : std::abs(way.y), 0.99) << text.text;
            }
        }
        for (const auto& turn : turns) {
            Chart turned(definition, 50'000, ring, turn.angle);
            const Texts texts = textsOn(turned);
            ASSERT_EQ(texts.corners.size(), unturned.corners.size());
            ASSERT_EQ(texts.paperSize.size(), unturned.paperSize.size());
            const std::string where = std::to_string(turn.angle) + " degrees on " + definition;
            size_t upsideDown = 0;
            for (const auto& [list, was] :
                 {std::pair(&texts.corners, &unturned.corners), std::pair(&texts.paperSize, &unturned.paperSize)}) {
                for (size_t i = 0; i < list->size(); ++i) {
                    const Reading &text = (*list)[i], &before = (*was)[i];
                    upsideDown += isUpsideDown(text, turn.angle);
                    EXPECT_EQ(text.text, before.text);
                    const double sense = isTurnedOver(before.direction(), turn) ? -1 : 1;
                    EXPECT_TRUE(isNear(text.direction(), before.direction() * sense)) << text.text << ", " << where;
                    // The three parts of a paper size change places along the edge, so that they still read in order.
                    const double along = list->size() == 3 ? (text.centre - before.centre).dot(before.direction()) : 0;
                    EXPECT_TRUE(isNear(text.centre, before.centre + before.direction() * along, turned.mm(0.01)))
                        << text.text << ", " << where;
                }
            }
            EXPECT_EQ(upsideDown, 0u) << where;
            // Since the shift along the edge was allowed above, this makes sure that the rest
            // starts after both widths in its own reading direction.
            if (paperSizeTexts == 3) {
                const Reading &upper = texts.paperSize[0], &lower = texts.paperSize[1], &rest = texts.paperSize[2];
                for (const Reading* width : {&upper, &lower})
                    EXPECT_GT((rest.start - width->end).dot(rest.direction()), -turned.mm(0.01))
                        << width->text << ", " << where;
            }
        }
    }
}

TEST_F(StandardBorder, OverTheDateLineACornersLabelsAreWrittenInTheFontOfTheCornerTheyStandAt) {
    // Only the south-west definition is switched on; over the date line its texts stand at the south-east corner.
    Chart over(conic(180, 50, 60), 8e6, box(170, 50, -170, 60));
    for (const auto corner : kFourCorners) {
        // Each definition has switches for the corners and a font of its own. Only the south-east
        // one has size 4, so the size of a text tells which definition supplied its font.
        style.setCornerLabelDef(corner, edited(style.getCornerLabelDef(corner), [&](auto& def) {
                                    def.disableAllCorners();
                                    if (corner == SW) def.enableCorner(SW);
                                    ORVENFont2 font = def.getFont(DEGREES);
                                    font.setSize(corner == SE ? 4.0 : 2.0);
                                    def.setFont(DEGREES, font);
                                }));
    }
    const MadeBorder made(over, style);
    ASSERT_EQ(made.status, 0);
    for (const auto corner : kFourCorners) {
        for (const auto type : kHemisphereTypes) {
            const LabelList& labels = made->getCornerLabel(corner, type);
            // Two things must hold at once: the texts move to the south-east, and the corner named
            // by the enabled definition stays empty.
            ASSERT_EQ(labels.size(), corner == SE ? 1u : 0u);
            for (const ORVENName* label : labels) EXPECT_EQ(label->getText().getFont(0).getSize(), 4.0);
        }
    }
}

TEST_F(StandardBorder, ThePaperSizeLabelGivesTheNeatlinesSize) {
    // On the equator of Mercator a degree of longitude is 111,319.49 m and the first of latitude 110,579.97 m.
    Chart square(mercator(), 200'000, box(0, 0, 1, 1));
    const auto labelsOn = [&](Chart& on) {
        std::vector<Reading> labels;
        const MadeBorder made(on, style);
        for (const auto& label : made->getPaperSizeLabelList()) labels.emplace_back(*label, on.mm());
        return labels;
    };
    // At 1:200,000 the width is 111,319.49 / 200 = 556.6 mm and the height 110,579.97 / 200 =
    // 552.9 mm. Divided by 25.4 they give the 21.9 and 21.8 inches below.
    EXPECT_EQ(labelsOn(square).at(0).text, "(556.6 X 552.9mm)");
    // The lambda refers to the fixture's style, so the next call sees the new unit, which then
    // stays in force for the conic chart too.
    style.setPaperSizeLabel(edited(style.getPaperSizeLabel(), [](auto& def) { def.setUnit(CPaperSizeLabel::INCHES); }));
    EXPECT_EQ(labelsOn(square).at(0).text, "(21.9 X 21.8\")");

    Chart conical(conic(0, 50, 60), 1e6, box(-2, 53, 2, 55));
    for (const auto corner : kFourCorners) {
        for (const auto orientation : {CPaperSizeLabel::HORIZONTAL, CPaperSizeLabel::VERTICAL}) {
            CPaperSizeLabel def = style.getPaperSizeLabel();
            def.setLocation(corner);
            def.setOrientation(orientation);
            style.setPaperSizeLabel(def);
            const auto labels = labelsOn(conical);
            ASSERT_EQ(labels.size(), 3u);
            EXPECT_TRUE(labels[2].text.starts_with(" X "));
            // Both widths end close to where the rest begins: about 0.7 mm before it, with 1 mm of
            // tolerance for texts of unequal length.
            for (const size_t width : {0, 1}) {
                EXPECT_NEAR((labels[2].start - labels[width].end).dot(labels[2].direction()), conical.mm(0.7),
                            conical.mm(1))
                    << "the rest follows the widths";
            }
        }
    }

    // Widths of about 103 and 98 mm, whose texts differ in length: the rest follows the wider text.
    Chart uneven(conic(0, 50, 60), 2.6e6, box(-2, 53, 2, 55));
    for (const auto corner : kFourCorners) {
        CPaperSizeLabel def = style.getPaperSizeLabel();
        def.setLocation(corner);
        def.setOrientation(CPaperSizeLabel::HORIZONTAL);
        // Sets back the inches chosen earlier. In millimetres one width has three digits before
        // the point and the other two, which makes the texts differ in length.
        def.setUnit(CPaperSizeLabel::MILLIMETERS);
        style.setPaperSizeLabel(def);
        const auto labels = labelsOn(uneven);
        ASSERT_EQ(labels.size(), 3u);
        std::array<double, 2> gaps{};
        for (const size_t width : {0, 1})
            gaps[width] = (labels[2].start - labels[width].end).dot(labels[2].direction());
        EXPECT_NE(labels[0].text.size(), labels[1].text.size()) << labels[0].text << " " << labels[1].text;
        // The smaller gap belongs to the longer text. If the rest were placed after the shorter
        // one, it would run into the longer and this gap would fall below the tolerance.
        EXPECT_NEAR(std::min(gaps[0], gaps[1]), uneven.mm(0.7), uneven.mm(1)) << corner;
    }
}

}  // namespace
