// Matching, scores, links and combos; the shooter and a shot's whole road.
#include "PlaySupport.h"

#include <cmath>

#include "labels/Label.h"
#include "services/StatisticsData.h"

using namespace fennel2d;

namespace {
// Looks at direct children alone, so a label nested inside another node is not reported; children
// that are not labels are skipped by the failed cast.
std::vector<std::string> labelTexts(Node* parent) {
    std::vector<std::string> out;
    for (Node* n : parent->getChildren())
        if (auto* l = dynamic_cast<Label*>(n)) out.push_back(l->getString());
    return out;
}
bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }
}  // namespace

TEST_F(PlayTest, RunLengthsScoreWhenTheirPopUpsArrive) {
    struct Case {
        int run;
        int points;
    };
    // The figures fit 20 * run * (run - 2): a run of 3 gives 60, 4 gives 160, 5 gives 300, and a
    // pair gives nothing.
    for (const Case& c : std::vector<Case>{{2, 0}, {3, 60}, {4, 160}, {5, 300}}) {
        SCOPED_TRACE(c.run);
        startStill(901);
        std::vector<BallSpec> chainSpec{{50, 5}};
        // Balls stand 24 track points apart, which leaves no gap. For a run of 3 the twos sit at
        // 74, 98 and 122, closed in by fives at 50 and 146, so chain index 1 is the run's first
        // ball.
        for (int i = 0; i < c.run; ++i) chainSpec.push_back({74 + 24 * i, 2});
        chainSpec.push_back({74 + 24 * c.run, 5});
        setChain("path1", chainSpec);
        // The return value is the length of the run found, so a pair still returns 2 although it
        // scores nothing.
        EXPECT_EQ(layer->clearCheack("path1", 1, true), c.run);
        EXPECT_EQ(layer->score, 0);  // the jump score flies first
        frames(400);
        EXPECT_EQ(layer->score, c.points);
        // start() overwrites m_level without releasing it, so each round has to give back its own
        // level and Director before the next one. The null keeps a stale pointer from outliving
        // the loop.
        fennel2d::Director::destroyInstance();
        m_level->release();
        m_level = nullptr;
    }
}

