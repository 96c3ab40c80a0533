#pragma once
// The marble play layer as a mode scene sees it. The scene drives the game
// only through this, so that its states and dialogs do not depend on how the
// play layer is built, and a stand-in can play the layer's part. Each mode
// adds how its layer reaches that mode's bridge.
#include <map>
#include <string>

namespace fennel2d {
class Node;
}

class MarblePlay {
public:
    virtual ~MarblePlay() = default;

    // The layer to add to the scene; it lives as the scene's child.
    virtual fennel2d::Node* getLayer() = 0;

    // Polled every 0.2 s.
    virtual bool isLevelCleared() const = 0;
    virtual bool isGameLost() const = 0;
    virtual bool getIsRollIn() const = 0;

    // Pause and resume, per track name.
    virtual void stopSagaRollDriver(const std::string& pathName) = 0;
    virtual void startSagaRollDriver(const std::string& pathName) = 0;
    virtual void stopAllBallActions(const std::string& pathName) = 0;
    virtual void removeGamePlayTiming() = 0;
    virtual void registerGamePlayTiming() = 0;
    // Every other clock of play (skills, map stars) stands still between
    // these two; the resume restarts the drivers after the release.
    virtual void holdPlayTimers() {}
    virtual void releasePlayTimers() {}
    // Stops the layer's per-frame work when the game is over or left.
    virtual void removeSomeScheDuleSelector() {}

    // Touches, in design units.
    virtual void rotateShooter(float x, float y) = 0;
    virtual bool isClickShooterBottom(int x, int y) = 0;
    virtual void swapBall() = 0;
    virtual void clickOtherShooter(int x, int y) = 0;
    virtual void shoot(float x, float y) = 0;

    // Level end and results.
    virtual void showRestScore() = 0;
    virtual void saveStatisticsData() = 0;
    virtual int getScore() const = 0;
    virtual int getStars() const = 0;
    virtual std::map<int, bool> getCollectStarMap() const = 0;
};
