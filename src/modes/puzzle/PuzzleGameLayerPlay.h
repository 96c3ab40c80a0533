#pragma once
// The puzzle play layer behind the Puzzle scene's view of it.
#include "modes/MarbleLayerPlay.h"
#include "modes/puzzle/PuzzlePlay.h"
#include "play/PuzzleGameLayer.h"
#include "play/PuzzleSceneBridge.h"

class PuzzleGameLayerPlay : public LevelLayerPlay<PuzzleGameLayerPlay, PuzzlePlay, PuzzleGameLayer> {
public:
    void removeSomeScheDuleSelector() override { gameLayer->removeSomeScheDuleSelector(); }

private:
    friend class MarbleLayerPlay<PuzzleGameLayerPlay, PuzzlePlay, PuzzleGameLayer>;
    using LevelLayerPlay::LevelLayerPlay;
};
