/*
 * Reads the number separators from the system once, at construction, and later puts a decimal
 * separator into finished label text.
 */
#include "orven/model/labels/symbols.h"

#include "orven/platform/system/environment.h"

CGlobalLabelDef::CGlobalLabelDef() {
    if (!getSystemSep(ORVENEnvironment::DECIMAL_SEPARATOR, systemDecimalSep_)) systemDecimalSep_ = ".";
    decimalSep_ = systemDecimalSep_;
    if (!getSystemSep(ORVENEnvironment::THOUSANDS_SEPARATOR, thouSep_)) thouSep_ = ",";
}

bool CGlobalLabelDef::getSystemSep(long which, ORVENUString& separator) {
    separator = ORVENEnvironment::getSeparator(static_cast<ORVENEnvironment::Separator>(which));
    // A separator of blanks alone trims to nothing, so the constructor falls back to its default.
    separator.trim();
    return !separator.isEmpty();
}

int CGlobalLabelDef::replaceAllDecimalPts(ORVENUString& text, bool useOwn) const {
    const ORVENUString& separator = useOwn ? decimalSep_ : systemDecimalSep_;
    // Every point is replaced, whether or not it marks decimals.
    if (!separator.isEmpty()) text.replaceAll(".", separator);
    return 0;
}
