/*
 * Checks the catalogue of graduation definitions, both in memory and through its XML file. The
 * describe() functions flatten a definition into one text, so a single comparison covers its many
 * fields, and unusualRecord() supplies values that a lost or swapped field would disturb. The file
 * tests write a catalogue or assemble XML by hand, damage it with replaced() or without(), read it
 * back through the fixture and look at the status, the names and the records. The last tests edit
 * a catalogue directly and build chart features from it.
 */
#include <sstream>

#include "orven/platform/files/file.h"
#include "orven/subgrad/definition_factory.h"
#include "tests/subgrad/graduations.h"
#include "tests/support/files.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

// Components run from 0 to 1 and are printed with the stream's default six significant digits, so
// 10 of 255 appears as 0.0392157. Colours that differ by less than that compare as equal.
std::string colourOf(const ORVENColour& colour) {
    std::ostringstream text;
    for (const double component : colour.toRGB()) text << component << ' ';
    return text.str();
}

std::string penOf(const ORVENPen& pen) {
    std::ostringstream text;
    text << colourOf(pen.getColour()) << pen.getThickness() << ' ' << pen.getCapStyle();
    return text.str();
}

/// All that the file holds of a definition, as one text.
std::string describe(const SubGradTickDef& def) {
    std::ostringstream text;
    // The flags and enumerations are printed without spaces between them; a difference still
    // shows, but the text is meant for comparing, not for parsing.
    text << def.isEnabled() << def.getTickType() << def.getHemiType() << ' ' << def.getInterval() << ' '
         << def.getLength() << ' ' << penOf(def.getPen()) << '[';
    for (const LABEL_SECTION section : {DEGREES, MINUTES, SECONDS}) {
        const SubGradLabelDef& label = def.getLabelDef(section);
        const CLabelPosAttr& position = label.getLabelPosition();
        // A label definition keeps a font for each section, and only the one of its own section is
        // compared here. A font set for another section would go unnoticed.
        const ORVENFont2& font = label.getFont(section);
        text << label.isEnabled() << label.getLabelSection() << ' ' << label.getInterval() << ' '
             << label.isLeadingZeros() << ' ' << font.getDescription().getFamilyName().utf8() << ' '
             << font.getDescription().getStyleName().utf8() << ' ' << font.getSize() << ' ' << font.getSubscriptStyle()
             << ' ' << colourOf(font.getColour()) << position.isAnnotateInside() << position.getLabelOrientation()
             << position.getLabelPosVer() << ' ' << position.getOffsetFromNeatline() << ' '
             << position.getOffsetFromLine() << ';';
    }
    return text.str() + "]";
}

// Leaves out localSettings, so a test that cares about the symbols has to compare them separately
// with the overload for CGlobalLabelDef.
std::string describe(const SubGradDefinition& record) {
    std::ostringstream text;
    text << record.name.utf8() << '|' << record.subGradType << '|' << record.tickDirection << '|'
         << describe(record.fullTickDef) << describe(record.halfTickDef) << describe(record.extendedTickDef)
         << record.baselineDef.isEnabled() << penOf(record.baselineDef.getPen()) << '|'
         << record.scope.getLargestScale() << ' ' << record.scope.getSmallestScale() << ' '
         << record.scope.getLatLimit();
    return text.str();
}

std::string describe(const CGlobalLabelDef& symbols) {
    std::string text;
    // Each symbol is closed by a bar, so an empty symbol, or a character that moved from one
    // symbol to the next, still changes the text.
    for (const ORVENUString* symbol : {&symbols.getDecimalSep(), &symbols.getThouSep(), &symbols.getDegSep(),
                                       &symbols.getMinSep(), &symbols.getSecSep(), &symbols.getNorthSep(),
                                       &symbols.getSouthSep(), &symbols.getEastSep(), &symbols.getWestSep()})
        text += symbol->utf8() + '|';
    return text + (symbols.isSymbolBeforeDecimal() ? "before" : "after");
}

