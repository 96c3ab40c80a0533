/*
 * Instantiates base and derived template separately, because explicit instantiation does not cover
 * members inherited from a base.
 */
#include "play/PuzzleSceneBridge.h"

#include "modes/puzzle/PuzzleScene.h"
#include "play/ModeSceneBridgeRelays.h"
#include "play/SagaFrameLayer.h"

template class ModeSceneBridge<PuzzleSceneBridge, PuzzleScene, PuzzleGameLayer, SagaFrameLayer>;
template class LevelSceneBridge<PuzzleSceneBridge, PuzzleScene, PuzzleGameLayer, SagaFrameLayer>;
