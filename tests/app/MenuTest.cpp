// The splash, the main menu, its switches, its exit dialog and where its
// buttons lead.
#include <algorithm>

#include "AppHarness.h"
#include "app/AchivementScene.h"
#include "app/LoadingScene.h"
#include "app/MenuScene.h"
#include "app/SceneFactories.h"
#include "app/SplashScene.h"
#include "modes/arcade/ArcadeAchivementScene.h"
#include "ui/Menu.h"
#include "platform/UserDefault.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {

// Walks the player's way from the splash through the main menu to the screens behind its buttons,
// by taps and back key presses. Audio calls, log lines and the current screen tell what happened,
// and lambdas put into SceneFactories record which screen would have opened. Animations and delays
// run on stepped frames, so frame counts stand for time: 30 frames are half a second. Tests that
// need a later mode's screen must replace its factory before the tap that leads there. Settings
// are read back after UserDefault is destroyed where they have to outlive the process.
size_t countCalls(const std::vector<std::string>& calls, const std::string& prefix) {
    // A backward search from position 0 can match only at the start, so "playEffect" counts
    // "playEffect sounds/button.ogg" but not a name further along.
    return size_t(std::count_if(calls.begin(), calls.end(),
                                [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

// Looks at the frame the normal image displays at this moment. An image that is not a Sprite, or a
// null frame, gives false rather than a crash.
bool shows(MenuItemSprite* item, const char* frameName) {
    Sprite* normal = dynamic_cast<Sprite*>(item->getNormalImage());
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return normal && frame && normal->isFrameDisplayed(frame);
}

// A stand-in for a screen of a later mode: remembers that it was opened.
SceneFactories::Factory recorder(std::vector<std::string>& opened, const std::string& name) {
    // The name is copied because the factory outlives this call; the vector is held by reference
    // and must live as long as the factory can be called.
    return [&opened, name]() {
        opened.push_back(name);
        return Scene::create();
    };
}

} // namespace

TEST_F(AppHarness, SplashLastsHalfASecondThenFadesHalfASecondIntoTheMenu) {
    // The harness host answers 1 unless told otherwise, so storing 1 makes the versions equal and
    // the splash comes without decoding.
    GameConfig::setPlatformVersion(1);
    launch();
    frames(2);
    ASSERT_NE(screen<SplashScene>(), nullptr);
    Director* director = Director::getInstance();
    int splash = framesUntil([&] { return director->isInTransition(); });
    EXPECT_NEAR(splash, 30, 2);
    // The menu is built when the fade starts, not when it ends, so its init line is already there.
    EXPECT_TRUE(m_log.contains("MenuScene init"));
    int fade = framesUntil([&] { return !director->isInTransition(); });
    EXPECT_NEAR(fade, 30, 2);
    EXPECT_NE(screen<MenuScene>(), nullptr);
    EXPECT_TRUE(m_log.contains("MenuScene: transition did finish"));
    EXPECT_TRUE(m_log.contains("~SplashScene"));
}

TEST_F(MenuHarness, MenuMusicAndTheTwoSwitchesPersist) {
    ASSERT_TRUE(toMenu());
    MenuScene* menu = screen<MenuScene>();
    EXPECT_EQ(m_audio->currentMusic(), "sounds/bgm_menu.mp3");
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(shows(menu->getMusicItem(), "music_normal.png"));
    EXPECT_TRUE(shows(menu->getSoundItem(), "sound_normal.png"));

    // Music off: the track pauses, no button sound is needed to tell it.
    m_audio->clearCalls();
    tap(menu->getMusicItem());
    EXPECT_FALSE(Config::isMusicOn());
    EXPECT_TRUE(m_audio->isMusicPaused());
    EXPECT_TRUE(shows(menu->getMusicItem(), "music_disable.png"));
    // Music on: the button sounds and the same track goes on.
    m_audio->clearCalls();
    tap(menu->getMusicItem());
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_EQ(countCalls(m_audio->calls(), "playEffect sounds/button.ogg"), 1u);
    EXPECT_TRUE(m_audio->isBackgroundMusicPlaying());
    // No new play call means the paused track was resumed, not started again.
    EXPECT_EQ(countCalls(m_audio->calls(), "playBackgroundMusic"), 0u);
    EXPECT_TRUE(shows(menu->getMusicItem(), "music_normal.png"));

    // Sound off is silent; sound on plays the button.
    m_audio->clearCalls();
    tap(menu->getSoundItem());
    EXPECT_FALSE(Config::isSoundOn());
    EXPECT_EQ(countCalls(m_audio->calls(), "playEffect"), 0u);
    EXPECT_TRUE(shows(menu->getSoundItem(), "sound_disable.png"));
    tap(menu->getSoundItem());
    EXPECT_TRUE(Config::isSoundOn());
    // The calls were not cleared between the two taps, so the single effect covers both: none for
    // off, one for on.
    EXPECT_EQ(countCalls(m_audio->calls(), "playEffect sounds/button.ogg"), 1u);
    // Leaves sound off while music is on, so the values read back differ and swapped keys would be
    // noticed.
    tap(menu->getSoundItem());

    // Both switches were flushed to the settings file.
    UserDefault::destroyInstance();
    // The instance was destroyed above, so these reads need a new one and cannot be answered from
    // the old one's memory.
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_FALSE(Config::isSoundOn());
}

TEST_F(MenuHarness, ARebuiltMenuRestartsItsTrackAndObeysTheMusicSwitch) {
    ASSERT_TRUE(toMenu());
    // Off and on again leaves a track that has been paused and resumed; the rebuilt menu must
    // still stop and play it, not resume it.
    tap(screen<MenuScene>()->getMusicItem());
    tap(screen<MenuScene>()->getMusicItem());
    m_audio->clearCalls();
    Director::getInstance()->replaceScene(MenuScene::scene());
    frames(1);
    // One copy serves both searches, so the iterators compared below belong to the same vector.
    std::vector<std::string> calls = m_audio->calls();
    auto stop = std::find_if(calls.begin(), calls.end(),
                             [](const std::string& c) { return c.rfind("stopBackgroundMusic", 0) == 0; });
    auto play = std::find_if(calls.begin(), calls.end(), [](const std::string& c) {
        return c.rfind("playBackgroundMusic sounds/bgm_menu.mp3", 0) == 0;
    });
    ASSERT_NE(stop, calls.end());
    ASSERT_NE(play, calls.end());
    // The stop has to come first, or it would silence the track just started.
    EXPECT_LT(stop - calls.begin(), play - calls.begin());
    EXPECT_EQ(countCalls(calls, "resumeBackgroundMusic"), 0u);

    // Now the music is off when the menu is rebuilt, so the new menu must stay silent and show the
    // disabled picture.
    tap(screen<MenuScene>()->getMusicItem());
    Director::getInstance()->replaceScene(MenuScene::scene());
    frames(1);
    EXPECT_FALSE(m_audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(shows(screen<MenuScene>()->getMusicItem(), "music_disable.png"));
}

TEST_F(MenuHarness, BackKeyShowsAndHidesTheExitDialog) {
    ASSERT_TRUE(toMenu());
    MenuScene* menu = screen<MenuScene>();
    EXPECT_FALSE(menu->getExitLayer()->isVisible());
    // 0.2 is the resting scale of the hidden dialog; opening grows it to 1 and closing brings it
    // back.
    EXPECT_FLOAT_EQ(menu->getExitLayer()->getScale(), 0.2f);

    backKey();
    EXPECT_TRUE(menu->isExitShown());
    EXPECT_TRUE(menu->getMaskLayer()->isVisible());
    EXPECT_TRUE(menu->getExitLayer()->isVisible());
    frames(32);
    EXPECT_FLOAT_EQ(menu->getExitLayer()->getScale(), 1.0f);

    backKey();
    // The flag and the mask change on the key press itself, while the dialog stays visible as it
    // shrinks: still there after 10 frames, hidden after 32.
    EXPECT_FALSE(menu->isExitShown());
    EXPECT_FALSE(menu->getMaskLayer()->isVisible());
    frames(10);
    EXPECT_TRUE(menu->getExitLayer()->isVisible());
    frames(22);
    EXPECT_FALSE(menu->getExitLayer()->isVisible());
    EXPECT_FLOAT_EQ(menu->getExitLayer()->getScale(), 0.2f);
}

// Showing the dialog again while it is still closing must not end with the
// closing animation hiding it.
TEST_F(MenuHarness, QuickBackPressesLeaveTheDialogAsTheLastPressWants) {
    ASSERT_TRUE(toMenu());
    MenuScene* menu = screen<MenuScene>();
    // Show, hide, show, 5 frames apart: each press interrupts an animation that needs about 32
    // frames.
    backKey();
    frames(5);
    backKey();
    frames(5);
    backKey();
    // Forty frames are more than a whole animation, so a closing left running would have hidden
    // the dialog by now.
    frames(40);
    EXPECT_TRUE(menu->isExitShown());
    EXPECT_TRUE(menu->getExitLayer()->isVisible());
    EXPECT_FLOAT_EQ(menu->getExitLayer()->getScale(), 1.0f);

    // The same from the open state, now ending on hide: hide, show, hide.
    backKey();
    frames(5);
    backKey();
    frames(5);
    backKey();
    frames(40);
    EXPECT_FALSE(menu->isExitShown());
    EXPECT_FALSE(menu->getExitLayer()->isVisible());
}

TEST_F(MenuHarness, TheOpenDialogBlocksTheMenuButNotTheSwitches) {
    std::vector<std::string> opened;
    SceneFactories::get().puzzleWorlds = recorder(opened, "puzzle worlds");
    ASSERT_TRUE(toMenu());
    MenuScene* menu = screen<MenuScene>();
    backKey();
    frames(32);
    Node* puzzle = menu->getMenu()->getChildByTag(1002);
    // An accepted tap moves the buttons off, so an unchanged position shows that the tap was not
    // taken.
    const Vec2 where = puzzle->getPosition();
    m_audio->clearCalls();
    tap(puzzle);
    // Longer than the half second a choice waits before it opens its screen.
    frames(40);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(puzzle->getPosition(), where);
    EXPECT_EQ(countCalls(m_audio->calls(), "playEffect"), 0u);

    tap(menu->getSoundItem());
    EXPECT_FALSE(Config::isSoundOn());

    // No closes the dialog; the menu answers again.
    Node* exitMenu = nullptr;
    // The dialog's menu has no accessor used here, so it is picked out of the children by type.
    for (Node* child : menu->getExitLayer()->getChildren()) {
        if (dynamic_cast<Menu*>(child)) exitMenu = child;
    }
    ASSERT_NE(exitMenu, nullptr);
    // The buttons are reached by index below: 0 is Yes and 1 is No.
    ASSERT_EQ(exitMenu->getChildrenCount(), 2u);
    tap(exitMenu->getChildren()[1]);
    EXPECT_FALSE(menu->isExitShown());
    frames(32);
    tap(puzzle);
    // The half-second wait is 30 frames, so 32 are enough for the screen to open.
    frames(32);
    EXPECT_EQ(opened, std::vector<std::string>{"puzzle worlds"});
    EXPECT_EQ(GameConfig::getCurrentGameMode(), MODE_PUZZLE);
}

TEST_F(MenuHarness, YesPurgesTheServicesInOrderThenEndsTheEngine) {
    std::vector<std::string> order;
    SceneFactories& links = SceneFactories::get();
    links.purgeArcadeBridge = [&] { order.push_back("arcade bridge"); };
    links.purgeAdventureBridge = [&] { order.push_back("adventure bridge"); };
    links.purgePuzzleBridge = [&] { order.push_back("puzzle bridge"); };
    links.purgeArcadeSession = [&] {
        // Checked from inside the last of the four purges: audio must still be alive while the
        // arcade session is purged, and has ended once the tap returns.
        EXPECT_FALSE(m_audio->isEnded());
        order.push_back("arcade session");
    };
    // Stored before the exit so that it can be read back after everything has been purged.
    GameConfig::setArcadeSession("{\"level\":4}");
    ASSERT_TRUE(toMenu());
    MenuScene* menu = screen<MenuScene>();
    backKey();
    frames(32);
    Node* exitMenu = nullptr;
    for (Node* child : menu->getExitLayer()->getChildren()) {
        if (dynamic_cast<Menu*>(child)) exitMenu = child;
    }
    ASSERT_NE(exitMenu, nullptr);
    EXPECT_FALSE(Director::getInstance()->isEnded());
    tap(exitMenu->getChildren()[0]);
    // Comparing the whole list checks the order and also that no purge ran twice.
    EXPECT_EQ(order, (std::vector<std::string>{"arcade bridge", "adventure bridge", "puzzle bridge", "arcade session"}));
    EXPECT_TRUE(m_audio->isEnded());
    EXPECT_TRUE(Director::getInstance()->isEnded());
    // The saved run outlives the purge.
    UserDefault::destroyInstance();
    EXPECT_EQ(GameConfig::getArcadeSession(), "{\"level\":4}");
}

// Yes on a dialog that is already closing does not end the game.
TEST_F(MenuHarness, YesOnAClosingDialogIsIgnored) {
    ASSERT_TRUE(toMenu());
    MenuScene* menu = screen<MenuScene>();
    backKey();
    frames(32);
    Menu* exitMenu = nullptr;
    for (Node* child : menu->getExitLayer()->getChildren()) {
        if (Menu* m = dynamic_cast<Menu*>(child)) exitMenu = m;
    }
    ASSERT_NE(exitMenu, nullptr);
    backKey();
    // Two frames into the closing the dialog is still visible, but it no longer counts as shown;
    // the Yes button has to go by that state.
    frames(2);
    tap(exitMenu->getChildren()[0]);
    EXPECT_FALSE(Director::getInstance()->isEnded());
    EXPECT_FALSE(m_audio->isEnded());
}

TEST_F(MenuHarness, ContinueOpensTheStoredModeThroughTheLoadingScreen) {
    std::vector<std::string> opened;
    SceneFactories& links = SceneFactories::get();
    links.puzzleGame = recorder(opened, "puzzle game");
    links.arcadeGame = recorder(opened, "arcade game");
    links.adventureGame = recorder(opened, "adventure game");
    ASSERT_TRUE(toMenu());

    struct Case {
        int storedMode;  // 0: never stored
        const char* opens;
        int target;
    };
    // A stored mode outside 1 to 3 opens the default mode instead of leaving
    // an emptied menu behind.
    const Case cases[] = {{0, "puzzle game", 3}, {2, "arcade game", 5}, {3, "adventure game", 4},
                          {1, "puzzle game", 3}, {7, "puzzle game", 3}, {-1, "puzzle game", 3}};
    for (const Case& c : cases) {
        // The case with 0 writes nothing and must stay first, because the later cases leave the
        // key in the settings.
        if (c.storedMode != 0) UserDefault::getInstance()->setIntegerForKey("game_mode", c.storedMode);
        opened.clear();
        m_log.clear();
        MenuScene* menu = screen<MenuScene>();
        ASSERT_NE(menu, nullptr);
        m_audio->clearCalls();
        tap(menu->getMenu()->getChildByTag(1001));
        EXPECT_EQ(countCalls(m_audio->calls(), "playEffect sounds/button.ogg"), 1u);
        framesUntil([&] { return !opened.empty(); }, 200);
        // The whole list is compared, so a factory called twice fails as well. Mode 7, for
        // example, must give exactly one "puzzle game" and target 3.
        ASSERT_EQ(opened, std::vector<std::string>{c.opens}) << "mode " << c.storedMode;
        EXPECT_TRUE(m_log.contains("m_targetScene:" + std::to_string(c.target)));
        EXPECT_TRUE(m_log.contains("LoadingScene: transition did finish"));
        // Lets the fade into the recorded screen end before the menu replaces it for the next
        // case.
        framesUntil([&] { return !Director::getInstance()->isInTransition(); });
        Director::getInstance()->replaceScene(MenuScene::scene());
        frames(2);
    }
}

TEST_F(MenuHarness, ArcadeResumesASavedRunOrOpensTheRecords) {
    std::vector<std::string> opened;
    SceneFactories& links = SceneFactories::get();
    links.arcadeGame = recorder(opened, "arcade game");
    links.arcadeRecords = recorder(opened, "arcade records");
    ASSERT_TRUE(toMenu());

    // With no saved run the button goes straight to the records: no loading target is logged, and
    // the current mode becomes arcade.
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1003));
    framesUntil([&] { return !opened.empty(); }, 200);
    EXPECT_EQ(opened, std::vector<std::string>{"arcade records"});
    EXPECT_EQ(GameConfig::getCurrentGameMode(), MODE_ARCADE);
    EXPECT_FALSE(m_log.containsSubstring("m_targetScene:"));

    // A mode other than arcade is set first, so the last check can show that resuming a run leaves
    // the stored mode alone, unlike opening the records.
    GameConfig::setCurrentGameMode(MODE_ADVENTURE);
    GameConfig::setArcadeSession("{\"level\":2}");
    Director::getInstance()->replaceScene(MenuScene::scene());
    frames(2);
    // A name left from the first half would end the wait below at once. The log needs no clearing,
    // as no target line had been written by then.
    opened.clear();
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1003));
    framesUntil([&] { return !opened.empty(); }, 200);
    EXPECT_EQ(opened, std::vector<std::string>{"arcade game"});
    EXPECT_TRUE(m_log.contains("m_targetScene:5"));
    EXPECT_EQ(GameConfig::getCurrentGameMode(), MODE_ADVENTURE);
}

