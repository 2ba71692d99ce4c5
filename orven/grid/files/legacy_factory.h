#pragma once

#include "orven/grid/files/style_holder.h"
#include "orven/platform/xml/document.h"

namespace orven {
struct LegacyGridWriterAccess;
}

/// The grid style files of versions 1.0, 2.0 and 2.1, whose styles follow one another flat under the root (see
/// docs/file-formats.md). Their elements are read strictly in order, blanks between them passed over; a name in the
/// description of the file is compared byte for byte, and an element taken by its place may bear any name.
///
/// One style object carries the styles of a file in turn, as in the current file. Files are parsed without a document
/// type or any external entity. The writer of version 2.1 is private: nothing of the library calls it.
class ORVENGeogGridFactory21 : public ORVENObject, public orven::GridStyleHolder {
public:
    ORVENGeogGridFactory21() = default;
    ~ORVENGeogGridFactory21() override = default;

    /// The collection is cleared once the version is read, and keeps the styles read before a failure.
    /// `isReadOnly` is never written.
    virtual long open(const ORVENUString& path, bool& isReadOnly);

protected:
    double getVersion() const { return version_; }
    void setVersion(double version) { version_ = version; }

    // Each reads the element given, which must bear its name; see the file's description for their statuses.

    long parseAnnotation(_xmlDoc& document, _xmlNode* annotation, Attributes& style);
    long parseAnnotation21(_xmlDoc& document, _xmlNode* annotation, Attributes& style);
    long parsePosition(_xmlDoc& document, _xmlNode* position, Attributes& style);
    long parsePosition21(_xmlDoc& document, _xmlNode* position, CLabelPosAttr& label);
    long parseAlignment(_xmlDoc& document, _xmlNode* alignment, CLabelPosAttr& label);
    long parseDigits(_xmlDoc& document, _xmlNode* digits, long edge, Attributes& style);
    long parseGridLines(_xmlDoc& document, _xmlNode* lines, Attributes& style);
    long parseGridProjection(_xmlDoc& document, _xmlNode* system, Attributes& style);
    long parseScope(_xmlDoc& document, _xmlNode* scope, Attributes& style);
    /// From the first element of the runs; 1 when a run ends early.
    long parseLabelFontAtt(_xmlDoc& document, _xmlNode* first, long edge, GridLabelDispAtt& digitRuns);
    /// Black for a colour of no kind that the file has; empty when its components end early.
    ORVENType<ORVENColour> parseColour(_xmlDoc& document, _xmlNode* colour);

    // The writer's pieces. Each adds its element as the last child of `parent`, an element of any document, and gives
    // 110822 when an element could not be added.

    long writeCoordSys(const Attributes& style, _xmlNode& parent) const;
    long writeScope(const ORVENGeogBorderStyleScope& scope, _xmlNode& parent) const;
    /// The runs of one edge, each as its start, its length and its font.
    long writeLabelDispAtt(const GridLabelDispAtt::RunList& runs, _xmlNode& parent) const;
    long writeColour(_xmlNode& parent, const ORVENColour& colour) const;
    long writeLabelPosAttr(_xmlNode& parent, const CLabelPosAttr& label) const;

    /// This node or the first later sibling that is not blank text.
    static _xmlNode* getNextCur(_xmlNode* node);

private:
    friend struct orven::LegacyGridWriterAccess;

    /// Writes version 2.1. 110817 without styles; a failure leaves the old file whole.
    virtual long save(const ORVENUString& path) const;

    void enableUseDigits(bool isOn) { useDigits_ = isOn; }
    bool isUseDigits() const { return useDigits_; }

    double version_ = 2.1;
    /// Before a file says otherwise, the runs of both lists are read.
    bool useDigits_ = false;
};
