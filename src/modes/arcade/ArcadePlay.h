#pragma once
// The arcade play layer as the Arcade scene sees it. The scene drives a level
// only through this, so that its states and dialogs do not depend on how the
// play layer is built, and a stand-in can play the layer's part.
#include <string>

namespace fennel2d {
class Node;
}
class ArcadeScene;

class ArcadePlay {
public:
    virtual ~ArcadePlay() = default;

    // The layer to add to the scene; it lives as the scene's child.
    virtual fennel2d::Node* getLayer() = 0;

    // Polled every 0.2 s; the scene takes the lost life back.
    virtual bool isLevelCleared() const = 0;
    virtual bool isGameLost() const = 0;
    virtual bool isLifeLost() const = 0;
    virtual void setLifeLost(bool lost) = 0;
    virtual bool getIsRollIn() const = 0;
    virtual bool getIsExitClosed() const = 0;
    virtual bool isFastMode() const = 0;
    // False when the level could not be built into something to play.
    virtual bool isPlayable() const { return true; }

    // Milliseconds per roll step of each track.
    virtual int getSpeedOne() const = 0;
    virtual int getSpeedTwo() const = 0;
    virtual void stopSagaRollDriver(const std::string& pathName) = 0;
    virtual void startSagaRollDriver(const std::string& pathName) = 0;
    virtual void stopAllBallActions(const std::string& pathName) = 0;
    // Every other clock of play (the skills) stands still between these two;
    // the resume restarts the drivers after the release.
    virtual void holdPlayTimers() {}
    virtual void releasePlayTimers() {}
    // One roll step of the track now, then one every `interval` seconds.
    virtual void runRollDriver(const std::string& pathName, float interval) = 0;

    // Touches, in design units.
    virtual void rotateShooter(float x, float y) = 0;
    virtual bool isClickShooterBottom(int x, int y) = 0;
    virtual void swapBall() = 0;
    virtual void shoot(float x, float y) = 0;

    // Level end, scores and the saved run.
    virtual void showRestScore() = 0;
    virtual void saveStatisticsData() = 0;
    virtual unsigned int getAllScore() const = 0;
    virtual void save() = 0;

    // The bridge between scene, play layer and HUD.
    virtual void attachToBridge(ArcadeScene* scene) = 0;
    // Forgets the scene and the layer, unless a newer scene took their place.
    virtual void detachFromBridge(ArcadeScene* scene) = 0;
    virtual void updateLevelName(const std::string& text) = 0;
    virtual void updateFrameScore(int total) = 0;
};
