// Roll-in, roll drivers, push, fast mode, exits, loss and roll-out.
#include "PlaySupport.h"

#include "sprites/Sprite.h"

using namespace fennel2d;

// Checks how the balls of a track move, from roll-in through the drivers to loss or win. A chain
// is ordered from the tail, its first ball, to the head, its last, and touching balls are 24 path
// points apart. Some tests let the scheduler run and count frames; others place a chain with
// setChain and call a tick by hand, so one step can be checked to the exact point. The roll-in
// hands over to the roll driver, whose push moves the chain and closes the exit once the head gets
// too near the end.
TEST_F(PlayTest, SetUpPlacesOneBallPerTrackAndTheShooterBalls) {
    start(901);
    ASSERT_TRUE(layer->isPlayable());
    EXPECT_EQ(layer->path("path1")->getPointCount(), 489);
    // 489 / 48 is 10 in whole numbers and nine tenths of that is 9, the number of balls at which
    // the roll-in ends.
    EXPECT_EQ(layer->rollInLength, 9);  // int(int(489 / 48) * 0.9)
    EXPECT_EQ(indices("path1"), std::vector<int>({0}));
    EXPECT_EQ(layer->chain("path2"), nullptr);
    const Vec2 c = layer->shooterSprite->getPosition();
    EXPECT_FLOAT_EQ(layer->currentBall->getPositionY(), c.y + 48);
    EXPECT_FLOAT_EQ(layer->nextBall->getPositionY(), c.y - 31);
    EXPECT_FLOAT_EQ(layer->nextBall->getScale(), 0.55f);
    EXPECT_FLOAT_EQ(layer->currentBall->getScale(), 1.0f);
    EXPECT_TRUE(layer->getIsRollIn());
}

TEST_F(PlayTest, LevelWithoutAPlayableTrackIsRefused) {
    start(903);
    EXPECT_FALSE(layer->isPlayable());
    EXPECT_TRUE(m_log.containsSubstring("cannot be played"));
    frames(30);
    // The layer exists even for a refused level, so a shot must be ignored and not merely have
    // nothing to hit.
    layer->shoot(300, 900);
    EXPECT_TRUE(layer->shotBalls->empty());
}

TEST_F(PlayTest, RollInAddsABallEveryThirdFrameThenStartsTheDriver) {
    start(901);
    std::vector<int> growFrames;
    int endFrame = -1;
    // Starts at 1 because set-up has already placed a ball; eight growths then make the nine of
    // the roll-in.
    size_t last = 1;
    for (int f = 1; f <= 60 && endFrame < 0; ++f) {
        frames(1);
        if (layer->chain("path1")->size() != last) {
            last = layer->chain("path1")->size();
            growFrames.push_back(f);
        }
        if (!layer->getIsRollIn()) endFrame = f;
    }
    ASSERT_EQ(growFrames.size(), 8u);
    for (size_t i = 1; i < growFrames.size(); ++i) EXPECT_EQ(growFrames[i] - growFrames[i - 1], 3);
    EXPECT_EQ(endFrame, growFrames.back() + 1);
    // The driver's first tick pushes the closed group by one point.
    EXPECT_EQ(indices("path1"), std::vector<int>({1, 25, 49, 73, 97, 121, 145, 169, 193}));
    // The roll-in takes itself off the schedule and puts the driver on; with both running, the
    // chain would be fed twice.
    EXPECT_TRUE(layer->isScheduled(schedule_selector(MarblePlayCore::ballRollDriverPathOne)));
    EXPECT_FALSE(layer->isScheduled(schedule_selector(MarblePlayCore::ballRollIn)));
}

TEST_F(PlayTest, DriverTickFeedsAndPushes) {
    struct Case {
        std::vector<BallSpec> chain;
        int score;
        std::vector<int> after;
    };
    // In the second case the new ball enters at 0 and the push then moves both, giving 1 and 25.
    // In the last the tail goes to 11 and forces the next ball from 30 to 11 + 24 = 35, while the
    // ball at 90 is clear of 35 + 24 = 59 and stays.
    const std::vector<Case> cases = {
        {{{23, 2}}, 0, {24}},                       // tail below the spacing: no new ball
        {{{24, 2}}, 0, {1, 25}},                    // tail at the spacing: a ball enters at 0
        {{{24, 2}}, 3000, {25}},                    // target reached: nothing enters
        {{{10, 2}, {30, 2}, {90, 5}}, 3000, {11, 35, 90}},  // the push closes the group
    };
    startStill(901);
    for (const Case& c : cases) {
        setChain("path1", c.chain);
        layer->score = c.score;
        layer->ballRollDriverPathOne(0);
        EXPECT_EQ(indices("path1"), c.after);
    }
}

