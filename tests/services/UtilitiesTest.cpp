/*
 * Tests the small helpers for text, random numbers, touch and overlap, largely with tables of
 * inputs and expected results. They need no settings store or audio, so the fixture here just
 * empties the autorelease pool after each test. rect() builds nodes for the geometry cases from a
 * centre, a size and a rotation. The random test depends on the process-wide generator and on the
 * replaceable wall clock, which has to be put back after use.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <set>

#include "base/Clock.h"
#include "base/Ref.h"
#include "nodes/Node.h"
#include "services/BTouchHelper.h"
#include "services/GameUtils.h"
#include "services/IntersectionUtil.h"
#include "services/U.h"

using fennel2d::Node;
using fennel2d::Size;
using fennel2d::Vec2;

namespace {

class Utilities : public ::testing::Test {
protected:
    void TearDown() override { fennel2d::AutoreleasePool::getInstance()->clear(); }
};

// A picture-like node: centred anchor, placed by its centre.
Node* rect(float x, float y, float w, float h, float rotation = 0) {
    Node* node = Node::create();
    // Makes the position refer to the anchor, here the centre: rect(10, 0, 10, 10) covers x from 5
    // to 15.
    node->setIgnoreAnchorPointForPosition(false);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setContentSize(Size(w, h));
    node->setPosition(x, y);
    node->setRotation(rotation);
    return node;
}

} // namespace

TEST_F(Utilities, SplitKeepsInnerEmptyPiecesAndDropsAnEmptyLastOne) {
    using Pieces = std::vector<std::string>;
    // A lone "," yields one empty piece, the one before the separator; the empty rest after it is
    // dropped.
    struct Case {
        const char* text;
        const char* separator;
        Pieces expected;
    } cases[] = {
        {"a,,b,", ",", {"a", "", "b"}},
        {",a", ",", {"", "a"}},
        {"", ",", {}},
        {"abc", ",", {"abc"}},
        {"1,2,3", ",", {"1", "2", "3"}},
        {",", ",", {""}},
        {"a::b::", "::", {"a", "b"}},
        {"a:b", "", {"a:b"}},  // empty separator: nothing to split on
        {"", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(U::split(c.text, c.separator), c.expected) << c.text;
}

TEST_F(Utilities, SubStringIsCutToTheText) {
    // begin is included and end is not: 2 to 4 of "abcdef" is "cd". A negative begin counts as 0,
    // and an end before begin means up to the end of the text, so 4, 1 gives "ef".
    struct Case {
        const char* text;
        int begin, end;
        const char* expected;
    } cases[] = {
        {"abcdef", 2, 4, "cd"}, {"abc", 1, 10, "bc"}, {"abc", 3, 5, ""},  {"abcdef", 4, 1, "ef"},
        {"abc", 0, 0, ""},      {"abc", 7, 9, ""},    {"abc", 9, 2, ""},  {"abc", -2, 2, "ab"},
        {"", 0, 3, ""},         {"abc", 1, INT_MAX, "bc"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U::subString(c.text, c.begin, c.end), c.expected) << c.text << " " << c.begin << " " << c.end;
    }
}

TEST_F(Utilities, ParseIntFormats) {
    EXPECT_EQ(U::parseInt(-12), "-12");
    EXPECT_EQ(U::parseInt(0), "0");
    EXPECT_EQ(U::parseInt(1234567), "1234567");
    // INT_MIN has no positive counterpart in int, so formatting by negating first would overflow.
    EXPECT_EQ(U::parseInt(INT_MIN), "-2147483648");
}

TEST_F(Utilities, RandomStaysInItsInclusiveRange) {
    std::srand(12345);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(GameUtils::random(1, 1), 1);
    std::set<int> seen;
    // 20000 draws give about 200 for each of the 100 values, so a value that is never seen points
    // to a wrong range rather than bad luck.
    for (int i = 0; i < 20000; ++i) {
        int r = GameUtils::random(1, 100);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 100);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 100u);
    // Bounds the wrong way round are swapped rather than dividing by zero or less.
    for (int i = 0; i < 200; ++i) {
        int r = GameUtils::random(10, 3);
        ASSERT_GE(r, 3);
        ASSERT_LE(r, 10);
        int wide = GameUtils::random(INT_MIN, INT_MAX);
        (void)wide;  // defined behaviour over the full range (the sanitizers check it)
    }
    EXPECT_EQ(GameUtils::random(4, 3) == 3 || GameUtils::random(4, 3) == 4, true);

    // Seeding comes from the wall clock: the same second gives the same draws.
    fennel2d::setWallTimeSource([] { return static_cast<std::time_t>(777); });
    GameUtils::init();
    int a = GameUtils::random(1, 1000000);
    GameUtils::init();
    int b = GameUtils::random(1, 1000000);
    fennel2d::setWallTimeSource(nullptr);
    EXPECT_EQ(a, b);
}

TEST_F(Utilities, TouchUsesTheUnscaledRectangleEdgesIncluded) {
    Node* picture = rect(100, 200, 40, 20);
    // Unscaled and centred, the node covers x 80 to 120 and y 190 to 210. If the scale counted,
    // (130, 200) would hit; if the anchor counted, (80, 190) would miss.
    picture->setScale(2);
    picture->setAnchorPoint(Vec2(0, 0));  // anchor is not considered either
    struct Case {
        Vec2 point;
        bool hit;
    } cases[] = {{{100, 200}, true}, {{120, 210}, true}, {{80, 190}, true},  {{120.5f, 200}, false},
                 {{100, 211}, false}, {{130, 200}, false}, {{79, 190}, false}};
    for (const Case& c : cases) EXPECT_EQ(BTouchHelper::isTouch(picture, c.point), c.hit) << c.point.x << "," << c.point.y;
    EXPECT_FALSE(BTouchHelper::isTouch(nullptr, Vec2(0, 0)));
}

TEST_F(Utilities, RotatedRectanglesOverlap) {
    // The diamonds measure 5 from centre to side. Centres 12 apart in x and y are 16.97 apart
    // along the shared normal, more than 5 + 5; at 7 they are 9.90 apart and overlap. Positive
    // rotation turns clockwise with y up, so the 30 degree beam passes near y = -57.7 at x = 100.
    // The segment centred on (5.25, 5.25) lies on x + y = 10.5 and clears the corner (5, 5);
    // centred on 4.75 it lies on 9.5 and cuts it.
    struct Case {
        const char* name;
        Node* a;
        Node* b;
        bool overlap;
    } cases[] = {
        // Bounding squares of the two diamonds overlap, the diamonds do not.
        {"diamonds apart", rect(0, 0, 10, 10, 45), rect(12, 12, 10, 10, 45), false},
        {"diamonds just overlapping", rect(0, 0, 10, 10, 45), rect(7, 7, 10, 10, 45), true},
        {"inside", rect(0, 0, 100, 100), rect(10, 10, 5, 5, 30), true},
        {"shared edge", rect(0, 0, 10, 10), rect(10, 0, 10, 10), true},
        {"apart", rect(0, 0, 10, 10), rect(10.5f, 0, 10, 10), false},
        {"beam across ball", rect(0, 0, 400, 4, 30), rect(100, -58, 48, 48), true},
        {"beam beside ball", rect(0, 0, 400, 4, 30), rect(100, 0, 48, 48), false},
        // Zero-size nodes: a point or a segment tests by where it lies.
        {"point inside", rect(5, 5, 0, 0), rect(0, 0, 20, 20), true},
        {"point outside", rect(50, 5, 0, 0), rect(0, 0, 20, 20), false},
        {"point beside a diamond corner", rect(6, 6, 0, 0), rect(0, 0, 10, 10, 45), false},
        {"segment crossing", rect(0, 0, 40, 0, 90), rect(0, 0, 10, 10), true},
        // Only the segment's own normal separates these: its missing side must still give an axis.
        {"segment past a corner", rect(5.25f, 5.25f, 17.68f, 0, 45), rect(0, 0, 10, 10), false},
        {"segment across a corner", rect(4.75f, 4.75f, 17.68f, 0, 45), rect(0, 0, 10, 10), true},
        {"two points", rect(1, 1, 0, 0), rect(1, 1, 0, 0), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntersectionUtil::IsNodeOverlapsToNode(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(IntersectionUtil::IsNodeOverlapsToNode(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }

    // Parents' transforms count: a child moved away by its parent no longer overlaps.
    Node* parent = Node::create();
    Node* child = rect(0, 0, 10, 10);
    parent->addChild(child);
    Node* other = rect(0, 0, 10, 10);
    EXPECT_TRUE(IntersectionUtil::IsNodeOverlapsToNode(child, other));
    // The child's own position stays (0, 0), but in the world it now covers x 45 to 55, away from
    // -5 to 5.
    parent->setPosition(50, 0);
    EXPECT_FALSE(IntersectionUtil::IsNodeOverlapsToNode(child, other));
    EXPECT_FALSE(IntersectionUtil::IsNodeOverlapsToNode(nullptr, other));

    OrientedBoundingBox box;
    box.Init(rect(0, 0, 10, 20));
    // Dividing an edge by its squared length makes the box project onto its own axis with length
    // 1: 10 * 0.1 and 20 * 0.05. With the centre at 0, the corner (-5, -10) then projects to -0.5
    // on both axes.
    EXPECT_FLOAT_EQ(box.axes[0].x, 10.0f / 100.0f);  // edge over its squared length
    EXPECT_FLOAT_EQ(box.axes[1].y, 20.0f / 400.0f);
    EXPECT_FLOAT_EQ(box.origins[0], -0.5f);
    EXPECT_FLOAT_EQ(box.origins[1], -0.5f);
}
