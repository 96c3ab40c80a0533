#pragma once
// Score formulas of Puzzle mode. Runs, combos and links pay as in Adventure;
// the time bonus pays more per second the more seconds are saved.
#include "play/ScoreRules.h"

class PuzzleStatistics {
public:
    PuzzleStatistics() = delete;

    static const ScoreFactors FACTORS;

    // One cleared run of n balls: 20 n up to three, 160 for four, 60 n from five.
    static int countJumpScore(int n);
    // 50 c.
    static int countCombScore(int c);
    // 100 k.
    static int countLinkRemoveScore(int k);
    // Points per second for t seconds saved: 50, 70, 100, 120, 150, 200 by
    // band (1-10, 11-20, 21-30, 31-40, 41-49, 50 and more); 200 for t <= 0.
    static int timeRate(int t);
    // rate(t) * t.
    static int countTimeScore(int t);
    // score + countTimeScore(t).
    static int countTotalScore(int t, int score);
};
