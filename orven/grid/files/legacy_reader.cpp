#include <libxml/tree.h>

#include "orven/grid/files/layouts.h"
#include "orven/grid/files/legacy_factory.h"
#include "orven/model/ll_formatter.h"
#include "orven/platform/files/file.h"
#include "orven/platform/xml/document.h"

using namespace orven;
using namespace orven::grid_file;

namespace {

constexpr double kVersion21 = 2.1;

/// The elements of a legacy file in their order, each the next node that is not blank text.
class Sequence {
public:
    /// The nodes inside an element; none inside none.
    static Sequence inside(const _xmlNode* element) { return Sequence(element ? element->children : nullptr); }
    /// The nodes inside an element that follow its text.
    static Sequence elementsInside(const _xmlNode* element) {
        _xmlNode* node = element ? element->children : nullptr;
        while (node && node->type != XML_ELEMENT_NODE) node = node->next;
        return Sequence(node);
    }
    /// The nodes from this one on.
    static Sequence from(_xmlNode* node) { return Sequence(node); }
    /// The nodes after one.
    static Sequence after(const _xmlNode* node) { return Sequence(node ? node->next : nullptr); }

    bool isAtEnd() const { return !next_; }
    bool isAt(const char* name) const {
        return next_ && next_->type == XML_ELEMENT_NODE && !xmlStrcmp(next_->name, BAD_CAST name);
    }
    /// The next element when it bears that name; else null, and the sequence stays where it is.
    _xmlNode* take(const char* name) { return isAt(name) ? advance() : nullptr; }
    /// The next element, whatever its name.
    _xmlNode* takeAny() { return next_ && next_->type == XML_ELEMENT_NODE ? advance() : nullptr; }

private:
    explicit Sequence(_xmlNode* first) : next_(skipBlanks(first)) {}

    _xmlNode* advance() {
        _xmlNode* taken = next_;
        next_ = skipBlanks(next_->next);
        return taken;
    }

    _xmlNode* next_;
};

ORVENUString textOf(const _xmlNode* element) { return element ? xmlElementText(*element) : ORVENUString(); }
bool isTrue(const _xmlNode* element) { return textOf(element) == "TRUE"; }
bool isNamed(const _xmlNode* element, const char* name) { return element && !xmlStrcmp(element->name, BAD_CAST name); }

double numberOf(const _xmlNode* element, long& result) { return textOf(element).parseDouble(result); }
long wholeNumberOf(const _xmlNode* element, long& result) { return textOf(element).parseLong(result); }

/// The components of a colour. HLS and CMYK colours have them inside "ColourType", after its text, or after it.
template <class Colour, class Number, size_t Count>
ORVENType<ORVENColour> componentsAfter(Sequence components) {
    std::array<Number, Count> values{};
    for (Number& value : values) {
        const _xmlNode* element = components.takeAny();
        if (!element) return nullptr;
        long ignored = status::kOk;
        if constexpr (std::is_same_v<Number, unsigned char>) {
            value = static_cast<unsigned char>(wholeNumberOf(element, ignored));
        } else {
            value = numberOf(element, ignored);
        }
    }
    return std::apply([](auto... parts) { return std::make_unique<Colour>(parts..., 1.0); }, values);
}

template <class Colour, class Number, size_t Count>
ORVENType<ORVENColour> componentsOf(const _xmlNode* type) {
    Sequence inside = Sequence::elementsInside(type);
    return componentsAfter<Colour, Number, Count>(inside.isAtEnd() ? Sequence::after(type) : inside);
}

}  // namespace

_xmlNode* ORVENGeogGridFactory21::getNextCur(_xmlNode* node) { return skipBlanks(node); }

