#pragma once

#include "orven/platform/system/environment.h"

namespace orven {

/// A latitude or longitude as the user writes it, with the "." that files have for a decimal separator.
inline ORVENUString portableCoordinate(ORVENUString text) {
    text.replaceAll(ORVENEnvironment::getSeparator(ORVENEnvironment::DECIMAL_SEPARATOR), ".");
    return text;
}

}  // namespace orven
