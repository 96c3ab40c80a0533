/*
 * Progress timers are checked at two levels: the polygon they show, given in a unit square with y
 * pointing up, and the triangles they draw from it with world positions and texture coordinates.
 * The tests mostly compare bounding boxes, so they do not depend on the order of the corners. The
 * last test runs progress actions on a live scene and reads the percentage between frames.
 */
#include <algorithm>

#include "MediaTestEnv.h"
#include "draw/ProgressTimer.h"
#include "nodes/Scene.h"
#include "sprites/Sprite.h"

using namespace fennel2d;

namespace {

// The early return protects the reads of pts[0]. For example, corners (80, 96) and (100, 104) give
// a box at (80, 96) of 20 x 8.
Rect boundsOf(const std::vector<Vec2>& pts) {
    if (pts.empty()) return Rect::ZERO;
    float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
    for (auto& p : pts) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Edges come out of float arithmetic, so the four numbers are compared with a small tolerance
// instead of Rect's equality.
void expectNear(const Rect& a, const Rect& b) {
    EXPECT_NEAR(a.origin.x, b.origin.x, 1e-5f);
    EXPECT_NEAR(a.origin.y, b.origin.y, 1e-5f);
    EXPECT_NEAR(a.size.width, b.size.width, 1e-5f);
    EXPECT_NEAR(a.size.height, b.size.height, 1e-5f);
}

// ASSERT macros need a function that returns void, so a failed load is recorded with EXPECT and
// null is still handed to the caller.
Sprite* barSprite() {
    Sprite* s = Sprite::create(fixture("bar.png"));  // 40 x 8
    EXPECT_NE(s, nullptr);
    return s;
}

TEST_F(MediaTest, PercentageIsHeldWithinZeroToHundred) {
    ProgressTimer* p = ProgressTimer::create(barSprite());
    ASSERT_NE(p, nullptr);
    // The NAN case matters because NaN fails every ordered comparison and can slip through a plain
    // range check; it must read back as 0.
    for (auto c : {std::pair<float, float>{-5, 0}, {0, 0}, {42.5f, 42.5f}, {100, 100}, {250, 100}, {NAN, 0}}) {
        p->setPercentage(c.first);
        EXPECT_FLOAT_EQ(p->getPercentage(), c.second) << c.first;
    }
    EXPECT_EQ(p->getContentSize(), Size(40, 8));
}

TEST_F(MediaTest, BarGrowsFromItsMidpointAlongTheChangeRate) {
    ProgressTimer* p = ProgressTimer::create(barSprite());
    p->setType(ProgressTimer::Type::BAR);
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        Rect shown;  // in the unit square
    } cases[] = {
        {{0, 0}, {1, 0}, 50, {0, 0, 0.5f, 1}},        // fills from the left
        {{1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},  // from the right
        {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},
        {{0, 0}, {0, 1}, 30, {0, 0, 1, 0.3f}},        // from the bottom
        {{0, 0}, {1, 0}, 100, {0, 0, 1, 1}},
    };
    // Along an axis with rate 1 the shown part has length p and starts at midpoint x (1 - p).
    // Midpoint 1 at 25 percent starts at 0.75, and midpoint 0.5 at 50 percent starts at 0.25. An
    // axis with rate 0 stays full whatever its midpoint.
    for (auto& c : cases) {
        p->setMidpoint(c.midpoint);
        p->setBarChangeRate(c.rate);
        p->setPercentage(c.percent);
        expectNear(boundsOf(p->shownPolygon()), c.shown);
    }
    p->setPercentage(0);
    EXPECT_TRUE(p->shownPolygon().empty());

    // Drawn: half the picture's width in the world, texture coordinates of the left half.
    p->setMidpoint(Vec2(0, 0));
    p->setBarChangeRate(Vec2(1, 0));
    p->setPercentage(50);
    p->setPosition(100, 100);
    drawAlone(p);
    ASSERT_EQ(renderer.triangleCommandCount(), 1u);
    std::vector<Vec2> world, uv;
    for (auto& v : renderer.triangles()[0].vertices) {
        world.push_back(v.position);
        uv.push_back(v.texCoord);
    }
    // The 40 x 8 picture is centred on (100, 100), so it starts at (80, 96). Half of it is 20 wide
    // at full height.
    expectNear(boundsOf(world), Rect(80, 96, 20, 8));
    Rect t = boundsOf(uv);
    EXPECT_NEAR(t.size.width, 0.5f, 1e-5f);
    EXPECT_NEAR(t.size.height, 1.f, 1e-5f);
}

TEST_F(MediaTest, RadialSweepsClockwiseFromTwelve) {
    ProgressTimer* p = ProgressTimer::create(barSprite());
    p->setType(ProgressTimer::Type::RADIAL);
    p->setPercentage(25);
    // A quarter turn from 12 to 3 o'clock: the top-right quarter of the picture.
    expectNear(boundsOf(p->shownPolygon()), Rect(0.5f, 0.5f, 0.5f, 0.5f));
    p->setPercentage(50);
    expectNear(boundsOf(p->shownPolygon()), Rect(0.5f, 0, 0.5f, 1));
    // The sweep still starts at twelve but runs the other way, so the same 50 percent now covers
    // the left half.
    p->setReverseDirection(true);
    expectNear(boundsOf(p->shownPolygon()), Rect(0, 0, 0.5f, 1));
    p->setReverseDirection(false);
    p->setPercentage(100);
    expectNear(boundsOf(p->shownPolygon()), Rect(0, 0, 1, 1));
    // The box alone would not show how the outline is closed: the top point appears twice, as
    // start and end of the sweep around the centre.
    EXPECT_EQ(p->shownPolygon().size(), 7u);  // centre, top, four corners, top again
}

TEST_F(MediaTest, RotatedFramesMapBackUpright) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("shot_sheet.plist")));
    // purple.png: 24x16 shown, stored turned clockwise in the 16x24 region at (16, 0) of a 32x32 sheet.
    ProgressTimer* p = ProgressTimer::create(Sprite::createWithSpriteFrameName("purple.png"));
    ASSERT_NE(p, nullptr);
    p->setType(ProgressTimer::Type::BAR);
    p->setPercentage(100);
    DrawContext ctx;
    // Called directly with a fresh context, so positions come out in the picture's own
    // coordinates, from (0, 0) to (24, 16). The region spans u from 16/32 = 0.5 to 1 and v from 0
    // to 24/32 = 0.75, which gives the expected values below.
    TrianglesCommand c = p->makeTriangles(ctx);
    ASSERT_EQ(c.vertices.size(), 4u);
    for (auto& v : c.vertices) {
        Vec2 expected;
        if (v.position == Vec2(0, 0)) expected = Vec2(0.5f, 0);         // bottom-left -> region top-left
        else if (v.position == Vec2(24, 16)) expected = Vec2(1, 0.75f); // top-right -> region bottom-right
        else if (v.position == Vec2(24, 0)) expected = Vec2(0.5f, 0.75f);
        else if (v.position == Vec2(0, 16)) expected = Vec2(1, 0);
        else ADD_FAILURE() << "unexpected corner " << v.position.x << "," << v.position.y;
        EXPECT_NEAR(v.texCoord.x, expected.x, 1e-5f);
        EXPECT_NEAR(v.texCoord.y, expected.y, 1e-5f);
    }
}

