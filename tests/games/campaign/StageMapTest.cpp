// The stage map: which flags show, their pictures and stars, the drag limits
// and the ways out (title, tech screen, a battle).
#include "CampaignSupport.h"

#include "games/campaign/Game.h"
#include "games/campaign/LoadScene.h"
#include "games/campaign/MainMap.h"
#include "games/campaign/NodeTag.h"
#include "games/campaign/StageFlag.h"
#include "games/campaign/StartGame.h"
#include "games/campaign/UpLayer.h"
#include "ui/ScrollView.h"

using campaign::MainMap;
using campaign::StageFlag;

namespace {

class StageMapTest : public CampaignTest {
protected:
    MainMap* openMap() { return runScene<MainMap>(MainMap::createScene()); }
    // What the loading screen preloads for the battle.
    static void loadSheets() {
        // The loading scene is built but not run; loadSouce is called straight on its first child,
        // which the cast takes to be the LoadScene layer.
        fennel2d::Scene* loading = campaign::LoadScene::createScene();
        static_cast<campaign::LoadScene*>(loading->getChildren().front())->loadSouce();
    }
    // How many of a flag's five places show a gained star, checking that
    // they are the leftmost ones.
    int gained(StageFlag* flag) {
        int n = 0;
        for (int tag = 1; tag <= 5; ++tag) {
            const std::string pic = pictureOf(flag->getChildByTag(tag));
            if (pic == "gained_star.png") {
                // n is the number of gained stars so far, so a gap shows: with stars on tags 1, 2
                // and 4, tag 4 meets n = 2 where 3 is expected.
                EXPECT_EQ(n, tag - 1) << "gained stars come first";
                ++n;
            } else {
                EXPECT_EQ(pic, "missed_star.png");
            }
        }
        return n;
    }
};

} // namespace

TEST_F(StageMapTest, FlagsFollowTheSlotsProgress) {
    // Cleared stages show their flags and the next one is open as well, up to three in all. A
    // cleared stage has the pass picture only with five stars; the total adds the stars up, as 5 +
    // 2 = 7.
    struct Case {
        const char* name;
        int cleared;
        std::vector<int> stars;
        std::vector<const char*> flags;  // normal picture of each shown flag; the rest hidden
        const char* total;
    };
    const Case cases[] = {
        {"new slot", 0, {}, {"flag.png"}, "0"},
        {"stage 1 with 4 stars", 1, {4}, {"fail_flag_normal.png", "flag.png"}, "4"},
        {"stage 1 with 5 stars", 1, {5}, {"pass_flag_normal.png", "flag.png"}, "5"},
        {"two cleared", 2, {5, 2}, {"pass_flag_normal.png", "fail_flag_normal.png", "flag.png"}, "7"},
        {"all cleared", 3, {5, 3, 1}, {"pass_flag_normal.png", "fail_flag_normal.png", "fail_flag_normal.png"}, "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        player()->startSaveSlot(2);
        player()->setStage(2, c.cleared);
        for (size_t i = 0; i < c.stars.size(); ++i) player()->setScore(2, int(i) + 1, c.stars[i]);
        // The flags are checked straight after creation, with no scene run, so the slot's stage
        // and stars have to be set before this.
        MainMap* map = MainMap::create();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->getStarLabel()->getString(), c.total);
        for (int stage = 1; stage <= 3; ++stage) {
            StageFlag* flag = map->getFlag(stage);
            ASSERT_NE(flag, nullptr);
            const bool shownHere = size_t(stage) <= c.flags.size();
            EXPECT_EQ(flag->isVisible(), shownHere) << "stage " << stage;
            if (!shownHere) continue;
            EXPECT_EQ(pictureOf(flag->getFlagButton()), c.flags[size_t(stage) - 1]) << "stage " << stage;
            // An open stage not yet cleared has no entry in stars and must show none gained.
            EXPECT_EQ(gained(flag), size_t(stage) <= c.stars.size() ? c.stars[size_t(stage) - 1] : 0) << "stage " << stage;
        }
    }
}

TEST_F(StageMapTest, AnImpossibleStoredStageIsRefusedAndOnlyTheFirstFlagShows) {
    player();
    store()->setIntegerForKey("CurrentStageOfSaveSlotOne", 7);
    // 7 is beyond the three stages. It is flushed before the restart so that the new run finds it
    // in the store.
    store()->flush();
    restart();
    player()->startSaveSlot(1);
    MainMap* map = MainMap::create();
    // The damaged value is not taken: the slot reads as having cleared nothing.
    EXPECT_TRUE(map->getFlag(1)->isVisible());
    for (int stage = 2; stage <= 3; ++stage) EXPECT_FALSE(map->getFlag(stage)->isVisible());
    EXPECT_EQ(std::count(m_log.lines().begin(), m_log.lines().end(), "impossible----7"), 0);
}

