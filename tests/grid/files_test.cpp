/*
 * Checks that grid styles survive being saved and read, that older layouts still open, and that
 * extreme values can be drawn. A test saves styles built in code or assembles XML text by hand,
 * sometimes edits that text, then opens it and compares the styles or the error code. The current
 * factory opens legacy files too, so some tests send one file through both factories. Each fixture
 * owns a temporary folder and the factory that reads. A later open on that factory meets the
 * styles left by an earlier one, so the order of steps within a test matters.
 */
#include "tests/support/files.h"
#include "orven/grid/drawing_tool.h"
#include "orven/grid/files/factory.h"
#include "orven/grid/files/legacy_factory.h"
#include "tests/grid/sheet.h"
#include "tests/support/recording_canvas.h"

using namespace orven;
using namespace orven::test;

/// The legacy writer is private.
struct orven::LegacyGridWriterAccess {
    // Passes the call to the private member and hands back its code unchanged, 0 for success.
    // Tests need it only for saving in the legacy layout, because open is called on that factory
    // directly.
    static long save(const ORVENGeogGridFactory21& file, const std::string& path) { return file.save(path); }
};

namespace {

using Attributes = ORVENGeographicGridDisplayAttributes;
using Runs = std::vector<std::pair<long, long>>;

// Reduces the runs of one edge to pairs of start and length, in list order. A run begins at its
// highest position and extends downwards: {12, 3} covers positions 12, 11 and 10. The 19 positions
// 18 to 0 are covered without gaps, so an untouched edge gives {18, 19}.
Runs runsOf(const Attributes& style, long edge) {
    Runs runs;
    for (const auto& run : style.getGridLabelDispAtt().getLabelAttList(edge))
        runs.emplace_back(run->getStart(), run->getLen());
    return runs;
}

/// A style that differs from the defaults in every value that a file stores.
Attributes fullStyle(const char* name, double interval) {
    Attributes style;
    style.setName(name);
    style.setInterval(Attributes::X, interval);
    // Twice the X interval, so a reader or writer that swaps the two axes fails the comparison.
    style.setInterval(Attributes::Y, interval * 2);
    style.enableThouSep(true);
    style.setCrossTicks(true);
    style.enableCrosses(true);
    style.setCrossLen(4.5);
    style.enableTicks(true);
    style.setTickLen(2.5);
    style.setTickOffset(0.5);
    style.setTickInside(true);
    // Each setting made for one edge goes to a different edge: annotation to RIGHT, left digits to
    // TOP, right digits to LEFT and the label position to BOTTOM. Values stored under the wrong
    // edge therefore show up. The -2 also checks that a negative digit count keeps its sign.
    style.setAnnotate(Attributes::RIGHT, false);
    style.setDigitsLeft(Attributes::TOP, 5);
    style.setDigitsRight(Attributes::LEFT, -2);
    CLabelPosAttr position;
    position.annotateInside(false);
    position.setLabelPosVer(CLabelPosAttr::BELOW);
    position.setLabelOrientation(CLabelPosAttr::PERPENDICULAR);
    position.setOffsetFromNeatline(3.25);
    position.setOffsetFromLine(1.5);
    style.setLabelPosAtt(position, Attributes::BOTTOM);
    // The list starts with one default run over all positions of an edge. Inserting {12, 3} cuts
    // that run in two, so TOP ends as {9, 10}, {12, 3}, {18, 6}, with the bold font on the middle
    // run only.
    GridLabelDispAtt runs;
    auto run = std::make_unique<LabelAtt>();
    run->setStart(12);
    run->setLen(3);
    run->setFont(ORVENFont2(ORVENLogicalFont("Arial", "Bold"), 4.0));
    runs.insertDigitAtt(std::move(run), Attributes::TOP);
    style.setGridLabelDispAtt(runs);
    ORVENPen pen;
    pen.setColour(ORVENCMYKColour(0.1, 0.2, 0.3, 0.4));
    pen.setThicknessMM(0.35);
    style.setPen(pen);
    style.setCoSysStr("UTM31N,UTM zone 31 north,NEMR,WG84,TM,3,0,0,0,0.9996,500000,0,0");
    style.setGroupName("UTM");
    style.setDefinitionName("Zone 31");
    style.setUnitScaler(ORVENUnit::get("km")->getUnitScaler());
    ORVENGeogBorderStyleScope scope;
    scope.setLargestScale(1000);
    scope.setSmallestScale(90000);
    scope.setLatLimit(288000000);
    style.setScope(scope);
    return style;
}

// Serves the round trips of both the current and the legacy layout. The thousand separator, the
// full coordinate system string, the latitude limit, the pen and the label runs are not compared
// here; a test that relies on them has to check them itself. Numbers are compared exactly, so a
// writer that rounds a value fails.
void expectSameStoredValues(const Attributes& read, const Attributes& written) {
    EXPECT_EQ(read.getName(), written.getName());
    for (const auto direction : {Attributes::X, Attributes::Y})
        EXPECT_EQ(read.getInterval(direction), written.getInterval(direction));
    EXPECT_EQ(read.useCrossTicks(), written.useCrossTicks());
    EXPECT_EQ(read.useCrosses(), written.useCrosses());
    EXPECT_EQ(read.getCrossLen(), written.getCrossLen());
    EXPECT_EQ(read.useTicks(), written.useTicks());
    EXPECT_EQ(read.getTickLen(), written.getTickLen());
    EXPECT_EQ(read.getTickOffset(), written.getTickOffset());
    EXPECT_EQ(read.isTickInside(), written.isTickInside());
    for (const auto edge : Attributes::kEdges) {
        EXPECT_EQ(read.isAnnotateOn(edge), written.isAnnotateOn(edge));
        EXPECT_EQ(read.getDigitsLeft(edge), written.getDigitsLeft(edge));
        EXPECT_EQ(read.getDigitsRight(edge), written.getDigitsRight(edge));
        const CLabelPosAttr &got = read.getLabelPosAtt(edge), &wanted = written.getLabelPosAtt(edge);
        EXPECT_EQ(got.isAnnotateInside(), wanted.isAnnotateInside());
        EXPECT_EQ(got.getLabelPosVer(), wanted.getLabelPosVer());
        EXPECT_EQ(got.getLabelOrientation(), wanted.getLabelOrientation());
        EXPECT_EQ(got.getOffsetFromNeatline(), wanted.getOffsetFromNeatline());
        EXPECT_EQ(got.getOffsetFromLine(), wanted.getOffsetFromLine());
    }
    EXPECT_EQ(read.getGroupName(), written.getGroupName());
    EXPECT_EQ(read.getDefinitionName(), written.getDefinitionName());
    EXPECT_EQ(read.getMapDef(), written.getMapDef());
    EXPECT_EQ(read.getUnitScaler(), written.getUnitScaler());
    EXPECT_EQ(read.getScope().getLargestScale(), written.getScope().getLargestScale());
    EXPECT_EQ(read.getScope().getSmallestScale(), written.getScope().getSmallestScale());
}

// Fixture for the current layout. The factory it holds is for reading; the save helper writes
// through another one, so a test can put styles into the member first and see what a failed open
// does to them.
class GridStyleFile : public testing::Test {
protected:
    // Writes the styles with a factory of its own, whose name hides the member, so the styles in
    // the fixture's factory are neither saved nor changed. A failed save is reported but the path
    // is still returned, which is why callers assert on the open that follows. Two calls with the
    // default name write to the same file.
    std::string save(const std::vector<Attributes>& styles, const std::string& name = "styles.grd") const {
        ORVENGeogGridFactory file;
        for (const Attributes& style : styles) file.addStyle(style);
        EXPECT_EQ(file.save(folder.path(name)), 0);
        return folder.path(name);
    }

