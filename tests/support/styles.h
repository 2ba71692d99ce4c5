#pragma once

#include "orven/model/styles/style.h"

namespace orven::test {

// Styles of each kind in which every value that a style file stores is off its default and unlike its neighbours, so
// that a value lost, left at its default or read into the wrong place shows in a round trip.

ORVENGeogStandardBorderStyle offDefaultStandardStyle();
ORVENGeogStripBorderStyle offDefaultStripStyle();
ORVENGeogArcticBorderStyle offDefaultArcticStyle();

}  // namespace orven::test
