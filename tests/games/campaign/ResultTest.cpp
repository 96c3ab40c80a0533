// The result screen: stars for each number of lives left and each score,
// what reaches the settings store and when, the pictures of a win and a loss,
// and its two buttons through the doors.
#include "TowerSupport.h"

#include "games/campaign/MainMap.h"
#include "games/campaign/ResultMenu.h"
#include "ui/MenuItemSprite.h"

using namespace campaign;

namespace {

constexpr int FPS = 60;

}  // namespace

// Puts the player into the state of an ended battle, opens the screen on it, and reads the stars
// back through a restart, so that a test sees what was written and not what is only in memory.
class ResultTest : public TowerTest {
protected:
    // The battle's end as the referee leaves it, then the result screen.
    ResultMenu* showResult(int stageNumber, int lives, int money, int income) {
        // createScene takes no arguments, so these four values must be in the player before it is
        // called.
        player()->stage = stageNumber;
        player()->lives = lives;
        player()->money = money;
        player()->income = income;
        fennel2d::Scene* scene = ResultMenu::createScene();
        // ASSERT_NE returns without a value and cannot stand in a function that returns a pointer;
        // this records the failure and hands back null for the caller to check.
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        fennel2d::Director::getInstance()->runWithScene(scene);
        frames(1);
        return dynamic_cast<ResultMenu*>(UtilTool::layerOf(scene, RESULT_LAYER));
    }
    fennel2d::Texture2D* texture(const char* file) { return fennel2d::TextureCache::getInstance()->addImage(file); }
    // The stored stars of slot One, read again as a new run would.
    std::string storedStars() {
        // After the restart, player() and store() belong to a new run. The string has one digit
        // for each stage, stage 1 first: "350" is 3 stars, 5 stars and none.
        restart();
        return store()->getStringForKey("TotalStarOfSaveSlotOne", "");
    }
};

TEST(ResultRulesTest, StarsComeFromLivesLeftAndTheScore) {
    struct Case {
        int score, stage, lives, stars;
    };
    // Lives give 0 stars for none, 2 for 1 to 9 and 3 from 10 up; a score above 250 times the
    // stage adds 2 more. The cases sit on both sides of each limit: on stage 2 with 4 lives, 500
    // gives 2 and 501 gives 2 + 2 = 4.
    const Case cases[] = {
        {250, 1, 0, 0},   {251, 1, 0, 2},   {250, 1, 1, 2},  {250, 1, 9, 2},  {100, 1, 10, 3}, {251, 1, 9, 4},
        {251, 1, 10, 5},  {500, 2, 4, 2},   {501, 2, 4, 4},  {751, 3, 12, 5}, {750, 3, 12, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultStars(c.score, c.stage, c.lives), c.stars) << c.score << " " << c.stage << " " << c.lives;
    EXPECT_EQ(resultScore(400, 200, 1), 650);
}

TEST_F(ResultTest, AWinRecordsItsStarsAndUnlocksTheNextStage) {
    // The first case scores 400 + 400 - 150 = 650, over 250, so ten lives give 3 + 2 = 5. Nine
    // lives give 2 + 2 = 4. The third scores 150 and keeps just the 3 for its lives; the last
    // scores 0 and has 2.
    struct Case {
        int lives, money, income, stars;
        const char* title;
    };
    // Stage 1: the score is income + 2 money - 150.
    const Case cases[] = {
        {10, 200, 400, 5, "png/prefect_victory.png"},
        {9, 200, 400, 4, "png/victory.png"},
        {10, 0, 300, 3, "png/victory.png"},
        {1, 0, 150, 2, "png/victory.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lives);
        player()->startSaveSlot(1);
        ResultMenu* result = showResult(1, c.lives, c.money, c.income);
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(result->win);
        EXPECT_EQ(result->starCount, c.stars);
        EXPECT_EQ(player()->score, c.income + 2 * c.money - 150);
        EXPECT_EQ(result->resultBackground->getTexture(), texture("png/pass.png"));
        ASSERT_NE(result->resultTitle, nullptr);
        EXPECT_EQ(result->resultTitle->getTexture(), texture(c.title));
        EXPECT_NE(findLabel(result, std::to_string(c.stars)), nullptr);
        EXPECT_EQ(calls("stopBackgroundMusic release=0"), 1u);
        // Both reach the store at once, with no button pressed.
        EXPECT_EQ(storedStars(), std::to_string(c.stars) + "00");
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(store()->getIntegerForKey("CurrentStageOfSaveSlotOne", -1), 1);
        fennel2d::Director::getInstance()->runWithScene(fennel2d::Scene::create());
        frames(1);
        // The next case starts from a fresh slot.
        restart();
        // Only a better result replaces the stored stars, so without this reset the second case's
        // 4 would lose to the first case's 5.
        store()->setStringForKey("TotalStarOfSaveSlotOne", "000");
        store()->setIntegerForKey("CurrentStageOfSaveSlotOne", 0);
        m_audio->clearCalls();
    }
}

TEST_F(ResultTest, TheBestStarsStayAndStagesUnlockOnlyInOrder) {
    player()->startSaveSlot(1);
    player()->setScore(1, 2, 5);
    // Stage 2 won first: 2 stars shown, the stored 5 kept, nothing unlocked.
    ResultMenu* result = showResult(2, 4, 0, 500);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->starCount, 2);
    EXPECT_EQ(player()->getScore(1, 2), 5);
    // A win moves this on only when its stage is the next after those cleared, and 2 is not next
    // after 0.
    EXPECT_EQ(player()->getStage(1), 0);
    // Stage 1, then stage 2 again: each unlocks the next.
    showResult(1, 10, 0, 150);
    EXPECT_EQ(player()->getStage(1), 1);
    showResult(2, 10, 0, 300);
    EXPECT_EQ(player()->getStage(1), 2);
    EXPECT_EQ(storedStars(), "350");
    EXPECT_EQ(store()->getIntegerForKey("CurrentStageOfSaveSlotOne", -1), 2);
}

TEST_F(ResultTest, ALossShowsTheFailureAndRecordsNothing) {
    player()->startSaveSlot(1);
    // Writing the slot first gives the reads at the end something to find: with the keys missing
    // they would return "" and -1, not "000" and 0.
    player()->updateXML();
    // No lives means a loss whatever the score, here 900 + 1800 - 150 = 2550, which earns the 2
    // stars counted below.
    ResultMenu* result = showResult(1, 0, 900, 900);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->win);
    EXPECT_EQ(result->starCount, 2) << "score stars are counted but never shown or kept";
    EXPECT_EQ(result->resultBackground->getTexture(), texture("png/fail.png"));
    EXPECT_EQ(result->resultTitle, nullptr);
    auto* again = dynamic_cast<fennel2d::MenuItemImage*>(result->restartItem);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(static_cast<fennel2d::Sprite*>(again->getNormalImage())->getTexture(), texture("png/stage_try_again.png"));
    EXPECT_EQ(static_cast<fennel2d::Sprite*>(result->quitItem->getNormalImage())->getTexture(), texture("png/stage_quit.png"));
    // Two seconds goes past the point where a win has cheered, so a count of 0 cannot be a cheer
    // still to come.
    frames(2 * FPS);
    EXPECT_EQ(played("wav/Sound_VictoryCheer.wav"), 0u);
    EXPECT_EQ(storedStars(), "000");
    EXPECT_EQ(store()->getIntegerForKey("CurrentStageOfSaveSlotOne", -1), 0);
}

