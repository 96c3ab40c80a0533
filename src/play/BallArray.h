#pragma once
// An ordered, retaining list of balls: the chains, the flight list, the push
// pairs and the attraction lists of the play layer. Unlike the model's array
// it can insert and remove in the middle.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/Ref.h"
#include "model/Ball.h"

class BallArray : public fennel2d::Ref {
public:
    static BallArray* create() {
        auto* a = new BallArray();
        a->autorelease();
        return a;
    }
    ~BallArray() override { clear(); }

    size_t size() const { return _items.size(); }
    int count() const { return static_cast<int>(_items.size()); }
    bool empty() const { return _items.empty(); }
    // Null outside the list (negative indices included).
    Ball* at(int index) const {
        return index >= 0 && index < count() ? _items[static_cast<size_t>(index)] : nullptr;
    }
    Ball* front() const { return at(0); }
    Ball* back() const { return at(count() - 1); }
    int indexOf(const Ball* ball) const {
        auto it = std::find(_items.begin(), _items.end(), ball);
        return it == _items.end() ? -1 : static_cast<int>(it - _items.begin());
    }
    bool contains(const Ball* ball) const { return indexOf(ball) >= 0; }

    void pushBack(Ball* ball) {
        if (!ball) return;
        ball->retain();
        _items.push_back(ball);
    }
    void insert(int index, Ball* ball) {
        if (!ball) return;
        index = std::max(0, std::min(index, count()));
        ball->retain();
        _items.insert(_items.begin() + index, ball);
    }
    // Removes the first occurrence; false when the ball is not listed.
    bool remove(Ball* ball) {
        int i = indexOf(ball);
        if (i < 0) return false;
        _items.erase(_items.begin() + i);
        ball->release();
        return true;
    }
    void clear() {
        std::vector<Ball*> old;
        old.swap(_items);
        for (Ball* b : old) b->release();
    }
    // A snapshot safe to walk while the list changes.
    std::vector<Ball*> items() const { return _items; }

    std::vector<Ball*>::const_iterator begin() const { return _items.begin(); }
    std::vector<Ball*>::const_iterator end() const { return _items.end(); }

private:
    BallArray() = default;
    std::vector<Ball*> _items;
};
