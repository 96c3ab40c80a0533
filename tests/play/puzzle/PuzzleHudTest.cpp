/*
 * Exercises the puzzle HUD, a SagaFrameLayer reached through the shared PuzzleSceneBridge, without
 * running a game. Each test makes a level with chosen time and shot limits, puts a frame built
 * from it on the scene and hands that frame to the bridge. PlayInfo values or scores then go in
 * through the bridge, and the results are read back from the frame's labels, score and bar. The
 * bridge outlives a single test, so the fixture purges it on both sides.
 */
#include "../hud/HudTestEnv.h"

#include <cstdlib>

#include "app/SceneFactories.h"
#include "model/PlayInfo.h"
#include "play/PuzzleSceneBridge.h"
#include "play/SagaFrameLayer.h"

using namespace fennel2d;

namespace {
class PuzzleHud : public HudTest {
protected:
    // Purging first makes sure no frame pointer left by an earlier test is still in the bridge
    // when the scene is built.
    void SetUp() override {
        PuzzleSceneBridge::purge();
        HudTest::SetUp();
    }
    void TearDown() override {
        PuzzleSceneBridge::purge();
        HudTest::TearDown();
    }

    // The scene's reference keeps the frame alive once the autorelease pool drains. A failed
    // create comes back as null, so callers assert on it.
    SagaFrameLayer* addFrame(Level* level) {
        SagaFrameLayer* frame = SagaFrameLayer::create(level);
        if (frame) m_scene->addChild(frame, 5);
        return frame;
    }
};
} // namespace

TEST_F(PuzzleHud, LimitsDecideWhatTheLineShows) {
    // A limit of 0 means no limit: its label stays hidden and keeps the text "0". The level name
    // shows only when neither limit is set.
    struct Case {
        int maxTime, maxShoots;
        bool name, time, shots;
        const char* timeText;
        const char* shotText;
    } cases[] = {
        {0, 0, true, false, false, "0", "0"},
        {60, 0, false, true, false, "Time: 60", "0"},
        {0, 30, false, false, true, "0", "Shoots: 30"},
    };
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    for (const Case& c : cases) {
        SagaFrameLayer* frame = addFrame(makeLevel(c.maxTime, c.maxShoots));
        ASSERT_NE(frame, nullptr);
        bridge->setFrameLayer(frame);
        // Nothing has been played yet, so the tips show the full limits, 60 - 0 and 30 - 0.
        PlayInfo* info = PlayInfo::create();
        bridge->updateTimeTips(info);
        bridge->updateShootTips(info);
        SCOPED_TRACE(testing::Message() << c.maxTime << " s, " << c.maxShoots << " shots");
        EXPECT_EQ(frame->getLevelNameLabel()->isVisible(), c.name);
        EXPECT_EQ(frame->getTimeTipsLabel()->isVisible(), c.time);
        EXPECT_EQ(frame->getShootTipsLabel()->isVisible(), c.shots);
        EXPECT_EQ(frame->getTimeTipsLabel()->getString(), c.timeText);
        EXPECT_EQ(frame->getShootTipsLabel()->getString(), c.shotText);
        // The bar line: name, tips and score all at y 38.
        EXPECT_EQ(frame->getLevelNameLabel()->getPosition(), Vec2(42, 38));
        EXPECT_EQ(frame->getLbScore()->getPosition(), Vec2(545, 38));
        frame->removeFromParent();
    }
}

TEST_F(PuzzleHud, TipsCountDownAndNeverGoBelowZero) {
    SagaFrameLayer* frame = addFrame(makeLevel(60, 30));
    ASSERT_NE(frame, nullptr);
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    bridge->setFrameLayer(frame);
    PlayInfo* info = PlayInfo::create();
    // 60 - 59 leaves 1 second and 30 - 12 leaves 18 shots. The second round overshoots each limit
    // by one, and -1 must show as 0.
    info->setPlayTime(59);
    info->setPlayShoots(12);
    bridge->updateTimeTips(info);
    bridge->updateShootTips(info);
    EXPECT_EQ(frame->getTimeTipsLabel()->getString(), "Time: 1");
    EXPECT_EQ(frame->getShootTipsLabel()->getString(), "Shoots: 18");
    info->setPlayTime(61);
    info->setPlayShoots(31);
    bridge->updateTimeTips(info);
    bridge->updateShootTips(info);
    EXPECT_EQ(frame->getTimeTipsLabel()->getString(), "Time: 0");
    EXPECT_EQ(frame->getShootTipsLabel()->getString(), "Shoots: 0");
}

