/*
 * Wraps an interval action and bends its progress over time. The wrapper runs on its own clock and
 * never steps the inner action; it starts it, feeds it eased values through update, and stops it.
 * Each subclass supplies a curve in ease(), and its create() goes through finish(), which handles
 * a refused action. Cloning and reversing rebuild the wrapper around a cloned or reversed inner
 * action.
 */
#include "actions/ActionEase.h"

#include <cmath>

#include "base/Log.h"

namespace fennel2d {
namespace {
constexpr float kPi = 3.14159265358979f;

// Takes over a freshly allocated ease: it comes back autoreleased, or is deleted and null returned
// when the inner action is null. That is why the create() methods check the result before setting
// a rate or period.
template <typename T>
T* finish(T* a, ActionInterval* inner) {
    if (a->initWithAction(inner)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}
} // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        logWarning("[fennel2d] Ease: null action");
        return false;
    }
    // Retaining before releasing keeps the action alive if it is the one already held.
    action->retain();
    F2D_SAFE_RELEASE(_inner);
    _inner = action;
    // The duration is copied once here, so changing the inner action's duration later does not
    // alter the wrapper's.
    return ActionInterval::initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() { F2D_SAFE_RELEASE(_inner); }

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    // The inner action has a target only between its start and its stop, so a second stop does not
    // reach it again.
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    if (!_target) return;
    // The ends bypass the curve, so the inner action gets exactly 0 and 1 even where a formula
    // misses them: the elastic curve with period 0.3 would end near 1.0005.
    _inner->update(t >= 1.0f ? 1.0f : (t <= 0.0f ? 0.0f : ease(t)));
}

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* a = finish(new EaseIn(), action);
    if (a) a->_rate = rate;
    return a;
}
float EaseIn::ease(float t) const { return std::pow(t, _rate); }
EaseIn* EaseIn::clone() const { return create(_inner->clone(), _rate); }
EaseIn* EaseIn::reverse() const {
    ActionInterval* r = _inner->reverse();
    // The inverse rate mirrors the bend: a rate of 2 maps t = 0.5 to 0.25, while its reverse maps
    // it to about 0.71. An inner action without a reverse makes the result null.
    return r ? create(r, 1 / _rate) : nullptr;
}

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* a = finish(new EaseOut(), action);
    if (a) a->_rate = rate;
    return a;
}
float EaseOut::ease(float t) const { return std::pow(t, 1 / _rate); }
EaseOut* EaseOut::clone() const { return create(_inner->clone(), _rate); }
EaseOut* EaseOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? create(r, 1 / _rate) : nullptr;
}

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    auto* a = finish(new EaseInOut(), action);
    if (a) a->_rate = rate;
    return a;
}
float EaseInOut::ease(float t) const {
    // Each half of the time gets its own power curve. With rate 2, t = 0.25 gives 0.125 and t =
    // 0.75 gives 0.875; this symmetry lets reverse() keep the rate unchanged.
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, _rate);
    return 1.0f - 0.5f * std::pow(2 - t, _rate);
}
EaseInOut* EaseInOut::clone() const { return create(_inner->clone(), _rate); }
EaseInOut* EaseInOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? create(r, _rate) : nullptr;
}

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return finish(new EaseSineIn(), action); }
float EaseSineIn::ease(float t) const { return 1.0f - std::cos(t * kPi / 2); }
EaseSineIn* EaseSineIn::clone() const { return create(_inner->clone()); }
// Played backwards, the sine-in curve is the sine-out curve, so the result is another class and
// the return type is the common base.
ActionEase* EaseSineIn::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? static_cast<ActionEase*>(EaseSineOut::create(r)) : nullptr;
}

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return finish(new EaseSineOut(), action); }
float EaseSineOut::ease(float t) const { return std::sin(t * kPi / 2); }
EaseSineOut* EaseSineOut::clone() const { return create(_inner->clone()); }
ActionEase* EaseSineOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? static_cast<ActionEase*>(EaseSineIn::create(r)) : nullptr;
}

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) { return finish(new EaseSineInOut(), action); }
float EaseSineInOut::ease(float t) const { return -0.5f * (std::cos(kPi * t) - 1); }
EaseSineInOut* EaseSineInOut::clone() const { return create(_inner->clone()); }
EaseSineInOut* EaseSineInOut::reverse() const {
    ActionInterval* r = _inner->reverse();
    return r ? create(r) : nullptr;
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return finish(new EaseBackOut(), action); }
float EaseBackOut::ease(float t) const {
    // Sets how far the curve passes its end: it peaks at about 1.1 near t = 0.58 and then settles
    // back, so the inner update must cope with values above 1.
    const float overshoot = 1.70158f;
    t -= 1;
    return t * t * ((overshoot + 1) * t + overshoot) + 1;
}
EaseBackOut* EaseBackOut::clone() const { return create(_inner->clone()); }

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* a = finish(new EaseElasticOut(), action);
    // ease() divides by the period, so zero or a negative value is replaced.
    if (a) a->_period = period > 0 ? period : 0.3f;
    return a;
}
float EaseElasticOut::ease(float t) const {
    // A quarter-period shift makes the sine -1 at t = 0, so the curve starts from 0.
    float s = _period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / _period) + 1;
}
EaseElasticOut* EaseElasticOut::clone() const { return create(_inner->clone(), _period); }

} // namespace fennel2d
