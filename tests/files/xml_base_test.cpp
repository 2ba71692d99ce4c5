/*
 * Checks how the XML base class writes and reads colours, fonts, pens, label positions, local
 * settings and scale scopes. Input comes either from an XML string parsed through a temporary file
 * or from a new document that the class under test has just written, sometimes with one text
 * altered before it is read back. Readers get the document, a node to start from and usually an
 * object to fill, and report a status where 0 means success. Many objects are given distinctive
 * values before a read, so that a field the reader left alone can be told from one it set.
 */
#include "orven/files/xml/base.h"

#include "tests/support/files.h"

using namespace orven;
using namespace orven::test;

namespace {

/// Opens the protected element groups to the tests.
struct Base : CSFXMLBase {
    using CSFXMLBase::readFont, CSFXMLBase::readFont2, CSFXMLBase::writeFont;
};

/// A colour of a kind that the files have no words for.
struct GreyColour final : ORVENColour {
    // With no XML form for this type, a test can reach the writer's branch for a colour that is
    // none of RGB, CMYK or HLS.
    GreyColour() : ORVENColour(1.0) {}
    ORVENType<ORVENColour> newCopy() const override { return std::make_unique<GreyColour>(); }
    std::array<double, 3> toRGB() const override { return {0.5, 0.5, 0.5}; }
};

/// A document whose root "Root" holds `children`, as a file has it.
class Parsed {
public:
    explicit Parsed(const std::string& children) {
        // The folder object ends with the constructor while the document lives on as a member, so
        // the tests work on what openDocument has loaded by then.
        const TempFolder folder;
        document.openDocument(folder.write("file.xml", "<?xml version=\"1.0\"?><Root>" + children + "</Root>"));
    }

    _xmlNode& root() const { return *document.getRoot(); }
    _xmlNode& child(const char* name) const { return *document.getFirstChild(document.getRoot(), name); }

    ORVENXMLDocument document;
};

/// A new document with an empty root, to write into.
struct Written {
    Written() { document.newDocument("1.0", "Root"); }
    _xmlNode& root() const { return *document.getRoot(); }
    ORVENXMLDocument document;
};

// Takes long rather than a byte type so that a test can put a component above 255 into the file.
std::string rgb(long red, long green, long blue) {
    return "<Colour><ColourType>RGB</ColourType><Red>" + std::to_string(red) + "</Red><Green>" + std::to_string(green) +
           "</Green><Blue>" + std::to_string(blue) + "</Blue></Colour>";
}

// Scales components from the range 0 to 1 up to 255 and rounds them, so that 0.5 gives 128 and
// tests can compare whole numbers instead of doubles.
std::array<long, 3> rgbOf(const ORVENColour& colour) {
    const auto components = colour.toRGB();
    return {std::lround(components[0] * 255), std::lround(components[1] * 255), std::lround(components[2] * 255)};
}

}  // namespace

