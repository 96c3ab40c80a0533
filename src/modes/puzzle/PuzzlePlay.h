#pragma once
// The puzzle play layer as the Puzzle scene sees it.
#include "modes/MarblePlay.h"

class PuzzleSceneBridge;

class PuzzlePlay : public MarblePlay {
public:
    using Bridge = PuzzleSceneBridge;
    // Hands the play layer to the bridge (the scene sets itself there).
    virtual void attachToBridge(PuzzleSceneBridge* bridge) = 0;
};