TEST_F(PlayTest, RunOrderDecidesThePopUpAndTheLastClearedIndex) {
    startStill(901);
    setChain("path1", {{100, 1}, {124, 1}, {148, 1}, {172, 3}, {196, 2}, {220, 2}, {244, 2}});
    // Read before the clear, because that ball leaves the chain and the index would then name
    // nothing.
    const Vec2 at6 = layer->chain("path1")->at(6)->getPosition();
    layer->clearCheack("path1", 5, true);
    // Gathered as [5, 6, 4]: the pop-up starts at the middle one (chain index 6),
    // the last one (chain index 4, track index 196) is the last cleared.
    bool found = false;
    for (Node* n : layer->getChildren()) {
        auto* l = dynamic_cast<Label*>(n);
        if (l && l->getString() == "+60") {
            found = true;
            EXPECT_EQ(l->getPosition(), at6);
        }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(layer->lastClearIndexOne, 196);
    // The rest length is measured from the last cleared track index to 489, here 293.
    EXPECT_EQ(layer->restLengthOne, 489 - 196);
    // The three ones stay although they would make a run: the check looks only at the run around
    // the index it is given.
    EXPECT_EQ(types("path1"), std::vector<int>({1, 1, 1, 3}));
}

TEST_F(PlayTest, AClosingGapClearsAgainAsALink) {
    startStill(901);
    // startStill() has stopped every callback, so the one that closes gaps must be scheduled
    // again; interval 0 runs it each frame.
    layer->schedule(schedule_selector(MarblePlayCore::attractPath), 0);
    // Clearing the twos leaves a pair of ones on either side of the hole. Once the gap closes they
    // form a run of four, which clears as the link.
    setChain("path1", {{76, 3}, {100, 1}, {124, 1}, {148, 2}, {172, 2}, {196, 2}, {220, 1}, {244, 1}, {268, 3}});
    layer->clearCheack("path1", 4, true);
    EXPECT_EQ(layer->combCount, 1);
    EXPECT_EQ(layer->linkCount, 1);
    EXPECT_EQ(layer->score, 0);
    framesUntil([&] { return layer->chain("path1")->size() == 2; }, 100);
    EXPECT_EQ(types("path1"), std::vector<int>({3, 3}));
    // The link scores 100 at once; the combo is 2, below its first score.
    EXPECT_EQ(layer->score, 100);
    EXPECT_TRUE(has(labelTexts(layer), "Link x1 +100"));
    EXPECT_EQ(layer->combCount, 2);
    EXPECT_EQ(layer->linkCount, 2);
    EXPECT_EQ(layer->getStatisticsData()->bestLinkCount, 2);
    frames(400);
    // The link's 100 is followed by the pop-ups of both runs: 60 for the three twos and 160 for
    // the four ones, 320 in all.
    EXPECT_EQ(layer->score, 100 + 60 + 160);
}

TEST_F(PlayTest, TheThirdClearInARowScoresAComboAndAPlainInsertResetsIt) {
    startStill(901);
    for (int clear = 1; clear <= 4; ++clear) {
        // The chain is laid anew each pass, so the clears follow one another with no failed check
        // between them. Clears 1 and 2 show no combo text, the third gives x1 and the fourth x2,
        // hence a best of 4 - 2 = 2.
        setChain("path1", {{100, 2}, {124, 2}, {148, 2}, {172, 5}});
        layer->clearCheack("path1", 0, true);
    }
    const std::vector<std::string> texts = labelTexts(layer);
    EXPECT_TRUE(has(texts, "Hit x1 +50"));
    EXPECT_TRUE(has(texts, "Hit x2 +100"));
    EXPECT_EQ(layer->combCount, 4);
    EXPECT_EQ(layer->getStatisticsData()->bestCombCount, 2);
    EXPECT_EQ(layer->getStatisticsData()->combTimes, 2);
    // A failed test after this shot cleared keeps the combo; a new shot's does not.
    layer->m_isShotClearing = true;
    // The lone five left by the last clear sits at index 0 and cannot form a run, so this check
    // fails; the flag decides whether the combo survives.
    layer->clearCheack("path1", 0, true);
    EXPECT_EQ(layer->combCount, 4);
    layer->m_isShotClearing = false;
    layer->clearCheack("path1", 0, true);
    EXPECT_EQ(layer->combCount, 0);
}

TEST_F(PlayTest, ARunReachingTheTailScoresNoLink) {
    startStill(901);
    // Starting from 1 makes the absence of a link meaningful, as a gap closing at this count would
    // show "Link x1 +100".
    layer->linkCount = 1;
    setChain("path1", {{100, 2}, {124, 2}, {148, 2}, {172, 5}});
    layer->clearCheack("path1", 2, true);
    EXPECT_FALSE(has(labelTexts(layer), "Link x1 +100"));
    EXPECT_EQ(layer->linkCount, 1);  // reset by the walk, then raised by the clear
}

TEST_F(PlayTest, AimTurnsTheShooterAndPlacesBothBalls) {
    startStill(901);
    const Vec2 c = layer->shooterSprite->getPosition();
    // Straight up is rotation 0 and angles grow clockwise, so aiming right gives 90. The loaded
    // ball sits 48 ahead of the centre and the waiting one 31 behind it.
    layer->rotateShooter(c.x, c.y + 300);
    EXPECT_NEAR(layer->shooterSprite->getRotation(), 0.0f, 1e-4);
    EXPECT_NEAR(layer->currentBall->getPositionY(), c.y + 48, 1e-3);
    EXPECT_NEAR(layer->nextBall->getPositionY(), c.y - 31, 1e-3);
    layer->rotateShooter(c.x + 300, c.y);
    EXPECT_NEAR(layer->shooterSprite->getRotation(), 90.0f, 1e-4);
    EXPECT_NEAR(layer->currentBall->getPositionX(), c.x + 48, 1e-3);
    EXPECT_NEAR(layer->nextBall->getPositionX(), c.x - 31, 1e-3);
    // While reloading, a new aim is ignored and the shooter keeps its 90 degrees.
    layer->m_isReloading = true;
    layer->rotateShooter(c.x, c.y + 300);
    EXPECT_NEAR(layer->shooterSprite->getRotation(), 90.0f, 1e-4);
}

TEST_F(PlayTest, AShotFliesStrikesInsertsAndClears) {
    start(902);  // two tracks: no catch-up feeding the short chain
    framesUntil([&] { return !layer->getIsRollIn(); });
    // With both drivers stopped, the chains stay at the indices set below while the shot is in the
    // air.
    layer->stopSagaRollDriver("path1");
    layer->stopSagaRollDriver("path2");
    setChain("path2", {{30, 3}});
    setChain("path1", {{150, 2}, {174, 2}, {260, 5}, {284, 5}});
    // The loaded colour is otherwise drawn at random; fixing it lets the shot join the two balls
    // at 150 and 174.
    layer->currentBall->type = BUBBLE_B;
    Ball* target = layer->chain("path1")->at(1);
    layer->shoot(target->mX + 24, target->mY);
    EXPECT_EQ(layer->shotBalls->size(), 1u);
    EXPECT_EQ(layer->getStatisticsData()->shootBubbleCount, 1);
    framesUntil([&] { return layer->chain("path1")->size() == 2; }, 120);
    EXPECT_EQ(types("path1"), std::vector<int>({5, 5}));
    EXPECT_TRUE(layer->shotBalls->empty());
    // The shot counts as cleared too: two chain balls plus itself.
    EXPECT_EQ(layer->getStatisticsData()->clearBubbleCount, 3);
    framesUntil([&] { return layer->score == 60; }, 400);
    EXPECT_EQ(layer->score, 60);
}

TEST_F(PlayTest, ShotsAreAtLeastATenthOfASecondApart) {
    start(901);
    framesUntil([&] { return !layer->getIsRollIn(); });
    layer->shoot(320, 1100);
    EXPECT_TRUE(layer->m_isShooting);
    // At 60 frames a second the tenth is six frames. The second shot comes after three and is
    // refused, the flag still holds after five and is gone after seven.
    frames(3);
    layer->shoot(320, 1100);
    EXPECT_EQ(layer->getStatisticsData()->shootBubbleCount, 1);
    frames(2);
    EXPECT_TRUE(layer->m_isShooting);
    frames(2);
    EXPECT_FALSE(layer->m_isShooting);
    layer->shoot(320, 1100);
    EXPECT_EQ(layer->getStatisticsData()->shootBubbleCount, 2);
}

TEST_F(PlayTest, NoShotDuringTheRollIn) {
    start(901);
    frames(2);
    ASSERT_TRUE(layer->getIsRollIn());
    layer->shoot(320, 1100);
    EXPECT_TRUE(layer->shotBalls->empty());
    EXPECT_FALSE(layer->m_isShooting);
}

TEST_F(PlayTest, AMissedShotLeavesTheScreen) {
    start(901);
    framesUntil([&] { return !layer->getIsRollIn(); });
    const Vec2 c = layer->shooterSprite->getPosition();
    layer->shoot(c.x, c.y - 100);  // straight down, away from the track
    Ball* shot = layer->shotBalls->at(0);
    ASSERT_NE(shot, nullptr);
    // Held so that its parent can still be read after the layer has dropped it.
    shot->retain();
    framesUntil([&] { return layer->shotBalls->empty(); }, 120);
    EXPECT_TRUE(layer->shotBalls->empty());
    EXPECT_EQ(shot->getParent(), nullptr);
    shot->release();
}

TEST_F(PlayTest, SwapExchangesTheBallsInATenthOfASecond) {
    start(901);
    framesUntil([&] { return !layer->getIsRollIn(); });
    Ball* current = layer->currentBall;
    Ball* next = layer->nextBall;
    // The two pointers trade places at once, but the balls travel, so the front position is noted
    // now and compared after eight frames, about 0.13 s.
    const Vec2 front = current->getPosition();
    layer->swapBall();
    EXPECT_EQ(layer->currentBall, next);
    EXPECT_EQ(layer->nextBall, current);
    EXPECT_TRUE(layer->m_isSwapping);
    layer->swapBall();  // refused while the balls move
    EXPECT_EQ(layer->currentBall, next);
    frames(8);
    EXPECT_FALSE(layer->m_isSwapping);
    EXPECT_EQ(layer->currentBall->getPosition(), front);
    EXPECT_FLOAT_EQ(layer->currentBall->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(layer->nextBall->getScale(), 0.55f);
}

TEST_F(PlayTest, SecondShooterPositionMovesTheShooterWithoutFiring) {
    start(901);
    framesUntil([&] { return !layer->getIsRollIn(); });
    // The centre is half the width right of the corner and half the height below it. Whole-number
    // halving can put the click slightly off centre, yet the shooter lands on the exact centre,
    // not on the clicked point.
    const Size s = layer->shooterSprite->getContentSize();
    // The level's second position has its top-left corner at (60, 300).
    const int x = 60 + static_cast<int>(s.width) / 2, y = 300 - static_cast<int>(s.height) / 2;
    EXPECT_FALSE(layer->isClickShooterBottom(x, y));
    layer->clickOtherShooter(x, y);
    EXPECT_NEAR(layer->shooterSprite->getPositionX(), 60 + s.width / 2, 1e-3);
    EXPECT_TRUE(layer->isClickShooterBottom(x, y));
    EXPECT_NEAR(layer->currentBall->getPositionX(), 60 + s.width / 2, 1e-3);
}

TEST_F(PlayTest, TheShotLimitEndsTheGameAfterItsLastShot) {
    start(902);
    framesUntil([&] { return !layer->getIsRollIn(); });
    layer->stopSagaRollDriver("path1");
    layer->stopSagaRollDriver("path2");
    const Vec2 c = layer->shooterSprite->getPosition();
    // The shots go down and miss, eight frames apart so that none is refused for coming too soon.
    // The tenth leaves the game running; the eleventh ends it.
    for (int shot = 1; shot <= 11; ++shot) {
        layer->shoot(c.x, c.y - 100);
        if (shot == 10) {
            EXPECT_EQ(layer->getPlayInfo()->getPlayShoots(), 10);
            EXPECT_FALSE(layer->getIsExitClosed());
        }
        frames(8);
    }
    EXPECT_EQ(layer->getPlayInfo()->getPlayShoots(), 11);
    EXPECT_TRUE(layer->getIsExitClosed());
}
