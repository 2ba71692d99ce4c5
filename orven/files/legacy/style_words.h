#pragma once

// The words of the legacy border style file that its reader and its writer share.

#include <span>

namespace orven::legacy {

/// The "Type" of a style, by `STYLE_TYPE`.
inline constexpr const char* kStyleTypeNames[] = {"StandardChart", "SmallCraft/StripChart", "ArcticChart"};

/// The tick sub-sections, by `TICK_TYPE`.
inline constexpr const char* kTickBlocks[] = {"HalfTicks", "FullTicks", "ExtendedTicks", "PictureFrameTicks"};

/// A text that is written as a name.
struct NamedText {
    const char* text;
    const char* name;
};

/// Special latitudes that are written by name.
inline constexpr NamedText kNamedLatitudes[] = {
    {"66-33-19.6N", "ArcticCircle"},
    {"23-27-00.0N", "TropicCancer"},
    {"66-33-19.6S", "AntarcticCircle"},
    {"23-27-00.0S", "TropicCapricorn"},
};

/// For lists whose texts are written as they stand.
inline constexpr std::span<const NamedText> kAsTheyStand;

}  // namespace orven::legacy
