#pragma once

#include <array>

#include "orven/model/enums.h"
#include "orven/model/owning_list.h"
#include "orven/model/units.h"
#include "orven/platform/graphics/pen.h"

// The element definitions say what a border is made of. They are plain values whose setters check nothing.
// Intervals are thousandths of an arc-second, one for longitudes and one for latitudes; lengths are millimetres.

/// An element that can be switched on. It starts switched off.
class ORVENGeogBorderDef : public ORVENObject {
public:
    virtual ORVENType<ORVENGeogBorderDef> newCopy() const { return copyOf(*this); }
    virtual const bool& isEnabled() const { return enabled_; }
    virtual void enable(const bool& isOn) { enabled_ = isOn; }

protected:
    template <class Def>
    static ORVENType<ORVENGeogBorderDef> copyOf(const Def& definition) {
        return std::make_unique<Def>(definition);
    }
    /// The last step of the copies that read the source's flag through `isEnabled` and store it through `enable`, so
    /// that a definition derived from them decides how its flag is copied.
    void copyEnabledFrom(const ORVENGeogBorderDef& source) { enable(source.isEnabled()); }

private:
    bool enabled_ = false;
};

/// An element that is drawn with a pen: 0.1 mm thick and with butt caps to begin with.
class ORVENGeogBorderLineDef : public ORVENGeogBorderDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    const ORVENPen& getPen() const { return pen_; }
    void setPen(const ORVENPen& pen) { pen_ = pen; }
    const ORVENColour& getColour() const { return pen_.getColour(); }
    void setColour(const ORVENColour& colour) { pen_.setColour(colour); }
    void setLineWeight(const double& thickness) { pen_.setThicknessMM(thickness); }
    /// Also sets the join that goes with the cap.
    void setCapStyle(ORVENPen::CapStyle cap);

private:
    ORVENPen pen_;
};

/// The meridians and parallels inside the neatline, solid or pecked.
class ORVENGeogBorderGratDef : public ORVENGeogBorderLineDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    const long& getInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return interval_[type]; }
    void setInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type, const long& interval) { interval_[type] = interval; }
    const long& getPeckedInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return peckedInterval_[type]; }
    void setPeckedInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type, const long& interval) {
        peckedInterval_[type] = interval;
    }
    const double& getPeckLength() const { return peckLength_; }
    void setPeckLength(const double& length) { peckLength_ = length; }
    const bool& isFullGratEnabled() const { return fullGrat_; }
    void enableFullGrat(const bool& isOn) { fullGrat_ = isOn; }
    const bool& isPeckedGratEnabled() const { return peckedGrat_; }
    void enablePeckedGrat(const bool& isOn) { peckedGrat_ = isOn; }

private:
    std::array<long, 2> interval_{2 * orven::kMinute, 2 * orven::kMinute};
    std::array<long, 2> peckedInterval_{2 * orven::kMinute, 2 * orven::kMinute};
    double peckLength_ = 2.0;
    bool fullGrat_ = false;
    bool peckedGrat_ = false;
};

/// The neatline, which is always drawn, and up to two frames beside it, which the switch governs.
class ORVENGeogBorderNeatlineDef : public ORVENGeogBorderLineDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    long getNumOfFrames() const { return numOfFrames_; }
    void setNumOfFrames(const long& count) { numOfFrames_ = count; }
    /// Distances from the neatline; a negative one lies inside it.
    const ORVENArray<double>& getFrameOffsets() const { return frameOffsets_; }
    void setFrameOffsets(const ORVENArray<double>& offsets) { frameOffsets_ = offsets; }
    /// 0 for a frame that has no offset.
    double getFrameOffset(const long& index) const;

private:
    long numOfFrames_ = 2;
    ORVENArray<double> frameOffsets_{0.0, 0.0};
};

/// Parallels of special interest, such as the tropics, each given as a text like "66-33-19.6N".
class ORVENGeogBorderSpecialLatDef : public ORVENGeogBorderLineDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    const ORVENSList<ORVENUString*>& getLatList() const { return latList_.items(); }
    long getNumOfItems() const { return static_cast<long>(latList_.size()); }
    /// Removes the first entry equal to `toReplace`, if there is one, and appends `latitude`.
    void appendLatitude(const ORVENUString& latitude, const ORVENUString& toReplace);
    /// Keeps copies; the given texts stay the caller's.
    void setLatList(const ORVENSList<ORVENUString*>& latitudes) { latList_ = orven::OwningList(latitudes); }
    void clear() { latList_.clear(); }

private:
    orven::OwningList<ORVENUString> latList_;
};

/// The outer frame of the chart.
class ORVENGeogBorderPicFrameDef : public ORVENGeogBorderLineDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    double getMinDistFromNeatline() const { return minDistFromNeatline_; }
    void setMinDistFromNeatline(const double& distance) { minDistFromNeatline_ = distance; }
    /// Whether the frame is a rectangle around the neatline, and not parallel to it.
    bool useCover() const { return useCover_; }
    void setUseCover(bool isRectangle) { useCover_ = isRectangle; }

private:
    double minDistFromNeatline_ = 12.0;
    bool useCover_ = false;
};

namespace orven {

/// Removes the first text equal to `toReplace`, if there is one, and appends `text`.
void replaceText(OwningList<ORVENUString>& texts, const ORVENUString& text, const ORVENUString& toReplace);

}  // namespace orven
