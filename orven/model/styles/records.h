#pragma once

#include "orven/model/styles/style.h"

/// A border style as the XML definition file keeps it: plain data under a key, without the label symbols, of which the
/// file has one set for all. Two records are equal when their keys are.
class ORVENBorderDefinition {
public:
    explicit ORVENBorderDefinition(const ORVENGeogBorderStyle& style);
    ORVENBorderDefinition(const ORVENBorderDefinition&) = default;
    ORVENBorderDefinition& operator=(const ORVENBorderDefinition&) = default;
    virtual ~ORVENBorderDefinition() = default;

    /// The caller owns the copy.
    virtual ORVENBorderDefinition* newCopy() const { return new ORVENBorderDefinition(*this); }
    /// Not const, so that a host's record overrides it with the same signature.
    virtual const ORVENUString& getKey() { return key; }
    bool operator==(const ORVENBorderDefinition& other) const { return key == other.key; }

    ORVENUString key;
    ORVENGeogBorderGratDef gratDef;
    ORVENGeogBorderNeatlineDef neatlineDef;
    ORVENGeogBorderSpecialLatDef specialLatDef;
    ORVENGeogBorderPicFrameDef picFrameDef;
    long neatlineMethod = ORVENGeogBorderStyle::CURVED_NEATLINE;
    ORVENGeogBorderStyleScope styleScope;
    ORVENGeogBorderStyle::STYLE_TYPE styleType;

protected:
    explicit ORVENBorderDefinition(ORVENGeogBorderStyle::STYLE_TYPE type = ORVENGeogBorderStyle::STANDARD)
        : styleType(type) {}
};

class ORVENStdBorderDefinition : public ORVENBorderDefinition {
public:
    ORVENStdBorderDefinition() : ORVENBorderDefinition(ORVENGeogBorderStyle::STANDARD) {}
    /// The corner label definition of `NO_CORNER` keeps its default.
    explicit ORVENStdBorderDefinition(const ORVENGeogStandardBorderStyle& style);

    ORVENStdBorderDefinition* newCopy() const override { return new ORVENStdBorderDefinition(*this); }

    ORVENGeogBorderDicingDef dicingDef;
    CPaperSizeLabel paperSizeLabel;
    ORVENGeogBorderTickDefCol tickDefCol;
    std::array<ORVENGeogBorderCornerLabelDef, BORDER_ENUM::kCornerCount> cornerLabelDefs;
    std::array<ORVENGeogStandardBorderNeatlineLabelDef, BORDER_ENUM::kEdgeCount> neatLabelDefs;
};

class ORVENStripBorderDefinition : public ORVENBorderDefinition {
public:
    ORVENStripBorderDefinition() : ORVENBorderDefinition(ORVENGeogBorderStyle::STRIP) {}
    explicit ORVENStripBorderDefinition(const ORVENGeogStripBorderStyle& style)
        : ORVENBorderDefinition(style), neatLabelDef(style.getNeatLabelDef()) {}

    ORVENStripBorderDefinition* newCopy() const override { return new ORVENStripBorderDefinition(*this); }

    ORVENGeogStripBorderNeatlineLabelDef neatLabelDef;
};

/// For the definition file's own use; hosts deal in arctic styles.
class ORVENArcticBorderDefinition : public ORVENBorderDefinition {
public:
    ORVENArcticBorderDefinition() : ORVENBorderDefinition(ORVENGeogBorderStyle::ARCTIC) {}
    explicit ORVENArcticBorderDefinition(const ORVENGeogArcticBorderStyle& style);

    ORVENArcticBorderDefinition* newCopy() const override { return new ORVENArcticBorderDefinition(*this); }

    std::array<ORVENGeogBorderTickingLineDef, 2> tickingLineDefs;
    ORVENGeogBorderTickDefCol tickDefCol;
    ORVENGeogArcticBorderNeatlineLabelDef neatLabelDef;
};
