/*
 * Forwards the calls a Puzzle scene makes on PuzzlePlay to the PuzzleGameLayer it wraps, and adds
 * no state or rules of its own. make builds the layer and its wrapper together, so a wrapper from
 * there has a layer behind it and the forwarding methods use gameLayer without a null test.
 * Control comes back through the bridge, which attachToBridge points at the same layer.
 */
#include "modes/puzzle/PuzzleGameLayerPlay.h"

#include "play/PuzzleGameLayer.h"
#include "play/PuzzleSceneBridge.h"

// Gives null when the layer cannot be created, so the caller must test the result before using it.
// The unique_ptr owns the wrapper and shows it as a PuzzlePlay.
std::unique_ptr<PuzzlePlay> PuzzleGameLayerPlay::make(Level* level) {
    PuzzleGameLayer* layer = PuzzleGameLayer::create(level);
    if (!layer) return nullptr;
    return std::unique_ptr<PuzzlePlay>(new PuzzleGameLayerPlay(layer));
}

fennel2d::Node* PuzzleGameLayerPlay::getLayer() { return gameLayer; }
// This flag and the next are read straight from the layer's fields, so the scene can poll them as
// often as it likes without changing the game.
bool PuzzleGameLayerPlay::isLevelCleared() const { return gameLayer->m_isLevelCleared; }
bool PuzzleGameLayerPlay::isGameLost() const { return gameLayer->m_isGameLost; }
bool PuzzleGameLayerPlay::getIsRollIn() const { return gameLayer->getIsRollIn(); }
void PuzzleGameLayerPlay::stopSagaRollDriver(const std::string& p) { gameLayer->stopSagaRollDriver(p); }
void PuzzleGameLayerPlay::startSagaRollDriver(const std::string& p) { gameLayer->startSagaRollDriver(p); }
void PuzzleGameLayerPlay::stopAllBallActions(const std::string& p) { gameLayer->stopAllBallActions(p); }
void PuzzleGameLayerPlay::holdPlayTimers() { gameLayer->holdPlayTimers(); }
void PuzzleGameLayerPlay::releasePlayTimers() { gameLayer->releasePlayTimers(); }
void PuzzleGameLayerPlay::removeGamePlayTiming() { gameLayer->removeGamePlayTiming(); }
void PuzzleGameLayerPlay::registerGamePlayTiming() { gameLayer->registerGamePlayTiming(); }
void PuzzleGameLayerPlay::removeSomeScheDuleSelector() { gameLayer->removeSomeScheDuleSelector(); }
// Coordinates pass through unconverted here and in the calls below; the caller must give them in
// the space the layer works in.
void PuzzleGameLayerPlay::rotateShooter(float x, float y) { gameLayer->rotateShooter(x, y); }
bool PuzzleGameLayerPlay::isClickShooterBottom(int x, int y) { return gameLayer->isClickShooterBottom(x, y); }
void PuzzleGameLayerPlay::swapBall() { gameLayer->swapBall(); }
void PuzzleGameLayerPlay::clickOtherShooter(int x, int y) { gameLayer->clickOtherShooter(x, y); }
void PuzzleGameLayerPlay::shoot(float x, float y) { gameLayer->shoot(x, y); }
void PuzzleGameLayerPlay::showRestScore() { gameLayer->showRestScore(); }
void PuzzleGameLayerPlay::saveStatisticsData() { gameLayer->saveStatisticsData(); }
int PuzzleGameLayerPlay::getScore() const { return gameLayer->getScore(); }
int PuzzleGameLayerPlay::getStars() const { return gameLayer->getStars(); }
// Returned by value: the caller gets its own map, and editing it does not touch the layer's stars.
std::map<int, bool> PuzzleGameLayerPlay::getCollectStarMap() const { return gameLayer->getCollectStarMap(); }
void PuzzleGameLayerPlay::attachToBridge(PuzzleSceneBridge* bridge) { bridge->setGameLayer(gameLayer); }
