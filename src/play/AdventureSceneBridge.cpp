/*
 * Instantiates the bridge templates for Adventure in this one place, where the relay definitions
 * and the scene's header are included.
 */
#include "play/AdventureSceneBridge.h"

#include "modes/adventure/AdventureScene.h"
#include "play/AdventureFrameLayer.h"
#include "play/ModeSceneBridgeRelays.h"

template class ModeSceneBridge<AdventureSceneBridge, AdventureScene, AdventureGameLayer, AdventureFrameLayer>;
template class LevelSceneBridge<AdventureSceneBridge, AdventureScene, AdventureGameLayer, AdventureFrameLayer>;
