// The transition-scene base: hand-over, hooks, drawing, and teardown.
#include "CoreTest.h"

using namespace fennel2d;

namespace f2d_test {
namespace {

// Tests how a TransitionScene takes over from the running scene, shows both scenes and hands over
// to the incoming one. LoggedScene writes its name and hook into a shared list before calling the
// base hook, so the list gives the order in which the Director and the transition drive both
// scenes. Tests start a scene, step once so that it is running, replace or push a transition, then
// step frames and compare the log, the running scene or the drawn quads. The list isn't owned by
// the scenes, and it must be set before they enter because the hooks use it unchecked.
class LoggedScene : public Scene {
public:
    static LoggedScene* make(const std::string& name, std::vector<std::string>* log) {
        auto* s = new LoggedScene();
        s->init();
        s->_id = name;
        s->_log = log;
        s->autorelease();
        return s;
    }
    void onEnter() override {
        _log->push_back(_id + ".enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        _log->push_back(_id + ".enterDone");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        _log->push_back(_id + ".exitStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        _log->push_back(_id + ".exit");
        Scene::onExit();
    }
    void cleanup() override {
        _log->push_back(_id + ".cleanup");
        Scene::cleanup();
    }

private:
    std::string _id;
    std::vector<std::string>* _log = nullptr;
};

// A fixture member is destroyed only after the test body and TearDown() have run, so scenes
// released that late can still write their hooks into it. A vector local to a test would be gone
// by then.
class TransitionTest : public CoreTest {
protected:
    std::vector<std::string> hooks;  // outlives the scenes
};

TEST_F(TransitionTest, HandsOverToTheIncomingSceneAfterItsDuration) {
    director->runWithScene(LoggedScene::make("out", &hooks));
    director->stepFrame();
    hooks.clear();
    LoggedScene* in = LoggedScene::make("in", &hooks);
    TransitionScene* t = TransitionScene::create(0.5f, in);
    ASSERT_NE(t, nullptr);
    t->retain();  // looked at after the Director lets go of it
    // create() is given only the incoming scene and takes the running one as the outgoing, which
    // is why "out" had to be started and stepped first.
    EXPECT_EQ(t->getOutScene(), director->getRunningScene());
    director->replaceScene(t);
    director->stepFrame();
    EXPECT_EQ(director->getRunningScene(), t);
    EXPECT_TRUE(director->isInTransition());
    EXPECT_TRUE(in->isRunning());
    // The outgoing scene is cleaned up as soon as it is replaced, but it hasn't exited: "out.exit"
    // must be absent here, since the scene is still shown during the transition.
    EXPECT_EQ(hooks, (std::vector<std::string>{"out.cleanup", "out.exitStart", "in.enter"}));
    hooks.clear();

    // The limit of 100 frames turns a transition that never ends into a failed check rather than a
    // test that hangs.
    unsigned long start = frame();
    while (director->isInTransition() && frame() < start + 100) director->stepFrame();
    EXPECT_EQ(director->getRunningScene(), in);
    // 0.5 s is 30 frames; up to two more are allowed for the start and the hand-over.
    EXPECT_LE(frame() - start, 32u);
    EXPECT_GE(frame() - start, 30u);
    EXPECT_EQ(hooks, (std::vector<std::string>{"out.exit", "in.enterDone"}));
    // The incoming scene keeps running as an ordinary scene.
    int ticks = 0;
    in->schedule([&](float) { ++ticks; }, "t");
    director->runFrames(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(t->isFinished());
    EXPECT_FALSE(t->isRunning());
    t->release();
}

TEST_F(TransitionTest, DrawsBothScenesThenItsOwnChildren) {
    NullRenderer renderer;
    director->setRenderer(&renderer);
    Scene* out = Scene::create();
    // The red values 1, 2 and 3 serve as labels: they tell which layer a quad came from, so the
    // drawing order can be read off the renderer.
    out->addChild(LayerColor::create(Color4B(1, 0, 0, 255)));
    director->runWithScene(out);
    director->stepFrame();
    Scene* in = Scene::create();
    in->addChild(LayerColor::create(Color4B(2, 0, 0, 255)));
    TransitionScene* t = TransitionScene::create(1.0f, in);
    t->addChild(LayerColor::create(Color4B(3, 0, 0, 128)));
    director->replaceScene(t);
    director->stepFrame();
    ASSERT_EQ(renderer.quadCount(), 3u);
    EXPECT_EQ(renderer.quads()[0].color.r, 1);
    EXPECT_EQ(renderer.quads()[1].color.r, 2);
    EXPECT_EQ(renderer.quads()[2].color.r, 3);
    director->runFor(1.1f);
    // After the hand-over only the incoming scene's layer is left; the outgoing scene and the
    // transition's own child are no longer drawn.
    EXPECT_EQ(renderer.quadCount(), 1u);
    EXPECT_EQ(renderer.quads()[0].color.r, 2);
    // The renderer is a local of this test, so the Director must let go of it before it is
    // destroyed.
    director->setRenderer(nullptr);
}

// A transition that animates its own cover and finishes itself.
class Wipe : public TransitionScene {
public:
    static Wipe* make(float d, Scene* in) {
        auto* w = new Wipe();
        w->initWithDuration(d, in);
        // With the automatic finish off, the duration alone ends nothing; the hand-over waits for
        // the finish() call at the end of the cover's action.
        w->setAutoFinish(false);
        w->autorelease();
        return w;
    }
    void onEnter() override {
        TransitionScene::onEnter();
        cover = LayerColor::create(Color4B(0, 0, 0, 255));
        addChild(cover);
        // Sequence runs the call only once the fade has lasted the full _duration, so the cover is
        // fully faded when the scenes change.
        cover->runAction(Sequence::create(FadeOut::create(_duration), CallFunc::create([this] { finish(); })));
    }
    LayerColor* cover = nullptr;
};

TEST_F(TransitionTest, SubclassFinishesFromItsOwnAction) {
    director->runWithScene(Scene::create());
    director->stepFrame();
    Scene* in = Scene::create();
    Wipe* w = Wipe::make(0.25f, in);
    director->replaceScene(w);
    director->stepFrame();
    unsigned long start = frame();
    // 0.25 s is 15 frames: after 14 the transition must still be on, and the 15th both calls
    // finish() and completes the hand-over.
    director->runFrames(14);
    EXPECT_TRUE(director->isInTransition());
    director->stepFrame();
    EXPECT_EQ(frame() - start, 15u);
    EXPECT_EQ(director->getRunningScene(), in);
    EXPECT_EQ(in->isRunning(), true);
}

TEST_F(TransitionTest, PushedTransitionKeepsTheSceneBelowAndTeardownMidwayIsClean) {
    LoggedScene* below = LoggedScene::make("below", &hooks);
    director->runWithScene(below);
    director->stepFrame();
    LoggedScene* in = LoggedScene::make("in", &hooks);
    director->pushScene(TransitionScene::create(1.0f, in));
    // 1.1 s outlasts the 1 s transition, so the pop below removes "in" itself and not a transition
    // still under way.
    director->runFor(1.1f);
    EXPECT_EQ(director->getRunningScene(), in);
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "below.cleanup"), 0);
    director->popScene();
    director->stepFrame();
    EXPECT_EQ(director->getRunningScene(), below);

    // Drops what the first transition logged, so a "below.exit" found later can only come from the
    // second one or its teardown.
    hooks.clear();
    LoggedScene* other = LoggedScene::make("other", &hooks);
    director->replaceScene(TransitionScene::create(1.0f, other));
    director->runFrames(5);
    ASSERT_TRUE(director->isInTransition());
    Director::destroyInstance();  // mid-transition: both scenes leave
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "other.exit"), hooks.end());
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "below.exit"), hooks.end());
    // The fixture's pointer still refers to the destroyed Director, so it is renewed for whatever
    // uses it after the test body.
    director = Director::getInstance();
}

TEST_F(TransitionTest, RefusesAMissingOrRunningScene) {
    Scene* s = startScene();
    // Capturing starts after the scene is up, so the two lines counted are one for each refusal.
    LogCapture logs;
    EXPECT_EQ(TransitionScene::create(1.0f, nullptr), nullptr);
    EXPECT_EQ(TransitionScene::create(1.0f, s), nullptr);
    EXPECT_EQ(logs.lines().size(), 2u);
}

} // namespace
} // namespace f2d_test
