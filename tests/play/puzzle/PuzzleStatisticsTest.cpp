#include <gtest/gtest.h>

#include <climits>

#include "play/PuzzleStatistics.h"

TEST(PuzzleStatistics, TimeBonusRateRisesByBand) {
    // Seconds saved, the bonus they earn: the rate applies to every second,
    // so the bonus jumps at each band edge; the fifth band ends at 49.
    struct Case {
        int seconds, bonus;
    } cases[] = {
        {0, 0},     {1, 50},    {10, 500},  {11, 770},  {20, 1400}, {21, 2100},  {30, 3000},
        {31, 3720}, {40, 4800}, {41, 6150}, {49, 7350}, {50, 10000}, {60, 12000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PuzzleStatistics::countTimeScore(c.seconds), c.bonus) << c.seconds << " s";
        EXPECT_EQ(PuzzleStatistics::countTotalScore(c.seconds, 2500), 2500 + c.bonus) << c.seconds << " s";
    }
    EXPECT_EQ(PuzzleStatistics::countTotalScore(11, 2500), 3270);
    EXPECT_EQ(PuzzleStatistics::countTotalScore(0, 1234), 1234);
    // Below zero the top rate applies, as the table gives it.
    EXPECT_EQ(PuzzleStatistics::timeRate(-3), 200);
    EXPECT_EQ(PuzzleStatistics::countTimeScore(-3), -600);
}

TEST(PuzzleStatistics, RunComboAndLinkScores) {
    struct Case {
        int balls, points;
    } runs[] = {{0, 0}, {1, 20}, {3, 60}, {4, 160}, {5, 300}, {6, 360}};
    for (const Case& c : runs) EXPECT_EQ(PuzzleStatistics::countJumpScore(c.balls), c.points) << c.balls;
    EXPECT_EQ(PuzzleStatistics::countCombScore(1), 50);
    EXPECT_EQ(PuzzleStatistics::countCombScore(4), 200);
    EXPECT_EQ(PuzzleStatistics::countLinkRemoveScore(1), 100);
    EXPECT_EQ(PuzzleStatistics::countLinkRemoveScore(3), 300);
}

TEST(PuzzleStatistics, HugeArgumentsSaturate) {
    EXPECT_EQ(PuzzleStatistics::countTimeScore(INT_MAX), INT_MAX);
    EXPECT_EQ(PuzzleStatistics::countTotalScore(1000, INT_MAX - 5), INT_MAX);
    EXPECT_EQ(PuzzleStatistics::countTimeScore(INT_MIN), INT_MIN);
}
