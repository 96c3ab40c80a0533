#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "base/Director.h"
#include "base/Ref.h"
#include "nodes/Node.h"
#include "nodes/Scene.h"
#include "actions/ActionInterval.h"
#include "services/PLabelGrowTo.h"

using fennel2d::PLabelGrowTo;

namespace {

// The smallest text label: a node with a string.
class TextNode : public fennel2d::Node, public fennel2d::LabelProtocol {
public:
    static TextNode* make(const std::string& text) {
        auto* node = new TextNode();
        node->init();
        node->_text = text;
        node->autorelease();
        return node;
    }
    void setString(const std::string& text) override {
        _text = text;
        ++writes;
    }
    const std::string& getString() const override { return _text; }
    int writes = 0;

private:
    std::string _text;
};

class LabelGrow : public ::testing::Test {
protected:
    void TearDown() override { fennel2d::AutoreleasePool::getInstance()->clear(); }
};

} // namespace

TEST_F(LabelGrow, CountsFromTheShownNumberToTheTarget) {
    struct Case {
        const char* shown;
        int target;
        float t;
        const char* expected;
    } cases[] = {
        {"120", 200, 0.0f, "120"}, {"120", 200, 0.5f, "160"}, {"120", 200, 1.0f, "200"},
        {"200", 120, 0.5f, "160"},  // -40: toward zero
        {"200", 120, 0.26f, "180"},  // -20.8 truncates to -20
        {"10", 13, 0.5f, "11"},      // 1.5 truncates to 1
        {"score", 50, 0.5f, "25"},   // no leading number: from 0
        {"  -30x", 30, 0.5f, "0"},   // blanks and a sign, as atoi reads them
        {"99999999999", 0, 0.0f, "2147483647"},  // out of range saturates
        {"-2147483648", INT_MAX, 1.0f, "2147483647"},
    };
    for (const Case& c : cases) {
        TextNode* label = TextNode::make(c.shown);
        PLabelGrowTo* grow = PLabelGrowTo::actionWithDuration(0.5f, c.target);
        grow->startWithTarget(label);
        grow->update(c.t);
        EXPECT_EQ(label->getString(), c.expected) << c.shown << " -> " << c.target << " at " << c.t;
        grow->stop();
    }
}

TEST_F(LabelGrow, ASecondCountUpTakesTheLabelOver) {
    TextNode* label = TextNode::make("0");
    PLabelGrowTo* first = PLabelGrowTo::actionWithDuration(1.0f, 1000);
    first->startWithTarget(label);
    first->update(0.5f);
    EXPECT_EQ(label->getString(), "500");

    PLabelGrowTo* second = PLabelGrowTo::actionWithDuration(1.0f, 600);
    second->startWithTarget(label);  // starts from the 500 shown
    int writes = label->writes;
    first->update(0.9f);  // superseded: must not write 900 over the newer count
    EXPECT_EQ(label->writes, writes);
    second->update(0.5f);
    EXPECT_EQ(label->getString(), "550");
    first->stop();  // stopping the old one does not release the newer one's hold
    second->update(1.0f);
    EXPECT_EQ(label->getString(), "600");
    second->stop();

    // Once the newer one has stopped, a third one owns the label normally.
    PLabelGrowTo* third = PLabelGrowTo::actionWithDuration(1.0f, 700);
    third->startWithTarget(label);
    third->update(1.0f);
    EXPECT_EQ(label->getString(), "700");
    third->stop();
}

TEST_F(LabelGrow, ACountUpMovedToAnotherLabelLeavesTheFirstOneFree) {
    TextNode* first = TextNode::make("0");
    TextNode* second = TextNode::make("0");
    // Restarted elsewhere without a stop, as a kept sequence is when its
    // first label went away while it ran.
    PLabelGrowTo* moved = PLabelGrowTo::actionWithDuration(1.0f, 100);
    moved->startWithTarget(first);
    moved->startWithTarget(second);

    PLabelGrowTo* other = PLabelGrowTo::actionWithDuration(1.0f, 50);
    other->startWithTarget(first);  // takes over the first label only
    moved->update(1.0f);
    other->update(1.0f);
    EXPECT_EQ(second->getString(), "100");
    EXPECT_EQ(first->getString(), "50");
    moved->stop();
    other->stop();
}

TEST_F(LabelGrow, StepsOutsideZeroToOneStayDefined) {
    struct Case {
        float t;
        const char* expected;
    } cases[] = {{-0.5f, "-500"}, {1e30f, "1000"}, {-1e30f, "-2147483648"}, {NAN, "0"}};
    for (const Case& c : cases) {
        TextNode* label = TextNode::make("0");
        PLabelGrowTo* grow = PLabelGrowTo::actionWithDuration(1.0f, 1000);
        grow->startWithTarget(label);
        grow->update(c.t);
        EXPECT_EQ(label->getString(), c.expected) << c.t;
        grow->stop();
    }
}

TEST_F(LabelGrow, NonLabelTargetIsLeftAlone) {
    fennel2d::Node* plain = fennel2d::Node::create();
    PLabelGrowTo* grow = PLabelGrowTo::actionWithDuration(0.5f, 10);
    grow->startWithTarget(plain);
    grow->update(1.0f);  // nothing to write, no crash
    grow->stop();

    PLabelGrowTo* copy = PLabelGrowTo::actionWithDuration(2.0f, 77)->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 2.0f);
    TextNode* label = TextNode::make("7");
    copy->startWithTarget(label);
    copy->update(1.0f);
    EXPECT_EQ(label->getString(), "77");
    copy->stop();
}

TEST_F(LabelGrow, RunsFrameByFrameOnTheEngine) {
    fennel2d::Director* director = fennel2d::Director::getInstance();
    director->setAnimationInterval(1.0f / 60);
    fennel2d::Scene* scene = fennel2d::Scene::create();
    director->runWithScene(scene);
    director->stepFrame();
    TextNode* label = TextNode::make("120");
    scene->addChild(label);

    label->runAction(PLabelGrowTo::actionWithDuration(0.5f, 200));
    director->runFrames(15);  // half the duration, give or take the float sum of the steps
    EXPECT_NEAR(std::atoi(label->getString().c_str()), 160, 2);
    director->runFrames(15);
    EXPECT_EQ(label->getString(), "200");
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);

    // A score change while the previous count-up runs: the newer one wins and
    // the label never jumps back to the older target.
    label->runAction(PLabelGrowTo::actionWithDuration(0.5f, 1200));
    director->runFrames(16);
    label->runAction(PLabelGrowTo::actionWithDuration(0.1f, 300));
    bool backwards = false;
    int last = 1000000;
    for (int i = 0; i < 40; ++i) {
        director->stepFrame();
        int shown = std::atoi(label->getString().c_str());
        if (i > 0 && shown > last) backwards = true;
        last = shown;
    }
    EXPECT_FALSE(backwards);
    EXPECT_EQ(label->getString(), "300");
    fennel2d::Director::destroyInstance();
}
