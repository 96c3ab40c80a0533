// Whole battles on the real scene and clock: waves released by the flag, lives
// lost to the monsters that walk off, kills paid, and exactly one ending.
#include "BattleSupport.h"

#include "actions/ActionManager.h"

#include "games/campaign/BossMonster.h"
#include "games/campaign/MonsterKinds.h"
#include "games/campaign/ResultMenu.h"
#include "games/campaign/StageThree.h"
#include "games/campaign/TransitionGame.h"
#include "ui/ScrollView.h"

using namespace campaign;

namespace {

// Turns seconds into the frame limits given to framesUntil: 400 * FPS is 24000 frames.
constexpr int FPS = 60;

}  // namespace

TEST_F(BattleTest, AFreshBattleWaitsForTheFirstWave) {
    for (int number : {1, 2, 3}) {
        SCOPED_TRACE(number);
        startBattle(number);
        EXPECT_EQ(running()->getTag(), 0);
        EXPECT_EQ(player()->lives, 10);
        // Starting money grows with the stage: 150, 300 and 450. Income starts at the same amount.
        EXPECT_EQ(player()->money, 150 * number);
        EXPECT_EQ(player()->income, 150 * number);
        EXPECT_EQ(player()->stage, number);
        EXPECT_EQ(player()->wave, 0);
        EXPECT_NE(UtilTool::getLayerByTag(HUD_LAYER), nullptr);
        EXPECT_EQ(UtilTool::getLayerByTag(GAME_LAYER), game);
        EXPECT_EQ(UtilTool::getLayerByTag(STAGE_LAYER), stage);
        // Waiting a minute calls nothing: only a tap starts the first wave.
        seconds(60);
        EXPECT_EQ(player()->wave, 0);
        EXPECT_TRUE(stage->monsterList.empty());
        EXPECT_EQ(game->timesEnded(), 0);
    }
}

TEST_F(BattleTest, StagesOutsideOneToThreeAreRefused) {
    for (int number : {-1, 0, 4, 99}) {
        EXPECT_EQ(Game::createScene(number), nullptr) << number;
        // Init is tried directly as well as through createScene. The refused layer was made with
        // new and handed to nobody, so the test deletes it.
        auto* layer = new Game();
        EXPECT_FALSE(layer->initWithNum(number)) << number;
        delete layer;
    }
}

TEST_F(BattleTest, WithoutTowersStageOneLosesItsTenLivesAndEndsOnce) {
    startBattle(1);
    ASSERT_TRUE(callWaveIfShown());
    std::vector<int> wavesSeen{player()->wave};
    int lost = 0;
    const int ran = framesUntil(
        [&] {
            // Notes a wave only when the number changes, so the list holds one entry per wave and
            // the check further down can spot a skipped one.
            if (player()->wave != wavesSeen.back()) wavesSeen.push_back(player()->wave);
            callWaveIfShown();
            return game->timesEnded() > 0;
        },
        400 * FPS);
    ASSERT_EQ(game->timesEnded(), 1) << "after " << ran << " frames";
    EXPECT_EQ(player()->lives, 0);
    // The sound count measures lost lives apart from the lives counter, so ten losses must show up
    // in both.
    lost = int(played("wav/Sound_LooseLife.wav"));
    EXPECT_EQ(lost, 10);
    // The defeat comes with the tenth life, while monsters still walk.
    size_t walking = 0;
    // Dead monsters stay in the list, so the living must be counted one by one.
    for (const MonsterHandle& m : stage->monsterList) walking += m->alive ? 1 : 0;
    EXPECT_GT(walking, 0u);
    EXPECT_FALSE(stage->allGone);
    for (size_t i = 1; i < wavesSeen.size(); ++i) EXPECT_EQ(wavesSeen[i], wavesSeen[i - 1] + 1);

    // The result screen follows through the doors; nothing ends twice and no life goes below 0.
    ResultMenu* result = nullptr;
    // The condition also stores the layer it finds; a null keeps the wait going until ten seconds
    // have passed.
    framesUntil([&] { return (result = dynamic_cast<ResultMenu*>(UtilTool::getLayerByTag(RESULT_LAYER))); }, 10 * FPS);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->win);
    // Monsters were still walking at the defeat, so these extra seconds would show a second ending
    // or an eleventh lost life.
    seconds(5);
    EXPECT_EQ(game->timesEnded(), 1);
    EXPECT_EQ(player()->lives, 0);
    EXPECT_EQ(played("wav/Sound_LooseLife.wav"), 10u);
}

