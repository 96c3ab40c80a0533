/*
 * Turns frame times into calls of update(t), which subclasses override to do the actual work.
 * Interval actions add up dt and pass on the fraction of the duration reached, while instant ones
 * make a single update(1) call. Starting an action again resets its progress, so one object can be
 * run repeatedly.
 */
#include "actions/Action.h"

#include "actions/ActionTiming.h"
#include "base/Log.h"

namespace fennel2d {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

// _originalTarget is kept, so it still names the last node after a stop.
void Action::stop() { _target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const { return true; }

Action* Action::reverse() const {
    logWarning("[fennel2d] Action: this action has no reverse");
    return nullptr;
}

FiniteTimeAction* FiniteTimeAction::reverse() const {
    logWarning("[fennel2d] Action: this action has no reverse");
    return nullptr;
}

bool ActionInterval::initWithDuration(float d) {
    // A negative or NaN duration becomes 0.
    _duration = d > 0 ? d : 0;
    _elapsed = 0;
    _elapsedExact = 0;
    _firstTick = true;
    _done = false;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _elapsedExact = 0;
    _firstTick = true;
    _done = false;
}

void ActionInterval::step(float dt) {
    if (_done) return;
    _firstTick = false;
    _elapsedExact += dt;
    _elapsed = static_cast<float>(_elapsedExact);
    float t;
    if (reachedTime(_elapsedExact, _duration)) {
        t = 1.0f;
        // Set before update runs, so isDone() is already true inside update(1), and later steps
        // return early until a restart.
        _done = true;
    } else {
        t = static_cast<float>(_elapsedExact / _duration);
        if (t < 0) t = 0;
    }
    update(t);
}

bool ActionInterval::isDone() const { return _done; }

double ActionInterval::getOverrun() const {
    if (!_done) return 0;
    // Steps of 0.3 s against a 1 s duration finish at 1.2 and leave 0.2 over. A finish accepted
    // slightly early would give a negative value, which is reported as 0.
    double over = _elapsedExact - _duration;
    return over > 0 ? over : 0;
}

ActionInterval* ActionInterval::reverse() const {
    logWarning("[fennel2d] Action: this action has no reverse");
    return nullptr;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float) {
    if (_done) return;
    // Marked first, so a nested step() from within update cannot run it twice.
    _done = true;
    update(1.0f);
}

bool ActionInstant::isDone() const { return _done; }

ActionInstant* ActionInstant::reverse() const {
    logWarning("[fennel2d] Action: this action has no reverse");
    return nullptr;
}

} // namespace fennel2d
