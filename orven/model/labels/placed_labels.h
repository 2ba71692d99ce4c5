#pragma once

#include "orven/model/enums.h"
#include "orven/model/owning_list.h"
#include "orven/platform/text/layout.h"

namespace orven {

/// The five lists that the label placers fill, with an owner: what is not moved on is deleted.
class PlacedLabels {
public:
    PlacedLabels() = default;
    PlacedLabels(const PlacedLabels&) = delete;
    PlacedLabels& operator=(const PlacedLabels&) = delete;
    ~PlacedLabels() {
        for (auto& list : lists_) deleteAll(list);
    }

    ORVENSList<ORVENName*>* lists() { return lists_; }
    ORVENSList<ORVENName*>& operator[](size_t index) { return lists_[index]; }

private:
    ORVENSList<ORVENName*> lists_[BORDER_ENUM::kEdgeCount];
};

}  // namespace orven
