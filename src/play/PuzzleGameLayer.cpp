/*
 * Fits the shared marble play to Puzzle mode by overriding its HUD and score hooks. HUD hooks go
 * through the process-wide PuzzleSceneBridge to the frame or scene, and score hooks go to
 * PuzzleStatistics. initFrameLayer registers the frame with the bridge, and the destructor takes
 * it out again.
 */
#include "play/PuzzleGameLayer.h"

#include "labels/Label.h"
#include "model/Level.h"
#include "play/PuzzleSceneBridge.h"
#include "play/PuzzleStatistics.h"
#include "play/SagaFrameLayer.h"

using namespace fennel2d;

// Fields not assigned here, such as shotLock and hasLimits, stay as MarbleRules sets them up.
MarbleRules PuzzleGameLayer::puzzleRules() {
    MarbleRules r;
    r.zChainBall = 22;
    r.zCoveredBall = 19;
    r.zNpc = 20;
    r.zParticles = 25;
    r.zEntrance = 25;
    r.zExplode = 25;
    r.zStarSlot = 6;
    r.zMapStar = 26;
    r.zLaserWord = 25;
    r.zScorePopup = 25;
    r.zWord = 27;
    r.zPraise = 30;
    r.recoilInterval = 0.02f;
    r.logName = "[PuzzleGameLayer]";
    return r;
}

PuzzleGameLayer* PuzzleGameLayer::create(Level* level) {
    auto* layer = new PuzzleGameLayer();
    if (!layer->init()) {
        // A plain delete is right here because the layer has not yet entered the release pool.
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    // The rules must be in place before initWithLevel, which does the set-up.
    layer->rules = puzzleRules();
    // The layer owns its level, so the scene may let go of it.
    F2D_SAFE_RETAIN(level);
    layer->initWithLevel(level);
    return layer;
}

PuzzleGameLayer::~PuzzleGameLayer() {
    // The bridge outlives the round; it must not keep pointing at what goes now.
    PuzzleSceneBridge* bridge = PuzzleSceneBridge::sharedInstance();
    // Both pointers are cleared only if they are still this round's own. A newer layer may have
    // registered before this one is destroyed, and its entries must survive.
    if (frameLayer && bridge->getFrameLayer() == frameLayer) bridge->setFrameLayer(nullptr);
    if (bridge->getGameLayer() == this) bridge->setGameLayer(nullptr);
    // Balances the retain in create.
    F2D_SAFE_RELEASE(level);
}

void PuzzleGameLayer::initFrameLayer() {
    // If no frame can be made, frameLayer is left alone and the base set-up still runs; the bar
    // and score hooks below then use the core's versions.
    if (SagaFrameLayer* frame = SagaFrameLayer::create(level)) {
        frame->setPosition(0, 0);
        addChild(frame, 5);
        frameLayer = frame;
        PuzzleSceneBridge::sharedInstance()->setFrameLayer(frame);
    }
    MarblePlayCore::initFrameLayer();
}

// The unchecked cast relies on frameLayer holding only what initFrameLayer stored.
SagaFrameLayer* PuzzleGameLayer::getFrameLayer() const { return static_cast<SagaFrameLayer*>(frameLayer); }

void PuzzleGameLayer::removeSomeScheDuleSelector() {
    unschedule(schedule_selector(MarblePlayCore::checkStar));
    unschedule(schedule_selector(MarblePlayCore::runMapExitAnimation));
    unschedule(schedule_selector(MarblePlayCore::attractPath));
    unschedule(schedule_selector(MarblePlayCore::cheackPushCollisionPath));
    unschedule(schedule_selector(MarblePlayCore::shootBall));
    unschedule(schedule_selector(MarblePlayCore::goBackSomeStepsPath));
    unschedule(schedule_selector(MarblePlayCore::collision));
}

void PuzzleGameLayer::hudUpdateFrameLayer(const Vec2& position) {
    PuzzleSceneBridge::sharedInstance()->updateFrameLayer(position, score, levelScore);
}

float PuzzleGameLayer::hudBarPercentage() const {
    // Without this test a missing frame would read as 0 from the bridge instead of the core's own
    // value.
    if (frameLayer) return PuzzleSceneBridge::sharedInstance()->getBarPercentage();
    return MarblePlayCore::hudBarPercentage();
}

Vec2 PuzzleGameLayer::hudScoreTarget() const {
    // The label lives in another node's coordinates, so its anchor point is taken to world space
    // and then into this layer's space.
    if (frameLayer) {
        if (Label* label = PuzzleSceneBridge::sharedInstance()->getLbScore())
            return convertToNodeSpace(label->convertToWorldSpaceAR(Vec2()));
    }
    return MarblePlayCore::hudScoreTarget();
}

void PuzzleGameLayer::hudShootTips() { PuzzleSceneBridge::sharedInstance()->updateShootTips(playInfo); }

void PuzzleGameLayer::hudTimeTips() { PuzzleSceneBridge::sharedInstance()->updateTimeTips(playInfo); }

void PuzzleGameLayer::hudLevelCleared() { PuzzleSceneBridge::sharedInstance()->levelCleared(); }

int PuzzleGameLayer::jumpScore(int n) const { return PuzzleStatistics::countJumpScore(n); }

int PuzzleGameLayer::linkScore(int k) const { return PuzzleStatistics::countLinkRemoveScore(k); }

int PuzzleGameLayer::combScore(int c) const { return PuzzleStatistics::countCombScore(c); }
