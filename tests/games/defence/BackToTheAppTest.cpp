// The defence battle inside the running application: its Back leads to the
// program's first scene, which goes on to the main menu.
#include "app/AppHarness.h"
#include "app/MenuScene.h"
#include "app/PreLoadingScene.h"
#include "games/defence/DataManager.h"
#include "games/defence/TdefSceneGame.h"

using namespace fennel2d;

TEST_F(MenuHarness, DefenceBattleBackLeadsToTheFirstScene) {
    const int level = defence::DataManager::level_current;
    defence::DataManager::level_current = 0;
    ASSERT_TRUE(toMenu());
    Director::getInstance()->replaceScene(defence::TdefSceneGame::createScene());
    framesUntil([&] { return screen<defence::TdefSceneGame>() != nullptr; }, 10);
    defence::TdefSceneGame* battle = screen<defence::TdefSceneGame>();
    ASSERT_NE(battle, nullptr);
    tap(battle->getPauseButton());
    ASSERT_TRUE(battle->getPausePanel()->isVisible());
    tap(battle->getPausePanel()->getChildren().at(1));  // Back
    framesUntil([&] { return screen<PreLoadingScene>() != nullptr; }, 10);
    EXPECT_NE(screen<PreLoadingScene>(), nullptr);
    framesUntil([&] { return screen<MenuScene>() != nullptr; }, 600);
    EXPECT_NE(screen<MenuScene>(), nullptr);
    defence::DataManager::level_current = level;
}
