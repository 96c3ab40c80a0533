#pragma once
// The relay between the Adventure scene, its play layer and the HUD frame.
#include "play/ModeSceneBridge.h"

class AdventureScene;
class AdventureGameLayer;
class AdventureFrameLayer;

class AdventureSceneBridge
    : public LevelSceneBridge<AdventureSceneBridge, AdventureScene, AdventureGameLayer, AdventureFrameLayer> {
    friend class ModeSceneBridge<AdventureSceneBridge, AdventureScene, AdventureGameLayer, AdventureFrameLayer>;

protected:
    AdventureSceneBridge() = default;
};
