#pragma once

#include "orven/platform/core/status.h"

namespace orven {

/// The body of a setter that returns a status and cannot fail.
template <class Field, class Value>
long store(Field& field, const Value& value) {
    field = value;
    return status::kOk;
}

}  // namespace orven
