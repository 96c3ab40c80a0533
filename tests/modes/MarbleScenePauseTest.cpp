// The marble mode scenes over the real play layer: the pause holds every
// clock of play, and a level that cannot be played still lets the player
// leave through the pause dialog.
#include <functional>
#include <string>
#include <vector>

#include "support/SceneSupport.h"
#include "app/MenuScene.h"
#include "modes/adventure/AdventureScene.h"
#include "modes/arcade/ArcadeScene.h"
#include "modes/puzzle/PuzzleScene.h"
#include "platform/FileUtils.h"
#include "play/AdventureSceneBridge.h"
#include "play/ArcadeSceneBridge.h"
#include "play/MarblePlayCore.h"
#include "play/PuzzleSceneBridge.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "ui/Menu.h"

using namespace fennel2d;

namespace {

struct Mode {
    const char* name;
    std::function<void(int)> store;  // makes the level the one the scene opens
    std::function<Scene*()> makeScene;
    std::function<Layer*(Scene*)> pauseLayer;  // null while the scene is not running
};

template <typename S>
Layer* pauseOf(Scene* scene) {
    if (!scene) return nullptr;
    for (Node* child : scene->getChildren()) {
        if (S* layer = dynamic_cast<S*>(child)) return layer->getPauseLayer();
    }
    return nullptr;
}

const Mode ADVENTURE{"adventure", [](int n) { GameConfig::setAdventureCurrentLevel(n); },
                     [] { return AdventureScene::scene(); }, pauseOf<AdventureScene>};
const Mode ARCADE{"arcade", [](int n) { GameConfig::setArcadeCurrentLevel(n); }, [] { return ArcadeScene::scene(); },
                  pauseOf<ArcadeScene>};
const Mode PUZZLE{"puzzle", [](int n) { Config::setCurrentLevel(n); }, [] { return PuzzleScene::scene(); },
                  pauseOf<PuzzleScene>};

class MarbleScenes : public MenuHarness {
protected:
    void TearDown() override {
        MenuHarness::TearDown();
        if (!m_searchPaths.empty()) FileUtils::getInstance()->setSearchPaths(m_searchPaths);
        AdventureSceneBridge::purge();
        ArcadeSceneBridge::purge();
        PuzzleSceneBridge::purge();
    }
    // The menu, then the play fixtures' levels before the generated ones.
    bool toMenuWithFixtureLevels() {
        if (!toMenu()) return false;
        m_searchPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({std::string(VEXO_FIXTURES) + "/play", VEXO_ASSETS});
        return true;
    }
    Layer* open(const Mode& mode, int level) {
        mode.store(level);
        Director::getInstance()->replaceScene(mode.makeScene());
        frames(2);
        return mode.pauseLayer(running());
    }
    static MarblePlayCore* marbles(Scene* scene) {
        for (Node* child : scene ? scene->getChildren() : std::vector<Node*>{}) {
            for (Node* inner : child->getChildren()) {
                if (auto* core = dynamic_cast<MarblePlayCore*>(inner)) return core;
            }
        }
        return nullptr;
    }
    static Node* item(Layer* layer, const std::string& name) { return scene_support::menuItem(layer, name); }
    static std::vector<int> indices(MarblePlayCore* core) {
        std::vector<int> out;
        for (Ball* b : *core->chain("path1")) out.push_back(b->pathPosition);
        return out;
    }
    std::vector<std::string> m_searchPaths;
};

TEST_F(MarbleScenes, AnUnplayableLevelOpensThePauseDialogAndHomeLeaves) {
    struct Case {
        const char* name;
        const Mode& mode;
        int level;
    } cases[] = {
        {"adventure, track file gone", ADVENTURE, 907},
        {"adventure, damaged level file", ADVENTURE, 908},
        {"arcade, track file gone", ARCADE, 907},
        {"puzzle, track file gone", PUZZLE, 907},
    };
    m_missingExpected = true;  // the gone track file is logged
    ASSERT_TRUE(toMenuWithFixtureLevels());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.clear();
        Layer* pause = open(c.mode, c.level);
        ASSERT_NE(pause, nullptr);
        frames(120);
        EXPECT_TRUE(m_log.containsSubstring("cannot be played"));
        EXPECT_FALSE(pause->isVisible());

        backKey();
        frames(20);
        EXPECT_TRUE(pause->isVisible());
        EXPECT_FLOAT_EQ(pause->getPositionY(), 0.0f);
        Node* home = item(pause, "Home");
        ASSERT_NE(home, nullptr);
        tap(home);
        EXPECT_LT(framesUntil([&] { return screen<MenuScene>() != nullptr; }, 300), 300);
    }
}

