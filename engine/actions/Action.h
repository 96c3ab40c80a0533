#pragma once
// Action base classes. An action added during frame N first steps in frame
// N+1. Interval actions call update(t) with t in [0, 1]; with a fixed step the
// step on which the elapsed time reaches the duration calls update(1) exactly.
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
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override;

protected:
    float _elapsed = 0;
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