TEST_F(StageMapTest, TheMapDragsATenthOfTheScreenAtMostAndTheFlagsGoAlong) {
    startSlot(1, 0, {});
    MainMap* map = openMap();
    ASSERT_NE(map, nullptr);
    fennel2d::ui::ScrollView* view = map->getScrollView();
    StageFlag* flag = map->getFlag(1);
    const fennel2d::Vec2 flagAt = flag->convertToWorldSpace(fennel2d::Vec2::ZERO);
    auto* events = fennel2d::Director::getInstance()->getEventDispatcher();
    // Ten even moves lead from press to release. They ask for the whole distance, so stopping at
    // the limit is left to the view.
    auto drag = [&](fennel2d::Vec2 by) {
        const fennel2d::Vec2 from = map->convertToWorldSpace(fennel2d::Vec2(900, 200));
        events->dispatchTouchBegan(0, from);
        for (int i = 1; i <= 10; ++i) events->dispatchTouchMoved(0, from + by * (float(i) / 10));
        events->dispatchTouchEnded(0, from + by);
    };
    drag(fennel2d::Vec2(200, 200));  // right and up: already at the limit
    EXPECT_EQ(view->getInnerContainerPosition(), fennel2d::Vec2::ZERO);
    drag(fennel2d::Vec2(-400, -400));  // left and down, far
    // These are a tenth of 1136 by 640; the 400 asked for is cut to that on each axis.
    EXPECT_NEAR(view->getInnerContainerPosition().x, -113.6f, 0.01);
    EXPECT_NEAR(view->getInnerContainerPosition().y, -64.0f, 0.01);
    const fennel2d::Vec2 moved = flag->convertToWorldSpace(fennel2d::Vec2::ZERO);
    EXPECT_LT(moved.x, flagAt.x);
    EXPECT_LT(moved.y, flagAt.y);
}

TEST_F(StageMapTest, BackWritesTheSlotAndShowsTheTitleWithItsMusic) {
    startSlot(1, 0, {});
    MainMap* map = openMap();
    player()->setScore(1, 1, 3);  // as a result screen leaves it
    player()->setStage(1, 1);
    // With the calls cleared here, the one play counted below is the title's own.
    m_audio->clearCalls();
    tap(map->getBackButton());
    campaign::StartGame* title = waitForLayer<campaign::StartGame>(200);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getChildByTag(campaign::StartGame::TAG_PANEL), nullptr);
    EXPECT_NE(title->getStartNormal(), nullptr);
    EXPECT_EQ(calls("playBackgroundMusic wav/savage_music_theme.wav loop=1"), 1u);
    EXPECT_EQ(m_audio->currentMusic(), "wav/savage_music_theme.wav");
    EXPECT_FALSE(m_audio->isMusicPaused());
    // A new run knows only what was stored, so the stars and stage set above must have been
    // written on the way out.
    restart();
    EXPECT_EQ(player()->getScore(1, 1), 3);
    EXPECT_EQ(player()->getStage(1), 1);
}

TEST_F(StageMapTest, TheTechButtonAndTheFlagsLeaveWithoutWriting) {
    struct Case {
        const char* name;
        std::function<void(MainMap*)> leave;
        std::function<bool()> arrived;
    };
    // Returns a check that runs later, during the wait; the tag is captured by value because the
    // parameter is gone by then.
    auto hasLayer = [this](int tag) {
        return [this, tag] { return running() && !inTransition() && running()->getChildByTag(tag) != nullptr; };
    };
    // Looks for the battle by its type, not by a tag on a direct child of the scene.
    auto battle = [this] {
        if (!running() || inTransition()) return false;
        return !findAll(running(), [](fennel2d::Node* n) { return dynamic_cast<campaign::Game*>(n) != nullptr; }).empty();
    };
    const Case cases[] = {
        {"tech", [](MainMap* m) { tap(m->getTechButton()); }, hasLayer(campaign::TECH_LAYER)},
        {"flag", [](MainMap* m) { tap(m->getFlag(1)->getFlagButton()); }, battle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new director, so no scene of the case before is left. The renderer was
        // set on the old instance and has to be set again.
        fennel2d::Director::destroyInstance();
        fennel2d::Director::getInstance()->setRenderer(&m_renderer);
        restart();
        startSlot(1, 0, {});
        player()->updateXML();
        loadSheets();
        MainMap* map = openMap();
        ASSERT_NE(map, nullptr);
        // Set after updateXML, so the store holds 0 and only memory holds the 2. If leaving the
        // map wrote the slot, the new run would read 2.
        player()->setScore(1, 1, 2);
        c.leave(map);
        framesUntil(c.arrived, 200);
        EXPECT_TRUE(c.arrived());
        restart();
        EXPECT_EQ(player()->getScore(1, 1), 0);
    }
}

TEST_F(StageMapTest, ALockedStageTakesNoTap) {
    startSlot(1, 0, {});
    MainMap* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_FALSE(map->getFlag(2)->isVisible());
    // The tap is aimed at the button of a hidden flag; two frames later the same map must still be
    // there, with no transition begun.
    tap(map->getFlag(2)->getFlagButton());
    frames(2);
    EXPECT_FALSE(inTransition());
    EXPECT_EQ(running()->getChildByTag(campaign::MAP_LAYER), map);
}