// Expected totals for one stage when no monster gets through.
struct VictoryCase {
    int stage;
    int released;  // monsters that reach the map in five waves
    int money;     // starting money plus every kill reward
};

class VictoryTest : public BattleTest, public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(VictoryTest, KillingEveryMonsterWinsOnceAfterTheFifthWave) {
    const VictoryCase c = GetParam();
    startBattle(c.stage);
    std::vector<int> wavesSeen{player()->wave};
    bool endedEarly = false;
    framesUntil(
        [&] {
            if (player()->wave != wavesSeen.back()) wavesSeen.push_back(player()->wave);
            // Looks before this frame's call and kills. An ending counts as early if the fifth
            // wave is not yet called or has not finished its five spawn steps.
            if (game->timesEnded() > 0 && (player()->wave < 5 || stage->spawnCount < 5)) endedEarly = true;
            callWaveIfShown();
            // Killing on each frame leaves the monsters no time to walk off, which is why all ten
            // lives must remain.
            killAll();
            return game->timesEnded() > 0;
        },
        400 * FPS);
    EXPECT_FALSE(endedEarly);
    ASSERT_EQ(game->timesEnded(), 1);
    // The leading 0 is the state before the first call; the rest shows five waves, called in order
    // without gaps.
    EXPECT_EQ(wavesSeen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(player()->lives, 10);
    // Killed monsters are not removed from the list, so its size is the number released.
    EXPECT_EQ(int(stage->monsterList.size()), c.released);
    EXPECT_EQ(player()->money, c.money);
    // Income follows the kill rewards just as money does, since nothing is spent here.
    EXPECT_EQ(player()->income, c.money);
    EXPECT_EQ(played("wav/inapp_cash.wav"), size_t(c.released));
    EXPECT_EQ(played("wav/Sound_LooseLife.wav"), 0u);
    for (const MonsterHandle& m : stage->monsterList) {
        EXPECT_FALSE(m->alive);
        EXPECT_FALSE(m->isOnMap());
    }
    seconds(5);
    EXPECT_EQ(game->timesEnded(), 1);
}

// Stage 1, for example, starts with 150 and earns 425 from 25 kills, ending at 575.
INSTANTIATE_TEST_SUITE_P(Stages, VictoryTest,
                         ::testing::Values(VictoryCase{1, 25, 150 + 425}, VictoryCase{2, 45, 300 + 1355},
                                           VictoryCase{3, 60, 450 + 1950}));

TEST_F(BattleTest, VictoryWaitsForTheLastDeathAnimation) {
    startBattle(1);
    // Five waves released, every monster killed at once: the battle is won
    // only when the last death animation has ended.
    int killedAt = -1, endedAt = -1, frame = 0;
    framesUntil(
        [&] {
            ++frame;
            callWaveIfShown();
            const bool allOut = player()->wave == 5 && stage->spawnCount == 5;
            // Once the last step is out, everything is killed a single time and the frame noted;
            // the delay up to the ending is measured from there.
            if (allOut && killedAt < 0 && stage->monsterList.size() == 25) {
                killAll();
                killedAt = frame;
            } else if (!allOut) {
                // Earlier monsters are cleared as they come, so they cost no lives and their death
                // animations are not the last to end.
                killAll();
            }
            if (game->timesEnded() > 0 && endedAt < 0) endedAt = frame;
            return endedAt >= 0;
        },
        400 * FPS);
    ASSERT_GE(killedAt, 0);
    ASSERT_GE(endedAt, 0);
    // The last one out is the executioner: 20 death frames.
    const BaseMonster* last = stage->monsterList.back().get();
    EXPECT_EQ(last->sheetName, "desertExecutioner");
    // Entries 6 and 7 are the first and last death frames, both included, at 0.1 s each. Twenty of
    // them take 2 s, or 120 game frames, so the ending must come 118 to 124 frames after the kill.
    const int dying = int((last->frames[7] - last->frames[6] + 1) * 0.1f * FPS);
    EXPECT_GE(endedAt - killedAt, dying - 2);
    EXPECT_LE(endedAt - killedAt, dying + 4);
}

TEST_F(BattleTest, TheBossWalksTheSecondPathInTheLastStepOfStageThree) {
    startBattle(3);
    auto* three = dynamic_cast<StageThree*>(stage);
    ASSERT_NE(three, nullptr);
    framesUntil(
        [&] {
            callWaveIfShown();
            killAll();
            // The list keeps dead monsters, so it reaches 60 only when all five waves have been
            // released.
            return stage->monsterList.size() >= 60;
        },
        400 * FPS);
    ASSERT_EQ(stage->monsterList.size(), 60u);
    // Wave 5 starts at list index 45; its fifth step releases three at once.
    std::vector<size_t> bosses;
    for (size_t i = 0; i < stage->monsterList.size(); ++i)
        if (dynamic_cast<BossMonster*>(stage->monsterList[i].get())) bosses.push_back(i);
    // 58 is 45 + 4 * 3 + 1: past four full steps of three in wave 5, then the second path of the
    // fifth step.
    ASSERT_EQ(bosses, (std::vector<size_t>{58}));
    // A wave stores its monsters path by path, five to a path, but releases them step by step. The
    // last step therefore takes entries 4, 9 and 14, which land at 57, 58 and 59.
    EXPECT_EQ(stage->monsterList[58].get(), stage->waves[4][9].get());
    EXPECT_EQ(stage->monsterList[57].get(), stage->waves[4][4].get());
    EXPECT_EQ(stage->monsterList[59].get(), stage->waves[4][14].get());
    BaseMonster* boss = stage->monsterList[58].get();
    EXPECT_EQ(boss->pathPoints.front(), three->pathTwo.front());
    EXPECT_EQ(boss->getMoney(), 100);
    EXPECT_EQ(boss->getMaxHp(), 5000);
}

TEST_F(BattleTest, SpawnStepsReleaseOnePerOpenPathWithTheirDrawingOrder) {
    startBattle(3);
    auto* three = static_cast<StageThree*>(stage);
    // Waves 1 and 2 called, then wave 3: five steps of three monsters each.
    for (int w = 1; w <= 3; ++w) {
        const size_t before = stage->monsterList.size();
        stage->addNextWave();
        framesUntil([&] { return stage->spawnCount == 5; }, 30 * FPS);
        // Wave 1 uses one path, wave 2 two and wave 3 three, giving 5, 10 and 15 monsters.
        const size_t perStep = size_t(std::min(w, 3));
        ASSERT_EQ(stage->monsterList.size() - before, 5 * perStep) << "wave " << w;
        for (size_t step = 0; step < 5; ++step) {
            for (size_t p = 0; p < perStep; ++p) {
                // Release order is by step, then by path. In wave 3, with 15 monsters before it,
                // step 4 on path 1 is entry 15 + 4 * 3 + 1 = 28.
                BaseMonster* m = stage->monsterList[before + step * perStep + p].get();
                const Path& route = p == 0 ? three->pathOne : p == 1 ? three->pathTwo : three->pathThree;
                EXPECT_EQ(m->pathPoints.front(), route.front());
                // The first path draws at 2 and the third at 999. The second draws at 2 until its
                // last step, which moves to 999.
                const int z = p == 0 ? 2 : p == 1 ? (step == 4 ? 999 : 2) : 999;
                EXPECT_EQ(m->getLocalZOrder(), z) << "wave " << w << " step " << step << " path " << p;
            }
        }
        // Clears the map so that no one walks off during the next wave; the list keeps its length,
        // so the next count starts from it.
        killAll();
    }
    // The first step of a wave comes once more than 2 s have gathered on the 0.5 s clock.
    const size_t before = stage->monsterList.size();
    stage->addNextWave();
    // Ticks gather 0.5, 1, 1.5 and 2 s, and 2 is not yet more than 2. The tick at 2.5 s releases
    // the step, between the two checks.
    seconds(2.4f);
    EXPECT_EQ(stage->monsterList.size(), before);
    seconds(0.2f);
    EXPECT_EQ(stage->monsterList.size(), before + 3);
}

TEST_F(BattleTest, ScrollViewShowsTheLowerLeftAndDragsATenthAtMost) {
    startBattle(1);
    fennel2d::ui::ScrollView* view = stage->scrollView;
    const fennel2d::Size size = UtilTool::getSize();
    EXPECT_EQ(view->getInnerContainerPosition(), fennel2d::Vec2::ZERO);
    // The inner container is a tenth larger than the view each way, so its position can run only
    // from -0.1 of the size to 0.
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().width, 1.1f * size.width);
    EXPECT_FLOAT_EQ(view->getInnerContainerSize().height, 1.1f * size.height);
    // Far beyond both limits on purpose: the position must be clamped to the nearest edge, here
    // and in the opposite direction below.
    view->setInnerContainerPosition(fennel2d::Vec2(-5000, -5000));
    EXPECT_NEAR(view->getInnerContainerPosition().x, -0.1f * size.width, 0.01f);
    EXPECT_NEAR(view->getInnerContainerPosition().y, -0.1f * size.height, 0.01f);
    view->setInnerContainerPosition(fennel2d::Vec2(5000, 5000));
    EXPECT_EQ(view->getInnerContainerPosition(), fennel2d::Vec2::ZERO);
}

