/*
 * Exercises border styles, the definitions they hold, the records built from them, the scopes that
 * admit charts and the collection that stores styles. Tests change a style by reading a
 * definition, passing it through `edited` and handing the result back to the setter, then ask the
 * style, a copy or a record what it now says. Copies come from copy construction, assignment and
 * `newCopy`. Host types derived here override virtuals, which shows which answers the base classes
 * take from a derived object.
 */
#include "orven/model/styles/collection.h"
#include "orven/model/styles/records.h"
#include "tests/support/borders.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

using Texts = std::vector<ORVENUString>;

// Copies the strings out of the pointers, so that comparisons go by text and the result no longer
// depends on who owns the list.
Texts textsOf(const ORVENSList<ORVENUString*>& list) {
    Texts texts;
    for (const ORVENUString* text : list) texts.push_back(*text);
    return texts;
}

// The scope carries the smallest scale, so it is read, changed and set back on the style. The
// default of 1e6 admits the 1:5000 chart used in the collection test, while a caller's 100 shuts
// it out.
template <class Style = ORVENGeogStandardBorderStyle>
Style named(const char* name, double smallestScale = 1e6) {
    Style style;
    style.setName(name);
    style.setStyleScope(edited(style.getStyleScope(), [&](auto& scope) { scope.setSmallestScale(smallestScale); }));
    return style;
}

// The source is destroyed before anything is checked, so a copy, record or assigned style that
// still pointed into it would read freed memory.
TEST(Styles, AndTheirCopiesShareNothing) {
    auto source = std::make_unique<ORVENGeogArcticBorderStyle>(named<ORVENGeogArcticBorderStyle>("polar"));
    ORVENGeogBorderSpecialLatDef special;
    // The repeated 23-27N ends up in the list once, at its later place: 23-27N, 66-33S, 23-27N
    // leaves 66-33S, 23-27N. Then 66-33N, given together with 23-27N, lands right after it.
    for (const char* lat : {"23-27N", "66-33S", "23-27N"}) special.appendLatitude(lat, "");
    special.appendLatitude("66-33N", "23-27N");
    // The definition is given its own list, and the three entries must survive being replaced by
    // themselves.
    special.setLatList(special.getLatList());
    source->setSpecialLatDef(special);
    source->setTickingLineDef(LATITUDE, edited(source->getTickingLineDef(LATITUDE), [](auto& def) {
                                  def.enable(true);
                                  // The empty line must not be stored: the record is expected to
                                  // hold 80N alone.
                                  for (const char* line : {"80N", ""}) def.appendLine(line);
                              }));

    // `newCopy` returns a raw pointer that the caller owns, so it goes straight into an owner.
    const ORVENType<ORVENGeogBorderStyle> copy(source->newCopy());
    const ORVENArcticBorderDefinition record(*source);
    ORVENGeogArcticBorderStyle assigned;
    assigned = *source;
    source.reset();
    EXPECT_EQ(textsOf(copy->getSpecialLatDef().getLatList()), (Texts{"66-33S", "23-27N", "66-33N"}));
    EXPECT_EQ(textsOf(record.tickingLineDefs[LATITUDE].getLineList()), Texts{"80N"});
    EXPECT_EQ(record.key, "polar");
    EXPECT_EQ(ORVENGeogBorderStyleScope(assigned.getStyleScope()).getStyleName(), "polar");
    EXPECT_TRUE(assigned.hasTickingLines());
    EXPECT_FALSE(ORVENGeogArcticBorderStyle().hasTickingLines());
}

