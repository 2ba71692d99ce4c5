#pragma once

#include <array>

#include "orven/model/store.h"
#include "orven/model/units.h"
#include "orven/platform/coordinates/map_definition.h"

/// The chart at hand, as a catalogue is asked about it. Latitude limits are thousandths of an arc-second.
///
/// A copy takes the projection away from its source.
class CORVENGeogUserScope : public ORVENObject {
public:
    CORVENGeogUserScope(double scale, ORVENType<ORVENProjection> projection, double latLimit1 = 0.0,
                        double latLimit2 = 0.0)
        : scale_(scale), latLimit1_(latLimit1), latLimit2_(latLimit2), proj_(std::move(projection)) {}
    CORVENGeogUserScope(const CORVENGeogUserScope& other) : ORVENObject() { *this = other; }
    CORVENGeogUserScope& operator=(const CORVENGeogUserScope& other);

    double getScale() const { return scale_; }
    double getLatLimit1() const { return latLimit1_; }
    /// Kept for the host; no scope tests it.
    double getLatLimit2() const { return latLimit2_; }
    const ORVENProjection* getProj() const { return proj_.get(); }
    void setProj(ORVENType<ORVENProjection> projection) { proj_ = std::move(projection); }

private:
    double scale_ = 0.0;
    double latLimit1_ = 0.0;
    double latLimit2_ = 0.0;
    mutable ORVENType<ORVENProjection> proj_;
};

/// The charts that a style or definition is meant for. Scales are denominators, and every bound is inclusive.
class ORVENGeogBorderStyleScope : public ORVENObject {
public:
    using PROJ_TYPE = ORVENMapDefinitionFactory::PROJ_TYPE;

    /// Just short of the pole.
    static constexpr long kDefaultLatLimit = 90 * orven::kDegree - 1;

    virtual ORVENType<ORVENObject> newCopy() const { return std::make_unique<ORVENGeogBorderStyleScope>(*this); }

    bool satisfy(const CORVENGeogUserScope& chart) const;

    double getLargestScale() const { return largestScale_; }
    void setLargestScale(double scale) { largestScale_ = scale; }
    double getSmallestScale() const { return smallestScale_; }
    void setSmallestScale(double scale) { smallestScale_ = scale; }
    /// The highest latitude, north or south.
    long getLatLimit() const { return latLimit_; }
    void setLatLimit(long limit) { latLimit_ = limit; }
    ORVENUString getStyleName() { return styleName_; }
    long setStyleName(ORVENUString name) const { return orven::store(styleName_, name); }

    /// Whether every projection is admitted, and a chart without one too.
    bool isAllProj() const { return allProj_; }
    void setAllProj(bool admitsAll) { allProj_ = admitsAll; }
    /// `type` must be 0 to 14.
    bool getProjEnabled(PROJ_TYPE type) const { return projFlags_[type]; }
    void setProjEnabled(PROJ_TYPE type, bool isAdmitted) { projFlags_[type] = isAdmitted; }

    /// False, with `type` untouched, for a text that is none of the two-letter codes.
    bool getProjType(ORVENUString code, PROJ_TYPE& type) const { return ORVENProjectionKinds::findType(code, type); }
    /// The empty text for a kind without a code.
    const char* getProjCode(PROJ_TYPE type) const { return ORVENProjectionKinds::codeOf(type); }
    /// The flags as the legacy style file has them: "ALL,1,CA,0,GK,0" and so on. Returns true.
    bool formatProj(ORVENUString& text) const;

protected:
    /// `result` becomes 1 when the code was looked at and is unknown, else 0.
    bool isProjEnabled(ORVENUString code, long& result) const;
    bool isProjEnabled(const ORVENProjection* projection) const;

private:
    std::array<bool, ORVENProjectionKinds::kProjTypeCount> projFlags_{};
    bool allProj_ = true;
    double largestScale_ = 1.0;
    double smallestScale_ = 9999999.0;
    long latLimit_ = kDefaultLatLimit;
    mutable ORVENUString styleName_;
};
