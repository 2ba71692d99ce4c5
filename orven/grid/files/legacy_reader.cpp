/*
 * Turns a legacy grid style file into the styles of the collection. open checks the file and its
 * root, fixes version_, and then walks the flat list of elements, handing each group to the parse
 * method for it. The version must be set first, because it chooses between the annotation readers
 * and decides which elements parseDigits and parseGridProjection expect. The parse methods fill
 * one style object that lives for the whole file, so whatever an element leaves unset stays as the
 * style before had it. Most of them return a status, and the first one that reaches open ends the
 * read.
 */
#include "orven/grid/files/layouts.h"
#include "orven/grid/files/legacy_factory.h"
#include "orven/model/ll_formatter.h"
#include "orven/platform/files/file.h"
#include "orven/platform/xml/document.h"

using namespace orven;
using namespace orven::grid_file;

namespace {

// The table in open stores this same constant, so the test `version_ < kVersion21` is exact for a
// 2.1 file in spite of floating point.
constexpr double kVersion21 = 2.1;

/// The nodes from one on, and those inside an element, in their order. The reads here give their own statuses.
XmlReader from(_xmlNode* first) { return XmlReader::inOrder(nodes(), first, status::kOk); }
XmlReader inside(const _xmlNode* element) { return XmlReader::inOrderInside(nodes(), element, status::kOk); }

// A null element gives empty text, which lets parseColour ask for the text of a type before it
// knows that there is one.
ORVENUString textOf(const _xmlNode* element) { return element ? xmlElementText(*element) : ORVENUString(); }
bool isNamed(const _xmlNode* element, const char* name) { return nodes().isElement(element, name); }

double numberOf(const _xmlNode* element, long& result) { return textOf(element).parseDouble(result); }
long wholeNumberOf(const _xmlNode* element, long& result) { return textOf(element).parseLong(result); }

/// The components of a colour. HLS and CMYK colours have them inside "ColourType", after its text, or after it.
template <class Colour, class Number, size_t Count>
ORVENType<ORVENColour> componentsAfter(XmlReader components) {
    // Components are taken by place, whatever their names. Too few of them give null, which the
    // callers turn into kMissing; text that is no number does not stop the read.
    std::array<Number, Count> values{};
    for (Number& value : values) {
        const _xmlNode* element = components.any();
        if (!element) return nullptr;
        long ignored = status::kOk;
        if constexpr (std::is_same_v<Number, unsigned char>) {
            // The cast keeps the low eight bits, so 255 stays 255 while 256 becomes 0.
            value = static_cast<unsigned char>(wholeNumberOf(element, ignored));
        } else {
            value = numberOf(element, ignored);
        }
    }
    // Unpacks the array into the constructor's arguments: three values for RGB and HLS, four for
    // CMYK, then the fixed 1.0.
    return std::apply([](auto... parts) { return std::make_unique<Colour>(parts..., 1.0); }, values);
}

template <class Colour, class Number, size_t Count>
ORVENType<ORVENColour> componentsOf(const _xmlNode* type) {
    // The inside of the type element is tried first. Only when nothing follows there are the
    // components sought among the siblings after it.
    XmlReader afterText = from(nodes().getFirstChild(type));
    return componentsAfter<Colour, Number, Count>(afterText.isAtEnd() ? from(nodes().getNextNode(type)) : afterText);
}

}  // namespace

_xmlNode* ORVENGeogGridFactory21::getNextCur(_xmlNode* node) { return xmlSkipBlanks(node); }

