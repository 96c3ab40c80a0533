#pragma once
// The relay between the arcade scene, its play layer and the HUD frame; the
// frame shows the run score and the level's bar.
#include "play/ModeSceneBridge.h"

class ArcadeScene;
class ArcadeGameLayer;
class ArcadeFrameLayer;

class ArcadeSceneBridge : public ModeSceneBridge<ArcadeSceneBridge, ArcadeScene, ArcadeGameLayer, ArcadeFrameLayer> {
public:
    void updateLbScoreAndBar(unsigned int runScore, int levelScore, int levelTarget);

protected:
    friend class ModeSceneBridge<ArcadeSceneBridge, ArcadeScene, ArcadeGameLayer, ArcadeFrameLayer>;
    ArcadeSceneBridge() = default;
};
