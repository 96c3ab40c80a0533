// The Arcade scene: its layers, pause and resume, the x2 switch, touches, and
// the ways out that keep the run for a later resume.
#include "ArcadeSceneSupport.h"
#include "app/MenuScene.h"
#include "labels/Label.h"
#include "modes/arcade/ArcadeSessionManager.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "services/TextFactory.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/Menu.h"

using namespace fennel2d;

namespace {
const char* const BUTTON = "playEffect sounds/button.ogg";

// False for a null item, for a normal image that is not a sprite and for a frame missing from the
// cache, so a misspelt frame name fails the test instead of passing.
bool shows(MenuItemSprite* item, const char* frameName) {
    Sprite* normal = item ? dynamic_cast<Sprite*>(item->getNormalImage()) : nullptr;
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return normal && frame && normal->isFrameDisplayed(frame);
}
} // namespace

TEST_F(ArcadeSceneHarness, BuildsItsLayersAndNamesTheArcadeLevel) {
    // The menu is opened first so that its own audio calls can be cleared. What the log holds
    // afterwards comes from opening the scene.
    ASSERT_TRUE(toMenu());
    m_audio->clearCalls();
    ArcadeScene* scene = openScene(6);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getSceneState(), ArcadeScene::STATE_PLAYING);
    EXPECT_EQ(GameConfig::getGameMode(), MODE_ARCADE);
    EXPECT_EQ(scene->getLevel()->getId(), 6);
    EXPECT_EQ(countCalls("attachToBridge"), 1u);
    EXPECT_EQ(countCalls("updateLevelName Level 6"), 1u);
    EXPECT_EQ(GameConfig::getPlayLevelTimes(), 1);
    // The game track starts again from its beginning.
    const std::vector<std::string> audio = m_audio->calls();
    auto stop = std::find(audio.begin(), audio.end(), "stopBackgroundMusic release=0");
    ASSERT_NE(stop, audio.end());
    // The search starts at the stop found above, so a track that began before the stop does not
    // count. Only the beginning of the call is compared, because its arguments follow in the same
    // text.
    EXPECT_NE(std::find_if(stop, audio.end(), [](const std::string& c) { return c.rfind("playBackgroundMusic", 0) == 0; }),
              audio.end());

    // No season in an arcade level's name, and never a best score.
    const std::string label = std::string(TextFactory::sharedInstance()->get("level_label")) + " 6";
    EXPECT_TRUE(m_log.contains("[ArcadeScene] level label:" + label));
    Layer* pause = scene->getPauseLayer();
    EXPECT_EQ(dynamic_cast<Label*>(pause->getChildByName("LevelLabel"))->getString(), label);
    EXPECT_FALSE(pause->getChildByName("BestCaption")->isVisible());
    EXPECT_EQ(dynamic_cast<Label*>(pause->getChildByName("BestValue"))->getString(), "");
    for (const char* name : {"Home", "Resume", "Sound", "Music", "Rank"}) EXPECT_NE(item(pause, name), nullptr) << name;
    // Replay is offered on the game-over dialog, not here.
    EXPECT_EQ(item(pause, "Replay"), nullptr);

    EXPECT_EQ(play()->getLayer()->getParent(), scene);
    EXPECT_EQ(play()->getLayer()->getLocalZOrder(), 1);
    Node* buttons = scene->getChildByName("PauseMenu");
    EXPECT_EQ(buttons->getLocalZOrder(), 8);
    EXPECT_TRUE(shows(scene->getDoubleItem(), "x2_disable.png"));
    // Positions are centres, so half the width puts the button flush with the left edge. The pause
    // button is checked the same way against the right edge.
    EXPECT_FLOAT_EQ(scene->getDoubleItem()->getPositionX(), scene->getDoubleItem()->getContentSize().width / 2);
    Node* pauseItem = buttons->getChildByName("Pause");
    EXPECT_FLOAT_EQ(pauseItem->getPositionX(), Layout::WIDTH - pauseItem->getContentSize().width / 2);

    // The order matters: the mask comes first with z-order 11 and the dialogs follow with 12.
    // Nodes of equal z-order are drawn in child order, so the loop also checks that each one comes
    // after the one before it.
    const std::vector<Node*> dialogs = {scene->getMaskLayer(), scene->getPauseLayer(), scene->getLevelUpLayer(),
                                        scene->getFailedLayer()};
    const std::vector<Node*>& children = scene->getChildren();
    size_t last = 0;
    for (size_t i = 0; i < dialogs.size(); ++i) {
        EXPECT_FALSE(dialogs[i]->isVisible()) << i;
        EXPECT_EQ(dialogs[i]->getLocalZOrder(), i == 0 ? 11 : 12) << i;
        size_t at = size_t(std::find(children.begin(), children.end(), dialogs[i]) - children.begin());
        // The mask has no predecessor to compare with.
        if (i > 0) {
            EXPECT_GT(at, last) << i;
        }
        last = at;
    }
    // The pause dialog waits half a screen below its place and slides up to (0, 0). The game-over
    // dialog waits at a fifth of its size and pops up.
    EXPECT_EQ(scene->getPauseLayer()->getPosition(), Vec2(0, float(-Layout::HALF_HEIGHT)));
    EXPECT_FLOAT_EQ(scene->getFailedLayer()->getScale(), 0.2f);
    EXPECT_TRUE(m_log.contains("ArcadeScene: transition did finish 2"));
}

