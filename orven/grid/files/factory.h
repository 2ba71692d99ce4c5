#pragma once

#include "orven/files/xml/base.h"
#include "orven/grid/files/style_holder.h"

/// The grid style file, in XML: named grid styles, written in version 4.1 (see docs/file-formats.md).
///
/// `open` reads the current layout and the older ones that share it; a file that it can't read goes to the legacy
/// reader, `ORVENGeogGridFactory21`, whose styles and status are then taken. One style object carries the styles of a
/// file in turn, so that a value that a later style leaves out keeps the earlier style's, and each style's digit runs
/// are merged into those before them.
class ORVENGeogGridFactory : public CSFXMLBase, public orven::GridStyleHolder {
public:
    ORVENGeogGridFactory() = default;
    ~ORVENGeogGridFactory() override = default;

    /// The collection takes the file's styles. A failure leaves it as it was when the file could not be opened or is
    /// not one of this layout that the legacy reader can read either; else it keeps the styles read before it.
    /// `isReadOnly` is never written.
    virtual long open(const ORVENUString& path, bool& isReadOnly);
    /// Writes every style in version 4.1. A failure leaves the old file whole.
    long save(const ORVENUString& path) const;

protected:
    double getVersion() const { return version_; }
    void setVersion(double version) { version_ = version; }

    /// The reader of this layout, and the hand-over to the legacy reader.
    long readFormat2_2(const ORVENUString& path);
    long readFormat(const ORVENUString& path);

    // Each reads the element given, or the first child of its name: see the file's description.

    long readAnnotation(ORVENXMLDocument& document, _xmlNode& annotation, Attributes& style);
    long readDigits(ORVENXMLDocument& document, _xmlNode& digits, long edge, Attributes& style);
    /// -1 when a run has no length.
    long readLabelFontAtt(ORVENXMLDocument& document, _xmlNode& runs, long edge, GridLabelDispAtt& digitRuns);
    long readGridLines(ORVENXMLDocument& document, _xmlNode& styleElement, Attributes& style);
    /// -1 when an element is missing.
    long readGridCoordSys(ORVENXMLDocument& document, _xmlNode& styleElement, Attributes& style);
    long writeGridCoordSys(ORVENXMLDocument& document, _xmlNode& styleElement, const Attributes& style) const;
    long writeLabelDispAtt(ORVENXMLDocument& document, _xmlNode& runs, const GridLabelDispAtt::RunList& edgeRuns) const;

    /// The label position as the legacy version 2.1 has it, which this layout doesn't use.
    long readPosition(ORVENXMLDocument& document, _xmlNode& position, CLabelPosAttr& label);
    long writeLabelPosAttr(ORVENXMLDocument& document, _xmlNode& position, const CLabelPosAttr& label) const;

    /// This node or the first later sibling that is not blank text.
    static _xmlNode* getNextCur(_xmlNode* node);

private:
    void enableUseDigits(bool isOn) { useDigits_ = isOn; }
    bool isUseDigits() const { return useDigits_; }

    double version_ = 0.0;
    bool useDigits_ = false;
};
