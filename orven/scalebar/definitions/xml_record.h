#pragma once

#include "orven/files/xml/base.h"
#include "orven/scalebar/regular.h"

class ORVENScaleBarXMLDefinitionFactory;

/// One definition of the XML file of scale-bar definitions (see docs/file-formats.md). It carries label symbols of its
/// own, which the file neither reads nor writes.
class ScaleBarXmlDefinition : public CSFXMLBase {
public:
    ScaleBarXmlDefinition() = default;
    ScaleBarXmlDefinition(const ScaleBarXmlDefinition&) = default;
    ScaleBarXmlDefinition& operator=(const ScaleBarXmlDefinition&) = default;
    ~ScaleBarXmlDefinition() override = default;

    ORVENUString key;
    ORVENScaleBar::ScaleBarType scaleBarType = ORVENScaleBar::REGULAR;
    ORVENUString description;
    /// Carried over from a legacy definition; not in the file, and no bar takes it.
    bool displayUnits = true;
    bool appendUnits = false;
    /// The horizontal lines.
    ORVENPen pen;
    ORVENScaleBar::Placement labelSide = ORVENScaleBar::TOP;
    /// Millimetres.
    double width = 0.0;
    double labelYOffset = 0.0;
    ORVENScaleBar::Placement scaleInCaption = ORVENScaleBar::NONE;
    /// Not in the file.
    bool majorDicing = false, minorDicing = false;

    // A regular bar's.

    bool leftOfOrigin = false;
    bool minorPosition = true;
    ORVENScaleBarRegular::Pattern pattern = ORVENScaleBarRegular::NONE;
    ORVENPen dicingPen;
    /// Millimetres.
    double lengthLongTick = 0.0, lengthShortTick = 0.0;

    // A sliding bar's, in degrees.

    double scalingLatitudeTop = 0.0, scalingLatitudeBottom = 0.0;
    ORVENUString topLatitudeLabel, bottomLatitudeLabel;

    /// Degrees, counter-clockwise.
    double angle = 0.0;
    ORVENScaleBarLabel topCaption{ORVENScaleBarLabel::TOP_CAPTION};
    ORVENScaleBarLabel bottomCaption{ORVENScaleBarLabel::BOTTOM_CAPTION};
    ORVENScaleBarSection major{ORVENScaleBarSection::MAJOR};
    ORVENScaleBarSection minor{ORVENScaleBarSection::MINOR};
    ORVENScaleBarUnits scaleBarUnits;
    ORVENGeogBorderStyleScope scope;

private:
    friend class ORVENScaleBarXMLDefinitionFactory;

    // Each group is a child of the "STYLE" element. A reader gives -1 for a missing element, or the status of a number,
    // a font or a pen that can't be read.

    long writeCaptionDef(ORVENXMLDocument& document, _xmlNode& style, const ORVENScaleBarLabel& caption) const;
    /// The caption's type chooses its element.
    long readCaptionDef(ORVENXMLDocument& document, _xmlNode& style, ORVENScaleBarLabel& caption) const;
    long writeSectionDef(ORVENXMLDocument& document, _xmlNode& style, const ORVENScaleBarSection& section) const;
    long readSectionDef(ORVENXMLDocument& document, _xmlNode& style, const ORVENUString& name,
                        ORVENScaleBarSection& section) const;
    long writeUnitsDef(ORVENXMLDocument& document, _xmlNode& style, const ORVENScaleBarUnits& units) const;
    /// A key that names no unit reads as metres.
    long readUnitsDef(ORVENXMLDocument& document, _xmlNode& style, ORVENScaleBarUnits& units) const;
};
