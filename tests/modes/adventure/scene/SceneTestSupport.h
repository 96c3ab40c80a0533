#pragma once
// The Adventure scene on the real Director with the generated assets, over a
// stand-in play layer whose flags the test sets and whose calls it reads. The
// stand-in carries the real HUD frame and reaches the scene through the real
// bridge, as the marble layer does.
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "input/EventDispatcher.h"
#include "input/Events.h"
#include "model/Level.h"
#include "modes/adventure/AdventurePlay.h"
#include "modes/adventure/AdventureScene.h"
#include "nodes/Scene.h"
#include "play/AdventureFrameLayer.h"
#include "play/AdventureSceneBridge.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"
#include "support/SceneSupport.h"

class StandInPlay : public AdventurePlay {
public:
    // Calls are written to a log that outlives the stand-in.
    StandInPlay(Level* level, std::vector<std::string>* calls);
    ~StandInPlay() override;

    fennel2d::Node* getLayer() override { return m_layer; }
    bool isLevelCleared() const override { return cleared; }
    bool isGameLost() const override { return lost; }
    bool getIsRollIn() const override { return rollIn; }
    void stopSagaRollDriver(const std::string& p) override { note("stopSagaRollDriver " + p); }
    void startSagaRollDriver(const std::string& p) override { note("startSagaRollDriver " + p); }
    void stopAllBallActions(const std::string& p) override { note("stopAllBallActions " + p); }
    void removeGamePlayTiming() override { note("removeGamePlayTiming"); }
    void registerGamePlayTiming() override { note("registerGamePlayTiming"); }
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
    void attachToBridge(AdventureSceneBridge* bridge) override;
    AdventureFrameLayer* getFrame() const { return m_frame; }

    bool cleared = false;
    bool lost = false;
    bool rollIn = false;
    int score = 0;
    int stars = 0;
    std::map<int, bool> starMap;
    float restDelay = 0.3f;
    // The shooter base, in whole design units.
    fennel2d::Rect shooterBottom{280, 100, 80, 80};

private:
    void note(const std::string& call) { m_calls->push_back(call); }
    std::vector<std::string>* m_calls;
    fennel2d::Layer* m_layer = nullptr;
    AdventureFrameLayer* m_frame = nullptr;
};

class AdventureSceneHarness : public scene_support::ModeSceneHarness<AdventureScene> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The menu, then a fresh Adventure scene for `levelNumber`, entered.
    AdventureScene* openScene(int levelNumber);
    // The newest stand-in (the one of the newest scene).
    StandInPlay* play() const { return m_plays.empty() ? nullptr : m_plays.back(); }

    // Makes the stand-in win and runs until the cleared dialog's results are in.
    void clearAndWait();

    std::vector<StandInPlay*> m_plays;
};
