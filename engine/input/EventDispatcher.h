#pragma once
// Listeners and dispatch. Scene-graph listeners are asked front-most node
// first (reverse draw order); fixed-priority listeners by priority (lower
// first; negative before scene-graph listeners, positive after). A touch
// claimed by a swallowing listener reaches no one else; its moved/ended/
// cancelled go only to the listeners that claimed it. Listeners of paused or
// non-running nodes are skipped. No input reaches scenes while a transition
// runs.
#include <functional>
#include <vector>

#include "base/Ref.h"
#include "input/Events.h"

namespace fennel2d {

class Node;
class EventDispatcherImpl;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, MOUSE };
    Type getType() const { return _type; }
    void setEnabled(bool e) { _enabled = e; }
    bool isEnabled() const { return _enabled; }
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }
    // Internal bookkeeping of the dispatcher.
    Node* _node = nullptr;
    int _fixedPriority = 0;
    bool _registered = false;
    bool _removed = false;
    bool _paused = false;

protected:
    explicit EventListener(Type t) : _type(t) {}
    Type _type;
    bool _enabled = true;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    void setSwallowTouches(bool s) { _swallow = s; }
    bool isSwallowTouches() const { return _swallow; }
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // Touches this listener claimed and still follows.
    std::vector<Touch*> claimedTouches;

private:
    bool _swallow = false;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();
    EventListenerMouse() : EventListener(Type::MOUSE) {}
    std::function<void(EventMouse*)> onMouseDown;
    std::function<void(EventMouse*)> onMouseUp;
    std::function<void(EventMouse*)> onMouseMove;
    std::function<void(EventMouse*)> onMouseScroll;
};

class EventDispatcher : public Ref {
public:
    EventDispatcher();
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);
    void setEnabled(bool e) { _enabled = e; }
    bool isEnabled() const { return _enabled; }

    // Input from the host or a test, in design units.
    void dispatchTouchBegan(int id, const Vec2& location);
    void dispatchTouchMoved(int id, const Vec2& location);
    void dispatchTouchEnded(int id, const Vec2& location);
    void dispatchTouchCancelled(int id, const Vec2& location);
    void dispatchKey(KeyCode code, bool pressed);
    void dispatchMouse(EventMouse::MouseEventType type, const Vec2& location,
                       EventMouse::MouseButton button = EventMouse::MouseButton::BUTTON_LEFT,
                       float scrollX = 0, float scrollY = 0);

    size_t listenerCount() const;

private:
    EventDispatcherImpl* _impl;
    bool _enabled = true;
};

} // namespace fennel2d
