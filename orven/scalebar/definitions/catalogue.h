#pragma once

#include "orven/model/keyed_list.h"
#include "orven/scalebar/definitions/legacy_record.h"
#include "orven/scalebar/definitions/xml_record.h"

namespace orven {

/// Fills a record from a bar, with its components no longer pointing at it. False for a bar that is neither regular
/// nor sliding.
bool recordOfBar(const ORVENScaleBar& bar, ScaleBarDefinition& record);
bool recordOfBar(const ORVENScaleBar& bar, ScaleBarXmlDefinition& record);

/// The length that each kind of catalogue lists for a definition.
inline double intervalLengthOf(const ScaleBarDefinition& record) { return record.major.getLongTickSpacing(); }
inline double intervalLengthOf(const ScaleBarXmlDefinition& record) { return record.major.getTickSpacing(); }

/// What both catalogues of scale-bar definitions do with their records: they own them in order, keyed by their exact
/// key, and where two share a key the first counts.
template <class Record>
class ScaleBarCatalogue {
public:
    /// A copy replaces the record with its key in its place, or else is appended. Returns 0.
    long addScaleBarDefinition(const Record& record) {
        definitions_.put(std::make_unique<Record>(record));
        return status::kOk;
    }
    /// A record of the bar's values under the key; `kNotRegularOrSliding` for another kind of bar.
    long addScaleBarDefinition(const ORVENUString& key, const ORVENScaleBar* bar) {
        Record record;
        if (!bar || !recordOfBar(*bar, record)) return status::kNotRegularOrSliding;
        record.key = key;
        return addScaleBarDefinition(record);
    }
    long removeScaleBarDefinition(const ORVENUString& key) {
        return definitions_.remove(key) ? status::kOk : status::kKeyNotFound;
    }
    bool findScaleBarDefinition(const ORVENUString& key) const { return definitions_.find(key) != nullptr; }
    /// False when a key is empty, the two are equal or no record has the old one. The new one may be in use already.
    bool changeScaleBarDefKey(const ORVENUString& oldKey, const ORVENUString& newKey) {
        return definitions_.rename(oldKey, newKey, [](Record& record, const ORVENUString& key) { record.key = key; });
    }
    /// The keys of the records whose scope suits the chart, or of all when it is null. When there are none, `keys` is
    /// left as it is. Returns 0.
    long getAvailableDefinitions(ORVENArray<ORVENUString>& keys, const CORVENGeogUserScope* chart) const {
        definitions_.keysWhere([&](const Record& record) { return !chart || record.scope.satisfy(*chart); }, keys);
        return status::kOk;
    }
    /// The legacy catalogue lists each major section's long-tick spacing, the XML catalogue its tick spacing.
    long getAvailableIntervalLengths(ORVENArray<double>& lengths) const {
        lengths.clear();
        for (const Record* record : definitions_) lengths.push_back(intervalLengthOf(*record));
        return status::kOk;
    }

protected:
    /// Calls `use` with the record of the key; `kKeyNotFound` when there is none.
    template <class Use>
    long withRecord(const ORVENUString& key, Use use) const {
        const Record* record = definitions_.find(key);
        return record ? use(*record) : status::kKeyNotFound;
    }

    KeyedList<Record, &Record::key> definitions_;
};

/// Where and how a catalogue builds a bar.
struct BarPlacing {
    ORVENSpatialDataSet& dataSet;
    const Point& origin;
    double displayScale;
    /// Null for the data set's cover, where a regular bar's scaling latitude is checked first.
    const ORVENCover* cover;
    double mapScale;
    double scalingLatitude;
    const CGlobalLabelDef& localSettings;
};

/// The kind of bar that a record makes; none for a legacy type that is neither "REGULAR" nor "SLIDING".
std::optional<ORVENScaleBar::ScaleBarType> kindOf(const ScaleBarDefinition& record);
std::optional<ORVENScaleBar::ScaleBarType> kindOf(const ScaleBarXmlDefinition& record);

/// The legacy record as an XML record, every field of which it sets.
void toXmlRecord(const ScaleBarDefinition& legacy, ScaleBarXmlDefinition& xml);

/// Builds a registered bar of the kind. On failure the status is returned and `bar` is left as it was; no kind gives 0
/// and no bar. A regular bar takes the map scale.
long buildScaleBar(const ScaleBarXmlDefinition& record, std::optional<ORVENScaleBar::ScaleBarType> kind,
                   const BarPlacing& placing, ORVENSpoTType<ORVENScaleBar>& bar);

}  // namespace orven
