/*
 * Reads and writes the catalogue's XML file. The reading constructor checks the file, its root and
 * its version, takes the label symbols, and then lets a `Reader` fill one record again and again,
 * from which a copy is stored for each "Style". Writing builds the whole document in memory, style
 * by style, and goes to the disk only when all of that has succeeded. Both directions share the
 * word and element tables below, so an entry changed there changes what is written and what is
 * understood.
 */
#include "orven/files/xml/cursor.h"
#include "orven/model/ll_formatter.h"
#include "orven/platform/files/file.h"
#include "orven/subgrad/definition_factory.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

constexpr char kRootName[] = "ORVEN_Subsidiary_Graduations_Definition_file";
// The version written. `kSupportedVersion` has to rise with it, since the constructor refuses a
// file with a higher number than that.
constexpr char kVersion[] = "2.1";
constexpr double kSupportedVersion = 2.1;
/// Files before it have no extended ticks and the older scope.
constexpr double kFirstVersionWithExtendedTicks = 2.0;

constexpr Word<HEMISPHERE_TYPE> kTypes[] = {{"Latitude", LATITUDE}, {"Longitude", LONGITUDE}};
constexpr Word<ORVENSubGrad::SubGradDirection> kDirections[] = {{"RIGHT_OVER", ORVENSubGrad::RIGHT_OVER},
                                                                {"LEFT_UNDER", ORVENSubGrad::LEFT_UNDER},
                                                                {"CENTRE", ORVENSubGrad::CENTRE}};
constexpr Word<TICK_TYPE> kTickWords[] = {
    {"FullTick", FULL_TICK}, {"HalfTick", HALF_TICK}, {"ExtendedTick", EXTENDED_TICK}};
constexpr Word<LABEL_SECTION> kSections[] = {{"Degree", DEGREES}, {"Minute", MINUTES}, {"Second", SECONDS}};

/// The elements of a tick definition's three label definitions, by `LABEL_SECTION`.
constexpr const char* kLabelElements[] = {"DegreeLabelDefinition", "MinuteLabelDefinition", "SecondLabelDefinition"};

/// The elements of the three tick definitions, in the order of the file.
struct TickElement {
    const char* name;
    // Names the member rather than a value, so one table serves any record, as the target when
    // reading and the source when writing.
    SubGradTickDef SubGradDefinition::*def;
};
constexpr TickElement kTickElements[] = {{"FullTickDefinition", &SubGradDefinition::fullTickDef},
                                         {"HalfTickDefinition", &SubGradDefinition::halfTickDef},
                                         {"ExtendedTickDefinition", &SubGradDefinition::extendedTickDef}};

}  // namespace

/// Reads the definitions of one file into a record that carries over from one "Style" to the next, as stored files
/// expect. A definition's values are stored as they are read, so a failure keeps those read before it, and the
/// "Style" is taken as it then stands: stored files rely on that.
class SubGradDefinitionFactory::Reader {
public:
    Reader(SubGradDefinitionFactory& factory, ORVENXMLDocument& document, double version)
        : factory_(factory), document_(document), version_(version) {}

