/*
 * Builds scale bars on small test charts and checks the geometry, labels and status codes that
 * come back. Most tests change a few fields of a settings object, have it create a bar on the
 * chart's map, and compare the bar's lines, tick feet and label positions with values worked out
 * by hand. Others go on to call setters on a finished bar, to see which parts move and which stay.
 * The remaining tests cover arithmetic, copying, captions and a sliding bar, which holds values
 * but has no lines. Distances along the bar are in data-set units, while heights are multiples of
 * one paper millimetre.
 */
#include "orven/model/walk.h"
#include "tests/scalebar/bars.h"

using namespace orven;
using namespace orven::test;

namespace {

/// One ground metre is one data-set unit here, at the scaling latitude 0.
class RegularBars : public testing::Test {
protected:
    // The box is symmetric about 0, 0 and the bars come out centred on x = 0, so a 6000-unit bar
    // runs from -3000 to 3000. At 1:50,000 one paper millimetre is 50 units. GoogleTest builds a
    // fresh fixture for each test, so changes to the settings don't carry over.
    Chart chart{mercator(), 50'000, box(-0.1, -0.1, 0.1, 0.1)};
    RegularBar settings;
};

// Multiplies instead of adding up, so rounding errors don't accumulate. For example, steps(-3000,
// 100, 11) runs from -3000 to -2000 with both ends included.
std::vector<double> steps(double first, double step, int count) {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) values.push_back(first + i * step);
    return values;
}

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    // A size mismatch has to stop here, or the loop could read past the end of expected. The fatal
    // assertion leaves only this helper; the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "at " << i;
}

std::vector<double> xOf(const Polyline& points) {
    std::vector<double> xs;
    for (const Point& point : points) xs.push_back(point[0]);
    return xs;
}

// The zero is where the sections meet, not the bar's middle: with 1000 of minor section on the
// left, it lies at -3000 + 1000 = -2000. The left section owns the tick and label at the zero, so
// the right one starts one spacing further on, here at -1000.
TEST_F(RegularBars, LaysOutItsSectionsAroundTheZero) {
    const auto bar = settings.create(chart.map);
    EXPECT_NEAR(bar->getLength(), 6000, 1e-6);
    expectNear(feetOf(bar->getMinorGeom()), steps(-3000, 100, 11));
    expectNear(feetOf(bar->getMajorGeom()), steps(-1000, 1000, 5));
    // Labels count outward from the zero, so the left section's run from right to left. The extra
    // 0.0001 is a hundred times expectNear's tolerance, so it is part of the expected value and
    // not slack.
    expectNear(bar->getMinorLabels(), {0, 1000.0001});
    expectNear(xOf(bar->getMinorLabelsPos()), {-2000, -3000});
    expectNear(bar->getMajorLabels(), {5000});
    expectNear(xOf(bar->getMajorLabelsPos()), {3000});

    // With the sections swapped, the zero moves to -3000 + 5000 = 2000. The major section is now
    // on the left, so it takes over the zero and the extra 0.0001.
    settings.minorPosition = false;
    const auto mirrored = settings.create(chart.map);
    expectNear(feetOf(mirrored->getMajorGeom()), steps(-3000, 1000, 5));
    expectNear(feetOf(mirrored->getMinorGeom()), steps(2000, 100, 11));
    expectNear(mirrored->getMajorLabels(), {0, 5000.0001});
    expectNear(xOf(mirrored->getMajorLabelsPos()), {2000, -3000});
    expectNear(mirrored->getMinorLabels(), {1000});
    expectNear(xOf(mirrored->getMinorLabelsPos()), {3000});
}

