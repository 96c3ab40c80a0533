#pragma once
// The arcade play layer as the Arcade scene sees it: the shared controls,
// lives, the speed switch, the run score and the saved run.
#include <string>

#include "modes/ModePlay.h"

class ArcadeScene;

class ArcadePlay : public ModePlay {
public:
    // The scene takes a lost life back.
    virtual bool isLifeLost() const = 0;
    virtual void setLifeLost(bool lost) = 0;
    virtual bool getIsExitClosed() const = 0;
    virtual bool isFastMode() const = 0;
    // False when the level could not be built into something to play.
    virtual bool isPlayable() const { return true; }

    // Milliseconds per roll step of each track.
    virtual int getSpeedOne() const = 0;
    virtual int getSpeedTwo() const = 0;
    // One roll step of the track now, then one every `interval` seconds.
    virtual void runRollDriver(const std::string& pathName, float interval) = 0;

    // Scores and the saved run.
    virtual unsigned int getAllScore() const = 0;
    virtual void save() = 0;

    // The bridge between scene, play layer and HUD.
    virtual void attachToBridge(ArcadeScene* scene) = 0;
    // Forgets the scene and the layer, unless a newer scene took their place.
    virtual void detachFromBridge(ArcadeScene* scene) = 0;
    virtual void updateLevelName(const std::string& text) = 0;
    virtual void updateFrameScore(int total) = 0;
};
