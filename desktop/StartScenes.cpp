/*
 * Keeps a single table of opening scenes that both the lookup by name and the joined name list
 * read, so a new row reaches both. The table is built on the first call and lives until the
 * program exits, which is what lets findStartScene hand out pointers into it.
 */
#include "StartScenes.h"

#include "games/campaign/CampaignArea.h"
#include "games/campaign/LoadScene.h"
#include "games/defence/SceneManager.h"
#include "games/defence/TdefSceneGame.h"
#include "games/extra/blocks/BlocksGame.h"
#include "games/extra/chess/ChessGame.h"
#include "games/extra/runner/RunnerGame.h"

namespace vexo_desktop {

const std::vector<StartScene>& startScenes() {
    // Both sizes must exist before the table below, whose rows copy their width and height.
    static const fennel2d::Size area = campaign::areaSize();
    static const fennel2d::Size battle = defence::TdefSceneGame::areaSize();
    // Rows that end early keep the defaults: zero landscape size and a null setWayBack.
    static const std::vector<StartScene> table = {
        {"menu", "the marble game's start-up and main menu (the default)", nullptr},
        {"campaign", "the tower-defence campaign: save slots, stage map, tower tech", &campaign::LoadScene::createScene,
         area.width, area.height},
        {"defence", "the tower-defence battle on a tiled map", &defence::TdefSceneGame::createScene, battle.width,
         battle.height, &defence::SceneManager::setBeforeStart},
        {"blocks", "the falling-blocks game", &blocks::GameScene::createScene},
        {"chess", "the Chinese-chess board", &chess::SceneStart::scene},
        {"runner", "the side-scrolling runner", &runner::GameMain::scene},
    };
    return table;
}

const StartScene* findStartScene(const std::string& name) {
    for (const StartScene& s : startScenes())
        if (name == s.name) return &s;
    return nullptr;
}

std::string startSceneNames() {
    std::string names;
    for (const StartScene& s : startScenes()) names += (names.empty() ? "" : ", ") + std::string(s.name);
    return names;
}

} // namespace vexo_desktop