TEST_F(MenuHarness, ButtonsMoveOffAndTheLastTouchWins) {
    std::vector<std::string> opened;
    SceneFactories& links = SceneFactories::get();
    links.puzzleWorlds = recorder(opened, "puzzle worlds");
    links.adventureWorlds = recorder(opened, "adventure worlds");
    ASSERT_TRUE(toMenu());
    MenuScene* menu = screen<MenuScene>();
    Node* puzzle = menu->getMenu()->getChildByTag(1002);
    Node* adventure = menu->getMenu()->getChildByTag(1005);
    Node* achi = menu->getMenu()->getChildByTag(1004);
    const float puzzleY = puzzle->getPositionY();
    // Kept alive past its replacement to look at where the buttons went.
    menu->retain();
    tap(puzzle);
    frames(10);
    // The second tap comes 10 frames after the first. The 25 frames below make 35 for the first
    // choice, past its 30, but only 25 for the second.
    tap(adventure);
    // The first choice would have opened by now; the second waits its own 0.5 s.
    frames(25);
    EXPECT_TRUE(opened.empty());
    // About 5 frames of the second wait are left; up to 8 are allowed.
    EXPECT_LE(framesUntil([&] { return !opened.empty(); }, 20), 8);
    EXPECT_EQ(opened, std::vector<std::string>{"adventure worlds"});
    EXPECT_EQ(GameConfig::getCurrentGameMode(), MODE_ADVENTURE);
    // The buttons end half their own size beyond an edge: puzzle to the left, adventure to the
    // right of 640, statistics below 0. A button 200 wide would stop at -100 or at 740.
    EXPECT_FLOAT_EQ(puzzle->getPositionX(), -puzzle->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(puzzle->getPositionY(), puzzleY);
    EXPECT_FLOAT_EQ(adventure->getPositionX(), 640 + adventure->getContentSize().width / 2);
    EXPECT_FLOAT_EQ(achi->getPositionY(), -achi->getContentSize().height / 2);
    // Balances the retain above; the button pointers must not be used after this.
    menu->release();
}

// Adventure is part of the game: its button, its loading targets and its
// purge at shut-down are linked at launch.
TEST_F(MenuHarness, AdventureIsLinkedAtLaunch) {
    ASSERT_TRUE(toMenu());
    const SceneFactories& links = SceneFactories::get();
    // forTarget gives something that tests false when no factory is linked, so this needs no scene
    // to be built.
    EXPECT_TRUE(links.forTarget(TARGET_ADVENTURE_GAME));
    EXPECT_TRUE(links.forTarget(TARGET_ADVENTURE_WORLDS));
    EXPECT_TRUE(links.purgeAdventureBridge);
    m_audio->clearCalls();
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1005));
    EXPECT_EQ(countCalls(m_audio->calls(), "playEffect sounds/button.ogg"), 1u);
    // Both conditions are needed: no transition runs during the half second after the tap, so that
    // test alone would end the wait with the menu still standing.
    framesUntil([&] { return screen<MenuScene>() == nullptr && !Director::getInstance()->isInTransition(); }, 120);
    EXPECT_EQ(screen<MenuScene>(), nullptr);
    EXPECT_EQ(GameConfig::getCurrentGameMode(), MODE_ADVENTURE);
    // The line comes from the destructor, so the old menu was really freed and not just replaced.
    EXPECT_TRUE(m_log.contains("MenuScene deconstructor end"));
}