/// A record with a value of its own in every place that the file has.
SubGradDefinition unusualRecord(const char* name, HEMISPHERE_TYPE type) {
    SubGradDefinition record;
    record.name = name;
    record.subGradType = type;
    record.tickDirection = ORVENSubGrad::LEFT_UNDER;
    // Tripled before each use, so the full, half and extended ticks get 21, 63 and 189 seconds.
    // Tests further down rely on these numbers.
    long interval = 7 * kSecond;
    for (SubGradTickDef* def : {&record.fullTickDef, &record.halfTickDef, &record.extendedTickDef}) {
        *def = tickDef(type, def == &record.halfTickDef ? HALF_TICK : EXTENDED_TICK, interval *= 3, 1.25);
        ORVENPen pen;
        pen.setColour(ORVENRGBColour(10, 20, 30));
        pen.setThicknessMM(0.35);
        pen.setCapStyle(ORVENPen::CAP_ROUND);
        def->setPen(pen);
        for (const LABEL_SECTION section : {DEGREES, MINUTES, SECONDS}) {
            // The sections count from 0, so the factors are 2, 3 and 4. For the half ticks at 63
            // seconds this gives 126, 189 and 252 seconds, and no two sections of a tick share an
            // interval.
            SubGradLabelDef label = labelDef(interval * (section + 2));
            // Seconds are off and the others on, while only minutes have leading zeros: both
            // states of each flag occur within one tick definition.
            label.enable(section != SECONDS);
            label.setLeadingZeros(section == MINUTES);
            ORVENFont2 font(ORVENLogicalFont("DejaVu Serif", "Bold"), 3.5);
            font.setColour(ORVENRGBColour(200, 0, 40));
            font.setSubscriptStyle(ORVENFont2::SUPERSCRIPT);
            label.setFont(section, font);
            // The position is edited as a copy and takes effect only through setLabelPosition().
            // The label is a local object too, and reaches the tick definition through
            // setLabelDef() at the end of the loop.
            CLabelPosAttr position = label.getLabelPosition();
            position.setLabelOrientation(CLabelPosAttr::PERPENDICULAR);
            position.setLabelPosVer(CLabelPosAttr::BELOW);
            position.setOffsetFromNeatline(2.5);
            position.setOffsetFromLine(-0.75);
            label.setLabelPosition(position);
            def->setLabelDef(section, label);
        }
    }
    record.baselineDef.enable(true);
    record.baselineDef.setLineWeight(0.5);
    // Scales are given by their denominators, so the largest scale has the smaller number: the
    // record suits charts from 1:5000 to 1:80000.
    record.scope.setLargestScale(5000);
    record.scope.setSmallestScale(80000);
    record.scope.setLatLimit(70 * kDegree);
    return record;
}

// Changes five settings and leaves the others as they start, so a comparison covers replaced
// symbols as well as untouched ones.
CGlobalLabelDef unusualSymbols() {
    CGlobalLabelDef symbols;
    symbols.setDecimalSep(",");
    symbols.setThouSep(" ");
    symbols.setDegSep("d");
    symbols.setNorthSep("Nord");
    symbols.setSymbolBeforeDecimal(false);
    return symbols;
}

std::vector<std::string> namesOf(const SubGradDefinitionFactory& catalogue) {
    ORVENArray<ORVENUString> names;
    // Without a scope no record is filtered out. The names come in catalogue order, which the
    // tests on replacing and renaming depend on.
    catalogue.getAvailableDefinitions(names, nullptr);
    std::vector<std::string> texts;
    for (const ORVENUString& name : names) texts.push_back(name.utf8());
    return texts;
}

