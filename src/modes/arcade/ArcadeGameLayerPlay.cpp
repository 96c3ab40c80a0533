/*
 * Carries out the arcade calls that take more than plain forwarding: starting a track's roll
 * timer, and registering the scene and the layer with the shared bridge or removing them.
 */
#include "modes/arcade/ArcadeGameLayerPlay.h"

#include "play/ArcadeGameLayer.h"
#include "play/ArcadeSceneBridge.h"

namespace {
bool isPathOne(const std::string& pathName) { return pathName == "path1"; }
} // namespace

void ArcadeGameLayerPlay::runRollDriver(const std::string& p, float interval) {
    // A level with one track has no second driver.
    if (!gameLayer->path(p) || !gameLayer->chain(p)) return;
    if (isPathOne(p)) {
        // The direct call makes the first step at once; the schedule alone would wait a full
        // interval before it.
        gameLayer->ballRollDriverPathOne(0);
        gameLayer->schedule(schedule_selector(MarblePlayCore::ballRollDriverPathOne), interval);
    } else {
        gameLayer->ballRollDriverPathTwo(0);
        gameLayer->schedule(schedule_selector(MarblePlayCore::ballRollDriverPathTwo), interval);
    }
}

void ArcadeGameLayerPlay::attachToBridge(ArcadeScene* scene) {
    ArcadeSceneBridge* bridge = ArcadeSceneBridge::sharedInstance();
    bridge->setScene(scene);
    bridge->setGameLayer(gameLayer);
}

void ArcadeGameLayerPlay::detachFromBridge(ArcadeScene* scene) {
    ArcadeSceneBridge* bridge = ArcadeSceneBridge::sharedInstance();
    // During a change of scene the next one may already be registered when the old one goes. The
    // bridge then belongs to the newcomer and is left as it is.
    if (bridge->getScene() != scene) return;
    bridge->setScene(nullptr);
    if (bridge->getGameLayer() == gameLayer) bridge->setGameLayer(nullptr);
}

void ArcadeGameLayerPlay::updateLevelName(const std::string& text) {
    ArcadeSceneBridge::sharedInstance()->updateLevelName(text);
}

void ArcadeGameLayerPlay::updateFrameScore(int total) { ArcadeSceneBridge::sharedInstance()->updateFrameScore(total); }
