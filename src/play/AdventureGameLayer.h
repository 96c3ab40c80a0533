#pragma once
// The marble play layer of Adventure mode: the shared play field with the
// Adventure HUD frame, bridge and score formulas.
#include "play/MarblePlayCore.h"

class AdventureGameLayer : public MarblePlayCore {
public:
    // Null when the engine layer cannot be initialised; the level is not
    // owned (the scene keeps it for the layer's life).
    static AdventureGameLayer* create(Level* level);
    ~AdventureGameLayer() override;

    void initFrameLayer() override;

protected:
    AdventureGameLayer() = default;

    void hudUpdateFrameLayer(const fennel2d::Vec2& position) override;
    float hudBarPercentage() const override;
    fennel2d::Vec2 hudScoreTarget() const override;
    void hudShootTips() override;
    void hudTimeTips() override;
    void hudLevelCleared() override;
    int jumpScore(int n) const override;
    int linkScore(int k) const override;
    int combScore(int c) const override;
};