const SubGradDefinition& recordOf(const SubGradDefinitionFactory& catalogue, const char* name) {
    // Keeps the record alive after the function returns, but only the latest one: the next call
    // lets go of the one before. Finish with one reference before asking for another, as the tests
    // below do.
    static ORVENType<SubGradDefinition> held;
    long result = 0;
    held = catalogue.getSubGradDefinition(name, result);
    // A reference can't be null, so a missing name ends the test with an exception that gives the
    // name.
    if (!held) throw std::invalid_argument(std::string("no record ") + name);
    return *held;
}

// The test framework makes a new fixture for each test, so folder and flag start afresh and files
// of one test can't reach another.
struct GraduationFile : testing::Test {
    /// The catalogue read back from a file of `xml`.
    SubGradDefinitionFactory read(const std::string& xml) {
        // Set before every read, so a later false proves that the constructor wrote the flag.
        readOnly = true;
        return SubGradDefinitionFactory(folder.write("graduations.sgd", xml), readOnly);
    }

    std::string written(const SubGradDefinitionFactory& catalogue) {
        // The file name is fixed, so a second call within a test overwrites the first file. The
        // text is returned by value and stays valid.
        EXPECT_EQ(catalogue.writeSubGradDefinitionFile(folder.path("written.sgd")), 0);
        return contentsOf(folder.path("written.sgd"));
    }

    /// The written file of one record of each type, with unusual symbols.
    std::string twoRecords() {
        SubGradDefinitionFactory catalogue;
        catalogue.addSubGradDefinition(unusualRecord("Along the meridian", LATITUDE));
        catalogue.addSubGradDefinition(unusualRecord("Along the parallel", LONGITUDE));
        // The symbols are set on the catalogue and not on the records; after reading, each record
        // is expected to carry them as well.
        catalogue.setLocalSettings(unusualSymbols());
        return written(catalogue);
    }

    TempFolder folder;
    bool readOnly = true;
};

TEST_F(GraduationFile, KeepsEveryValueItHasAPlaceForThroughWritingAndReading) {
    const SubGradDefinitionFactory catalogue = read(twoRecords());
    ASSERT_EQ(catalogue.getStatus(), 0);
    // The file was just created in the test's own folder and can be written, so the flag has to
    // change from true to false.
    EXPECT_FALSE(readOnly);
    EXPECT_EQ(namesOf(catalogue), (std::vector<std::string>{"Along the meridian", "Along the parallel"}));
    for (const auto& [name, type] :
         {std::pair("Along the meridian", LATITUDE), std::pair("Along the parallel", LONGITUDE)}) {
        // The expected record is built anew with the same name and type, so what is compared is
        // the whole way through writing and reading.
        EXPECT_EQ(describe(recordOf(catalogue, name)), describe(unusualRecord(name, type)));
        EXPECT_EQ(describe(recordOf(catalogue, name).localSettings), describe(unusualSymbols()));
    }
    EXPECT_EQ(describe(catalogue.getLocalSettings()), describe(unusualSymbols()));
}

TEST_F(GraduationFile, OfAnEmptyCatalogueHoldsOnlyItsVersion) {
    const std::string xml = written(SubGradDefinitionFactory());
    EXPECT_NE(xml.find("<Version>2.1</Version>"), std::string::npos);
    EXPECT_EQ(xml.find("LocalSettings"), std::string::npos);
    const SubGradDefinitionFactory catalogue = read(xml);
    // The version is the current one, yet a file without any style is answered with kBadVersion.
    // Saving an empty catalogue works, but reading it back does not give status 0.
    EXPECT_EQ(catalogue.getStatus(), status::kBadVersion);
    EXPECT_TRUE(namesOf(catalogue).empty());
}

