/*
 * Keeps a catalogue of scale-bar definitions, fills it from a file, writes it back as XML and
 * turns single records into bars. Loading tries the XML form first and falls back to the legacy
 * text, whose definitions are converted to the same record type. A bar is built from such a
 * record, either found by key or filled from loose arguments, together with a placing that says
 * where and at what scale it stands. The label symbols read from a file become the factory's local
 * settings, which go into the bars built later and into the next file written.
 */
#include "orven/scalebar/definitions/xml_factory.h"

#include "orven/model/ll_formatter.h"
#include "orven/platform/files/file.h"
#include "orven/scalebar/definitions/words.h"

using namespace orven;
using namespace orven::scalebar_words;

namespace {

constexpr char kRootName[] = "ZEM_SCALEBAR_DEFINITION_FILE";
// Compared with fileVersion_ when a scope is read: a file of version 1.9 passes 0.0 to
// readScopeDefinition, one of 2.0 or 2.2 passes 1.0.
constexpr double kFirstVersionWithNewScope = 2.0;

// One STYLE element can hold two pens, so each is written and looked up under its own element
// name.
const ORVENUString kHorizontalLinePen = "HORIZONTALLINEPEN", kDicingPen = "DICINGPEN";

}  // namespace

// Both forms share the legacy factory's extension, so the constructor has to tell them apart by
// content, not by file name.
const ORVENUString& ORVENScaleBarXMLDefinitionFactory::getFileExtension() {
    return ORVENScaleBarDefinitionFactory::getFileExtension();
}

const ORVENUString& ORVENScaleBarXMLDefinitionFactory::getFileDialogFilterString() {
    return ORVENScaleBarDefinitionFactory::getFileDialogFilterString();
}

ORVENScaleBarXMLDefinitionFactory::ORVENScaleBarXMLDefinitionFactory(const ORVENUString& path, bool& isReadOnly) {
    // A file that someone else holds is still read.
    setStatus(llFormatter::checkFile(path, open_mode::kRead | open_mode::kShareExclusive));
    if (const long result = llFormatter::checkFileRead(path)) {
        setStatus(result);
        return;
    }
    // Any result but kOk leads on to the legacy reader. A file whose later definitions could not
    // be read still gives kOk, so it isn't read a second time as text; the caller learns of the
    // failure from the status.
    if (readFormat(path) == status::kOk) return;

    const ORVENScaleBarDefinitionFactory legacy(path, isReadOnly);
    // A legacy failure doesn't end the loading: the definitions in the legacy list are still
    // converted below.
    if (legacy.isNotOk()) setStatus(legacy.getStatus());
    OwningList<ScaleBarXmlDefinition> converted;
    // Shared by all the conversions, so a member that the conversion doesn't assign would carry
    // over from the definition before; each catalogue entry is a copy made after its conversion.
    ScaleBarXmlDefinition record;
    for (const ScaleBarDefinition* definition : legacy.getDefinitionList()) {
        defToXmlDef(*definition, record);
        converted.add(std::make_unique<ScaleBarXmlDefinition>(record));
    }
    definitions_.putAll(std::move(converted));
}

long ORVENScaleBarXMLDefinitionFactory::getAvailableDescriptions(ORVENArray<const ORVENUString*>& descriptions) const {
    descriptions.clear();
    for (const ScaleBarXmlDefinition* record : definitions_)
        descriptions.push_back(new ORVENUString(record->description));
    return status::kOk;
}

ORVENType<ScaleBarXmlDefinition> ORVENScaleBarXMLDefinitionFactory::getScaleBarDefinition(const ORVENUString& key,
                                                                                          long& status) const {
    const ScaleBarXmlDefinition* record = definitions_.find(key);
    status = record ? status::kOk : status::kKeyNotFound;
    return record ? std::make_unique<ScaleBarXmlDefinition>(*record) : nullptr;
}

long ORVENScaleBarXMLDefinitionFactory::build(const ScaleBarXmlDefinition& record, const BarPlacing& placing,
                                              ORVENSpoTType<ORVENScaleBar>& bar) const {
    const long result = buildScaleBar(record, kindOf(record), placing, bar);
    // Tests the bar and not the result, because a build that fails may leave no bar to give the
    // settings to.
    if (bar) bar->setLocalSettings(getLocalSettings());
    return result;
}

