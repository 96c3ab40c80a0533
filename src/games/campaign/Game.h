#pragma once
// The battle scene and its referee layer. The scene holds, back to front, the
// stage (STAGE_LAYER), this layer with the wave flag (GAME_LAYER) and the HUD
// (HUD_LAYER). Every frame the layer re-arms the wave flag 20 s after each
// call and ends the battle once: lost when the last life is gone, won when
// all five waves are out and every monster is dead or off the map.
//
// Only stages 1 to 3 exist: createScene answers null for another number, and
// initWithNum refuses it, so callers must check the scene before handing it
// to a transition.
#include "nodes/Scene.h"

namespace campaign {

class WaveFlag;

class Game : public fennel2d::Layer {
public:
    static constexpr int FIRST_STAGE = 1, LAST_STAGE = 3;
    static constexpr float FLAG_REARM = 20.0f;
    static constexpr float RESULT_TRANSITION = 1.5f;

    // A new battle scene for stage 1, 2 or 3; null for another number.
    static fennel2d::Scene* createScene(int stage);
    static bool isStage(int stage) { return stage >= FIRST_STAGE && stage <= LAST_STAGE; }

    Game() = default;
    ~Game() override;
    virtual bool initWithNum(int stage);
    void tick(float dt);

    int stage = 0;
    WaveFlag* waveFlag = nullptr;
    float flagTime = 0;

    // How often this battle has ended (0 or 1; tests read it).
    int timesEnded() const { return timesEnded_; }

private:
    void endBattle();
    int timesEnded_ = 0;
};

}  // namespace campaign