TEST_F(MediaTest, ProgressActionsRunThePercentageAndStayInRange) {
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->runFrames(1);
    ProgressTimer* p = ProgressTimer::create(barSprite());
    p->setPercentage(20);
    // The timer has to be on the running scene, since runFrames() is what moves its actions
    // forward.
    scene->addChild(p);
    p->runAction(ProgressTo::create(1.0f, 80));
    Director::getInstance()->runFrames(30);
    // Thirty frames are half of the one-second action, so the value is halfway from 20 to 80. It
    // moves by about 1 per frame, so the tolerance allows for roughly one frame of offset.
    EXPECT_NEAR(p->getPercentage(), 50, 1.5f);
    Director::getInstance()->runFrames(31);
    EXPECT_FLOAT_EQ(p->getPercentage(), 80);

    p->runAction(ProgressFromTo::create(0.5f, 100, 0));
    Director::getInstance()->runFrames(1);
    // The action starts from its own 100, not from the 80 left before. Over 30 frames it loses
    // about 3.3 per frame, which the tolerance of 4 covers.
    EXPECT_NEAR(p->getPercentage(), 100, 4);
    Director::getInstance()->runFrames(40);
    EXPECT_FLOAT_EQ(p->getPercentage(), 0);

    // The target lies beyond the range on purpose: after 20 frames the 0.2 s action is over and
    // the percentage must rest at 100, not 150.
    p->runAction(ProgressTo::create(0.2f, 150));
    Director::getInstance()->runFrames(20);
    EXPECT_FLOAT_EQ(p->getPercentage(), 100);
}

} // namespace