long ORVENScaleBarXMLDefinitionFactory::getScaleBarDefinition(const ORVENUString& key, ORVENSpatialDataSet& dataSet,
                                                              const Point& origin, const double& displayScale,
                                                              const ORVENCover* cover, const double& scalingLatitude,
                                                              ORVENSpoTType<ORVENScaleBar>& bar) const {
    return withRecord(key, [&](const ScaleBarXmlDefinition& record) {
        // BarPlacing is filled by position: display scale, cover, map scale, then scaling
        // latitude. Three of these are doubles, so swapping two of them would still compile.
        return build(record, {dataSet, origin, displayScale, cover, 1.0, scalingLatitude, getLocalSettings()}, bar);
    });
}

long ORVENScaleBarXMLDefinitionFactory::getScaleBarDefinition(const ORVENUString& key, ORVENSpatialDataSet& dataSet,
                                                              const Point& origin, const double& scalingLatitude,
                                                              ORVENSpoTType<ORVENScaleBar>& bar) const {
    return withRecord(key, [&](const ScaleBarXmlDefinition& record) {
        // The scales trade places with the overload above: the display scale is fixed at 1 and the
        // map scale comes from the data set. The null cover leaves the choice of cover to the
        // builder.
        return build(record, {dataSet, origin, 1.0, nullptr, dataSet.getScale(), scalingLatitude, getLocalSettings()},
                     bar);
    });
}

long ORVENScaleBarXMLDefinitionFactory::getScaleBarDefinition(
    ORVENSpatialDataSet& dataSet, const ORVENScaleBar::ScaleBarType& type, const ORVENScaleBarLabel& topCaption,
    const ORVENScaleBarLabel& bottomCaption, const ORVENScaleBarSection& major, const ORVENScaleBarSection& minor,
    const ORVENScaleBarUnits& units, const ORVENGeogBorderStyleScope& scope, const ORVENUString& topLatitudeLabel,
    const ORVENUString& bottomLatitudeLabel, const ORVENPen& pen, const ORVENScaleBar::Placement&,
    const ORVENScaleBar::Placement& scaleInCaption, const ORVENScaleBarRegular::Pattern& pattern, bool,
    bool appendUnits, bool leftOfOrigin, bool minorPosition, const double& width, const double& labelYOffset,
    const double& displayScale, const double& mapScale, const ORVENCover* cover, const double& lengthLongTick,
    const double& lengthShortTick, const double& scalingLatitude, const double& scalingLatitudeTop,
    const double& scalingLatitudeBottom, const double& angle, const ORVENPen& dicingPen, const Point& origin,
    ORVENSpoTType<ORVENScaleBar>& bar) {
    // A temporary record lets loose arguments take the same way to a bar as a catalogue entry. It
    // isn't added to the catalogue, and members without an argument here, such as the key and the
    // label side, keep their defaults.
    ScaleBarXmlDefinition record;
    record.scaleBarType = type;
    record.topCaption = topCaption;
    record.bottomCaption = bottomCaption;
    record.major = major;
    record.minor = minor;
    record.scaleBarUnits = units;
    record.scope = scope;
    record.topLatitudeLabel = topLatitudeLabel;
    record.bottomLatitudeLabel = bottomLatitudeLabel;
    record.pen = pen;
    record.scaleInCaption = scaleInCaption;
    record.pattern = pattern;
    record.appendUnits = appendUnits;
    record.leftOfOrigin = leftOfOrigin;
    record.minorPosition = minorPosition;
    record.width = width;
    record.labelYOffset = labelYOffset;
    record.lengthLongTick = lengthLongTick;
    record.lengthShortTick = lengthShortTick;
    record.scalingLatitudeTop = scalingLatitudeTop;
    record.scalingLatitudeBottom = scalingLatitudeBottom;
    record.angle = angle;
    record.dicingPen = dicingPen;
    const BarPlacing placing{dataSet, origin, displayScale, cover, mapScale, scalingLatitude, getLocalSettings()};
    return buildScaleBar(record, kindOf(record), placing, bar);
}

long ORVENScaleBarXMLDefinitionFactory::writeScaleBarDefinitionFile(const ORVENUString& path) const {
    ORVENXMLDocument document;
    if (const long result = document.newDocument("1.0", kRootName, "ScaleBar")) return result;
    XmlWriter out(document, document.getRoot());
    // Has to stay within supportedVersion_, or readFormat would refuse the files written here. It
    // also has to come before the local settings, since reading starts from the "Version" element
    // to find them.
    out.text("Version", "2.2");
    if (!out.check(writeLocalSettings(document, *out.node()))) return out.status();
    for (const ScaleBarXmlDefinition* record : definitions_) {
        // Everything is gathered in memory first, so one definition that fails ends the writing
        // before the file at the path is touched.
        if (const long result = writeScaleBarXmlDefinition(document, *out.node(), *record)) return result;
    }
    // The trial creates a missing file, so it waits until there is something to put into it.
    return saveAfterTrialOpen(path, [&] { return document.saveDocument(path); });
}

