/*
 * Runs actions that take time: containers that schedule other actions, and simple actions that
 * change a node's position, scale, rotation, color, opacity or visibility. A create() passes a new
 * object through its init and finishCreate(). After that, startWithTarget() reads the node's
 * starting state, update(t) writes the state for progress t, and stop() ends the run. Containers
 * retain their inner actions and pass start, time and stop on to them. An inner update may stop
 * its container, for instance by removing the node, so the looping containers test _target again
 * before they go on.
 */
#include "actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "actions/ActionTiming.h"
#include "base/Log.h"
#include "nodes/Node.h"

namespace fennel2d {
namespace {

// Common end of the create() functions. A successful init gives an autoreleased object that the
// caller must retain to keep. A failed one is deleted at once and the caller gets null, so results
// of create() with checked arguments need a null test.
template <typename T>
T* finishCreate(T* a, bool ok) {
    if (ok) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

// From t = 1 on, b itself is returned, because a + (b - a) * t can miss b by a rounding error.
float lerp(float a, float b, float t) { return t >= 1.0f ? b : a + (b - a) * t; }

// The subtraction is done in int, so fading downwards works: 200 to 100 at t = 0.25 gives 175. The
// clamp matters when an easing curve passes a t below 0, since casting an out-of-range float to
// uint8_t is undefined.
uint8_t lerpByte(uint8_t a, uint8_t b, float t) {
    if (t >= 1.0f) return b;
    float v = a + (b - a) * t;
    return static_cast<uint8_t>(clampf(std::round(v), 0.f, 255.f));
}

float clamp01(double v) { return static_cast<float>(v < 0 ? 0 : (v > 1 ? 1 : v)); }

// Lets callers pass lists with null entries; the containers can then use each stored pointer
// without a test.
std::vector<FiniteTimeAction*> withoutNulls(const std::vector<FiniteTimeAction*>& in) {
    std::vector<FiniteTimeAction*> out;
    for (auto* a : in)
        if (a) out.push_back(a);
    return out;
}

} // namespace

// ---- Sequence -------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Sequence();
    return finishCreate(s, s->initWithActions(actions));
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    for (auto* a : _actions) a->release();
    _actions = withoutNulls(actions);
    // Start times are summed in double, so that long sequences gather less rounding error.
    // Durations 1, 3 and 2 give starts 0, 1 and 4 and a total of 6.
    double total = 0;
    _starts.clear();
    for (auto* a : _actions) {
        a->retain();
        _starts.push_back(total);
        total += a->getDuration();
    }
    return ActionInterval::initWithDuration(static_cast<float>(total));
}

Sequence::~Sequence() {
    for (auto* a : _actions) a->release();
}

// Only resets the position in the list. The first action is started by update(), so that each
// action reads the node's state when its own turn comes, after the earlier ones have changed it.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

// At most one inner action is running: those before _current were stopped by update() and those
// after it have not started. The index test covers a sequence that has run to its end, where
// _current equals the size.
void Sequence::stop() {
    if (_current < _actions.size() && _currentStarted && _actions[_current]->getTarget())
        _actions[_current]->stop();
    ActionInterval::stop();
}

// Works through the list from _current and may finish several actions in one call, so a long frame
// skips none. With durations 1 and 3, t = 0.5 means now = 2: the first action gets update(1) and
// is stopped, then the second starts and gets (2 - 1) / 3, about 0.33. Time only moves forward
// here; a smaller t does not bring back a finished action.
void Sequence::update(float t) {
    if (!_target) return;
    // At the end every remaining action is completed without comparing times, so rounding in the
    // sums cannot leave the last one unfinished.
    bool final = t >= 1.0f;
    double now = static_cast<double>(t) * _duration;
    while (_current < _actions.size()) {
        FiniteTimeAction* a = _actions[_current];
        double start = _starts[_current];
        double d = a->getDuration();
        if (!_currentStarted) {
            a->startWithTarget(_target);
            _currentStarted = true;
        }
        if (final || reachedTime(now, start + d)) {
            // This one is over; the rest of the time belongs to the next.
            a->update(1.0f);
            if (!_target) return;  // the action stopped us (removed its node, say)
            // The action may already have been stopped during its own update, so it is stopped
            // only while it still has a target.
            if (a->getTarget()) a->stop();
            ++_current;
            _currentStarted = false;
            continue;
        }
        // The test of d avoids a division by zero for an action without length.
        a->update(d > 0 ? clamp01((now - start) / d) : 1.0f);
        break;
    }
}

// Copies the inner actions too, as an action holds the state of its run and cannot serve two
// sequences at once.
Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (auto* a : _actions) copies.push_back(a->clone());
    Sequence* s = create(copies);
    if (s) s->setTag(_tag);
    return s;
}

