// The scene-free rules of marble play, called directly.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/Ref.h"
#include "model/Path.h"
#include "play/PlayRules.h"

namespace {

// Releases what a test made once it ends, as a frame would.
class PlayRulesTest : public ::testing::Test {
protected:
    // No Director runs frames here, so objects from the create() calls would otherwise pile up in
    // the pool from one test to the next.
    void TearDown() override { fennel2d::AutoreleasePool::getInstance()->clear(); }
};

TEST_F(PlayRulesTest, ARunSpansTheBallsOfOneColourOnEitherSide) {
    struct Case {
        const char* what;
        std::vector<int> colours;
        int index;
        int first, last;
    };
    // Both ends are inclusive chain indices. In the first case index 3 is a two, and the twos
    // reach from 2 to 4; a ball without an equal neighbour gives first == last.
    const std::vector<Case> cases = {
        {"in the middle", {1, 1, 2, 2, 2, 3}, 3, 2, 4},
        {"alone", {1, 2, 3}, 1, 1, 1},
        {"from the tail", {2, 2, 1}, 0, 0, 1},
        {"to the head", {1, 3, 3}, 2, 1, 2},
        {"the whole chain", {4, 4, 4, 4}, 1, 0, 3},
        {"a single ball", {5}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MatchRun run = matchRun(c.colours, c.index);
        EXPECT_EQ(run.first, c.first);
        EXPECT_EQ(run.last, c.last);
    }
}

TEST_F(PlayRulesTest, AShotTakesItsIndexBesideTheStruckBall) {
    struct Case {
        const char* what;
        int side, struck;
        // Empty when the struck ball is the tail and nothing lies behind it.
        std::optional<int> behind;
        int target;
    };
    const int length = 500, radius = 24;
    // Side 1 is ahead: 200 + 24 = 224, while 490 + 24 would overrun and is held at length - 2 =
    // 498. Side 2 is behind: a ball 24 back leaves no room, so the shot takes the struck index
    // 100; one 48 or more back allows 100 - 24 = 76. At the tail the result stays on the track
    // even for a struck index of 10.
    const std::vector<Case> cases = {
        {"ahead", 1, 200, 176, 224},
        {"ahead, past the end", 1, 490, 466, 498},
        {"behind the tail", 2, 30, std::nullopt, 16},
        {"behind the tail, before the start", 2, 10, std::nullopt, 3},
        {"behind, touching the ball behind", 2, 100, 76, 100},
        {"behind, the ball behind just two balls off", 2, 100, 52, 76},
        {"behind, the ball behind far off", 2, 100, 40, 76},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(insertIndex(c.side, c.struck, c.behind, length, radius), c.target);
    }
}

TEST_F(PlayRulesTest, TheNearerNeighbourPointDecidesTheSide) {
    // A straight track of 100 points two units apart.
    Path* track = Path::create();
    for (int i = 0; i < 100; ++i) track->addPoint(PathPoint::create(fennel2d::Vec2(2.0f * i, 0), 90));
    struct Case {
        const char* what;
        int struck;
        float shotX;
        int side;
    };
    const int radius = 10;
    // Struck point 50 lies at x 100, its neighbours 40 and 60 at x 80 and 120. A shot at x 90 is
    // 10 from one and 30 from the other, so it goes behind. For struck 10 the neighbour would be
    // index 0, which already counts as off the track; for 90 it would be 100, past the last index
    // 99. Both give side 1.
    const std::vector<Case> cases = {
        {"nearer behind", 50, 90, 2},
        {"nearer ahead", 50, 110, 1},
        {"as near either way goes behind", 50, 100, 2},
        {"the point behind before the track", 10, 0, 1},
        {"the point ahead past the track", 90, 170, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(insertSide(fennel2d::Vec2(c.shotX, 5), *track, c.struck, radius), c.side);
    }
}

TEST_F(PlayRulesTest, TheRollPicksTheColourOfItsRange) {
    auto* table = RefArray<BubbleProbability>::create();
    table->pushBack(BubbleProbability::make(BUBBLE_C, 1, 30));
    table->pushBack(BubbleProbability::make(static_cast<BubbleTypes>(0), 31, 60));
    table->pushBack(BubbleProbability::make(BUBBLE_E, 61, 90));
    // Range ends are inclusive. Roll 31 finds a row whose type is 0 and gets BUBBLE_A, as does 91,
    // which no row covers.
    const std::vector<std::pair<int, BubbleTypes>> rolls = {
        {1, BUBBLE_C}, {30, BUBBLE_C}, {31, BUBBLE_A}, {61, BUBBLE_E}, {90, BUBBLE_E}, {91, BUBBLE_A}};
    for (const auto& r : rolls) EXPECT_EQ(colourForRoll(table, r.first), r.second) << r.first;
    EXPECT_EQ(colourForRoll(nullptr, 10), BUBBLE_A);
}

}  // namespace
