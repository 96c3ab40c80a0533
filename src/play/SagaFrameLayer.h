#pragma once
// The HUD of a Puzzle level: bottom bar, score bar, level name, time and
// shot tips and the score. It behaves as the Adventure frame does, so it
// reuses that frame's building and relays.
#include "play/AdventureFrameLayer.h"

class SagaFrameLayer : public AdventureFrameLayer {
public:
    // Null when the engine layer cannot be initialised. Holds one reference
    // on the level for its life.
    static SagaFrameLayer* create(Level* level);

protected:
    SagaFrameLayer() = default;
};