// Reverses the order as well as each action: A, B becomes reverse of B, reverse of A. One action
// without a reverse, such as MoveTo, makes the whole result null.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> rev;
    for (auto it = _actions.rbegin(); it != _actions.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) {
            // Gives back the references taken so far, since the early return skips the release
            // below.
            for (auto* x : rev) x->release();
            logWarning("[fennel2d] Sequence::reverse: an inner action has no reverse");
            return nullptr;
        }
        // reverse() of actions returns autoreleased objects; hold them while building.
        r->retain();
        rev.push_back(r);
    }
    Sequence* s = create(rev);
    // The new sequence holds its own references by now, so this only drops the ones taken in the
    // loop.
    for (auto* x : rev) x->release();
    return s;
}

// ---- Spawn ----------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* s = new Spawn();
    return finishCreate(s, s->initWithActions(actions));
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    for (auto* a : _actions) a->release();
    _actions = withoutNulls(actions);
    float longest = 0;
    for (auto* a : _actions) {
        a->retain();
        // All actions start together, so the longest one sets the length of the whole; an empty
        // list gives 0.
        longest = std::max(longest, a->getDuration());
    }
    _finished.assign(_actions.size(), false);
    return ActionInterval::initWithDuration(longest);
}

Spawn::~Spawn() {
    for (auto* a : _actions) a->release();
}

// Unlike Sequence, starts every action right away, so they all read the node's state from before
// any of them has changed it.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), false);
    for (auto* a : _actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i] && _actions[i]->getTarget()) _actions[i]->stop();
    ActionInterval::stop();
}

// Each action is measured against its own duration, not that of the spawn. With durations 1 and 2,
// t = 0.75 means now = 1.5: the first is completed and stopped, the second gets 0.75. The
// _finished flags keep a completed action from being updated again in later steps.
void Spawn::update(float t) {
    if (!_target) return;
    bool final = t >= 1.0f;
    double now = static_cast<double>(t) * _duration;
    for (size_t i = 0; i < _actions.size(); ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction* a = _actions[i];
        double d = a->getDuration();
        if (final || reachedTime(now, d)) {
            _finished[i] = true;
            a->update(1.0f);
            if (!_target) return;
            if (a->getTarget()) a->stop();
        } else {
            a->update(d > 0 ? clamp01(now / d) : 1.0f);
            if (!_target) return;
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (auto* a : _actions) copies.push_back(a->clone());
    Spawn* s = create(copies);
    if (s) s->setTag(_tag);
    return s;
}

// Reverses each action but keeps the order, because they run side by side. As in Sequence, one
// missing reverse makes the result null.
Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> rev;
    for (auto* a : _actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) {
            for (auto* x : rev) x->release();
            logWarning("[fennel2d] Spawn::reverse: an inner action has no reverse");
            return nullptr;
        }
        r->retain();
        rev.push_back(r);
    }
    Spawn* s = create(rev);
    for (auto* x : rev) x->release();
    return s;
}

// ---- Repeat ---------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    auto* r = new Repeat();
    return finishCreate(r, r->initWithAction(action, times));
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    if (!action || times == 0) {
        logWarning("[fennel2d] Repeat: needs an action and at least one time");
        return false;
    }
    // Retain before release: if the same action is passed in again, releasing first could destroy
    // it.
    action->retain();
    F2D_SAFE_RELEASE(_inner);
    _inner = action;
    _times = times;
    // The product is the time for all passes, and update() divides it up again by the inner
    // duration.
    return ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() { F2D_SAFE_RELEASE(_inner); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _inner->startWithTarget(target);
}

