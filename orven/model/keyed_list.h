#pragma once

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "orven/model/owning_list.h"
#include "orven/platform/strings/ustring.h"

namespace orven {

/// Where an item goes that replaces one of the same key.
enum class Replacing { KeepsThePlace, MovesToTheEnd };

/// The list behind every catalogue and collection: owned items in order, found by their exact key, the first match
/// winning. `KeyOf` is the member or function that gives an item's key.
///
/// Items carry their own keys and their holders can rename them, so there is no standing index: `find` and `put` walk
/// the list, and a reader hands all that it has read to `putAll` at once.
template <class T, auto KeyOf, Replacing Rule = Replacing::KeepsThePlace>
class KeyedList {
public:
    const ORVENSList<T*>& items() const { return list_.items(); }
    bool empty() const { return list_.empty(); }
    size_t size() const { return list_.size(); }
    auto begin() const { return list_.begin(); }
    auto end() const { return list_.end(); }
    void clear() { list_.clear(); }

    /// Null when no item has the key.
    T* find(const ORVENUString& key) const {
        const auto found = std::find_if(begin(), end(), [&](T* item) { return keyOf(*item) == key; });
        return found == end() ? nullptr : *found;
    }

    bool remove(const ORVENUString& key) {
        return list_.eraseFirst([&](T& item) { return keyOf(item) == key; });
    }

    /// Gives the first item of `oldKey` the new key, through `setKey(item, newKey)`. False when either key is empty,
    /// the two are equal or no item has the old one. The new key may be in use already.
    template <class SetKey>
    bool rename(const ORVENUString& oldKey, const ORVENUString& newKey, SetKey setKey) {
        T* item = oldKey.isEmpty() || newKey.isEmpty() || oldKey == newKey ? nullptr : find(oldKey);
        if (item) setKey(*item, newKey);
        return item != nullptr;
    }

    /// Appends the item, or replaces the one with its key.
    void put(ORVENType<T> item) {
        const ORVENUString key = keyOf(*item);
        putInPlaceOf(key, std::move(item));
    }

    /// Appends the item, or replaces the one with `key`, whatever the item's own key is.
    void putInPlaceOf(const ORVENUString& key, ORVENType<T> item) {
        const auto hasKey = [&](T* other) { return keyOf(*other) == key; };
        putAt(std::find_if(list_.items().begin(), list_.items().end(), hasKey), std::move(item));
    }

    /// `put` of each in order, in time proportional to their number.
    void putAll(OwningList<T> added) {
        std::unordered_map<std::wstring, Place> places;
        for (auto place = list_.items().begin(); place != list_.items().end(); ++place) {
            places.try_emplace(keyOf(**place).wide(), place);
        }
        for (T* item : std::exchange(added.items(), {})) {
            Place& place = places.try_emplace(keyOf(*item).wide(), list_.items().end()).first->second;
            place = putAt(place, ORVENType<T>(item));
        }
    }

    /// Appends each in order, also where an item has its key already: a look-up then finds the first.
    void appendAll(OwningList<T> added) { list_.items().splice(list_.items().end(), std::exchange(added.items(), {})); }

    /// Replaces `keys` by the keys of the items that `qualifies`, in order. When none qualifies, `keys` stays as it
    /// is, as every catalogue's listing promises.
    template <class Predicate>
    void keysWhere(Predicate qualifies, ORVENArray<ORVENUString>& keys) const {
        ORVENArray<ORVENUString> found;
        for (T* item : list_) {
            if (qualifies(*item)) found.push_back(keyOf(*item));
        }
        if (!found.empty()) keys = std::move(found);
    }

private:
    using Place = typename ORVENSList<T*>::iterator;

    static decltype(auto) keyOf(T& item) { return std::invoke(KeyOf, item); }

    Place putAt(Place place, ORVENType<T> item) {
        ORVENSList<T*>& items = list_.items();
        if (place == items.end()) return items.insert(place, item.release());
        delete std::exchange(*place, item.release());
        if (Rule == Replacing::MovesToTheEnd) items.splice(items.end(), items, place);
        return place;
    }

    OwningList<T> list_;
};

}  // namespace orven
