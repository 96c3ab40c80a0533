#pragma once
// The marble play layer behind the Adventure scene's view of it.
#include "modes/adventure/AdventureScene.h"

class AdventureGameLayer;

class AdventureGameLayerPlay : public AdventurePlay {
public:
    // Null when the layer cannot be made.
    static std::unique_ptr<AdventurePlay> make(Level* level);

    fennel2d::Node* getLayer() override;
    bool isLevelCleared() const override;
    bool isGameLost() const override;
    bool getIsRollIn() const override;
    void stopSagaRollDriver(const std::string& pathName) override;
    void startSagaRollDriver(const std::string& pathName) override;
    void stopAllBallActions(const std::string& pathName) override;
    void holdPlayTimers() override;
    void releasePlayTimers() override;
    void removeGamePlayTiming() override;
    void registerGamePlayTiming() override;
    void rotateShooter(float x, float y) override;
    bool isClickShooterBottom(int x, int y) override;
    void swapBall() override;
    void clickOtherShooter(int x, int y) override;
    void shoot(float x, float y) override;
    void showRestScore() override;
    void saveStatisticsData() override;
    int getScore() const override;
    int getStars() const override;
    std::map<int, bool> getCollectStarMap() const override;
    void attachToBridge(AdventureSceneBridge* bridge) override;

    AdventureGameLayer* getGameLayer() const { return gameLayer; }

private:
    explicit AdventureGameLayerPlay(AdventureGameLayer* layer) : gameLayer(layer) {}
    // A child of the scene, which outlives this view of it.
    AdventureGameLayer* gameLayer;
};
