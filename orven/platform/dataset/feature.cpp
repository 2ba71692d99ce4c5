/*
 * Ties features to a data set that lists them by plain pointer, while each feature watches the set
 * through a weak pointer. Registering adds the pointer and destruction takes it out again, so the
 * list doesn't outlive what it points to. Once the data set is gone, destruction skips that step
 * and registering reports kNoDataSet.
 */
#include "orven/platform/dataset/feature.h"

#include <algorithm>

using namespace orven;

ORVENSpatialObject::ORVENSpatialObject(ORVENSpatialDataSet& dataSet) : dataSet_(dataSet.lifetime_) {
    setStatus(dataSet.getStatus());
}

ORVENSpatialObject::ORVENSpatialObject(const ORVENSpatialObject& other)
    : ORVENObject(other),
      dataSet_(other.dataSet_),
      cover_(other.cover_),
      displayAttributes_(other.displayAttributes_ ? other.displayAttributes_->newCopy() : nullptr) {}

ORVENSpatialObject::~ORVENSpatialObject() {
    if (auto* dataSet = getSpatialDataSet()) std::erase(dataSet->objects_, this);
}

bool ORVENSpatialObject::isRegistered() const {
    const auto* dataSet = getSpatialDataSet();
    return dataSet && std::find(dataSet->objects_.begin(), dataSet->objects_.end(), this) != dataSet->objects_.end();
}

long ORVENSpatialObject::updateSpatialDatabase(Operation operation) {
    auto* dataSet = getSpatialDataSet();
    if (!dataSet) return status::kNoDataSet;
    if (operation == NEW_OBJECT && !isRegistered()) dataSet->objects_.push_back(this);
    return status::kOk;
}

long ORVENSpatialObject::setDisplayAttributes(const ORVENDisplayAttributes& attributes) {
    // The copy is made before the old attributes go, so a feature may be given its own.
    displayAttributes_.reset(attributes.newCopy());
    return displayAttributes_->getStatus();
}

long ORVENSpatialObject::replaceCover(const ORVENCover& cover) {
    cover_ = cover;
    return cover_->getStatus();
}

ORVENGeographicFeature::ORVENGeographicFeature(ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& attributes)
    : ORVENSpatialObject(dataSet), textualAttributes_(attributes) {
    if (isOk()) setStatus(attributes.getStatus());
}

// Unlike registerNewFeature, this returns a failed copy too, so callers must look at its status,
// not for an empty handle.
ORVENSpoType orven::registerCopy(ORVENSpatialObject* copy) {
    if (copy->isOk()) copy->setStatus(copy->updateSpatialDatabase(ORVENSpatialObject::NEW_OBJECT));
    return ORVENSpoType(copy);
}
