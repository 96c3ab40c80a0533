// Arcade mode in the running application with the marble play layer: from
// the menu through the records screen into a run, out and back in, a
// level-up, a lost life and the game over.
#include "support/SceneSupport.h"
#include "app/MenuScene.h"
#include "input/EventDispatcher.h"
#include "modes/arcade/ArcadeAchivementScene.h"
#include "modes/arcade/ArcadeGameLayerPlay.h"
#include "modes/arcade/ArcadeScene.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "play/ArcadeGameLayer.h"
#include "play/ArcadeSceneBridge.h"
#include "services/ArcadeAchivementManager.h"
#include "services/GameConfig.h"
#include "services/Record.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {

const int TAG_ARCADE = 1003;

class ArcadeFlow : public scene_support::ModeSceneHarness<ArcadeScene> {
protected:
    void SetUp() override {
        MenuHarness::SetUp();
        ArcadeSessionManager::purgeArcadeSessionManager();
    }
    void TearDown() override {
        MenuHarness::TearDown();
        ArcadeSceneBridge::purge();
        ArcadeSessionManager::purgeArcadeSessionManager();
    }

    static ArcadeGameLayer* marbles(ArcadeScene* scene) {
        auto* play = scene ? dynamic_cast<ArcadeGameLayerPlay*>(scene->getPlay()) : nullptr;
        return play ? play->getGameLayer() : nullptr;
    }
    ArcadeScene* waitForNewScene(ArcadeScene* old, int limit = 60 * 30) {
        framesUntil([&] { return screen<ArcadeScene>() != nullptr && screen<ArcadeScene>() != old; }, limit);
        ArcadeScene* now = screen<ArcadeScene>();
        return now != old ? now : nullptr;
    }
    void tapArcadeButton() {
        ASSERT_NE(screen<MenuScene>(), nullptr);
        tap(screen<MenuScene>()->getMenu()->getChildByTag(TAG_ARCADE));
    }
};

} // namespace

TEST_F(ArcadeFlow, FromTheMenuThroughARunToTheGameOver) {
    // No saved run: the Arcade button opens the records, whose play button the run.
    ASSERT_TRUE(toMenu());
    tapArcadeButton();
    framesUntil([&] { return screen<ArcadeAchivementScene>() != nullptr; }, 120);
    ArcadeAchivementScene* records = screen<ArcadeAchivementScene>();
    ASSERT_NE(records, nullptr);
    frames(31);
    tap(records->getPlayItem());
    framesUntil([&] { return screen<ArcadeScene>() != nullptr; }, 200);
    ArcadeScene* scene = screen<ArcadeScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(m_log.contains("m_targetScene:5"));
    ArcadeGameLayer* game = marbles(scene);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(scene->getLevel()->getId(), 1);
    EXPECT_EQ(ArcadeSceneBridge::sharedInstance()->getScene(), scene);
    EXPECT_EQ(ArcadeSceneBridge::sharedInstance()->getGameLayer(), game);
    EXPECT_EQ(GameConfig::getPlayLive(), 2);

    // No pause while the chains roll in; then a shot, and x2 on the real drivers.
    ASSERT_TRUE(game->getIsRollIn());
    key(KeyCode::KEY_BACK);
    EXPECT_EQ(scene->getSceneState(), ArcadeScene::STATE_PLAYING);
    framesUntil([&] { return !game->getIsRollIn(); }, 60 * 30);
    ASSERT_FALSE(game->getIsRollIn());
    frames(30);
    tapAt(Vec2(320, 1000));
    frames(30);
    tap(scene->getDoubleItem());
    EXPECT_TRUE(scene->isDoubleSpeed());
    frames(60);

    // Home from the pause keeps the level; the Arcade button now resumes it.
    key(KeyCode::KEY_MENU);
    ASSERT_EQ(scene->getSceneState(), ArcadeScene::STATE_PAUSED);
    frames(14);
    tap(item(scene->getPauseLayer(), "Home"));
    EXPECT_FALSE(GameConfig::getArcadeSession().empty());
    framesUntil([&] { return screen<MenuScene>() != nullptr; }, 200);
    ASSERT_NE(screen<MenuScene>(), nullptr);
    EXPECT_TRUE(m_log.contains("ArcadeScene deconstructor end"));
    frames(2);
    m_log.clear();
    tapArcadeButton();
    scene = waitForNewScene(nullptr, 200);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(m_log.contains("m_targetScene:5"));
    game = marbles(scene);
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->m_isRestoring);

    // The level is won: the level-up, then level 2 afresh.
    framesUntil([&] { return !game->getIsRollIn(); }, 60 * 30);
    game->m_isLevelCleared = true;
    framesUntil([&] { return scene->getLevelUpLayer()->isVisible(); }, 60 * 20);
    ASSERT_TRUE(scene->getLevelUpLayer()->isVisible());
    EXPECT_TRUE(GameConfig::getArcadeSession().empty());
    const unsigned int runScore = GameConfig::getArcadeCurrentScore();
    EXPECT_GE(runScore, game->getAllScore());
    scene = waitForNewScene(scene);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getLevel()->getId(), 2);
    game = marbles(scene);
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->m_isRestoring);

    // A chain lost: one life fewer and level 2 again.
    framesUntil([&] { return !game->getIsRollIn(); }, 60 * 30);
    game->gameLoser();
    framesUntil([&] { return game->m_isLifeLost; }, 60 * 30);
    EXPECT_EQ(GameConfig::getPlayLive(), 1);
    scene = waitForNewScene(scene);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getLevel()->getId(), 2);
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), runScore);
    game = marbles(scene);
    ASSERT_NE(game, nullptr);

    // The last life: the game over, the run in the records, a new run ready.
    framesUntil([&] { return !game->getIsRollIn(); }, 60 * 30);
    GameConfig::setPlayLive(0);
    game->gameLoser();
    framesUntil([&] { return scene->getSceneState() == ArcadeScene::STATE_FAILED; }, 60 * 30);
    ASSERT_EQ(scene->getSceneState(), ArcadeScene::STATE_FAILED);
    EXPECT_EQ(GameConfig::getPlayLive(), 2);
    framesUntil([&] { return scene->getFailedLayer()->isVisible(); }, 120);
    frames(60);
    EXPECT_EQ(scene->getGameOverScore(), int(game->getAllScore()));
    const std::vector<ArcadeRecord*> list = ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [&](ArcadeRecord* r) {
        return r->level == 2 && r->score == game->getAllScore();
    }));
    EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), 1);
    EXPECT_TRUE(GameConfig::getArcadeSession().empty());

    // Rank: the records screen, through the loading screen.
    m_log.clear();
    tap(item(scene->getFailedLayer(), "Rank"));
    framesUntil([&] { return screen<ArcadeAchivementScene>() != nullptr; }, 200);
    EXPECT_NE(screen<ArcadeAchivementScene>(), nullptr);
    EXPECT_TRUE(m_log.contains("m_targetScene:2"));
    EXPECT_TRUE(GameConfig::getArcadeSession().empty());
    frames(30);
}
