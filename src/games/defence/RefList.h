/*
 * Holds reference-counted pointers in order and keeps one retain per entry, so an object stays
 * alive at least as long as a list holds it. Copies retain for themselves, and removal gives the
 * retain back.
 */
#pragma once
// An ordered list that retains what it holds: the battle's monsters, towers,
// ammunition, effects, bases and waypoints.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/Ref.h"

namespace defence {

template <typename T>
class RefList {
public:
    RefList() = default;
    RefList(const RefList& other) : _items(other._items) {
        for (T* t : _items) t->retain();
    }
    RefList& operator=(const RefList& other) {
        if (this != &other) {
            // Retaining the new items before clear keeps an object found in both lists from
            // dropping to zero in between.
            for (T* t : other._items) t->retain();
            clear();
            _items = other._items;
        }
        return *this;
    }
    ~RefList() { clear(); }

    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    // Null outside the list.
    T* at(size_t i) const { return i < _items.size() ? _items[i] : nullptr; }
    T* front() const { return at(0); }
    T* back() const { return _items.empty() ? nullptr : _items.back(); }
    void pushBack(T* item) {
        if (!item) return;
        item->retain();
        _items.push_back(item);
    }
    void erase(size_t i) {
        if (i >= _items.size()) return;
        T* t = _items[i];
        // The slot goes before the release, so a destructor that looks at the list no longer finds
        // the item.
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(i));
        t->release();
    }
    void clear() {
        // swap empties the list first; the releases then run on a private copy.
        std::vector<T*> old;
        old.swap(_items);
        for (T* t : old) t->release();
    }
    typename std::vector<T*>::const_iterator begin() const { return _items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return _items.end(); }

private:
    std::vector<T*> _items;
};

}  // namespace defence
