/*
 * Turns label symbols, scopes, colours, fonts, pens and label positions into XML elements and
 * back, with a writer and a reader for each that must agree on the element names. An XmlWriter or
 * XmlReader walks one group and gathers the failures, so most methods run to the end and return
 * its status once. Fonts and pens leave their colour to the colour functions: a font can't be read
 * without it, a pen can. The tables below and the word lists serve both directions, so a changed
 * entry changes what is written and what is accepted together.
 */
#include "orven/files/xml/base.h"

#include <cfloat>

#include "orven/files/xml/words.h"

using namespace orven;

namespace {

// Each row ties an element name to the getter for writing and the setter for reading. Both
// directions loop over the rows, so a new symbol needs only a row here, and their order is the
// order in which the symbols are written.
constexpr struct {
    const char* name;
    const ORVENUString& (CGlobalLabelDef::*get)() const;
    void (CGlobalLabelDef::*set)(const ORVENUString&);
} kSymbols[] = {
    {"DECIMAL", &CGlobalLabelDef::getDecimalSep, &CGlobalLabelDef::setDecimalSep},
    {"SEPARATOR", &CGlobalLabelDef::getThouSep, &CGlobalLabelDef::setThouSep},
    {"DEGREE", &CGlobalLabelDef::getDegSep, &CGlobalLabelDef::setDegSep},
    {"MINUTE", &CGlobalLabelDef::getMinSep, &CGlobalLabelDef::setMinSep},
    {"SECOND", &CGlobalLabelDef::getSecSep, &CGlobalLabelDef::setSecSep},
    {"NORTH", &CGlobalLabelDef::getNorthSep, &CGlobalLabelDef::setNorthSep},
    {"SOUTH", &CGlobalLabelDef::getSouthSep, &CGlobalLabelDef::setSouthSep},
    {"EAST", &CGlobalLabelDef::getEastSep, &CGlobalLabelDef::setEastSep},
    {"WEST", &CGlobalLabelDef::getWestSep, &CGlobalLabelDef::setWestSep},
};

// The names stand in the order in which getRGBc, getCMYK and getHLS give the components and the
// colour constructors take them; names and values are paired by index alone.
constexpr std::array kRGBNames{"Red", "Green", "Blue"};
constexpr std::array kCMYKNames{"Cyan", "Magenta", "Yellow", "Black"};
constexpr std::array kHLSNames{"Hue", "Light", "Saturation"};

// An empty name is used as it is; only null gives the usual one. The string is a temporary, so its
// c_str() holds only within the calling expression.
std::string nameOr(const ORVENUString* name, const char* usual) { return name ? name->utf8() : usual; }

// Both arrays share Count, so a name without a value doesn't compile. The components become
// siblings behind ColourType, which is where readComponents looks.
template <class Number, size_t Count>
void writeComponents(XmlWriter& out, const char* type, const std::array<const char*, Count>& names,
                     const std::array<Number, Count>& values) {
    out.text("ColourType", type);
    for (size_t i = 0; i < Count; ++i) out.number(names[i], values[i]);
}

// The caller names Colour and Number, and Count comes from the names. result is overwritten in
// either case, so an older status in it doesn't survive, and no colour is made from partly read
// values.
template <class Colour, class Number, size_t Count>
ORVENType<ORVENColour> readComponents(const ORVENXMLDocument& document, const _xmlNode& type,
                                      const std::array<const char*, Count>& names, long& result) {
    XmlReader in = XmlReader::after(document, type, status::kMissing);
    std::array<Number, Count> values{};
    for (size_t i = 0; i < Count; ++i) in.number(names[i], values[i]);
    result = in.status();
    if (result) return nullptr;
    // The array is spread over the constructor's parameters: for RGB the values {255, 128, 0} make
    // ORVENRGBColour(255, 128, 0).
    return std::apply([](auto... components) { return std::make_unique<Colour>(components...); }, values);
}

}  // namespace

long CSFXMLBase::writeLocalSettings(ORVENXMLDocument& document, _xmlNode& node) const {
    XmlWriter out = XmlWriter(document, &node).group("LocalSettings");
    for (const auto& symbol : kSymbols) out.text(symbol.name, (localSettings_.*symbol.get)());
    out.flag("SymbolBeforeDecimal", localSettings_.isSymbolBeforeDecimal());
    return out.status();
}

