#pragma once

#include "orven/files/xml/base.h"
#include "orven/model/keyed_list.h"
#include "orven/subgrad/subgrad.h"

/// A stored graduation: all that a feature is made from but its baseline.
struct SubGradDefinition {
    /// The key.
    ORVENUString name;
    BORDER_ENUM::HEMISPHERE_TYPE subGradType = BORDER_ENUM::LATITUDE;
    ORVENSubGrad::SubGradDirection tickDirection = ORVENSubGrad::CENTRE;
    SubGradTickDef fullTickDef;
    SubGradTickDef halfTickDef;
    SubGradTickDef extendedTickDef;
    SubGradBaselineDef baselineDef;
    ORVENGeogBorderStyleScope scope;
    CGlobalLabelDef localSettings;
};

/// A catalogue of graduation definitions by name, and their XML file (see docs/file-formats.md).
///
/// It owns a copy of all that is added. Names are compared exactly, and where two records share one the first counts.
/// The file's label symbols are the catalogue's own.
class SubGradDefinitionFactory : public CSFXMLBase {
public:
    static const ORVENUString& getFileExtension();
    static const ORVENUString& getFileDialogFilterString();

    /// An empty catalogue.
    SubGradDefinitionFactory() = default;
    /// Reads the file; the outcome is the object's status. When a definition can't be read, those before it stay.
    /// A tick, label or baseline definition that can't be read leaves the values it had from the definition before
    /// it, and its status is recorded without ending the read. `readOnly` tells whether the file may not be written;
    /// it is set only once the file has been opened and parsed.
    SubGradDefinitionFactory(const ORVENUString& path, bool& readOnly);
    ~SubGradDefinitionFactory() override = default;

    /// Whether the file is a graduation definition file: 0, a file or XML status, -1 without a root, or
    /// `status::kWrongRoot`. Loads nothing.
    const long open(const ORVENUString& path) const;
    /// A failure gives its status and leaves the old file whole.
    const long writeSubGradDefinitionFile(const ORVENUString& path) const;

    /// A record of the same name is removed first, so that the new one comes last. Return 0.
    long addSubGradDefinition(const SubGradDefinition& definition);
    /// A record of the feature's definitions and symbols, under `key`.
    long addSubGradDefinition(const ORVENUString& key, const ORVENSubGrad& graduation);
    long removeSubGradDefinition(const ORVENUString& name);
    bool findSubGradDefinition(const ORVENUString& name) const { return definitions_.find(name) != nullptr; }
    /// False when a name is empty, the two are equal or no record has the old one. The new one may be in use already.
    bool changeSubGradDefKey(const ORVENUString& oldName, const ORVENUString& newName);

    /// The names of the records that suit the chart, or of all when it is null. When there are none, `names` is left
    /// as it is. Returns 0.
    long getAvailableDefinitions(ORVENArray<ORVENUString>& names, const CORVENGeogUserScope* chart = nullptr) const;
    /// A copy of the record; empty, with `status` set to `status::kKeyNotFound`, when there is none. Otherwise
    /// `status` is left as it is.
    ORVENType<SubGradDefinition> getSubGradDefinition(const ORVENUString& name, long& status) const;
    /// A new graduation of the record along `points`, with the catalogue's symbols, held by `handle`; the feature
    /// registers itself as its constructor says, and keeps its own status. With no such record `handle` is left as it
    /// is.
    long getSubGradDefinition(const ORVENUString& name, ORVENSpatialDataSet& dataSet, const orven::Polyline& points,
                              ORVENSpoTType<ORVENSubGrad>& handle) const;
    /// The same as a graduation of the given type, with the record's own symbols.
    long getSubGradDefinition(ORVENSpatialDataSet& dataSet, orven::Polyline points, const ORVENUString& name,
                              BORDER_ENUM::HEMISPHERE_TYPE type, ORVENSpoTType<ORVENSubGrad>& handle) const;

private:
    class Reader;

    long makeFeature(const SubGradDefinition& record, ORVENSpatialDataSet& dataSet, const orven::Polyline& points,
                     BORDER_ENUM::HEMISPHERE_TYPE type, const CGlobalLabelDef& symbols,
                     ORVENSpoTType<ORVENSubGrad>& handle) const;
    long writeStyle(ORVENXMLDocument& document, _xmlNode& root, const SubGradDefinition& record) const;
    long writeTickDef(ORVENXMLDocument& document, _xmlNode& node, const SubGradTickDef& def) const;
    long writeLabelDef(ORVENXMLDocument& document, _xmlNode& node, const SubGradLabelDef& def) const;
    long writeBaseline(ORVENXMLDocument& document, _xmlNode& node, const SubGradBaselineDef& def) const;

    orven::KeyedList<SubGradDefinition, &SubGradDefinition::name, orven::Replacing::MovesToTheEnd> definitions_;
};
