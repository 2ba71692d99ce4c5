#pragma once

#include "orven/scalebar/definitions/catalogue.h"

/// A catalogue of scale-bar definitions by key, and their legacy text file (see docs/file-formats.md). It builds
/// registered bars from them.
class ORVENScaleBarDefinitionFactory : public ORVENObject, public orven::ScaleBarCatalogue<ScaleBarDefinition> {
public:
    /// "ssd".
    static const ORVENUString& getFileExtension();
    static const ORVENUString& getFileDialogFilterString();

    ORVENScaleBarDefinitionFactory() = default;
    /// Reads the file, and says whether it may be written. A value that can't be read leaves the catalogue empty, and
    /// a definition that is cut off keeps those before it; both record their status, as does a file that can't be
    /// opened or has no signature.
    ORVENScaleBarDefinitionFactory(const ORVENUString& path, bool& isReadOnly);
    ~ORVENScaleBarDefinitionFactory() override = default;

    /// A pointer to each description, valid while its definition stays as it is. Returns 0.
    long getAvailableDescriptions(ORVENArray<const char*>& descriptions) const;
    /// A copy of the definition; empty, with `kKeyNotFound`, when there is none. A found key leaves the status.
    ORVENType<ScaleBarDefinition> getScaleBarDefinition(const ORVENUString& key, long& status) const;

    /// A bar of the definition at the display scale over the cover, with map scale 1. A regular bar without a cover
    /// is on the data set's, at display scale 1. The labels have the locale's symbols.
    long getScaleBarDefinition(const ORVENUString& key, ORVENSpatialDataSet& dataSet, const orven::Point& origin,
                               double displayScale, const ORVENCover* cover, double scalingLatitude,
                               ORVENSpoTType<ORVENScaleBar>& bar) const;
    /// A bar of the definition on the data set's cover, at the data set's scale.
    long getScaleBarDefinition(const ORVENUString& key, ORVENSpatialDataSet& dataSet, const orven::Point& origin,
                               double scalingLatitude, ORVENSpoTType<ORVENScaleBar>& bar) const;
    /// A bar of these values. The arguments without a name are not used.
    long getScaleBarDefinition(ORVENSpatialDataSet& dataSet, const char* type, ORVENScaleBarLabel topCaption,
                               ORVENScaleBarLabel bottomCaption, ORVENScaleBarSection major, ORVENScaleBarSection minor,
                               ORVENScaleBarUnits units, ORVENGeogBorderStyleScope scope, const char* topLatitudeLabel,
                               const char* bottomLatitudeLabel, const ORVENColour& colour, double horLineWeight,
                               const ORVENScaleBar::Placement&, const ORVENScaleBar::Placement& scaleInCaption,
                               const ORVENScaleBarRegular::Pattern& pattern, bool, bool appendUnits, bool leftOfOrigin,
                               bool minorPosition, double width, double, double labelYOffset, double,
                               double displayScale, double mapScale, const ORVENCover* cover, double dicingLineWeight,
                               double lengthLongTick, double lengthShortTick, double scalingLatitude,
                               double scalingLatitudeTop, double scalingLatitudeBottom, double angle,
                               const ORVENColour& dicingColour, const orven::Point& origin,
                               ORVENSpoTType<ORVENScaleBar>& bar);

    /// Writes every definition, or gives the status of the first that the file can't hold, such as one with a number
    /// that is not finite, and leaves the old file whole. The texts are in the encoding of the file read, so that an
    /// older system's Windows-1252 file keeps its bytes; a catalogue that was not read from such a file writes UTF-8.
    long writeScaleBarDefinitionFile(const char* path) const;

private:
    friend class ORVENScaleBarXMLDefinitionFactory;

    const ORVENSList<ScaleBarDefinition*>& getDefinitionList() const { return definitions_.items(); }
    long read(const ORVENUString& path, bool& isReadOnly);
    long build(const ScaleBarDefinition& record, const orven::BarPlacing& placing,
               ORVENSpoTType<ORVENScaleBar>& bar) const;

    /// The encoding of the file read.
    orven::FileEncoding encoding_ = orven::FileEncoding::Utf8;
};
