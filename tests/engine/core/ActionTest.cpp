// Action timing with a fixed step, containers, and removal from inside actions.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "CoreTest.h"

using namespace fennel2d;

namespace f2d_test {
namespace {

class ActionTest : public CoreTest {};

// Records every update(t) with the frame it happened in.
class Probe : public ActionInterval {
public:
    // The frame is the director's total frame count at the update, so tests can compare it with
    // frame numbers they noted themselves.
    struct Call {
        unsigned long frame;
        float t;
    };
    // Only the pointer to the vector is kept, so the vector must outlive each update of the
    // action. The action is autoreleased: a test that wants to use it after it stops running has
    // to retain it.
    static Probe* create(float d, std::vector<Call>* calls) {
        auto* p = new Probe();
        p->initWithDuration(d);
        p->_calls = calls;
        p->autorelease();
        return p;
    }
    void update(float t) override {
        _calls->push_back({Director::getInstance()->getTotalFrames(), t});
    }
    // A clone writes to the same vector as its original, so the calls of both end up mixed in one
    // list.
    Probe* clone() const override { return create(_duration, _calls); }

private:
    std::vector<Call>* _calls = nullptr;
};

// One action length, one fixed frame step, and the number of updates expected from the pair: 0.1 s
// at 1/60 s takes 6, and a zero length still takes 1.
struct EndCase {
    float duration;
    float step;
    size_t steps;
};
// GoogleTest finds this overload by argument-dependent lookup and prints a failing case with it
// instead of dumping the struct's bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.duration << " s at steps of " << c.step; }

class ActionEnds : public ActionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEnds, ExactlyOnTheStepThatReachesItsDuration) {
    const EndCase& c = GetParam();
    // The director's animation interval is the time each frame advances, so this sets the dt the
    // probe is stepped with.
    director->setAnimationInterval(c.step);
    Node* n = runningNode();
    std::vector<Probe::Call> calls;
    n->runAction(Probe::create(c.duration, &calls));
    // Five frames more than needed: an action that ends a step late, or is still updated after its
    // end, shows up as a wrong call count.
    director->runFrames(static_cast<int>(c.steps) + 5);
    ASSERT_EQ(calls.size(), c.steps);
    // Compared exactly, since the last update must land on 1 and not on whatever the added-up
    // float steps come to.
    EXPECT_EQ(calls.back().t, 1.0f);
    // The bound i + 1 < size() leaves out the final call, which is the one allowed to reach 1.
    for (size_t i = 0; i + 1 < calls.size(); ++i) EXPECT_LT(calls[i].t, 1.0f) << "step " << i;
    // The first update covers one step's share of the duration: 1/30 s of 2 s gives about 0.0167.
    // A step longer than the action is capped at 1, and a zero duration, which has no such share,
    // goes straight to 1.
    EXPECT_NEAR(calls.front().t, c.duration > 0 ? std::min(1.0f, c.step / c.duration) : 1.0f, 1e-5);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

// The 10 s case adds up 600 steps, the longest run in the table for float rounding to shift the
// end by a step.
INSTANTIATE_TEST_SUITE_P(FixedSteps, ActionEnds,
                         ::testing::Values(EndCase{1.0f, 1.0f / 60, 60}, EndCase{0.5f, 1.0f / 60, 30},
                                           EndCase{1.0f, 1.0f / 50, 50}, EndCase{2.0f, 1.0f / 30, 60},
                                           EndCase{0.1f, 1.0f / 60, 6}, EndCase{0.0f, 1.0f / 60, 1},
                                           EndCase{10.0f, 1.0f / 60, 600}));

TEST_F(ActionTest, StartedInFrameNFirstStepsInNPlusOneWithItsDt) {
    Node* n = runningNode();
    std::vector<Probe::Call> calls;
    unsigned long startedIn = 0;
    // The timer starts the probe from inside a frame, so the test can tell whether the action is
    // stepped in that same frame or in the one after.
    n->scheduleOnce([&](float) {
        startedIn = frame();
        n->runAction(Probe::create(1.0f, &calls));
    }, 0.1f, "start");
    director->runFor(1.0f);
    // startedIn is still 0 if the timer never fired, and the frame comparison below would then
    // mean nothing.
    ASSERT_GT(startedIn, 0u);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().frame, startedIn + 1);
    // A first t of 1/60 on a 1 s action is exactly one step: the time before the start is not
    // charged to it, and the first update is not an empty one at t = 0.
    EXPECT_NEAR(calls.front().t, 1.0f / 60, 1e-6);
}

TEST_F(ActionTest, ActionStartedByAnotherActionWaitsForTheNextFrame) {
    Node* n = runningNode();
    std::vector<Probe::Call> calls;
    n->runAction(CallFunc::create([&] { n->runAction(Probe::create(0.5f, &calls)); }));
    // With f as the last finished frame, the CallFunc runs in f + 1 and starts the probe there.
    // The probe's first update is due in f + 2, so the list must still be empty after the first
    // stepFrame().
    unsigned long f = frame();
    director->stepFrame();
    EXPECT_TRUE(calls.empty());
    director->stepFrame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].frame, f + 2);
}

