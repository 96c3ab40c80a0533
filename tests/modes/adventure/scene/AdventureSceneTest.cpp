// The Adventure scene: pause and resume, touches, the poll, the cleared and
// failed dialogs with their records, and the ways out of the scene.
#include <set>

#include "SceneTestSupport.h"
#include "app/LoadingScene.h"
#include "app/MenuScene.h"
#include "labels/Label.h"
#include "nodes/Scene.h"
#include "platform/UserDefault.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/PlatformUtils.h"
#include "services/Record.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "support/ResultFigures.h"

using namespace fennel2d;

namespace {
const char* const BUTTON = "playEffect sounds/button.ogg";

bool shows(MenuItemSprite* item, const char* frameName) {
    Sprite* normal = item ? dynamic_cast<Sprite*>(item->getNormalImage()) : nullptr;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return normal && frame && normal->isFrameDisplayed(frame);
}
} // namespace

TEST_F(AdventureSceneHarness, BuildsItsLayersInOrderAndNamesTheLevelWithinItsSeason) {
    AdventureScene* scene = openScene(101);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_PLAYING);
    EXPECT_EQ(GameConfig::getGameMode(), MODE_ADVENTURE);
    EXPECT_EQ(scene->getLevel()->getId(), 101);
    // Named within its season on the HUD, through the bridge.
    EXPECT_EQ(play()->getFrame()->getLevelNameLabel()->getString(), "Level 1");
    EXPECT_EQ(AdventureSceneBridge::sharedInstance()->getScene(), scene);
    EXPECT_EQ(countCalls("attachToBridge"), 1u);
    EXPECT_EQ(GameConfig::getPlayLevelTimes(), 1);
    EXPECT_TRUE(m_log.contains("[AdventureScene] level label:Level 2-1"));

    EXPECT_EQ(play()->getLayer()->getParent(), scene);
    EXPECT_EQ(play()->getLayer()->getLocalZOrder(), 1);
    EXPECT_EQ(scene->getChildByName("PauseMenu")->getLocalZOrder(), 8);
    // Dialogs over the masks, in the order they stack.
    const std::vector<Node*> dialogs = {scene->getMaskLayer(), scene->getRateMaskLayer(), scene->getPauseLayer(),
                                        scene->getClearedLayer(), scene->getFailedLayer(), scene->getRateMeLayer()};
    const std::vector<Node*>& children = scene->getChildren();
    size_t last = 0;
    for (size_t i = 0; i < dialogs.size(); ++i) {
        EXPECT_FALSE(dialogs[i]->isVisible()) << i;
        EXPECT_EQ(dialogs[i]->getLocalZOrder(), i < 2 ? 11 : 12) << i;
        size_t at = size_t(std::find(children.begin(), children.end(), dialogs[i]) - children.begin());
        if (i > 0) {
            EXPECT_GT(at, last) << i;
        }
        last = at;
    }
    EXPECT_EQ(scene->getPauseLayer()->getPosition(), Vec2(0, float(-Layout::HALF_HEIGHT)));
    EXPECT_FLOAT_EQ(scene->getClearedLayer()->getScale(), 0.2f);
    EXPECT_FLOAT_EQ(scene->getFailedLayer()->getScale(), 0.2f);
    EXPECT_TRUE(m_log.contains("AdventureScene: transition did finish"));
}

// The pause dialog shows the best score only for a level cleared before.
TEST_F(AdventureSceneHarness, PauseDialogShowsTheBestScoreOnlyOnceTheLevelHasOne) {
    AchivementManager::sharedAchivementManager()->save(MODE_ADVENTURE, 5, Record::make(2, 4321));
    float clearedLabelY = 0;
    for (int id : {5, 6}) {
        AdventureScene* scene = openScene(id);
        ASSERT_NE(scene, nullptr);
        Layer* pause = scene->getPauseLayer();
        Label* levelLabel = dynamic_cast<Label*>(pause->getChildByName("LevelLabel"));
        Label* caption = dynamic_cast<Label*>(pause->getChildByName("BestCaption"));
        Label* value = dynamic_cast<Label*>(pause->getChildByName("BestValue"));
        ASSERT_TRUE(levelLabel && caption && value);
        EXPECT_EQ(levelLabel->getString().substr(levelLabel->getString().size() - 3), id == 5 ? "1-5" : "1-6");
        if (id == 5) {
            EXPECT_TRUE(caption->isVisible());
            EXPECT_EQ(value->getString(), "4321");
        } else {
            EXPECT_FALSE(caption->isVisible());
            EXPECT_EQ(value->getString(), "");
        }
        if (id == 5) clearedLabelY = levelLabel->getPositionY();
        else EXPECT_FLOAT_EQ(levelLabel->getPositionY(), clearedLabelY - 23);
    }
}

