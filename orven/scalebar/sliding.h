#pragma once

#include "orven/scalebar/scale_bar.h"

/// A scale bar defined by a top and a bottom scaling latitude, each with a label. It holds these values with the shared
/// ones of every bar, and works out nothing: its geometry stays empty and its drawing tool draws nothing of it.
class ORVENScaleBarSliding : public ORVENScaleBar {
public:
    /// A registered bar, or an empty handle and the status of making or registering it.
    static ORVENSpoTType<ORVENScaleBarSliding> create(
        ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes, const orven::Point& originPos,
        const ORVENPen& pen, const ORVENScaleBarLabel& topCaption, const ORVENScaleBarLabel& bottomCaption,
        const ORVENScaleBarSection& major, const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
        const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset,
        const double& displayScale, const double& scalingLatitudeTop, const double& scalingLatitudeBottom,
        const ORVENUString& topLatitudeLabel, const ORVENUString& bottomLatitudeLabel,
        const CGlobalLabelDef& localSettings, long& status);

    ORVENScaleBarSliding(const ORVENScaleBarSliding&) = default;

    long updateCover() override { return orven::status::kOk; }
    double getLength() const override { return 0.0; }

    virtual ORVENSpoType newShallowCopy() const;
    /// An empty handle; the status is left as it was.
    virtual ORVENSpoType transform(ORVENSpatialDataSet& dataSet, long& status) const;
    /// One set for all sliding bars, whose display colour every call sets to black.
    virtual const ORVENDisplayAttributes& getDefaultDisplayAttributes() const { return getDefaultDisplayAttributesS(); }
    static const ORVENDisplayAttributes& getDefaultDisplayAttributesS();

    /// Degrees.
    double getScalingLatitudeTop() const { return scalingLatitudeTop_; }
    void setScalingLatitudeTop(double latitude) { scalingLatitudeTop_ = latitude; }
    double getScalingLatitudeBottom() const { return scalingLatitudeBottom_; }
    void setScalingLatitudeBottom(double latitude) { scalingLatitudeBottom_ = latitude; }
    const ORVENUString& getTopLatitudeLabel() const { return topLatitudeLabel_; }
    void setTopLatitudeLabel(const ORVENUString& label) { topLatitudeLabel_ = label; }
    const ORVENUString& getBottomLatitudeLabel() const { return bottomLatitudeLabel_; }
    void setBottomLatitudeLabel(const ORVENUString& label) { bottomLatitudeLabel_ = label; }

protected:
    /// The map scale goes into the top caption; no units are appended, and the angle is 0. Nothing is worked out.
    ORVENScaleBarSliding(ORVENSpatialDataSet& dataSet, const ORVENTextualAttributes& textualAttributes,
                         const orven::Point& originPos, const ORVENPen& pen, const ORVENScaleBarLabel& topCaption,
                         const ORVENScaleBarLabel& bottomCaption, const ORVENScaleBarSection& major,
                         const ORVENScaleBarSection& minor, const ORVENScaleBarUnits& units,
                         const ORVENGeogBorderStyleScope& scope, const double& width, const double& labelYOffset,
                         const double& displayScale, const double& scalingLatitudeTop,
                         const double& scalingLatitudeBottom, const ORVENUString& topLatitudeLabel,
                         const ORVENUString& bottomLatitudeLabel, const CGlobalLabelDef& localSettings);
    ~ORVENScaleBarSliding() override = default;

    const long calculateGeometry() override { return orven::status::kOk; }

private:
    const long calculateCaptions() override { return orven::status::kOk; }
    const long calculateHorizontalGeometry() override { return orven::status::kOk; }
    const long calculateMajorGeometry() override { return orven::status::kOk; }
    const long calculateMajorLabels() override { return orven::status::kOk; }
    const long calculateMinorGeometry() override { return orven::status::kOk; }
    const long calculateMinorLabels() override { return orven::status::kOk; }

    double scalingLatitudeTop_;
    double scalingLatitudeBottom_;
    ORVENUString topLatitudeLabel_;
    ORVENUString bottomLatitudeLabel_;
};
