// Callbacks that rearrange the tree, timers, actions and listeners while the
// frame runs. Under the sanitizers this catches use-after-free and leaks.
#include <cstdlib>
#include <random>

#include "CoreTest.h"

using namespace fennel2d;

namespace f2d_test {
namespace {

class ChurnTest : public CoreTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // F2D_SEED replaces the table's seed when hunting for a failing one.
    unsigned seed() const {
        // The override applies to each entry of the seed table, so all instances then run with the
        // same seed. atoi() turns text that is not a number into 0.
        if (const char* env = std::getenv("F2D_SEED")) return static_cast<unsigned>(std::atoi(env));
        return GetParam();
    }
};

TEST_P(ChurnTest, RandomChangesFromInsideCallbacksStayConsistent) {
    Scene* scene = startScene();
    std::mt19937 rng(seed());
    // Gives 0 to n - 1; n must be above zero. The plain modulo ties the draws to the mt19937
    // sequence, which the standard fixes for a seed, while the library's distributions may differ
    // between implementations.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int fired = 0;

    // Any node of the scene (or the scene), chosen at random.
    std::function<Node*(Node*)> randomNode = [&](Node* from) -> Node* {
        const auto& kids = from->getChildren();
        // The walk ends at a childless node, or with a chance of one in three at each level, so
        // the scene itself comes up about every third time. The empty check comes first because
        // pick(0) would divide by zero.
        if (kids.empty() || pick(3) == 0) return from;
        return randomNode(kids[static_cast<size_t>(pick(static_cast<int>(kids.size())))]);
    };

    // Declared ahead of arm because the two need each other: the callbacks set up by arm call
    // mutate, and mutate arms further nodes. It is filled in below, before the first frame or
    // touch can call it.
    std::function<void(Node*)> mutate;
    auto arm = [&](Node* n) {
        switch (pick(4)) {
        case 0:
            // n is captured by value, since arm's parameter is gone when the timer fires. With
            // only three possible keys, timers on one node often collide, and the unschedule in
            // mutate has a real chance of hitting one.
            n->schedule([&, n](float) {
                ++fired;
                mutate(n);
            }, pick(3) * 0.01f, "k" + std::to_string(pick(3)));
            break;
        case 1:
            n->runAction(Sequence::create(DelayTime::create(pick(4) * 0.02f), CallFuncN::create([&](Node* self) {
                ++fired;
                mutate(self);
            })));
            break;
        case 2:
            n->runAction(RepeatForever::create(Sequence::create(MoveBy::create(0.03f, Vec2(1, 0)),
                                                                CallFuncN::create([&](Node* self) {
                                                                    ++fired;
                                                                    mutate(self);
                                                                }))));
            break;
        default: {
            auto* l = EventListenerTouchOneByOne::create();
            l->onTouchBegan = [&, n](Touch*, Event*) {
                ++fired;
                mutate(n);
                // Half of the touches are claimed, and only a claimed touch goes on to
                // onTouchEnded, so the tree also changes between the begin and the end of a touch.
                return pick(2) == 0;
            };
            l->onTouchEnded = [&, n](Touch*, Event*) { mutate(n); };
            l->setSwallowTouches(pick(2) == 0);
            director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
            break;
        }
        }
    };

    mutate = [&](Node* self) {
        // other may be self, one of its relatives or the scene itself, so the cases below also act
        // on the node whose callback is running and on its ancestors.
        Node* other = randomNode(scene);
        switch (pick(14)) {
        case 0: self->removeFromParent(); break;
        case 1: self->removeFromParentAndCleanup(false); break;
        case 2: other->removeFromParent(); break;
        case 3: self->stopAllActions(); break;
        case 4: self->unscheduleAllCallbacks(); break;
        case 5: {
            Node* child = Node::create();
            // The order runs from -2 to 2, so children are sorted in on both sides of zero.
            other->addChild(child, pick(5) - 2);
            arm(child);
            break;
        }
        case 6: arm(other); break;
        case 7: other->pause(); break;
        case 8: other->removeAllChildren(); break;
        case 9: self->unschedule("k" + std::to_string(pick(3))); break;
        case 10: director->getEventDispatcher()->removeEventListenersForTarget(other, pick(2) == 0); break;
        case 11:
            // The scene has no parent, and it can be drawn as other.
            if (other->getParent()) other->getParent()->reorderChild(other, pick(5) - 2);
            break;
        case 12: {
            // Move a node elsewhere in the tree, keeping its timers and actions.
            Node* target = randomNode(scene);
            bool cycle = false;
            // Walks from the target up to the root. If self is on that path, adding it there would
            // make the node its own ancestor. A self that an earlier change has already detached
            // is left alone too.
            for (Node* p = target; p; p = p->getParent()) cycle = cycle || p == self;
            if (cycle || !self->getParent()) break;
            // Between leaving the old parent and joining the new one no parent holds the node, so
            // this reference keeps it alive.
            self->retain();
            self->removeFromParentAndCleanup(false);
            target->addChild(self);
            self->release();
            break;
        }
        default: other->resume(); break;
        }
    };

    for (int i = 0; i < 40; ++i) {
        Node* n = Node::create();
        scene->addChild(n, pick(5));
        arm(n);
        arm(n);
    }
    for (int f = 0; f < 300; ++f) {
        // Touches are dispatched between steps, so their listeners change the tree during event
        // dispatch, while timers and actions change it during the step.
        if (f % 3 == 0) {
            director->getEventDispatcher()->dispatchTouchBegan(1, Vec2(5, 5));
            director->getEventDispatcher()->dispatchTouchEnded(1, Vec2(5, 5));
        }
        // The random removals can empty the scene. Adding an armed node whenever fewer than five
        // children are left keeps callbacks coming for all 300 frames.
        if (scene->getChildrenCount() < 5) {
            Node* n = Node::create();
            scene->addChild(n);
            arm(n);
        }
        director->stepFrame();
    }
    EXPECT_GT(fired, 0);  // the churn really ran
    // Whatever is left is still consistent: every node in the tree knows its parent.
    std::function<void(Node*)> check = [&](Node* n) {
        for (Node* c : n->getChildren()) {
            EXPECT_EQ(c->getParent(), n);
            // Holds for paused nodes as well: being paused must not be confused with having left
            // the running scene.
            EXPECT_TRUE(c->isRunning());
            check(c);
        }
    };
    check(scene);
}

TEST_P(ChurnTest, RandomSceneChangesFromInsideCallbacks) {
    std::mt19937 rng(seed());
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // depth counts the scenes pushed on top of the first one. It has to change with each push and
    // pop, because it guards popScene() here and sets the number of pops at the end.
    int changes = 0, depth = 0;
    std::function<Scene*()> makeScene;
    auto sceneOp = [&] {
        ++changes;
        switch (pick(6)) {
        case 0: director->replaceScene(makeScene()); break;
        case 1:
            director->pushScene(makeScene());
            ++depth;
            break;
        case 2:
            // Popping the last scene ends the loop; keep that for the end.
            if (depth > 0) {
                director->popScene();
                --depth;
            }
            break;
        case 3: {
            auto* t = TransitionScene::create(pick(3) * 0.05f, makeScene());
            if (t) director->replaceScene(t);
            break;
        }
        case 4: {
            auto* t = TransitionScene::create(0.05f, makeScene());
            if (t) {
                director->pushScene(t);
                ++depth;
            }
            break;
        }
        default:
            if (director->isPaused()) director->resume(); else director->pause();
            break;
        }
    };
    makeScene = [&]() -> Scene* {
        Scene* s = Scene::create();
        Node* n = Node::create();
        s->addChild(n);
        // Scene changes come from a timer, an action and a touch listener, so the running scene is
        // replaced or popped while its own callback is still on the call stack.
        n->schedule([&](float) {
            if (pick(4) == 0) sceneOp();
        }, pick(3) * 0.02f, "op");
        n->runAction(Sequence::create(DelayTime::create(pick(5) * 0.02f), CallFunc::create([&] { sceneOp(); })));
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [&](Touch*, Event*) {
            sceneOp();
            return true;
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        return s;
    };
    director->runWithScene(makeScene());
    for (int f = 0; f < 600 && !director->isEnded(); ++f) {
        // Lets the loop leave a pause by itself, after about ten frames on average, without
        // depending on a scene callback to do it.
        if (director->isPaused() && pick(10) == 0) director->resume();
        if (f % 7 == 0) {
            director->getEventDispatcher()->dispatchTouchBegan(1, Vec2(3, 3));
            director->getEventDispatcher()->dispatchTouchEnded(1, Vec2(3, 3));
        }
        director->stepFrame();
    }
    EXPECT_GT(changes, 0);
    ASSERT_FALSE(director->isEnded());
    ASSERT_NE(director->getRunningScene(), nullptr);
    EXPECT_TRUE(director->getRunningScene()->isRunning());
    // Pops the pushed scenes and then the first one: a depth of 2 takes three pops. The last pop
    // leaves no scene, and the end is checked after one more frame.
    for (int i = 0; i <= depth; ++i) director->popScene();
    director->stepFrame();
    EXPECT_TRUE(director->isEnded());
}

// Both tests of the fixture run once for each seed, six runs in all.
INSTANTIATE_TEST_SUITE_P(Seeds, ChurnTest, ::testing::Values(1u, 12345u, 2024u));

} // namespace
} // namespace f2d_test
