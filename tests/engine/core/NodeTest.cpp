// Scene graph: draw order, tags, transforms, cascade, lifecycle, cleanup.
#include "CoreTest.h"

using namespace fennel2d;

namespace f2d_test {
namespace {

// Builds small node trees and checks what they draw, where their points land and which hooks run.
// Draw tests give each layer its own red value and read the order back from the renderer's quads.
// Lifecycle tests use HookNode, which writes its hooks into the fixture's log. Adding a node to a
// running scene or removing it acts at once, but drawing, timers and actions need frames to be
// stepped.
class NodeTest : public CoreTest {
protected:
    std::vector<std::string> hooks;  // outlives the nodes that log into it
};

// Compares each axis with an absolute tolerance, since rotated and scaled points rarely come out
// exact. Both axes are checked even when the first one fails.
void expectNear(const Vec2& a, const Vec2& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

// Each LayerColor draws one quad; its red channel names it in the order seen.
LayerColor* tagged(uint8_t id) { return LayerColor::create(Color4B(id, 0, 0, 255), 10, 10); }

// Works only while each layer keeps the red value it was made with. The renderer holds the quads
// of the latest frame, so every stepFrame() gives a new list.
std::vector<int> drawOrder(const NullRenderer& r) {
    std::vector<int> ids;
    for (const auto& q : r.quads()) ids.push_back(q.color.r);
    return ids;
}

TEST_F(NodeTest, ChildrenDrawByZThenArrivalAndReorderMovesToTheEnd) {
    NullRenderer renderer;
    director->setRenderer(&renderer);
    Scene* s = startScene();
    LayerColor* parent = tagged(100);
    s->addChild(parent);
    LayerColor* kids[5];
    // Children are numbered from 1 in the order added. Those with z -1 (2 and 5) draw before the
    // parent, which is 100, then come z 0 (3) and z 1 (1 and 4). Equal z keeps the order of
    // arrival.
    int zs[5] = {1, -1, 0, 1, -1};
    for (int i = 0; i < 5; ++i) {
        kids[i] = tagged(static_cast<uint8_t>(i + 1));
        parent->addChild(kids[i], zs[i]);
    }
    director->stepFrame();
    EXPECT_EQ(drawOrder(renderer), (std::vector<int>{2, 5, 100, 3, 1, 4}));

    parent->reorderChild(kids[0], 1);  // same z, but now the newest arrival
    kids[4]->setLocalZOrder(2);
    director->stepFrame();
    EXPECT_EQ(drawOrder(renderer), (std::vector<int>{2, 100, 3, 4, 1, 5}));

    // Hiding child 3 removes just its quad, and fading the parent leaves the order alone.
    kids[2]->setVisible(false);
    parent->setOpacity(128);
    director->stepFrame();
    EXPECT_EQ(drawOrder(renderer), (std::vector<int>{2, 100, 4, 1, 5}));
    director->setRenderer(nullptr);
}

TEST_F(NodeTest, CascadeOpacityAndColourReachChildrenOnlyWhenOn) {
    NullRenderer renderer;
    director->setRenderer(&renderer);
    Scene* s = startScene();
    LayerColor* parent = tagged(1);
    LayerColor* child = LayerColor::create(Color4B(200, 100, 50, 255), 5, 5);
    parent->addChild(child);
    s->addChild(parent);
    parent->setOpacity(128);
    parent->setColor(Color3B(1, 128, 255));
    director->stepFrame();
    ASSERT_EQ(renderer.quadCount(), 2u);
    // The parent draws first, so index 1 is the child. Its colour is untouched because cascading
    // is off until it is asked for.
    EXPECT_EQ(renderer.quads()[1].color, Color4B(200, 100, 50, 255));

    // The parent's colour and opacity were set earlier, so switching the flags on must by itself
    // bring the child up to date. Each channel is multiplied by the parent's and divided by 255:
    // green 100 * 128 / 255 is about 50, and red 200 * 1 / 255 about 0.8. The tolerance of 1
    // allows for rounding either way.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    director->stepFrame();
    EXPECT_EQ(renderer.quads()[0].color.a, 128);
    const Color4B& c = renderer.quads()[1].color;
    EXPECT_NEAR(c.a, 128, 1);
    EXPECT_NEAR(c.r, 1, 1);
    EXPECT_NEAR(c.g, 50, 1);
    EXPECT_NEAR(c.b, 50, 1);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    director->setRenderer(nullptr);
}

TEST_F(NodeTest, TransformsThroughParentsRotateClockwise) {
    Node* root = Node::create();
    root->setPosition(100, 200);
    root->setRotation(90);  // clockwise: +x turns to -y
    root->setScale(2);
    Node* child = Node::create();
    child->setPosition(10, 0);
    root->addChild(child);
    // The child's (10, 0) is doubled to (20, 0), turned clockwise to (0, -20) and moved by (100,
    // 200), which gives (100, 180). The next two checks go back the other way.
    expectNear(child->convertToWorldSpace(Vec2::ZERO), Vec2(100, 180));
    expectNear(child->convertToNodeSpace(Vec2(100, 180)), Vec2::ZERO);
    expectNear(root->convertToNodeSpace(Vec2(100, 180)), Vec2(10, 0));

    // Anchor: a 40x20 node anchored in the middle is centred on its position.
    Node* box = Node::create();
    box->setContentSize(Size(40, 20));
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    box->setPosition(50, 50);
    Rect bb = box->getBoundingBox();
    EXPECT_FLOAT_EQ(bb.origin.x, 30);
    EXPECT_FLOAT_EQ(bb.origin.y, 40);
    box->setRotation(90);
    bb = box->getBoundingBox();
    // A quarter turn swaps the 40x20 extents, and the centre stays put because the anchor is in
    // the middle.
    EXPECT_NEAR(bb.size.width, 20, 1e-4);
    EXPECT_NEAR(bb.size.height, 40, 1e-4);
    EXPECT_NEAR(bb.getMidX(), 50, 1e-4);
    expectNear(box->convertToWorldSpaceAR(Vec2::ZERO), Vec2(50, 50));

    // Layers ignore the anchor for placement but scale about their centre.
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(640, 1136));
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2::ZERO);
    layer->setScale(0.5f);
    // Half scale about the centre (320, 568) pulls the corner halfway towards it, to (160, 284),
    // while the centre itself does not move.
    expectNear(layer->convertToWorldSpace(Vec2::ZERO), Vec2(160, 284));
    expectNear(layer->convertToWorldSpace(Vec2(320, 568)), Vec2(320, 568));
}

TEST_F(NodeTest, TagsFindTheFirstChildAddedWithThem) {
    Node* p = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    p->addChild(b, 5, 7);
    p->addChild(a, -5, 7);
    // Sorting puts a, with z -5, ahead of b, with z 5. The tag lookup must still answer with b,
    // the first one added.
    p->sortAllChildren();
    EXPECT_EQ(p->getChildByTag(7), b);
    EXPECT_EQ(Node::create()->getTag(), Node::INVALID_TAG);
    p->removeChildByTag(7);
    EXPECT_EQ(p->getChildByTag(7), a);
    Node* named = Node::create();
    p->addChild(named, 0, std::string("hud"));
    EXPECT_EQ(p->getChildByName("hud"), named);
    LogCapture logs;
    p->removeChildByTag(99);
    EXPECT_TRUE(logs.containsSubstring("no child with tag 99"));
}

TEST_F(NodeTest, BadTreeOperationsAreRefusedWithALogLine) {
    Node* p = Node::create();
    Node* q = Node::create();
    Node* c = Node::create();
    p->addChild(c);
    LogCapture logs;
    q->addChild(c);
    p->addChild(nullptr);
    p->addChild(p);
    EXPECT_EQ(c->getParent(), p);
    EXPECT_EQ(q->getChildrenCount(), 0u);
    // One line each for a child that already has a parent, a null child and a node added to
    // itself. The count is taken before the removeChild() below.
    EXPECT_EQ(logs.lines().size(), 3u);
    q->removeChild(c);  // not its child: nothing happens
    EXPECT_EQ(c->getParent(), p);
}

// Records hooks of a subtree in order.
class HookNode : public Node {
public:
    static HookNode* make(const std::string& name, std::vector<std::string>* log) {
        auto* n = new HookNode();
        n->init();
        n->_id = name;
        n->_log = log;
        n->autorelease();
        return n;
    }
    // Logs before calling the base class, which passes the hook on to the children, so a parent's
    // entry precedes those of its children. The other hooks here do the same.
    void onEnter() override {
        _log->push_back(_id + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        _log->push_back(_id + ".enterDone");
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        _log->push_back(_id + ".exit");
        Node::onExit();
    }
    void cleanup() override {
        _log->push_back(_id + ".cleanup");
        Node::cleanup();
    }

private:
    std::string _id;
    std::vector<std::string>* _log = nullptr;
};

TEST_F(NodeTest, LifecycleFollowsTheTree) {
    Scene* s = startScene();
    std::vector<std::string>& log = hooks;
    HookNode* a = HookNode::make("a", &log);
    a->addChild(HookNode::make("b", &log));
    s->addChild(a);
    // The whole subtree enters before any node is told that the transition has finished.
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter", "b.enter", "a.enterDone", "b.enterDone"}));
    log.clear();
    a->removeFromParentAndCleanup(false);
    // No cleanup entries appear, since the node is only being detached and may be added again.
    EXPECT_EQ(log, (std::vector<std::string>{"a.exit", "b.exit"}));
    log.clear();
    a = HookNode::make("c", &log);
    s->addChild(a);
    log.clear();
    a->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"c.exit", "c.cleanup"}));
}

