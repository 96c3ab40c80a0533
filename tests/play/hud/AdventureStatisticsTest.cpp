/*
 * Checks the score arithmetic of the adventure mode and the rules beneath it, as plain function
 * calls that need no Director or scene.
 */
#include <gtest/gtest.h>

#include <climits>

#include "play/AdventureStatistics.h"

TEST(AdventureStatistics, JumpScoreByRunLength) {
    // The rate per ball rises with the run: 20 up to three balls, 40 for exactly four (4 * 40 =
    // 160), and 60 from five on.
    struct Case {
        int balls, score;
    } cases[] = {
        {0, 0}, {1, 20}, {2, 40}, {3, 60},  // 20 per ball
        {4, 160},                           // not 80
        {5, 300}, {6, 360}, {10, 600},      // 60 per ball
    };
    for (const Case& c : cases) EXPECT_EQ(AdventureStatistics::countJumpScore(c.balls), c.score) << c.balls;
}

TEST(AdventureStatistics, ComboLinkAndTotal) {
    EXPECT_EQ(AdventureStatistics::countCombScore(1), 50);  // third clear in a row
    EXPECT_EQ(AdventureStatistics::countCombScore(2), 100);
    EXPECT_EQ(AdventureStatistics::countCombScore(7), 350);
    EXPECT_EQ(AdventureStatistics::countLinkRemoveScore(1), 100);
    EXPECT_EQ(AdventureStatistics::countLinkRemoveScore(3), 300);
    EXPECT_EQ(AdventureStatistics::countTotalScore(0, 12345), 12345);
    // Each unit of the first argument adds 50 to the score: 20 * 50 + 5000 = 6000.
    EXPECT_EQ(AdventureStatistics::countTotalScore(20, 5000), 6000);
    EXPECT_EQ(AdventureStatistics::countTotalScore(1, 0), 50);
}

TEST(AdventureStatistics, HugeArgumentsSaturateInsteadOfOverflowing) {
    EXPECT_EQ(AdventureStatistics::countJumpScore(INT_MAX), INT_MAX);
    // The product is about five times INT_MAX, so it must be held at the limit before it is
    // narrowed to int.
    EXPECT_EQ(AdventureStatistics::countCombScore(INT_MAX / 10), INT_MAX);
    EXPECT_EQ(AdventureStatistics::countLinkRemoveScore(INT_MIN / 10), INT_MIN);
    // Here the product is only 50 and it is the addition that passes the limit.
    EXPECT_EQ(AdventureStatistics::countTotalScore(1, INT_MAX - 10), INT_MAX);
    EXPECT_EQ(AdventureStatistics::countTotalScore(INT_MAX, 0), INT_MAX);
}

TEST(ScoreRules, OtherFactorsAsData) {
    // A flat 20 per ball and a combo that starts at zero, as a mode with other
    // factors would give them.
    const ScoreFactors flat{20, 80, 20, 30, -30, 100, 50};
    struct Case {
        int balls, score;
    } jumps[] = {{3, 60}, {4, 80}, {5, 100}};
    for (const Case& c : jumps) EXPECT_EQ(ScoreRules::jumpScore(flat, c.balls), c.score) << c.balls;
    // The combo is 30 per count less 30: 2 * 30 - 30 = 30, and 3 * 30 - 30 = 60.
    EXPECT_EQ(ScoreRules::combScore(flat, 2), 30);
    EXPECT_EQ(ScoreRules::combScore(flat, 3), 60);
    // Two links pay 2 * 100. The total below is 70 * 11 + 2500 = 3270.
    EXPECT_EQ(ScoreRules::linkScore(flat, 2), 200);
    // A rate per second the caller chooses.
    EXPECT_EQ(ScoreRules::totalScore(70, 11, 2500), 3270);
}
