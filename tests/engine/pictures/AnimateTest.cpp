/*
 * Plays a three-picture animation on a sprite and checks which picture is showing, first by
 * passing progress to update() by hand and then through the Director's frames. threeFrames()
 * builds the animation from the sheet loaded in SetUp(), and shown() turns the sprite's current
 * picture back into a frame name. By hand, startWithTarget() comes first, then update() with
 * rising values from 0 to 1, and stop() before the final picture is judged for a restore. The
 * frame-driven tests need a sprite in a running scene, which runningSprite() supplies.
 */
#include <gtest/gtest.h>

#include "PictureTestSupport.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Director.h"
#include "nodes/Scene.h"
#include "base/Log.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/AnimationCache.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

using namespace fennel2d;
using picture_test::fixture;

namespace {

class AnimateTest : public picture_test::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        ASSERT_TRUE(frames()->addSpriteFramesWithFile(fixture("sheet.plist")));
    }
    static SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
    static SpriteFrame* frame(const char* name) { return frames()->getSpriteFrameByName(name); }
    // The tests rely on this order: red is index 0, green_blue 1 and trim 2, each lasting delay
    // seconds, so one pass takes 3 * delay.
    static Animation* threeFrames(float delay, bool restore, unsigned loops = 1) {
        Animation* a = Animation::createWithSpriteFrames({frame("red.png"), frame("green_blue.png"), frame("trim.png")},
                                                         delay, loops);
        a->setRestoreOriginalFrame(restore);
        return a;
    }
    // Gives "?" when the sprite shows none of the three, so a wrong picture fails the comparison
    // instead of handing EXPECT_STREQ a null pointer.
    static const char* shown(Sprite* s) {
        for (const char* n : {"red.png", "green_blue.png", "trim.png"})
            if (s->isFrameDisplayed(frame(n))) return n;
        return "?";
    }
};

} // namespace

TEST_F(AnimateTest, DurationCountsDelayUnitsAndLoops) {
    Animation* a = threeFrames(0.25f, false, 2);
    // An Animation's duration covers one pass, 3 * 0.25 = 0.75; the loops count only in the
    // Animate, 2 * 0.75 = 1.5.
    EXPECT_FLOAT_EQ(a->getDuration(), 0.75f);
    Animate* act = Animate::create(a);
    ASSERT_NE(act, nullptr);
    EXPECT_FLOAT_EQ(act->getDuration(), 1.5f);
    // Null frames are skipped rather than kept as holes.
    Animation* holes = Animation::createWithSpriteFrames({frame("red.png"), nullptr, frame("trim.png")}, 0.1f);
    EXPECT_EQ(holes->getFrames().size(), 2u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, FramesFollowTimeAndTheRestoreFlagDecidesTheEnd) {
    for (bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restoring" : "keeping the last frame");
        // The starting picture is neither the first nor the last of the animation, so a restore
        // can be told from both.
        Sprite* start = Sprite::createWithSpriteFrameName("green_blue.png");
        Animate* act = Animate::create(threeFrames(0.1f, restore));
        act->startWithTarget(start);
        act->update(0.0f);
        EXPECT_STREQ(shown(start), "red.png");
        // update() takes a fraction of the whole duration, not seconds: 0.4 * 3 = 1.2 falls in
        // index 1, and 0.7 * 3 = 2.1 in index 2.
        act->update(0.4f);
        EXPECT_STREQ(shown(start), "green_blue.png");
        act->update(0.7f);
        EXPECT_STREQ(shown(start), "trim.png");
        EXPECT_EQ(act->getCurrentFrameIndex(), 2);
        act->update(1.0f);
        act->stop();
        EXPECT_STREQ(shown(start), restore ? "green_blue.png" : "trim.png");
        // The restore brings back the size of the earlier picture too.
        EXPECT_EQ(start->getContentSize(), restore ? Size(32, 16) : Size(32, 32));
    }
}

TEST_F(AnimateTest, LoopsStartOverAndAJumpShowsTheLatestFrame) {
    Sprite* s = Sprite::createWithSpriteFrameName("red.png");
    Animate* act = Animate::create(threeFrames(0.1f, false, 2));
    act->startWithTarget(s);
    act->update(0.0f);
    // With two loops, 0.45 is 0.9 of the first pass, and 0.9 * 3 = 2.7 gives index 2 although
    // index 1 was jumped over. At 0.55 the second pass is at 0.1, index 0, and at 0.99 it is at
    // 0.98, index 2.
    act->update(0.45f);  // second loop not yet begun: last frame of loop 1
    EXPECT_STREQ(shown(s), "trim.png");
    act->update(0.55f);  // second loop, first frame
    EXPECT_STREQ(shown(s), "red.png");
    act->update(0.99f);
    EXPECT_STREQ(shown(s), "trim.png");
}

TEST_F(AnimateTest, ReverseAndCloneAndTheCache) {
    Sprite* s = Sprite::createWithSpriteFrameName("red.png");
    Animate* forward = Animate::create(threeFrames(0.1f, false));
    Animate* back = forward->reverse();
    ASSERT_NE(back, nullptr);
    back->startWithTarget(s);
    back->update(0.0f);
    // The sprite was created showing red, so trim here proves that the reversed animation has set
    // its own first picture.
    EXPECT_STREQ(shown(s), "trim.png");
    back->update(1.0f);
    EXPECT_STREQ(shown(s), "red.png");

    Animate* copy = forward->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), forward->getDuration());
    EXPECT_NE(copy->getAnimation(), forward->getAnimation());

    auto* cache = AnimationCache::getInstance();
    cache->addAnimation(threeFrames(0.2f, true), "walk");
    ASSERT_NE(cache->getAnimation("walk"), nullptr);
    EXPECT_FLOAT_EQ(cache->getAnimation("walk")->getDelayPerUnit(), 0.2f);
    s->setDisplayFrameWithAnimationName("walk", 1);
    EXPECT_STREQ(shown(s), "green_blue.png");
    LogCapture logs;
    EXPECT_EQ(cache->getAnimation("run"), nullptr);
    EXPECT_TRUE(logs.containsSubstring("run"));
    // The three pictures have indexes 0 to 2.
    s->setDisplayFrameWithAnimationName("walk", 7);  // past the end: logged, unchanged
    EXPECT_STREQ(shown(s), "green_blue.png");
    cache->removeAnimation("walk");
    EXPECT_FALSE(cache->hasAnimation("walk"));
}

