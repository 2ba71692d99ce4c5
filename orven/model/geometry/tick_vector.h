#pragma once

#include "orven/model/enums.h"
#include "orven/platform/dataset/data_set.h"

namespace orven {

/// The XY vector of length |`length`| that leaves a point toward growing latitude or longitude, as `toward` says, or
/// the other way for a negative length. `xy` must be where `lonLat` lies on the chart.
///
/// The direction is taken from a second point a little way off, never beyond 89.9 degrees north or south.
/// Gives `status::kMissing` when the two can't be told apart, as for a length of 0.
long tickVector(const ORVENSpatialDataSet& dataSet, BORDER_ENUM::HEMISPHERE_TYPE toward, Vector lonLat, Vector xy,
                double length, Vector& vector);

}  // namespace orven
