#pragma once

#include "orven/files/xml/base.h"
#include "orven/scalebar/definitions/bar_values.h"

class ORVENScaleBarXMLDefinitionFactory;

/// One definition of the XML file of scale-bar definitions (see docs/file-formats.md). It carries label symbols of its
/// own, which the file neither reads nor writes.
class ScaleBarXmlDefinition : public CSFXMLBase, public orven::ScaleBarValues {
public:
    ScaleBarXmlDefinition() = default;
    ScaleBarXmlDefinition(const ScaleBarXmlDefinition&) = default;
    ScaleBarXmlDefinition& operator=(const ScaleBarXmlDefinition&) = default;
    ~ScaleBarXmlDefinition() override = default;

    ORVENScaleBar::ScaleBarType scaleBarType = ORVENScaleBar::REGULAR;
    ORVENUString description;
    /// The horizontal lines.
    ORVENPen pen;
    ORVENPen dicingPen;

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