    // A missing tick or baseline element fails the whole style through `in`. One that is there but
    // can't be read does not: the results of `tick` and `baseline` are not passed on.
    long style(_xmlNode& element, SubGradDefinition& record) {
        XmlReader in(document_, &element, status::kBadVersion);
        in.text("NameKey", record.name);
        in.word("HemisphereType", kTypes, record.subGradType);
        in.word("TickDirection", kDirections, record.tickDirection);
        for (const auto& [name, def] : kTickElements) {
            // Skipped before `required` is asked, as the missing element would otherwise fail each
            // style of an older file.
            if (def == &SubGradDefinition::extendedTickDef && version_ < kFirstVersionWithExtendedTicks) continue;
            if (_xmlNode* tickElement = in.required(name)) tick(*tickElement, record.*def);
        }
        if (_xmlNode* baselineElement = in.required("BaselineDefinition"))
            baseline(*baselineElement, record.baselineDef);
        if (in.status()) return in.status();
        // Picks the layout of the scope by the file's version: 2.0 and 2.1 give 1.0, while 1.9
        // gives 0.0.
        const double layout = version_ >= kFirstVersionWithExtendedTicks ? 1.0 : 0.0;
        return factory_.readScopeDefinition(document_, element, record.scope, layout);
    }

private:
    // Each value goes into `def` as soon as it is read, so a return halfway leaves the later ones
    // as they came from the style before.
    long tick(_xmlNode& element, SubGradTickDef& def) {
        XmlReader in(document_, &element, status::kMissing);
        ORVENUString word;
        bool isOn = false;
        if (!in.flag("Enable", isOn)) return in.status();
        def.enable(isOn);
        // The tick type and the hemisphere type are each looked for after "Enable", in either order.
        XmlReader tickType = in;
        if (!tickType.text("TickType", word)) return tickType.status();
        // An unlisted word keeps the tick type that `def` has and doesn't end the reading, unlike
        // an unlisted label section.
        if (const auto type = listedValueOf(kTickWords, word)) def.setTickType(*type);
        HEMISPHERE_TYPE type{};
        if (!in.word("HemisphereType", kTypes, type)) return in.status();
        def.setHemiType(type);
        long interval = 0;
        double length = 0.0;
        // `in` itself has not moved past "TickType", only its copy has; the interval is looked for
        // after "HemisphereType".
        if (!in.number("TickInterval", interval)) return in.status();
        def.setInterval(interval);
        if (!in.number("TickLength", length)) return in.status();
        def.setLength(length);

        // Starts from the present pen, and is stored only when the reading succeeds.
        ORVENPen pen = def.getPen();
        if (factory_.readPen(document_, element, pen)) return status::kMissing;
        def.setPen(pen);

        // One value serves all three, so that what an element lacks comes from the one before.
        SubGradLabelDef label;
        for (const LABEL_SECTION section : {DEGREES, MINUTES, SECONDS}) {
            _xmlNode* labelElement = in.required(kLabelElements[section]);
            if (!labelElement || labelDef(*labelElement, label)) return status::kMissing;
            // Stored under the section of the loop, whatever "LabelSection" said. When the minutes
            // fail, the degrees are already in place.
            def.setLabelDef(section, label);
        }
        return status::kOk;
    }

    // The caller turns any failure into `kMissing`, so the font's own status goes no further than
    // `tick`.
    long labelDef(_xmlNode& element, SubGradLabelDef& def) {
        XmlReader in(document_, &element, status::kMissing);
        ORVENUString word;
        bool isOn = false;
        if (!in.flag("Enable", isOn)) return in.status();
        def.enable(isOn);
        if (!in.text("LabelSection", word)) return in.status();
        // Has to be known before the font, because a label definition holds its fonts by section.
        const std::optional<LABEL_SECTION> section = listedValueOf(kSections, word);
        if (!section) return status::kMissing;
        def.setLabelSection(*section);
        long interval = 0;
        double offset = 0.0;
        if (!in.number("LabelInterval", interval)) return status::kMissing;
        def.setInterval(interval);
        if (!in.number("LabelOffset", offset)) return status::kMissing;
        def.setOffsetFromNeatline(offset);
        // Files that lack it were written before labels could have leading zeros.
        const _xmlNode* leadingZeros = in.optional("LeadingZeros");
        // Set in either case. Without that, a label lacking the element would take over the
        // setting of the label before it, as `def` is shared by all three. Only the exact word
        // "TRUE" counts as on.
        def.setLeadingZeros(leadingZeros && document_.getContents(leadingZeros) == "TRUE");

        ORVENFont2 font = def.getFont(*section);
        if (const long result = factory_.readFont(document_, element, font)) return result;
        def.setFont(*section, font);
        // Starts from the position of the label before; the result of the reading isn't looked at.
        CLabelPosAttr position = def.getLabelPosition();
        factory_.readLabelPos(document_, element, position);
        def.setLabelPosition(position);
        return status::kOk;
    }

