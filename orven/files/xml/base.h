#pragma once

#include "orven/model/labels/attributes.h"
#include "orven/model/labels/symbols.h"
#include "orven/model/styles/scope.h"
#include "orven/platform/graphics/pen.h"
#include "orven/platform/xml/document.h"

/// The base of every XML definition file: the file's label symbols, and the element groups that all the files share.
///
/// A writer adds its group as the last child of `node`. A reader takes the first child of the group's name unless it
/// says otherwise, and what it read before a failure stays in its target. A missing element gives 1, or -1 where noted;
/// a bad number gives the parser's status.
class CSFXMLBase : public ORVENObject {
public:
    CSFXMLBase(const CSFXMLBase&) = default;
    CSFXMLBase& operator=(const CSFXMLBase&) = default;

    virtual const CGlobalLabelDef& getLocalSettings() const { return localSettings_; }
    virtual void setLocalSettings(const CGlobalLabelDef& symbols) { localSettings_ = symbols; }

    /// Writes the symbols that this object holds.
    long writeLocalSettings(ORVENXMLDocument& document, _xmlNode& node) const;
    /// Looks among the later siblings of `node`, or among the children of the root.
    long readLocalSettings(ORVENXMLDocument& document, _xmlNode& node, CGlobalLabelDef& symbols) const;

    /// The scales and the latitude limit; the files have no place for the projections.
    long writeScopeDefinition(ORVENXMLDocument& document, _xmlNode& node, const ORVENGeogBorderStyleScope& scope) const;
    /// A `version` of 0 or less reads the element names of the older layouts.
    long readScopeDefinition(ORVENXMLDocument& document, _xmlNode& node, ORVENGeogBorderStyleScope& scope,
                             double version) const;

    long writeColour(ORVENXMLDocument& document, _xmlNode& node, const ORVENColour& colour) const;
    /// Empty on failure.
    ORVENType<ORVENColour> readColour(ORVENXMLDocument& document, _xmlNode& node, long& status) const;

    /// The colour, the thickness and the cap. A null name means "Pen".
    long writePen(ORVENXMLDocument& document, _xmlNode& node, const ORVENPen& pen,
                  const ORVENUString* name = nullptr) const;
    /// A colour that can't be read is not reported: the pen keeps its own.
    long readPen(ORVENXMLDocument& document, _xmlNode& node, ORVENPen& pen, const ORVENUString* name = nullptr) const;

    long writeLabelPos(ORVENXMLDocument& document, _xmlNode& node, const CLabelPosAttr& position) const;
    /// A missing element gives -1.
    long readLabelPos(ORVENXMLDocument& document, _xmlNode& node, CLabelPosAttr& position) const;

protected:
    CSFXMLBase() = default;
    ~CSFXMLBase() override = default;

    /// `node` is the "ColourType" element, which the components follow.
    ORVENType<ORVENColour> readRGB(ORVENXMLDocument& document, _xmlNode& node, long& status) const;
    ORVENType<ORVENColour> readCMYK(ORVENXMLDocument& document, _xmlNode& node, long& status) const;
    ORVENType<ORVENColour> readHLS(ORVENXMLDocument& document, _xmlNode& node, long& status) const;

    /// A null name means "Font".
    long writeFont(ORVENXMLDocument& document, _xmlNode& node, const ORVENFont2& font,
                   const ORVENUString* name = nullptr) const;
    /// Gives -1 when the font's own element is missing, and 1 for a size or weight that is no number.
    long readFont(ORVENXMLDocument& document, _xmlNode& node, ORVENFont2& font,
                  const ORVENUString* name = nullptr) const;
    /// The same for a later sibling of `node`.
    long readFont2(ORVENXMLDocument& document, _xmlNode& node, ORVENFont2& font,
                   const ORVENUString* name = nullptr) const;

private:
    long readFontElement(ORVENXMLDocument& document, _xmlNode* element, ORVENFont2& font) const;

    CGlobalLabelDef localSettings_;
};

namespace orven {

/// Where a colour's components stand. The legacy grid files put the inks of a CMYK colour inside "ColourType", after
/// its text; every other file puts all components after it.
enum class ColourLayout { Current, LegacyGrid };

/// Adds "Colour" with its "ColourType" and components. A colour of another kind leaves the element empty and gives 0.
long writeColourElement(ORVENXMLDocument& document, _xmlNode& parent, const ORVENColour& colour, ColourLayout layout);

/// Adds the parts of a font: its colour, "FontFamilyName", "StyleName", "FontSize", "LineWeight" and "ScriptStyle".
long writeFontParts(ORVENXMLDocument& document, _xmlNode& parent, const ORVENFont2& font, ColourLayout layout);

}  // namespace orven
