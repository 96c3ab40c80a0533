// The battle HUD and the wave flag on the running battle: the figures shown,
// the pause that stops the whole engine, the way back to the stage map, the
// sound toggle, and the flag's first tap, countdown, early call and tip.
#include "TowerSupport.h"

#include "draw/ProgressTimer.h"
#include "games/campaign/HudGameView.h"
#include "games/campaign/MainMap.h"
#include "labels/Label.h"
#include "ui/MenuItemSprite.h"

using namespace campaign;
using fennel2d::Vec2;

namespace {

constexpr int FPS = 60;

// The items of a menu, in the order they were added.
std::vector<fennel2d::MenuItem*> itemsOf(fennel2d::Node* menu) {
    std::vector<fennel2d::MenuItem*> items;
    if (!menu) return items;
    for (fennel2d::Node* c : menu->getChildren())
        if (auto* item = dynamic_cast<fennel2d::MenuItem*>(c)) items.push_back(item);
    return items;
}

}  // namespace

class BattleHudTest : public TowerTest {
protected:
    void SetUp() override {
        TowerTest::SetUp();
        m_cnt = HudGameView::cnt;
    }
    void TearDown() override {
        fennel2d::Director::getInstance()->resume();
        HudGameView::cnt = m_cnt;
        TowerTest::TearDown();
    }
    HudGameView* hud() const { return dynamic_cast<HudGameView*>(UtilTool::getLayerByTag(HUD_LAYER)); }
    // The HUD's own menu: the pause button, then the sound toggle.
    std::vector<fennel2d::MenuItem*> hudButtons() const {
        for (fennel2d::Node* c : hud()->getChildren())
            if (dynamic_cast<fennel2d::Menu*>(c) && c->getTag() == fennel2d::Node::INVALID_TAG) return itemsOf(c);
        return {};
    }
    void tapFlag() { tap(game->waveFlag->flagItem); }

    int m_cnt = 0;
};

TEST_F(BattleHudTest, TheLabelsFollowLivesMoneyAndWaves) {
    startBattle(2);
    frames(1);
    ASSERT_NE(hud(), nullptr);
    EXPECT_EQ(hud()->livesLabel->getString(), "10");
    EXPECT_EQ(hud()->moneyLabel->getString(), "300");
    EXPECT_EQ(hud()->waveLabel->getString(), "0/5");
    tapFlag();
    player()->lives = 7;
    player()->money = 1234;
    frames(1);
    EXPECT_EQ(hud()->waveLabel->getString(), "1/5");
    EXPECT_EQ(hud()->livesLabel->getString(), "7");
    EXPECT_EQ(hud()->moneyLabel->getString(), "1234");
}

TEST_F(BattleHudTest, PauseStopsTheWholeBattleAndItsPictureResumesIt) {
    startBattle(1);
    tapFlag();
    framesUntil([&] { return !stage->monsterList.empty(); }, 10 * FPS);
    ASSERT_FALSE(stage->monsterList.empty());
    BaseMonster* walker = stage->monsterList.front().get();
    frames(10);

    tap(hudButtons().at(0));
    EXPECT_TRUE(fennel2d::Director::getInstance()->isPaused());
    fennel2d::Node* pauseMenu = hud()->getChildByTag(HudGameView::TAG_PAUSE_MENU);
    ASSERT_NE(pauseMenu, nullptr);
    const Vec2 stood = walker->getPosition();
    const float flagTime = game->flagTime;
    frames(5 * FPS);
    EXPECT_EQ(walker->getPosition(), stood);
    EXPECT_EQ(game->flagTime, flagTime);

    tap(itemsOf(pauseMenu).at(0));
    EXPECT_FALSE(fennel2d::Director::getInstance()->isPaused());
    EXPECT_EQ(hud()->getChildByTag(HudGameView::TAG_PAUSE_MENU), nullptr);
    frames(10);
    EXPECT_NE(walker->getPosition(), stood);
}

