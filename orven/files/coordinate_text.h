#pragma once

#include "orven/platform/coordinates/coord_util.h"
#include "orven/platform/core/status.h"
#include "orven/platform/system/environment.h"

namespace orven {

/// A latitude or longitude as the user writes it, with the "." that files have for a decimal separator whatever the
/// locale. A text that is no latitude or longitude, such as a name, stays as it is.
inline ORVENUString portableCoordinate(ORVENUString text) {
    const ORVENUString separator = ORVENEnvironment::getSeparator(ORVENEnvironment::DECIMAL_SEPARATOR);
    if (separator.isEmpty() || separator == "." || text.find(separator) == ORVENUString::npos) return text;
    double degrees = 0.0;
    const bool isCoordinate = ORVENCoordUtil::parseLat(text, degrees) == status::kOk ||
                              ORVENCoordUtil::parseLon(text, degrees) == status::kOk;
    if (isCoordinate) text.replaceAll(separator, ".");
    return text;
}

}  // namespace orven