TEST_F(ArcadeSceneHarness, PauseAndResumeByButtonAndByKeys) {
    ArcadeScene* scene = openScene(3);
    ASSERT_NE(scene, nullptr);

    // During the roll-in, and once a chain reached the exit, a pause only sounds.
    for (bool* flag : {&play()->rollIn, &play()->exitClosed}) {
        *flag = true;
        m_audio->clearCalls();
        m_calls.clear();
        pauseByButton();
        // A refused pause sounds once, while one that goes through sounds twice, as checked
        // further down.
        EXPECT_EQ(countAudio(BUTTON), 1u);
        EXPECT_EQ(scene->getSceneState(), ArcadeScene::STATE_PLAYING);
        EXPECT_FALSE(scene->getPauseLayer()->isVisible());
        EXPECT_TRUE(m_calls.empty());
        *flag = false;
    }

    // One way to pause and resume. The key is used only when button is false, so its value in the
    // first row has no effect.
    struct Way {
        const char* name;
        bool button;
        KeyCode key;
    };
    const Way ways[] = {{"button", true, KeyCode::KEY_BACK}, {"back", false, KeyCode::KEY_BACK},
                        {"menu", false, KeyCode::KEY_MENU}};
    // Noted before the first pause. Three pauses of 30 seconds follow, and the start time must not
    // move by any of them.
    const long long started = scene->getPlayStartTime();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        m_audio->clearCalls();
        m_calls.clear();
        if (way.button) {
            pauseByButton();
        } else {
            key(way.key);
            // About 0.23 s, the time the dialog needs to slide in before its position is checked.
            frames(14);
        }
        EXPECT_EQ(scene->getSceneState(), ArcadeScene::STATE_PAUSED);
        EXPECT_EQ(countAudio(BUTTON), 2u);
        // The whole list is compared, so the order counts too: on each path the driver stops
        // before the balls do, and path1 comes before path2.
        EXPECT_EQ(m_calls, (std::vector<std::string>{"stopSagaRollDriver path1", "stopAllBallActions path1",
                                                     "stopSagaRollDriver path2", "stopAllBallActions path2"}));
        EXPECT_TRUE(scene->getMaskLayer()->isVisible());
        EXPECT_EQ(scene->getPauseLayer()->getPosition(), Vec2(0, 0));

        // No play while paused: touches and the x2 switch are refused.
        m_calls.clear();
        tapAt(Vec2(100, 600));
        tap(scene->getDoubleItem());
        EXPECT_TRUE(m_calls.empty());
        passSeconds(30);

        m_audio->clearCalls();
        if (way.button) tapItem(scene->getPauseLayer(), "Resume");
        else key(way.key);
        // State and mask are checked at once, because play goes on while the dialog is still
        // sliding out. The dialog itself is hidden only after the frames below.
        EXPECT_EQ(scene->getSceneState(), ArcadeScene::STATE_PLAYING);
        EXPECT_EQ(countAudio(BUTTON), 1u);
        EXPECT_EQ(m_calls, (std::vector<std::string>{"startSagaRollDriver path1", "startSagaRollDriver path2"}));
        EXPECT_FALSE(scene->getMaskLayer()->isVisible());
        frames(14);
        EXPECT_FALSE(scene->getPauseLayer()->isVisible());
        EXPECT_EQ(scene->getPauseLayer()->getPosition(), Vec2(0, float(-Layout::HALF_HEIGHT)));
    }
    // The paused seconds count as played: the clock was never restarted.
    EXPECT_EQ(scene->getPlayStartTime(), started);
    // A key that is neither Back nor Menu must do nothing, not even sound.
    m_audio->clearCalls();
    key(KeyCode::KEY_SPACE);
    EXPECT_EQ(countAudio(BUTTON), 0u);
    EXPECT_EQ(scene->getSceneState(), ArcadeScene::STATE_PLAYING);
}

