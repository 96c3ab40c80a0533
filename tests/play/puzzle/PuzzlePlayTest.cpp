// The Puzzle play layer on the shared play field: its own numbers, its HUD
// through the bridge, its frame schedule and whole scripted games.
#include "PuzzleSupport.h"

#include <algorithm>
#include <cctype>

#include "labels/Label.h"
#include "particles/ParticleSystem.h"
#include "services/AssetsHelper.h"
#include "services/StatisticsData.h"

using namespace fennel2d;

namespace {
// Labels on the layer with their z order, by text.
std::vector<std::pair<std::string, int>> labels(Node* parent) {
    // Looks at direct children only, so a label nested inside another node is not found.
    std::vector<std::pair<std::string, int>> out;
    for (Node* n : parent->getChildren())
        if (auto* l = dynamic_cast<Label*>(n)) out.emplace_back(l->getString(), l->getLocalZOrder());
    return out;
}
// Gives the z order of the first label with exactly this text. The -1 for no match differs from
// every z expected here, so a missing label fails the same check as a misplaced one.
int zOf(Node* parent, const std::string& text) {
    for (const auto& l : labels(parent))
        if (l.first == text) return l.second;
    return -1;
}

// Collects the log lines that speak of a resource problem, ignoring case. A line holding several
// of the words is listed once, because the inner loop stops at the first hit.
std::vector<std::string> troubleLines(const LogCapture& log) {
    std::vector<std::string> found;
    for (const std::string& line : log.lines()) {
        std::string lower = line;
        // The unsigned char parameter matters: std::tolower is undefined for negative values,
        // which a plain char above 127 can have.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        for (const char* word : {"missing", "not found", "cannot", "unreadable"})
            if (lower.find(word) != std::string::npos) {
                found.push_back(line);
                break;
            }
    }
    return found;
}
}  // namespace

TEST_F(PuzzlePlayTest, SetsUpWithPuzzleLayersAndHud) {
    startPuzzle(901);
    ASSERT_TRUE(game->isPlayable());
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    SagaFrameLayer* frame = game->getFrameLayer();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(bridge->getFrameLayer(), frame);
    EXPECT_EQ(frame->getParent(), game);
    EXPECT_EQ(frame->getLocalZOrder(), 5);
    for (Sprite* slot : {game->starSlotOne, game->starSlotTwo, game->starSlotThree}) {
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->getLocalZOrder(), 6);
    }
    EXPECT_EQ(game->particleBatchNode->getLocalZOrder(), 25);
    for (ParticleSystem* p : game->clearParticles) ASSERT_NE(p, nullptr);
    EXPECT_EQ(game->clearParticles[3]->getLocalZOrder(), 25);
    EXPECT_EQ(game->ballBatchNode->getLocalZOrder(), 18);
    // A track of 489 points: int(489 / 48) * 0.9 balls.
    EXPECT_EQ(game->rollInLength, 9);
    // Level 901 has one track, so there is no second exit and no entry for "path2". The lookup
    // uses count because indexing the map would itself create the entry.
    EXPECT_EQ(game->exitSpriteTwo, nullptr);
    EXPECT_EQ(game->chainByPath.size(), 1u);
    EXPECT_EQ(game->gapIndexByPath.count("path2"), 0u);
    // No time limit on this level: the clock is never scheduled.
    EXPECT_FALSE(game->isScheduled(schedule_selector(MarblePlayCore::gameTiming)));
    game->registerGamePlayTiming();
    EXPECT_FALSE(game->isScheduled(schedule_selector(MarblePlayCore::gameTiming)));
    EXPECT_EQ(frame->getLevelNameLabel()->isVisible(), true);
    EXPECT_EQ(frame->getTimeTipsLabel()->isVisible(), false);

    // A result below the cap of 200 shows that the roll-in ended by itself and not because the
    // wait ran out.
    const int rolled = framesUntil([&] { return !game->getIsRollIn(); }, 200);
    EXPECT_LT(rolled, 200);
    EXPECT_EQ(game->chain("path1")->size(), 9u);
    for (Ball* b : *game->chain("path1")) EXPECT_EQ(b->getLocalZOrder(), 22);
    EXPECT_EQ(game->currentBall->getLocalZOrder(), 22);
    EXPECT_EQ(game->nextBall->getLocalZOrder(), 22);
    EXPECT_TRUE(game->isScheduled(schedule_selector(MarblePlayCore::ballRollDriverPathOne)));

    // A score that fills the bar past a quarter brings the first map star, at z 26.
    bridge->updateFrameLayer(Vec2(), 900, 3000);
    frames(1);
    ASSERT_NE(game->starOne, nullptr);
    EXPECT_EQ(game->starOne->getLocalZOrder(), 26);
    EXPECT_EQ(game->starOne->getTag(), 1);
    EXPECT_EQ(game->starTwo, nullptr);
    EXPECT_TRUE(troubleLines(m_log).empty());
}

