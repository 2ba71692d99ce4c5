#pragma once

#include <concepts>
#include <utility>

#include "orven/platform/core/containers.h"

namespace orven {

/// A new copy of an item's own class, for the caller to own.
template <class T>
T* newCopyOf(const T& item) {
    if constexpr (requires {
                      { item.newCopy() } -> std::convertible_to<T*>;
                  }) {
        return item.newCopy();
    } else {
        return new T(item);
    }
}

/// Appends a new copy of every item of `source`, skipping null entries.
template <class T>
void appendCopies(const ORVENSList<T*>& source, ORVENSList<T*>& destination) {
    ORVENSList<T*> copies;
    for (const T* item : source) {
        if (item) copies.push_back(newCopyOf(*item));
    }
    destination.splice(destination.end(), copies);
}

/// Deletes every item and empties the list.
template <class T>
void deleteAll(ORVENSList<T*>& list) {
    for (T* item : list) delete item;
    list.clear();
}

/// The owner of a list of raw pointers, as the interface hands them out: it deletes its items, and its copies are deep.
template <class T>
class OwningList {
public:
    OwningList() = default;
    explicit OwningList(const ORVENSList<T*>& toCopy) { appendCopies(toCopy, items_); }
    OwningList(const OwningList& other) : OwningList(other.items_) {}
    OwningList(OwningList&& other) noexcept { items_.swap(other.items_); }
    OwningList& operator=(const OwningList& other) { return this == &other ? *this : *this = OwningList(other); }
    OwningList& operator=(OwningList&& other) noexcept {
        items_.swap(other.items_);
        return *this;
    }
    ~OwningList() { clear(); }

    const ORVENSList<T*>& items() const { return items_; }
    /// Whatever is put into this list is owned from then on.
    ORVENSList<T*>& items() { return items_; }

    bool empty() const { return items_.empty(); }
    size_t size() const { return items_.size(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void add(ORVENType<T> item) { items_.push_back(item.release()); }
    void clear() { deleteAll(items_); }

    /// Deletes the first item that `matches`; false when there is none.
    template <class Predicate>
    bool eraseFirst(Predicate matches) {
        for (auto item = items_.begin(); item != items_.end(); ++item) {
            if (!matches(**item)) continue;
            delete *item;
            items_.erase(item);
            return true;
        }
        return false;
    }

private:
    ORVENSList<T*> items_;
};

/// The same for an array of lists, where the interface wants them side by side.
template <class T, size_t Count>
class OwningLists {
public:
    OwningLists() = default;
    OwningLists(const OwningLists& other) {
        for (size_t i = 0; i < Count; ++i) appendCopies(other[i], lists_[i]);
    }
    OwningLists& operator=(OwningLists other) {
        std::swap(lists_, other.lists_);
        return *this;
    }
    ~OwningLists() {
        for (auto& list : lists_) deleteAll(list);
    }

    const ORVENSList<T*>& operator[](size_t index) const { return lists_[index]; }
    ORVENSList<T*>& operator[](size_t index) { return lists_[index]; }
    ORVENSList<T*>* lists() { return lists_; }

private:
    ORVENSList<T*> lists_[Count];
};

/// Moves every item of a list of raw pointers to the end of a list of owners.
template <class T>
void handOver(ORVENSList<T*>& source, ORVENSList<ORVENType<T>>& destination) {
    for (T* item : std::exchange(source, {})) destination.emplace_back(item);
}

}  // namespace orven
