#include "services/GameUtils.h"

#include <cstdlib>

#include "base/Clock.h"

void GameUtils::init() { std::srand(static_cast<unsigned int>(fennel2d::wallTime())); }

int GameUtils::random(int low, int high) {
    // Swapped bounds would make the modulus zero or negative.
    if (high < low) {
        int t = low;
        low = high;
        high = t;
    }
    // In 64 bits: the span of a wide range does not fit an int.
    long long span = static_cast<long long>(high) - low + 1;
    return static_cast<int>(low + std::rand() % span);
}
