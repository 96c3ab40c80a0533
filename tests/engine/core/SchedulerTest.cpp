// Timer rules: order inside a frame, catch-up, self-unschedule, re-registration.
#include <cmath>

#include "CoreTest.h"

using namespace fennel2d;

namespace f2d_test {
namespace {

// Checks when scheduled callbacks fire: each test registers callbacks on nodes, steps the Director
// a known number of frames and compares a log or counter with the exact result. The figures rest
// on a frame step of 1/60 s and on a new timer using its first frame only to start its clock, so a
// per-frame timer stepped 4 times fires 3 times. That is why tests step once, or count one frame
// extra, before they measure. Callbacks write into locals of the test body, mostly captured by
// reference, so the stepping has to happen while those locals exist.
class SchedulerTest : public CoreTest {};

// Actions step before the system's update callbacks, update callbacks run by
// priority before timers, and timers run in registration order.
TEST_F(SchedulerTest, OneFrameRunsActionsThenUpdatesThenTimers) {
    Node* a = runningNode();
    Node* b = runningNode();
    std::vector<std::string> seen;
    Scheduler* s = director->getScheduler();

    a->schedule([&](float) { seen.push_back("timer a1"); }, "a1");
    b->schedule([&](float) { seen.push_back("timer b1"); }, "b1");
    a->schedule([&](float) { seen.push_back("timer a2"); }, "a2");
    // Update callbacks are registered as 5, min, 0, out of priority order, so the sorted result
    // can't come from registration order.
    s->scheduleUpdate(b, 5, false, [&](float) { seen.push_back("update 5"); });
    s->scheduleUpdate(a, Scheduler::PRIORITY_NON_SYSTEM_MIN, false,
                      [&](float) { seen.push_back("update min"); });
    Node* c = runningNode();
    s->scheduleUpdate(c, 0, false, [&](float) { seen.push_back("update 0"); });

    director->stepFrame();  // timers start their clocks
    seen.clear();
    a->runAction(RepeatForever::create(
        Sequence::create(CallFunc::create([&] { seen.push_back("action"); }), DelayTime::create(0))));
    director->stepFrame();

    // "timer a2" was registered after "timer b1" but runs before it: timers are grouped by target,
    // targets follow their first registration, and order within a target is that of its own
    // timers.
    std::vector<std::string> expected{"action",  "update min", "update 0", "update 5",
                                      "timer a1", "timer a2",  "timer b1"};
    EXPECT_EQ(seen, expected);
}

TEST_F(SchedulerTest, RescheduledCallbackMovesToTheEndOfItsTarget) {
    Node* n = runningNode();
    std::vector<std::string> seen;
    for (const char* k : {"a", "b", "c"}) {
        // The key is captured by value because the callback runs long after this loop pass has
        // ended.
        std::string key = k;
        n->schedule([&seen, key](float) { seen.push_back(key); }, key);
    }
    director->runFrames(2);
    seen.clear();
    director->stepFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));

    // Without this unschedule the key would still be in use, and scheduling it again would change
    // the interval of the old timer in place, leaving the order a, b, c.
    n->unschedule("a");
    n->schedule([&](float) { seen.push_back("a"); }, "a");
    director->runFrames(2);  // the new "a" starts its clock on the first of these
    seen.clear();
    director->stepFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "c", "a"}));
}

TEST_F(SchedulerTest, SchedulingAgainOnlyChangesTheInterval) {
    Node* n = runningNode();
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 0.0f, "tick");
    director->runFrames(11);  // clock start + 10 firings
    ASSERT_EQ(fired, 10);

    // The new callback adds 1000 so that a swap of callbacks would show at once. At 0.5 s, the 60
    // frames below cover 1 s and give 2 firings of the old one.
    n->schedule([&](float) { fired += 1000; }, 0.5f, "tick");
    EXPECT_EQ(director->getScheduler()->timerCount(n), 1u);
    fired = 0;
    director->runFrames(60);
    // The first callback stays and now fires twice a second, with no new clock start.
    EXPECT_EQ(fired, 2);
}

