/*
 * Owns the scheduler, action manager, event dispatcher and scene stack, and drives them frame by
 * frame. A frame updates the scheduler, which also steps the actions, then swaps in a pending
 * scene, draws, and empties the autorelease pool. Scene calls change the stack at once but only
 * note the next scene; the swap happens later in setNextScene(). The stack, _runningScene and
 * _nextScene each hold their own reference on a scene. Ending works likewise: end() sets a request
 * that runFrame() carries out, after which no more frames run.
 */
#include "base/Director.h"

#include <algorithm>
#include <cmath>

#include "actions/ActionManager.h"
#include "base/GLView.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "nodes/Scene.h"
#include "render/Renderer.h"
#include "scheduler/Scheduler.h"
#include "sprites/TextureCache.h"

namespace fennel2d {
namespace {
Director* g_director = nullptr;
// Reported as the window size while no view is set.
const Size kDefaultDesign(640, 1136);
} // namespace

Director* Director::getInstance() {
    if (!g_director) {
        g_director = new Director();
    }
    return g_director;
}

bool Director::hasInstance() { return g_director != nullptr; }

void Director::destroyInstance() {
    if (!g_director) return;
    // g_director stays set during the purge, so exit and cleanup callbacks that ask for the
    // instance get this one and do not create another.
    g_director->purge();
    delete g_director;
    g_director = nullptr;
}

Director::Director() {
    _sceneStack = new std::vector<Scene*>();
    _scheduler = new Scheduler();
    _actionManager = new ActionManager();
    _eventDispatcher = new EventDispatcher();
    ActionManager* am = _actionManager;
    // The callback holds a bare pointer to the manager, so it has to be unscheduled before the
    // manager is released, as the destructor does.
    _scheduler->scheduleUpdate(am, Scheduler::PRIORITY_SYSTEM, false, [am](float dt) { am->update(dt); });
}

Director::~Director() {
    // Services go last; null the pointers first so destructors running
    // during their teardown do not reach into half-dead services.
    Scheduler* s = _scheduler;
    ActionManager* am = _actionManager;
    EventDispatcher* ed = _eventDispatcher;
    // Callbacks, actions and listeners go first, while the service pointers are still set for
    // whatever their release triggers.
    if (s) s->unscheduleAll();
    if (am) am->removeAllActions();
    if (ed) ed->removeAllEventListeners();
    AutoreleasePool::getInstance()->clear();
    _scheduler = nullptr;
    _actionManager = nullptr;
    _eventDispatcher = nullptr;
    F2D_SAFE_RELEASE(am);
    F2D_SAFE_RELEASE(ed);
    F2D_SAFE_RELEASE(s);
    F2D_SAFE_RELEASE_NULL(_view);
    delete _sceneStack;
}

// Exits and drops every scene; the services stay usable.
void Director::purge() {
    if (_runningScene) {
        Scene* s = _runningScene;
        // Cleared before the exit calls, so that callbacks asking for the running scene get null
        // instead of one that is leaving.
        _runningScene = nullptr;
        if (s->isRunning()) {
            s->onExitTransitionDidStart();
            s->onExit();
        }
        s->cleanup();
        s->release();
    }
    F2D_SAFE_RELEASE_NULL(_nextScene);
    std::vector<Scene*> stack;
    // Swapped out so that cleanup code sees an empty stack and cannot disturb the loop.
    stack.swap(*_sceneStack);
    for (Scene* s : stack) {
        s->cleanup();
        s->release();
    }
    AutoreleasePool::getInstance()->clear();
}

// ---- scenes ---------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        logWarning("[fennel2d] Director::runWithScene: null scene ignored");
        return;
    }
    if (_runningScene || _nextScene) {
        logWarning("[fennel2d] Director::runWithScene: a scene already runs; replacing it");
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        logWarning("[fennel2d] Director::replaceScene: null scene ignored");
        return;
    }
    if (_sceneStack->empty()) {
        pushScene(scene);
        return;
    }
    // Already on top: swapping a scene for itself would make it exit and enter again.
    if (scene == _sceneStack->back()) return;
    _sendCleanupToScene = true;
    // This reference is for the stack; the second retain below is for _nextScene.
    scene->retain();
    Scene* old = _sceneStack->back();
    _sceneStack->back() = scene;
    scene->retain();
    // A scene still waiting for its swap is dropped here, so of several changes in one frame the
    // last one wins.
    F2D_SAFE_RELEASE(_nextScene);
    _nextScene = scene;
    old->release();
}

