/*
 * Checks the single shared bridge that hands score, bar, level name and tip updates on to an
 * AdventureFrameLayer. HudTest purges it before and after each test, so a test starts with a new
 * bridge and has to set the frame itself. The bridge only points to the frame, which the scene
 * keeps alive. While no frame is set, the updates do nothing and the getters answer 0 or null.
 */
#include "HudTestEnv.h"
#include "model/PlayInfo.h"
#include "play/AdventureFrameLayer.h"

using namespace fennel2d;

namespace {
class AdventureBridge : public HudTest {};
} // namespace

TEST_F(AdventureBridge, OneInstanceUntilPurged) {
    AdventureSceneBridge* bridge = AdventureSceneBridge::sharedInstance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(AdventureSceneBridge::sharedInstance(), bridge);
    EXPECT_EQ(bridge->scene, nullptr);
    EXPECT_EQ(bridge->gameLayer, nullptr);
    EXPECT_EQ(bridge->frameLayer, nullptr);
    // Not in the pool: a frame's end does not take it away.
    EXPECT_FALSE(AutoreleasePool::getInstance()->contains(bridge));
    runFor(0.05f);
    EXPECT_EQ(AdventureSceneBridge::sharedInstance(), bridge);
    // The one reference is the bridge's own hold on itself as the shared instance, which purge
    // gives up.
    EXPECT_EQ(bridge->getReferenceCount(), 1u);

    AdventureFrameLayer* frame = AdventureFrameLayer::create(makeLevel(0, 0));
    m_scene->addChild(frame);
    bridge->setFrameLayer(frame);
    // Counted after the frame is set: if the bridge held a reference and dropped it on purge, the
    // count below would be one lower.
    const unsigned frameRefs = frame->getReferenceCount();
    AdventureSceneBridge::purge();  // releases the bridge, not what it points to
    EXPECT_EQ(frame->getReferenceCount(), frameRefs);
    AdventureSceneBridge::purge();  // none left: nothing happens

    AdventureSceneBridge* fresh = AdventureSceneBridge::sharedInstance();
    ASSERT_NE(fresh, nullptr);
    // The new bridge may land at the old address, so its cleared fields show that it is new, not a
    // comparison of pointers.
    EXPECT_EQ(fresh->frameLayer, nullptr);
    EXPECT_EQ(fresh->getBarPercentage(), 0);
}

TEST_F(AdventureBridge, InitClearsThePointers) {
    AdventureSceneBridge* bridge = AdventureSceneBridge::sharedInstance();
    AdventureFrameLayer* frame = AdventureFrameLayer::create(makeLevel(0, 0));
    m_scene->addChild(frame);
    // Written straight to the field, so that init alone is responsible for clearing it. The scene
    // still holds the frame when the pointer is dropped.
    bridge->frameLayer = frame;
    EXPECT_TRUE(bridge->init());
    EXPECT_EQ(bridge->scene, nullptr);
    EXPECT_EQ(bridge->gameLayer, nullptr);
    EXPECT_EQ(bridge->frameLayer, nullptr);
}

TEST_F(AdventureBridge, WithoutAFrameEveryRelayIsQuiet) {
    AdventureSceneBridge* bridge = AdventureSceneBridge::sharedInstance();
    PlayInfo* info = PlayInfo::create();
    // With no frame set, these calls pass if they return without a crash; the getters at the end
    // show that nothing was kept.
    bridge->updateFrameLayer(Vec2(1, 2), 1500, 3000);
    bridge->updateFrameScore(6000);
    bridge->setBarPercentage();
    bridge->updateLevelName("Level 1");
    bridge->updateTimeTips(info);
    bridge->updateShootTips(info);
    bridge->levelCleared();  // no scene either
    EXPECT_EQ(bridge->getBarPercentage(), 0);
    EXPECT_EQ(bridge->getLbScore(), nullptr);
}

TEST_F(AdventureBridge, RelaysReachTheFrame) {
    AdventureSceneBridge* bridge = AdventureSceneBridge::sharedInstance();
    // Both limits are set because a tip without a limit would ignore its update.
    AdventureFrameLayer* frame = AdventureFrameLayer::create(makeLevel(120, 30));
    ASSERT_NE(frame, nullptr);
    m_scene->addChild(frame, 24);
    bridge->setFrameLayer(frame);
    EXPECT_EQ(bridge->getFrameLayer(), frame);

    EXPECT_EQ(bridge->getLbScore(), frame->getLbScore());
    ASSERT_NE(bridge->getLbScore(), nullptr);

    bridge->updateFrameLayer(Vec2(5, 6), 1500, 3000);
    EXPECT_FLOAT_EQ(bridge->getBarPercentage(), 50.0f);
    EXPECT_EQ(frame->getLastPosition(), Vec2(5, 6));
    // Slightly longer than the label's half-second count-up, so the final number is showing.
    runFor(0.55f);
    EXPECT_EQ(frame->getLbScore()->getString(), "1500");

    bridge->setBarPercentage();
    EXPECT_EQ(bridge->getBarPercentage(), 0);
    EXPECT_EQ(frame->getTimeBarPercentage(), 0);

    bridge->updateFrameScore(6000);
    // Read without running a frame: the ending score is relayed to the call that sets the text at
    // once.
    EXPECT_EQ(frame->getLbScore()->getString(), "6000");
    EXPECT_EQ(frame->getScore(), 6000);

    bridge->updateLevelName(std::string("Level 12"));
    EXPECT_EQ(frame->getLevelNameLabel()->getString(), "Level 12");

    PlayInfo* info = PlayInfo::create();
    info->setPlayTime(20);
    info->setPlayShoots(4);
    bridge->updateTimeTips(info);
    bridge->updateShootTips(info);
    // 120 - 20 seconds leaves 100, and 30 - 4 shots leaves 26.
    EXPECT_EQ(frame->getTimeTipsLabel()->getString(), "Time: 100");
    EXPECT_EQ(frame->getShootTipsLabel()->getString(), "Shoots: 26");
}
