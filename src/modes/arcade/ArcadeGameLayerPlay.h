#pragma once
// The arcade play layer behind the Arcade scene's view of it.
#include <memory>

#include "modes/arcade/ArcadePlay.h"

class ArcadeGameLayer;
class Level;

class ArcadeGameLayerPlay : public ArcadePlay {
public:
    // Null when the layer cannot be made.
    static std::unique_ptr<ArcadePlay> make(Level* level);

    fennel2d::Node* getLayer() override;
    bool isLevelCleared() const override;
    bool isGameLost() const override;
    bool isLifeLost() const override;
    void setLifeLost(bool lost) override;
    bool getIsRollIn() const override;
    bool getIsExitClosed() const override;
    bool isFastMode() const override;
    bool isPlayable() const override;
    int getSpeedOne() const override;
    int getSpeedTwo() const override;
    void stopSagaRollDriver(const std::string& pathName) override;
    void startSagaRollDriver(const std::string& pathName) override;
    void stopAllBallActions(const std::string& pathName) override;
    void holdPlayTimers() override;
    void releasePlayTimers() override;
    void runRollDriver(const std::string& pathName, float interval) override;
    void rotateShooter(float x, float y) override;
    bool isClickShooterBottom(int x, int y) override;
    void swapBall() override;
    void shoot(float x, float y) override;
    void showRestScore() override;
    void saveStatisticsData() override;
    unsigned int getAllScore() const override;
    void save() override;
    void attachToBridge(ArcadeScene* scene) override;
    void detachFromBridge(ArcadeScene* scene) override;
    void updateLevelName(const std::string& text) override;
    void updateFrameScore(int total) override;

    ArcadeGameLayer* getGameLayer() const { return gameLayer; }

private:
    explicit ArcadeGameLayerPlay(ArcadeGameLayer* layer) : gameLayer(layer) {}
    // A child of the scene, which outlives this view of it.
    ArcadeGameLayer* gameLayer;
};