long ORVENGeogGridFactory21::open(const ORVENUString& path, bool&) {
    // Up to the version check a failure leaves both the collection and version_ as they were, so a
    // file of the wrong kind does not cost the caller the styles already held.
    if (const long result = llFormatter::checkFile(path, open_mode::kRead | open_mode::kShareExclusive)) return result;
    XmlTree tree;
    if (loadXmlTree(path, tree)) return status::kGridFileNotParsed;
    const char* declaredVersion = xmlDeclaredVersion(*tree);
    if (!declaredVersion || std::string_view(declaredVersion) != "1.0") return status::kWrongXmlVersion;
    _xmlNode* root = xmlRootElement(*tree);
    if (!root) return status::kNoGridRoot;
    // Either root is accepted, and the choice matters once more below: a style under the beta root
    // has no "Scope".
    const bool isBeta = isNamed(root, kBetaRoot);
    if (!isBeta && !isNamed(root, kRoot)) return status::kWrongGridRoot;

    XmlReader elements = inside(root);
    const _xmlNode* versionElement = elements.optional("Version");
    if (!versionElement) return status::kNoGridVersion;
    constexpr struct {
        const char* text;
        double version;
    } kVersions[] = {{"1.0", 1.0}, {"2.0", 2.0}, {"2.1", kVersion21}};
    const ORVENUString versionText = textOf(versionElement);
    const auto known = std::find_if(std::begin(kVersions), std::end(kVersions),
                                    [&](const auto& version) { return versionText == version.text; });
    // The text must match an entry exactly, so "2.10" is refused although it equals 2.1 as a
    // number.
    if (known == std::end(kVersions)) return status::kBadGridVersion;
    version_ = known->version;

    styles_.clear();
    Reading reading(styles_);
    Attributes style;
    // A file that ends after its version gives kOk and an empty collection. Anything left over
    // after a complete style must be the next "StyleName", or the read ends with kNoGridStyleName.
    while (!elements.isAtEnd()) {
        const _xmlNode* name = elements.optional("StyleName");
        if (!name) return status::kNoGridStyleName;
        style.setName(textOf(name));

        _xmlNode* annotation = elements.optional("AnnotationAttributes");
        if (!annotation) return status::kNoAnnotationAttributes;
        long result = version_ < kVersion21 ? parseAnnotation(*tree, annotation, style)
                                            : parseAnnotation21(*tree, annotation, style);
        if (result) return result;
        _xmlNode* lines = elements.optional("GridLinesAttributes");
        if (!lines) return status::kNoGridLinesAttributes;
        if ((result = parseGridLines(*tree, lines, style))) return result;
        _xmlNode* system = elements.optional("GridCoordSys");
        if (!system) return status::kNoGridCoordSys;
        if ((result = parseGridProjection(*tree, system, style))) return result;
        // Without the element, a beta style keeps the scope that a new Attributes has, as nothing
        // else here sets one.
        if (!isBeta) {
            _xmlNode* scope = elements.optional("Scope");
            if (!scope) return status::kNoGridScope;
            if ((result = parseScope(*tree, scope, style))) return result;
        }
        // Reached only when all groups of the style were read, so a style that fails halfway is
        // not added.
        reading.add(style);
    }
    return status::kOk;
}

