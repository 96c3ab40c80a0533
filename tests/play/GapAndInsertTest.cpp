// Attraction, recoil, the push after insertion, the hit test and insertion.
#include "PlaySupport.h"

using namespace fennel2d;

// Follows a shot from the moment it strikes a chain: the hit test picks a ball, insertion finds
// the target point and the neighbour to push, and on arrival the run is cleared or the shot is
// marked as attracted. An attracted ball is pulled back to the one behind it, and the contact
// throws the chain into a recoil. These stages share state kept per track name, namely
// attractedBalls, gapIndexByPath, rollStepByPath and pushPairs, along with backStepCounter. Tests
// set that state by hand to enter at the stage they need.
TEST_F(PlayTest, AttractionPullsFivePointsAFrameThenRecoils) {
    startStill(901);
    setChain("path1", {{100, 2}, {142, 2}});
    Ball* x = layer->chain("path1")->at(1);
    layer->addToBallAttracted("path1", x);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        layer->attractPath(0);
        seen.push_back(x->pathPosition);
    }
    // A full fourth step would reach 122, past the touching point, so the ball stops at 100 + 24 =
    // 124.
    EXPECT_EQ(seen, std::vector<int>({137, 132, 127, 124}));
    EXPECT_TRUE(layer->attractedBalls["path1"]->empty());
    // Contact prepares the recoil: the index of the pulled ball and a budget of 40 points.
    EXPECT_EQ(layer->gapIndexByPath["path1"], 1);
    EXPECT_EQ(layer->backStepCounter, 40);

    std::vector<int> steps;
    int last = 100;
    for (int i = 0; i < 12; ++i) {
        layer->goBackSomeStepsPath(0);
        steps.push_back(last - layer->chain("path1")->at(0)->pathPosition);
        last = layer->chain("path1")->at(0)->pathPosition;
        // A roll step of 0 holds the track's own advance while it recoils.
        EXPECT_EQ(layer->rollStepByPath["path1"], 0);
    }
    // The steps shrink and add up to exactly 40, so the pair ends at 60 and 84, still touching.
    EXPECT_EQ(steps, std::vector<int>({9, 7, 5, 4, 4, 3, 2, 2, 1, 1, 1, 1}));
    EXPECT_EQ(indices("path1"), std::vector<int>({60, 84}));
    // The twelve steps used up the budget; one more call only resets the state and lets the track
    // roll again.
    layer->goBackSomeStepsPath(0);
    EXPECT_EQ(layer->rollStepByPath["path1"], 1);
    EXPECT_EQ(layer->gapIndexByPath["path1"], -1);
    EXPECT_EQ(layer->backStepCounter, -1);
}

TEST_F(PlayTest, AttractionLetsGoOfDifferentColoursAndTestsANewTail) {
    startStill(901);
    // Types 2 and 5 differ, so the first tick drops the attraction without moving anything.
    setChain("path1", {{100, 2}, {142, 5}});
    layer->addToBallAttracted("path1", layer->chain("path1")->at(1));
    layer->attractPath(0);
    EXPECT_EQ(indices("path1"), std::vector<int>({100, 142}));
    EXPECT_TRUE(layer->attractedBalls["path1"]->empty());

    // The attracted ball became the tail: one immediate match test, no pull.
    setChain("path1", {{100, 2}, {124, 2}, {148, 2}});
    layer->addToBallAttracted("path1", layer->chain("path1")->at(0));
    layer->attractPath(0);
    EXPECT_TRUE(layer->chain("path1")->empty());
    EXPECT_EQ(layer->clearedThisShot, 3);
}

TEST_F(PlayTest, RecoilRemovesABallCarriedToTheTrackStart) {
    startStill(901);
    setChain("path1", {{5, 2}, {29, 2}});
    // The state an attraction leaves on contact. The first recoil step is 9 points, which takes
    // the ball at 5 below the start and the one at 29 to 20.
    layer->gapIndexByPath["path1"] = 1;
    layer->backStepCounter = 40;
    layer->goBackSomeStepsPath(0);
    EXPECT_EQ(indices("path1"), std::vector<int>({20}));
}

