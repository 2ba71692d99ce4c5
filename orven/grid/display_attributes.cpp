/*
 * Fills in a new grid style's defaults, copies styles and ties the coordinate-system string to the
 * map definition. The header's copy assignment runs through `assign`, which itself ends in the
 * defaulted move assignment. The coordinate-system setters store their strings first and then
 * derive the map definition from them.
 */
#include "orven/grid/display_attributes.h"

#include "orven/model/ll_formatter.h"
#include "orven/platform/coordinates/map_definition.h"

ORVENGeographicGridDisplayAttributes::ORVENGeographicGridDisplayAttributes() {
    long result = orven::status::kOk;
    datumTxStr_ = ORVENEllipsoid("WG84").getDatumTx().toString(result);
    if (result) setStatus(result);
    ORVENScaler(ORVEN::PROJECTED).getScalerStr(scalerStr_);
}

ORVENGeogBorderStyleScope ORVENGeographicGridDisplayAttributes::widestScope() {
    ORVENGeogBorderStyleScope scope;
    scope.setLatLimit(orven::kLargestLong);
    return scope;
}

long ORVENGeographicGridDisplayAttributes::assign(const ORVENDisplayAttributes& source, int) {
    const auto* grid = dynamic_cast<const ORVENGeographicGridDisplayAttributes*>(&source);
    // A source of another kind reaches the base part alone; the grid's own values stay.
    if (!grid) return ORVENDisplayAttributes::assign(source);
    if (grid == this) return orven::status::kOk;
    *this = ORVENGeographicGridDisplayAttributes(*grid);
    return orven::status::kOk;
}

void ORVENGeographicGridDisplayAttributes::setCorners(double top, double bottom, double right, double left) {
    top_ = top;
    bottom_ = bottom;
    right_ = right;
    left_ = left;
}

long ORVENGeographicGridDisplayAttributes::setMapDef(const ORVENUString& text) {
    return llFormatter::formatCoSysStr2MapdefStr(text, mapDef_);
}

void ORVENGeographicGridDisplayAttributes::setCoSysStr(const ORVENUString& text) {
    coSysStr_ = text;
    setMapDef(text);
}

long ORVENGeographicGridDisplayAttributes::setCoSysStrings(const ORVENCoordSystem& system) {
    if (const long result = ORVENMapDefinitionFactory::toStrings(system, coSysStr_, datumTxStr_, scalerStr_)) {
        // The map definition keeps its former value here.
        return result;
    }
    return setMapDef(coSysStr_);
}

void ORVENGeographicGridDisplayAttributes::setBorderCoordSys(ORVENType<ORVENCoordSystem> system) {
    // Unlike assignment, an empty pointer clears the system.
    borderCoordSys_.reset(std::move(system));
}
