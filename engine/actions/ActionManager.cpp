/*
 * Steps the running actions once per frame and drops those that finish. A hash table leads from a
 * node to its entry, and a separate vector keeps the order in which entries run. Actions call back
 * into the manager while they are being stepped, so a removal only empties a slot and lists the
 * entry; the vectors shrink later in compact(), when no update is in progress. An entry holds one
 * reference on its node and one on each action in its slots.
 */
#include "actions/ActionManager.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "actions/Action.h"
#include "base/Log.h"
#include "nodes/Node.h"

namespace fennel2d {
namespace {

struct Slot {
    Action* action = nullptr;  // retained; null once removed
    // Lets update() skip an action added during the same pass. Added by a callback in tick 7, it
    // is skipped in tick 7 and first stepped in tick 8.
    unsigned long addedTick = 0;
};

// One target's actions. The entry holds a reference on its target so a node
// cannot vanish while one of its actions is stepping.
struct Entry {
    Node* target = nullptr;
    std::vector<Slot> slots;
    bool paused = false;
    bool removed = false;
    bool dirty = false;  // listed for the next compaction
    bool gone = false;   // out of the table; `target` is no longer ours

    // Counts rather than returning slots.size(), because emptied slots stay in the vector until
    // compaction.
    size_t live() const {
        size_t n = 0;
        for (auto& s : slots)
            if (s.action) ++n;
        return n;
    }
};

} // namespace

// Removal is proportional to what it touches: an emptied slot lists its
// entry, compaction visits only the listed entries, and entries out of the
// table leave the run order in one sweep once they are as many as the live.
class ActionManagerImpl {
public:
    std::unordered_map<const Node*, std::unique_ptr<Entry>> entries;
    // Raw pointers into entries owned by `entries` or `gone`. Entries live on the heap, so the
    // pointers survive a rehash and the move between the two.
    std::vector<Entry*> order;
    std::vector<Entry*> dirtyEntries;
    std::vector<std::unique_ptr<Entry>> gone;  // still in `order`
    unsigned long tick = 0;
    // A depth, not a flag: if update() is entered again from a callback, only the outermost call
    // compacts.
    int updating = 0;

    Entry* find(const Node* target) const {
        auto it = entries.find(target);
        return it == entries.end() ? nullptr : it->second.get();
    }

    // The flag keeps an entry from being listed twice when several of its slots are emptied before
    // the next compaction.
    void markDirty(Entry* e) {
        if (e->dirty) return;
        e->dirty = true;
        dirtyEntries.push_back(e);
    }

    // Takes the slot's action out; releases happen after bookkeeping so a
    // destructor that calls back in sees a consistent manager.
    Action* takeSlot(Entry* e, size_t i) {
        Action* a = e->slots[i].action;
        e->slots[i].action = nullptr;
        markDirty(e);
        return a;
    }

    // Expects actions already taken out of their slots, and gives up the reference each slot held.
    // stop() and release() may call back in, so they must not run while the caller still walks the
    // slots.
    void finishRemoval(std::vector<Action*>& taken, bool callStop) {
        for (Action* a : taken) {
            if (callStop && a->getTarget()) a->stop();
            a->release();
        }
        // During an update the slots and the order are being walked by index; shrinking them now
        // would make the loops skip actions.
        if (!updating) compact();
    }

    void compact() {
        if (dirtyEntries.empty()) return;
        std::vector<Entry*> listed;
        // Work on a private list, so that entries marked dirty from here on are collected for the
        // next round.
        listed.swap(dirtyEntries);
        std::vector<Node*> releaseTargets;
        for (Entry* e : listed) {
            e->dirty = false;
            auto& v = e->slots;
            v.erase(std::remove_if(v.begin(), v.end(), [](const Slot& s) { return !s.action; }), v.end());
            if (!v.empty() && !e->removed) continue;
            e->removed = true;
            auto it = entries.find(e->target);
            // Drop the table entry only if it is still this one; a newer entry may be stored under
            // the same node.
            if (it == entries.end() || it->second.get() != e) continue;
            releaseTargets.push_back(e->target);
            e->gone = true;
            gone.push_back(std::move(it->second));
            entries.erase(it);
        }
        // Sweeping at half keeps the cost spread out: with 10 entries in the order, the sweep
        // waits until 5 are gone.
        if (!gone.empty() && gone.size() * 2 >= order.size()) {
            order.erase(std::remove_if(order.begin(), order.end(), [](Entry* e) { return e->gone; }), order.end());
            gone.clear();
        }
        // Comes last because releasing a node may destroy it, and its destructor may call back
        // into the manager.
        for (Node* n : releaseTargets) n->release();
    }
};

ActionManager::ActionManager() : _impl(new ActionManagerImpl) {}

ActionManager::~ActionManager() {
    // Must run while _impl still exists, since stopping actions goes through it.
    removeAllActions();
    delete _impl;
}

// Takes a reference on the action and starts it at once; its first step comes with a later update.
// `paused` counts when the target gets a new entry. If the target already has a live one, that
// entry's pause state stays as it is.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        logWarning("[fennel2d] ActionManager: addAction without an action or a target ignored");
        return;
    }
    if (action->getTarget()) {
        // One action object drives one node at a time; run a clone instead.
        logWarning("[fennel2d] ActionManager: action is already running; ignored");
        return;
    }
    ActionManagerImpl& m = *_impl;
    Entry* e = m.find(target);
    if (e && !e->removed) {
        for (auto& s : e->slots) {
            if (s.action == action) {
                logWarning("[fennel2d] ActionManager: action is already running; ignored");
                return;
            }
        }
    } else if (e) {
        // An entry emptied during this tick comes back to life, in its place.
        e->removed = false;
        e->paused = paused;
    } else {
        auto ne = std::make_unique<Entry>();
        ne->target = target;
        ne->paused = paused;
        // One reference per entry, however many actions it holds; compact() gives it back.
        target->retain();
        e = ne.get();
        m.entries.emplace(target, std::move(ne));
        m.order.push_back(e);
    }
    action->retain();
    // Stored before startWithTarget, so that a start which queries or removes the action finds it
    // in place.
    e->slots.push_back(Slot{action, m.tick});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    ActionManagerImpl& m = *_impl;
    // The node pointer serves only as a key and is not dereferenced. A null one finds nothing,
    // since addAction refuses null targets.
    Entry* e = m.find(action->getOriginalTarget());
    if (!e) return;
    for (size_t i = 0; i < e->slots.size(); ++i) {
        if (e->slots[i].action == action) {
            std::vector<Action*> taken{m.takeSlot(e, i)};
            m.finishRemoval(taken, true);
            return;
        }
    }
}

