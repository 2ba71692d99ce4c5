#pragma once

#include "orven/model/enums.h"
#include "orven/model/units.h"
#include "orven/platform/coordinates/coord_util.h"

namespace orven {

/// Which of degrees, minutes and seconds a label carries.
struct LabelSections {
    bool degrees = false;
    bool minutes = false;
    bool seconds = false;

    /// All that a position needs in that format: no minutes on a whole degree, no seconds on a whole minute.
    static constexpr LabelSections neededBy(long position, ORVENCoordUtil::LATLON format) {
        const bool isKnownFormat = format == ORVENCoordUtil::DEG_MIN || format == ORVENCoordUtil::DEG_MIN_SEC;
        return {true, format != ORVENCoordUtil::DEG && !(isKnownFormat && isMultipleOf(position, kDegree)),
                format == ORVENCoordUtil::DEG_MIN_SEC && !isMultipleOf(position, kMinute)};
    }

    /// Only the smallest of them.
    constexpr LabelSections abbreviated() const {
        return {degrees && !minutes && !seconds, minutes && !seconds, seconds};
    }

    constexpr bool has(BORDER_ENUM::LABEL_SECTION section) const {
        return section == BORDER_ENUM::DEGREES   ? degrees
               : section == BORDER_ENUM::MINUTES ? minutes
                                                 : section == BORDER_ENUM::SECONDS && seconds;
    }
};

}  // namespace orven
