// The campaign's way in: loading, the title's start button, the slot panel
// and the slot entries with their delete question.
#include "CampaignSupport.h"

#include "app/SceneFactories.h"
#include "games/campaign/LoadScene.h"
#include "games/campaign/MainMap.h"
#include "games/campaign/NodeTag.h"
#include "games/campaign/SlotMenu.h"
#include "games/campaign/StartGame.h"
#include "games/campaign/TransitionGame.h"
#include "sprites/SpriteFrameCache.h"

using campaign::SlotMenu;
using campaign::StartGame;

namespace {

// Follows the way into the campaign: the loading scene, the title with its sliding start button,
// the panel with three slot entries, and the map behind them. openTitle runs the title scene,
// openPanel waits out the slide and presses the button, and entry then finds a SlotMenu among the
// title's children, where its tag is its slot number. The waits matter, because the button takes
// no touch while it slides. Tests of saved data call restart() and read the store or the Player
// again, so that only what was written counts.
class TitleTest : public CampaignTest {
protected:
    StartGame* openTitle() {
        StartGame* title = runScene<StartGame>(StartGame::createScene());
        EXPECT_NE(title, nullptr);
        return title;
    }
    // Lets the start button finish sliding in, then presses it.
    void openPanel(StartGame* title) {
        seconds(0.6f);
        tap(title->getStartNormal());
        // Lets the panel come to rest, so that later taps aim at entries that no longer move.
        seconds(0.6f);
    }
    // Searches by type and not by tag, so that entries left over from an earlier opening are
    // counted too; a lookup by tag gives a single child.
    static std::vector<SlotMenu*> entries(StartGame* title) {
        std::vector<SlotMenu*> out;
        for (fennel2d::Node* child : title->getChildren())
            if (auto* e = dynamic_cast<SlotMenu*>(child)) out.push_back(e);
        return out;
    }
    // Null when no child has the tag, as before the panel opens, or when the child that has it is
    // not a SlotMenu.
    static SlotMenu* entry(StartGame* title, int slot) { return dynamic_cast<SlotMenu*>(title->getChildByTag(slot)); }
};

} // namespace

TEST_F(TitleTest, LoadingPreloadsTheCampaignAndOpensTheTitleDirectly) {
    fennel2d::Director::getInstance()->runWithScene(campaign::LoadScene::createScene());
    frames(1);
    auto* loading = dynamic_cast<campaign::LoadScene*>(running()->getChildren().front());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getStep(), 0);
    frames(2);  // the first callback loads, its frame's swap opens the title

    ASSERT_NE(running(), nullptr);
    EXPECT_FALSE(inTransition());
    EXPECT_NE(dynamic_cast<StartGame*>(running()->getChildByTag(campaign::START_LAYER)), nullptr);
    EXPECT_EQ(running()->getTag(), 0);
    // Every campaign sound was preloaded, and each one exists.
    size_t music = 0, effects = 0;
    for (const std::string& call : m_audio->calls()) {
        // Both names begin with the seven letters of "preload", so kind[7] is B or E and picks the
        // counter below. The trailing space is part of the prefix, which leaves just the file name
        // after the cut.
        for (const char* kind : {"preloadBackgroundMusic ", "preloadEffect "}) {
            // rfind with position 0 can match only at the start, so this skips the calls that do
            // not begin with the name.
            if (call.rfind(kind, 0) != 0) continue;
            const std::string file = call.substr(std::string(kind).size());
            EXPECT_TRUE(fennel2d::FileUtils::getInstance()->isFileExist(file)) << file;
            (kind[7] == 'B' ? music : effects)++;
        }
    }
    // Exact totals: adding or dropping a preloaded sound means changing these numbers.
    EXPECT_EQ(music, 3u);
    EXPECT_EQ(effects, 20u);
    EXPECT_EQ(calls("playBackgroundMusic wav/savage_music_theme.wav loop=1"), 1u);
    // The Player exists and has written its defaults.
    EXPECT_TRUE(store()->getBoolForKey("isUserDefaultXmpExist", false));
}

