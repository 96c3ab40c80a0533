#pragma once
// Action base classes.
//
// Timing: an action added during frame N first steps in frame N+1, and that
// first step already counts the frame's dt (nothing is lost to a warm-up
// step). Interval actions call update(t) with t in [0, 1]; the step on which
// the elapsed time reaches the duration calls update(1) exactly, so with a
// fixed 1/60 s step a 1 s action ends on its 60th step. Elapsed time is kept in
// double precision and a few microseconds of float drift count as "reached".
// Containers (Sequence, Repeat) hand the time left over past one action's end
// to the next one. Removing a running action before it is done calls stop().
// clone() and reverse() return new autoreleased actions (reverse: null when
// the action has none, with a log line). One action object runs on one node
// at a time; starting it elsewhere while it runs is refused with a log line.
#include "base/Ref.h"
#include "base/Types.h"

namespace fennel2d {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    // t in [0, 1].
    virtual void update(float t);
    virtual bool isDone() const;
    virtual Action* clone() const = 0;
    virtual Action* reverse() const;

    Node* getTarget() const { return _target; }
    void setTarget(Node* t) { _target = t; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float d) { _duration = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    float _duration = 0;
};

class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return _elapsed; }
    // Time stepped past the duration on the last step (0 while running).
    double getOverrun() const;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

protected:
    float _elapsed = 0;
    double _elapsedExact = 0;
    bool _firstTick = true;
    bool _done = false;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override;

protected:
    bool _done = false;
};

} // namespace fennel2d
