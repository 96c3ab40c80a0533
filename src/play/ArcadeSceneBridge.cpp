#include "play/ArcadeSceneBridge.h"

#include "play/ArcadeFrameLayer.h"

#include "modes/arcade/ArcadeScene.h"

namespace {
ArcadeSceneBridge* s_bridge = nullptr;
}

ArcadeSceneBridge* ArcadeSceneBridge::sharedInstance() {
    // Kept outside the release pool: it lives until purge at application end.
    if (!s_bridge) s_bridge = new ArcadeSceneBridge();
    return s_bridge;
}

void ArcadeSceneBridge::purge() {
    if (!s_bridge) return;
    ArcadeSceneBridge* bridge = s_bridge;
    s_bridge = nullptr;
    bridge->release();
}

ArcadeSceneBridge::~ArcadeSceneBridge() {
    scene = nullptr;
    gameLayer = nullptr;
    frameLayer = nullptr;
    if (s_bridge == this) s_bridge = nullptr;
}

bool ArcadeSceneBridge::init() {
    scene = nullptr;
    gameLayer = nullptr;
    frameLayer = nullptr;
    return true;
}

void ArcadeSceneBridge::updateLbScoreAndBar(unsigned int runScore, int levelScore, int levelTarget) {
    if (frameLayer) frameLayer->updateLbScoreAndBar(runScore, levelScore, levelTarget);
}

void ArcadeSceneBridge::updateFrameScore(int total) {
    if (frameLayer) frameLayer->updateEndingScore(total);
}

void ArcadeSceneBridge::updateLevelName(const char* text) {
    if (frameLayer) frameLayer->updateLevelName(text);
}

fennel2d::Label* ArcadeSceneBridge::getLbScore() { return frameLayer ? frameLayer->getLbScore() : nullptr; }

void ArcadeSceneBridge::levelCleared() {
    if (scene) scene->levelCleared();
}