// Reads the annotation of versions 1.0 and 2.0, which describe one edge's worth of settings.
// Everything is read into BOTTOM and then copied to the other three edges. Digits must come before
// the runs, because parseDigits sets useDigits_, which decides below whether the second list is
// read.
long ORVENGeogGridFactory21::parseAnnotation(_xmlDoc& document, _xmlNode* annotation, Attributes& style) {
    if (!isNamed(annotation, "AnnotationAttributes")) return status::kNoGridLinesAttributes;
    XmlReader in = inside(annotation);
    // The element has to be there, but its text is not used: the style is made non-interactive
    // either way.
    if (!in.optional("IsInteractive")) return status::kNoIsInteractive;
    style.enableInteractive(false);
    // Only version 1.0 has to have this element, and its text is not used either. The comparison
    // is exact because version_ comes from the table in open.
    if (version_ == 1.0 && !in.optional("UnitString")) return status::kNoUnitString;

    // One set of digits, one position and one list of runs serve all four edges.
    _xmlNode* digits = in.optional("Digits");
    if (!digits) return status::kNoDigits;
    // The status is not passed on, so a missing count leaves BOTTOM with the one it had. With 2
    // right and 3 left digits in the file, all four edges end with 2 and 3.
    parseDigits(document, digits, Attributes::BOTTOM, style);
    for (const auto edge : {Attributes::RIGHT, Attributes::TOP, Attributes::LEFT}) {
        style.setDigitsRight(edge, style.getDigitsRight(Attributes::BOTTOM));
        style.setDigitsLeft(edge, style.getDigitsLeft(Attributes::BOTTOM));
    }
    _xmlNode* position = in.optional("Position");
    if (!position) return status::kNoLabelPosition;
    parsePosition(document, position, style);

    // The runs are gathered in a copy and put back once at the end, after the edges have been made
    // equal.
    GridLabelDispAtt runs = style.getGridLabelDispAtt();
    const _xmlNode* usingDigits = in.optional("LabelFontAttUseDigits");
    if (!usingDigits) return status::kNoLabelFontAttUseDigits;
    // With "TRUE" in "UseLeftRightDigits" only this list is read; with any other text the runs of
    // "LabelFontAtt" are inserted for BOTTOM after these. The second element must exist in both
    // cases, and a first list that ends early also keeps the second from being read.
    long result = parseLabelFontAtt(document, nodes().getFirstNode(usingDigits), Attributes::BOTTOM, runs);
    const _xmlNode* plain = in.optional("LabelFontAtt");
    if (!plain) return status::kNoDigitRuns;
    if (!result && !useDigits_)
        result = parseLabelFontAtt(document, nodes().getFirstNode(plain), Attributes::BOTTOM, runs);
    // Has to follow both lists, or the other edges would get only part of BOTTOM's runs.
    for (const auto edge : {Attributes::RIGHT, Attributes::TOP, Attributes::LEFT})
        runs.setAttsDigitsList(runs.getLabelAttList(Attributes::BOTTOM), edge);
    style.setGridLabelDispAtt(runs);
    return result;
}

// Each edge has its own switch here, but one alignment serves all four. The switches are stored as
// they are found, so a missing "Top" leaves those of BOTTOM and RIGHT already changed.
// "AnnotateLabels" is required without its text being used.
long ORVENGeogGridFactory21::parsePosition(_xmlDoc& document, _xmlNode* position, Attributes& style) {
    if (!isNamed(position, "Position")) return status::kNoLabelPosition;
    XmlReader in = inside(position);
    if (!in.optional("AnnotateLabels")) return status::kNoAnnotateLabels;
    constexpr struct {
        const char* name;
        Attributes::BORDER_EDGE edge;
        long whenMissing;
    } kSwitches[] = {{"Bottom", Attributes::BOTTOM, status::kNoBottomAnnotation},
                     {"Right", Attributes::RIGHT, status::kNoRightAnnotation},
                     {"Top", Attributes::TOP, status::kNoTopAnnotation},
                     {"Left", Attributes::LEFT, status::kNoLeftAnnotation}};
    for (const auto& [name, edge, whenMissing] : kSwitches) {
        const _xmlNode* element = in.optional(name);
        if (!element) return whenMissing;
        style.setAnnotate(edge, isTrue(*element));
    }
    _xmlNode* alignment = in.optional("Alignment");
    if (!alignment) return status::kNoAlignment;
    // BOTTOM's position is the starting point for all edges. It is stored on them even when the
    // alignment ends early, with whatever was read until then.
    CLabelPosAttr label = style.getLabelPosAtt(Attributes::BOTTOM);
    const long result = parseAlignment(document, alignment, label);
    for (const auto edge : Attributes::kEdges) style.setLabelPosAtt(label, edge);
    return result;
}

long ORVENGeogGridFactory21::parseAlignment(_xmlDoc&, _xmlNode* alignment, CLabelPosAttr& label) {
    if (!isNamed(alignment, "Alignment")) return status::kNoAlignment;
    XmlReader in = inside(alignment);
    const _xmlNode* side = in.optional("LabelNeatline");
    if (!side) return status::kNoLabelNeatline;
    // Any text other than "Inside" counts as outside.
    label.annotateInside(textOf(side) == "Inside");
    const _xmlNode* vertical = in.optional("LabelGridline");
    if (!vertical) return status::kNoLabelGridline;
    label.setLabelPosVer(valueOf(kVerticalPositionWords, textOf(vertical)));
    // These versions hold neither an orientation nor an offset from the grid line. Both are set to
    // fixed values here, so that nothing of an earlier position shows through.
    label.setLabelOrientation(CLabelPosAttr::PARALLEL);
    const _xmlNode* offset = in.optional("OffsetFromNeatline");
    if (!offset) return status::kNoLabelOffset;
    long result = status::kOk;
    label.setOffsetFromNeatline(numberOf(offset, result));
    label.setOffsetFromLine(0.0);
    return result;
}

