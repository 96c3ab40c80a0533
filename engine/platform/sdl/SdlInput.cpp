/*
 * Turns SDL events into mouse, touch and key dispatches. One pointer is tracked: whichever of the
 * left button or the first finger goes down first opens touch 0, and _touching keeps its begin and
 * end paired across both sources. _finger and _fingerId single out the finger in charge, so events
 * from others are swallowed. Positions pass through the view into design units before they are
 * sent on.
 */
#include "platform/sdl/SdlInput.h"

#include "base/GLView.h"
#include "input/EventDispatcher.h"

namespace fennel2d {

// The switch runs before the ranges below it, so M gives KEY_MENU and never reaches the letter
// range.
KeyCode keyCodeFromSdl(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return KeyCode::KEY_BACK;
    case SDLK_F1:
    case SDLK_m:
    case SDLK_MENU: return KeyCode::KEY_MENU;
    case SDLK_LEFT: return KeyCode::KEY_LEFT_ARROW;
    case SDLK_RIGHT: return KeyCode::KEY_RIGHT_ARROW;
    case SDLK_UP: return KeyCode::KEY_UP_ARROW;
    case SDLK_DOWN: return KeyCode::KEY_DOWN_ARROW;
    case SDLK_PAUSE: return KeyCode::KEY_PAUSE;
    case SDLK_TAB: return KeyCode::KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::KEY_ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KeyCode::KEY_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return KeyCode::KEY_CTRL;
    case SDLK_LALT:
    case SDLK_RALT: return KeyCode::KEY_ALT;
    case SDLK_SPACE: return KeyCode::KEY_SPACE;
    default: break;
    }
    // Needs KEY_0 to KEY_9, and KEY_A to KEY_Z below, to be consecutive in KeyCode, as the SDL
    // codes are: SDLK_c is SDLK_a + 2 and gives KEY_A + 2.
    if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::KEY_0) + (k - SDLK_0));
    if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::KEY_A) + (k - SDLK_a));
    return KeyCode::KEY_NONE;
}

namespace {
EventMouse::MouseButton buttonOf(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT: return EventMouse::MouseButton::BUTTON_LEFT;
    case SDL_BUTTON_RIGHT: return EventMouse::MouseButton::BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE: return EventMouse::MouseButton::BUTTON_MIDDLE;
    // Side buttons still go out as mouse events, only without a known button.
    default: return EventMouse::MouseButton::BUTTON_UNSET;
    }
}
} // namespace

// True means consumed, not dispatched: a second finger, a key repeat and an unmapped key return
// true as well.
bool SdlInput::handle(const SDL_Event& e, const GLView& view, EventDispatcher& d) {
    auto design = [&](int x, int y) { return view.frameToDesign(Vec2(float(x), float(y))); };
    // Fingers report where they are as a share of the window.
    auto fingerAt = [&](const SDL_TouchFingerEvent& f) {
        const Size frame = view.getFrameSize();
        // 0.5 across an 800 wide frame is 400, a window position like the mouse's.
        return view.frameToDesign(Vec2(f.x * frame.width, f.y * frame.height));
    };
    switch (e.type) {
    case SDL_FINGERDOWN: {
        // The first finger is finger 0 and the pointer, as the left button is.
        if (_finger || _touching) return true;
        _finger = true;
        _fingerId = e.tfinger.fingerId;
        _touching = true;
        Vec2 p = fingerAt(e.tfinger);
        // A finger does not hover, so a move puts the pointer in place before the press.
        d.dispatchMouse(EventMouse::MouseEventType::MOUSE_MOVE, p, EventMouse::MouseButton::BUTTON_UNSET);
        d.dispatchMouse(EventMouse::MouseEventType::MOUSE_DOWN, p, EventMouse::MouseButton::BUTTON_LEFT);
        d.dispatchTouchBegan(0, p);
        return true;
    }
    case SDL_FINGERMOTION: {
        if (!_finger || e.tfinger.fingerId != _fingerId) return true;
        Vec2 p = fingerAt(e.tfinger);
        d.dispatchMouse(EventMouse::MouseEventType::MOUSE_MOVE, p, EventMouse::MouseButton::BUTTON_UNSET);
        d.dispatchTouchMoved(0, p);
        return true;
    }
    case SDL_FINGERUP: {
        if (!_finger || e.tfinger.fingerId != _fingerId) return true;
        _finger = false;
        Vec2 p = fingerAt(e.tfinger);
        d.dispatchMouse(EventMouse::MouseEventType::MOUSE_UP, p, EventMouse::MouseButton::BUTTON_LEFT);
        // A real mouse's left release may have ended touch 0 already while the finger was down;
        // the check keeps the end from going out twice.
        if (_touching) {
            _touching = false;
            d.dispatchTouchEnded(0, p);
        }
        return true;
    }
    case SDL_MOUSEBUTTONDOWN: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // a finger, handled as such
        Vec2 p = design(e.button.x, e.button.y);
        d.dispatchMouse(EventMouse::MouseEventType::MOUSE_DOWN, p, buttonOf(e.button.button));
        // A left press while a finger holds touch 0 is still a mouse event but does not begin the
        // touch again.
        if (e.button.button == SDL_BUTTON_LEFT && !_touching) {
            _touching = true;
            d.dispatchTouchBegan(0, p);
        }
        return true;
    }
    case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID) return true;
        Vec2 p = design(e.button.x, e.button.y);
        d.dispatchMouse(EventMouse::MouseEventType::MOUSE_UP, p, buttonOf(e.button.button));
        if (e.button.button == SDL_BUTTON_LEFT && _touching) {
            _touching = false;
            d.dispatchTouchEnded(0, p);
        }
        return true;
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
        Vec2 p = design(e.motion.x, e.motion.y);
        d.dispatchMouse(EventMouse::MouseEventType::MOUSE_MOVE, p, EventMouse::MouseButton::BUTTON_UNSET);
        if (_touching) d.dispatchTouchMoved(0, p);
        return true;
    }
    case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        // The position is asked of SDL, as only the scroll amounts are taken from the event.
        SDL_GetMouseState(&mx, &my);
        d.dispatchMouse(EventMouse::MouseEventType::MOUSE_SCROLL, design(mx, my),
                        EventMouse::MouseButton::BUTTON_UNSET, float(e.wheel.x), float(e.wheel.y));
        return true;
    }
    case SDL_WINDOWEVENT:
        // The pointer left the window with the button down: the finger lifts there.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _touching) {
            // With both flags cleared, a later button or finger release ends no touch, since it
            // was cancelled here.
            _touching = false;
            _finger = false;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            d.dispatchTouchCancelled(0, design(mx, my));
        }
        // False even after a cancel, so the caller can still treat it as a window event.
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Held keys repeat on the desktop; a phone's keys do not.
        if (e.key.repeat) return true;
        KeyCode code = keyCodeFromSdl(e.key.keysym.sym);
        if (code != KeyCode::KEY_NONE) d.dispatchKey(code, e.type == SDL_KEYDOWN);
        return true;
    }
    default: return false;
    }
}

} // namespace fennel2d
