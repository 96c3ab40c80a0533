#pragma once
// The marble play layer behind the Adventure scene's view of it.
#include "modes/MarbleLayerPlay.h"
#include "modes/adventure/AdventurePlay.h"
#include "play/AdventureGameLayer.h"
#include "play/AdventureSceneBridge.h"

class AdventureGameLayerPlay : public LevelLayerPlay<AdventureGameLayerPlay, AdventurePlay, AdventureGameLayer> {
    friend class MarbleLayerPlay<AdventureGameLayerPlay, AdventurePlay, AdventureGameLayer>;
    using LevelLayerPlay::LevelLayerPlay;
};
