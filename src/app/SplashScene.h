#pragma once
#include "nodes/Scene.h"

// The loading picture for half a second, then a fade into the main menu.
class SplashScene : public fennel2d::Layer {
public:
    static fennel2d::Scene* scene();
    ~SplashScene() override;

    bool init() override;
    void step(float dt);
};