/// The elements of a version 1.0 file, as a hand would write them.
std::string pen(const std::string& weight) {
    // The weight is a parameter because ticks use 0.2 and baselines 0.3, which lets a test tell
    // which of the two pens was read.
    return "<Pen><Colour><ColourType>RGB</ColourType><Red>0</Red><Green>0</Green><Blue>255</Blue></Colour>"
           "<LineWeight>" +
           weight + "</LineWeight><CapStyle>CAPBUTT</CapStyle></Pen>";
}
std::string label(const std::string& element, const std::string& section, const std::string& interval) {
    // Has a LabelOffset where the current format has a LabelPosition, and no LeadingZeros.
    // Intervals are in thousandths of a second of arc: 3600000 is a degree, 60000 a minute and
    // 30000 half a minute.
    return "<" + element + "><Enable>TRUE</Enable><LabelSection>" + section + "</LabelSection><LabelInterval>" +
           interval +
           "</LabelInterval><LabelOffset>1.5</LabelOffset><Font><Colour><ColourType>RGB</ColourType>"
           "<Red>0</Red><Green>0</Green><Blue>0</Blue></Colour><FontFamilyName>Arial</FontFamilyName>"
           "<StyleName>Regular</StyleName><FontSize>2.5</FontSize><LineWeight>0</LineWeight>"
           "<ScriptStyle>Normal</ScriptStyle></Font></" +
           element + ">";
}
std::string tick(const std::string& element, const std::string& type, const std::string& interval) {
    // Element and type are passed separately because the element name and the word inside TickType
    // differ: FullTickDefinition holds FullTick. The order of the elements matters to the tests
    // that swap or damage them.
    return "<" + element + "><Enable>TRUE</Enable><TickType>" + type +
           "</TickType><HemisphereType>Latitude</HemisphereType><TickInterval>" + interval +
           "</TickInterval><TickLength>1.5</TickLength>" + pen("0.2") +
           label("DegreeLabelDefinition", "Degree", "3600000") + label("MinuteLabelDefinition", "Minute", "60000") +
           label("SecondLabelDefinition", "Second", "30000") + "</" + element + ">";
}
std::string style(const std::string& name, const std::string& direction) {
    // Has neither extended ticks nor a latitude limit, so a reader has to supply both itself. The
    // direction goes in unchecked, which lets a test pass a word that is no direction.
    return "<Style><NameKey>" + name + "</NameKey><HemisphereType>Latitude</HemisphereType><TickDirection>" +
           direction + "</TickDirection>" + tick("FullTickDefinition", "FullTick", "60000") +
           tick("HalfTickDefinition", "HalfTick", "30000") + "<BaselineDefinition><Enable>TRUE</Enable>" + pen("0.3") +
           "</BaselineDefinition><Scope><MinScale>10000</MinScale><MaxScale>50000</MaxScale></Scope>"
           "</Style>";
}

TEST_F(GraduationFile, ReadsAHandWrittenFileOfTheFirstVersion) {
    const SubGradDefinitionFactory catalogue =
        read("<ORVEN_Subsidiary_Graduations_Definition_file><Version>1.0</Version>" + style("Harbour", "RIGHT_OVER") +
             style("Approach", "Sideways") + "</ORVEN_Subsidiary_Graduations_Definition_file>");
    ASSERT_EQ(catalogue.getStatus(), 0);
    EXPECT_EQ(namesOf(catalogue), (std::vector<std::string>{"Harbour", "Approach"}));

    const SubGradDefinition& harbour = recordOf(catalogue, "Harbour");
    EXPECT_EQ(harbour.tickDirection, ORVENSubGrad::RIGHT_OVER);
    EXPECT_EQ(harbour.halfTickDef.getTickType(), HALF_TICK);
    // 30000 in the file is 30 seconds.
    EXPECT_EQ(harbour.halfTickDef.getInterval(), 30 * kSecond);
    EXPECT_EQ(harbour.fullTickDef.getMinuteLabelDef().getFont(MINUTES).getSize(), 2.5);
    EXPECT_EQ(harbour.baselineDef.getPen().getThickness(), 0.3);
    // MinScale and MaxScale name the denominators: MinScale 10000 is the largest scale, 1:10000,
    // and MaxScale 50000 the smallest.
    EXPECT_EQ(harbour.scope.getLargestScale(), 10000);
    EXPECT_EQ(harbour.scope.getSmallestScale(), 50000);

    const SubGradDefinition& approach = recordOf(catalogue, "Approach");
    // "Sideways" is no known direction. It is read as CENTRE, and the style is accepted.
    EXPECT_EQ(approach.tickDirection, ORVENSubGrad::CENTRE);
    // The style has no extended ticks, so they keep the values of a new definition.
    EXPECT_EQ(describe(approach.extendedTickDef), describe(SubGradDefinition().extendedTickDef));
}

