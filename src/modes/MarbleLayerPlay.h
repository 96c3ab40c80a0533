#pragma once
// A marble play layer behind its mode scene's view of it: every call goes
// straight to the layer. `Self` is the mode's adaptor, `Play` the view its
// scene holds, `GameLayer` the mode's play layer.
#include <map>
#include <memory>
#include <string>

class Level;
namespace fennel2d {
class Node;
}

template <class Self, class Play, class GameLayer>
class MarbleLayerPlay : public Play {
public:
    // Null when the layer cannot be made.
    static std::unique_ptr<Play> make(Level* level) {
        GameLayer* layer = GameLayer::create(level);
        if (!layer) return nullptr;
        return std::unique_ptr<Play>(new Self(layer));
    }

    fennel2d::Node* getLayer() override { return gameLayer; }
    bool isLevelCleared() const override { return gameLayer->m_isLevelCleared; }
    bool isGameLost() const override { return gameLayer->m_isGameLost; }
    bool getIsRollIn() const override { return gameLayer->getIsRollIn(); }
    void stopSagaRollDriver(const std::string& p) override { gameLayer->stopSagaRollDriver(p); }
    void startSagaRollDriver(const std::string& p) override { gameLayer->startSagaRollDriver(p); }
    void stopAllBallActions(const std::string& p) override { gameLayer->stopAllBallActions(p); }
    void holdPlayTimers() override { gameLayer->holdPlayTimers(); }
    void releasePlayTimers() override { gameLayer->releasePlayTimers(); }
    void rotateShooter(float x, float y) override { gameLayer->rotateShooter(x, y); }
    bool isClickShooterBottom(int x, int y) override { return gameLayer->isClickShooterBottom(x, y); }
    void swapBall() override { gameLayer->swapBall(); }
    void shoot(float x, float y) override { gameLayer->shoot(x, y); }
    void showRestScore() override { gameLayer->showRestScore(); }
    void saveStatisticsData() override { gameLayer->saveStatisticsData(); }

    GameLayer* getGameLayer() const { return gameLayer; }

protected:
    explicit MarbleLayerPlay(GameLayer* layer) : gameLayer(layer) {}
    // A child of the scene, which outlives this view of it.
    GameLayer* gameLayer;
};

// The same for a level mode, whose layer has a time limit, a second shooter
// place and results, and is handed to its mode's bridge.
template <class Self, class Play, class GameLayer>
class LevelLayerPlay : public MarbleLayerPlay<Self, Play, GameLayer> {
public:
    void removeGamePlayTiming() override { this->gameLayer->removeGamePlayTiming(); }
    void registerGamePlayTiming() override { this->gameLayer->registerGamePlayTiming(); }
    void clickOtherShooter(int x, int y) override { this->gameLayer->clickOtherShooter(x, y); }
    int getScore() const override { return this->gameLayer->getScore(); }
    int getStars() const override { return this->gameLayer->getStars(); }
    std::map<int, bool> getCollectStarMap() const override { return this->gameLayer->getCollectStarMap(); }
    void attachToBridge(typename Play::Bridge* bridge) override { bridge->setGameLayer(this->gameLayer); }

protected:
    using MarbleLayerPlay<Self, Play, GameLayer>::MarbleLayerPlay;
};
