#pragma once

#include "orven/model/enums.h"
#include "orven/model/owning_list.h"
#include "orven/platform/text/layout.h"

namespace orven {

/// The five lists that the label placers fill, with an owner: what is not moved on is deleted.
using PlacedLabels = OwningLists<ORVENName, BORDER_ENUM::kEdgeCount>;

}  // namespace orven
