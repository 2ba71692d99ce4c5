/*
 * Exercises the catalogues of scale bar definitions in memory: records are added, replaced,
 * renamed, removed and listed, and bars are built from them. The fixture fills an XML factory with
 * three records in a known order and supplies the chart on which bars are made. Some cases repeat
 * a step with the legacy factory, whose defaults differ.
 */
#include "orven/scalebar/definitions/xml_factory.h"
#include "tests/scalebar/bars.h"

using namespace orven;
using namespace orven::test;

namespace {

template <class Factory>
ORVENArray<ORVENUString> keysOf(const Factory& factory, const CORVENGeogUserScope* chart = nullptr) {
    // The marker tells a list that the factory filled from one that it left alone.
    ORVENArray<ORVENUString> keys{"untouched"};
    factory.getAvailableDefinitions(keys, chart);
    return keys;
}

// The scale is a denominator, so the default of 1 admits ordinary charts, while a larger number
// shuts out charts of a larger scale.
ScaleBarXmlDefinition recordWithKey(const char* key, double largestScale = 1) {
    ScaleBarXmlDefinition record;
    record.key = key;
    record.width = 2;
    record.description = std::string("about ") + key;
    record.scope.setLargestScale(largestScale);
    return record;
}

class ScaleBarCatalogues : public testing::Test {
protected:
    void SetUp() override {
        for (const char* key : {"Harbour", "Coast", "Ocean"}) factory.addScaleBarDefinition(recordWithKey(key));
    }

