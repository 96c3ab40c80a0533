// The defence battle inside the running application: its Back leads to the
// program's first scene, which goes on to the main menu.
#include "app/AppHarness.h"
#include "app/MenuScene.h"
#include "app/PreLoadingScene.h"
#include "base/GLView.h"
#include "games/defence/DataManager.h"
#include "games/defence/SceneManager.h"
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

// Opened by the desktop program, the battle has a landscape design area; Back turns the screen
// back before the first scene is made, so the marble game's screens are laid out portrait.
TEST_F(MenuHarness, DefenceBattleBackTurnsTheScreenBackFirst) {
    const int level = defence::DataManager::level_current;
    defence::DataManager::level_current = 0;
    ASSERT_TRUE(toMenu());
    GLView* view = Director::getInstance()->getOpenGLView();
    const Size portrait = view->getDesignResolutionSize();
    const ResolutionPolicy policy = view->getResolutionPolicy();
    view->setDesignResolutionSize(1280, 720, ResolutionPolicy::SHOW_ALL);
    int turns = 0;
    struct Forget {
        ~Forget() { defence::SceneManager::setBeforeStart(nullptr); }
    } forget;
    defence::SceneManager::setBeforeStart([&] {
        ++turns;
        view->setDesignResolutionSize(portrait.width, portrait.height, policy);
    });
    Size madeOn;
    defence::SceneManager::setStartScene([&] {
        madeOn = Director::getInstance()->getVisibleSize();
        return PreLoadingScene::scene();
    });
    Director::getInstance()->replaceScene(defence::TdefSceneGame::createScene());
    framesUntil([&] { return screen<defence::TdefSceneGame>() != nullptr; }, 10);
    defence::TdefSceneGame* battle = screen<defence::TdefSceneGame>();
    ASSERT_NE(battle, nullptr);
    EXPECT_FLOAT_EQ(battle->getScale(), 1.0f);  // the battle fills the landscape area
    tap(battle->getPauseButton());
    tap(battle->getPausePanel()->getChildren().at(1));  // Back
    framesUntil([&] { return screen<MenuScene>() != nullptr; }, 600);
    EXPECT_NE(screen<MenuScene>(), nullptr);
    EXPECT_EQ(turns, 1);
    EXPECT_FLOAT_EQ(madeOn.width, portrait.width);
    EXPECT_FLOAT_EQ(madeOn.height, portrait.height);
    defence::DataManager::level_current = level;
}
