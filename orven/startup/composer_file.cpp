/*
 * Writes the start-up settings to an XML document and reads them back. `save` puts the texts under
 * the root one after another and stores the document last. `read` opens a document and hands it to
 * a `Reader`, which fills the settings object through a reference. The `Reader` moves one
 * position, `last_`, on through the elements, so the order of its calls has to fit the order that
 * `save` writes. The version is read first, because it decides which older elements are asked for
 * and how the coordinate system is read.
 */
#include "orven/files/xml/cursor.h"
#include "orven/startup/composer_settings.h"

using namespace orven;

namespace {

constexpr char kRootName[] = "LayoutComposerStartupFile";
// The highest version that `readVersion` accepts: 2.0 passes, 2.1 gives `kBadStartupVersion`.
// `save` writes its version as a text of its own, so the two have to change together.
constexpr double kSupportedVersion = 2.0;
constexpr const char* kAlignmentNames[] = {"ChartAlignment1", "ChartAlignment2"};
constexpr const char* kNumberNames[] = {"X1", "Y1", "X2", "Y2"};

constexpr Word<bool> kFlagWords[] = {{"True", true}, {"False", false}};
constexpr Word<ORVENLayoutComposerXmlCmdLine::PaletteType> kPaletteWords[] = {
    {"XML", ORVENLayoutComposerXmlCmdLine::XML_PALETTE}, {"ORVEN", ORVENLayoutComposerXmlCmdLine::ORVEN_PALETTE}};

}  // namespace

// The order of the elements is the one `Reader` walks through. `mapDefFile_` is not among them,
// since `Reader` asks for "MapDefinitionFile" only below version 2.0.
long ORVENLayoutComposerXmlCmdLine::save(const ORVENUString& path) const {
    ORVENXMLDocument document;
    if (const long result = document.newDocument("1.0", kRootName)) return result;
    XmlWriter out(document, document.getRoot());
    out.text("VERSION", "2.0");
    out.text("RegistryKey", registryKey_);
    out.text("MapDefinitionFileKey", mapDefFileKey_);
    out.text("MapScale", mapScale_);

    XmlWriter system = out.group("CoordinateSystem");
    system.text("CoordinateSystemName", coordSysName_);
    system.text("Datum", datum_);
    system.text("Scaler", scaler_);
    for (size_t line = 0; line < alignment_.size(); ++line) {
        XmlWriter numbers = system.group(kAlignmentNames[line]);
        for (size_t i = 0; i < std::size(kNumberNames); ++i) numbers.text(kNumberNames[i], alignment_[line][i]);
    }

    out.text("NeatlineLongitudeLatitude", neatline_);
    document.setProperty(out.text("PALETTE", paletteFile_), "PALETTETYPE", wordFor(kPaletteWords, paletteType_));
    out.text("SplashScreen", wordFor(kFlagWords, splashScreen_));
    out.text("CurvedNeatline", wordFor(kFlagWords, curvedNeatline_));
    // With a status in `out` nothing is stored at `path`.
    return out.status() ? out.status() : document.saveDocument(path);
}

/// Fills the settings from one document. Here nearly every element has a status of its own for being absent.
class ORVENLayoutComposerXmlCmdLine::Reader {
public:
    Reader(const ORVENXMLDocument& document, ORVENLayoutComposerXmlCmdLine& settings)
        : document_(document), settings_(settings) {}

    long readFile() {
        if (const long result = readVersion()) return result;
        if (const long result = readKeys()) return result;

        // `readKeys` leaves `last_` on "MapDefinitionFileKey", so the scale is looked for from
        // there, wherever "RegistryKey" stood.
        if (!next("MapScale")) return status::kNoMapScale;
        long ignored = status::kOk;
        // The element has to be there, but its value is not judged: the parse status is dropped,
        // and `setScale` keeps the stored scale for 0 or less.
        settings_.setScale(text().parseDouble(ignored));

        if (!next("CoordinateSystem")) return status::kNoCoordinateSystem;
        // The children are walked with a pointer of their own, so `last_` stays on
        // "CoordinateSystem" and the neatline can still be found after a fault inside it.
        const long systemResult = readCoordSys(*last_);

        if (!next("NeatlineLongitudeLatitude")) return status::kMissing;
        settings_.neatline_ = text();
        if (const long result = readPaletteAndFlags()) return result;
        // Reached only when the rest was read; a failure in the neatline, palette or flags is
        // returned in place of this one.
        return systemResult;
    }

private:
    // A miss sets `last_` to null, so a caller has to return or put `last_` back before it
    // searches again.
    bool next(const char* name) { return (last_ = document_.getNextSibling(last_, name)); }

    ORVENUString text() const { return textOf(last_); }

    // Turns "NotSet" into an empty text, so a setting taken through here is unset by being empty.
    ORVENUString textOf(const _xmlNode* element) const {
        ORVENUString found;
        getIfSet(document_.getContents(element), found);
        return found;
    }

    long readVersion() {
        last_ = document_.getRoot();
        if (!last_) return status::kNoStartupRoot;
        if (document_.getName(last_) != kRootName) return status::kWrongStartupRoot;
        if (!next("VERSION")) return status::kNoStartupVersion;
        long result = status::kOk;
        version_ = text().parseDouble(result);
        // A version that can't be parsed and one that is too new give the same status.
        return result || version_ > kSupportedVersion ? status::kBadStartupVersion : status::kOk;
    }

