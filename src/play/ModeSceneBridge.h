#pragma once
// What the three mode bridges share: a process-wide relay between a mode
// scene, its play layer and the HUD frame, so that none of them has to own
// another. It holds plain pointers that each new round overwrites; every HUD
// relay does nothing (0 or null) while no frame is set.
//
// The relays are defined in ModeSceneBridgeRelays.h, which each bridge's own
// source includes with the scene and frame types and instantiates once.
#include <string>

#include "base/Ref.h"
#include "base/Types.h"

namespace fennel2d {
class Label;
}
class PlayInfo;

template <class Self, class SceneT, class GameLayerT, class FrameT>
class ModeSceneBridge : public fennel2d::Ref {
public:
    // Made on first use with one reference of its own, outside the release
    // pool: it lives until purge at application end.
    static Self* sharedInstance() {
        if (!s_bridge) s_bridge = new Self();
        return s_bridge;
    }
    // Drops the bridge; the next sharedInstance makes a fresh one.
    static void purge() {
        if (!s_bridge) return;
        Self* bridge = s_bridge;
        s_bridge = nullptr;
        bridge->release();
    }

    ~ModeSceneBridge() override {
        scene = nullptr;
        gameLayer = nullptr;
        frameLayer = nullptr;
        if (s_bridge == this) s_bridge = nullptr;
    }
    virtual bool init() {
        scene = nullptr;
        gameLayer = nullptr;
        frameLayer = nullptr;
        return true;
    }

    void updateFrameScore(int total);
    void updateLevelName(const char* text);
    void updateLevelName(const std::string& text) { updateLevelName(text.c_str()); }
    fennel2d::Label* getLbScore();
    // The play layer's level-end bonus is over: the scene shows the result.
    void levelCleared();

    void setScene(SceneT* s) { scene = s; }
    SceneT* getScene() const { return scene; }
    void setGameLayer(GameLayerT* l) { gameLayer = l; }
    GameLayerT* getGameLayer() const { return gameLayer; }
    void setFrameLayer(FrameT* f) { frameLayer = f; }
    FrameT* getFrameLayer() const { return frameLayer; }

    SceneT* scene = nullptr;
    GameLayerT* gameLayer = nullptr;
    FrameT* frameLayer = nullptr;

protected:
    ModeSceneBridge() = default;

private:
    static inline Self* s_bridge = nullptr;
};

// The bridge of a level mode, whose frame also shows the level score at a
// place, the time bar and the tips.
template <class Self, class SceneT, class GameLayerT, class FrameT>
class LevelSceneBridge : public ModeSceneBridge<Self, SceneT, GameLayerT, FrameT> {
public:
    void updateFrameLayer(const fennel2d::Vec2& position, int score, int levelScore);
    float getBarPercentage();
    void setBarPercentage();
    void updateTimeTips(PlayInfo* playInfo);
    void updateShootTips(PlayInfo* playInfo);

protected:
    LevelSceneBridge() = default;
};
