/*
 * Routes touches, keys and mouse input to registered listeners. An add call puts a listener in one
 * list with a reference; a dispatch call takes an ordered snapshot from candidates, asks canHear
 * again just before a callback, and ends early when the event is stopped. Removal flags the entry,
 * and compact drops flagged entries once the outermost dispatch has ended, which lets callbacks
 * add or remove listeners. A touch lives in a map from its began call to its ended or cancelled
 * one, and the claims stored on the listeners decide who hears its later phases.
 */
#include "input/EventDispatcher.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "base/Director.h"
#include "base/Log.h"
#include "nodes/Node.h"
#include "nodes/Scene.h"

namespace fennel2d {

// A start sets all three points to the location, so getDelta is zero in the began callback. Later
// calls shift the old location into the previous one first: from (10, 10) to (13, 14) gives a
// delta of (3, 4).
void Touch::setTouchInfo(int id, const Vec2& location, bool isStart) {
    _id = id;
    if (isStart) {
        _start = location;
        _previous = location;
    } else {
        _previous = _location;
    }
    _location = location;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* l = new EventListenerTouchOneByOne();
    l->autorelease();
    return l;
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* l = new EventListenerKeyboard();
    l->autorelease();
    return l;
}

EventListenerMouse* EventListenerMouse::create() {
    auto* l = new EventListenerMouse();
    l->autorelease();
    return l;
}

namespace {
struct Registered {
    EventListener* listener;  // retained
    unsigned long long seq;   // order of addition, breaks priority ties
};

// Numbers nodes in the order they are drawn: children with a negative z order, then the node
// itself, then the other children. With children at z -1 and z 2, the first gets 0, the node 1 and
// the second 2, so a higher number means nearer the front.
void collectDrawOrder(Node* node, std::unordered_map<const Node*, size_t>& order, size_t& counter) {
    // The loops below split the children at the first z order that is not negative, which works
    // only on a sorted list.
    node->sortAllChildren();
    const auto& kids = node->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(kids[i], order, counter);
    order[node] = counter++;
    for (; i < kids.size(); ++i) collectDrawOrder(kids[i], order, counter);
}
} // namespace

class EventDispatcherImpl {
public:
    // Entries flagged as removed stay here until compact runs, so loops over this list must check
    // _removed before they read through a listener's node.
    std::vector<Registered> listeners;
    unsigned long long nextSeq = 0;
    // A depth rather than a flag, because a callback may dispatch another event; entries are
    // dropped only when it is back at 0.
    int dispatching = 0;
    bool dirty = false;
    std::map<int, Touch*> touches;  // retained, by id

    // Listeners able to hear an event now, in the order they are asked:
    // negative fixed priorities, then scene-graph listeners front-most first,
    // then the other fixed priorities.
    std::vector<EventListener*> candidates(EventListener::Type type) {
        // These point into the listeners vector and hold only while nothing is added or erased, so
        // the function returns the listeners themselves instead.
        std::vector<const Registered*> fixedNeg, fixedPos, graph;
        for (auto& r : listeners) {
            EventListener* l = r.listener;
            // Paused and disabled listeners are let through; canHear turns them away at call time,
            // and the touch phases need them here to drop their claims.
            if (l->_removed || l->getType() != type) continue;
            if (l->_node)
                graph.push_back(&r);
            else if (l->_fixedPriority < 0)
                fixedNeg.push_back(&r);
            else
                fixedPos.push_back(&r);
        }
        auto byPriority = [](const Registered* a, const Registered* b) {
            if (a->listener->_fixedPriority != b->listener->_fixedPriority)
                return a->listener->_fixedPriority < b->listener->_fixedPriority;
            return a->seq < b->seq;
        };
        std::stable_sort(fixedNeg.begin(), fixedNeg.end(), byPriority);
        std::stable_sort(fixedPos.begin(), fixedPos.end(), byPriority);

        std::vector<std::pair<size_t, const Registered*>> ordered;
        if (!graph.empty()) {
            Scene* scene = Director::getInstance()->getRunningScene();
            // Without a running scene, scene-graph listeners are left out altogether; with one,
            // only those whose node was numbered in it are asked.
            if (scene) {
                std::unordered_map<const Node*, size_t> drawOrder;
                size_t counter = 0;
                collectDrawOrder(scene, drawOrder, counter);
                for (const Registered* r : graph) {
                    auto it = drawOrder.find(r->listener->_node);
                    if (it != drawOrder.end()) ordered.emplace_back(it->second, r);
                }
                // Front-most first; several listeners of one node in order of addition.
                std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
                    if (a.first != b.first) return a.first > b.first;
                    return a.second->seq < b.second->seq;
                });
            }
        }
        std::vector<EventListener*> out;
        for (auto* r : fixedNeg) out.push_back(r->listener);
        for (auto& p : ordered) out.push_back(p.second->listener);
        for (auto* r : fixedPos) out.push_back(r->listener);
        return out;
    }

    // Asked right before a callback rather than when the snapshot is taken, because an earlier
    // callback of the same event may have removed, disabled or paused this listener.
    static bool canHear(EventListener* l) {
        // _removed has to be tested before the next line, which reads the node: a removed
        // listener's node may be gone.
        if (l->_removed || !l->_registered || !l->isEnabled() || l->_paused) return false;
        if (l->_node && (!l->_node->isRunning() || l->_node->isPaused())) return false;
        return true;
    }

    // Does nothing during a dispatch: a snapshot holds plain pointers, and the list's reference is
    // what keeps a listener removed in mid-event alive.
    void compact() {
        if (!dirty || dispatching) return;
        dirty = false;
        std::vector<EventListener*> dead;
        listeners.erase(std::remove_if(listeners.begin(), listeners.end(),
                                       [&](const Registered& r) {
                                           if (r.listener->_removed) {
                                               dead.push_back(r.listener);
                                               return true;
                                           }
                                           return false;
                                       }),
                        listeners.end());
        // Released only after the list is whole again, since a release can destroy the listener
        // along with its callbacks and what they captured.
        for (EventListener* l : dead) {
            l->_registered = false;
            l->release();
        }
    }
};

