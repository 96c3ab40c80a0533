// Skills, map stars, the end of a game and the drawn track.
#include "PlaySupport.h"

#include "draw/DrawNode.h"
#include "labels/Label.h"
#include "play/AdventureSceneBridge.h"
#include "sprites/Sprite.h"

using namespace fennel2d;

namespace {
// Each track has its own driver callback, so asking whether a selector is scheduled tells whether
// that track is moving.
const SEL_SCHEDULE DRIVER_ONE = schedule_selector(MarblePlayCore::ballRollDriverPathOne);
const SEL_SCHEDULE DRIVER_TWO = schedule_selector(MarblePlayCore::ballRollDriverPathTwo);

// Neighbours are 24 points apart, so the group has no gaps: from 1 with 10 balls it runs 1, 25,
// ... 217.
std::vector<BallSpec> closedGroup(int from, int count, int type) {
    std::vector<BallSpec> out;
    for (int i = 0; i < count; ++i) out.push_back({from + 24 * i, type});
    return out;
}
}  // namespace

TEST_F(PlayTest, StopSkillHoldsOnlyItsTrackForSixSeconds) {
    start(902);
    framesUntil([&] { return !layer->getIsRollIn(); });
    // The third value gives a ball its skill, which takes effect when its run clears. The four at
    // 300 is outside the run and keeps the track from being empty.
    setChain("path2", {{100, 3, SKILL_STOP}, {124, 3}, {148, 3}, {300, 4}});
    layer->clearCheack("path2", 0, true);
    EXPECT_TRUE(layer->m_isStopSkill);
    EXPECT_FALSE(layer->isScheduled(DRIVER_TWO));
    EXPECT_TRUE(layer->isScheduled(DRIVER_ONE));
    const std::vector<int> held = indices("path2");
    frames(300);
    EXPECT_EQ(indices("path2"), held);
    // The result is the number of frames run; with the 300 already passed it comes to about 360,
    // six seconds at 60 frames a second.
    const int n = framesUntil([&] { return layer->isScheduled(DRIVER_TWO); }, 500);
    EXPECT_NEAR(300 + n, 360, 2);
    EXPECT_FALSE(layer->m_isStopSkill);
    // The restart runs one tick at once: a ball enters behind the lone one.
    ASSERT_EQ(layer->chain("path2")->size(), 2u);
    // The front of a chain is its tail, nearest the track start, and the back is its head. The new
    // ball enters far behind 300, so it does not push the old one yet.
    EXPECT_LE(layer->chain("path2")->front()->pathPosition, 1);
    EXPECT_EQ(layer->chain("path2")->back()->pathPosition, 300);
}

TEST_F(PlayTest, SlowSkillDoublesTheDriverIntervalForSixSeconds) {
    start(902);
    framesUntil([&] { return !layer->getIsRollIn(); });
    // The slow ball clears at the head; the closed rest moves a point a tick.
    std::vector<BallSpec> chainSpec = closedGroup(1, 10, 2);
    // The last three balls become the run that carries the skill, at 169, 193 and 217. Once
    // cleared they leave seven twos from 1 to 145 without a gap, whose head shows the driver's
    // pace.
    chainSpec[7] = {1 + 24 * 7, 1, SKILL_SLOW};
    chainSpec[8] = {1 + 24 * 8, 1};
    chainSpec[9] = {1 + 24 * 9, 1};
    setChain("path1", chainSpec);
    layer->clearCheack("path1", 9, true);
    EXPECT_TRUE(layer->m_isSlowSkill);
    frames(2);
    int head = layer->chain("path1")->back()->pathPosition;
    frames(120);
    EXPECT_NEAR(layer->chain("path1")->back()->pathPosition - head, 25, 1);  // 2 s at 0.08 s a point
    framesUntil([&] { return !layer->m_isSlowSkill; }, 400);
    frames(2);
    head = layer->chain("path1")->back()->pathPosition;
    frames(120);
    // Back at the normal pace the same two seconds cover twice the distance, which is 0.04 s a
    // point.
    EXPECT_NEAR(layer->chain("path1")->back()->pathPosition - head, 50, 1);
}