TEST_F(ActionTest, SequenceHandsLeftoverTimeToTheNextAction) {
    Node* n = runningNode();
    n->runAction(Sequence::create(MoveBy::create(0.02f, Vec2(20, 0)), MoveBy::create(0.02f, Vec2(20, 0))));
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        director->stepFrame();
        xs.push_back(n->getPositionX());
    }
    // Step 2 ends the first move at 0.02 s and gives the second 0.0133 s.
    ASSERT_EQ(xs.size(), 4u);
    // Step 1 covers 0.01667 of 0.02 s, so x = 0.8333 * 20 = 16.667. Step 2 finishes the first move
    // at 20 and adds 0.01333 / 0.02 * 20 = 13.333. Both moves together last 0.04 s, which step 3
    // passes at 0.05 s, and step 4 must not move the node any further.
    EXPECT_NEAR(xs[0], 16.6667f, 1e-3);
    EXPECT_NEAR(xs[1], 33.3333f, 1e-3);
    EXPECT_FLOAT_EQ(xs[2], 40.0f);
    EXPECT_FLOAT_EQ(xs[3], 40.0f);
}

TEST_F(ActionTest, SequenceCallbackAtABoundaryFiresOnThatStep) {
    Node* n = runningNode();
    unsigned long firedIn = 0, start = frame();
    n->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { firedIn = frame(); }), nullptr));
    director->runFrames(40);
    // 0.5 s is 30 steps of 1/60 s, and the callback takes no time of its own, so it belongs to
    // step 30 and must not slip into 31. Running 40 frames lets a late call be seen as a wrong
    // number instead of a missing one.
    EXPECT_EQ(firedIn, start + 30);
}