TEST_F(PuzzlePlayTest, TheLayerKeepsItsLevel) {
    Level* level = LevelFactory::createLevel(MODE_PUZZLE, 901);
    // This reference plays the part of whoever started the scene. It is given up below while the
    // layer is still running.
    level->retain();
    const unsigned before = level->getReferenceCount();
    game = PuzzleGameLayer::create(level);
    ASSERT_NE(game, nullptr);
    // Only a rise is checked, not by how much, so the layer is free to hold its level more than
    // once.
    EXPECT_GT(level->getReferenceCount(), before);
    auto* scene = Scene::create();
    scene->addChild(game, 1);
    Director::getInstance()->runWithScene(scene);
    level->release();  // the scene's part: the layer plays on
    // Two seconds of frames drain the pool many times, so a layer that had not kept its own
    // reference would lose its level here.
    frames(120);
    EXPECT_FALSE(game->getIsRollIn());
    EXPECT_EQ(game->level->getId(), 901);
}

TEST_F(PuzzlePlayTest, TwoTracksRollInTogetherWithTheFirstTracksCount) {
    startPuzzle(902);
    ASSERT_NE(game->exitSpriteTwo, nullptr);
    EXPECT_EQ(game->exitSpriteTwo->getTag(), 2);
    EXPECT_EQ(game->exitSpriteTwo->getLocalZOrder(), 14);
    framesUntil([&] { return !game->getIsRollIn(); }, 200);
    EXPECT_EQ(game->chain("path1")->size(), 9u);
    // Both chains get nine balls, because the count worked out for the first track is used for the
    // second as well.
    EXPECT_EQ(game->chain("path2")->size(), 9u);
    EXPECT_TRUE(game->isScheduled(schedule_selector(MarblePlayCore::ballRollDriverPathOne)));
    EXPECT_TRUE(game->isScheduled(schedule_selector(MarblePlayCore::ballRollDriverPathTwo)));
    // A timed level schedules its clock.
    EXPECT_TRUE(game->isScheduled(schedule_selector(MarblePlayCore::gameTiming)));
}

TEST_F(PuzzlePlayTest, StoppingThePlayCallbacksLeavesDriversAndClock) {
    startPuzzle(902);
    framesUntil([&] { return !game->getIsRollIn(); }, 200);
    // Stops the callbacks that make up play but not the ones that move the chains, so the balls
    // can still roll out after the end. The table below lists both groups.
    game->removeSomeScheDuleSelector();
    struct Case {
        SEL_SCHEDULE selector;
        bool scheduled;
        const char* name;
    } cases[] = {
        {schedule_selector(MarblePlayCore::checkStar), false, "checkStar"},
        {schedule_selector(MarblePlayCore::runMapExitAnimation), false, "runMapExitAnimation"},
        {schedule_selector(MarblePlayCore::attractPath), false, "attractPath"},
        {schedule_selector(MarblePlayCore::cheackPushCollisionPath), false, "cheackPushCollisionPath"},
        {schedule_selector(MarblePlayCore::shootBall), false, "shootBall"},
        {schedule_selector(MarblePlayCore::goBackSomeStepsPath), false, "goBackSomeStepsPath"},
        {schedule_selector(MarblePlayCore::collision), false, "collision"},
        {schedule_selector(MarblePlayCore::ballRollDriverPathOne), true, "ballRollDriverPathOne"},
        {schedule_selector(MarblePlayCore::ballRollDriverPathTwo), true, "ballRollDriverPathTwo"},
        {schedule_selector(MarblePlayCore::gameTiming), true, "gameTiming"},
    };
    for (const Case& c : cases) EXPECT_EQ(game->isScheduled(c.selector), c.scheduled) << c.name;
    // The chains still roll.
    const int head = game->chain("path1")->back()->pathPosition;
    runFor(0.5f);
    EXPECT_GT(game->chain("path1")->back()->pathPosition, head);
}