// The arcade records are part of the game: with no saved run the Arcade
// button opens them, loading target 2 leads there, and the saved-run manager
// is purged at shut-down.
TEST_F(MenuHarness, ArcadeRecordsAreLinkedAtLaunch) {
    ASSERT_TRUE(toMenu());
    const SceneFactories& links = SceneFactories::get();
    EXPECT_TRUE(links.forTarget(TARGET_ARCADE_RECORDS));
    EXPECT_TRUE(links.purgeArcadeSession);
    m_audio->clearCalls();
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1003));
    EXPECT_EQ(countCalls(m_audio->calls(), "playEffect sounds/button.ogg"), 1u);
    // No recorder is set here, so the wait is for the real records screen.
    framesUntil([&] { return screen<ArcadeAchivementScene>() != nullptr; }, 120);
    EXPECT_NE(screen<ArcadeAchivementScene>(), nullptr);
    EXPECT_EQ(GameConfig::getCurrentGameMode(), MODE_ARCADE);
    EXPECT_FALSE(m_log.containsSubstring("m_targetScene:"));
}

// The arcade game is part of the game: with a saved run the Arcade button
// resumes it through the loading screen, and its bridge is purged at shut-down.
TEST_F(MenuHarness, ArcadeGameIsLinkedAtLaunch) {
    ASSERT_TRUE(toMenu());
    const SceneFactories& links = SceneFactories::get();
    EXPECT_TRUE(links.forTarget(TARGET_ARCADE_GAME));
    EXPECT_TRUE(links.purgeArcadeBridge);
    // Stored while the menu already stands, so the button has to look for a saved run when it is
    // tapped, not when the menu is built.
    GameConfig::setArcadeSession("{\"level_id\":2}");
    m_audio->clearCalls();
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1003));
    EXPECT_EQ(countCalls(m_audio->calls(), "playEffect sounds/button.ogg"), 1u);
    framesUntil([&] { return m_log.contains("m_targetScene:5"); }, 120);
    EXPECT_TRUE(m_log.contains("m_targetScene:5"));
    framesUntil([&] { return screen<MenuScene>() == nullptr && !Director::getInstance()->isInTransition(); }, 120);
    EXPECT_EQ(screen<MenuScene>(), nullptr);
    // Target 5 must find its factory; without one the loading screen would log this line and stay.
    EXPECT_FALSE(m_log.containsSubstring("Can't load next invalid scene"));
}

TEST_F(MenuHarness, StatisticsButtonOpensTheStatisticsScreen) {
    ASSERT_TRUE(toMenu());
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1004));
    // After 25 of the 30 frames the menu must still be there; the new screen then has 20 more to
    // appear.
    frames(25);
    EXPECT_NE(screen<MenuScene>(), nullptr);
    framesUntil([&] { return screen<AchivementScene>() != nullptr; }, 20);
    EXPECT_NE(screen<AchivementScene>(), nullptr);
    EXPECT_TRUE(m_log.contains("MenuScene deconstructor end"));
}
