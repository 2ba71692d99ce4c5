/*
 * Turns border styles into catalogue records and back, and looks the records up by key. Adding a
 * style picks the record class from the style's dynamic type. Fetching goes the other way: the
 * record's `styleType` chooses an overload of `newStyle`, which fills in what belongs to that
 * kind, and `getBorderDefinition` then sets the elements that the kinds share. A further kind of
 * style needs a branch in both directions, or it can be stored but not fetched, or the reverse.
 */
#include "orven/files/border_factory.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

using Style = ORVENGeogBorderStyle;

// Empty for a style that is none of the three kinds, which `addBorderDefinition` reports as
// `kFailed`. The casts also match derived classes, so such a style gets the record of the kind it
// derives from.
ORVENType<ORVENBorderDefinition> recordOf(const Style& style) {
    if (const auto* standard = dynamic_cast<const ORVENGeogStandardBorderStyle*>(&style))
        return std::make_unique<ORVENStdBorderDefinition>(*standard);
    if (const auto* strip = dynamic_cast<const ORVENGeogStripBorderStyle*>(&style))
        return std::make_unique<ORVENStripBorderDefinition>(*strip);
    if (const auto* arctic = dynamic_cast<const ORVENGeogArcticBorderStyle*>(&style))
        return std::make_unique<ORVENArcticBorderDefinition>(*arctic);
    return nullptr;
}

// Sets only the standard kind's own elements; the name, graticule, neatline and the rest wait for
// `getBorderDefinition`.
ORVENType<Style> newStyle(const ORVENStdBorderDefinition& record) {
    auto style = std::make_unique<ORVENGeogStandardBorderStyle>();
    for (const BORDER_CORNER corner : kFourCorners) style->setCornerLabelDef(corner, record.cornerLabelDefs[corner]);
    for (const BORDER_EDGE edge : kFourEdges) style->setNeatLabelDef(edge, record.neatLabelDefs[edge]);
    style->setDicingDef(record.dicingDef);
    style->setPaperSizeLabel(record.paperSizeLabel);
    style->setTickDefCol(record.tickDefCol);
    return style;
}

ORVENType<Style> newStyle(const ORVENStripBorderDefinition& record) {
    auto style = std::make_unique<ORVENGeogStripBorderStyle>();
    style->setNeatLabelDef(record.neatLabelDef);
    return style;
}

ORVENType<Style> newStyle(const ORVENArcticBorderDefinition& record) {
    auto style = std::make_unique<ORVENGeogArcticBorderStyle>();
    style->setNeatLabelDef(record.neatLabelDef);
    style->setTickDefCol(record.tickDefCol);
    for (const HEMISPHERE_TYPE type : kHemisphereTypes) style->setTickingLineDef(type, record.tickingLineDefs[type]);
    return style;
}

template <class Record>
ORVENType<Style> newStyleIf(const ORVENBorderDefinition& record) {
    // `styleType` is plain data that may disagree with the record's class, so the cast checks it.
    // A record marked `STRIP` that is not an `ORVENStripBorderDefinition` gives an empty style
    // instead of a bad read.
    const auto* ofThatClass = dynamic_cast<const Record*>(&record);
    return ofThatClass ? newStyle(*ofThatClass) : nullptr;
}

/// A style with the elements that only its kind has; empty when the record is not of its kind's class.
ORVENType<Style> newStyleOfKind(const ORVENBorderDefinition& record) {
    switch (record.styleType) {
        case Style::STANDARD: return newStyleIf<ORVENStdBorderDefinition>(record);
        case Style::STRIP: return newStyleIf<ORVENStripBorderDefinition>(record);
        case Style::ARCTIC: return newStyleIf<ORVENArcticBorderDefinition>(record);
    }
    return nullptr;
}

}  // namespace

const ORVENUString& ORVENBorderDefinitionFactory::getFileExtension() {
    static const ORVENUString extension = "bsd";
    return extension;
}

const ORVENUString& ORVENBorderDefinitionFactory::getFileDialogFilterString() {
    static const ORVENUString filter = "Border Style Files (*.bsd)|*.bsd||";
    return filter;
}

long ORVENBorderDefinitionFactory::addBorderDefinition(const ORVENBorderDefinition& definition) {
    definitions_.put(ORVENType<ORVENBorderDefinition>(definition.newCopy()));
    return status::kOk;
}

long ORVENBorderDefinitionFactory::addBorderDefinition(const ORVENUString& key, const ORVENGeogBorderStyle& style) {
    ORVENType<ORVENBorderDefinition> record = recordOf(style);
    // Checked before the catalogue is touched, so a failure leaves the record under `key` in
    // place.
    if (!record) return status::kFailed;
    definitions_.putInPlaceOf(key, std::move(record));
    return status::kOk;
}

long ORVENBorderDefinitionFactory::removeBorderDefinition(const ORVENUString& key) {
    return definitions_.remove(key) ? status::kOk : status::kKeyNotFound;
}

bool ORVENBorderDefinitionFactory::changeBorderStyleKey(const ORVENUString& oldKey, const ORVENUString& newKey) {
    // The key is stored inside the record, so the list needs this callback to write the new one.
    return definitions_.rename(oldKey, newKey,
                               [](ORVENBorderDefinition& record, const ORVENUString& key) { record.key = key; });
}

long ORVENBorderDefinitionFactory::getAvailableDefinitions(ORVENArray<ORVENUString>& keys,
                                                           const CORVENGeogUserScope* chart) const {
    definitions_.keysWhere(
        [&](const ORVENBorderDefinition& record) { return !chart || record.styleScope.satisfy(*chart); }, keys);
    return status::kOk;
}

long ORVENBorderDefinitionFactory::getBorderDefinition(const ORVENUString& key,
                                                       ORVENType<ORVENGeogBorderStyle>& style) const {
    const ORVENBorderDefinition* record = definitions_.find(key);
    // Replaces the caller's style even when the key is unknown. An empty result then has two
    // causes, told apart by `record`: no such key, or a record whose kind and class don't match.
    style = record ? newStyleOfKind(*record) : nullptr;
    if (!style) return record ? status::kFailed : status::kKeyNotFound;

    style->setName(record->key);
    style->setGratDef(record->gratDef);
    style->setNeatlineDef(record->neatlineDef);
    style->setNeatlineMethod(record->neatlineMethod);
    style->setPicFrameDef(record->picFrameDef);
    style->setSpecialLatDef(record->specialLatDef);
    style->setStyleScope(record->styleScope);
    style->setLocalSettings(getLocalSettings());
    return status::kOk;
}