TEST_F(TitleTest, TheStartButtonIsRefusedWhileSlidingAndOpensThePanelOnce) {
    StartGame* title = openTitle();
    fennel2d::Sprite* button = title->getStartNormal();
    ASSERT_NE(button, nullptr);
    const fennel2d::Vec2 from = button->getPosition();
    EXPECT_EQ(from, title->getLogo()->getPosition());  // behind the logo at first

    seconds(0.2f);
    tap(button);  // still sliding: nothing
    EXPECT_EQ(title->getChildByTag(StartGame::TAG_PANEL), nullptr);
    seconds(0.4f);
    // Together the waits make 0.6 seconds, enough for the slide to end. The button rests two
    // thirds of its height lower: one 90 units high ends 60 below its start.
    EXPECT_FLOAT_EQ(button->getPosition().y, from.y - button->getContentSize().height * 2 / 3);

    // A touch outside the button is not taken.
    tapAt(title->convertToWorldSpace(fennel2d::Vec2(20, 20)));
    EXPECT_EQ(title->getChildByTag(StartGame::TAG_PANEL), nullptr);

    // Begun on the button, lifted anywhere: the panel opens.
    auto* events = fennel2d::Director::getInstance()->getEventDispatcher();
    // Sent as two events and not through tap(), so that the pressed picture can be checked in
    // between and the release can fall far from the button.
    events->dispatchTouchBegan(0, centreOf(button));
    EXPECT_TRUE(shown(title->getStartPressed()));
    events->dispatchTouchEnded(0, title->convertToWorldSpace(fennel2d::Vec2(5, 5)));
    ASSERT_NE(title->getChildByTag(StartGame::TAG_PANEL), nullptr);
    EXPECT_EQ(entries(title).size(), 3u);
    // Opening the panel starts no game; that takes a press on a slot entry.
    EXPECT_FALSE(player()->getStarted());
    seconds(0.6f);
    // The panel rests 500 units above where it was put.
    const float logoHeight = title->getLogo()->getContentSize().height;
    // With a logo 300 units high this would be 320 - 0.95 * 300 / 3 = 225.
    EXPECT_NEAR(title->getChildByTag(StartGame::TAG_PANEL)->getPosition().y, 320 - 0.95f * logoHeight / 3, 0.01);
    // The right-hand limit is 14.6 * 1136 / 15, about 1105.7, less half the width of the child
    // tagged 0.
    EXPECT_NEAR(entry(title, 2)->getPosition().x, 14.6f * 1136 / 15 - title->getChildByTag(0)->getContentSize().width / 2,
                0.01);

    // The listener is gone: pressing where the button is opens nothing new.
    fennel2d::Node* panel = title->getChildByTag(StartGame::TAG_PANEL);
    tap(title->getStartNormal());
    // Compared by address, since a panel put in its place would carry the same tag.
    EXPECT_EQ(title->getChildByTag(StartGame::TAG_PANEL), panel);
}

TEST_F(TitleTest, ClosingAndOpeningAgainShowsExactlyThreeEntries) {
    StartGame* title = openTitle();
    openPanel(title);
    // Kept for its address alone, as closing puts another button in its place.
    fennel2d::Sprite* oldButton = title->getStartNormal();
    auto* close = dynamic_cast<fennel2d::Menu*>(title->getChildByTag(StartGame::TAG_CLOSE_MENU));
    ASSERT_NE(close, nullptr);
    tap(close->getChildren().front());
    EXPECT_NE(title->getStartNormal(), oldButton);  // a new button slides in at once
    EXPECT_GT(title->getStartNormal()->getNumberOfRunningActions(), 0u);
    seconds(0.6f);
    // The closed panel is still a child of the title, parked below the edge. Opening again must
    // not leave it beside a new one, which the counts below check.
    EXPECT_LT(title->getChildByTag(StartGame::TAG_PANEL)->getPosition().y, 0);  // out of sight below

    tap(title->getStartNormal());
    EXPECT_EQ(entries(title).size(), 3u);
    size_t panels = 0;
    // Each comparison adds 0 or 1. Looking up the tag would stop at the first panel and miss a
    // second.
    for (fennel2d::Node* child : title->getChildren()) panels += child->getTag() == StartGame::TAG_PANEL;
    EXPECT_EQ(panels, 1u);
}

TEST_F(TitleTest, EntriesShowTheirSlotsState) {
    struct Case {
        int slot;
        bool used;
        std::initializer_list<int> stars;
        const char* title;
        const char* total;  // null: no stars label
    };
    // The total is padded to two digits, so 4 + 3 + 0 gives 07. The row with slot 1 unused has to
    // come before the one that starts it, because restart() keeps what was stored.
    const Case cases[] = {
        {1, false, {}, "New Game", nullptr},
        {2, true, {}, "SaveSlot 2", "00/15"},
        {3, true, {4, 3, 0}, "SaveSlot 3", "07/15"},
        {1, true, {5, 5, 5}, "SaveSlot 1", "15/15"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        restart();
        // Brings up the Player in the unused row as well, where startSlot is not called.
        player();
        if (c.used) startSlot(c.slot, 0, c.stars);
        SlotMenu* e = SlotMenu::createMenu(c.slot);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->getTitleLabel()->getString(), c.title);
        EXPECT_EQ(e->getDeleteButton()->isVisible(), c.used);
        EXPECT_EQ(e->getStarIcon()->isVisible(), c.used);
        if (c.total) {
            ASSERT_NE(e->getStarsLabel(), nullptr);
            EXPECT_EQ(e->getStarsLabel()->getString(), c.total);
        } else {
            EXPECT_EQ(e->getStarsLabel(), nullptr);
        }
    }
    // Slots run from 1 to 3; the numbers on either side give null and no entry.
    EXPECT_EQ(SlotMenu::createMenu(0), nullptr);
    EXPECT_EQ(SlotMenu::createMenu(4), nullptr);
}