TEST_F(PlayTest, BackSkillRollsTheHeadGroupBackTwoHundredPoints) {
    startStill(901);
    // The clear takes the balls at 100 to 148; the fives ahead then roll back by 200 each, from
    // 300, 324 and 348 to 100, 124 and 148.
    setChain("path1", {{100, 2, SKILL_BACK}, {124, 2}, {148, 2}, {300, 5}, {324, 5}, {348, 5}});
    layer->clearCheack("path1", 0, true);
    EXPECT_TRUE(layer->m_isBackSkill);
    // The skill schedules its own callback, so it runs even though startStill() stopped all the
    // others.
    EXPECT_TRUE(layer->isScheduled(schedule_selector(MarblePlayCore::backSkillPathOne)));
    frames(100);
    // The track's roll step is 0 while the group moves back and returns to 1 when the skill ends,
    // so the driver's step depends on the skill finishing.
    EXPECT_EQ(layer->rollStepByPath["path1"], 0);
    framesUntil([&] { return !layer->m_isBackSkill; }, 300);
    EXPECT_EQ(indices("path1"), std::vector<int>({100, 124, 148}));
    EXPECT_EQ(layer->rollStepByPath["path1"], 1);
    EXPECT_EQ(layer->backSkillStepsOne, 200);
    EXPECT_FALSE(layer->isScheduled(schedule_selector(MarblePlayCore::backSkillPathOne)));
}

TEST_F(PlayTest, BombClearsFiftyPointsAheadAndAHundredBehind) {
    startStill(901);
    // The run is 228, 252 and 276. The blast also takes 200, 300, 324 and 350, whatever their
    // colour, while 150 and 374 lie just outside its reach.
    setChain("path1", {{150, 4}, {200, 5}, {228, 1, SKILL_BOMB}, {252, 1}, {276, 1},
                       {300, 2}, {324, 3}, {350, 2}, {374, 3}});
    layer->clearCheack("path1", 3, true);
    EXPECT_EQ(indices("path1"), std::vector<int>({150, 374}));
    // The run and the blast count as two clears for the combo.
    EXPECT_EQ(layer->combCount, 2);
    EXPECT_EQ(layer->linkCount, 1);  // the blast is no link
    EXPECT_FALSE(layer->m_isBombClear);
    frames(400);
    // 60 for the run of three, then 160 for the four balls of the blast, the same as a run of
    // four.
    EXPECT_EQ(layer->score, 60 + 160);
}

TEST_F(PlayTest, ArrowClearsTheStruckBallAloneAndEndsEveryFlight) {
    startStill(901);
    setChain("path1", {{100, 2}, {124, 5}, {148, 2}, {300, 4}});
    Ball* struck = layer->chain("path1")->at(1);
    // Placed 20 below the struck ball and heading straight up (1.57 is about a quarter turn), so a
    // single flight step makes the hit.
    Ball* arrow = flyingBall(BUBBLE_ARROW, Vec2(struck->mX, struck->mY - 20), 1.57f);
    // A plain shot far from the chain: it hits nothing, yet it is removed together with the arrow.
    Ball* other = flyingBall(3, Vec2(320, 200), 1.57f);
    layer->shotBalls->pushBack(arrow);
    layer->shotBalls->pushBack(other);
    layer->shootBall(1.0f / 60);
    EXPECT_EQ(indices("path1"), std::vector<int>({100, 148, 300}));
    EXPECT_TRUE(layer->shotBalls->empty());
    EXPECT_EQ(arrow->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), nullptr);
    // The colours either side of the hole now pull together.
    ASSERT_EQ(layer->attractedBalls["path1"]->size(), 1u);
    frames(400);
    // The single ball brings 40. The two twos beside the hole add nothing, since a pair is too
    // short to clear.
    EXPECT_EQ(layer->score, 40);
}

