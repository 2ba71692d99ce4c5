#pragma once

#include "orven/grid/display_attributes.h"
#include "orven/model/keyed_list.h"

/// Named grid styles in the order in which they were added. The collection owns a copy of each; adding a style whose
/// name is there replaces that one in its place. Names are compared whole and exactly, and the first match counts.
class ORVENGeogGridStyleCol : public ORVENObject {
public:
    using StyleList = ORVENSList<ORVENGeographicGridDisplayAttributes*>;

    ORVENGeogGridStyleCol() = default;
    /// Copies each style as its own class, through its virtual `newCopy`.
    ORVENGeogGridStyleCol(const ORVENGeogGridStyleCol& other);
    ORVENGeogGridStyleCol(ORVENGeogGridStyleCol&&) = default;
    ORVENGeogGridStyleCol& operator=(const ORVENGeogGridStyleCol& other);
    ORVENGeogGridStyleCol& operator=(ORVENGeogGridStyleCol&&) = default;

    virtual ORVENType<ORVENGeogGridStyleCol> newCopy() const { return std::make_unique<ORVENGeogGridStyleCol>(*this); }

    /// Keeps a copy of the style as its own class, through its virtual `newCopy`, so that a host's style keeps what it
    /// overrides.
    long addStyle(const ORVENGeographicGridDisplayAttributes& style);
    long addStyles(const ORVENGeogGridStyleCol& other) { return addStyles(other.getStyles()); }
    long addStyles(const StyleList& styles);
    /// Takes the styles as they are, each as `addStyle` would, in time proportional to their number.
    long addStyles(orven::OwningList<ORVENGeographicGridDisplayAttributes> styles);
    /// The first style of that style's name goes, if there is one. Returns 0.
    long removeStyle(const ORVENGeographicGridDisplayAttributes& style);
    /// Null for an empty name or one that no style has. Valid until that style is removed, replaced or cleared.
    const ORVENGeographicGridDisplayAttributes* getStyle(const ORVENUString& name) const;
    /// False when either name is empty, they are equal, or no style has the old one. The new one may be taken.
    bool changeStyleName(const ORVENUString& oldName, const ORVENUString& newName);

    /// Appends the names of the styles that suit the chart; the caller owns the new strings. Returns the list's count.
    long getStyleNames(const CORVENGeogUserScope& chart, ORVENSList<ORVENUString*>& names) const;
    /// Appends a copy of every style, which the caller owns. Returns the list's count.
    long getStyleList(StyleList& styles) const;
    /// The collection keeps ownership.
    const StyleList& getStyles() const { return styles_.items(); }
    long getNumOfStyles() const { return static_cast<long>(styles_.size()); }
    void clear() { styles_.clear(); }

private:
    /// Replaces the styles by copies of the other's, in its order.
    void copy(const ORVENGeogGridStyleCol& other);

    orven::KeyedList<ORVENGeographicGridDisplayAttributes, &ORVENGeographicGridDisplayAttributes::getName> styles_;
};

/// Four slots, one per edge, each an identifier, an order number and a text, kept for the host; nothing here reads
/// them. Indices must be 0 to 3.
class GridEdgeSync {
public:
    long getId(long index) const { return ids_[index]; }
    void setId(long index, long id) { ids_[index] = id; }
    long getOrder(long index) const { return orders_[index]; }
    void setOrder(long index, long order) { orders_[index] = order; }
    /// Whether the slot has an order number.
    bool getEnable(long index) const { return orders_[index] != 0; }
    ORVENUString getString(long index) const { return texts_[index]; }
    void setString(long index, const ORVENUString& text) { texts_[index] = text; }

private:
    std::array<long, 4> ids_{};
    std::array<ORVENUString, 4> texts_;
    std::array<long, 4> orders_{};
};