namespace {

// The same, driven by the Director's frames at 60 per second.
class AnimateInFramesTest : public AnimateTest {
protected:
    void TearDown() override {
        // The Director is a singleton, so without this the next test would meet this test's scene
        // and its actions.
        Director::destroyInstance();
        AnimateTest::TearDown();
    }
    Sprite* runningSprite(const char* frameName) {
        Scene* scene = Scene::create();
        Sprite* s = Sprite::createWithSpriteFrameName(frameName);
        scene->addChild(s);
        Director::getInstance()->runWithScene(scene);
        // One step is spent before any action is added, so the frames a test runs afterwards all
        // belong to its actions.
        Director::getInstance()->stepFrame();
        return s;
    }
};

} // namespace

TEST_F(AnimateInFramesTest, InASequenceTheNextActionSeesTheRestoredPicture) {
    Sprite* s = runningSprite("green_blue.png");
    std::string seenByNext;
    int frameOfNext = -1;
    auto* d = Director::getInstance();
    const unsigned long start = d->getTotalFrames();
    // The callback writes to locals by reference, so it must run before the test returns; the 33
    // frames below cover the 18 it needs. Finding green_blue there rather than trim shows that the
    // picture was restored before the next action began.
    s->runAction(Sequence::create(Animate::create(threeFrames(0.1f, true)), CallFunc::create([&] {
                                      seenByNext = shown(s);
                                      frameOfNext = int(d->getTotalFrames() - start);
                                  })));
    d->runFrames(3);
    EXPECT_STREQ(shown(s), "red.png");
    d->runFrames(30);
    EXPECT_EQ(seenByNext, "green_blue.png");
    // 0.3 s at 60 frames a second: the call follows on the 18th step.
    EXPECT_EQ(frameOfNext, 18);
}

TEST_F(AnimateInFramesTest, RepeatedAndSpawnedAnimationsEndOnTheRightPicture) {
    auto* d = Director::getInstance();
    Sprite* kept = runningSprite("green_blue.png");
    Sprite* restored = Sprite::createWithSpriteFrameName("green_blue.png");
    d->getRunningScene()->addChild(restored);
    kept->runAction(Repeat::create(Animate::create(threeFrames(0.1f, false)), 3));
    // Two passes of 0.3 s last as long as the 0.6 s move, so both parts of the Spawn end together.
    restored->runAction(Spawn::create(Repeat::create(Animate::create(threeFrames(0.1f, true)), 2),
                                      MoveBy::create(0.6f, Vec2(10, 0))));
    // 25 / 60 is about 0.417 s, which is 0.117 s into the second pass and so within the second
    // picture's 0.1 to 0.2 s.
    d->runFrames(25);  // in the second pass
    EXPECT_STREQ(shown(restored), "green_blue.png") << "second pass, second frame";
    // The 85 frames in all make about 1.42 s, past both the 0.9 s of three passes and the 0.6 s of
    // the Spawn, so no action may remain.
    d->runFrames(60);
    EXPECT_STREQ(shown(kept), "trim.png");
    EXPECT_STREQ(shown(restored), "green_blue.png");
    EXPECT_EQ(kept->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(restored->getNumberOfRunningActions(), 0u);
}