TEST_F(RegularBars, StandsBetweenItsLinesWithTicksOnTheLowerOne) {
    const auto bar = settings.create(chart.map);
    const double mm = chart.mm();
    const ORVENScaleBar::Lines& lines = bar->getHorizontalGeom();
    EXPECT_TRUE(isNear(lines[0], {{-3000, -mm}, {3000, -mm}}));
    EXPECT_TRUE(isNear(lines[1], {{-3000, mm}, {3000, mm}}));
    // A tick's first point is its foot on the lower line and its second is the tip, here 1 mm
    // higher at y = 0.
    EXPECT_TRUE(isNear(bar->getMinorGeom()[0], {{-3000, -mm}, {-3000, -mm + 1.0 * mm}}));
    EXPECT_NEAR(bar->getMajorLabelsPos()[0][1], 2 * mm, 1e-6) << "one millimetre above the upper line";
    EXPECT_TRUE(isNear(bar->getScaleBarUnits().getUnitsPos(), {{-3000 - 8 * mm, 2 * mm}, {3000 + 8 * mm, 2 * mm}}));
    EXPECT_TRUE(isNear(bar->getCaptionLabelsPos(), {{0, 6 * mm}, {0, -6 * mm}}));

    const ORVENCover& cover = *bar->getCover();
    // The cover spans the lines and ticks only; the labels at 2 mm and the captions at 6 mm lie
    // outside it.
    EXPECT_NEAR(cover.getMinY(), -mm, 1e-6);
    EXPECT_NEAR(cover.getMaxY(), mm, 1e-6);
    EXPECT_EQ(chart.map.getObjects().back(), bar.get());
}

// Long ticks are counted from the zero at -2000, not from the bar's end. With a spacing of 2000
// the major section has them at 0 and 2000; the one at the zero belongs to the minor section.
TEST_F(RegularBars, MakesTicksLongAtMultiplesOfTheLongSpacingFromTheZero) {
    settings.minor.setLongTickSpacing(500);
    settings.major.setLongTickSpacing(2000);
    const auto bar = settings.create(chart.map);
    const auto longFeet = [&](const ORVENScaleBar::Lines& ticks) {
        std::vector<double> feet;
        for (const Polyline& tick : ticks) {
            // Short ticks are 1 mm long, so a threshold of 1.2 mm picks out the long ones without
            // depending on their exact length.
            if (tick[1][1] - tick[0][1] > 1.2 * chart.mm()) feet.push_back(tick[0][0]);
        }
        return feet;
    };
    expectNear(longFeet(bar->getMinorGeom()), {-3000, -2500, -2000});
    expectNear(longFeet(bar->getMajorGeom()), {0, 2000});
}

TEST_F(RegularBars, TakesTheFinerOfItsTwoSpacingsAndCountsNegativeOnesAsNone) {
    settings.minor.setTickSpacing(0);
    settings.minor.setLongTickSpacing(250);
    settings.major.setTickSpacing(0);
    const auto bar = settings.create(chart.map);
    // The long spacing alone is enough to place ticks: 1000 / 250 gives 4 intervals and so 5 feet.
    expectNear(feetOf(bar->getMinorGeom()), steps(-3000, 250, 5));
    EXPECT_TRUE(bar->getMajorGeom().empty());

    settings.minor = section(ORVENScaleBarSection::MINOR, 1000, -100, -1000, -10);
    settings.major = section(ORVENScaleBarSection::MAJOR, 5000, -1000, -5000);
    const auto negative = settings.create(chart.map);
    // Without a usable spacing the minor section on the left still keeps the tick at its outer end
    // and the label at the zero, while the major section has no ticks at all.
    expectNear(feetOf(negative->getMinorGeom()), {-3000});
    EXPECT_TRUE(negative->getMajorGeom().empty());
    expectNear(negative->getMinorLabels(), {0});
}

