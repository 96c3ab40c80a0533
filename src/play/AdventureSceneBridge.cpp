#include "play/AdventureSceneBridge.h"

#include "modes/adventure/AdventureScene.h"
#include "play/AdventureFrameLayer.h"

namespace {
AdventureSceneBridge* s_bridge = nullptr;
}

AdventureSceneBridge* AdventureSceneBridge::sharedInstance() {
    // Kept outside the release pool: it lives until purge at application end.
    if (!s_bridge) s_bridge = new AdventureSceneBridge();
    return s_bridge;
}

void AdventureSceneBridge::purge() {
    if (!s_bridge) return;
    AdventureSceneBridge* bridge = s_bridge;
    s_bridge = nullptr;
    bridge->release();
}

AdventureSceneBridge::~AdventureSceneBridge() {
    if (s_bridge == this) s_bridge = nullptr;
}

bool AdventureSceneBridge::init() {
    scene = nullptr;
    gameLayer = nullptr;
    frameLayer = nullptr;
    return true;
}

void AdventureSceneBridge::updateFrameLayer(const fennel2d::Vec2& position, int score, int levelScore) {
    if (frameLayer) frameLayer->updateFrameLayer(position, score, levelScore);
}

void AdventureSceneBridge::updateFrameScore(int total) {
    if (frameLayer) frameLayer->updateEndingScore(total);
}

float AdventureSceneBridge::getBarPercentage() {
    return frameLayer ? frameLayer->getTimeBarPercentage() : 0.0f;
}

void AdventureSceneBridge::setBarPercentage() {
    if (frameLayer) frameLayer->setTimeBarPercentage();
}

void AdventureSceneBridge::updateLevelName(const char* text) {
    if (frameLayer) frameLayer->updateLevelName(text);
}

fennel2d::Label* AdventureSceneBridge::getLbScore() {
    return frameLayer ? frameLayer->getLbScore() : nullptr;
}

void AdventureSceneBridge::updateTimeTips(PlayInfo* playInfo) {
    if (frameLayer) frameLayer->updateTimeTips(playInfo);
}

void AdventureSceneBridge::updateShootTips(PlayInfo* playInfo) {
    if (frameLayer) frameLayer->updateShootTips(playInfo);
}

void AdventureSceneBridge::levelCleared() {
    if (scene) scene->levelCleared();
}