TEST_F(PuzzlePlayTest, RecoilStepsEveryTwentiethOfASecond) {
    startPuzzle(901);
    framesUntil([&] { return !game->getIsRollIn(); }, 200);
    // The ordinary driver would move the balls forward during the recoil and spoil the exact
    // positions checked at the end.
    game->stopSagaRollDriver("path1");
    // A short single chain would race to catch up; keep the driver off.
    game->unschedule(schedule_selector(MarblePlayCore::checkStar));
    // Each pair is a track position and a ball type. With the gap index at 1 and a recoil of 40,
    // both balls go back: 200 to 160 and 224 to 184.
    setPuzzleChain("path1", {{200, 2}, {224, 5}});
    game->gapIndexByPath["path1"] = 1;
    game->backStepCounter = 40;
    int n = 0;
    bool held = false;
    // The counter reads -1 once the recoil has let go. The cap of 60 frames turns a recoil that
    // never ends into a failed check and not a hang.
    while (game->backStepCounter != -1 && n < 60) {
        frames(1);
        ++n;
        // The roll step has to be sampled during the recoil: it is 0 only while the chain is held
        // and returns to 1 at the end.
        held = held || game->rollStepByPath["path1"] == 0;
    }
    // 40 points in 12 steps and a 13th that lets go: 0.26 s, about 16 frames
    // at 60 a second (13 if it stepped every frame).
    EXPECT_GE(n, 15);
    EXPECT_LE(n, 17);
    EXPECT_TRUE(held);
    EXPECT_EQ(puzzleIndices("path1"), std::vector<int>({160, 184}));
    EXPECT_EQ(game->rollStepByPath["path1"], 1);
    EXPECT_EQ(game->gapIndexByPath["path1"], -1);
}

TEST_F(PuzzlePlayTest, TimeAndShotLimitsEndThePlayAfterTheLastAllowed) {
    // All callbacks are off, so the clock moves only when the test calls gameTiming itself.
    startPuzzleStill(902);
    SagaFrameLayer* frame = game->getFrameLayer();
    EXPECT_EQ(frame->getTimeTipsLabel()->getString(), "Time: 30");
    EXPECT_EQ(frame->getShootTipsLabel()->getString(), "Shoots: 10");
    // Thirty ticks use up the 30 seconds exactly and the play goes on. It is the thirty-first that
    // closes the exit, with the label staying at 0.
    for (int i = 0; i < 30; ++i) game->gameTiming(1.0f);
    EXPECT_FALSE(game->getIsExitClosed());
    EXPECT_EQ(frame->getTimeTipsLabel()->getString(), "Time: 0");
    game->gameTiming(1.0f);
    EXPECT_TRUE(game->getIsExitClosed());
    EXPECT_TRUE(game->m_isRollOut);
    EXPECT_EQ(frame->getTimeTipsLabel()->getString(), "Time: 0");

    // Shots: the tenth is allowed, the eleventh ends the play.
    startPuzzleStill(902);
    // The restart destroyed the first game together with its HUD, so the frame has to be fetched
    // again.
    frame = game->getFrameLayer();
    // With nine shots already counted, the next one is the tenth: 10 - 10 shows 0 and play is
    // still open.
    game->getPlayInfo()->setPlayShoots(9);
    game->shootingAction(nullptr);
    EXPECT_FALSE(game->getIsExitClosed());
    EXPECT_EQ(frame->getShootTipsLabel()->getString(), "Shoots: 0");
    game->shootingAction(nullptr);
    EXPECT_TRUE(game->getIsExitClosed());
}