    long baseline(_xmlNode& element, SubGradBaselineDef& def) {
        XmlReader in(document_, &element, status::kMissing);
        bool isOn = false;
        if (!in.flag("Enable", isOn)) return in.status();
        def.enable(isOn);
        // A new pen, not the one in `def`, so nothing of the earlier style's pen is carried over.
        // The result of `readPen` isn't looked at.
        ORVENPen pen;
        factory_.readPen(document_, element, pen);
        def.setPen(pen);
        return status::kOk;
    }

    SubGradDefinitionFactory& factory_;
    ORVENXMLDocument& document_;
    double version_;
};

SubGradDefinitionFactory::SubGradDefinitionFactory(const ORVENUString& path, bool& readOnly) {
    if (const long result = llFormatter::checkFile(path, open_mode::kRead | open_mode::kShareExclusive)) {
        setStatus(result);
        return;
    }
    ORVENXMLDocument document(path);
    if (document.isNotOk()) {
        setStatus(document.getStatus());
        return;
    }
    // Placed after the parse, so the caller's variable keeps its value when the file can't be
    // opened or parsed.
    readOnly = !canReadAndWrite(path);
    _xmlNode* root = document.getRoot();
    if (!root || document.getName(root) != kRootName) {
        setStatus(status::kWrongRoot);
        return;
    }

    XmlReader in(document, root, status::kBadVersion);
    _xmlNode* version = in.required("Version");
    if (!version) {
        setStatus(in.status());
        return;
    }
    long parsed = status::kOk;
    const double fileVersion = document.getContents(version).parseDouble(parsed);
    // A version that can't be parsed leaves a status but doesn't end the reading: the styles are
    // read as version 0.0, without extended ticks and with the older scope. The status remains
    // after a good read, as the last line of this constructor sets one only for a failure.
    setStatus(parsed);
    if (!parsed && fileVersion > kSupportedVersion) {
        setStatus(status::kBadVersion);
        return;
    }

    CGlobalLabelDef symbols;
    readLocalSettings(document, *version, symbols);
    // The symbols belong to the whole file. The catalogue gets them here, and each record gets a
    // copy in the loop.
    setLocalSettings(symbols);

    Reader reader(*this, document, parsed ? 0.0 : fileVersion);
    OwningList<SubGradDefinition> records;
    SubGradDefinition record;
    // The styles start at the root's first, wherever the version stands.
    XmlReader styles(document, root, status::kBadVersion);
    // The first "Style" has to be there; the later ones are optional, so that the end of the list
    // is no error.
    for (_xmlNode* style = styles.required("Style"); style; style = styles.optional("Style")) {
        // Leaves the loop before the failed style is added. `record` is half filled by then and
        // isn't used again.
        if (!styles.check(reader.style(*style, record))) break;
        record.localSettings = symbols;
        records.add(std::make_unique<SubGradDefinition>(record));
    }
    // Done after a failure too, which is how the styles before it are kept.
    definitions_.putAll(std::move(records));
    if (styles.status()) setStatus(styles.status());
}

const long SubGradDefinitionFactory::open(const ORVENUString& path) const {
    if (const long result = llFormatter::checkFile(path, open_mode::kRead | open_mode::kShareExclusive)) return result;
    const ORVENXMLDocument document(path);
    if (document.isNotOk()) return document.getStatus();
    _xmlNode* root = document.getRoot();
    // A document without a root is told apart from one with another root, while the constructor
    // gives `kWrongRoot` for both.
    if (!root) return status::kFailed;
    return document.getName(root) == kRootName ? status::kOk : status::kWrongRoot;
}