// Only symbols is filled; localSettings_ stays as it is until setLocalSettings is called.
long CSFXMLBase::readLocalSettings(ORVENXMLDocument& document, _xmlNode& node, CGlobalLabelDef& symbols) const {
    XmlReader in = XmlReader::after(document, node, status::kMissing).enter("LocalSettings");
    for (const auto& symbol : kSymbols) {
        if (ORVENUString text; in.text(symbol.name, text)) (symbols.*symbol.set)(text);
    }
    if (bool isBefore = false; in.flag("SymbolBeforeDecimal", isBefore)) symbols.setSymbolBeforeDecimal(isBefore);
    return in.status();
}

long CSFXMLBase::writeScopeDefinition(ORVENXMLDocument& document, _xmlNode& node,
                                      const ORVENGeogBorderStyleScope& scope) const {
    XmlWriter out = XmlWriter(document, &node).group("Scope");
    out.number("LargestScale", scope.getLargestScale());
    out.number("SmallestScale", scope.getSmallestScale());
    out.number("LatitudeLimit", static_cast<double>(scope.getLatLimit()));
    return out.status();
}

long CSFXMLBase::readScopeDefinition(ORVENXMLDocument& document, _xmlNode& node, ORVENGeogBorderStyleScope& scope,
                                     double version) const {
    XmlReader in = XmlReader(document, &node, status::kMissing).enter("Scope");
    // The older names run the other way round: with a version of 0, MinScale fills the largest
    // scale and MaxScale the smallest.
    if (double scale = 0.0; in.number(version > 0 ? "LargestScale" : "MinScale", scale)) scope.setLargestScale(scale);
    ORVENUString smallestText;
    // Without the smallest scale reading ends here, and the latitude limit isn't even set to its
    // default. The text is fetched apart from its parsing, so that a missing element fails while a
    // bad number may pass.
    if (!in.text(version > 0 ? "SmallestScale" : "MaxScale", smallestText)) return in.status();

    // Only the last number's status is reported: stored files with a bad smallest scale have always been accepted.
    long result = status::kOk;
    const double smallest = smallestText.parseDouble(result);
    if (!result) scope.setSmallestScale(smallest);
    // The limit is optional. When it is there, its parse decides the status; when it isn't, the
    // default is set and the status is still that of the smallest scale.
    if (const _xmlNode* element = in.optional("LatitudeLimit")) {
        const double limit = document.getContents(element).parseDouble(result);
        if (!result) scope.setLatLimit(truncateToLong(limit));
    } else {
        scope.setLatLimit(ORVENGeogBorderStyleScope::kDefaultLatLimit);
    }
    return result;
}

long orven::writeColourElement(ORVENXMLDocument& document, _xmlNode& parent, const ORVENColour& colour,
                               ColourLayout layout) {
    XmlWriter out = XmlWriter(document, &parent).group("Colour");
    if (const auto* rgb = dynamic_cast<const ORVENRGBColour*>(&colour)) {
        unsigned char red = 0, green = 0, blue = 0;
        rgb->getRGBc(red, green, blue);
        writeComponents(out, "RGB", kRGBNames, std::array<long, 3>{red, green, blue});
    } else if (const auto* cmyk = dynamic_cast<const ORVENCMYKColour*>(&colour)) {
        std::array<double, 4> inks{};
        cmyk->getCMYK(inks[0], inks[1], inks[2], inks[3]);
        if (layout == ColourLayout::LegacyGrid) {
            // In this layout ColourType is a group of its own. Its text is set before the inks are
            // added, so that it stands first in the element. readCMYK starts behind ColourType and
            // therefore fits the other layout.
            XmlWriter type = out.group("ColourType");
            if (type.node()) document.setContents(type.node(), "CMYK");
            for (size_t i = 0; i < inks.size(); ++i) type.number(kCMYKNames[i], inks[i]);
        } else {
            writeComponents(out, "CMYK", kCMYKNames, inks);
        }
    } else if (const auto* hls = dynamic_cast<const ORVENHLSColour*>(&colour)) {
        std::array<double, 3> values{};
        hls->getHLS(values[0], values[1], values[2]);
        writeComponents(out, "HLS", kHLSNames, values);
    }
    return out.status();
}

