/*
 * Checks the definition classes by themselves, without catalogue or file: their starting values,
 * and how a setter on a tick definition reaches the three label definitions inside it. A tick
 * definition holds one label definition for degrees, minutes and seconds each, and passes its
 * hemisphere type and symbols on to them.
 */
#include "orven/subgrad/definitions.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

TEST(SubGradDefinitions, StartAsTheirTablesSay) {
    const SubGradTickDef tick;
    EXPECT_FALSE(tick.isEnabled());
    EXPECT_EQ(tick.getLength(), 0.8);
    EXPECT_EQ(tick.getInterval(), 6 * kSecond);
    EXPECT_EQ(tick.getTickType(), FULL_TICK);
    EXPECT_EQ(tick.getHemiType(), LATITUDE);
    // Indexed by section, so the order has to be degrees, minutes, seconds.
    const long intervals[] = {kDegree, kMinute, 6 * kSecond};
    for (const LABEL_SECTION section : {DEGREES, MINUTES, SECONDS}) {
        const SubGradLabelDef& label = tick.getLabelDef(section);
        EXPECT_EQ(label.getInterval(), intervals[section]);
        EXPECT_EQ(label.getLabelSection(), section);
        EXPECT_EQ(label.getHemiType(), LATITUDE);
        EXPECT_FALSE(label.isEnabled());
    }

    // Not a whole minute.
    const SubGradLabelDef label;
    // A label definition on its own differs from the minute label inside a tick definition, which
    // starts at a full minute.
    EXPECT_EQ(label.getInterval(), 59 * kSecond);
    EXPECT_EQ(label.getHemiType(), LATITUDE);
    EXPECT_EQ(label.getLabelSection(), MINUTES);
    EXPECT_FALSE(label.getLabelPosition().isAnnotateInside());
    EXPECT_EQ(label.getLabelPosition().getOffsetFromNeatline(), 6.75);
}

TEST(SubGradDefinitions, TakeTheirIntervalAndTheirLabelsTypeFromTheirHemisphereType) {
    SubGradTickDef tick;
    // Intervals are kept for each hemisphere type. This one is set while the type is still
    // LATITUDE, and shows up once the type changes.
    tick.setInterval(LONGITUDE, 30 * kSecond);
    tick.setHemiType(LONGITUDE);
    EXPECT_EQ(tick.getInterval(), 30 * kSecond);
    for (const LABEL_SECTION section : {DEGREES, MINUTES, SECONDS})
        EXPECT_EQ(tick.getLabelDef(section).getHemiType(), LONGITUDE);
    // Without a type, the interval goes to the current one, LONGITUDE; the latitude interval keeps
    // its 6 seconds.
    tick.setInterval(kMinute);
    EXPECT_EQ(tick.getInterval(LONGITUDE), kMinute);
    EXPECT_EQ(tick.getInterval(LATITUDE), 6 * kSecond);
    EXPECT_EQ(SubGradTickDef(LONGITUDE).getMinuteLabelDef().getHemiType(), LONGITUDE);
}

TEST(SubGradDefinitions, StoreEachLabelDefinitionInItsOwnSection) {
    SubGradTickDef tick;
    SubGradLabelDef label;
    label.setLabelSection(DEGREES);
    label.setInterval(10 * kMinute);
    // The tick definition stores a copy and corrects its section to MINUTES, while the interval is
    // kept and the caller's label stays at DEGREES.
    tick.setMinuteLabelDef(label);
    EXPECT_EQ(tick.getMinuteLabelDef().getLabelSection(), MINUTES);
    EXPECT_EQ(tick.getMinuteLabelDef().getInterval(), 10 * kMinute);
    EXPECT_EQ(label.getLabelSection(), DEGREES);
}

TEST(SubGradDefinitions, ChangeOneSectionsFontOrColourAlone) {
    SubGradLabelDef label;
    ORVENFont2 font(ORVENLogicalFont("DejaVu Sans", "Bold"), 4.0);
    font.setColour(ORVENRGBColour(0, 0, 255));
    label.setFont(SECONDS, font);
    EXPECT_EQ(label.getFont(SECONDS).getSize(), 4.0);
    // Components are scaled from 0-255 to 0-1, so 255 reads as 1.0.
    EXPECT_EQ(label.getColour(SECONDS).toRGB(), (std::array{0.0, 0.0, 1.0}));
    EXPECT_EQ(label.getFont(MINUTES).getSize(), ORVENFont2::kEightPoints);

    label.setColour(DEGREES, ORVENRGBColour(255, 0, 0));
    EXPECT_EQ(label.getColour(DEGREES).toRGB(), (std::array{1.0, 0.0, 0.0}));
    // Neither the red of the degrees nor the blue of the seconds has reached the minutes.
    EXPECT_EQ(label.getColour(MINUTES).toRGB(), (std::array{0.0, 0.0, 0.0}));
}

TEST(SubGradDefinitions, PassTheirSymbolsOnToTheirLabels) {
    SubGradTickDef tick;
    CGlobalLabelDef symbols;
    symbols.setDegSep("d");
    symbols.setNorthSep("Nord");
    tick.setLocalSettings(symbols);
    EXPECT_EQ(tick.getLocalSettings().getDegSep(), "d");
    // The symbols are set once on the tick definition, and each label must give them back.
    for (const LABEL_SECTION section : {DEGREES, MINUTES, SECONDS}) {
        EXPECT_EQ(tick.getLabelDef(section).getLocalSettings().getDegSep(), "d");
        EXPECT_EQ(tick.getLabelDef(section).getLocalSettings().getNorthSep(), "Nord");
    }
}

}  // namespace
