#pragma once

#include "orven/model/definitions/label_defs.h"
#include "orven/model/definitions/tick_defs.h"
#include "orven/model/styles/scope.h"

/// The whole, named description of a border. A new style has its neatline and a picture frame, and nothing else.
///
/// The setters that return a status keep a copy and return 0. They are const, and change the style all the same.
class ORVENGeogBorderStyle : public ORVENObject {
public:
    enum STYLE_TYPE : int { STANDARD, STRIP, ARCTIC };

    /// The values of the neatline method. Any other than `STRAIGHT_NEATLINE` is curved too.
    static constexpr long STRAIGHT_NEATLINE = 0;
    static constexpr long CURVED_NEATLINE = 1;

    /// With the default name of its kind.
    explicit ORVENGeogBorderStyle(const STYLE_TYPE& type);
    /// The scope stays unnamed until `setName` or `setStyleScope`.
    ORVENGeogBorderStyle(const STYLE_TYPE& type, const ORVENUString& name, const CGlobalLabelDef& symbols);
    /// Every part but the picture frame, which each kind of style copies with its own parts.
    ORVENGeogBorderStyle(const ORVENGeogBorderStyle& other) : ORVENObject(other) { *this = other; }
    ORVENGeogBorderStyle& operator=(const ORVENGeogBorderStyle& other);

    /// The caller owns the copy.
    virtual ORVENGeogBorderStyle* newCopy() const = 0;
    virtual STYLE_TYPE getStyleType() const = 0;
    virtual bool isType(const STYLE_TYPE& type) const { return getStyleType() == type; }
    /// Gives the symbols to every label definition of the style.
    virtual void setLocalSettings(const CGlobalLabelDef& symbols) = 0;
    /// The style's own copy of the symbols, which only a standard style keeps up to date.
    const CGlobalLabelDef& getLocalSettings() const { return localSettings_; }

    ORVENUString getName() const { return name_; }
    /// The scope always takes the style's name.
    long setName(ORVENUString name) const;
    const ORVENGeogBorderStyleScope& getStyleScope() const { return styleScope_; }
    long setStyleScope(const ORVENGeogBorderStyleScope& scope) const;

    const ORVENGeogBorderGratDef& getGratDef() const { return gratDef_; }
    long setGratDef(const ORVENGeogBorderGratDef& def) const { return orven::store(gratDef_, def); }
    const bool& isGratDefEnabled() const { return gratDef_.isEnabled(); }
    const bool& isFullGratEnabled() const { return gratDef_.isFullGratEnabled(); }
    const bool& isPeckedGratEnabled() const { return gratDef_.isPeckedGratEnabled(); }

    const ORVENGeogBorderNeatlineDef& getNeatlineDef() const { return neatlineDef_; }
    long setNeatlineDef(const ORVENGeogBorderNeatlineDef& def) const { return orven::store(neatlineDef_, def); }
    const bool& isNeatlineDefEnabled() const { return neatlineDef_.isEnabled(); }

    const ORVENGeogBorderSpecialLatDef& getSpecialLatDef() const { return specialLatDef_; }
    long setSpecialLatDef(const ORVENGeogBorderSpecialLatDef& def) const { return orven::store(specialLatDef_, def); }
    const bool& isSpecialLatDefEnabled() const { return specialLatDef_.isEnabled(); }

    const ORVENGeogBorderPicFrameDef& getPicFrameDef() const { return picFrameDef_; }
    long setPicFrameDef(const ORVENGeogBorderPicFrameDef& def) const { return orven::store(picFrameDef_, def); }
    const bool& isPicFrameDefEnabled() const { return picFrameDef_.isEnabled(); }

    /// Whether the neatline runs straight from point to point, or follows the parallels and meridians.
    long getNeatlineMethod() const { return neatlineMethod_; }
    void setNeatlineMethod(long method) { neatlineMethod_ = method; }

protected:
    /// What each kind of style does as it is made: the picture frame is switched on, 12 mm from the neatline.
    void initPicFrame();
    void copyPicFrameDef(const ORVENGeogBorderStyle& other) { picFrameDef_ = other.picFrameDef_; }

    CGlobalLabelDef localSettings_;

private:
    mutable ORVENUString name_;
    mutable ORVENGeogBorderStyleScope styleScope_;
    mutable ORVENGeogBorderGratDef gratDef_;
    mutable ORVENGeogBorderNeatlineDef neatlineDef_;
    mutable ORVENGeogBorderSpecialLatDef specialLatDef_;
    mutable ORVENGeogBorderPicFrameDef picFrameDef_;
    long neatlineMethod_ = CURVED_NEATLINE;
};

namespace orven {

/// The ticks of a standard or an arctic style.
class StyleTicks {
public:
    const ORVENGeogBorderTickDefCol& getTickDefCol() const { return tickDefCol_; }
    long setTickDefCol(const ORVENGeogBorderTickDefCol& ticks) const { return store(tickDefCol_, ticks); }
    const bool& isTicksDefEnabled() const { return tickDefCol_.isEnabled(); }

