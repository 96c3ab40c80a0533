#pragma once
// The Arcade scene on the real Director with the generated assets, over a
// stand-in play layer whose flags the test sets and whose calls it reads. The
// stand-in saves through the real saved-run manager and reports the end of
// its rest bonus to the scene, as the marble layer does through the bridge.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "support/SceneSupport.h"
#include "input/EventDispatcher.h"
#include "input/Events.h"
#include "model/Level.h"
#include "modes/arcade/ArcadePlay.h"
#include "modes/arcade/ArcadeScene.h"
#include "nodes/Scene.h"
#include "ui/MenuItemSprite.h"

class StandInArcadePlay : public ArcadePlay {
public:
    // Calls are written to a log that outlives the stand-in.
    StandInArcadePlay(Level* level, std::vector<std::string>* calls);

    fennel2d::Node* getLayer() override { return m_layer; }
    bool isLevelCleared() const override { return cleared; }
    bool isGameLost() const override { return lost; }
    bool isLifeLost() const override { return lifeLost; }
    void setLifeLost(bool v) override { lifeLost = v; }
    bool getIsRollIn() const override { return rollIn; }
    bool getIsExitClosed() const override { return exitClosed; }
    bool isFastMode() const override { return fastMode; }
    int getSpeedOne() const override { return speedOne; }
    int getSpeedTwo() const override { return speedTwo; }
    void stopSagaRollDriver(const std::string& p) override { note("stopSagaRollDriver " + p); }
    void startSagaRollDriver(const std::string& p) override { note("startSagaRollDriver " + p); }
    void stopAllBallActions(const std::string& p) override { note("stopAllBallActions " + p); }
    void runRollDriver(const std::string& p, float interval) override;
    void rotateShooter(float x, float y) override;
    bool isClickShooterBottom(int x, int y) override;
    void swapBall() override { note("swapBall"); }
    void shoot(float x, float y) override;
    // Reports the end of the rest bonus after `restDelay` seconds.
    void showRestScore() override;
    void saveStatisticsData() override { note("saveStatisticsData"); }
    unsigned int getAllScore() const override { return allScore; }
    // Saves empty chains through the saved-run manager.
    void save() override;
    void attachToBridge(ArcadeScene* s) override;
    void detachFromBridge(ArcadeScene* s) override;
    void updateLevelName(const std::string& text) override { note("updateLevelName " + text); }
    void updateFrameScore(int total) override { note("updateFrameScore " + std::to_string(total)); }

    bool cleared = false;
    bool lost = false;
    bool lifeLost = false;
    bool rollIn = false;
    bool exitClosed = false;
    bool fastMode = false;
    int speedOne = 25;
    int speedTwo = 40;
    unsigned int allScore = 0;
    float restDelay = 0.3f;
    // The shooter base, in whole design units.
    fennel2d::Rect shooterBottom{280, 100, 80, 80};
    // The saved run was read when the layer was made.
    bool restored = false;

private:
    void note(const std::string& call) { m_calls->push_back(call); }
    std::vector<std::string>* m_calls;
    fennel2d::Layer* m_layer = nullptr;
    ArcadeScene* m_scene = nullptr;
};

class ArcadeSceneHarness : public scene_support::ModeSceneHarness<ArcadeScene> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The menu, then a fresh Arcade scene for `levelNumber`, entered.
    ArcadeScene* openScene(int levelNumber);
    // The newest stand-in (the one of the newest scene).
    StandInArcadePlay* play() const { return m_plays.empty() ? nullptr : m_plays.back(); }

    // Runs until a new Arcade scene stands in place of `old`.
    ArcadeScene* waitForNewScene(ArcadeScene* old, int limit = 400);

    std::vector<StandInArcadePlay*> m_plays;
};
