#include "games/defence/SceneManager.h"

namespace defence {

void SceneManager::ToSceneGame() {}

void SceneManager::ToSceneStart() {}

}  // namespace defence
