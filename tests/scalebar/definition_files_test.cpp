/*
 * Checks that scale bar definitions survive a trip through their files, both the legacy form, with
 * a key, a bar and a value on a line, and the XML form. filled sets the values that the two kinds
 * of record share, legacyRecord and xmlRecord add those of one kind, and expectTheSameBar compares
 * what was read with a record built afresh. The fixture writes contents to a temporary folder and
 * opens them with either factory; the XML factory takes legacy files too. Bad input is mostly made
 * by editing good text, and a refused save must leave the old file in place.
 */
#include "orven/scalebar/definitions/xml_factory.h"
#include "orven/scalebar/drawing_tools.h"
#include "tests/scalebar/bars.h"
#include "tests/support/files.h"
#include "tests/support/recording_canvas.h"

using namespace orven;
using namespace orven::test;

namespace {

// The first line of a legacy file. Contents without it are refused as no scale bar file, so the
// hand-written legacy definitions below begin with it.
constexpr char kSignature[] = "[ZEM_SCALEBAR_DEFINITION_FILE_V1]";

/// What every definition of these tests holds, in one unit and of one kind.
template <class Record>
Record filled(Record record, const char* key, const char* unit) {
    record.key = key;
    record.appendUnits = true;
    // The comparison after reading is exact, so a writer that kept only the usual six digits would
    // give 2.12346 and fail.
    record.width = 2.123456789;
    record.labelYOffset = 1.5;
    record.scaleInCaption = ORVENScaleBar::BOTTOM;
    record.labelSide = ORVENScaleBar::BOTTOM;
    record.lengthLongTick = 3.25;
    record.lengthShortTick = 1.75;
    record.leftOfOrigin = true;
    record.minorPosition = false;
    record.pattern = ORVENScaleBarRegular::CHECKERED;
    record.angle = 12.5;
    record.topCaption.setLabel("Nautical miles");
    record.topCaption.setLabelJust(ORVENScaleBarLabel::LEFT);
    record.topCaption.setLabelYOffset(4.5);
    ORVENFont2 font(ORVENLogicalFont("Times", "Bold"), 3.5);
    font.setColour(ORVENRGBColour(0, 0, 255));
    record.topCaption.setFont(font);
    record.major = section(ORVENScaleBarSection::MAJOR, 4, 1, 2, 0.5);
    // Dicing is turned off in the major section, and the minor section as a whole is disabled
    // below, so a reader that mixed up the two sections or the two flags would be noticed.
    record.major.enableDicing(false);
    record.major.setLineThickness(0.35);
    record.minor = section(ORVENScaleBarSection::MINOR, 1, 0.1, 0.5);
    record.minor.enable(false);
    record.scaleBarUnits = unitsIn(unit);
    record.scaleBarUnits.setXOffset(6.5);
    // Scales are held as denominators: the largest scale has the smaller number.
    record.scope.setLargestScale(10'000);
    record.scope.setSmallestScale(250'000);
    return record;
}

// The type, the colour and the line weight are fields of their own here, where the XML record has
// an enum and pens. The latitude values are set for either type, but expectTheSameBar does not
// compare them; the tests look at them on sliding records.
ScaleBarDefinition legacyRecord(const char* key, const char* type = "REGULAR", const char* unit = "nm") {
    ScaleBarDefinition record = filled(ScaleBarDefinition(), key, unit);
    record.type = type;
    record.description = "A bar for harbours";
    record.colour = std::make_unique<ORVENRGBColour>(200, 0, 0);
    record.horLineWeight = 0.4;
    record.topLatitudeLabel = "60N";
    record.scalingLatitudeTop = 60;
    return record;
}

ScaleBarXmlDefinition xmlRecord(const char* key, ORVENScaleBar::ScaleBarType type = ORVENScaleBar::REGULAR,
                                const char* unit = "nm") {
    ScaleBarXmlDefinition record = filled(ScaleBarXmlDefinition(), key, unit);
    record.scaleBarType = type;
    record.description = "A bar for harbours";
    record.pen.setThicknessMM(0.4);
    record.dicingPen.setThicknessMM(0.6);
    // Precision, trailing zeros and fractions are set here and not in filled, because the legacy
    // file has no place for precision and its reader works it out from the spacing.
    record.major.setPrecision(2);
    record.major.setTrailingZeros(1);
    record.major.enableDecimalToCharFraction(true);
    record.topLatitudeLabel = "60N";
    record.bottomLatitudeLabel = "45N";
    record.scalingLatitudeTop = 60;
    record.scalingLatitudeBottom = 45;
    return record;
}

/// What both kinds of record must keep through a file.
template <class Record>
void expectTheSameBar(const Record& read, const Record& written) {
    EXPECT_EQ(read.key, written.key);
    EXPECT_EQ(read.description, written.description);
    EXPECT_EQ(read.appendUnits, written.appendUnits);
    EXPECT_EQ(read.width, written.width);
    EXPECT_EQ(read.labelYOffset, written.labelYOffset);
    EXPECT_EQ(read.scaleInCaption, written.scaleInCaption);
    EXPECT_EQ(read.labelSide, written.labelSide);
    EXPECT_EQ(read.angle, written.angle);
    EXPECT_EQ(read.topCaption.getLabel(), written.topCaption.getLabel());
    EXPECT_EQ(read.topCaption.getJust(), written.topCaption.getJust());
    EXPECT_EQ(read.topCaption.getLabelYOffset(), written.topCaption.getLabelYOffset());
    // The names are compared with the literals that filled sets, so both records must come from
    // filled.
    EXPECT_EQ(read.topCaption.getFont().getDescription().getFamilyName().utf8(), "Times");
    EXPECT_EQ(read.topCaption.getFont().getDescription().getStyleName().utf8(), "Bold");
    // The size is compared to within a few units in the last place, unlike the exact checks around
    // it.
    EXPECT_DOUBLE_EQ(read.topCaption.getFont().getSize(), 3.5);
    EXPECT_EQ(read.topCaption.getColour().toRGB(), written.topCaption.getColour().toRGB());
    // filled never touches the bottom caption, so its default text has to come through the file as
    // well.
    EXPECT_EQ(read.bottomCaption.getLabel().utf8(), "Bottom Caption");
    // The pairs hold pointers, so the sections themselves are compared without being copied.
    for (const auto& [got, wanted] : {std::pair(&read.major, &written.major), std::pair(&read.minor, &written.minor)}) {
        EXPECT_EQ(got->getLength(), wanted->getLength());
        EXPECT_EQ(got->getTickSpacing(), wanted->getTickSpacing());
        EXPECT_EQ(got->getLabelSpacing(), wanted->getLabelSpacing());
        EXPECT_EQ(got->getLongTickSpacing(), wanted->getLongTickSpacing());
        EXPECT_EQ(got->getLineThickness(), wanted->getLineThickness());
        EXPECT_EQ(got->isEnabled(), wanted->isEnabled());
        EXPECT_EQ(got->isDicing(), wanted->isDicing());
    }
    EXPECT_STREQ(read.scaleBarUnits.getUnitScaler().getLabel(), written.scaleBarUnits.getUnitScaler().getLabel());
    EXPECT_EQ(read.scaleBarUnits.getUnitKey(), written.scaleBarUnits.getUnitKey());
    EXPECT_EQ(read.scaleBarUnits.getXOffset(), written.scaleBarUnits.getXOffset());
    EXPECT_EQ(read.scope.getLargestScale(), written.scope.getLargestScale());
    EXPECT_EQ(read.scope.getSmallestScale(), written.scope.getSmallestScale());
    EXPECT_EQ(read.lengthLongTick, written.lengthLongTick);
    EXPECT_EQ(read.lengthShortTick, written.lengthShortTick);
    EXPECT_EQ(read.leftOfOrigin, written.leftOfOrigin);
    EXPECT_EQ(read.minorPosition, written.minorPosition);
    EXPECT_EQ(read.pattern, written.pattern);
}

template <class Factory>
ORVENArray<ORVENUString> keysOf(const Factory& factory) {
    ORVENArray<ORVENUString> keys;
    // The null scope means no chart to suit, so the list holds all keys in their order, duplicates
    // included.
    factory.getAvailableDefinitions(keys, nullptr);
    return keys;
}

class ScaleBarFiles : public testing::Test {
protected:
    template <class Factory>
    Factory read(const std::string& path) {
        // The factory may change isReadOnly through this call: a legacy file clears it and an XML
        // file leaves it. The flag therefore tells about the last file read.
        return Factory(path, isReadOnly);
    }
    ORVENScaleBarDefinitionFactory readLegacy(std::string_view contents) {
        // The same file name is used again, so a second call in a test overwrites the contents of
        // the first.
        return read<ORVENScaleBarDefinitionFactory>(folder.write("bars.ssd", contents));
    }
    ORVENScaleBarXMLDefinitionFactory readXml(std::string_view contents) {
        return read<ORVENScaleBarXMLDefinitionFactory>(folder.write("bars.ssd", contents));
    }

    TempFolder folder;
    // It starts as true because the change to look for is the one to false.
    bool isReadOnly = true;
};

TEST_F(ScaleBarFiles, LegacyFileKeepsItsDefinitionsAndTheirUnitThroughASave) {
    ORVENScaleBarDefinitionFactory written;
    written.addScaleBarDefinition(legacyRecord("Nautical"));
    written.addScaleBarDefinition(legacyRecord("Sliding", "SLIDING", "ft"));
    const std::string path = folder.path("bars.ssd");
    ASSERT_EQ(written.writeScaleBarDefinitionFile(path.c_str()), 0);
    EXPECT_TRUE(contentsOf(path).starts_with(std::string(kSignature) + "\nKEY|Nautical\n"));
    // A bar alone on a line ends a definition, and the writer puts no newline after the last one.
    // Text that a test appends to such a file must begin with a newline of its own.
    EXPECT_TRUE(contentsOf(path).ends_with("\n|"));

    // The new variable is already in scope in its own initialiser and hides the member function of
    // that name, so the call needs this->.
    const auto read = this->read<ORVENScaleBarDefinitionFactory>(path);
    ASSERT_EQ(read.getStatus(), 0);
    EXPECT_FALSE(isReadOnly);
    ASSERT_EQ(keysOf(read), (ORVENArray<ORVENUString>{"Nautical", "Sliding"}));
    // The -1 is a marker that neither look-up below may overwrite. The XML factory behaves
    // differently and sets 0 when it finds a key.
    long status = -1;
    const auto regular = read.getScaleBarDefinition("Nautical", status);
    expectTheSameBar(*regular, legacyRecord("Nautical"));
    EXPECT_EQ(regular->type, "REGULAR");
    EXPECT_EQ(regular->colour->toRGB(), ORVENRGBColour(200, 0, 0).toRGB());
    EXPECT_EQ(regular->horLineWeight, 0.4);
    EXPECT_FALSE(regular->displayUnits) << "the file has no place for it";
    const auto sliding = read.getScaleBarDefinition("Sliding", status);
    EXPECT_EQ(sliding->topLatitudeLabel.utf8(), "60N");
    EXPECT_EQ(sliding->scalingLatitudeTop, 60);
    EXPECT_STREQ(sliding->scaleBarUnits.getUnitScaler().getLabel(), "ft");
    EXPECT_EQ(status, -1) << "a key that is found leaves the status";
}

TEST_F(ScaleBarFiles, LegacyFileOfAnOlderSystemKeepsItsWindows1252BytesThroughASave) {
    const DecimalCommaLocale locale;
    // The same definition in UTF-8 and in Windows-1252, which has a byte for each of these characters; 0x81 is one of
    // the five bytes that it leaves undefined.
    const char* caption = "\u00C9chelle \u00E0 60\u00B0";
    const char* latitudeLabel = "60\u00B0N \u00C9";
    const char* description = "C\u00F4te d'\u00C9meraude 10\u00B0 5 \u20AC \u0081";
    // The table must hold each character beyond ASCII that the three texts use; one left out would
    // stay in UTF-8 and give a file in two encodings.
    const std::pair<const char*, const char*> bytesOf[] = {{"\u00C9", "\xC9"}, {"\u00B0", "\xB0"}, {"\u00E0", "\xE0"},
                                                           {"\u00F4", "\xF4"}, {"\u20AC", "\x80"}, {"\u0081", "\x81"}};
    ScaleBarDefinition record = legacyRecord("Sliding", "SLIDING");
    record.topCaption.setLabel(caption);
    record.topLatitudeLabel = latitudeLabel;
    record.description = description;
    ORVENScaleBarDefinitionFactory written;
    written.addScaleBarDefinition(record);
    ASSERT_EQ(written.writeScaleBarDefinitionFile(folder.path("utf8.ssd").c_str()), 0);
    const std::string inUtf8 = contentsOf(folder.path("utf8.ssd"));
    std::string in1252 = inUtf8;
    for (const auto& [character, byte] : bytesOf) {
        // The search resumes at the replaced place. It still ends, since a replacement removes one
        // occurrence of the two- or three-byte character and puts a single byte there.
        for (size_t at = in1252.find(character); at != std::string::npos; at = in1252.find(character, at)) {
            in1252.replace(at, std::string_view(character).size(), byte);
        }
    }
    // This guards the test itself: it fails if the conversion above did not produce the bytes that
    // the rest relies on.
    ASSERT_NE(in1252.find("\nTOPLATITUDELABEL|60\xB0N \xC9\n"), std::string::npos);

    for (const std::string& file : {in1252, inUtf8}) {
        const auto read = readLegacy(file);
        long status = 0;
        const auto got = read.getScaleBarDefinition("Sliding", status);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->topCaption.getLabel().utf8(), caption);
        EXPECT_EQ(got->topLatitudeLabel.utf8(), latitudeLabel);
        EXPECT_EQ(got->description, description);
        const std::string path = folder.path("saved.ssd");
        ASSERT_EQ(read.writeScaleBarDefinitionFile(path.c_str()), 0);
        // The whole file is compared byte by byte, so order, number format and line ends must also
        // come back unchanged.
        EXPECT_EQ(contentsOf(path), file) << "a save writes the texts in the encoding that the file was read in";

        // The XML factory gets the same bytes and must arrive at the same text from either
        // encoding.
        const auto converted = readXml(file).getScaleBarDefinition("Sliding", status);
        ASSERT_TRUE(converted);
        EXPECT_EQ(converted->description, ORVENUString(description));
        EXPECT_EQ(converted->topCaption.getLabel().utf8(), caption);
        EXPECT_EQ(converted->topLatitudeLabel.utf8(), latitudeLabel);
    }

    // The file's places count its own bytes: 79 of "É" fill a caption there. A character that it has no byte for
    // can't be written back, and the old file stays.
    const std::string windows1252 = folder.write("windows1252.ssd", in1252);
    const std::string path = folder.write("kept.ssd", "old");
    // Reads the Windows-1252 file afresh, adds one definition with the given caption and saves
    // over the file that holds "old". The factory has to remember the encoding it read, as that
    // decides which characters can be saved and how many bytes they take.
    const auto withCaption = [&](const std::string& text) {
        auto edited = read<ORVENScaleBarDefinitionFactory>(windows1252);
        ScaleBarDefinition added = record;
        added.key = "Added";
        added.topCaption.setLabel(text);
        edited.addScaleBarDefinition(added);
        return edited.writeScaleBarDefinitionFile(path.c_str());
    };
    std::string full;
    for (int i = 0; i < 79; ++i) full += "\u00C9";
    // 80 characters are 80 bytes in Windows-1252, one too many. The 79 that are accepted below
    // would be 158 bytes in UTF-8, so a count made in UTF-8 would wrongly refuse them.
    EXPECT_EQ(withCaption(full + "\u00C9"), status::kValueDoesNotFit);
    EXPECT_EQ(withCaption("1 \u2248 2"), status::kValueDoesNotFit);
    EXPECT_EQ(withCaption("\u0080"), status::kValueDoesNotFit) << "0x80 is the euro sign";
    EXPECT_EQ(contentsOf(path), "old");
    ASSERT_EQ(withCaption(full), 0);
    long status = 0;
    // Reading back shows that the longest caption accepted by the writer also fits the reader.
    EXPECT_EQ(read<ORVENScaleBarDefinitionFactory>(path).getScaleBarDefinition("Added", status)->topCaption.getLabel(),
              ORVENUString(full));
    const auto original = read<ORVENScaleBarDefinitionFactory>(windows1252);
    expectFailedSavesLeaveTheFileWhole(
        "bars.ssd", [&](const std::string& target) { return original.writeScaleBarDefinitionFile(target.c_str()); });
}

TEST_F(ScaleBarFiles, LegacyWriterSpellsEachKindOfColourAndTheFontInTheFilesOwnForm) {
    ScaleBarDefinition record = legacyRecord("Colours");
    record.colour = std::make_unique<ORVENHLSColour>(120, 50, 100);
    record.dicingColour = std::make_unique<ORVENCMYKColour>(0.1, 0.2, 0.3, 0.4);
    ORVENScaleBarDefinitionFactory written;
    written.addScaleBarDefinition(record);
    const std::string path = folder.path("bars.ssd");
    ASSERT_EQ(written.writeScaleBarDefinitionFile(path.c_str()), 0);
    const std::string contents = contentsOf(path);
    // The leading newline makes each match begin a line; without it, COLOUR| would also be found
    // inside DICINGCOLOUR|. The spacing counts too: the caption's colour has blanks after its
    // commas, and the font's size has ten decimals.
    for (const char* line : {"\nCOLOUR|HLS,120,50,100\n", "\nDICINGCOLOUR|CMYK,0.100000,0.200000,0.300000,0.400000\n",
                             "\nLABELFONT|\"Times\", 3.5000000000,\"Bold\"\nLABELCOLOUR|RGB,0, 0, 255\n"}) {
        EXPECT_NE(contents.find(line), std::string::npos) << line;
    }
}

TEST_F(ScaleBarFiles, LegacyReaderPassesOverCommentsAndTakesKeysInAnyCase) {
    // The first definition gathers the loose forms that the reader accepts: words in lower case, a
    // colour without its kind, which is taken as RGB, and a font with nothing but a family, which
    // becomes Regular at size 10. LEFT is no label side and reads as NONE without an error. The
    // definition lacks a description and gets a single blank.
    const auto read = readLegacy(std::string(kSignature) +
                                 "\nKEY|First\n# a comment\n\ntype|regular\npattern|simple\nLABELSIDE|LEFT\n"
                                 "COLOUR|255,0,0\n<TOPCAPTIONDEFSTART>|\nCAPTION|Kept\nLABELFONT|\"Times\"\n"
                                 "<ENDDEFINITION>|\n# a comment | with a bar\nWIDTH|3.5\n|\n"
                                 "KEY|Second\nTYPE|SLIDING\n|");
    ASSERT_EQ(read.getStatus(), 0);
    ASSERT_EQ(keysOf(read), (ORVENArray<ORVENUString>{"First", "Second"}));
    long status = 0;
    const auto first = read.getScaleBarDefinition("First", status);
    EXPECT_EQ(first->type, "REGULAR");
    EXPECT_EQ(first->pattern, ORVENScaleBarRegular::SIMPLE);
    EXPECT_EQ(first->labelSide, ORVENScaleBar::NONE);
    EXPECT_EQ(first->colour->toRGB(), ORVENRGBColour(255, 0, 0).toRGB());
    EXPECT_EQ(first->width, 3.5);
    EXPECT_EQ(first->description, " ");
    const ORVENFont2& font = first->topCaption.getFont();
    EXPECT_EQ(font.getDescription().getFamilyName().utf8(), "Times");
    EXPECT_EQ(font.getDescription().getStyleName().utf8(), "Regular");
    EXPECT_EQ(font.getSize(), 10);
    EXPECT_EQ(read.getScaleBarDefinition("Second", status)->topCaption.getLabel().utf8(), "Kept")
        << "a sub-section that a definition lacks keeps the one before";
}

TEST_F(ScaleBarFiles, LegacyFileTakesAnyLabelSideAndMinorPositionWordAndWritesOnlyTheListedOnes) {
    const struct {
        const char* line;
        ORVENScaleBar::Placement side;
        bool isLeft;
        // The line that a save must contain, or null where it must leave out LABELSIDE altogether.
        const char* written;
    } cases[] = {
        {"LABELSIDE|TOP", ORVENScaleBar::TOP, true, "\nLABELSIDE|TOP\n"},
        {"LABELSIDE|bottom", ORVENScaleBar::BOTTOM, true, "\nLABELSIDE|BOTTOM\n"},
        {"LABELSIDE|NONE", ORVENScaleBar::NONE, true, nullptr},
        {"LABELSIDE|", ORVENScaleBar::NONE, true, nullptr},
        {"MINORPOSITION|RIGHT", ORVENScaleBar::TOP, false, "\nMINORPOSITION|RIGHT\n"},
        {"MINORPOSITION|right", ORVENScaleBar::TOP, false, "\nMINORPOSITION|RIGHT\n"},
        {"MINORPOSITION|LEFT", ORVENScaleBar::TOP, true, "\nMINORPOSITION|LEFT\n"},
        {"MINORPOSITION|MIDDLE", ORVENScaleBar::TOP, true, "\nMINORPOSITION|LEFT\n"},
    };
    for (const auto& [line, side, isLeft, written] : cases) {
        // The definition holds nothing but the line under test, so the TOP and the left position
        // in the other cases are the reader's defaults.
        const auto read = readLegacy(std::string(kSignature) + "\nKEY|Bar\nTYPE|REGULAR\n" + line + "\n|");
        long status = 0;
        const auto record = read.getScaleBarDefinition("Bar", status);
        ASSERT_TRUE(record) << line;
        EXPECT_EQ(record->labelSide, side) << line;
        EXPECT_EQ(record->minorPosition, isLeft) << line;

        const std::string path = folder.path("saved.ssd");
        ASSERT_EQ(read.writeScaleBarDefinitionFile(path.c_str()), 0) << line;
        const std::string contents = contentsOf(path);
        if (written) {
            EXPECT_NE(contents.find(written), std::string::npos) << line;
        } else {
            // The bare key is searched for, so that a LABELSIDE line with any value, even an empty
            // one, fails the test.
            EXPECT_EQ(contents.find("LABELSIDE"), std::string::npos) << line;
        }
    }
}

TEST_F(ScaleBarFiles, LegacyReaderRecordsWhyItStopped) {
    // One complete definition comes before each tail. It has no newline after its closing bar,
    // which is why the tails begin with one.
    const std::string first = std::string(kSignature) + "\nKEY|First\nTYPE|REGULAR\n|";
    const struct {
        std::string tail;
        long status;
        // How many definitions remain, the first included. A definition that is cut off costs just
        // itself and what follows, so 1 remains; a word that the reader rejects empties the
        // catalogue, so 0 remain. An unknown number for the units is no error, and both
        // definitions stay.
        size_t kept;
    } cases[] = {
        {"", 0, 1},
        {"\n\n", 0, 1},
        {"\n# the end\n", 0, 1},
        {"\n# the end", 0, 1},
        {"\n\n# one\n  \n# two | with a bar\n\n", 0, 1},
        // Lines that hold no key begin no definition.
        {"\n|", 0, 1},
        {"\n|\n\n  |\n", 0, 1},
        {"\n  # indented", 0, 1},
        {"\n\tEOF\n", 0, 1},
        {"\nEOF", 0, 1},
        {"\n|\nKEY|Second\nTYPE|SLIDING\n|\n|", 0, 2},
        {"\nEOF\nKEY|Second\nTYPE|SLIDING\n|", 0, 2},
        {"\nKEY|Second", status::kDefinitionCutOff, 1},
        {"\n EOF|", status::kDefinitionCutOff, 1},
        {"\nKEY|Second\nWIDTH|", status::kDefinitionCutOff, 1},
        {"\nKEY|" + std::string(79, 'k') + "\n|", status::kDefinitionCutOff, 1},
        {"\nKEY|Second\n<MINORSCALEBARDEFSTART>|\nODD|1\n<ENDDEFINITION>|\n|", status::kDefinitionCutOff, 1},
        // A sub-section that is never closed takes the keys after it for its own, up to the end of the file.
        {"\nKEY|Second\n<MAJORSCALEBARDEFSTART>|\nLENGTH|3\nLABELSPACING|1\nWIDTH|1.6\nLABELYOFFSET|1.2\n"
         "PATTERN|CHECKERED\n|\nKEY|Third\nTYPE|REGULAR\n|",
         status::kDefinitionCutOff, 1},
        {"\nKEY|Second\nPATTERN|DOTTED\n|", status::kBadPattern, 0},
        {"\nKEY|Second\nAPPENDUNITS|YES\n|", status::kBadAppendUnits, 0},
        {"\nKEY|Second\nSCALEINCAPTION|LEFT\n|", status::kBadScaleInCaption, 0},
        {"\nKEY|Second\n<TOPCAPTIONDEFSTART>|\nJUSTIFICATION|UP\n<ENDDEFINITION>|\n|", status::kBadJustification, 0},
        {"\nKEY|Second\n<SCALEBARUNITSDEFSTART>|\nSCALEBARUNITS|7\n<ENDDEFINITION>|\n|", 0, 2}};
    for (const auto& [tail, status, kept] : cases) {
        const auto read = readLegacy(first + tail);
        EXPECT_EQ(read.getStatus(), status) << tail;
        EXPECT_EQ(keysOf(read).size(), kept) << tail;
    }
    for (const char* strayBars : {"\n|", "\n|\nKEY|Second\nTYPE|SLIDING\n|\n|"}) {
        // Stray bars are not an error, so a file that has them can also be saved again.
        EXPECT_EQ(readLegacy(first + strayBars).writeScaleBarDefinitionFile(folder.path("saved.ssd").c_str()), 0)
            << strayBars;
    }
    // The XML factory must be as lenient about a trailing comment when it takes a legacy file.
    const auto taken = readXml(first + "\n# the end\n");
    EXPECT_EQ(taken.getStatus(), 0);
    EXPECT_EQ(keysOf(taken), (ORVENArray<ORVENUString>{"First"}));
    // The signature alone is a valid file without definitions.
    EXPECT_EQ(readLegacy(kSignature).getStatus(), 0);
    EXPECT_EQ(readLegacy("<?xml version=\"1.0\"?><x/>").getStatus(), status::kNotAScaleBarFile);
    EXPECT_EQ(read<ORVENScaleBarDefinitionFactory>(folder.path("missing.ssd")).getStatus(), 110832);
}

TEST_F(ScaleBarFiles, LegacyReaderAppendsEveryDefinitionAndALookUpFindsTheFirstOfAKey) {
    const std::string contents = std::string(kSignature) +
                                 "\nKEY|A\nTYPE|REGULAR\nWIDTH|1\n|\nKEY|B\nTYPE|REGULAR\nWIDTH|2\n|\n"
                                 "KEY|A\nTYPE|REGULAR\nWIDTH|3\n|\n";
    const auto legacy = readLegacy(contents);
    ASSERT_EQ(legacy.getStatus(), 0);
    EXPECT_EQ(keysOf(legacy), (ORVENArray<ORVENUString>{"A", "B", "A"}));
    long status = 0;
    EXPECT_EQ(legacy.getScaleBarDefinition("A", status)->width, 1);

    // The XML factory adds each legacy definition in turn, and an added key takes the place of the one before.
    const auto taken = readXml(contents);
    EXPECT_EQ(keysOf(taken), (ORVENArray<ORVENUString>{"A", "B"}));
    // The later A wins here and the earlier one in the legacy factory, so the same file gives
    // widths of 3 and 1 for one key.
    EXPECT_EQ(taken.getScaleBarDefinition("A", status)->width, 3);
}

TEST_F(ScaleBarFiles, LegacyWriterRefusesWhatItsReaderCouldNotReadAndLeavesTheOldFile) {
    const std::string path = folder.write("bars.ssd", "old");
    ScaleBarDefinition record = legacyRecord("Fine");
    // A good definition goes in front of the bad one, so the writer meets the error with valid
    // output already behind it. The old contents must survive even then.
    const auto refusal = [&](const ScaleBarDefinition& bad) {
        ORVENScaleBarDefinitionFactory factory;
        factory.addScaleBarDefinition(legacyRecord("Fine"));
        factory.addScaleBarDefinition(bad);
        return factory.writeScaleBarDefinitionFile(path.c_str());
    };
    // Every call starts from a fresh good record and makes one change, so a refusal can be traced
    // to that change.
    const auto edited = [&](auto change) {
        ScaleBarDefinition bad = legacyRecord("Bad");
        change(bad);
        return bad;
    };
    // 79 characters are too many for a key, though a caption may have 79: the reader gives up on
    // such a key as a definition that is cut off.
    EXPECT_EQ(refusal(edited([](auto& bad) { bad.key = std::string(79, 'k'); })), status::kValueDoesNotFit);
    // A line break would split the value, and its second half would be read as a line of its own.
    EXPECT_EQ(refusal(edited([](auto& bad) { bad.description = "two\nlines"; })), status::kValueDoesNotFit);
    EXPECT_EQ(refusal(edited([](auto& bad) { bad.topCaption.setLabel(std::string(80, 'c')); })),
              status::kValueDoesNotFit);
    // The parts of a font line are separated by commas, so a comma within the family name can't be
    // written.
    EXPECT_EQ(refusal(edited([](auto& bad) { bad.topCaption.setFont(ORVENFont2(ORVENLogicalFont("A, B", "R"))); })),
              status::kValueDoesNotFit);
    EXPECT_EQ(refusal(edited([](auto& bad) { bad.type = "ROUND"; })), status::kNotRegularOrSliding);
    EXPECT_EQ(contentsOf(path), "old");

    // A number that is not finite would be written empty, and the definition after it would be lost on reading.
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    // The functions refer to nan and inf by reference, so these must stay in scope as long as the
    // table is used. Between them the cases reach plain fields, captions, sections, units, scope,
    // colours and a font, since one unchecked number is enough to spoil a file.
    const std::function<void(ScaleBarDefinition&)> nonFinite[] = {
        [&](auto& bad) { bad.width = nan; },
        [&](auto& bad) { bad.angle = -inf; },
        [&](auto& bad) { bad.labelYOffset = inf; },
        [&](auto& bad) { bad.maxLength = nan; },
        [&](auto& bad) { bad.horLineWeight = nan; },
        [&](auto& bad) { bad.dicingLineWeight = inf; },
        [&](auto& bad) { bad.lengthShortTick = nan; },
        [&](auto& bad) { bad.topCaption.setLabelYOffset(nan); },
        [&](auto& bad) { bad.minor.setLabelSpacing(inf); },
        [&](auto& bad) { bad.major.setLineThickness(nan); },
        [&](auto& bad) { bad.scaleBarUnits.setXOffset(nan); },
        [&](auto& bad) { bad.scope.setSmallestScale(inf); },
        [&](auto& bad) { bad.colour = std::make_unique<ORVENCMYKColour>(0.1, nan, 0.3, 0.4); },
        [&](auto& bad) { bad.dicingColour = std::make_unique<ORVENHLSColour>(inf, 50, 100); },
        [&](auto& bad) {
            ORVENFont2 font = bad.major.getFont();
            font.setSize(nan);
            bad.major.setFont(font);
        },
        [&](auto& bad) {
            // legacyRecord makes a regular bar unless told otherwise, so the case turns it into a
            // sliding one, the kind whose scaling latitudes the tests read back from a file.
            bad.type = "SLIDING";
            bad.scalingLatitudeBottom = nan;
        },
    };
    for (size_t i = 0; i < std::size(nonFinite); ++i) {
        EXPECT_EQ(refusal(edited(nonFinite[i])), status::kBadNumber) << i;
        // Checked after each case, so that the message names the one that touched the file.
        EXPECT_EQ(contentsOf(path), "old") << i;
    }

    ORVENScaleBarDefinitionFactory factory;
    factory.addScaleBarDefinition(record);
    expectFailedSavesLeaveTheFileWhole(
        "bars.ssd", [&](const std::string& target) { return factory.writeScaleBarDefinitionFile(target.c_str()); });
}

TEST_F(ScaleBarFiles, LegacySectionsTakeTheDecimalsThatTheirLabelsNeed) {
    // The file keeps no precision. Thirds, as the writer writes them, need more than four decimals; a spacing longer
    // than its section gives no label but the zero.
    const struct {
        // These are texts and go into the file as written, so the reader has to cope with forms
        // such as 1e+09.
        const char *length, *spacing;
        short precision;
    } cases[] = {{"1", "0.5", 1},      {"1", "0.25", 2},      {"1", "0.333333", 4},     {"10", "2", 0},
                 {"3", "0.1", 1},      {"0.25", "0.0625", 4}, {"0.0001", "0.00005", 4}, {"0.001", "0.0001", 4},
                 {"1000", "0.001", 3}, {"0.5", "0.75", 0},    {"0.75", "0.75", 2},      {"1", "0", 0},
                 {"1", "-0.5", 0},     {"12.5", "2.5", 1},    {"1e+09", "0.001", 3},    {"1e308", "1e-308", 4},
                 {"1", "5e-324", 4},   {"1e308", "1e308", 0}};
    // The precision is the number of decimals that the labels need, at most four. A spacing of
    // 0.25 needs 2 and 0.0625 needs 4; 0.333333 would need six and gets 4. No decimals are needed
    // if the spacing is zero, negative or longer than the section, as with 0.75 in 0.5, but 0.75
    // in 0.75 has one label and needs 2. 1e308 divided by 1e-308 overflows a double, and 1e9
    // divided by 0.001 promises 1e12 labels, too many to visit one by one.
    for (const auto& [length, spacing, precision] : cases) {
        const std::string contents = std::string(kSignature) +
                                     "\nKEY|Bar\nTYPE|REGULAR\n<MINORSCALEBARDEFSTART>|\nLENGTH|" + length +
                                     "\nLABELSPACING|" + spacing + "\n<ENDDEFINITION>|\n|";
        long status = 0;
        const auto legacy = readLegacy(contents).getScaleBarDefinition("Bar", status);
        const auto xml = readXml(contents).getScaleBarDefinition("Bar", status);
        ASSERT_TRUE(legacy && xml) << spacing;
        // Both factories must agree, as the XML factory takes its sections from the legacy form
        // here.
        for (const ORVENScaleBarSection* read : {&legacy->minor, &xml->minor}) {
            EXPECT_EQ(read->getPrecision(), precision) << spacing << " in " << length;
            EXPECT_EQ(read->getTrailingZeros(), 0) << spacing;
        }
        EXPECT_EQ(legacy->major.getPrecision(), 0) << "a section that the definition doesn't give";
    }

    // The documents' minimal bar: three nautical miles, and one more in tenths labelled every half.
    const std::string minimal =
        std::string(kSignature) +
        "\nKEY|Nautical\nTYPE|REGULAR\n<MAJORSCALEBARDEFSTART>|\nLENGTH|3\nLABELSPACING|1\n"
        "TICKSPACING|1\n<ENDDEFINITION>|\n<MINORSCALEBARDEFSTART>|\nLENGTH|1\nLABELSPACING|0.5\n"
        "TICKSPACING|0.1\n<ENDDEFINITION>|\n<SCALEBARUNITSDEFSTART>|\nSCALEBARUNITS|0\n"
        "<ENDDEFINITION>|\n|";
    Chart chart{mercator(), 50'000, box(-0.1, -0.1, 0.1, 0.1)};
    ORVENSpoTType<ORVENScaleBar> fromLegacy, fromXml;
    ASSERT_EQ(readLegacy(minimal).getScaleBarDefinition("Nautical", chart.map, {0, 0}, 0.0, fromLegacy), 0);
    ASSERT_EQ(readXml(minimal).getScaleBarDefinition("Nautical", chart.map, {0, 0}, 0.0, fromXml), 0);
    for (const auto* bar : {fromLegacy.get(), fromXml.get()}) {
        RecordingCanvas canvas;
        bool isDrawn = false;
        // The tool draws at the 1:50,000 for which the chart was made, onto a canvas that keeps
        // the texts for comparison.
        ASSERT_EQ(ORVENScaleBarRegularDrawingTool(ORVENCompoundDrawingTool(canvas, 50'000))
                      .display(*bar, false, isDrawn, nullptr),
                  0);
        // The last six texts are compared, which needs at least six to be there; anything drawn
        // earlier is ignored. The major spacing of 1 gives no decimals. The minor spacing of 0.5
        // gives one, yet 0 and 1 appear bare because trailing zeros are off.
        const std::vector<std::string> texts = canvas.texts();
        // The major labels from the zero rightward, then the minor ones from the zero leftward.
        EXPECT_EQ(std::vector(texts.end() - 6, texts.end()),
                  (std::vector<std::string>{"1", "2", "3", "0", "0.5", "1"}));
    }
}

TEST_F(ScaleBarFiles, XmlFileKeepsBothKindsThroughASave) {
    ORVENScaleBarXMLDefinitionFactory written;
    CGlobalLabelDef symbols;
    symbols.setDecimalSep(",");
    // The label symbols belong to the file as a whole and not to a definition, so they are set on
    // the factory and looked for on the one that is read.
    written.setLocalSettings(symbols);
    written.addScaleBarDefinition(xmlRecord("Nautical"));
    written.addScaleBarDefinition(xmlRecord("Sliding", ORVENScaleBar::SLIDING, "km"));
    const std::string path = folder.path("bars.ssd");
    ASSERT_EQ(written.writeScaleBarDefinitionFile(path), 0);

    const auto read = this->read<ORVENScaleBarXMLDefinitionFactory>(path);
    ASSERT_EQ(read.getStatus(), 0);
    EXPECT_TRUE(isReadOnly) << "only the legacy form sets the flag";
    EXPECT_EQ(read.getLocalSettings().getDecimalSep().utf8(), ",");
    ASSERT_EQ(keysOf(read), (ORVENArray<ORVENUString>{"Nautical", "Sliding"}));
    // The -1 must turn into 0, as this factory sets the status for a key that it finds.
    long status = -1;
    const auto regular = read.getScaleBarDefinition("Nautical", status);
    EXPECT_EQ(status, 0);
    expectTheSameBar(*regular, xmlRecord("Nautical"));
    EXPECT_EQ(regular->major.getPrecision(), 2);
    EXPECT_EQ(regular->major.getTrailingZeros(), 1);
    EXPECT_TRUE(regular->major.isDecimalToCharFraction());
    EXPECT_EQ(regular->dicingPen.getThickness(), 0.6);
    const auto sliding = read.getScaleBarDefinition("Sliding", status);
    EXPECT_EQ(sliding->scaleBarType, ORVENScaleBar::SLIDING);
    EXPECT_EQ(sliding->bottomLatitudeLabel.utf8(), "45N");
    EXPECT_EQ(sliding->scalingLatitudeBottom, 45);
    EXPECT_EQ(sliding->scaleBarUnits.getUnitKey().utf8(), "km");

    // The cast makes a type that is neither regular nor sliding. Adding it is allowed; the save is
    // what refuses it.
    written.addScaleBarDefinition(xmlRecord("Odd", static_cast<ORVENScaleBar::ScaleBarType>(4)));
    EXPECT_EQ(written.writeScaleBarDefinitionFile(path), status::kNotRegularOrSliding);
    expectFailedSavesLeaveTheFileWhole(
        "bars.ssd", [&](const std::string& target) { return read.writeScaleBarDefinitionFile(target); });
}

// Writes three good definitions once per test and keeps the text, so that the tests can damage or
// change one spot and read the result. Three are needed to show what becomes of the definitions
// before and after a bad one.
class ScaleBarXmlFile : public ScaleBarFiles {
protected:
    void SetUp() override {
        ORVENScaleBarXMLDefinitionFactory factory;
        for (const char* key : {"First", "Second", "Third"}) factory.addScaleBarDefinition(xmlRecord(key));
        ASSERT_EQ(factory.writeScaleBarDefinitionFile(folder.path("written.ssd")), 0);
        xml = contentsOf(folder.path("written.ssd"));
    }
    /// The status of reading it as XML, which is also the factory's.
    long formatStatus(const std::string& contents) {
        ORVENScaleBarXMLDefinitionFactory factory;
        // readFormat tries XML alone. Reading through the constructor falls back to the legacy
        // form, and the status of that attempt can replace the one wanted here.
        const long result = factory.readFormat(folder.write("bars.ssd", contents));
        EXPECT_EQ(factory.getStatus(), result);
        return result;
    }

    std::string xml;
};

TEST_F(ScaleBarXmlFile, RefusesOtherVersionsAndKeepsWhatCameBeforeABadStyle) {
    EXPECT_EQ(formatStatus(replaced(xml, "<Version>2.2<", "<Version>2.3<")), status::kBadVersion);
    EXPECT_EQ(formatStatus(replaced(xml, "<Version>2.2<", "<Version>x<")), status::kBadVersion);
    const std::string rootName = "ZEM_SCALEBAR_DEFINITION_FILE>";
    // The root's name stands in its opening and its closing tag, and both must change for the text
    // to remain well-formed XML.
    EXPECT_EQ(formatStatus(replaced(replaced(xml, rootName, "OTHER>"), rootName, "OTHER>")), status::kWrongRoot);
    // The text is cut before the first style and the root closed again, which leaves well-formed
    // XML without any definition.
    const std::string empty = xml.substr(0, xml.find("<STYLE>")) + "</ZEM_SCALEBAR_DEFINITION_FILE>";
    EXPECT_EQ(formatStatus(empty), status::kBadVersion);
    EXPECT_EQ(readXml(empty).getStatus(), status::kNotAScaleBarFile) << "then it is no legacy file either";

    // LABELSIDE is taken out of the second style. Reading stops there, so the third is lost too
    // although nothing is wrong with it.
    const auto broken = readXml(without(xml, "LABELSIDE", "<KEY>Second"));
    EXPECT_EQ(broken.getStatus(), -1);
    EXPECT_EQ(keysOf(broken), (ORVENArray<ORVENUString>{"First"}));
}

TEST_F(ScaleBarXmlFile, ReadsOlderAndLooserStyles) {
    const auto first = [&](const std::string& contents) {
        const auto read = readXml(contents);
        EXPECT_EQ(read.getStatus(), 0);
        long status = 0;
        return read.getScaleBarDefinition("First", status);
    };
    std::string older = replaced(xml, "<Version>2.2<", "<Version>1.0<");
    // The older files call the largest scale MinScale. Two replacements are chained to cover the
    // opening and the closing tag.
    older = replaced(replaced(older, "LargestScale>", "MinScale>"), "LargestScale>", "MinScale>");
    EXPECT_EQ(first(older)->scope.getLargestScale(), 10'000);
    // The XML reader wants the type in capitals and takes anything else as regular, where the
    // legacy reader accepts any case.
    EXPECT_EQ(first(replaced(xml, "<SCALEBARTYPE>REGULAR", "<SCALEBARTYPE>sliding"))->scaleBarType,
              ORVENScaleBar::REGULAR);
    // An unknown unit is no error: the bar is then measured in metres.
    EXPECT_STREQ(first(replaced(xml, "<SCALEBARUNITKEY>nm", "<SCALEBARUNITKEY>furlong"))
                     ->scaleBarUnits.getUnitScaler()
                     .getLabel(),
                 "m");
    EXPECT_EQ(first(without(xml, "DICINGPEN"))->dicingPen.getThickness(), 0.4) << "the pen of the lines";
    const auto withoutPrecision = first(without(xml, "Precision"));
    EXPECT_EQ(withoutPrecision->major.getPrecision(), 0);
    // A missing precision becomes 0 and must not stop the reader from taking the elements beside
    // it.
    EXPECT_EQ(withoutPrecision->major.getTrailingZeros(), 1);
    EXPECT_TRUE(first(replaced(xml, "<DICINGENABLED>FALSE", "<DICINGENABLED>TRUE"))->major.isDicing());

    const auto twice = readXml(replaced(xml, "<KEY>Third", "<KEY>First"));
    // The third style, renamed to First, takes the place of the first one and adds no entry.
    EXPECT_EQ(keysOf(twice), (ORVENArray<ORVENUString>{"First", "Second"}));
}

TEST_F(ScaleBarFiles, XmlFactoryTakesOverALegacyFileWithItsStatus) {
    ORVENScaleBarDefinitionFactory legacy;
    legacy.addScaleBarDefinition(legacyRecord("Nautical"));
    legacy.addScaleBarDefinition(legacyRecord("Metres", "REGULAR", "m"));
    legacy.addScaleBarDefinition(legacyRecord("Sliding", "SLIDING"));
    const std::string path = folder.path("legacy.ssd");
    ASSERT_EQ(legacy.writeScaleBarDefinitionFile(path.c_str()), 0);

    const auto converted = read<ORVENScaleBarXMLDefinitionFactory>(path);
    EXPECT_EQ(converted.getStatus(), 0);
    EXPECT_FALSE(isReadOnly);
    ASSERT_EQ(keysOf(converted), (ORVENArray<ORVENUString>{"Nautical", "Metres", "Sliding"}));
    long status = 0;
    const auto record = converted.getScaleBarDefinition("Nautical", status);
    // The legacy record is compared with one built as XML. This works because filled gives both
    // the same shared values; what differs between the kinds is checked one by one below.
    expectTheSameBar(*record, xmlRecord("Nautical"));
    // The pen is put together from the legacy line weight of 0.4 and the record's colour.
    EXPECT_EQ(record->pen.getThickness(), 0.4);
    EXPECT_EQ(record->pen.getColour().toRGB(), ORVENRGBColour(200, 0, 0).toRGB());
    const auto sliding = converted.getScaleBarDefinition("Sliding", status);
    EXPECT_EQ(sliding->scaleBarType, ORVENScaleBar::SLIDING);
    EXPECT_EQ(sliding->topLatitudeLabel.utf8(), "60N");

    const std::string cutOff = contentsOf(path);
    // The last WIDTH line belongs to the third definition, so the cut leaves two whole ones. They
    // must be kept, and the legacy reader's status must show through the XML factory.
    const auto partly = readXml(cutOff.substr(0, cutOff.rfind("WIDTH|")));
    EXPECT_EQ(partly.getStatus(), status::kDefinitionCutOff);
    EXPECT_EQ(keysOf(partly), (ORVENArray<ORVENUString>{"Nautical", "Metres"}));
}

}  // namespace
