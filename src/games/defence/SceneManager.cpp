/*
 * Replaces the running scene with a new battle or with a start scene made by a factory the
 * application hands in. The factory and the hook run before it live in function-local statics,
 * made on first use, so setting them does not depend on the order of static initialisation.
 */
#include "games/defence/SceneManager.h"

#include "base/Director.h"
#include "base/Log.h"
#include "games/defence/TdefSceneGame.h"

using namespace fennel2d;

namespace defence {

namespace {
SceneManager::Factory& startScene() {
    static SceneManager::Factory factory;
    return factory;
}

std::function<void()>& beforeStart() {
    static std::function<void()> hook;
    return hook;
}

// A null scene, as from a factory that failed, leaves the running one in place.
void replaceWith(Scene* scene) {
    if (scene) Director::getInstance()->replaceScene(scene);
}
}  // namespace

void SceneManager::ToSceneGame() { replaceWith(TdefSceneGame::createScene()); }

void SceneManager::ToSceneStart() {
    if (!startScene()) {
        logWarning("[SceneManager] no start scene to go back to");
        return;
    }
    // The start scene is laid out for the screen it is made on.
    if (beforeStart()) beforeStart()();
    replaceWith(startScene()());
}

void SceneManager::setStartScene(Factory factory) { startScene() = std::move(factory); }

bool SceneManager::hasStartScene() { return bool(startScene()); }

void SceneManager::setBeforeStart(std::function<void()> hook) { beforeStart() = std::move(hook); }

}  // namespace defence