TEST_F(ActionTest, SequenceSpawnRepeatReachExactEnds) {
    Node* n = runningNode();
    // The branches last 3 * 0.1 = 0.3 s, 0.1 + 0.15 = 0.25 s and 0.2 s. The spawn lasts as long as
    // the longest, 18 frames, and the two shorter branches must still hold their end values when
    // it finishes.
    n->runAction(Spawn::create(Repeat::create(MoveBy::create(0.1f, Vec2(10, 0)), 3),
                               Sequence::create(ScaleTo::create(0.1f, 2.0f), RotateBy::create(0.15f, 90.0f)),
                               FadeOut::create(0.2f)));
    director->runFrames(18);  // 0.3 s
    EXPECT_NEAR(n->getPositionX(), 30.0f, 1e-4);
    EXPECT_FLOAT_EQ(n->getScale(), 2.0f);
    EXPECT_FLOAT_EQ(n->getRotation(), 90.0f);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverCarriesTimeAcrossRuns) {
    Node* n = runningNode();
    // 1/40 s runs at 1/60 s steps: run boundaries fall inside steps.
    n->runAction(RepeatForever::create(MoveBy::create(0.025f, Vec2(1, 0))));
    director->runFrames(60);
    // One second holds 40 runs of 0.025 s, each worth 1. If the time left over at the end of a run
    // were dropped, each run would take two whole steps and x would only reach 30. The action
    // itself never finishes, so one stays running.
    EXPECT_NEAR(n->getPositionX(), 40.0f, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

// Writes 's' on every start and 'x' on every stop.
class StartStopProbe : public ActionInterval {
public:
    // As with Probe, the log is held by pointer and must still exist when the action is stopped,
    // not only while it is stepped.
    static StartStopProbe* create(float d, std::string* log) {
        auto* p = new StartStopProbe();
        p->initWithDuration(d);
        p->_log = log;
        p->autorelease();
        return p;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        *_log += 's';
    }
    void stop() override {
        *_log += 'x';
        ActionInterval::stop();
    }
    // Clones share the log, so if a container runs copies of its inner action, their starts and
    // stops still appear in one string and in order.
    StartStopProbe* clone() const override { return create(_duration, _log); }

private:
    std::string* _log = nullptr;
};

// Every pass of a repeat ends with stop() before the next starts, as a run
// of its own would: actions that restore or release something in stop()
// rely on it.
TEST_F(ActionTest, RepeatedActionsAreStoppedBetweenPasses) {
    struct Case {
        const char* name;
        // A factory and not a ready action, because the log it writes to is created anew for each
        // case in the loop below.
        std::function<Action*(std::string*)> make;
        int frames;
        const char* expected;  // after the frames and a final stopAllActions
    } cases[] = {
        {"Repeat", [](std::string* l) { return Repeat::create(StartStopProbe::create(0.1f, l), 3); }, 30,
         "sxsxsx"},
        {"Repeat stopped midway", [](std::string* l) { return Repeat::create(StartStopProbe::create(0.1f, l), 3); },
         9, "sxsx"},
        {"Repeat of zero length", [](std::string* l) { return Repeat::create(StartStopProbe::create(0, l), 3); }, 5,
         "sxsxsx"},
        {"RepeatForever", [](std::string* l) { return RepeatForever::create(StartStopProbe::create(0.1f, l)); }, 15,
         "sxsxsx"},
        // Passes shorter than a step: several end inside one step.
        {"RepeatForever, short passes",
         [](std::string* l) { return RepeatForever::create(StartStopProbe::create(0.005f, l)); }, 1, "sxsxsxsx"},
        {"eased Repeat",
         [](std::string* l) { return EaseIn::create(Repeat::create(StartStopProbe::create(0.1f, l), 2), 2); }, 30,
         "sxsx"},
    };
    // Frames are 1/60 s long. Fifteen of them are 0.25 s: two passes of 0.1 s are complete and a
    // third is open. A single one, 0.0167 s, holds three passes of 0.005 s and the start of a
    // fourth.
    for (const Case& c : cases) {
        Node* n = runningNode();
        std::string log;
        n->runAction(c.make(&log));
        director->runFrames(c.frames);
        // Stops a pass that is still open, which adds its 'x': after 9 frames (0.15 s) one pass is
        // done and the second is cut off, giving "sxsx". Where the repeat has already finished,
        // this must add nothing. It also has to come before the log goes out of scope, as the
        // action writes to it.
        n->stopAllActions();
        EXPECT_EQ(log, c.expected) << c.name;
        n->removeFromParent();
    }
}

TEST_F(ActionTest, MovesOnOneNodeAddUp) {
    Node* n = runningNode();
    // The three actions run at the same time, so each has to add its own change to the position.
    // If one of them set the position from its own start, it would wipe out what the others did.
    n->runAction(MoveBy::create(0.5f, Vec2(100, 0)));
    n->runAction(MoveBy::create(0.5f, Vec2(0, 50)));
    n->runAction(JumpBy::create(0.5f, Vec2(10, 0), 30, 2));
    director->runFrames(30);
    // X is 100 from the first move plus 10 from the jump. Y is 50 from the second move alone,
    // since the jump's two arcs of height 30 end back at their base line.
    EXPECT_NEAR(n->getPositionX(), 110.0f, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 50.0f, 1e-3);
}

TEST_F(ActionTest, ToActionsAndEasesEndOnTheirTargets) {
    Node* n = runningNode();
    n->setPosition(10, 10);
    n->setRotation(350);
    ccBezierConfig bz{Vec2(200, 300), Vec2(50, 400), Vec2(150, 500)};
    n->runAction(Sequence::create(EaseIn::create(MoveTo::create(0.2f, Vec2(100, 100)), 2.5f),
                                  EaseSineOut::create(BezierTo::create(0.2f, bz)),
                                  EaseBackOut::create(JumpTo::create(0.2f, Vec2(5, 6), 40, 3))));
    n->runAction(RotateTo::create(0.2f, 10));  // the short way: +20 degrees
    n->runAction(TintTo::create(0.3f, 10, 20, 30));
    std::vector<float> rotations;
    // The sequence is three parts of 0.2 s, so 36 frames reach its end. Rotation and tint finish
    // earlier and must keep their final values.
    for (int i = 0; i < 36; ++i) {
        director->stepFrame();
        rotations.push_back(n->getRotation());
    }
    EXPECT_EQ(n->getPosition(), Vec2(5, 6));
    // Turning the long way, from 350 down to 10, would pass below 350, so the lower bound on each
    // sample proves the direction. The angle may end as 370 rather than 10, which is why the next
    // check takes it modulo 360.
    for (float r : rotations) EXPECT_GE(r, 350.0f - 1e-3f);
    EXPECT_NEAR(std::fmod(n->getRotation(), 360.0f), 10.0f, 1e-3);
    EXPECT_EQ(n->getColor(), Color3B(10, 20, 30));
}

TEST_F(ActionTest, EaseCurvesKeepTheirEnds) {
    // The eases are never run here; only their curves are called, so one inner action can serve
    // them all.
    auto* base = MoveBy::create(1, Vec2(1, 0));
    std::vector<ActionEase*> eases{EaseIn::create(base, 3),      EaseOut::create(base, 3),
                                   EaseInOut::create(base, 2),   EaseSineIn::create(base),
                                   EaseSineOut::create(base),    EaseSineInOut::create(base),
                                   EaseBackOut::create(base),    EaseElasticOut::create(base)};
    for (ActionEase* e : eases) {
        EXPECT_NEAR(e->ease(0.0f), 0.0f, 2e-3);
        EXPECT_NEAR(e->ease(1.0f), 1.0f, 2e-3);
    }
    // The indices follow the order of the vector above: 0 is EaseIn, 1 is EaseOut and 6 is
    // EaseBackOut. An ease inserted before them would shift these checks onto other curves.
    EXPECT_LT(eases[0]->ease(0.5f), 0.5f);   // in: slow start
    EXPECT_GT(eases[1]->ease(0.5f), 0.5f);   // out: fast start
    EXPECT_GT(eases[6]->ease(0.8f), 1.0f);   // back: overshoots
}

TEST_F(ActionTest, BlinkRestoresVisibilityAndShowHideToggle) {
    Node* n = runningNode();
    std::vector<bool> vis;
    n->runAction(Blink::create(0.5f, 5));
    for (int i = 0; i < 30; ++i) {
        director->stepFrame();
        vis.push_back(n->isVisible());
    }
    // The node must have been hidden in at least one of the sampled frames, or a Blink that does
    // nothing would pass, and must be visible again once the 0.5 s (30 frames) are over.
    EXPECT_NE(std::count(vis.begin(), vis.end(), false), 0);
    EXPECT_TRUE(n->isVisible());

    // Instant actions use up no time, so all four run within the single step below: hidden, shown,
    // hidden again, then placed.
    n->runAction(Sequence::create(Hide::create(), ToggleVisibility::create(), ToggleVisibility::create(),
                                  Place::create(Vec2(7, 8))));
    director->stepFrame();
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getPosition(), Vec2(7, 8));
    n->runAction(Show::create());
    director->stepFrame();
    EXPECT_TRUE(n->isVisible());
}

TEST_F(ActionTest, ReverseUndoesTheMove) {
    Node* n = runningNode();
    auto* move = Sequence::create(MoveBy::create(0.1f, Vec2(30, 0)), ScaleBy::create(0.1f, 2.0f),
                                  RotateBy::create(0.1f, 45));
    n->runAction(Sequence::create(move, move->reverse()));
    // Forward and back take 0.3 s each, 36 frames together. The node goes to x = 30, twice its
    // scale and 45 degrees, then returns to where it began.
    director->runFrames(36);
    EXPECT_NEAR(n->getPositionX(), 0.0f, 1e-4);
    EXPECT_NEAR(n->getScale(), 1.0f, 1e-5);
    EXPECT_NEAR(n->getRotation(), 0.0f, 1e-4);
    LogCapture logs;
    // MoveTo is given only a destination, so before it runs there is no start to go back to. The
    // result is null with a log line, and callers must be ready for it.
    EXPECT_EQ(MoveTo::create(1, Vec2(1, 1))->reverse(), nullptr);
    EXPECT_TRUE(logs.containsSubstring("no reverse"));
}

TEST_F(ActionTest, SpeedAndCloneRunIndependently) {
    Node* a = runningNode();
    Node* b = runningNode();
    auto* move = MoveBy::create(1.0f, Vec2(60, 0));
    a->runAction(Speed::create(move, 2.0f));
    // The clone is needed because one action object cannot run on two nodes. It is taken from the
    // inner move and so runs at normal speed: after 0.5 s it is half way, at 30, while the doubled
    // one has finished at 60.
    b->runAction(move->clone());
    director->runFrames(30);
    EXPECT_NEAR(a->getPositionX(), 60.0f, 1e-3);
    EXPECT_NEAR(b->getPositionX(), 30.0f, 1e-3);
}

TEST_F(ActionTest, StoppingByTagAndRemovingTwice) {
    Node* n = runningNode();
    auto* keep = MoveBy::create(1, Vec2(60, 0));
    auto* gone = RotateBy::create(1, 60);
    gone->setTag(7);
    gone->retain();  // the test keeps its pointer past the removal
    n->runAction(keep);
    n->runAction(gone);
    EXPECT_EQ(n->getActionByTag(7), gone);
    director->runFrames(10);
    n->stopActionByTag(7);
    // The second stop finds nothing under the tag, and the third names an action that is no longer
    // running. Both must leave the other action alone, which the count of 1 confirms.
    n->stopActionByTag(7);
    n->stopAction(gone);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    gone->release();
    director->runFrames(50);
    // Ten of 60 frames at 60 degrees per second leave the rotation frozen at 10, while the move
    // gets its full 10 + 50 frames and arrives at 60.
    EXPECT_NEAR(n->getRotation(), 10.0f, 1e-3);
    EXPECT_NEAR(n->getPositionX(), 60.0f, 1e-3);

    LogCapture logs;
    n->runAction(nullptr);
    EXPECT_TRUE(logs.containsSubstring("null action"));
    // The same object on a second node would be stepped twice a frame.
    auto* busy = RotateBy::create(1, 10);
    n->runAction(busy);
    Node* other = runningNode();
    // Refused because the action runs on n; the next call is refused although it names the same
    // node. Each attempt logs once, so two lines are expected. The earlier move has finished,
    // which leaves busy as the only action on n.
    other->runAction(busy);
    n->runAction(busy);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(logs.count("[fennel2d] ActionManager: action is already running; ignored"), 2u);
}

TEST_F(ActionTest, NodeRemovedByItsOwnSequenceStopsTheRest) {
    Scene* scene = startScene();
    Node* n = Node::create();
    scene->addChild(n);
    bool after = false;
    // The node goes away in the middle of its own sequence, and the callback behind RemoveSelf
    // must not run, even though it takes no time and would be due in the same step.
    n->runAction(Sequence::create(MoveBy::create(0.05f, Vec2(5, 0)), RemoveSelf::create(),
                                  CallFunc::create([&] { after = true; })));
    Node* m = Node::create();
    scene->addChild(m);
    m->runAction(Sequence::create(DelayTime::create(0.02f), CallFuncN::create([&](Node* self) {
        // The callback goes on using self after removing it, so the node has to survive until its
        // own action step is over, and stopping its actions once more must cause no trouble.
        self->removeFromParent();
        self->stopAllActions();
    }), CallFunc::create([&] { after = true; })));
    director->runFrames(10);
    EXPECT_FALSE(after);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // Asked of the manager and not of the nodes, because n and m may already be destroyed by now.
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsWaitUntilTheNodeRunsAndStopWhileItIsPaused) {
    Node* n = Node::create();
    // The node is in no scene yet, so the action is registered but must not use up any time until
    // addChild() puts the node into the running scene.
    n->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    startScene();
    director->runFrames(5);
    EXPECT_EQ(n->getPositionX(), 0.0f);
    director->getRunningScene()->addChild(n);
    director->runFrames(10);
    // 10 frames are 0.1667 s, a third of the 0.5 s, hence 10 of 30. The paused frames must not
    // count, so the 20 frames after resume() complete exactly the remaining two thirds.
    EXPECT_NEAR(n->getPositionX(), 10.0f, 1e-3);
    n->pause();
    director->runFrames(10);
    EXPECT_NEAR(n->getPositionX(), 10.0f, 1e-3);
    n->resume();
    director->runFrames(20);
    EXPECT_NEAR(n->getPositionX(), 30.0f, 1e-3);
}

TEST_F(ActionTest, NullInnerActionsAreRefused) {
    LogCapture logs;
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    // A count of zero is refused just like a missing inner action.
    EXPECT_EQ(Repeat::create(DelayTime::create(1), 0), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(Speed::create(nullptr, 2), nullptr);
    EXPECT_FALSE(logs.lines().empty());
    // Null entries of a sequence are skipped.
    auto* s = Sequence::create(DelayTime::create(0.25f), nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->getDuration(), 0.25f);
    // Here the null comes first, so it must be skipped without ending the list or losing the entry
    // behind it.
    auto* v = Sequence::create(std::vector<FiniteTimeAction*>{nullptr, DelayTime::create(0.5f)});
    EXPECT_FLOAT_EQ(v->getDuration(), 0.5f);
}

} // namespace
} // namespace f2d_test

