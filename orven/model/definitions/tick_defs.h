#pragma once

#include "orven/model/definitions/line_defs.h"

/// One kind of tick.
class ORVENGeogBorderTickDef : public ORVENGeogBorderLineDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    const double& getLength() const { return length_; }
    void setLength(const double& length) { length_ = length; }
    virtual const long& getInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return interval_[type]; }
    virtual void setInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type, const long& interval) {
        interval_[type] = interval;
    }

private:
    double length_ = 0.8;
    std::array<long, 2> interval_{6 * orven::kSecond, 6 * orven::kSecond};
};

/// The four kinds of tick of a border. Unlike the other definitions, the collection starts switched on.
class ORVENGeogBorderTickDefCol : public ORVENGeogBorderDef {
public:
    ORVENGeogBorderTickDefCol() { ORVENGeogBorderDef::enable(true); }
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    /// The definition of one of the four types.
    const ORVENGeogBorderTickDef& operator[](BORDER_ENUM::TICK_TYPE type) const { return this->*memberOf(type); }
    ORVENGeogBorderTickDef& operator[](BORDER_ENUM::TICK_TYPE type) { return this->*memberOf(type); }

    void setHalfTickAdjToGrat(bool isOn) { halfTickAdjToGrat = isOn; }
    /// Whether picture-frame ticks run out to the picture frame, whatever their length.
    bool extendPicTick() const { return extendPicTick_; }
    void setExtendPicTick(bool isOn) { extendPicTick_ = isOn; }

    /// The smallest positive interval of the enabled ticks along that edge; `kLargestLong` when there is none.
    long smallestTickInterval(const BORDER_ENUM::BORDER_EDGE& edge) const;

    ORVENGeogBorderTickDef halfTickDef;
    ORVENGeogBorderTickDef fullTickDef;
    ORVENGeogBorderTickDef extTickDef;
    ORVENGeogBorderTickDef picFrameTickDef;
    /// Half ticks stand only in the interval next to each solid graticule line.
    bool halfTickAdjToGrat = false;

private:
    static ORVENGeogBorderTickDef ORVENGeogBorderTickDefCol::*memberOf(BORDER_ENUM::TICK_TYPE type);

    bool extendPicTick_ = false;
};

/// The row of alternating bars beside the neatline.
class ORVENGeogBorderDicingDef : public ORVENGeogBorderLineDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }

    /// The length of a bar: in longitude along the bottom and top edges, in latitude along the left and right.
    const long& getInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return interval_[type]; }
    void setInterval(const BORDER_ENUM::HEMISPHERE_TYPE& type, const long& interval) { interval_[type] = interval; }
    /// Whether the edges that are lines of that type are diced: longitude means the left and right, latitude the bottom
    /// and top.
    const bool& getPlacement(const BORDER_ENUM::HEMISPHERE_TYPE& type) const { return placement_[type]; }
    void setPlacement(const BORDER_ENUM::HEMISPHERE_TYPE& type, const bool& isDiced) { placement_[type] = isDiced; }

private:
    std::array<long, 2> interval_{orven::kMinute, orven::kMinute};
    std::array<bool, 2> placement_{true, true};
};

/// The meridians, or the parallels, along which an arctic chart has its ticks, as longitude or latitude texts.
/// The setters ignore an empty text.
class ORVENGeogBorderTickingLineDef : public ORVENGeogBorderDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }
    /// A hook for derived classes.
    virtual void resetGeneralSwitch() {}

    const ORVENUString& getCentreLine() const { return centreLine_; }
    void setCentreLine(const ORVENUString& line);
    const ORVENSList<ORVENUString*>& getLineList() const { return lineList_.items(); }
    long getNumOfItems() const { return static_cast<long>(lineList_.size()); }
    void appendLine(const ORVENUString& line);
    /// Also removes the first entry equal to `toReplace`.
    void appendLine(const ORVENUString& line, const ORVENUString& toReplace);
    /// Keeps copies; the given texts stay the caller's.
    void setLineList(const ORVENSList<ORVENUString*>& lines) { lineList_ = orven::OwningList(lines); }
    /// True when it is switched off, too.
    bool isEmpty() const { return !isEnabled() || (centreLine_.isEmpty() && lineList_.empty()); }
    void clear();

