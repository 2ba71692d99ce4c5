#pragma once

#include "orven/files/xml/cursor.h"
#include "orven/scalebar/regular.h"

/// The value words of the scale-bar files. In the XML file the last entry of each table stands for every text that is
/// not listed; the legacy layout says for each word what a text that is not listed gives.
namespace orven::scalebar_words {

inline constexpr Word<ORVENScaleBar::ScaleBarType> kTypes[] = {{"SLIDING", ORVENScaleBar::SLIDING},
                                                               {"REGULAR", ORVENScaleBar::REGULAR}};
inline constexpr Word<ORVENScaleBar::Placement> kScaleInCaption[] = {
    {"TOP", ORVENScaleBar::TOP}, {"BOTTOM", ORVENScaleBar::BOTTOM}, {"NONE", ORVENScaleBar::NONE}};
inline constexpr Word<ORVENScaleBar::Placement> kLabelSides[] = {{"TOP", ORVENScaleBar::TOP},
                                                                 {"BOTTOM", ORVENScaleBar::BOTTOM}};
inline constexpr Word<bool> kMinorPositions[] = {{"RIGHT", false}, {"LEFT", true}};
inline constexpr Word<ORVENScaleBarRegular::Pattern> kPatterns[] = {{"CHECKERED", ORVENScaleBarRegular::CHECKERED},
                                                                    {"SIMPLE", ORVENScaleBarRegular::SIMPLE},
                                                                    {"NONE", ORVENScaleBarRegular::NONE}};
inline constexpr Word<ORVENScaleBarLabel::Justification> kJustifications[] = {
    {"CENTRE", ORVENScaleBarLabel::CENTRE}, {"RIGHT", ORVENScaleBarLabel::RIGHT}, {"LEFT", ORVENScaleBarLabel::LEFT}};

}  // namespace orven::scalebar_words