long orven::writeFontParts(ORVENXMLDocument& document, _xmlNode& parent, const ORVENFont2& font, ColourLayout layout) {
    XmlWriter out(document, &parent);
    out.check(writeColourElement(document, parent, font.getColour(), layout));
    out.text("FontFamilyName", font.getDescription().getFamilyName());
    out.text("StyleName", font.getDescription().getStyleName());
    out.number("FontSize", font.getSize());
    out.number("LineWeight", static_cast<double>(font.getLineWeight()));
    out.text("ScriptStyle", wordFor(kScriptStyleWords, font.getSubscriptStyle()));
    return out.status();
}

long CSFXMLBase::writeColour(ORVENXMLDocument& document, _xmlNode& node, const ORVENColour& colour) const {
    return writeColourElement(document, node, colour, ColourLayout::Current);
}

ORVENType<ORVENColour> CSFXMLBase::readColour(ORVENXMLDocument& document, _xmlNode& node, long& result) const {
    _xmlNode* element = document.getFirstChild(document.getFirstChild(&node, "Colour"), "ColourType");
    const ORVENUString type = document.getContents(element);
    // The element is dereferenced only after its text has matched a known type. Any other text
    // ends in kMissing.
    if (type == "RGB") return readRGB(document, *element, result);
    if (type == "CMYK") return readCMYK(document, *element, result);
    if (type == "HLS") return readHLS(document, *element, result);
    result = status::kMissing;
    return nullptr;
}

ORVENType<ORVENColour> CSFXMLBase::readRGB(ORVENXMLDocument& document, _xmlNode& node, long& result) const {
    return readComponents<ORVENRGBColour, long>(document, node, kRGBNames, result);
}

ORVENType<ORVENColour> CSFXMLBase::readCMYK(ORVENXMLDocument& document, _xmlNode& node, long& result) const {
    return readComponents<ORVENCMYKColour, double>(document, node, kCMYKNames, result);
}

ORVENType<ORVENColour> CSFXMLBase::readHLS(ORVENXMLDocument& document, _xmlNode& node, long& result) const {
    return readComponents<ORVENHLSColour, double>(document, node, kHLSNames, result);
}

long CSFXMLBase::writeFont(ORVENXMLDocument& document, _xmlNode& node, const ORVENFont2& font,
                           const ORVENUString* name) const {
    _xmlNode* element = document.addChild(&node, nameOr(name, "Font").c_str());
    if (!element) return status::kMissing;
    return writeFontParts(document, *element, font, ColourLayout::Current);
}

long CSFXMLBase::readFont(ORVENXMLDocument& document, _xmlNode& node, ORVENFont2& font,
                          const ORVENUString* name) const {
    return readFontElement(document, document.getFirstChild(&node, nameOr(name, "Font").c_str()), font);
}

// Here node is an earlier sibling of the font, not its parent as in readFont.
long CSFXMLBase::readFont2(ORVENXMLDocument& document, _xmlNode& node, ORVENFont2& font,
                           const ORVENUString* name) const {
    return readFontElement(document, document.getNextSibling(&node, nameOr(name, "Font").c_str()), font);
}

long CSFXMLBase::readFontElement(ORVENXMLDocument& document, _xmlNode* element, ORVENFont2& font) const {
    if (!element) return status::kFailed;
    long result = status::kOk;
    const ORVENType<ORVENColour> colour = readColour(document, *element, result);
    // A font without a readable colour is given up before the target is touched, and from here on
    // colour isn't null.
    if (result) return result;

    XmlReader in(document, element, status::kMissing);
    if (ORVENUString family, style; in.text("FontFamilyName", family) && in.text("StyleName", style)) {
        // The assignment replaces the whole font, so the colour has to be set after it, and so do
        // the size, weight and script style below. If either name is missing, the font keeps its
        // old names and colour.
        font = ORVENFont2(ORVENLogicalFont(family, style));
        font.setColour(*colour);
    }
    if (double size = 0.0; in.number("FontSize", size)) font.setSize(size);
    // Converting a double outside the range of float is undefined behaviour, so a weight such as
    // 1e39 is first cut to FLT_MAX, about 3.4e38.
    if (double weight = 0.0; in.number("LineWeight", weight))
        font.setLineWeight(static_cast<float>(std::clamp<double>(weight, -FLT_MAX, FLT_MAX)));
    if (ORVENFont2::SubscriptStyle script{}; in.word("ScriptStyle", kScriptStyleWords, script))
        font.setSubscriptStyle(script);
    // Whatever the reader reports is reduced to kMissing, which keeps it apart from the kFailed of
    // a font that wasn't found.
    return in.status() ? status::kMissing : status::kOk;
}