TEST(Styles, AnswerForTheirDefinitions) {
    ORVENGeogStandardBorderStyle style;
    // With no tick interval set, the answer is the largest 32-bit signed integer, so any real
    // interval compares smaller.
    EXPECT_EQ(style.getSmallestTickInterval(TOP), 2147483647);
    // The full ticks get 6000 with 12000 for latitude, the half ticks 3000 with 0 for latitude.
    // TOP takes the smaller of 6000 and 3000. NO_EDGE answers from the latitude intervals, where 0
    // means no ticks and must not win as the minimum, so 12000 remains.
    style.setFullTickDef(edited(tickDef(6000, 1), [](auto& def) { def.setInterval(LATITUDE, 12000); }));
    style.setHalfTickDef(edited(tickDef(3000, 1), [](auto& def) { def.setInterval(LATITUDE, 0); }));
    EXPECT_EQ(style.getSmallestTickInterval(TOP), 3000);
    EXPECT_EQ(style.getSmallestTickInterval(NO_EDGE), 12000);

    const auto marked = edited(style.getNeatLabelDef(TOP), [](auto& def) { def.enableHemiMarks(LONGITUDE, true); });
    // Marking the bottom edge alone does not switch the style's answer; it turns true once the top
    // edge is marked too.
    style.setNeatLabelDef(BOTTOM, marked);
    EXPECT_FALSE(style.areHemiMarksEnabled(LONGITUDE));
    style.setNeatLabelDef(TOP, marked);
    EXPECT_TRUE(style.areHemiMarksEnabled(LONGITUDE));

    // Setting the definition for NO_CORNER makes the style report corner labels as enabled, yet
    // the NO_CORNER entry of a record built from that style stays off.
    style.setCornerLabelDef(NO_CORNER, edited(style.getCornerLabelDef(SW), [](auto& def) { def.enable(true); }));
    EXPECT_TRUE(style.isCornerLabelDefEnabled());
    EXPECT_FALSE(ORVENStdBorderDefinition(style).cornerLabelDefs[NO_CORNER].isEnabled());

    // One call must reach the neat labels, the corner labels and the paper size label, including
    // the entry for NO_EDGE.
    style.setLocalSettings(edited(CGlobalLabelDef(), [](auto& symbols) { symbols.setEastSep("O"); }));
    EXPECT_EQ(style.getNeatLabelDef(NO_EDGE).getLocalSettings().getEastSep(), "O");
    EXPECT_EQ(style.getCornerLabelDef(NE).getLocalSettings().getEastSep(), "O");
    EXPECT_EQ(style.getPaperSizeLabel().getLocalSettings().getEastSep(), "O");
}

TEST(Definitions, KeepTheirOddities) {
    CPaperSizeLabel paper;
    ORVENGeogBorderLabelDef& base = paper;
    // Setting a font without naming a part leaves the degrees font as it was.
    base.setFont(ORVENFont2({}, 9.0));
    EXPECT_EQ(base.getFont().getSize(), 9.0);
    EXPECT_NE(base.getFont(DEGREES).getSize(), 9.0);
    // The copy is not a `CPaperSizeLabel`, so code that copies a paper size label this way cannot
    // cast the result back.
    EXPECT_FALSE(dynamic_cast<CPaperSizeLabel*>(paper.newCopy().get()));

    // As with fonts, the plain setter leaves the minutes colour black. `setAllColours` then
    // spreads the red to the parts, and 255 reads back as 1.0.
    base.setColour(ORVENRGBColour(255, 0, 0));
    EXPECT_EQ(base.getColour(MINUTES).toRGB()[0], 0.0);
    base.setAllColours(base.getColour());
    EXPECT_EQ(base.getColour(HEMISPHERE).toRGB()[0], 1.0);

    ORVENGeogBorderIntTickDef intersection;
    intersection.pattern(ORVENGeogBorderIntTickDef::WEST_SIDE).makeDefaultPrinciple();
    EXPECT_EQ(intersection.getPattern(ORVENGeogBorderIntTickDef::WEST_SIDE).getInterval(1), 30000);
    // Switching the definition off also empties its patterns: the west side, which had an interval
    // of 30000, now has a total distance of 0.
    intersection.enable(false);
    EXPECT_EQ(intersection.getPattern(ORVENGeogBorderIntTickDef::WEST_SIDE).getTotalDistance(), 0);
}

// A host's own definition that keeps its flag elsewhere: always on, and counting what it is told.
template <class Def>
struct HostLabelDef : Def {
    // The result is a reference, so it must name an object that outlives the call, which the
    // static member does.
    const bool& isEnabled() const override { return kOn; }
    // Records the call and leaves the base's stored flag alone, so a test can tell that the
    // virtual was used.
    void enable(const bool& isOn) override { told.push_back(isOn); }

    static constexpr bool kOn = true;
    std::vector<bool> told;
};

