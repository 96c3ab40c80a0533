/*
 * Declares the actions that change a node over a span of time: containers that wrap other actions,
 * then moves, scales, turns, fades and blinks. startWithTarget ties an action to a node, and
 * update(t) then applies the state for a share t of the duration. MoveTo, JumpTo and BezierTo
 * inherit update(t) from their relative form and override startWithTarget, since an absolute goal
 * becomes a relative one only once the node's position is known. RepeatForever and Speed override
 * step(dt) instead, because they deal in seconds rather than in a share of a fixed span.
 */
#pragma once
// Actions that take time. Factories take the duration first; a failed init
// (a null inner action) logs and yields nullptr.
//
// Sequence and Spawn accept any number of actions, skip null entries (the old
// trailing-null style), and also take a vector. Containers drive their inner
// actions through startWithTarget/update(t), so user subclasses only need
// update(t).
#include <initializer_list>
#include <vector>

#include "actions/Action.h"
#include "base/Types.h"

namespace fennel2d {

class Node;

// ---- containers -----------------------------------------------------------

class Sequence : public ActionInterval {
public:
    // The variadic overload below ends up here too: a vector does not convert to
    // FiniteTimeAction*, so the forwarded call picks this one and cannot recurse.
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    // Sequence::create(a, b, c) and Sequence::create(a, b, c, nullptr).
    template <typename... A>
    static Sequence* create(FiniteTimeAction* first, A... rest) {
        // create(a, b, nullptr) builds {a, b, nullptr}; the null entry travels on to the vector
        // overload. An integer NULL among the later arguments deduces to a number, matches neither
        // toAction overload and does not compile.
        return create(std::vector<FiniteTimeAction*>{first, toAction(rest)...});
    }
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    // A running inner action may have state to put back in its own stop(), as Blink does with
    // visibility, so a sequence cut short has to pass the stop on.
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;
    // Gives the live list, not a copy: the reference is valid only as long as this sequence, and
    // the pointers are not retained for the caller.
    const std::vector<FiniteTimeAction*>& getActions() const { return _actions; }

private:
    static FiniteTimeAction* toAction(FiniteTimeAction* a) { return a; }
    static FiniteTimeAction* toAction(std::nullptr_t) { return nullptr; }
    std::vector<FiniteTimeAction*> _actions;  // retained
    // Kept as double although durations arrive as float, so that adding up many of them loses less
    // precision.
    std::vector<double> _starts;              // start time of each action
    size_t _current = 0;                      // index of the action now running
    // Needed beside _current because 0 is a valid index: without the flag, "first action selected"
    // and "first action already started" would look the same.
    bool _currentStarted = false;
};

// Runs its inner actions side by side. It therefore has no start times and no current index,
// unlike Sequence; what it tracks is which actions are over.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... A>
    static Spawn* create(FiniteTimeAction* first, A... rest) {
        return create(std::vector<FiniteTimeAction*>{first, toAction(rest)...});
    }
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;

private:
    static FiniteTimeAction* toAction(FiniteTimeAction* a) { return a; }
    static FiniteTimeAction* toAction(std::nullptr_t) { return nullptr; }
    std::vector<FiniteTimeAction*> _actions;  // retained
    // One flag for each inner action, since actions of different lengths end at different moments
    // of the same run. Elements of vector<bool> are packed bits, so they cannot be bound to a
    // bool&.
    std::vector<bool> _finished;
};

