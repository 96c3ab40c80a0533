// Adventure mode in the running application with the marble play layer:
// from the menu through the selection screens into a game and out again.
#include "support/SceneSupport.h"
#include "app/LoadingScene.h"
#include "app/MenuScene.h"
#include "input/EventDispatcher.h"
#include "labels/Label.h"
#include "services/StatisticsData.h"
#include "modes/adventure/AdventureGameLayerPlay.h"
#include "modes/adventure/AdventureLevelScene.h"
#include "modes/adventure/AdventureScene.h"
#include "modes/adventure/AdventureWorldSelectScene.h"
#include "play/AdventureGameLayer.h"
#include "play/AdventureSceneBridge.h"
#include "platform/UserDefault.h"
#include "services/AchivementManager.h"
#include "services/GameConfig.h"
#include "ui/Menu.h"

using namespace fennel2d;

namespace {

class AdventureFlow : public scene_support::ModeSceneHarness<AdventureScene> {
protected:
    void TearDown() override {
        MenuHarness::TearDown();
        AdventureSceneBridge::purge();
    }

    static AdventureGameLayer* marbles(AdventureScene* scene) {
        auto* play = scene ? dynamic_cast<AdventureGameLayerPlay*>(scene->getPlay()) : nullptr;
        return play ? play->getGameLayer() : nullptr;
    }
    // Where the head of a track's chain is.
    static int headIndex(AdventureGameLayer* game, const std::string& path) {
        BallArray* chain = game->chain(path);
        return chain && chain->size() > 0 ? chain->back()->pathPosition : -1;
    }
    // The menu's Adventure button, season 1, then the level's cell in the grid.
    AdventureScene* playFromTheMenu() {
        if (!toMenu()) return nullptr;
        tap(screen<MenuScene>()->getMenu()->getChildByTag(1005));
        framesUntil([&] { return screen<AdventureWorldSelectScene>() != nullptr; }, 60);
        if (!screen<AdventureWorldSelectScene>()) return nullptr;
        frames(31);
        tapAt(Vec2(320, 600));
        framesUntil([&] { return screen<AdventureLevelScene>() != nullptr; }, 60);
        AdventureLevelScene* grid = screen<AdventureLevelScene>();
        if (!grid || grid->getLevelBlocks().empty()) return nullptr;
        frames(31);
        Node* cell = grid->getLevelBlocks().front();
        tapAt(cell->getParent()->convertToWorldSpace(cell->getPosition()));
        framesUntil([&] { return screen<AdventureScene>() != nullptr; }, 120);
        return screen<AdventureScene>();
    }
};

} // namespace

TEST_F(AdventureFlow, FromTheMenuToAShotAPauseAndALostGame) {
    AdventureScene* scene = playFromTheMenu();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(m_log.contains("m_targetScene:4"));
    AdventureGameLayer* game = marbles(scene);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(scene->getLevel()->getId(), 1);
    EXPECT_EQ(AdventureSceneBridge::sharedInstance()->getScene(), scene);
    EXPECT_EQ(AdventureSceneBridge::sharedInstance()->getGameLayer(), game);

    // No pause while the chains roll in.
    ASSERT_TRUE(game->getIsRollIn());
    key(KeyCode::KEY_BACK);
    EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_PLAYING);
    framesUntil([&] { return !game->getIsRollIn(); }, 60 * 30);
    ASSERT_FALSE(game->getIsRollIn());

    // A lift away from the shooter fires the current ball.
    frames(30);
    tapAt(Vec2(320, 1000));
    EXPECT_EQ(game->getStatisticsData()->shootBubbleCount, 1);
    frames(60);

    // Paused, the chain stands; resumed, it rolls on.
    key(KeyCode::KEY_MENU);
    ASSERT_EQ(scene->getSceneState(), AdventureScene::STATE_PAUSED);
    frames(20);
    const int pausedAt = headIndex(game, "path1");
    frames(90);
    EXPECT_EQ(headIndex(game, "path1"), pausedAt);
    key(KeyCode::KEY_BACK);
    EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_PLAYING);
    frames(90);
    EXPECT_GT(headIndex(game, "path1"), pausedAt);

    // Lost: the chains roll out, then the failed dialog.
    game->gameLoser();
    framesUntil([&] { return scene->getSceneState() == AdventureScene::STATE_FAILED; }, 60 * 30);
    ASSERT_EQ(scene->getSceneState(), AdventureScene::STATE_FAILED);
    framesUntil([&] { return scene->getFailedLayer()->isVisible(); }, 120);
    frames(60);
    EXPECT_EQ(scene->getFailedScoreLabel()->getString(), std::to_string(game->getScore()));

    // Select level: the loading screen, then the season selection.
    tap(item(scene->getFailedLayer(), "SelectLevel"));
    framesUntil([&] { return screen<AdventureWorldSelectScene>() != nullptr; }, 120);
    EXPECT_NE(screen<AdventureWorldSelectScene>(), nullptr);
    EXPECT_TRUE(m_log.contains("m_targetScene:8"));
    EXPECT_TRUE(m_log.contains("AdventureScene deconstructor end"));
    // The game's shot went into the lifetime statistics on the way out.
    EXPECT_EQ(GameConfig::getShootBubbleCount(), 1);
}

TEST_F(AdventureFlow, AClearedGameStoresItsRecordAndNextPlaysTheNextLevel) {
    AdventureScene* scene = playFromTheMenu();
    ASSERT_NE(scene, nullptr);
    AdventureGameLayer* game = marbles(scene);
    ASSERT_NE(game, nullptr);
    framesUntil([&] { return !game->getIsRollIn(); }, 60 * 30);
    // The win as the roll driver reports it.
    game->m_isLevelCleared = true;
    framesUntil([&] { return scene->getClearedLayer()->isVisible(); }, 60 * 20);
    ASSERT_TRUE(scene->getClearedLayer()->isVisible());
    EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_CLEARED);
    frames(120);
    const std::string total = scene->getFinalScoreLabel()->getString();
    UserDefault::destroyInstance();
    AchivementManager::purgeAchivementManager();
    EXPECT_EQ(std::to_string(AchivementManager::sharedAchivementManager()->getScore(MODE_ADVENTURE, 1)), total);
    EXPECT_TRUE(GameConfig::isUnlockAdventureLevel(2));

    Node* next = item(scene->getClearedLayer(), "NextLevel");
    ASSERT_NE(next, nullptr);
    tap(next);
    framesUntil([&] { return screen<AdventureScene>() != nullptr && screen<AdventureScene>() != scene; }, 60);
    ASSERT_NE(screen<AdventureScene>(), nullptr);
    EXPECT_EQ(screen<AdventureScene>()->getLevel()->getId(), 2);
    EXPECT_FALSE(m_log.containsSubstring("m_targetScene:4\n"));
    frames(30);
}

// Continue after an Adventure game opens the stored level through the loading screen.
TEST_F(AdventureFlow, ContinueResumesAdventureMode) {
    GameConfig::setGameMode(MODE_ADVENTURE);
    GameConfig::setAdventureCurrentLevel(1);
    ASSERT_TRUE(toMenu());
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1001));
    framesUntil([&] { return screen<AdventureScene>() != nullptr; }, 200);
    ASSERT_NE(screen<AdventureScene>(), nullptr);
    EXPECT_TRUE(m_log.contains("m_targetScene:4"));
    EXPECT_NE(marbles(screen<AdventureScene>()), nullptr);
    frames(30);
}
