/*
 * Tests the line-based style file from its smallest text helpers up to whole files that are
 * opened, saved and opened again. The first tests call the protected decoders and encoders
 * directly on small buffers; the later ones write a text to a temporary folder, open it, and
 * compare the styles, the log and the status. Saving is held to one rule throughout: what would
 * not read back the same is refused, and a refused or failed save leaves the old file as it was.
 * Several tests change the locale, the file size limit, the privileges or the current folder of
 * the whole process, and such a change has to end before later checks depend on the usual state.
 */
#include "orven/files/border_style_file.h"

#include <sys/resource.h>

#include <cmath>
#include <functional>
#include <optional>
#include <sstream>

#include "tests/support/files.h"
#include "tests/support/styles.h"

using namespace orven;
using namespace orven::test;

namespace {

/// Opens the text layer for testing.
struct TextLayer : ORVENGeogBorderStyleFile {
    using ORVENGeogBorderStyleFile::decodeColour, ORVENGeogBorderStyleFile::decodeFont,
        ORVENGeogBorderStyleFile::decodeFrameOffsets, ORVENGeogBorderStyleFile::decodeLabelSectionsRequired,
        ORVENGeogBorderStyleFile::decodeLogical, ORVENGeogBorderStyleFile::decodePen,
        ORVENGeogBorderStyleFile::encodeColour, ORVENGeogBorderStyleFile::encodeFont,
        ORVENGeogBorderStyleFile::encodeLabelSectionsRequired, ORVENGeogBorderStyleFile::filePosition,
        ORVENGeogBorderStyleFile::getNextLine, ORVENGeogBorderStyleFile::getValue,
        ORVENGeogBorderStyleFile::identicalString, ORVENGeogBorderStyleFile::nextToken,
        ORVENGeogBorderStyleFile::parseKeyValue, ORVENGeogBorderStyleFile::seekAfterSection,
        ORVENGeogBorderStyleFile::stripLine;
};

// Takes the text by value because nextToken needs a writable buffer and moves the cursor through
// it. Each token is copied out before the buffer goes away.
std::vector<std::string> tokens(std::string text, const char* delimiter) {
    std::vector<std::string> found;
    char* cursor = text.data();
    while (const char* token = TextLayer::nextToken(cursor, delimiter)) found.emplace_back(token);
    return found;
}

// The pointers in `styles` are borrowed from the collection inside `file`, so they are good only
// as long as this object lives. It is handed around by unique_ptr, which keeps `file` at one
// address.
struct Opened {
    long status;
    std::string log;
    std::vector<const ORVENGeogBorderStyle*> styles;
    ORVENGeogBorderStyleFile file;
};

/// Opens `text` as a style file of its own.
std::unique_ptr<Opened> openText(const std::string& text) {
    // The folder object ends with this function, so callers work with what open() has taken into
    // memory, not with the file on disk.
    const TempFolder folder;
    auto opened = std::make_unique<Opened>();
    ORVENUString log;
    bool readOnly = false;
    opened->status = opened->file.open(folder.write("styles.bsd", text), log, readOnly, false);
    opened->log = log.utf8();
    // Keeps the order of the collection, which tests rely on when they ask for the front and back
    // styles.
    for (const ORVENGeogBorderStyle* style : opened->file.getStyles().getStyles()) opened->styles.push_back(style);
    return opened;
}

template <class Style>
const Style& styleNamed(const Opened& opened, const char* name) {
    // The check reports the name that was looked for. The cast to a reference then throws if the
    // style has another kind than the test expects.
    const ORVENGeogBorderStyle* style = opened.file.getStyles().getStyle(name);
    EXPECT_NE(style, nullptr) << name;
    return dynamic_cast<const Style&>(*style);
}

// Any message in the log fails the caller's test, so this suits only files that should save
// without complaint. The name is given as "out" and the result is read from "out.bsd", since
// saveAs adds the extension.
std::string savedText(ORVENGeogBorderStyleFile& file) {
    const TempFolder folder;
    ORVENUString log;
    EXPECT_EQ(file.saveAs(folder.path("out"), log), 0);
    EXPECT_EQ(log.utf8(), "");
    return contentsOf(folder.path("out.bsd"));
}

// Two standard styles in a version 2.2 file, written by hand as older hosts wrote them.
const std::string kTwoStandardStyles = R"(#ORVENGeogBorderStyleFile2.2#
! A comment: Name=Not a name

 [  Style ]
 Name = Approach
 Type=StandardChart
 <Dicing>
 Output=True
 Colour=0,0,255
 Pen=0.25000mm, dash, capRound
 LatInterval=0.0166666667
 LonInterval=0.0333333333
 LatitudePlacement=True
 LongitudePlacement=true
 <HalfTicks>
 Output=True
 Colour=RGB,255, 0, 0
 LatInterval=x
 LonInterval=0.0025
 Length=1.2mm
 <PictureFrameTicks>
 Output=True
 Colour=HLS,120, 50, 100
 ExtendPictureFrameTicks=True
 <CornerLabels>
 Output=True
 Font="Arial", 2.8222222222
 Corners=NECorner, sw
 <Special>
 Output=True
 Colour=0,0,0
 Latitude=ArcticCircle,45-00-00.0N
 <Scope>
 MinScale=10000
 MaxScale=50000
 LatLimit=70.5
 ValidProjections=ALL,0,ME,1,TM,0,LA

 [Style]
 Name=Coastal
 <Scope>
 Nothing=here

 [Style]
 Type=Strip

 [Style]
 Name=Odd
 Type=Strip
 <Scope>
 MinScale=1
)";

