// Puzzle mode in the running application with the real play layer: from the
// menu into a game, through a pause, to a result and on.
#include "support/SceneSupport.h"
#include "app/LoadingScene.h"
#include "app/MenuScene.h"
#include "input/EventDispatcher.h"
#include "labels/Label.h"
#include "modes/puzzle/LevelScene.h"
#include "modes/puzzle/PuzzleGameLayerPlay.h"
#include "modes/puzzle/PuzzleScene.h"
#include "modes/puzzle/WorldSelectScene.h"
#include "play/PuzzleGameLayer.h"
#include "play/PuzzleSceneBridge.h"
#include "platform/UserDefault.h"
#include "services/AchivementManager.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/StatisticsData.h"
#include "ui/Menu.h"

using namespace fennel2d;

namespace {

// Runs the scene over the play layer it builds for itself, with no factory set. The helpers return
// null when a screen does not come up within its frame limit, so a test asserts the pointer before
// it goes on.
class PuzzleFlow : public scene_support::ModeSceneHarness<PuzzleScene> {
protected:
    void TearDown() override {
        MenuHarness::TearDown();
        // The bridge is shared by the whole process. It goes last, so that anything the base
        // teardown destroys can still reach it, and the next test starts without this test's scene
        // in it.
        PuzzleSceneBridge::purge();
    }

    // Null for a missing scene as well as for a play object of another type, so one ASSERT_NE
    // covers both.
    static PuzzleGameLayer* marbles(PuzzleScene* scene) {
        auto* play = scene ? dynamic_cast<PuzzleGameLayerPlay*>(scene->getPlay()) : nullptr;
        return play ? play->getGameLayer() : nullptr;
    }
    // Path position of the last ball in the chain's array, or -1 when the path has no chain or the
    // chain is empty. Two readings some frames apart tell whether the chain moved.
    static int headIndex(PuzzleGameLayer* game, const std::string& path) {
        BallArray* chain = game->chain(path);
        return chain && chain->size() > 0 ? chain->back()->pathPosition : -1;
    }
    // Continue on the menu after a puzzle game: the loading screen, target 3.
    PuzzleScene* continueFromTheMenu(int level) {
        // Mode and level are stored before the menu opens, because Continue takes no argument and
        // has to find them there.
        GameConfig::setGameMode(MODE_PUZZLE);
        Config::setCurrentLevel(level);
        if (!toMenu()) return nullptr;
        tap(screen<MenuScene>()->getMenu()->getChildByTag(1001));
        framesUntil([&] { return screen<PuzzleScene>() != nullptr; }, 200);
        return screen<PuzzleScene>();
    }
    // The menu's Puzzle button, season 1, then the level's cell in the grid.
    PuzzleScene* playFromTheGrid() {
        if (!toMenu()) return nullptr;
        tap(screen<MenuScene>()->getMenu()->getChildByTag(1002));
        framesUntil([&] { return screen<WorldSelectScene>() != nullptr; }, 60);
        if (!screen<WorldSelectScene>()) return nullptr;
        // Half a second at 60 frames a second, so the screen that has just come up can settle
        // before it is tapped. The level grid below gets the same wait.
        frames(31);
        tapAt(Vec2(320, 600));
        framesUntil([&] { return screen<LevelScene>() != nullptr; }, 60);
        LevelScene* grid = screen<LevelScene>();
        if (!grid || grid->getLevelBlocks().empty()) return nullptr;
        frames(31);
        Node* cell = grid->getLevelBlocks().front();
        // A cell's position is relative to its parent, while tapAt wants world coordinates.
        tapAt(cell->getParent()->convertToWorldSpace(cell->getPosition()));
        framesUntil([&] { return screen<PuzzleScene>() != nullptr; }, 120);
        return screen<PuzzleScene>();
    }
    bool noMissingFrames() const { return !m_log.containsSubstring("frame not found"); }
};

} // namespace

