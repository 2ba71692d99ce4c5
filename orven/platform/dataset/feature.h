#pragma once

#include "orven/platform/dataset/attributes.h"
#include "orven/platform/dataset/data_set.h"

inline namespace ORVENPP_3_12_0 {

/// Something that lies in a data set. It leaves the data set when it is destroyed; a copy starts unregistered.
class ORVENSpatialObject : public ORVENObject {
public:
    enum Operation : int { NEW_OBJECT = 0, COVER_CHANGED = 2 };

    ORVENSpatialObject& operator=(const ORVENSpatialObject&) = delete;

    /// Destroys an object that was made with `new`. Its handle does this.
    void release() const { delete this; }

    virtual const char* getClassName() const = 0;

    /// Null once the data set has been destroyed.
    ORVENSpatialDataSet* getSpatialDataSet() const { return dataSet_.lock().get(); }
    bool isRegistered() const;
    /// Registers the object, or tells the data set that its cover has changed, which registers nothing.
    long updateSpatialDatabase(Operation operation);

    const ORVENCover* getCover() const { return cover_ ? &*cover_ : nullptr; }
    /// Brings the cover in line with the geometry, for features that have a way to.
    virtual long updateCover() { return orven::status::kOk; }

    /// Null until some are set.
    const ORVENDisplayAttributes* getDisplayAttributes() const { return displayAttributes_.get(); }
    /// Keeps a copy and returns its status.
    virtual long setDisplayAttributes(const ORVENDisplayAttributes& attributes);

protected:
    /// Takes over the status of a data set that is not OK.
    explicit ORVENSpatialObject(ORVENSpatialDataSet& dataSet);
    ORVENSpatialObject(const ORVENSpatialObject& other);
    ~ORVENSpatialObject() override;

    /// Keeps a copy and returns its status, without telling the data set.
    long replaceCover(const ORVENCover& cover);

private:
    std::weak_ptr<ORVENSpatialDataSet> dataSet_;
    std::optional<ORVENCover> cover_;
    ORVENType<ORVENDisplayAttributes> displayAttributes_;
};

/// A spatial object with textual attributes: the base of the border, the grid, the scale bars and the graduations.
class ORVENGeographicFeature : public ORVENSpatialObject {
public:
    const ORVENTextualAttributes& getTextualAttributes() const { return textualAttributes_; }

protected:
    ORVENGeographicFeature(ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& attributes);
    ORVENGeographicFeature(const ORVENGeographicFeature&) = default;
    ~ORVENGeographicFeature() override = default;

private:
    ORVENTextualAttributes textualAttributes_;
};

struct ORVENSpoReleaser {
    void operator()(const ORVENSpatialObject* object) const { object->release(); }
};

/// The handle that owns a feature and releases it when dropped.
template <class Feature>
using ORVENSpoTType = std::unique_ptr<Feature, ORVENSpoReleaser>;
using ORVENSpoType = ORVENSpoTType<ORVENSpatialObject>;

}  // namespace ORVENPP_3_12_0

namespace orven {

/// Takes a newly constructed feature and registers it. When it is not OK, or cannot be registered, it is released
/// and the handle is empty.
template <class Feature>
ORVENSpoTType<Feature> registerNewFeature(Feature* constructed, long& result) {
    ORVENSpoTType<Feature> feature(constructed);
    result = feature->isOk() ? feature->updateSpatialDatabase(ORVENSpatialObject::NEW_OBJECT) : feature->getStatus();
    if (result) feature.reset();
    return feature;
}

/// Takes a new copy of a feature and registers it if it is OK. A failure to register becomes the copy's status.
ORVENSpoType registerCopy(ORVENSpatialObject* copy);

}  // namespace orven