long ORVENGeogGridFactory21::open(const ORVENUString& path, bool&) {
    if (const long result = llFormatter::checkFile(path, open_mode::kRead | open_mode::kShareExclusive)) return result;
    XmlTree tree;
    if (loadXmlTree(path, tree)) return status::kGridFileNotParsed;
    if (!tree->version || xmlStrcmp(tree->version, BAD_CAST "1.0")) return status::kWrongXmlVersion;
    _xmlNode* root = xmlDocGetRootElement(tree.get());
    if (!root) return status::kNoGridRoot;
    const bool isBeta = isNamed(root, kBetaRoot);
    if (!isBeta && !isNamed(root, kRoot)) return status::kWrongGridRoot;

    Sequence elements = Sequence::inside(root);
    const _xmlNode* versionElement = elements.take("Version");
    if (!versionElement) return status::kNoGridVersion;
    constexpr struct {
        const char* text;
        double version;
    } kVersions[] = {{"1.0", 1.0}, {"2.0", 2.0}, {"2.1", kVersion21}};
    const ORVENUString versionText = textOf(versionElement);
    const auto known = std::find_if(std::begin(kVersions), std::end(kVersions),
                                    [&](const auto& version) { return versionText == version.text; });
    if (known == std::end(kVersions)) return status::kBadGridVersion;
    version_ = known->version;

    styles_.clear();
    Reading reading(styles_);
    Attributes style;
    while (!elements.isAtEnd()) {
        const _xmlNode* name = elements.take("StyleName");
        if (!name) return status::kNoGridStyleName;
        style.setName(textOf(name));

        _xmlNode* annotation = elements.take("AnnotationAttributes");
        if (!annotation) return status::kNoAnnotationAttributes;
        long result = version_ < kVersion21 ? parseAnnotation(*tree, annotation, style)
                                            : parseAnnotation21(*tree, annotation, style);
        if (result) return result;
        _xmlNode* lines = elements.take("GridLinesAttributes");
        if (!lines) return status::kNoGridLinesAttributes;
        if ((result = parseGridLines(*tree, lines, style))) return result;
        _xmlNode* system = elements.take("GridCoordSys");
        if (!system) return status::kNoGridCoordSys;
        if ((result = parseGridProjection(*tree, system, style))) return result;
        if (!isBeta) {
            _xmlNode* scope = elements.take("Scope");
            if (!scope) return status::kNoGridScope;
            if ((result = parseScope(*tree, scope, style))) return result;
        }
        reading.add(style);
    }
    return status::kOk;
}

long ORVENGeogGridFactory21::parseAnnotation(_xmlDoc& document, _xmlNode* annotation, Attributes& style) {
    if (!isNamed(annotation, "AnnotationAttributes")) return status::kNoGridLinesAttributes;
    Sequence in = Sequence::inside(annotation);
    if (!in.take("IsInteractive")) return status::kNoIsInteractive;
    style.enableInteractive(false);
    if (version_ == 1.0 && !in.take("UnitString")) return status::kNoUnitString;

    // One set of digits, one position and one list of runs serve all four edges.
    _xmlNode* digits = in.take("Digits");
    if (!digits) return status::kNoDigits;
    parseDigits(document, digits, Attributes::BOTTOM, style);
    for (const auto edge : {Attributes::RIGHT, Attributes::TOP, Attributes::LEFT}) {
        style.setDigitsRight(edge, style.getDigitsRight(Attributes::BOTTOM));
        style.setDigitsLeft(edge, style.getDigitsLeft(Attributes::BOTTOM));
    }
    _xmlNode* position = in.take("Position");
    if (!position) return status::kNoLabelPosition;
    parsePosition(document, position, style);

    GridLabelDispAtt runs = style.getGridLabelDispAtt();
    const _xmlNode* usingDigits = in.take("LabelFontAttUseDigits");
    if (!usingDigits) return status::kNoLabelFontAttUseDigits;
    long result = parseLabelFontAtt(document, usingDigits->children, Attributes::BOTTOM, runs);
    const _xmlNode* plain = in.take("LabelFontAtt");
    if (!plain) return status::kNoDigitRuns;
    if (!result && !useDigits_) result = parseLabelFontAtt(document, plain->children, Attributes::BOTTOM, runs);
    for (const auto edge : {Attributes::RIGHT, Attributes::TOP, Attributes::LEFT})
        runs.setAttsDigitsList(runs.getLabelAttList(Attributes::BOTTOM), edge);
    style.setGridLabelDispAtt(runs);
    return result;
}