void ActionManager::removeAllActions() {
    ActionManagerImpl& m = *_impl;
    // Copy the targets first: each removal may compact and so change the order being walked.
    std::vector<Node*> targets;
    for (Entry* e : m.order)
        if (!e->gone) targets.push_back(e->target);
    for (Node* t : targets) removeAllActionsFromTarget(t);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    ActionManagerImpl& m = *_impl;
    Entry* e = m.find(target);
    if (!e) return;
    // Empty the slots first and stop the actions afterwards, so an action added from a stop
    // callback is not caught by this removal.
    std::vector<Action*> taken;
    for (size_t i = 0; i < e->slots.size(); ++i)
        if (e->slots[i].action) taken.push_back(m.takeSlot(e, i));
    if (taken.empty()) return;
    m.finishRemoval(taken, true);
}

// Removes only the first match in the order of adding; removeAllActionsByTag takes them all.
void ActionManager::removeActionByTag(int tag, Node* target) {
    ActionManagerImpl& m = *_impl;
    Entry* e = m.find(target);
    if (!e) return;
    for (size_t i = 0; i < e->slots.size(); ++i) {
        Action* a = e->slots[i].action;
        if (a && a->getTag() == tag) {
            std::vector<Action*> taken{m.takeSlot(e, i)};
            m.finishRemoval(taken, true);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    ActionManagerImpl& m = *_impl;
    Entry* e = m.find(target);
    if (!e) return;
    std::vector<Action*> taken;
    for (size_t i = 0; i < e->slots.size(); ++i) {
        Action* a = e->slots[i].action;
        if (a && a->getTag() == tag) taken.push_back(m.takeSlot(e, i));
    }
    if (!taken.empty()) m.finishRemoval(taken, true);
}

// The result is not retained for the caller.
Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* e = _impl->find(target);
    if (!e) return nullptr;
    for (auto& s : e->slots)
        if (s.action && s.action->getTag() == tag) return s.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* e = _impl->find(target);
    return e ? e->live() : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (Entry* e : _impl->order)
        if (!e->gone) n += e->live();
    return n;
}

// Has no effect on a target without an entry, and is not remembered for actions added later.
void ActionManager::pauseTarget(Node* target) {
    if (Entry* e = _impl->find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* e = _impl->find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* e = _impl->find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    ActionManagerImpl& m = *_impl;
    ++m.tick;
    ++m.updating;
    // Size and elements are read afresh in each round because callbacks may append, which can move
    // the vector's storage.
    for (size_t i = 0; i < m.order.size(); ++i) {
        Entry* e = m.order[i];
        if (e->removed) continue;
        for (size_t j = 0; j < e->slots.size(); ++j) {
            // Tested for each slot, as an action may pause its own target halfway through the
            // pass.
            if (e->paused) break;
            Action* a = e->slots[j].action;
            if (!a || e->slots[j].addedTick == m.tick) continue;
            Node* target = e->target;
            // The step may remove this action or drop the node's other references; both must last
            // until the lines below are done.
            a->retain();
            target->retain();
            a->step(dt);
            if (a->isDone() && e->slots[j].action == a) {
                // Still ours: finish it. (A callback may have removed it already.)
                e->slots[j].action = nullptr;
                m.markDirty(e);
                // The slot is empty by now, so a callback from stop() no longer finds the action
                // and cannot finish it twice.
                a->stop();
                a->release();
            }
            a->release();
            target->release();
        }
    }
    --m.updating;
    if (!m.updating) m.compact();
}

} // namespace fennel2d
