#pragma once
#include "model/Level.h"
#include "services/GameModes.h"

class LevelFactory {
public:
    // The level `level` of `mode`, handed to the release pool; never null. A
    // missing or unreadable file, a text that is not JSON or an unknown mode
    // gives an empty Level, silently.
    static Level* createLevel(GameModes mode, int level);
    // The same for a mode number as stored (an unknown one gives the empty Level).
    static Level* createLevel(int mode, int level);
};
