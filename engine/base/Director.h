#pragma once
// The Director owns the frame loop. One frame, in this order:
//   1. dt (fixed step headless, measured in a window, clamped after a stall),
//      times the time scale;
//   2. unless paused, the scheduler (actions first, then update callbacks,
//      then timers);
//   3. a pending scene replacement: old scene exits and is released, the new
//      one enters, then onEnterTransitionDidFinish when it is no transition;
//   4. drawing of the running scene into the renderer;
//   5. the autorelease pool is drained.
#include <functional>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"

namespace fennel2d {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();
    // Tears the singleton down completely (tests); the next getInstance is fresh.
    static void destroyInstance();
    // True when the singleton exists (destructors must not create it again).
    static bool hasInstance();

    void runWithScene(Scene* scene);
    // Takes effect at step 3 of the current (or next) frame.
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const;
    // True while a transition scene is running (input is blocked).
    bool isInTransition() const;

    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    // Ends the loop for good: the running scene exits, hooks may quit the host.
    // Called inside a frame it takes effect right after that frame; outside a
    // frame at once. isEnded() answers true from then on.
    void end();
    bool isEnded() const { return _ended; }
    void setEndCallback(std::function<void()> cb) { _endCallback = std::move(cb); }
    // Background/foreground: no frames at all while stopped.
    void stopAnimation();
    void startAnimation();
    bool isAnimationRunning() const { return _animating; }

    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool on) { _displayStats = on; }
    // Depth testing of the renderer; page-turn transitions want it on.
    void setDepthTest(bool on) { _depthTest = on; }
    bool isDepthTest() const { return _depthTest; }
    bool isDisplayStats() const { return _displayStats; }

    // Frames. mainLoop(dt) runs one frame with a measured dt (a window);
    // stepFrame() uses the fixed step (animation interval).
    void mainLoop(float measuredDt);
    void stepFrame();
    void runFrames(int n);
    void runFor(float seconds);
    // Counts frames run; inside frame N (its callbacks, its scene swap) it reads N.
    unsigned long getTotalFrames() const { return _totalFrames; }
    float getDeltaTime() const { return _deltaTime; }
    // Longest dt a measured frame may pass on (after a stall).
    static constexpr float MAX_FRAME_DT = 0.25f;

    // Design resolution and window.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view; }
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSizeInPixels() const;

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    // Called by transitions to hand over to the incoming scene (fills the hook
    // the transition classes use).
    void setNextSceneNow(Scene* scene);
    void setClearColor(const Color4B& c) { _clearColor = c; }
    // Whether the scene being replaced is cleaned up (replace: yes, push: no).
    bool isSendCleanupToScene() const { return _sendCleanupToScene; }
    // Global time scale (the scheduler's); 1 is normal speed.
    void setTimeScale(float scale);
    float getTimeScale() const;

private:
    Director();
    ~Director();
    void setNextScene();
    void drawScene();
    void runFrame(float dt);
    void purge();

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    Renderer* _renderer = nullptr;
    GLView* _view = nullptr;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    std::vector<Scene*>* _sceneStack = nullptr;
    bool _sendCleanupToScene = false;
    bool _paused = false;
    bool _depthTest = false;
    bool _ended = false;
    bool _endRequested = false;
    bool _inFrame = false;
    bool _animating = true;
    bool _displayStats = false;
    float _animationInterval = 1.0f / 60.0f;
    float _deltaTime = 0;
    unsigned long _totalFrames = 0;
    Color4B _clearColor = Color4B::BLACK;
    std::function<void()> _endCallback;
};

} // namespace fennel2d
