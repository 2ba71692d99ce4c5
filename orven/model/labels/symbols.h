#pragma once

#include "orven/platform/strings/ustring.h"

/// The symbols that labels are written with. The separators start as those of the user's locale.
class CGlobalLabelDef {
public:
    CGlobalLabelDef();

    /// Whether the last unit's symbol stands before the decimal separator, as in 15".25, and not after the decimals.
    bool isSymbolBeforeDecimal() const { return symbolBeforeDecimal_; }
    const ORVENUString& getDegSep() const { return degSep_; }
    const ORVENUString& getMinSep() const { return minSep_; }
    const ORVENUString& getSecSep() const { return secSep_; }
    const ORVENUString& getNorthSep() const { return northSep_; }
    const ORVENUString& getSouthSep() const { return southSep_; }
    const ORVENUString& getEastSep() const { return eastSep_; }
    const ORVENUString& getWestSep() const { return westSep_; }
    const ORVENUString& getThouSep() const { return thouSep_; }
    const ORVENUString& getDecimalSep() const { return decimalSep_; }
    /// The locale's decimal separator when the object was made; no setter changes it.
    const ORVENUString& getSystemDecimalSep() const { return systemDecimalSep_; }

    void setSymbolBeforeDecimal(bool isBefore) { symbolBeforeDecimal_ = isBefore; }
    void setDegSep(const ORVENUString& symbol) { degSep_ = symbol; }
    void setMinSep(const ORVENUString& symbol) { minSep_ = symbol; }
    void setSecSep(const ORVENUString& symbol) { secSep_ = symbol; }
    void setNorthSep(const ORVENUString& symbol) { northSep_ = symbol; }
    void setSouthSep(const ORVENUString& symbol) { southSep_ = symbol; }
    void setEastSep(const ORVENUString& symbol) { eastSep_ = symbol; }
    void setWestSep(const ORVENUString& symbol) { westSep_ = symbol; }
    void setThouSep(const ORVENUString& symbol) { thouSep_ = symbol; }
    void setDecimalSep(const ORVENUString& symbol) { decimalSep_ = symbol; }

    /// Rewrites every "." as the decimal separator, or with `useOwn` false as the system's. An empty separator leaves
    /// the text alone. Returns 0.
    int replaceAllDecimalPts(ORVENUString& text, bool useOwn) const;

private:
    static bool getSystemSep(long which, ORVENUString& separator);

    bool symbolBeforeDecimal_ = true;
    ORVENUString degSep_ = L"\u00B0";
    ORVENUString minSep_ = L"'";
    ORVENUString secSep_ = L"\"";
    ORVENUString thouSep_;
    ORVENUString decimalSep_;
    ORVENUString northSep_ = L"N";
    ORVENUString southSep_ = L"S";
    ORVENUString eastSep_ = L"E";
    ORVENUString westSep_ = L"W";
    ORVENUString systemDecimalSep_;
};
