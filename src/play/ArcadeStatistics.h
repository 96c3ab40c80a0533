#pragma once
// Score formulas of Arcade mode.
#include "play/ScoreRules.h"

class ArcadeStatistics {
public:
    ArcadeStatistics() = delete;

    static const ScoreFactors FACTORS;

    // One cleared run of n balls: 20 n.
    static int countJumpScore(int n);
    // 30 c - 30, for c = combo count - 2.
    static int countCombScore(int c);
    // 100 k, for k = link count.
    static int countLinkRemoveScore(int k);
    // The run score at a level-up: score + 50 per second saved.
    static int countTotalScore(int bonusSeconds, int score);
};
