#pragma once
// Levels are numbered globally, 100 to a season; a season opens when the
// mode's star total reaches its threshold.
#include "services/GameModes.h"

class Season {
public:
    static const int LEVELS_PER_SEASON = 100;
    static const int ADVENTURE_SEASONS = 3;
    static const int PUZZLE_SEASONS = 5;

    // The global number just before the season's first level.
    static int getBaseNumber(int season);
    static int getSeasonId(int level);
    // Highest open puzzle season; 1 for any other mode.
    static int getUnlockSeason(GameModes mode, int stars);
    // Highest open adventure season; 1 for any other mode.
    static int getUnlockAdventureSeason(GameModes mode, int stars);
};
