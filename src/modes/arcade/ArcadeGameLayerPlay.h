/*
 * Adapts ArcadeGameLayer to the ArcadePlay interface. Lives, speeds, score and saving pass
 * straight to the layer, while the roll driver and the bridge calls are worked out in the source
 * file. The controls shared by the modes come from MarbleLayerPlay.
 */
#pragma once
// The arcade play layer behind the Arcade scene's view of it.
#include "modes/MarbleLayerPlay.h"
#include "modes/arcade/ArcadePlay.h"
#include "play/ArcadeGameLayer.h"

class ArcadeGameLayerPlay : public MarbleLayerPlay<ArcadeGameLayerPlay, ArcadePlay, ArcadeGameLayer> {
public:
    // Polled by ArcadeScene::pollPlay, which resets the flag through setLifeLost so that one lost
    // life is handled once.
    bool isLifeLost() const override { return gameLayer->m_isLifeLost; }
    void setLifeLost(bool lost) override { gameLayer->m_isLifeLost = lost; }
    bool getIsExitClosed() const override { return gameLayer->getIsExitClosed(); }
    bool isFastMode() const override { return gameLayer->m_isFastMode; }
    bool isPlayable() const override { return gameLayer->isPlayable(); }
    // Milliseconds for a step at normal speed; ArcadeScene halves them itself for double speed.
    int getSpeedOne() const override { return gameLayer->getSpeedOne(); }
    int getSpeedTwo() const override { return gameLayer->getSpeedTwo(); }
    void runRollDriver(const std::string& pathName, float interval) override;
    unsigned int getAllScore() const override { return gameLayer->getAllScore(); }
    void save() override { gameLayer->save(); }
    void attachToBridge(ArcadeScene* scene) override;
    void detachFromBridge(ArcadeScene* scene) override;
    void updateLevelName(const std::string& text) override;
    void updateFrameScore(int total) override;

private:
    friend class MarbleLayerPlay<ArcadeGameLayerPlay, ArcadePlay, ArcadeGameLayer>;
    using MarbleLayerPlay::MarbleLayerPlay;
};