TEST_F(AdventureSceneHarness, PauseAndResumeByButtonAndByKeys) {
    AdventureScene* scene = openScene(3);
    ASSERT_NE(scene, nullptr);

    // During the roll-in a pause only sounds.
    play()->rollIn = true;
    m_audio->clearCalls();
    pauseByButton();
    EXPECT_EQ(countAudio(BUTTON), 1u);
    EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_PLAYING);
    EXPECT_FALSE(scene->getPauseLayer()->isVisible());
    play()->rollIn = false;

    struct Way {
        const char* name;
        bool button;
        KeyCode key;
    };
    const Way ways[] = {{"button", true, KeyCode::KEY_BACK}, {"back", false, KeyCode::KEY_BACK},
                        {"menu", false, KeyCode::KEY_MENU}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        m_audio->clearCalls();
        m_calls.clear();
        if (way.button) {
            pauseByButton();
        } else {
            key(way.key);
            frames(14);
        }
        EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_PAUSED);
        EXPECT_EQ(countAudio(BUTTON), 2u);
        EXPECT_EQ(m_calls, (std::vector<std::string>{"stopSagaRollDriver path1", "stopAllBallActions path1",
                                                     "stopSagaRollDriver path2", "stopAllBallActions path2",
                                                     "removeGamePlayTiming"}));
        EXPECT_TRUE(scene->getMaskLayer()->isVisible());
        EXPECT_TRUE(scene->getPauseLayer()->isVisible());
        EXPECT_EQ(scene->getPauseLayer()->getPosition(), Vec2(0, 0));

        // Touches on the play do nothing while paused.
        m_calls.clear();
        tapAt(Vec2(100, 600));
        EXPECT_TRUE(m_calls.empty());

        m_audio->clearCalls();
        if (way.button) tapItem(scene->getPauseLayer(), "Resume");
        else key(way.key);
        EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_PLAYING);
        EXPECT_EQ(countAudio(BUTTON), 1u);
        EXPECT_EQ(m_calls, (std::vector<std::string>{"startSagaRollDriver path1", "startSagaRollDriver path2",
                                                     "registerGamePlayTiming"}));
        EXPECT_FALSE(scene->getMaskLayer()->isVisible());
        frames(6);
        EXPECT_TRUE(scene->getPauseLayer()->isVisible());
        EXPECT_LT(scene->getPauseLayer()->getPositionY(), 0.f);
        // While it slides away its buttons are refused; Select level says so.
        m_log.clear();
        tapItem(scene->getPauseLayer(), "SelectLevel");
        EXPECT_TRUE(m_log.contains("run here"));
        frames(8);
        EXPECT_FALSE(scene->getPauseLayer()->isVisible());
        EXPECT_EQ(scene->getPauseLayer()->getPosition(), Vec2(0, float(-Layout::HALF_HEIGHT)));
    }
    EXPECT_EQ(current(), scene);
    // Any other key is ignored.
    m_audio->clearCalls();
    key(KeyCode::KEY_SPACE);
    EXPECT_EQ(countAudio(BUTTON), 0u);
    EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_PLAYING);
}

TEST_F(AdventureSceneHarness, TouchesBecomePlayLayerCalls) {
    AdventureScene* scene = openScene(3);
    ASSERT_NE(scene, nullptr);
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();

    m_calls.clear();
    // A lift on the shooter base swaps and does not shoot.
    events->dispatchTouchBegan(0, Vec2(300.7f, 120.2f));
    events->dispatchTouchMoved(0, Vec2(310.7f, 130.9f));
    events->dispatchTouchEnded(0, Vec2(310.7f, 130.9f));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"rotateShooter 310 130", "swapBall", "clickOtherShooter 310 130"}));

    m_calls.clear();
    tapAt(Vec2(200.5f, 700.5f));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"clickOtherShooter 200 700", "shoot 200 700"}));

    // The pause button takes its own touch.
    m_calls.clear();
    Node* menu = scene->getChildByName("PauseMenu");
    tap(menu->getChildByName("Pause"));
    EXPECT_EQ(std::count(m_calls.begin(), m_calls.end(), "shoot"), 0);
    EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_PAUSED);
}