TEST_F(PlayTest, PushStopsTheAnimationOfTheDetachedGroupAndDetectsTheExitOnce) {
    startStill(901);
    setChain("path1", {{10, 2}, {30, 2}, {90, 5}});
    // The animation is started by hand on the detached ball, so that the push has something to
    // stop.
    layer->startBallRotateAnimation(layer->chain("path1")->at(2));
    layer->pushBallFromPath("path1", 0, 1);
    EXPECT_EQ(layer->chain("path1")->at(2)->getNumberOfRunningActions(), 0u);
    EXPECT_GT(layer->chain("path1")->at(0)->getNumberOfRunningActions(), 0u);

    // 489 points: the loss starts when the head reaches 489 - 24 - 1 = 464.
    setChain("path1", {{462, 2}});
    // The first push takes the head to 463 and changes nothing; the second reaches 464 and starts
    // the loss.
    layer->pushBallFromPath("path1", 0, 1);
    EXPECT_FALSE(layer->getIsExitClosed());
    layer->pushBallFromPath("path1", 0, 1);
    EXPECT_TRUE(layer->getIsExitClosed());
    EXPECT_TRUE(layer->m_isRollOut);
    EXPECT_TRUE(layer->isScheduled(schedule_selector(MarblePlayCore::PathOneRollOut)));
    // Taken off by hand, so that a third push scheduling the roll-out again would be seen.
    layer->unschedule(schedule_selector(MarblePlayCore::PathOneRollOut));
    layer->pushBallFromPath("path1", 0, 1);
    EXPECT_FALSE(layer->isScheduled(schedule_selector(MarblePlayCore::PathOneRollOut)));
}

TEST_F(PlayTest, WinIsFoundByTheFirstDriverTickOnEmptyChains) {
    startStill(901);
    // Scheduled here so that the win can be seen to take it off.
    layer->schedule(schedule_selector(MarblePlayCore::checkStar), 0);
    setChain("path1", {});
    // One point under the target an empty chain is no win: the driver feeds a new ball instead.
    // Both conditions are needed.
    layer->score = 2999;
    layer->ballRollDriverPathOne(0);
    EXPECT_FALSE(layer->m_isLevelCleared);
    EXPECT_EQ(layer->chain("path1")->size(), 1u);  // below the target a ball enters
    setChain("path1", {});
    layer->score = 3000;
    layer->ballRollDriverPathOne(0);
    EXPECT_TRUE(layer->m_isLevelCleared);
    EXPECT_FALSE(layer->isScheduled(schedule_selector(MarblePlayCore::checkStar)));
}

TEST_F(PlayTest, FastModeOnOneTrackFollowsTheChainLength) {
    startStill(901);
    layer->setIsRollIn(false);
    std::vector<BallSpec> eight;
    for (int i = 0; i < 8; ++i) eight.push_back({30 + 24 * i, 2});
    setChain("path1", eight);
    layer->checkStar(0);
    EXPECT_TRUE(layer->m_isFastMode);
    EXPECT_TRUE(layer->isScheduled(schedule_selector(MarblePlayCore::ballRollDriverPathOne)));
    // Eighteen balls reach 30 + 24 * 17 = 438, still short of the 464 that would start the loss.
    std::vector<BallSpec> many;
    for (int i = 0; i < 18; ++i) many.push_back({30 + 24 * i, 2});
    setChain("path1", many);
    layer->checkStar(0);
    EXPECT_FALSE(layer->m_isFastMode);

    // Nine balls are tried from normal speed: eight switch fast mode on, nine do not.
    std::vector<BallSpec> nine(eight);
    nine.push_back({30 + 24 * 8, 2});
    setChain("path1", nine);
    layer->checkStar(0);
    EXPECT_FALSE(layer->m_isFastMode);
}

TEST_F(PlayTest, FastModeTicksNinetyTimesASecond) {
    startStill(901);
    layer->setIsRollIn(false);
    // A closed group: every tick moves the head one point.
    setChain("path1", {{1, 2}, {25, 2}});
    layer->schedule(schedule_selector(MarblePlayCore::checkStar), 0);
    framesUntil([&] { return layer->m_isFastMode; }, 5);
    ASSERT_TRUE(layer->m_isFastMode);
    frames(1);  // the new interval's clock starts
    // Balls that enter join at the tail, so back() remains the same ball throughout the
    // measurement.
    const int before = layer->chain("path1")->back()->pathPosition;
    frames(60);
    // One second at 1/90 s per point, give or take the frame the clock starts.
    EXPECT_NEAR(layer->chain("path1")->back()->pathPosition - before, 90, 1);
}

