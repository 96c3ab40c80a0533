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
        auto* scene = fennel2d::Scene::create();
        scene->addChild(game, 1);
        fennel2d::Director::getInstance()->runWithScene(scene);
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
        BallArray* c = game->chain(name);
        ASSERT_NE(c, nullptr);
        for (Ball* b : c->items()) b->removeFromParentAndCleanup(true);
        c->clear();
        Path* track = game->path(name);
        for (const BallSpec& s : balls) {
            Ball* b = s.skill ? Ball::randomSkillBall(static_cast<BubbleSkills>(s.skill),
                                                      static_cast<BubbleTypes>(s.type), 0, 0)
                              : Ball::randomBall(static_cast<BubbleTypes>(s.type), 0, 0);
            b->setPathPosition(track->get(s.index)->position, s.index);
            game->ballBatchNode->addChild(b, 22);
            c->pushBack(b);
        }
    }

    std::vector<int> puzzleIndices(const std::string& name) const {
        std::vector<int> out;
        for (Ball* b : *game->chain(name)) out.push_back(b->pathPosition);
        return out;
    }

    PuzzleGameLayer* game = nullptr;
};
