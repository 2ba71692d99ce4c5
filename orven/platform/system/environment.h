#pragma once

#include <functional>

#include "orven/platform/strings/ustring.h"

inline namespace ORVENPP_3_12_0 {

/// What the library asks of the machine and its user.
class ORVENEnvironment {
public:
    enum Separator : long { DECIMAL_SEPARATOR, THOUSANDS_SEPARATOR };
    using WarningBox = std::function<void(const ORVENUString& title, const ORVENUString& text)>;

    /// The value of an environment variable; empty when it is not set.
    static ORVENUString getVar(const ORVENUString& name);

    /// A separator of the user's locale (LC_ALL, LC_NUMERIC, LANG), which may be empty.
    /// The locale of the process is neither read nor changed.
    static ORVENUString getSeparator(Separator which);

    static void showWarning(const ORVENUString& title, const ORVENUString& text);
    /// Replaces the way warnings are shown. An empty function restores the default, standard error.
    static void setWarningBox(WarningBox box);
};

}  // namespace ORVENPP_3_12_0