long ORVENScaleBarXMLDefinitionFactory::writeScaleBarXmlDefinition(ORVENXMLDocument& document, _xmlNode& parent,
                                                                   const ScaleBarXmlDefinition& record) const {
    XmlWriter out = XmlWriter(document, &parent, status::kFailed).group("STYLE");
    out.text("KEY", record.key);
    out.text("SCALEBARTYPE", wordFor(kTypes, record.scaleBarType));
    out.text("DESCRIPTION", record.description);
    // The node is dereferenced next, so a group or text that could not be added has to end the
    // method here.
    if (out.status()) return out.status();

    _xmlNode& style = *out.node();
    // The argument of each check is evaluated whatever happened before, so a group that fails
    // doesn't stop the following ones from being tried; the status returned at the end tells of
    // it.
    out.check(record.writeCaptionDef(document, style, record.topCaption));
    out.check(record.writeCaptionDef(document, style, record.bottomCaption));
    out.check(record.writeSectionDef(document, style, record.major));
    out.check(record.writeSectionDef(document, style, record.minor));
    out.check(record.writeUnitsDef(document, style, record.scaleBarUnits));
    out.check(writeScopeDefinition(document, style, record.scope));
    // From here on readScaleBarXmlDefinition asks for the elements in this same order, so a new or
    // moved element needs the same place in both methods.
    out.number("LABELYOFFSET", record.labelYOffset);
    out.number("WIDTH", record.width);
    out.number("ANGLE", record.angle);
    out.flag("APPENDUNITS", record.appendUnits);
    out.text("SCALEINCAPTION", wordFor(kScaleInCaption, record.scaleInCaption));
    out.text("LABELSIDE", wordFor(kLabelSides, record.labelSide));
    out.check(writePen(document, style, record.pen, &kHorizontalLinePen));

    // What belongs to the other type is not written: a regular record's scaling latitudes and
    // latitude labels, or a sliding record's ticks and dicing, don't survive a save and a reload.
    switch (record.scaleBarType) {
        case ORVENScaleBar::REGULAR:
            out.check(writePen(document, style, record.dicingPen, &kDicingPen));
            out.number("LENGTHLONGTICK", record.lengthLongTick);
            out.number("LENGTHSHORTTICK", record.lengthShortTick);
            out.flag("LEFTOFORIGIN", record.leftOfOrigin);
            out.text("MINORPOSITION", wordFor(kMinorPositions, record.minorPosition));
            out.text("DICINGPATTERN", wordFor(kPatterns, record.pattern));
            return out.status();
        case ORVENScaleBar::SLIDING:
            out.number("SCALINGLATITUDEBOTTOM", record.scalingLatitudeBottom);
            out.number("SCALINGLATITUDETOP", record.scalingLatitudeTop);
            out.text("TOPLATITUDELABEL", record.topLatitudeLabel);
            out.text("BOTTOMLATITUDELABEL", record.bottomLatitudeLabel);
            return out.status();
    }
    // Reached for a type value outside the two cases. The common elements are in the document by
    // then, but the caller gives up before saving.
    return status::kNotRegularOrSliding;
}

long ORVENScaleBarXMLDefinitionFactory::readFormat(const ORVENUString& path) {
    ORVENXMLDocument document(path);
    // Returns without touching the status, unlike the refusals below: a file that is not XML may
    // well be a legacy one, and that is no failure of the factory.
    if (document.isNotOk()) return status::kDefinitionFileNotRead;
    const auto refuse = [&](long result) {
        setStatus(result);
        return result;
    };
    _xmlNode* root = document.getRoot();
    if (!root || document.getName(root) != kRootName) return refuse(status::kWrongRoot);

    double version = 0.0;
    XmlReader head(document, root, status::kBadVersion);
    // With a supported version of 2.2, a file of 2.2 or 2.0 is read and one of 2.3 is refused, as
    // is one without a readable number.
    if (!head.number("Version", version) || version > supportedVersion_) return refuse(status::kBadVersion);
    // Has to be set before the first definition is read, because the reading of its scope depends
    // on it.
    fileVersion_ = version;
    CGlobalLabelDef symbols;
    // The dereference relies on the check above, which has already found a "Version" element under
    // the root. The settings are replaced before any STYLE is looked for, so they change even when
    // the file turns out to hold none.
    readLocalSettings(document, *document.getFirstChild(root, "Version"), symbols);
    setLocalSettings(symbols);

    XmlReader in(document, root, status::kBadVersion);
    _xmlNode* style = in.required("STYLE");
    if (!style) return refuse(status::kBadVersion);
    OwningList<ScaleBarXmlDefinition> records;
    // Lives across the loop on purpose of the format's carry-over: if the first STYLE gives a
    // WIDTH of 50 and the second has none, the second gets 50 too.
    ScaleBarXmlDefinition record;
    for (; style; style = in.optional("STYLE")) {
        if (const long result = readScaleBarXmlDefinition(document, *style, record)) {
            setStatus(result);
            // With three definitions of which the second is broken, the first is kept, the third
            // is not looked at, and the method still returns kOk with the failure in the status.
            break;
        }
        records.add(std::make_unique<ScaleBarXmlDefinition>(record));
    }
    definitions_.putAll(std::move(records));
    return status::kOk;
}