long ORVENGeogGridFactory21::parsePosition(_xmlDoc& document, _xmlNode* position, Attributes& style) {
    if (!isNamed(position, "Position")) return status::kNoLabelPosition;
    Sequence in = Sequence::inside(position);
    if (!in.take("AnnotateLabels")) return status::kNoAnnotateLabels;
    constexpr struct {
        const char* name;
        Attributes::BORDER_EDGE edge;
        long whenMissing;
    } kSwitches[] = {{"Bottom", Attributes::BOTTOM, status::kNoBottomAnnotation},
                     {"Right", Attributes::RIGHT, status::kNoRightAnnotation},
                     {"Top", Attributes::TOP, status::kNoTopAnnotation},
                     {"Left", Attributes::LEFT, status::kNoLeftAnnotation}};
    for (const auto& [name, edge, whenMissing] : kSwitches) {
        const _xmlNode* element = in.take(name);
        if (!element) return whenMissing;
        style.setAnnotate(edge, isTrue(element));
    }
    _xmlNode* alignment = in.take("Alignment");
    if (!alignment) return status::kNoAlignment;
    CLabelPosAttr label = style.getLabelPosAtt(Attributes::BOTTOM);
    const long result = parseAlignment(document, alignment, label);
    for (const auto edge : Attributes::kEdges) style.setLabelPosAtt(label, edge);
    return result;
}

long ORVENGeogGridFactory21::parseAlignment(_xmlDoc&, _xmlNode* alignment, CLabelPosAttr& label) {
    if (!isNamed(alignment, "Alignment")) return status::kNoAlignment;
    Sequence in = Sequence::inside(alignment);
    const _xmlNode* side = in.take("LabelNeatline");
    if (!side) return status::kNoLabelNeatline;
    label.annotateInside(textOf(side) == "Inside");
    const _xmlNode* vertical = in.take("LabelGridline");
    if (!vertical) return status::kNoLabelGridline;
    label.setLabelPosVer(valueOf(kVerticalPositionWords, textOf(vertical)));
    label.setLabelOrientation(CLabelPosAttr::PARALLEL);
    const _xmlNode* offset = in.take("OffsetFromNeatline");
    if (!offset) return status::kNoLabelOffset;
    long result = status::kOk;
    label.setOffsetFromNeatline(numberOf(offset, result));
    label.setOffsetFromLine(0.0);
    return result;
}

long ORVENGeogGridFactory21::parseAnnotation21(_xmlDoc& document, _xmlNode* annotation, Attributes& style) {
    if (!isNamed(annotation, "AnnotationAttributes")) return status::kNoGridLinesAttributes;
    Sequence in = Sequence::inside(annotation);
    const _xmlNode* edgesElement = in.take("BorderEdges");
    if (!edgesElement) return status::kNoBorderEdges;
    Sequence edges = Sequence::inside(edgesElement);
    for (const auto& [name, edge] : kEdges) {
        const _xmlNode* edgeElement = edges.take(name);
        if (!edgeElement) return status::kNoGridEdge;
        Sequence inEdge = Sequence::inside(edgeElement);
        const _xmlNode* enabled = inEdge.take("Enabled");
        if (!enabled) return status::kNoLabelPosition;
        style.setAnnotate(edge, isTrue(enabled));

        _xmlNode* position = inEdge.take("Position");
        if (!position) return status::kNoLabelPosition;
        CLabelPosAttr label = style.getLabelPosAtt(edge);
        if (const long result = parsePosition21(document, position, label)) return result;
        style.setLabelPosAtt(label, edge);

        const _xmlNode* format = inEdge.take("Format");
        if (!format) return status::kNoLabelPosition;
        Sequence inFormat = Sequence::inside(format);
        _xmlNode* digits = inFormat.take("Digits");
        if (!digits) return status::kNoDigits;
        parseDigits(document, digits, edge, style);
        const _xmlNode* runsElement = inFormat.take("DigitsAttributes");
        if (!runsElement) return status::kNoDigitRuns;
        GridLabelDispAtt runs = style.getGridLabelDispAtt();
        const long result = parseLabelFontAtt(document, runsElement->children, edge, runs);
        style.setGridLabelDispAtt(runs);
        if (result) return result;
    }
    return status::kOk;
}