// Version 2.1 describes each edge apart, so the walk is left to readBorderEdges, and the lambdas
// plug in the legacy pieces. The edges must stand in the order of kEdges, and an edge whose runs
// end early stops the read. The status of parseDigits is dropped in its lambda; missing counts
// therefore don't end the read, as in the older versions.
long ORVENGeogGridFactory21::parseAnnotation21(_xmlDoc& document, _xmlNode* annotation, Attributes& style) {
    if (!isNamed(annotation, "AnnotationAttributes")) return status::kNoGridLinesAttributes;
    return readBorderEdges(
        *annotation, style, {.inOrder = true, .whenNoDigits = status::kNoDigits, .runsEndTheRead = true},
        [](const _xmlNode& element) { return inside(&element); },
        [&](_xmlNode& position, CLabelPosAttr& label) { return parsePosition21(document, &position, label); },
        [&](_xmlNode& digits, long edge) { parseDigits(document, &digits, edge, style); },
        [&](_xmlNode& runs, long edge, GridLabelDispAtt& digitRuns) {
            // Fills the copy of the runs that readBorderEdges made, which puts it back into the
            // style after each edge.
            return parseLabelFontAtt(document, nodes().getFirstNode(&runs), edge, digitRuns);
        });
}

// All five elements are found before the label changes, so a missing one leaves it as it was. Each
// null is handed on to the next lookup, which lets one test cover a pair of elements.
long ORVENGeogGridFactory21::parsePosition21(_xmlDoc&, _xmlNode* position, CLabelPosAttr& label) {
    if (!isNamed(position, "Position")) return status::kNoLabelPosition;
    XmlReader in = inside(position);
    const _xmlNode* side = in.optional("LabelNeatline");
    if (!side) return status::kNoBottomAnnotation;
    const _xmlNode* vertical = in.optional("LabelGridline");
    const _xmlNode* orientation = vertical ? in.optional("LabelOrientation") : nullptr;
    if (!orientation) return status::kNoLabelGridline;
    const _xmlNode* fromNeatline = in.optional("OffsetFromNeatline");
    const _xmlNode* fromLine = fromNeatline ? in.optional("OffsetFromGridline") : nullptr;
    if (!fromLine) return status::kNoLabelOffset;

    label.annotateInside(textOf(side) == "Inside");
    label.setLabelPosVer(valueOf(kVerticalPositionWords, textOf(vertical)));
    label.setLabelOrientation(valueOf(kOrientations, textOf(orientation)));
    long result = status::kOk;
    label.setOffsetFromNeatline(numberOf(fromNeatline, result));
    // Cleared between the offsets, so the status returned is that of the grid line offset alone.
    result = status::kOk;
    label.setOffsetFromLine(numberOf(fromLine, result));
    return result;
}

long ORVENGeogGridFactory21::parseDigits(_xmlDoc&, _xmlNode* digits, long edge, Attributes& style) {
    if (!isNamed(digits, "Digits")) return status::kNoDigits;
    XmlReader in = inside(digits);
    // Only the older versions have this switch. It goes into a member and not into the style, and
    // parseAnnotation reads it when it comes to the runs.
    if (version_ < kVersion21) {
        const _xmlNode* useDigits = in.optional("UseLeftRightDigits");
        if (!useDigits) return status::kNoDigits;
        enableUseDigits(isTrue(*useDigits));
    }
    const auto gridEdge = static_cast<Attributes::BORDER_EDGE>(edge);
    long result = status::kOk;
    const _xmlNode* right = in.optional("RightDigits");
    if (!right) return status::kNoDigits;
    // Stored before the left count is looked for, so a missing "LeftDigits" still leaves the new
    // right count in the style.
    style.setDigitsRight(gridEdge, wholeNumberOf(right, result));
    const _xmlNode* left = in.optional("LeftDigits");
    if (!left) return status::kNoDigits;
    result = status::kOk;
    style.setDigitsLeft(gridEdge, wholeNumberOf(left, result));
    return result;
}

