#pragma once
// The campaign on the real Director with a null renderer and the recording
// audio player: a fresh settings store in a private folder for each test,
// the generated assets behind it, a fresh Player, and a check that no
// picture, frame or file went missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "games/campaign/CampaignArea.h"
#include "games/campaign/Player.h"
#include "input/EventDispatcher.h"
#include "input/Events.h"
#include "labels/Label.h"
#include "nodes/Scene.h"
#include "nodes/TransitionScene.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "ui/MenuItemSprite.h"
#include "render/Texture2D.h"
#include "render/null/NullRenderer.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"
#include "support/GameSceneTest.h"

class CampaignTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        campaign::Player::destroyInstance();
    }

    void TearDown() override {
        campaign::Player::destroyInstance();
        GameSceneTest::TearDown();
    }

    // A new run of the program on the same store file: whatever was not
    // flushed is gone, and the Player reads the store again.
    void restart() {
        campaign::Player::destroyInstance();
        fennel2d::UserDefault::destroyInstance();
    }
    fennel2d::UserDefault* store() { return fennel2d::UserDefault::getInstance(); }
    campaign::Player* player() { return campaign::Player::getInstance(); }

    void seconds(float s) { fennel2d::Director::getInstance()->runFor(s); }
    fennel2d::Scene* running() const { return fennel2d::Director::getInstance()->getRunningScene(); }
    bool inTransition() const { return fennel2d::Director::getInstance()->isInTransition(); }
    // Runs frames until no transition is running and the running scene holds
    // a child of type L (at most `limit` frames); that child, or null.
    template <typename L>
    L* waitForLayer(int limit = 600) {
        L* found = nullptr;
        framesUntil(
            [&] {
                if (inTransition() || !running()) return false;
                for (fennel2d::Node* child : running()->getChildren())
                    if ((found = dynamic_cast<L*>(child))) return true;
                return false;
            },
            limit);
        return found;
    }

    // Every node under `root` (depth first, root included) that `match` accepts.
    static std::vector<fennel2d::Node*> findAll(fennel2d::Node* root, const std::function<bool(fennel2d::Node*)>& match) {
        std::vector<fennel2d::Node*> out;
        std::function<void(fennel2d::Node*)> walk = [&](fennel2d::Node* n) {
            if (match(n)) out.push_back(n);
            for (fennel2d::Node* c : n->getChildren()) walk(c);
        };
        if (root) walk(root);
        return out;
    }
    // The first label under `root` reading `text`, or null.
    static fennel2d::Label* findLabel(fennel2d::Node* root, const std::string& text) {
        auto all = findAll(root, [&](fennel2d::Node* n) {
            auto* l = dynamic_cast<fennel2d::Label*>(n);
            return l && l->getString() == text;
        });
        return all.empty() ? nullptr : static_cast<fennel2d::Label*>(all.front());
    }
    // Whether the node and every parent are visible.
    static bool shown(const fennel2d::Node* n) {
        for (; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    }

    // The world point of a node's centre.
    static fennel2d::Vec2 centreOf(fennel2d::Node* node) {
        const fennel2d::Size s = node->getContentSize();
        return node->convertToWorldSpace(fennel2d::Vec2(s.width / 2, s.height / 2));
    }
    // A finger down and up on a world point, or on a node's centre.
    static void tapAt(const fennel2d::Vec2& world) {
        auto* events = fennel2d::Director::getInstance()->getEventDispatcher();
        events->dispatchTouchBegan(0, world);
        events->dispatchTouchEnded(0, world);
    }
    static void tap(fennel2d::Node* node) {
        ASSERT_NE(node, nullptr);
        tapAt(centreOf(node));
    }
    // Mouse events at a world point, as the desktop sends them.
    static void mouse(fennel2d::EventMouse::MouseEventType type, const fennel2d::Vec2& world) {
        const auto button = type == fennel2d::EventMouse::MouseEventType::MOUSE_MOVE
                                ? fennel2d::EventMouse::MouseButton::BUTTON_UNSET
                                : fennel2d::EventMouse::MouseButton::BUTTON_LEFT;
        fennel2d::Director::getInstance()->getEventDispatcher()->dispatchMouse(type, world, button);
    }
    static void mouseMove(const fennel2d::Vec2& world) { mouse(fennel2d::EventMouse::MouseEventType::MOUSE_MOVE, world); }
    static void click(const fennel2d::Vec2& world) {
        mouse(fennel2d::EventMouse::MouseEventType::MOUSE_DOWN, world);
        mouse(fennel2d::EventMouse::MouseEventType::MOUSE_UP, world);
    }

    // The file name (after the last '/') of the picture a sprite shows, or
    // of a menu item's normal picture; empty for anything else.
    static std::string pictureOf(fennel2d::Node* node) {
        if (auto* item = dynamic_cast<fennel2d::MenuItemSprite*>(node)) node = item->getNormalImage();
        auto* sprite = dynamic_cast<fennel2d::Sprite*>(node);
        if (!sprite || !sprite->getTexture()) return "";
        const std::string& path = sprite->getTexture()->getPath();
        return path.substr(path.find_last_of('/') + 1);
    }

    // Starts a slot as the title would (made current, in use) without the screens.
    void startSlot(int slot, int cleared, std::initializer_list<int> stars) {
        campaign::Player* p = player();
        p->startSaveSlot(slot);
        p->setStage(slot, cleared);
        int stage = 1;
        for (int n : stars) p->setScore(slot, stage++, n);
    }

    // Runs a campaign scene as the first scene and gives its layer of type L.
    template <typename L>
    L* runScene(fennel2d::Scene* scene) {
        fennel2d::Director::getInstance()->runWithScene(scene);
        return waitForLayer<L>(5);
    }

    size_t played(const std::string& file) const {
        return size_t(std::count(m_audio->calls().begin(), m_audio->calls().end(), "playEffect " + file + " loop=0"));
    }
    size_t calls(const std::string& call) const {
        return size_t(std::count(m_audio->calls().begin(), m_audio->calls().end(), call));
    }

};
