#pragma once

#include "orven/scalebar/definitions/legacy_factory.h"

/// A catalogue of scale-bar definitions by key, and their XML file, which it also reads in the legacy text form (see
/// docs/file-formats.md). It builds registered bars from them, with the label symbols of the file last read.
class ORVENScaleBarXMLDefinitionFactory : public CSFXMLBase, public orven::ScaleBarCatalogue<ScaleBarXmlDefinition> {
public:
    /// "ssd".
    static const ORVENUString& getFileExtension();
    static const ORVENUString& getFileDialogFilterString();

    ORVENScaleBarXMLDefinitionFactory() = default;
    /// Reads the file, or, when it is not an XML definition file, its legacy text form, which alone sets `isReadOnly`.
    /// Failures are in the status: a definition that can't be read keeps those before it.
    ORVENScaleBarXMLDefinitionFactory(const ORVENUString& path, bool& isReadOnly);
    ~ORVENScaleBarXMLDefinitionFactory() override = default;

    /// New copies of the descriptions, which the caller owns. Returns 0.
    long getAvailableDescriptions(ORVENArray<const ORVENUString*>& descriptions) const;
    /// A copy of the definition with status 0; empty, with `kKeyNotFound`, when there is none.
    ORVENType<ScaleBarXmlDefinition> getScaleBarDefinition(const ORVENUString& key, long& status) const;

    /// A bar of the definition at the display scale over the cover, with map scale 1. A regular bar without a cover
    /// is on the data set's, at display scale 1.
    long getScaleBarDefinition(const ORVENUString& key, ORVENSpatialDataSet& dataSet, const orven::Point& origin,
                               const double& displayScale, const ORVENCover* cover, const double& scalingLatitude,
                               ORVENSpoTType<ORVENScaleBar>& bar) const;
    /// A bar of the definition on the data set's cover, at the data set's scale.
    long getScaleBarDefinition(const ORVENUString& key, ORVENSpatialDataSet& dataSet, const orven::Point& origin,
                               const double& scalingLatitude, ORVENSpoTType<ORVENScaleBar>& bar) const;
    /// A bar of these values. The arguments without a name are not used.
    long getScaleBarDefinition(
        ORVENSpatialDataSet& dataSet, const ORVENScaleBar::ScaleBarType& type, const ORVENScaleBarLabel& topCaption,
        const ORVENScaleBarLabel& bottomCaption, const ORVENScaleBarSection& major, const ORVENScaleBarSection& minor,
        const ORVENScaleBarUnits& units, const ORVENGeogBorderStyleScope& scope, const ORVENUString& topLatitudeLabel,
        const ORVENUString& bottomLatitudeLabel, const ORVENPen& pen, const ORVENScaleBar::Placement&,
        const ORVENScaleBar::Placement& scaleInCaption, const ORVENScaleBarRegular::Pattern& pattern, bool,
        bool appendUnits, bool leftOfOrigin, bool minorPosition, const double& width, const double& labelYOffset,
        const double& displayScale, const double& mapScale, const ORVENCover* cover, const double& lengthLongTick,
        const double& lengthShortTick, const double& scalingLatitude, const double& scalingLatitudeTop,
        const double& scalingLatitudeBottom, const double& angle, const ORVENPen& dicingPen, const orven::Point& origin,
        ORVENSpoTType<ORVENScaleBar>& bar);

    /// Writes version 2.2 with the catalogue's label symbols. A failure leaves the old file whole.
    long writeScaleBarDefinitionFile(const ORVENUString& path) const;
    /// Adds a "STYLE" element to `parent`; -1 when an element can't be added.
    long writeScaleBarXmlDefinition(ORVENXMLDocument& document, _xmlNode& parent,
                                    const ScaleBarXmlDefinition& record) const;

    /// Takes the file's label symbols and adds its definitions. A file that can't be parsed gives
    /// `kDefinitionFileNotRead`; a wrong root, version or no definition at all also become the factory's status. A
    /// definition that can't be read puts its status there, keeps those before and returns 0.
    long readFormat(const ORVENUString& path);
    /// Fills the record from one "STYLE" element; what it doesn't find keeps its value. -1 for a missing element.
    long readScaleBarXmlDefinition(ORVENXMLDocument& document, _xmlNode& style, ScaleBarXmlDefinition& record);

private:
    void defToXmlDef(const ScaleBarDefinition& legacy, ScaleBarXmlDefinition& xml) { orven::toXmlRecord(legacy, xml); }
    long build(const ScaleBarXmlDefinition& record, const orven::BarPlacing& placing,
               ORVENSpoTType<ORVENScaleBar>& bar) const;

    double supportedVersion_ = 2.2;
    /// Of the last file read.
    double fileVersion_ = 0.0;
};
