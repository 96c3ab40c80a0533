#pragma once
// The marble modes, stored as ints in the settings store and the level reader.
// Int-based, so that any stored number cast to it is still a valid value.
enum GameModes : int {
    MODE_PUZZLE = 1,
    MODE_ARCADE = 2,
    MODE_ADVENTURE = 3,
};