// The runs have no element of their own: each is eight siblings in a row, from "Start" to the
// script style. Only "Start" is checked by name; the seven after it are taken by place. An empty
// list gives kOk and leaves digitRuns as it came, so the edge keeps the runs it had.
long ORVENGeogGridFactory21::parseLabelFontAtt(_xmlDoc& document, _xmlNode* first, long edge,
                                               GridLabelDispAtt& digitRuns) {
    XmlReader in = from(first);
    while (in.isAt("Start")) {
        const _xmlNode* start = in.optional("Start");
        const _xmlNode* length = in.any();
        _xmlNode* colourElement = length ? in.any() : nullptr;
        ORVENType<ORVENColour> colour = colourElement ? parseColour(document, colourElement) : nullptr;
        const _xmlNode* parts[5] = {};
        // A missing length, colour or part makes every later one null, so testing the last part
        // covers the whole run. With ten siblings, the first eight give a run that is inserted,
        // and the two left over end in kMissing.
        for (const _xmlNode*& part : parts) part = colour ? in.any() : nullptr;
        if (!parts[4]) return status::kMissing;

        long ignored = status::kOk;
        auto run = std::make_unique<LabelAtt>();
        run->setStart(wholeNumberOf(start, ignored));
        run->setLen(wholeNumberOf(length, ignored));
        ORVENFont2 font(ORVENLogicalFont(textOf(parts[0]), textOf(parts[1])));
        font.setColour(*colour);
        font.setSize(numberOf(parts[2], ignored));
        // Converting a double beyond the range of float is undefined, so the value is limited
        // first: 1e300 becomes 1e30.
        font.setLineWeight(static_cast<float>(std::clamp(numberOf(parts[3], ignored), -1e30, 1e30)));
        font.setSubscriptStyle(valueOf(kScriptStyleWords, textOf(parts[4])));
        run->setFont(font);
        digitRuns.insertDigitAtt(std::move(run), edge);
    }
    return status::kOk;
}

// Three shapes are told apart: components that start at once with "Red", RGB components that
// follow "ColourType", and the HLS and CMYK forms left to componentsOf. Null means a known kind
// with too few components, which the callers treat as an error, unlike an unknown kind.
ORVENType<ORVENColour> ORVENGeogGridFactory21::parseColour(_xmlDoc&, _xmlNode* colour) {
    XmlReader in = inside(colour);
    // isAt only looks and does not move on, so the reader passed along still stands at "Red".
    if (in.isAt("Red")) return componentsAfter<ORVENRGBColour, unsigned char, 3>(in);
    const _xmlNode* type = in.optional("ColourType");
    const ORVENUString kind = textOf(type);
    if (type && kind == "RGB") return componentsAfter<ORVENRGBColour, unsigned char, 3>(in);
    if (type && kind == "HLS") return componentsOf<ORVENHLSColour, double, 3>(type);
    if (type && kind == "CMYK") return componentsOf<ORVENCMYKColour, double, 4>(type);
    return std::make_unique<ORVENRGBColour>(0, 0, 0, 1.0);
}