TEST(XmlDefinitionBase, ReadsEachKindOfColourItWritesAndKeepsTheLowByteOfAnRGBComponent) {
    const Base base;
    for (const ORVENType<ORVENColour>& colour :
         {ORVENType<ORVENColour>(std::make_unique<ORVENRGBColour>(10, 20, 30)),
          ORVENType<ORVENColour>(std::make_unique<ORVENCMYKColour>(0.1, 0.2, 0.3, 0.4)),
          ORVENType<ORVENColour>(std::make_unique<ORVENHLSColour>(120, 0.5, 0.25))}) {
        // Each colour gets its own document, because the reader searches from the root and would
        // otherwise meet the colour of an earlier round.
        Written out;
        ASSERT_EQ(base.writeColour(out.document, out.root(), *colour), 0);
        // Starting from -1 shows that the reader itself sets the status to 0. The assertion after
        // the read must come before the dereference, since a failed read returns null.
        long status = -1;
        const ORVENType<ORVENColour> read = base.readColour(out.document, out.root(), status);
        ASSERT_EQ(status, 0);
        // Compares the dynamic types, so a CMYK or HLS colour that came back as an equal RGB
        // colour would fail here.
        EXPECT_EQ(typeid(*read), typeid(*colour));
        EXPECT_EQ(read->toRGB(), colour->toRGB());
    }

    // 300 does not fit in a byte: 300 - 256 = 44, so red comes back as 44 and the read still
    // succeeds.
    Parsed overflowing(rgb(300, 20, 30));
    long status = -1;
    EXPECT_EQ(rgbOf(*base.readColour(overflowing.document, overflowing.root(), status)),
              (std::array<long, 3>{44, 20, 30}));
    EXPECT_EQ(status, 0);

    // Four ways to be incomplete: CMYK without its cyan, HLS without its hue, a type word the
    // reader does not know, and a colour with no children. All give null and kMissing.
    for (const char* incomplete :
         {"<Colour><ColourType>CMYK</ColourType><Magenta>0</Magenta><Yellow>0</Yellow><Black>0</Black></Colour>",
          "<Colour><ColourType>HLS</ColourType><Light>0</Light><Saturation>0</Saturation></Colour>",
          "<Colour><ColourType>Grey</ColourType></Colour>", "<Colour/>"}) {
        Parsed file(incomplete);
        EXPECT_EQ(base.readColour(file.document, file.root(), status), nullptr) << incomplete;
        EXPECT_EQ(status, status::kMissing) << incomplete;
    }
}

TEST(XmlDefinitionBase, WritesAColourOfAnotherKindEmptySoThatFontsFailAndPensKeepTheirOwn) {
    Base base;
    Written out;
    // An unknown kind is no error for the writer: it returns 0 and leaves a Colour element without
    // children.
    EXPECT_EQ(base.writeColour(out.document, out.root(), GreyColour()), 0);
    EXPECT_NE(out.document.getFirstChild(&out.root(), "Colour"), nullptr);
    EXPECT_EQ(out.document.getFirstChild(out.document.getFirstChild(&out.root(), "Colour")), nullptr);

    ORVENFont2 font(ORVENLogicalFont("Times", "Bold"), 3.0);
    font.setColour(GreyColour());
    ORVENPen pen;
    pen.setColour(GreyColour());
    pen.setThicknessMM(0.5);
    // A second document is needed because the first already has a Colour directly under its root.
    Written file;
    base.writeFont(file.document, file.root(), font);
    base.writePen(file.document, file.root(), pen);

    ORVENFont2 readFont;
    EXPECT_EQ(base.readFont(file.document, file.root(), readFont), status::kMissing);
    ORVENPen readPen;
    // Blue differs from the grey that was written, so finding it after the read proves that the
    // pen kept the colour it had. The thickness is still taken from the file.
    readPen.setColour(ORVENRGBColour(0, 0, 255));
    EXPECT_EQ(base.readPen(file.document, file.root(), readPen), 0);
    EXPECT_EQ(rgbOf(readPen.getColour()), (std::array<long, 3>{0, 0, 255}));
    EXPECT_DOUBLE_EQ(readPen.getThickness(), 0.5);
}

