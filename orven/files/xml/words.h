/*
 * Tables that pair the words in the files with enum values. valueOf and wordFor fall back on the
 * last entry, so the order matters.
 */
#pragma once

#include "orven/files/xml/cursor.h"
#include "orven/model/labels/attributes.h"
#include "orven/platform/graphics/pen.h"

/// The words that more than one kind of XML file uses.
namespace orven {

// Normal stays last: an unlisted style word read through valueOf gives NORMAL.
inline constexpr Word<ORVENFont2::SubscriptStyle> kScriptStyleWords[] = {
    {"Superscript", ORVENFont2::SUPERSCRIPT}, {"Subscript", ORVENFont2::SUBSCRIPT}, {"Normal", ORVENFont2::NORMAL}};

inline constexpr Word<ORVENPen::CapStyle> kCapStyleWords[] = {
    {"CAPROUND", ORVENPen::CAP_ROUND}, {"CAPPROJECTED", ORVENPen::CAP_PROJECTED}, {"CAPBUTT", ORVENPen::CAP_BUTT}};

inline constexpr Word<CLabelPosAttr::LABEL_ORIENTATION> kOrientationWords[] = {
    {"Parallel", CLabelPosAttr::PARALLEL}, {"Perpendicular", CLabelPosAttr::PERPENDICULAR}};

// Through valueOf an unlisted word gives CENTRE, not the first entry.
inline constexpr Word<CLabelPosAttr::LABEL_VERT_POS> kVerticalPositionWords[] = {
    {"Above", CLabelPosAttr::ABOVE}, {"Below", CLabelPosAttr::BELOW}, {"Centre", CLabelPosAttr::CENTRE}};

}  // namespace orven