EventDispatcher::EventDispatcher() : _impl(new EventDispatcherImpl) {}

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    for (auto& kv : _impl->touches) kv.second->release();
    delete _impl;
}

namespace {
// Returns false when the listener must not be added. A listener removed
// during the current dispatch is still in the list (it is dropped after the
// dispatch); adding it again revives that entry instead of doubling it.
bool addCommon(EventDispatcherImpl& d, EventListener* listener, bool* revived) {
    *revived = false;
    if (!listener) {
        logWarning("[fennel2d] EventDispatcher: null listener ignored");
        return false;
    }
    if (listener->_registered && !listener->_removed) {
        logWarning("[fennel2d] EventDispatcher: listener is already registered; ignored");
        return false;
    }
    if (listener->_registered && listener->_removed) {
        for (auto& r : d.listeners) {
            if (r.listener == listener) {
                // A revived listener takes a new number, so among equal priorities it comes last,
                // as a fresh one would.
                r.seq = d.nextSeq++;
                *revived = true;
            }
        }
    }
    return true;
}
} // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    EventDispatcherImpl& d = *_impl;
    if (!node) {
        logWarning("[fennel2d] EventDispatcher: scene-graph listener without a node ignored");
        return;
    }
    bool revived = false;
    if (!addCommon(d, listener, &revived)) return;
    // Plain pointer without a reference, and canHear reads through it, so a node's listeners must
    // be removed before the node goes away.
    listener->_node = node;
    listener->_fixedPriority = 0;
    listener->_registered = true;
    listener->_removed = false;
    // A listener added before its node runs starts out paused and stays silent until
    // resumeEventListenersForTarget reaches it.
    listener->_paused = !node->isRunning() || node->isPaused();
    // A revived entry still has its reference in the list; retaining again would leave one too
    // many.
    if (!revived) {
        listener->retain();
        d.listeners.push_back(Registered{listener, d.nextSeq++});
    }
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    EventDispatcherImpl& d = *_impl;
    bool revived = false;
    if (!addCommon(d, listener, &revived)) return;
    if (fixedPriority == 0) {
        logWarning("[fennel2d] EventDispatcher: fixed priority 0 is the scene graph's; using 1");
        fixedPriority = 1;
    }
    // candidates tells fixed-priority listeners from scene-graph ones by this null.
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_registered = true;
    listener->_removed = false;
    listener->_paused = false;
    if (!revived) {
        listener->retain();
        d.listeners.push_back(Registered{listener, d.nextSeq++});
    }
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    EventDispatcherImpl& d = *_impl;
    for (auto& r : d.listeners) {
        if (r.listener == listener && !listener->_removed) {
            listener->_removed = true;
            d.dirty = true;
        }
    }
    d.compact();
}

namespace {
bool isUnder(const Node* n, const Node* root) {
    for (; n; n = n->getParent())
        if (n == root) return true;
    return false;
}
} // namespace

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    EventDispatcherImpl& d = *_impl;
    for (auto& r : d.listeners) {
        Node* n = r.listener->_node;
        if (!n || r.listener->_removed) continue;
        if (n == node || (recursive && isUnder(n, node))) {
            r.listener->_removed = true;
            d.dirty = true;
        }
    }
    d.compact();
}

void EventDispatcher::removeAllEventListeners() {
    EventDispatcherImpl& d = *_impl;
    for (auto& r : d.listeners) r.listener->_removed = true;
    d.dirty = true;
    d.compact();
}

