/*
 * Fills the shared level grid with the Adventure rules: how many levels of a season are open,
 * where a chosen level is stored and which screen lies behind this one.
 */
#include "modes/adventure/AdventureLevelScene.h"

#include "app/LayerScene.h"
#include "app/TargetScenes.h"
#include "base/Log.h"
#include "modes/adventure/AdventureWorldSelectScene.h"
#include "services/GameConfig.h"
#include "services/Season.h"

using namespace fennel2d;

Scene* AdventureLevelScene::scene() { return makeLayerScene<AdventureLevelScene>(); }

AdventureLevelScene::AdventureLevelScene() : LevelGridLayer("AdventureLevelScene") {}

AdventureLevelScene::~AdventureLevelScene() {
    log("AdventureLevelScene deconstructor begin");
    log("AdventureLevelScene deconstructor end");
}

bool AdventureLevelScene::init() {
    if (!Layer::init()) return false;
    return buildGrid(Season::ADVENTURE_SEASONS);
}

int AdventureLevelScene::openLevels(int season) const { return GameConfig::getAdventureSeasonMaxLevel(season); }

// The level goes into GameConfig before the target is returned, because AdventureScene takes no
// level argument and reads its level from there.
int AdventureLevelScene::chooseLevel(int level) {
    GameConfig::setAdventureCurrentLevel(level);
    return TARGET_ADVENTURE_GAME;
}

Scene* AdventureLevelScene::seasonsScene() { return AdventureWorldSelectScene::scene(); }
