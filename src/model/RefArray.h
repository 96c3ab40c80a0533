#pragma once
// A reference-counted list of reference-counted records: it retains what it
// holds and releases it when the list goes. Levels, tracks and strips hand
// these to the play layers, which retain the lists they keep.
#include <cstddef>
#include <utility>
#include <vector>

#include "base/Ref.h"

template <typename T>
class RefArray : public fennel2d::Ref {
public:
    static RefArray* create() {
        auto* a = new RefArray();
        a->autorelease();
        return a;
    }
    ~RefArray() override { clear(); }

    void pushBack(T* object) {
        if (!object) return;
        object->retain();
        _items.push_back(object);
    }
    // Out-of-range indices answer null rather than reading past the end.
    T* at(size_t index) const { return index < _items.size() ? _items[index] : nullptr; }
    size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    void clear() {
        std::vector<T*> old;
        old.swap(_items);
        for (T* o : old) o->release();
    }
    void reverse() {
        for (size_t i = 0, j = _items.size(); i + 1 < j; ++i, --j) std::swap(_items[i], _items[j - 1]);
    }
    // Takes the contents of `other` (used when a track is rebuilt in place).
    void swapContents(RefArray& other) { _items.swap(other._items); }

    typename std::vector<T*>::const_iterator begin() const { return _items.begin(); }
    typename std::vector<T*>::const_iterator end() const { return _items.end(); }

private:
    RefArray() = default;
    std::vector<T*> _items;
};
