#pragma once
// The marble modes, stored as ints in the settings store and the level reader.
enum GameModes {
    MODE_PUZZLE = 1,
    MODE_ARCADE = 2,
    MODE_ADVENTURE = 3,
};