long ORVENGeogGridFactory21::parsePosition21(_xmlDoc&, _xmlNode* position, CLabelPosAttr& label) {
    if (!isNamed(position, "Position")) return status::kNoLabelPosition;
    Sequence in = Sequence::inside(position);
    const _xmlNode* side = in.take("LabelNeatline");
    if (!side) return status::kNoBottomAnnotation;
    const _xmlNode* vertical = in.take("LabelGridline");
    const _xmlNode* orientation = vertical ? in.take("LabelOrientation") : nullptr;
    if (!orientation) return status::kNoLabelGridline;
    const _xmlNode* fromNeatline = in.take("OffsetFromNeatline");
    const _xmlNode* fromLine = fromNeatline ? in.take("OffsetFromGridline") : nullptr;
    if (!fromLine) return status::kNoLabelOffset;

    label.annotateInside(textOf(side) == "Inside");
    label.setLabelPosVer(valueOf(kVerticalPositionWords, textOf(vertical)));
    label.setLabelOrientation(valueOf(kOrientations, textOf(orientation)));
    long result = status::kOk;
    label.setOffsetFromNeatline(numberOf(fromNeatline, result));
    result = status::kOk;
    label.setOffsetFromLine(numberOf(fromLine, result));
    return result;
}

long ORVENGeogGridFactory21::parseDigits(_xmlDoc&, _xmlNode* digits, long edge, Attributes& style) {
    if (!isNamed(digits, "Digits")) return status::kNoDigits;
    Sequence in = Sequence::inside(digits);
    if (version_ < kVersion21) {
        const _xmlNode* useDigits = in.take("UseLeftRightDigits");
        if (!useDigits) return status::kNoDigits;
        enableUseDigits(isTrue(useDigits));
    }
    const auto gridEdge = static_cast<Attributes::BORDER_EDGE>(edge);
    long result = status::kOk;
    const _xmlNode* right = in.take("RightDigits");
    if (!right) return status::kNoDigits;
    style.setDigitsRight(gridEdge, wholeNumberOf(right, result));
    const _xmlNode* left = in.take("LeftDigits");
    if (!left) return status::kNoDigits;
    result = status::kOk;
    style.setDigitsLeft(gridEdge, wholeNumberOf(left, result));
    return result;
}

long ORVENGeogGridFactory21::parseLabelFontAtt(_xmlDoc& document, _xmlNode* first, long edge,
                                               GridLabelDispAtt& digitRuns) {
    Sequence in = Sequence::from(first);
    while (in.isAt("Start")) {
        const _xmlNode* start = in.take("Start");
        const _xmlNode* length = in.takeAny();
        _xmlNode* colourElement = length ? in.takeAny() : nullptr;
        ORVENType<ORVENColour> colour = colourElement ? parseColour(document, colourElement) : nullptr;
        const _xmlNode* parts[5] = {};
        for (const _xmlNode*& part : parts) part = colour ? in.takeAny() : nullptr;
        if (!parts[4]) return status::kMissing;

        long ignored = status::kOk;
        auto run = std::make_unique<LabelAtt>();
        run->setStart(wholeNumberOf(start, ignored));
        run->setLen(wholeNumberOf(length, ignored));
        ORVENFont2 font(ORVENLogicalFont(textOf(parts[0]), textOf(parts[1])));
        font.setColour(*colour);
        font.setSize(numberOf(parts[2], ignored));
        font.setLineWeight(static_cast<float>(std::clamp(numberOf(parts[3], ignored), -1e30, 1e30)));
        font.setSubscriptStyle(valueOf(kScriptStyleWords, textOf(parts[4])));
        run->setFont(font);
        digitRuns.insertDigitAtt(std::move(run), edge);
    }
    return status::kOk;
}

ORVENType<ORVENColour> ORVENGeogGridFactory21::parseColour(_xmlDoc&, _xmlNode* colour) {
    Sequence in = Sequence::inside(colour);
    if (in.isAt("Red")) return componentsAfter<ORVENRGBColour, unsigned char, 3>(in);
    const _xmlNode* type = in.take("ColourType");
    const ORVENUString kind = textOf(type);
    if (type && kind == "RGB") return componentsAfter<ORVENRGBColour, unsigned char, 3>(in);
    if (type && kind == "HLS") return componentsOf<ORVENHLSColour, double, 3>(type);
    if (type && kind == "CMYK") return componentsOf<ORVENCMYKColour, double, 4>(type);
    return std::make_unique<ORVENRGBColour>(0, 0, 0, 1.0);
}

