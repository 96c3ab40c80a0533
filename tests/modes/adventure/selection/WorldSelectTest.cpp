// The Adventure season selection: which seasons are open, what each page
// shows, swiping, taps on open and closed seasons, and the way back.
#include <cmath>

#include "SelectionHarness.h"
#include "app/MenuScene.h"
#include "labels/Label.h"
#include "support/SceneSupport.h"

using namespace fennel2d;

using scene_support::labelReading;

// Runs the season selection through its real scene and checks pages, stored values, log lines and
// the screen that follows. Stars are stored before the scene is built, since building it decides
// which seasons are open and stores the new maximum. Touches then turn pages, pulse the hint of a
// closed season or open a season's grid. Tests wait a number of frames for a snap or slide to end
// before they rely on a position, or fewer on purpose to act in the middle of one.
class WorldSelect : public SelectionHarness {};

// Stars open seasons at 50 and 100; the stored number never goes down.
TEST_F(WorldSelect, StarsOpenSeasonsAndTheStoredMaximumOnlyRises) {
    struct Case {
        int stars;
        int storedBefore;
        int open;
    };
    // 49 and 50, and 99 and 100, stand on either side of the two limits. With 10 stars and a
    // stored 3 the stars alone would open one season, but the stored 3 stays. In the same way 60
    // stars do not lower it to 2.
    const Case cases[] = {{0, 1, 1}, {49, 1, 1}, {50, 1, 2}, {99, 1, 2}, {100, 1, 3}, {300, 2, 3}, {10, 3, 3}, {60, 3, 3}};
    ASSERT_TRUE(toMenu());
    for (const Case& c : cases) {
        SCOPED_TRACE("stars " + std::to_string(c.stars) + ", stored " + std::to_string(c.storedBefore));
        // Set anew in each turn, because building the scene in the turn before may have raised it.
        // Without this the 99-star case would not start from 1.
        UserDefault::getInstance()->setIntegerForKey("max_adventure_season", c.storedBefore);
        storeStarTotal(c.stars);
        Scene* scene = AdventureWorldSelectScene::scene();
        ASSERT_NE(scene, nullptr);
        auto* worlds = dynamic_cast<AdventureWorldSelectScene*>(scene->getChildren().at(0));
        ASSERT_NE(worlds, nullptr);
        // No frame has run yet, so the maximum must be written while the scene is being built. The
        // default 0 matches no case, so a missing key fails as well.
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("max_adventure_season", 0), c.open);

        Node* pages = worlds->getPagesLayer();
        const auto locks = showing(pages, "season_lock.png");
        EXPECT_EQ(int(locks.size()), 3 - c.open);
        // Season 1 is part of the loop to prove that it never has a hint: even with no stars at
        // least one season is open.
        for (int season = 1; season <= 3; ++season) {
            const bool locked = season > c.open;
            EXPECT_EQ(pages->getChildByTag(1000 + season) != nullptr, locked) << "hint of season " << season;
        }
        EXPECT_EQ(worlds->getStarTotal()->getString(), std::to_string(c.stars) + "/900");
        // The Director never gets this scene, so the pool is cleared to let go of it before the
        // next turn. worlds and pages are not valid after this.
        AutoreleasePool::getInstance()->clear();
    }
}

