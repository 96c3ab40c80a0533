#pragma once
// The relay between the Puzzle scene, its play layer and the HUD frame.
#include "play/ModeSceneBridge.h"

class PuzzleScene;
class PuzzleGameLayer;
class SagaFrameLayer;

class PuzzleSceneBridge : public LevelSceneBridge<PuzzleSceneBridge, PuzzleScene, PuzzleGameLayer, SagaFrameLayer> {
    friend class ModeSceneBridge<PuzzleSceneBridge, PuzzleScene, PuzzleGameLayer, SagaFrameLayer>;

protected:
    PuzzleSceneBridge() = default;
};
