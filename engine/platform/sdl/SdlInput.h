#pragma once
// SDL input as the engine's input: keys to key codes, the left mouse button
// as finger 0, and every mouse event as a mouse event, in design units.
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
};

} // namespace fennel2d
