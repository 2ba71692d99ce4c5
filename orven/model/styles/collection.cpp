/*
 * Keeps border styles in a keyed list whose key is the name held in the style itself. Changes are
 * passed on to that list, while the queries walk it in its order and filter by kind and by whether
 * the style's scope admits the chart.
 */
#include "orven/model/styles/collection.h"

using namespace orven;

long ORVENGeogBorderStyleCol::addStyle(const ORVENGeogBorderStyle& style,
                                       const ORVENGeogBorderStyleScope* scope) const {
    ORVENType<ORVENGeogBorderStyle> copy(style.newCopy());
    // Set on the copy before it is handed over, so the caller's style keeps its own scope.
    if (scope) copy->setStyleScope(*scope);
    styles_.put(std::move(copy));
    return status::kOk;
}

long ORVENGeogBorderStyleCol::addStyles(const StyleList& styles) const { return addStyles(OwningList(styles)); }

long ORVENGeogBorderStyleCol::addStyles(OwningList<ORVENGeogBorderStyle> styles) const {
    styles_.putAll(std::move(styles));
    return status::kOk;
}

long ORVENGeogBorderStyleCol::removeStyle(const ORVENGeogBorderStyle& style) const {
    styles_.remove(style.getName());
    return status::kOk;
}

bool ORVENGeogBorderStyleCol::changeStyleName(const ORVENUString& oldName, const ORVENUString& newName) {
    // The list reads the key through `getName`; this callback is how the new name gets into the
    // style.
    return styles_.rename(oldName, newName,
                          [](ORVENGeogBorderStyle& style, const ORVENUString& name) { style.setName(name); });
}

long ORVENGeogBorderStyleCol::getStyles(const CORVENGeogUserScope& chart, const ORVENGeogBorderStyle::STYLE_TYPE& type,
                                        const GET_OPTION& option, StyleList& styles) const {
    for (ORVENGeogBorderStyle* style : styles_) {
        if (!style->isType(type)) continue;
        const bool isInScope = style->getStyleScope().satisfy(chart);
        // With option 1, a style in scope gives 1 & 1 and is listed, and one out of scope gives 1
        // & 2 = 0 and is skipped; option 3 lists both. The copy is made after this test, so a
        // skipped style allocates nothing.
        if (option & (isInScope ? IN_SCOPE : OUT_OF_SCOPE)) styles.push_back(isInScope ? style : style->newCopy());
    }
    return std::ssize(styles);
}

long ORVENGeogBorderStyleCol::getStyleNames(const CORVENGeogUserScope& chart,
                                            const ORVENGeogBorderStyle::STYLE_TYPE& type, const GET_OPTION&,
                                            ORVENSList<ORVENUString*>& names) const {
    StyleList inScope;
    // Asking for `IN_SCOPE` alone yields borrowed pointers, so `inScope` can be dropped without
    // deleting anything. Other options would add copies to free.
    getStyles(chart, type, IN_SCOPE, inScope);
    for (const ORVENGeogBorderStyle* style : inScope) names.push_back(new ORVENUString(style->getName()));
    return std::ssize(names);
}

long ORVENGeogBorderStyleCol::getStyleNames(ORVENSList<ORVENUString*>& names) const {
    for (const ORVENGeogBorderStyle* style : styles_) names.push_back(new ORVENUString(style->getName()));
    return std::ssize(names);
}