long ORVENGeogGridFactory21::parseGridLines(_xmlDoc& document, _xmlNode* lines, Attributes& style) {
    if (!isNamed(lines, "GridLinesAttributes")) return status::kNoGridLinesAttributes;
    Sequence in = Sequence::inside(lines);
    const _xmlNode* spacing = in.take("Spacing");
    if (!spacing) return status::kNoGridSpacing;
    Sequence inSpacing = Sequence::inside(spacing);
    const _xmlNode* xInterval = inSpacing.take("XInterval");
    if (!xInterval) return status::kNoXInterval;
    const _xmlNode* yInterval = inSpacing.take("YInterval");
    if (!yInterval) return status::kNoYInterval;
    long ignored = status::kOk;
    style.setInterval(Attributes::X, numberOf(xInterval, ignored));
    style.setInterval(Attributes::Y, numberOf(yInterval, ignored));

    const _xmlNode* lineElement = in.take("LineAttributes");
    if (!lineElement) return status::kNoLineAttributes;
    Sequence inLine = Sequence::inside(lineElement);
    _xmlNode* colourElement = inLine.take("Colour");
    if (!colourElement) return status::kNoLineColour;
    const ORVENType<ORVENColour> colour = parseColour(document, colourElement);
    if (!colour) return status::kMissing;
    style.setDisplayColour(*colour);
    const _xmlNode* weight = inLine.take("LineWeight");
    if (!weight) return status::kNoLineWeight;
    style.setLineWeight(numberOf(weight, ignored));

    const _xmlNode* marks = in.take("TicksCrosses");
    if (!marks) return status::kNoTicksCrosses;
    Sequence inMarks = Sequence::inside(marks);
    constexpr Required kElements[] = {{"EnableCrossTicks", status::kNoEnableCrossTicks},
                                      {"EnableCrosses", status::kNoEnableCrosses},
                                      {"CrossLen", status::kNoCrossLenOrEnableTicks},
                                      {"EnableTicks", status::kNoCrossLenOrEnableTicks},
                                      {"TickLen", status::kNoTickLen},
                                      {"TickOffset", status::kNoTickOffset},
                                      {"IsTickInside", status::kNoIsTickInside}};
    TicksCrossesElements found{};
    for (size_t i = 0; i < found.size(); ++i) {
        found[i] = inMarks.take(kElements[i].name);
        if (!found[i]) return kElements[i].whenMissing;
    }
    return storeTicksCrosses(found, style);
}

long ORVENGeogGridFactory21::parseGridProjection(_xmlDoc&, _xmlNode* system, Attributes& style) {
    if (!isNamed(system, "GridCoordSys")) return status::kMissing;
    Sequence in = Sequence::inside(system);
    const _xmlNode* group = in.takeAny();
    const _xmlNode* definition = group ? in.takeAny() : nullptr;
    const _xmlNode* mapDefinition = definition ? in.takeAny() : nullptr;
    if (!mapDefinition) return status::kMissing;
    style.setGroupName(textOf(group));
    style.setDefinitionName(textOf(definition));
    // The strings that these files lack are made to agree with the map definition, so that a save in the current
    // layout keeps it.
    if (!style.setMapDef(textOf(mapDefinition))) style.setCoSysStr(textOf(mapDefinition));
    if (version_ < 2.0) return status::kOk;
    const _xmlNode* unit = in.take("UnitName");
    if (!unit) return status::kNoUnitName;
    style.setUnitScaler(unitScalerNamed(textOf(unit)));
    return status::kOk;
}

long ORVENGeogGridFactory21::parseScope(_xmlDoc&, _xmlNode* scopeElement, Attributes& style) {
    if (!isNamed(scopeElement, "Scope")) return status::kMissing;
    Sequence in = Sequence::inside(scopeElement);
    const _xmlNode* largest = in.takeAny();
    const _xmlNode* smallest = largest ? in.takeAny() : nullptr;
    if (!smallest) return status::kMissing;
    ORVENGeogBorderStyleScope scope = style.getScope();
    long result = status::kOk;
    scope.setLargestScale(numberOf(largest, result));
    result = status::kOk;
    scope.setSmallestScale(numberOf(smallest, result));
    style.setScope(scope);
    return result;
}