// Pausing leaves the touches a listener has claimed alone, but a touch that ends in the meantime
// is let go without a callback.
void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (auto& r : _impl->listeners) {
        // A removed listener's node may be gone already.
        if (r.listener->_removed) continue;
        Node* n = r.listener->_node;
        if (n && (n == node || (recursive && isUnder(n, node)))) r.listener->_paused = true;
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (auto& r : _impl->listeners) {
        // A removed listener's node may be gone already.
        if (r.listener->_removed) continue;
        Node* n = r.listener->_node;
        if (n && (n == node || (recursive && isUnder(n, node)))) r.listener->_paused = false;
    }
}

size_t EventDispatcher::listenerCount() const {
    size_t n = 0;
    for (auto& r : _impl->listeners)
        if (!r.listener->_removed) ++n;
    return n;
}

// ---- dispatch -------------------------------------------------------------

namespace {
// Holds the listener and its node for the length of a callback, which may
// remove either.
struct CallGuard {
    EventListener* l;
    // Copied at the start so that the destructor releases the node it retained, even if the
    // callback adds the listener again under another one.
    Node* n;
    explicit CallGuard(EventListener* listener) : l(listener), n(listener->_node) {
        l->retain();
        if (n) n->retain();
    }
    ~CallGuard() {
        if (n) n->release();
        l->release();
    }
};

// Ties the depth to a block, so that leaving it by any path lowers the count. The outermost scope
// runs the clean-up that removals have left pending.
struct DispatchScope {
    EventDispatcherImpl& d;
    explicit DispatchScope(EventDispatcherImpl& impl) : d(impl) { ++d.dispatching; }
    ~DispatchScope() {
        --d.dispatching;
        d.compact();
    }
};

bool inputBlocked(const EventDispatcher* ed) {
    return !ed->isEnabled() || Director::getInstance()->isInTransition();
}
} // namespace

void EventDispatcher::dispatchTouchBegan(int id, const Vec2& location) {
    EventDispatcherImpl& d = *_impl;
    auto it = d.touches.find(id);
    if (it != d.touches.end()) {
        // A touch that never ended: cancel it for its claimers first.
        dispatchTouchCancelled(id, it->second->getLocation());
    }
    if (inputBlocked(this)) return;
    auto* touch = new Touch();
    touch->setTouchInfo(id, location, true);
    // The reference from new passes to the map. The touch is recorded even if no listener claims
    // it; its later phases then reach nobody.
    d.touches[id] = touch;

    DispatchScope scope(d);
    EventTouch event;
    event.setEventCode(EventTouch::EventCode::BEGAN);
    for (EventListener* base : d.candidates(EventListener::Type::TOUCH_ONE_BY_ONE)) {
        if (!EventDispatcherImpl::canHear(base)) continue;
        auto* l = static_cast<EventListenerTouchOneByOne*>(base);
        if (!l->onTouchBegan) continue;
        CallGuard guard(l);
        event.setCurrentTarget(l->_node);
        bool claimed = l->onTouchBegan(touch, &event);
        // A claim needs a true result and a listener that was not removed during the callback. One
        // that was cannot swallow the touch either, so the next listener is asked.
        if (claimed && !l->_removed) {
            // Recorded before either break, so stopping propagation cuts off the listeners behind
            // this one but keeps its own claim.
            l->claimedTouches.push_back(touch);
            if (l->isSwallowTouches()) break;
        }
        if (event.isStopped()) break;
    }
}

namespace {
enum class Phase { MOVED, ENDED, CANCELLED };
}

