// The puzzle season selection: which of the five seasons are open, what each
// page shows, swiping over six pages, taps on open and closed seasons, the
// way back, and the way in from the main menu down to a chosen level.
#include "PuzzleSelectHarness.h"
#include "app/LoadingScene.h"
#include "app/MenuScene.h"
#include "labels/Label.h"
#include "support/SceneSupport.h"

using namespace fennel2d;

using scene_support::labelReading;

// Drives WorldSelectScene as a player would and reads the outcome from its nodes, the log, the
// recorded sounds and the stored settings. A test stores puzzle stars first, because the scene
// works out the open seasons while it is being built, then opens the scene, swipes or taps, and
// steps frames by hand until an animation or scene change is due. Season, page and tag numbers are
// tied together: season n sits on page n - 1, 700 units per page, and a closed season has its hint
// under tag 1000 + n.
class PuzzleSeasons : public PuzzleSelectHarness {};

// A season opens every 50 stars up to the fifth; the stored number never goes down.
TEST_F(PuzzleSeasons, StarsOpenSeasonsAndTheStoredMaximumOnlyRises) {
    // A star total and the stored maximum before the scene is built; open is both the number of
    // open seasons and the maximum stored afterwards.
    struct Case {
        int stars;
        int storedBefore;
        int open;
    };
    // The expected value is the larger of storedBefore and 1 + stars / 50, capped at 5. So 149
    // gives 1 + 2 = 3, 600 is cut from 13 to 5, and 120 stars alone would give 3 but the stored 4
    // wins.
    const Case cases[] = {{0, 1, 1},   {49, 1, 1},  {50, 1, 2}, {149, 1, 3}, {150, 1, 4},
                          {200, 1, 5}, {600, 1, 5}, {10, 4, 4}, {120, 4, 4}};
    ASSERT_TRUE(toMenu());
    for (const Case& c : cases) {
        SCOPED_TRACE("stars " + std::to_string(c.stars) + ", stored " + std::to_string(c.storedBefore));
        UserDefault::getInstance()->setIntegerForKey("max_puzzle_season", c.storedBefore);
        storePuzzleStarTotal(c.stars);
        // The scene is never handed to the director, so the stored maximum, locks and hints must
        // be settled by the time scene() returns.
        Scene* scene = WorldSelectScene::scene();
        ASSERT_NE(scene, nullptr);
        auto* worlds = dynamic_cast<WorldSelectScene*>(scene->getChildren().at(0));
        ASSERT_NE(worlds, nullptr);
        EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("max_puzzle_season", 0), c.open);

        Node* pages = worlds->getPagesLayer();
        EXPECT_EQ(int(showing(pages, "season_lock.png").size()), 5 - c.open);
        // Only closed seasons carry a hint: with three open, tags 1004 and 1005 exist and 1001 to
        // 1003 do not.
        for (int season = 1; season <= 5; ++season) {
            EXPECT_EQ(pages->getChildByTag(1000 + season) != nullptr, season > c.open) << "hint of season " << season;
        }
        // The label shows the real total even where the stored maximum opens more, so 10 stars
        // with four seasons open still read 10/1500.
        EXPECT_EQ(worlds->getStarTotal()->getString(), std::to_string(c.stars) + "/1500");
        // No frame runs inside the loop to drain the pool, so it is cleared by hand to let go of
        // this case's autoreleased objects before the next scene is built.
        AutoreleasePool::getInstance()->clear();
    }
}