TEST_F(PlayTest, InsertionTargetsAndPushNeighbours) {
    struct Case {
        const char* what;
        std::vector<BallSpec> chain;
        int struck;      // chain index of the ball the shot reaches
        float dx;        // shot offset along the track from the struck ball
        int target;
        int pushed;      // track index of the push neighbour, -1 none
    };
    // Ahead means 24 points on, so 200 gives 224, but near the end 470 is held to 487 instead of
    // 494. Behind, with the predecessor touching at 76, there is no room, so the shot takes 100
    // itself and the struck ball is the one to push. With the predecessor at 40 the point 100 - 24
    // = 76 is free and nothing is pushed.
    const std::vector<Case> cases = {
        {"ahead, alone", {{200, 2}}, 0, 20, 224, -1},
        {"ahead, successor touching", {{200, 2}, {224, 5}}, 0, 20, 224, 224},
        {"behind the tail", {{30, 2}}, 0, -20, 16, -1},
        {"behind, predecessor touching", {{76, 5}, {100, 2}}, 1, -20, 100, 100},
        {"behind, predecessor apart", {{40, 5}, {100, 2}}, 1, -20, 76, -1},
        {"ahead of a ball at the end", {{470, 2}}, 0, 20, 487, -1},
    };
    startStill(901);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setChain("path1", c.chain);
        Ball* x = layer->chain("path1")->at(c.struck);
        Ball* shot = flyingBall(3, Vec2(x->mX + c.dx, x->mY + 10), 0);
        PathFlagPoint record;
        record.index = c.struck;
        record.pathName = "path1";
        PathFlagPoint* hit = &record;
        // Side 1 enters ahead of the struck ball, side 2 behind it.
        const int side = c.dx > 0 ? 1 : 2;
        EXPECT_EQ(layer->getInsertBallPosition(shot, hit), c.target);
        layer->insertBall(shot, hit, side);
        EXPECT_EQ(hit->position, c.target);
        BallArray* pair = layer->pushPairs["path1"];
        if (c.pushed < 0) {
            EXPECT_TRUE(pair->empty());
        } else {
            ASSERT_EQ(pair->size(), 2u);
            // Order matters in the pair: the shot comes first and the ball it pushes second.
            EXPECT_EQ(pair->at(0), shot);
            EXPECT_EQ(pair->at(1)->pathPosition, c.pushed);
        }
        shot->stopAllActions();
        // The record is a local of this loop pass, so the shot must not keep a pointer to it.
        shot->flagPoint = nullptr;
        shot->removeFromParentAndCleanup(true);
    }
}

TEST_F(PlayTest, HitTestSkipsNewBallsAndTakesTheFirstInChainOrder) {
    startStill(901);
    setChain("path1", {{10, 2}});
    Ball* fresh = layer->chain("path1")->at(0);
    Ball* shot = flyingBall(3, Vec2(fresh->mX + 5, fresh->mY), 0);
    // The shot is only 5 units away, yet a ball at point 10 is too fresh from the start to be
    // struck.
    EXPECT_EQ(layer->cheackcollision(shot), nullptr);

    setChain("path1", {{100, 2}, {124, 5}});
    Ball* second = layer->chain("path1")->at(1);
    // 40 units from the first ball, about 6 from the second: the first is struck.
    shot->setMXY(layer->chain("path1")->at(0)->mX + 40, second->mY);
    PathFlagPoint* hit = layer->cheackcollision(shot);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->index, 0);
}

