#include "modes/arcade/ArcadeGameLayerPlay.h"

#include "play/ArcadeGameLayer.h"
#include "play/ArcadeSceneBridge.h"

namespace {
bool isPathOne(const std::string& pathName) { return pathName == "path1"; }
} // namespace

std::unique_ptr<ArcadePlay> ArcadeGameLayerPlay::make(Level* level) {
    ArcadeGameLayer* layer = ArcadeGameLayer::create(level);
    if (!layer) return nullptr;
    return std::unique_ptr<ArcadePlay>(new ArcadeGameLayerPlay(layer));
}

fennel2d::Node* ArcadeGameLayerPlay::getLayer() { return gameLayer; }
bool ArcadeGameLayerPlay::isLevelCleared() const { return gameLayer->m_isLevelCleared; }
bool ArcadeGameLayerPlay::isGameLost() const { return gameLayer->m_isGameLost; }
bool ArcadeGameLayerPlay::isLifeLost() const { return gameLayer->m_isLifeLost; }
void ArcadeGameLayerPlay::setLifeLost(bool lost) { gameLayer->m_isLifeLost = lost; }
bool ArcadeGameLayerPlay::getIsRollIn() const { return gameLayer->getIsRollIn(); }
bool ArcadeGameLayerPlay::getIsExitClosed() const { return gameLayer->getIsExitClosed(); }
bool ArcadeGameLayerPlay::isFastMode() const { return gameLayer->m_isFastMode; }
bool ArcadeGameLayerPlay::isPlayable() const { return gameLayer->isPlayable(); }
int ArcadeGameLayerPlay::getSpeedOne() const { return gameLayer->getSpeedOne(); }
int ArcadeGameLayerPlay::getSpeedTwo() const { return gameLayer->getSpeedTwo(); }
void ArcadeGameLayerPlay::stopSagaRollDriver(const std::string& p) { gameLayer->stopSagaRollDriver(p); }
void ArcadeGameLayerPlay::startSagaRollDriver(const std::string& p) { gameLayer->startSagaRollDriver(p); }
void ArcadeGameLayerPlay::stopAllBallActions(const std::string& p) { gameLayer->stopAllBallActions(p); }
void ArcadeGameLayerPlay::holdPlayTimers() { gameLayer->holdPlayTimers(); }
void ArcadeGameLayerPlay::releasePlayTimers() { gameLayer->releasePlayTimers(); }

void ArcadeGameLayerPlay::runRollDriver(const std::string& p, float interval) {
    // A level with one track has no second driver.
    if (!gameLayer->path(p) || !gameLayer->chain(p)) return;
    if (isPathOne(p)) {
        gameLayer->ballRollDriverPathOne(0);
        gameLayer->schedule(schedule_selector(MarblePlayCore::ballRollDriverPathOne), interval);
    } else {
        gameLayer->ballRollDriverPathTwo(0);
        gameLayer->schedule(schedule_selector(MarblePlayCore::ballRollDriverPathTwo), interval);
    }
}

void ArcadeGameLayerPlay::rotateShooter(float x, float y) { gameLayer->rotateShooter(x, y); }
bool ArcadeGameLayerPlay::isClickShooterBottom(int x, int y) { return gameLayer->isClickShooterBottom(x, y); }
void ArcadeGameLayerPlay::swapBall() { gameLayer->swapBall(); }
void ArcadeGameLayerPlay::shoot(float x, float y) { gameLayer->shoot(x, y); }
void ArcadeGameLayerPlay::showRestScore() { gameLayer->showRestScore(); }
void ArcadeGameLayerPlay::saveStatisticsData() { gameLayer->saveStatisticsData(); }
unsigned int ArcadeGameLayerPlay::getAllScore() const { return gameLayer->getAllScore(); }
void ArcadeGameLayerPlay::save() { gameLayer->save(); }

void ArcadeGameLayerPlay::attachToBridge(ArcadeScene* scene) {
    ArcadeSceneBridge* bridge = ArcadeSceneBridge::sharedInstance();
    bridge->setScene(scene);
    bridge->setGameLayer(gameLayer);
}

void ArcadeGameLayerPlay::detachFromBridge(ArcadeScene* scene) {
    ArcadeSceneBridge* bridge = ArcadeSceneBridge::sharedInstance();
    if (bridge->getScene() != scene) return;
    bridge->setScene(nullptr);
    if (bridge->getGameLayer() == gameLayer) bridge->setGameLayer(nullptr);
}

void ArcadeGameLayerPlay::updateLevelName(const std::string& text) {
    ArcadeSceneBridge::sharedInstance()->updateLevelName(text);
}

void ArcadeGameLayerPlay::updateFrameScore(int total) { ArcadeSceneBridge::sharedInstance()->updateFrameScore(total); }