    /// These follow the version in any order.
    long readKeys() {
        // Each key is searched for from the version again; going on from the key before would make
        // their order matter.
        const _xmlNode* version = last_;
        const auto readKey = [&](const char* name, ORVENUString& setting) {
            last_ = version;
            if (next(name)) setting = text();
            return last_ != nullptr;
        };
        if (!readKey("RegistryKey", settings_.registryKey_)) return status::kNoRegistryKey;
        if (version_ < 2.0 && !readKey("MapDefinitionFile", settings_.mapDefFile_)) return status::kNoMapDefinitionFile;
        return readKey("MapDefinitionFileKey", settings_.mapDefFileKey_) ? status::kOk : status::kNoMapDefinitionKey;
    }

    // Version 1.0 has one "MapDefinitionString", from which datum and scaler are derived. Any
    // other accepted version, 1.5 as well as 2.0, has to name the system, the datum and the
    // scaler. The first failure ends the chain, and the alignment is then not read.
    long readCoordSys(const _xmlNode& system) {
        const _xmlNode* element = nullptr;
        const auto readRequired = [&](const char* name, ORVENUString& setting) {
            element = document_.getFirstChild(&system, name);
            if (!element) return status::kMissing;
            setting = textOf(element);
            // The raw contents are compared here, because `textOf` has already made "NotSet"
            // empty. The setting is stored before the test and so changes even when this fails.
            return document_.getContents(element) == kNotSet ? status::kNoFirstField : status::kOk;
        };
        const bool isFirstVersion = version_ == 1.0;
        long result =
            readRequired(isFirstVersion ? "MapDefinitionString" : "CoordinateSystemName", settings_.coordSysName_);
        if (!result) result = isFirstVersion ? deriveDatumAndScaler() : readRequired("Datum", settings_.datum_);
        if (!result && !isFirstVersion) result = readRequired("Scaler", settings_.scaler_);
        // `element` is now the last child that was found, "Scaler" or "MapDefinitionString", and
        // the alignment lines are looked for after it. It can't be null here, as a miss sets
        // `result`.
        return result ? result : readAlignment(XmlReader::after(document_, *element, status::kMissing));
    }

    /// A map definition names its ellipsoid in its second field.
    long deriveDatumAndScaler() {
        const ORVENUString& definition = settings_.coordSysName_;
        // For "A,B,C" the comma is at 1, `rest` is "B,C" and the ellipsoid is built from "B". For
        // "A,B" the second search finds nothing and `substr` takes all of `rest`. A definition
        // without a comma, or with one at the start, has no first field.
        const size_t comma = definition.find(",");
        if (comma == 0 || comma == ORVENUString::npos) return status::kNoFirstField;
        const ORVENUString rest = definition.substr(comma + 1);

        long result = status::kOk;
        settings_.datum_ = ORVENEllipsoid(rest.substr(0, rest.find(","))).getDatumTx().toString(result);
        return result ? result : ORVENScaler(ORVEN::CHART_ALIGNED).getScalerStr(settings_.scaler_);
    }

    // A number that isn't found leaves the stored text of its place as it was. The indexes run
    // over the name tables, whose sizes, 2 and 4, have to match those of `alignment_`.
    long readAlignment(XmlReader in) {
        for (size_t line = 0; line < std::size(kAlignmentNames); ++line) {
            XmlReader numbers = in.enter(kAlignmentNames[line]);
            for (size_t i = 0; i < std::size(kNumberNames); ++i) {
                if (const _xmlNode* number = numbers.required(kNumberNames[i]))
                    settings_.alignment_[line][i] = textOf(number);
            }
            in.check(numbers.status());
        }
        return in.status();
    }

    long readPaletteAndFlags() {
        ORVENUString type;
        if (!next("PALETTE") || !document_.getProperty(last_, "PALETTETYPE", type)) return status::kMissing;
        settings_.paletteType_ = valueOf(kPaletteWords, type);
        settings_.paletteFile_ = text();

        if (!next("SplashScreen")) return status::kNoSplashScreen;
        settings_.splashScreen_ = valueOf(kFlagWords, text());

        // Set before the version is tested, so files below 2.0 come out curved, although a new
        // settings object starts with false.
        settings_.curvedNeatline_ = true;
        if (version_ < 2.0) return status::kOk;
        if (!next("CurvedNeatline")) return status::kNoCurvedNeatline;
        settings_.curvedNeatline_ = valueOf(kFlagWords, text());
        return status::kOk;
    }

    const ORVENXMLDocument& document_;
    ORVENLayoutComposerXmlCmdLine& settings_;
    const _xmlNode* last_ = nullptr;
    double version_ = 0.0;
};

// A document that can't be opened or parsed gives its own status and leaves the settings as they
// were.
long ORVENLayoutComposerXmlCmdLine::read(const ORVENUString& path) {
    const ORVENXMLDocument document(path);
    return document.isOk() ? Reader(document, *this).readFile() : document.getStatus();
}