TEST_F(PuzzleHud, ScoreCountsUpFillsTheBarAndEndingScoreShowsAtOnce) {
    SagaFrameLayer* frame = addFrame(makeLevel(0, 0));
    ASSERT_NE(frame, nullptr);
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    bridge->setFrameLayer(frame);
    // 1500 of 3000 fills half the bar at once, while the label is still counting up at 0.25 s and
    // has arrived by 0.55 s.
    bridge->updateFrameLayer(Vec2(10, 10), 1500, 3000);
    EXPECT_FLOAT_EQ(bridge->getBarPercentage(), 50.0f);
    Label* label = bridge->getLbScore();
    ASSERT_EQ(label, frame->getLbScore());
    runFor(0.25f);
    const int halfway = std::atoi(label->getString().c_str());
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 1500);
    runFor(0.3f);
    EXPECT_EQ(label->getString(), "1500");

    bridge->updateFrameScore(4270);
    EXPECT_EQ(label->getString(), "4270");
    EXPECT_EQ(frame->getScore(), 4270);
    // Waiting longer than a count-up takes shows that no leftover counting overwrites the score
    // set directly.
    runFor(0.6f);
    EXPECT_EQ(label->getString(), "4270");

    bridge->setBarPercentage();
    EXPECT_EQ(bridge->getBarPercentage(), 0);
    bridge->updateLevelName("Level 7");
    EXPECT_EQ(frame->getLevelNameLabel()->getString(), "Level 7");

    // A target of 0 counts as reached.
    bridge->updateFrameLayer(Vec2(), 10, 0);
    EXPECT_FLOAT_EQ(bridge->getBarPercentage(), 100.0f);
}

TEST_F(PuzzleHud, FrameHoldsItsLevel) {
    Level* level = makeLevel(0, 0);
    // This extra reference keeps the level alive while the pool is cleared, so the count read next
    // has no pending release in it.
    level->retain();
    AutoreleasePool::getInstance()->clear();
    const unsigned before = level->getReferenceCount();
    SagaFrameLayer* frame = addFrame(level);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(level->getReferenceCount(), before + 1);
    frame->removeFromParent();
    // Removing the frame drops the scene's reference. Clearing the pool drops any pending one, and
    // the frame then gives up its level.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(level->getReferenceCount(), before);
    level->release();
}

TEST_F(PuzzleHud, BridgeLivesUntilPurgedAndIsQuietWithoutAFrame) {
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(PuzzleSceneBridge::sharedInstance(), bridge);
    EXPECT_FALSE(AutoreleasePool::getInstance()->contains(bridge));
    // Running frames drains the pool, so a count of 1 afterwards means the singleton is held by
    // nothing but itself.
    runFor(0.05f);
    EXPECT_EQ(bridge->getReferenceCount(), 1u);

    PlayInfo* info = PlayInfo::create();
    // With no frame set, every update must be a no-op, and the getters answer 0 and null.
    bridge->updateFrameLayer(Vec2(1, 2), 1500, 3000);
    bridge->updateFrameScore(6000);
    bridge->setBarPercentage();
    bridge->updateLevelName("Level 1");
    bridge->updateTimeTips(info);
    bridge->updateShootTips(info);
    bridge->levelCleared();
    EXPECT_EQ(bridge->getBarPercentage(), 0);
    EXPECT_EQ(bridge->getLbScore(), nullptr);

    SagaFrameLayer* frame = addFrame(makeLevel(0, 0));
    bridge->setFrameLayer(frame);
    const unsigned frameRefs = frame->getReferenceCount();
    // Calling init on a live bridge forgets its frame, which is why the frame is set again before
    // the purge.
    EXPECT_TRUE(bridge->init());
    EXPECT_EQ(bridge->getFrameLayer(), nullptr);
    bridge->setFrameLayer(frame);
    PuzzleSceneBridge::purge();  // releases the bridge, not what it points to
    EXPECT_EQ(frame->getReferenceCount(), frameRefs);
    PuzzleSceneBridge::purge();  // none left

    PuzzleSceneBridge* fresh = PuzzleSceneBridge::sharedInstance();
    EXPECT_EQ(fresh->getScene(), nullptr);
    EXPECT_EQ(fresh->getGameLayer(), nullptr);
    EXPECT_EQ(fresh->getFrameLayer(), nullptr);
}

TEST_F(PuzzleHud, ShutDownPurgesTheBridge) {
    SceneFactories::reset();
    SceneFactories::linkModes();
    const SceneFactories::Purge purge = SceneFactories::get().purgePuzzleBridge;
    ASSERT_TRUE(purge);
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    SagaFrameLayer* frame = addFrame(makeLevel(0, 0));
    bridge->setFrameLayer(frame);
    purge();
    PuzzleSceneBridge* fresh = PuzzleSceneBridge::sharedInstance();
    // The check looks at the state and not the address, since a new bridge may be allocated where
    // the old one was.
    EXPECT_EQ(fresh->getFrameLayer(), nullptr);
    EXPECT_EQ(fresh->getReferenceCount(), 1u);
    SceneFactories::reset();
}
