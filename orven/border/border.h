#pragma once

#include "orven/border/maker.h"
#include "orven/platform/dataset/feature.h"

/// A chart's geographic border as a feature of its data set. It keeps its own copies of the corners and the style, and
/// makes its geometry when it is first needed.
class ORVENGeogBorder : public ORVENGeographicFeature {
public:
    /// A registered border, or an empty handle and a status. The corners must hold a neatline.
    /// Its cover is the neatline's extent widened by the outermost element.
    static ORVENSpoTType<ORVENGeogBorder> create(ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners,
                                                 const ORVENGeogBorderStyle& style,
                                                 const ORVENTextualAttributes& textualAttributes, long& status,
                                                 const ORVENDisplayAttributes* displayAttributes = nullptr);

    /// Copies only what every feature has. No copy has a style or corners until `reArrange` gives it both.
    ORVENGeogBorder(const ORVENGeogBorder& other) : ORVENGeographicFeature(other) {}
    ~ORVENGeogBorder() override = default;

    const char* getClassName() const override { return "ORVENGeogBorder"; }
    virtual ORVENSpoType newShallowCopy() const { return ORVENSpoType(new ORVENGeogBorder(*this)); }
    /// With copies of the geometry and the maker.
    virtual ORVENType<ORVENGeogBorder> newCopy() const;

    /// Does nothing while the geometry is up to date. After a failure the feature holds what was made until then, and
    /// the next call tries again.
    virtual long makeGeometry();
    /// New corners and a new style, which must be of the same kind. The cover stays, and a failure changes nothing.
    virtual long reArrange(const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& style);
    /// Keeps a copy of the maker, for the next geometry that is made.
    virtual long setMaker(const ORVENGeogBorderGeomMaker& maker);
    /// Takes a copy of the other's geometry, if it has one. Returns 0.
    long copyGeometry(const ORVENGeogBorder* other);

    /// Both are valid until the next `reArrange` or remake. While there is none, they give an empty one that is not OK.
    const ORVENGeogBorderStyle& getStyle() const;
    const ORVENGeogBorderGeometry& getGeometry() const;

    /// Not supported: returns 0, and leaves the feature not OK.
    virtual long moveTo(const ORVENCoordinate*);
    /// Not supported: gives -1 and an empty handle.
    ORVENSpoType transform(ORVENSpatialDataSet&, long& status) const;

    /// One set for all borders, kept for the host: no border is drawn with it.
    const ORVENDisplayAttributes& getDefaultDisplayAttributes() const { return getStaticDefaultDisplayAttributes(); }
    void setDefaultDisplayAttributes(const ORVENDisplayAttributes& attributes) {
        setStaticDefaultDisplayAttributes(attributes);
    }

protected:
    ORVENGeogBorder(ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& style,
                    const ORVENTextualAttributes& textualAttributes, const ORVENDisplayAttributes* displayAttributes);

    static const ORVENDisplayAttributes& getStaticDefaultDisplayAttributes();
    static void setStaticDefaultDisplayAttributes(const ORVENDisplayAttributes& attributes);

private:
    long construct(const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& style,
                   const ORVENDisplayAttributes* displayAttributes);

    ORVENType<ORVENGeogBorderGeomMaker> maker_;
    ORVENType<ORVENGeogBorderStyle> style_;
    ORVENType<ORVENBorderCorners> corners_;
    ORVENType<ORVENGeogBorderGeometry> geometry_;
    bool isUpToDate_ = false;
};
