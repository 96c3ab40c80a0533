// Arcade score formulas, the HUD frame and the bridge.
#include "ArcadeSupport.h"

#include "draw/ProgressTimer.h"
#include "labels/Label.h"
#include "play/ArcadeFrameLayer.h"
#include "play/ArcadeStatistics.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

using namespace fennel2d;

// Plain arithmetic with no layer or director: each row pairs a computed value with its expected
// one, and the failure text gives the row's index because the rows carry no names.
TEST(ArcadeStatisticsTest, Formulas) {
    struct Case {
        int got, want;
    };
    // The rows fit 20 points a ball for a jump (4 balls, 80), 30 for each combo step after the
    // first (3 gives 60), and 50 for each unit of the first argument on top of the score in the
    // total: 20 * 50 + 5000 = 6000.
    const std::vector<Case> cases = {
        {ArcadeStatistics::countJumpScore(3), 60},         {ArcadeStatistics::countJumpScore(4), 80},
        {ArcadeStatistics::countJumpScore(5), 100},        {ArcadeStatistics::countCombScore(2), 30},
        {ArcadeStatistics::countCombScore(3), 60},         {ArcadeStatistics::countLinkRemoveScore(2), 200},
        {ArcadeStatistics::countTotalScore(20, 5000), 6000}, {ArcadeStatistics::countTotalScore(0, 12345), 12345},
        {ArcadeStatistics::countTotalScore(1 << 30, 1 << 30), INT32_MAX},  // saturates instead of wrapping
    };
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

class ArcadeFrameTest : public ArcadeTest {
protected:
    // Puts a new HUD frame into a scene of its own and runs one frame before handing it back. A
    // second call in the same test replaces the running scene, so take values from the earlier
    // frame first. Stored scores, bar and lives must be set before the call, since the frame reads
    // them while it is being built.
    ArcadeFrameLayer* makeFrame() {
        ArcadeFrameLayer* frame = ArcadeFrameLayer::create();
        auto* scene = Scene::create();
        scene->addChild(frame);
        auto* director = Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        frames(1);
        return frame;
    }
    // Turns the picture a sprite shows into a name that can be compared and printed. A null sprite
    // gives "none", and a picture that is neither of the two gives "?", so a wrong picture fails
    // the comparison instead of passing for an empty slot.
    static std::string frameOf(Sprite* s) {
        if (!s) return "none";
        for (const char* name : {"live.png", "live_black.png"})
            if (s->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName(name))) return name;
        return "?";
    }
};

// The stored bar of 99.966 comes back as 99: its fraction does not survive the store. The level
// name reads "0" until one is passed in.
TEST_F(ArcadeFrameTest, StartsFromTheStoredRunScoreBarAndLives) {
    GameConfig::setArcadeCurrentScore(5400);
    GameConfig::setArcadeCurrentBar(99.966f);
    ArcadeFrameLayer* frame = makeFrame();
    EXPECT_EQ(frame->getLbScore()->getString(), "5400");
    EXPECT_FLOAT_EQ(frame->getProgressBar()->getPercentage(), 99.0f);
    EXPECT_EQ(frame->getLevelNameLabel()->getString(), "0");
    EXPECT_FLOAT_EQ(frame->getLbScore()->getScale(), 1.3f);
}

TEST_F(ArcadeFrameTest, LifeIconsFollowTheLives) {
    struct Case {
        int lives;
        std::vector<std::string> slots;  // from the left
    };
    // Only 0 to 3 lives fill the slots, from the left. At 4 or -1 there are no icon sprites at
    // all, not even black ones.
    const std::vector<Case> cases = {
        {0, {"live_black.png", "live_black.png", "live_black.png"}},
        {1, {"live.png", "live_black.png", "live_black.png"}},
        {2, {"live.png", "live.png", "live_black.png"}},
        {3, {"live.png", "live.png", "live.png"}},
        {4, {"none", "none", "none"}},
        {-1, {"none", "none", "none"}},
    };
    for (const Case& c : cases) {
        GameConfig::setPlayLive(c.lives);
        ArcadeFrameLayer* frame = makeFrame();
        for (int k = 0; k < 3; ++k) EXPECT_EQ(frameOf(frame->getLifeIcon(k)), c.slots[k]) << c.lives << " slot " << k;
        // For 4 and -1 the icons are null, so the left-to-right check has to be skipped.
        if (frame->getLifeIcon(0)) {
            EXPECT_LT(frame->getLifeIcon(0)->getPositionX(), frame->getLifeIcon(1)->getPositionX());
            EXPECT_LT(frame->getLifeIcon(1)->getPositionX(), frame->getLifeIcon(2)->getPositionX());
        }
    }
}

