/*
 * Loads a set of border definitions from an XML file and saves it to one. open checks the root
 * name, version and local settings before it reads the styles one by one;
 * writeBorderDefinitionFile builds the document in the same order. The content of a style passes
 * through border_xml::style in both directions, with an ElementReader or an ElementWriter as its
 * argument, so the two classes must keep matching members. The first failure sticks: a reader
 * hands its status down to child readers but not back up, while the writers of one document share
 * a single status.
 */
#include "orven/files/border_factory.h"
#include "orven/files/coordinate_text.h"
#include "orven/files/xml/border_elements.h"
#include "orven/model/ll_formatter.h"
#include "orven/platform/files/file.h"

using namespace orven;

namespace {

constexpr char kRootName[] = "ORVEN_Geographic_Border_Definition_file";
// Higher versions are refused. The version text in writeBorderDefinitionFile must not go above
// this, or open would refuse the files written here.
constexpr double kSupportedVersion = 2.1;
constexpr double kFirstVersionWithNewScope = 2.0;

/// Both kinds of ticking line have their centre under this name.
constexpr char kCentreLine[] = "CentreLatitude";
constexpr char kTickingLine[] = "TickLines";

constexpr Word<ORVENGeogBorderStyle::STYLE_TYPE> kKinds[] = {{"STANDARD", ORVENGeogBorderStyle::STANDARD},
                                                             {"STRIP", ORVENGeogBorderStyle::STRIP},
                                                             {"ARCTIC", ORVENGeogBorderStyle::ARCTIC}};

/// Calls `use` with a new record of the kind's own class.
template <class Use>
long withNewRecord(ORVENGeogBorderStyle::STYLE_TYPE kind, Use use) {
    switch (kind) {
        case ORVENGeogBorderStyle::STANDARD: return use(ORVENStdBorderDefinition());
        case ORVENGeogBorderStyle::STRIP: return use(ORVENStripBorderDefinition());
        case ORVENGeogBorderStyle::ARCTIC: return use(ORVENArcticBorderDefinition());
    }
    return status::kFailed;
}

}  // namespace

/// The `Io` of border_elements.h that reads. Plain values are looked for each after the one before; groups, pens, fonts
/// and positions anywhere in the element. A copy has its own place and status.
class ORVENBorderDefinitionFactory::ElementReader {
public:
    struct File {
        const ORVENBorderDefinitionFactory& factory;
        ORVENXMLDocument& document;
        double version;
    };

    static long readStyle(const File& file, _xmlNode& element, OwningList<ORVENBorderDefinition>& records) {
        XmlReader in(file.document, &element, status::kBadStyleContent);
        ORVENUString key, kindWord;
        if (!in.text("NameKey", key) || !in.text("StyleType", kindWord)) return in.status();
        const auto kind = valueOf(kKinds, kindWord);
        // The last entry of kKinds catches unlisted words, so "POLAR" would come out as ARCTIC.
        // Turning the kind back into its word shows the difference, and the style is refused.
        if (kindWord != wordFor(kKinds, kind)) return status::kBadStyleContent;

        return withNewRecord(kind, [&]<class Record>(Record record) {
            record.key = key;
            // This reader starts anew at the first child, not behind StyleType where in stands.
            const long result = border_xml::style(ElementReader(file, &element, status::kOk), record);
            if (!result) records.add(std::make_unique<Record>(std::move(record)));
            return result;
        });
    }

    static long contentFault(long) { return status::kBadStyleContent; }
    long status() const { return in_.status(); }
    void check(long result) { in_.check(result); }

    /// From now on every value is looked for from the present place.
    void inAnyOrder() { keepsPlace_ = true; }
    // Looks from the start of the element and does not move the place. A missing child gives a
    // reader that has already failed, with kFailed or with the earlier failure of this one.
    ElementReader child(const char* name) const {
        return ElementReader(file_, file_.document.getFirstChild(element_, name), status());
    }
    // Moves the place, so repeated calls go through groups of the same name. When none is left,
    // this reader fails too, not only the one returned.
    ElementReader nextChild(const char* name) {
        _xmlNode* found = in_.required(name);
        return ElementReader(file_, found, status());
    }

