#include "games/campaign/BattleExits.h"

#include "base/Director.h"
#include "games/campaign/Game.h"
#include "games/campaign/TransitionGame.h"
#if __has_include("games/campaign/MainMap.h")
#include "games/campaign/MainMap.h"
#define CAMPAIGN_HAS_MAIN_MAP 1
#endif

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

bool openBattle(int stage) { return Game::isStage(stage) && throughDoors(Game::createScene(stage)); }

bool openStageMap() {
#ifdef CAMPAIGN_HAS_MAIN_MAP
    return throughDoors(MainMap::createScene());
#else
    return false;
#endif
}

}  // namespace campaign
