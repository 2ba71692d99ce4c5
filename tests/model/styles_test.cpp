#include "orven/model/styles/collection.h"
#include "orven/model/styles/records.h"
#include "tests/support/borders.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

using Texts = std::vector<ORVENUString>;

Texts textsOf(const ORVENSList<ORVENUString*>& list) {
    Texts texts;
    for (const ORVENUString* text : list) texts.push_back(*text);
    return texts;
}

template <class Style = ORVENGeogStandardBorderStyle>
Style named(const char* name, double smallestScale = 1e6) {
    Style style;
    style.setName(name);
    style.setStyleScope(edited(style.getStyleScope(), [&](auto& scope) { scope.setSmallestScale(smallestScale); }));
    return style;
}

TEST(Styles, AndTheirCopiesShareNothing) {
    auto source = std::make_unique<ORVENGeogArcticBorderStyle>(named<ORVENGeogArcticBorderStyle>("polar"));
    ORVENGeogBorderSpecialLatDef special;
    for (const char* lat : {"23-27N", "66-33S", "23-27N"}) special.appendLatitude(lat, "");
    special.appendLatitude("66-33N", "23-27N");
    special.setLatList(special.getLatList());
    source->setSpecialLatDef(special);
    source->setTickingLineDef(LATITUDE, edited(source->getTickingLineDef(LATITUDE), [](auto& def) {
                                  def.enable(true);
                                  for (const char* line : {"80N", ""}) def.appendLine(line);
                              }));

    const ORVENType<ORVENGeogBorderStyle> copy(source->newCopy());
    const ORVENArcticBorderDefinition record(*source);
    ORVENGeogArcticBorderStyle assigned;
    assigned = *source;
    source.reset();
    EXPECT_EQ(textsOf(copy->getSpecialLatDef().getLatList()), (Texts{"66-33S", "23-27N", "66-33N"}));
    EXPECT_EQ(textsOf(record.tickingLineDefs[LATITUDE].getLineList()), Texts{"80N"});
    EXPECT_EQ(record.key, "polar");
    EXPECT_EQ(assigned.getStyleScope().getStyleName(), "polar");
    EXPECT_TRUE(assigned.hasTickingLines());
    EXPECT_FALSE(ORVENGeogArcticBorderStyle().hasTickingLines());
}

TEST(Styles, AnswerForTheirDefinitions) {
    ORVENGeogStandardBorderStyle style;
    EXPECT_EQ(style.getSmallestTickInterval(TOP), 2147483647);
    style.setFullTickDef(edited(tickDef(6000, 1), [](auto& def) { def.setInterval(LATITUDE, 12000); }));
    style.setHalfTickDef(edited(tickDef(3000, 1), [](auto& def) { def.setInterval(LATITUDE, 0); }));
    EXPECT_EQ(style.getSmallestTickInterval(TOP), 3000);
    EXPECT_EQ(style.getSmallestTickInterval(NO_EDGE), 12000);

    const auto marked = edited(style.getNeatLabelDef(TOP), [](auto& def) { def.enableHemiMarks(LONGITUDE, true); });
    style.setNeatLabelDef(BOTTOM, marked);
    EXPECT_FALSE(style.areHemiMarksEnabled(LONGITUDE));
    style.setNeatLabelDef(TOP, marked);
    EXPECT_TRUE(style.areHemiMarksEnabled(LONGITUDE));

    style.setCornerLabelDef(NO_CORNER, edited(style.getCornerLabelDef(SW), [](auto& def) { def.enable(true); }));
    EXPECT_TRUE(style.isCornerLabelDefEnabled());
    EXPECT_FALSE(ORVENStdBorderDefinition(style).cornerLabelDefs[NO_CORNER].isEnabled());

    style.setLocalSettings(edited(CGlobalLabelDef(), [](auto& symbols) { symbols.setEastSep("O"); }));
    EXPECT_EQ(style.getNeatLabelDef(NO_EDGE).getLocalSettings().getEastSep(), "O");
    EXPECT_EQ(style.getCornerLabelDef(NE).getLocalSettings().getEastSep(), "O");
    EXPECT_EQ(style.getPaperSizeLabel().getLocalSettings().getEastSep(), "O");
}