// Runs an action `times` times (0 is refused).
class Repeat : public ActionInterval {
public:
    // The count is unsigned, so a negative value is converted rather than refused: -1 arrives as
    // the largest unsigned int, not as 0.
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    bool initWithAction(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Overridden because the end depends on the number of runs as well as on time passed.
    bool isDone() const override;
    Repeat* clone() const override;
    Repeat* reverse() const override;
    FiniteTimeAction* getInnerAction() const { return _inner; }

private:
    void restartInner();
    FiniteTimeAction* _inner = nullptr;
    unsigned int _times = 1;
    // Runs finished so far, to be compared with _times. It belongs to one playback, so a fresh
    // start has to count from 0 again.
    unsigned int _completed = 0;
};

// Repeats an interval action until stopped; time past one run's end goes to
// the next run.
class RepeatForever : public ActionInterval {
public:
    // Asks for an ActionInterval, not just a FiniteTimeAction, because carrying leftover time into
    // the next run needs an inner action that spreads over time.
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Works on seconds: an endless action has no total duration, so there is no share t that
    // update(t) could be given.
    void step(float dt) override;
    // ActionManager::update() finishes an action only when isDone() is true, so this one runs
    // until it is removed explicitly.
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    ActionInterval* getInnerAction() const { return _inner; }

private:
    ActionInterval* _inner = nullptr;
};

// Plays an action at a changed speed (2 = twice as fast).
class Speed : public Action {
public:
    // Speed derives from Action rather than ActionInterval, so it cannot be handed to
    // RepeatForever::create. To combine them, wrap the RepeatForever in a Speed.
    static Speed* create(ActionInterval* action, float speed);
    bool initWithAction(ActionInterval* action, float speed);
    ~Speed() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Scales the time passed on: at speed 2 a frame of 0.1 s counts as 0.2 s for the inner action,
    // at 0.5 as 0.05 s.
    void step(float dt) override;
    bool isDone() const override;
    Speed* clone() const override;
    Speed* reverse() const override;
    float getSpeed() const { return _speed; }
    // Can be changed while the action runs. The value is stored as given, without a range check.
    void setSpeed(float s) { _speed = s; }
    ActionInterval* getInnerAction() const { return _inner; }

private:
    ActionInterval* _inner = nullptr;
    float _speed = 1;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float d);
    // Empty because the wait comes from the duration alone; the node is not touched.
    void update(float) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

// ---- movement -------------------------------------------------------------

// Moves by a delta. Several moves on one node add up: each applies its own
// share on top of wherever the others put the node.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    // Protected so that MoveTo can fill in _delta at start and reuse update(t). To bring a node
    // from (10, 0) to (40, 0), the delta must be (30, 0).
    Vec2 _delta, _start, _previous;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    // Hides the MoveBy method of the same signature. Called through a MoveBy pointer, the base
    // version would run and take the point as a delta.
    bool initWithDuration(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;
    MoveTo* reverse() const override;

private:
    // Kept apart from _delta, which depends on where the node stands at start; the goal itself
    // stays the same for any node.
    Vec2 _end;
};

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

protected:
    Vec2 _delta, _start, _previous;
    float _height = 0;
    int _jumps = 1;
};

// Inherits the arc from JumpBy::update(t); only the horizontal and vertical goal has to be worked
// out anew at each start.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool initWithDuration(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override;
    JumpTo* reverse() const override;

private:
    Vec2 _end;
};

// A plain aggregate, so the order of the fields matters in brace initialisation: the end point
// comes first, then the two control points.
struct ccBezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

// Cubic Bezier move; BezierBy's points are relative to the start.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const ccBezierConfig& config);
    bool initWithDuration(float duration, const ccBezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;
    BezierBy* reverse() const override;

protected:
    ccBezierConfig _config;
    Vec2 _start, _previous;
};

class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const ccBezierConfig& config);
    bool initWithDuration(float duration, const ccBezierConfig& config);
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override;
    BezierTo* reverse() const override;

private:
    // The points as given, in absolute terms. The inherited update(t) works with _config, which is
    // relative to the start: from (100, 100), a point at (150, 120) becomes (50, 20).
    ccBezierConfig _toConfig;
};

// ---- scale, rotation ------------------------------------------------------

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float s);
    static ScaleTo* create(float duration, float sx, float sy);
    bool initWithDuration(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // No reverse() is declared for this class, so the inherited one applies; ScaleBy adds its own.
    ScaleTo* clone() const override;

protected:
    float _endX = 1, _endY = 1, _startX = 1, _startY = 1, _deltaX = 0, _deltaY = 0;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float s);
    static ScaleBy* create(float duration, float sx, float sy);
    // The end scale of a relative change depends on the node's scale at start, so it is settled
    // here; update(t) is inherited from ScaleTo.
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;
    ScaleBy* reverse() const override;
};

// Rotates to an angle by the shorter way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    // _diff is signed and follows the shorter way: from 350 to 10 degrees it is +20, not -340.
    float _end = 0, _start = 0, _diff = 0;
};

// Has an amount to turn by and no goal angle, so the shorter-way rule of RotateTo does not come
// into it.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;
    RotateBy* reverse() const override;

private:
    float _delta = 0, _start = 0;
};

// ---- opacity, colour, visibility ------------------------------------------

class FadeTo : public ActionInterval {
public:
    // Opacity runs from 0 to 255. A larger integer wraps when converted to uint8_t: 300 arrives as
    // 44.
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    uint8_t _to = 255, _from = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
    // Returns the shared base type, so the reversed action need not be a FadeIn.
    FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    static TintTo* create(float duration, const Color3B& color);
    bool initWithDuration(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* clone() const override;

private:
    Color3B _to, _from;
};

// Toggles visibility `blinks` times over the duration; the node's visibility
// before the blink is restored when it ends or is stopped.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);
    bool initWithDuration(float duration, int blinks);
    void startWithTarget(Node* target) override;
    // Removal can fall in a hidden phase; without this override the node would stay invisible.
    void stop() override;
    void update(float t) override;
    Blink* clone() const override;
    Blink* reverse() const override;

private:
    int _blinks = 1;
    // Means something only after startWithTarget has read the node; until then it is just the
    // default.
    bool _originalVisible = true;
};

} // namespace fennel2d
