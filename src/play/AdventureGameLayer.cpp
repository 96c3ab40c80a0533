#include "play/AdventureGameLayer.h"

#include "labels/Label.h"

// The HUD frame and its bridge may be built after this layer; until they
// are, the layer keeps its own bar and a fixed score target.
#if __has_include("play/AdventureSceneBridge.h") && __has_include("play/AdventureFrameLayer.h")
#define VEXO_ADVENTURE_HUD 1
#include "play/AdventureFrameLayer.h"
#include "play/AdventureSceneBridge.h"
#include "play/AdventureStatistics.h"
#endif

using namespace fennel2d;

AdventureGameLayer* AdventureGameLayer::create(Level* level) {
    auto* layer = new AdventureGameLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    layer->initWithLevel(level);
    return layer;
}

AdventureGameLayer::~AdventureGameLayer() {
#ifdef VEXO_ADVENTURE_HUD
    // The bridge outlives the round; it must not keep pointing at a freed frame.
    AdventureSceneBridge* bridge = AdventureSceneBridge::sharedInstance();
    if (frameLayer && bridge->getFrameLayer() == frameLayer) bridge->setFrameLayer(nullptr);
    if (bridge->getGameLayer() == this) bridge->setGameLayer(nullptr);
#endif
}

void AdventureGameLayer::initFrameLayer() {
#ifdef VEXO_ADVENTURE_HUD
    if (AdventureFrameLayer* frame = AdventureFrameLayer::create(level)) {
        frame->setPosition(0, 0);
        addChild(frame, 24);
        frameLayer = frame;
        AdventureSceneBridge::sharedInstance()->setFrameLayer(frame);
    }
#endif
    MarblePlayCore::initFrameLayer();
}

void AdventureGameLayer::hudUpdateFrameLayer(const Vec2& position) {
#ifdef VEXO_ADVENTURE_HUD
    AdventureSceneBridge::sharedInstance()->updateFrameLayer(position, score, levelScore);
#else
    (void)position;
#endif
}

float AdventureGameLayer::hudBarPercentage() const {
#ifdef VEXO_ADVENTURE_HUD
    if (frameLayer) return AdventureSceneBridge::sharedInstance()->getBarPercentage();
#endif
    return MarblePlayCore::hudBarPercentage();
}

Vec2 AdventureGameLayer::hudScoreTarget() const {
#ifdef VEXO_ADVENTURE_HUD
    if (frameLayer) {
        if (Label* label = AdventureSceneBridge::sharedInstance()->getLbScore())
            return convertToNodeSpace(label->convertToWorldSpaceAR(Vec2()));
    }
#endif
    return MarblePlayCore::hudScoreTarget();
}

void AdventureGameLayer::hudShootTips() {
#ifdef VEXO_ADVENTURE_HUD
    AdventureSceneBridge::sharedInstance()->updateShootTips(playInfo);
#endif
}

void AdventureGameLayer::hudTimeTips() {
#ifdef VEXO_ADVENTURE_HUD
    AdventureSceneBridge::sharedInstance()->updateTimeTips(playInfo);
#endif
}

void AdventureGameLayer::hudLevelCleared() {
#ifdef VEXO_ADVENTURE_HUD
    AdventureSceneBridge::sharedInstance()->levelCleared();
#endif
}

int AdventureGameLayer::jumpScore(int n) const {
#ifdef VEXO_ADVENTURE_HUD
    return AdventureStatistics::countJumpScore(n);
#else
    return MarblePlayCore::jumpScore(n);
#endif
}

int AdventureGameLayer::linkScore(int k) const {
#ifdef VEXO_ADVENTURE_HUD
    return AdventureStatistics::countLinkRemoveScore(k);
#else
    return MarblePlayCore::linkScore(k);
#endif
}

int AdventureGameLayer::combScore(int c) const {
#ifdef VEXO_ADVENTURE_HUD
    return AdventureStatistics::countCombScore(c);
#else
    return MarblePlayCore::combScore(c);
#endif
}
