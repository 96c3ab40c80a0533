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
    replaceWith(startScene()());
}

void SceneManager::setStartScene(Factory factory) { startScene() = std::move(factory); }

bool SceneManager::hasStartScene() { return bool(startScene()); }

}  // namespace defence
