/*
 * Each relay tests the pointer it needs at the moment of the call and forwards straight to the HUD
 * frame or, for the level end, to the scene. Nothing is queued: what is sent before the matching
 * setter has run is dropped and not replayed later. No relay here goes through the play layer
 * pointer.
 */
#pragma once
// The relays of the mode bridges; included by each bridge's source only,
// where the scene and frame types are complete.
#include "play/ModeSceneBridge.h"

template <class Self, class SceneT, class GameLayerT, class FrameT>
void ModeSceneBridge<Self, SceneT, GameLayerT, FrameT>::updateFrameScore(int total) {
    if (frameLayer) frameLayer->updateEndingScore(total);
}

template <class Self, class SceneT, class GameLayerT, class FrameT>
void ModeSceneBridge<Self, SceneT, GameLayerT, FrameT>::updateLevelName(const char* text) {
    if (frameLayer) frameLayer->updateLevelName(text);
}

template <class Self, class SceneT, class GameLayerT, class FrameT>
fennel2d::Label* ModeSceneBridge<Self, SceneT, GameLayerT, FrameT>::getLbScore() {
    // Null here means that no frame is set, so callers must test the label before using it, as
    // PuzzleGameLayer::hudScoreTarget does.
    return frameLayer ? frameLayer->getLbScore() : nullptr;
}

template <class Self, class SceneT, class GameLayerT, class FrameT>
void ModeSceneBridge<Self, SceneT, GameLayerT, FrameT>::levelCleared() {
    // Depends on the scene alone, so the level end gets through even when no HUD frame was made.
    if (scene) scene->levelCleared();
}

template <class Self, class SceneT, class GameLayerT, class FrameT>
void LevelSceneBridge<Self, SceneT, GameLayerT, FrameT>::updateFrameLayer(const fennel2d::Vec2& position, int score,
                                                                          int levelScore) {
    // The this-> is required: frameLayer belongs to a base that depends on the template
    // parameters, where a bare name is not looked up.
    if (this->frameLayer) this->frameLayer->updateFrameLayer(position, score, levelScore);
}

template <class Self, class SceneT, class GameLayerT, class FrameT>
float LevelSceneBridge<Self, SceneT, GameLayerT, FrameT>::getBarPercentage() {
    // A result of 0 can mean an empty bar or no frame; a caller that must tell them apart checks
    // for the frame first.
    return this->frameLayer ? this->frameLayer->getTimeBarPercentage() : 0.0f;
}

template <class Self, class SceneT, class GameLayerT, class FrameT>
void LevelSceneBridge<Self, SceneT, GameLayerT, FrameT>::setBarPercentage() {
    if (this->frameLayer) this->frameLayer->setTimeBarPercentage();
}

template <class Self, class SceneT, class GameLayerT, class FrameT>
void LevelSceneBridge<Self, SceneT, GameLayerT, FrameT>::updateTimeTips(PlayInfo* playInfo) {
    if (this->frameLayer) this->frameLayer->updateTimeTips(playInfo);
}

template <class Self, class SceneT, class GameLayerT, class FrameT>
void LevelSceneBridge<Self, SceneT, GameLayerT, FrameT>::updateShootTips(PlayInfo* playInfo) {
    if (this->frameLayer) this->frameLayer->updateShootTips(playInfo);
}
