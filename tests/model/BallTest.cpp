/*
 * Checks a ball without a running game: the picture its factories choose, its track index, its
 * flight, and its time in a batch node. The fixture registers named frames in the shared frame
 * cache, the factories pick from them, and a test recognises a ball by the frame it shows. Much of
 * the checking concerns two positions, the logical one in mX and mY and the drawn one of the node,
 * which some calls move together and others let drift apart. Layout is set up before any ball is
 * made, and pool and cache are emptied after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "actions/ActionInterval.h"
#include "model/Ball.h"
#include "render/Texture2D.h"
#include "services/Layout.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrameCache.h"

using fennel2d::Vec2;

namespace {

// The ball pictures a game scene would have loaded, each a distinct region
// of one small texture so that the frame shown can be told apart.
class BallTest : public ::testing::Test {
protected:
    void SetUp() override {
        Layout::init(640, 1136);
        auto* cache = fennel2d::SpriteFrameCache::getInstance();
        // Four bytes per pixel, all 255. The content does not matter, since frames are told apart
        // by their region.
        texture = fennel2d::Texture2D::createWithPixels(64, 64, std::vector<uint8_t>(64 * 64 * 4, 255));
        std::vector<std::string> names = {"laser.png", "arrow.png"};
        for (char c = 'a'; c <= 'g'; ++c) {
            for (const char* suffix : {"_001", "_back", "_bomb", "_stop", "_slow", "_laser", "_arrow"})
                names.push_back(std::string(1, c) + suffix + ".png");
        }
        // Two plain names and 7 letters with 7 suffixes make 51 frames, which fit the 64 cells of
        // the sheet. Index 10, b_back.png, gets x = 10 % 8 * 8 = 16 and y = 10 / 8 * 8 = 8; the
        // division has to be done in integers to give the row.
        for (size_t i = 0; i < names.size(); ++i) {
            const float x = float(i % 8) * 8, y = float(i / 8) * 8;
            cache->addSpriteFrame(fennel2d::SpriteFrame::createWithTexture(texture, fennel2d::Rect(x, y, 8, 8)), names[i]);
        }
    }
    void TearDown() override {
        // The pool goes first, so balls left in it are released while the frame cache still
        // exists.
        fennel2d::AutoreleasePool::getInstance()->clear();
        fennel2d::SpriteFrameCache::destroyInstance();
    }

    // An unknown name gives false here instead of being looked up.
    static bool shows(const Ball* ball, const std::string& frame) {
        auto* cache = fennel2d::SpriteFrameCache::getInstance();
        return cache->hasSpriteFrame(frame) && ball->isFrameDisplayed(cache->getSpriteFrameByName(frame));
    }

    fennel2d::Texture2D* texture = nullptr;  // the sheet all ball frames share
};

// The type picks the letter and the skill the suffix. Where no picture belongs to the pair, as for
// a bomb on a laser ball or a type of 12, the factory still returns a ball with its type, skill
// and position set. Type and skill are plain ints so that values outside the enums can be listed.
TEST_F(BallTest, FactoriesPickThePictureOfKindAndSkill) {
    struct Case {
        int skill;  // -1: plain ball
        int type;
        const char* frame;  // nullptr: no picture
    };
    const Case cases[] = {
        {-1, BUBBLE_A, "a_001.png"}, {-1, BUBBLE_G, "g_001.png"},  {-1, BUBBLE_LASER, "laser.png"},
        {-1, BUBBLE_ARROW, "arrow.png"}, {-1, 0, nullptr},         {-1, 12, nullptr},
        {SKILL_STOP, BUBBLE_C, "c_stop.png"}, {SKILL_BACK, BUBBLE_A, "a_back.png"},
        {SKILL_ARROW, BUBBLE_G, "g_arrow.png"}, {SKILL_LASER, BUBBLE_E, "e_laser.png"},
        {SKILL_COLOR, BUBBLE_A, nullptr},    {SKILL_NONE, BUBBLE_B, nullptr},
        {SKILL_BOMB, BUBBLE_LASER, nullptr}, {9, BUBBLE_D, nullptr},    {-4, BUBBLE_D, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.skill << " type " << c.type);
        const auto type = static_cast<BubbleTypes>(c.type);
        // Only -1 selects the plain factory; -4 goes to the skill factory, and the ball keeps it
        // as its skill.
        Ball* ball = c.skill == -1 ? Ball::randomBall(type, 30, 40)
                                   : Ball::randomSkillBall(static_cast<BubbleSkills>(c.skill), type, 30, 40);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(ball->type, c.type);
        EXPECT_EQ(ball->getSkill(), c.skill == -1 ? SKILL_NONE : c.skill);
        EXPECT_EQ(ball->getPosition(), Vec2(30, 40));
        EXPECT_EQ(ball->mX, 30);
        EXPECT_EQ(ball->mY, 40);
        EXPECT_EQ(ball->pathPosition, 0);
        if (c.frame) {
            EXPECT_TRUE(shows(ball, c.frame));
        } else {
            EXPECT_EQ(ball->getTexture(), nullptr);
        }
    }
}

// productBall sets only the picture and the drawn position: the ball shows d_001.png while its
// type is still BUBBLE_A. It is not in the autorelease pool, so the caller holds the one reference
// and must release it.
TEST_F(BallTest, BareBallKeepsItsDefaultsAndBelongsToTheCaller) {
    Ball* ball = Ball::productBall(BUBBLE_D, 5, 6);
    EXPECT_TRUE(shows(ball, "d_001.png"));
    EXPECT_EQ(ball->type, BUBBLE_A);
    EXPECT_EQ(ball->mX, 0);
    EXPECT_EQ(ball->mY, 0);
    EXPECT_EQ(ball->getPosition(), Vec2(5, 6));
    EXPECT_EQ(ball->getReferenceCount(), 1u);
    EXPECT_FALSE(fennel2d::AutoreleasePool::getInstance()->contains(ball));
    ball->release();

    Ball* pooled = Ball::randomBall(BUBBLE_B, 0, 0);
    EXPECT_TRUE(fennel2d::AutoreleasePool::getInstance()->contains(pooled));
}

TEST_F(BallTest, TrackPlacementMovesTheBallOnlyAtOrAboveIndexZero) {
    Ball* ball = Ball::randomBall(BUBBLE_A, 0, 0);
    ball->setPathPosition(Vec2(10, 20), 3);
    EXPECT_EQ(ball->pathPosition, 3);
    EXPECT_EQ(ball->getPosition(), Vec2(10, 20));
    EXPECT_EQ(Vec2(ball->mX, ball->mY), Vec2(10, 20));

    // The step is added to the index: 3 - 5 = -2. Below zero the given point is ignored and both
    // positions stay.
    ball->increasePathPosition(Vec2(99, 99), -5);
    EXPECT_EQ(ball->pathPosition, -2);
    EXPECT_EQ(ball->getPosition(), Vec2(10, 20));
    EXPECT_EQ(Vec2(ball->mX, ball->mY), Vec2(10, 20));

    // -2 + 2 = 0 is on the track again, so the point counts.
    ball->increasePathPosition(Vec2(50, 60), 2);
    EXPECT_EQ(ball->pathPosition, 0);
    EXPECT_EQ(ball->getPosition(), Vec2(50, 60));

    ball->increasePathPosition(Vec2(70, 80), 2);
    EXPECT_EQ(ball->pathPosition, 2);
    EXPECT_EQ(Vec2(ball->mX, ball->mY), Vec2(70, 80));

    // The logical position alone runs ahead of the drawn one.
    ball->setMXY(1, 2);
    EXPECT_EQ(ball->getPosition(), Vec2(70, 80));
    ball->setLazyPosition(Vec2(3, 4));
    EXPECT_EQ(Vec2(ball->mX, ball->mY), Vec2(3, 4));
    EXPECT_EQ(ball->getPosition(), Vec2(70, 80));
}

TEST_F(BallTest, FlightStepsAreCappedAndPullBackFollowsTheFlightLine) {
    Ball* ball = Ball::randomBall(BUBBLE_A, 100, 100);
    // A quarter turn points straight up: vx is nearly 0 and vy carries the whole speed.
    ball->setRadian(float(M_PI / 2));
    EXPECT_NEAR(ball->vx, 0.0f, 1e-3);
    EXPECT_FLOAT_EQ(ball->vy, Layout::BUBBLE_VELOCITY);
    EXPECT_NEAR(Layout::BUBBLE_VELOCITY, 1514.6666f, 1e-3);

    ball->setRadian(0.6f);
    ball->updateShootBall(0.2f);  // a long frame moves only 0.05 s worth
    EXPECT_FLOAT_EQ(ball->mX, 100 + ball->vx * 0.05f);
    EXPECT_FLOAT_EQ(ball->mY, 100 + ball->vy * 0.05f);
    EXPECT_EQ(ball->getPosition(), Vec2(ball->mX, ball->mY));
    const Vec2 afterLong(ball->mX, ball->mY);
    ball->updateShootBall(0.01f);
    EXPECT_FLOAT_EQ(ball->mX, afterLong.x + ball->vx * 0.01f);

    const Vec2 before(ball->mX, ball->mY);
    // The argument is compared with 48 and the difference is the way along the flight line: 48
    // gives 0, 30 gives -18 and 60 gives +12.
    ball->moveBall(48);
    EXPECT_EQ(Vec2(ball->mX, ball->mY), before);
    ball->moveBall(30);  // 18 units back along the flight line
    EXPECT_NEAR(before.x - ball->mX, 18 * std::cos(0.6f), 1e-3);
    EXPECT_NEAR(before.y - ball->mY, 18 * std::sin(0.6f), 1e-3);
    EXPECT_EQ(ball->getPosition(), Vec2(ball->mX, ball->mY));
    ball->moveBall(60);  // beyond a ball's width it moves forward
    // Measured from where the pull-back of 18 had left the ball, not from the earlier point.
    EXPECT_NEAR(ball->mX - (before.x - 18 * std::cos(0.6f)), 12 * std::cos(0.6f), 1e-3);
}

// The play layers keep their balls in a batch node on the ball sheet.
TEST_F(BallTest, BallsWithoutAPictureJoinAndLeaveAParent) {
    fennel2d::SpriteBatchNode* parent = fennel2d::SpriteBatchNode::createWithTexture(texture);
    ASSERT_NE(parent, nullptr);
    // Held by the test until its last line, so that the parent outlives the removals.
    parent->retain();
    Ball* plain = Ball::randomBall(BUBBLE_C, 1, 1);
    Ball* empty = Ball::randomSkillBall(SKILL_COLOR, BUBBLE_A, 2, 2);
    plain->attachToNode(parent, 5);
    empty->attachToNode(parent, 7);
    ASSERT_EQ(parent->getChildrenCount(), 2u);
    EXPECT_EQ(empty->getParent(), parent);
    EXPECT_EQ(empty->getLocalZOrder(), 7);
    empty->setPathPosition(Vec2(9, 9), 4);
    EXPECT_EQ(empty->getPosition(), Vec2(9, 9));
    plain->runActionAndProps(fennel2d::MoveBy::create(1.0f, Vec2(5, 0)));
    empty->runActionAndProps(fennel2d::MoveBy::create(1.0f, Vec2(5, 0)));
    EXPECT_EQ(plain->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(empty->getNumberOfRunningActions(), 1u);

    // Removal with clean-up ends the ball's actions, without it they stay.
    plain->retain();
    empty->retain();
    plain->removeFromNode(parent, true);
    empty->removeFromNode(parent, false);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(plain->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(empty->getNumberOfRunningActions(), 1u);
    // The action that outlived the removal is stopped by hand before the ball is let go.
    empty->stopAllActions();
    plain->release();
    empty->release();
    parent->release();
}

}  // namespace
