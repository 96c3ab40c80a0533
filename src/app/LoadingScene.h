#pragma once
// The screen between the menus and the mode scenes: once its own entry fade
// is over (the screen before it is gone), it drops every sprite frame and
// texture nothing uses any more, then opens its target.
#include "app/TargetScenes.h"
#include "nodes/Scene.h"

class LoadingScene : public fennel2d::Layer {
public:
    static fennel2d::Scene* scene(TargetScenes target);
    // Any number is accepted here; it is judged when the target is opened.
    static fennel2d::Scene* scene(int target);
    ~LoadingScene() override;

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;

    int getTargetScene() const { return m_targetScene; }

protected:
    int m_targetScene = 0;
};

// The callers' way in: the loading screen for `target` inside a 0.1 s fade,
// replacing the running scene.
void openLoadingScene(int target);