TEST_F(PlayTest, ArrowModeCountsThreeShots) {
    start(902);
    framesUntil([&] { return !layer->getIsRollIn(); });
    layer->stopSagaRollDriver("path1");
    layer->stopSagaRollDriver("path2");
    // Setting the flag is only the request; the next frame turns both shooter balls into arrows,
    // hence the one frame before the check.
    layer->m_isArrowMode = true;
    frames(1);
    ASSERT_EQ(layer->currentBall->type, BUBBLE_ARROW);
    EXPECT_EQ(layer->nextBall->type, BUBBLE_ARROW);
    layer->swapBall();
    EXPECT_FALSE(layer->m_isSwapping);  // no swap in arrow mode
    const Vec2 c = layer->shooterSprite->getPosition();
    std::vector<int> left;
    for (int i = 0; i < 3; ++i) {
        layer->shoot(c.x, c.y - 100);
        // The count drops within shoot() itself, so it is read before any frame runs. The eight
        // frames after it let the pause between shots run out.
        left.push_back(layer->arrowShotsLeft);
        frames(8);
    }
    EXPECT_EQ(left, std::vector<int>({2, 1, 0}));
    EXPECT_FALSE(layer->m_isArrowMode);
}

TEST_F(PlayTest, LaserBeamDestroysWhatItCrossesForTwentyPointsEach) {
    startStill(901);
    // startStill() runs just one frame, so the layer still counts as rolling in, and a shot would
    // be refused.
    layer->setIsRollIn(false);
    setChain("path1", closedGroup(150, 12, 2));
    layer->m_isLaserPending = true;
    // This per-frame check, called by hand, is what puts the laser ball into the shooter once one
    // is pending.
    layer->checkStar(0);
    ASSERT_EQ(layer->currentBall->type, BUBBLE_LASER);
    // A swap would hand the laser ball back and cancel the request.
    const Vec2 c = layer->shooterSprite->getPosition();
    const size_t before = layer->chain("path1")->size();
    layer->shoot(c.x, c.y + 500);
    // How many balls the beam crosses depends on the shape of the track, so the number is taken
    // from the chain and the score is checked against it. No frame has run, so these points are
    // added at once, not by a flying pop-up.
    const int hits = static_cast<int>(before - layer->chain("path1")->size());
    EXPECT_GE(hits, 1);
    EXPECT_EQ(layer->score, 20 * hits);
    EXPECT_TRUE(layer->m_isLaserShowing);
    EXPECT_TRUE(layer->shotBalls->empty());
    EXPECT_FALSE(layer->m_isLaserPending);
    // While the beam is shown the shooter keeps its aim, and this new target must not turn it.
    const float aim = layer->shooterSprite->getRotation();
    layer->rotateShooter(c.x + 300, c.y);
    EXPECT_EQ(layer->shooterSprite->getRotation(), aim);
    framesUntil([&] { return !layer->m_isLaserShowing; }, 600);
    EXPECT_FALSE(layer->m_isLaserShowing);
}

TEST_F(PlayTest, SwapCancelsAPendingLaser) {
    start(902);
    framesUntil([&] { return !layer->getIsRollIn(); });
    layer->m_isLaserPending = true;
    frames(1);
    ASSERT_EQ(layer->currentBall->type, BUBBLE_LASER);
    layer->swapBall();
    // The request is dropped as soon as the swap starts, but the laser ball itself stays as the
    // waiting ball. Were the request kept, the next per-frame check could load a laser again.
    EXPECT_FALSE(layer->m_isLaserPending);
    frames(10);
    EXPECT_EQ(layer->nextBall->type, BUBBLE_LASER);
    EXPECT_NE(layer->currentBall->type, BUBBLE_LASER);
}

TEST_F(PlayTest, ShooterBallsTakeTheChainColoursAndReplaceAMissingOne) {
    startStill(902);
    layer->setIsRollIn(false);
    setChain("path1", {{100, 2}, {200, 5}});
    setChain("path2", {{100, 5}});
    std::set<int> drawn;
    // Draws take the colours present on any track, here 2 and 5. The set folds repeats together,
    // so a colour from outside the chains would show as an extra entry; forty draws give both
    // colours ample chance to appear.
    for (int i = 0; i < 40; ++i) drawn.insert(layer->randomBall(0, 0)->type);
    EXPECT_EQ(drawn, std::set<int>({2, 5}));
    // A colour that no chain holds. The next checks must replace it, or the player would be left
    // with a ball that matches nothing.
    layer->currentBall->type = BUBBLE_G;
    layer->checkStar(0);
    layer->shootBall(0);
    EXPECT_TRUE(layer->currentBall->type == 2 || layer->currentBall->type == 5);
}