TEST_F(ArcadeSceneHarness, SpeedSwitchHalvesTheDriverStepsAndIsRefusedOutsideFreePlay) {
    ArcadeScene* scene = openScene(3);
    ASSERT_NE(scene, nullptr);
    MenuItemSprite* x2 = scene->getDoubleItem();

    struct Refusal {
        const char* name;
        bool StandInArcadePlay::*flag;
    };
    const Refusal refusals[] = {{"roll-in", &StandInArcadePlay::rollIn},
                                {"exit closed", &StandInArcadePlay::exitClosed},
                                {"fast mode", &StandInArcadePlay::fastMode}};
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        play()->*r.flag = true;
        m_audio->clearCalls();
        m_calls.clear();
        tap(x2);
        // Unlike a refused pause, a refused switch makes no sound at all.
        EXPECT_EQ(countAudio(BUTTON), 0u);
        EXPECT_TRUE(m_calls.empty());
        EXPECT_FALSE(scene->isDoubleSpeed());
        play()->*r.flag = false;
    }

    // On: drivers every 12 ms (integer half of 25) and 20 ms.
    m_calls.clear();
    tap(x2);
    EXPECT_TRUE(scene->isDoubleSpeed());
    EXPECT_TRUE(shows(x2, "x2_normal.png"));
    // Both drivers stop before either runs again. The steps are 25 / 2 = 12 and 40 / 2 = 20, so
    // the half millisecond of path1 is lost.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"stopSagaRollDriver path1", "stopSagaRollDriver path2",
                                                 "runRollDriver path1 12", "runRollDriver path2 20"}));
    Node* word = scene->getChildByName("SpeedWord");
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->getLocalZOrder(), 12);
    EXPECT_FLOAT_EQ(word->getPositionY(), Layout::HALF_HEIGHT - 70);
    // The word rises to the centre while it fades, then goes.
    frames(60);
    // After 60 frames the word has covered half of its 70 units, give or take 4. After 140 frames
    // in all it must have been removed from the scene.
    EXPECT_NEAR(word->getPositionY(), Layout::HALF_HEIGHT - 70 + 35, 4);
    frames(80);
    EXPECT_EQ(scene->getChildByName("SpeedWord"), nullptr);

    // A pause and resume restarts the drivers at normal speed; the switch
    // still reads x2 and the next press goes to normal speed.
    key(KeyCode::KEY_BACK);
    key(KeyCode::KEY_BACK);
    EXPECT_TRUE(scene->isDoubleSpeed());
    EXPECT_TRUE(shows(x2, "x2_normal.png"));
    m_calls.clear();
    tap(x2);
    EXPECT_FALSE(scene->isDoubleSpeed());
    EXPECT_TRUE(shows(x2, "x2_disable.png"));
    // The full steps come back from the play layer's own values. Doubling the halved 12 would give
    // 24 instead of 25.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"stopSagaRollDriver path1", "stopSagaRollDriver path2",
                                                 "runRollDriver path1 25", "runRollDriver path2 40"}));

    // Every new scene starts at normal speed.
    tap(x2);
    ArcadeScene* next = openScene(3);
    ASSERT_NE(next, scene);
    EXPECT_FALSE(next->isDoubleSpeed());
    EXPECT_TRUE(shows(next->getDoubleItem(), "x2_disable.png"));
}

TEST_F(ArcadeSceneHarness, ALiftOnTheShooterSwapsAndAnyOtherShoots) {
    ArcadeScene* scene = openScene(3);
    ASSERT_NE(scene, nullptr);
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    m_calls.clear();
    // The finger goes down inside the shooter base and logs nothing. The move turns the shooter to
    // (310, 130), the fractions cut off by the log, and the lift at that point is still inside the
    // base, which spans 280 to 360 and 100 to 180, so the balls swap.
    events->dispatchTouchBegan(0, Vec2(300.7f, 120.2f));
    events->dispatchTouchMoved(0, Vec2(310.7f, 130.9f));
    events->dispatchTouchEnded(0, Vec2(310.7f, 130.9f));
    EXPECT_EQ(m_calls, (std::vector<std::string>{"rotateShooter 310 130", "swapBall"}));
    m_calls.clear();
    tapAt(Vec2(200.5f, 700.5f));
    // This point lies outside the base, so the lift shoots. No turn is logged, because the finger
    // never moved.
    EXPECT_EQ(m_calls, (std::vector<std::string>{"shoot 200 700"}));
}