// The poll sees the end once; the result states are final.
TEST_F(AdventureSceneHarness, PollShowsTheClearedDialogOnceAndItsStateIsFinal) {
    AdventureScene* scene = openScene(3);
    ASSERT_NE(scene, nullptr);
    frames(30);
    EXPECT_EQ(countCalls("showRestScore"), 0u);
    play()->cleared = true;
    play()->lost = true;  // the win is looked at first
    EXPECT_LE(framesUntil([&] { return countCalls("showRestScore") > 0; }, 30), 13);
    EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_CLEARED);
    EXPECT_FALSE(scene->getClearedLayer()->isVisible());
    framesUntil([&] { return scene->getClearedLayer()->isVisible(); }, 60);
    EXPECT_TRUE(scene->getMaskLayer()->isVisible());
    EXPECT_EQ(countAudio("playEffect sounds/win.ogg"), 1u);
    frames(120);
    EXPECT_EQ(countCalls("showRestScore"), 1u);
    EXPECT_FALSE(scene->getFailedLayer()->isVisible());
    EXPECT_FLOAT_EQ(scene->getClearedLayer()->getScale(), 1.0f);

    // Pause, keys and a second report change nothing.
    m_audio->clearCalls();
    key(KeyCode::KEY_BACK);
    key(KeyCode::KEY_MENU);
    tap(scene->getChildByName("PauseMenu")->getChildByName("Pause"));
    scene->levelCleared();
    EXPECT_EQ(countAudio(BUTTON), 3u);
    EXPECT_EQ(countAudio("playEffect sounds/win.ogg"), 0u);
    EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_CLEARED);
    EXPECT_FALSE(scene->getPauseLayer()->isVisible());
    m_calls.clear();
    tapAt(Vec2(200, 700));
    EXPECT_TRUE(m_calls.empty());
}

// A win seen during a pause: the cleared dialog comes over the pause dialog,
// whose Resume no longer brings the play back.
TEST_F(AdventureSceneHarness, AClearDuringAPauseIsFinalToo) {
    AdventureScene* scene = openScene(3);
    ASSERT_NE(scene, nullptr);
    pauseByButton();
    clearAndWait();
    EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_CLEARED);
    EXPECT_TRUE(scene->getPauseLayer()->isVisible());
    m_calls.clear();
    tapItem(scene->getPauseLayer(), "Resume");
    EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_CLEARED);
    EXPECT_EQ(countCalls("startSagaRollDriver path1"), 0u);
    EXPECT_TRUE(scene->getMaskLayer()->isVisible());
}

struct ClearCase {
    const char* name;
    int level;
    int normalTimeSeconds;  // of the generated level file
    int pausedAfter;        // seconds played before a pause, -1 none
    int playedSeconds;      // since the start or the resume
    int score;
    unsigned bestBefore;
    const char* reward;
    int total;
    const char* history;
    bool newBest;
};