TEST_F(BattleTest, PausedBattleTakesNoLifeAndDeclaresNoDefeat) {
    startBattle(1);
    callWaveIfShown();
    framesUntil([&] { return !stage->monsterList.empty(); }, 10 * FPS);
    ASSERT_FALSE(stage->monsterList.empty());
    // With one life left, a single monster walking off during the pause would end the battle at
    // once.
    player()->lives = 1;
    BaseMonster* first = stage->monsterList.front().get();
    ASSERT_TRUE(UtilTool::pauseLayerByTag(STAGE_LAYER));
    EXPECT_TRUE(m_log.contains("---Pause---"));
    const fennel2d::Vec2 at = first->getPosition();
    seconds(120);
    // An unchanged position shows that the pause also reaches the monster's walk, not just the
    // stage's own clock.
    EXPECT_EQ(first->getPosition(), at);
    EXPECT_EQ(player()->lives, 1);
    EXPECT_EQ(game->timesEnded(), 0);
    ASSERT_TRUE(UtilTool::resumeLayerByTag(STAGE_LAYER));
    EXPECT_TRUE(m_log.contains("---Resume---"));
    // After resuming, the same walk must carry on and take the last life, so the pause has not
    // lost the monster.
    framesUntil([&] { return game->timesEnded() > 0; }, 200 * FPS);
    EXPECT_EQ(game->timesEnded(), 1);
    EXPECT_EQ(player()->lives, 0);
}

