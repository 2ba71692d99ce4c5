/*
 * Reads a grid style file into styles_, trying the XML layout first and handing the path to the
 * legacy factory when that attempt gives any status but zero. The XML read checks the root and the
 * version, then takes one Style element at a time through annotation, grid lines, coordinate
 * system and scope. The version is kept in version_ and decides which elements the later steps
 * look for, so it has to be set before them. A single Attributes object is filled for one style
 * after another, and a copy is kept once all parts of a style have been read.
 */
#include "orven/grid/files/factory.h"
#include "orven/grid/files/layouts.h"
#include "orven/grid/files/legacy_factory.h"
#include "orven/model/ll_formatter.h"
#include "orven/platform/coordinates/map_definition.h"
#include "orven/platform/files/file.h"

using namespace orven;
using namespace orven::grid_file;

namespace {

// The highest version the XML reader takes. ORVENGeogGridFactory::save writes the text "4.1", so
// the two have to move together: a higher number written there alone would be refused here.
constexpr double kSupportedVersion = 4.1;
constexpr double kFirstWithoutUseDigits = 2.1;
// Decides the layout number given to readScopeDefinition: a 2.2 file gets 0.0, a 3.0 file gets
// 1.0.
constexpr double kFirstWithNewScope = 3.0;
constexpr double kFirstWithDatumAndScaler = 4.0;

/// A number of the file, or what the parser gives for one that isn't: the status is left to the caller.
template <class Number>
Number numberIn(const ORVENXMLDocument& document, const _xmlNode* element, long& result) {
    const ORVENUString text = document.getContents(element);
    // Chosen when compiling: long goes to parseLong, and any other Number goes to parseDouble.
    if constexpr (std::is_same_v<Number, long>) {
        return text.parseLong(result);
    } else {
        return text.parseDouble(result);
    }
}

/// The datum text and the scaler text that a file without them stands for.
long defaultSystemStrings(ORVENUString& datum, ORVENUString& scaler) {
    const ORVENEllipsoid ellipsoid("WG84");
    // On this failure neither string has been written. A failure of the scaler further down comes
    // after the datum has been set.
    if (ellipsoid.isNotOk()) return ellipsoid.getStatus();
    long result = status::kOk;
    datum = ellipsoid.getDatumTx().toString(result);
    if (result) return result;
    return ORVENScaler(ORVEN::PROJECTED).getScalerStr(scaler);
}

}  // namespace

_xmlNode* ORVENGeogGridFactory::getNextCur(_xmlNode* node) { return xmlSkipBlanks(node); }

// Checks access first, and a failure there is returned before either layout is tried. The second
// parameter is not written to.
long ORVENGeogGridFactory::open(const ORVENUString& path, bool&) {
    if (const long result = llFormatter::checkFile(path, open_mode::kRead | open_mode::kShareExclusive)) return result;
    // Zero is success, so the legacy attempt follows every failure of the XML read, not just a
    // wrong root. The caller then gets the legacy status: for a file of version 4.2,
    // kBadGridVersion is replaced by whatever the legacy factory returns.
    if (!readFormat2_2(path)) return status::kOk;
    return readFormat(path);
}

// On success the legacy styles replace the whole collection, including styles that a broken-off
// XML read had already added. On failure styles_ stays as that read left it. The read-only flag is
// needed for the call but is not passed on.
long ORVENGeogGridFactory::readFormat(const ORVENUString& path) {
    ORVENGeogGridFactory21 legacy;
    bool isReadOnly = false;
    const long result = legacy.open(path, isReadOnly);
    if (!result) setGridStyleCol(legacy.getStyles());
    return result;
}