// Serves the three later phases. Only listeners holding a claim are called, and ended or cancelled
// also takes the touch out of the map and out of the claims of all listed listeners.
static void dispatchTouchPhase(EventDispatcher* self, EventDispatcherImpl& d, int id, const Vec2& location,
                               Phase phase) {
    auto it = d.touches.find(id);
    if (it == d.touches.end()) return;  // never began (or began while input was blocked)
    Touch* touch = it->second;
    touch->retain();
    touch->setTouchInfo(id, location, false);
    bool finished = phase != Phase::MOVED;
    if (finished) {
        // Erased before the callbacks, so one that begins a touch with the same id gets a new
        // object.
        d.touches.erase(it);
        touch->release();  // the map's reference; ours keeps it alive below
    }
    // Read once for the whole event: a transition started by one callback takes effect from the
    // next event on.
    bool blocked = inputBlocked(self);
    {
        DispatchScope scope(d);
        EventTouch event;
        event.setEventCode(phase == Phase::MOVED ? EventTouch::EventCode::MOVED
                           : phase == Phase::ENDED ? EventTouch::EventCode::ENDED
                                                   : EventTouch::EventCode::CANCELLED);
        for (EventListener* base : d.candidates(EventListener::Type::TOUCH_ONE_BY_ONE)) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            auto claim = std::find(l->claimedTouches.begin(), l->claimedTouches.end(), touch);
            if (claim == l->claimedTouches.end()) continue;
            // Comes before the blocked and canHear checks, so a listener that cannot be called
            // still lets go of a finished touch.
            if (finished) l->claimedTouches.erase(claim);
            if (blocked || !EventDispatcherImpl::canHear(l)) continue;
            CallGuard guard(l);
            event.setCurrentTarget(l->_node);
            if (phase == Phase::MOVED && l->onTouchMoved) l->onTouchMoved(touch, &event);
            if (phase == Phase::ENDED && l->onTouchEnded) l->onTouchEnded(touch, &event);
            if (phase == Phase::CANCELLED && l->onTouchCancelled) l->onTouchCancelled(touch, &event);
            if (l->isSwallowTouches() || event.isStopped()) {
                if (!finished) break;
                // Others that claimed it still must let go of it.
                for (auto& r : d.listeners) {
                    if (r.listener->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
                    auto* o = static_cast<EventListenerTouchOneByOne*>(r.listener);
                    auto c = std::find(o->claimedTouches.begin(), o->claimedTouches.end(), touch);
                    if (c != o->claimedTouches.end()) o->claimedTouches.erase(c);
                }
                break;
            }
        }
        // Claims held by listeners that were skipped (removed, scene left).
        if (finished) {
            // Claims are plain pointers without a reference, so one left behind would outlive the
            // touch, and claims are looked up by address.
            for (auto& r : d.listeners) {
                if (r.listener->getType() != EventListener::Type::TOUCH_ONE_BY_ONE) continue;
                auto* o = static_cast<EventListenerTouchOneByOne*>(r.listener);
                auto c = std::find(o->claimedTouches.begin(), o->claimedTouches.end(), touch);
                if (c != o->claimedTouches.end()) o->claimedTouches.erase(c);
            }
        }
    }
    touch->release();
}

void EventDispatcher::dispatchTouchMoved(int id, const Vec2& location) {
    dispatchTouchPhase(this, *_impl, id, location, Phase::MOVED);
}

void EventDispatcher::dispatchTouchEnded(int id, const Vec2& location) {
    dispatchTouchPhase(this, *_impl, id, location, Phase::ENDED);
}

void EventDispatcher::dispatchTouchCancelled(int id, const Vec2& location) {
    dispatchTouchPhase(this, *_impl, id, location, Phase::CANCELLED);
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    if (inputBlocked(this)) return;
    EventDispatcherImpl& d = *_impl;
    DispatchScope scope(d);
    EventKeyboard event(code, pressed);
    for (EventListener* base : d.candidates(EventListener::Type::KEYBOARD)) {
        if (!EventDispatcherImpl::canHear(base)) continue;
        auto* l = static_cast<EventListenerKeyboard*>(base);
        CallGuard guard(l);
        event.setCurrentTarget(l->_node);
        if (pressed && l->onKeyPressed) l->onKeyPressed(code, &event);
        if (!pressed && l->onKeyReleased) l->onKeyReleased(code, &event);
        if (event.isStopped()) break;
    }
}

// Mouse events have no claims: down, move and up are each offered to the listeners on their own,
// and only stopPropagation keeps one from those further back.
void EventDispatcher::dispatchMouse(EventMouse::MouseEventType type, const Vec2& location,
                                    EventMouse::MouseButton button, float scrollX, float scrollY) {
    if (inputBlocked(this)) return;
    EventDispatcherImpl& d = *_impl;
    DispatchScope scope(d);
    EventMouse event(type);
    event.setCursorPosition(location);
    event.setMouseButton(button);
    event.setScrollData(scrollX, scrollY);
    for (EventListener* base : d.candidates(EventListener::Type::MOUSE)) {
        if (!EventDispatcherImpl::canHear(base)) continue;
        auto* l = static_cast<EventListenerMouse*>(base);
        CallGuard guard(l);
        event.setCurrentTarget(l->_node);
        switch (type) {
        case EventMouse::MouseEventType::MOUSE_DOWN: if (l->onMouseDown) l->onMouseDown(&event); break;
        case EventMouse::MouseEventType::MOUSE_UP: if (l->onMouseUp) l->onMouseUp(&event); break;
        case EventMouse::MouseEventType::MOUSE_MOVE: if (l->onMouseMove) l->onMouseMove(&event); break;
        case EventMouse::MouseEventType::MOUSE_SCROLL: if (l->onMouseScroll) l->onMouseScroll(&event); break;
        }
        if (event.isStopped()) break;
    }
}

} // namespace fennel2d
