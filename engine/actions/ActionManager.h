#pragma once
// Runs actions side by side on their targets, in the order they were added.
// Registered with the scheduler at Scheduler::PRIORITY_SYSTEM.
#include <cstddef>

#include "base/Ref.h"

namespace fennel2d {

class Action;
class Node;
class ActionManagerImpl;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    ActionManagerImpl* _impl;
};

} // namespace fennel2d