TEST_F(PuzzleSeasons, PagesShowPicturesTitlesStarsLocksAndHints) {
    // 40 stars in season 1, 14 in season 2 (level 101 on): 54 in all, so two seasons open.
    std::vector<std::pair<int, int>> stars;
    // Thirteen levels of 3 plus 1 make 40; four levels of 3 plus 2 make 14.
    for (int level = 1; level <= 13; ++level) stars.push_back({level, 3});
    stars.push_back({14, 1});
    for (int level = 101; level <= 104; ++level) stars.push_back({level, 3});
    stars.push_back({105, 2});
    // Adventure stars count for nothing here.
    storeStars({{1, 3}, {2, 3}});
    storePuzzleStars(stars);
    WorldSelectScene* worlds = openSeasons();
    ASSERT_NE(worlds, nullptr);
    Node* pages = worlds->getPagesLayer();

    ASSERT_EQ(worlds->getSeasonSprites().size(), 5u);
    for (int i = 0; i < 5; ++i) {
        Sprite* picture = worlds->getSeasonSprites()[size_t(i)];
        char frame[32];
        std::snprintf(frame, sizeof frame, "world_select_%02d.png", i + 1);
        EXPECT_TRUE(shows(picture, frame)) << frame;
        EXPECT_EQ(picture->getTag(), i + 1);
        // Pages are 700 apart with the picture at x 320 of each, so season 3 sits at 320 + 1400 =
        // 1720.
        EXPECT_EQ(picture->getPosition(), Vec2(320 + 700 * i, 568));
        Label* title = labelReading(pages, "PUZZLE " + std::to_string(i + 1));
        ASSERT_NE(title, nullptr) << i + 1;
        EXPECT_FLOAT_EQ(title->getPositionX(), picture->getPositionX());
        EXPECT_LT(title->getPositionY(), picture->getPositionY() - picture->getContentSize().height / 2);
    }
    EXPECT_EQ(labelReading(pages, "ADVENTURE 1"), nullptr);
    const auto coming = showing(pages, "world_coming.png");
    ASSERT_EQ(coming.size(), 1u);
    // The sixth page has no season and no entry among the season sprites, only this picture at 5 *
    // 700 + 320.
    EXPECT_EQ(coming[0]->getPosition(), Vec2(320 + 3500, 568));

    EXPECT_EQ(worlds->getStarTotal()->getString(), "54/1500");
    Label* first = labelReading(pages, "40/300");
    Label* second = labelReading(pages, "14/300");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getPosition(), Vec2(320, 578));
    EXPECT_EQ(second->getPosition(), Vec2(1020, 578));
    EXPECT_EQ(labelReading(pages, "0/300"), nullptr) << "a closed season shows no stars";

    // Seasons 3 to 5 are closed; each hint is numbered by its page.
    const auto locks = showing(pages, "season_lock.png");
    ASSERT_EQ(locks.size(), 3u);
    for (int season = 3; season <= 5; ++season) {
        SCOPED_TRACE(season);
        Node* hint = pages->getChildByTag(1000 + season);
        ASSERT_NE(hint, nullptr);
        char frame[32];
        // The hint picture is numbered one below its season: season 3 shows collect_en_02.png.
        std::snprintf(frame, sizeof frame, "collect_en_%02d.png", season - 1);
        EXPECT_TRUE(shows(hint, frame)) << frame;
        EXPECT_FLOAT_EQ(hint->getPositionX(), 320.0f + 700.0f * float(season - 1));
        EXPECT_GT(hint->getPositionY(), 568 + 448 / 2);
    }

    // Six dots from x 220, the white one on the first.
    EXPECT_EQ(worlds->getPageCount(), 6);
    // Dot positions are relative to this layer. Six dots 40 apart run from 0 to 200 in it, which
    // is 220 to 420 on screen and so centred on 320.
    EXPECT_EQ(worlds->getDotsLayer()->getPosition(), Vec2(220, 0));
    const auto dots = showing(worlds->getDotsLayer(), "page_dot_black.png");
    ASSERT_EQ(dots.size(), 6u);
    EXPECT_EQ(dots.back()->getPosition(), Vec2(200, 80));
    EXPECT_EQ(worlds->getCurrentDot()->getPosition(), Vec2(0, 80));
    EXPECT_EQ(worlds->getFrontLayer()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(worlds->getBackLayer()->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(m_log.contains("WorldSelectScene: transition did finish"));
}

// Beyond 60 units a page turns, within the six; up to 60 the pages snap back.
TEST_F(PuzzleSeasons, SwipesTurnTheSixPages) {
    WorldSelectScene* worlds = openSeasons();
    ASSERT_NE(worlds, nullptr);
    // The steps form one sequence, each starting from the page the last one left. A negative dx
    // moves on and a positive one back: -61 turns to page 2, -60 stays there, and pages 0 and 5
    // hold against a swipe outwards.
    const struct {
        float dx;
        int page;
    } steps[] = {{200, 0}, {-200, 1}, {-61, 2},  {-60, 2},  {-40, 2}, {-200, 3},
                 {-200, 4}, {-200, 5}, {-200, 5}, {40, 5},  {200, 4}, {61, 3}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.dx);
        const Vec2 from(320, 300);  // below the pictures, so no tap hits one
        drag(from, from + Vec2(s.dx, 0));
        // The page number changes as soon as the finger lifts; the layer and the white dot are
        // checked only after the snap, when page 3 means x -2100 and dot 120.
        EXPECT_EQ(worlds->getCurrentPage(), s.page);
        frames(13);  // the 0.2 s snap
        EXPECT_FLOAT_EQ(worlds->getPagesLayer()->getPositionX(), -700.0f * float(s.page));
        EXPECT_EQ(worlds->getCurrentDot()->getPosition(), Vec2(40.0f * float(s.page), 80));
    }
    // A tap on a season logs this text, so its absence shows that no drag was also taken as a tap.
    EXPECT_FALSE(m_log.containsSubstring("pTarget:"));
}