TEST_F(PlayTest, MapStarsFollowTheBarAndAreCollectedOrBreak) {
    startStill(901);
    AdventureSceneBridge* bridge = AdventureSceneBridge::sharedInstance();
    setChain("path1", {{100, 2}});
    // 750 of 3000 is exactly a quarter and places no star; 751 does, so the bar has to be past the
    // mark, not on it.
    layer->score = 750;
    bridge->updateFrameLayer(Vec2(), 750, 3000);  // exactly 25 %
    layer->setIsRollIn(false);
    layer->checkStar(0);
    EXPECT_EQ(layer->starOne, nullptr);
    layer->score = 751;
    bridge->updateFrameLayer(Vec2(), 751, 3000);
    // The bar is now past the mark, so the roll-in alone holds the star back here.
    layer->setIsRollIn(true);
    layer->checkStar(0);
    EXPECT_EQ(layer->starOne, nullptr);  // never during the roll-in
    layer->setIsRollIn(false);
    layer->checkStar(0);
    ASSERT_NE(layer->starOne, nullptr);
    EXPECT_EQ(layer->starTwo, nullptr);
    EXPECT_EQ(layer->starPoints.size(), 2u);

    // Not collectable while it flies in.
    Sprite* star = layer->starOne;
    // The star is still flying after 10 frames and has landed after 50.
    frames(10);
    EXPECT_FALSE(layer->m_isStarOneLanded);
    frames(40);
    EXPECT_TRUE(layer->m_isStarOneLanded);
    // The shot is put right on the star and the flight step has zero length, so the hit is tested
    // where the ball stands. The star uses the shot up.
    Ball* shot = flyingBall(2, star->getPosition(), 1.57f);
    layer->shotBalls->pushBack(shot);
    layer->shootBall(0);
    EXPECT_EQ(layer->getStars(), 1);
    EXPECT_TRUE(layer->getCollectStarMap().at(1));
    EXPECT_TRUE(layer->shotBalls->empty());
    EXPECT_EQ(shot->getParent(), nullptr);

    // 20 % to 60 % in one frame would place two; here star 2 waits ten seconds and breaks.
    layer->score = 1800;
    bridge->updateFrameLayer(Vec2(), 1800, 3000);
    layer->checkStar(0);
    ASSERT_NE(layer->starTwo, nullptr);
    EXPECT_EQ(layer->starThree, nullptr);
    // The wait is measured on the test clock, which is moved by hand: after nine seconds the star
    // is still there, at ten it breaks.
    m_now += 9;
    layer->shootBall(0);
    EXPECT_NE(layer->starTwo, nullptr);
    m_now += 1;
    layer->shootBall(0);
    EXPECT_EQ(layer->starTwo, nullptr);
    EXPECT_FALSE(layer->getCollectStarMap().at(2));
    EXPECT_EQ(layer->getStars(), 1);
    // These frames let the broken star's slot disappear. The slot of the collected star stays.
    frames(80);
    EXPECT_EQ(layer->starSlotTwo, nullptr);
    EXPECT_NE(layer->starSlotOne, nullptr);
    layer->checkStar(0);
    EXPECT_EQ(layer->starTwo, nullptr);  // a used star never comes back
}

TEST_F(PlayTest, WinDuringABackSkillCountsTheWholeTrack) {
    startStill(901);
    setChain("path1", {});
    layer->score = 3000;
    layer->m_isBackSkill = true;
    // The index left by the last clear is discarded: a win in the middle of a back skill sets it
    // to 0, so the rest becomes 489 - 0.
    layer->lastClearIndexOne = 300;
    layer->checkStar(0);
    EXPECT_TRUE(layer->m_isLevelCleared);
    EXPECT_EQ(layer->lastClearIndexOne, 0);
    EXPECT_EQ(layer->restLengthOne, 489);
}