const long SubGradDefinitionFactory::writeSubGradDefinitionFile(const ORVENUString& path) const {
    ORVENXMLDocument document;
    if (const long result = document.newDocument("1.0", kRootName, "Subsidiary Graduation")) return result;
    _xmlNode* root = document.getRoot();
    XmlWriter out(document, root);
    out.text("Version", kVersion);
    for (const SubGradDefinition* record : definitions_) out.check(writeStyle(document, *root, *record));
    // Without records the symbols are left out, and the document holds just its version. Those
    // written are the catalogue's; `writeStyle` doesn't put out a record's own.
    if (!definitions_.empty() && !out.status()) out.check(writeLocalSettings(document, *root));
    // Returns before anything touches the disk, so a document that couldn't be built leaves the
    // old file as it is.
    if (out.status()) return out.status();

    // The trial creates a missing file, so it waits until there is something to put into it.
    return saveAfterTrialOpen(path, [&] { return document.saveDocument(path); });
}

long SubGradDefinitionFactory::writeStyle(ORVENXMLDocument& document, _xmlNode& root,
                                          const SubGradDefinition& record) const {
    XmlWriter style = XmlWriter(document, &root).group("Style");
    style.text("NameKey", record.name);
    style.text("HemisphereType", wordFor(kTypes, record.subGradType));
    style.text("TickDirection", wordFor(kDirections, record.tickDirection));
    // Writes all three ticks, the extended one included, because the version written is above 2.0.
    for (const auto& [name, def] : kTickElements) {
        XmlWriter tick = style.group(name);
        if (tick.node()) style.check(writeTickDef(document, *tick.node(), record.*def));
    }
    // The scope is written only after a good baseline, and last, as `style` reads it last.
    if (style.node() && style.check(writeBaseline(document, *style.node(), record.baselineDef)))
        style.check(writeScopeDefinition(document, *style.node(), record.scope));
    return style.status();
}

// The order is the one `Reader::tick` follows. The pen goes straight into the tick's node, and a
// failure there ends the work before the labels.
long SubGradDefinitionFactory::writeTickDef(ORVENXMLDocument& document, _xmlNode& node,
                                            const SubGradTickDef& def) const {
    XmlWriter out(document, &node);
    out.flag("Enable", def.isEnabled());
    out.text("TickType", wordFor(kTickWords, def.getTickType()));
    out.text("HemisphereType", wordFor(kTypes, def.getHemiType()));
    out.number("TickInterval", def.getInterval());
    out.number("TickLength", def.getLength());
    if (!out.check(writePen(document, node, def.getPen()))) return out.status();
    for (const LABEL_SECTION section : {DEGREES, MINUTES, SECONDS}) {
        XmlWriter label = out.group(kLabelElements[section]);
        if (label.node()) out.check(writeLabelDef(document, *label.node(), def.getLabelDef(section)));
    }
    return out.status();
}

long SubGradDefinitionFactory::writeLabelDef(ORVENXMLDocument& document, _xmlNode& node,
                                             const SubGradLabelDef& def) const {
    XmlWriter out(document, &node);
    out.flag("Enable", def.isEnabled());
    out.text("LabelSection", wordFor(kSections, def.getLabelSection()));
    out.number("LabelInterval", def.getInterval());
    out.number("LabelOffset", def.getOffsetFromNeatline());
    out.flag("LeadingZeros", def.isLeadingZeros());
    // Only the font of the label's own section is written; "LabelSection" tells `labelDef` which
    // one to put it back into.
    if (out.check(writeFont(document, node, def.getFont(def.getLabelSection()))))
        out.check(writeLabelPos(document, node, def.getLabelPosition()));
    return out.status();
}

// `node` is the style's node here: unlike the tick and label writers, this one makes its own
// group.
long SubGradDefinitionFactory::writeBaseline(ORVENXMLDocument& document, _xmlNode& node,
                                             const SubGradBaselineDef& def) const {
    XmlWriter out = XmlWriter(document, &node).group("BaselineDefinition");
    out.flag("Enable", def.isEnabled());
    if (out.node()) out.check(writePen(document, *out.node(), def.getPen()));
    return out.status();
}
