#pragma once

namespace BORDER_ENUM {

/// Arrays by edge have five entries: the last is for neatline segments that follow neither a parallel nor a meridian.
enum BORDER_EDGE : int { BOTTOM, LEFT, TOP, RIGHT, NO_EDGE };
inline constexpr int kEdgeCount = 5;

enum BORDER_CORNER : int { SW, NW, NE, SE, NO_CORNER };
inline constexpr int kCornerCount = 5;

/// The index of every pair of values of which one is for longitudes and one for latitudes.
enum HEMISPHERE_TYPE : int { LONGITUDE, LATITUDE };

enum TICK_TYPE : int { HALF_TICK, FULL_TICK, EXTENDED_TICK, PIC_FRAME_TICK, NO_TICK };

enum LABEL_SECTION : int { DEGREES, MINUTES, SECONDS, HEMISPHERE };
inline constexpr int kSectionCount = 4;

enum BORDER_ROUND_RULE : int { ROUND_NEAREST, ROUND_OUT, ROUND_IN };

/// Where a neatline label's offset is measured from.
enum OFFSET_REFERENCE : int { FROM_NEATLINE, BETWEEN_NEATLINE_AND_FRAME };

enum NEATLINE_ORIENTATION : int { ALONG_PARALLEL, ALONG_MERIDIAN, ALONG_NEITHER };

enum COORD_TYPE : int { LAT_LON, XY };

inline constexpr BORDER_EDGE kFourEdges[] = {BOTTOM, LEFT, TOP, RIGHT};
inline constexpr BORDER_EDGE kAllEdges[] = {BOTTOM, LEFT, TOP, RIGHT, NO_EDGE};
inline constexpr BORDER_CORNER kFourCorners[] = {SW, NW, NE, SE};
inline constexpr BORDER_CORNER kAllCorners[] = {SW, NW, NE, SE, NO_CORNER};
inline constexpr HEMISPHERE_TYPE kHemisphereTypes[] = {LONGITUDE, LATITUDE};
inline constexpr TICK_TYPE kTickTypes[] = {HALF_TICK, FULL_TICK, EXTENDED_TICK, PIC_FRAME_TICK};
inline constexpr LABEL_SECTION kAllSections[] = {DEGREES, MINUTES, SECONDS, HEMISPHERE};

/// What an edge is graduated in: longitude along the bottom and the top, latitude along any other.
constexpr HEMISPHERE_TYPE hemisphereOf(BORDER_EDGE edge) {
    return edge == BOTTOM || edge == TOP ? LONGITUDE : LATITUDE;
}

constexpr HEMISPHERE_TYPE otherThan(HEMISPHERE_TYPE type) { return type == LONGITUDE ? LATITUDE : LONGITUDE; }

/// A section's bit in a set of sections.
constexpr int bitOf(LABEL_SECTION section) { return 1 << section; }

}  // namespace BORDER_ENUM