// The scene underneath keeps its place and reference on the stack. It exits at the swap but is not
// cleaned up, so popScene can bring it back.
void Director::pushScene(Scene* scene) {
    if (!scene) {
        logWarning("[fennel2d] Director::pushScene: null scene ignored");
        return;
    }
    _sendCleanupToScene = false;
    scene->retain();
    _sceneStack->push_back(scene);
    scene->retain();
    F2D_SAFE_RELEASE(_nextScene);
    _nextScene = scene;
}

void Director::popScene() {
    if (_sceneStack->empty()) {
        logWarning("[fennel2d] Director::popScene: no scene to pop");
        return;
    }
    Scene* top = _sceneStack->back();
    _sceneStack->pop_back();
    // Popping the last scene ends the program loop instead of leaving an empty stage.
    if (_sceneStack->empty()) {
        top->release();
        end();
        return;
    }
    _sendCleanupToScene = true;
    Scene* next = _sceneStack->back();
    // Retained for _nextScene; the stack's own reference stays where it is.
    next->retain();
    F2D_SAFE_RELEASE(_nextScene);
    _nextScene = next;
    top->release();
}

void Director::setNextSceneNow(Scene* scene) {
    if (!scene) {
        logWarning("[fennel2d] Director::setNextSceneNow: null scene ignored");
        return;
    }
    // A transition hands over: its incoming scene takes the transition's
    // place on the stack and becomes the running scene at this frame's swap.
    if (!_sceneStack->empty()) {
        scene->retain();
        Scene* old = _sceneStack->back();
        _sceneStack->back() = scene;
        old->release();
    } else {
        scene->retain();
        _sceneStack->push_back(scene);
    }
    _sendCleanupToScene = true;
    scene->retain();
    F2D_SAFE_RELEASE(_nextScene);
    _nextScene = scene;
    // Inside a frame, runFrame makes the swap after the scheduler update; outside one there is
    // nothing to wait for.
    if (!_inFrame) setNextScene();
}

Scene* Director::getRunningScene() const { return _runningScene; }

bool Director::isInTransition() const { return _runningScene && _runningScene->isTransition(); }

void Director::setNextScene() {
    Scene* next = _nextScene;
    _nextScene = nullptr;  // reference moves to _runningScene
    if (!next) return;
    Scene* old = _runningScene;
    bool oldIsTransition = old && old->isTransition();
    bool newIsTransition = next->isTransition();

    // Set before the old scene exits, so its exit callbacks already see the new running scene.
    _runningScene = next;
    if (old) {
        // A transition keeps the outgoing scene on screen; it exits it itself.
        if (!newIsTransition && old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        // Cleaned up only when it has left the stack for good: a push followed
        // by a replace in the same frame must not kill the scene underneath.
        bool stillStacked = std::find(_sceneStack->begin(), _sceneStack->end(), old) != _sceneStack->end();
        if (!stillStacked) old->cleanup();
        // Gives back the reference _runningScene held. It must follow the exit and cleanup calls,
        // as it may destroy the scene.
        old->release();
        // What the scene alone held goes with it; the incoming scene holds
        // what it needs already.
        if (!stillStacked) TextureCache::getInstance()->removeUnusedTextures();
    }
    // The incoming scene of a finished transition has entered already; the
    // transition's onExit above completed its hand-over.
    (void)oldIsTransition;
    if (!next->isRunning()) {
        next->onEnter();
        // onEnter may itself have switched scenes, hence the second test. A transition gets no
        // finish call here.
        if (!newIsTransition && _runningScene == next) next->onEnterTransitionDidFinish();
    }
}

// ---- loop control ---------------------------------------------------------

void Director::pause() { _paused = true; }
// Pausing holds back only the scheduler update; scene swaps and drawing go on.
void Director::resume() { _paused = false; }

// Outside a frame this shuts down at once through runFrame(0). Inside one, the request waits until
// the frame is complete.
void Director::end() {
    if (_ended) return;
    _endRequested = true;
    if (!_inFrame) runFrame(0);
}

// Stops whole frames, drawing included, whereas pause() stops only the updates. A request to end
// is still honoured, as runFrame tests it first.
void Director::stopAnimation() { _animating = false; }
void Director::startAnimation() { _animating = true; }

void Director::setAnimationInterval(float seconds) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds > 0) || std::isinf(seconds)) {
        logWarning("[fennel2d] Director: animation interval %g refused", seconds);
        return;
    }
    _animationInterval = seconds;
}

