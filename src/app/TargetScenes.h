#pragma once

// Targets of the loading screen, by number. 6 is not a target.
enum TargetScenes {
    TARGET_MENU = 1,
    TARGET_ARCADE_RECORDS = 2,
    TARGET_PUZZLE_GAME = 3,
    TARGET_ADVENTURE_GAME = 4,
    TARGET_ARCADE_GAME = 5,
    TARGET_PUZZLE_WORLDS = 7,
    TARGET_ADVENTURE_WORLDS = 8,
};