namespace f2d_test {
namespace {

// Notes its number each time it steps.
class Tick : public ActionInterval {
public:
    static Tick* create(int id, std::vector<int>* log) {
        auto* t = new Tick();
        // 1000 s is far longer than the few frames stepped here, so a Tick leaves the log only by
        // being stopped or by losing its node.
        t->initWithDuration(1000);
        t->_id = id;
        t->_log = log;
        t->autorelease();
        return t;
    }
    void update(float) override { _log->push_back(_id); }
    Tick* clone() const override { return create(_id, _log); }

private:
    int _id = 0;
    std::vector<int>* _log = nullptr;
};

// Stepping order across many targets while some stop, restart and die: the
// live ones keep the order they first got actions in, a restarted one steps
// after them, and a dead target's place is never touched again.
TEST_F(ActionTest, ManyTargetsKeepTheirOrderThroughStopsAndRestarts) {
    Scene* scene = startScene();
    std::vector<int> stepped;
    std::vector<Node*> nodes;
    auto ticker = [&stepped](int id) { return Tick::create(id, &stepped); };
    for (int i = 0; i < 40; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        n->runAction(ticker(i));
        nodes.push_back(n);
    }
    // Steps one frame and returns a copy of the ids in the order they were stepped. The log is
    // cleared first, so the result holds that frame only.
    auto oneFrame = [&] {
        stepped.clear();
        director->stepFrame();
        return stepped;
    };
    oneFrame();
    for (int i = 0; i < 40; i += 2) nodes[size_t(i)]->stopAllActions();
    for (int i = 0; i < 40; i += 2) nodes[size_t(i)]->stopAllActions();  // nothing left to stop
    std::vector<int> odd;
    for (int i = 1; i < 40; i += 2) odd.push_back(i);
    EXPECT_EQ(oneFrame(), odd);
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), 20u);