TEST_F(AdventureSceneHarness, ClearedResultsRecordsAndUnlocks) {
    const ClearCase cases[] = {
        // 30 s of a 90 s level: 60 s saved, 50 points each.
        {"time bonus", 1, 90, -1, 30, 4000, 0, "3000", 7000, "7000", true},
        {"no bonus at the normal time", 1, 90, -1, 95, 4000, 0, "0", 4000, "4000", true},
        // 40 s before a pause do not count: only the 20 s since the resume.
        {"timed from the resume", 1, 90, 40, 20, 1000, 0, "3500", 4500, "4500", true},
        {"equal to the best", 1, 90, -1, 90, 5000, 5000, "0", 5000, "5000", false},
        {"below the best", 1, 90, -1, 90, 2000, 5000, "0", 2000, "5000", false},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefault::getInstance()->setStringForKey("achivement_adventure", "");
        AchivementManager::purgeAchivementManager();
        if (c.bestBefore) AchivementManager::sharedAchivementManager()->save(MODE_ADVENTURE, c.level, Record::make(1, c.bestBefore));
        AdventureScene* scene = openScene(c.level);
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->getLevel()->getNormalTime(), c.normalTimeSeconds);
        if (c.pausedAfter >= 0) {
            passSeconds(c.pausedAfter);
            pauseByButton();
            passSeconds(100);
            tapItem(scene->getPauseLayer(), "Resume");
        }
        passSeconds(c.playedSeconds);
        play()->score = c.score;
        clearAndWait();
        frames(40);
        EXPECT_EQ(scene->getPlaySeconds(), c.playedSeconds);
        EXPECT_EQ(scene->getRewardLabel()->getString(), c.reward);
        EXPECT_EQ(scene->getFinalScoreLabel()->getString(), std::to_string(c.total));
        // The HUD shows the total at once.
        EXPECT_EQ(play()->getFrame()->getLbScore()->getString(), std::to_string(c.total));
        EXPECT_EQ(scene->getHistoryScoreLabel()->getString(), c.history);
        EXPECT_EQ(scene->isNewHighScore(), c.newBest);
        EXPECT_EQ(scene->getClearedLayer()->getChildByTag(AdventureScene::TAG_NEW_HIGHSCORE)->isVisible(), c.newBest);
        UserDefault::destroyInstance();
        AchivementManager::purgeAchivementManager();
        EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(MODE_ADVENTURE, c.level),
                  std::max(c.bestBefore, unsigned(c.total)));
        EXPECT_EQ(GameConfig::getAdventureCurrentLevel(), c.level);
        EXPECT_TRUE(GameConfig::isUnlockAdventureLevel(c.level + 1));
        Director::getInstance()->replaceScene(MenuScene::scene());
        frames(2);
    }
}

