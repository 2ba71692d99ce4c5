/*
 * Checks the values behind a grid's look: the runs of label characters, the attributes of one
 * style, and the collection that finds styles by name. A run is written here as a pair of start
 * and length, which listOf turns into a run list and runsOf reads back, so that whole lists
 * compare in one expectation. The start is the run's highest position and the run extends
 * downwards from it: {8, 9} covers 8 to 0. The collection tests make their styles with named and
 * tell two of the same name apart by their X interval.
 */
#include "orven/grid/style_collection.h"
#include "tests/support/charts.h"

using namespace orven;

namespace {

using Attributes = ORVENGeographicGridDisplayAttributes;
using Runs = std::vector<std::pair<long, long>>;

// Fonts and other attributes are left out, so an expectation on the result is about positions and
// order alone.
Runs runsOf(const GridLabelDispAtt::RunList& list) {
    Runs runs;
    for (const auto& run : list) runs.emplace_back(run->getStart(), run->getLen());
    return runs;
}

// The runs are appended just as given, without insertLabelAtt, so a caller must write them in
// ascending order of start and without overlap where the code under test relies on that.
GridLabelDispAtt::RunList listOf(const Runs& runs) {
    GridLabelDispAtt::RunList list;
    for (const auto& [start, length] : runs) {
        list.push_back(std::make_unique<LabelAtt>());
        list.back()->setStart(start);
        list.back()->setLen(length);
    }
    return list;
}

// One row of the table: the list to start from, the run put into it, and the complete list
// expected afterwards.
struct Insertion {
    Runs before;
    std::pair<long, long> inserted;
    Runs after;
};

class DigitRunInsertion : public testing::TestWithParam<Insertion> {};

TEST_P(DigitRunInsertion, KeepsTheRunsInOrderWithoutOverlap) {
    GridLabelDispAtt::RunList list = listOf(GetParam().before);
    // A list of one run serves to make the new run, whose ownership is then moved out of it; the
    // temporary list ends with the statement.
    GridLabelDispAtt::insertLabelAtt(list, std::move(listOf({GetParam().inserted}).front()));
    EXPECT_EQ(runsOf(list), GetParam().after);
}

// Positions go from 0 to 18, and a new run takes what it covers from the runs already there.
// Inserting {12, 2}, positions 11 and 12, into {18, 19} splits that run into {10, 11} for 0 to 10
// and {18, 6} for 13 to 18. Inserting {15, 5}, positions 11 to 15, cuts {12, 3} down to {10, 1}
// and {18, 6} down to {18, 3}. With {15, 6} the new run reaches position 10 as well, so {12, 3}
// disappears.
INSTANTIATE_TEST_SUITE_P(
    Table, DigitRunInsertion,
    testing::Values(Insertion{{{18, 19}}, {8, 9}, {{8, 9}, {18, 10}}},
                    Insertion{{{8, 9}, {18, 10}}, {9, 1}, {{8, 9}, {9, 1}, {18, 9}}},
                    Insertion{{{8, 9}, {9, 1}, {18, 9}}, {18, 9}, {{8, 9}, {9, 1}, {18, 9}}},
                    Insertion{{{18, 19}}, {12, 2}, {{10, 11}, {12, 2}, {18, 6}}},
                    Insertion{{{8, 9}, {9, 1}, {12, 3}, {18, 6}}, {15, 5}, {{8, 9}, {9, 1}, {10, 1}, {15, 5}, {18, 3}}},
                    Insertion{{{8, 9}, {9, 1}, {12, 3}, {18, 6}}, {15, 6}, {{8, 9}, {9, 1}, {15, 6}, {18, 3}}},
                    // The first run above the new one only loses what the new one covers: positions that no run
                    // held before stay without one.
                    Insertion{{{5, 2}, {18, 3}}, {12, 9}, {{12, 9}, {18, 3}}},
                    Insertion{{{5, 2}, {18, 8}}, {12, 9}, {{12, 9}, {18, 6}}},
                    // So does the run that a new one ends inside of, or below: one position apart, touching, and
                    // overlapping by one.
                    Insertion{{{5, 2}, {18, 3}}, {14, 2}, {{5, 2}, {14, 2}, {18, 3}}},
                    Insertion{{{5, 2}, {18, 3}}, {15, 2}, {{5, 2}, {15, 2}, {18, 3}}},
                    Insertion{{{5, 2}, {18, 3}}, {16, 2}, {{5, 2}, {16, 2}, {18, 2}}},
                    Insertion{{{8, 9}}, {0, 0}, {{8, 9}}}, Insertion{{{8, 9}}, {12, 2}, {{8, 9}, {12, 2}}},
                    Insertion{{}, {12, 2}, {{12, 2}}},
                    // Runs from a file that reach outside the positions keep those that exist.
                    Insertion{{{18, 19}}, {40, 100}, {{18, 19}}}, Insertion{{{18, 19}}, {-1, 5}, {{18, 19}}},
                    Insertion{{{18, 19}}, {3, 4000000000}, {{3, 4}, {18, 15}}},
                    // [20, 5] covers 16 to 20, of which 16 to 18 exist.
                    Insertion{{{18, 19}}, {20, 5}, {{15, 16}, {18, 3}}}, Insertion{{{18, 19}}, {20, 2}, {{18, 19}}}));

TEST(DigitRuns, StartAsOneRunOverEveryPositionOfEveryEdge) {
    const GridLabelDispAtt runs;
    for (long edge = 0; edge < 4; ++edge) {
        // Start 18 and length 19 cover 18 down to 0. The assertion also makes sure that there is a
        // first run before front() is called.
        ASSERT_EQ(runsOf(runs.getLabelAttList(edge)), (Runs{{18, 19}}));
        const ORVENFont2& font = runs.getLabelAttList(edge).front()->getFont();
        EXPECT_EQ(font.getDescription().getFamilyName(), "Arial");
        EXPECT_EQ(font.getDescription().getStyleName(), "Regular");
        EXPECT_DOUBLE_EQ(font.getSize(), 3.5277777777777777);
    }
    EXPECT_TRUE(LabelAtt() == *runs.getLabelAttList(0).front());
}

TEST(DigitRuns, BecomeCharacterRangesFromTheRightEndOfALabel) {
    GridLabelDispAtt runs;
    GridLabelDispAtt::RunList ranges;
    // Nine digits, the point and three decimals are 13 characters, all in the one initial run.
    // Unlike runs, the resulting ranges count from the left end, starting at 0.
    runs.createLabelAttList(9, 3, false, 0, ranges);
    EXPECT_EQ(runsOf(ranges), (Runs{{0, 13}}));

    // 1234567.25: the fraction, the point and the integer digits.
    runs.setAttsDigitsList(listOf({{8, 9}, {9, 1}, {18, 9}}), 1);
    // The point is position 9, so the character index is the number of integer digits plus 9, less
    // the position. With seven digits, position 8 is character 8, the first decimal, and position
    // 10 is character 6, the last integer digit. The list still holds the range of the previous
    // call, which this one replaces.
    runs.createLabelAttList(7, 2, false, 1, ranges);
    EXPECT_EQ(runsOf(ranges), (Runs{{8, 2}, {7, 1}, {0, 7}}));

    // A run from a file that reaches above the top keeps only the positions that exist: of a label of seven digits,
    // it takes the first character, position 16, alone.
    auto beyond = std::make_unique<LabelAtt>();
    beyond->setStart(20);
    beyond->setLen(5);
    runs.insertDigitAtt(std::move(beyond), 2);
    // The inserted run leaves {15, 16} and {18, 3}. Without decimals the label uses positions 10
    // to 16 only: 10 to 15 become characters 1 to 6, and 16 becomes character 0.
    runs.createLabelAttList(7, 0, false, 2, ranges);
    EXPECT_EQ(runsOf(ranges), (Runs{{1, 6}, {0, 1}}));

    runs.reset();
    runs.createLabelAttList(7, 2, false, 1, ranges);
    // After reset the edge has no runs at all, not the initial one, and the ranges of the previous
    // call are cleared as well.
    EXPECT_TRUE(ranges.empty());
    GridLabelDispAtt::RunList empty;
    // Asking an empty list for a run adds a default one to it and returns that, so the call
    // changes its argument.
    EXPECT_EQ(GridLabelDispAtt::getLabelAtt(empty, 12)->getStart(), 18);
    EXPECT_EQ(empty.size(), 1u);
}

TEST(GridAttributes, HaveTheirDefaults) {
    const Attributes style;
    for (const auto direction : {Attributes::X, Attributes::Y}) EXPECT_EQ(style.getInterval(direction), 120000);
    for (const auto edge : Attributes::kEdges) {
        EXPECT_EQ(style.getDigitsLeft(edge), 7);
        EXPECT_EQ(style.getDigitsRight(edge), 3);
        EXPECT_TRUE(style.isAnnotateOn(edge));
    }
    EXPECT_FALSE(style.useCrossTicks() || style.useCrosses() || style.useTicks());
    EXPECT_EQ(style.getTickOffset(), 0);
    EXPECT_EQ(style.getTickLen(), 1);
    EXPECT_EQ(style.getCrossLen(), 1);
    EXPECT_EQ(style.getGroupName(), "World Mercator");
    EXPECT_EQ(style.getKeyName(), "WRLDMERC");
    EXPECT_EQ(style.getMapDef(), "NEMR,WG84,ME,0,0,0,0,1,0,0,0");
    // This is the key name, the group name and the map definition of the three lines above, joined
    // by commas.
    EXPECT_EQ(style.getCoSysStr(), "WRLDMERC,World Mercator,NEMR,WG84,ME,0,0,0,0,1,0,0,0");
    EXPECT_EQ(style.getScope().getLatLimit(), 2147483647);
    EXPECT_FALSE(style.getScalerStr().isEmpty());
    EXPECT_TRUE(style.isOk());
}

TEST(GridAttributes, DeriveTheirMapDefinition) {
    Attributes style;
    // A leading key and name are dropped, so the definition starts at the projection's code; the
    // next call shows that a definition without them is accepted as it is.
    EXPECT_EQ(style.setMapDef("WRLDMERC,World Mercator,NEMR,WG84,ME,0,0,0,0,1,0,0,0"), 0);
    EXPECT_EQ(style.getMapDef(), "NEMR,WG84,ME,0,0,0,0,1,0,0,0");
    EXPECT_EQ(style.setMapDef("NEMR,WG84,TM,3,0,0,0,0.9996,500000,0,0"), 0);
    EXPECT_EQ(style.getMapDef(), "NEMR,WG84,TM,3,0,0,0,0.9996,500000,0,0");
    // A key and a name with no definition after them give an error code.
    EXPECT_EQ(style.setMapDef("KEY,NAME"), 140751);

    EXPECT_EQ(style.setCoSysStrings(test::systemOf(test::transverseMercator(3))), 0);
    // Only the beginning is compared, since the remaining parameters come from the coordinate
    // system and not from a string given here.
    EXPECT_TRUE(style.getMapDef().startsWith("NEMR,WG84,TM,3"));
}

TEST(GridAttributes, CopyEveryValueAndKeepTheirBorderSystemWhenTheSourceHasNone) {
    Attributes source;
    source.setName("Source");
    source.setInterval(Attributes::Y, 500);
    source.setDigitsLeft(Attributes::TOP, 4);
    GridLabelDispAtt runs;
    runs.setAttsDigitsList(listOf({{8, 9}, {18, 10}}), 2);
    source.setGridLabelDispAtt(runs);
    source.setLineWeight(0.4);

    // The copy comes back as a pointer to the base class. The cast to a reference below throws if
    // the copy isn't an Attributes, which fails the test.
    const ORVENType<ORVENDisplayAttributes> copied(source.newCopy());
    const auto& copy = dynamic_cast<const Attributes&>(*copied);
    EXPECT_EQ(copy.getName(), "Source");
    EXPECT_EQ(copy.getInterval(Attributes::Y), 500);
    EXPECT_EQ(copy.getDigitsLeft(Attributes::TOP), 4);
    EXPECT_EQ(runsOf(copy.getGridLabelDispAtt().getLabelAttList(2)), (Runs{{8, 9}, {18, 10}}));
    EXPECT_EQ(copy.getLineWeight(), 0.4);

    Attributes target;
    target.setBorderCoordSys(std::make_unique<ORVENCoordSystem>(test::systemOf(test::mercator())));
    // The source has no border system yet, so both assign and the assignment operator must leave
    // the target's Mercator in place. Once the source has a Transverse Mercator, assignment
    // replaces it.
    target.assign(source);
    EXPECT_EQ(target.getName(), "Source");
    ASSERT_TRUE(target.getBorderCoordSys());
    target = source;
    ASSERT_TRUE(target.getBorderCoordSys());
    source.setBorderCoordSys(std::make_unique<ORVENCoordSystem>(test::systemOf(test::transverseMercator(3))));
    target = source;
    EXPECT_EQ(target.getBorderCoordSys()->getProjection()->getProjType(), ORVENProjectionKinds::TRANSVERSE_MERCATOR);

    // Moved from, the same.
    const auto made = [] {
        Attributes style;
        style.setName("Made");
        return style;
    };
    target = made();
    EXPECT_EQ(target.getName(), "Made");
    ASSERT_TRUE(target.getBorderCoordSys()) << "a source without a system keeps the target's";
    EXPECT_EQ(target.getBorderCoordSys()->getProjection()->getProjType(), ORVENProjectionKinds::TRANSVERSE_MERCATOR);
    // The target holds a Transverse Mercator at this point, so a Mercator afterwards can only have
    // come from this source.
    Attributes withMercator;
    withMercator.setBorderCoordSys(std::make_unique<ORVENCoordSystem>(test::systemOf(test::mercator())));
    target = std::move(withMercator);
    EXPECT_EQ(target.getBorderCoordSys()->getProjection()->getProjType(), ORVENProjectionKinds::MERCATOR);
    const Attributes copiedTarget = target;
    EXPECT_TRUE(copiedTarget.getBorderCoordSys());
}

TEST(GridAttributes, RoundToMultiplesOnBothSidesOfZero) {
    // -10 / 4 is -2.5, which goes up to -2 and down to -3, hence -8 and -12. Cutting off the
    // fraction would give -8 for both. An exact multiple such as 12 stays as it is.
    EXPECT_EQ(Attributes::FCEIL(-10, 4), -8);
    EXPECT_EQ(Attributes::FFLOOR(-10, 4), -12);
    EXPECT_EQ(Attributes::FCEIL(10, 4), 12);
    EXPECT_EQ(Attributes::FFLOOR(12, 4), 12);
}

// Only the X interval is set; the Y interval keeps its default.
Attributes named(const char* name, double interval = 1000) {
    Attributes style;
    style.setName(name);
    style.setInterval(Attributes::X, interval);
    return style;
}

// The names come in the collection's own order, so comparing them also checks where a style was
// put.
std::vector<std::string> namesIn(const ORVENGeogGridStyleCol& styles) {
    std::vector<std::string> names;
    for (const Attributes* style : styles.getStyles()) names.push_back(style->getName().utf8());
    return names;
}

TEST(GridStyleCollection, ReplacesAStyleOfTheSameNameInItsPlace) {
    ORVENGeogGridStyleCol styles;
    styles.addStyle(named("A", 1000));
    styles.addStyle(named("B"));
    styles.addStyle(named("A", 2000));
    EXPECT_EQ(namesIn(styles), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(styles.getStyle("A")->getInterval(Attributes::X), 2000);
    // Names must match exactly: neither an empty name nor one with a trailing space finds a style.
    EXPECT_FALSE(styles.getStyle(""));
    EXPECT_FALSE(styles.getStyle("B "));

    ORVENGeogGridStyleCol others;
    others.addStyle(named("C"));
    others.addStyle(named("B", 3000));
    // B is replaced where it stands, although it comes second in the other collection, and C,
    // which is new, goes to the end.
    styles.addStyles(others);
    EXPECT_EQ(namesIn(styles), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(styles.getStyle("B")->getInterval(Attributes::X), 3000);

    styles.removeStyle(named("D"));
    EXPECT_EQ(styles.getNumOfStyles(), 3);
    // Removal goes by name alone: the style passed has an interval of 1000, while the stored A has
    // 2000.
    styles.removeStyle(named("A"));
    EXPECT_EQ(namesIn(styles), (std::vector<std::string>{"B", "C"}));
    others = styles;
    EXPECT_EQ(namesIn(others), (std::vector<std::string>{"B", "C"}));
}

TEST(GridStyleCollection, RenamesTheFirstStyleOfAName) {
    ORVENGeogGridStyleCol styles;
    styles.addStyle(named("A", 1000));
    styles.addStyle(named("B", 2000));
    EXPECT_FALSE(styles.changeStyleName("A", "A"));
    EXPECT_FALSE(styles.changeStyleName("", "C"));
    EXPECT_FALSE(styles.changeStyleName("Z", "C"));
    // Renaming doesn't check whether the new name is taken. Both styles are now called A, and a
    // lookup returns the first, whose interval is 1000.
    EXPECT_TRUE(styles.changeStyleName("B", "A"));
    EXPECT_EQ(styles.getStyle("A")->getInterval(Attributes::X), 1000);
}

TEST(GridStyleCollection, ListsTheNamesOfTheStylesThatSuitAChart) {
    ORVENGeogGridStyleCol styles;
    Attributes harbour = named("Harbour");
    ORVENGeogBorderStyleScope scope;
    scope.setSmallestScale(60'000);
    harbour.setScope(scope);
    styles.addStyle(harbour);
    styles.addStyle(named("Any"));

    OwningList<ORVENUString> names;
    names.add(std::make_unique<ORVENUString>("already there"));
    // Names are appended, and the result is the length of the whole list: one already there plus
    // Harbour and Any makes 3. At 1:200,000 Harbour is beyond its smallest scale of 1:60,000, so
    // only Any is added, which makes 4.
    EXPECT_EQ(styles.getStyleNames(CORVENGeogUserScope(50'000, nullptr), names.items()), 3);
    EXPECT_EQ(styles.getStyleNames(CORVENGeogUserScope(200'000, nullptr), names.items()), 4);
    EXPECT_EQ(*names.items().back(), "Any");
    OwningList<Attributes> copies;
    // No user scope is passed here, so both styles are copied.
    EXPECT_EQ(styles.getStyleList(copies.items()), 2);
}

/// A host's own style, which writes its labels with three digits before the point whatever it holds.
class HostStyle : public Attributes {
public:
    long getDigitsLeft(BORDER_EDGE) const override { return 3; }
    // The inherited newCopy knows nothing of HostStyle, so a copy made by it would lose the
    // override of getDigitsLeft.
    ORVENDisplayAttributes* newCopy() const override { return new HostStyle(*this); }
};

TEST(GridStyleCollection, KeepsAndCopiesAHostsStyleAsItself) {
    HostStyle host;
    host.setName("Host");
    ORVENGeogGridStyleCol styles;
    styles.addStyle(host);
    styles.addStyle(named("Plain"));
    // Checks the type as well as the answer of the virtual call, after ruling out a style that
    // wasn't found.
    const auto isTheHosts = [](const ORVENGeogGridStyleCol& collection) {
        const Attributes* style = collection.getStyle("Host");
        return style && dynamic_cast<const HostStyle*>(style) && style->getDigitsLeft(Attributes::TOP) == 3;
    };
    EXPECT_TRUE(isTheHosts(styles));

    const ORVENGeogGridStyleCol copied(styles);
    EXPECT_TRUE(isTheHosts(copied));
    EXPECT_TRUE(isTheHosts(*styles.newCopy()));
    ORVENGeogGridStyleCol assigned;
    // Old must be gone after the assignment, which shows that assigning replaces the contents
    // where addStyles merges them.
    assigned.addStyle(named("Old"));
    assigned = styles;
    EXPECT_EQ(namesIn(assigned), (std::vector<std::string>{"Host", "Plain"}));
    EXPECT_TRUE(isTheHosts(assigned));
    ORVENGeogGridStyleCol added;
    added.addStyles(styles);
    EXPECT_TRUE(isTheHosts(added));
    // Each style keeps its own type: a plain one next to the host's stays plain.
    EXPECT_FALSE(dynamic_cast<const HostStyle*>(added.getStyle("Plain")));
}

TEST(GridEdgeOrder, StartsEmptyAndCopiesItsSlots) {
    GridEdgeSync order;
    for (long slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(order.getId(slot), 0);
        EXPECT_FALSE(order.getEnable(slot));
        EXPECT_TRUE(order.getString(slot).isEmpty());
    }
    // Setting an order also enables the slot, which was off in the loop above.
    order.setOrder(2, 5);
    order.setString(1, "left");
    EXPECT_TRUE(order.getEnable(2));
    GridEdgeSync copy;
    // Assigning to an existing object, not constructing from one, so that the assignment operator
    // is what gets tested.
    copy = order;
    EXPECT_EQ(copy.getOrder(2), 5);
    EXPECT_EQ(copy.getString(1), "left");
}

}  // namespace