TEST_F(TitleTest, DeleteThenCancelLeavesTheSlotUntouched) {
    startSlot(1, 1, {4});
    player()->setTechLevel(campaign::TOWER_MAGIC, "212");
    player()->updateXML();
    StartGame* title = openTitle();
    openPanel(title);
    SlotMenu* e = entry(title, 1);
    ASSERT_NE(e, nullptr);

    tap(e->getDeleteButton());
    EXPECT_EQ(e->getTitleLabel()->getString(), "Delete SaveSlot ?");
    EXPECT_TRUE(e->getConfirmMenu()->isVisible());
    EXPECT_FALSE(e->getDeleteButton()->isVisible());
    EXPECT_FALSE(e->getStarIcon()->isVisible());
    EXPECT_FALSE(e->getStarsLabel()->isVisible());
    EXPECT_FALSE(e->getSlotButton()->isEnabled());
    tap(e->getSlotButton());  // disabled while asking
    EXPECT_FALSE(inTransition());

    tap(e->getCancelButton());
    EXPECT_EQ(e->getTitleLabel()->getString(), "SaveSlot 1");
    EXPECT_EQ(e->getStarsLabel()->getString(), "04/15");
    EXPECT_TRUE(e->getStarsLabel()->isVisible());
    EXPECT_TRUE(e->getStarIcon()->isVisible());
    EXPECT_TRUE(e->getDeleteButton()->isVisible());
    EXPECT_TRUE(e->getSlotButton()->isEnabled());
    EXPECT_EQ(findLabel(e, "Delete SaveSlot ?"), nullptr);
    // An entry that asked and was cancelled has as many children as a fresh one, so asking again
    // and again does not pile up nodes.
    EXPECT_EQ(e->getChildrenCount(), SlotMenu::createMenu(1)->getChildrenCount());
    restart();
    EXPECT_TRUE(player()->isSlotInUse(1));
    EXPECT_EQ(player()->getScore(1, 1), 4);
    EXPECT_EQ(player()->getStage(1), 1);
}

TEST_F(TitleTest, DeleteThenConfirmEmptiesTheSlotButKeepsItsTech) {
    startSlot(2, 2, {5, 2});
    player()->setTechLevel(campaign::TOWER_ARROW, "114");
    player()->updateXML();
    StartGame* title = openTitle();
    openPanel(title);
    SlotMenu* e = entry(title, 2);
    tap(e->getDeleteButton());
    tap(e->getConfirmButton());
    EXPECT_EQ(e->getTitleLabel()->getString(), "New Game");
    EXPECT_FALSE(e->getDeleteButton()->isVisible());
    EXPECT_EQ(e->getStarsLabel(), nullptr);

    // Written and flushed: the next run's title shows the same.
    restart();
    // The fallbacks, true here and -1 for the stage, differ from the expected values, so a missing
    // key fails instead of passing as an emptied slot.
    EXPECT_FALSE(store()->getBoolForKey("StatusOfSaveSlotTwo", true));
    // One digit per stage: the 5 and the 2 scored above are back to 0.
    EXPECT_EQ(store()->getStringForKey("TotalStarOfSaveSlotTwo"), "000");
    EXPECT_EQ(store()->getIntegerForKey("CurrentStageOfSaveSlotTwo", -1), 0);
    EXPECT_EQ(store()->getStringForKey("theThirdKindOfTowerTechOfSaveSlotTwo"), "114");
    EXPECT_EQ(SlotMenu::createMenu(2)->getTitleLabel()->getString(), "New Game");
}

TEST_F(TitleTest, StartingASlotOpensTheMapThroughTheDoors) {
    StartGame* title = openTitle();
    openPanel(title);
    tap(entry(title, 3)->getSlotButton());
    EXPECT_TRUE(player()->getStarted());
    EXPECT_EQ(player()->getCurrentSlot(), 3);
    EXPECT_TRUE(player()->isSlotInUse(3));
    frames(1);
    EXPECT_NE(dynamic_cast<campaign::TransitionGame*>(running()), nullptr);
    campaign::MainMap* map = waitForLayer<campaign::MainMap>(200);
    ASSERT_NE(map, nullptr);
    // The map must be a direct child of the running scene, so it is checked in its own place and
    // not just found somewhere.
    EXPECT_EQ(running()->getChildByTag(campaign::MAP_LAYER), map);
    EXPECT_EQ(m_audio->currentMusic(), "wav/Map_Theme_1.wav");
    EXPECT_FALSE(m_audio->isMusicPaused());
    restart();  // the start was flushed
    EXPECT_TRUE(player()->isSlotInUse(3));
}

TEST_F(TitleTest, TheMenusCampaignItemOpensTheLoadingScreen) {
    // The factories are shared state, so a copy is taken before reset() and linkModes() change
    // them.
    const SceneFactories saved = SceneFactories::get();
    SceneFactories::reset();
    SceneFactories::linkModes();
    ASSERT_TRUE(SceneFactories::get().campaign);
    fennel2d::Scene* scene = SceneFactories::get().campaign();
    // Put back before the scene is checked, because a failing ASSERT returns at once and would
    // skip a restore placed further down.
    SceneFactories::get() = saved;
    ASSERT_NE(scene, nullptr);
    // The scene is only inspected and never run, so no loading step takes place here.
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<campaign::LoadScene*>(scene->getChildren().front()), nullptr);
}