    const ORVENGeogBorderTickDef& getHalfTickDef() const { return tickDefCol_.halfTickDef; }
    const ORVENGeogBorderTickDef& getFullTickDef() const { return tickDefCol_.fullTickDef; }
    const ORVENGeogBorderTickDef& getExtTickDef() const { return tickDefCol_.extTickDef; }
    long setHalfTickDef(const ORVENGeogBorderTickDef& def) const { return store(tickDefCol_.halfTickDef, def); }
    long setFullTickDef(const ORVENGeogBorderTickDef& def) const { return store(tickDefCol_.fullTickDef, def); }
    long setExtTickDef(const ORVENGeogBorderTickDef& def) const { return store(tickDefCol_.extTickDef, def); }
    /// The definition of any kind of tick.
    long setTickDef(BORDER_ENUM::TICK_TYPE type, const ORVENGeogBorderTickDef& def) const {
        return store(tickDefCol_[type], def);
    }
    const bool& isHalfTickDefEnabled() const { return getHalfTickDef().isEnabled(); }
    const bool& isFullTickDefEnabled() const { return getFullTickDef().isEnabled(); }
    const bool& isExtTickDefEnabled() const { return getExtTickDef().isEnabled(); }

    long getSmallestTickInterval(const BORDER_ENUM::BORDER_EDGE& edge) const {
        return tickDefCol_.smallestTickInterval(edge);
    }

protected:
    mutable ORVENGeogBorderTickDefCol tickDefCol_;
};

}  // namespace orven

/// A chart whose neatline follows parallels and meridians, graduated and labelled along its edges.
class ORVENGeogStandardBorderStyle : public ORVENGeogBorderStyle, public orven::StyleTicks {
public:
    ORVENGeogStandardBorderStyle() : ORVENGeogBorderStyle(STANDARD) { initPicFrame(); }
    ORVENGeogStandardBorderStyle(const ORVENGeogStandardBorderStyle& other) : ORVENGeogBorderStyle(STANDARD) {
        *this = other;
    }
    ORVENGeogStandardBorderStyle& operator=(const ORVENGeogStandardBorderStyle& other);

    ORVENGeogStandardBorderStyle* newCopy() const override { return new ORVENGeogStandardBorderStyle(*this); }
    STYLE_TYPE getStyleType() const override { return STANDARD; }
    void setLocalSettings(const CGlobalLabelDef& symbols) override;

    const ORVENGeogBorderDicingDef& getDicingDef() const { return dicingDef_; }
    long setDicingDef(const ORVENGeogBorderDicingDef& def) const { return orven::store(dicingDef_, def); }
    const bool& isDicingDefEnabled() const { return dicingDef_.isEnabled(); }

    const ORVENGeogBorderTickDef& getPicFrameTickDef() const { return tickDefCol_.picFrameTickDef; }
    long setPicFrameTickDef(const ORVENGeogBorderTickDef& def) const {
        return orven::store(tickDefCol_.picFrameTickDef, def);
    }
    const bool& isPicFrameTickDefEnabled() const { return getPicFrameTickDef().isEnabled(); }
    const bool& isHalfTickAdjToGratEnabled() const { return tickDefCol_.halfTickAdjToGrat; }
    void enableHalfTickAdjToGrat(const bool& isOn) { tickDefCol_.setHalfTickAdjToGrat(isOn); }

    const ORVENGeogStandardBorderNeatlineLabelDef& getNeatLabelDef(BORDER_ENUM::BORDER_EDGE edge) const {
        return neatLabelDefs_[edge];
    }
    long setNeatLabelDef(BORDER_ENUM::BORDER_EDGE edge, const ORVENGeogStandardBorderNeatlineLabelDef& def) const {
        return orven::store(neatLabelDefs_[edge], def);
    }
    /// The bottom edge's two switches stand for all edges.
    const bool& isNeatLabelDefEnabled() const { return neatLabelDefs_[BORDER_ENUM::BOTTOM].isEnabled(); }
    const bool& areFullLabelsEnabled() const { return neatLabelDefs_[BORDER_ENUM::BOTTOM].areFullLabelsEnabled(); }
    /// Whether both edges that are graduated in that type have their hemisphere letters switched on.
    bool areHemiMarksEnabled(const BORDER_ENUM::HEMISPHERE_TYPE& type) const;
    long getNeatLabelInterval(const BORDER_ENUM::BORDER_EDGE& edge) const {
        return neatLabelDefs_[edge].getInterval(hemisphereOf(edge));
    }

    const ORVENGeogBorderCornerLabelDef& getCornerLabelDef(BORDER_ENUM::BORDER_CORNER corner) const {
        return cornerLabelDefs_[corner];
    }
    long setCornerLabelDef(BORDER_ENUM::BORDER_CORNER corner, const ORVENGeogBorderCornerLabelDef& def) const {
        return orven::store(cornerLabelDefs_[corner], def);
    }
    /// Whether any of the five is enabled.
    bool isCornerLabelDefEnabled() const;