long ORVENScaleBarXMLDefinitionFactory::readScaleBarXmlDefinition(ORVENXMLDocument& document, _xmlNode& style,
                                                                  ScaleBarXmlDefinition& record) {
    _xmlNode* description = document.getFirstChild(&style, "DESCRIPTION");
    const _xmlNode *key = document.getFirstChild(&style, "KEY"), *type = document.getFirstChild(&style, "SCALEBARTYPE");
    // Checked before anything is assigned, so a STYLE without one of the three leaves the record
    // as it was.
    if (!key || !type || !description) return status::kFailed;
    record.key = document.getContents(key);
    // A text that is in neither entry gives REGULAR, the last of the table, so an unknown type is
    // no error.
    record.scaleBarType = valueOf(kTypes, document.getContents(type));
    record.description = document.getContents(description);

    // A group that can't be read leaves what it did read, and the definition goes on.
    record.readCaptionDef(document, style, record.topCaption);
    record.readCaptionDef(document, style, record.bottomCaption);
    record.readSectionDef(document, style, "MAJORSCALEBARDEF", record.major);
    record.readSectionDef(document, style, "MINORSCALEBARDEF", record.minor);
    record.readUnitsDef(document, style, record.scaleBarUnits);
    readScopeDefinition(document, style, record.scope, fileVersion_ >= kFirstVersionWithNewScope ? 1.0 : 0.0);

    // Starts behind DESCRIPTION, so the elements read through this reader are expected after it.
    XmlReader in = XmlReader::after(document, *description, status::kFailed);
    in.number("LABELYOFFSET", record.labelYOffset);
    in.number("WIDTH", record.width);
    in.number("ANGLE", record.angle);
    in.flag("APPENDUNITS", record.appendUnits);
    in.word("SCALEINCAPTION", kScaleInCaption, record.scaleInCaption);
    in.word("LABELSIDE", kLabelSides, record.labelSide);
    // The line pen is the one element required here. Without it the record is left partly filled,
    // and readFormat drops it instead of adding it.
    if (!in.required(kHorizontalLinePen.utf8().c_str())) return in.status();

    // Without a dicing pen of its own, a regular bar dices with the pen of its lines.
    ORVENPen pen = record.pen;
    readPen(document, style, pen, &kHorizontalLinePen);
    record.pen = pen;
    if (record.scaleBarType == ORVENScaleBar::REGULAR) {
        // Reads over the same variable, which still holds the line pen; record.pen therefore has
        // to be assigned before this call.
        readPen(document, style, pen, &kDicingPen);
        record.dicingPen = pen;
        in.number("LENGTHLONGTICK", record.lengthLongTick);
        in.number("LENGTHSHORTTICK", record.lengthShortTick);
        in.flag("LEFTOFORIGIN", record.leftOfOrigin);
        in.word("MINORPOSITION", kMinorPositions, record.minorPosition);
        in.word("DICINGPATTERN", kPatterns, record.pattern);
    } else {
        // The tick lengths, the dicing pen and the other members of a regular bar are left alone
        // here, so they may still hold values of an earlier regular definition.
        in.number("SCALINGLATITUDEBOTTOM", record.scalingLatitudeBottom);
        in.number("SCALINGLATITUDETOP", record.scalingLatitudeTop);
        in.text("TOPLATITUDELABEL", record.topLatitudeLabel);
        in.text("BOTTOMLATITUDELABEL", record.bottomLatitudeLabel);
    }
    return in.status();
}
