// Chain motion and shooting with the arcade numbers.
#include "ArcadeSupport.h"

#include "labels/Label.h"

using namespace fennel2d;

// The driver is called once by hand with no frames run, so each row shows a single step. A step
// carries the chain one point on, 47 to 48. A new ball goes in at 24 before that step and
// therefore reads 25, but the first ball of an empty chain stays at 24.
TEST_F(ArcadeTest, DriverFeedsAtFortyEightAndEntersAtTwentyFour) {
    struct Case {
        std::vector<ArcadeBallSpec> chain;
        int score;
        bool exitClosed;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {{{47, 2}}, 0, false, {48}},        // tail short of 48: no new ball
        {{{48, 2}}, 0, false, {25, 49}},    // at 48 a ball enters at 24
        {{{48, 2}}, 3000, false, {49}},     // target reached: held
        {{{48, 2}}, 0, true, {49}},         // exit closed: held
        {{}, 0, false, {24}},               // an empty chain gets its first ball
    };
    startStill(901);
    for (size_t i = 0; i < cases.size(); ++i) {
        setChain("path1", cases[i].chain);
        // Score and exit flag are set for every row, because the same layer serves them all and
        // would keep the values of the row before.
        layer->score = cases[i].score;
        layer->isExitClosed = cases[i].exitClosed;
        layer->ballRollDriverPathOne(0);
        EXPECT_EQ(indices("path1"), cases[i].after) << "case " << i;
    }
}

// The two limits lie apart on purpose of the rule: between 8 and 14 balls the mode stays as it
// was. Eight balls do not start it, and 14 do not end it once it runs, so a chain growing and
// shrinking around one number does not flip the speed back and forth.
TEST_F(ArcadeTest, FastModeStartsAtSevenBallsAndEndsAtFifteen) {
    startStill(901);
    layer->isRollIn = false;
    // Builds n touching balls, 24 points apart, in alternating colours 2 and 5, so that no two
    // neighbours match.
    auto chainOf = [](int n) {
        std::vector<ArcadeBallSpec> s;
        for (int i = 0; i < n; ++i) s.push_back({30 + 24 * i, 2 + 3 * (i % 2)});
        return s;
    };
    setChain("path1", chainOf(8));
    layer->checkStar(0);
    EXPECT_FALSE(layer->m_isFastMode);
    setChain("path1", chainOf(7));
    // The log is emptied so that the speed entry found below can only come from the check that
    // switches the mode on.
    m_log.clear();
    layer->checkStar(0);
    EXPECT_TRUE(layer->m_isFastMode);
    EXPECT_TRUE(m_log.contains("speed:0.011111"));
    setChain("path1", chainOf(14));
    layer->checkStar(0);
    EXPECT_TRUE(layer->m_isFastMode);
    setChain("path1", chainOf(15));
    layer->checkStar(0);
    EXPECT_FALSE(layer->m_isFastMode);
}

