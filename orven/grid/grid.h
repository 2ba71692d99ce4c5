#pragma once

#include "orven/grid/display_attributes.h"
#include "orven/model/owning_list.h"
#include "orven/platform/dataset/feature.h"
#include "orven/platform/geometry/clipper.h"
#include "orven/platform/geometry/geometry.h"
#include "orven/platform/text/layout.h"

/// A grid of the chart's projected coordinates as a feature of its data set: lines of constant X and of constant Y at
/// every multiple of their intervals within the extent, cut to the neatline, or crosses and ticks in their place, and
/// labels with the coordinate of each line.
///
/// The grid keeps no geometry. Every call works it out afresh from the display attributes and the data set, and hands
/// it over. The operations that take raw lists append to them, and the caller deletes what they hold. An interval that
/// is not positive, or an empty neatline, makes nothing; more than `orven::kMaxPositions` lines or crosses make nothing
/// and give `kTooManyPositions`.
class ORVENGeographicGrid : public ORVENGeographicFeature {
public:
    using Attributes = ORVENGeographicGridDisplayAttributes;
    using RawLines = ORVENSList<ORVENLineGeometry*>;
    using OwnedLines = ORVENSList<ORVENType<ORVENLineGeometry>>;
    using RawLabels = ORVENSList<ORVENName*>;
    using OwnedLabels = ORVENSList<ORVENType<ORVENName>>;

    /// A registered grid, or an empty handle and a status. The grid keeps a copy of the attributes, if any are given,
    /// and of the cover.
    static ORVENSpoTType<ORVENGeographicGrid> create(ORVENSpatialDataSet& dataSet, const ORVENCover& cover,
                                                     const ORVENTextualAttributes& textualAttributes,
                                                     const ORVENDisplayAttributes* displayAttributes, long& status);

    const char* getClassName() const override { return "ORVENGeographicGrid"; }
    /// A registered copy; a failure to register becomes the copy's status.
    virtual ORVENSpoType newShallowCopy() const;
    /// Not supported: 700028.
    long moveTo(const ORVENCoordinate&) { return orven::status::kNotSupported; }
    /// Not supported: 700028 and an empty handle.
    ORVENSpoType transform(ORVENSpatialDataSet&, long& status) const;

    /// One set for all grids, used by the drawing tool for a grid that has none of its own.
    const ORVENDisplayAttributes& getDefaultDisplayAttributes() const { return getDefaultDisplayAttributesS(); }
    static const Attributes& getDefaultDisplayAttributesS();
    static void setDefaultDisplayAttributes(const Attributes& attributes);

    // From the grid's own attributes. Each gives 0 and makes nothing when the grid has no grid attributes, and
    // otherwise gives only the status of preparing the pen, which takes the attributes' pen and line weight.

    /// The lines of constant X, then those of constant Y; none with cross ticks on.
    long getLines(OwnedLines& lines, ORVENPen& pen) const;
    /// The arms of the crosses, when cross ticks and crosses are on.
    long getCrosses(OwnedLines& lines, ORVENPen& pen) const;
    /// The ticks, when cross ticks and ticks are on.
    long getTicks(OwnedLines& lines, ORVENPen& pen) const;
    /// The labels of the top, right, bottom and left edges, in that order, into four lists.
    long getLabels(OwnedLabels* lists) const;

    // From any attributes, whatever their switches.

    /// The lines of constant X (vertical) within the extent widened by `offset` data-set units, cut to the neatline
    /// widened likewise. Each piece inside the neatline is a line of its own, running upward.
    long getXLines(const Attributes& attributes, RawLines& lines, double offset) const;
    /// The same for the lines of constant Y, running rightward.
    long getYLines(const Attributes& attributes, RawLines& lines, double offset) const;
    /// Both arms of every cross that lies wholly inside the neatline: the vertical arm, then the horizontal one.
    long getMakeCrosses(const Attributes& attributes, RawLines& lines) const;
    /// The ticks of the lines of constant X, then of constant Y, each as long as the tick length and starting where its
    /// line enters the band between the tick offset and the offset plus the length, outside or inside the neatline.
    /// Gives 1 without lines of constant X or a projection; else the status of the grid's coordinate-system strings.
    long getTicks(const Attributes& attributes, RawLines& lines) const;
    /// Appends to lists 0 to 3 the labels of the top, right, bottom and left edges. The ring is not used.
    /// 140754 without lines of constant Y, 140755 when the bottom or top is labelled and there are no lines of
    /// constant X, 140756 or 140757 when the first label can't be written.
    long makeNeatlineLabelGeom(const Attributes& attributes, RawLabels* lists, const orven::Polyline& ring) const;

    /// The neatline `ring` widened by `offset`: outward for a clockwise ring. The clipper's status says whether it is
    /// usable.
    ORVENType<ORVENCompGeom::ORVENPolygonClipper> getPolyClipper(const orven::Polyline& ring,
                                                                 const Attributes& attributes, double offset) const;

    /// Two-point lines, handed out through `line`; null and a status when the line can't be made.
    long p2PYLine(double y, double x1, double x2, ORVENLineGeometry*& line) const;
    long p2PXLine(double x, double y1, double y2, ORVENLineGeometry*& line) const;
    long p2PXYLine(double x1, double y1, double x2, double y2, ORVENLineGeometry*& line) const;

    /// The attributes hold no boundary, so the ring is left as it is.
    void getBndLine(const Attributes*, orven::Polyline&) const {}

protected:
    ORVENGeographicGrid(ORVENSpatialDataSet& dataSet, const ORVENCover& cover,
                        const ORVENTextualAttributes& textualAttributes,
                        const ORVENDisplayAttributes* displayAttributes);
    ORVENGeographicGrid(const ORVENGeographicGrid& other) = default;
    ~ORVENGeographicGrid() override = default;

private:
    enum class Axis { X, Y };
    /// A piece of the line at a multiple of the interval.
    struct ValuedLine {
        double value;
        orven::Polyline points;
    };

    /// The grid attributes of the feature, or null.
    const Attributes* gridAttributes() const;
    long getPen(const ORVENDisplayAttributes* attributes, ORVENPen& pen) const;
    using MarkMaker = long (ORVENGeographicGrid::*)(const Attributes&, RawLines&) const;
    /// The crosses or the ticks, when cross ticks and they are on.
    long getMarks(bool (Attributes::*isOn)() const, MarkMaker make, OwnedLines& lines, ORVENPen& pen) const;
    long clippedLines(Axis axis, const Attributes& attributes, double offset, ORVENArray<ValuedLine>& lines) const;
    long appendLines(Axis axis, const Attributes& attributes, double offset, RawLines& lines) const;
    /// The edges of the band that ticks fill, and its width, all in data-set units.
    struct Band {
        orven::Polyline outer, inner;
        double width = 0.0;
    };
    /// `band` clips to the band whose edges `rings` are.
    long appendTicks(Axis axis, const Attributes& attributes, const ORVENCompGeom::ORVENPolygonClipper& band,
                     const Band& rings, double offset, double length, RawLines& ticks) const;
    /// `edge` is in the grid's order. -1 when the edge has no digit runs.
    long formatOrvenText(double value, const Attributes& attributes, long edge, double mapScale,
                         ORVENType<ORVENText>& text) const;
};
