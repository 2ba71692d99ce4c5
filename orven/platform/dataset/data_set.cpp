/*
 * Turns a scale into data-set units per chart millimetre: a factor of 0.001 at 1:25000 gives 25.
 */
#include "orven/platform/dataset/data_set.h"

ORVENSpatialDataSet::ORVENSpatialDataSet(const ORVENCoordSystem& system, double scale)
    : system_(system), scale_(scale), unitsPerMM_(system.mmOnGroundToUserFactor() * scale) {
    if (system.isNotOk()) {
        setStatus(system.getStatus());
    } else if (scale <= 0.0 || !std::isnormal(unitsPerMM_)) {
        setStatus(orven::status::kBadNumber);
    }
}