TEST_F(GraduationFile, FindsTheHemisphereAfterEnableAndTheFirstStyleWhereverTheVersionStands) {
    // A hand that wrote the hemisphere before the tick type, and the version after the first style.
    std::string first = replaced(style("Harbour", "RIGHT_OVER"),
                                 "<TickType>FullTick</TickType><HemisphereType>Latitude</HemisphereType>",
                                 "<HemisphereType>Longitude</HemisphereType><TickType>FullTick</TickType>");
    // The first style is read before any version has been seen, and must still come first in the
    // catalogue.
    const SubGradDefinitionFactory catalogue =
        read("<ORVEN_Subsidiary_Graduations_Definition_file>" + first + "<Version>1.0</Version>" +
             style("Approach", "LEFT_UNDER") + "</ORVEN_Subsidiary_Graduations_Definition_file>");
    ASSERT_EQ(catalogue.getStatus(), 0);
    EXPECT_EQ(namesOf(catalogue), (std::vector<std::string>{"Harbour", "Approach"}));
    const SubGradTickDef& full = recordOf(catalogue, "Harbour").fullTickDef;
    EXPECT_EQ(full.getTickType(), FULL_TICK);
    EXPECT_EQ(full.getHemiType(), LONGITUDE);
    // Interval, length and pen stand after the swapped pair; their values show that the reader did
    // not lose its place there.
    EXPECT_EQ(full.getInterval(), kMinute);
    EXPECT_EQ(full.getLength(), 1.5);
    EXPECT_EQ(full.getPen().getThickness(), 0.2);
}

TEST_F(GraduationFile, TakesAHandWrittenStyleWhoseTickOrBaselineDefinitionCantBeRead) {
    // Each pair damages one spot of the first style: a missing element, a number that is no
    // number, a font without its size and an unknown word. In each case the status stays 0 and
    // both styles are listed, so a damaged definition costs neither its own style nor the next
    // one.
    const std::pair<const char*, const char*> damages[] = {
        {"<BaselineDefinition><Enable>TRUE</Enable>", "<BaselineDefinition>"},
        {"<TickInterval>60000</TickInterval>", "<TickInterval>a minute</TickInterval>"},
        {"<FontSize>2.5</FontSize>", ""},
        {"<LabelSection>Second</LabelSection>", "<LabelSection>Seconds</LabelSection>"},
    };
    for (const auto& [from, to] : damages) {
        const SubGradDefinitionFactory catalogue =
            read("<ORVEN_Subsidiary_Graduations_Definition_file><Version>1.0</Version>" +
                 replaced(style("Harbour", "RIGHT_OVER"), from, to) + style("Approach", "LEFT_UNDER") +
                 "</ORVEN_Subsidiary_Graduations_Definition_file>");
        EXPECT_EQ(catalogue.getStatus(), 0) << to;
        EXPECT_EQ(namesOf(catalogue), (std::vector<std::string>{"Harbour", "Approach"})) << to;
    }
}