TEST_F(BattleTest, LayersAreNotFoundOutsideACampaignScene) {
    EXPECT_EQ(UtilTool::getLayerByTag(STAGE_LAYER), nullptr);
    EXPECT_FALSE(UtilTool::pauseLayerByTag(STAGE_LAYER));
    EXPECT_FALSE(UtilTool::resumeLayerByTag(STAGE_LAYER));
    // A pause request that finds no layer must not fall back to halting the whole director.
    EXPECT_FALSE(fennel2d::Director::getInstance()->isPaused());
    startBattle(2);
    EXPECT_EQ(UtilTool::getLayerByTag(RESULT_LAYER), nullptr);
    EXPECT_FALSE(UtilTool::pauseLayerByTag(RESULT_LAYER));
    // During a scene transition the running scene is the transition.
    fennel2d::Scene* next = Game::createScene(2);
    ASSERT_NE(next, nullptr);
    fennel2d::Scene* doors = TransitionGame::create(1.5f, next);
    ASSERT_NE(doors, nullptr);
    fennel2d::Director::getInstance()->replaceScene(doors);
    frames(2);
    EXPECT_TRUE(inTransition());
    // The lookup goes through the running scene, so the stage cannot be found while the doors are
    // that scene.
    EXPECT_EQ(UtilTool::getLayerByTag(STAGE_LAYER), nullptr);
}

