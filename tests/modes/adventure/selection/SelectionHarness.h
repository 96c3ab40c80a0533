#pragma once
// The Adventure season and level selection in the running application: the
// real Director and assets, a fresh writable folder, records and progress
// stored before the screen is built.
#include <string>
#include <utility>
#include <vector>

#include "app/AppHarness.h"
#include "app/SceneFactories.h"
#include "base/Director.h"
#include "input/EventDispatcher.h"
#include "modes/adventure/AdventureLevelScene.h"
#include "modes/adventure/AdventureWorldSelectScene.h"
#include "platform/UserDefault.h"
#include "services/AchivementManager.h"
#include "services/GameConfig.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

class SelectionHarness : public MenuHarness {
protected:
    // Best stars by global Adventure level, as the result screens store them.
    void storeStars(const std::vector<std::pair<int, int>>& levelStars) {
        std::string text = "[";
        for (const auto& [level, stars] : levelStars) {
            if (text.size() > 1) text += ",";
            text += "{\"id\":" + std::to_string(level) + ",\"score\":" + std::to_string(stars * 1000) +
                    ",\"stars\":" + std::to_string(stars) + "}";
        }
        GameConfig::setAdventureAchivement(text + "]\n");
        AchivementManager::purgeAchivementManager();
    }
    // A star total spread over the first levels, three to a level.
    void storeStarTotal(int total) {
        std::vector<std::pair<int, int>> stars;
        for (int level = 1; total > 0; ++level) {
            stars.push_back({level, std::min(total, 3)});
            total -= 3;
        }
        storeStars(stars);
    }

    // The screens the menu and the loading screen reach; the game itself is
    // a stand-in that only counts its openings.
    void linkScreens() {
        SceneFactories& links = SceneFactories::get();
        links.adventureWorlds = &AdventureWorldSelectScene::scene;
        links.adventureGame = [this]() {
            ++m_gamesOpened;
            return fennel2d::Scene::create();
        };
    }

    template <typename L>
    L* openDirectly(fennel2d::Scene* (*factory)()) {
        if (!toMenu()) return nullptr;
        linkScreens();
        fennel2d::Director::getInstance()->replaceScene(factory());
        framesUntil([&] { return screen<L>() != nullptr; }, 10);
        L* layer = screen<L>();
        frames(31);  // slid in
        return layer;
    }
    AdventureWorldSelectScene* openWorlds() { return openDirectly<AdventureWorldSelectScene>(&AdventureWorldSelectScene::scene); }
    AdventureLevelScene* openGrid(int season) {
        GameConfig::setCurrentSeason(season);
        return openDirectly<AdventureLevelScene>(&AdventureLevelScene::scene);
    }

    fennel2d::EventDispatcher* events() const { return fennel2d::Director::getInstance()->getEventDispatcher(); }
    // A finger from one point to another in `steps` moves, lifted at the end.
    void drag(const fennel2d::Vec2& from, const fennel2d::Vec2& to, int steps = 4) {
        events()->dispatchTouchBegan(0, from);
        for (int i = 1; i <= steps; ++i) events()->dispatchTouchMoved(0, from + (to - from) * (float(i) / float(steps)));
        events()->dispatchTouchEnded(0, to);
    }
    void tapAt(const fennel2d::Vec2& at) {
        events()->dispatchTouchBegan(0, at);
        events()->dispatchTouchEnded(0, at);
    }
    // A swipe of 200 units to the left (next page) or the right (previous page).
    void swipe(bool toNext) {
        const fennel2d::Vec2 a(420, 600), b(220, 600);
        toNext ? drag(a, b) : drag(b, a);
    }

    static bool shows(fennel2d::Node* node, const std::string& frame) {
        auto* sprite = dynamic_cast<fennel2d::Sprite*>(node);
        fennel2d::SpriteFrame* wanted = fennel2d::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        return sprite && wanted && sprite->isFrameDisplayed(wanted);
    }
    // Children of `parent` showing `frame`.
    static std::vector<fennel2d::Node*> showing(fennel2d::Node* parent, const std::string& frame) {
        std::vector<fennel2d::Node*> found;
        for (fennel2d::Node* child : parent->getChildren()) {
            if (shows(child, frame)) found.push_back(child);
        }
        return found;
    }

    size_t buttonSounds() const {
        size_t n = 0;
        for (const std::string& call : m_audio->calls()) n += call.rfind("playEffect sounds/button.ogg", 0) == 0;
        return n;
    }

    int m_gamesOpened = 0;
};