// Both intervals are found before either is set. Numbers that do not parse are taken as they come,
// so apart from absences and short colours only the tick offset can fail this read.
long ORVENGeogGridFactory21::parseGridLines(_xmlDoc& document, _xmlNode* lines, Attributes& style) {
    if (!isNamed(lines, "GridLinesAttributes")) return status::kNoGridLinesAttributes;
    XmlReader in = inside(lines);
    const _xmlNode* spacing = in.optional("Spacing");
    if (!spacing) return status::kNoGridSpacing;
    XmlReader inSpacing = inside(spacing);
    const _xmlNode* xInterval = inSpacing.optional("XInterval");
    if (!xInterval) return status::kNoXInterval;
    const _xmlNode* yInterval = inSpacing.optional("YInterval");
    if (!yInterval) return status::kNoYInterval;
    long ignored = status::kOk;
    style.setInterval(Attributes::X, numberOf(xInterval, ignored));
    style.setInterval(Attributes::Y, numberOf(yInterval, ignored));

    const _xmlNode* lineElement = in.optional("LineAttributes");
    if (!lineElement) return status::kNoLineAttributes;
    XmlReader inLine = inside(lineElement);
    _xmlNode* colourElement = inLine.optional("Colour");
    if (!colourElement) return status::kNoLineColour;
    const ORVENType<ORVENColour> colour = parseColour(document, colourElement);
    if (!colour) return status::kMissing;
    style.setDisplayColour(*colour);
    const _xmlNode* weight = inLine.optional("LineWeight");
    if (!weight) return status::kNoLineWeight;
    style.setLineWeight(numberOf(weight, ignored));

    const _xmlNode* marks = in.optional("TicksCrosses");
    if (!marks) return status::kNoTicksCrosses;
    // The order is fixed twice over: the file is read in it, and readTicksCrosses picks the
    // setters by index.
    constexpr TicksCrossesElements kElements = {{{"EnableCrossTicks", status::kNoEnableCrossTicks},
                                                 {"EnableCrosses", status::kNoEnableCrosses},
                                                 {"CrossLen", status::kNoCrossLenOrEnableTicks},
                                                 {"EnableTicks", status::kNoCrossLenOrEnableTicks},
                                                 {"TickLen", status::kNoTickLen},
                                                 {"TickOffset", status::kNoTickOffset},
                                                 {"IsTickInside", status::kNoIsTickInside}}};
    return readTicksCrosses(inside(marks), kElements, style);
}

// The first three elements are taken by place, so their order carries the meaning. All must be
// there before the style is changed.
long ORVENGeogGridFactory21::parseGridProjection(_xmlDoc&, _xmlNode* system, Attributes& style) {
    if (!isNamed(system, "GridCoordSys")) return status::kMissing;
    XmlReader in = inside(system);
    const _xmlNode* group = in.any();
    const _xmlNode* definition = group ? in.any() : nullptr;
    const _xmlNode* mapDefinition = definition ? in.any() : nullptr;
    if (!mapDefinition) return status::kMissing;
    style.setGroupName(textOf(group));
    style.setDefinitionName(textOf(definition));
    // The strings that these files lack are made to agree with the map definition, so that a save in the current
    // layout keeps it.
    if (!style.setMapDef(textOf(mapDefinition))) style.setCoSysStr(textOf(mapDefinition));
    // Version 1.0 has no unit, and its styles keep the scaler they have. From 2.0 on the element
    // is required, though it may be empty.
    if (version_ < 2.0) return status::kOk;
    const _xmlNode* unit = in.optional("UnitName");
    if (!unit) return status::kNoUnitName;
    style.setUnitScaler(unitScalerNamed(textOf(unit)));
    return status::kOk;
}

long ORVENGeogGridFactory21::parseScope(_xmlDoc&, _xmlNode* scopeElement, Attributes& style) {
    if (!isNamed(scopeElement, "Scope")) return status::kMissing;
    XmlReader in = inside(scopeElement);
    // Taken by place: the first number is the largest scale, even though the writer calls that
    // element "MinScale".
    const _xmlNode* largest = in.any();
    const _xmlNode* smallest = largest ? in.any() : nullptr;
    if (!smallest) return status::kMissing;
    ORVENGeogBorderStyleScope scope = style.getScope();
    long result = status::kOk;
    scope.setLargestScale(numberOf(largest, result));
    // Cleared so that the status is that of the smallest scale alone. The scope is stored in
    // either case.
    result = status::kOk;
    scope.setSmallestScale(numberOf(smallest, result));
    style.setScope(scope);
    return result;
}