long CSFXMLBase::writePen(ORVENXMLDocument& document, _xmlNode& node, const ORVENPen& pen,
                          const ORVENUString* name) const {
    XmlWriter out = XmlWriter(document, &node).group(nameOr(name, "Pen").c_str());
    if (out.node()) out.check(writeColour(document, *out.node(), pen.getColour()));
    out.number("LineWeight", pen.getThickness());
    out.text("CapStyle", wordFor(kCapStyleWords, pen.getCapStyle()));
    return out.status();
}

long CSFXMLBase::readPen(ORVENXMLDocument& document, _xmlNode& node, ORVENPen& pen, const ORVENUString* name) const {
    _xmlNode* element = document.getFirstChild(&node, nameOr(name, "Pen").c_str());
    // The first child only marks where the search below begins: writePen puts the colour there,
    // and the weight and cap behind it. A pen element without children counts as missing.
    const _xmlNode* firstChild = document.getFirstChild(element);
    if (!firstChild) return status::kMissing;
    long result = status::kOk;
    if (const auto colour = readColour(document, *element, result)) pen.setColour(*colour);

    XmlReader in = XmlReader::after(document, *firstChild, status::kMissing);
    if (ORVENUString weight; in.text("LineWeight", weight)) {
        // The parse also replaces the status that a bad colour left in result, which is why such a
        // colour goes unreported.
        const double thickness = weight.parseDouble(result);
        if (!result) pen.setThicknessMM(thickness);
    }
    if (ORVENPen::CapStyle cap{}; in.word("CapStyle", kCapStyleWords, cap)) pen.setCapStyle(cap);
    // A failure of the reader comes before a bad number: result counts only when the reader has
    // none.
    return in.status() ? in.status() : result;
}

long CSFXMLBase::writeLabelPos(ORVENXMLDocument& document, _xmlNode& node, const CLabelPosAttr& position) const {
    XmlWriter out = XmlWriter(document, &node, status::kFailed).group("LabelPosition");
    out.flag("InsideNeatline", position.isAnnotateInside());
    out.text("Orientation", wordFor(kOrientationWords, position.getLabelOrientation()));
    out.text("VerticalPosition", wordFor(kVerticalPositionWords, position.getLabelPosVer()));
    // The name has NeatLine with a capital L, unlike InsideNeatline above; readLabelPos looks for
    // the same spelling.
    out.number("OffsetFromNeatLine", position.getOffsetFromNeatline());
    out.number("OffsetFromLine", position.getOffsetFromLine());
    return out.status();
}

long CSFXMLBase::readLabelPos(ORVENXMLDocument& document, _xmlNode& node, CLabelPosAttr& position) const {
    // A missing element is reported as kFailed here, while the other readers of this class pass
    // kMissing.
    XmlReader in = XmlReader(document, &node, status::kFailed).enter("LabelPosition");
    if (bool isInside = false; in.flag("InsideNeatline", isInside)) position.annotateInside(isInside);
    if (CLabelPosAttr::LABEL_ORIENTATION value{}; in.word("Orientation", kOrientationWords, value))
        position.setLabelOrientation(value);
    if (CLabelPosAttr::LABEL_VERT_POS value{}; in.word("VerticalPosition", kVerticalPositionWords, value))
        position.setLabelPosVer(value);
    if (double offset = 0.0; in.number("OffsetFromNeatLine", offset)) position.setOffsetFromNeatline(offset);
    if (double offset = 0.0; in.number("OffsetFromLine", offset)) position.setOffsetFromLine(offset);
    return in.status();
}
