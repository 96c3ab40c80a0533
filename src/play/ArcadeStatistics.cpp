#include "play/ArcadeStatistics.h"

const ScoreFactors ArcadeStatistics::FACTORS = {
    20,   // jumpPerBall
    80,   // jumpFour: every ball of a run pays the same
    20,   // jumpLongPerBall
    30,   // combPerCount
    -30,  // combOffset: the first scoring combo step is handed over as 2
    100,  // linkPerCount
    50,   // bonusPerSecond
};

int ArcadeStatistics::countJumpScore(int n) { return ScoreRules::jumpScore(FACTORS, n); }

int ArcadeStatistics::countCombScore(int c) { return ScoreRules::combScore(FACTORS, c); }

int ArcadeStatistics::countLinkRemoveScore(int k) { return ScoreRules::linkScore(FACTORS, k); }

int ArcadeStatistics::countTotalScore(int bonusSeconds, int score) {
    return ScoreRules::totalScore(FACTORS.bonusPerSecond, bonusSeconds, score);
}