    // Declared before the factory, so the folder is destroyed after it.
    TempFolder folder;
    ORVENGeogGridFactory file;
    // Starts as true, so the check after the first open would notice an open that clears it.
    bool isReadOnly = true;
};

TEST_F(GridStyleFile, KeepsItsStylesThroughASave) {
    const Attributes first = fullStyle("A", 1000);
    Attributes second = fullStyle("B", 5000);
    // The unit and the left edge's right digits differ from those of the first style. If the
    // reader left the first style's values in place, the comparison of the second one would fail.
    second.setUnitScaler(ORVENUnit::get("nm")->getUnitScaler());
    second.setDigitsRight(Attributes::LEFT, 1);
    GridLabelDispAtt runs;
    auto run = std::make_unique<LabelAtt>();
    run->setStart(8);
    run->setLen(9);
    runs.insertDigitAtt(std::move(run), Attributes::BOTTOM);
    second.setGridLabelDispAtt(runs);

    ASSERT_EQ(file.open(save({first, second}), isReadOnly), 0);
    EXPECT_TRUE(isReadOnly);
    ASSERT_EQ(file.getStyles().getNumOfStyles(), 2);
    const Attributes& a = *file.getStyles().getStyles().front();
    const Attributes& b = *file.getStyles().getStyles().back();
    expectSameStoredValues(a, first);
    expectSameStoredValues(b, second);
    EXPECT_TRUE(a.useThouSep());
    EXPECT_EQ(a.getCoSysStr(), first.getCoSysStr());
    EXPECT_EQ(a.getScope().getLatLimit(), 288000000);
    EXPECT_EQ(a.getPen().getThickness(), 0.35);
    EXPECT_EQ(a.getPen().getColour().toRGB(), first.getPen().getColour().toRGB());
    EXPECT_EQ(runsOf(a, Attributes::TOP), (Runs{{9, 10}, {12, 3}, {18, 6}}));
    // The second run in the list is the inserted {12, 3}, the one that was given the bold font.
    const ORVENFont2& bold = (*std::next(a.getGridLabelDispAtt().getLabelAttList(Attributes::TOP).begin()))->getFont();
    EXPECT_EQ(bold.getDescription().getStyleName(), "Bold");
    EXPECT_EQ(bold.getSize(), 4.0);

    // The second style's runs are merged into those that the first one left: its one run over every position of the
    // top takes the place of all of them.
    EXPECT_EQ(runsOf(b, Attributes::BOTTOM), (Runs{{8, 9}, {18, 10}}));
    EXPECT_EQ(runsOf(b, Attributes::TOP), (Runs{{18, 19}}));
}

TEST_F(GridStyleFile, SavesWhatAHostsOwnStyleSays) {
    // The host's style writes its labels with three digits before the point, whatever it holds.
    class HostStyle : public Attributes {
    public:
        long getDigitsLeft(BORDER_EDGE) const override { return 3; }
        // A copy made through this function is again a HostStyle and still answers 3. A copy of
        // the base type would lose the override and report the stored digits.
        ORVENDisplayAttributes* newCopy() const override { return new HostStyle(*this); }
    } host;
    host.setName("Host");
    // The fixture's save helper cannot be used here: it takes a vector of plain Attributes, and
    // putting the host's style into that would cut it down to the base type, override included.
    ORVENGeogGridFactory written;
    written.addStyle(host);
    ASSERT_EQ(written.save(folder.path("host.grd")), 0);
    ASSERT_EQ(file.open(folder.path("host.grd"), isReadOnly), 0);
    ASSERT_TRUE(file.getStyles().getStyle("Host"));
    for (const auto edge : Attributes::kEdges) EXPECT_EQ(file.getStyles().getStyle("Host")->getDigitsLeft(edge), 3);
}

TEST_F(GridStyleFile, GivesAStyleWithoutAUnitTheDefaultScalerBack) {
    Attributes style = fullStyle("A", 1000);
    // Takes away the kilometre scaler that fullStyle sets. A style without a unit must still save
    // and open without an error and come back equal to a default scaler.
    style.setUnitScaler(ORVENUnitScaler());
    ASSERT_EQ(file.open(save({style}), isReadOnly), 0);
    EXPECT_EQ(file.getStyles().getStyle("A")->getUnitScaler(), ORVENUnitScaler());
}

TEST_F(GridStyleFile, CarriesValuesThatALaterStyleLeavesOutOverFromTheStyleBefore) {
    Attributes second = fullStyle("B", 5000);
    // A value that fullStyle does not use here, which makes the element easy to find in the text
    // and different from the 3 that the first style leaves behind.
    second.setDigitsRight(Attributes::RIGHT, 6);
    std::string xml = contentsOf(save({fullStyle("A", 1000), second}));
    const size_t secondStyle = xml.find("<StyleName>B</StyleName>");
    // The search starts behind the second style's name, so the first style stays untouched. The 28
    // is the length of the whole element: 13 characters for the opening tag, one digit and 14 for
    // the closing tag. The word in its place cannot be read as a number.
    xml.replace(xml.find("<RightDigits>6</RightDigits>", secondStyle), 28, "<RightDigits>six</RightDigits>");
    xml = without(xml, "ThousandSeparator", "<StyleName>B</StyleName>");
    const size_t top = xml.find("<TOP>", secondStyle);
    const size_t runs = xml.find("<DigitsAttributes>", top), end = xml.find("</DigitsAttributes>", top);
    // The replaced range ends just before the closing tag, so the opening tag is put back and an
    // empty element remains. The second style's top edge then has no runs of its own.
    xml.replace(runs, end - runs, "<DigitsAttributes>");
    ASSERT_EQ(file.open(folder.write("edited.grd", xml), isReadOnly), 0);

    const Attributes& b = *file.getStyles().getStyle("B");
    // The unreadable count leaves the 3 that the first style has for this edge, not the 6 that was
    // saved.
    EXPECT_EQ(b.getDigitsRight(Attributes::RIGHT), 3);
    // The separator is the exception to the carrying over: the first style has it on, yet a style
    // without the element reads as off.
    EXPECT_FALSE(b.useThouSep());
    EXPECT_EQ(runsOf(b, Attributes::TOP), runsOf(*file.getStyles().getStyle("A"), Attributes::TOP));
}

TEST_F(GridStyleFile, ReadsTheOlderLayoutsByItsVersion) {
    const std::string xml = contentsOf(save({fullStyle("A", 1000)}));
    std::string older = replaced(xml, "<Version>4.1</Version>", "<Version>3.5</Version>");
    // The edits turn current text into the 3.5 layout: the coordinate system string begins
    // directly with its third field, and the DatumTx and Scaler elements are absent. The map
    // definition must still come out complete.
    older = replaced(older, "UTM31N,UTM zone 31 north,NEMR", "NEMR");
    older = without(without(older, "DatumTx"), "Scaler");
    ASSERT_EQ(file.open(folder.write("3.5.grd", older), isReadOnly), 0);
    EXPECT_EQ(file.getStyles().getStyle("A")->getMapDef(), "NEMR,WG84,TM,3,0,0,0,0.9996,500000,0,0");
    EXPECT_EQ(file.getStyles().getStyle("A")->getScope().getSmallestScale(), 90000);

    older = replaced(older, "<Version>3.5</Version>", "<Version>2.5</Version>");
    ASSERT_NE(file.open(folder.write("2.5.grd", older), isReadOnly), 0) << "the new scale names are not read";
    // Below the newer layouts the scale elements have other names. MinScale holds the largest
    // scale and MaxScale the smallest, because the stored numbers are denominators: 1:1000 is a
    // larger scale than 1:90000.
    older = replaced(replaced(older, "LargestScale>1000</LargestScale", "MinScale>1000</MinScale"),
                     "SmallestScale>90000</SmallestScale", "MaxScale>90000</MaxScale");
    ASSERT_EQ(file.open(folder.write("2.5.grd", older), isReadOnly), 0);
    EXPECT_EQ(file.getStyles().getStyle("A")->getScope().getLargestScale(), 1000);
}

TEST_F(GridStyleFile, RefusesAVersionAboveItsOwnAndLeavesItsStyles) {
    file.addStyle(fullStyle("Kept", 1000));
    const std::string xml = contentsOf(save({fullStyle("A", 1000)}));
    // The version is judged before the factory's styles are given up, so the style added above is
    // still there afterwards. The same holds for the missing file below, which has a code of its
    // own and leaves the count at 1.
    EXPECT_EQ(file.open(folder.write("4.2.grd", replaced(xml, ">4.1<", ">4.2<")), isReadOnly), 110855);
    EXPECT_TRUE(file.getStyles().getStyle("Kept"));
    EXPECT_EQ(file.open(folder.path("missing.grd"), isReadOnly), 110832);
    EXPECT_EQ(file.getStyles().getNumOfStyles(), 1);
    EXPECT_EQ(file.open(folder.write("other.grd", "<Other><Version>4.1</Version></Other>"), isReadOnly), 110853);
}

TEST_F(GridStyleFile, KeepsOneStyleOfEachName) {
    std::string xml = contentsOf(save({fullStyle("A", 1000), fullStyle("B", 2000), fullStyle("C", 3000)}));
    xml = replaced(xml, "<StyleName>C</StyleName>", "<StyleName>A</StyleName>");
    ASSERT_EQ(file.open(folder.write("twice.grd", xml), isReadOnly), 0);
    ASSERT_EQ(file.getStyles().getNumOfStyles(), 2);
    // The file holds A, B and A again. The later A wins, so the style at the front has the
    // interval 3000 of the third one and not the 1000 of the first.
    EXPECT_EQ(file.getStyles().getStyles().front()->getInterval(Attributes::X), 3000);

    OwningList<ORVENUString> names;
    names.add(std::make_unique<ORVENUString>("one"));
    names.add(std::make_unique<ORVENUString>("two"));
    // The result counts the whole list after the call: the two names already in it plus one for
    // each of the two styles. Names that the caller put there are kept.
    EXPECT_EQ(file.getStyleNames(names.items()), 4);
}

TEST_F(GridStyleFile, KeepsTheStylesReadBeforeOneThatFails) {
    const std::string xml = contentsOf(save({fullStyle("A", 1000), fullStyle("B", 2000), fullStyle("C", 3000)}));
    // Without its name the third style cannot be read and open reports an error, but the two
    // styles before it stay in the factory. A caller that sees a failure can therefore still find
    // part of the file loaded.
    EXPECT_NE(file.open(folder.write("broken.grd", replaced(xml, "<StyleName>C</StyleName>", "")), isReadOnly), 0);
    ASSERT_EQ(file.getStyles().getNumOfStyles(), 2);
    EXPECT_EQ(file.getStyles().getStyles().back()->getName().utf8(), "B");
}

TEST_F(GridStyleFile, OfNoStylesHoldsItsVersionAndSymbolsOnly) {
    // Saving no styles succeeds in the current layout, unlike in the legacy one, where it gives an
    // error code.
    const std::string xml = contentsOf(save({}));
    EXPECT_NE(xml.find("<Version>4.1</Version>"), xml.npos);
    EXPECT_NE(xml.find("<LocalSettings>"), xml.npos);
    EXPECT_EQ(xml.find("<Style>"), xml.npos);
}

TEST_F(GridStyleFile, ThatFailsToSaveLeavesTheOldFileWhole) {
    file.addStyle(fullStyle("A", 1000));
    // The shared check receives the save as a function, so the current and the legacy writer are
    // held to the same rule.
    expectFailedSavesLeaveTheFileWhole("styles.grd", [&](const std::string& path) { return file.save(path); });
    ORVENGeogGridFactory21 legacy;
    legacy.addStyle(fullStyle("A", 1000));
    expectFailedSavesLeaveTheFileWhole(
        "styles.grd", [&](const std::string& path) { return LegacyGridWriterAccess::save(legacy, path); });
}

TEST(LegacyGridStyleFile, KeepsItsStylesThroughASave) {
    const TempFolder folder;
    ORVENGeogGridFactory21 written;
    Attributes first = fullStyle("A", 1000), second = fullStyle("B", 2000), third = fullStyle("C", 3000);
    // The three styles use three colour models, and the third has no unit, so one file covers the
    // optional parts of the legacy layout. Colour and weight are set after fullStyle has set its
    // pen, so these values are the ones to expect.
    first.setDisplayColour(ORVENRGBColour(10, 20, 30));
    first.setLineWeight(0.3);
    second.setDisplayColour(ORVENCMYKColour(0.1, 0.2, 0.3, 0.4));
    third.setDisplayColour(ORVENHLSColour(120, 50, 25));
    third.setUnitScaler(ORVENUnitScaler());
    for (const Attributes* style : {&first, &second, &third}) written.addStyle(*style);
    const std::string path = folder.path("legacy.grd");
    ASSERT_EQ(LegacyGridWriterAccess::save(written, path), 0);
    EXPECT_NE(contentsOf(path).find("<!ELEMENT Colour (ColourType | Red )>"), std::string::npos);
    EXPECT_NE(contentsOf(path).find("<ColourType>CMYK<Cyan>0.1</Cyan>"), std::string::npos)
        << "the inks stand inside the type";

    // Reads the same file once with the legacy factory and once with the current one, and expects
    // equal results. Only the chosen branch of each conditional runs, so the other factory stays
    // empty.
    for (const bool throughTheCurrentFile : {false, true}) {
        ORVENGeogGridFactory21 legacy;
        ORVENGeogGridFactory current;
        bool isReadOnly = false;
        ASSERT_EQ(throughTheCurrentFile ? current.open(path, isReadOnly) : legacy.open(path, isReadOnly), 0);
        const ORVENGeogGridStyleCol& read = throughTheCurrentFile ? current.getStyles() : legacy.getStyles();
        ASSERT_EQ(read.getNumOfStyles(), 3);
        auto style = read.getStyles().begin();
        for (const Attributes* wanted : {&first, &second, &third}) {
            expectSameStoredValues(**style, *wanted);
            EXPECT_EQ((*style)->getDisplayColour().toRGB(), wanted->getDisplayColour().toRGB());
            // Equal RGB values alone would also pass if an ink colour came back converted to RGB.
            // Comparing the types shows that the colour model itself was kept.
            EXPECT_EQ(typeid((*style)->getDisplayColour()), typeid(wanted->getDisplayColour()));
            ++style;
        }
        EXPECT_EQ(read.getStyle("A")->getLineWeight(), 0.3);
        EXPECT_EQ(runsOf(*read.getStyle("C"), Attributes::TOP), (Runs{{9, 10}, {12, 3}, {18, 6}}));
        const auto& runs = read.getStyle("C")->getGridLabelDispAtt().getLabelAttList(Attributes::TOP);
        const ORVENFont2& bold = (*std::next(runs.begin()))->getFont();
        EXPECT_EQ(bold.getDescription().getStyleName(), "Bold");
        EXPECT_EQ(bold.getSize(), 4.0);
    }

    // The legacy writer refuses a factory without styles and says so with a code.
    EXPECT_EQ(LegacyGridWriterAccess::save(ORVENGeogGridFactory21(), folder.path("empty.grd")), 110817);
}

TEST(LegacyGridStyleFile, WritesEachNumberAsTheShortestTextThatReadsBackAndNamesItsEncoding) {
    const TempFolder folder;
    // The accented letter makes the bytes of the name depend on the encoding, so the text, the
    // declaration and the name used for the lookup below must all agree on UTF-8.
    Attributes style = fullStyle("Grille \u00E9", 1000);
    style.setLineWeight(3.5833333333333335);
    // This value and the next lie on either side of a change in notation: 0.000001 is written out
    // in full, while 1e-7 becomes 1e-07. Both must read back as exactly the same double.
    style.setTickOffset(0.000001);
    style.setCrossLen(1e-7);
    ORVENGeogGridFactory21 written;
    written.addStyle(style);
    const std::string path = folder.path("legacy.grd");
    ASSERT_EQ(LegacyGridWriterAccess::save(written, path), 0);
    const std::string xml = contentsOf(path);
    EXPECT_TRUE(xml.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << xml.substr(0, 60);
    for (const char* element : {"<StyleName>Grille \u00E9</StyleName>", "<LineWeight>3.5833333333333335</LineWeight>",
                                "<TickOffset>0.000001</TickOffset>", "<CrossLen>1e-07</CrossLen>"}) {
        EXPECT_NE(xml.find(element), std::string::npos) << element;
    }

    ORVENGeogGridFactory21 legacy;
    bool isReadOnly = false;
    ASSERT_EQ(legacy.open(path, isReadOnly), 0);
    const Attributes* read = legacy.getStyles().getStyle("Grille \u00E9");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getLineWeight(), 3.5833333333333335);
    EXPECT_EQ(read->getTickOffset(), 0.000001);
    EXPECT_EQ(read->getCrossLen(), 1e-7);
}

// A host's own legacy file, which writes the writer's pieces into a document of its own.
struct HostLegacyFile : ORVENGeogGridFactory21 {
    // Builds a document whose root is Host and hands that root to the writer's pieces, which
    // append to it in call order. The result is the saved text, or an empty string if a step
    // reports an error, so the searches in the test then fail.
    std::string write() const {
        ORVENXMLDocument document;
        document.newDocument("1.0", "Host");
        _xmlNode& root = *document.getRoot();
        ORVENGeogBorderStyleScope scope;
        scope.setLargestScale(5000);
        scope.setSmallestScale(80000);
        long result = writeColour(root, ORVENRGBColour(10, 20, 30));
        result += writeScope(scope, root);
        result += writeLabelPosAttr(root, CLabelPosAttr());
        result += writeCoordSys(fullStyle("A", 1000), root);
        const TempFolder folder;
        const std::string path = folder.path("host.xml");
        // The document is saved only when the sum of the codes is zero. The text is read into the
        // returned string while the temporary folder still exists.
        return result || document.saveDocument(path, false) ? "" : contentsOf(path);
    }
};

TEST(LegacyGridStyleFile, HandsItsWriterPiecesToAHostWithANodeOfAnyDocument) {
    const std::string xml = HostLegacyFile().write();
    EXPECT_NE(xml.find("<Host><Colour><ColourType>RGB</ColourType><Red>10</Red><Green>20</Green><Blue>30</Blue>"
                       "</Colour><Scope><MinScale>5000</MinScale><MaxScale>80000</MaxScale></Scope>"),
              xml.npos)
        << xml;
    EXPECT_NE(xml.find("<GridCoordSys><GroupName>"), xml.npos) << xml;
}

// A host's own grid tool that draws by other means.
struct HostGridTool : ORVENGeographicGridDrawingTool {};

// The derived tool adds nothing, so its default construction leaves it without a drawing tool.
// Display must notice that and return -1 instead of drawing.
TEST(GridDrawingTool, MadeWithoutACanvasDrawsNothing) {
    GridSheet sheet(rectangle(-2500, -2500, 2500, 2500), 1000);
    bool drawn = false;
    EXPECT_FALSE(HostGridTool().hasDrawingTool());
    EXPECT_EQ(HostGridTool().display(*sheet.grid(), false, drawn, nullptr), -1);
}

/// A run of the legacy layout.
std::string run(int start, int length, const char* style = "Regular") {
    return "<Start>" + std::to_string(start) + "</Start><Len>" + std::to_string(length) +
           "</Len><Colour><ColourType>RGB</ColourType><Red>0</Red><Green>0</Green><Blue>0</Blue></Colour>"
           "<FontFamilyName>Arial</FontFamilyName><StyleName>" +
           style + "</StyleName><FontSize>4</FontSize><LineWeight>0</LineWeight><ScriptStyle>Normal</ScriptStyle>";
}

// Builds the style part for versions 1.0 and 2.x, which differ in the unit: 1.0 has UnitString
// among the annotations, later ones have UnitName behind the coordinate system. The two groups
// hold different runs, {8, 9} and a bold {12, 3}, so a test can tell which group was read. The
// element order must stay as it is, because the legacy reader depends on it.
std::string oldStyle(const std::string& version, const char* useDigits, const std::string& colour) {
    const bool isFirst = version == "1.0";
    return std::string("<StyleName>Old</StyleName>\n<AnnotationAttributes>\n  <IsInteractive>TRUE</IsInteractive>") +
           (isFirst ? "<UnitString>m</UnitString>" : "") + "\n  <Digits><UseLeftRightDigits>" + useDigits +
           "</UseLeftRightDigits><RightDigits>1</RightDigits><LeftDigits>5</LeftDigits></Digits>\n"
           "  <Position><AnnotateLabels>all</AnnotateLabels><Bottom>TRUE</Bottom><Right>FALSE</Right><Top>TRUE</Top>"
           "<Left>FALSE</Left><Alignment><LabelNeatline>Outside</LabelNeatline><LabelGridline>Above</LabelGridline>"
           "<OffsetFromNeatline>3.5</OffsetFromNeatline></Alignment></Position>\n"
           "  <LabelFontAttUseDigits>" +
           run(8, 9) + "</LabelFontAttUseDigits>\n  <LabelFontAtt>" + run(12, 3, "Bold") +
           "</LabelFontAtt>\n</AnnotationAttributes>\n"
           "<GridLinesAttributes><Spacing><XInterval>2000</XInterval><YInterval>3000</YInterval></Spacing>"
           "<LineAttributes><Colour>" +
           colour +
           "</Colour><LineWeight>0.35</LineWeight></LineAttributes><TicksCrosses><EnableCrossTicks>TRUE"
           "</EnableCrossTicks><EnableCrosses>TRUE</EnableCrosses><CrossLen>4</CrossLen><EnableTicks>FALSE"
           "</EnableTicks><TickLen>2</TickLen><TickOffset>1</TickOffset><IsTickInside>TRUE</IsTickInside>"
           "</TicksCrosses></GridLinesAttributes>\n"
           "<GridCoordSys><GroupName>UTM</GroupName><DefinitionName>Zone 31</DefinitionName><CoordSysString>"
           "NEMR,WG84,TM,3,0,0,0,0.9996,500000,0,0</CoordSysString>" +
           (isFirst ? "" : "<UnitName>Kilometres</UnitName>") + "</GridCoordSys>\n";
}

// Wraps the style part in a root with its version. The default colour has no ColourType and a blue
// of 300, which is above 255 on purpose: it is read as 300 - 256 = 44.
std::string oldFile(const std::string& version, const char* useDigits = "FALSE",
                    const std::string& colour = "<Red>10</Red><Green>20</Green><Blue>300</Blue>",
                    const char* root = "ORVEN_Geographic_Grid") {
    // The beta kind is recognised by its root name and has no Scope element.
    const bool isBeta = std::string(root).ends_with("Beta");
    return std::string("<?xml version=\"1.0\"?>\n<") + root + ">\n<Version>" + version + "</Version>\n" +
           oldStyle(version, useDigits, colour) +
           (isBeta ? "" : "<Scope><MinScale>1000</MinScale><MaxScale>90000</MaxScale></Scope>\n") + "</" + root + ">\n";
}

class LegacyGridFile : public testing::Test {
protected:
    // Every call writes the same old.grd, so the path holds the text of the latest call. Returns
    // the code of the legacy factory's open.
    long open(const std::string& contents) {
        bool isReadOnly = false;
        return file.open(folder.write("old.grd", contents), isReadOnly);
    }
    // Uses the found style without checking for it, so call it only after an open that succeeded;
    // the tests assert that first.
    const Attributes& style() const { return *file.getStyles().getStyle("Old"); }