// The bounds hold for each single frame, while perSecond is the exact total over 60 frames, so
// both an uneven spread and a lost or extra firing are caught.
struct CatchUpCase {
    float interval;
    int minPerFrame, maxPerFrame, perSecond;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CatchUpCase; without it a failing case is printed as raw bytes.
void PrintTo(const CatchUpCase& c, std::ostream* os) { *os << "interval " << c.interval; }

class TimerCatchUp : public SchedulerTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(TimerCatchUp, FiresAsOftenAsTheElapsedTimeCoversTheInterval) {
    const CatchUpCase& c = GetParam();
    Node* n = runningNode();
    int thisFrame = 0, total = 0;
    float dtSeen = -1;
    n->schedule([&](float dt) {
        ++thisFrame;
        ++total;
        dtSeen = dt;
    }, c.interval, "t");
    director->stepFrame();  // the clock starts
    ASSERT_EQ(total, 0);
    for (int i = 0; i < 60; ++i) {
        // Reset before each step, so the bounds judge one frame and not the running total.
        thisFrame = 0;
        director->stepFrame();
        EXPECT_GE(thisFrame, c.minPerFrame) << "frame " << i;
        EXPECT_LE(thisFrame, c.maxPerFrame) << "frame " << i;
    }
    EXPECT_EQ(total, c.perSecond);
    // Callbacks receive the timer's interval and not the frame time: at 1/240 the four calls
    // within one frame are each given 1/240, not 1/60.
    EXPECT_FLOAT_EQ(dtSeen, c.interval);
}

// At 1/90 a frame holds 1.5 intervals, so frames fire once or twice and the remainder carries over
// to make 90. At 0.25 an interval takes 15 frames, so most frames fire nothing and the total is 4.
INSTANTIATE_TEST_SUITE_P(Intervals, TimerCatchUp,
                         ::testing::Values(CatchUpCase{1.0f / 90, 1, 2, 90}, CatchUpCase{1.0f / 240, 4, 4, 240},
                                           CatchUpCase{1.0f / 60, 1, 1, 60}, CatchUpCase{0.25f, 0, 1, 4},
                                           CatchUpCase{1.0f, 0, 1, 1}));

TEST_F(SchedulerTest, SelfUnscheduleStopsTheCatchUpLoopAtOnce) {
    Node* n = runningNode();
    int fired = 0;
    // At 1/240 one frame owes four firings. Unscheduling in the first must cancel the other three
    // as well as those of later frames.
    n->schedule([&](float) {
        ++fired;
        n->unschedule("fast");
    }, 1.0f / 240, "fast");
    director->runFrames(10);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(n->isScheduled("fast"));
}

TEST_F(SchedulerTest, TimerAddedDuringAFrameWaitsAndRemovedOneDoesNotFire) {
    Node* n = runningNode();
    std::vector<std::string> seen;
    bool added = false;
    n->schedule([&](float) {
        seen.push_back("first@" + std::to_string(frame()));
        if (!added) {
            added = true;
            // Added in frame 3, "late" doesn't run in that frame; frame 4 starts its clock and
            // frame 5 is its first firing.
            n->schedule([&](float) { seen.push_back("late@" + std::to_string(frame())); }, "late");
            // "victim" comes after "first" in the same target, so it was due later in this very
            // frame and must be skipped although the pass has already begun.
            n->unschedule("victim");
        }
    }, "first");
    n->schedule([&](float) { seen.push_back("victim"); }, "victim");
    director->runFrames(4);  // frames 2..5; "first" fires from frame 3
    std::vector<std::string> expected{"first@3", "first@4", "first@5", "late@5"};
    EXPECT_EQ(seen, expected);
}

TEST_F(SchedulerTest, OnceRepeatAndDelay) {
    Node* n = runningNode();
    std::vector<float> once, repeated;
    n->scheduleOnce([&](float dt) { once.push_back(dt); }, 0.5f, "once");
    // Three firings: after the 0.1 s delay, then twice more every 0.2 s.
    n->schedule([&](float dt) { repeated.push_back(dt); }, 0.2f, 2, 0.1f, "rep");
    // One frame starts the clocks and 120 cover 2 s. The repeating timer fires at 0.1, 0.3 and 0.5
    // s; without its limit it would reach about ten firings by now.
    director->runFrames(121);
    ASSERT_EQ(once.size(), 1u);
    EXPECT_FLOAT_EQ(once[0], 0.5f);
    EXPECT_EQ(repeated.size(), 3u);
    EXPECT_FALSE(n->isScheduled("once"));
    EXPECT_FALSE(n->isScheduled("rep"));
}

TEST_F(SchedulerTest, UnschedulingTwiceIsHarmless) {
    Node* n = runningNode();
    int other = 0;
    n->schedule([](float) {}, "gone");
    n->schedule([&](float) { ++other; }, "other");
    n->unschedule("gone");
    n->unschedule("gone");
    n->unschedule("never scheduled");
    director->runFrames(3);
    EXPECT_EQ(other, 2);
    EXPECT_EQ(director->getScheduler()->timerCount(n), 1u);
}

TEST_F(SchedulerTest, NodeRemovedInsideItsOwnTimerStopsCleanly) {
    Scene* scene = startScene();
    Node* n = Node::create();
    scene->addChild(n);
    int fired = 0, after = 0;
    n->schedule([&](float) {
        ++fired;
        n->removeFromParent();  // drops the last reference while the callback runs
        n->schedule([&](float) { ++after; }, "resurrect");  // still safe to call
    }, 1.0f / 240, "boom");
    director->runFrames(5);
    // From here only the counters and the scene are read, since n may already be freed.
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, NodeRemovedInsideItsOwnUpdateStopsCleanly) {
    struct SelfRemover : Node {
        // Points at a counter outside the node, because the test reads the count after the node is
        // gone. For the same reason update() counts before it removes itself.
        int* calls = nullptr;
        void update(float) override {
            ++*calls;
            removeFromParent();
        }
    };
    Scene* scene = startScene();
    int calls = 0;
    // Built by hand because Node::create() would make a plain Node without the override; init()
    // and autorelease() give it the usual ownership.
    auto* n = new SelfRemover();
    n->init();
    n->calls = &calls;
    n->autorelease();
    scene->addChild(n);
    director->stepFrame();  // the pool lets go: the scene holds the only reference
    n->scheduleUpdate();
    director->runFrames(3);  // the first update frees the node from inside itself
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SchedulerTest, PausedTargetAccumulatesNothing) {
    Node* n = runningNode();
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 0.5f, "half");
    director->stepFrame();
    n->pause();
    director->runFor(2.0f);
    EXPECT_EQ(fired, 0);
    n->resume();
    // Had the 2 s of pause been counted, four further firings would be due at once; only the 0.5 s
    // after resuming may count.
    director->runFor(0.5f);
    EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, TimeScaleStretchesTime) {
    Node* n = runningNode();
    int fired = 0;
    n->schedule([&](float) { ++fired; }, 0.1f, "t");
    director->stepFrame();
    director->setTimeScale(0.5f);
    director->runFor(1.0f);
    // At half speed 1 s of frames is 0.5 s for the timer, hence 5 firings at 0.1 s; at double
    // speed it is 2 s, hence 20.
    EXPECT_EQ(fired, 5);
    director->setTimeScale(2.0f);
    fired = 0;
    director->runFor(1.0f);
    EXPECT_EQ(fired, 20);
}