// Home and Rank keep the level in progress from the pause dialog, with the
// seconds already played; a resume starts the clock that far back.
TEST_F(ArcadeSceneHarness, LeavingFromThePauseSavesTheRunAndTheResumeCountsItsSeconds) {
    struct Exit {
        const char* button;
        const char* target;
    };
    for (const Exit& exit : {Exit{"Home", "m_targetScene:1"}, Exit{"Rank", "m_targetScene:2"}}) {
        SCOPED_TRACE(exit.button);
        // The first pass leaves its run stored, and the second would otherwise start as a resume.
        GameConfig::setArcadeSession("");
        m_calls.clear();
        ArcadeScene* scene = openScene(6);
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(play()->restored);
        // Home is refused while playing; Rank is not, but its button is on the dialogs.
        tapAt(Vec2(10, 10));
        // The callback is called directly, since the Home button is not on show during play. It
        // has to refuse by the scene's state alone.
        scene->menuHomeCallback(nullptr);
        EXPECT_EQ(countCalls("save"), 0u);

        // These are the seconds that must come back with the resumed run.
        passSeconds(25);
        pauseByButton();
        m_log.clear();
        m_calls.clear();
        tapItem(scene->getPauseLayer(), exit.button);
        EXPECT_EQ(countCalls("save"), 1u);
        EXPECT_FALSE(GameConfig::getArcadeSession().empty());
        framesUntil([&] { return m_log.contains(exit.target); }, 120);
        EXPECT_TRUE(m_log.contains(exit.target));
        frames(10);

        // The manager is gone with the process; the stored text is not.
        ArcadeSessionManager::purgeArcadeSessionManager();
        // Time spent away must not count. The resumed clock has to start 25 seconds before now,
        // not 1025.
        passSeconds(1000);
        ArcadeScene* resumed = openScene(6);
        ASSERT_NE(resumed, nullptr);
        EXPECT_TRUE(play()->restored);
        EXPECT_EQ(resumed->getPlayStartTime(), m_now - 25);
        // Reading the run does not clear it.
        EXPECT_FALSE(GameConfig::getArcadeSession().empty());
    }
}

// The menu's Arcade button with a saved run, and Continue after an arcade
// game, both open the scene through the loading screen.
TEST_F(ArcadeSceneHarness, ArcadeButtonAndContinueResumeASavedRun) {
    for (int tag : {1003 /* arcade */, 1001 /* continue */}) {
        SCOPED_TRACE(tag);
        GameConfig::setArcadeCurrentLevel(4);
        GameConfig::setGameMode(MODE_ARCADE);
        // A saved run is made by hand with 12 seconds played. The manager is then dropped, so the
        // scene can get those seconds only from the stored text.
        ArcadeSessionManager::sharedArcadeSessionManager()->expendTime = 12;
        ArcadeSessionManager::sharedArcadeSessionManager()->save({});
        ArcadeSessionManager::purgeArcadeSessionManager();
        // The first pass launches the game, the second returns to the menu from the Arcade scene
        // that the first one left running.
        if (!m_app) ASSERT_TRUE(toMenu());
        else Director::getInstance()->replaceScene(MenuScene::scene());
        frames(2);
        ASSERT_NE(screen<MenuScene>(), nullptr);
        m_log.clear();
        tap(screen<MenuScene>()->getMenu()->getChildByTag(tag));
        // There is no current Arcade scene while the loading screen is up, so the wait ends when
        // the game itself appears.
        framesUntil([&] { return current() != nullptr; }, 200);
        ASSERT_NE(current(), nullptr);
        EXPECT_TRUE(m_log.contains("m_targetScene:5"));
        EXPECT_EQ(current()->getLevel()->getId(), 4);
        EXPECT_TRUE(play()->restored);
        // Both buttons must bring back the saved time as well as the level: the clock starts 12
        // seconds in the past.
        EXPECT_EQ(current()->getPlayStartTime(), m_now - 12);
    }
}
