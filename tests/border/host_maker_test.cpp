// A host's own maker, written with the base maker's published names alone.
#include "orven/border/arctic_maker.h"
#include "orven/border/standard_maker.h"
#include "orven/border/strip_maker.h"
#include "tests/support/borders.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

class HostMaker : public ORVENGeogBorderGeomMaker {
public:
    // The base constructor takes the data set alone. Corners and style enter through reSetup,
    // whose result becomes the maker's status, so isOk tells whether they were accepted.
    HostMaker(const ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& style)
        : ORVENGeogBorderGeomMaker(dataSet) {
        setStatus(reSetup(corners, style));
    }

    // Uses the implicit copy constructor, so a copy holds just what the base class lets its own
    // copy keep.
    ORVENType<ORVENGeogBorderGeomMaker> newCopy() const override { return std::make_unique<HostMaker>(*this); }
    // A stand-alone minimum: it reports success and returns no geometry, because these tests read
    // the maker's inherited state and never ask it for a border.
    ORVENType<ORVENGeogBorderGeometry> make(long& status) override {
        status = 0;
        return nullptr;
    }

    // A copy by value of the inherited protected members, so that a test can compare them from
    // outside the class.
    struct State {
        double minX, maxX, minY, maxY, minLat, maxLat, minLon, maxLon, mapAngle;
        std::array<Vector, 4> corners;
        Polyline neatlineXY, neatlineLonLat;
        ORVENArray<NEATLINE_ORIENTATION> neatXYOrient, neatLonLatOrient;
        ORVENArray<BORDER_EDGE> neatEdges;
        ORVENArray<ORVENArray<long>> indexEdges, indexCorners, inOutCorners;
        ORVEN::ROTATE_DIR direction;
        bool hasGeogCoord;
    };

    State state() const {
        // The values are matched to State by position, so this list must keep the order of its
        // declaration. The corners stay empty here and are filled below, because the maker holds
        // their x and y in separate arrays.
        State read{minX,         maxX,
                   minY,         maxY,
                   minLat,       maxLat,
                   minLon,       maxLon,
                   mapAngle,     {},
                   neatlineXY,   neatlineLonLat,
                   neatXYOrient, neatLonLatOrient,
                   neatEdges,    indexEdges,
                   indexCorners, inOutCorners,
                   direction,    geogCoord != nullptr};
        for (const auto corner : {SW, NW, NE, SE}) read.corners[corner] = {cornerX[corner], cornerY[corner]};
        return read;
    }

    /// A corner back in degrees, through the maker's own coordinate.
    Vector lonLatOf(BORDER_CORNER corner) const {
        // The method is const, yet this overwrites the position held by the maker's coordinate
        // object, since only the pointer to it is const here.
        geogCoord->setXY(cornerX[corner], cornerY[corner]);
        double lat = 0, lon = 0;
        geogCoord->getLatLon(lat, lon);
        return {lon, lat};
    }
};

/// The side of the chart that a segment of a clockwise ring along parallels and meridians lies on, from its ends.
BORDER_EDGE sideOf(const Point& from, const Point& to) {
    // In a clockwise ring the left side runs north and the right side south. For the parallels the
    // difference is brought into half a turn either way: from 175 to -175 it is -350, which
    // becomes +10, so the segment runs east and is the top.
    if (std::abs(from[0] - to[0]) < 1e-9) return to[1] > from[1] ? LEFT : RIGHT;
    // Eastward, the short way round, is the top.
    return std::remainder(to[0] - from[0], 360.0) > 0 ? TOP : BOTTOM;
}

// Limits are in degrees, and a west greater than the east means a chart over the date line. The
// name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct Case {
    const char* name;
    std::string definition;
    double west, south, east, north;
};

class HostMakers : public testing::TestWithParam<Case> {};

