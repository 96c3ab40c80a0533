/*
 * Works out each product and sum in 64 bits, where int factors cannot overflow, and only then
 * clamps to int.
 */
#include "play/ScoreRules.h"

#include <climits>
#include <cstdint>

namespace {

int saturate(int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return int(v);
}

} // namespace

int ScoreRules::jumpScore(const ScoreFactors& f, int balls) {
    // With factors 20, 160 and 60, three balls give 60, four give 160 and five give 300.
    if (balls <= 3) return saturate(int64_t(f.jumpPerBall) * balls);
    if (balls == 4) return f.jumpFour;
    return saturate(int64_t(f.jumpLongPerBall) * balls);
}

int ScoreRules::combScore(const ScoreFactors& f, int count) {
    return saturate(int64_t(f.combPerCount) * count + f.combOffset);
}

int ScoreRules::linkScore(const ScoreFactors& f, int count) {
    return saturate(int64_t(f.linkPerCount) * count);
}

int ScoreRules::totalScore(int ratePerSecond, int bonusSeconds, int score) {
    return saturate(int64_t(score) + int64_t(ratePerSecond) * bonusSeconds);
}