    // The value goes in as the default and comes back unchanged when the read fails, since
    // XmlReader stores only what it could read. number and word work the same way.
    bool flag(const char* name, bool value) {
        lookUp([&](XmlReader& in) { in.flag(name, value); });
        return value;
    }
    template <class Number>
    Number number(const char* name, Number value) {
        lookUp([&](XmlReader& in) { in.number(name, value); });
        return value;
    }
    // The element must be there, but its text need not be a number: the parser's failure lands in
    // the local result, so the default is kept and the reader goes on.
    long laxNumber(const char* name, long value) {
        lookUp([&](XmlReader& in) {
            ORVENUString found;
            long result = status::kOk;
            const long parsed = in.text(name, found) ? found.parseLong(result) : value;
            if (!result) value = parsed;
        });
        return value;
    }
    template <class Value, size_t Count>
    Value word(const char* name, const Word<Value> (&words)[Count], Value value) {
        lookUp([&](XmlReader& in) { in.word(name, words, value); });
        return value;
    }
    ORVENFont2 font(const ORVENUString& name, ORVENFont2 value) {
        // A null element always comes with a failed status, so this test also guards the
        // dereference. position and pen rely on the same.
        if (!status()) check(file_.factory.readFont(file_.document, *element_, value, &name));
        return value;
    }
    CLabelPosAttr position(CLabelPosAttr value) {
        if (!status()) check(file_.factory.readLabelPos(file_.document, *element_, value));
        return value;
    }

    // The failures of these two don't stick.

    long pen(ORVENPen& value) { return status() ? status() : file_.factory.readPen(file_.document, *element_, value); }
    long scope(ORVENGeogBorderStyleScope& value) {
        // Version 1.9 gives layout 0.0; 2.0 and 2.1 give 1.0.
        const double layout = file_.version >= kFirstVersionWithNewScope ? 1.0 : 0.0;
        return file_.factory.readScopeDefinition(file_.document, *element_, value, layout);
    }

    // Takes every centre line, since the writer puts an empty one before the real one. They must
    // all stand ahead of the tick lines, because the second loop starts behind the last one found.
    // Neither kind has to be present.
    void tickingLines(ORVENGeogBorderTickingLineDef& def) {
        while (const _xmlNode* centre = in_.optional(kCentreLine)) def.setCentreLine(xmlElementText(*centre));
        while (const _xmlNode* line = in_.optional(kTickingLine)) def.appendLine(xmlElementText(*line));
    }

private:
    ElementReader(const File& file, _xmlNode* element, long statusSoFar)
        : file_(file), element_(element), in_(file.document, element, status::kFailed) {
        // The earlier failure goes in first, so that the kFailed of a missing element does not
        // hide it.
        check(statusSoFar);
        if (!element) check(status::kFailed);
    }

    template <class Read>
    void lookUp(Read read) {
        // With keepsPlace_ the copy does the reading and is thrown away, so in_ takes over its
        // failure but not its place. Otherwise in_ reads itself, and the status of the copy adds
        // nothing new.
        XmlReader scout = in_;
        read(keepsPlace_ ? scout : in_);
        check(scout.status());
    }

    const File& file_;
    _xmlNode* element_;
    XmlReader in_;
    bool keepsPlace_ = false;
};

/// The `Io` of border_elements.h that writes.
class ORVENBorderDefinitionFactory::ElementWriter {
public:
    ElementWriter(const ORVENBorderDefinitionFactory& factory, ORVENXMLDocument& document, XmlWriter out)
        : factory_(factory), document_(document), out_(std::move(out)) {}

    /// A record that is not of its kind's class is refused: the file could not be read again.
    long writeStyle(const ORVENBorderDefinition& original) {
        ElementWriter style = child("Style");
        style.out_.text("NameKey", original.key);
        style.word("StyleType", kKinds, original.styleType);
        // styleType chooses the class and the cast then tests it: a record marked STRIP that is
        // not an ORVENStripBorderDefinition fails. The content is written from a copy, so the
        // stored record stays as it was.
        return withNewRecord(original.styleType, [&]<class Record>(Record copy) {
            const auto* ofThatClass = dynamic_cast<const Record*>(&original);
            if (!ofThatClass) return status::kFailed;
            copy = *ofThatClass;
            return border_xml::style(style, copy);
        });
    }

    static long contentFault(long result) { return result; }
    long status() const { return out_.status(); }
    void check(long result) { out_.check(result); }

