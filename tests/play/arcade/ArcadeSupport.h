#pragma once
// An arcade play layer on a fixture or generated level, run by the real
// Director frame by frame in the play field's surroundings
// (support/SceneSupport.h). Records the level-cleared reports.
#include "model/LevelFactory.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "play/ArcadeFrameLayer.h"
#include "play/ArcadeGameLayer.h"
#include "play/ArcadeSceneBridge.h"
#include "services/GameConfig.h"
#include "services/StatisticsData.h"
#include "support/SceneSupport.h"

using ArcadeBallSpec = scene_support::BallSpec;

// The arcade layer with its level-cleared report counted.
class ProbeArcadeLayer : public ArcadeGameLayer {
public:
    static ProbeArcadeLayer* make(Level* level) {
        auto* layer = new ProbeArcadeLayer();
        if (!layer->init()) {
            delete layer;
            return nullptr;
        }
        layer->autorelease();
        layer->initArcade(level);
        return layer;
    }
    int reports = 0;

protected:
    void hudLevelCleared() override {
        ++reports;
        ArcadeGameLayer::hudLevelCleared();
    }
};

class ArcadeTest : public scene_support::PlayFieldTest {
protected:
    ArcadeTest() : PlayFieldTest("vexo-arcade") {}

    void releaseModeSingletons() override {
        ArcadeSceneBridge::purge();
        ArcadeSessionManager::purgeArcadeSessionManager();
    }

    // Builds the layer for an arcade level and runs it in a scene of its own.
    ProbeArcadeLayer* start(int levelNumber) {
        // The layer being replaced still plays its level until the new scene
        // has taken over.
        Level* previous = m_level;
        m_level = LevelFactory::createLevel(MODE_ARCADE, levelNumber);
        EXPECT_NE(m_level, nullptr);
        m_level->retain();
        layer = ProbeArcadeLayer::make(m_level);
        fennel2d::Scene* scene = scene_support::sceneWith(layer);
        auto* director = fennel2d::Director::getInstance();
        if (director->getRunningScene()) {
            // The new scene takes over within two frames, before it ticks.
            director->replaceScene(scene);
            frames(2);
        } else {
            director->runWithScene(scene);
        }
        fennel2d::AutoreleasePool::getInstance()->clear();
        if (previous) previous->release();
        return layer;
    }

    // A layer whose callbacks are all stopped: the test calls them itself.
    ProbeArcadeLayer* startStill(int levelNumber) {
        start(levelNumber);
        frames(1);
        layer->unscheduleAllCallbacks();
        return layer;
    }

    void setChain(const std::string& name, const std::vector<ArcadeBallSpec>& balls) {
        scene_support::setChain(layer, name, balls, 21);
    }
    std::vector<int> indices(const std::string& name) const { return scene_support::chainIndices(layer, name); }
    std::vector<int> types(const std::string& name) const { return scene_support::chainTypes(layer, name); }
    Ball* flyingBall(int type, const fennel2d::Vec2& at, float radian) {
        return scene_support::flyingBall(layer, type, at, radian);
    }

    ProbeArcadeLayer* layer = nullptr;
};
