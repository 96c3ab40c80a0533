#pragma once
// The battle on the real Director with a null renderer and the null audio
// player: the generated assets behind a private folder whose files take
// precedence (damaged or small tables and maps), a fixed random seed, and a
// check that no picture, frame or file went missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "games/defence/DataManager.h"
#include "games/defence/Entity.h"
#include "games/defence/SceneManager.h"
#include "games/defence/TdefSceneGame.h"
#include "input/EventDispatcher.h"
#include "nodes/Scene.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "render/null/NullRenderer.h"
#include "scheduler/Scheduler.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"
#include "support/GameSceneTest.h"

class DefenceTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        defence::DataManager::level_current = 0;
        defence::DataManager::initGame();
        defence::setUniformSource(nullptr);
        defence::SceneManager::setStartScene(nullptr);
        std::srand(11);
    }

    void TearDown() override {
        GameSceneTest::TearDown();
        defence::setUniformSource(nullptr);
        defence::SceneManager::setStartScene(nullptr);
    }

    // A file that hides the generated one of the same name.
    void put(const std::string& name, const std::string& text) { putAsset(name, text); }

    // Runs the battle scene; its update first runs in the second frame.
    defence::TdefSceneGame* start() {
        fennel2d::Scene* scene = defence::TdefSceneGame::createScene();
        fennel2d::Director::getInstance()->runWithScene(scene);
        for (fennel2d::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<defence::TdefSceneGame*>(child)) layer = l;
        frames(1);
        return layer;
    }


    // The battle layer of the running scene, or null.
    static defence::TdefSceneGame* running() {
        fennel2d::Scene* scene = fennel2d::Director::getInstance()->getRunningScene();
        if (!scene) return nullptr;
        for (fennel2d::Node* child : scene->getChildren())
            if (auto* l = dynamic_cast<defence::TdefSceneGame*>(child)) return l;
        return nullptr;
    }

    float timeScale() const { return fennel2d::Director::getInstance()->getScheduler()->getTimeScale(); }

    // A tap at a point of the battle layer.
    void tapLayer(const fennel2d::Vec2& at) {
        fennel2d::Vec2 world = layer->convertToWorldSpace(at);
        auto* events = fennel2d::Director::getInstance()->getEventDispatcher();
        events->dispatchTouchBegan(0, world);
        events->dispatchTouchEnded(0, world);
    }
    // A tap on a node's centre.
    void tap(fennel2d::Node* node) {
        ASSERT_NE(node, nullptr);
        fennel2d::Vec2 world = node->getParent()->convertToWorldSpace(node->getPosition());
        auto* events = fennel2d::Director::getInstance()->getEventDispatcher();
        events->dispatchTouchBegan(0, world);
        events->dispatchTouchEnded(0, world);
    }

    size_t played(const std::string& file) const {
        return static_cast<size_t>(std::count(m_audio->calls().begin(), m_audio->calls().end(), "playEffect " + file + " loop=0"));
    }

    std::vector<std::string> missingLines() const override {
        return missingAssetLines(m_log.lines(), {"not bind animation"});
    }

    defence::TdefSceneGame* layer = nullptr;
};
