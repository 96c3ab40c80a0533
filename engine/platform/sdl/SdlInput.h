#pragma once
// SDL input as the engine's input: keys to key codes, the left mouse button
// as finger 0, and every mouse event as a mouse event, in design units. A
// touch screen's first finger does what the mouse does: finger 0, and mouse
// move, press and release of the left button, so that games listening to the
// mouse play by touch too; further fingers are not passed on. The mouse
// events SDL makes up from touches are dropped (the finger came already).
#include <SDL_events.h>

#include "input/Events.h"

namespace fennel2d {

class EventDispatcher;
class GLView;

// Escape and Backspace are the phone's back key, F1 and M its menu key;
// KEY_NONE for keys the game never sees.
KeyCode keyCodeFromSdl(SDL_Keycode key);

class SdlInput {
public:
    // Window points (as SDL reports the mouse) to design units through `view`.
    // Returns true when the event was input (mouse, keys).
    bool handle(const SDL_Event& event, const GLView& view, EventDispatcher& dispatcher);
    bool isTouching() const { return _touching; }

private:
    bool _touching = false;
    bool _finger = false;       // a finger is down and is the pointer
    SDL_FingerID _fingerId = 0;
};

} // namespace fennel2d