TEST_F(PuzzleFlow, FromTheMenuThroughAPauseToAClearedLevelAndTheNext) {
    PuzzleScene* scene = continueFromTheMenu(1);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(m_log.contains("m_targetScene:3"));
    PuzzleGameLayer* game = marbles(scene);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(PuzzleSceneBridge::sharedInstance()->getScene(), scene);
    EXPECT_EQ(PuzzleSceneBridge::sharedInstance()->getGameLayer(), game);

    // No pause while the chains roll in.
    ASSERT_TRUE(game->getIsRollIn());
    key(KeyCode::KEY_BACK);
    EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_PLAYING);
    // At most 1800 frames, or 30 seconds. framesUntil also returns when the limit is reached,
    // which is why the condition is asserted again afterwards.
    framesUntil([&] { return !game->getIsRollIn(); }, 60 * 30);
    ASSERT_FALSE(game->getIsRollIn());

    frames(30);
    tapAt(Vec2(320, 1000));
    EXPECT_EQ(game->getStatisticsData()->shootBubbleCount, 1);
    frames(60);

    // Paused, the chain stands; resumed, it rolls on.
    key(KeyCode::KEY_MENU);
    ASSERT_EQ(scene->getSceneState(), PuzzleScene::STATE_PAUSED);
    frames(20);
    // Taken 20 frames into the pause, then compared after 90 more. The same value serves as the
    // lower bound once the game has been resumed.
    const int pausedAt = headIndex(game, "path1");
    frames(90);
    EXPECT_EQ(headIndex(game, "path1"), pausedAt);
    key(KeyCode::KEY_BACK);
    EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_PLAYING);
    frames(90);
    EXPECT_GT(headIndex(game, "path1"), pausedAt);

    // The win as the roll driver reports it: the rest bonus, then the dialog.
    game->m_isLevelCleared = true;
    framesUntil([&] { return scene->getClearedLayer()->isVisible(); }, 60 * 30);
    ASSERT_TRUE(scene->getClearedLayer()->isVisible());
    EXPECT_EQ(scene->getSceneState(), PuzzleScene::STATE_CLEARED);
    frames(120);
    // Kept as text, because the stored score is compared with exactly what the dialog showed,
    // bonus included.
    const std::string total = scene->getTotalScoreLabel()->getString();
    EXPECT_NE(total, "0");
    // Dropping both objects makes the next read come from the store, so the check below proves
    // that the score was saved and not just held in memory.
    UserDefault::destroyInstance();
    AchivementManager::purgeAchivementManager();
    EXPECT_EQ(std::to_string(AchivementManager::sharedAchivementManager()->getScore(MODE_PUZZLE, 1)), total);
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(1), 2);

    tap(item(scene->getClearedLayer(), "NextLevel"));
    // The next scene has the same type as the old one, so it is recognised by its different
    // address.
    framesUntil([&] { return screen<PuzzleScene>() != nullptr && screen<PuzzleScene>() != scene; }, 60);
    ASSERT_NE(screen<PuzzleScene>(), nullptr);
    EXPECT_EQ(screen<PuzzleScene>()->getLevel()->getId(), 2);
    EXPECT_NE(marbles(screen<PuzzleScene>()), nullptr);
    // Leaves time for the change of scene to end, after which the old scene must have been
    // destroyed.
    frames(30);
    EXPECT_TRUE(m_log.contains("PuzzleScene deconstructor end"));
    // The shot went into the lifetime statistics on the way out.
    EXPECT_EQ(GameConfig::getShootBubbleCount(), 1);
    EXPECT_TRUE(noMissingFrames());
}

TEST_F(PuzzleFlow, ALostLevelStoresNothingAndHomeLeadsBackToTheMenu) {
    PuzzleScene* scene = continueFromTheMenu(5);
    ASSERT_NE(scene, nullptr);
    PuzzleGameLayer* game = marbles(scene);
    ASSERT_NE(game, nullptr);
    framesUntil([&] { return !game->getIsRollIn(); }, 60 * 30);
    game->gameLoser();
    // The state turns to failed before the dialog is shown, so the two are waited for separately.
    framesUntil([&] { return scene->getSceneState() == PuzzleScene::STATE_FAILED; }, 60 * 30);
    ASSERT_EQ(scene->getSceneState(), PuzzleScene::STATE_FAILED);
    framesUntil([&] { return scene->getFailedLayer()->isVisible(); }, 120);
    frames(60);
    EXPECT_EQ(scene->getFailedScoreLabel()->getString(), std::to_string(game->getScore()));
    // A score of 0 here means that the lost game left no record for level 5.
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(MODE_PUZZLE, 5), 0u);

    // Replay builds the same level afresh; its pause dialog leads home.
    tap(item(scene->getFailedLayer(), "Replay"));
    framesUntil([&] { return screen<PuzzleScene>() != nullptr && screen<PuzzleScene>() != scene; }, 120);
    PuzzleScene* again = screen<PuzzleScene>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getLevel()->getId(), 5);
    PuzzleGameLayer* second = marbles(again);
    ASSERT_NE(second, nullptr);
    // The replayed level rolls its chains in again, and a pause is refused until that is over.
    framesUntil([&] { return !second->getIsRollIn(); }, 60 * 30);
    key(KeyCode::KEY_BACK);
    frames(15);
    ASSERT_EQ(again->getSceneState(), PuzzleScene::STATE_PAUSED);
    tap(item(again->getPauseLayer(), "Home"));
    framesUntil([&] { return screen<MenuScene>() != nullptr; }, 200);
    EXPECT_NE(screen<MenuScene>(), nullptr);
    EXPECT_TRUE(m_log.contains("m_targetScene:1"));
    EXPECT_TRUE(noMissingFrames());
}

TEST_F(PuzzleFlow, FromTheLevelGridToALossAndBackToTheSeasons) {
    PuzzleScene* scene = playFromTheGrid();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(m_log.contains("m_targetScene:3"));
    EXPECT_EQ(scene->getLevel()->getId(), 1);
    PuzzleGameLayer* game = marbles(scene);
    ASSERT_NE(game, nullptr);
    framesUntil([&] { return !game->getIsRollIn(); }, 60 * 30);
    frames(30);
    tapAt(Vec2(320, 1000));
    frames(30);
    game->gameLoser();
    framesUntil([&] { return scene->getFailedLayer()->isVisible(); }, 60 * 30);
    ASSERT_TRUE(scene->getFailedLayer()->isVisible());
    frames(60);
    tap(item(scene->getFailedLayer(), "SelectLevel"));
    framesUntil([&] { return screen<WorldSelectScene>() != nullptr; }, 120);
    EXPECT_NE(screen<WorldSelectScene>(), nullptr);
    EXPECT_TRUE(m_log.contains("m_targetScene:7"));
    EXPECT_TRUE(m_log.contains("PuzzleScene deconstructor end"));
    // The one shot is counted although the level was lost: statistics are kept for any outcome
    // here, records are not.
    EXPECT_EQ(GameConfig::getShootBubbleCount(), 1);
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(MODE_PUZZLE, 1), 0u);
    EXPECT_TRUE(noMissingFrames());
}