    Chart chart{mercator(), 50'000, box(-0.1, -0.1, 0.1, 0.1)};
    ORVENScaleBarXMLDefinitionFactory factory;
};

TEST_F(ScaleBarCatalogues, ReplacesARecordInItsPlaceAndFindsKeysExactly) {
    ScaleBarXmlDefinition replacement = recordWithKey("Coast");
    replacement.width = 7;
    EXPECT_EQ(factory.addScaleBarDefinition(replacement), 0);
    EXPECT_EQ(keysOf(factory), (ORVENArray<ORVENUString>{"Harbour", "Coast", "Ocean"}));
    long status = 0;
    EXPECT_EQ(factory.getScaleBarDefinition("Coast", status)->width, 7);

    // A key must match in full; the beginning of one finds nothing.
    EXPECT_EQ(factory.removeScaleBarDefinition("Harb"), status::kKeyNotFound);
    EXPECT_EQ(factory.removeScaleBarDefinition("Harbour"), 0);
    EXPECT_FALSE(factory.findScaleBarDefinition("Harbour"));
    EXPECT_FALSE(factory.getScaleBarDefinition("Harbour", status));
    EXPECT_EQ(status, status::kKeyNotFound);

    EXPECT_FALSE(factory.changeScaleBarDefKey("Coast", "Coast"));
    EXPECT_FALSE(factory.changeScaleBarDefKey("", "New"));
    EXPECT_FALSE(factory.changeScaleBarDefKey("Coast", ""));
    EXPECT_FALSE(factory.changeScaleBarDefKey("Lake", "New"));
    // Unlike adding, renaming may produce a key that is already there. Both records stay, and the
    // renamed one, of width 7, comes first and hides the other from look-ups.
    EXPECT_TRUE(factory.changeScaleBarDefKey("Coast", "Ocean"));
    EXPECT_EQ(keysOf(factory), (ORVENArray<ORVENUString>{"Ocean", "Ocean"}));
    EXPECT_EQ(factory.getScaleBarDefinition("Ocean", status)->width, 7) << "the first of a key counts";
}

TEST_F(ScaleBarCatalogues, ListsWhatSuitsAChart) {
    factory.addScaleBarDefinition(recordWithKey("Harbour", 40'000));
    const CORVENGeogUserScope harbour(30'000, nullptr);
    // The chart's 1:30,000 is a larger scale than the 1:40,000 that the new Harbour record allows,
    // so Harbour drops out.
    EXPECT_EQ(keysOf(factory, &harbour), (ORVENArray<ORVENUString>{"Coast", "Ocean"}));
    const CORVENGeogUserScope tooLarge(0.5, nullptr);
    // 0.5 lies beyond the limit of every record. When nothing suits, the list is not cleared, so a
    // caller can't take an empty list as the sign of no match.
    EXPECT_EQ(keysOf(factory, &tooLarge), (ORVENArray<ORVENUString>{"untouched"}));

    ORVENArray<const ORVENUString*> descriptions;
    factory.getAvailableDescriptions(descriptions);
    ASSERT_EQ(descriptions.size(), 3U);
    EXPECT_EQ(descriptions[1]->utf8(), "about Coast");
    // The factory hands out strings that the caller owns and must delete.
    for (const ORVENUString* description : descriptions) delete description;

    ORVENArray<double> lengths;
    factory.getAvailableIntervalLengths(lengths);
    EXPECT_EQ(lengths, (ORVENArray<double>{1000, 1000, 1000}));
    ORVENScaleBarDefinitionFactory legacy;
    legacy.addScaleBarDefinition(ScaleBarDefinition());
    legacy.getAvailableIntervalLengths(lengths);
    // The array still held three lengths from the call before; one entry shows that the call
    // replaces them.
    EXPECT_EQ(lengths, (ORVENArray<double>{0}));
}

TEST_F(ScaleBarCatalogues, KeepsABarsValuesButNoPointerToIt) {
    RegularBar settings;
    settings.angle = 20;
    settings.pattern = ORVENScaleBarRegular::SIMPLE;
    settings.units = unitsIn("nm");
    auto bar = settings.create(chart.map);
    ASSERT_EQ(factory.addScaleBarDefinition("Harbour", bar.get()), 0);
    ASSERT_EQ(factory.addScaleBarDefinition("Empty", nullptr), status::kNotRegularOrSliding);
    // The bar is let go before the record is read, so the record has to hold copies. Its captions,
    // sections and units can point back to a bar, and a pointer kept from this one could dangle,
    // hence the checks for null below.
    bar.reset();

    long status = 0;
    const auto record = factory.getScaleBarDefinition("Harbour", status);
    EXPECT_EQ(keysOf(factory).front(), "Harbour");
    EXPECT_EQ(record->angle, 20);
    EXPECT_EQ(record->pattern, ORVENScaleBarRegular::SIMPLE);
    EXPECT_EQ(record->scaleBarUnits.getUnitKey().utf8(), "nm");
    for (const ORVENScaleBar* pointer : {record->topCaption.getScaleBar(), record->major.getScaleBar(),
                                         record->minor.getScaleBar(), record->scaleBarUnits.getScaleBar()}) {
        EXPECT_EQ(pointer, nullptr);
    }

    ORVENScaleBarDefinitionFactory legacy;
    ASSERT_EQ(legacy.addScaleBarDefinition("Harbour", settings.create(chart.map).get()), 0);
    const auto legacyRecord = legacy.getScaleBarDefinition("Harbour", status);
    EXPECT_EQ(legacyRecord->type, "REGULAR");
    EXPECT_EQ(legacyRecord->description, " ");
    EXPECT_EQ(legacyRecord->bottomCaption.getScaleBar(), nullptr);
}

TEST_F(ScaleBarCatalogues, BuildsBarsAtTheScalesThatItIsGiven) {
    const ORVENCover& cover = *chart.map.getCover();
    ORVENSpoTType<ORVENScaleBar> bar;
    ASSERT_EQ(factory.getScaleBarDefinition("Harbour", chart.map, {1, 2}, 0.0, bar), 0);
    // Without a display scale in the call, the bar takes the chart's 1:50,000 as its map scale and
    // a display scale of 1.
    EXPECT_EQ(bar->getMapScale(), 50'000);
    EXPECT_EQ(bar->getDisplayScale(), 1.0);
    EXPECT_EQ(bar->getOriginPos(), (Point{1, 2}));
    EXPECT_TRUE(bar->isRegistered());

    ASSERT_EQ(factory.getScaleBarDefinition("Harbour", chart.map, {0, 0}, 2.0, &cover, 0.0, bar), 0);
    EXPECT_EQ(bar->getMapScale(), 1.0);
    EXPECT_EQ(bar->getDisplayScale(), 2.0);
    // The call asks for 2.0, but with a null cover a regular bar falls back to 1.0. The sliding
    // bar below keeps its 2.0 in the same call.
    ASSERT_EQ(factory.getScaleBarDefinition("Harbour", chart.map, {0, 0}, 2.0, nullptr, 0.0, bar), 0);
    EXPECT_EQ(bar->getDisplayScale(), 1.0) << "a regular bar without a cover";

    ScaleBarXmlDefinition sliding = recordWithKey("Sliding");
    sliding.scaleBarType = ORVENScaleBar::SLIDING;
    sliding.labelSide = ORVENScaleBar::BOTTOM;
    factory.addScaleBarDefinition(sliding);
    ASSERT_EQ(factory.getScaleBarDefinition("Sliding", chart.map, {0, 0}, 2.0, nullptr, 0.0, bar), 0);
    EXPECT_EQ(bar->getDisplayScale(), 2.0);
    EXPECT_EQ(bar->getLabelSide(), ORVENScaleBar::TOP) << "the definition's label side is not passed";

    const ORVENScaleBar* built = bar.get();
    EXPECT_EQ(factory.getScaleBarDefinition("Harbour", chart.map, {0, 0}, 95.0, bar), status::kBadScalingLatitude);
    // A failed call must leave the caller's earlier bar in its handle.
    EXPECT_EQ(bar.get(), built);
    EXPECT_EQ(factory.getScaleBarDefinition("Lake", chart.map, {0, 0}, 0.0, bar), status::kKeyNotFound);
}

TEST_F(ScaleBarCatalogues, GivesItsBarsTheLabelSymbolsOfItsFile) {
    CGlobalLabelDef symbols;
    symbols.setDecimalSep(";");
    factory.setLocalSettings(symbols);
    ORVENSpoTType<ORVENScaleBar> bar;
    ASSERT_EQ(factory.getScaleBarDefinition("Harbour", chart.map, {0, 0}, 0.0, bar), 0);
    EXPECT_EQ(bar->getLocalSettings().getDecimalSep().utf8(), ";");

    ORVENScaleBarDefinitionFactory legacy;
    ScaleBarDefinition untyped;
    untyped.key = "Untyped";
    legacy.addScaleBarDefinition(untyped);
    // The handle is emptied first: the call reports success without making a bar, so an older bar
    // would hide that nothing was built.
    bar.reset();
    EXPECT_EQ(legacy.getScaleBarDefinition("Untyped", chart.map, {0, 0}, 0.0, bar), 0);
    EXPECT_FALSE(bar) << "a type that is neither regular nor sliding makes no bar";
}

}  // namespace
