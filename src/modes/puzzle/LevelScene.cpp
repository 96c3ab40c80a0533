#include "modes/puzzle/LevelScene.h"

#include "app/LayerScene.h"
#include "app/TargetScenes.h"
#include "base/Log.h"
#include "modes/puzzle/WorldSelectScene.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/Season.h"

using namespace fennel2d;

Scene* LevelScene::scene() { return makeLayerScene<LevelScene>(); }

LevelScene::LevelScene() : LevelGridLayer("LevelScene") {}

LevelScene::~LevelScene() {
    log("LevelScene deconstructor begin");
    log("LevelScene deconstructor end");
}

bool LevelScene::init() {
    if (!Layer::init()) return false;
    m_gameMode = int(GameConfig::getCurrentGameMode());
    return buildGrid(Season::PUZZLE_SEASONS);
}

// Arcade has no levels to open and a damaged value names no mode: both are
// shown as the puzzle progress this grid belongs to.
GameModes LevelScene::recordsMode() const { return m_gameMode == MODE_ADVENTURE ? MODE_ADVENTURE : MODE_PUZZLE; }

int LevelScene::openLevels(int season) const {
    return recordsMode() == MODE_ADVENTURE ? GameConfig::getAdventureSeasonMaxLevel(season)
                                           : GameConfig::getPuzzleSeasonMaxLevel(season);
}

int LevelScene::chooseLevel(int level) {
    // The cells of the Adventure progress are not puzzle levels the player
    // has opened: the tap only sounds, rather than asking the loading
    // screen for a game it cannot open and leaving the player there.
    if (recordsMode() != MODE_PUZZLE) return 0;
    Config::setCurrentLevel(level);
    return TARGET_PUZZLE_GAME;
}

Scene* LevelScene::seasonsScene() { return WorldSelectScene::scene(); }