// The last chain balls go while a shot is still flying or sliding in: the
// level is won once that shot is gone, and the shot lands nowhere after it.
TEST_F(PlayTest, NoWinWhileAShotIsUnderwayAndNothingLandsAfterIt) {
    struct Case {
        const char* name;
        bool sliding;   // else still flying, far from the chain
        bool bySkill;   // the per-frame check of a running stop skill, else the driver
    } cases[] = {
        {"flying, driver", false, false},
        {"flying, stop skill", false, true},
        {"sliding in, driver", true, false},
        {"sliding in, stop skill", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startStill(901);
        setChain("path1", {{100, 2}, {124, 2}, {148, 2}});
        layer->score = layer->levelScore;
        layer->m_isStopSkill = c.bySkill;
        // Two callers can declare the win: the driver normally, and the per-frame check while a
        // stop skill holds the driver. Both must wait for the shot.
        auto check = [&] {
            if (c.bySkill)
                layer->checkStar(0);
            else
                layer->ballRollDriverPathOne(0);
        };
        Ball* struck = layer->chain("path1")->at(1);
        // The sliding shot starts 20 below the struck ball and hits on the first step; the other
        // starts far from the chain and stays in flight.
        Ball* shot = c.sliding ? flyingBall(3, Vec2(struck->mX, struck->mY - 20), 1.57f)
                               : flyingBall(3, Vec2(320, 1000), 1.57f);
        shot->retain();
        layer->shotBalls->pushBack(shot);
        layer->shootBall(1.0f / 60);
        // On striking, a shot leaves shotBalls while it is still on its way into the chain. An
        // empty list therefore does not mean that no shot is underway.
        ASSERT_EQ(layer->shotBalls->empty(), c.sliding);  // a struck shot is sliding in

        // Takes the three twos. The shot is a three and has not joined the chain, so the track is
        // empty while the shot still exists.
        layer->clearCheack("path1", 0, true);
        ASSERT_TRUE(layer->chain("path1")->empty());
        // With nothing left to hit, no further shot goes out.
        layer->shoot(320, 900);
        EXPECT_EQ(layer->shotBalls->size(), c.sliding ? 0u : 1u);
        check();
        EXPECT_FALSE(layer->m_isLevelCleared);
        // All callbacks are stopped, so the flight and the win check are stepped by hand after
        // each frame. A sliding shot needs no flight step, as its slide is an action that the
        // frames run.
        for (int n = 0; n < 600 && !layer->m_isLevelCleared; ++n) {
            frames(1);
            if (!c.sliding) layer->shootBall(1.0f / 60);
            check();
        }
        EXPECT_TRUE(layer->m_isLevelCleared);
        EXPECT_EQ(shot->getParent(), nullptr);
        frames(600);  // the last run's points fly to the HUD
        const int won = layer->score;
        // A shot landing late would put a ball back on the track or change the score during these
        // frames.
        frames(300);
        EXPECT_TRUE(layer->chain("path1")->empty());
        EXPECT_FALSE(layer->getIsExitClosed());
        EXPECT_EQ(layer->score, won);
        shot->release();
        // Each case needs a fresh Director and level. The closing SetUp() also leaves a live
        // fixture for the TearDown() that the test framework calls after the last case.
        TearDown();
        SetUp();
    }
}

// A shot struck the last chain ball and slides in, then ends without arriving:
// its hit ends with it, so the emptied level is still won and no shot is left
// on the screen.
TEST_F(PlayTest, AHitEndsWithItsShotWhicheverWayTheShotEnds) {
    // The three ways differ in what cuts the slide short: another shot's hit, its stopped action,
    // or its removal from the layer.
    enum class End { ArrowInSameFrame, SlideStopped, TakenOff };
    struct Case {
        const char* name;
        End end;
    } cases[] = {
        {"an arrow strikes in the same frame and clears every shot out", End::ArrowInSameFrame},
        {"its slide is stopped on the way", End::SlideStopped},
        {"it is taken off the screen", End::TakenOff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startStill(901);
        setChain("path1", {{200, 2}});
        layer->score = layer->levelScore;
        Ball* struck = layer->chain("path1")->at(0);
        Ball* shot = flyingBall(3, Vec2(struck->mX, struck->mY - 20), 1.57f);
        shot->retain();
        layer->shotBalls->pushBack(shot);
        // Pushed after the plain shot, so in the same pass that shot strikes first and the arrow
        // then clears all shots out. The arrow flies left (3.14 is about half a turn) from 20 to
        // the right of the struck ball.
        if (c.end == End::ArrowInSameFrame)
            layer->shotBalls->pushBack(flyingBall(BUBBLE_ARROW, Vec2(struck->mX + 20, struck->mY), 3.14f));
        layer->shootBall(1.0f / 60);
        ASSERT_TRUE(layer->shotBalls->empty());
        // Stopping the actions also drops whatever was to run at the end of the slide, so the shot
        // can never report its arrival.
        if (c.end == End::SlideStopped) shot->stopAllActions();
        if (c.end == End::TakenOff) shot->removeFromParentAndCleanup(true);
        // The arrow has already taken the struck ball in its own case; in the other two it is
        // removed by hand to empty the track.
        if (c.end != End::ArrowInSameFrame) layer->removeJumpBubble("path1", struck);
        ASSERT_TRUE(layer->chain("path1")->empty());

        // These steps must notice that the shot has ended without arriving; otherwise the win
        // would wait for it forever.
        for (int n = 0; n < 120 && !layer->m_isLevelCleared; ++n) {
            frames(1);
            layer->shootBall(1.0f / 60);
            layer->ballRollDriverPathOne(0);
        }
        EXPECT_TRUE(layer->m_isLevelCleared);
        EXPECT_FALSE(layer->isShotUnderway());
        EXPECT_EQ(shot->getParent(), nullptr);
        EXPECT_TRUE(layer->chain("path1")->empty());
        shot->release();
        TearDown();
        SetUp();
    }
}

TEST_F(PlayTest, RestBonusGivesAHundredForEveryFortyPointsToTheExit) {
    startStill(901);
    // Steps of 40 from 100 stay below 489 up to 460: (460 - 100) / 40 + 1 = 10 labels of 100
    // points each, 1000 in all.
    layer->lastClearIndexOne = 100;
    layer->restLengthOne = 489 - 100;
    layer->score = 3000;
    layer->showRestScore();
    int labels = 0;
    for (Node* n : layer->getChildren())
        if (auto* l = dynamic_cast<Label*>(n)) labels += l->getString() == "+100";
    EXPECT_EQ(labels, 10);  // 100, 140, ..., 460
    frames(200);
    EXPECT_EQ(layer->score, 3000 + 1000);
    // A second call adds nothing, so the bonus cannot be paid twice if the end of the game is
    // reached again.
    layer->showRestScore();  // once only
    frames(200);
    EXPECT_EQ(layer->score, 4000);
}

TEST_F(PlayTest, SingleMapImageDrawsBothTrackStrips) {
    startStill(904);
    EXPECT_TRUE(layer->m_isSingleImageMap);
    EXPECT_EQ(layer->mapIndex, 3);
    EXPECT_TRUE(m_log.contains("m_mapIndex:3 bgIndex:4"));
    Node* track = layer->getChildByName("track");
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->getLocalZOrder(), 2);
    int strips = 0;
    for (Node* n : track->getChildren())
        if (dynamic_cast<DrawNode*>(n)) ++strips;
    EXPECT_EQ(strips, 46);
}

TEST_F(PlayTest, TrackColoursByMapAndLine) {
    // Maps 1 to 5 each have a set of their own; numbers outside that range, such as 0 and 6, fall
    // back to set 3.
    const std::vector<std::pair<int, int>> sets = {{1, 5}, {2, 9}, {3, 4}, {4, 14}, {5, 2}, {0, 3}, {6, 3}};
    for (const auto& s : sets) EXPECT_EQ(MarblePlayCore::colourSetForMap(s.first), s.second) << s.first;

    // The four parts are read in the order red, green, blue, alpha, each as a fraction of 1.
    const Color4F c = MarblePlayCore::getColor4FByString("1,0.5,0,1");
    EXPECT_FLOAT_EQ(c.r, 1);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(c.b, 0);
    EXPECT_FLOAT_EQ(c.a, 1);

    PathBgParams* p = PathBgParams::create();
    p->setPathM("m");
    p->setPathR3("r3");
    p->setPathR10("r10");
    p->setPathL9("l9");
    p->setPathL10("l10");
    // A 2 before the number marks the second line of the same colour, so pathR23 takes the colour
    // of pathR3. The 11 lines share the colour of the 10 lines on their side: pathR211 gives r10
    // and pathL211 gives l10. A name that fits nothing gets the middle colour m.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"pathR3", "r3"},  {"pathR23", "r3"},   {"pathR10", "r10"}, {"pathR11", "r10"}, {"pathR210", "r10"},
        {"pathR211", "r10"}, {"pathL9", "l9"}, {"pathL29", "l9"},   {"pathL211", "l10"}, {"pathM", "m"},
        {"pathM2", "m"},   {"other", "m"}};
    for (const auto& l : lines) EXPECT_EQ(MarblePlayCore::getBGLineColor(p, l.first), l.second) << l.first;
}

