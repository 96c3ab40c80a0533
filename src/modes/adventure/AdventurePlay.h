#pragma once
// The marble play layer as the Adventure scene sees it.
#include "modes/MarblePlay.h"

class AdventureSceneBridge;

class AdventurePlay : public MarblePlay {
public:
    using Bridge = AdventureSceneBridge;
    // Hands the play layer to the bridge (the scene sets itself there).
    virtual void attachToBridge(AdventureSceneBridge* bridge) = 0;
};
