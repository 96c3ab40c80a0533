#include "play/PuzzleStatistics.h"

const ScoreFactors PuzzleStatistics::FACTORS = {
    20,   // jumpPerBall
    160,  // jumpFour
    60,   // jumpLongPerBall
    50,   // combPerCount
    0,    // combOffset
    100,  // linkPerCount
    50,   // bonusPerSecond: the lowest band; the rate rises with the seconds saved
};

int PuzzleStatistics::countJumpScore(int n) { return ScoreRules::jumpScore(FACTORS, n); }

int PuzzleStatistics::countCombScore(int c) { return ScoreRules::combScore(FACTORS, c); }

int PuzzleStatistics::countLinkRemoveScore(int k) { return ScoreRules::linkScore(FACTORS, k); }

int PuzzleStatistics::timeRate(int t) {
    // The fifth band is one second short: 50 seconds already earn the top rate.
    if (t <= 0) return 200;
    if (t <= 10) return 50;
    if (t <= 20) return 70;
    if (t <= 30) return 100;
    if (t <= 40) return 120;
    if (t <= 49) return 150;
    return 200;
}

int PuzzleStatistics::countTimeScore(int t) { return ScoreRules::totalScore(timeRate(t), t, 0); }

int PuzzleStatistics::countTotalScore(int t, int score) {
    return ScoreRules::totalScore(timeRate(t), t, score);
}