TEST(XmlDefinitionBase, ReadsTheLocalSettingsSymbolBySymbolUntilOneIsMissing) {
    const Base base;
    // WEST is left out, and SymbolBeforeDecimal stands after it with FALSE, the opposite of what
    // the test sets beforehand.
    Parsed withoutWest(
        "<LocalSettings><DECIMAL>,</DECIMAL><SEPARATOR>.</SEPARATOR><DEGREE>d</DEGREE><MINUTE>m</MINUTE>"
        "<SECOND>s</SECOND><NORTH>n</NORTH><SOUTH>z</SOUTH><EAST>o</EAST>"
        "<SymbolBeforeDecimal>FALSE</SymbolBeforeDecimal></LocalSettings>");
    CGlobalLabelDef symbols;
    symbols.setWestSep("w");
    symbols.setSymbolBeforeDecimal(true);
    // Given the root, the reader looks among its children.
    EXPECT_EQ(base.readLocalSettings(withoutWest.document, withoutWest.root(), symbols), status::kMissing);
    // The eight symbols found before the gap are already stored when the reader fails, while west
    // keeps its earlier "w". A caller that gets kMissing therefore holds a partly changed object.
    EXPECT_EQ((std::array{symbols.getDecimalSep().utf8(), symbols.getThouSep().utf8(), symbols.getDegSep().utf8(),
                          symbols.getMinSep().utf8(), symbols.getSecSep().utf8(), symbols.getNorthSep().utf8(),
                          symbols.getSouthSep().utf8(), symbols.getEastSep().utf8(), symbols.getWestSep().utf8()}),
              (std::array<std::string, 9>{",", ".", "d", "m", "s", "n", "z", "o", "w"}));
    // Still true, because reading stopped at the missing symbol and never took the FALSE from the
    // file.
    EXPECT_TRUE(symbols.isSymbolBeforeDecimal());

    for (const auto& [text, expected] : {std::pair{"TRUE", true}, {"true", false}, {"True", false}}) {
        Base written;
        CGlobalLabelDef held;
        held.setSymbolBeforeDecimal(true);
        written.setLocalSettings(held);
        Written out;
        ASSERT_EQ(written.writeLocalSettings(out.document, out.root()), 0);
        // Replaces only the text of the flag and leaves the written symbols in place, so the read
        // gets as far as the flag. Only the exact word TRUE counts as true.
        out.document.setContents(
            out.document.getFirstChild(out.document.getFirstChild(&out.root(), "LocalSettings"), "SymbolBeforeDecimal"),
            text);
        CGlobalLabelDef read;
        EXPECT_EQ(base.readLocalSettings(out.document, out.root(), read), 0);
        EXPECT_EQ(read.isSymbolBeforeDecimal(), expected) << text;
    }
}

TEST(XmlDefinitionBase, ReadsTheScaleNamesOfTheLayoutItIsGiven) {
    const Base base;
    struct Case {
        const char* scope;
        double version;
        long status;
        double largest, smallest;
        long latLimit;
    };
    // The latitude limit expected when a file of version 0.0 gives none. The scope starts at 0, so
    // the reader must put this value in itself.
    constexpr long kDefault = 323999999;
    // Version 0.0 takes MinScale as the largest scale and MaxScale as the smallest. Version 1.0
    // does not accept those names, so the scope keeps its initial 1 and 9999999 and the limit of
    // 0. A fractional limit is cut, not rounded: 288000000.7 becomes 288000000. The text "many"
    // leaves the smallest scale at 9999999.
    const Case cases[] = {
        {"<MinScale>5000</MinScale><MaxScale>90000</MaxScale>", 0.0, 0, 5000, 90000, kDefault},
        {"<MinScale>5000</MinScale><MaxScale>90000</MaxScale>", 1.0, status::kMissing, 1, 9999999, 0},
        {"<LargestScale>5000</LargestScale><SmallestScale>90000</SmallestScale><LatitudeLimit>288000000.7</"
         "LatitudeLimit>",
         1.0, 0, 5000, 90000, 288000000},
        // Only the status of the last number counts.
        {"<LargestScale>5000</LargestScale><SmallestScale>many</SmallestScale><LatitudeLimit>100</LatitudeLimit>", 1.0,
         0, 5000, 9999999, 100},
    };
    for (const Case& c : cases) {
        Parsed file(std::string("<Scope>") + c.scope + "</Scope>");
        ORVENGeogBorderStyleScope scope;
        scope.setLatLimit(0);
        EXPECT_EQ(base.readScopeDefinition(file.document, file.root(), scope, c.version), c.status) << c.scope;
        EXPECT_EQ(scope.getLargestScale(), c.largest) << c.scope;
        EXPECT_EQ(scope.getSmallestScale(), c.smallest) << c.scope;
        EXPECT_EQ(scope.getLatLimit(), c.latLimit) << c.scope;
    }
}