TEST_F(PuzzlePlayTest, ClearsPayThroughTheHudWithPuzzleLabels) {
    startPuzzleStill(901);
    SagaFrameLayer* frame = game->getFrameLayer();
    // Three clears in a row in one reaction: jump scores fly, links and the
    // third clear's combo pay at once.
    for (int i = 0; i < 3; ++i) {
        // The chain is rebuilt on each pass, since the clear takes the three 2s out and leaves the
        // two 5s. Index 1 is the first ball of the run.
        setPuzzleChain("path1", {{50, 5}, {74, 2}, {98, 2}, {122, 2}, {146, 5}});
        ASSERT_EQ(game->clearCheack("path1", 1, true), 3);
    }
    // The first clear has nothing to link to, so three clears give two links, 100 and 200, and one
    // combo of 50. The three jump scores of 60 are not in yet.
    EXPECT_EQ(game->score, 100 + 200 + 50);
    EXPECT_EQ(zOf(game, "+60"), 25);
    EXPECT_EQ(zOf(game, "Link x1 +100"), 27);
    EXPECT_EQ(zOf(game, "Link x2 +200"), 27);
    EXPECT_EQ(zOf(game, "Hit x1 +50"), 27);
    // Long enough for all three jump scores to land: 350 + 180 = 530.
    frames(400);
    EXPECT_EQ(game->score, 350 + 3 * 60);
    EXPECT_EQ(frame->getScore(), game->score);
    EXPECT_FLOAT_EQ(frame->getTimeBarPercentage(), 530.0f / 3000.0f * 100.0f);
    // The HUD label counts up to the score, so its text is read only after the count has had time
    // to finish.
    runFor(0.6f);
    EXPECT_EQ(frame->getLbScore()->getString(), "530");

    // The rest bonus: 100 points from the end, three delayed labels at z 25.
    game->lastClearIndexOne = game->path("path1")->getPointCount() - 100;
    game->restLengthOne = 100;
    game->showRestScore();
    // The text must match exactly, so a link label such as "Link x1 +100" would not be counted.
    int delayed = 0;
    for (const auto& l : labels(game))
        if (l.first == "+100") {
            ++delayed;
            EXPECT_EQ(l.second, 25);
        }
    EXPECT_EQ(delayed, 3);
    // The delayed labels stand for three awards of 100, which bring 530 to 830.
    runFor(2.0f);
    EXPECT_EQ(game->score, 830);
    EXPECT_EQ(frame->getScore(), 830);
}