private:
    ORVENUString centreLine_;
    orven::OwningList<ORVENUString> lineList_;
};

/// A pattern of up to three levels of ticks, 0 to 2. It is there for hosts: no border uses it.
class ORVENGeogBorderTickPatDef : public ORVENGeogBorderLineDef {
public:
    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }
    /// Switching it off also empties the name and zeroes the pattern.
    void enable(const bool& isOn) override;

    const long& getInterval(unsigned level) const { return pattern_.interval[level]; }
    long& interval(unsigned level) { return pattern_.interval[level]; }
    const double& getLength(unsigned level) const { return pattern_.length[level]; }
    double& length(unsigned level) { return pattern_.length[level]; }
    /// A set of `LABEL_SECTION` bits.
    const int& getLabelSectionsRequired(unsigned level) const { return pattern_.labelSectionsRequired[level]; }
    int& labelSectionsRequired(unsigned level) { return pattern_.labelSectionsRequired[level]; }
    const long& getTotalDistance() const { return pattern_.totalDistance; }
    long& totalDistance() { return pattern_.totalDistance; }
    const ORVENUString& getName() const { return name_; }
    void setName(const ORVENUString& name) { name_ = name; }

    /// Ready-made patterns for one minute and for six seconds. Both switch the pattern on.
    void makeDefaultPrinciple();
    void makeDefaultSubDivision();

private:
    struct Pattern {
        std::array<long, 3> interval{};
        std::array<double, 3> length{};
        std::array<int, 3> labelSectionsRequired{};
        long totalDistance = 0;
    };

    Pattern pattern_;
    ORVENUString name_;
};

/// Ticks where a parallel meets a meridian, a pattern for each side. It is there for hosts: no border uses it.
class ORVENGeogBorderIntTickDef : public ORVENGeogBorderDef {
public:
    enum PATTERN_SIDE : int { EAST_SIDE, WEST_SIDE, NORTH_SIDE, SOUTH_SIDE };
    enum TICK_DIRECTION : int { EASTWARD, WESTWARD, NORTHWARD, SOUTHWARD };

    ORVENType<ORVENGeogBorderDef> newCopy() const override { return copyOf(*this); }
    /// Switches the four patterns too.
    void enable(const bool& isOn) override;

    const ORVENGeogBorderTickPatDef& getPattern(const PATTERN_SIDE& side) const { return patterns_[side]; }
    ORVENGeogBorderTickPatDef& pattern(const PATTERN_SIDE& side) { return patterns_[side]; }
    bool isPatternEnabled(const PATTERN_SIDE& side) const { return patterns_[side].isEnabled(); }
    const TICK_DIRECTION& getTickDirection(const PATTERN_SIDE& side) const { return tickDirection_[side]; }
    TICK_DIRECTION& tickDirection(const PATTERN_SIDE& side) { return tickDirection_[side]; }
    const double& getLatitude() const { return latitude_; }
    double& latitude() { return latitude_; }
    const double& getLongitude() const { return longitude_; }
    double& longitude() { return longitude_; }
    const ORVENUString& getName() const { return name_; }
    void setName(const ORVENUString& name) { name_ = name; }

    /// Compared exactly.
    bool isSameLocation(const double& lat, const double& lon) const { return latitude_ == lat && longitude_ == lon; }
    bool isSameLocation(const ORVENGeogBorderIntTickDef& other) const {
        return isSameLocation(other.latitude_, other.longitude_);
    }

private:
    std::array<ORVENGeogBorderTickPatDef, 4> patterns_;
    std::array<TICK_DIRECTION, 4> tickDirection_{NORTHWARD, NORTHWARD, EASTWARD, EASTWARD};
    double latitude_ = 0.0;
    double longitude_ = 0.0;
    ORVENUString name_ = "New Intersection Tick Collection";
};