void Repeat::stop() {
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

// Turns overall progress into finished passes plus progress within the current one. With 3 passes
// of 1 second, t = 0.5 means now = 1.5: the first pass is completed and the inner action
// restarted, then it gets (1.5 - 1) / 1 = 0.5. Several passes can end in one call.
void Repeat::update(float t) {
    if (!_target) return;
    bool final = t >= 1.0f;
    double d = _inner->getDuration();
    double now = static_cast<double>(t) * _duration;
    while (_completed < _times) {
        if (final || d <= 0 || reachedTime(now, (_completed + 1) * d)) {
            _inner->update(1.0f);
            if (!_target) return;
            ++_completed;
            // After the last pass the inner action is not started again; it keeps its target until
            // stop() ends it.
            if (_completed < _times) {
                restartInner();
                if (!_target) return;
                // Instant or zero-length inner actions run once per step.
                if (d <= 0 && !final) break;
            }
            continue;
        }
        _inner->update(clamp01((now - _completed * d) / d));
        break;
    }
}

// Each pass ends as a run of its own would: the inner action is stopped
// before it starts again, so actions that undo or release something in stop()
// see every pass end.
void Repeat::restartInner() {
    if (_inner->getTarget()) _inner->stop();
    // The stop above may have ended this action too, so the target is tested again.
    if (_target) _inner->startWithTarget(_target);
}

bool Repeat::isDone() const { return ActionInterval::isDone(); }

// Clones the inner action as well, so that original and copy can run at the same time.
Repeat* Repeat::clone() const {
    FiniteTimeAction* c = _inner->clone();
    Repeat* r = create(c, _times);
    if (r) r->setTag(_tag);
    return r;
}

// Reversing each pass is enough, because all passes are alike. Null if the inner action has no
// reverse.
Repeat* Repeat::reverse() const {
    FiniteTimeAction* rev = _inner->reverse();
    if (!rev) return nullptr;
    return create(rev, _times);
}

// ---- RepeatForever --------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* r = new RepeatForever();
    return finishCreate(r, r->initWithAction(action));
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        logWarning("[fennel2d] RepeatForever: null action");
        return false;
    }
    action->retain();
    F2D_SAFE_RELEASE(_inner);
    _inner = action;
    // An endless action has no length of its own. Its step() drives the inner action directly, and
    // the inner duration decides when a pass ends.
    return ActionInterval::initWithDuration(0);
}

RepeatForever::~RepeatForever() { F2D_SAFE_RELEASE(_inner); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

// Steps the inner action and restarts it when it is done, carrying over the time past its end. If
// a pass of 1 second ends 0.15 seconds late, the next pass is stepped by that 0.15 at once, so the
// rhythm does not drift with the frame rate.
void RepeatForever::step(float dt) {
    if (!_target) return;
    _inner->step(dt);
    // A big step may cover several runs; bound the loop for tiny durations.
    for (int guard = 0; _target && _inner->isDone() && guard < 1000; ++guard) {
        // Must be read before the stop and restart below, which begin a new run.
        double over = _inner->getOverrun();
        // A pass ends as a run of its own would (see Repeat).
        if (_inner->getTarget()) _inner->stop();
        if (!_target) break;
        _inner->startWithTarget(_target);
        // With no time left over, the new pass waits for the next frame. An inner action without
        // length would be done again at once, so it gets one restart per step.
        if (over <= 0 || _inner->getDuration() <= 0) break;
        _inner->step(static_cast<float>(over));
    }
}

RepeatForever* RepeatForever::clone() const {
    ActionInterval* c = _inner->clone();
    RepeatForever* r = create(c);
    if (r) r->setTag(_tag);
    return r;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* rev = _inner->reverse();
    if (!rev) return nullptr;
    return create(rev);
}

// ---- Speed ----------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed) {
    auto* s = new Speed();
    return finishCreate(s, s->initWithAction(action, speed));
}

// Sets no duration: the inner action keeps its own, and only the time fed to it is scaled.
bool Speed::initWithAction(ActionInterval* action, float speed) {
    if (!action) {
        logWarning("[fennel2d] Speed: null action");
        return false;
    }
    action->retain();
    F2D_SAFE_RELEASE(_inner);
    _inner = action;
    _speed = speed;
    return true;
}