TEST(Definitions, KeepTheirOddities) {
    CPaperSizeLabel paper;
    ORVENGeogBorderLabelDef& base = paper;
    base.setFont(ORVENFont2({}, 9.0));
    EXPECT_EQ(base.getFont().getSize(), 9.0);
    EXPECT_NE(base.getFont(DEGREES).getSize(), 9.0);
    EXPECT_FALSE(dynamic_cast<CPaperSizeLabel*>(paper.newCopy().get()));

    base.setColour(ORVENRGBColour(255, 0, 0));
    EXPECT_EQ(base.getColour(MINUTES).toRGB()[0], 0.0);
    base.setAllColours(base.getColour());
    EXPECT_EQ(base.getColour(HEMISPHERE).toRGB()[0], 1.0);

    ORVENGeogBorderIntTickDef intersection;
    intersection.pattern(ORVENGeogBorderIntTickDef::WEST_SIDE).makeDefaultPrinciple();
    EXPECT_EQ(intersection.getPattern(ORVENGeogBorderIntTickDef::WEST_SIDE).getInterval(1), 30000);
    intersection.enable(false);
    EXPECT_EQ(intersection.getPattern(ORVENGeogBorderIntTickDef::WEST_SIDE).getTotalDistance(), 0);
}

TEST(Scopes, AdmitAChartByScaleLatitudeAndProjection) {
    ORVENGeogBorderStyleScope scope;
    scope.setLargestScale(10'000);
    scope.setSmallestScale(50'000);
    scope.setLatLimit(60 * kDegree);
    const auto admits = [&](double scale, double lat, ORVENType<ORVENProjection> projection = nullptr) {
        return scope.satisfy(CORVENGeogUserScope(scale, std::move(projection), positionOf(lat), positionOf(89)));
    };
    EXPECT_TRUE(admits(10'000, 60) && admits(50'000, -60));
    EXPECT_FALSE(admits(9'999, 0) || admits(50'001, 0) || admits(20'000, -60.001));

    scope.setAllProj(false);
    scope.setProjEnabled(ORVENMapDefinitionFactory::MERCATOR, true);
    EXPECT_TRUE(admits(20'000, 0, std::make_unique<ORVENMercatorProj>()));
    EXPECT_FALSE(admits(20'000, 0, std::make_unique<ORVENCassiniProj>()) || admits(20'000, 0));
    ORVENUString flags;
    scope.formatProj(flags);
    EXPECT_EQ(flags, "ALL,0,CA,0,GK,0,GN,0,HB,0,LC,0,ME,1,PO,0,PS,0,RS,0,ST,0,TM,0,UM,0");

    const CORVENGeogUserScope source(1, std::make_unique<ORVENMercatorProj>());
    EXPECT_TRUE(CORVENGeogUserScope(source).getProj());
    EXPECT_FALSE(source.getProj());
}

TEST(StyleCollection, ReplacesInPlaceAndHandsOutByScope) {
    ORVENGeogBorderStyleCol styles, more;
    for (const char* name : {"a", "b", "c"}) styles.addStyle(named(name));
    more.addStyle(named<ORVENGeogStripBorderStyle>("d"));
    more.addStyle(named("b", 100));
    styles.addStyles(more);
    styles.addStyles(styles);
    styles.removeStyle(*styles.getStyle("c"));
    EXPECT_TRUE(styles.changeStyleName("d", "a"));
    OwningList<ORVENUString> names;
    ORVENGeogBorderStyleCol(styles).getStyleNames(names.items());
    EXPECT_EQ(textsOf(names.items()), (Texts{"a", "b", "a"}));

    ORVENGeogBorderStyleCol::StyleList found;
    ASSERT_EQ(
        styles.getStyles({5000, nullptr}, ORVENGeogBorderStyle::STANDARD, ORVENGeogBorderStyleCol::ALL_STYLES, found),
        2);
    const ORVENType<ORVENGeogBorderStyle> outOfScope(found.back());
    EXPECT_EQ(found.front(), styles.getStyle("a"));
    EXPECT_NE(outOfScope.get(), styles.getStyle("b"));
    EXPECT_EQ(outOfScope->getName(), "b");
}

}  // namespace
