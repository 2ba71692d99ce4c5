/*
 * Answers questions about the process environment and shows warnings. The separators come from the
 * locale that the environment names, read through a separate locale object and kept until that
 * name changes. Warnings go to a replaceable function, or to standard error while none is set.
 */
#include "orven/platform/system/environment.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <iostream>

namespace {

struct Separators {
    ORVENUString decimal = ".";
    ORVENUString thousands;
};

std::string userLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        // A variable set to an empty string counts as unset, and the search moves on.
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    return "C";
}

Separators readSeparators(const std::string& localeName) {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, localeName.c_str(), nullptr);
    if (!locale) return {};
    Separators separators{orven::legacyTextToUtf8(nl_langinfo_l(RADIXCHAR, locale)),
                          orven::legacyTextToUtf8(nl_langinfo_l(THOUSEP, locale))};
    // The strings from nl_langinfo_l belong to the locale, so it is freed only after their
    // conversion.
    freelocale(locale);
    return separators;
}

ORVENEnvironment::WarningBox& warningBox() {
    static ORVENEnvironment::WarningBox box;
    return box;
}

}  // namespace

ORVENUString ORVENEnvironment::getVar(const ORVENUString& name) { return std::getenv(name.utf8().c_str()); }

ORVENUString ORVENEnvironment::getSeparator(Separator which) {
    // Every label definition asks, and loading a locale reads files.
    static std::string loadedName = "C";
    static Separators separators;
    // A name that cannot be loaded is remembered too, with "." and no grouping.
    if (std::string name = userLocaleName(); name != loadedName) {
        separators = readSeparators(name);
        loadedName = std::move(name);
    }
    return which == DECIMAL_SEPARATOR ? separators.decimal : separators.thousands;
}

void ORVENEnvironment::showWarning(const ORVENUString& title, const ORVENUString& text) {
    if (warningBox()) {
        warningBox()(title, text);
    } else {
        std::cerr << title << ": " << text << '\n';
    }
}

void ORVENEnvironment::setWarningBox(WarningBox box) { warningBox() = std::move(box); }