void Director::setTimeScale(float scale) { _scheduler->setTimeScale(scale); }
float Director::getTimeScale() const { return _scheduler->getTimeScale(); }

// ---- frames ---------------------------------------------------------------

void Director::runFrame(float dt) {
    if (_ended) return;
    if (_inFrame) {
        logWarning("[fennel2d] Director: a frame was asked for from inside a frame; ignored");
        return;
    }
    if (_endRequested) {
        _endRequested = false;
        purge();
        _ended = true;
        if (_view) _view->end();
        if (_endCallback) {
            // Called through a copy, so the callback may replace or clear _endCallback while it
            // runs.
            auto cb = _endCallback;
            cb();
        }
        return;
    }
    if (!_animating) return;
    _inFrame = true;
    ++_totalFrames;
    _deltaTime = dt;

    if (!_paused) _scheduler->update(dt);
    // After the update and before drawing, so a scene chosen in this frame is also drawn in it.
    // With an end pending, the swap is skipped, since purge() drops the waiting scene.
    if (_nextScene && !_endRequested) setNextScene();
    drawScene();
    // Cleared before the pool is emptied: a destructor that calls end() then takes effect
    // directly.
    _inFrame = false;
    AutoreleasePool::getInstance()->clear();
    // end() called during the frame takes effect before the next one.
    if (_endRequested) runFrame(0);
}

void Director::drawScene() {
    // Without a renderer, updates and scene swaps still run; only the drawing falls away.
    if (!_renderer) return;
    _renderer->beginFrame(_clearColor);
    if (_runningScene) {
        DrawContext ctx;
        ctx.renderer = _renderer;
        _runningScene->visit(ctx);
    }
    _renderer->endFrame();
}

void Director::mainLoop(float measuredDt) {
    float dt = measuredDt;
    // Turns a negative or NaN time into 0. The cap below keeps a long stall from reaching the game
    // as one huge step.
    if (!(dt >= 0)) dt = 0;
    if (dt > MAX_FRAME_DT) dt = MAX_FRAME_DT;
    runFrame(dt);
}

// Advances by the set interval, whatever time has really passed.
void Director::stepFrame() { runFrame(_animationInterval); }

void Director::runFrames(int n) {
    // Stops early once the director has ended.
    for (int i = 0; i < n && !_ended; ++i) stepFrame();
}

// Rounds up to whole frames. At 1/60 s per frame, 0.5 s gives 30 frames, even if the division
// lands slightly above 30; 0.51 s is 30.6 frames and gives 31.
void Director::runFor(float seconds) {
    if (!(seconds > 0)) return;
    // Frames whose steps cover the time, without an extra frame for float dust.
    int n = static_cast<int>(std::ceil(seconds / _animationInterval - 1e-4));
    runFrames(n);
}

// ---- view -----------------------------------------------------------------

void Director::setOpenGLView(GLView* view) {
    if (view == _view) return;
    // Null is accepted and detaches the current view; the size getters then fall back to the
    // default design size.
    F2D_SAFE_RETAIN(view);
    F2D_SAFE_RELEASE(_view);
    _view = view;
}

Size Director::getWinSize() const { return _view ? _view->getDesignResolutionSize() : kDefaultDesign; }
Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : kDefaultDesign; }
Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2::ZERO; }
Size Director::getWinSizeInPixels() const {
    if (!_view) return kDefaultDesign;
    // The size of the viewport within the frame, not the design size that getWinSize reports.
    Rect vp = _view->getViewportInFrame();
    return vp.size;
}

} // namespace fennel2d
