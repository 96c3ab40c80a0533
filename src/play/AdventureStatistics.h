#pragma once
// Score formulas of Adventure mode.
#include "play/ScoreRules.h"

class AdventureStatistics {
public:
    AdventureStatistics() = delete;

    static const ScoreFactors FACTORS;

    // One cleared run of n balls: 20 n up to three, 160 for four, 60 n from five.
    static int countJumpScore(int n);
    // 50 c, for c = combo count - 2.
    static int countCombScore(int c);
    // 100 k, for k = link count.
    static int countLinkRemoveScore(int k);
    // The cleared level's total: score + 50 per second saved.
    static int countTotalScore(int bonusSeconds, int score);
};
