#pragma once
// The Puzzle scene on the real Director with the generated assets, over a
// stand-in play layer whose flags the test sets and whose calls it reads. The
// stand-in carries the real HUD frame and reaches the scene through the real
// bridge, as the puzzle play layer does.
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/SceneSupport.h"
#include "base/Clock.h"
#include "input/EventDispatcher.h"
#include "input/Events.h"
#include "model/Level.h"
#include "modes/puzzle/PuzzlePlay.h"
#include "modes/puzzle/PuzzleScene.h"
#include "nodes/Scene.h"
#include "play/PuzzleSceneBridge.h"
#include "play/SagaFrameLayer.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

class PuzzleStandIn : public PuzzlePlay {
public:
    // Calls are written to a log that outlives the stand-in.
    PuzzleStandIn(Level* level, std::vector<std::string>* calls);

    fennel2d::Node* getLayer() override { return m_layer; }
    bool isLevelCleared() const override { return cleared; }
    bool isGameLost() const override { return lost; }
    bool getIsRollIn() const override { return rollIn; }
    void stopSagaRollDriver(const std::string& p) override { note("stopSagaRollDriver " + p); }
    void startSagaRollDriver(const std::string& p) override { note("startSagaRollDriver " + p); }
    void stopAllBallActions(const std::string& p) override { note("stopAllBallActions " + p); }
    void removeGamePlayTiming() override { note("removeGamePlayTiming"); }
    void registerGamePlayTiming() override { note("registerGamePlayTiming"); }
    void removeSomeScheDuleSelector() override { note("removeSomeScheDuleSelector"); }
    void rotateShooter(float x, float y) override;
    bool isClickShooterBottom(int x, int y) override;
    void swapBall() override { note("swapBall"); }
    void clickOtherShooter(int x, int y) override;
    void shoot(float x, float y) override;
    // Reports the end of the rest bonus after `restDelay` seconds, like the play layer.
    void showRestScore() override;
    void saveStatisticsData() override { note("saveStatisticsData"); }
    int getScore() const override { return score; }
    int getStars() const override { return stars; }
    std::map<int, bool> getCollectStarMap() const override { return starMap; }
    void attachToBridge(PuzzleSceneBridge* bridge) override;
    SagaFrameLayer* getFrame() const { return m_frame; }

    bool cleared = false;
    bool lost = false;
    bool rollIn = false;
    int score = 0;
    int stars = 0;
    std::map<int, bool> starMap;
    float restDelay = 0.3f;
    // A tap on another place moves the shooter there.
    bool moveShooterOnClick = false;
    // The shooter base, in whole design units.
    fennel2d::Rect shooterBottom{280, 100, 80, 80};

private:
    void note(const std::string& call) { m_calls->push_back(call); }
    std::vector<std::string>* m_calls;
    fennel2d::Layer* m_layer = nullptr;
    SagaFrameLayer* m_frame = nullptr;
};

class PuzzleSceneHarness : public scene_support::ModeSceneHarness<PuzzleScene> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The menu, then a fresh Puzzle scene for `levelNumber`, entered.
    PuzzleScene* openScene(int levelNumber);
    // The newest stand-in (the one of the newest scene).
    PuzzleStandIn* play() const { return m_plays.empty() ? nullptr : m_plays.back(); }

    // Makes the stand-in win and runs until the cleared dialog's results are in.
    void clearAndWait();
    // Back to the menu between the cases of one test.
    void leave();

    std::vector<PuzzleStandIn*> m_plays;
};