TEST_F(GraduationFile, RefusesANewerVersionOnceItHasToldWhetherTheFileMayBeWritten) {
    // 2.2 is just above the 2.1 that the catalogue writes. The refusal leaves no records behind,
    // but the flag is already set by then.
    const SubGradDefinitionFactory catalogue = read(replaced(twoRecords(), "<Version>2.1<", "<Version>2.2<"));
    EXPECT_EQ(catalogue.getStatus(), status::kBadVersion);
    EXPECT_FALSE(readOnly);
    EXPECT_TRUE(namesOf(catalogue).empty());

    // With no file to look at, the flag is expected to keep the value it was given.
    bool untouched = true;
    const SubGradDefinitionFactory missing(folder.path("missing.sgd"), untouched);
    // File errors are offsets from a base, so the cause can be recovered by subtracting
    // kFileErrorBase.
    EXPECT_EQ(missing.getStatus(), status::kFileErrorBase + long(FileCause::NotFound));
    EXPECT_TRUE(untouched);
}

TEST_F(GraduationFile, TakesADefinitionThatCantBeReadAsItStandsWithoutComplaint) {
    // The tick length of the first record's full ticks is missing, and the section of its half ticks' minutes is
    // unknown.
    std::string xml = without(twoRecords(), "TickLength");
    // The same replacement runs twice because each call changes one occurrence: first the minutes
    // of the full ticks, then those of the half ticks. The first has no effect on the result,
    // since reading the full ticks already stops at the missing length.
    xml = replaced(xml, "<LabelSection>Minute</LabelSection>", "<LabelSection>Minutes</LabelSection>");
    xml = replaced(xml, "<LabelSection>Minute</LabelSection>", "<LabelSection>Minutes</LabelSection>");
    const SubGradDefinitionFactory catalogue = read(xml);
    EXPECT_EQ(catalogue.getStatus(), 0) << "stored files rely on being accepted";
    ASSERT_EQ(namesOf(catalogue).size(), 2u);

    const SubGradDefinition& first = recordOf(catalogue, "Along the meridian");
    const SubGradDefinition usual;
    EXPECT_TRUE(first.fullTickDef.isEnabled());
    // What stands before the missing length is kept, here the enabling and the 21 seconds; the
    // length and the pen after it stay at their defaults.
    EXPECT_EQ(first.fullTickDef.getInterval(), 21 * kSecond);
    EXPECT_EQ(first.fullTickDef.getLength(), usual.fullTickDef.getLength());
    EXPECT_EQ(penOf(first.fullTickDef.getPen()), penOf(usual.fullTickDef.getPen()));
    // The degree label comes before the damaged minute label and is kept, with 63 * 2 = 126
    // seconds. The minute label falls back to its default.
    EXPECT_EQ(first.halfTickDef.getDegreeLabelDef().getInterval(), 63 * kSecond * 2);
    EXPECT_EQ(first.halfTickDef.getMinuteLabelDef().getInterval(), usual.halfTickDef.getMinuteLabelDef().getInterval());
}

TEST_F(GraduationFile, ReadsWordsAndOptionalElementsAsStoredFilesHaveThem) {
    std::string xml = twoRecords();
    xml = replaced(xml, "<TickDirection>LEFT_UNDER<", "<TickDirection>Sideways<");
    // Changes the first match, which is the type of the record itself and not that of its ticks.
    xml = replaced(xml, "<HemisphereType>Latitude</HemisphereType>", "<HemisphereType>latitude</HemisphereType>");
    // The minutes of the first full ticks lose their leading zeros, and the seconds their position.
    xml = without(xml, "LeadingZeros", "<LabelSection>Minute<");
    xml = without(xml, "LabelPosition", "<LabelSection>Second<");
    const SubGradDefinitionFactory catalogue = read(xml);
    ASSERT_EQ(catalogue.getStatus(), 0);
    const SubGradDefinition& first = recordOf(catalogue, "Along the meridian");
    EXPECT_EQ(first.tickDirection, ORVENSubGrad::CENTRE);
    // The comparison is exact: "latitude" in lower case is not taken for Latitude and ends up as
    // LONGITUDE.
    EXPECT_EQ(first.subGradType, LONGITUDE);
    // The record was written with leading zeros for its minutes, so false comes from the absence
    // of the element.
    EXPECT_FALSE(first.fullTickDef.getMinuteLabelDef().isLeadingZeros());
    EXPECT_EQ(first.fullTickDef.getSecondLabelDef().getLabelPosition().getOffsetFromLine(), -0.75)
        << "the position of the minutes carries over";
}