    const CPaperSizeLabel& getPaperSizeLabel() const { return paperSizeLabel_; }
    void setPaperSizeLabel(const CPaperSizeLabel& label) { paperSizeLabel_ = label; }

private:
    mutable ORVENGeogBorderDicingDef dicingDef_;
    mutable std::array<ORVENGeogStandardBorderNeatlineLabelDef, BORDER_ENUM::kEdgeCount> neatLabelDefs_;
    mutable std::array<ORVENGeogBorderCornerLabelDef, BORDER_ENUM::kCornerCount> cornerLabelDefs_;
    CPaperSizeLabel paperSizeLabel_;
};

/// A strip or small-craft chart, whose graticule lines are labelled inside the neatline.
class ORVENGeogStripBorderStyle : public ORVENGeogBorderStyle {
public:
    ORVENGeogStripBorderStyle() : ORVENGeogBorderStyle(STRIP) { initPicFrame(); }
    ORVENGeogStripBorderStyle(const ORVENGeogStripBorderStyle& other) : ORVENGeogBorderStyle(STRIP) { *this = other; }
    ORVENGeogStripBorderStyle& operator=(const ORVENGeogStripBorderStyle& other);

    ORVENGeogStripBorderStyle* newCopy() const override { return new ORVENGeogStripBorderStyle(*this); }
    STYLE_TYPE getStyleType() const override { return STRIP; }
    void setLocalSettings(const CGlobalLabelDef& symbols) override { neatLabelDef_.setLocalSettings(symbols); }

    const ORVENGeogStripBorderNeatlineLabelDef& getNeatLabelDef() const { return neatLabelDef_; }
    long setNeatLabelDef(const ORVENGeogStripBorderNeatlineLabelDef& def) const {
        return orven::store(neatLabelDef_, def);
    }
    const bool& isNeatLabelDefEnabled() const { return neatLabelDef_.isEnabled(); }

    /// Deletes every item and empties the list.
    static void clearIntersectionList(ORVENSList<ORVENGeogBorderIntTickDef*>& list) { orven::deleteAll(list); }

private:
    mutable ORVENGeogStripBorderNeatlineLabelDef neatLabelDef_;
};

/// A polar chart, whose ticks stand along meridians and parallels inside the neatline.
class ORVENGeogArcticBorderStyle : public ORVENGeogBorderStyle, public orven::StyleTicks {
public:
    /// The graticule's intervals start at 10 degrees of longitude and 5 of latitude.
    ORVENGeogArcticBorderStyle();
    ORVENGeogArcticBorderStyle(const ORVENGeogArcticBorderStyle& other) : ORVENGeogBorderStyle(ARCTIC) {
        *this = other;
    }
    ORVENGeogArcticBorderStyle& operator=(const ORVENGeogArcticBorderStyle& other);

    ORVENGeogArcticBorderStyle* newCopy() const override { return new ORVENGeogArcticBorderStyle(*this); }
    STYLE_TYPE getStyleType() const override { return ARCTIC; }
    void setLocalSettings(const CGlobalLabelDef& symbols) override { neatLabelDef_.setLocalSettings(symbols); }

    const ORVENGeogArcticBorderNeatlineLabelDef& getNeatLabelDef() const { return neatLabelDef_; }
    long setNeatLabelDef(const ORVENGeogArcticBorderNeatlineLabelDef& def) const {
        return orven::store(neatLabelDef_, def);
    }
    const bool& isNeatLabelDefEnabled() const { return neatLabelDef_.isEnabled(); }

    /// The ticking meridians for `LONGITUDE`, the ticking parallels for `LATITUDE`.
    const ORVENGeogBorderTickingLineDef& getTickingLineDef(const BORDER_ENUM::HEMISPHERE_TYPE& type) const {
        return tickingLineDefs_[type];
    }
    long setTickingLineDef(const long& type, const ORVENGeogBorderTickingLineDef& def) const {
        return orven::store(tickingLineDefs_[static_cast<size_t>(type)], def);
    }
    const bool& isTickingLineDefEnabled(const BORDER_ENUM::HEMISPHERE_TYPE& type) const {
        return tickingLineDefs_[type].isEnabled();
    }
    bool hasTickingLines() const { return !tickingLineDefs_[0].isEmpty() || !tickingLineDefs_[1].isEmpty(); }

private:
    mutable ORVENGeogArcticBorderNeatlineLabelDef neatLabelDef_;
    mutable std::array<ORVENGeogBorderTickingLineDef, 2> tickingLineDefs_;
};

/// How far a scale bar lies from the neatline, in millimetres. It is there for hosts: no scale bar reads it.
class ORVENGeogScaleBarStyle : public ORVENObject {
public:
    virtual ORVENType<ORVENGeogScaleBarStyle> newCopy() const {
        return std::make_unique<ORVENGeogScaleBarStyle>(*this);
    }

    double getNeatlineOffset() const { return neatlineOffset_; }
    void setNeatlineOffset(const double& offset) { neatlineOffset_ = offset; }

private:
    double neatlineOffset_ = 12.0;
};
