/*
 * Loads a text file of scale-bar definitions into the catalogue, writes the catalogue back, and
 * turns a definition into a bar. Reading splits the text into records and appends them to the list
 * inherited from the catalogue, which the lookups and the writer then use. The encoding found on
 * reading is kept for writing. Each overload that makes a bar ends in `build`, which converts the
 * legacy record and leaves the construction to `buildScaleBar`.
 */
#include "orven/scalebar/definitions/legacy_factory.h"

#include "orven/model/ll_formatter.h"
#include "orven/platform/files/file.h"
#include "orven/scalebar/definitions/legacy_text.h"

using namespace orven;

namespace {

// Compared with the whole first word of a file and written unchanged at the head of a new one, so
// a changed signature would make existing files fail with `kNotAScaleBarFile`.
constexpr char kSignature[] = "[ZEM_SCALEBAR_DEFINITION_FILE_V1]";

}  // namespace

const ORVENUString& ORVENScaleBarDefinitionFactory::getFileExtension() {
    // Without a dot; the pattern in the dialog filter has to name the same extension.
    static const ORVENUString extension = "ssd";
    return extension;
}

const ORVENUString& ORVENScaleBarDefinitionFactory::getFileDialogFilterString() {
    static const ORVENUString filter = "Scale Bar Style Files (*.ssd)|*.ssd||";
    return filter;
}

ORVENScaleBarDefinitionFactory::ORVENScaleBarDefinitionFactory(const ORVENUString& path, bool& isReadOnly) {
    // When this check fails, `read` doesn't run and `isReadOnly` keeps the caller's value.
    const long opened = llFormatter::checkFileRead(path);
    setStatus(opened ? opened : read(path, isReadOnly));
}

long ORVENScaleBarDefinitionFactory::read(const ORVENUString& path, bool& isReadOnly) {
    std::string bytes;
    if (readFile(path, bytes)) return status::kDefinitionFileNotRead;
    // Set before the signature is looked at, so a file that is then rejected still reports whether
    // it can be written.
    isReadOnly = !canReadAndWrite(path);
    LegacyText in(bytes);
    if (in.firstWord() != kSignature) return status::kNotAScaleBarFile;
    // Taken only once the signature matches; a rejected file leaves the encoding at UTF-8.
    encoding_ = in.encoding();

    // Records gather here first, so that the catalogue changes only after the outcome of the whole
    // file is known.
    OwningList<ScaleBarDefinition> records;
    ScaleBarDefinition record;
    long result = status::kOk;
    // Stops at the first failure or when no line with a key is left. If the third of three
    // definitions is cut off, two are kept; if it has a bad value, none is.
    while (!result && ScaleBarDefinition::passToNextDefinition(in)) {
        result = record.readDefinition(in);
        if (!result) records.add(std::make_unique<ScaleBarDefinition>(record));
    }
    // A definition that ends early leaves those before it whole; a bad value makes the whole file suspect.
    if (result && result != status::kDefinitionCutOff) records.clear();
    // Each record read is appended, a later one of the same key too.
    definitions_.appendAll(std::move(records));
    // `kDefinitionCutOff` can come with a filled catalogue, so a status other than 0 doesn't mean
    // that nothing was read.
    return result;
}

long ORVENScaleBarDefinitionFactory::getAvailableDescriptions(ORVENArray<const char*>& descriptions) const {
    descriptions.clear();
    for (const ScaleBarDefinition* record : definitions_) descriptions.push_back(record->description.c_str());
    return status::kOk;
}

ORVENType<ScaleBarDefinition> ORVENScaleBarDefinitionFactory::getScaleBarDefinition(const ORVENUString& key,
                                                                                    long& status) const {
    const ScaleBarDefinition* record = definitions_.find(key);
    // Written only on failure, so the caller sets it to 0 beforehand.
    if (!record) status = status::kKeyNotFound;
    return record ? std::make_unique<ScaleBarDefinition>(*record) : nullptr;
}

long ORVENScaleBarDefinitionFactory::build(const ScaleBarDefinition& record, const BarPlacing& placing,
                                           ORVENSpoTType<ORVENScaleBar>& bar) const {
    ScaleBarXmlDefinition converted;
    toXmlRecord(record, converted);
    // The kind comes from the legacy record, whose type is free text and may name neither kind;
    // the result is then 0 without a bar.
    return buildScaleBar(converted, kindOf(record), placing, bar);
}

