// The frame loop: first-frame rule, scene changes, pause, end, background.
#include "CoreTest.h"

using namespace fennel2d;

namespace f2d_test {
namespace {

// Steps the director by hand and checks on which frame number each effect lands. HookScene writes
// its lifecycle hooks, stamped with the frame, into the fixture's log, and tests compare that log
// with an expected list. Two timing rules explain many of the numbers. A requested scene change is
// carried out within a frame, after that frame's timers have run. A timer scheduled between frames
// spends the next frame starting and fires in the one after, so a zero-delay callback scheduled
// after frame 1 runs in frame 3.
class DirectorTest : public CoreTest {
protected:
    // Outlives the scenes, which log into it until TearDown destroys them.
    std::vector<std::string> hooks;
};

// A scene that logs its hooks and the frame of its first update.
class HookScene : public Scene {
public:
    // The log is set here because add() writes through it without a null check. The pool holds the
    // only reference on return, so the scene must be handed to the director before the pool is
    // next emptied.
    static HookScene* make(const std::string& name, std::vector<std::string>* log) {
        auto* s = new HookScene();
        s->_nameTag = name;
        s->_log = log;
        s->init();
        s->autorelease();
        return s;
    }
    bool init() override {
        if (!Scene::init()) return false;
        scheduleUpdate();
        return true;
    }
    void update(float) override {
        // Zero means no update yet. It cannot be mistaken for a frame, since the counter already
        // reads 1 during the first one.
        if (firstUpdateFrame == 0) firstUpdateFrame = Director::getInstance()->getTotalFrames();
    }
    void onEnter() override {
        Scene::onEnter();
        add("enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        add("enterDone");
    }
    // The leaving hooks log before the base class runs and the entering hooks log after it, so the
    // base's own work stays outside the span between a scene's enter and exit entries.
    void onExitTransitionDidStart() override {
        add("exitStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        add("exit");
        Scene::onExit();
    }
    void cleanup() override {
        add("cleanup");
        Scene::cleanup();
    }
    // This entry carries no frame number, so expected lists hold a plain "a.dtor" that matches
    // whichever frame drops the last reference.
    ~HookScene() override {
        if (_log) _log->push_back(_nameTag + ".dtor");
    }
    unsigned long firstUpdateFrame = 0;

private:
    void add(const std::string& what) {
        _log->push_back(_nameTag + "." + what + "@" + std::to_string(Director::getInstance()->getTotalFrames()));
    }
    std::string _nameTag;
    std::vector<std::string>* _log = nullptr;
};

TEST_F(DirectorTest, RunWithSceneEntersOnFrameOneAndUpdatesFromFrameTwo) {
    std::vector<std::string>& log = hooks;
    HookScene* s = HookScene::make("a", &log);
    director->runWithScene(s);
    // The scene is only queued at this point; the next frame makes it the running one.
    EXPECT_EQ(director->getRunningScene(), nullptr);
    director->stepFrame();
    EXPECT_EQ(director->getRunningScene(), s);
    EXPECT_TRUE(s->isRunning());
    // Still zero after frame 1, because the scene entered once that frame's updates were over.
    EXPECT_EQ(s->firstUpdateFrame, 0u);
    director->stepFrame();
    EXPECT_EQ(s->firstUpdateFrame, 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter@1", "a.enterDone@1"}));
}

TEST_F(DirectorTest, ReplaceSceneSwapsAfterTheTickOfTheSameFrame) {
    std::vector<std::string>& log = hooks;
    director->runWithScene(HookScene::make("a", &log));
    director->stepFrame();
    HookScene* b = nullptr;
    // Replace from inside a callback of frame 3.
    director->getRunningScene()->scheduleOnce([&](float) {
        log.push_back("replace@" + std::to_string(frame()));
        b = HookScene::make("b", &log);
        director->replaceScene(b);
    }, 0.0f, "go");
    director->runFrames(3);
    // The old scene is left, cleaned up and destroyed before the new one enters, all within frame
    // 3. Its destruction can come that early only because the pool has already let go of it,
    // leaving the director with the last reference.
    std::vector<std::string> expected{"a.enter@1", "a.enterDone@1", "replace@3", "a.exitStart@3",
                                      "a.exit@3",  "a.cleanup@3",   "a.dtor",    "b.enter@3",
                                      "b.enterDone@3"};
    EXPECT_EQ(log, expected);
    ASSERT_EQ(director->getRunningScene(), b);
    // The new scene missed the updates of frame 3, so its first one comes in frame 4.
    EXPECT_EQ(b->firstUpdateFrame, 4u);
}

// The push takes effect in frame 2 and the pop in frame 3. The scene below stops running while
// covered, and the frame that brings it back must not clean it up.
TEST_F(DirectorTest, PushAndPopKeepTheSceneBelow) {
    std::vector<std::string>& log = hooks;
    HookScene* a = HookScene::make("a", &log);
    director->runWithScene(a);
    director->stepFrame();
    director->pushScene(HookScene::make("b", &log));
    director->stepFrame();
    EXPECT_FALSE(a->isRunning());
    director->popScene();
    director->stepFrame();
    EXPECT_EQ(director->getRunningScene(), a);
    EXPECT_TRUE(a->isRunning());
    EXPECT_NE(std::find(log.begin(), log.end(), "b.dtor"), log.end());
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.cleanup@3"), 0);
}

// Both requests are made before a frame can act on either, so the replacement must take the place
// of the pushed scene and not of the one below. If it hit the scene below, popping would have
// nothing to return to and the timer "t" would be gone.
TEST_F(DirectorTest, PushThenReplaceInOneFrameKeepsTheSceneBelowAlive) {
    Scene* below = startScene();
    int ticks = 0;
    below->schedule([&](float) { ++ticks; }, "t");
    director->pushScene(Scene::create());
    director->replaceScene(Scene::create());
    director->stepFrame();
    director->popScene();
    director->runFrames(3);
    EXPECT_EQ(director->getRunningScene(), below);
    EXPECT_TRUE(below->isScheduled("t"));
    EXPECT_GT(ticks, 0);
}

TEST_F(DirectorTest, PauseStopsTimersAndActionsButNotDrawing) {
    NullRenderer renderer;
    director->setRenderer(&renderer);
    Scene* s = startScene();
    s->addChild(LayerColor::create(Color4B(10, 20, 30, 255)));
    Node* n = Node::create();
    s->addChild(n);
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "t");
    n->runAction(MoveBy::create(1, Vec2(60, 0)));
    director->pause();
    // Entering the scene has already drawn a frame, so the check compares against this count and
    // not against zero.
    size_t framesBefore = renderer.frames();
    director->runFrames(10);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(renderer.frames(), framesBefore + 10);
    // The layer is the only node here that draws, hence one quad in the latest frame.
    EXPECT_EQ(renderer.quadCount(), 1u);
    // The pause outlasts a scene change.
    director->replaceScene(Scene::create());
    director->stepFrame();
    EXPECT_TRUE(director->isPaused());
    director->resume();
    EXPECT_FALSE(director->isPaused());
    // The renderer lives on this test's stack while the director lasts until TearDown, so it must
    // be detached before the body returns.
    director->setRenderer(nullptr);
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFrames) {
    Node* n = runningNode();
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "t");
    // This frame only starts the timer. Without it, the three frames after startAnimation() would
    // give two ticks instead of three.
    director->stepFrame();
    director->stopAnimation();
    unsigned long f = frame();
    director->runFrames(30);
    // Both ways of driving the loop must do nothing while stopped, and the half second passed in
    // here is not made up for later.
    director->mainLoop(0.5f);
    EXPECT_EQ(frame(), f);
    EXPECT_EQ(ticks, 0);
    director->startAnimation();
    director->runFrames(3);
    EXPECT_EQ(ticks, 3);
}

// The 5 second step is cut to MAX_FRAME_DT and the negative one raised to 0, while 0.02 passes
// through unchanged. Three entries for three frames also show that a per-frame update, unlike a
// timer, needs no frame to start.
TEST_F(DirectorTest, MeasuredFramesAreClampedAfterAStall) {
    Node* n = runningNode();
    std::vector<float> dts;
    director->getScheduler()->scheduleUpdate(n, 0, false, [&](float dt) { dts.push_back(dt); });
    director->mainLoop(0.02f);
    director->mainLoop(5.0f);
    director->mainLoop(-1.0f);
    ASSERT_EQ(dts.size(), 3u);
    EXPECT_FLOAT_EQ(dts[0], 0.02f);
    EXPECT_FLOAT_EQ(dts[1], Director::MAX_FRAME_DT);
    EXPECT_FLOAT_EQ(dts[2], 0.0f);
}

// One second at the default interval is 60 frames. Half a second at 1/30 adds 15, which makes 75.
// An interval of zero is refused with a log line and the previous value stays in force.
TEST_F(DirectorTest, RunForCoversTheTimeWithFixedSteps) {
    startScene();
    unsigned long f = frame();
    director->runFor(1.0f);
    EXPECT_EQ(frame(), f + 60);
    director->setAnimationInterval(1.0f / 30);
    director->runFor(0.5f);
    EXPECT_EQ(frame(), f + 75);
    LogCapture logs;
    director->setAnimationInterval(0);
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 30);
    EXPECT_TRUE(logs.containsSubstring("refused"));
}

// The nested callback fires within the three frames, yet the counter moves by exactly 3, so the
// inner request neither runs nor counts as a frame.
TEST_F(DirectorTest, AFrameAskedForInsideAFrameIsRefused) {
    Node* n = runningNode();
    n->scheduleOnce([&](float) { director->stepFrame(); }, 0.0f, "nested");
    LogCapture logs;
    unsigned long f = frame();
    director->runFrames(3);
    EXPECT_EQ(frame(), f + 3);
    EXPECT_TRUE(logs.containsSubstring("from inside a frame"));
}

TEST_F(DirectorTest, EndExitsTheSceneAndStopsTheLoop) {
    std::vector<std::string>& log = hooks;
    director->runWithScene(HookScene::make("a", &log));
    director->stepFrame();
    bool hook = false;
    director->setEndCallback([&] { hook = true; });
    director->getRunningScene()->scheduleOnce([&](float) { director->end(); }, 0.0f, "quit");
    director->runFrames(10);
    EXPECT_TRUE(director->isEnded());
    EXPECT_TRUE(hook);
    EXPECT_EQ(director->getRunningScene(), nullptr);
    // end() is called in frame 3, and the remaining frames of runFrames(10) are not run.
    EXPECT_EQ(frame(), 3u);
    EXPECT_NE(std::find(log.begin(), log.end(), "a.dtor"), log.end());
}

TEST_F(DirectorTest, DesignResolutionDefaultsAndShowAll) {
    EXPECT_EQ(director->getWinSize(), Size(640, 1136));
    EXPECT_EQ(director->getVisibleSize(), Size(640, 1136));
    GLView* view = GLView::createWithRect("Vexo", Rect(0, 0, 1280, 1136));
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    EXPECT_EQ(director->getWinSize(), Size(640, 1136));
    EXPECT_EQ(director->getVisibleSize(), Size(640, 1136));
    // A landscape-ish window: full height, borders left and right.
    Rect vp = view->getViewportInFrame();
    EXPECT_FLOAT_EQ(vp.origin.x, 320);
    EXPECT_FLOAT_EQ(vp.origin.y, 0);
    EXPECT_FLOAT_EQ(vp.size.width, 640);
    EXPECT_FLOAT_EQ(view->getScale(), 1.0f);
    EXPECT_EQ(view->frameToDesign(Vec2(320, 0)), Vec2(0, 1136));
    EXPECT_EQ(view->frameToDesign(Vec2(960, 1136)), Vec2(640, 0));

    // The scale is the smaller of fw / 640 and fh / 1136, and the leftover space is split evenly.
    // For 750x1334 that is min(1.1719, 1.1743), so the picture is 1331.25 high with about 1.4
    // above and below. For 1000x1000 it is 0.8803, giving a width of 563.38 and side borders of
    // 218.31. Frame points count y downwards from the top and design points upwards from the
    // bottom.
    struct Case {
        float fw, fh;
        Rect viewport;
        Vec2 framePoint, designPoint;
    } cases[] = {
        {320, 568, Rect(0, 0, 320, 568), Vec2(160, 284), Vec2(320, 568)},
        {750, 1334, Rect(0, 1, 750, 1331.25f), Vec2(375, 1), Vec2(320, 1136)},
        {1000, 1000, Rect(218.3099f, 0, 563.3803f, 1000), Vec2(500, 1000), Vec2(320, 0)},
    };
    for (const Case& c : cases) {
        view->setFrameSize(c.fw, c.fh);
        Rect r = view->getViewportInFrame();
        EXPECT_NEAR(r.origin.x, c.viewport.origin.x, 0.01) << c.fw << "x" << c.fh;
        // The looser tolerance lets the 1.375 border of the 750x1334 case pass against 1, whether
        // or not it is rounded to a whole pixel.
        EXPECT_NEAR(r.origin.y, c.viewport.origin.y, 0.5) << c.fw << "x" << c.fh;
        EXPECT_NEAR(r.size.width, c.viewport.size.width, 0.01) << c.fw << "x" << c.fh;
        EXPECT_NEAR(r.size.height, c.viewport.size.height, 0.01) << c.fw << "x" << c.fh;
        Vec2 d = view->frameToDesign(c.framePoint);
        EXPECT_NEAR(d.x, c.designPoint.x, 0.5);
        EXPECT_NEAR(d.y, c.designPoint.y, 0.5);
        EXPECT_EQ(director->getVisibleSize(), Size(640, 1136));
    }
}

} // namespace
} // namespace f2d_test
