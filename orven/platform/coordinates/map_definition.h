#pragma once

#include "orven/platform/coordinates/coord_system.h"

inline namespace ORVENPP_3_12_0 {

/// Turns coordinate systems into strings and back; docs/platform.md describes the strings.
///
///     WRLDMERC,World Mercator,NEMR,WG84,ME,0,0,0,0,1,0,0,0
class ORVENMapDefinitionFactory : public ORVENObject, public ORVENProjectionKinds {
public:
    /// The strings say everything, so the file is not needed and not read.
    explicit ORVENMapDefinitionFactory(const ORVENUString& /*path*/ = {}) {}

    /// `coordSystem` is a coordinate-system string or a bare map definition. An empty datum or scaler text means the
    /// default. Only a chart-aligned system takes the alignment. Gives nothing and a status for a malformed string.
    static ORVENType<ORVENCoordSystem> fromStrings(const ORVENUString& coordSystem, const ORVENUString& datum,
                                                   const ORVENUString& scaler, const ORVENChartAlignment* alignment,
                                                   long& status);

    static long toStrings(const ORVENCoordSystem& system, ORVENUString& coordSystem, ORVENUString& datum,
                          ORVENUString& scaler);

    /// Whether the text starts with one of the four codes that open a map definition.
    static bool startsWithCode(const ORVENUString& text);
};

}  // namespace ORVENPP_3_12_0