TEST_F(BattleHudTest, BackThenNoResumesAtOnceAndBackThenYesLeavesForTheMap) {
    startBattle(1);
    tap(hudButtons().at(0));
    tap(itemsOf(hud()->getChildByTag(HudGameView::TAG_PAUSE_MENU)).at(1));
    EXPECT_EQ(hud()->getChildByTag(HudGameView::TAG_PAUSE_MENU), nullptr);
    fennel2d::Node* ask = hud()->getChildByTag(HudGameView::TAG_ASK_MENU);
    ASSERT_NE(ask, nullptr);
    EXPECT_NE(hud()->getChildByTag(HudGameView::TAG_ASK_LAYER), nullptr);
    EXPECT_NE(findLabel(hud(), "DO YOU CONFIRM\n      BACK TO \n THE STAGE MAP?"), nullptr);
    EXPECT_TRUE(fennel2d::Director::getInstance()->isPaused());
    // No: straight back into the battle, neither menu left.
    tap(itemsOf(ask).at(1));
    EXPECT_FALSE(fennel2d::Director::getInstance()->isPaused());
    for (int tag : {HudGameView::TAG_PAUSE_MENU, HudGameView::TAG_ASK_MENU, HudGameView::TAG_ASK_LAYER})
        EXPECT_EQ(hud()->getChildByTag(tag), nullptr) << tag;

    // Yes: the stage map, through the doors, with nothing stored.
    player()->startSaveSlot(1);
    const std::string stars = store()->getStringForKey("TotalStarOfSaveSlotOne", "");
    tap(hudButtons().at(0));
    tap(itemsOf(hud()->getChildByTag(HudGameView::TAG_PAUSE_MENU)).at(1));
    tap(itemsOf(hud()->getChildByTag(HudGameView::TAG_ASK_MENU)).at(0));
    EXPECT_FALSE(fennel2d::Director::getInstance()->isPaused());
    frames(1);
    EXPECT_TRUE(inTransition());
    framesUntil([&] { return !inTransition() && UtilTool::getLayerByTag(MAP_LAYER); }, 5 * FPS);
    EXPECT_NE(dynamic_cast<MainMap*>(UtilTool::getLayerByTag(MAP_LAYER)), nullptr);
    EXPECT_EQ(game->timesEnded(), 0);
    EXPECT_EQ(store()->getStringForKey("TotalStarOfSaveSlotOne", ""), stars);
}

TEST_F(BattleHudTest, TheSoundToggleMutesOnOddTapsAcrossBattles) {
    HudGameView::cnt = 0;
    startBattle(1);
    const size_t musicPauses = calls("pauseBackgroundMusic");
    tap(hudButtons().at(1));
    EXPECT_EQ(HudGameView::cnt, 1);
    EXPECT_EQ(calls("pauseAllEffects"), 1u);
    EXPECT_EQ(calls("pauseBackgroundMusic"), musicPauses + 1);
    auto* toggle = dynamic_cast<fennel2d::MenuItemToggle*>(hudButtons().at(1));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    // A new battle's toggle starts on its first picture, and the next tap unmutes.
    startBattle(1);
    toggle = dynamic_cast<fennel2d::MenuItemToggle*>(hudButtons().at(1));
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    tap(toggle);
    EXPECT_EQ(HudGameView::cnt, 2);
    EXPECT_EQ(calls("resumeAllEffects"), 1u);
    EXPECT_EQ(calls("resumeBackgroundMusic"), 1u);
}

TEST_F(BattleHudTest, TheFlagWaitsForTheFirstTapThenCountsDownOrIsCalledEarly) {
    startBattle(1);
    WaveFlag* flag = game->waveFlag;
    EXPECT_TRUE(flag->isVisible());
    EXPECT_EQ(flag->countdown->getPercentage(), 100);
    seconds(40);
    EXPECT_EQ(player()->wave, 0);

    tapFlag();
    EXPECT_EQ(player()->wave, 1);
    EXPECT_FALSE(flag->isVisible());
    EXPECT_GE(played("wav/Sound_WaveIncoming.wav"), 1u);
    // Tapping the hidden flag does nothing.
    tapFlag();
    EXPECT_EQ(player()->wave, 1);

    // Re-armed after more than 20 s with an empty ring.
    seconds(20.1f);
    EXPECT_TRUE(flag->isVisible());
    EXPECT_LT(flag->countdown->getPercentage(), 10);
    // Called early: the wave comes at once and the next re-arm is 20 s on.
    seconds(3);
    tapFlag();
    EXPECT_EQ(player()->wave, 2);
    seconds(19.5f);
    EXPECT_FALSE(flag->isVisible());
    seconds(1);
    EXPECT_TRUE(flag->isVisible());
    // Left alone, the ring fills by 5 % a tick and calls the wave itself.
    seconds(10.5f);
    EXPECT_EQ(player()->wave, 3);
    EXPECT_FALSE(flag->isVisible());
}

TEST_F(BattleHudTest, AfterTheFifthWaveTheFlagStaysHidden) {
    startBattle(1);
    // Lives enough that the battle outlasts five waves without towers.
    player()->lives = 1000;
    for (int wave = 1; wave <= 5; ++wave) {
        framesUntil([&] { return game->waveFlag->isVisible(); }, 25 * FPS);
        tapFlag();
        EXPECT_EQ(player()->wave, wave);
    }
    seconds(45);
    EXPECT_TRUE(game->waveFlag->stopped);
    EXPECT_FALSE(game->waveFlag->isVisible());
}

