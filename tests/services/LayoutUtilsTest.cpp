/*
 * Checks the helpers that position a node against the screen or against a reference node. Each
 * table row pairs a helper with the position it must produce, and the loop runs it on newly made
 * nodes so that no row depends on another. Expected positions are node centres, worked out from
 * half of the unscaled content size. The fixture sets the 640 x 1136 layout before each test and
 * clears the autorelease pool afterwards.
 */
#include <gtest/gtest.h>

#include "base/Ref.h"
#include "nodes/Node.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"

using fennel2d::Node;
using fennel2d::Size;
using fennel2d::Vec2;

namespace {

// The tests never release these nodes themselves; they rely on the pool being cleared in TearDown.
Node* box(float x, float y, float w, float h) {
    Node* node = Node::create();
    node->setPosition(x, y);
    node->setContentSize(Size(w, h));
    return node;
}

class Placement : public ::testing::Test {
protected:
    // Layout values are static, so a size set by another test would otherwise shift every expected
    // position here.
    void SetUp() override { Layout::init(640, 1136); }
    void TearDown() override { fennel2d::AutoreleasePool::getInstance()->clear(); }
};

} // namespace

// Along an edge, a is the gap to that edge and b the shift along it: toCentreTop gives x = 320 +
// 20 and y = 1136 - 25 - 10. In a corner, a is the horizontal gap and b the vertical one:
// toLeftTop gives x = 50 + 10 and y = 1136 - 25 - 20.
TEST_F(Placement, AgainstTheScreen) {
    struct Case {
        const char* name;
        void (*place)(Node*, int, int);
        Vec2 expected;  // node 100 x 50, a = 10, b = 20
    } cases[] = {
        {"toCentre", LayoutUtils::toCentre, {330, 588}},
        {"toCentreTop", LayoutUtils::toCentreTop, {340, 1136 - 25 - 10}},
        {"toCentreRight", LayoutUtils::toCentreRight, {640 - 50 - 10, 588}},
        {"toCentreBottom", LayoutUtils::toCentreBottom, {340, 35}},
        {"toCentreLeft", LayoutUtils::toCentreLeft, {60, 588}},
        {"toLeftTop", LayoutUtils::toLeftTop, {60, 1136 - 25 - 20}},
        {"toRightTop", LayoutUtils::toRightTop, {580, 1091}},
        {"toRightBottom", LayoutUtils::toRightBottom, {580, 45}},
        {"toLeftBottom", LayoutUtils::toLeftBottom, {60, 45}},
    };
    for (const Case& c : cases) {
        // No expected coordinate is -1, so a helper that forgets to set one axis fails.
        Node* node = box(-1, -1, 100, 50);
        node->setScale(3);  // scale is not considered
        c.place(node, 10, 20);
        EXPECT_EQ(node->getPosition(), c.expected) << c.name;
    }
    // With zero offsets the node's size plays no part: any node lands on the screen centre.
    Node* any = box(0, 0, 333, 77);
    LayoutUtils::toCentre(any, 0, 0);
    EXPECT_EQ(any->getPosition(), Vec2(320, 568));
}

// The "on" helpers put the node's centre on the reference's border and add a to x and b to y:
// onLeftTop gives 320 - 250 + 80 = 150 and 568 + 150 + 60 = 778. The "in" and "out" edge helpers
// also count half the node, inwards or outwards, and use a as the gap and b as the shift along the
// edge.
TEST_F(Placement, AgainstAReference) {
    // ref at (320, 568), 500 x 300; node 100 x 50; a = 80, b = 60.
    struct Case {
        const char* name;
        void (*place)(Node*, Node*, int, int);
        Vec2 expected;
    } cases[] = {
        {"onCentreTop", LayoutUtils::onCentreTop, {400, 778}},
        {"onCentreRight", LayoutUtils::onCentreRight, {650, 628}},
        {"onCentreBottom", LayoutUtils::onCentreBottom, {400, 478}},
        {"onCentreLeft", LayoutUtils::onCentreLeft, {150, 628}},
        {"onLeftTop", LayoutUtils::onLeftTop, {150, 778}},
        {"onRightTop", LayoutUtils::onRightTop, {650, 778}},
        {"onRightBottom", LayoutUtils::onRightBottom, {650, 478}},
        {"onLeftBottom", LayoutUtils::onLeftBottom, {150, 478}},
        {"inCentre", LayoutUtils::inCentre, {400, 628}},
        {"inCentreTop", LayoutUtils::inCentreTop, {380, 568 + 150 - 25 - 80}},
        {"inCentreRight", LayoutUtils::inCentreRight, {320 + 250 - 50 - 80, 628}},
        {"inCentreBottom", LayoutUtils::inCentreBottom, {380, 568 - 150 + 25 + 80}},
        {"inCentreLeft", LayoutUtils::inCentreLeft, {320 - 250 + 50 + 80, 628}},
        {"inLeftTop", LayoutUtils::inLeftTop, {200, 568 + 150 - 25 - 60}},
        {"inRightTop", LayoutUtils::inRightTop, {440, 633}},
        {"inRightBottom", LayoutUtils::inRightBottom, {440, 503}},
        {"inLeftBottom", LayoutUtils::inLeftBottom, {200, 503}},
        {"outCentreTop", LayoutUtils::outCentreTop, {380, 568 + 150 + 25 + 80}},
        {"outCentreRight", LayoutUtils::outCentreRight, {320 + 250 + 50 + 80, 628}},
        {"outCentreBottom", LayoutUtils::outCentreBottom, {380, 568 - 150 - 25 - 80}},
        {"outCentreLeft", LayoutUtils::outCentreLeft, {320 - 250 - 50 - 80, 628}},
    };
    for (const Case& c : cases) {
        Node* ref = box(320, 568, 500, 300);
        ref->setScale(2);  // a scaled reference counts by its unscaled size
        Node* node = box(0, 0, 100, 50);
        // The reference comes first and the node to move second; swapping them compiles but moves
        // the wrong one.
        c.place(ref, node, 80, 60);
        EXPECT_EQ(node->getPosition(), c.expected) << c.name;
        EXPECT_EQ(node->getContentSize(), Size(100, 50)) << c.name;
    }

    // 583 less half the button (50), the gap (25) and half the lower node (40) gives 468.
    Node* button = box(320, 583, 200, 100);
    Node* below = box(0, 0, 150, 80);
    LayoutUtils::outCentreBottom(button, below, 25, 0);
    EXPECT_EQ(below->getPosition(), Vec2(320, 468));

    LayoutUtils::inCentre(nullptr, below, 1, 1);  // refused, no crash
    LayoutUtils::toCentre(nullptr, 1, 1);
    // The refused inCentre call must also leave the node where the previous placement put it.
    EXPECT_EQ(below->getPosition(), Vec2(320, 468));
}
