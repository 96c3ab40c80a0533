/*
 * Carries input from the dispatcher to listener callbacks. A Touch is one object that lasts from
 * began to ended or cancelled and is updated in place, while an Event object is made for one
 * dispatch and handed to its listeners in turn, so its target changes between them and its stop
 * flag ends the round.
 */
#pragma once
// Touches, keys and mouse events, in design units.
#include <functional>
#include <string>

#include "base/Ref.h"
#include "base/Types.h"

namespace fennel2d {

class Node;

class Touch : public Ref {
public:
    int getID() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    // Covers only the latest step; the whole drag is getLocation() minus getStartLocation().
    Vec2 getDelta() const { return _location - _previous; }
    void setTouchInfo(int id, const Vec2& location, bool isStart);

private:
    int _id = 0;
    Vec2 _location, _previous, _start;
};

class Event {
public:
    enum class Type { TOUCH, KEYBOARD, MOUSE, CUSTOM };
    explicit Event(Type t) : _type(t) {}
    virtual ~Event() = default;
    Type getType() const { return _type; }
    // One-way: nothing clears the flag, and the dispatcher reads it after a callback to decide
    // whether to go on.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* n) { _currentTarget = n; }

private:
    Type _type;
    bool _stopped = false;
    // Not retained; set anew before each callback and null for fixed-priority listeners.
    Node* _currentTarget = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return _code; }
    void setEventCode(EventCode c) { _code = c; }

private:
    EventCode _code = EventCode::BEGAN;
};

// Key codes with fixed values where the game relies on them.
enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_PAUSE = 1,
    // KEY_BACK has the same value, as KEY_ENTER has with KEY_RETURN, so a switch cannot list both
    // names as cases.
    KEY_ESCAPE = 6,
    KEY_BACK = 6,
    KEY_BACKSPACE = 7,
    KEY_TAB = 8,
    KEY_RETURN = 12,
    KEY_ENTER = 12,
    KEY_SHIFT = 13,
    KEY_CTRL = 14,
    KEY_ALT = 15,
    KEY_MENU = 18,
    KEY_LEFT_ARROW = 26,
    KEY_RIGHT_ARROW = 27,
    KEY_UP_ARROW = 28,
    KEY_DOWN_ARROW = 29,
    KEY_SPACE = 59,
    // Unnumbered names count on from the one before: KEY_9 is 85, and KEY_Z below is 149.
    KEY_0 = 76, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
    KEY_A = 124, KEY_B, KEY_C, KEY_D, KEY_E, KEY_F, KEY_G, KEY_H, KEY_I, KEY_J, KEY_K, KEY_L, KEY_M,
    KEY_N, KEY_O, KEY_P, KEY_Q, KEY_R, KEY_S, KEY_T, KEY_U, KEY_V, KEY_W, KEY_X, KEY_Y, KEY_Z,
    KEY_F1 = 47,
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), _code(code), _pressed(pressed) {}
    KeyCode getKeyCode() const { return _code; }
    bool isPressed() const { return _pressed; }

private:
    KeyCode _code;
    bool _pressed;
};

class EventMouse : public Event {
public:
    enum class MouseEventType { MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_SCROLL };
    enum class MouseButton { BUTTON_UNSET = -1, BUTTON_LEFT = 0, BUTTON_RIGHT = 1, BUTTON_MIDDLE = 2 };
    explicit EventMouse(MouseEventType t) : Event(Type::MOUSE), _mouseType(t) {}
    MouseEventType getMouseEventType() const { return _mouseType; }
    void setCursorPosition(const Vec2& p) { _cursor = p; }
    Vec2 getLocation() const { return _cursor; }
    float getCursorX() const { return _cursor.x; }
    float getCursorY() const { return _cursor.y; }
    void setMouseButton(MouseButton b) { _button = b; }
    MouseButton getMouseButton() const { return _button; }
    void setScrollData(float x, float y) { _scrollX = x; _scrollY = y; }
    float getScrollX() const { return _scrollX; }
    float getScrollY() const { return _scrollY; }

private:
    MouseEventType _mouseType;
    Vec2 _cursor;
    // Unset until setMouseButton is called. dispatchMouse calls it for all event types and
    // defaults to the left button, so a move or scroll can report BUTTON_LEFT.
    MouseButton _button = MouseButton::BUTTON_UNSET;
    float _scrollX = 0, _scrollY = 0;
};

} // namespace fennel2d