TEST_F(PlayTest, ExitMouthOpensWithinEightBallsOfTheEnd) {
    startStill(901);
    layer->setIsRollIn(false);
    // Eight balls of 24 points are 192. With 489 points the mouth is shut for a head at 297, opens
    // at 298, and shuts again when the head is back at 297.
    const int length = layer->path("path1")->getPointCount();
    setChain("path1", {{length - 192, 2}});
    layer->runMapExitAnimation(0);
    EXPECT_FALSE(layer->m_isExitOneOpen);
    setChain("path1", {{length - 191, 2}});
    layer->runMapExitAnimation(0);
    EXPECT_TRUE(layer->m_isExitOneOpen);
    setChain("path1", {{length - 192, 2}});
    layer->runMapExitAnimation(0);
    EXPECT_FALSE(layer->m_isExitOneOpen);
}

TEST_F(PlayTest, RollOutRunsBothTracksOffAndThenLosesTheGame) {
    start(902);
    framesUntil([&] { return !layer->getIsRollIn(); });
    ASSERT_FALSE(layer->getIsRollIn());
    // The exit closes at once, but the game counts as lost only when both tracks have run empty.
    layer->gameLoser();
    EXPECT_TRUE(layer->getIsExitClosed());
    frames(1);  // the roll-outs' clocks start
    const std::vector<int> one = indices("path1"), two = indices("path2");
    frames(1);
    const std::vector<int> oneAfter = indices("path1"), twoAfter = indices("path2");
    // Equal sizes mean no ball has left yet; otherwise the pairs compared below would not be the
    // same balls.
    ASSERT_EQ(oneAfter.size(), one.size());
    // The tracks roll out at their own speeds, 16 points a frame on the first and 10 on the
    // second.
    for (size_t i = 0; i < one.size(); ++i) EXPECT_EQ(oneAfter[i] - one[i], 16);
    for (size_t i = 0; i < two.size(); ++i) EXPECT_EQ(twoAfter[i] - two[i], 10);
    EXPECT_FALSE(layer->m_isGameLost);
    framesUntil([&] { return layer->m_isGameLost; });
    EXPECT_TRUE(layer->m_isGameLost);
    EXPECT_EQ(layer->totalBalls(), 0);
    EXPECT_FALSE(layer->m_isLevelCleared);
}

TEST_F(PlayTest, TimeLimitLosesOnTheTickAfterTheLastSecond) {
    startStill(902);
    layer->registerGamePlayTiming();
    // Sixty seconds take about 3600 frames, so 4000 leaves some slack. The full 60 seconds are
    // still play time.
    framesUntil([&] { return layer->getPlayInfo()->getPlayTime() == 60; }, 4000);
    EXPECT_EQ(layer->getPlayInfo()->getPlayTime(), 60);
    EXPECT_FALSE(layer->getIsExitClosed());
    framesUntil([&] { return layer->getIsExitClosed(); }, 200);
    EXPECT_TRUE(layer->getIsExitClosed());
    EXPECT_EQ(layer->getPlayInfo()->getPlayTime(), 61);
    // The clock removes itself on the losing tick, so the count stops at 61.
    EXPECT_FALSE(layer->isScheduled(schedule_selector(MarblePlayCore::gameTiming)));
}

TEST_F(PlayTest, OverlaidBallsAreDrawnUnderTheOverlay) {
    startStill(902);
    setChain("path1", {{55, 3}});
    // Only the ball at 55 lies under the overlay, which covers 40 to 60 of this track, and it
    // drops from 21 to 19. The ball at 55 on the other track keeps 21.
    setChain("path2", {{30, 3}, {55, 3}, {61, 3}});
    layer->collision(0);
    EXPECT_EQ(layer->chain("path1")->at(0)->getLocalZOrder(), 21);
    EXPECT_EQ(layer->chain("path2")->at(0)->getLocalZOrder(), 21);
    EXPECT_EQ(layer->chain("path2")->at(1)->getLocalZOrder(), 19);
    EXPECT_EQ(layer->chain("path2")->at(2)->getLocalZOrder(), 21);
}

TEST_F(PlayTest, AShortSecondTrackStopsGrowingBeforeItsExit) {
    start(905);
    const int length = layer->path("path2")->getPointCount();
    ASSERT_LT(length, 9 * 24);  // too short for the nine balls of "path1"
    framesUntil([&] { return !layer->getIsRollIn(); }, 200);
    EXPECT_FALSE(layer->getIsRollIn());
    EXPECT_EQ(layer->chain("path1")->size(), 9u);
    // The roll-in must stop feeding this track early, because a head at length - 24 - 1 would
    // start the loss before play begins.
    EXPECT_LT(layer->chain("path2")->back()->pathPosition, length - 24 - 1);
    EXPECT_FALSE(layer->getIsExitClosed());
    EXPECT_TRUE(layer->isScheduled(schedule_selector(MarblePlayCore::ballRollDriverPathTwo)));
}