Speed::~Speed() { F2D_SAFE_RELEASE(_inner); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop() {
    if (_inner->getTarget()) _inner->stop();
    Action::stop();
}

// A factor of 2 plays the inner action in half the time, 0.5 in double the time, and 0 holds it
// where it is.
void Speed::step(float dt) {
    if (_target) _inner->step(dt * _speed);
}

// The inner action alone knows when the scaled time has run out.
bool Speed::isDone() const { return _inner->isDone(); }

Speed* Speed::clone() const {
    ActionInterval* c = _inner->clone();
    Speed* s = create(c, _speed);
    if (s) s->setTag(_tag);
    return s;
}

// The factor stays the same; only the inner action is reversed.
Speed* Speed::reverse() const {
    ActionInterval* rev = _inner->reverse();
    if (!rev) return nullptr;
    return create(rev, _speed);
}

// ---- DelayTime ------------------------------------------------------------

DelayTime* DelayTime::create(float d) {
    auto* a = new DelayTime();
    return finishCreate(a, a->initWithDuration(d));
}

DelayTime* DelayTime::clone() const { return create(_duration); }
// Waiting is the same in both directions, so the reverse is an equal delay. It keeps the timing of
// a reversed sequence.
DelayTime* DelayTime::reverse() const { return create(_duration); }

// ---- MoveBy / MoveTo ------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    return finishCreate(a, a->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

// _previous is what update() compares the node's position with, so it must be set along with
// _start before the first step.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

// Moves the origin by any outside change, then places the node relative to it. Say the node starts
// at (0, 0) with delta (10, 0) and stands at (5, 0) after t = 0.5. If another action then shifts
// it to (5, 3), _start becomes (0, 3) and the move ends at (10, 3). This lets several relative
// moves run on one node together.
void MoveBy::update(float t) {
    if (!_target) return;
    // Whatever moved the node since our last step (another action) is kept.
    Vec2 now = _target->getPosition();
    _start += now - _previous;
    Vec2 p = _start + _delta * t;
    _target->setPosition(p);
    _previous = p;
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }
MoveBy* MoveBy::reverse() const { return create(_duration, -_delta); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    return finishCreate(a, a->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    _end = position;
    // The real offset depends on where the node is at the start, so zero stands in until
    // startWithTarget().
    return MoveBy::initWithDuration(duration, Vec2::ZERO);
}

// Works out the offset anew for each run, which lets one action be run again from another place.
// If something else moves the node meanwhile, the end point shifts by the same amount, as update()
// is that of MoveBy.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    _delta = _end - target->getPosition();
}

MoveTo* MoveTo::clone() const { return create(_duration, _end); }

// The starting point is not known before a run, so there is nothing to go back to. Containers pass
// this null on from their own reverse().
MoveTo* MoveTo::reverse() const {
    logWarning("[fennel2d] MoveTo has no reverse");
    return nullptr;
}

// ---- JumpBy / JumpTo ------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    return finishCreate(a, a->initWithDuration(duration, delta, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    // With no jumps there would be no arc, so the init fails and create() returns null.
    if (jumps < 1) {
        logWarning("[fennel2d] JumpBy: needs at least one jump");
        return false;
    }
    _delta = delta;
    _height = height;
    _jumps = jumps;
    return ActionInterval::initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

// Adds an arc to a straight move. Within a jump, 4 * frac * (1 - frac) rises from 0 to 1 at the
// middle and falls back to 0. With 2 jumps, t = 0.25 gives frac = 0.5, so the node is a full
// _height above the line. Outside changes of position are kept as in MoveBy.
void JumpBy::update(float t) {
    if (!_target) return;
    float frac = std::fmod(t * _jumps, 1.0f);
    // Puts the node on the ground at the end, whatever remainder fmod leaves.
    if (t >= 1.0f) frac = 0;
    float y = _height * 4 * frac * (1 - frac) + _delta.y * t;
    float x = _delta.x * t;
    Vec2 now = _target->getPosition();
    _start += now - _previous;
    Vec2 p = _start + Vec2(x, y);
    _target->setPosition(p);
    _previous = p;
}

JumpBy* JumpBy::clone() const { return create(_duration, _delta, _height, _jumps); }
// Only the offset is negated; the arcs still go in the direction of _height.
JumpBy* JumpBy::reverse() const { return create(_duration, -_delta, _height, _jumps); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo();
    return finishCreate(a, a->initWithDuration(duration, position, height, jumps));
}

bool JumpTo::initWithDuration(float duration, const Vec2& position, float height, int jumps) {
    _end = position;
    return JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps);
}

// The base call records the start; the offset to the fixed end point can only be known now.
void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _end - target->getPosition();
}

JumpTo* JumpTo::clone() const { return create(_duration, _end, _height, _jumps); }

JumpTo* JumpTo::reverse() const {
    logWarning("[fennel2d] JumpTo has no reverse");
    return nullptr;
}

// ---- Bezier ---------------------------------------------------------------