long ORVENGeogGridFactory::readFormat2_2(const ORVENUString& path) {
    ORVENXMLDocument document(path);
    if (document.isNotOk()) return status::kGridFileNotParsed;
    _xmlNode* root = document.getRoot();
    const ORVENUString rootName = document.getName(root);
    // Both root names are accepted and treated alike from here on; save writes only kRoot.
    if (rootName != kRoot && rootName != kBetaRoot) return status::kWrongGridRoot;
    const _xmlNode* versionElement = document.getFirstChild(root, "Version");
    if (!versionElement) return status::kNoGridVersion;
    long result = status::kOk;
    const double version = numberIn<double>(document, versionElement, result);
    if (result) return status::kBadGridVersion;
    version_ = version;
    // Version 4.1 passes and 4.2 does not. version_ already holds the refused number at this
    // point.
    if (version_ > kSupportedVersion) return status::kBadGridVersion;

    // Cleared only now, so a file refused for its root or version leaves the earlier styles in
    // place. It also has to come before the return, when Reading adds what it gathered: if the
    // second of three styles is broken, styles_ ends up with just the first.
    styles_.clear();
    Reading reading(styles_);
    Attributes style;
    _xmlNode* styleElement = document.getFirstChild(root, "Style");
    // At least one Style is required; a file without one counts as a failed read.
    if (!styleElement) return status::kBadVersion;
    // The factory's current settings are the starting values for the read. The outcome goes back
    // to the factory and into the style object, which carries it into each style added below.
    CGlobalLabelDef symbols = getLocalSettings();
    readLocalSettings(document, *root, symbols);
    setLocalSettings(symbols);
    style.setLocalSettings(symbols);

    for (; styleElement; styleElement = document.getNextSibling(styleElement, "Style")) {
        const _xmlNode* name = document.getFirstChild(styleElement, "StyleName");
        if (!name) return status::kBadVersion;
        style.setName(document.getContents(name));

        _xmlNode* annotation = document.getFirstChild(styleElement, "AnnotationAttributes");
        if (!annotation) return status::kNoAnnotationAttributes;
        // Optional, unlike its neighbours: without the element the separator is switched off. It
        // is looked for after AnnotationAttributes, as a sibling and not a child, which is where
        // save puts it.
        const _xmlNode* separator = document.getNextSibling(annotation, "ThousandSeparator");
        style.enableThouSep(separator && isTrue(*separator));
        if ((result = readAnnotation(document, *annotation, style))) return result;

        // Searching from the annotation onward enforces the order of the parts:
        // GridLinesAttributes has to follow AnnotationAttributes, and GridCoordSys has to follow
        // GridLinesAttributes. The element found serves only for this check, since readGridLines
        // and readGridCoordSys look up their own from the Style element.
        const _xmlNode* lines = document.getNextSibling(annotation, "GridLinesAttributes");
        if (!lines) return status::kNoGridLinesAttributes;
        if ((result = readGridLines(document, *styleElement, style))) return result;
        if (!document.getNextSibling(lines, "GridCoordSys")) return status::kNoGridCoordSys;
        if ((result = readGridCoordSys(document, *styleElement, style))) return result;

        ORVENGeogBorderStyleScope scope;
        const double scopeLayout = version_ >= kFirstWithNewScope ? 1.0 : 0.0;
        if ((result = readScopeDefinition(document, *styleElement, scope, scopeLayout))) return result;
        style.setScope(scope);
        // Stores a copy, so the same object can be filled again for the next style.
        reading.add(style);
    }
    return status::kOk;
}

// Leaves the walk over the border edges to readBorderEdges and supplies what is particular to this
// layout: how a position, the digit counts and the digit runs are read. The edge number comes from
// the walk and is passed on unchanged.
long ORVENGeogGridFactory::readAnnotation(ORVENXMLDocument& document, _xmlNode& annotation, Attributes& style) {
    return readBorderEdges(
        annotation, style, {.inOrder = false, .whenNoDigits = status::kNoLabelPosition, .runsEndTheRead = false},
        [&](const _xmlNode& element) { return XmlReader(document, &element, status::kOk); },
        [&](_xmlNode& position, CLabelPosAttr& label) { return readLabelPos(document, position, label); },
        [&](_xmlNode& digits, long edge) { readDigits(document, digits, edge, style); },
        [&](_xmlNode& runs, long edge, GridLabelDispAtt& digitRuns) {
            return readLabelFontAtt(document, runs, edge, digitRuns);
        });
}

