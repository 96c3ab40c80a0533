#pragma once
// An Adventure play layer on a small fixture level, run by the real Director
// frame by frame in the play field's surroundings (support/SceneSupport.h).
#include "model/LevelFactory.h"
#include "play/AdventureGameLayer.h"
#include "support/SceneSupport.h"

using scene_support::BallSpec;

class PlayTest : public scene_support::PlayFieldTest {
protected:
    PlayTest() : PlayFieldTest("vexo-play") {}

    // Builds the layer for a fixture level and runs it in a scene.
    AdventureGameLayer* start(int levelNumber) {
        m_level = LevelFactory::createLevel(MODE_ADVENTURE, levelNumber);
        m_level->retain();
        layer = AdventureGameLayer::create(m_level);
        fennel2d::Director::getInstance()->runWithScene(scene_support::sceneWith(layer));
        return layer;
    }

    // A layer whose callbacks are all stopped: the test calls them itself.
    AdventureGameLayer* startStill(int levelNumber) {
        start(levelNumber);
        frames(1);
        layer->unscheduleAllCallbacks();
        return layer;
    }

    void setChain(const std::string& name, const std::vector<BallSpec>& balls) {
        scene_support::setChain(layer, name, balls, 21);
    }
    std::vector<int> indices(const std::string& name) const { return scene_support::chainIndices(layer, name); }
    std::vector<int> types(const std::string& name) const { return scene_support::chainTypes(layer, name); }
    Ball* flyingBall(int type, const fennel2d::Vec2& at, float radian) {
        return scene_support::flyingBall(layer, type, at, radian);
    }

    AdventureGameLayer* layer = nullptr;
};
