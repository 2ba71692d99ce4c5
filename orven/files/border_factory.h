#pragma once

#include "orven/files/xml/base.h"
#include "orven/model/keyed_list.h"
#include "orven/model/styles/records.h"

/// A catalogue of border definitions by key, and their XML file (see docs/file-formats.md).
///
/// It owns a copy of all that is added. Keys are compared exactly, and where two records share one the first counts.
class ORVENBorderDefinitionFactory : public CSFXMLBase {
public:
    static const ORVENUString& getFileExtension();
    static const ORVENUString& getFileDialogFilterString();

    /// Takes the file's label symbols and adds its styles to the catalogue. When a style can't be read, those before it
    /// stay.
    const long open(const ORVENUString& path);
    /// A failure leaves the old file whole. A record that can't be written also sets the factory's status.
    const long writeBorderDefinitionFile(const ORVENUString& path);

    /// A record with the same key is replaced in its place. Returns 0.
    long addBorderDefinition(const ORVENBorderDefinition& definition);
    /// `key` only chooses the record to replace: the new one has the style's name for its key.
    long addBorderDefinition(const ORVENUString& key, const ORVENGeogBorderStyle& style);
    long removeBorderDefinition(const ORVENUString& key);
    /// False when a key is empty, the two are equal or no record has the old one. The new one may be in use already.
    bool changeBorderStyleKey(const ORVENUString& oldKey, const ORVENUString& newKey);

    bool findORVENBorderDefinition(const ORVENUString& key) const { return definitions_.find(key) != nullptr; }
    /// The keys of the records that suit the chart, or of all when it is null. When there are none, `keys` is left as
    /// it is. Returns 0.
    long getAvailableDefinitions(ORVENArray<ORVENUString>& keys, const CORVENGeogUserScope* chart = nullptr) const;
    /// A new style of the record's kind, with the catalogue's label symbols; empty on failure.
    long getBorderDefinition(const ORVENUString& key, ORVENType<ORVENGeogBorderStyle>& style) const;

private:
    class ElementReader;
    class ElementWriter;

    orven::KeyedList<ORVENBorderDefinition, &ORVENBorderDefinition::getKey> definitions_;
};