TEST_F(BattleTest, ALeftBattleFreesItsMonstersAndTheirPendingWalks) {
    fennel2d::Scene* scene = Game::createScene(3);
    ASSERT_NE(scene, nullptr);
    fennel2d::Director::getInstance()->runWithScene(scene);
    frames(1);
    auto* battle = dynamic_cast<BaseStage*>(UtilTool::getLayerByTag(STAGE_LAYER));
    ASSERT_NE(battle, nullptr);
    battle->addNextWave();
    // Long enough for the first spawn steps, the earliest of which comes after about 2.5 s, while
    // later monsters are still waiting.
    seconds(6);
    ASSERT_FALSE(battle->monsterList.empty());
    // A bullet in flight holds its target; the target outlives the battle for it.
    MonsterHandle target = battle->monsterList.front();
    // The action manager belongs to the director and outlives the scene, so walks left behind
    // would still be counted in it.
    auto* actions = fennel2d::Director::getInstance()->getActionManager();
    EXPECT_GT(actions->getNumberOfRunningActions(), 0u);
    // Nothing below uses the battle pointer, as the layer goes away with its scene; only the
    // handle keeps a monster alive.
    fennel2d::Director::getInstance()->replaceScene(fennel2d::Scene::create());
    frames(3);
    // The monsters never released waited with a walk each; none is left behind.
    EXPECT_EQ(actions->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->isOnMap());
    EXPECT_GT(target->getCurHp(), 0);
    // Damage equal to the remaining health is a killing blow, so the death path runs with no
    // battle around the monster.
    target->getHurt(target->getCurHp());  // a late hit on a monster of a finished battle stays safe
}

TEST_F(BattleTest, TheFlagComesBackTwentySecondsAfterEachCallUntilTheFifthWave) {
    startBattle(2);
    for (int wave = 1; wave <= 5; ++wave) {
        ASSERT_TRUE(callWaveIfShown()) << "wave " << wave;
        EXPECT_EQ(player()->wave, wave);
        EXPECT_FALSE(game->waveFlag->isVisible());
        EXPECT_FLOAT_EQ(game->flagTime, 0.0f);
        // 19.8 s and then 0.4 s more put the two checks on either side of the 20 s mark.
        seconds(19.8f);
        EXPECT_FALSE(game->waveFlag->isVisible()) << "wave " << wave;
        seconds(0.4f);
        // The flag returns after waves 1 to 4 and stays hidden after the fifth.
        EXPECT_EQ(game->waveFlag->isVisible(), wave < 5) << "wave " << wave;
        // Without the kills, monsters walking off could bring a defeat before the fifth call.
        killAll();
    }
    // From the fifth wave on the flag stays away.
    EXPECT_TRUE(game->waveFlag->stopped);
    // More than twice the usual wait, so a flag that was merely late would show up.
    seconds(45);
    EXPECT_FALSE(game->waveFlag->isVisible());
    EXPECT_EQ(player()->wave, 5);
}
