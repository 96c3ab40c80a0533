/*
 * Plays one scene over another and then hands control to the incoming one. initWithDuration
 * captures both scenes, onEnter starts the incoming one beside the outgoing one and may set a
 * timer, and finish asks the Director for the swap. The _finished flag ties the steps together:
 * onExit and cleanup read it to tell a completed handover from a transition torn down early.
 */
#include "nodes/TransitionScene.h"

#include "base/Director.h"
#include "base/Log.h"

namespace fennel2d {

TransitionScene* TransitionScene::create(float duration, Scene* inScene) {
    auto* t = new TransitionScene();
    if (t->initWithDuration(duration, inScene)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    if (!inScene) {
        logWarning("[fennel2d] TransitionScene: no incoming scene");
        return false;
    }
    if (!Scene::init()) return false;
    Scene* running = Director::getInstance()->getRunningScene();
    if (inScene == running) {
        logWarning("[fennel2d] TransitionScene: the incoming scene is already running");
        return false;
    }
    _duration = duration > 0 ? duration : 0;
    // Retained only after every check has passed, so a rejected init leaves both pointers null for
    // the destructor.
    inScene->retain();
    _inScene = inScene;
    _outScene = running;
    F2D_SAFE_RETAIN(_outScene);
    return true;
}

TransitionScene::~TransitionScene() {
    F2D_SAFE_RELEASE_NULL(_inScene);
    F2D_SAFE_RELEASE_NULL(_outScene);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (_outScene && _outScene->isRunning()) _outScene->onExitTransitionDidStart();
    if (!_inScene->isRunning()) _inScene->onEnter();
    if (_autoFinish) scheduleOnce([this](float) { finish(); }, _duration, "fennel2d.transition.finish");
}

void TransitionScene::finish() {
    // A subclass and the timer may both call this; only the first call requests the swap.
    if (_finished) return;
    _finished = true;
    _inScene->setVisible(true);
    if (_outScene) _outScene->setVisible(true);
    Director::getInstance()->setNextSceneNow(_inScene);
}

void TransitionScene::onExit() {
    Scene::onExit();
    // The outgoing scene kept running under the transition, so its onExit is sent here, before the
    // incoming scene hears that the transition is over.
    if (_outScene && _outScene->isRunning()) _outScene->onExit();
    if (_finished) _inScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    // Torn down before finishing (the Director ended): the incoming scene was
    // entered by us and must leave with us.
    if (!_finished && _inScene->isRunning() && Director::getInstance()->getRunningScene() != _inScene) {
        _inScene->onExit();
        _inScene->cleanup();
    }
}

void TransitionScene::visit(const DrawContext& parent) {
    if (!_visible) return;
    Scene* under = _isInSceneOnTop ? _outScene : _inScene;
    Scene* over = _isInSceneOnTop ? _inScene : _outScene;
    if (under) under->visit(parent);
    if (over) over->visit(parent);
    Scene::visit(parent);
}

} // namespace fennel2d
