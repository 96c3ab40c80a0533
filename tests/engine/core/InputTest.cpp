// Touch, key and mouse dispatch: order, claiming, swallowing, and safety.
#include "CoreTest.h"

using namespace fennel2d;

namespace f2d_test {
namespace {

// Feeds touches, keys and mouse events straight into the event dispatcher and compares the calls
// that listeners received with an expected list. The touch tests typically build a small tree,
// attach listeners through touchListener() and send events by tap() or by single dispatch calls,
// while the callbacks append to a shared log. Listeners on nodes are asked from front to back, the
// reverse of draw order, so of two siblings with equal z the one added later is asked first. What
// the began callback returns decides whether a listener hears the later phases of that touch.
class InputTest : public CoreTest {
protected:
    EventDispatcher* events() { return director->getEventDispatcher(); }

    // A touch listener on `node` (or fixed `priority` when node is null) that
    // records its name and claims when `claim` is set.
    EventListenerTouchOneByOne* touchListener(const std::string& name, Node* node, bool claim, bool swallow,
                                              int priority = 0) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        // The name and the claim flag are captured by value because the listener is called long
        // after this function has returned. The returned flag is the claim itself.
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            seen.push_back(name + ".began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { seen.push_back(name + ".moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { seen.push_back(name + ".ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { seen.push_back(name + ".cancelled"); };
        if (node)
            events()->addEventListenerWithSceneGraphPriority(l, node);
        else
            events()->addEventListenerWithFixedPriority(l, priority);
        return l;
    }

    // Every tap uses touch id 1 and runs through all three phases, so a listener that claims logs
    // three entries and one that declines logs only its began. The small offset makes the move a
    // real one.
    void tap(const Vec2& p = Vec2(10, 10)) {
        events()->dispatchTouchBegan(1, p);
        events()->dispatchTouchMoved(1, p + Vec2(1, 1));
        events()->dispatchTouchEnded(1, p + Vec2(1, 1));
    }

    // Entries stand in call order across all listeners. A test that sends several touches clears
    // the list in between.
    std::vector<std::string> seen;
};

// Draw order is under, back, deep, front, and the nodes are asked in reverse. The z of 5 on deep
// counts only among back's children, so it does not beat front, whose parent is the scene.
// Negative fixed priorities come before the whole tree and positive ones after it. Nobody claims,
// so one touch reaches all six.
TEST_F(InputTest, FrontMostNodeIsAskedFirstAcrossTheWholeTree) {
    Scene* s = startScene();
    Node* back = Node::create();
    Node* front = Node::create();
    Node* deep = Node::create();   // child of back but drawn above everything of back's
    Node* under = Node::create();  // z -1 under back: drawn before back itself
    s->addChild(front, 2);
    s->addChild(back, 1);
    back->addChild(deep, 5);
    back->addChild(under, -1);
    touchListener("back", back, false, false);
    touchListener("front", front, false, false);
    touchListener("deep", deep, false, false);
    touchListener("under", under, false, false);
    touchListener("fixed-", nullptr, false, false, -10);
    touchListener("fixed+", nullptr, false, false, 10);
    events()->dispatchTouchBegan(1, Vec2(1, 1));
    std::vector<std::string> expected{"fixed-.began", "front.began", "deep.began",
                                      "back.began",   "under.began", "fixed+.began"};
    EXPECT_EQ(seen, expected);
}

struct ClaimCase {
    const char* name;
    bool frontClaims, frontSwallows, backClaims;
    std::vector<std::string> expected;
};
// googletest finds this by argument type and prints the case name on failure in place of the
// struct's raw bytes.
void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

class TouchClaims : public InputTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(TouchClaims, LaterPhasesGoOnlyToClaimers) {
    const ClaimCase& c = GetParam();
    Scene* s = startScene();
    Node* back = Node::create();
    Node* front = Node::create();
    s->addChild(back);
    s->addChild(front);
    touchListener("front", front, c.frontClaims, c.frontSwallows);
    // The back listener always swallows, but being last in line it has nobody to keep the touch
    // from.
    touchListener("back", back, c.backClaims, true);
    tap();
    EXPECT_EQ(seen, c.expected) << c.name;
}

// In "swallowed" the back listener would claim but is never asked. In "shared" a claim without
// swallowing lets both follow the touch. In "passed on" the front listener is set to swallow but
// does not claim, so the setting has no effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchClaims,
    ::testing::Values(
        ClaimCase{"swallowed", true, true, true, {"front.began", "front.moved", "front.ended"}},
        ClaimCase{"shared", true, false, true,
                  {"front.began", "back.began", "front.moved", "back.moved", "front.ended", "back.ended"}},
        ClaimCase{"passed on", false, true, true, {"front.began", "back.began", "back.moved", "back.ended"}},
        ClaimCase{"nobody", false, false, false, {"front.began", "back.began"}}));

// Both skipped listeners would claim and swallow, so if either were asked it would show up in the
// log.
TEST_F(InputTest, PausedHiddenFromAndNotRunningNodesAreSkipped) {
    Scene* s = startScene();
    Node* paused = Node::create();
    Node* away = Node::create();  // never added to the scene
    Node* live = Node::create();
    s->addChild(paused);
    s->addChild(live);
    touchListener("paused", paused, true, true);
    touchListener("away", away, true, true);
    touchListener("live", live, false, false);
    paused->pause();
    events()->dispatchTouchBegan(1, Vec2(1, 1));
    EXPECT_EQ(seen, (std::vector<std::string>{"live.began"}));
    paused->resume();
    seen.clear();
    // Ends the first touch before a second begins under a new id. It leaves no entry, because the
    // live listener never claimed it.
    events()->dispatchTouchEnded(1, Vec2(1, 1));
    events()->dispatchTouchBegan(2, Vec2(1, 1));
    // The live node was added later and therefore lies in front, so it is asked first and passes
    // the touch on.
    EXPECT_EQ(seen, (std::vector<std::string>{"live.began", "paused.began"}));
}

TEST_F(InputTest, NoInputDuringATransition) {
    startScene();
    // A fixed-priority listener belongs to no node, so its silence must come from the transition
    // itself and not from a node that is paused or not yet running.
    touchListener("fixed", nullptr, true, true, -1);
    int keys = 0;
    auto* k = EventListenerKeyboard::create();
    k->onKeyPressed = [&](KeyCode, Event*) { ++keys; };
    events()->addEventListenerWithFixedPriority(k, 1);
    Scene* next = Scene::create();
    director->replaceScene(TransitionScene::create(0.5f, next));
    // The replacement takes effect in this frame; before it there is no transition to test.
    director->stepFrame();
    ASSERT_TRUE(director->isInTransition());
    tap();
    events()->dispatchKey(KeyCode::KEY_BACK, true);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(keys, 0);
    // Runs a little longer than the 0.5 second transition so that it has surely finished.
    director->runFor(0.6f);
    ASSERT_FALSE(director->isInTransition());
    events()->dispatchKey(KeyCode::KEY_BACK, true);
    EXPECT_EQ(keys, 1);
    tap();
    EXPECT_EQ(seen, (std::vector<std::string>{"fixed.began", "fixed.moved", "fixed.ended"}));
}

TEST_F(InputTest, ListenersAddedOrRemovedDuringDispatchAreSafe) {
    Scene* s = startScene();
    Node* a = Node::create();
    Node* b = Node::create();
    s->addChild(a);
    s->addChild(b);
    EventListenerTouchOneByOne* la = touchListener("a", a, false, false);
    // b is asked first; it removes a's listener, adds a new one and removes its own node.
    auto* lb = EventListenerTouchOneByOne::create();
    // The callback changes the listener list and the tree while the dispatcher is still working
    // through them. Removing b drops its last reference, so the node dies inside its own
    // listener's callback and the dispatcher must not touch it afterwards.
    lb->onTouchBegan = [&](Touch*, Event*) {
        seen.push_back("b.began");
        events()->removeEventListener(la);
        events()->removeEventListener(la);  // twice: harmless
        touchListener("new", s, false, false);
        b->removeFromParent();
        return true;
    };
    lb->onTouchEnded = [&](Touch*, Event*) { seen.push_back("b.ended"); };
    events()->addEventListenerWithSceneGraphPriority(lb, b);
    director->stepFrame();  // the pool lets go: the scene holds the only reference to b
    tap();
    // Neither the removed nor the newly added listener is called for this touch. Although b's
    // listener claimed it, no ended entry follows, because that listener went away with its node.
    EXPECT_EQ(seen, (std::vector<std::string>{"b.began"}));
    seen.clear();
    tap();
    EXPECT_EQ(seen, (std::vector<std::string>{"new.began"}));
    EXPECT_EQ(events()->listenerCount(), 1u);
}

// Each key press must call the listener once, even though it is taken off and put back during the
// call. If the new registration were visited in the same dispatch, the callback would register it
// again and the count would pass 2.
TEST_F(InputTest, ListenerReAddedDuringDispatchIsNotDoubled) {
    Scene* s = startScene();
    int calls = 0;
    auto* l = EventListenerKeyboard::create();
    l->onKeyPressed = [&](KeyCode, Event*) {
        ++calls;
        events()->removeEventListener(l);
        events()->addEventListenerWithSceneGraphPriority(l, s);
    };
    events()->addEventListenerWithSceneGraphPriority(l, s);
    events()->dispatchKey(KeyCode::KEY_A, true);
    events()->dispatchKey(KeyCode::KEY_A, true);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(events()->listenerCount(), 1u);
}

TEST_F(InputTest, TouchLocationsAndUnknownIds) {
    Scene* s = startScene();
    std::vector<Vec2> moves;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [](Touch*, Event*) { return true; };
    l->onTouchMoved = [&](Touch* t, Event*) {
        moves.push_back(t->getLocation());
        moves.push_back(t->getPreviousLocation());
        moves.push_back(t->getStartLocation());
    };
    events()->addEventListenerWithSceneGraphPriority(l, s);
    events()->dispatchTouchMoved(9, Vec2(1, 1));  // never began: ignored
    events()->dispatchTouchEnded(9, Vec2(1, 1));
    events()->dispatchTouchBegan(3, Vec2(10, 20));
    events()->dispatchTouchMoved(3, Vec2(15, 25));
    events()->dispatchTouchMoved(3, Vec2(30, 40));
    // Stops the test here if the count is wrong, since the checks below index into the list. Six
    // means two moves of three entries each, so the unknown id 9 added nothing.
    ASSERT_EQ(moves.size(), 6u);
    // Entries 3 to 5 belong to the second move: where it is now, where the first move left it, and
    // where the touch began.
    EXPECT_EQ(moves[3], Vec2(30, 40));
    EXPECT_EQ(moves[4], Vec2(15, 25));
    EXPECT_EQ(moves[5], Vec2(10, 20));
    EXPECT_EQ(l->claimedTouches.size(), 1u);
    // No cancelled callback is set on this listener, yet the claim must still be dropped.
    events()->dispatchTouchCancelled(3, Vec2(30, 40));
    EXPECT_TRUE(l->claimedTouches.empty());
}

TEST_F(InputTest, KeyboardReachesListenersUntilPropagationStops) {
    Scene* s = startScene();
    Node* front = Node::create();
    s->addChild(front);
    std::vector<std::string> keys;
    auto* back = EventListenerKeyboard::create();
    back->onKeyPressed = [&](KeyCode c, Event*) { keys.push_back("scene+" + std::to_string(int(c))); };
    back->onKeyReleased = [&](KeyCode c, Event*) { keys.push_back("scene-" + std::to_string(int(c))); };
    events()->addEventListenerWithSceneGraphPriority(back, s);
    auto* top = EventListenerKeyboard::create();
    top->onKeyPressed = [&](KeyCode c, Event* e) {
        keys.push_back("front+" + std::to_string(int(c)));
        if (c == KeyCode::KEY_MENU) e->stopPropagation();
    };
    events()->addEventListenerWithSceneGraphPriority(top, front);
    events()->dispatchKey(KeyCode::KEY_BACK, true);
    events()->dispatchKey(KeyCode::KEY_BACK, false);
    events()->dispatchKey(KeyCode::KEY_MENU, true);
    // The front listener has no release callback, so the release of key 6 reaches only the
    // scene's. The press of key 18 is stopped at the front and never gets to the scene.
    std::vector<std::string> expected{"front+6", "scene+6", "scene-6", "front+18"};
    EXPECT_EQ(keys, expected);
    // Pins two arrow key numbers, so a value slipped into the enum ahead of them is noticed here.
    EXPECT_EQ(int(KeyCode::KEY_LEFT_ARROW), 26);
    EXPECT_EQ(int(KeyCode::KEY_DOWN_ARROW), 29);
}

TEST_F(InputTest, MouseStopsPropagationAndCarriesItsData) {
    Scene* s = startScene();
    Node* front = Node::create();
    s->addChild(front);
    std::vector<std::string> got;
    auto* lb = EventListenerMouse::create();
    lb->onMouseDown = [&](EventMouse*) { got.push_back("back.down"); };
    lb->onMouseMove = [&](EventMouse* e) { got.push_back("back.move " + std::to_string(int(e->getCursorX()))); };
    events()->addEventListenerWithSceneGraphPriority(lb, s);
    auto* lf = EventListenerMouse::create();
    lf->onMouseDown = [&](EventMouse* e) {
        got.push_back("front.down");
        if (e->getMouseButton() == EventMouse::MouseButton::BUTTON_RIGHT) e->stopPropagation();
    };
    lf->onMouseScroll = [&](EventMouse* e) { got.push_back("front.scroll " + std::to_string(int(e->getScrollY()))); };
    events()->addEventListenerWithSceneGraphPriority(lf, front);
    events()->dispatchMouse(EventMouse::MouseEventType::MOUSE_DOWN, Vec2(5, 5));
    events()->dispatchMouse(EventMouse::MouseEventType::MOUSE_DOWN, Vec2(5, 5),
                            EventMouse::MouseButton::BUTTON_RIGHT);
    events()->dispatchMouse(EventMouse::MouseEventType::MOUSE_MOVE, Vec2(42, 5));
    events()->dispatchMouse(EventMouse::MouseEventType::MOUSE_SCROLL, Vec2(5, 5),
                            EventMouse::MouseButton::BUTTON_UNSET, 0, -3);
    // The first press reaches both listeners, while the right button press is stopped at the front
    // one. Move and scroll are each handled by one listener only; the other has no callback for
    // them and is passed over.
    std::vector<std::string> expected{"front.down", "back.down", "front.down", "back.move 42", "front.scroll -3"};
    EXPECT_EQ(got, expected);
}

TEST_F(InputTest, BadRegistrationsAreRefused) {
    Scene* s = startScene();
    LogCapture logs;
    auto* l = EventListenerKeyboard::create();
    events()->addEventListenerWithSceneGraphPriority(l, s);
    events()->addEventListenerWithSceneGraphPriority(l, s);
    events()->addEventListenerWithSceneGraphPriority(nullptr, s);
    events()->addEventListenerWithSceneGraphPriority(EventListenerKeyboard::create(), nullptr);
    EXPECT_EQ(events()->listenerCount(), 1u);
    // One line for each refusal: the duplicate, the null listener and the null node.
    EXPECT_EQ(logs.lines().size(), 3u);
}

} // namespace
} // namespace f2d_test