TEST_F(NodeTest, CleanupStopsActionsTimersAndListenersForGood) {
    Scene* s = startScene();
    Node* n = Node::create();
    s->addChild(n);
    // Keeps the node alive after its removal, so it can be examined and added back.
    n->retain();
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, "t");
    n->runAction(MoveBy::create(1, Vec2(10, 0)));
    auto* l = EventListenerKeyboard::create();
    director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
    n->removeFromParent();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(n->isScheduled("t"));
    EXPECT_EQ(director->getEventDispatcher()->listenerCount(), 0u);
    // Running again must not revive the timer or the action that cleanup threw away.
    s->addChild(n);
    director->runFrames(5);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(n->getPositionX(), 0);
    n->release();

    // Without cleanup the node only pauses while away and carries on after.
    Node* m = Node::create();
    s->addChild(m);
    m->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    director->runFrames(10);
    // The frames above have emptied the pool, so without this reference the removal would destroy
    // the node.
    m->retain();
    m->removeFromParentAndCleanup(false);
    director->runFrames(10);
    // The move covers 30 units in 0.5 seconds, or 30 frames, so one unit per frame. The ten frames
    // spent outside the scene add nothing, and the last 20 complete it.
    EXPECT_NEAR(m->getPositionX(), 10, 1e-3);
    s->addChild(m);
    m->release();
    director->runFrames(20);
    EXPECT_NEAR(m->getPositionX(), 30, 1e-3);
}

TEST_F(NodeTest, UserObjectIsRetainedUntilReplaced) {
    Node* n = Node::create();
    n->retain();
    Node* obj = Node::create();
    obj->retain();
    n->setUserObject(obj);
    // The object has three references here: the pool's, this test's and the node's. Emptying the
    // pool leaves two, and clearing the user object leaves the test's own.
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(obj->getReferenceCount(), 2u);
    n->setUserObject(nullptr);
    EXPECT_EQ(obj->getReferenceCount(), 1u);
    obj->release();
    n->release();
}

} // namespace
} // namespace f2d_test