TEST(XmlDefinitionBase, FindsFontsWhereEachReaderLooksAndTakesOnlyTheExactWords) {
    Base base;
    ORVENFont2 font(ORVENLogicalFont("Times", "Bold"), 3.5);
    font.setSubscriptStyle(ORVENFont2::SUPERSCRIPT);
    font.setColour(ORVENRGBColour(0, 0, 255));
    Written out;
    // An empty element ahead of the font gives a start node that has the font as a later sibling
    // and not as a child.
    out.document.addChild(&out.root(), "Before");
    ASSERT_EQ(base.writeFont(out.document, out.root(), font), 0);

    ORVENFont2 read;
    _xmlNode& before = *out.document.getFirstChild(&out.root(), "Before");
    // readFont looks among the children of the node it is given and finds none here, whereas
    // readFont2 finds the font beside that same node.
    EXPECT_EQ(base.readFont(out.document, before, read), status::kFailed);
    ASSERT_EQ(base.readFont2(out.document, before, read), 0);
    EXPECT_EQ(read.getDescription().getFamilyName().utf8(), "Times");
    EXPECT_EQ(read.getSize(), 3.5);
    EXPECT_EQ(read.getSubscriptStyle(), ORVENFont2::SUPERSCRIPT);
    EXPECT_EQ(rgbOf(read.getColour()), (std::array<long, 3>{0, 0, 255}));

    _xmlNode* script = out.document.getFirstChild(out.document.getFirstChild(&out.root(), "Font"), "ScriptStyle");
    out.document.setContents(script, "superscript");
    EXPECT_EQ(base.readFont(out.document, out.root(), read), 0);
    // The same object held SUPERSCRIPT from the previous read, so an unknown word resets the style
    // to NORMAL instead of leaving it.
    EXPECT_EQ(read.getSubscriptStyle(), ORVENFont2::NORMAL);

    // Unlike a pen with an empty Colour element, which reads with status 0, a pen without that
    // element fails.
    Parsed penWithoutColour("<Pen><LineWeight>0.3</LineWeight><CapStyle>CAPROUND</CapStyle></Pen>");
    ORVENPen pen;
    EXPECT_EQ(base.readPen(penWithoutColour.document, penWithoutColour.root(), pen), status::kMissing)
        << "the first child of a pen is taken for its colour";

    // Builds a label position around two words and returns what they were read as. InsideNeatline
    // holds "True", which is not the exact word, so the flag must come out false. The checks
    // inside are EXPECT because ASSERT cannot be used in a function that returns a value.
    const auto positionOf = [&](const char* orientation, const char* vertical) {
        Parsed file(std::string("<LabelPosition><InsideNeatline>True</InsideNeatline><Orientation>") + orientation +
                    "</Orientation><VerticalPosition>" + vertical +
                    "</VerticalPosition><OffsetFromNeatLine>2</OffsetFromNeatLine>"
                    "<OffsetFromLine>1</OffsetFromLine></LabelPosition>");
        CLabelPosAttr position;
        EXPECT_EQ(base.readLabelPos(file.document, file.root(), position), 0);
        EXPECT_FALSE(position.isAnnotateInside());
        return std::pair{position.getLabelOrientation(), position.getLabelPosVer()};
    };
    EXPECT_EQ(positionOf("Parallel", "Above"), std::pair(CLabelPosAttr::PARALLEL, CLabelPosAttr::ABOVE));
    // Words that do not match are no error: orientation falls back to PERPENDICULAR and vertical
    // position to CENTRE, with status 0.
    EXPECT_EQ(positionOf("parallel", "Top"), std::pair(CLabelPosAttr::PERPENDICULAR, CLabelPosAttr::CENTRE));
    EXPECT_EQ(positionOf("Perpendicular", "Below"), std::pair(CLabelPosAttr::PERPENDICULAR, CLabelPosAttr::BELOW));
}
