#pragma once

#include "orven/model/keyed_list.h"
#include "orven/model/styles/style.h"

/// Border styles of any kind, by name and in the order in which they were added. It owns a copy of each.
///
/// The const operations that add and remove do change the collection, and return 0.
class ORVENGeogBorderStyleCol : public ORVENObject {
public:
    using StyleList = ORVENSList<ORVENGeogBorderStyle*>;

    /// Which styles `getStyles` hands out; a set of bits.
    enum GET_OPTION : int { IN_SCOPE = 1, OUT_OF_SCOPE = 2, ALL_STYLES = IN_SCOPE | OUT_OF_SCOPE };

    virtual ORVENType<ORVENGeogBorderStyleCol> newCopy() const {
        return std::make_unique<ORVENGeogBorderStyleCol>(*this);
    }

    /// A style of the same name is replaced in its place. The stored copy takes `scope` when one is given.
    long addStyle(const ORVENGeogBorderStyle& style, const ORVENGeogBorderStyleScope* scope = nullptr) const;
    long addStyles(const ORVENGeogBorderStyleCol& other) const { return addStyles(other.getStyles()); }
    long addStyles(const StyleList& styles) const;
    /// Takes the styles as they are, each as `addStyle` would, in time proportional to their number.
    long addStyles(orven::OwningList<ORVENGeogBorderStyle> styles) const;
    /// Removes the first style with the same name, if there is one.
    long removeStyle(const ORVENGeogBorderStyle& style) const;
    /// False when a name is empty, the two are equal or no style has the old one. The new one may be in use already.
    bool changeStyleName(const ORVENUString& oldName, const ORVENUString& newName);
    void clear() { styles_.clear(); }

    /// The first style of that name, which stays the collection's; null for an empty or unknown name.
    const ORVENGeogBorderStyle* getStyle(const ORVENUString& name) const {
        return name.isEmpty() ? nullptr : styles_.find(name);
    }
    long getNumOfStyles() const { return static_cast<long>(styles_.size()); }
    const StyleList& getStyles() const { return styles_.items(); }

    /// Appends styles of one kind and returns the length of the list. Those in scope stay the collection's; those out
    /// of scope are new copies that the caller owns.
    long getStyles(const CORVENGeogUserScope& chart, const ORVENGeogBorderStyle::STYLE_TYPE& type,
                   const GET_OPTION& option, StyleList& styles) const;
    /// Appends the names of the styles of one kind that are in scope, whatever the option, and returns the length of
    /// the list. The caller owns the names.
    long getStyleNames(const CORVENGeogUserScope& chart, const ORVENGeogBorderStyle::STYLE_TYPE& type,
                       const GET_OPTION& option, ORVENSList<ORVENUString*>& names) const;
    /// The same for every style.
    long getStyleNames(ORVENSList<ORVENUString*>& names) const;

private:
    mutable orven::KeyedList<ORVENGeogBorderStyle, &ORVENGeogBorderStyle::getName> styles_;
};