TEST(LabelDefinitions, CopyTheirFlagThroughTheVirtualsSoADerivedOneDecides) {
    // The argument serves just to name the type under test; its value is not used.
    const auto copiesFlag = [](auto definition) {
        using Def = decltype(definition);
        const HostLabelDef<Def> host;
        Def copied(host);
        Def assigned;
        assigned = host;
        HostLabelDef<Def> target;
        // The casts select the base's assignment. The host type's own implicit assignment would
        // run the base's first, which records true in `told`, and then overwrite `told` with the
        // empty list of `host`, losing the evidence.
        static_cast<Def&>(target) = static_cast<const Def&>(host);
        // The source's stored flag is off; its `isEnabled` says on, and the copies believe it.
        return copied.isEnabled() && assigned.isEnabled() && target.told == std::vector<bool>{true};
    };
    EXPECT_TRUE(copiesFlag(ORVENGeogStandardBorderNeatlineLabelDef()));
    EXPECT_TRUE(copiesFlag(ORVENGeogArcticBorderNeatlineLabelDef()));

    ORVENGeogStandardBorderNeatlineLabelDef standard;
    standard.setMargin(1.5);
    standard.setInterval(LATITUDE, 7000);
    standard.setOffsetReferenceId(BETWEEN_NEATLINE_AND_FRAME);
    // The definition was never switched on, so this copy must carry the margin, interval and
    // reference over and still be off.
    const ORVENGeogStandardBorderNeatlineLabelDef standardCopy(standard);
    EXPECT_EQ(standardCopy.getMargin(), 1.5);
    EXPECT_EQ(standardCopy.getInterval(LATITUDE), 7000);
    EXPECT_EQ(standardCopy.getOffsetReferenceId(), BETWEEN_NEATLINE_AND_FRAME);
    EXPECT_FALSE(standardCopy.isEnabled());

    ORVENGeogArcticBorderNeatlineLabelDef arctic;
    arctic.enable(true);
    arctic.setLabelSections(LATITUDE, 6);
    arctic.enableLabelInside(LONGITUDE, true);
    arctic.enableLabelAlongLine(LATITUDE, true);
    ORVENGeogArcticBorderNeatlineLabelDef arcticCopy;
    arcticCopy = arctic;
    EXPECT_TRUE(arcticCopy.isEnabled());
    EXPECT_EQ(arcticCopy.getLabelSections(LATITUDE), 6);
    EXPECT_TRUE(arcticCopy.isLabelInside(LONGITUDE));
    EXPECT_TRUE(arcticCopy.isLabelAlongLine(LATITUDE));
}

// A kind of style of a host's own, made from the base alone.
struct HostStyle : ORVENGeogBorderStyle {
    HostStyle() : ORVENGeogBorderStyle(STANDARD) {}
    ORVENGeogBorderStyle* newCopy() const override { return new HostStyle(*this); }
    STYLE_TYPE getStyleType() const override { return STANDARD; }
    void setLocalSettings(const CGlobalLabelDef&) override {}
};

TEST(Styles, OfEachKindSwitchOnAndCopyTheirPictureFrame) {
    // Off and 4.0 both differ from the initial on and 12.0, so a copy that merely starts with a
    // new frame is caught.
    const auto framed = [](ORVENGeogBorderStyle& style) {
        style.setPicFrameDef(edited(style.getPicFrameDef(), [](auto& def) {
            def.enable(false);
            def.setMinDistFromNeatline(4.0);
        }));
        style.setName("framed");
    };
    const auto carries = [](const ORVENGeogBorderStyle& style) {
        return !style.isPicFrameDefEnabled() && style.getPicFrameDef().getMinDistFromNeatline() == 4.0;
    };
    // Takes the style by value to learn its concrete type, then sends the same changed frame
    // through the copy constructor, assignment and `newCopy`.
    const auto check = [&](auto style) {
        using Style = decltype(style);
        EXPECT_TRUE(style.isPicFrameDefEnabled());
        EXPECT_EQ(style.getPicFrameDef().getMinDistFromNeatline(), 12.0);
        framed(style);
        Style assigned;
        assigned = style;
        EXPECT_TRUE(carries(Style(style)) && carries(assigned) &&
                    carries(*ORVENType<ORVENGeogBorderStyle>(style.newCopy())));
    };
    check(ORVENGeogStandardBorderStyle());
    check(ORVENGeogStripBorderStyle());
    check(ORVENGeogArcticBorderStyle());

    // The base leaves the frame to the kind: a host's own kind starts without one and copies the rest alone.
    HostStyle host;
    EXPECT_FALSE(host.isPicFrameDefEnabled());
    framed(host);
    // `framed` has just switched the frame off. It is switched on again so that finding it off in
    // the copy proves that the frame was not carried over.
    host.setPicFrameDef(edited(host.getPicFrameDef(), [](auto& def) { def.enable(true); }));
    const HostStyle hostCopy(host);
    EXPECT_EQ(hostCopy.getName(), "framed");
    EXPECT_FALSE(hostCopy.isPicFrameDefEnabled());
    EXPECT_EQ(hostCopy.getPicFrameDef().getMinDistFromNeatline(), 12.0);
}

