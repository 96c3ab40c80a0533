#pragma once
// Process-wide relay between the Adventure scene, its play layer and the
// HUD frame, so that none of them has to own another. It holds plain
// pointers; each new round overwrites them. Every HUD relay does nothing
// (0 or null) while no frame is set.
#include <string>

#include "base/Ref.h"
#include "base/Types.h"

namespace fennel2d {
class Label;
}
class AdventureScene;
class AdventureGameLayer;
class AdventureFrameLayer;
class PlayInfo;

class AdventureSceneBridge : public fennel2d::Ref {
public:
    static AdventureSceneBridge* sharedInstance();
    // Drops the bridge; the next sharedInstance makes a fresh one.
    static void purge();

    ~AdventureSceneBridge() override;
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
    // The play layer's level-end bonus is over: the scene shows the result.
    void levelCleared();

    void setScene(AdventureScene* s) { scene = s; }
    AdventureScene* getScene() const { return scene; }
    void setGameLayer(AdventureGameLayer* l) { gameLayer = l; }
    AdventureGameLayer* getGameLayer() const { return gameLayer; }
    void setFrameLayer(AdventureFrameLayer* f) { frameLayer = f; }
    AdventureFrameLayer* getFrameLayer() const { return frameLayer; }

    AdventureScene* scene = nullptr;
    AdventureGameLayer* gameLayer = nullptr;
    AdventureFrameLayer* frameLayer = nullptr;

protected:
    AdventureSceneBridge() = default;
};