    void inAnyOrder() {}
    ElementWriter child(const char* name) { return {factory_, document_, out_.group(name)}; }
    ElementWriter nextChild(const char* name) { return child(name); }

    // Hands the value back unchanged, so code shared with the reader can store the result in both
    // directions.
    bool flag(const char* name, bool value) {
        out_.flag(name, value);
        return value;
    }
    template <class Number>
    Number number(const char* name, Number value) {
        out_.number(name, value);
        return value;
    }
    long laxNumber(const char* name, long value) { return number(name, value); }
    template <class Value, size_t Count>
    Value word(const char* name, const Word<Value> (&words)[Count], Value value) {
        out_.text(name, wordFor(words, value));
        return value;
    }
    ORVENFont2 font(const ORVENUString& name, ORVENFont2 value) {
        // node() is null when the group could not be added, but then the status has failed as well
        // and nothing is dereferenced.
        if (!status()) check(factory_.writeFont(document_, *out_.node(), value, &name));
        return value;
    }
    CLabelPosAttr position(CLabelPosAttr value) {
        if (!status()) check(factory_.writeLabelPos(document_, *out_.node(), value));
        return value;
    }
    long pen(const ORVENPen& value) {
        if (!status()) check(factory_.writePen(document_, *out_.node(), value));
        return status();
    }
    long scope(const ORVENGeogBorderStyleScope& value) {
        if (!status()) check(factory_.writeScopeDefinition(document_, *out_.node(), value));
        return status();
    }

    void tickingLines(const ORVENGeogBorderTickingLineDef& def) {
        // Stored files all begin the group with an empty centre line.
        out_.text(kCentreLine, {});
        out_.text(kCentreLine, portableCoordinate(def.getCentreLine()));
        for (const ORVENUString* line : def.getLineList()) out_.text(kTickingLine, portableCoordinate(*line));
    }

private:
    const ORVENBorderDefinitionFactory& factory_;
    ORVENXMLDocument& document_;
    XmlWriter out_;
};

const long ORVENBorderDefinitionFactory::open(const ORVENUString& path) {
    if (const long result = llFormatter::checkFile(path, open_mode::kRead | open_mode::kShareExclusive)) return result;
    ORVENXMLDocument document(path);
    if (document.isNotOk()) return document.getStatus();
    _xmlNode* root = document.getRoot();
    if (!root) return status::kFailed;
    if (document.getName(root) != kRootName) return status::kWrongRoot;

    double version = 0.0;
    // This reader is a temporary, so the search for Style below starts again at the first child. A
    // missing Version, one that is no number and one that is too high all give the same status.
    if (!XmlReader(document, root, status::kBadVersion).number("Version", version) || version > kSupportedVersion)
        return status::kBadVersion;

    CGlobalLabelDef symbols = getLocalSettings();
    const long symbolsResult = readLocalSettings(document, *root, symbols);
    setLocalSettings(symbols);
    if (symbolsResult) return symbolsResult;

    const ElementReader::File file{*this, document, version};
    OwningList<ORVENBorderDefinition> records;
    XmlReader in(document, root, status::kBadVersion);
    // At least one Style is required; running out of them later is no failure. A failed record
    // makes in fail, and optional then returns null, which ends the loop.
    for (_xmlNode* style = in.required("Style"); style; style = in.optional("Style")) {
        in.check(ElementReader::readStyle(file, *style, records));
    }
    // Also reached after a failure: the records read before it are kept, and the caller gets the
    // status.
    definitions_.putAll(std::move(records));
    return in.status();
}

const long ORVENBorderDefinitionFactory::writeBorderDefinitionFile(const ORVENUString& path) {
    ORVENXMLDocument document;
    if (const long result = document.newDocument("1.0", kRootName, "Geographic Border")) return result;
    XmlWriter out(document, document.getRoot(), status::kFailed);
    out.text("Version", "2.1");
    if (!out.check(writeLocalSettings(document, *out.node()))) return out.status();

    ElementWriter root(*this, document, out);
    for (const ORVENBorderDefinition* record : definitions_) {
        // Returns before saveAfterTrialOpen, so a record that fails leaves the file at path
        // untouched.
        if (const long result = root.writeStyle(*record)) {
            setStatus(result);
            return result;
        }
    }
    // The trial creates a missing file, so it waits until there is something to put into it.
    return saveAfterTrialOpen(path, [&] { return document.saveDocument(path); });
}