namespace {
// One coordinate of a cubic Bezier curve in Bernstein form. The four weights add up to 1, so t = 0
// gives a and t = 1 gives d.
float bezierAt(float a, float b, float c, float d, float t) {
    float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}
} // namespace

BezierBy* BezierBy::create(float duration, const ccBezierConfig& config) {
    auto* a = new BezierBy();
    return finishCreate(a, a->initWithDuration(duration, config));
}

bool BezierBy::initWithDuration(float duration, const ccBezierConfig& config) {
    _config = config;
    return ActionInterval::initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

// Computes the offset from the start, which is why the first curve point is 0, and adds it to an
// origin that follows outside moves as in MoveBy. At the end the offset is taken straight from the
// config, free of rounding.
void BezierBy::update(float t) {
    if (!_target) return;
    Vec2 off;
    if (t >= 1.0f) {
        off = _config.endPosition;
    } else {
        off.x = bezierAt(0, _config.controlPoint_1.x, _config.controlPoint_2.x, _config.endPosition.x, t);
        off.y = bezierAt(0, _config.controlPoint_1.y, _config.controlPoint_2.y, _config.endPosition.y, t);
    }
    Vec2 now = _target->getPosition();
    _start += now - _previous;
    Vec2 p = _start + off;
    _target->setPosition(p);
    _previous = p;
}

BezierBy* BezierBy::clone() const { return create(_duration, _config); }

BezierBy* BezierBy::reverse() const {
    // The same curve walked backwards, relative to its end.
    ccBezierConfig r;
    // The control points swap places and are measured from the old end. With points (0, 10), (20,
    // 10) and end (20, 0), the result has points (0, 10), (-20, 10) and end (-20, 0).
    r.endPosition = -_config.endPosition;
    r.controlPoint_1 = _config.controlPoint_2 - _config.endPosition;
    r.controlPoint_2 = _config.controlPoint_1 - _config.endPosition;
    return create(_duration, r);
}

BezierTo* BezierTo::create(float duration, const ccBezierConfig& config) {
    auto* a = new BezierTo();
    return finishCreate(a, a->initWithDuration(duration, config));
}

bool BezierTo::initWithDuration(float duration, const ccBezierConfig& config) {
    // The absolute points are kept apart from _config, which each start overwrites with relative
    // ones. Clones and later runs need the absolute values.
    _toConfig = config;
    return BezierBy::initWithDuration(duration, config);
}

// Converts the absolute points to offsets from the node's present position, the form that
// BezierBy::update() expects.
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    Vec2 s = target->getPosition();
    _config.controlPoint_1 = _toConfig.controlPoint_1 - s;
    _config.controlPoint_2 = _toConfig.controlPoint_2 - s;
    _config.endPosition = _toConfig.endPosition - s;
}

BezierTo* BezierTo::clone() const { return create(_duration, _toConfig); }

BezierTo* BezierTo::reverse() const {
    logWarning("[fennel2d] BezierTo has no reverse");
    return nullptr;
}

// ---- ScaleTo / ScaleBy ----------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float s) { return create(duration, s, s); }

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* a = new ScaleTo();
    return finishCreate(a, a->initWithDuration(duration, sx, sy));
}

bool ScaleTo::initWithDuration(float duration, float sx, float sy) {
    _endX = sx;
    _endY = sy;
    return ActionInterval::initWithDuration(duration);
}

// Reads the scale at the start of the run, so that the change begins from what the node shows
// then. The deltas are kept as fields so that ScaleBy can replace them and reuse update().
void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
}

void ScaleTo::update(float t) {
    if (!_target) return;
    _target->setScaleX(lerp(_startX, _startX + _deltaX, t));
    _target->setScaleY(lerp(_startY, _startY + _deltaY, t));
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _endX, _endY); }

ScaleBy* ScaleBy::create(float duration, float s) { return create(duration, s, s); }

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    auto* a = new ScaleBy();
    return finishCreate(a, a->initWithDuration(duration, sx, sy));
}

// Replaces the deltas that the base call computed, because factors multiply. From scale 2 with
// factor 3 the delta is 2 * 3 - 2 = 4, which ends at scale 6.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // _endX/_endY hold the factors here.
    _deltaX = _startX * _endX - _startX;
    _deltaY = _startY * _endY - _startY;
}

ScaleBy* ScaleBy::clone() const { return create(_duration, _endX, _endY); }

