#pragma once
// The marble play layer of Puzzle mode: the shared play field with the
// Puzzle numbers, HUD frame, bridge and score formulas.
#include "play/MarblePlayCore.h"

class SagaFrameLayer;

class PuzzleGameLayer : public MarblePlayCore {
public:
    // Null when the engine layer cannot be initialised. The layer keeps a
    // reference on the level.
    static PuzzleGameLayer* create(Level* level);
    ~PuzzleGameLayer() override;

    // The Puzzle differences as data; set before set-up.
    static MarbleRules puzzleRules();

    void initFrameLayer() override;
    // Stops the play callbacks (star check, exit animation, attraction, push,
    // flight, recoil, collision); drivers, roll-in, roll-outs, back skill and
    // the clock stay.
    void removeSomeScheDuleSelector();

    SagaFrameLayer* getFrameLayer() const;

protected:
    PuzzleGameLayer() = default;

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
