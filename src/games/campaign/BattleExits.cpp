/*
 * Swaps the running scene for a new battle or the stage map through a door transition, and returns
 * false without replacing it when the scene or the transition is missing.
 */
#include "games/campaign/BattleExits.h"

#include "base/Director.h"
#include "games/campaign/Game.h"
#include "games/campaign/MainMap.h"
#include "games/campaign/TransitionGame.h"

using namespace fennel2d;

namespace campaign {

namespace {

bool throughDoors(Scene* scene) {
    if (!scene) return false;
    TransitionGame* doors = TransitionGame::create(BATTLE_DOOR_TIME, scene);
    if (!doors) return false;
    Director::getInstance()->replaceScene(doors);
    return true;
}

}  // namespace

// isStage comes first, so a wrong number builds nothing.
bool openBattle(int stage) { return Game::isStage(stage) && throughDoors(Game::createScene(stage)); }

bool openStageMap() { return throughDoors(MainMap::createScene()); }

}  // namespace campaign
