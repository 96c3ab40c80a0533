/*
 * Wraps one AdventureGameLayer so that the Adventure scene can drive it through the AdventurePlay
 * interface. make builds the layer and the wrapper together, and from then on each call passes
 * straight through to gameLayer with its arguments and result unchanged. The wrapper adds no state
 * or checks of its own, so timing, scoring and the end of the game are decided in the layer, and
 * the scene learns of them by asking.
 */
#include "modes/adventure/AdventureGameLayerPlay.h"

#include "play/AdventureGameLayer.h"
#include "play/AdventureSceneBridge.h"

// A level the layer cannot be created from gives a null pointer instead of a wrapper around
// nothing. The forwarders below use gameLayer without a test, so this check has to come before the
// wrapper is built.
std::unique_ptr<AdventurePlay> AdventureGameLayerPlay::make(Level* level) {
    AdventureGameLayer* layer = AdventureGameLayer::create(level);
    if (!layer) return nullptr;
    return std::unique_ptr<AdventurePlay>(new AdventureGameLayerPlay(layer));
}

fennel2d::Node* AdventureGameLayerPlay::getLayer() { return gameLayer; }
bool AdventureGameLayerPlay::isLevelCleared() const { return gameLayer->m_isLevelCleared; }
bool AdventureGameLayerPlay::isGameLost() const { return gameLayer->m_isGameLost; }
bool AdventureGameLayerPlay::getIsRollIn() const { return gameLayer->getIsRollIn(); }
void AdventureGameLayerPlay::stopSagaRollDriver(const std::string& p) { gameLayer->stopSagaRollDriver(p); }
void AdventureGameLayerPlay::startSagaRollDriver(const std::string& p) { gameLayer->startSagaRollDriver(p); }
void AdventureGameLayerPlay::stopAllBallActions(const std::string& p) { gameLayer->stopAllBallActions(p); }
void AdventureGameLayerPlay::holdPlayTimers() { gameLayer->holdPlayTimers(); }
void AdventureGameLayerPlay::releasePlayTimers() { gameLayer->releasePlayTimers(); }
void AdventureGameLayerPlay::removeGamePlayTiming() { gameLayer->removeGamePlayTiming(); }
void AdventureGameLayerPlay::registerGamePlayTiming() { gameLayer->registerGamePlayTiming(); }
void AdventureGameLayerPlay::rotateShooter(float x, float y) { gameLayer->rotateShooter(x, y); }
bool AdventureGameLayerPlay::isClickShooterBottom(int x, int y) { return gameLayer->isClickShooterBottom(x, y); }
void AdventureGameLayerPlay::swapBall() { gameLayer->swapBall(); }
void AdventureGameLayerPlay::clickOtherShooter(int x, int y) { gameLayer->clickOtherShooter(x, y); }
void AdventureGameLayerPlay::shoot(float x, float y) { gameLayer->shoot(x, y); }
void AdventureGameLayerPlay::showRestScore() { gameLayer->showRestScore(); }
void AdventureGameLayerPlay::saveStatisticsData() { gameLayer->saveStatisticsData(); }
int AdventureGameLayerPlay::getScore() const { return gameLayer->getScore(); }
int AdventureGameLayerPlay::getStars() const { return gameLayer->getStars(); }
std::map<int, bool> AdventureGameLayerPlay::getCollectStarMap() const { return gameLayer->getCollectStarMap(); }
// Hands over the layer alone; unlike the arcade wrapper, it does not register a scene with the
// bridge.
void AdventureGameLayerPlay::attachToBridge(AdventureSceneBridge* bridge) { bridge->setGameLayer(gameLayer); }
