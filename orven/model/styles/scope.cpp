/*
 * Decides whether a chart falls within a style's scope by scale, latitude and projection, and
 * writes the projection flags as text.
 */
#include "orven/model/styles/scope.h"

using namespace orven;

CORVENGeogUserScope& CORVENGeogUserScope::operator=(const CORVENGeogUserScope& other) {
    if (this == &other) return *this;
    ORVENObject::operator=(other);
    scale_ = other.scale_;
    latLimit1_ = other.latLimit1_;
    latLimit2_ = other.latLimit2_;
    // `proj_` is mutable, so it can be moved out of a const source. The source then has no
    // projection, and a scope that does not admit all projections refuses it.
    proj_ = std::move(other.proj_);
    return *this;
}

bool ORVENGeogBorderStyleScope::satisfy(const CORVENGeogUserScope& chart) const {
    // With bounds 10000 and 50000, a chart at 50000 passes and one at 50001 fails. `std::abs`
    // makes a southern limit count like a northern one.
    return chart.getScale() >= largestScale_ && chart.getScale() <= smallestScale_ &&
           static_cast<double>(latLimit_) >= std::abs(chart.getLatLimit1()) && isProjEnabled(chart.getProj());
}

bool ORVENGeogBorderStyleScope::formatProj(ORVENUString& text) const {
    text = allProj_ ? "ALL,1" : "ALL,0";
    for (const auto& [code, type] : ORVENProjectionKinds::kCodes) {
        text += ORVENUString(",") + code + (projFlags_[type] ? ",1" : ",0");
    }
    return true;
}

bool ORVENGeogBorderStyleScope::isProjEnabled(ORVENUString code, long& result) const {
    PROJ_TYPE type{};
    result = allProj_ || getProjType(code, type) ? status::kOk : status::kMissing;
    return allProj_ || (result == status::kOk && projFlags_[type]);
}

bool ORVENGeogBorderStyleScope::isProjEnabled(const ORVENProjection* projection) const {
    if (allProj_) return true;
    // A null projection or an empty code ends here, before the kind is used as an index into
    // `projFlags_`.
    const bool isCoded = projection && *getProjCode(projection->getProjType());
    return isCoded && projFlags_[projection->getProjType()];
}