    TempFolder folder;
    ORVENGeogGridFactory21 file;
};

// Version 1.0 stores one set of digits, one position and one set of runs for the whole style, and
// only switches the edges on and off one by one. The reader has to copy the shared values to all
// edges.
TEST_F(LegacyGridFile, OfVersionOneGivesEveryEdgeTheSameLabels) {
    ASSERT_EQ(open(oldFile("1.0")), 0);
    const Attributes& old = style();
    for (const auto edge : Attributes::kEdges) {
        EXPECT_EQ(old.getDigitsRight(edge), 1);
        EXPECT_EQ(old.getDigitsLeft(edge), 5);
        EXPECT_FALSE(old.getLabelPosAtt(edge).isAnnotateInside());
        EXPECT_EQ(old.getLabelPosAtt(edge).getLabelPosVer(), CLabelPosAttr::ABOVE);
        EXPECT_EQ(old.getLabelPosAtt(edge).getOffsetFromNeatline(), 3.5);
        // Both groups of runs are applied in this version. {8, 9} cuts the default run down to
        // positions 18 to 9, and {12, 3} then splits that into {18, 6} and the single position {9,
        // 1}.
        EXPECT_EQ(runsOf(old, edge), (Runs{{8, 9}, {9, 1}, {12, 3}, {18, 6}}));
    }
    EXPECT_TRUE(old.isAnnotateOn(Attributes::TOP));
    EXPECT_FALSE(old.isAnnotateOn(Attributes::LEFT));
    // The file says TRUE for IsInteractive, and the style is expected to be not interactive all
    // the same.
    EXPECT_FALSE(old.isInteractive());
    EXPECT_EQ(old.getInterval(Attributes::Y), 3000);
    EXPECT_EQ(old.getDisplayColour().toRGB(), ORVENRGBColour(10, 20, 44).toRGB());
    EXPECT_EQ(old.getLineWeight(), 0.35);
    EXPECT_TRUE(old.useCrosses() && old.isTickInside() && !old.useTicks());
    EXPECT_EQ(old.getMapDef(), "NEMR,WG84,TM,3,0,0,0,0.9996,500000,0,0");
    EXPECT_EQ(old.getCoSysStr(), old.getMapDef());
    EXPECT_EQ(old.getUnitScaler(), ORVENUnitScaler());
    EXPECT_EQ(old.getScope().getLargestScale(), 1000);
    EXPECT_EQ(old.getScope().getSmallestScale(), 90000);
    // The legacy scope has no element for the latitude limit, so the limit stays at the largest
    // signed 32-bit number.
    EXPECT_EQ(old.getScope().getLatLimit(), 2147483647);

    EXPECT_EQ(open(without(oldFile("1.0"), "UnitString")), 110877);
}

TEST_F(LegacyGridFile, KeepsItsLineAndCoordinateSystemWhenSavedInTheCurrentLayout) {
    ORVENGeogGridFactory current;
    bool isReadOnly = false;
    // The path goes from a 2.0 file through the legacy reading into the current layout and back.
    // The blue of 300 has already become 44 in the first step and must not change again.
    ASSERT_EQ(current.open(folder.write("old.grd", oldFile("2.0")), isReadOnly), 0);
    ASSERT_EQ(current.save(folder.path("new.grd")), 0);
    ASSERT_EQ(current.open(folder.path("new.grd"), isReadOnly), 0);
    const Attributes& converted = *current.getStyles().getStyle("Old");
    EXPECT_EQ(converted.getMapDef(), "NEMR,WG84,TM,3,0,0,0,0.9996,500000,0,0");
    EXPECT_EQ(converted.getDisplayColour().toRGB(), ORVENRGBColour(10, 20, 44).toRGB());
    EXPECT_EQ(converted.getLineWeight(), 0.35);
}

TEST_F(LegacyGridFile, OfVersionTwoReadsItsUnitAndTheRunsThatItsDigitsSwitchChooses) {
    ASSERT_EQ(open(oldFile("2.0", "TRUE")), 0);
    // With the switch at TRUE only the first group counts, so the bold {12, 3} is missing and {18,
    // 10} covers what {8, 9} leaves over.
    EXPECT_EQ(runsOf(style(), Attributes::LEFT), (Runs{{8, 9}, {18, 10}}));
    EXPECT_EQ(style().getUnitScaler().getUnit(), ORVENUnit::get("km"));
    // Version 2.0 requires the unit name, just as version 1.0 requires its unit string; each gives
    // its own code when it is absent.
    EXPECT_EQ(open(without(oldFile("2.0"), "UnitName")), 110966);
}

TEST_F(LegacyGridFile, ReadsEveryKindOfColour) {
    // Pairs the content of a Colour element with the RGB value expected from it. The components
    // may follow ColourType or stand inside it, and both forms must give the same colour. An
    // unknown type is no error and gives black.
    const struct {
        std::string colour;
        std::array<double, 3> rgb;
    } kColours[] = {
        {"<ColourType>RGB</ColourType><Red>255</Red><Green>0</Green><Blue>0</Blue>", {1, 0, 0}},
        {"<ColourType>HLS</ColourType><Hue>120</Hue><Light>50</Light><Saturation>100</Saturation>",
         ORVENHLSColour(120, 50, 100).toRGB()},
        {"<ColourType>HLS<Hue>120</Hue><Light>50</Light><Saturation>100</Saturation></ColourType>",
         ORVENHLSColour(120, 50, 100).toRGB()},
        {"<ColourType>CMYK<Cyan>1</Cyan><Magenta>0</Magenta><Yellow>0</Yellow><Black>0</Black></ColourType>",
         ORVENCMYKColour(1, 0, 0, 0).toRGB()},
        {"<ColourType>Pantone</ColourType>", {0, 0, 0}},
    };
    for (const auto& [colour, rgb] : kColours) {
        ASSERT_EQ(open(oldFile("2.0", "FALSE", colour)), 0) << colour;
        EXPECT_EQ(style().getDisplayColour().toRGB(), rgb) << colour;
    }
    // A known type with components missing is an error, unlike an unknown type.
    EXPECT_NE(open(oldFile("2.0", "FALSE", "<ColourType>HLS</ColourType><Hue>120</Hue>")), 0);
}

TEST_F(LegacyGridFile, OfTheBetaKindHasNoScope) {
    ASSERT_EQ(open(oldFile("2.0", "FALSE", "<Red>1</Red><Green>2</Green><Blue>3</Blue>", "ORVEN_Geographic_Grid_Beta")),
              0);
    // With no scope in the file, the style keeps the value of a default scope.
    EXPECT_EQ(style().getScope().getSmallestScale(), ORVENGeogBorderStyleScope().getSmallestScale());
}

TEST_F(LegacyGridFile, TakesItsElementsStrictlyInOrder) {
    // A comment between two elements is enough to stop the reader, although the line breaks and
    // indentation in the same text are accepted. Each further case breaks one expectation and has
    // its own code, so callers can tell a missing element from a wrong version or from text that
    // is not well formed.
    EXPECT_EQ(open(replaced(oldFile("2.0"), "<GridLinesAttributes>", "<!-- lines --><GridLinesAttributes>")), 110857);
    EXPECT_EQ(open(without(oldFile("2.0"), "Scope")), 110964);
    EXPECT_EQ(open(without(oldFile("2.0"), "TickLen")), 110872);
    EXPECT_EQ(open(replaced(oldFile("2.0"), "<Version>2.0", "<Version>3.0")), 110855);
    EXPECT_EQ(open(replaced(oldFile("2.0"), "<Version>2.0</Version>", "")), 110854);
    EXPECT_EQ(open(replaced(oldFile("2.0"), "version=\"1.0\"", "version=\"1.1\"")), 110851);
    // The root is never closed, so the text is not well-formed XML and fails before any element is
    // looked at.
    EXPECT_EQ(open("<ORVEN_Geographic_Grid>"), 110850);
}

TEST_F(LegacyGridFile, LoadsNoDocumentTypeOrEntityThatItNames) {
    // The file really exists and holds text, so an entity that was loaded would show up in the
    // group name. The document type names a file that is never created.
    const std::string secret = folder.write("secret.txt", "the secret");
    const std::string withEntity =
        replaced(oldFile("2.0"), "<?xml version=\"1.0\"?>",
                 "<?xml version=\"1.0\"?>\n<!DOCTYPE ORVEN_Geographic_Grid SYSTEM \"" + folder.path("none.dtd") +
                     "\" [<!ENTITY secret SYSTEM \"" + secret + "\">]>");
    // Opening must succeed in spite of both references. The entity adds nothing to the name, which
    // leaves just UTM.
    ASSERT_EQ(open(replaced(withEntity, "<GroupName>UTM", "<GroupName>UTM&secret;")), 0);
    EXPECT_EQ(style().getGroupName(), "UTM");
}

TEST_F(LegacyGridFile, OfVersionTwoPointOneReadsEachEdgeOnItsOwn) {
    std::string edges;
    for (const char* edge : {"BOTTOM", "RIGHT", "TOP", "LEFT"}) {
        // Only the top edge differs: it is disabled, has 2 right digits instead of 0 and holds a
        // run. Values shared between edges, as in version 1.0, would make the checks below fail.
        const bool isTop = std::string(edge) == "TOP";
        edges += std::string("<") + edge + "><Enabled>" + (isTop ? "FALSE" : "TRUE") +
                 "</Enabled><Position><LabelNeatline>Inside</LabelNeatline><LabelGridline>Below</LabelGridline>"
                 "<LabelOrientation>Perpendicular</LabelOrientation><OffsetFromNeatline>2</OffsetFromNeatline>"
                 "<OffsetFromGridline>0.5</OffsetFromGridline></Position><Format><Digits><RightDigits>" +
                 (isTop ? "2" : "0") + "</RightDigits><LeftDigits>6</LeftDigits></Digits><DigitsAttributes>" +
                 (isTop ? run(12, 3) : "") + "</DigitsAttributes></Format></" + edge + ">";
    }
    std::string xml = oldFile("2.1");
    const size_t start = xml.find("<AnnotationAttributes>"), end = xml.find("</AnnotationAttributes>");
    // The replaced range ends before the closing tag, so the opening tag is written again and the
    // closing one is reused.
    xml.replace(start, end - start, "<AnnotationAttributes><BorderEdges>" + edges + "</BorderEdges>");
    ASSERT_EQ(open(xml), 0);
    EXPECT_FALSE(style().isAnnotateOn(Attributes::TOP));
    EXPECT_EQ(style().getDigitsRight(Attributes::TOP), 2);
    EXPECT_EQ(style().getDigitsRight(Attributes::LEFT), 0);
    EXPECT_EQ(style().getLabelPosAtt(Attributes::RIGHT).getLabelOrientation(), CLabelPosAttr::PERPENDICULAR);
    EXPECT_EQ(style().getLabelPosAtt(Attributes::RIGHT).getOffsetFromLine(), 0.5);
    EXPECT_EQ(runsOf(style(), Attributes::TOP), (Runs{{9, 10}, {12, 3}, {18, 6}}));
    // An edge whose list of runs is empty keeps the single default run over all positions.
    EXPECT_EQ(runsOf(style(), Attributes::BOTTOM), (Runs{{18, 19}}));

    // The current file hands a file of this version to the legacy reader.
    ORVENGeogGridFactory current;
    bool isReadOnly = false;
    // Opens the file that the fixture's helper wrote last, this time with the current factory.
    EXPECT_EQ(current.open(folder.path("old.grd"), isReadOnly), 0);
    EXPECT_EQ(current.getStyles().getNumOfStyles(), 1);
}

}  // namespace