// The limit applies to ticks and labels separately: 1000 / 1e-4 asks for ten million positions in
// the first case as ticks and in the second as labels. The 1e300 case has a count far beyond any
// integer type.
TEST_F(RegularBars, RefusesMoreTicksOrLabelsThanTheLimit) {
    for (const auto& tooFine :
         {section(ORVENScaleBarSection::MINOR, 1000, 1e-4, 1000), section(ORVENScaleBarSection::MINOR, 1000, 100, 1e-4),
          section(ORVENScaleBarSection::MINOR, 1e300, 1, 1e300)}) {
        settings.minor = tooFine;
        long status = 0;
        EXPECT_FALSE(settings.create(chart.map, status));
        EXPECT_EQ(status, status::kTooManyPositions);
    }
    settings.minor = section(ORVENScaleBarSection::MINOR, 1000, 100, 1000);
    const auto bar = settings.create(chart.map);
    EXPECT_EQ(bar->setMinorSpacing(0), 0);
    // getMajor's result is copied here, so the new spacing reaches the bar only through setMajor.
    // The refusal is then read from setMajorLength, although the length it passes is the usual
    // 5000.
    ORVENScaleBarSection major = bar->getMajor();
    major.setTickSpacing(1e-5);
    bar->setMajor(major);
    EXPECT_EQ(bar->setMajorLength(5000), status::kTooManyPositions);
}

