/*
 * Connects the shared marble play field to the Adventure HUD and score formulas. MarblePlayCore
 * calls the hud and score hooks; the hud hooks go through the shared AdventureSceneBridge to the
 * frame or the scene, and the score hooks to AdventureStatistics. initFrameLayer registers the
 * frame with the bridge, and the destructor takes the registrations back.
 */
#include "play/AdventureGameLayer.h"

#include "labels/Label.h"

#include "play/AdventureFrameLayer.h"
#include "play/AdventureSceneBridge.h"
#include "play/AdventureStatistics.h"

using namespace fennel2d;

AdventureGameLayer* AdventureGameLayer::create(Level* level) {
    auto* layer = new AdventureGameLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    // Runs only after init has succeeded; the level setup needs a working engine layer.
    layer->initWithLevel(level);
    return layer;
}

AdventureGameLayer::~AdventureGameLayer() {
    // The bridge outlives the round; it must not keep pointing at a freed frame.
    AdventureSceneBridge* bridge = AdventureSceneBridge::sharedInstance();
    // Cleared only while the bridge still points at this round's objects: a newer round may have
    // registered its own already, and those must stay.
    if (frameLayer && bridge->getFrameLayer() == frameLayer) bridge->setFrameLayer(nullptr);
    if (bridge->getGameLayer() == this) bridge->setGameLayer(nullptr);
}

void AdventureGameLayer::initFrameLayer() {
    // If no frame can be made, frameLayer is left unset and the bar and score target hooks below
    // fall back to the core's answers.
    if (AdventureFrameLayer* frame = AdventureFrameLayer::create(level)) {
        frame->setPosition(0, 0);
        addChild(frame, 24);
        frameLayer = frame;
        AdventureSceneBridge::sharedInstance()->setFrameLayer(frame);
    }
    // Comes last, so the frame is already registered with the bridge when the core does its part.
    MarblePlayCore::initFrameLayer();
}

void AdventureGameLayer::hudUpdateFrameLayer(const Vec2& position) {
    AdventureSceneBridge::sharedInstance()->updateFrameLayer(position, score, levelScore);
}

float AdventureGameLayer::hudBarPercentage() const {
    if (frameLayer) return AdventureSceneBridge::sharedInstance()->getBarPercentage();
    return MarblePlayCore::hudBarPercentage();
}

Vec2 AdventureGameLayer::hudScoreTarget() const {
    if (frameLayer) {
        if (Label* label = AdventureSceneBridge::sharedInstance()->getLbScore())
            return convertToNodeSpace(label->convertToWorldSpaceAR(Vec2()));
    }
    return MarblePlayCore::hudScoreTarget();
}

void AdventureGameLayer::hudShootTips() {
    AdventureSceneBridge::sharedInstance()->updateShootTips(playInfo);
}

void AdventureGameLayer::hudTimeTips() {
    AdventureSceneBridge::sharedInstance()->updateTimeTips(playInfo);
}

void AdventureGameLayer::hudLevelCleared() {
    AdventureSceneBridge::sharedInstance()->levelCleared();
}

int AdventureGameLayer::jumpScore(int n) const {
    // Three balls give 60, four give 160 and five give 300.
    return AdventureStatistics::countJumpScore(n);
}

int AdventureGameLayer::linkScore(int k) const {
    return AdventureStatistics::countLinkRemoveScore(k);
}

int AdventureGameLayer::combScore(int c) const {
    // c is already the combo count less 2, so a combo of 5 arrives as 3 and pays 150.
    return AdventureStatistics::countCombScore(c);
}
