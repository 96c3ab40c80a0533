#include "services/Season.h"

#include <climits>

namespace {
const int UNLOCK_STARS[Season::PUZZLE_SEASONS] = {0, 50, 100, 150, 200};

int highestOpenSeason(int seasons, int stars) {
    for (int s = seasons; s >= 1; --s) {
        if (UNLOCK_STARS[s - 1] <= stars) return s;
    }
    return 1;
}
} // namespace

// Level numbers reach here from the settings store, so a damaged value must
// not overflow: work in 64 bits and clamp to the int range.
int Season::getBaseNumber(int season) {
    long long base = 100LL * season - 100;
    if (base > INT_MAX) return INT_MAX;
    if (base < INT_MIN) return INT_MIN;
    return static_cast<int>(base);
}

int Season::getSeasonId(int level) { return static_cast<int>((static_cast<long long>(level) - 1) / 100 + 1); }

int Season::getUnlockSeason(GameModes mode, int stars) {
    if (mode != MODE_PUZZLE) return 1;
    return highestOpenSeason(PUZZLE_SEASONS, stars);
}

int Season::getUnlockAdventureSeason(GameModes mode, int stars) {
    if (mode != MODE_ADVENTURE) return 1;
    return highestOpenSeason(ADVENTURE_SEASONS, stars);
}
