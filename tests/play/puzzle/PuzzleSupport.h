#pragma once
// A Puzzle play layer on a fixture or generated level, run by the real
// Director frame by frame (the play test set-up: design size, fixtures
// before the generated assets, sheets loaded, private writable folder,
// fixed clock and seed).
#include "../PlaySupport.h"

#include "play/PuzzleGameLayer.h"
#include "play/PuzzleSceneBridge.h"
#include "play/SagaFrameLayer.h"

class PuzzlePlayTest : public PlayTest {
protected:
    void SetUp() override {
        PuzzleSceneBridge::purge();
        PlayTest::SetUp();
    }
    void TearDown() override {
        PlayTest::TearDown();
        PuzzleSceneBridge::purge();
    }

    PuzzleGameLayer* startPuzzle(int levelNumber) {
        if (m_level) {  // a second game in one test: the first one goes
            fennel2d::Director::destroyInstance();
            m_level->release();
            m_level = nullptr;
        }
        m_level = LevelFactory::createLevel(MODE_PUZZLE, levelNumber);
        m_level->retain();
        game = PuzzleGameLayer::create(m_level);
        fennel2d::Director::getInstance()->runWithScene(scene_support::sceneWith(game));
        return game;
    }

    // Every callback stopped: the test calls them itself.
    PuzzleGameLayer* startPuzzleStill(int levelNumber) {
        startPuzzle(levelNumber);
        frames(1);
        game->unscheduleAllCallbacks();
        return game;
    }

    void runFor(float seconds) { fennel2d::Director::getInstance()->runFor(seconds); }

    void setPuzzleChain(const std::string& name, const std::vector<BallSpec>& balls) {
        scene_support::setChain(game, name, balls, 22);
    }

    std::vector<int> puzzleIndices(const std::string& name) const { return scene_support::chainIndices(game, name); }

    PuzzleGameLayer* game = nullptr;
};
