#pragma once

#include "orven/model/definitions/label_defs.h"
#include "orven/model/definitions/tick_defs.h"

// What a subsidiary graduation is drawn from. Intervals are thousandths of an arc-second, lengths millimetres.
// These are plain values: the feature keeps copies of them, and their setters check nothing.

/// One section of the labels of a kind of tick: its degrees, its minutes or its seconds.
///
/// A position is labelled by it only where the position is a multiple of its interval. Its labels are written beside
/// the tick, so its position starts with labels outside the neatline.
class SubGradLabelDef : public ORVENGeogBorderLabelDef {
public:
    SubGradLabelDef();

    long getInterval() const { return interval_; }
    void setInterval(long interval) { interval_ = interval; }
    /// Carried for the host. The labels take their type from the graduation they belong to.
    BORDER_ENUM::HEMISPHERE_TYPE getHemiType() const { return hemiType_; }
    void setHemiType(BORDER_ENUM::HEMISPHERE_TYPE type) { hemiType_ = type; }
    /// The part of a label that this definition writes: degrees, minutes or seconds.
    BORDER_ENUM::LABEL_SECTION getLabelSection() const { return labelSection_; }
    void setLabelSection(BORDER_ENUM::LABEL_SECTION section) { labelSection_ = section; }

private:
    // Not a whole minute: stored files rely on this default.
    long interval_ = 59 * orven::kSecond;
    BORDER_ENUM::HEMISPHERE_TYPE hemiType_ = BORDER_ENUM::LATITUDE;
    BORDER_ENUM::LABEL_SECTION labelSection_ = BORDER_ENUM::MINUTES;
};

/// One kind of tick of a graduation (half, full or extended), with its degree, minute and second labels.
///
/// Of the two intervals of its base, the one of its own hemisphere type is the tick interval. `newCopy` is the base's
/// and copies only the base.
class SubGradTickDef : public ORVENGeogBorderTickDef {
public:
    /// A latitude graduation's definition.
    SubGradTickDef() : SubGradTickDef(BORDER_ENUM::LATITUDE) {}
    /// Its labels get the same type; it describes full ticks until `setTickType` says otherwise.
    explicit SubGradTickDef(BORDER_ENUM::HEMISPHERE_TYPE type);

    using ORVENGeogBorderTickDef::getInterval;
    using ORVENGeogBorderTickDef::setInterval;

    /// Also gives the three label definitions the symbols.
    virtual void setLocalSettings(const CGlobalLabelDef& symbols);
    /// The interval of the definition's own hemisphere type.
    virtual void setInterval(const long& interval) { setInterval(hemiType_, interval); }
    virtual const long& getInterval() const { return getInterval(hemiType_); }
    virtual BORDER_ENUM::HEMISPHERE_TYPE getHemiType() const { return hemiType_; }
    /// Also sets the type of the three label definitions.
    virtual void setHemiType(BORDER_ENUM::HEMISPHERE_TYPE type);
    virtual void setTickType(BORDER_ENUM::TICK_TYPE type) { tickType_ = type; }
    /// Which ticks' labels give way to these: those of half ticks to full and extended ones, those of full ticks to
    /// extended ones.
    virtual BORDER_ENUM::TICK_TYPE getTickType() const { return tickType_; }
    virtual const CGlobalLabelDef& getLocalSettings() const { return localSettings_; }

    // Each setter stores a copy that writes its own section, whatever the argument's section is.

    void setDegreeLabelDef(const SubGradLabelDef& def) { setLabelDef(BORDER_ENUM::DEGREES, def); }
    void setMinuteLabelDef(const SubGradLabelDef& def) { setLabelDef(BORDER_ENUM::MINUTES, def); }
    void setSecondLabelDef(const SubGradLabelDef& def) { setLabelDef(BORDER_ENUM::SECONDS, def); }
    const SubGradLabelDef& getDegreeLabelDef() const { return getLabelDef(BORDER_ENUM::DEGREES); }
    const SubGradLabelDef& getMinuteLabelDef() const { return getLabelDef(BORDER_ENUM::MINUTES); }
    const SubGradLabelDef& getSecondLabelDef() const { return getLabelDef(BORDER_ENUM::SECONDS); }

    /// The label definition of `DEGREES`, `MINUTES` or `SECONDS`, and of no other section.
    const SubGradLabelDef& getLabelDef(BORDER_ENUM::LABEL_SECTION section) const { return labelDefs_[section]; }
    void setLabelDef(BORDER_ENUM::LABEL_SECTION section, const SubGradLabelDef& def);

private:
    BORDER_ENUM::HEMISPHERE_TYPE hemiType_;
    BORDER_ENUM::TICK_TYPE tickType_ = BORDER_ENUM::FULL_TICK;
    /// By `LABEL_SECTION`, without the hemisphere letter.
    std::array<SubGradLabelDef, 3> labelDefs_;
    CGlobalLabelDef localSettings_;
};

/// The line along which a graduation runs.
class SubGradBaselineDef : public ORVENGeogBorderLineDef {};

/// A label format that can be held and deleted through a pointer to it.
class CSubGradLabelFormatAttr : public CLabelFormatAttr {
public:
    CSubGradLabelFormatAttr() = default;
    CSubGradLabelFormatAttr(const CSubGradLabelFormatAttr&) = default;
    CSubGradLabelFormatAttr& operator=(const CSubGradLabelFormatAttr&) = default;
    virtual ~CSubGradLabelFormatAttr() = default;
};
