#pragma once
// An arcade play layer on a fixture or generated level, run by the real
// Director frame by frame, with a private settings folder, a controllable
// wall clock and a fixed random seed. Records the level-cleared reports.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "model/LevelFactory.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "nodes/Scene.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "play/ArcadeGameLayer.h"
#include "play/ArcadeFrameLayer.h"
#include "play/ArcadeSceneBridge.h"
#include "services/StatisticsData.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "sprites/SpriteBatchNode.h"

struct ArcadeBallSpec {
    int index;
    int type;
    int skill = 0;
};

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

class ArcadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Layout::init(640, 1136);
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo-arcade-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_tmp = pattern;
        fennel2d::FileUtils::getInstance()->setSearchPaths({std::string(VEXO_FIXTURES) + "/play", VEXO_ASSETS});
        fennel2d::FileUtils::getInstance()->setWritablePath(m_tmp + "/");
        fennel2d::UserDefault::destroyInstance();
        fennel2d::AudioEngine::setInstance(nullptr);
        fennel2d::setLogToStderr(false);
        AssetsHelper::init();
        AssetsHelper::loadGameScene();
        fennel2d::setWallTimeSource([this] { return m_now; });
        std::srand(7);
    }

    void TearDown() override {
        fennel2d::Director::destroyInstance();
        if (m_level) m_level->release();
        m_level = nullptr;
        fennel2d::AutoreleasePool::getInstance()->clear();
        ArcadeSceneBridge::purge();
        ArcadeSessionManager::purgeArcadeSessionManager();
        fennel2d::setWallTimeSource(nullptr);
        fennel2d::UserDefault::destroyInstance();
        std::error_code ec;
        std::filesystem::remove_all(m_tmp, ec);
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
        auto* scene = fennel2d::Scene::create();
        scene->addChild(layer, 1);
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

    void frames(int n) { fennel2d::Director::getInstance()->runFrames(n); }

    template <typename F>
    int framesUntil(F done, int limit = 2000) {
        int n = 0;
        while (!done() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    // Replaces a chain with balls at the given track indices (tail first).
    void setChain(const std::string& name, const std::vector<ArcadeBallSpec>& balls) {
        BallArray* c = layer->chain(name);
        ASSERT_NE(c, nullptr);
        for (Ball* b : c->items()) b->removeFromParentAndCleanup(true);
        c->clear();
        Path* track = layer->path(name);
        for (const ArcadeBallSpec& s : balls) {
            Ball* b = s.skill ? Ball::randomSkillBall(static_cast<BubbleSkills>(s.skill), static_cast<BubbleTypes>(s.type), 0, 0)
                              : Ball::randomBall(static_cast<BubbleTypes>(s.type), 0, 0);
            b->setPathPosition(track->get(s.index)->position, s.index);
            layer->ballBatchNode->addChild(b, 21);
            c->pushBack(b);
        }
    }

    std::vector<int> indices(const std::string& name) const {
        std::vector<int> out;
        for (Ball* b : *layer->chain(name)) out.push_back(b->pathPosition);
        return out;
    }
    std::vector<int> types(const std::string& name) const {
        std::vector<int> out;
        for (Ball* b : *layer->chain(name)) out.push_back(b->type);
        return out;
    }

    // A flying ball at a point, aimed along `radian`.
    Ball* flyingBall(int type, const fennel2d::Vec2& at, float radian) {
        Ball* b = Ball::randomBall(static_cast<BubbleTypes>(type), at.x, at.y);
        b->setRadian(radian);
        layer->ballBatchNode->addChild(b, 21);
        return b;
    }

    std::string m_tmp;
    Level* m_level = nullptr;
    ProbeArcadeLayer* layer = nullptr;
    std::time_t m_now = 1000000;
    fennel2d::LogCapture m_log;
};