TEST_F(PuzzleSeasons, AClosedSeasonPulsesItsHintOnceAtATime) {
    storePuzzleStarTotal(160);  // four open, the fifth closed
    WorldSelectScene* worlds = openSeasons();
    ASSERT_NE(worlds, nullptr);
    // Four swipes lead from page 0 to page 4, which is season 5.
    for (int i = 0; i < 4; ++i) swipe(true);
    frames(13);
    Node* hint = worlds->getPagesLayer()->getChildByTag(1005);
    ASSERT_NE(hint, nullptr);
    m_audio->clearCalls();

    tapAt(Vec2(320, 568));
    EXPECT_TRUE(worlds->isHintRunning());
    // The second tap comes at frame 6, inside the first pulse. The hint is near its smallest at
    // frame 12 and must be back at full size by frame 24.
    frames(6);
    tapAt(Vec2(320, 568));
    frames(6);
    EXPECT_NEAR(hint->getScale(), 0.8f, 0.02f) << "one pulse, not two on top of each other";
    frames(12);
    EXPECT_NEAR(hint->getScale(), 1.0f, 1e-4f);
    EXPECT_FALSE(worlds->isHintRunning());
    // Both taps are logged and heard, although the second starts no pulse.
    EXPECT_EQ(m_log.count("pTarget:5"), 2u);
    EXPECT_EQ(buttonSounds(), 2u);
    // Further frames give a delayed scene change time to show; page, season and screen must stay
    // as they were.
    frames(30);
    EXPECT_EQ(worlds->getCurrentPage(), 4);
    EXPECT_EQ(GameConfig::getCurrentSeason(), 1);
    EXPECT_EQ(screen<WorldSelectScene>(), worlds);
}

TEST_F(PuzzleSeasons, AnOpenSeasonStoresItselfAndOpensItsGridAfterTheSlide) {
    storePuzzleStarTotal(200);
    WorldSelectScene* worlds = openSeasons();
    ASSERT_NE(worlds, nullptr);
    for (int i = 0; i < 4; ++i) swipe(true);
    frames(13);
    m_log.clear();
    tapAt(Vec2(320, 600));
    tapAt(Vec2(320, 600));  // a second tap while sliding out changes nothing
    backKey();
    // The season is stored at the tap, before the slide has ended, so the grid can read it when it
    // opens.
    EXPECT_EQ(GameConfig::getCurrentSeason(), 5);
    EXPECT_EQ(m_log.count("pTarget:5"), 1u);
    frames(25);
    EXPECT_EQ(screen<WorldSelectScene>(), worlds) << "still sliding out";
    // The two layers part as they leave, the front one to the right and the back one to the left.
    EXPECT_GT(worlds->getFrontLayer()->getPositionX(), 0);
    EXPECT_LT(worlds->getBackLayer()->getPositionX(), 0);
    framesUntil([&] { return screen<LevelScene>() != nullptr; }, 10);
    LevelScene* grid = screen<LevelScene>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getSeasonId(), 5);
    frames(2);
    EXPECT_TRUE(m_log.contains("WorldSelectScene deconstructor end"));
    EXPECT_EQ(m_log.count("LevelScene onEnter"), 1u);
    // The back key pressed during the slide was dropped too, or the menu would have been created.
    EXPECT_EQ(m_log.count("MenuScene init"), 0u);
}