TEST_P(HostMakers, ReadTheChartThatReSetupTookFromTheCorners) {
    const Case& c = GetParam();
    Chart chart(c.definition, 50'000, box(c.west, c.south, c.east, c.north));
    const HostMaker maker(chart.map, chart.corners, ORVENGeogStandardBorderStyle());
    // The state read next has meaning only after a successful reSetup, so a failure ends the test
    // here.
    ASSERT_TRUE(maker.isOk());
    const HostMaker::State state = maker.state();

    // Over the date line the western limit is the greater.
    EXPECT_NEAR(state.minLon, c.west, 1e-9);
    EXPECT_NEAR(state.maxLon, c.east, 1e-9);
    EXPECT_NEAR(state.minLat, c.south, 1e-9);
    EXPECT_NEAR(state.maxLat, c.north, 1e-9);

    const Vector southWest = chart.xy(c.west, c.south), northEast = chart.xy(c.east, c.north);
    const Vector northWest = chart.xy(c.west, c.north), southEast = chart.xy(c.east, c.south);
    EXPECT_TRUE(isNear(state.corners[SW], southWest, 1e-6));
    EXPECT_TRUE(isNear(state.corners[NW], northWest, 1e-6));
    EXPECT_TRUE(isNear(state.corners[NE], northEast, 1e-6));
    EXPECT_TRUE(isNear(state.corners[SE], southEast, 1e-6));
    // On these Mercator charts meridians and parallels are straight and upright, so two opposite
    // corners give all four limits. On a conic chart, with its bowed parallels, they would not.
    EXPECT_NEAR(state.minX, southWest.x, 1e-6);
    EXPECT_NEAR(state.maxX, northEast.x, 1e-6);
    EXPECT_NEAR(state.minY, southWest.y, 1e-6);
    EXPECT_NEAR(state.maxY, northEast.y, 1e-6);
    double lowX = 0, lowY = 0, highX = 0, highY = 0;
    maker.getNeatlineMinMaxXY(lowX, lowY, highX, highY);
    // Compared exactly, not within a tolerance: the getter has to hand out the stored limits
    // themselves, the two minima before the two maxima.
    EXPECT_EQ(std::tie(lowX, lowY, highX, highY), std::tie(state.minX, state.minY, state.maxX, state.maxY));
    ASSERT_TRUE(state.hasGeogCoord);
    EXPECT_TRUE(isNear(maker.lonLatOf(NE), {c.east, c.north}, 1e-9));

    // The rings close, and each of their four segments follows one side of the chart.
    ASSERT_EQ(state.neatlineLonLat.size(), 5u);
    ASSERT_EQ(state.neatlineXY.size(), 5u);
    EXPECT_EQ(state.neatlineLonLat.front(), state.neatlineLonLat.back());
    EXPECT_EQ(state.neatlineXY.front(), state.neatlineXY.back());
    ASSERT_EQ(state.neatEdges.size(), 4u);
    ASSERT_EQ(state.indexEdges.size(), 5u);
    std::vector<BORDER_EDGE> sides;
    for (size_t i = 0; i + 1 < state.neatlineLonLat.size(); ++i) {
        const Point& from = state.neatlineLonLat[i];
        const Point& to = state.neatlineLonLat[i + 1];
        const BORDER_EDGE side = sideOf(from, to);
        sides.push_back(side);
        EXPECT_TRUE(isNear(Vector{state.neatlineXY[i][0], state.neatlineXY[i][1]}, chart.xy(from[0], from[1]), 1e-6));
        const NEATLINE_ORIENTATION along = side == LEFT || side == RIGHT ? ALONG_MERIDIAN : ALONG_PARALLEL;
        EXPECT_EQ(state.neatXYOrient[i], along) << i;
        EXPECT_EQ(state.neatLonLatOrient[i], along) << i;
        // neatEdges leads from a segment to its edge and indexEdges from an edge to its segments;
        // the two must agree. The outer index is the edge's value, not a segment number.
        const ORVENArray<long>& ofEdge = state.indexEdges[state.neatEdges[i]];
        EXPECT_NE(std::find(ofEdge.begin(), ofEdge.end(), static_cast<long>(i)), ofEdge.end()) << i;
    }
    // Over the date line the corners number the western and eastern sides the other way round.
    std::vector<BORDER_EDGE> numbered = sides;
    if (c.west > c.east) {
        // With limits 175 and -175, the side at 175 runs north, so sideOf calls it the left, while
        // the maker files it under the right. Top and bottom keep their names.
        for (BORDER_EDGE& side : numbered) side = side == LEFT ? RIGHT : side == RIGHT ? LEFT : side;
    }
    EXPECT_EQ(std::vector<BORDER_EDGE>(state.neatEdges.begin(), state.neatEdges.end()), numbered);
    EXPECT_EQ(state.direction, ORVEN::CLOCKWISE);
    EXPECT_EQ(state.mapAngle, 0.0);
    EXPECT_EQ(state.indexCorners, chart.corners.getIndexCorners());
    EXPECT_EQ(state.inOutCorners, chart.corners.getInOutCorners());

    // A copy keeps the limits and corners, and has its neatline only after its own reSetup.
    const ORVENType<ORVENGeogBorderGeomMaker> copy = maker.newCopy();
    // The downcast is sound because HostMaker's newCopy creates a HostMaker.
    const HostMaker::State copied = static_cast<const HostMaker&>(*copy).state();
    EXPECT_EQ(std::tie(copied.minLon, copied.maxLat, copied.maxX), std::tie(state.minLon, state.maxLat, state.maxX));
    EXPECT_EQ(copied.corners, state.corners);
    EXPECT_TRUE(copied.neatlineXY.empty() && copied.neatEdges.empty() && copied.indexEdges.empty());
    EXPECT_TRUE(copied.hasGeogCoord);
}

// Both charts use the same scale. The second reaches from 175 to -175 degrees, so it is the one
// that takes the branch with the sides exchanged.
INSTANTIATE_TEST_SUITE_P(Charts, HostMakers,
                         testing::Values(Case{"Mercator", mercator(), 5 + 4 / 60.0, 43, 5 + 36 / 60.0, 43 + 20 / 60.0},
                                         Case{"OverTheDateLine", mercator(180), 175, -20, -175, -10}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Hosts' makers of each kind, which read the style as their kind sees it.
struct HostStandardMaker : ORVENGeogStandardBorderGeomMaker {
    using ORVENGeogStandardBorderGeomMaker::ORVENGeogStandardBorderGeomMaker;
    // Inheriting constructors does not bring in the base's copy constructor, so the copying that
    // the test below relies on is declared here.
    HostStandardMaker(const HostStandardMaker&) = default;
    // Returned as the common base type, so one check can compare the address for all three kinds.
    const ORVENGeogBorderStyle* seen() const { return standardStyle; }
};
struct HostStripMaker : ORVENGeogStripBorderGeomMaker {
    using ORVENGeogStripBorderGeomMaker::ORVENGeogStripBorderGeomMaker;
    HostStripMaker(const HostStripMaker&) = default;
    const ORVENGeogBorderStyle* seen() const { return stripStyle; }
};
struct HostArcticMaker : ORVENGeogArcticBorderGeomMaker {
    using ORVENGeogArcticBorderGeomMaker::ORVENGeogArcticBorderGeomMaker;
    HostArcticMaker(const HostArcticMaker&) = default;
    const ORVENGeogBorderStyle* seen() const { return arcticStyle; }
};

TEST(HostMakersOfEachKind, SeeTheirStyleAsItsKindAfterReSetupAndNoneInACopy) {
    Chart chart = harbour();
    // The second argument is a null pointer that is never followed; it only carries the maker's
    // type into the generic lambda.
    const auto check = [&](auto style, auto* kind) {
        using Maker = std::remove_pointer_t<decltype(kind)>;
        const Maker maker(chart.map, chart.corners, style);
        ASSERT_TRUE(maker.isOk());
        // The addresses are equal, so the maker refers to the caller's style and does not copy it.
        // Here the style is the lambda's own parameter, which outlives the maker.
        EXPECT_EQ(maker.seen(), &style);
        EXPECT_EQ(Maker(maker).seen(), nullptr) << "the copy's style is the other maker's feature's";
    };
    check(ORVENGeogStandardBorderStyle(), static_cast<HostStandardMaker*>(nullptr));
    check(ORVENGeogStripBorderStyle(), static_cast<HostStripMaker*>(nullptr));
    check(ORVENGeogArcticBorderStyle(), static_cast<HostArcticMaker*>(nullptr));
}

}  // namespace

namespace {

// A maker's status is that of its construction and, for a standard maker, of each later reSetup that fails; the strip
// and arctic makers' later reSetup only returns its own.
template <class Kind, class Style>
void checkStatusOfKind(const Style& style, const ORVENGeogBorderStyle& otherKind, bool recordsLaterFailures) {
    Chart chart = harbour();
    const ORVENBorderCorners none;
    Kind made(chart.map, chart.corners, style);
    // A failed assertion leaves this helper only, so the calls for the other kinds still run.
    ASSERT_TRUE(made.isOk());
    // A style of the wrong kind gives -1 and missing corners 110753. Two different failures in a
    // row show whether the stored status follows the latest one or stays as construction left it.
    EXPECT_EQ(made.reSetup(chart.corners, otherKind), -1);
    EXPECT_EQ(made.getStatus(), recordsLaterFailures ? -1 : 0);
    EXPECT_EQ(made.reSetup(none, style), 110753);
    EXPECT_EQ(made.getStatus(), recordsLaterFailures ? 110753 : 0);
    // Unlike the neatline, the status goes along into a copy, whether it is zero or a failure.
    EXPECT_EQ(made.newCopy()->getStatus(), made.getStatus());
    ASSERT_EQ(made.reSetup(chart.corners, style), 0);
    EXPECT_EQ(made.getStatus(), recordsLaterFailures ? 110753 : 0) << "a later success clears nothing";

    const Kind failed(chart.map, none, style);
    EXPECT_EQ(failed.getStatus(), 110753);
    // reSetup can be called on a const maker, so constness does not mean that its corners and
    // style are fixed.
    ASSERT_EQ(failed.reSetup(chart.corners, style), 0);
    EXPECT_EQ(failed.getStatus(), 110753) << "a later success does not clear the construction's status";
    EXPECT_EQ(failed.newCopy()->getStatus(), 110753);

    // The copy is of the same kind and, once it has the chart, makes what its source makes.
    const ORVENType<ORVENGeogBorderGeomMaker> copy = made.newCopy();
    // newCopy returns the base type, so a runtime check is needed to show that the kind was kept.
    ASSERT_NE(dynamic_cast<const Kind*>(copy.get()), nullptr);
    EXPECT_FALSE(copy->isSetUp());
    ASSERT_EQ(copy->reSetup(chart.corners, style), 0);
    // Both start from a value other than success, so the zeros expected below must have been
    // written by make.
    long status = -1, copyStatus = -1;
    const ORVENType<ORVENGeogBorderGeometry> source = made.make(status);
    const ORVENType<ORVENGeogBorderGeometry> copied = copy->make(copyStatus);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(copyStatus, 0);
    // Without this, two empty frames would pass as equal in the next comparison.
    EXPECT_FALSE(linesOf(source->picFrame).empty());
    EXPECT_EQ(linesOf(copied->picFrame), linesOf(source->picFrame));
}

TEST(MakersOfEachKind, RecordTheStatusOfTheReSetupThatTheyAreMadeWithAndTheStandardOneEachLaterFailure) {
    // Each kind is offered a foreign style from one of the other two: strip to standard, arctic to
    // strip, standard to arctic.
    checkStatusOfKind<ORVENGeogStandardBorderGeomMaker>(ORVENGeogStandardBorderStyle(), ORVENGeogStripBorderStyle(),
                                                        true);
    checkStatusOfKind<ORVENGeogStripBorderGeomMaker>(ORVENGeogStripBorderStyle(), ORVENGeogArcticBorderStyle(), false);
    checkStatusOfKind<ORVENGeogArcticBorderGeomMaker>(ORVENGeogArcticBorderStyle(), ORVENGeogStandardBorderStyle(),
                                                      false);
}

}  // namespace