// The parameter is the number of the level to play.
class PuzzleGame : public PuzzlePlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(PuzzleGame, ScriptedPlayerRunsAGeneratedLevelToItsEnd) {
    startPuzzle(GetParam());
    ASSERT_TRUE(game->isPlayable());
    SagaFrameLayer* frame = game->getFrameLayer();
    ASSERT_NE(frame, nullptr);
    // The seed comes from the level number, so each level meets the same run of random choices
    // every time the test is run.
    std::srand(13u * GetParam());
    int frame_ = 0;
    // 18000 frames, or 300 seconds of play at 60 frames a second. A game still undecided by then
    // fails the assertion after the loop.
    const int limit = 60 * 300;
    while (frame_ < limit && !game->m_isLevelCleared && !game->m_isGameLost) {
        frames(1);
        ++frame_;
        // Ten frames are about 0.17 s, longer than the 0.1 s lock between shots, so the lock alone
        // does not refuse these.
        if (frame_ % 10 == 0) {
            std::vector<Ball*> same;
            for (auto& e : game->chainByPath)
                for (Ball* b : *e.second)
                    if (game->currentBall && b->type == game->currentBall->type && b->pathPosition > 30)
                        same.push_back(b);
            // Nine tries in ten aim at a ball of the same type. The rest, and those with no match,
            // go to a random x, which adds stray balls to the chains.
            if (!same.empty() && std::rand() % 10) {
                Ball* target = same[static_cast<size_t>(std::rand()) % same.size()];
                game->rotateShooter(target->mX, target->mY);
                game->shoot(target->mX, target->mY);
            } else {
                game->shoot(static_cast<float>(std::rand() % 640), 1100);
            }
        }
        // 89 shares no factor with 10, so the swaps fall at changing points between two shots.
        if (frame_ % 89 == 0) game->swapBall();
        // A fatal assertion inside a helper only leaves that helper, so the loop has to stop by
        // itself.
        if (HasFatalFailure()) return;
    }
    ASSERT_TRUE(game->m_isLevelCleared || game->m_isGameLost);
    EXPECT_FALSE(game->m_isLevelCleared && game->m_isGameLost);
    if (game->m_isLevelCleared) {
        EXPECT_GE(game->score, game->levelScore);
        // After a win the rest bonus has to be started by hand, and six seconds let it pay out
        // before the totals are compared.
        game->showRestScore();
        runFor(6.0f);
    } else {
        EXPECT_TRUE(game->getIsExitClosed());
        // After a loss only play stops. The drivers keep running and carry the remaining balls
        // out, so the ball count reaches 0 here too.
        game->removeSomeScheDuleSelector();
        runFor(1.0f);
    }
    EXPECT_EQ(game->totalBalls(), 0);
    // Every award reached the HUD.
    EXPECT_EQ(frame->getScore(), game->getScore());
    EXPECT_EQ(frame->getLbScore()->getString(), std::to_string(game->getScore()));
    // The streamed part is evaluated only when the check fails, so front is never called on an
    // empty list.
    EXPECT_TRUE(troubleLines(m_log).empty()) << troubleLines(m_log).front();
}

INSTANTIATE_TEST_SUITE_P(GeneratedLevels, PuzzleGame, ::testing::Values(1, 50, 120, 333));

TEST_F(PuzzlePlayTest, AShotFliesSlidesInAndClearsItsRun) {
    startPuzzle(901);
    framesUntil([&] { return !game->getIsRollIn(); }, 200);
    game->stopSagaRollDriver("path1");
    game->unschedule(schedule_selector(MarblePlayCore::checkStar));
    ASSERT_NE(game->currentBall, nullptr);
    // The loaded ball's type is not fixed by the test, so the chain is built around it, with a
    // different type for the two outer balls.
    const int colour = game->currentBall->type;
    const int other = colour == 2 ? 5 : 2;
    // The shot joins the pair at 200 and 224 to make a run of three. The outer balls stand well
    // apart and must survive.
    setPuzzleChain("path1", {{100, other}, {200, colour}, {224, colour}, {300, other}});
    Ball* target = game->chain("path1")->at(2);
    game->rotateShooter(target->mX, target->mY);
    game->shoot(target->mX, target->mY);
    ASSERT_EQ(game->shotBalls->size(), 1u);
    // A second lift within the 0.1 s lock is refused; after it one is taken.
    runFor(0.05f);
    game->shoot(target->mX, target->mY);
    // Four chain balls and one shot make 5, whether the shot is still flying or has already slid
    // in. A second accepted shot would make 6.
    EXPECT_EQ(game->shotBalls->size() + game->chain("path1")->size(), 5u);
    framesUntil([&] { return game->chain("path1")->size() <= 2; }, 300);
    EXPECT_EQ(game->chain("path1")->size(), 2u);
    EXPECT_EQ(game->score, 0);  // the jump score is still flying
    framesUntil([&] { return game->score > 0; }, 400);
    // Three balls pay 20 each.
    EXPECT_EQ(game->score, 60);
    runFor(0.6f);
    EXPECT_EQ(game->getFrameLayer()->getLbScore()->getString(), "60");
    // The refused lift must not be counted as a shot, while the shot ball itself counts among the
    // three cleared.
    EXPECT_EQ(game->getStatisticsData()->shootBubbleCount, 1);
    EXPECT_EQ(game->getStatisticsData()->clearBubbleCount, 3);
}