// Leaving an arcade level that cannot be played keeps no run to continue:
// the saved text is empty afterwards, also when a run was saved before.
TEST_F(MarbleScenes, AnUnplayableArcadeLevelIsNotKeptAsTheRunToContinue) {
    struct Case {
        const char* name;
        int level;
        const char* button;
        bool savedBefore;
    } cases[] = {
        {"track file gone, home", 907, "Home", false},
        {"track file gone, rank", 907, "Rank", false},
        {"level file gone, home", 950, "Home", false},
        {"track file gone, home, a run saved before", 907, "Home", true},
        {"level file gone, rank, a run saved before", 950, "Rank", true},
    };
    m_missingExpected = true;
    ASSERT_TRUE(toMenuWithFixtureLevels());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameConfig::setArcadeSession(c.savedBefore ? "{\"level_id\":3}\n" : "");
        Layer* pause = open(ARCADE, c.level);
        ASSERT_NE(pause, nullptr);
        frames(60);
        backKey();
        frames(20);
        ASSERT_TRUE(pause->isVisible());
        Node* button = item(pause, c.button);
        ASSERT_NE(button, nullptr);
        tap(button);
        EXPECT_EQ(GameConfig::getArcadeSession(), "");
        EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), c.level);
        frames(120);
    }
    GameConfig::setArcadeSession("");
}

// A skill started just before the pause waits, with the chain, for the resume;
// then the rest of its six seconds runs.
TEST_F(MarbleScenes, PauseHoldsTheSkillsAndTheirTimers) {
    enum Skill { STOP, SLOW, BACK };
    struct Case {
        const char* name;
        const Mode& mode;
        Skill skill;
    } cases[] = {
        {"adventure stop", ADVENTURE, STOP}, {"arcade stop", ARCADE, STOP}, {"puzzle stop", PUZZLE, STOP},
        {"adventure slow", ADVENTURE, SLOW}, {"adventure back", ADVENTURE, BACK},
    };
    ASSERT_TRUE(toMenuWithFixtureLevels());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(c.mode, 901), nullptr);
        MarblePlayCore* core = marbles(running());
        ASSERT_NE(core, nullptr);
        framesUntil([&] { return !core->getIsRollIn(); }, 300);
        ASSERT_FALSE(core->getIsRollIn());
        frames(30);
        if (c.skill == STOP) core->stopSkill("path1");
        if (c.skill == SLOW) core->slowSkill("path1");
        if (c.skill == BACK) {
            core->m_isBackSkill = true;
            core->backSkill("path1");
        }
        backKey();
        const std::vector<int> held = indices(core);
        ASSERT_FALSE(held.empty());
        frames(600);  // ten seconds
        EXPECT_EQ(indices(core), held);
        EXPECT_EQ(core->m_isStopSkill, c.skill == STOP);
        EXPECT_EQ(core->m_isSlowSkill, c.skill == SLOW);
        EXPECT_EQ(core->m_isBackSkill, c.skill == BACK);

        backKey();
        frames(120);
        ASSERT_FALSE(indices(core).empty());
        const int head = held.back();
        const int moved = indices(core).back() - head;
        if (c.skill == STOP) {
            EXPECT_EQ(moved, 0);
            frames(220);
            EXPECT_TRUE(core->m_isStopSkill);
            // Six seconds of play after the skill.
            EXPECT_LT(framesUntil([&] { return !core->m_isStopSkill; }, 80), 80);
            frames(60);
            EXPECT_GT(indices(core).back(), head);
        } else if (c.skill == SLOW) {
            // 40 ms a point, doubled: two seconds are 25 points, not 50.
            EXPECT_NEAR(moved, 25, 3);
            EXPECT_TRUE(core->m_isSlowSkill);
            EXPECT_LT(framesUntil([&] { return !core->m_isSlowSkill; }, 300), 300);
        } else {
            EXPECT_LT(moved, 0);
        }
    }
}

} // namespace
