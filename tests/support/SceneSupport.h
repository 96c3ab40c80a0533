#pragma once
// What the mode scene tests and the play tests share: stepping the engine
// clock, finding nodes by name or text, touches and keys, counting recorded
// calls, the play field's set-up with chains laid by hand, and the base of
// the mode scene harnesses. Every fixture puts back what it changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "../app/AppHarness.h"
#include "base/Clock.h"
#include "base/Director.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "input/EventDispatcher.h"
#include "labels/Label.h"
#include "model/Level.h"
#include "nodes/Scene.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "play/MarblePlayCore.h"
#include "services/AssetsHelper.h"
#include "services/Layout.h"
#include "sprites/SpriteBatchNode.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

namespace scene_support {

// --- the engine clock --------------------------------------------------------------

inline void runFrames(int n) { fennel2d::Director::getInstance()->runFrames(n); }

// Frames until `done` holds, at most `limit`; the number run.
template <typename F>
int runFramesUntil(F done, int limit) {
    int n = 0;
    while (!done() && n < limit) {
        runFrames(1);
        ++n;
    }
    return n;
}

// --- nodes by name or text -----------------------------------------------------------

// The button of that name in one of the layer's menus.
inline fennel2d::MenuItemSprite* menuItem(fennel2d::Node* layer, const std::string& name) {
    if (!layer) return nullptr;
    for (fennel2d::Node* child : layer->getChildren()) {
        if (!dynamic_cast<fennel2d::Menu*>(child)) continue;
        if (auto* found = dynamic_cast<fennel2d::MenuItemSprite*>(child->getChildByName(name))) return found;
    }
    return nullptr;
}

// The first label among the children that reads `text`.
inline fennel2d::Label* labelReading(fennel2d::Node* parent, const std::string& text) {
    for (fennel2d::Node* child : parent->getChildren()) {
        auto* label = dynamic_cast<fennel2d::Label*>(child);
        if (label && label->getString() == text) return label;
    }
    return nullptr;
}

// --- touches, keys and recorded calls ------------------------------------------------

inline void tapAt(const fennel2d::Vec2& at) {
    fennel2d::EventDispatcher* events = fennel2d::Director::getInstance()->getEventDispatcher();
    events->dispatchTouchBegan(0, at);
    events->dispatchTouchEnded(0, at);
}

inline void pressKey(fennel2d::KeyCode code) {
    fennel2d::EventDispatcher* events = fennel2d::Director::getInstance()->getEventDispatcher();
    events->dispatchKey(code, true);
    events->dispatchKey(code, false);
}

inline size_t countEqual(const std::vector<std::string>& calls, const std::string& call) {
    return size_t(std::count(calls.begin(), calls.end(), call));
}

inline size_t countStarting(const std::vector<std::string>& calls, const std::string& prefix) {
    return size_t(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

// --- the play field --------------------------------------------------------------------

// A scene holding `layer` at z 1, not yet running.
inline fennel2d::Scene* sceneWith(fennel2d::Node* layer) {
    auto* scene = fennel2d::Scene::create();
    scene->addChild(layer, 1);
    return scene;
}

struct BallSpec {
    int index;
    int type;
    int skill = 0;
};

// Replaces a chain with balls at the given track indices (tail first), drawn at z.
inline void setChain(MarblePlayCore* core, const std::string& name, const std::vector<BallSpec>& balls, int z) {
    BallArray* c = core->chain(name);
    ASSERT_NE(c, nullptr);
    for (Ball* b : c->items()) b->removeFromParentAndCleanup(true);
    c->clear();
    Path* track = core->path(name);
    for (const BallSpec& s : balls) {
        Ball* b = s.skill ? Ball::randomSkillBall(static_cast<BubbleSkills>(s.skill), static_cast<BubbleTypes>(s.type), 0, 0)
                          : Ball::randomBall(static_cast<BubbleTypes>(s.type), 0, 0);
        b->setPathPosition(track->get(s.index)->position, s.index);
        core->ballBatchNode->addChild(b, z);
        c->pushBack(b);
    }
}

inline std::vector<int> chainIndices(const MarblePlayCore* core, const std::string& name) {
    std::vector<int> out;
    for (Ball* b : *core->chain(name)) out.push_back(b->pathPosition);
    return out;
}

inline std::vector<int> chainTypes(const MarblePlayCore* core, const std::string& name) {
    std::vector<int> out;
    for (Ball* b : *core->chain(name)) out.push_back(b->type);
    return out;
}

// A flying ball at a point, aimed along `radian`.
inline Ball* flyingBall(MarblePlayCore* core, int type, const fennel2d::Vec2& at, float radian) {
    Ball* b = Ball::randomBall(static_cast<BubbleTypes>(type), at.x, at.y);
    b->setRadian(radian);
    core->ballBatchNode->addChild(b, 21);
    return b;
}

// A play layer's surroundings, run by the real Director frame by frame:
// design-size layout, the play fixtures before the generated assets, the game
// sheets loaded, a private writable folder, the test's wall clock and a fixed
// random seed.
class PlayFieldTest : public ::testing::Test {
protected:
    explicit PlayFieldTest(const char* folder) : m_folder(folder) {}

    void SetUp() override {
        Layout::init(640, 1136);
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(m_folder) + "-XXXXXX")).string();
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
        releaseModeSingletons();
        fennel2d::setWallTimeSource(nullptr);
        fennel2d::UserDefault::destroyInstance();
        std::error_code ec;
        std::filesystem::remove_all(m_tmp, ec);
    }

    // A mode's bridges and managers, once the play layer has gone.
    virtual void releaseModeSingletons() {}

    void frames(int n) { runFrames(n); }
    template <typename F>
    int framesUntil(F done, int limit = 2000) {
        return runFramesUntil(done, limit);
    }

    std::string m_tmp;
    Level* m_level = nullptr;
    std::time_t m_now = 1000000;
    fennel2d::LogCapture m_log;

private:
    const char* m_folder;
};

// --- the mode scenes ---------------------------------------------------------------------

// A mode scene over the menu with a stand-in play layer that writes its calls
// to m_calls; the harness of each mode sets up the stand-in and the wall clock.
template <typename SceneT>
class ModeSceneHarness : public MenuHarness {
protected:
    SceneT* current() const { return screen<SceneT>(); }

    fennel2d::MenuItemSprite* item(fennel2d::Node* layer, const std::string& name) const { return menuItem(layer, name); }
    void tapItem(fennel2d::Node* layer, const std::string& name) {
        fennel2d::MenuItemSprite* found = item(layer, name);
        ASSERT_NE(found, nullptr) << name;
        tap(found);
    }
    void tapAt(const fennel2d::Vec2& at) { scene_support::tapAt(at); }
    void key(fennel2d::KeyCode code) { pressKey(code); }
    size_t countAudio(const std::string& prefix) const { return countStarting(m_audio->calls(), prefix); }
    size_t countCalls(const std::string& call) const { return countEqual(m_calls, call); }
    size_t countCallsStarting(const std::string& prefix) const { return countStarting(m_calls, prefix); }
    size_t countHost(const std::string& call) const { return countEqual(m_hostCalls, call); }
    // Seconds of play pass on the wall clock (no frames run).
    void passSeconds(int s) { m_now += s; }
    // Pauses through the button and lets the dialog slide in.
    void pauseByButton() {
        fennel2d::Node* menu = current()->getChildByName("PauseMenu");
        ASSERT_NE(menu, nullptr);
        tap(menu->getChildByName("Pause"));
        frames(14);
    }

    std::vector<std::string> m_calls;
    std::time_t m_now = 1700000000;
};

} // namespace scene_support
