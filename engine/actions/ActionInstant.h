/*
 * Declares actions without duration that put their whole effect into update(). Parameters are
 * fixed in create() and kept in private fields, from which clone() builds an equal action. Show
 * and Hide are each other's reverse, while ToggleVisibility, RemoveSelf and the two callback
 * actions reverse to a new action of their own kind.
 */
#pragma once
// Actions that happen at once, on their (single) step.
#include <functional>

#include "actions/Action.h"
#include "base/Types.h"

namespace fennel2d {

// A forward declaration is enough, as this header uses only pointers to Node.
class Node;

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    // Typed as the base class because the reverse is a Hide, not a Show.
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

// Sets an absolute position and declares no reverse() of its own, since the earlier position is
// not recorded.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;

private:
    Vec2 _position;
};

// Removes its node from the parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

private:
    bool _cleanup = true;
};

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

private:
    // May be empty, in which case update() does nothing.
    std::function<void()> _func;
};

// Calls back with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

private:
    std::function<void(Node*)> _func;
};

} // namespace fennel2d