// Where the level lies in its season decides Next and what opens.
TEST_F(AdventureSceneHarness, SeasonEndsAndTheLastLevel) {
    struct Case {
        int level;
        bool nextOnCleared;
        bool rateMe;
    };
    const Case cases[] = {{10, true, true}, {31, true, true}, {99, true, false}, {100, false, false}, {300, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        m_hostCalls.clear();
        AdventureScene* scene = openScene(c.level);
        ASSERT_NE(scene, nullptr);
        // Enough plays for the pacing to show an advert every time.
        for (int i = 0; i < 3; ++i) GamePlatform::sharedInstance()->addPlayTimes(MODE_ADVENTURE);
        EXPECT_EQ(item(scene->getClearedLayer(), "NextLevel") != nullptr, c.nextOnCleared);
        play()->score = 100;
        clearAndWait();
        EXPECT_EQ(scene->getRateMeLayer()->isVisible(), c.rateMe);
        EXPECT_EQ(scene->getRateMaskLayer()->isVisible(), c.rateMe);
        EXPECT_EQ(countHost("showSpotAd"), c.rateMe ? 0u : 1u);
        if (c.level == 100) {
            // Season 2's first level is open anyway; the season opens by stars.
            EXPECT_EQ(GameConfig::getAdventureSeasonMaxLevel(2), 1);
            EXPECT_EQ(GameConfig::getAdventureMaxSeason(), 1);
        }
        if (c.level == 300) {
            EXPECT_EQ(GameConfig::getAdventureSeasonMaxLevel(3), 1);
        }
        if (c.rateMe) {
            tapItem(scene->getRateMeLayer(), c.level == 10 ? "RateMe" : "NoThanks");
            EXPECT_FALSE(scene->getRateMeLayer()->isVisible());
            EXPECT_FALSE(scene->getRateMaskLayer()->isVisible());
            EXPECT_TRUE(scene->getClearedLayer()->isVisible());
            EXPECT_EQ(countHost("rateMe"), c.level == 10 ? 1u : 0u);
        }
        Director::getInstance()->replaceScene(MenuScene::scene());
        frames(2);
    }
}

// Stars collected on the map fly into their slots; a landed star bursts
// when the next one goes to the very next slot, and the third always does.
TEST_F(AdventureSceneHarness, StarRevealBurstsAndTheNewBestMarker) {
    struct Case {
        const char* name;
        std::map<int, bool> collected;
        std::vector<int> landed;  // slots, in order
        std::vector<int> burst;   // slots whose star burst
    };
    const Case cases[] = {
        {"all three", {{1, true}, {2, true}, {3, true}}, {1, 2, 3}, {1, 2, 3}},
        {"first and third", {{1, true}, {2, false}, {3, true}}, {1, 3}, {3}},
        {"only the second", {{1, false}, {2, true}, {3, false}}, {2}, {}},
        {"none", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdventureScene* scene = openScene(7);
        ASSERT_NE(scene, nullptr);
        play()->starMap = c.collected;
        play()->stars = int(c.landed.size());
        play()->score = 900;
        clearAndWait();
        Layer* cleared = scene->getClearedLayer();
        auto slotOf = [&](const Vec2& at) {
            for (int k = 1; k <= 3; ++k) {
                if (cleared->getChildByTag(AdventureScene::TAG_STAR_SLOT + k)->getPosition().distance(at) < 1) return k;
            }
            return 0;
        };
        std::set<Node*> seen;
        std::vector<int> bursts;
        Node* marker = cleared->getChildByTag(AdventureScene::TAG_NEW_HIGHSCORE);
        bool markerBurst = false;
        for (int f = 0; f < 60 * 4; ++f) {
            std::set<Node*> now;
            for (Node* child : cleared->getChildren()) {
                if (child->getName() != "StarBurst") continue;
                now.insert(child);
                if (!seen.count(child)) {
                    if (child->getPosition().distance(marker->getPosition()) < 1) markerBurst = true;
                    else bursts.push_back(slotOf(child->getPosition()));
                }
            }
            seen = now;
            frames(1);
        }
        std::vector<int> landed;
        for (Node* child : cleared->getChildren()) {
            if (child->getName() == "RevealedStar") {
                landed.push_back(slotOf(child->getPosition()));
                EXPECT_FLOAT_EQ(child->getScale(), 1.0f);
            }
        }
        EXPECT_EQ(landed, c.landed);
        EXPECT_EQ(bursts, c.burst);
        // A first clear is a new best: the marker drops in after the stars.
        EXPECT_TRUE(marker->isVisible());
        EXPECT_FLOAT_EQ(marker->getScale(), 1.0f);
        EXPECT_TRUE(markerBurst);
        UserDefault::destroyInstance();
        AchivementManager::purgeAchivementManager();
        EXPECT_EQ(AchivementManager::sharedAchivementManager()->getStar(MODE_ADVENTURE, 7), int(c.landed.size()));
        UserDefault::getInstance()->setStringForKey("achivement_adventure", "");
        AchivementManager::purgeAchivementManager();
        Director::getInstance()->replaceScene(MenuScene::scene());
        frames(2);
    }
}

TEST_F(AdventureSceneHarness, FailedDialogAfterASecondStoresNothing) {
    GameConfig::setAdventureSeasonMaxLevel(8);  // levels 1 to 8 open
    for (int id : {8, 4}) {
        SCOPED_TRACE(id);
        m_hostCalls.clear();
        AdventureScene* scene = openScene(id);
        ASSERT_NE(scene, nullptr);
        for (int i = 0; i < 3; ++i) GamePlatform::sharedInstance()->addPlayTimes(MODE_ADVENTURE);
        // Next is offered only when the next level was open before this game.
        EXPECT_EQ(item(scene->getFailedLayer(), "NextLevel") != nullptr, id == 4);
        m_audio->clearCalls();
        m_calls.clear();
        play()->score = 1234;
        play()->lost = true;
        framesUntil([&] { return scene->getSceneState() == AdventureScene::STATE_FAILED; }, 20);
        EXPECT_EQ(countAudio("stopAllEffects"), 1u);
        EXPECT_EQ(countAudio("playEffect sounds/lose.ogg"), 1u);
        frames(55);
        EXPECT_FALSE(scene->getFailedLayer()->isVisible());
        frames(10);
        EXPECT_TRUE(scene->getFailedLayer()->isVisible());
        EXPECT_TRUE(scene->getMaskLayer()->isVisible());
        EXPECT_EQ(countCalls("removeGamePlayTiming"), 1u);
        frames(70);
        EXPECT_FLOAT_EQ(scene->getFailedLayer()->getScale(), 1.0f);
        EXPECT_EQ(scene->getFailedScoreLabel()->getString(), "1234");
        EXPECT_EQ(countHost("showSpotAd"), 1u);
        EXPECT_FALSE(scene->getClearedLayer()->isVisible());
        // Final: a win flag now changes nothing.
        play()->cleared = true;
        frames(30);
        EXPECT_EQ(countCalls("showRestScore"), 0u);
        EXPECT_EQ(scene->getSceneState(), AdventureScene::STATE_FAILED);
        UserDefault::destroyInstance();
        AchivementManager::purgeAchivementManager();
        EXPECT_EQ(AchivementManager::sharedAchivementManager()->getScore(MODE_ADVENTURE, id), 0u);
        EXPECT_EQ(GameConfig::getAdventureCurrentLevel(), id);
        EXPECT_FALSE(GameConfig::isUnlockAdventureLevel(9));
        Director::getInstance()->replaceScene(MenuScene::scene());
        frames(2);
    }
}

// Replay and Next open a fresh scene directly; Select level and Home pass
// the loading screen inside fades of a tenth of a second.
TEST_F(AdventureSceneHarness, WaysOutOfTheScene) {
    struct Case {
        const char* name;
        const char* button;
        bool fromPause;
        int loadingTarget;  // 0: a new scene directly
        int nextLevel;
    };
    const Case cases[] = {
        {"replay from pause", "Replay", true, 0, 12},
        {"replay from cleared", "Replay", false, 0, 12},
        {"next from cleared", "NextLevel", false, 0, 13},
        {"select level from pause", "SelectLevel", true, 8, 0},
        {"select level from cleared", "SelectLevel", false, 8, 0},
        {"home from pause", "Home", true, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdventureScene* scene = openScene(12);
        ASSERT_NE(scene, nullptr);
        if (c.fromPause) pauseByButton();
        else clearAndWait();
        m_calls.clear();
        m_audio->clearCalls();
        m_log.clear();
        const size_t plays = m_plays.size();
        AdventureFrameLayer* frame = play()->getFrame();
        AdventureSceneBridge::sharedInstance()->updateFrameLayer(Vec2(), 40, 100);
        tapItem(c.fromPause ? scene->getPauseLayer() : scene->getClearedLayer(), c.button);
        EXPECT_EQ(countAudio(BUTTON), 1u);
        // A new game starts with an empty bar; the old frame still stands here.
        EXPECT_FLOAT_EQ(frame->getTimeBarPercentage(), c.loadingTarget == 0 ? 0.f : 40.f);
        if (c.loadingTarget == 0) {
            // The fresh scene is built at once, for the stored level.
            ASSERT_EQ(m_plays.size(), plays + 1);
            EXPECT_FALSE(m_log.containsSubstring("LoadingScene"));
            int fade = framesUntil([&] { return current() != nullptr && current() != scene; }, 120);
            EXPECT_NEAR(fade, std::string(c.button) == "Replay" ? 60 : 6, 3);
            EXPECT_EQ(current()->getLevel()->getId(), c.nextLevel);
            EXPECT_EQ(GameConfig::getAdventureCurrentLevel(), c.nextLevel);
            EXPECT_FALSE(m_log.containsSubstring("LoadingScene"));
        } else {
            EXPECT_EQ(countAudio("stopBackgroundMusic"), c.loadingTarget == 8 ? 1u : 0u);
            int fade = framesUntil([&] { return screen<LoadingScene>() != nullptr; }, 60);
            EXPECT_NEAR(fade, 6, 2);
            EXPECT_EQ(screen<LoadingScene>()->getTargetScene(), c.loadingTarget);
            framesUntil([&] { return m_log.containsSubstring("m_targetScene:"); }, 60);
        }
        EXPECT_EQ(countCalls("saveStatisticsData"), 1u);
        EXPECT_TRUE(m_log.contains("AdventureScene onExit"));
        framesUntil([&] { return m_log.contains("AdventureScene deconstructor end"); }, 60);
        EXPECT_TRUE(m_log.contains("AdventureScene deconstructor begin"));
        Director::getInstance()->replaceScene(MenuScene::scene());
        frames(3);
    }
}

TEST_F(AdventureSceneHarness, ButtonsThatLeaveAreRefusedWhilePlaying) {
    AdventureScene* scene = openScene(2);
    ASSERT_NE(scene, nullptr);
    m_audio->clearCalls();
    for (AdventureScene* s : {scene}) {
        s->menuHomeCallback(nullptr);
        s->menuReplayCallback(nullptr);
        s->menuSoundCallback(nullptr);
        s->menuMusicCallback(nullptr);
        s->menuPlayCallback(nullptr);
        m_log.clear();
        s->menuSelectLevelCallback(nullptr);
        EXPECT_TRUE(m_log.contains("run here"));
    }
    frames(30);
    EXPECT_EQ(current(), scene);
    EXPECT_EQ(countAudio(BUTTON), 0u);
    EXPECT_EQ(m_plays.size(), 1u);
    EXPECT_TRUE(Config::isSoundOn());
    EXPECT_TRUE(Config::isMusicOn());
}

TEST_F(AdventureSceneHarness, SoundAndMusicSwitchesOnThePauseDialog) {
    AdventureScene* scene = openScene(2);
    ASSERT_NE(scene, nullptr);
    pauseByButton();
    Layer* pause = scene->getPauseLayer();

    m_audio->clearCalls();
    tapItem(pause, "Sound");
    EXPECT_FALSE(Config::isSoundOn());
    EXPECT_EQ(countAudio(BUTTON), 1u);  // sounded before it went off
    EXPECT_TRUE(shows(item(pause, "Sound"), "sound_disable.png"));
    m_audio->clearCalls();
    tapItem(pause, "Sound");
    EXPECT_TRUE(Config::isSoundOn());
    EXPECT_EQ(countAudio(BUTTON), 0u);  // silent while it was off
    EXPECT_TRUE(shows(item(pause, "Sound"), "sound_normal.png"));

    tapItem(pause, "Music");
    EXPECT_FALSE(Config::isMusicOn());
    EXPECT_TRUE(m_audio->isMusicPaused());
    EXPECT_TRUE(shows(item(pause, "Music"), "music_disable.png"));
    tapItem(pause, "Music");
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_FALSE(m_audio->isMusicPaused());
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(shows(item(pause, "Music"), "music_normal.png"));
    UserDefault::destroyInstance();
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_TRUE(Config::isSoundOn());
}

// Next from a level other than 1 drops that level's map pictures.
TEST_F(AdventureSceneHarness, NextDropsTheFinishedLevelsMapFrames) {
    AdventureScene* scene = openScene(12);
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->getLevel()->getTextures().empty());
    const std::string picture = scene->getLevel()->getTextures().front();
    const std::string fileName = AssetsHelper::getImageFileName(picture);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(fileName, Rect(0, 0, 4, 4)), fileName);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame(fileName));
    clearAndWait();
    tapItem(scene->getClearedLayer(), "NextLevel");
    EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame(fileName));
    frames(10);
}

// Long figures on the cleared dialog begin where their empty labels did and
// grow to the right, off their captions.
TEST_F(AdventureSceneHarness, ClearedFiguresGrowToTheRightOfTheirCaptions) {
    AdventureScene* scene = openScene(1);
    ASSERT_NE(scene, nullptr);
    Layer* dialog = scene->getClearedLayer();
    const std::vector<result_figures::Row> rows = {
        {result_figures::caption(dialog, "history_high_score"), scene->getHistoryScoreLabel()},
        {result_figures::caption(dialog, "final_score_name"), scene->getFinalScoreLabel()},
        {result_figures::caption(dialog, "level_reward"), scene->getRewardLabel()},
    };
    const std::vector<float> built = result_figures::leftEdges(rows);
    play()->score = 123456;
    clearAndWait();
    frames(40);
    ASSERT_EQ(scene->getFinalScoreLabel()->getString().size(), 6u);
    ASSERT_EQ(scene->getHistoryScoreLabel()->getString().size(), 6u);
    result_figures::expectGrownToTheRight(rows, built);
    result_figures::expectCaptionsClear(rows, "adventure_cleared_figures.png");
}
