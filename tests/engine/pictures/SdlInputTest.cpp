/*
 * Feeds hand-made SDL events to SdlInput::handle and compares what the listeners of an
 * EventDispatcher hear with an expected list of lines. The fixture registers a touch, a mouse and
 * a keyboard listener that all append to one log, so the order between the kinds of event is
 * checked as well. SdlInput remembers the current touch from one event to the next, which makes
 * the order of the events part of each case. The last test also checks the key table directly
 * through keyCodeFromSdl.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Director.h"
#include "base/GLView.h"
#include "input/EventDispatcher.h"
#include "platform/sdl/SdlInput.h"

using namespace fennel2d;

namespace {

// A 320x568 window showing the 640x1136 design area: one point is two units.
class SdlInputTest : public ::testing::Test {
protected:
    // The scale is 320 / 640 = 568 / 1136 = 0.5, so the design area fills the window and no border
    // offset enters the expected positions.
    void SetUp() override {
        view = GLView::createWithRect("test", Rect(0, 0, 320, 568));
        view->retain();
        view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
        // Comes with its own reference from new, so TearDown releases it without a retain here.
        // The listeners' lambdas capture this and must not be called once the fixture is gone.
        dispatcher = new EventDispatcher();
        auto* touch = EventListenerTouchOneByOne::create();
        touch->onTouchBegan = [this](Touch* t, Event*) { record("began", t); return true; };
        touch->onTouchMoved = [this](Touch* t, Event*) { record("moved", t); };
        touch->onTouchEnded = [this](Touch* t, Event*) { record("ended", t); };
        touch->onTouchCancelled = [this](Touch* t, Event*) { record("cancelled", t); };
        dispatcher->addEventListenerWithFixedPriority(touch, 1);
        auto* mouse = EventListenerMouse::create();
        mouse->onMouseDown = [this](EventMouse* m) { log.push_back("mouse down " + std::to_string(int(m->getMouseButton()))); };
        mouse->onMouseUp = [this](EventMouse* m) { log.push_back("mouse up " + std::to_string(int(m->getMouseButton()))); };
        mouse->onMouseMove = [this](EventMouse*) { log.push_back("mouse move"); };
        dispatcher->addEventListenerWithFixedPriority(mouse, 1);
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyPressed = [this](KeyCode k, Event*) { log.push_back("key " + std::to_string(int(k))); };
        keys->onKeyReleased = [this](KeyCode k, Event*) { log.push_back("key up " + std::to_string(int(k))); };
        dispatcher->addEventListenerWithFixedPriority(keys, 1);
    }
    void TearDown() override {
        dispatcher->release();
        view->release();
        Director::destroyInstance();
        // Cleared last, so that whatever the steps above leave to the pool goes too.
        AutoreleasePool::getInstance()->clear();
    }
    // Positions are logged in design units with y up and cut to whole numbers.
    void record(const char* what, Touch* t) {
        log.push_back(std::string(what) + " " + std::to_string(t->getID()) + " " +
                      std::to_string(int(t->getLocation().x)) + "," + std::to_string(int(t->getLocation().y)));
    }
    static SDL_Event button(Uint32 type, Uint8 b, int x, int y) {
        // Zeroing the event leaves which at 0, so it counts as a real mouse and not as SDL's copy
        // of a touch.
        SDL_Event e{};
        e.type = type;
        e.button.button = b;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event motion(int x, int y) {
        // The button state stays 0 as well, so a drag is recognised only because SdlInput
        // remembers the press.
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // A finger at a share of the 320x568 window.
    static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event key(SDL_Keycode k, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = k;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    GLView* view = nullptr;
    EventDispatcher* dispatcher = nullptr;
    // Holds the touch state. Googletest builds a new fixture for each test, so no finger is left
    // down from the one before.
    SdlInput input;
    std::vector<std::string> log;
};

} // namespace

TEST_F(SdlInputTest, TheLeftButtonIsFingerZeroInDesignUnits) {
    const SDL_Event events[] = {
        motion(10, 10),                                     // hovering: mouse only
        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 284),
        motion(170, 294),
        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 170, 294),  // a second button is no second finger
        button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 170, 294),
        button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 0),
    };
    // handle returns true here for events that yield a touch and for those that yield a mouse line
    // only.
    for (const auto& e : events) EXPECT_TRUE(input.handle(e, *view, *dispatcher));
    // Window (160, 284) becomes 160 * 2 = 320 and (568 - 284) * 2 = 568. The window's top left
    // corner (0, 0) becomes (0, 1136), since y turns over. Buttons are logged as 0 for left and 1
    // for right, unlike SDL's own numbers 1 and 3. The mouse line comes before the touch line.
    const std::vector<std::string> want = {
        "mouse move",
        "mouse down 0", "began 0 320,568",
        "mouse move", "moved 0 340,548",
        "mouse down 1", "mouse up 1",
        "mouse up 0", "ended 0 0,1136",
    };
    EXPECT_EQ(log, want);
    EXPECT_FALSE(input.isTouching());
}

TEST_F(SdlInputTest, TheFirstFingerTouchesAndDrivesTheMouseListenersToo) {
    SDL_Event fromTouch = button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 160, 284);
    // SDL marks the mouse events it makes from touches with this id. Without the mark the press
    // would count as a real mouse.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    const SDL_Event events[] = {
        finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
        fromTouch,                                 // SDL's copy of the finger: dropped
        finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),     // a second finger: not passed on
        finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f),
        finger(SDL_FINGERMOTION, 7, 0.25f, 0.75f),
        button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10),  // the mouse while a finger is down: no second touch
        finger(SDL_FINGERUP, 8, 0.2f, 0.2f),
        finger(SDL_FINGERUP, 7, 0.25f, 0.75f),
    };
    for (const auto& e : events) EXPECT_TRUE(input.handle(e, *view, *dispatcher));
    // Finger 7 is reported as touch 0. Its move to (0.25, 0.75) is window (80, 426) and so design
    // (160, 284). The real mouse press in the middle yields a mouse line but no second "began".
    const std::vector<std::string> want = {
        "mouse move", "mouse down 0", "began 0 320,568",
        "mouse move", "moved 0 160,284",
        "mouse down 0",
        "mouse up 0", "ended 0 160,284",
    };
    EXPECT_EQ(log, want);
    // Lifting finger 7 ends the touch, although the left mouse button pressed meanwhile was never
    // released.
    EXPECT_FALSE(input.isTouching());
}

TEST_F(SdlInputTest, KeysMapToThePhonesKeyCodes) {
    // Several keys may share one code: Escape and Backspace both give 6, F1 and M both give 18. M
    // is therefore an exception among the letters.
    const std::pair<SDL_Keycode, int> cases[] = {
        {SDLK_ESCAPE, 6}, {SDLK_BACKSPACE, 6}, {SDLK_F1, 18}, {SDLK_m, 18},
        {SDLK_LEFT, 26}, {SDLK_RIGHT, 27}, {SDLK_UP, 28},  {SDLK_DOWN, 29},
        {SDLK_a, int(KeyCode::KEY_A)}, {SDLK_z, int(KeyCode::KEY_Z)}, {SDLK_5, int(KeyCode::KEY_5)},
        {SDLK_SPACE, int(KeyCode::KEY_SPACE)}, {SDLK_RETURN, int(KeyCode::KEY_ENTER)},
        {SDLK_F7, int(KeyCode::KEY_NONE)},
    };
    for (const auto& c : cases) EXPECT_EQ(int(keyCodeFromSdl(c.first)), c.second) << SDL_GetKeyName(c.first);

    input.handle(key(SDLK_ESCAPE, true), *view, *dispatcher);
    input.handle(key(SDLK_ESCAPE, true, true), *view, *dispatcher);  // held: no second press
    input.handle(key(SDLK_ESCAPE, false), *view, *dispatcher);
    input.handle(key(SDLK_F7, true), *view, *dispatcher);            // unmapped: nothing
    // Four events leave two lines: the repeat and the unmapped key add nothing.
    const std::vector<std::string> want = {"key 6", "key up 6"};
    EXPECT_EQ(log, want);
}