TEST_F(BattleHudTest, PointingAtTheFlagShowsTheTip) {
    startBattle(1);
    WaveFlag* flag = game->waveFlag;
    mouseMove(centreOf(flag->flagItem));
    EXPECT_TRUE(flag->tipPicture->isVisible());
    EXPECT_TRUE(flag->tipLabel->isVisible());
    EXPECT_EQ(flag->tipLabel->getString(), "   Click here to start !");
    EXPECT_EQ(flag->tipPicture->getPosition(), Vec2(120, 135));
    EXPECT_EQ(flag->tipLabel->getPosition(), Vec2(95, 135));
    mouseMove(flag->convertToWorldSpace(Vec2(300, 300)));
    EXPECT_FALSE(flag->tipPicture->isVisible());
    EXPECT_FALSE(flag->tipLabel->isVisible());
}

TEST_F(BattleHudTest, WhilePausedNoClickReachesTheBattleBelow) {
    auto* events = fennel2d::Director::getInstance()->getEventDispatcher();
    // A left click as the desktop sends it: each mouse event followed by the
    // finger the first button stands for. Aimed at the battle, it must land
    // beside the HUD's buttons, which take their clicks.
    auto desktopClick = [&](fennel2d::Node* node, bool onBattle = true) {
        ASSERT_NE(node, nullptr);
        const Vec2 at = centreOf(node);
        if (onBattle) {
            for (fennel2d::Node* item : findAll(hud(), [](fennel2d::Node* n) { return dynamic_cast<fennel2d::MenuItem*>(n); })) {
                const fennel2d::Size s = item->getContentSize();
                ASSERT_FALSE(fennel2d::Rect(0, 0, s.width, s.height).containsPoint(item->convertToNodeSpace(at)))
                    << "under a HUD button: " << pictureOf(item);
            }
        }
        mouseMove(at);
        mouse(fennel2d::EventMouse::MouseEventType::MOUSE_DOWN, at);
        events->dispatchTouchBegan(0, at);
        mouse(fennel2d::EventMouse::MouseEventType::MOUSE_UP, at);
        events->dispatchTouchEnded(0, at);
        frames(2);
    };
    startBattle(1);
    player()->money = 1000;
    BuildBlock* withTower = place(6);
    BaseTower* tower = build(withTower, ICON_ARROW);
    ASSERT_NE(tower, nullptr);
    // A build menu left open on another place when the battle is paused.
    BuildBlock* open = place(1);
    clickOn(open->blockPicture);
    UpdateMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->arrowIcon, nullptr);
    // Held, so that a click that wrongly removes either fails the test cleanly.
    keep(menu);
    keep(tower);
    tap(hudButtons().at(0));
    ASSERT_TRUE(fennel2d::Director::getInstance()->isPaused());
    const int money = player()->money;

    // Under the pause menu and then under the question, nothing below acts:
    // not the open menu's icons, not an empty place, not the tower, not the flag.
    auto tryToPlay = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int i = 0; i < 2; ++i) desktopClick(menu->arrowIcon->iconPicture);
        EXPECT_FALSE(menu->arrowIcon->getIsSelected());
        EXPECT_EQ(towerOn(open), nullptr);
        EXPECT_EQ(openMenu(), menu);
        desktopClick(place(5)->blockPicture);
        EXPECT_FALSE(place(5)->menuShown);
        desktopClick(tower->towerBody);
        EXPECT_FALSE(tower->menuShown);
        EXPECT_EQ(openMenu(), menu);
        desktopClick(game->waveFlag->flagItem);
        EXPECT_EQ(player()->wave, 0);
        EXPECT_EQ(player()->money, money);
        EXPECT_EQ(towerOn(withTower), tower);
        EXPECT_TRUE(fennel2d::Director::getInstance()->isPaused());
    };
    tryToPlay("paused");
    desktopClick(itemsOf(hud()->getChildByTag(HudGameView::TAG_PAUSE_MENU)).at(1), false);
    ASSERT_NE(hud()->getChildByTag(HudGameView::TAG_ASK_MENU), nullptr);
    tryToPlay("asked");

    // The question's no resumes, and clicks reach the battle again.
    desktopClick(itemsOf(hud()->getChildByTag(HudGameView::TAG_ASK_MENU)).at(1), false);
    ASSERT_FALSE(fennel2d::Director::getInstance()->isPaused());
    for (int i = 0; i < 2; ++i) desktopClick(menu->arrowIcon->iconPicture);
    EXPECT_NE(towerOn(open), nullptr);
    EXPECT_EQ(player()->money, money - 70);
}
