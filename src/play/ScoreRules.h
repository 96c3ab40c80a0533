#pragma once
// The scoring rules the marble modes share, with each mode's factors as data.
// Results saturate at the int range instead of overflowing.

struct ScoreFactors {
    int jumpPerBall;      // per ball of a run of up to three
    int jumpFour;         // a run of exactly four
    int jumpLongPerBall;  // per ball of a run of five or more
    int combPerCount;     // per combo count handed over
    int combOffset;       // added once to every combo score
    int linkPerCount;     // per link count handed over
    int bonusPerSecond;   // per second saved against the normal time
};

class ScoreRules {
public:
    static int jumpScore(const ScoreFactors& f, int balls);
    static int combScore(const ScoreFactors& f, int count);
    static int linkScore(const ScoreFactors& f, int count);
    // score + rate * bonusSeconds; a mode with a rising rate passes its own.
    static int totalScore(int ratePerSecond, int bonusSeconds, int score);
};