// A record of a host's own, which overrides the key with the record's own signature.
struct HostRecord : ORVENStdBorderDefinition {
    const ORVENUString& getKey() override { return hostKey; }
    ORVENUString hostKey = "host";
};

TEST(Records, AreKnownByAKeyThatAHostRecordCanOverride) {
    HostRecord host;
    host.key = "stored";
    // The key is read through the base reference, so the override has to answer, not the stored
    // key.
    ORVENBorderDefinition& record = host;
    EXPECT_EQ(record.getKey(), "host");
    ORVENGeogStandardBorderStyle style;
    style.setName("chart");
    ORVENGeogBorderStyleScope scope = style.getStyleScope();
    EXPECT_EQ(scope.getStyleName(), "chart");
}

// Both scale limits are inclusive and the latitude limit holds in either hemisphere: -60 passes
// and -60.001 does not.
TEST(Scopes, AdmitAChartByScaleLatitudeAndProjection) {
    ORVENGeogBorderStyleScope scope;
    scope.setLargestScale(10'000);
    scope.setSmallestScale(50'000);
    scope.setLatLimit(60 * kDegree);
    // The second position stays at 89 degrees, beyond the limit, and still does not keep a chart
    // out when the first one is within it.
    const auto admits = [&](double scale, double lat, ORVENType<ORVENProjection> projection = nullptr) {
        return scope.satisfy(CORVENGeogUserScope(scale, std::move(projection), positionOf(lat), positionOf(89)));
    };
    EXPECT_TRUE(admits(10'000, 60) && admits(50'000, -60));
    EXPECT_FALSE(admits(9'999, 0) || admits(50'001, 0) || admits(20'000, -60.001));

    // While all projections are allowed, a chart without one is admitted. Once they are listed
    // singly, a missing projection is refused just like one that is not enabled.
    scope.setAllProj(false);
    scope.setProjEnabled(ORVENMapDefinitionFactory::MERCATOR, true);
    EXPECT_TRUE(admits(20'000, 0, std::make_unique<ORVENMercatorProj>()));
    EXPECT_FALSE(admits(20'000, 0, std::make_unique<ORVENCassiniProj>()) || admits(20'000, 0));
    ORVENUString flags;
    scope.formatProj(flags);
    EXPECT_EQ(flags, "ALL,0,CA,0,GK,0,GN,0,HB,0,LC,0,ME,1,PO,0,PS,0,RS,0,ST,0,TM,0,UM,0");

    // Copying a user scope hands the projection over, even from a const source, which is left
    // without one.
    const CORVENGeogUserScope source(1, std::make_unique<ORVENMercatorProj>());
    EXPECT_TRUE(CORVENGeogUserScope(source).getProj());
    EXPECT_FALSE(source.getProj());
}

TEST(StyleCollection, ReplacesInPlaceAndHandsOutByScope) {
    ORVENGeogBorderStyleCol styles, more;
    for (const char* name : {"a", "b", "c"}) styles.addStyle(named(name));
    more.addStyle(named<ORVENGeogStripBorderStyle>("d"));
    more.addStyle(named("b", 100));
    // The new b takes the place of the old one and d goes to the end, giving a, b, c, d. Adding
    // the collection to itself must change nothing.
    styles.addStyles(more);
    styles.addStyles(styles);
    styles.removeStyle(*styles.getStyle("c"));
    // Renaming does not insist on unique names: a, b, d becomes a, b, a.
    EXPECT_TRUE(styles.changeStyleName("d", "a"));
    OwningList<ORVENUString> names;
    ORVENGeogBorderStyleCol(styles).getStyleNames(names.items());
    EXPECT_EQ(textsOf(names.items()), (Texts{"a", "b", "a"}));

    ORVENGeogBorderStyleCol::StyleList found;
    // The strip style, now also called a, is left out by its type. The assertion also guards the
    // calls to `front` and `back` below against an empty list.
    ASSERT_EQ(
        styles.getStyles({5000, nullptr}, ORVENGeogBorderStyle::STANDARD, ORVENGeogBorderStyleCol::ALL_STYLES, found),
        2);
    // The style in scope is the collection's own object, but b, whose smallest scale is 100, comes
    // back as a separate copy that the caller must free.
    const ORVENType<ORVENGeogBorderStyle> outOfScope(found.back());
    EXPECT_EQ(found.front(), styles.getStyle("a"));
    EXPECT_NE(outOfScope.get(), styles.getStyle("b"));
    EXPECT_EQ(outOfScope->getName(), "b");
}

}  // namespace
