#pragma once

// The words of the legacy border style file that its reader and its writer share.

namespace orven::legacy {

/// The "Type" of a style, by `STYLE_TYPE`.
inline constexpr const char* kStyleTypeNames[] = {"StandardChart", "SmallCraft/StripChart", "ArcticChart"};

/// The tick sub-sections, by `TICK_TYPE`.
inline constexpr const char* kTickBlocks[] = {"HalfTicks", "FullTicks", "ExtendedTicks", "PictureFrameTicks"};

/// Special latitudes that are written by name.
inline constexpr struct {
    const char* text;
    const char* name;
} kNamedLatitudes[] = {
    {"66-33-19.6N", "ArcticCircle"},
    {"23-27-00.0N", "TropicCancer"},
    {"66-33-19.6S", "AntarcticCircle"},
    {"23-27-00.0S", "TropicCapricorn"},
};

}  // namespace orven::legacy