TEST_F(SchedulerTest, UnscheduleAllKeepsActionsRunning) {
    Node* n = runningNode();
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "t");
    n->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    director->getScheduler()->unscheduleAll();
    // 30 frames are exactly the 0.5 s of the move, so it ends at x = 30 only if unscheduleAll()
    // cost it no frame.
    director->runFrames(30);
    EXPECT_EQ(ticks, 0);
    EXPECT_NEAR(n->getPositionX(), 30.0f, 1e-3);
}

TEST_F(SchedulerTest, SelectorTimersKeepTheirIdentity) {
    struct Counter : Node {
        int n = 0;
        void tick(float) { ++n; }
    };
    Scene* scene = startScene();
    auto* c = new Counter();
    c->init();
    c->autorelease();
    scene->addChild(c);
    c->schedule(schedule_selector(Counter::tick));
    c->schedule(schedule_selector(Counter::tick));  // no duplicate
    EXPECT_TRUE(c->isScheduled(schedule_selector(Counter::tick)));
    // Four frames give one clock start and 3 firings; a second timer for the same selector would
    // have made it 6.
    director->runFrames(4);
    EXPECT_EQ(c->n, 3);
    c->unschedule(schedule_selector(Counter::tick));
    director->runFrames(2);
    EXPECT_EQ(c->n, 3);
}

} // namespace
} // namespace f2d_test