// Reads the digit counts of one edge, right before left, as the elements are ordered. The right
// count is stored before the left one is looked for, so a failure in between leaves the style with
// a new right count and its former left one.
long ORVENGeogGridFactory::readDigits(ORVENXMLDocument& document, _xmlNode& digits, long edge, Attributes& style) {
    if (document.getName(&digits) != "Digits") return status::kNoDigits;
    const _xmlNode* right = nullptr;
    // A 2.0 file must have UseLeftRightDigits ahead of RightDigits, and the switch is kept in the
    // factory, not in the style. From 2.1 on the element is not looked for and the switch is left
    // alone.
    if (version_ < kFirstWithoutUseDigits) {
        const _xmlNode* useDigits = document.getFirstChild(&digits, "UseLeftRightDigits");
        if (!useDigits) return status::kNoDigits;
        enableUseDigits(isTrue(*useDigits));
        right = document.getNextSibling(useDigits, "RightDigits");
    } else {
        right = document.getFirstChild(&digits, "RightDigits");
    }
    if (!right) return status::kNoDigits;
    const auto gridEdge = static_cast<Attributes::BORDER_EDGE>(edge);
    long result = status::kOk;
    const long rightDigits = numberIn<long>(document, right, result);
    if (result) return result;
    style.setDigitsRight(gridEdge, rightDigits);

    const _xmlNode* left = document.getNextSibling(right, "LeftDigits");
    if (!left) return status::kNoDigits;
    const long leftDigits = numberIn<long>(document, left, result);
    if (result) return result;
    style.setDigitsLeft(gridEdge, leftDigits);
    return status::kOk;
}

// The runs are not grouped in elements of their own: Start, Len and the font lie side by side and
// repeat. Start 1, Len 2, font, Start 3, Len 1, font gives two runs. No Start at all gives no runs
// and is a success.
long ORVENGeogGridFactory::readLabelFontAtt(ORVENXMLDocument& document, _xmlNode& runs, long edge,
                                            GridLabelDispAtt& digitRuns) {
    for (_xmlNode* start = document.getFirstChild(&runs, "Start"); start;) {
        auto run = std::make_unique<LabelAtt>();
        // Not tested afterwards, so a Start or Len that isn't a number does not end the read; the
        // run takes what the parser gives.
        long ignored = status::kOk;
        run->setStart(numberIn<long>(document, start, ignored));
        _xmlNode* length = document.getNextSibling(start, "Len");
        // Runs inserted before this point stay in digitRuns.
        if (!length) return status::kFailed;
        run->setLen(numberIn<long>(document, length, ignored));
        ORVENFont2 font;
        readFont2(document, *length, font);
        run->setFont(font);
        // Hands the run over, so start, length and font have to be set before this call.
        digitRuns.insertDigitAtt(std::move(run), edge);
        start = document.getNextSibling(length, "Start");
    }
    return status::kOk;
}

long ORVENGeogGridFactory::readGridLines(ORVENXMLDocument& document, _xmlNode& styleElement, Attributes& style) {
    _xmlNode* lines = document.getFirstChild(&styleElement, "GridLinesAttributes");
    if (!lines) return status::kNoGridLinesAttributes;
    const _xmlNode* spacing = document.getFirstChild(lines, "Spacing");
    const _xmlNode* xInterval = document.getFirstChild(spacing, "XInterval");
    const _xmlNode* yInterval = document.getNextSibling(xInterval, "YInterval");
    if (!yInterval) return status::kNoGridSpacing;
    // A bad interval does not end the read, whereas a missing YInterval does.
    long ignored = status::kOk;
    style.setInterval(Attributes::X, numberIn<double>(document, xInterval, ignored));
    style.setInterval(Attributes::Y, numberIn<double>(document, yInterval, ignored));

    ORVENPen pen;
    if (const long result = readPen(document, *lines, pen)) return result;
    style.setPen(pen);

    const _xmlNode* ticksCrosses = document.getNextSibling(spacing, "TicksCrosses");
    if (!ticksCrosses) return status::kNoTicksCrosses;
    // Pairs each element name with its status. CrossLen, EnableTicks and TickLen share one, so
    // that status alone does not tell which of them it was.
    constexpr TicksCrossesElements kElements = {{{"EnableCrossTicks", status::kNoEnableCrossTicks},
                                                 {"EnableCross", status::kNoEnableCrosses},
                                                 {"CrossLen", status::kNoCrossLenOrEnableTicks},
                                                 {"EnableTicks", status::kNoCrossLenOrEnableTicks},
                                                 {"TickLen", status::kNoCrossLenOrEnableTicks},
                                                 {"TickOffset", status::kNoTickOffset},
                                                 {"IsTickInside", status::kNoIsTickInside}}};
    return readTicksCrosses(XmlReader(document, ticksCrosses, status::kOk), kElements, style);
}