TEST_F(ResultTest, AWinCheersASecondLater) {
    player()->startSaveSlot(1);
    showResult(1, 10, 0, 150);
    frames(FPS / 2);
    EXPECT_EQ(played("wav/Sound_VictoryCheer.wav"), 0u);
    frames(FPS);
    EXPECT_EQ(played("wav/Sound_VictoryCheer.wav"), 1u);
}

TEST_F(ResultTest, AResultWithoutABattleStageClearsNoStars) {
    player()->startSaveSlot(1);
    player()->setScore(1, 1, 4);
    // Stage 0 has no digit of its own in the stars, yet ten lives would earn 3; they must not land
    // on stage 1's 4.
    ResultMenu* result = showResult(0, 10, 0, 0);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(player()->getScore(1, 1), 4);
}

TEST_F(ResultTest, PlayAgainOpensAFreshBattleOfTheSameStage) {
    player()->startSaveSlot(1);
    ResultMenu* result = showResult(2, 0, 10, 500);
    ASSERT_NE(result, nullptr);
    tap(result->restartItem);
    framesUntil([&] { return !inTransition() && UtilTool::getLayerByTag(GAME_LAYER); }, 5 * FPS);
    auto* again = dynamic_cast<Game*>(UtilTool::getLayerByTag(GAME_LAYER));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->stage, 2);
    EXPECT_EQ(player()->stage, 2);
    EXPECT_EQ(player()->lives, 10);
    EXPECT_EQ(player()->money, 300);
    EXPECT_EQ(player()->wave, 0);
    EXPECT_NE(UtilTool::getLayerByTag(STAGE_LAYER), nullptr);
}

TEST_F(ResultTest, ContinueStoresAndGoesBackToTheStageMap) {
    player()->startSaveSlot(1);
    ResultMenu* result = showResult(1, 10, 0, 150);
    ASSERT_NE(result, nullptr);
    // Progress made elsewhere since the screen opened reaches the store too.
    player()->setTechLevel(TOWER_ARROW, "112");
    tap(result->quitItem);
    // Read before the wait for the map, so the write has to come with the tap and not with the
    // map's opening.
    EXPECT_EQ(store()->getStringForKey("theThirdKindOfTowerTechOfSaveSlotOne", ""), "112");
    framesUntil([&] { return !inTransition() && UtilTool::getLayerByTag(MAP_LAYER); }, 5 * FPS);
    EXPECT_NE(dynamic_cast<MainMap*>(UtilTool::getLayerByTag(MAP_LAYER)), nullptr);
}