// Index 16 is the lowest a recoiling ball may keep. From 24, going back 8 gives 16 and both balls
// stay; going back 9 gives 15, so the tail is taken out and only the other ball is left, at 48 - 9
// = 39.
TEST_F(ArcadeTest, RecoilRemovesABallCarriedToFifteenOrBelow) {
    struct Case {
        int n;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {{-8, {16, 40}}, {-9, {39}}};
    startStill(901);
    for (const Case& c : cases) {
        setChain("path1", {{24, 2}, {48, 2}});
        layer->findNeedBackBall("path1", 2, c.n);
        EXPECT_EQ(indices("path1"), c.after) << c.n;
    }
}

TEST_F(ArcadeTest, RecoilStepsEveryFiftiethOfASecond) {
    start(901);
    framesUntil([&] { return !layer->getIsRollIn(); });
    // With the roll driver and the attraction off, only the recoil moves the chain. The driver's
    // own forward steps would otherwise spoil the exact indices checked at the end.
    layer->unschedule(schedule_selector(MarblePlayCore::ballRollDriverPathOne));
    layer->unschedule(schedule_selector(MarblePlayCore::attractPath));
    setChain("path1", {{100, 2}, {124, 5}, {200, 2}, {224, 5}});
    // The gap index names the first ball in front of the gap, so balls 0 and 1 recoil, from 100
    // and 124 to 60 and 84, while 200 and 224 stay where they are.
    layer->gapIndexByPath["path1"] = 2;
    layer->backStepCounter = 40;
    // 40 points in 12 steps of 0.02 s: about 14 or 15 frames at 60 a second.
    const int n = framesUntil([&] { return layer->backStepCounter <= 0; }, 100);
    EXPECT_GE(n, 14);
    EXPECT_LE(n, 15);
    // The group behind the gap goes back 40 points.
    EXPECT_EQ(indices("path1"), std::vector<int>({60, 84, 200, 224}));
}

// Two locks follow a shot. The reload ends first and makes the next ball the current one; the
// shooting lock lasts longer, so for a while a loaded shooter still refuses to fire.
TEST_F(ArcadeTest, ShotCycleLocksTheShooterForThreeTenths) {
    start(901);
    framesUntil([&] { return !layer->getIsRollIn(); });
    layer->unscheduleAllCallbacks();  // keep the chain still; actions still run
    // Removing all callbacks also stopped the flight of shots, so that one is put back, run every
    // frame.
    layer->schedule(schedule_selector(MarblePlayCore::shootBall), 0);
    const int before = layer->getStatisticsData()->shootBubbleCount;
    Ball* next = layer->nextBall;
    layer->shoot(320, 1100);
    EXPECT_EQ(layer->currentBall, nullptr);
    EXPECT_TRUE(layer->m_isReloading);
    layer->swapBall();  // refused: no current ball
    EXPECT_EQ(layer->nextBall, next);
    frames(7);  // 0.117 s
    EXPECT_FALSE(layer->m_isReloading);
    EXPECT_EQ(layer->currentBall, next);
    EXPECT_TRUE(layer->m_isShooting);
    frames(8);  // 0.25 s after the shot
    // Loaded but still locked: this shot is refused, and the count stays at the one from the first
    // shot.
    layer->shoot(320, 1100);
    EXPECT_EQ(layer->getStatisticsData()->shootBubbleCount, before + 1);
    frames(4);  // 0.317 s
    EXPECT_FALSE(layer->m_isShooting);
    layer->shoot(320, 1100);
    EXPECT_EQ(layer->getStatisticsData()->shootBubbleCount, before + 2);
}

// The hit test and the swap are called directly. The swap only exchanges the two balls, and at the
// same x a point at y = 1100 is no longer on the shooter.
TEST_F(ArcadeTest, LiftOnTheShooterSwapsAndElsewhereFires) {
    start(901);
    framesUntil([&] { return !layer->getIsRollIn(); });
    const Vec2 c = layer->shooterSprite->getPosition();
    Ball* current = layer->currentBall;
    Ball* next = layer->nextBall;
    ASSERT_TRUE(layer->isClickShooterBottom(int(c.x), int(c.y)));
    layer->swapBall();
    EXPECT_EQ(layer->currentBall, next);
    EXPECT_EQ(layer->nextBall, current);
    EXPECT_FALSE(layer->isClickShooterBottom(int(c.x), 1100));
}

TEST_F(ArcadeTest, MissedPlainShotEndsTheComboAndAMissedLaserDoesNot) {
    startStill(901);
    for (int type : {2, 8}) {
        layer->combCount = 3;
        // From y = 1130 straight up, the ball leaves the screen within the ten steps allowed
        // below.
        Ball* b = flyingBall(type, Vec2(320, 1130), float(M_PI / 2));
        layer->shotBalls->pushBack(b);
        // The flag is raised for both types. It does not save the combo of a plain miss, and
        // either ball puts it down again on leaving.
        layer->m_isLaserFlying = true;
        for (int i = 0; i < 10 && !layer->shotBalls->empty(); ++i) layer->shootBall(1.0f / 60);
        EXPECT_TRUE(layer->shotBalls->empty()) << type;
        EXPECT_EQ(layer->combCount, type == 8 ? 3 : 0) << type;
        EXPECT_FALSE(layer->m_isLaserFlying) << type;
        EXPECT_EQ(b->getParent(), nullptr) << type;
    }
}

TEST_F(ArcadeTest, FlyingLaserDestroysOneBallAFrameAndClosesAMatchingGap) {
    startStill(901);
    // Colours 2 | 5 5 5 | 2 across the flight line x = 320 on the track y = 800.
    Path* track = layer->path("path1");
    // Finds the first track point at or beyond x = 320, so that the middle ball of the five lies
    // on the laser's way.
    int mid = 0;
    while (track->get(mid)->position.x < 320) ++mid;
    setChain("path1", {{mid - 48, 2}, {mid - 24, 5}, {mid, 5}, {mid + 24, 5}, {mid + 48, 2}});
    const int scoreBefore = layer->score;
    Ball* laser = flyingBall(8, Vec2(320, 700), float(M_PI / 2));
    laser->setVisible(false);
    layer->shotBalls->pushBack(laser);
    std::vector<int> counts;
    // Each call stands for one frame, and the count is noted after it, which lets the loop below
    // compare neighbouring frames. The limit of 300 ends the loop if the ball never leaves.
    for (int i = 0; i < 300 && !layer->shotBalls->empty(); ++i) {
        layer->shootBall(1.0f / 60);
        counts.push_back(layer->chain("path1")->count());
    }
    ASSERT_TRUE(layer->shotBalls->empty());
    // Never more than one ball a frame.
    for (size_t i = 1; i < counts.size(); ++i) EXPECT_GE(counts[i], counts[i - 1] - 1);
    EXPECT_EQ(types("path1"), std::vector<int>({2, 2}));
    EXPECT_EQ(layer->laserHits, 0);
    EXPECT_EQ(layer->laserHitRecord, nullptr);
    EXPECT_EQ(layer->score, scoreBefore);  // the flying laser scores nothing
    // With the three 5s gone, the two 2s face each other over the gap. The one in front, index 1,
    // must be waiting in the attraction list to be drawn back.
    ASSERT_NE(layer->attractedBalls["path1"], nullptr);
    EXPECT_TRUE(layer->attractedBalls["path1"]->contains(layer->chain("path1")->at(1)));
}

// Ball 1 has colour 5 between two 2s, so the check finds no run both times. Only the laser flag
// differs: raised, the combo stays 2; lowered, it falls to 0.
TEST_F(ArcadeTest, WhileTheLaserFliesAFailedMatchKeepsTheCombo) {
    startStill(901);
    setChain("path1", {{100, 2}, {124, 5}, {148, 2}});
    layer->combCount = 2;
    layer->m_isShotClearing = false;
    layer->m_isLaserFlying = true;
    layer->clearCheack("path1", 1, true);
    EXPECT_EQ(layer->combCount, 2);
    layer->m_isLaserFlying = false;
    layer->clearCheack("path1", 1, true);
    EXPECT_EQ(layer->combCount, 0);
}

TEST_F(ArcadeTest, ALaserShotKeepsItsBallFlyingBehindTheBeam) {
    startStill(901);
    layer->schedule(schedule_selector(MarblePlayCore::shootBall), 0);
    layer->setIsRollIn(false);
    std::vector<ArcadeBallSpec> group;
    for (int i = 0; i < 14; ++i) group.push_back({100 + 24 * i, 2 + 3 * (i % 2)});
    setChain("path1", group);
    // checkStar turns the pending flag into a laser as the current ball, so the flag must be set
    // before that call.
    layer->m_isLaserPending = true;
    layer->checkStar(0);
    ASSERT_EQ(layer->currentBall->type, BUBBLE_LASER);
    Ball* laser = layer->currentBall;
    const Vec2 c = layer->shooterSprite->getPosition();
    const int before = layer->chain("path1")->count();
    layer->shoot(c.x, c.y + 500);
    // The beam strikes inside shoot(), before a frame has run, so the drop in the count right
    // after the call is its hits alone. At 20 points each, two hits would make 40, and the hidden
    // ball adds nothing to that later.
    const int beamHits = before - layer->chain("path1")->count();
    EXPECT_TRUE(layer->m_isLaserShowing);
    ASSERT_EQ(layer->shotBalls->count(), 1);
    EXPECT_EQ(layer->shotBalls->at(0), laser);
    EXPECT_FALSE(laser->isVisible());
    EXPECT_EQ(layer->score, 20 * beamHits);
    framesUntil([&] { return layer->shotBalls->empty(); }, 600);
    EXPECT_TRUE(layer->shotBalls->empty());
    EXPECT_EQ(layer->laserHits, 0);
    EXPECT_EQ(layer->score, 20 * beamHits);  // what the flying ball destroys scores nothing
    EXPECT_LT(layer->chain("path1")->count(), before);
}

TEST_F(ArcadeTest, AShotSlidesIntoTheChainInAFifthOfASecond) {
    start(902);
    framesUntil([&] { return !layer->getIsRollIn(); });
    // Both drivers are stopped so that the chains hold still while the shot is in the air and
    // slides in.
    layer->stopSagaRollDriver("path1");
    layer->stopSagaRollDriver("path2");
    setChain("path2", {{30, 3}});
    setChain("path1", {{150, 2}, {174, 5}, {260, 4}, {284, 6}});
    layer->currentBall->type = BUBBLE_G;
    Ball* target = layer->chain("path1")->at(1);
    // Aims 24 to the right of the ball at 174, where the 86 points up to the ball at 260 leave
    // room for one more.
    layer->shoot(target->mX + 24, target->mY);
    Ball* shot = layer->shotBalls->at(0);
    // The shot leaves the flying list when it hits but joins the chain only at the end of its
    // slide, so the two waits split flight from slide. 0.2 s is 12 frames, with one allowed either
    // way; 0.16 s would take about 10.
    framesUntil([&] { return layer->shotBalls->empty(); }, 120);
    const int slid = framesUntil([&] { return layer->chain("path1")->contains(shot); }, 60);
    EXPECT_GE(slid, 11);  // 0.2 s at 60 frames a second, not 0.16 s
    EXPECT_LE(slid, 13);
    EXPECT_EQ(layer->chain("path1")->count(), 5);
}
