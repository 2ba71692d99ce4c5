#pragma once

#include <optional>

#include "orven/platform/geometry/geometry.h"

inline namespace ORVENPP_3_12_0 {

class ORVENSpatialObject;

/// One chart's coordinate system and scale, and the features registered in it. It belongs to the host and does not own
/// its features: their handles do.
class ORVENSpatialDataSet : public ORVENObject {
public:
    /// `scale` is the denominator. One that is not positive, or a system that is not OK, records a status.
    ORVENSpatialDataSet(const ORVENCoordSystem& system, double scale);
    ORVENSpatialDataSet(const ORVENSpatialDataSet&) = delete;
    ORVENSpatialDataSet& operator=(const ORVENSpatialDataSet&) = delete;

    const ORVENCoordSystem& getCoordSystem() const { return system_; }
    double getScale() const { return scale_; }
    /// Data-set units per millimetre on the chart.
    double mmOnMapToUserFactor() const { return unitsPerMM_; }
    double userToMmOnMapFactor() const { return 1.0 / unitsPerMM_; }

    /// The area of the chart; null until the host sets it. Corner labels, scale bars and graduations need it.
    const ORVENCover* getCover() const { return cover_ ? &*cover_ : nullptr; }
    void setCover(const ORVENCover& cover) { cover_ = cover; }

    /// In the order in which they were registered.
    const ORVENArray<const ORVENSpatialObject*>& getObjects() const { return objects_; }

private:
    friend class ORVENSpatialObject;

    ORVENCoordSystem system_;
    double scale_;
    double unitsPerMM_;
    std::optional<ORVENCover> cover_;
    ORVENArray<const ORVENSpatialObject*> objects_;
    /// Owns nothing: features watch it to learn that their data set is gone.
    std::shared_ptr<ORVENSpatialDataSet> lifetime_{this, [](auto*) {}};
};

/// A data set that is a whole map.
class ORVENMap : public ORVENSpatialDataSet {
public:
    using ORVENSpatialDataSet::ORVENSpatialDataSet;
};

}  // namespace ORVENPP_3_12_0