TEST_F(PuzzleSeasons, BackKeyAndButtonReturnToTheMenuOnce) {
    WorldSelectScene* worlds = openSeasons();
    ASSERT_NE(worlds, nullptr);
    m_log.clear();
    m_audio->clearCalls();
    backKey();
    backKey();
    frames(5);
    tap(worlds->getBackMenu()->getChildren().at(0));
    tapAt(Vec2(320, 600));
    // Four inputs came in, two back keys, the button and a season tap, and one sound is heard: the
    // first input locks out the rest.
    EXPECT_EQ(buttonSounds(), 1u);
    framesUntil([&] { return screen<MenuScene>() != nullptr; }, 40);
    ASSERT_NE(screen<MenuScene>(), nullptr);
    // Waits past the change, so that a second one queued behind it would show in the counts below.
    frames(40);
    EXPECT_EQ(m_log.count("MenuScene init"), 1u);
    EXPECT_EQ(m_log.count("WorldSelectScene onExit"), 1u);
    EXPECT_EQ(m_log.count("LevelScene onEnter"), 0u);
    EXPECT_TRUE(m_log.contains("WorldSelectScene deconstructor begin"));

    // The button on its own does the same.
    Director::getInstance()->replaceScene(WorldSelectScene::scene());
    frames(32);
    // The earlier scene has been destroyed, so the old pointer must be replaced before use.
    worlds = screen<WorldSelectScene>();
    ASSERT_NE(worlds, nullptr);
    tap(worlds->getBackMenu()->getChildren().at(0));
    framesUntil([&] { return screen<MenuScene>() != nullptr; }, 40);
    EXPECT_NE(screen<MenuScene>(), nullptr);
}

// The menu's Puzzle button, linked at launch, opens the seasons at once; a
// level chosen two screens on passes the loading screen to the puzzle game
// once. Target 7 of the loading screen leads to the seasons too.
TEST_F(PuzzleSeasons, FromTheMenuToAChosenLevel) {
    ASSERT_TRUE(toMenu());
    ASSERT_TRUE(SceneFactories::get().forTarget(7)) << "linked at launch";
    // Starts from the other mode, so that MODE_PUZZLE further down proves the button set it.
    GameConfig::setCurrentGameMode(MODE_ADVENTURE);
    // An empty scene takes the place of the puzzle game, and the counter shows how often the
    // loading screen asks for it.
    SceneFactories::get().puzzleGame = [this]() {
        ++m_gamesOpened;
        return Scene::create();
    };
    setPuzzleMaxLevel(1, 4);
    m_log.clear();
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1002));
    framesUntil([&] { return screen<WorldSelectScene>() != nullptr; }, 60);
    ASSERT_NE(screen<WorldSelectScene>(), nullptr);
    EXPECT_EQ(GameConfig::getCurrentGameMode(), MODE_PUZZLE);
    EXPECT_FALSE(m_log.containsSubstring("LoadingScene")) << "no loading screen on the way in";
    frames(31);
    tapAt(Vec2(320, 600));
    framesUntil([&] { return screen<LevelScene>() != nullptr; }, 40);
    ASSERT_NE(screen<LevelScene>(), nullptr);
    EXPECT_EQ(screen<LevelScene>()->getGameMode(), MODE_PUZZLE);
    frames(31);
    tapAt(Vec2(424, 770));  // level 4
    framesUntil([&] { return m_gamesOpened > 0; }, 60);
    // Runs on after the first opening, so that a second one would raise the counter above 1.
    frames(20);
    EXPECT_EQ(m_gamesOpened, 1);
    EXPECT_EQ(Config::getCurrentLevel(), 4);
    EXPECT_EQ(m_log.count("m_targetScene:3"), 1u);

    // The puzzle game's way back to the seasons.
    openLoadingScene(7);
    framesUntil([&] { return screen<WorldSelectScene>() != nullptr; }, 60);
    EXPECT_NE(screen<WorldSelectScene>(), nullptr);
    EXPECT_EQ(m_log.count("m_targetScene:7"), 1u);
}
