#include "orven/grid/style_collection.h"

long ORVENGeogGridStyleCol::addStyle(const ORVENGeographicGridDisplayAttributes& style) {
    styles_.put(std::make_unique<ORVENGeographicGridDisplayAttributes>(style));
    return orven::status::kOk;
}

long ORVENGeogGridStyleCol::addStyles(orven::OwningList<ORVENGeographicGridDisplayAttributes> styles) {
    styles_.putAll(std::move(styles));
    return orven::status::kOk;
}

long ORVENGeogGridStyleCol::addStyles(const StyleList& styles) {
    for (const ORVENGeographicGridDisplayAttributes* style : styles) {
        if (style) addStyle(*style);
    }
    return orven::status::kOk;
}

long ORVENGeogGridStyleCol::removeStyle(const ORVENGeographicGridDisplayAttributes& style) {
    styles_.remove(style.getName());
    return orven::status::kOk;
}

const ORVENGeographicGridDisplayAttributes* ORVENGeogGridStyleCol::getStyle(const ORVENUString& name) const {
    return name.isEmpty() ? nullptr : styles_.find(name);
}

bool ORVENGeogGridStyleCol::changeStyleName(const ORVENUString& oldName, const ORVENUString& newName) {
    return styles_.rename(oldName, newName, [](ORVENGeographicGridDisplayAttributes& style, const ORVENUString& name) {
        style.setName(name);
    });
}

long ORVENGeogGridStyleCol::getStyleNames(const CORVENGeogUserScope& chart, ORVENSList<ORVENUString*>& names) const {
    for (const ORVENGeographicGridDisplayAttributes* style : styles_) {
        if (style->getScope().satisfy(chart)) names.push_back(new ORVENUString(style->getName()));
    }
    return static_cast<long>(names.size());
}

long ORVENGeogGridStyleCol::getStyleList(StyleList& styles) const {
    for (const ORVENGeographicGridDisplayAttributes* style : styles_) {
        styles.push_back(new ORVENGeographicGridDisplayAttributes(*style));
    }
    return static_cast<long>(styles.size());
}
