#pragma once
// Process-wide relay between the Puzzle scene, its play layer and the HUD
// frame, so that none of them owns another. Plain pointers; each new round
// overwrites them. Every HUD relay does nothing (0 or null) while no frame
// is set.
#include <string>

#include "base/Ref.h"
#include "base/Types.h"

namespace fennel2d {
class Label;
}
class PuzzleScene;
class PuzzleGameLayer;
class SagaFrameLayer;
class PlayInfo;

class PuzzleSceneBridge : public fennel2d::Ref {
public:
    // Made on first use with one reference of its own, outside the release pool.
    static PuzzleSceneBridge* sharedInstance();
    // Drops the instance; the next sharedInstance makes a fresh one.
    static void purge();

    ~PuzzleSceneBridge() override;
    virtual bool init();

    void updateFrameLayer(const fennel2d::Vec2& position, int score, int levelScore);
    void updateFrameScore(int total);
    float getBarPercentage();
    void setBarPercentage();
    void updateLevelName(const char* text);
    void updateLevelName(const std::string& text) { updateLevelName(text.c_str()); }
    fennel2d::Label* getLbScore();
    void updateTimeTips(PlayInfo* playInfo);
    void updateShootTips(PlayInfo* playInfo);
    // The rest bonus is over: the scene shows the cleared result.
    void levelCleared();

    void setScene(PuzzleScene* s) { m_scene = s; }
    PuzzleScene* getScene() const { return m_scene; }
    void setGameLayer(PuzzleGameLayer* l) { m_gameLayer = l; }
    PuzzleGameLayer* getGameLayer() const { return m_gameLayer; }
    void setFrameLayer(SagaFrameLayer* f) { m_frameLayer = f; }
    SagaFrameLayer* getFrameLayer() const { return m_frameLayer; }

    PuzzleScene* m_scene = nullptr;
    PuzzleGameLayer* m_gameLayer = nullptr;
    SagaFrameLayer* m_frameLayer = nullptr;

protected:
    PuzzleSceneBridge() = default;
};
