#pragma once
// The puzzle season selection and level grid in the running application:
// the real Director and assets, a fresh writable folder, puzzle records and
// progress stored before the screen is built. The puzzle game itself is a
// stand-in that counts its openings.
#include <string>
#include <utility>
#include <vector>

#include "modes/adventure/selection/SelectionHarness.h"
#include "modes/puzzle/LevelScene.h"
#include "modes/puzzle/WorldSelectScene.h"
#include "services/Config.h"

class PuzzleSelectHarness : public SelectionHarness {
protected:
    static std::string recordsText(const std::vector<std::pair<int, int>>& levelStars) {
        std::string text = "[";
        for (const auto& [level, stars] : levelStars) {
            if (text.size() > 1) text += ",";
            text += "{\"id\":" + std::to_string(level) + ",\"score\":" + std::to_string(stars * 1000) +
                    ",\"stars\":" + std::to_string(stars) + "}";
        }
        return text + "]\n";
    }
    // Best stars by global puzzle level.
    void storePuzzleStars(const std::vector<std::pair<int, int>>& levelStars) {
        GameConfig::setPuzzleAchivement(recordsText(levelStars));
        AchivementManager::purgeAchivementManager();
    }
    void storePuzzleStarTotal(int total) {
        std::vector<std::pair<int, int>> stars;
        for (int level = 1; total > 0; ++level) {
            stars.push_back({level, std::min(total, 3)});
            total -= 3;
        }
        storePuzzleStars(stars);
    }
    static void setPuzzleMaxLevel(int season, int level) {
        fennel2d::UserDefault::getInstance()->setIntegerForKey(("max_puzzle_level_" + std::to_string(season)).c_str(), level);
    }

    void linkPuzzle() {
        SceneFactories& links = SceneFactories::get();
        links.puzzleWorlds = &WorldSelectScene::scene;
        links.puzzleGame = [this]() {
            ++m_gamesOpened;
            return fennel2d::Scene::create();
        };
    }

    template <typename L>
    L* openPuzzleScreen(fennel2d::Scene* (*factory)()) {
        if (!toMenu()) return nullptr;
        linkPuzzle();
        fennel2d::Director::getInstance()->replaceScene(factory());
        framesUntil([&] { return screen<L>() != nullptr; }, 10);
        L* layer = screen<L>();
        frames(31);  // slid in
        return layer;
    }
    WorldSelectScene* openSeasons() { return openPuzzleScreen<WorldSelectScene>(&WorldSelectScene::scene); }
    LevelScene* openPuzzleGrid(int season, GameModes mode = MODE_PUZZLE) {
        GameConfig::setCurrentSeason(season);
        GameConfig::setCurrentGameMode(mode);
        return openPuzzleScreen<LevelScene>(&LevelScene::scene);
    }
};