/// A bar's drawn length is its ground length at the chart's scale, times the Mercator scale factor at its scaling
/// latitude over that at the chart's true latitude.
TEST(TrueLength, HoldsOnMercatorAtTheScalingLatitudeInEveryUnit) {
    const double trueLatitude = 43 + 10 / 60.0;
    Chart chart(mercator(5, trueLatitude), 50'000, box(5, 43, 5.5, 43.3));
    // f is the ellipsoid's flattening and e2 its squared eccentricity. parallelRadius leaves out
    // the semi-major axis, which would cancel in the ratio below.
    const double f = 1 / 298.257223563, e2 = f * (2 - f);
    const auto parallelRadius = [&](double latitude) {
        const double phi = toRadians(latitude);
        return std::cos(phi) / std::sqrt(1 - e2 * std::sin(phi) * std::sin(phi));
    };

    RegularBar settings;
    settings.major = section(ORVENScaleBarSection::MAJOR, 2, 0.5, 1);
    settings.minor = section(ORVENScaleBarSection::MINOR, 1, 0.1, 0.5);
    const struct {
        const char* unit;
        double metres;
    } units[] = {{"m", 1}, {"km", 1000}, {"nm", 1852}, {"mi", 1609.344}, {"ft", 0.3048}};
    for (const auto& [unit, metres] : units) {
        for (const double latitude : {trueLatitude, 0.0, 43.0, 60.0, -75.0}) {
            settings.units = unitsIn(unit);
            settings.scalingLatitude = latitude;
            const auto bar = settings.create(chart.map);
            const double drawnMM = bar->getLength() / chart.mm();
            // The sections add up to 3 units. In kilometres that is 3 * 1000 * 1000 / 50,000 = 60
            // mm on the ground scale, and at latitude 60 the factor of about 1.457 makes it about
            // 87.4 mm.
            const double groundMM = 3 * metres * 1000 / 50'000;
            const double factor = parallelRadius(trueLatitude) / parallelRadius(latitude);
            EXPECT_NEAR(drawnMM / (groundMM * factor), 1.0, 1e-6) << unit << " at " << latitude;
            // The scaling longitude is the middle of the box, halfway between 5 and 5.5.
            EXPECT_NEAR(bar->getScalingLongitude(), 5.25, 1e-9);
        }
    }
}

// The Mercator scale factor grows without bound toward the poles, so latitudes of 90 or beyond,
// and NaN, are refused there, while 89.9 still works. The conic chart doesn't use the factor, so
// even 90 gives the plain 120 mm.
TEST(TrueLength, IsTheGroundLengthOffMercatorAndRefusesThePoleOnIt) {
    Chart conical(conic(5, 40, 46), 50'000, box(5, 43, 5.5, 43.3));
    RegularBar settings;
    settings.scalingLatitude = 90;
    EXPECT_NEAR(settings.create(conical.map)->getLength() / conical.mm(), 6000 * 1000 / 50'000.0, 1e-9);

    Chart chart(mercator(5, 43), 50'000, box(5, 43, 5.5, 43.3));
    for (const double pole : {90.0, -90.0, 90.5, std::nan("")}) {
        settings.scalingLatitude = pole;
        long status = 0;
        EXPECT_FALSE(settings.create(chart.map, status)) << pole;
        EXPECT_EQ(status, status::kBadScalingLatitude) << pole;
    }
    for (const double nearThePole : {89.9, -89.9}) {
        settings.scalingLatitude = nearThePole;
        long status = -1;
        EXPECT_TRUE(settings.create(chart.map, status)) << nearThePole;
        EXPECT_EQ(status, 0) << nearThePole;
    }
    settings.scalingLatitude = 43;
    const auto bar = settings.create(chart.map);
    const double length = bar->getLength();
    // A refused latitude must leave the bar as it was, with both the old latitude and the old
    // length.
    EXPECT_EQ(bar->setScalingLatitude(90, nullptr), status::kBadScalingLatitude);
    EXPECT_EQ(bar->getScalingLatitude(), 43);
    EXPECT_EQ(bar->getLength(), length);
    EXPECT_EQ(bar->setScalingLatitude(60, nullptr), 0);
    // Going from 43 to 60 lengthens the bar by roughly cos 43 / cos 60, about 1.46.
    EXPECT_GT(bar->getLength(), 1.4 * length);
}

// Ticks stand on the line away from the labels and point toward them, so BOTTOM hangs them from
// the upper line. NONE is refused, and setting the present side again succeeds. Turning back must
// restore exactly the same coordinates, hence the comparison without a tolerance.
TEST_F(RegularBars, TurnsItsTicksTowardTheLabelsAndBack) {
    const auto bar = settings.create(chart.map);
    const ORVENScaleBar::Lines ticks = bar->getMinorGeom();
    const Polyline labels = bar->getMajorLabelsPos();
    EXPECT_EQ(bar->setLabelSide(ORVENScaleBar::NONE), status::kBadLabelSide);
    EXPECT_EQ(bar->setLabelSide(ORVENScaleBar::TOP), 0);
    ASSERT_EQ(bar->setLabelSide(ORVENScaleBar::BOTTOM), 0);
    const double mm = chart.mm();
    EXPECT_TRUE(isNear(bar->getMinorGeom()[0], {{-3000, mm}, {-3000, 0}}));
    EXPECT_NEAR(bar->getMajorLabelsPos()[0][1], -2 * mm, 1e-6);
    EXPECT_NEAR(bar->getScaleBarUnits().getUnitsPos()[1][1], -2 * mm, 1e-6);
    ASSERT_EQ(bar->setLabelSide(ORVENScaleBar::TOP), 0);
    EXPECT_EQ(bar->getMinorGeom(), ticks);
    EXPECT_EQ(bar->getMajorLabelsPos(), labels);
}

// Going from 2 to 4 mm moves each line out by 1 mm, and the labels, units and captions shift by
// the same 1 mm to keep their distance from the line.
TEST_F(RegularBars, WidensAboutItsMiddle) {
    const auto bar = settings.create(chart.map);
    const double mm = chart.mm();
    EXPECT_EQ(bar->setWidth(2.0), 0);
    ASSERT_EQ(bar->setWidth(4.0), 0);
    EXPECT_NEAR(bar->getHorizontalGeom()[0][1][1], -2 * mm, 1e-6);
    EXPECT_NEAR(bar->getHorizontalGeom()[1][0][1], 2 * mm, 1e-6);
    EXPECT_NEAR(bar->getMajorLabelsPos()[0][1], 3 * mm, 1e-6);
    EXPECT_NEAR(bar->getScaleBarUnits().getUnitsPos()[0][1], 3 * mm, 1e-6);
    EXPECT_NEAR(bar->getMinorGeom()[0][0][1], -2 * mm, 1e-6);
    EXPECT_NEAR(bar->getCaptionLabelsPos()[0][1], 7 * mm, 1e-6);
    EXPECT_NEAR(bar->getCover()->getMinY(), -2 * mm, 1e-6);

    ASSERT_EQ(bar->setLabelYOffset(3.0), 0);
    // The label offset is measured from the upper line, now at 2 mm, so 2 + 3 gives 5 mm.
    EXPECT_NEAR(bar->getMajorLabelsPos()[0][1], 5 * mm, 1e-6);
}

// With long ticks every 500, tick 0 at -3000 is long and tick 1 at -2900 is short, so the two show
// which length has changed. The 3 mm ticks rise above the upper line and so set the top of the
// cover.
TEST_F(RegularBars, MovesOnlyTheTicksOfTheLengthThatChanges) {
    settings.minor.setLongTickSpacing(500);
    settings.longTick = 3.0;
    const auto bar = settings.create(chart.map);
    const double mm = chart.mm(), foot = -mm;
    const double coverTop = bar->getCover()->getMaxY();
    EXPECT_NEAR(coverTop, foot + 3 * mm, 1e-6);

    ASSERT_EQ(bar->setLengthShortTick(0.5), 0);
    EXPECT_NEAR(bar->getMinorGeom()[1][1][1], foot + 0.5 * mm, 1e-6);
    EXPECT_NEAR(bar->getMinorGeom()[0][1][1], foot + 3 * mm, 1e-6);
    EXPECT_EQ(bar->getCover()->getMaxY(), coverTop) << "short ticks leave the cover";
    ASSERT_EQ(bar->setLengthLongTick(4.0), 0);
    EXPECT_NEAR(bar->getCover()->getMaxY(), foot + 4 * mm, 1e-6);
}

// The minor section gets a power of ten and the major section the whole multiples of it that still
// fit: 9500 gives 1000 and 8000, leaving 500 undrawn. For 150, a minor section of 100 would leave
// less than one major step, and the result is 10 and 140.
TEST_F(RegularBars, FitsItsSectionsToADrawnLengthByDecades) {
    const auto bar = settings.create(chart.map);
    bar->setDrawLength(9500);
    EXPECT_EQ(bar->getMajor().getLength(), 8000);
    EXPECT_EQ(bar->getMinor().getLength(), 1000);
    EXPECT_EQ(bar->getMajor().getTickSpacing(), 1000);

    bar->setDrawLength(150);
    EXPECT_NEAR(bar->getMinor().getLength(), 10, 1e-9);
    EXPECT_NEAR(bar->getMajor().getLength(), 140, 1e-9);
    EXPECT_NEAR(bar->getMajor().getTickSpacing(), 10, 1e-9);
    EXPECT_NEAR(bar->getMinor().getTickSpacing(), 1, 1e-9);
    EXPECT_NEAR(bar->getMajor().getLabelSpacing(), 50, 1e-9);
    EXPECT_NEAR(bar->getMinor().getLabelSpacing(), 10, 1e-9);

    // Zero, negative and NaN lengths are ignored, so the sections fitted to 150 stay in place.
    for (const double nothing : {0.0, -100.0, std::nan("")}) {
        bar->setDrawLength(nothing);
        EXPECT_NEAR(bar->getMajor().getLength(), 140, 1e-9) << nothing;
    }
}

// A value just short of a whole multiple counts as whole: 4999.99999999999 / 1000 gives 5 with no
// remainder, where plain truncation would give 4 and a remainder of almost 1000. A zero divisor
// gives 0 and 0, and nothing is a multiple of it.
TEST(ScaleBarArithmetic, CountsWholeSpacingsWithinATolerance) {
    const struct {
        double a, b, quotient, remainder;
    } cases[] = {{5000, 1000, 5, 0}, {4999.99999999999, 1000, 5, 0}, {5500, 1000, 5, 500}, {7, 0, 0, 0}};
    for (const auto& [a, b, quotient, remainder] : cases) {
        double rest = -1;
        EXPECT_EQ(ORVENScaleBar::computeQuotient(a, b, rest), quotient) << a << " / " << b;
        EXPECT_NEAR(rest, remainder, 1e-9) << a << " / " << b;
    }
    EXPECT_TRUE(ORVENScaleBar::isMultiple(3000, 1000));
    EXPECT_FALSE(ORVENScaleBar::isMultiple(3500, 1000));
    EXPECT_FALSE(ORVENScaleBar::isMultiple(3000, 0));
}

// The decimals must lie close to the fraction: 1.333 becomes 1⅓ but 1.3 stays. A whole part of 0
// is dropped, and text without a match is left alone and still returns 0.
TEST_F(RegularBars, WritesFractionsWithTheirCharacters) {
    const auto bar = settings.create(chart.map);
    const std::pair<const char*, const char*> cases[] = {
        {"2.5", "2½"}, {"0.25", "¼"}, {"1.333", "1⅓"}, {"3.875", "3⅞"}, {"2.4", "2.4"}, {"7", "7"}, {"1.3", "1.3"}};
    for (const auto& [given, expected] : cases) {
        ORVENUString text = given;
        EXPECT_EQ(bar->decimalToCharFraction(text), 0) << given;
        EXPECT_EQ(text.utf8(), expected);
    }
}

// Sections and captions hold a pointer to their bar, so a copy has to re-point them at itself or
// they would still refer to the original. A full copy isn't registered, while a shallow one keeps
// the registered state.
TEST_F(RegularBars, HasCopiesThatPointAtThemselvesAndCannotBeTransformed) {
    const auto bar = settings.create(chart.map);
    long status = -1;
    const ORVENSpoType copy = bar->newCopy(status);
    EXPECT_EQ(status, 0);
    const auto& copied = dynamic_cast<const ORVENScaleBarRegular&>(*copy);
    EXPECT_EQ(copied.getMajor().getScaleBar(), &copied);
    EXPECT_EQ(copied.getTopCaption().getScaleBar(), &copied);
    EXPECT_FALSE(copied.isRegistered());
    EXPECT_TRUE(dynamic_cast<const ORVENScaleBarRegular&>(*bar->newShallowCopy()).isRegistered());

    EXPECT_FALSE(bar->transform(chart.map, status));
    EXPECT_EQ(status, status::kNotSupported);
    EXPECT_STREQ(bar->getClassName(), "ORVENScaleBar");
}

TEST_F(RegularBars, JustifiesItsCaptionsAgainstItsEnds) {
    const auto bar = settings.create(chart.map);
    // This copy of the caption still knows its bar, so setJust can take x from the bar's end; y
    // stays at 2. A caption without a bar keeps its position.
    ORVENScaleBarLabel caption = bar->getTopCaption();
    caption.setLabelPos({1, 2});
    EXPECT_EQ(caption.setJust(ORVENScaleBarLabel::RIGHT), 0);
    EXPECT_EQ(caption.getLabelPos(), (Point{3000, 2}));
    caption.setJust(ORVENScaleBarLabel::LEFT);
    EXPECT_EQ(caption.getLabelPos(), (Point{-3000, 2}));

    ORVENScaleBarLabel alone(ORVENScaleBarLabel::BOTTOM_CAPTION);
    alone.setLabelPos({1, 2});
    alone.setJust(ORVENScaleBarLabel::RIGHT);
    EXPECT_EQ(alone.getLabelPos(), (Point{1, 2}));
    EXPECT_EQ(alone.getLabel().utf8(), "Bottom Caption");

    // The invalid value is stored and create still returns a bar; it is setUnits that reports it.
    settings.top.setLabelJust(static_cast<ORVENScaleBarLabel::Justification>(7));
    const auto badlyJustified = settings.create(chart.map);
    EXPECT_EQ(badlyJustified->setUnits(ORVENUnitScaler(), 0, 0, 0, 0, 0), status::kBadTopCaptionJustification);
}

// Copying and assigning a label carry over its values but not its name. An unknown label type is
// kept as given and only changes the default text.
TEST(ScaleBarComponents, CopyWhatTheyShouldAndShareTheUnitsText) {
    ORVENScaleBarLabel caption(static_cast<ORVENScaleBarLabel::LabelType>(7));
    EXPECT_EQ(caption.getLabel().utf8(), "Unknown ORVENScaleBarLabel Type");
    caption.setName("name");
    caption.setLabelPos({4, 5});
    const ORVENScaleBarLabel copied(caption);
    EXPECT_TRUE(copied.getName().isEmpty());
    EXPECT_EQ(copied.getLabelType(), 7);
    ORVENScaleBarLabel assigned;
    assigned = caption;
    EXPECT_EQ(assigned.getLabelPos(), (Point{4, 5}));
    EXPECT_TRUE(assigned.getName().isEmpty());

    const ORVENScaleBarUnits metres, feet = unitsIn("ft");
    const ORVENUString& first = metres.getUnitsText();
    EXPECT_EQ(first.utf8(), "m");
    // Called only for its effect: the returned reference points to text shared by all units
    // objects, so this call changes what first reads. A caller that needs the text later must copy
    // it.
    feet.getUnitsText();
    EXPECT_EQ(first.utf8(), "ft");

    ORVENScaleBarSection section(ORVENScaleBarSection::MINOR);
    EXPECT_EQ(section.getLength(), 1000);
    // A section type that isn't MINOR gets the major default length of 5000.
    EXPECT_EQ(ORVENScaleBarSection(static_cast<ORVENScaleBarSection::SectionType>(5)).getLength(), 5000);
    section.setTickColour(ORVENRGBColour(255, 0, 0));
    // The tick colour goes to the section's pen only, and toRGB scales 255 to 1.0.
    EXPECT_EQ(section.getPen().getColour().toRGB()[0], 1.0);
    EXPECT_EQ(section.getColour().toRGB()[0], 0.0);
}

TEST(SlidingBar, HoldsItsValuesAndWorksOutNothing) {
    Chart chart(mercator(), 50'000, box(-0.1, -0.1, 0.1, 0.1));
    long status = -1;
    const auto bar = ORVENScaleBarSliding::create(
        chart.map, ORVENTextualAttributes(), {0, 0}, ORVENPen(), ORVENScaleBarLabel(), ORVENScaleBarLabel(),
        ORVENScaleBarSection(ORVENScaleBarSection::MAJOR), ORVENScaleBarSection(ORVENScaleBarSection::MINOR),
        ORVENScaleBarUnits(), ORVENGeogBorderStyleScope(), 3.0, 4.0, 2.0, 60, 45, "top", "bottom", CGlobalLabelDef(),
        status);
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(bar->isRegistered());
    EXPECT_EQ(bar->getScalingLatitudeTop(), 60);
    EXPECT_EQ(bar->getScalingLatitudeBottom(), 45);
    EXPECT_EQ(bar->getWidth(), 3.0);
    EXPECT_EQ(bar->getDisplayScale(), 2.0);
    EXPECT_EQ(bar->getScaleInCaption(), ORVENScaleBar::TOP);
    EXPECT_EQ(bar->getLength(), 0.0);
    EXPECT_TRUE(bar->getHorizontalGeom().empty());

    // These move lines that it doesn't have.
    EXPECT_EQ(bar->setWidth(5.0), 0);
    EXPECT_EQ(bar->setLabelSide(ORVENScaleBar::BOTTOM), 0);
    EXPECT_EQ(bar->getLabelSide(), ORVENScaleBar::BOTTOM);
    ORVENScaleBarLabel caption;
    caption.setScaleBar(bar.get());
    // The justification is stored even though this bar has no ends to align the caption with.
    caption.setJust(ORVENScaleBarLabel::RIGHT);
    EXPECT_EQ(caption.getJust(), ORVENScaleBarLabel::RIGHT);

    // The 5 shows that transform leaves the status untouched here, unlike the regular bar, which
    // sets kNotSupported.
    status = 5;
    EXPECT_FALSE(bar->transform(chart.map, status));
    EXPECT_EQ(status, 5);
}

}  // namespace
