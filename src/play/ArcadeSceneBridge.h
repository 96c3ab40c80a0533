#pragma once
// Process-wide relay between the arcade scene, its play layer and the HUD
// frame. It holds plain pointers that each new level overwrites; every HUD
// relay does nothing (null) while no frame is set.
#include <string>

#include "base/Ref.h"

namespace fennel2d {
class Label;
}
class ArcadeScene;
class ArcadeGameLayer;
class ArcadeFrameLayer;

class ArcadeSceneBridge : public fennel2d::Ref {
public:
    static ArcadeSceneBridge* sharedInstance();
    // Drops the bridge; the next sharedInstance makes a fresh one.
    static void purge();

    ~ArcadeSceneBridge() override;
    virtual bool init();

    void updateLbScoreAndBar(unsigned int runScore, int levelScore, int levelTarget);
    void updateFrameScore(int total);
    void updateLevelName(const char* text);
    void updateLevelName(const std::string& text) { updateLevelName(text.c_str()); }
    fennel2d::Label* getLbScore();
    // The level-end bonus is over: the scene starts its level-up
    // (ArcadeScene::levelCleared, modes/arcade/ArcadeScene.h).
    void levelCleared();

    void setScene(ArcadeScene* s) { scene = s; }
    ArcadeScene* getScene() const { return scene; }
    void setGameLayer(ArcadeGameLayer* l) { gameLayer = l; }
    ArcadeGameLayer* getGameLayer() const { return gameLayer; }
    void setFrameLayer(ArcadeFrameLayer* f) { frameLayer = f; }
    ArcadeFrameLayer* getFrameLayer() const { return frameLayer; }

    ArcadeScene* scene = nullptr;
    ArcadeGameLayer* gameLayer = nullptr;
    ArcadeFrameLayer* frameLayer = nullptr;

protected:
    ArcadeSceneBridge() = default;
};