long ORVENGeogGridFactory::readGridCoordSys(ORVENXMLDocument& document, _xmlNode& styleElement, Attributes& style) {
    XmlReader in(document, document.getFirstChild(&styleElement, "GridCoordSys"), status::kFailed);
    ORVENUString group, definition, system;
    if (!in.text("GroupName", group) || !in.text("DefinitionName", definition) || !in.text("CoordSysString", system))
        return status::kFailed;
    style.setGroupName(group);
    style.setDefinitionName(definition);

    // From 4.0 on the file brings its own datum and scaler text.
    if (version_ >= kFirstWithDatumAndScaler) {
        style.setCoSysStr(system);
        ORVENUString datum, scaler;
        if (!in.text("DatumTx", datum) || !in.text("Scaler", scaler)) return status::kFailed;
        style.setDatumTxStr(datum);
        style.setScalerStr(scaler);
        long result = status::kOk;
        // Called for its status alone: the definition it makes is dropped, and three strings that
        // don't make one together end the read.
        ORVENMapDefinitionFactory::fromStrings(system, datum, scaler, nullptr, result);
        if (result) return result;
    } else {
        // Older files hold a map definition, and nothing of the datum or the scaler.
        if (const long result = style.setMapDef(system)) return result;
        style.setCoSysStr(system);
        ORVENUString datum, scaler;
        // A 3.0 file, for example, gets the datum text of WG84 and the scaler text of PROJECTED.
        if (const long result = defaultSystemStrings(datum, scaler)) return result;
        style.setDatumTxStr(datum);
        style.setScalerStr(scaler);
    }

    ORVENUString unit;
    // The element has to be present even when it is empty, which is how the writer stores the
    // default scaler.
    if (!in.text("UnitName", unit)) return status::kFailed;
    style.setUnitScaler(unitScalerNamed(unit));
    return status::kOk;
}

long ORVENGeogGridFactory::readPosition(ORVENXMLDocument& document, _xmlNode& position, CLabelPosAttr& label) {
    if (document.getName(&position) != "Position") return status::kNoLabelPosition;
    XmlReader in(document, &position, status::kNoLabelPosition);
    bool isInside = false;
    if (!in.word("LabelNeatline", kNeatlineSides, isInside)) return in.status();
    label.annotateInside(isInside);
    CLabelPosAttr::LABEL_VERT_POS vertical{};
    if (!in.word("LabelGridline", kVerticalPositionWords, vertical)) return in.status();
    label.setLabelPosVer(vertical);

    // The order is tied to the indexes used below: found[0] is the orientation, found[1] the
    // offset from the neatline and found[2] the offset from the grid line. Swapping the last two
    // rows would swap the offsets without any error.
    constexpr Required kRest[] = {{"LabelOrientation", status::kNoLabelGridline},
                                  {"OffsetFromNeatline", status::kNoLabelGridline},
                                  {"OffsetFromGridline", status::kNoLabelOffset}};
    const _xmlNode* found[3] = {};
    // All three have to be present before any of them is converted, and the first one missing
    // decides the status. By then the side and the vertical position are already in the label.
    for (size_t i = 0; i < 3; ++i) {
        found[i] = in.optional(kRest[i].name);
        if (!found[i]) return kRest[i].whenMissing;
    }
    label.setLabelOrientation(valueOf(kOrientations, document.getContents(found[0])));
    long result = status::kOk;
    const double fromNeatline = numberIn<double>(document, found[1], result);
    // Text that isn't a number counts as no offset: "abc" gives 0.0.
    label.setOffsetFromNeatline(result ? 0.0 : fromNeatline);
    result = status::kOk;
    const double fromLine = numberIn<double>(document, found[2], result);
    label.setOffsetFromLine(result ? 0.0 : fromLine);
    return result;
}
