#pragma once
// The play layer as every mode scene drives it: the poll, pause and resume,
// the touches and the end of a level. The scene knows the layer only through
// this, so that its states and dialogs do not depend on how the layer is
// built, and a stand-in can play the layer's part. Each mode adds what only
// its scene asks.
#include <string>

namespace fennel2d {
class Node;
}

class ModePlay {
public:
    virtual ~ModePlay() = default;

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
    // Every other clock of play (skills, map stars) stands still between
    // these two; the resume restarts the drivers after the release.
    virtual void holdPlayTimers() {}
    virtual void releasePlayTimers() {}
    // The level's time limit, stopped by a pause or a loss and started again
    // by the resume; a mode without one keeps these.
    virtual void removeGamePlayTiming() {}
    virtual void registerGamePlayTiming() {}

    // Touches, in design units.
    virtual void rotateShooter(float x, float y) = 0;
    virtual bool isClickShooterBottom(int x, int y) = 0;
    virtual void swapBall() = 0;
    virtual void shoot(float x, float y) = 0;

    // The end of a level.
    virtual void showRestScore() = 0;
    virtual void saveStatisticsData() = 0;
};
