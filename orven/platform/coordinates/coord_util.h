#pragma once

#include "orven/platform/strings/ustring.h"

inline namespace ORVENPP_3_12_0 {

/// Latitudes and longitudes as text, such as "66-33-19.6N". Values are degrees, north and east positive.
///
/// The decimal separator is the user's, or "." when `portable` is set, as it must be for files.
/// An operation that fails writes nothing.
class ORVENCoordUtil {
public:
    enum LATLON : int { DEG, DEG_MIN, DEG_MIN_SEC };

    /// A greater precision is cut back to this.
    static constexpr unsigned short kMostDecimals = 9;

    /// Minutes and seconds always have two digits; `leadingZeros` pads the degrees too. Rounding carries.
    static long formatLat(double lat, unsigned short precision, ORVENUString& text, bool leadingZeros,
                          bool trailingZeros, LATLON format, bool portable = false);
    /// As `formatLat`, with three digits for padded degrees. 181 east reads 179 west.
    static long formatLon(double lon, unsigned short precision, ORVENUString& text, bool leadingZeros,
                          bool trailingZeros, LATLON format, bool portable = false);
    static long formatLatLon(double lat, double lon, unsigned short precision, bool leadingZeros, bool trailingZeros,
                             LATLON format, ORVENUString& latText, ORVENUString& lonText, bool portable = false);

    /// Reads one to three components with a hemisphere letter, a sign or neither. "." is always understood.
    static long parseLat(const ORVENUString& text, double& lat, bool portable = false);
    static long parseLon(const ORVENUString& text, double& lon, bool portable = false);
};

}  // namespace ORVENPP_3_12_0
