#include "play/AdventureStatistics.h"

const ScoreFactors AdventureStatistics::FACTORS = {
    20,   // jumpPerBall
    160,  // jumpFour: a run of four pays twice what four single balls would
    60,   // jumpLongPerBall
    50,   // combPerCount
    0,    // combOffset
    100,  // linkPerCount
    50,   // bonusPerSecond
};

int AdventureStatistics::countJumpScore(int n) { return ScoreRules::jumpScore(FACTORS, n); }

int AdventureStatistics::countCombScore(int c) { return ScoreRules::combScore(FACTORS, c); }

int AdventureStatistics::countLinkRemoveScore(int k) { return ScoreRules::linkScore(FACTORS, k); }

int AdventureStatistics::countTotalScore(int bonusSeconds, int score) {
    return ScoreRules::totalScore(FACTORS.bonusPerSecond, bonusSeconds, score);
}
