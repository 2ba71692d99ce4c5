#pragma once

#include "orven/scalebar/regular.h"

/// What the drawing tools and the hand-outs of a regular bar both make of its stored geometry.
namespace orven::scalebar {

/// The point turned by the bar's angle about its origin.
Point turned(const ORVENScaleBar& bar, Point point);
ORVENScaleBar::Lines turned(const ORVENScaleBar& bar, ORVENScaleBar::Lines lines);

/// The point-layout placement of a justification; false for a value that is none of the three.
bool placementOf(ORVENScaleBarLabel::Justification just, ORVENPointJustLayout::H_Placement& placement);

/// How the map scale follows a caption's text: with up to five decimals, or as a whole number.
enum class ScaleText { Decimals, Whole };
/// The caption's text, with " 1:" and the map scale when the bar shows its scale there.
ORVENUString captionText(const ORVENScaleBar& bar, const ORVENScaleBarLabel& caption, ScaleText form);

/// How many decimals a section's labels have, and how many of them are written also where they are trailing zeros.
struct Decimals {
    size_t shown = 0, kept = 0;
};
/// How many decimals `value` needs, without trailing zeros, at the significant digits to which labels read it.
size_t decimalsToRead(double value);
/// The text of the label at `index` of a section: the value that it stands for, without the addition that it carries,
/// rounded half up in decimal to its decimals, with fraction characters when the section has them, the bar's decimal
/// separator and, when the bar appends them, the unit's abbreviation.
ORVENUString sectionLabelText(const ORVENScaleBar& bar, const ORVENScaleBarSection& section,
                              const ORVENArray<double>& values, size_t index, Decimals decimals);

/// Which half of the band a checkered interval of the favoured parity takes: the drawing tool puts it in the upper
/// half, the hand-outs in the lower.
enum class FavouredHalf { Upper, Lower };
/// The unturned dicing segments of a section; none without its dicing switch or a pattern. Checkered, each interval
/// lies in the other half from the one beside it, across the zero too, wherever the minor section lies.
ORVENScaleBar::Lines dicingSegments(const ORVENScaleBarRegular& bar, ORVENScaleBarSection::SectionType type,
                                    FavouredHalf half);

}  // namespace orven::scalebar
