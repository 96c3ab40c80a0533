#pragma once
// The campaign's entry: a loading picture while every campaign sound and the
// shared sprite sheets are preloaded and the Player is made; then the title.
#include "nodes/Scene.h"

namespace campaign {

class LoadScene : public fennel2d::Layer {
public:
    static fennel2d::Scene* createScene();
    bool init() override;

    // Runs every frame: loads on the first call, then opens the title.
    void logic(float dt);
    void loadSouce();

    int getStep() const { return step; }

private:
    int step = 0;
};

} // namespace campaign
