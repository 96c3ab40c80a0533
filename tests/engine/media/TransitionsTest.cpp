#include "MediaTestEnv.h"
#include "nodes/Scene.h"
#include "transitions/Transitions.h"

using namespace fennel2d;

namespace {

class TransitionsTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        a = Scene::create();
        b = Scene::create();
        a->addChild(LayerColor::create(Color4B(10, 10, 10, 255)));
        b->addChild(LayerColor::create(Color4B(20, 20, 20, 255)));
        b->retain();  // it waits outside the pool until the test runs it
        Director::getInstance()->runWithScene(a);
        Director::getInstance()->runFrames(2);
    }
    void TearDown() override {
        b->release();
        MediaTest::TearDown();
    }
    // Colours of the full-screen quads drawn in the last frame, in order.
    std::vector<Color4B> quadColours() const {
        std::vector<Color4B> out;
        for (auto& q : renderer.quads()) out.push_back(q.color);
        return out;
    }
    Scene* a = nullptr;
    Scene* b = nullptr;
};

TEST_F(TransitionsTest, FadeGoesThroughItsColourAndHandsOver) {
    auto* fade = TransitionFade::create(1.0f, b, Color3B::RED);
    ASSERT_NE(fade, nullptr);
    auto* d = Director::getInstance();
    d->replaceScene(fade);
    d->runFrames(1);
    EXPECT_EQ(d->getRunningScene(), fade);
    EXPECT_TRUE(d->isInTransition());

    int lastOpacity = -1;
    bool rose = true;
    for (int i = 0; i < 25; ++i) {  // to 0.43 s: still the old scene, darkening
        d->runFrames(1);
        rose &= fade->getVeilOpacity() >= lastOpacity;
        lastOpacity = fade->getVeilOpacity();
        EXPECT_FALSE(fade->isShowingIncoming());
    }
    EXPECT_TRUE(rose);
    EXPECT_GT(lastOpacity, 180);
    // Drawn: the old scene's layer, then the red veil over it.
    auto cols = quadColours();
    ASSERT_EQ(cols.size(), 2u);
    EXPECT_EQ(cols[0].r, 10);
    EXPECT_EQ(cols[1].r, 255);
    EXPECT_EQ(cols[1].g, 0);
    EXPECT_EQ(cols[1].a, lastOpacity);

    d->runFrames(10);  // past half: the new scene under a clearing veil
    EXPECT_TRUE(fade->isShowingIncoming());
    EXPECT_LT(fade->getVeilOpacity(), 255);
    EXPECT_EQ(quadColours()[0].r, 20);

    d->runFrames(30);
    EXPECT_EQ(d->getRunningScene(), b);
    EXPECT_FALSE(d->isInTransition());
    EXPECT_EQ(quadColours().size(), 1u);
    EXPECT_EQ(quadColours()[0].r, 20);
}

TEST_F(TransitionsTest, PageTurnTurnsTheOldPageAwayOrTheNewOneBack) {
    auto* d = Director::getInstance();
    auto* turn = TransitionPageTurn::create(0.5f, b, false);
    ASSERT_NE(turn, nullptr);
    d->replaceScene(turn);
    d->runFrames(2);
    float t0 = turn->getTurn(), w0 = turn->pageTransform().a;
    d->runFrames(12);
    EXPECT_GT(turn->getTurn(), t0);
    EXPECT_LT(turn->pageTransform().a, w0);  // the page narrows as it turns
    // Forward: the new scene lies beneath, the old page (narrowed) over it.
    auto cols = quadColours();
    ASSERT_GE(cols.size(), 2u);
    EXPECT_EQ(cols[0].r, 20);
    EXPECT_EQ(cols[1].r, 10);
    EXPECT_LT(renderer.quads()[1].transform.apply(Vec2(640, 0)).x, 640);
    d->runFrames(30);
    EXPECT_EQ(d->getRunningScene(), b);

    // Backwards: the incoming page comes down over the old scene, from turned to flat.
    Scene* c = Scene::create();
    c->addChild(LayerColor::create(Color4B(30, 30, 30, 255)));
    auto* back = TransitionPageTurn::create(0.5f, c, true);
    ASSERT_NE(back, nullptr);
    d->replaceScene(back);
    d->runFrames(3);
    float early = back->getTurn();
    EXPECT_GT(early, 0.8f);
    cols = quadColours();
    ASSERT_GE(cols.size(), 2u);
    EXPECT_EQ(cols[0].r, 20);
    EXPECT_EQ(cols[1].r, 30);
    d->runFrames(12);
    EXPECT_LT(back->getTurn(), early);
    d->runFrames(30);
    EXPECT_EQ(d->getRunningScene(), c);
}

} // namespace