TEST_F(WorldSelect, PagesShowPicturesTitlesStarsLocksAndHints) {
    // 40 stars in season 1, 14 in season 2: 54 in all, so season 3 stays shut.
    std::vector<std::pair<int, int>> stars;
    // 13 levels of three stars and one star on level 14 make 40. Season 2 starts at global level
    // 101, where four levels of three and one of two make 14.
    for (int level = 1; level <= 13; ++level) stars.push_back({level, 3});
    stars.push_back({14, 1});
    for (int level = 101; level <= 104; ++level) stars.push_back({level, 3});
    stars.push_back({105, 2});
    storeStars(stars);
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    Node* pages = worlds->getPagesLayer();

    ASSERT_EQ(worlds->getSeasonPictures().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Sprite* picture = worlds->getSeasonPictures()[i];
        char frame[32];
        std::snprintf(frame, sizeof frame, "world_select_%02d.png", i + 1);
        EXPECT_TRUE(shows(picture, frame)) << frame;
        EXPECT_EQ(picture->getTag(), i + 1);
        // Pages stand 700 apart, so the pictures are centred at x 320, 1020 and 1720, and the
        // coming-soon picture at 2420 makes the fourth page.
        EXPECT_EQ(picture->getPosition(), Vec2(320 + 700 * i, 568));
        Label* title = labelReading(pages, "ADVENTURE " + std::to_string(i + 1));
        ASSERT_NE(title, nullptr);
        EXPECT_FLOAT_EQ(title->getPositionX(), picture->getPositionX());
        // The title must lie below the lower edge of its picture, not just below the centre.
        EXPECT_LT(title->getPositionY(), picture->getPositionY() - picture->getContentSize().height / 2);
    }
    const auto coming = showing(pages, "world_coming.png");
    ASSERT_EQ(coming.size(), 1u);
    EXPECT_EQ(coming[0]->getPosition(), Vec2(320 + 2100, 568));

    EXPECT_EQ(worlds->getStarTotal()->getString(), "54/900");
    Label* first = labelReading(pages, "40/300");
    Label* second = labelReading(pages, "14/300");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getPosition(), Vec2(320, 578));
    EXPECT_EQ(second->getPosition(), Vec2(1020, 578));
    // Season 3 has no stars here, so 0/300 is the text its count would have if closed seasons had
    // one.
    EXPECT_EQ(labelReading(pages, "0/300"), nullptr) << "a closed season shows no stars";

    // Season 3 is closed: the lock over its picture, the hint numbered by its page.
    const auto locks = showing(pages, "season_lock.png");
    ASSERT_EQ(locks.size(), 1u);
    EXPECT_EQ(locks[0]->getPosition(), Vec2(1720, 568));
    Node* hint = pages->getChildByTag(1003);
    ASSERT_NE(hint, nullptr);
    // The hint pictures are numbered one less than their season, as season 1 needs none: season 2
    // takes 01 and season 3 takes 02.
    EXPECT_TRUE(shows(hint, "collect_en_02.png"));
    EXPECT_FLOAT_EQ(hint->getPositionX(), 1720);
    // The picture is 448 high around y 568, so its upper edge is at 792 and the hint must stand
    // above that.
    EXPECT_GT(hint->getPositionY(), 568 + 448 / 2);

    // Four dots from x 260, the white one on the first.
    EXPECT_EQ(worlds->getDotsLayer()->getPosition(), Vec2(260, 0));
    EXPECT_EQ(showing(worlds->getDotsLayer(), "page_dot_black.png").size(), 4u);
    EXPECT_EQ(worlds->getCurrentDot()->getPosition(), Vec2(0, 80));
    EXPECT_EQ(worlds->getContentLayer()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(worlds->getBackLayer()->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(m_log.contains("AdventureWorldSelectScene: transition did finish"));
}

TEST_F(WorldSelect, SeasonTwoHintIsTheFirstPicture) {
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    EXPECT_EQ(worlds->getStarTotal()->getString(), "0/900");
    // With no stars stored, seasons 2 and 3 are both closed and both hints exist. shows() is false
    // for a missing child, so no null check is needed first.
    EXPECT_TRUE(shows(worlds->getPagesLayer()->getChildByTag(1002), "collect_en_01.png"));
    EXPECT_TRUE(shows(worlds->getPagesLayer()->getChildByTag(1003), "collect_en_02.png"));
}

// Swipes beyond 60 units turn a page within the four; up to 60 the pages
// snap back; up to 20 it is a tap.
TEST_F(WorldSelect, SwipesTurnPagesAndShortDragsSnapBack) {
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    struct Step {
        const char* what;
        float dx;  // finger movement; negative is to the left
        int page;  // page after it
    };
    // The page carries over from step to step. From page 1, 61 to the left reaches page 2, then 60
    // and 40 leave it there. Swipes past the first or last page keep the page as it is.
    const Step steps[] = {
        {"right on the first page", 200, 0}, {"left", -200, 1},        {"left 61", -61, 2},
        {"left exactly 60", -60, 2},         {"left 40", -40, 2},      {"left", -200, 3},
        {"left on the last page", -200, 3},  {"right 40", 40, 3},      {"right", 200, 2},
        {"right 61", 61, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const Vec2 from(320, 300);  // below the pictures, so no tap hits one
        // The touch is sent by hand instead of with drag(), because the layer has to be looked at
        // between the move and the lift.
        events()->dispatchTouchBegan(0, from);
        const float before = worlds->getPagesLayer()->getPositionX();
        events()->dispatchTouchMoved(0, from + Vec2(s.dx, 0));
        EXPECT_FLOAT_EQ(worlds->getPagesLayer()->getPositionX(), before + s.dx) << "the pages follow the finger";
        EXPECT_FLOAT_EQ(worlds->getPagesLayer()->getPositionY(), 0);
        events()->dispatchTouchEnded(0, from + Vec2(s.dx, 0));
        // The page number changes as soon as the finger lifts; the layer and the white dot arrive
        // only after the snap.
        EXPECT_EQ(worlds->getCurrentPage(), s.page);
        frames(13);  // the 0.2 s snap
        EXPECT_FLOAT_EQ(worlds->getPagesLayer()->getPositionX(), -700.0f * float(s.page));
        EXPECT_EQ(worlds->getCurrentDot()->getPosition(), Vec2(40.0f * float(s.page), 80));
    }
    EXPECT_FALSE(m_log.containsSubstring("pTarget:"));
}

// A swipe during the snap of the one before still lands on its page.
TEST_F(WorldSelect, QuickSwipesLandOnTheirPage) {
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    swipe(true);
    // Five frames, and three after the next swipe, are fewer than the 13 a snap is given
    // elsewhere, so each new swipe catches the pages still moving. The end must be exactly 3 *
    // -700 = -2100, with no offset left from the broken-off snaps.
    frames(5);
    swipe(true);
    frames(3);
    swipe(true);
    frames(30);
    EXPECT_EQ(worlds->getCurrentPage(), 3);
    EXPECT_FLOAT_EQ(worlds->getPagesLayer()->getPositionX(), -2100);
    EXPECT_EQ(worlds->getCurrentDot()->getPosition(), Vec2(120, 80));
}

TEST_F(WorldSelect, AClosedSeasonPulsesItsHintOnceAtATime) {
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    swipe(true);
    frames(13);
    Node* hint = worlds->getPagesLayer()->getChildByTag(1002);
    ASSERT_NE(hint, nullptr);
    m_audio->clearCalls();

    tapAt(Vec2(320, 568));
    EXPECT_TRUE(worlds->isHintPlaying());
    frames(6);
    // A drag of 15 units is still a tap.
    drag(Vec2(320, 568), Vec2(332, 577));
    frames(6);
    // The pulse is at its smallest about 12 frames after the first tap and back at full size by
    // 24. The second tap came after 6 frames, so a restarted or doubled pulse would show another
    // scale here.
    EXPECT_NEAR(hint->getScale(), 0.8f, 0.02f) << "one pulse, not two on top of each other";
    frames(12);
    EXPECT_NEAR(hint->getScale(), 1.0f, 1e-4f);
    EXPECT_FALSE(worlds->isHintPlaying());
    // The second tap is still recognised and logged, and it sounds the button; only the animation
    // is not started again.
    EXPECT_EQ(m_log.count("pTarget:2"), 2u);
    EXPECT_EQ(buttonSounds(), 2u) << "the button sounds for each tap";

    // Once over, the next tap pulses again; the page and the season stay.
    tapAt(Vec2(320, 568));
    EXPECT_TRUE(worlds->isHintPlaying());
    frames(30);
    EXPECT_EQ(worlds->getCurrentPage(), 1);
    EXPECT_EQ(GameConfig::getCurrentSeason(), 1);
    EXPECT_EQ(screen<AdventureWorldSelectScene>(), worlds);
}

TEST_F(WorldSelect, ATapMayMoveTwentyUnits) {
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    swipe(true);
    frames(13);
    // 21 units are too far for a tap and too short to turn a page, so the pages snap back and no
    // season is logged.
    drag(Vec2(300, 560), Vec2(321, 560));
    frames(30);
    EXPECT_FALSE(m_log.containsSubstring("pTarget:"));
    EXPECT_FLOAT_EQ(worlds->getPagesLayer()->getPositionX(), -700);
    // 12 across and 16 up is a distance of exactly 20, which still counts as a tap. The limit
    // applies to the straight distance: adding both parts would give 28 and refuse it.
    drag(Vec2(300, 560), Vec2(312, 576));
    EXPECT_TRUE(m_log.contains("pTarget:2"));
}

TEST_F(WorldSelect, TapsBesideThePicturesAndOnComingSoonOnlySnap) {
    // 120 stars open all three seasons, so a tap wrongly taken for one of them would lead to a
    // grid and fail the screen check below.
    storeStarTotal(120);
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    for (int i = 0; i < 3; ++i) swipe(true);
    frames(13);
    tapAt(Vec2(320, 568));  // the coming-soon picture
    tapAt(Vec2(30, 568));   // beside it
    frames(40);
    EXPECT_EQ(screen<AdventureWorldSelectScene>(), worlds);
    EXPECT_FALSE(m_log.containsSubstring("pTarget:"));
    EXPECT_FLOAT_EQ(worlds->getPagesLayer()->getPositionX(), -2100);
}

TEST_F(WorldSelect, AnOpenSeasonStoresItselfAndOpensItsGridAfterTheSlide) {
    storeStarTotal(100);
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    // Two swipes lead to page 2, which holds season 3. Its limit of 100 stars is met exactly.
    for (int i = 0; i < 2; ++i) swipe(true);
    frames(13);
    m_log.clear();
    tapAt(Vec2(320, 600));
    tapAt(Vec2(320, 600));  // a second tap while sliding out changes nothing
    // The season is stored at the tap and not after the slide, so the grid can read it when it is
    // built.
    EXPECT_EQ(GameConfig::getCurrentSeason(), 3);
    EXPECT_EQ(m_log.count("pTarget:3"), 1u);
    frames(25);
    // After 25 frames the old screen is still there, with the content moving right and the back
    // layer left. The grid has to follow within the next 10 frames.
    EXPECT_EQ(screen<AdventureWorldSelectScene>(), worlds) << "still sliding out";
    EXPECT_GT(worlds->getContentLayer()->getPositionX(), 0);
    EXPECT_LT(worlds->getBackLayer()->getPositionX(), 0);
    framesUntil([&] { return screen<AdventureLevelScene>() != nullptr; }, 10);
    AdventureLevelScene* grid = screen<AdventureLevelScene>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getSeasonId(), 3);
    // The old screen is released shortly after the change, so its last log line is looked for only
    // after two more frames.
    frames(2);
    EXPECT_TRUE(m_log.contains("AdventureWorldSelectScene deconstructor end"));
    EXPECT_EQ(m_log.count("AdventureLevelScene onEnter"), 1u);
}

TEST_F(WorldSelect, BackKeyAndButtonReturnToTheMenuOnce) {
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    // Opening this screen went through the menu, which logs its own start. Clearing the log here
    // lets the count of 1 below mean the return alone.
    m_log.clear();
    m_audio->clearCalls();
    backKey();
    backKey();
    frames(5);
    backKey();
    Node* button = worlds->getBackMenu()->getChildren().at(0);
    tap(button);
    // Three back keys and the button give one sound: the first starts the way back and the others
    // change nothing.
    EXPECT_EQ(buttonSounds(), 1u);
    framesUntil([&] { return screen<MenuScene>() != nullptr; }, 40);
    ASSERT_NE(screen<MenuScene>(), nullptr);
    frames(40);
    EXPECT_EQ(m_log.count("MenuScene init"), 1u);
    EXPECT_EQ(m_log.count("AdventureWorldSelectScene onExit"), 1u);
    EXPECT_TRUE(m_log.contains("AdventureWorldSelectScene deconstructor begin"));

    // The back button on its own does the same.
    Director::getInstance()->replaceScene(AdventureWorldSelectScene::scene());
    frames(32);
    worlds = screen<AdventureWorldSelectScene>();
    ASSERT_NE(worlds, nullptr);
    tap(worlds->getBackMenu()->getChildren().at(0));
    framesUntil([&] { return screen<MenuScene>() != nullptr; }, 40);
    EXPECT_NE(screen<MenuScene>(), nullptr);
}

// The menu's Adventure button leads here, and a level chosen two screens on
// passes the loading screen to the game.
TEST_F(WorldSelect, FromTheMenuToAChosenLevel) {
    ASSERT_TRUE(toMenu());
    // Must come before the button is tapped: the menu reaches the season selection, and the
    // loading screen the game, through the factories set here.
    linkScreens();
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1005));
    framesUntil([&] { return screen<AdventureWorldSelectScene>() != nullptr; }, 60);
    ASSERT_NE(screen<AdventureWorldSelectScene>(), nullptr);
    EXPECT_EQ(int(GameConfig::getCurrentGameMode()), 3);
    // The slide-in has to end first, since the tap positions below are those of a screen at rest.
    frames(31);
    tapAt(Vec2(320, 600));
    framesUntil([&] { return screen<AdventureLevelScene>() != nullptr; }, 40);
    ASSERT_NE(screen<AdventureLevelScene>(), nullptr);
    frames(31);
    // The first cell of page 0, level 1 of season 1, which is open without any progress and is
    // also global level 1.
    tapAt(Vec2(112, 770));
    framesUntil([&] { return m_gamesOpened > 0; }, 60);
    EXPECT_EQ(m_gamesOpened, 1);
    EXPECT_EQ(GameConfig::getAdventureCurrentLevel(), 1);
    EXPECT_TRUE(m_log.contains("m_targetScene:4"));
}
