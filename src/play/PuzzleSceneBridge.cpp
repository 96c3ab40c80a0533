#include "play/PuzzleSceneBridge.h"

#include "modes/puzzle/PuzzleScene.h"
#include "play/SagaFrameLayer.h"

namespace {
PuzzleSceneBridge* s_bridge = nullptr;
}

PuzzleSceneBridge* PuzzleSceneBridge::sharedInstance() {
    // Kept outside the release pool: it lives until purge at application end.
    if (!s_bridge) s_bridge = new PuzzleSceneBridge();
    return s_bridge;
}

void PuzzleSceneBridge::purge() {
    if (!s_bridge) return;
    PuzzleSceneBridge* bridge = s_bridge;
    s_bridge = nullptr;
    bridge->release();
}

PuzzleSceneBridge::~PuzzleSceneBridge() {
    m_scene = nullptr;
    m_gameLayer = nullptr;
    m_frameLayer = nullptr;
    if (s_bridge == this) s_bridge = nullptr;
}

bool PuzzleSceneBridge::init() {
    m_scene = nullptr;
    m_gameLayer = nullptr;
    m_frameLayer = nullptr;
    return true;
}

void PuzzleSceneBridge::updateFrameLayer(const fennel2d::Vec2& position, int score, int levelScore) {
    if (m_frameLayer) m_frameLayer->updateFrameLayer(position, score, levelScore);
}

void PuzzleSceneBridge::updateFrameScore(int total) {
    if (m_frameLayer) m_frameLayer->updateEndingScore(total);
}

float PuzzleSceneBridge::getBarPercentage() {
    return m_frameLayer ? m_frameLayer->getTimeBarPercentage() : 0.0f;
}

void PuzzleSceneBridge::setBarPercentage() {
    if (m_frameLayer) m_frameLayer->setTimeBarPercentage();
}

void PuzzleSceneBridge::updateLevelName(const char* text) {
    if (m_frameLayer) m_frameLayer->updateLevelName(text);
}

fennel2d::Label* PuzzleSceneBridge::getLbScore() {
    return m_frameLayer ? m_frameLayer->getLbScore() : nullptr;
}

void PuzzleSceneBridge::updateTimeTips(PlayInfo* playInfo) {
    if (m_frameLayer) m_frameLayer->updateTimeTips(playInfo);
}

void PuzzleSceneBridge::updateShootTips(PlayInfo* playInfo) {
    if (m_frameLayer) m_frameLayer->updateShootTips(playInfo);
}

void PuzzleSceneBridge::levelCleared() {
    if (m_scene) m_scene->levelCleared();
}
