#pragma once

#include "orven/model/enums.h"
#include "orven/model/owning_list.h"
#include "orven/platform/geometry/geometry.h"
#include "orven/platform/text/layout.h"

namespace orven {

using LineList = ORVENSList<ORVENLineGeometry*>;
using LabelList = ORVENSList<ORVENName*>;

}  // namespace orven

/// Lines and labels on the four sides of an intersection. It is there for hosts: no maker fills one.
class ORVENGeogBorderIntGeometry : public ORVENObject {
public:
    orven::OwningLists<ORVENLineGeometry, 4> lines;
    orven::OwningLists<ORVENName, 4> labels;
};

namespace orven {

/// The lists of a border geometry, which the makers fill. Each owns what it points to, and copies are deep.
struct BorderElements {
    using ByEdge = OwningLists<ORVENLineGeometry, BORDER_ENUM::kEdgeCount>;

    ByEdge picFrame, neatlineEdges, neatlineFrames, dicing;
    ByEdge picFrameTicks, extTicks, fullTicks, halfTicks;
    OwningLists<ORVENLineGeometry, BORDER_ENUM::kCornerCount> cornerTicks;
    /// Meridians under `LONGITUDE`, parallels under `LATITUDE`.
    OwningLists<ORVENLineGeometry, 2> grat, gratPecked;
    OwningList<ORVENLineGeometry> specialLat;
    OwningList<ORVENGeogBorderIntGeometry> intGeometries;
    OwningLists<ORVENName, BORDER_ENUM::kSectionCount> neatlineLabels[BORDER_ENUM::kEdgeCount];
    OwningLists<ORVENName, 2> cornerLabels[BORDER_ENUM::kCornerCount];
    /// The extent of the neatline.
    Point minXY, maxXY;

    /// The lists of one of the four tick types.
    ByEdge& ticksOf(BORDER_ENUM::TICK_TYPE type) { return this->*kTicks[type]; }
    const ByEdge& ticksOf(BORDER_ENUM::TICK_TYPE type) const { return this->*kTicks[type]; }

private:
    static constexpr ByEdge BorderElements::*kTicks[] = {&BorderElements::halfTicks, &BorderElements::fullTicks,
                                                         &BorderElements::extTicks, &BorderElements::picFrameTicks};
};

}  // namespace orven

/// A border as it has been made: the neatline's polygon, and its lines and labels in data-set units.
/// Across the date line the lists of the left and right edges change places, and those of the western and eastern
/// corners.
class ORVENGeogBorderGeometry : public ORVENAreaGeometry, public orven::BorderElements {
public:
    using LineList = orven::LineList;
    using LabelList = orven::LabelList;
    using IntGeometryList = ORVENSList<ORVENGeogBorderIntGeometry*>;

    ORVENGeogBorderGeometry(const ORVENCoordSystem& system, const orven::Polyline& neatlineXY)
        : ORVENAreaGeometry(system, neatlineXY) {}
    ORVENGeogBorderGeometry(const ORVENGeogBorderGeometry& other);
    /// Takes copies of the lines and labels, and keeps its own polygon.
    ORVENGeogBorderGeometry& operator=(const ORVENGeogBorderGeometry& other);

    ORVENType<ORVENGeometry> newCopy() const override { return std::make_unique<ORVENGeogBorderGeometry>(*this); }

    const LineList& getPicFrame(const BORDER_ENUM::BORDER_EDGE& edge) const { return picFrame[edge]; }
    const LineList& getNeatlineEdges(const BORDER_ENUM::BORDER_EDGE& edge) const { return neatlineEdges[edge]; }
    const LineList& getNeatlineFrames(const BORDER_ENUM::BORDER_EDGE& edge) const { return neatlineFrames[edge]; }
    const LineList& getHalfTicks(const BORDER_ENUM::BORDER_EDGE& edge) const { return halfTicks[edge]; }
    const LineList& getFullTicks(const BORDER_ENUM::BORDER_EDGE& edge) const { return fullTicks[edge]; }
    const LineList& getExtTicks(const BORDER_ENUM::BORDER_EDGE& edge) const { return extTicks[edge]; }
    const LineList& getPicFrameTicks(const BORDER_ENUM::BORDER_EDGE& edge) const { return picFrameTicks[edge]; }
    const LineList& getDicing(const BORDER_ENUM::BORDER_EDGE& edge) const { return dicing[edge]; }
    const LineList& getCornerTicks(const BORDER_ENUM::BORDER_CORNER& corner) const { return cornerTicks[corner]; }
    const LineList& getGrat(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return grat[type]; }
    const LineList& getGratPecked(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return gratPecked[type]; }
    const LineList& getSpecialLat() const { return specialLat.items(); }
    /// Standard and arctic borders use only the first list of each edge, strip borders only the four of `BOTTOM`.
    const LabelList& getNeatlineLabels(BORDER_ENUM::BORDER_EDGE edge, BORDER_ENUM::LABEL_SECTION section) const {
        return neatlineLabels[edge][section];
    }
    const LabelList& getCornerLabel(const BORDER_ENUM::BORDER_CORNER& corner,
                                    const BORDER_ENUM::HEMISPHERE_TYPE& type) const {
        return cornerLabels[corner][type];
    }
    const ORVENSList<ORVENType<ORVENName>>& getPaperSizeLabelList() const { return paperSizeLabels; }

    /// The copying helpers append; the clearing ones delete the items.
    static void copyLineGeometryList(const LineList& source, LineList& destination) {
        orven::appendCopies(source, destination);
    }
    static void copyLabelList(const LabelList& source, LabelList& destination) {
        orven::appendCopies(source, destination);
    }
    static void copyGeogBorderIntGeometryList(const IntGeometryList& source, IntGeometryList& destination) {
        orven::appendCopies(source, destination);
    }
    static void clearLineGeometryList(LineList& list) { orven::deleteAll(list); }
    static void clearLabelList(LabelList& list) { orven::deleteAll(list); }
    static void clearGeogBorderIntGeometryList(IntGeometryList& list) { orven::deleteAll(list); }

    ORVENSList<ORVENType<ORVENName>> paperSizeLabels;
};