TEST_F(GraduationFile, KeepsTheLastOfTwoStylesOfOneName) {
    const std::string xml = replaced(twoRecords(), "Along the parallel", "Along the meridian");
    const SubGradDefinitionFactory catalogue = read(xml);
    EXPECT_EQ(namesOf(catalogue), (std::vector<std::string>{"Along the meridian"}));
    // The second style was the LONGITUDE one, so its type tells which of the two was kept.
    EXPECT_EQ(recordOf(catalogue, "Along the meridian").subGradType, LONGITUDE);
}

TEST_F(GraduationFile, FailsToSaveWithAStatusAndLeavesTheOldFileWhole) {
    SubGradDefinitionFactory catalogue;
    catalogue.addSubGradDefinition(unusualRecord("Harbour", LATITUDE));
    // The lambda hands over the save alone; the helper supplies the paths and checks the outcome.
    expectFailedSavesLeaveTheFileWhole(
        "graduations.sgd", [&](const std::string& path) { return catalogue.writeSubGradDefinitionFile(path); });
}

TEST_F(GraduationFile, OpenTellsTheKindOfFileAndLoadsNothing) {
    const SubGradDefinitionFactory catalogue;
    // The file is well formed, but its root element belongs to another kind of file, which gives a
    // status different from that of a missing file.
    EXPECT_EQ(catalogue.open(
                  folder.write("grid.grd", "<ORVEN_Geographic_Grid><Version>4.1</Version></ORVEN_Geographic_Grid>")),
              status::kWrongRoot);
    EXPECT_EQ(catalogue.open(folder.write("graduations.sgd", twoRecords())), 0);
    // Success only says that the file is of the right kind; to get its records, construct a
    // catalogue from the path.
    EXPECT_TRUE(namesOf(catalogue).empty());
    EXPECT_EQ(catalogue.open(folder.path("missing.sgd")), status::kFileErrorBase + long(FileCause::NotFound));
    EXPECT_EQ(SubGradDefinitionFactory::getFileExtension(), "sgd");
    EXPECT_EQ(SubGradDefinitionFactory::getFileDialogFilterString(), "Subsidiary graduation files (*.sgd)|*.sgd||");
}