namespace {

/// The label position of the legacy version 2.1, which the current file keeps for its derived classes.
class PositionFile : public ORVENGeogGridFactory {
public:
    using ORVENGeogGridFactory::readPosition;
    using ORVENGeogGridFactory::writeLabelPosAttr;
};

TEST(GridStyleFilePosition, ReadsWhatItWritesInTheLegacyLayout) {
    PositionFile file;
    ORVENXMLDocument document;
    ASSERT_EQ(document.newDocument("1.0", "Position"), 0);
    CLabelPosAttr written;
    written.annotateInside(false);
    written.setLabelPosVer(CLabelPosAttr::ABOVE);
    written.setLabelOrientation(CLabelPosAttr::PERPENDICULAR);
    written.setOffsetFromNeatline(2.5);
    written.setOffsetFromLine(0.75);
    // The piece is written below the root, and the reader is given that same root to look for it.
    ASSERT_EQ(file.writeLabelPosAttr(document, *document.getRoot(), written), 0);

    CLabelPosAttr read;
    ASSERT_EQ(file.readPosition(document, *document.getRoot(), read), 0);
    EXPECT_FALSE(read.isAnnotateInside());
    EXPECT_EQ(read.getLabelPosVer(), CLabelPosAttr::ABOVE);
    EXPECT_EQ(read.getLabelOrientation(), CLabelPosAttr::PERPENDICULAR);
    EXPECT_EQ(read.getOffsetFromNeatline(), 2.5);
    EXPECT_EQ(read.getOffsetFromLine(), 0.75);

    ORVENXMLDocument other;
    ASSERT_EQ(other.newDocument("1.0", "Elsewhere"), 0);
    // A root without the position element gives an error code instead of a default position.
    EXPECT_EQ(file.readPosition(other, *other.getRoot(), read), 110879);
}

TEST(DigitRuns, MeasureALabelInTheirFonts) {
    const GridLabelDispAtt runs;
    double width = 0, height = 0;
    // Uses the runs of a new list, with no run inserted, so the default fonts are measured. Five
    // digits side by side are wider than they are high, which catches swapped results.
    const auto text = runs.calcLabelDistance(0, 50'000, 50.0f, "12345", width, height);
    EXPECT_EQ(text->getString(), "12345");
    EXPECT_GT(width, height);
    EXPECT_GT(height, 0);
}

}  // namespace

namespace {

TEST(GridStyleFileValues, ThatAreFarOutAreDrawnWithinTheirLimits) {
    const TempFolder folder;
    ORVENGeogGridFactory written;
    written.addStyle(fullStyle("A", 1000));
    ASSERT_EQ(written.save(folder.path("far.grd")), 0);
    std::string xml = contentsOf(folder.path("far.grd"));
    // The values are valid numbers for the reader but unusable for drawing. 2000000000 still fits
    // into 32 bits, yet adding it to itself does not; 1e308 is a finite double, yet twice that is
    // not.
    for (const auto& [from, to] : std::initializer_list<std::pair<std::string, std::string>>{
             {"<Start>12</Start>", "<Start>-7</Start>"},
             {"<Len>3</Len>", "<Len>2000000000</Len>"},
             {"<RightDigits>3</RightDigits>", "<RightDigits>2000000000</RightDigits>"},
             {"<LeftDigits>7</LeftDigits>", "<LeftDigits>2000000000</LeftDigits>"},
             {"<CrossLen>4.5</CrossLen>", "<CrossLen>1e308</CrossLen>"},
             {"<TickLen>2.5</TickLen>", "<TickLen>1e300</TickLen>"}}) {
        xml = replaced(xml, from, to);
    }
    ORVENGeogGridFactory file;
    bool isReadOnly = false;
    // Opening accepts the extreme values as they are, so any limiting has to happen when the style
    // is drawn.
    ASSERT_EQ(file.open(folder.write("far.grd", xml), isReadOnly), 0);

    GridSheet sheet(rectangle(-2500, -2500, 2500, 2500), 1000);
    Attributes style = *file.getStyles().getStyle("A");
    // Takes the place and the intervals from the sheet's area, so the grid lines themselves are
    // ordinary and only the edited values remain extreme.
    style.setGridNeatlineXY(sheet.style.getGridNeatlineXY());
    style.setCorners(2500, -2500, 2500, -2500);
    style.setInterval(Attributes::X, 1000);
    style.setInterval(Attributes::Y, 1000);
    sheet.style = style;
    RecordingCanvas canvas;
    const ORVENCompoundDrawingTool view(canvas, 50'000);
    bool drawn = false;
    EXPECT_EQ(ORVENGeographicGridDrawingTool(view).display(*sheet.grid(), false, drawn, nullptr), 0);
    EXPECT_TRUE(canvas.lines.empty()) << "neither crosses nor ticks of that size fit";
    // Every coordinate is written with all its whole digits and with no more decimals than a double has.
    for (const std::string& text : canvas.texts()) {
        // A text without a point counts as all whole digits, which makes the length of its
        // decimals zero. With an interval of 1000 inside -2500 to 2500 the outermost lines are at
        // -2000 and 2000, so -2,000 is the longest whole part.
        const size_t point = std::min(text.find('.'), text.size());
        EXPECT_LE(point, std::string("-2,000").size()) << text;
        // The length includes the point itself, so 1075 allows 1074 decimals, the number that the
        // smallest positive double needs.
        EXPECT_LE(text.size() - point, 1075u) << text;
    }
    EXPECT_FALSE(canvas.labels.empty());

    // Across a width of 5000 this interval would mean about 5e303 lines. Display must still come
    // to an end and report success.
    style.setInterval(Attributes::X, 1e-300);
    sheet.style = style;
    EXPECT_EQ(ORVENGeographicGridDrawingTool(view).display(*sheet.grid(), false, drawn, nullptr), 0);
}

}  // namespace
