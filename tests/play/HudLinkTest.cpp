// What the play layer reports to the HUD frame through the bridge.
#include "PlaySupport.h"

#include "labels/Label.h"
#include "play/AdventureFrameLayer.h"
#include "play/AdventureSceneBridge.h"

using namespace fennel2d;

// Plays on the layer and reads the result from the HUD frame's labels and bar. The layer owns the
// frame as a child, and the shared bridge knows the same frame, so scores, seconds and shots must
// arrive there without the tests touching the frame themselves.
TEST_F(PlayTest, FrameIsAChildAndKnownToTheBridge) {
    start(902);
    auto* frame = dynamic_cast<AdventureFrameLayer*>(layer->frameLayer);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getParent(), layer);
    EXPECT_EQ(frame->getLocalZOrder(), 24);
    EXPECT_EQ(AdventureSceneBridge::sharedInstance()->getFrameLayer(), frame);
    // Both tips are sent once at set-up.
    EXPECT_EQ(frame->getTimeTipsLabel()->getString(), "Time: 60");
    EXPECT_EQ(frame->getShootTipsLabel()->getString(), "Shoots: 10");
}

TEST_F(PlayTest, JumpScoresFlyToTheScoreLabelAndFillTheBar) {
    startStill(901);
    auto* frame = dynamic_cast<AdventureFrameLayer*>(layer->frameLayer);
    ASSERT_NE(frame, nullptr);
    setChain("path1", {{100, 2}, {124, 2}, {148, 2}, {172, 5}});
    layer->clearCheack("path1", 0, true);
    Label* popUp = nullptr;
    // The pop-up is found by its text among the layer's children.
    for (Node* n : layer->getChildren())
        if (auto* l = dynamic_cast<Label*>(n); l && l->getString() == "+60") popUp = l;
    ASSERT_NE(popUp, nullptr);
    // Landing takes the label off the layer, so this reference keeps it alive for the position
    // checks.
    popUp->retain();
    // The points are credited when the label lands, not when the balls clear.
    framesUntil([&] { return layer->score == 60; }, 600);
    EXPECT_EQ(popUp->getParent(), nullptr);
    const Vec2 label = frame->getLbScore()->convertToWorldSpaceAR(Vec2());
    EXPECT_NEAR(popUp->getPositionX(), label.x, 0.5f);
    EXPECT_NEAR(popUp->getPositionY(), label.y, 0.5f);
    popUp->release();
    EXPECT_EQ(frame->getScore(), 60);
    // 60 of the 3000 needed is 2 percent.
    EXPECT_FLOAT_EQ(AdventureSceneBridge::sharedInstance()->getBarPercentage(), 2.0f);
}

TEST_F(PlayTest, TipsFollowTheSecondsAndTheShots) {
    start(902);
    framesUntil([&] { return !layer->getIsRollIn(); });
    layer->stopSagaRollDriver("path1");
    layer->stopSagaRollDriver("path2");
    auto* frame = dynamic_cast<AdventureFrameLayer*>(layer->frameLayer);
    ASSERT_NE(frame, nullptr);
    // The roll-in may already have used some seconds, so the check counts from here.
    const int seconds = layer->getPlayInfo()->getPlayTime();
    framesUntil([&] { return layer->getPlayInfo()->getPlayTime() == seconds + 1; }, 100);
    EXPECT_EQ(frame->getTimeTipsLabel()->getString(), "Time: " + std::to_string(60 - seconds - 1));
    const Vec2 c = layer->shooterSprite->getPosition();
    layer->shoot(c.x, c.y - 100);
    EXPECT_EQ(frame->getShootTipsLabel()->getString(), "Shoots: 9");
}

TEST_F(PlayTest, TheBridgeForgetsAFreedFrame) {
    start(901);
    ASSERT_NE(AdventureSceneBridge::sharedInstance()->getFrameLayer(), nullptr);
    fennel2d::Director::destroyInstance();
    // The bridge outlives the scene, so it must drop its pointer when the frame is freed.
    EXPECT_EQ(AdventureSceneBridge::sharedInstance()->getFrameLayer(), nullptr);
    EXPECT_EQ(AdventureSceneBridge::sharedInstance()->getBarPercentage(), 0.0f);
}