TEST(LegacyTextLayer, SplitsLinesAsOlderReadersDid) {
    // Adjacent delimiters count as one, so ",," yields no empty token, and the blank after the
    // last comma yields none either. A blank between two commas does yield an empty token, as the
    // next line shows.
    EXPECT_EQ(tokens("  a , b,,c , ", ","), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(tokens("a, ,b", ","), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(tokens(",", ",").empty());
    EXPECT_EQ(tokens("Degree+Second", "+"), (std::vector<std::string>{"Degree", "Second"}));

    // A null `inner` means that no closing character was found, which differs from "[]", where the
    // inner text is empty. Blanks outside the brackets are dropped, but those inside stay, as in "
    // Style ".
    const std::vector<std::tuple<std::string, const char*, const char*>> brackets = {
        {"  \"Arial\"", "\"", "Arial"}, {"[]", "[", ""}, {"[", "[", nullptr}, {" [ Style ]", "[", " Style "}};
    // The binding copies each tuple, because stripLine works on a writable buffer.
    for (auto [text, open, inner] : brackets) {
        // A square bracket closes with its partner, while a quote closes with itself. The second
        // element ends the string.
        const char close[] = {open[0] == '[' ? ']' : open[0], '\0'};
        const char* found = TextLayer::stripLine(text.data(), open, close);
        EXPECT_EQ(found ? std::string(found) : "null", inner ? inner : "null") << text;
    }

    // The value stops at the next "=", so "Name=a=b" gives only "a". That is why a name with an
    // equals sign can't be saved. With nothing before the sign, the text after it is taken as the
    // key: "=x" gives the key "x" and no value.
    const std::vector<std::tuple<std::string, const char*, const char*>> keyLines = {
        {"Name = My style", "Name", "My style"},
        {"Name=a=b", "Name", "a"},
        {"Name=", "Name", nullptr},
        {"Name", "Name", nullptr},
        {"=x", "x", nullptr}};
    for (auto [line, key, value] : keyLines) {
        char *foundKey = nullptr, *foundValue = nullptr;
        TextLayer::parseKeyValue(line.data(), foundKey, foundValue, "=");
        EXPECT_STREQ(foundKey, key) << line;
        EXPECT_EQ(foundValue ? std::string(foundValue) : "none", value ? value : "none") << line;
    }

    // The last argument is the number of characters to compare, and 0 compares the whole text
    // after trimming blanks and tabs. With 5, "Styles" matches "Style" because only the first five
    // letters count. Letter case matters.
    EXPECT_TRUE(TextLayer::identicalString("  Style\t", "Style", 0));
    EXPECT_FALSE(TextLayer::identicalString("Style", "style", 0));
    EXPECT_TRUE(TextLayer::identicalString("Styles", "Style", 5));
    EXPECT_TRUE(TextLayer::identicalString("   ", "", 0));
}

TEST(LegacyTextLayer, ReadsEachKindOfValue) {
    // The decoder gets a writable copy. toRGB() gives fractions from 0 to 1, so they are scaled by
    // 255 and rounded to be compared as whole numbers.
    const auto rgbOf = [](const char* text) {
        std::string value = text;
        ORVENType<ORVENColour> colour;
        const long status = TextLayer::decodeColour(value.data(), colour);
        const auto rgb = colour->toRGB();
        return std::tuple{status, std::lround(rgb[0] * 255), std::lround(rgb[1] * 255), std::lround(rgb[2] * 255)};
    };
    EXPECT_EQ(rgbOf("RGB,255, 0, 0"), std::tuple(0L, 255L, 0L, 0L));
    // Three numbers without a prefix are read as RGB.
    EXPECT_EQ(rgbOf("255,0,0"), std::tuple(0L, 255L, 0L, 0L));
    EXPECT_EQ(rgbOf("0,0,255"), std::tuple(0L, 0L, 0L, 255L));
    // CMYK needs four parts. With three the status says so and the colour reads as black; with
    // 0,1,1,0, full magenta and yellow, it gives pure red.
    EXPECT_EQ(rgbOf("CMYK,0,0,0"), std::tuple(status::kIncompleteValue, 0L, 0L, 0L));
    EXPECT_EQ(rgbOf("CMYK,0,1,1,0"), std::tuple(0L, 255L, 0L, 0L));

    std::string penText = "0.25000mm, dash, capRound";
    ORVENPen pen;
    EXPECT_EQ(TextLayer::decodePen(penText.data(), pen), 0);
    EXPECT_DOUBLE_EQ(pen.getThickness(), 0.25);
    EXPECT_EQ(pen.getLineStyle(), ORVENPen::DASH);
    EXPECT_EQ(pen.getCapStyle(), ORVENPen::CAP_ROUND);

    std::string fontText = R"("Arial", 2.8222222222)";
    ORVENFont2 font;
    EXPECT_EQ(TextLayer::decodeFont(fontText.data(), font), 0);
    EXPECT_EQ(font.getDescription().getFamilyName().utf8(), "Arial");
    // A font line without a style name gives a style name of one blank, not an empty one.
    EXPECT_EQ(font.getDescription().getStyleName().utf8(), " ");
    EXPECT_DOUBLE_EQ(font.getSize(), 2.8222222222);
    // The family alone isn't enough: the size is a required part, the style name is not.
    std::string noSize = R"("Arial")";
    EXPECT_EQ(TextLayer::decodeFont(noSize.data(), font), status::kIncompleteValue);
    std::string unquoted = "Times, 3, Bold";
    EXPECT_EQ(TextLayer::decodeFont(unquoted.data(), font), 0);
    EXPECT_EQ(font.getDescription().getFamilyName().utf8(), "Times");
    EXPECT_EQ(font.getDescription().getStyleName().utf8(), "Bold");
    EXPECT_EQ(font.getSize(), 3.0);
    // A size that doesn't begin with a number is read as 0 and still counts as success, so the
    // family and style name are taken. This holds for "mm2.5" too, where the number comes after
    // letters.
    for (std::string noNumber : {R"("Arial", abc,"Bold")", R"("Arial", mm2.5,"Bold")"}) {
        EXPECT_EQ(TextLayer::decodeFont(noNumber.data(), font), 0);
        EXPECT_EQ(font.getDescription().getFamilyName().utf8() + font.getDescription().getStyleName().utf8(),
                  "ArialBold");
        EXPECT_EQ(font.getSize(), 0.0);
    }
    std::string emptySize = R"("Times", ,"Bold")";
    // Gives the font a size that no text here contains. A blank size, unlike an unreadable one, is
    // reported as incomplete and must leave the font untouched: the family stays Arial from the
    // loop above and the size stays 4.
    font.setSize(4.0);
    EXPECT_EQ(TextLayer::decodeFont(emptySize.data(), font), status::kIncompleteValue);
    EXPECT_EQ(font.getDescription().getFamilyName().utf8(), "Arial");
    EXPECT_EQ(font.getSize(), 4.0);

    // The result has two offsets whatever the text holds. "7mm" is filled up with 0, and in "x,
    // 2mm, 4mm, 6mm" the unreadable part is skipped, 2 and 4 are taken, and 6 is dropped.
    const std::vector<std::pair<std::string, std::vector<double>>> offsets = {
        {"1.5mm, 3.0mm", {1.5, 3.0}}, {"7mm", {7.0, 0.0}}, {"x, 2mm, 4mm, 6mm", {2.0, 4.0}}};
    for (auto [text, expected] : offsets) {
        ORVENArray<double> read;
        TextLayer::decodeFrameOffsets(text.data(), read);
        EXPECT_EQ(read, expected) << text;
    }

    std::string sections = "Degree+Second", none = "None";
    // Starts at a value that neither text produces, so a decoder that leaves it alone would show.
    // The named sections combine into one number, and an empty set is written as the word None.
    int set = -1;
    TextLayer::decodeLabelSectionsRequired(sections.data(), set);
    EXPECT_EQ(set, 5);
    TextLayer::decodeLabelSectionsRequired(none.data(), set);
    EXPECT_EQ(set, 0);
    std::string written;
    TextLayer::encodeLabelSectionsRequired(0, written);
    EXPECT_EQ(written, "None");

    for (const auto& [text, expected] : std::vector<std::pair<const char*, bool>>{
             {"True", true}, {"yes", true}, {"On", true}, {"of", false}, {"False", false}, {"", false}}) {
        // Begins with the opposite of the expected answer, so the decoder has to write the flag in
        // each case, also for the empty text.
        bool flag = !expected;
        TextLayer::decodeLogical(text, flag);
        EXPECT_EQ(flag, expected) << text;
    }
}

TEST(LegacyTextLayer, WritesEachKindOfColourAndTheFontInTheFilesOwnForm) {
    // RGB and HLS are written as whole numbers with a blank after the later commas, CMYK as
    // fractions with six decimals and no blanks. The exact bytes are compared, so a change of
    // spacing fails here.
    const auto colourText = [](const ORVENColour& colour) {
        std::string text;
        EXPECT_EQ(TextLayer::encodeColour(colour, text), 0);
        return text;
    };
    EXPECT_EQ(colourText(ORVENRGBColour(10, 20, 30)), "RGB,10, 20, 30");
    EXPECT_EQ(colourText(ORVENHLSColour(120, 50, 100)), "HLS,120, 50, 100");
    EXPECT_EQ(colourText(ORVENCMYKColour(0.1, 0.2, 0.3, 0.4)), "CMYK,0.100000,0.200000,0.300000,0.400000");

    std::string text;
    EXPECT_EQ(TextLayer::encodeFont(ORVENFont2(ORVENLogicalFont("Arial", "Regular"), 2.8222222222), text), 0);
    EXPECT_EQ(text, R"("Arial", 2.8222222222,"Regular")");
    // Each of these families would break the line when read: a comma splits the parts, a quote
    // ends the family early and a line break ends the line. The status for a line that is too long
    // also stands for text that can't be read back.
    for (const char* family : {"A, B", "A\"B", "two\nlines"}) {
        EXPECT_EQ(TextLayer::encodeFont(ORVENFont2(ORVENLogicalFont(family, "Regular")), text), status::kLineTooLong)
            << family;
    }
}

TEST(LegacyTextLayer, FindsKeysOnlyInTheirOwnBlock) {
    // "Name" occurs twice in the first style and again in the second, and MinScale lies in a
    // sub-section, so a search that leaves its own block would find something it should not.
    std::istringstream stream("#sig#\n [Style]\n Name=first\n Name=second\n <Scope>\n MinScale=1\n [Style]\n Name=x\n");
    TextLayer layer;
    TextLayer::filePosition section, found;
    layer.seekAfterSection(stream, section, {}, "Style");
    ASSERT_EQ(section.line, 2);
    char buffer[256];
    char* value = nullptr;
    layer.getValue(stream, found, section, "Name", buffer, value);
    // Of two equal keys in a block the first wins, and the position given back is that of its own
    // line, 3.
    EXPECT_STREQ(value, "first");
    EXPECT_EQ(found.line, 3);
    // The search that starts at [Style] ends at <Scope>, so a key of the sub-section isn't found.
    // A missing key shows as a null value and a position with offset -1.
    layer.getValue(stream, found, section, "MinScale", buffer, value);
    EXPECT_EQ(value, nullptr);
    EXPECT_EQ(found.offset, -1);
    // `found` now holds the offset -1. Starting from such a position finds nothing, although the
    // stream does contain Name, so a section that wasn't found simply has no keys.
    layer.getValue(stream, found, found, "Name", buffer, value);
    EXPECT_EQ(value, nullptr);
}

TEST(LegacyTextLayer, LeavesThePositionAtTheEndOfTheFile) {
    // The last line has no line break and must still be read as a line.
    std::istringstream stream("first\nlast");
    TextLayer layer;
    TextLayer::filePosition pos;
    char buffer[256];
    for (const char* expected : {"first", "last"}) {
        EXPECT_EQ(layer.getNextLine(stream, pos, buffer, sizeof buffer), 0);
        EXPECT_STREQ(buffer, expected);
    }
    const TextLayer::filePosition atTheEnd = pos;
    EXPECT_EQ(atTheEnd.line, 2);
    // The status is 0 even though no line was left. A caller that loops over lines has to ask the
    // stream, not the status, whether it is done.
    EXPECT_EQ(layer.getNextLine(stream, pos, buffer, sizeof buffer), 0);
    EXPECT_FALSE(stream) << "the stream tells that there was no line";
    // The failed read must not move the offset or the line count, or positions taken at the end of
    // the file would differ from that of the last line.
    EXPECT_EQ(std::pair(pos.offset, pos.line), std::pair(atTheEnd.offset, atTheEnd.line));
}

TEST(LegacyStyleFile, MeasuresALineInTheCharactersOfTheFile) {
    // Windows-1252, as older hosts wrote by hand: each accented letter is one byte of the file.
    const std::string eAcute = "\xE9";
    // The first count tells characters from UTF-8 bytes: 130 letters and " Name=" are 136
    // characters, but would be 266 bytes as UTF-8 and so over the limit. The other two lie on
    // either side of the limit of 255.
    for (const size_t letters : {130u, 249u, 250u}) {
        std::string name;
        for (size_t i = 0; i < letters; ++i) name += eAcute;
        // " Name=" and the letters: 136, 255 and 256 characters.
        const auto opened = openText("#ORVENGeogBorderStyleFile2.3#\r\n[Style]\r\n Name=" + name +
                                     "\r\n Type=StandardChart\r\n[Style]\r\n Name=Caf\xE9\r\n");
        ASSERT_EQ(opened->status, 0);
        // When the long line is skipped, its style has no name left and is dropped as well. The
        // style "Café" behind it shows that reading goes on normally afterwards.
        std::vector<std::string> names;
        for (const ORVENGeogBorderStyle* style : opened->styles) names.push_back(style->getName().utf8());
        std::string utf8;
        for (size_t i = 0; i < letters; ++i) utf8 += "\u00e9";
        // The 6 is the length of " Name=" with its leading blank: 249 + 6 = 255 still fits, 250 +
        // 6 = 256 does not.
        const bool fits = letters + 6 <= 255;
        const std::vector<std::string> expected =
            fits ? std::vector<std::string>{utf8, "Caf\u00e9"} : std::vector<std::string>{"Caf\u00e9"};
        EXPECT_EQ(names, expected) << letters;
        EXPECT_EQ(opened->log.find("Line 3 is longer than 255 characters") != std::string::npos, !fits) << letters;
    }
}

TEST(LegacyStyleFile, WritesAWindows1252FileBackInItsOwnBytes) {
    const TempFolder folder;
    // 250 letters and " Name=" fill 256 characters as UTF-8's two bytes a letter, and 256 as one byte each.
    const std::string cp1252Letters(250, '\xE9');
    std::string utf8Letters;
    for (size_t i = 0; i < 250; ++i) utf8Letters += "\u00e9";
    // The name "\xC9cole" is split into two literals because a hex escape takes in every hex digit
    // that follows, and the "c" is one. The byte \x81 has no character assigned in Windows-1252,
    // yet it has to come back unchanged.
    for (const auto& [text, isWindows1252] : {std::pair(std::string("Caf\xE9"), true),
                                              {std::string("\xC9"
                                                           "cole \x80 \x81"),
                                               true},
                                              {std::string("Caf\u00e9"), false},
                                              {cp1252Letters.substr(0, 249), true}}) {
        const std::string path = folder.write(
            "styles.bsd", "#ORVENGeogBorderStyleFile2.3#\r\n[Style]\r\n Name=" + text + "\r\n Type=StandardChart\r\n");
        ORVENGeogBorderStyleFile file;
        ORVENUString log;
        bool readOnly = false;
        ASSERT_EQ(file.open(path, log, readOnly, false), 0);
        // Empties the log after opening, so that a failed save reports only its own messages.
        log = ORVENUString();
        ASSERT_EQ(file.saveAs(folder.path("saved.bsd"), log), 0) << text << ": " << log.utf8();
        const std::string saved = contentsOf(folder.path("saved.bsd"));
        // The name's bytes must be the same as in the source, while the carriage return of the
        // input is gone: the saved line ends in a plain line break.
        EXPECT_NE(saved.find(" Name=" + text + "\n"), std::string::npos) << text;

        // The saved file reads as the first did, and saves to the same bytes.
        ORVENGeogBorderStyleFile again;
        ASSERT_EQ(again.open(folder.path("saved.bsd"), log, readOnly, false), 0);
        ASSERT_EQ(again.getStyles().getStyles().size(), 1u) << text;
        // Equal bytes alone could hide a wrong encoding, so the decoded names are compared as
        // well.
        EXPECT_EQ(again.getStyles().getStyles().front()->getName(), file.getStyles().getStyles().front()->getName());
        ASSERT_EQ(again.saveAs(folder.path("again.bsd"), log), 0);
        EXPECT_EQ(contentsOf(folder.path("again.bsd")), saved);
        // The byte C3 begins the UTF-8 form of the accented letters used here, so its presence
        // tells which encoding was written.
        EXPECT_EQ(saved.find('\xC3') == std::string::npos, isWindows1252) << text;
    }

    // A character that the file's encoding lacks leaves the old file as it was.
    const std::string path = folder.write("styles.bsd", "#ORVENGeogBorderStyleFile2.3#\n[Style]\n Name=Caf\xE9\n");
    ORVENGeogBorderStyleFile file;
    ORVENUString log;
    bool readOnly = false;
    ASSERT_EQ(file.open(path, log, readOnly, false), 0);
    // The sign in this name isn't in Windows-1252, and the file keeps the encoding it was opened
    // with, so it can't be written. The refusal comes at the save, not when the style is added.
    ORVENGeogStripBorderStyle style;
    style.setName("\u2248 3 m");
    file.addStyle(style, nullptr);
    log = ORVENUString();
    EXPECT_EQ(file.saveAs(path, log), status::kLineTooLong);
    EXPECT_EQ(log.utf8(), "The Name of style \"\u2248 3 m\" would not read back and is not saved\n");
    EXPECT_EQ(contentsOf(path), "#ORVENGeogBorderStyleFile2.3#\n[Style]\n Name=Caf\xE9\n");
}

TEST(LegacyStyleFile, ReadsAHandWrittenFileAsItsOlderReadersDid) {
    const auto opened = openText(kTwoStandardStyles);
    ASSERT_EQ(opened->status, 0);
    // The text has four style headers, but the third has no name and is dropped.
    ASSERT_EQ(opened->styles.size(), 3u);

    const auto& approach = styleNamed<ORVENGeogStandardBorderStyle>(*opened, "Approach");
    const ORVENGeogBorderDicingDef& dicing = approach.getDicingDef();
    EXPECT_TRUE(dicing.isEnabled());
    // The file holds the rounded decimal 0.0166666667, yet exact equality with one minute is
    // expected, so the reader has to round to its own unit. Likewise 0.0333333333 becomes exactly
    // two minutes.
    EXPECT_EQ(dicing.getInterval(BORDER_ENUM::LATITUDE), kMinute);
    EXPECT_EQ(dicing.getInterval(BORDER_ENUM::LONGITUDE), 2 * kMinute);
    EXPECT_TRUE(dicing.getPlacement(BORDER_ENUM::LATITUDE));
    EXPECT_FALSE(dicing.getPlacement(BORDER_ENUM::LONGITUDE)) << "only exactly True";
    EXPECT_DOUBLE_EQ(dicing.getPen().getThickness(), 0.25);
    EXPECT_EQ(dicing.getColour().toRGB(), (std::array{0.0, 0.0, 1.0}));

    const ORVENGeogBorderTickDef& half = approach.getHalfTickDef();
    EXPECT_EQ(half.getInterval(BORDER_ENUM::LATITUDE), 6 * kSecond) << "an invalid interval keeps the default";
    // 0.0025 degrees times 3600 is 9 seconds.
    EXPECT_EQ(half.getInterval(BORDER_ENUM::LONGITUDE), 9 * kSecond);
    EXPECT_DOUBLE_EQ(half.getLength(), 1.2);
    EXPECT_FALSE(approach.getTickDefCol().extendPicTick()) << "a version 2.2 file has no such key";

    // The list "NECorner, sw" is read in both spellings, the long name and the short one in lower
    // case. The definition of a corner that isn't in the list knows the whole set.
    const ORVENGeogBorderCornerLabelDef& corners = approach.getCornerLabelDef(BORDER_ENUM::SE);
    EXPECT_TRUE(corners.isCornerEnabled(BORDER_ENUM::NE));
    EXPECT_TRUE(corners.isCornerEnabled(BORDER_ENUM::SW));
    EXPECT_FALSE(corners.isCornerEnabled(BORDER_ENUM::NW));
    // The file gives no offset, so it follows from the font size: 2.5 times 2.8222222222, about
    // 7.06.
    EXPECT_DOUBLE_EQ(corners.getTouchOffset(), 2.5 * 2.8222222222);

    const auto& special = approach.getSpecialLatDef().getLatList();
    ASSERT_EQ(special.size(), 2u);
    // A latitude given by name is replaced by its coordinate text on reading.
    EXPECT_EQ(special.front()->utf8(), "66-33-19.6N");
    EXPECT_EQ(special.back()->utf8(), "45-00-00.0N");

    const ORVENGeogBorderStyleScope& scope = approach.getStyleScope();
    // The scales are denominators, so MinScale, the smaller number, is the largest scale of the
    // scope.
    EXPECT_DOUBLE_EQ(scope.getLargestScale(), 10000);
    EXPECT_EQ(scope.getLatLimit(), 70 * kDegree + 30 * kMinute);
    // The list pairs each code with 0 or 1. ALL with 0 means that the single entries decide, here
    // ME on and TM off.
    EXPECT_FALSE(scope.isAllProj());
    EXPECT_TRUE(scope.getProjEnabled(ORVENProjectionKinds::MERCATOR));
    EXPECT_FALSE(scope.getProjEnabled(ORVENProjectionKinds::TRANSVERSE_MERCATOR));

    // What the second style leaves out it takes from the first, but for its special latitudes.
    const auto& coastal = styleNamed<ORVENGeogStandardBorderStyle>(*opened, "Coastal");
    EXPECT_EQ(coastal.getDicingDef().getInterval(BORDER_ENUM::LONGITUDE), 2 * kMinute);
    // Coastal has a <Scope> block of its own, but without LatLimit. Values are inherited key by
    // key, so a block that is present doesn't reset what it leaves out.
    EXPECT_EQ(coastal.getStyleScope().getLatLimit(), 70 * kDegree + 30 * kMinute);
    EXPECT_EQ(coastal.getSpecialLatDef().getNumOfItems(), 0);

    for (const char* message : {"x is invalid and ignored at line 18", "No value for MinDistFromNeatline line number 0",
                                " is invalid and ignored at line 0", "Failed to load Scope\n",
                                "Strip is invalid. Standard Chart type is assumed at line 45"
                                " a entire style is ignored as it does not have a valid name at line 47",
                                "Strip is invalid. Standard Chart type is assumed at line 49"}) {
        EXPECT_NE(opened->log.find(message), std::string::npos) << message;
    }
    // An unknown type doesn't cost a style its place: it is read as a standard chart under its own
    // name.
    EXPECT_NE(opened->file.getStyles().getStyle("Odd"), nullptr);
}

TEST(LegacyStyleFile, ReadsDegreeMinuteSecondTextInFilesOfTheFirstVersion) {
    // The signature has no version number, and further text may follow it on the line. Here
    // intervals are written as coordinate texts, not decimal degrees, so 00-10-00.0N means ten
    // minutes.
    const auto opened = openText(R"(#ORVENGeogBorderStyleFile#  written long ago
[Style]
Name=Old
Type=SmallCraft/StripChart
<Graticule>
Output=True
Colour=0,0,0
LatInterval=00-10-00.0N
LonInterval=000-15-00.0E
PeckedLatInterval=nonsense
<Scope>
LatLimit=80-00-00.0S
)");
    ASSERT_EQ(opened->status, 0);
    const auto& old = styleNamed<ORVENGeogStripBorderStyle>(*opened, "Old");
    EXPECT_EQ(old.getGratDef().getInterval(BORDER_ENUM::LATITUDE), 10 * kMinute);
    EXPECT_EQ(old.getGratDef().getInterval(BORDER_ENUM::LONGITUDE), 15 * kMinute);
    // The hemisphere letter is dropped: the limit is a distance from the equator, so 80 degrees
    // south is stored as plain 80.
    EXPECT_EQ(old.getStyleScope().getLatLimit(), 80 * kDegree);
    // The message runs the status and the key together without a blank, and the test holds it to
    // that. An interval that can't be read doesn't stop the style from loading.
    const std::string message = "Error " + std::to_string(status::kBadLatLon) + "PeckedLatInterval line number 10";
    EXPECT_NE(opened->log.find(message), std::string::npos) << opened->log;
}

TEST(LegacyStyleFile, ReadsEveryKindOfLineEndAndSkipsOverLongLines) {
    // " Junk=" and 300 letters make 306 characters. The line has to be skipped whole, or its tail
    // would be taken for a line of its own and shift the line numbers.
    const std::string longLine = " Junk=" + std::string(300, 'x') + "\n";
    // The last line ends without a line break, and its name must still be found.
    const auto opened = openText("#ORVENGeogBorderStyleFile2.3#\n[Style]\n" + longLine + "Name=Last");
    ASSERT_EQ(opened->status, 0);
    ASSERT_EQ(opened->styles.size(), 1u);
    EXPECT_EQ(opened->styles.front()->getName().utf8(), "Last");
    const std::string message = "Line 3 is longer than 255 characters and is ignored";
    EXPECT_NE(opened->log.find(message), std::string::npos) << opened->log;
    EXPECT_EQ(opened->log.find(message), opened->log.rfind(message)) << "once only";

    // A signature with no line after it isn't enough to count as a style file.
    EXPECT_EQ(openText("#ORVENGeogBorderStyleFile2.3#")->status, status::kNotAStyleFile);

    // Both kinds of line end are mixed in one text. A carriage return left at the end of "Crlf"
    // would show in the name.
    const auto windows =
        openText("#ORVENGeogBorderStyleFile2.3#\r\n[Style]\r\n\r\n Name = Crlf \r\n[Style]\nName=Next\n\n");
    ASSERT_EQ(windows->status, 0);
    ASSERT_EQ(windows->styles.size(), 2u);
    EXPECT_EQ(windows->styles.front()->getName().utf8(), "Crlf");
    EXPECT_EQ(windows->styles.back()->getName().utf8(), "Next");
}

TEST(LegacyStyleFile, PutsALaterStyleOfTheSameNameInTheEarlierOnesPlace) {
    const auto opened = openText(
        "#ORVENGeogBorderStyleFile2.3#\n[Style]\nName=A\n<Scope>\nMinScale=100\n"
        "[Style]\nName=B\n[Style]\nName=A\n<Scope>\nMinScale=200\n");
    ASSERT_EQ(opened->status, 0);
    ASSERT_EQ(opened->styles.size(), 2u);
    // The second A replaces the first where it stood instead of moving to the end, so the order
    // stays A, B while the scale is the later one, 200.
    EXPECT_EQ(opened->styles.front()->getName().utf8(), "A");
    EXPECT_EQ(opened->styles.back()->getName().utf8(), "B");
    EXPECT_EQ(opened->styles.front()->getStyleScope().getLargestScale(), 200);
}

TEST(LegacyStyleFile, RefusesWhatIsNoStyleFile) {
    const TempFolder folder;
    ORVENGeogBorderStyleFile file;
    // The log starts with text because open() adds to it and must not wipe what the caller has
    // already collected.
    ORVENUString log = "earlier. ";
    bool readOnly = false;
    EXPECT_EQ(file.open("", log, readOnly, false), status::kEmptyFileName);
    EXPECT_EQ(log.utf8(), "earlier. Empty style file name");
    // File errors are the system's error number on top of a base, and 2 is ENOENT, no such file.
    EXPECT_EQ(file.open(folder.path("missing"), log, readOnly, false), status::kFileErrorBase + 2);

    const std::string path = folder.write("plain.bsd", "[Style]\nName=x\n");
    log.clear();
    EXPECT_EQ(file.open(path, log, readOnly, false), status::kNotAStyleFile);
    EXPECT_EQ(log.utf8(), path + " is not ORVENGeogBorderStyleFile");
    // A refused file leaves the collection empty, although the text does contain a style section.
    EXPECT_EQ(file.getStyles().getNumOfStyles(), 0);
}

TEST(LegacyStyleFile, NamesItsFilesByTheirLastComponent) {
    const ORVENGeogBorderStyleFile file;
    // In the last component everything after the first ".bsd" is cut off, and ".bsd" is added
    // where there is none. That is why "border1.bsf" gets a second extension, while a ".bsd" in a
    // folder's name is left alone.
    for (const auto& [given, expected] :
         std::vector<std::pair<const char*, const char*>>{{"a.bsd", "a.bsd"},
                                                          {"a", "a.bsd"},
                                                          {"a.bsd.old", "a.bsd"},
                                                          {"border1.bsf", "border1.bsf.bsd"},
                                                          {"old.bsd.d/styles", "old.bsd.d/styles.bsd"},
                                                          {"old.bsd.d/x.bsd.bak", "old.bsd.d/x.bsd"}}) {
        ORVENUString corrected;
        file.getCorrectFileName(given, corrected);
        EXPECT_EQ(corrected.utf8(), expected);
    }
}

TEST(LegacyStyleFile, TellsThatAFileExistsOnlyWhereTheCorrectedNameNamesOne) {
    const TempFolder folder;
    folder.write("x.bsd", "");
    folder.write("plain", "");
    // The file can't be opened by the user but still exists, so the answer must not depend on
    // being able to read it.
    std::filesystem::permissions(folder.write("unreadable.bsd", ""), std::filesystem::perms::none);
    std::filesystem::create_directory(folder.path("folder.bsd"));
    const ORVENGeogBorderStyleFile file;
    // Permission bits don't hold back a privileged user, so without this the unreadable file would
    // test nothing when run as root.
    const WithoutPrivileges user;
    // "plain" exists under exactly that name, but the corrected name is "plain.bsd", which
    // doesn't. "folder" does lead to an existing name, but that is a directory and not a file.
    for (const auto& [name, expected] : std::vector<std::pair<std::string, bool>>{{"x", true},
                                                                                  {"x.bsd.old", true},
                                                                                  {"unreadable", true},
                                                                                  {"plain", false},
                                                                                  {"missing folder/x", false},
                                                                                  {"plain/x", false},
                                                                                  {"folder", false}}) {
        EXPECT_EQ(file.exist(folder.path(name)), expected) << name;
    }
}

TEST(LegacyStyleFile, KeepsEveryStoredValueOfEachKindThroughASave) {
    ORVENGeogBorderStyleFile original;
    // One style of each kind, with values away from the defaults: a value that was lost in writing
    // or reading would fall back to its default and change the second save.
    original.addStyle(offDefaultStandardStyle(), nullptr);
    original.addStyle(offDefaultStripStyle(), nullptr);
    original.addStyle(offDefaultArcticStyle(), nullptr);
    const std::string written = savedText(original);

    for (const bool withDecimalComma : {false, true}) {
        // The optional lets the locale begin only in the second round and end with it. Opening and
        // saving both happen inside, and the bytes must match those written without it.
        std::optional<DecimalCommaLocale> locale;
        if (withDecimalComma) locale.emplace();
        const auto opened = openText(written);
        ASSERT_EQ(opened->status, 0);
        EXPECT_EQ(opened->log, "");
        ASSERT_EQ(opened->styles.size(), 3u);
        EXPECT_EQ(savedText(opened->file), written) << "with a decimal comma: " << withDecimalComma;
    }

    const auto opened = openText(written);
    const auto& arctic = styleNamed<ORVENGeogArcticBorderStyle>(*opened, "Polar");
    EXPECT_EQ(arctic.getTickingLineDef(BORDER_ENUM::LATITUDE).getCentreLine().utf8(), "80-00-00.0N");
    EXPECT_EQ(arctic.getTickingLineDef(BORDER_ENUM::LONGITUDE).getNumOfItems(), 2);
    EXPECT_EQ(styleNamed<ORVENGeogStandardBorderStyle>(*opened, "Harbour, 1:12 500").getTickDefCol().extendPicTick(),
              true);
    // A latitude that has a name is written back under that name, the other as a coordinate.
    EXPECT_NE(written.find(" Latitude=ArcticCircle,45-30-00.5S\n"), std::string::npos);
}

TEST(LegacyStyleFile, StartsEachStyleWithoutTheSpecialLatitudesAndTickingLinesOfTheOneBefore) {
    ORVENGeogBorderStyleFile original;
    original.addStyle(offDefaultArcticStyle(), nullptr);
    ORVENGeogArcticBorderStyle bare;
    bare.setName("Bare");
    original.addStyle(bare, nullptr);
    const std::string written = savedText(original);
    // Finding the same place from the front and from the back means that the block occurs once. So
    // "Bare" has no block of its own, and whatever it showed after reading would come from the
    // style before it.
    ASSERT_EQ(written.find("<Special>"), written.rfind("<Special>"));
    ASSERT_EQ(written.find("<TickingLines>"), written.rfind("<TickingLines>"));

    const auto opened = openText(written);
    const auto& polar = styleNamed<ORVENGeogArcticBorderStyle>(*opened, "Polar");
    // The first style must really have such values, or their absence from the second would prove
    // nothing.
    EXPECT_GT(polar.getSpecialLatDef().getNumOfItems(), 0);
    EXPECT_TRUE(polar.hasTickingLines());
    const auto& read = styleNamed<ORVENGeogArcticBorderStyle>(*opened, "Bare");
    EXPECT_EQ(read.getSpecialLatDef().getNumOfItems(), 0);
    for (const auto type : BORDER_ENUM::kHemisphereTypes) {
        EXPECT_EQ(read.getTickingLineDef(type).getCentreLine().utf8(), "");
        EXPECT_EQ(read.getTickingLineDef(type).getNumOfItems(), 0);
    }
}

/// A file of two styles of one kind, named "First" and "Second", with the sub-sections given for each.
std::string twoStylesOfAKind(const char* type, const std::string& first, const std::string& second) {
    // The type goes before the given sub-sections, which are added after this header as they
    // stand.
    const auto section = [&](const char* name) {
        return "[Style]\nName=" + std::string(name) + "\nType=" + type + "\n";
    };
    return "#ORVENGeogBorderStyleFile2.3#\n" + section("First") + first + section("Second") + second;
}

std::vector<std::string> latitudesOf(const ORVENGeogBorderStyle& style) {
    std::vector<std::string> texts;
    for (const ORVENUString* text : style.getSpecialLatDef().getLatList()) texts.push_back(text->utf8());
    return texts;
}

TEST(LegacyStyleFile, GivesAStyleOnlyTheSpecialLatitudesOfABlockWithOutputPenOrColourAndALatitude) {
    // The first style always gets this latitude, so an inherited one would show in the second as
    // 23-27-00.0N.
    const std::string tropic = "<Special>\nOutput=True\nPen=0.2mm\nLatitude=TropicCancer\n";
    const std::vector<std::string> arcticCircle = {"66-33-19.6N"}, none;
    // A block counts when it has an Output key, a colour or pen that can be read, and at least one
    // latitude. The value of Output doesn't matter: False still keeps the latitudes. "Colour=0,0"
    // and an empty pen don't count, and "Latitude=," holds no entry.
    const struct {
        const char* block;
        std::vector<std::string> latitudes;
    } cases[] = {
        {"Output=True\nColour=RGB,0, 80, 200\nPen=0.30000mm, dash, capButt\nLatitude=ArcticCircle\n", arcticCircle},
        {"Output=True\nColour=0,0,255\nLatitude=ArcticCircle\n", arcticCircle},
        {"Output=False\nPen=0.3mm\nLatitude=ArcticCircle\n", arcticCircle},
        {"Output=True\nLatitude=ArcticCircle\n", none},
        {"Output=True\nColour=0,0\nPen=\nLatitude=ArcticCircle\n", none},
        {"Colour=0,0,255\nPen=0.3mm, dash, capButt\nLatitude=ArcticCircle\n", none},
        {"Output=True\nColour=0,0,255\nPen=0.3mm\n", none},
        {"Output=True\nPen=0.3mm\nLatitude=,\n", none},
        {nullptr, none},
    };
    // A graticule, so that each style has an element to read.
    const std::string graticule = "<Graticule>\nOutput=True\nPen=0.1mm\n";
    for (const char* type : {"StandardChart", "SmallCraft/StripChart", "ArcticChart"}) {
        for (const auto& [block, latitudes] : cases) {
            // Three types times nine cases share the same checks, so the trace names the pair that
            // failed.
            SCOPED_TRACE(std::string(type) + ": " + (block ? block : "no block"));
            const auto opened = openText(twoStylesOfAKind(
                type, graticule + tropic, graticule + (block ? "<Special>\n" + std::string(block) : "")));
            ASSERT_EQ(opened->styles.size(), 2u);
            EXPECT_EQ(latitudesOf(*opened->file.getStyles().getStyle("First")),
                      std::vector<std::string>{"23-27-00.0N"});
            EXPECT_EQ(latitudesOf(*opened->file.getStyles().getStyle("Second")), latitudes);
            const std::string saved = savedText(opened->file);
            // The first style always writes one block. Different first and last positions
            // therefore mean that the second style wrote one too, which it does only when it has
            // latitudes.
            EXPECT_EQ(saved.find("<Special>") != saved.rfind("<Special>"), !latitudes.empty()) << "written back";
        }
    }
}

TEST(LegacyStyleFile, GivesAnArcticStyleTheTickingLinesOfABlockWithAnyOfItsKeys) {
    // The first style has a centre line, a parallel and a meridian, so that each of them could
    // leak into the second.
    const std::string lines =
        "<TickingLines>\nOutput=True\nCentreLatitude=80-00-00.0N\nLatitude=75-00-00.0N\n"
        "Longitude=010-00-00.0E\n";
    // Unlike the special latitudes, these keys need no company: a centre line or a list is taken
    // even without Output, and the definition then stays off.
    const struct {
        const char* block;
        bool isOn;
        const char* centre;  // of the latitude definition
        int latitudes;
    } cases[] = {
        {"Output=True\n", true, "", 0},
        {"CentreLatitude=82-00-00.0N\n", false, "82-00-00.0N", 0},
        {"Latitude=70-00-00.0N,72-00-00.0N\n", false, "", 2},
        {"Colour=0,0,0\n", false, "", 0},
        {nullptr, false, "", 0},
    };
    for (const auto& [block, isOn, centre, latitudes] : cases) {
        SCOPED_TRACE(block ? block : "no block");
        const auto opened =
            openText(twoStylesOfAKind("ArcticChart", lines, block ? "<TickingLines>\n" + std::string(block) : ""));
        const auto& second = styleNamed<ORVENGeogArcticBorderStyle>(*opened, "Second");
        const ORVENGeogBorderTickingLineDef& parallels = second.getTickingLineDef(BORDER_ENUM::LATITUDE);
        EXPECT_EQ(parallels.isEnabled(), isOn);
        EXPECT_EQ(parallels.getCentreLine().utf8(), centre);
        EXPECT_EQ(parallels.getNumOfItems(), latitudes);
        // None of the blocks names a longitude, so the meridian of the first style must never turn
        // up here.
        EXPECT_EQ(second.getTickingLineDef(BORDER_ENUM::LONGITUDE).getNumOfItems(), 0);
    }
}

TEST(LegacyStyleFile, LeavesOutWithoutAWordAStyleWhoseCornerLabelsHaveNoWholeNumberOfDigits) {
    // With a whole scope, so that a style read logs nothing for it.
    const auto read = [](const char* block, const char* digits) {
        // The key is spelt DecimalDigts in the file, and the case with 4 shows that the value is
        // read through that spelling. It has to stay as it is for files to be read.
        return openText(twoStylesOfAKind("StandardChart", "",
                                         "<" + std::string(block) +
                                             ">\nOutput=True\nFont=\"Arial\", 2.5\nDecimalDigts=" + digits +
                                             "\n<Scope>\nMinScale=1\nMaxScale=2\nLatLimit=80\n"));
    };
    // Serves as the yardstick: its log is compared with those of the styles that are dropped,
    // which shows that they vanish without a message.
    const auto readable = read("CornerLabels", "4");
    ASSERT_NE(readable->file.getStyles().getStyle("Second"), nullptr);
    EXPECT_EQ(
        styleNamed<ORVENGeogStandardBorderStyle>(*readable, "Second").getCornerLabelDef(BORDER_ENUM::NE).getPrecision(),
        4);
    // 2147483647 is the greatest 32-bit signed number and is accepted; one more overflows and
    // costs the style its place. An empty value counts as left out and is harmless.
    for (const auto& [digits, isRead] : std::vector<std::pair<const char*, bool>>{
             {"x", false}, {"", true}, {"2147483647", true}, {"2147483648", false}}) {
        SCOPED_TRACE(digits);
        const auto opened = read("CornerLabels", digits);
        EXPECT_EQ(opened->log, readable->log) << "the same messages as for a number";
        EXPECT_EQ(opened->file.getStyles().getStyle("Second") != nullptr, isRead);
    }

    // The neatline labels take the leading number, or none.
    const auto labels = read("NeatlineLabels", "x");
    EXPECT_EQ(labels->log, read("NeatlineLabels", "4")->log);
    EXPECT_EQ(
        styleNamed<ORVENGeogStandardBorderStyle>(*labels, "Second").getNeatLabelDef(BORDER_ENUM::TOP).getPrecision(),
        0);
}

TEST(LegacyStyleFile, RefusesToWriteWhatItCouldNotReadBack) {
    const TempFolder folder;
    const std::string path = folder.write("kept.bsd", "old contents");
    // A line break would cut the name, "a=b" would come back as "a", and a style without a name is
    // dropped on reading.
    for (const char* name : {"two\nlines", "a=b", ""}) {
        ORVENGeogBorderStyleFile file;
        ORVENGeogStripBorderStyle style;
        style.setName(name);
        file.addStyle(style, nullptr);
        ORVENUString log;
        EXPECT_EQ(file.saveAs(path, log), status::kLineTooLong) << name;
        EXPECT_EQ(log.utf8(), "The Name of style \"" + std::string(name) + "\" would not read back and is not saved\n");
        // The check comes before the target is touched, so even a file that isn't a style file
        // keeps its contents.
        EXPECT_EQ(contentsOf(path), "old contents");
    }
    ORVENGeogArcticBorderStyle polar = offDefaultArcticStyle();
    ORVENGeogBorderTickingLineDef named = polar.getTickingLineDef(BORDER_ENUM::LONGITUDE);
    // Lists are split at commas, so this one line would come back as two.
    named.appendLine("Line, with comma");
    polar.setTickingLineDef(BORDER_ENUM::LONGITUDE, named);
    ORVENGeogBorderStyleFile withList;
    withList.addStyle(polar, nullptr);
    ORVENUString log;
    EXPECT_EQ(withList.saveAs(path, log), status::kLineTooLong);
    EXPECT_EQ(log.utf8(), "The Longitude of style \"Polar\" would not read back and is not saved\n");
    EXPECT_EQ(contentsOf(path), "old contents");
}

TEST(LegacyStyleFile, RefusesToWriteANumberThatIsNotFinite) {
    using Change = std::function<void(ORVENGeogStandardBorderStyle&)>;
    // Builds a change to be applied later. The definition is copied out, altered and set back,
    // because changing the copy alone wouldn't reach the style.
    const auto withPen = [](double thickness) -> Change {
        return [thickness](auto& style) {
            ORVENGeogBorderPicFrameDef frame = style.getPicFrameDef();
            ORVENPen pen = frame.getPen();
            pen.setThicknessMM(thickness);
            frame.setPen(pen);
            style.setPicFrameDef(frame);
        };
    };
    const auto withScale = [](double scale) -> Change {
        return [scale](auto& style) {
            ORVENGeogBorderStyleScope scope = style.getStyleScope();
            // The smallest scale has the largest denominator, so it is written under the key
            // MaxScale, the key that the cases below expect in the message.
            scope.setSmallestScale(scale);
            style.setStyleScope(scope);
        };
    };
    const auto withOffsets = [](long frames, double offset) -> Change {
        return [frames, offset](auto& style) {
            ORVENGeogBorderNeatlineDef neatline = style.getNeatlineDef();
            neatline.setNumOfFrames(frames);
            neatline.setFrameOffsets({1.5, offset});
            style.setNeatlineDef(neatline);
        };
    };
    // Each case spoils a single number and names the key that the refusal must blame. The pen of
    // 1e100 is absurd but finite, so it has to be saved.
    const struct {
        const char* key;  // empty where the style is saved
        Change change;
    } cases[] = {
        {"Pen", withPen(NAN)},
        {"Pen", withPen(HUGE_VAL)},
        {"", withPen(1e100)},
        {"MaxScale", withScale(NAN)},
        {"MaxScale", withScale(-HUGE_VAL)},
        {"FrameOffsets", withOffsets(1, NAN)},
        // Without frames the offsets aren't written.
        {"", withOffsets(0, NAN)},
        {"MinDistFromNeatline",
         [](auto& style) {
             ORVENGeogBorderPicFrameDef frame = style.getPicFrameDef();
             frame.setMinDistFromNeatline(NAN);
             style.setPicFrameDef(frame);
         }},
        {"Length",
         [](auto& style) {
             ORVENGeogBorderTickDef ticks = style.getFullTickDef();
             ticks.setLength(HUGE_VAL);
             style.setFullTickDef(ticks);
         }},
        {"DegreeFont",
         [](auto& style) {
             ORVENGeogStandardBorderNeatlineLabelDef labels = style.getNeatLabelDef(BORDER_ENUM::BOTTOM);
             ORVENFont2 font = labels.getFont(BORDER_ENUM::DEGREES);
             font.setSize(NAN);
             labels.setFont(BORDER_ENUM::DEGREES, font);
             style.setNeatLabelDef(BORDER_ENUM::BOTTOM, labels);
         }},
        {"TouchOffset",
         [](auto& style) {
             ORVENGeogBorderCornerLabelDef labels = style.getCornerLabelDef(BORDER_ENUM::SW);
             labels.setTouchOffset(NAN);
             style.setCornerLabelDef(BORDER_ENUM::SW, labels);
         }},
        {"Colour",
         [](auto& style) {
             ORVENGeogBorderGratDef graticule = style.getGratDef();
             graticule.setColour(ORVENCMYKColour(0.1, NAN, 0.3, 0.4));
             style.setGratDef(graticule);
         }},
    };
    const TempFolder folder;
    const std::string path = folder.write("kept.bsd", "old contents");
    for (const bool withDecimalComma : {false, true}) {
        // Infinity and NaN have no digits to read back in either locale, and the refusal must not
        // depend on how the decimal sign is written.
        std::optional<DecimalCommaLocale> locale;
        if (withDecimalComma) locale.emplace();
        for (const auto& [key, change] : cases) {
            SCOPED_TRACE(std::string(key) + (withDecimalComma ? ", with a decimal comma" : ""));
            // Each case starts from a fresh style, so that the message can only be about the
            // number changed in this round.
            ORVENGeogStandardBorderStyle style = offDefaultStandardStyle();
            change(style);
            ORVENGeogBorderStyleFile file;
            file.addStyle(style, nullptr);
            ORVENUString log;
            if (*key) {
                EXPECT_EQ(file.saveAs(path, log), status::kLineTooLong);
                EXPECT_EQ(log.utf8(), "The " + std::string(key) +
                                          " of style \"Harbour, 1:12 500\" would not read back and is not saved\n");
                EXPECT_EQ(contentsOf(path), "old contents");
            } else {
                // Being saved isn't enough: the text has to open again without a message and give
                // the one style.
                const auto opened = openText(savedText(file));
                EXPECT_EQ(opened->log, "");
                EXPECT_EQ(opened->styles.size(), 1u);
            }
        }
    }
}

/// A full style file and a local one that names its last style.
std::vector<std::unique_ptr<ORVENGeogBorderStyleFile>> fullFilesOfEachClass() {
    std::vector<std::unique_ptr<ORVENGeogBorderStyleFile>> files;
    files.push_back(std::make_unique<ORVENGeogBorderStyleFile>());
    // Held by its own type at first, because the last style's name can't be set through the base
    // class. It then joins the list, and later calls go through the base pointer.
    auto local = std::make_unique<ORVENGeogBorderStyleLocalFile>();
    local->setLastStyleName("Harbour");
    files.push_back(std::move(local));
    for (const auto& file : files) file->addStyle(offDefaultStandardStyle(), nullptr);
    return files;
}

TEST(LegacyStyleFile, SavesAWritableFileInAReadOnlyFolderInItsPlace) {
    namespace fs = std::filesystem;
    for (const auto& file : fullFilesOfEachClass()) {
        // The expected text is made before the folder is locked and the size limit is set, since
        // it needs a save of its own.
        const std::string expected = savedText(*file);
        const TempFolder folder;
        const std::string old = "#ORVENGeogBorderStyleFile2.3#\n\n";
        const std::string writable = folder.write("writable.bsd", old), locked = folder.write("locked.bsd", old);
        fs::permissions(writable, fs::perms::all);
        fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        // Nobody may create a file in the folder any more, so a new version can't be written
        // beside the old one and moved over it. The save has to write into the existing file.
        fs::permissions(folder.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        // Root could write to the folder and the locked file anyway, so privileges are given up
        // for the rest of the round.
        const WithoutPrivileges user;
        ORVENUString log;
        for (const auto& [path, isReadOnly] : {std::pair(writable, false), std::pair(locked, true)}) {
            // Starts at the wrong answer, so that open() has to set the flag both ways.
            bool readOnly = !isReadOnly;
            ORVENGeogBorderStyleFile reader;
            ASSERT_EQ(reader.open(path, log, readOnly, false), 0);
            EXPECT_EQ(readOnly, isReadOnly) << path;
        }

        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // The limit is just the size of the old text, so the longer new one fails partway. Only
        // the soft limit is lowered; the hard one stays, so the usual value can be put back.
        const rlimit tiny{old.size(), usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
        EXPECT_NE(file->saveAs(writable, log), 0) << "over the size limit";
        setrlimit(RLIMIT_FSIZE, &usual);
        // The file itself was being written when the limit struck, so its old contents must have
        // been put back.
        EXPECT_EQ(contentsOf(writable), old);

        EXPECT_EQ(file->saveAs(writable, log), 0) << log.utf8();
        EXPECT_EQ(contentsOf(writable), expected);
        EXPECT_NE(file->saveAs(locked, log), 0);
        EXPECT_EQ(contentsOf(locked), old);
        // The two files written at the start are all that may be there; a temporary file left
        // behind would make it three.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2) << "nothing beside them";
    }
}

TEST(LegacyStyleFile, LeavesTheOldFileWholeWhenASaveInAWritableFolderFails) {
    namespace fs = std::filesystem;
    for (const auto& file : fullFilesOfEachClass()) {
        const TempFolder folder;
        const std::string old = "the old contents\n", path = folder.write("styles.bsd", old);
        ORVENUString log;
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tiny{old.size(), usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
        // Both saves run under the limit, and their results are kept and checked only after it is
        // lifted, so that nothing the test writes itself can run into it.
        const long overTheLimit = file->saveAs(path, log), newOverTheLimit = file->saveAs(folder.path("new"), log);
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_NE(overTheLimit, 0);
        EXPECT_NE(newOverTheLimit, 0);
        EXPECT_EQ(contentsOf(path), old);
        // The count of 1 covers both failures: no temporary file is left, and the save to a new
        // name leaves no half-written file.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << "nothing beside it, no new file";
        // The same object must still save normally once the limit is gone.
        EXPECT_EQ(file->saveAs(path, log), 0);
    }
}

TEST(LegacyStyleFile, SavesUnderItsDefaultName) {
    const TempFolder folder;
    const auto here = std::filesystem::current_path();
    // The default name is relative, so the process moves into the folder for the save. It moves
    // back before any check, so a failure can't leave later tests in the wrong place.
    std::filesystem::current_path(folder.path());
    ORVENGeogBorderStyleFile file;
    ORVENUString log;
    const long status = file.save(log);
    std::filesystem::current_path(here);
    EXPECT_EQ(status, 0);
    // The default name "border1.bsf" gets the extension added like any other. A file without
    // styles is the signature and an empty line.
    EXPECT_EQ(contentsOf(folder.path("border1.bsf.bsd")), "#ORVENGeogBorderStyleFile2.3#\n\n");
    EXPECT_FALSE(std::filesystem::exists(folder.path("border1.bsf")));
}

TEST(LegacyLocalStyleFile, ReadsAndKeepsTheChartsCornersAndLastStyle) {
    const std::string text = R"(#ORVENGeogBorderStyleFile2.3#
[BorderParameters]
SECornerXY=100.5, 200.25
NWCornerLatLong=45-00-00.0N
SWCornerLatLong=43-00-00.5N, 005-04-00.0E
LastStyleName=Harbour
[Style]
Name=Harbour
)";
    const TempFolder folder;
    ORVENGeogBorderStyleLocalFile file;
    ORVENUString log;
    bool readOnly = true;
    ASSERT_EQ(file.open(folder.write("local.bsd", text), log, readOnly, false), 0);
    EXPECT_FALSE(readOnly);
    // The NW corner has a latitude but no longitude. The whole corner is dropped with a message,
    // and the rest of the block is read on.
    EXPECT_EQ(log.utf8().find("NWCornerLatLong has invalid value and is ignored at line 4"), 0u);
    EXPECT_EQ(file.getStyles().getNumOfStyles(), 1);
    EXPECT_EQ(file.getLastStyleName().utf8(), "Harbour");
    double x = 0, y = 0;
    file.getCorners().getCornerXY(BORDER_ENUM::SE, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(100.5, 200.25));
    EXPECT_FALSE(file.getCorners().isCornerSet(BORDER_ENUM::NW));

    // Saved and read again, the corners keep their forms, also where the locale writes a decimal comma.
    const DecimalCommaLocale locale;
    ASSERT_EQ(file.saveAs(folder.path("again"), log), 0);
    ORVENBorderCorners corners;
    ORVENUString lastStyle;
    // Reads the corners and the last style into the caller's objects, from a file that was saved
    // while the locale writes a decimal comma.
    ASSERT_EQ(ORVENGeogBorderStyleLocalFile().loadBorderParms(folder.path("again"), log, corners, lastStyle), 0);
    EXPECT_EQ(lastStyle.utf8(), "Harbour");
    // A corner given in X and Y must not come back as latitude and longitude, or the other way
    // round.
    EXPECT_TRUE(corners.isCornerXYType(BORDER_ENUM::SE));
    ORVENUString latitude, longitude;
    corners.getCornerLatLon(BORDER_ENUM::SW, latitude, longitude);
    EXPECT_EQ(latitude.utf8() + " " + longitude.utf8(), "43-00-00.5N 005-04-00.0E");

    const std::string arctic = replaced(text, "[BorderParameters]\n", "[BorderParameters]\nType=ArcticChart\n");
    // The same block with the type ArcticChart makes open() return 2 instead of 0, though nothing
    // else in the text has changed.
    EXPECT_EQ(ORVENGeogBorderStyleLocalFile().open(folder.write("arctic.bsd", arctic), log, readOnly, false), 2);
}

/// Opens the writers of the corners for testing.
struct LocalWriters : ORVENGeogBorderStyleLocalFile {
    using ORVENGeogBorderStyleLocalFile::storeLLCorners, ORVENGeogBorderStyleLocalFile::storeXYCorners;
};

TEST(LegacyLocalStyleFile, WritesEveryCornerThatIsSet) {
    using enum BORDER_ENUM::BORDER_CORNER;
    ORVENBorderCorners corners;
    // The corners cover the mixed cases: SW has half a position, NE only X and Y, NW both forms,
    // and SE nothing at all.
    corners.setCornerLatLon(SW, "43-00-00.5N", "");
    corners.setCornerXY(NE, -0.5, 200.25);
    corners.setCornerLatLon(NW, "45-00-00.0N", "005-04-00.0E");
    corners.setCornerXY(NW, 1.5, 2.5);
    LocalWriters file;
    file.setCorners(corners);
    std::ostringstream latLong, xy;
    // Each writer puts out a line for every set corner, also when the corner lacks that form: NE
    // gets empty latitude and longitude here, and SW gets zeros in the other writer. SE, which was
    // never set, has no line.
    EXPECT_EQ(file.storeLLCorners(latLong), 0);
    EXPECT_EQ(latLong.str(),
              " SWCornerLatLong=43-00-00.5N, \n NECornerLatLong=, \n NWCornerLatLong=45-00-00.0N, 005-04-00.0E\n");
    EXPECT_EQ(file.storeXYCorners(xy), 0);
    EXPECT_EQ(xy.str(),
              " SWCornerXY=0.0000000000, 0.0000000000\n NECornerXY=-0.5000000000, 200.2500000000\n"
              " NWCornerXY=1.5000000000, 2.5000000000\n");
}

TEST(LegacyLocalStyleFile, SavesEachCornerInItsOwnFormAndRefusesOnlyWhatWouldNotReadBack) {
    using enum BORDER_ENUM::BORDER_CORNER;
    const TempFolder folder;
    ORVENGeogBorderStyleLocalFile file;
    ORVENBorderCorners corners;
    // A corner without a longitude doesn't block the save, but the reader ignores it with a
    // message, so it is missing afterwards.
    corners.setCornerLatLon(SW, "43-00-00.5N", "");
    corners.setCornerXY(NE, -0.5, 200.25);
    corners.setCornerXY(NW, 1.5, 2.5);
    {
        const DecimalCommaLocale locale;
        // Given as numbers, so the library makes the texts while the comma locale holds. The file
        // must still contain a point, and the text keeps the library's short form 5-04-00E.
        corners.setCornerLatLon(SE, 43 + 0.5 / 3600, 5 + 4 / 60.0);
        file.setCorners(corners);
        ORVENUString log;
        EXPECT_EQ(file.saveAs(folder.path("local"), log), 0) << log.utf8();
    }
    ORVENBorderCorners read;
    ORVENUString log, lastStyle;
    ASSERT_EQ(ORVENGeogBorderStyleLocalFile().loadBorderParms(folder.path("local"), log, read, lastStyle), 0);
    EXPECT_EQ(log.utf8(), "SWCornerLatLong has invalid value and is ignored at line 5");
    EXPECT_FALSE(read.isCornerSet(SW));
    ORVENUString latitude, longitude;
    read.getCornerLatLon(SE, latitude, longitude);
    EXPECT_EQ(latitude.utf8() + " " + longitude.utf8(), "43-00-00.5N 5-04-00E");
    double x = 0, y = 0;
    read.getCornerXY(NE, x, y);
    EXPECT_TRUE(read.isCornerXYType(NE));
    EXPECT_EQ(std::pair(x, y), std::pair(-0.5, 200.25));
    read.getCornerXY(NW, x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(1.5, 2.5));

    // A comma inside the latitude would shift the parts of the pair, and an equals sign would cut
    // the value, so the whole save is refused.
    for (const char* unreadable : {"43-00-00.5N,5E", "a=b"}) {
        corners.setCornerLatLon(SE, unreadable, "005-04-00.0E");
        file.setCorners(corners);
        log.clear();
        EXPECT_EQ(file.saveAs(folder.path("local"), log), status::kLineTooLong) << unreadable;
        EXPECT_EQ(log.utf8(), "The SECornerLatLong of BorderParameters would not read back and is not saved\n");
    }
    // Makes SE readable again, so that the number set at NE below is the only reason left for a
    // refusal.
    corners.setCornerLatLon(SE, "43-00-00.5N", "005-04-00.0E");
    for (const double unreadable : {double{NAN}, -HUGE_VAL}) {
        corners.setCornerXY(NE, -0.5, unreadable);
        file.setCorners(corners);
        log.clear();
        EXPECT_EQ(file.saveAs(folder.path("local"), log), status::kLineTooLong) << unreadable;
        EXPECT_EQ(log.utf8(), "The NECornerXY of BorderParameters would not read back and is not saved\n");
    }
}

}  // namespace
