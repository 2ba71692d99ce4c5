#pragma once

#include "orven/platform/strings/ustring.h"

inline namespace ORVENPP_3_12_0 {

class ORVENUnit;

/// Converts between a unit and metres. The default scaler has no unit: it counts in metres and its name is empty.
class ORVENUnitScaler {
public:
    ORVENUnitScaler() = default;
    explicit ORVENUnitScaler(const ORVENUnit& unit) : unit_(&unit) {}

    /// Null for the default scaler.
    const ORVENUnit* getUnit() const { return unit_; }
    const char* getLabel() const;
    const char* getName() const;
    double toBaseUnits(double length) const { return length * metres(); }
    double fromBaseUnits(double length) const { return length / metres(); }

    friend bool operator==(const ORVENUnitScaler&, const ORVENUnitScaler&) = default;

private:
    double metres() const;

    const ORVENUnit* unit_ = nullptr;
};

/// A unit of length: "m" (metres), "km" (kilometres), "nm" (nautical miles), "mi" (miles) or "ft" (feet).
class ORVENUnit {
public:
    /// The unit with that label, such as "nm"; null when there is none.
    static const ORVENUnit* get(const ORVENUString& label);
    /// The unit with that name, such as "Nautical Miles"; null when there is none.
    static const ORVENUnit* getUnitByName(const ORVENUString& name);

    const char* getLabel() const { return label_; }
    const char* getName() const { return name_; }
    double getMetres() const { return metres_; }
    ORVENUnitScaler getUnitScaler() const { return ORVENUnitScaler(*this); }

private:
    constexpr ORVENUnit(const char* label, const char* name, double metres)
        : label_(label), name_(name), metres_(metres) {}
    static const ORVENUnit* find(const char* ORVENUnit::*field, const ORVENUString& text);

    const char* label_;
    const char* name_;
    double metres_;
};

}  // namespace ORVENPP_3_12_0