long ORVENScaleBarDefinitionFactory::getScaleBarDefinition(const ORVENUString& key, ORVENSpatialDataSet& dataSet,
                                                           const Point& origin, double displayScale,
                                                           const ORVENCover* cover, double scalingLatitude,
                                                           ORVENSpoTType<ORVENScaleBar>& bar) const {
    return withRecord(key, [&](const ScaleBarDefinition& record) {
        // The placing holds references, one of them to temporary label settings, so it must not be
        // kept beyond this call.
        return build(record, {dataSet, origin, displayScale, cover, 1.0, scalingLatitude, CGlobalLabelDef()}, bar);
    });
}

long ORVENScaleBarDefinitionFactory::getScaleBarDefinition(const ORVENUString& key, ORVENSpatialDataSet& dataSet,
                                                           const Point& origin, double scalingLatitude,
                                                           ORVENSpoTType<ORVENScaleBar>& bar) const {
    return withRecord(key, [&](const ScaleBarDefinition& record) {
        // The null cover selects the data set's own, and the map scale is the data set's instead
        // of 1.
        return build(record, {dataSet, origin, 1.0, nullptr, dataSet.getScale(), scalingLatitude, CGlobalLabelDef()},
                     bar);
    });
}

long ORVENScaleBarDefinitionFactory::getScaleBarDefinition(
    ORVENSpatialDataSet& dataSet, const char* type, ORVENScaleBarLabel topCaption, ORVENScaleBarLabel bottomCaption,
    ORVENScaleBarSection major, ORVENScaleBarSection minor, ORVENScaleBarUnits units, ORVENGeogBorderStyleScope scope,
    const char* topLatitudeLabel, const char* bottomLatitudeLabel, const ORVENColour& colour, double horLineWeight,
    const ORVENScaleBar::Placement&, const ORVENScaleBar::Placement& scaleInCaption,
    const ORVENScaleBarRegular::Pattern& pattern, bool, bool appendUnits, bool leftOfOrigin, bool minorPosition,
    double width, double, double labelYOffset, double, double displayScale, double mapScale, const ORVENCover* cover,
    double dicingLineWeight, double lengthLongTick, double lengthShortTick, double scalingLatitude,
    double scalingLatitudeTop, double scalingLatitudeBottom, double angle, const ORVENColour& dicingColour,
    const Point& origin, ORVENSpoTType<ORVENScaleBar>& bar) {
    // A temporary record that never enters the catalogue. Fields without an argument, such as the
    // key and the length limits, stay as a new record has them.
    ScaleBarDefinition record;
    record.type = type ? type : "";
    record.topCaption = topCaption;
    record.bottomCaption = bottomCaption;
    record.major = major;
    record.minor = minor;
    record.scaleBarUnits = units;
    record.scope = scope;
    record.topLatitudeLabel = topLatitudeLabel;
    record.bottomLatitudeLabel = bottomLatitudeLabel;
    // The record owns its colours, so it takes a copy and the caller keeps its own.
    record.colour = colour.newCopy();
    record.horLineWeight = horLineWeight;
    record.scaleInCaption = scaleInCaption;
    record.pattern = pattern;
    record.appendUnits = appendUnits;
    record.leftOfOrigin = leftOfOrigin;
    record.minorPosition = minorPosition;
    record.width = width;
    record.labelYOffset = labelYOffset;
    record.dicingLineWeight = dicingLineWeight;
    record.dicingColour = dicingColour.newCopy();
    record.lengthLongTick = lengthLongTick;
    record.lengthShortTick = lengthShortTick;
    record.scalingLatitudeTop = scalingLatitudeTop;
    record.scalingLatitudeBottom = scalingLatitudeBottom;
    record.angle = angle;
    // The scaling latitude travels in the placing, while the top and bottom ones are part of the
    // record.
    return build(record, {dataSet, origin, displayScale, cover, mapScale, scalingLatitude, CGlobalLabelDef()}, bar);
}

long ORVENScaleBarDefinitionFactory::writeScaleBarDefinitionFile(const char* path) const {
    // No line end follows, because each line of a definition brings its own in front. An empty
    // catalogue gives a file of the signature alone, which reads back as no definitions.
    std::string text = kSignature;
    for (const ScaleBarDefinition* record : definitions_) {
        if (const long result = record->writeDefinition(text, encoding_)) return result;
    }
    // The trial creates a missing file, so it waits until there is something to put into it.
    return saveAfterTrialOpen(path, [&] { return saveFile(path, text); });
}