TEST(GraduationCatalogue, ReplacesMovesRenamesAndRemovesByExactName) {
    SubGradDefinitionFactory catalogue;
    for (const char* name : {"A", "B", "C"}) catalogue.addSubGradDefinition(unusualRecord(name, LATITUDE));
    catalogue.addSubGradDefinition(unusualRecord("A", LONGITUDE));
    // Adding a name that exists replaces the record and moves it to the end, so A goes from first
    // to last.
    EXPECT_EQ(namesOf(catalogue), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(recordOf(catalogue, "A").subGradType, LONGITUDE);

    // A rename fails if the name stays the same, if the new name is empty or if the old one is not
    // found; "b" does not match "B".
    EXPECT_FALSE(catalogue.changeSubGradDefKey("B", "B"));
    EXPECT_FALSE(catalogue.changeSubGradDefKey("B", ""));
    EXPECT_FALSE(catalogue.changeSubGradDefKey("b", "D"));
    EXPECT_TRUE(catalogue.changeSubGradDefKey("B", "D"));
    EXPECT_EQ(catalogue.removeSubGradDefinition("C"), 0);
    EXPECT_EQ(catalogue.removeSubGradDefinition("C"), status::kKeyNotFound);
    // Unlike adding, renaming keeps the place: D stands where B stood.
    EXPECT_EQ(namesOf(catalogue), (std::vector<std::string>{"D", "A"}));
    EXPECT_TRUE(catalogue.findSubGradDefinition("D"));
    EXPECT_FALSE(catalogue.findSubGradDefinition("B"));

    long result = 7;
    EXPECT_FALSE(catalogue.getSubGradDefinition("B", result));
    EXPECT_EQ(result, status::kKeyNotFound);
    // Success leaves the result as it was, and only failure writes to it. A caller has to set it
    // beforehand, as recordOf() does with 0.
    result = 7;
    EXPECT_TRUE(catalogue.getSubGradDefinition("D", result));
    EXPECT_EQ(result, 7);
}

TEST(GraduationCatalogue, ListsOnlyWhatSuitsTheChart) {
    SubGradDefinitionFactory catalogue;
    catalogue.addSubGradDefinition(unusualRecord("Harbour", LATITUDE));
    // If nothing suits the scope, the array is left alone and "kept" survives; if something does,
    // the old content is replaced. The record covers 1:5000 to 1:80000, so 1:1000000 falls outside
    // and 1:20000 inside.
    ORVENArray<ORVENUString> names{"kept"};
    const CORVENGeogUserScope tooSmall(1e6, nullptr), harbour(20'000, nullptr);
    catalogue.getAvailableDefinitions(names, &tooSmall);
    EXPECT_EQ(names, ORVENArray<ORVENUString>{"kept"});
    catalogue.getAvailableDefinitions(names, &harbour);
    EXPECT_EQ(names, ORVENArray<ORVENUString>{"Harbour"});
}

TEST(GraduationCatalogue, BuildsRegisteredGraduationsOfItsRecords) {
    Chart chart = harbour();
    SubGradDefinitionFactory catalogue;
    SubGradDefinition record = unusualRecord("Harbour", LATITUDE);
    record.localSettings = unusualSymbols();
    catalogue.addSubGradDefinition(record);
    // Both points share longitude 5.3, so the line follows a meridian, from latitude 43.05 to
    // 43.25.
    const Polyline points{chart.xy(5.3, 43.05).toPoint(), chart.xy(5.3, 43.25).toPoint()};

    ORVENSpoTType<ORVENSubGrad> made;
    // A missing name gives a status and leaves the feature pointer empty, unlike the other
    // overload, which reports through its result argument.
    EXPECT_EQ(catalogue.getSubGradDefinition("Missing", chart.map, points, made), status::kKeyNotFound);
    EXPECT_FALSE(made);
    ASSERT_EQ(catalogue.getSubGradDefinition("Harbour", chart.map, points, made), 0);
    EXPECT_TRUE(made->isRegistered());
    EXPECT_EQ(made->getTextualAttributes().getFeatureCode(), "ORVENSubGrad");
    EXPECT_EQ(made->getSubGradType(), LATITUDE);
    EXPECT_EQ(describe(made->getLocalSettings()), describe(catalogue.getLocalSettings()));
    EXPECT_FALSE(made->getTicks(EXTENDED_TICK).empty());

    // This overload takes the hemisphere type as an argument, and it wins over the LATITUDE of the
    // record.
    ASSERT_EQ(catalogue.getSubGradDefinition(chart.map, points, "Harbour", LONGITUDE, made), 0);
    EXPECT_EQ(made->getSubGradType(), LONGITUDE);
    EXPECT_EQ(describe(made->getLocalSettings()), describe(unusualSymbols()));

    SubGradDefinitionFactory copied;
    copied.addSubGradDefinition("From the feature", *made);
    // The way back from a feature to a record: name and type are the new ones, and the rest must
    // equal the original. describe() does not include the symbols, so they are not compared here.
    SubGradDefinition expected = record;
    expected.name = "From the feature";
    expected.subGradType = LONGITUDE;
    EXPECT_EQ(describe(recordOf(copied, "From the feature")), describe(expected));
}

}  // namespace
