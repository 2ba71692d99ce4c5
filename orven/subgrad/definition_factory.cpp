/*
 * Keeps graduation definitions by name and makes features from them. The catalogue hands out
 * copies of its records or new features, never a pointer into its list, so a caller's changes come
 * back only through another add. Both ways to make a feature look the record up and meet in
 * `makeFeature`; they differ in where the hemisphere type and the label symbols come from.
 */
#include "orven/subgrad/definition_factory.h"

using namespace orven;
using namespace BORDER_ENUM;

const ORVENUString& SubGradDefinitionFactory::getFileExtension() {
    // Built at the first call and kept until the program ends, so the reference stays valid.
    static const ORVENUString extension = "sgd";
    return extension;
}

const ORVENUString& SubGradDefinitionFactory::getFileDialogFilterString() {
    // Pairs of description and pattern parted by bars, with two bars at the end, as Windows file
    // dialogs take them. The extension is repeated here and has to match `getFileExtension`.
    static const ORVENUString filter = "Subsidiary graduation files (*.sgd)|*.sgd||";
    return filter;
}

long SubGradDefinitionFactory::addSubGradDefinition(const SubGradDefinition& definition) {
    definitions_.put(std::make_unique<SubGradDefinition>(definition));
    return status::kOk;
}

long SubGradDefinitionFactory::addSubGradDefinition(const ORVENUString& key, const ORVENSubGrad& graduation) {
    auto record = std::make_unique<SubGradDefinition>();
    // Set before `put`, because the list finds its records by this member.
    record->name = key;
    record->subGradType = graduation.getSubGradType();
    record->tickDirection = graduation.getTickDirection();
    record->fullTickDef = graduation.getFullTickDef();
    record->halfTickDef = graduation.getHalfTickDef();
    record->extendedTickDef = graduation.getExtendedTickDef();
    record->baselineDef = graduation.getBaselineDef();
    record->localSettings = graduation.getLocalSettings();
    record->scope = graduation.getScope();
    definitions_.put(std::move(record));
    return status::kOk;
}

long SubGradDefinitionFactory::removeSubGradDefinition(const ORVENUString& name) {
    return definitions_.remove(name) ? status::kOk : status::kKeyNotFound;
}

bool SubGradDefinitionFactory::changeSubGradDefKey(const ORVENUString& oldName, const ORVENUString& newName) {
    // The name lives inside the record, so the list is given a function that writes the new one
    // there.
    return definitions_.rename(oldName, newName,
                               [](SubGradDefinition& record, const ORVENUString& name) { record.name = name; });
}

long SubGradDefinitionFactory::getAvailableDefinitions(ORVENArray<ORVENUString>& names,
                                                       const CORVENGeogUserScope* chart) const {
    definitions_.keysWhere([&](const SubGradDefinition& record) { return !chart || record.scope.satisfy(*chart); },
                           names);
    return status::kOk;
}

ORVENType<SubGradDefinition> SubGradDefinitionFactory::getSubGradDefinition(const ORVENUString& name,
                                                                            long& status) const {
    const SubGradDefinition* record = definitions_.find(name);
    if (!record) status = status::kKeyNotFound;
    return record ? std::make_unique<SubGradDefinition>(*record) : nullptr;
}

long SubGradDefinitionFactory::getSubGradDefinition(const ORVENUString& name, ORVENSpatialDataSet& dataSet,
                                                    const Polyline& points, ORVENSpoTType<ORVENSubGrad>& handle) const {
    const SubGradDefinition* record = definitions_.find(name);
    if (!record) return status::kKeyNotFound;
    // Type from the record, symbols from the catalogue.
    return makeFeature(*record, dataSet, points, record->subGradType, getLocalSettings(), handle);
}

long SubGradDefinitionFactory::getSubGradDefinition(ORVENSpatialDataSet& dataSet, Polyline points,
                                                    const ORVENUString& name, HEMISPHERE_TYPE type,
                                                    ORVENSpoTType<ORVENSubGrad>& handle) const {
    const SubGradDefinition* record = definitions_.find(name);
    if (!record) return status::kKeyNotFound;
    // Type from the caller, symbols from the record: one stored as latitude can be drawn as
    // longitude with the same ticks.
    return makeFeature(*record, dataSet, points, type, record->localSettings, handle);
}

long SubGradDefinitionFactory::makeFeature(const SubGradDefinition& record, ORVENSpatialDataSet& dataSet,
                                           const Polyline& points, HEMISPHERE_TYPE type, const CGlobalLabelDef& symbols,
                                           ORVENSpoTType<ORVENSubGrad>& handle) const {
    // Lets go of the old feature before the new one is built. With the second `reset` alone, the
    // constructor would run while the handle still held the old one.
    handle.reset();
    handle.reset(new ORVENSubGrad(dataSet, ORVENTextualAttributes("ORVENSubGrad"), points, record.name, type,
                                  record.tickDirection, record.fullTickDef, record.halfTickDef, record.extendedTickDef,
                                  record.baselineDef, record.scope, symbols));
    // Tells only that a feature was made; a fault in its construction has to be looked for in its
    // own status.
    return status::kOk;
}