TEST_F(PlayTest, OverlayHidesTheInsertionPoint) {
    startStill(902);
    // The overlay covers "path2" from 40 to 60: a shot ahead of a ball at 30
    // would enter at 54 and flies on; one ahead of a ball at 100 is taken.
    setChain("path2", {{30, 3}, {100, 3}});
    Ball* a = layer->chain("path2")->at(0);
    Ball* shot = flyingBall(3, Vec2(a->mX + 20, a->mY + 10), 0);
    // The insertion point decides, not the struck ball: the ball at 30 is itself outside the
    // overlay.
    EXPECT_EQ(layer->cheackcollision(shot), nullptr);
    Ball* b = layer->chain("path2")->at(1);
    shot->setMXY(b->mX + 20, b->mY + 10);
    PathFlagPoint* hit = layer->cheackcollision(shot);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->pathName, "path2");
    EXPECT_EQ(hit->index, 1);
}

TEST_F(PlayTest, SlidingShotPushesItsNeighbourApart) {
    startStill(901);
    setChain("path1", {{100, 2}, {124, 5}, {148, 5}});
    Ball* n = layer->chain("path1")->at(1);
    Ball* shot = flyingBall(3, Vec2(n->mX - 30, n->mY), 0);
    layer->pushPairs["path1"] = BallArray::create();
    // The map holds a plain pointer, so the autoreleased array needs its own reference to outlive
    // the pool.
    layer->pushPairs["path1"]->retain();
    layer->pushPairs["path1"]->pushBack(shot);
    layer->pushPairs["path1"]->pushBack(n);
    layer->cheackPushCollisionPath(0);
    // 48 units from the shot is 18 more units, ten points of 1.92.
    const float gap = n->mX - shot->getPositionX();
    // Nine points of 1.92 would leave the gap at 30 + 17.28 = 47.28, so a tenth is needed and
    // gives 49.2.
    EXPECT_GE(gap, 48.0f);
    EXPECT_LT(gap, 48.0f + 1.95f);
    // The ball ahead is pushed along and stays in touch, while the one behind the shot does not
    // move.
    EXPECT_EQ(layer->chain("path1")->at(2)->pathPosition - n->pathPosition, 24);
    EXPECT_EQ(layer->chain("path1")->at(0)->pathPosition, 100);
}

TEST_F(PlayTest, ArrivalJoinsTheChainAndClearsOrAttracts) {
    startStill(901);
    // Arrival needs the push tick to run during the frames below, not just the shot's slide.
    layer->schedule(schedule_selector(MarblePlayCore::cheackPushCollisionPath), 0);
    // Between two touching balls of its colour: the run clears at once.
    setChain("path1", {{100, 2}, {124, 2}, {148, 5}});
    Ball* x = layer->chain("path1")->at(1);
    Ball* shot = flyingBall(2, Vec2(x->mX + 20, x->mY + 10), 0);
    PathFlagPoint* hit = layer->cheackcollision(shot);
    ASSERT_NE(hit, nullptr);
    layer->insertBall(shot, hit, 1);
    frames(12);
    EXPECT_EQ(types("path1"), std::vector<int>({5}));
    // The count includes the shot: two balls of the chain and the one that joined them.
    EXPECT_EQ(layer->clearedThisShot, 3);

    // Next to its colour 40 points away: an attraction, no clear.
    setChain("path1", {{100, 2}, {164, 5}});
    x = layer->chain("path1")->at(1);
    shot = flyingBall(2, Vec2(x->mX - 20, x->mY + 10), 0);
    hit = layer->cheackcollision(shot);
    ASSERT_NE(hit, nullptr);
    layer->insertBall(shot, hit, 2);
    frames(12);
    // The shot enters at 164 - 24 = 140. That is 40 points from its colour, more than the 24 of
    // touching balls, so it is queued to be pulled.
    EXPECT_EQ(indices("path1"), std::vector<int>({100, 140, 164}));
    ASSERT_EQ(layer->attractedBalls["path1"]->size(), 1u);
    EXPECT_EQ(layer->attractedBalls["path1"]->at(0), shot);
}
