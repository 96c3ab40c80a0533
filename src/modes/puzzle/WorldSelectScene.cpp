/*
 * Sets up the season pages of Puzzle mode on top of SeasonSelectLayer. Opening the screen first
 * brings the stored season count up to date with the stars won, then builds the pages; openSeasons
 * reads that same stored count.
 */
#include "modes/puzzle/WorldSelectScene.h"

#include "app/LayerScene.h"
#include "base/Log.h"
#include "modes/puzzle/LevelScene.h"
#include "services/AchivementManager.h"
#include "services/GameConfig.h"
#include "services/Season.h"

using namespace fennel2d;

Scene* WorldSelectScene::scene() { return makeLayerScene<WorldSelectScene>(); }

WorldSelectScene::WorldSelectScene() : SeasonSelectLayer("WorldSelectScene", MODE_PUZZLE, Season::PUZZLE_SEASONS, "PUZZLE") {}

WorldSelectScene::~WorldSelectScene() {
    log("WorldSelectScene deconstructor begin");
    log("WorldSelectScene deconstructor end");
}

bool WorldSelectScene::init() {
    if (!Layer::init()) return false;
    const int allStars = AchivementManager::sharedAchivementManager()->getAllStar(MODE_PUZZLE);
    // The store keeps the larger value: seasons once open stay open.
    GameConfig::setPuzzleMaxSeason(Season::getUnlockSeason(MODE_PUZZLE, allStars));
    // Must follow the season update, so that openSeasons already answers with the new count while
    // the pages are built.
    buildSeasonPages();
    return true;
}

int WorldSelectScene::openSeasons() const { return GameConfig::getPuzzleMaxSeason(); }

// LevelScene::seasonsScene leads back here, so the two screens open each other.
Scene* WorldSelectScene::levelGridScene() { return LevelScene::scene(); }
