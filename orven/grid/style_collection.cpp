/*
 * Stores grid styles by name and governs who owns each object that goes in or out. Styles passed
 * by reference or in a raw list are copied through `copyOf`, while an `OwningList` hands over its
 * own objects. Lookups lend the stored style, and the two list getters append new objects for the
 * caller to delete.
 */
#include "orven/grid/style_collection.h"

namespace {

using Attributes = ORVENGeographicGridDisplayAttributes;

/// A copy of the style as its own class; one of the grid attributes alone where its `newCopy` gives no grid style.
ORVENType<Attributes> copyOf(const Attributes& style) {
    ORVENType<ORVENDisplayAttributes> copy(style.newCopy());
    // The cast works on the borrowed pointer, so a copy of another class is still owned by `copy`
    // and freed on return. A null copy fails the cast too and takes the same fallback.
    if (auto* grid = dynamic_cast<Attributes*>(copy.get())) {
        copy.release();
        return ORVENType<Attributes>(grid);
    }
    return std::make_unique<Attributes>(style);
}

}  // namespace

ORVENGeogGridStyleCol::ORVENGeogGridStyleCol(const ORVENGeogGridStyleCol& other) : ORVENObject(other) { copy(other); }

ORVENGeogGridStyleCol& ORVENGeogGridStyleCol::operator=(const ORVENGeogGridStyleCol& other) {
    if (this != &other) {
        ORVENObject::operator=(other);
        copy(other);
    }
    return *this;
}

void ORVENGeogGridStyleCol::copy(const ORVENGeogGridStyleCol& other) {
    // The copies are complete before the old styles go, so an exception while copying leaves the
    // present list intact.
    orven::OwningList<Attributes> copies;
    for (const Attributes* style : other.styles_) copies.add(copyOf(*style));
    styles_.clear();
    styles_.appendAll(std::move(copies));
}

long ORVENGeogGridStyleCol::addStyle(const Attributes& style) {
    styles_.put(copyOf(style));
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
    // Only the name is used, so the argument need not be the stored object itself.
    styles_.remove(style.getName());
    return orven::status::kOk;
}

const ORVENGeographicGridDisplayAttributes* ORVENGeogGridStyleCol::getStyle(const ORVENUString& name) const {
    return name.isEmpty() ? nullptr : styles_.find(name);
}

bool ORVENGeogGridStyleCol::changeStyleName(const ORVENUString& oldName, const ORVENUString& newName) {
    // The list reads its key from the style through `getName`, so it needs this callback to write
    // the new one.
    return styles_.rename(oldName, newName, [](ORVENGeographicGridDisplayAttributes& style, const ORVENUString& name) {
        style.setName(name);
    });
}

long ORVENGeogGridStyleCol::getStyleNames(const CORVENGeogUserScope& chart, ORVENSList<ORVENUString*>& names) const {
    for (const ORVENGeographicGridDisplayAttributes* style : styles_) {
        if (style->getScope().satisfy(chart)) names.push_back(new ORVENUString(style->getName()));
    }
    // Entries that were in the list before count as well: two there and three added give 5.
    return static_cast<long>(names.size());
}

long ORVENGeogGridStyleCol::getStyleList(StyleList& styles) const {
    for (const ORVENGeographicGridDisplayAttributes* style : styles_) {
        // This copies the grid attributes alone, without `newCopy`, so the caller gets plain grid
        // styles whatever class is stored.
        styles.push_back(new ORVENGeographicGridDisplayAttributes(*style));
    }
    return static_cast<long>(styles.size());
}