TEST_F(ArcadeFrameTest, ScoreCountsUpAndTheBarIsStored) {
    ArcadeFrameLayer* frame = makeFrame();
    // 1500 of 3000 sets the bar to 50 within the call, while the label needs frames to count up:
    // it is still between the two scores after 10 and has arrived after 35.
    frame->updateLbScoreAndBar(5400, 1500, 3000);
    EXPECT_FLOAT_EQ(frame->getProgressBar()->getPercentage(), 50.0f);
    EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 50.0f);
    frames(10);
    const int midway = std::atoi(frame->getLbScore()->getString().c_str());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 5400);
    frames(25);
    EXPECT_EQ(frame->getLbScore()->getString(), "5400");

    // 2999 of 3000 is shown as 99.966 but stored as 99, so the next frame layer opens slightly
    // lower than this one ended.
    frame->updateLbScoreAndBar(5400, 2999, 3000);
    EXPECT_NEAR(frame->getProgressBar()->getPercentage(), 99.966f, 0.001f);
    EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 99.0f);
    EXPECT_FLOAT_EQ(makeFrame()->getProgressBar()->getPercentage(), 99.0f);
}

TEST_F(ArcadeFrameTest, EndingScoreShowsAtOnceAndCountingGoesOnFromIt) {
    ArcadeFrameLayer* frame = makeFrame();
    frame->updateLbScoreAndBar(100, 100, 3000);
    frames(5);
    frame->updateEndingScore(6000);
    EXPECT_EQ(frame->getLbScore()->getString(), "6000");
    // A count-up is done within 35 frames, so after 40 one that was still running would have
    // written 100 over the 6000.
    frames(40);
    EXPECT_EQ(frame->getLbScore()->getString(), "6000");  // the stopped count-up does not come back
    frame->updateLbScoreAndBar(6100, 200, 3000);
    frames(3);
    // Three frames into the new count the label must read from 6000 to 6099. A count starting
    // again from 0 or 100 would still be below 6000.
    const int early = std::atoi(frame->getLbScore()->getString().c_str());
    EXPECT_GE(early, 6000);
    EXPECT_LT(early, 6100);
    frames(40);
    EXPECT_EQ(frame->getLbScore()->getString(), "6100");
}

TEST_F(ArcadeFrameTest, BridgeForwardsOnlyWhileAFrameIsSet) {
    ArcadeSceneBridge* bridge = ArcadeSceneBridge::sharedInstance();
    EXPECT_EQ(bridge, ArcadeSceneBridge::sharedInstance());
    // The bridge is one shared object, so the frame is cleared by hand before trying the calls
    // without one. Had the bar call gone through, 10 of 100 would have left a stored bar other
    // than 0.
    bridge->setFrameLayer(nullptr);
    bridge->updateLbScoreAndBar(10, 10, 100);
    bridge->updateFrameScore(5);
    bridge->updateLevelName("Level 2");
    bridge->levelCleared();
    EXPECT_EQ(bridge->getLbScore(), nullptr);
    EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 0.0f);

    ArcadeFrameLayer* frame = makeFrame();
    bridge->setFrameLayer(frame);
    bridge->updateLevelName("Level 2");
    bridge->updateFrameScore(777);
    EXPECT_EQ(frame->getLevelNameLabel()->getString(), "Level 2");
    EXPECT_EQ(frame->getLbScore()->getString(), "777");
    EXPECT_EQ(bridge->getLbScore(), frame->getLbScore());
    bridge->updateLbScoreAndBar(800, 750, 3000);
    EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 25.0f);

    // After purge() the next sharedInstance() starts with neither frame nor scene, so nothing of
    // this test's frame carries over to a later user.
    ArcadeSceneBridge::purge();
    ArcadeSceneBridge* fresh = ArcadeSceneBridge::sharedInstance();
    EXPECT_EQ(fresh->getFrameLayer(), nullptr);
    EXPECT_EQ(fresh->getScene(), nullptr);
}
