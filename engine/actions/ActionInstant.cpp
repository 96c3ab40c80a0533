/*
 * Applies one-off changes to a node: visibility, position, removal or a callback. The work sits in
 * update(), which ignores its progress argument, so an effect happens again if update() is called
 * again. The factories go through make() and then store their settings, and clone() goes back
 * through create() with those same settings. Without a target, an update does nothing, except that
 * CallFunc still runs its function.
 */
#include "actions/ActionInstant.h"

#include "nodes/Node.h"

namespace fennel2d {
namespace {
// The result is autoreleased, so a caller that wants to keep it beyond the current pool must
// retain it.
template <typename T>
T* make() {
    auto* a = new T();
    a->autorelease();
    return a;
}
} // namespace

Show* Show::create() { return make<Show>(); }
void Show::update(float) {
    if (_target) _target->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return make<Hide>(); }
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return make<ToggleVisibility>(); }
// Depends on the current state, so two updates in one run would cancel out.
void ToggleVisibility::update(float) {
    if (_target) _target->setVisible(!_target->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return create(); }
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

Place* Place::create(const Vec2& position) {
    auto* a = make<Place>();
    a->_position = position;
    return a;
}
void Place::update(float) {
    if (_target) _target->setPosition(_position);
}
Place* Place::clone() const { return create(_position); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = make<RemoveSelf>();
    a->_cleanup = cleanup;
    return a;
}
// Removal can stop the actions of the node, this one included, so nothing is touched after the
// call.
void RemoveSelf::update(float) {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}
RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }
RemoveSelf* RemoveSelf::reverse() const { return create(_cleanup); }

CallFunc* CallFunc::create(const std::function<void()>& func) {
    auto* a = make<CallFunc>();
    a->_func = func;
    return a;
}
void CallFunc::update(float) {
    if (!_func) return;
    // Copy: the callback may drop the last reference to this action.
    auto f = _func;
    f();
}
CallFunc* CallFunc::clone() const { return create(_func); }
CallFunc* CallFunc::reverse() const { return create(_func); }

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    auto* a = make<CallFuncN>();
    a->_func = func;
    return a;
}
// The copy keeps the function alive during the call, as in CallFunc.
void CallFuncN::update(float) {
    if (!_func || !_target) return;
    auto f = _func;
    f(_target);
}
CallFuncN* CallFuncN::clone() const { return create(_func); }
CallFuncN* CallFuncN::reverse() const { return create(_func); }

} // namespace fennel2d