TEST_F(PlayTest, AStarThatTakesAShotEndsTheFlightPassForThatFrame) {
    startStill(901);
    setChain("path1", {{300, 2}});
    layer->setIsRollIn(false);
    // 800 of 3000 is about 27 percent, past the first star's mark but well short of the second's.
    layer->score = 800;
    AdventureSceneBridge::sharedInstance()->updateFrameLayer(Vec2(), 800, 3000);
    layer->checkStar(0);
    ASSERT_NE(layer->starOne, nullptr);
    frames(50);
    ASSERT_TRUE(layer->m_isStarOneLanded);
    const Vec2 star = layer->starOne->getPosition();
    Ball* first = flyingBall(2, Vec2(600, 100), 1.57f);
    Ball* second = flyingBall(2, star, 1.57f);
    Ball* third = flyingBall(2, Vec2(40, 100), 1.57f);
    // The order in the list matters: the first ball moves, the second meets the star and ends the
    // pass, and the third keeps its y of 100 until the next step.
    for (Ball* b : {first, second, third}) layer->shotBalls->pushBack(b);
    layer->shootBall(1.0f / 60);
    EXPECT_GT(first->mY, 100.0f);
    EXPECT_FLOAT_EQ(third->mY, 100.0f);
    EXPECT_EQ(layer->shotBalls->size(), 2u);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(layer->getStars(), 1);
}

TEST_F(PlayTest, LaserScoresEachTrackItCrosses) {
    startStill(902);
    layer->setIsRollIn(false);
    setChain("path1", closedGroup(150, 12, 3));
    setChain("path2", closedGroup(150, 12, 3));
    layer->m_isLaserPending = true;
    layer->checkStar(0);
    ASSERT_EQ(layer->currentBall->type, BUBBLE_LASER);
    const Vec2 c = layer->shooterSprite->getPosition();
    layer->shoot(c.x, c.y + 500);
    // The two tracks are counted apart, because a beam that stopped at the first track would still
    // give a plausible total.
    const int hitsOne = 12 - layer->chain("path1")->count();
    const int hitsTwo = 12 - layer->chain("path2")->count();
    EXPECT_GE(hitsOne, 1);
    EXPECT_GE(hitsTwo, 1);
    EXPECT_EQ(layer->score, 20 * (hitsOne + hitsTwo));
    // Equal colours either side of each hole start to close it.
    EXPECT_EQ(layer->attractedBalls["path1"]->size(), 1u);
    EXPECT_EQ(layer->attractedBalls["path2"]->size(), 1u);
}