    // Restarted in reverse: after the live ones, in the order of restarting.
    std::vector<int> expected = odd;
    // The even nodes come back as 38, 36, ... 0, so an engine that returned them to their old
    // places would give a different order from the one expected here.
    for (int i = 38; i >= 0; i -= 2) {
        nodes[size_t(i)]->runAction(ticker(i));
        expected.push_back(i);
    }
    oneFrame();
    EXPECT_EQ(oneFrame(), expected);

    // Most of them removed for good, their nodes released with their actions.
    for (int i = 0; i < 40; ++i)
        if (i % 5) nodes[size_t(i)]->removeFromParentAndCleanup(true);
    // Filtering the expected order keeps it intact: 5, 15, 25, 35 from the nodes that never
    // stopped, then 30, 20, 10, 0 from the restarted ones.
    std::vector<int> left;
    for (int i : expected)
        if (i % 5 == 0) left.push_back(i);
    EXPECT_EQ(oneFrame(), left);
    EXPECT_EQ(director->getActionManager()->getNumberOfRunningActions(), left.size());
    // Visits only multiples of 5, because the other pointers in the vector belong to removed nodes
    // that may no longer exist.
    for (int i = 0; i < 40; i += 5) EXPECT_EQ(nodes[size_t(i)]->getNumberOfRunningActions(), 1u) << i;
}

} // namespace
} // namespace f2d_test