ScaleBy* ScaleBy::reverse() const {
    // The reverse divides by the factors, and a scale of zero cannot be multiplied back.
    if (_endX == 0 || _endY == 0) {
        logWarning("[fennel2d] ScaleBy: a zero factor has no reverse");
        return nullptr;
    }
    return create(_duration, 1 / _endX, 1 / _endY);
}

// ---- RotateTo / RotateBy --------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* a = new RotateTo();
    return finishCreate(a, a->initWithDuration(duration, degrees));
}

bool RotateTo::initWithDuration(float duration, float degrees) {
    _end = degrees;
    return ActionInterval::initWithDuration(duration);
}

// Brings both angles within one turn and corrects a difference beyond half a turn. From 350 to 10
// the raw difference is -340, which becomes 20, so the node turns on through 360 and ends at 370,
// the same heading as 10.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = std::fmod(target->getRotation(), 360.0f);
    float end = std::fmod(_end, 360.0f);
    _diff = end - _start;
    if (_diff > 180) _diff -= 360;
    if (_diff < -180) _diff += 360;
}

void RotateTo::update(float t) {
    if (_target) _target->setRotation(_start + _diff * t);
}

RotateTo* RotateTo::clone() const { return create(_duration, _end); }

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* a = new RotateBy();
    return finishCreate(a, a->initWithDuration(duration, degrees));
}

bool RotateBy::initWithDuration(float duration, float degrees) {
    _delta = degrees;
    return ActionInterval::initWithDuration(duration);
}

// The angle is not reduced to one turn here, so a delta of 720 makes two full turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

// Writes the angle outright from the recorded start. Unlike MoveBy, it does not take in rotation
// by other actions during the run.
void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

RotateBy* RotateBy::clone() const { return create(_duration, _delta); }
RotateBy* RotateBy::reverse() const { return create(_duration, -_delta); }

// ---- fades, tint, blink ---------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    return finishCreate(a, a->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    _to = opacity;
    return ActionInterval::initWithDuration(duration);
}

// The fade begins at the node's opacity of that moment, also for FadeIn and FadeOut, which set
// only the end value.
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(lerpByte(_from, _to, t));
}

FadeTo* FadeTo::clone() const { return create(_duration, _to); }

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    return finishCreate(a, a->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const { return create(_duration); }
// Fades to 0, not to the opacity the node had before the fade in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(_duration); }

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    return finishCreate(a, a->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const { return create(_duration); }
FadeTo* FadeOut::reverse() const { return FadeIn::create(_duration); }

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return create(duration, Color3B(r, g, b));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* a = new TintTo();
    return finishCreate(a, a->initWithDuration(duration, color));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    _to = color;
    return ActionInterval::initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

// Blends the three channels separately, each with its own rounding and clamp.
void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor(Color3B(lerpByte(_from.r, _to.r, t), lerpByte(_from.g, _to.g, t),
                              lerpByte(_from.b, _to.b, t)));
}

TintTo* TintTo::clone() const { return create(_duration, _to); }

Blink* Blink::create(float duration, int blinks) {
    auto* a = new Blink();
    return finishCreate(a, a->initWithDuration(duration, blinks));
}

bool Blink::initWithDuration(float duration, int blinks) {
    // Also keeps update() from dividing by zero when it computes the slice.
    if (blinks < 1) {
        logWarning("[fennel2d] Blink: needs at least one blink");
        return false;
    }
    _blinks = blinks;
    return ActionInterval::initWithDuration(duration);
}

// The state to return to, needed because update() overwrites the node's visibility.
void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _originalVisible = target->isVisible();
}

// Restores the visibility first, since the base stop ends the run. A blink cut short while the
// node is hidden would otherwise leave it hidden.
void Blink::stop() {
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

// Splits the run into one slice per blink, hidden in the first half and visible in the second.
// With 2 blinks a slice is 0.5: t = 0.1 is hidden, t = 0.3 visible, and t = 0.6 hidden again. At
// the end the original state returns, so a node that began hidden ends hidden.
void Blink::update(float t) {
    if (!_target) return;
    if (t >= 1.0f) {
        _target->setVisible(_originalVisible);
        return;
    }
    float slice = 1.0f / _blinks;
    float m = std::fmod(t, slice);
    _target->setVisible(m > slice / 2);
}

Blink* Blink::clone() const { return create(_duration, _blinks); }
Blink* Blink::reverse() const { return create(_duration, _blinks); }

} // namespace fennel2d
