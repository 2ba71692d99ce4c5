/*
 * Looks units of length up by label or name in one fixed table and gives scalers their factor to
 * metres.
 */
#include "orven/platform/coordinates/unit.h"

const char* ORVENUnitScaler::getLabel() const { return unit_ ? unit_->getLabel() : "m"; }
const char* ORVENUnitScaler::getName() const { return unit_ ? unit_->getName() : ""; }
// With "nm", 2 converts to 2 * 1852 = 3704 metres; without a unit, lengths pass unchanged.
double ORVENUnitScaler::metres() const { return unit_ ? unit_->getMetres() : 1.0; }

const ORVENUnit* ORVENUnit::find(const char* ORVENUnit::*field, const ORVENUString& text) {
    // Static, because callers and scalers keep pointers into this table, and scalers compare equal
    // by that address.
    static constexpr ORVENUnit kUnits[] = {{"m", "Metres", 1.0},
                                           {"km", "Kilometres", 1000.0},
                                           {"nm", "Nautical Miles", 1852.0},
                                           {"mi", "Miles", 1609.344},
                                           {"ft", "Feet", 0.3048}};
    for (const ORVENUnit& unit : kUnits) {
        if (text == unit.*field) return &unit;
    }
    return nullptr;
}

const ORVENUnit* ORVENUnit::get(const ORVENUString& label) { return find(&ORVENUnit::label_, label); }
const ORVENUnit* ORVENUnit::getUnitByName(const ORVENUString& name) { return find(&ORVENUnit::name_, name); }
