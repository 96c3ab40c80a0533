// The Adventure level grid: open and closed levels from the stored progress,
// the stars of each level, paging, a chosen level and the way back.
#include "SelectionHarness.h"
#include "app/LoadingScene.h"
#include "labels/Label.h"

using namespace fennel2d;

namespace {

// Drives the level grid through its real scene and reads the result back from nodes, stored
// values, sounds and log lines. Most tests store progress and stars first and then open the grid,
// because the cells must reflect what was stored before the scene was built. Touch tests send
// finger positions in screen units, so the cell they hit depends on the page turned to. The
// parameterized test follows a tap on to the loading screen and the game, and the last test
// follows the way back to the seasons.
std::vector<std::string> labelTexts(Node* parent) {
    std::vector<std::string> texts;
    for (Node* child : parent->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child)) texts.push_back(label->getString());
    }
    return texts;
}

// The star picture is taken to be a cell's first child. A cell without children gives null, which
// shows() answers with false, so a missing overlay fails the expectation instead of crashing the
// test.
Node* starsOf(Node* cell) { return cell->getChildren().empty() ? nullptr : cell->getChildren()[0]; }

} // namespace

class LevelGrid : public SelectionHarness {};

TEST_F(LevelGrid, ANewPlayerHasLevelOneOpenWithNoStars) {
    AdventureLevelScene* grid = openGrid(1);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->getLevelBlocks().size(), 1u);
    Sprite* first = grid->getLevelBlocks()[0];
    EXPECT_EQ(first->getTag(), 1);
    EXPECT_TRUE(shows(first, "level_block.png"));
    EXPECT_TRUE(shows(starsOf(first), "star_000.png"));
    // Open cells and locks together make the season's 100 levels. With only level 1 open, 99 locks
    // remain, and only the open level gets a number label.
    EXPECT_EQ(showing(grid->getCellsNode(), "level_lock.png").size(), 99u);
    EXPECT_EQ(labelTexts(grid->getPagesLayer()), std::vector<std::string>{"1"});
    EXPECT_EQ(grid->getStarTotal()->getString(), "0/300");
    // The four dots belong to 100 levels at 25 to a page. They stand 40 apart, so starting at x
    // 260 puts them at 260 to 380, centred on 320, the middle of a page.
    EXPECT_EQ(grid->getDotsLayer()->getPosition(), Vec2(260, 0));
    EXPECT_EQ(showing(grid->getDotsLayer(), "page_dot_black.png").size(), 4u);
    EXPECT_TRUE(m_log.contains("AdventureLevelScene: transition did finish"));
}

// Five by five on each page of 640, page by page.
TEST_F(LevelGrid, CellsStandInRowsAndPages) {
    UserDefault::getInstance()->setIntegerForKey("max_adventure_level_2", 100);
    AdventureLevelScene* grid = openGrid(2);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->getLevelBlocks().size(), 100u);
    EXPECT_TRUE(showing(grid->getCellsNode(), "level_lock.png").empty());
    // With i = level - 1, x is 640 * (i / 25) + 112 + 104 * (i % 5) and y is 770 - 104 * (i % 25 /
    // 5), in whole-number division. Level 82 has i = 81, which gives page 3, column 1 and row 1,
    // so x is 1920 + 216 and y is 666.
    const struct {
        int level;
        float x, y;
    } cells[] = {{1, 112, 770},  {2, 216, 770},  {5, 528, 770},   {6, 112, 666},        {13, 320, 562},
                 {25, 528, 354}, {26, 752, 770}, {51, 1392, 770}, {82, 1920 + 216, 666}, {100, 1920 + 528, 354}};
    for (const auto& c : cells) {
        Sprite* cell = grid->getLevelBlocks()[size_t(c.level - 1)];
        EXPECT_EQ(cell->getTag(), c.level);
        EXPECT_EQ(cell->getPosition(), Vec2(c.x, c.y)) << "level " << c.level;
    }
    // Each number 6 above its cell; the stars fill the cell from its corner.
    const auto texts = labelTexts(grid->getPagesLayer());
    ASSERT_EQ(texts.size(), 100u);
    for (Node* child : grid->getPagesLayer()->getChildren()) {
        auto* label = dynamic_cast<Label*>(child);
        if (!label) continue;
        // The label's own text picks the cell to compare with, so the check does not depend on the
        // order of the children. It needs the layer's direct labels to be level numbers from 1 to
        // 100.
        const int n = std::stoi(label->getString());
        EXPECT_EQ(label->getPosition(), grid->getLevelBlocks()[size_t(n - 1)]->getPosition() + Vec2(0, 6)) << n;
    }
    Node* stars = starsOf(grid->getLevelBlocks()[0]);
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getPosition(), Vec2(stars->getContentSize().width / 2, stars->getContentSize().height / 2));
}

TEST_F(LevelGrid, OpenLevelsComeFromTheSeasonsOwnProgress) {
    // Season 1 gets a different number on purpose: a grid that read the wrong season's key would
    // open 80 cells instead of 26.
    UserDefault::getInstance()->setIntegerForKey("max_adventure_level_1", 80);
    UserDefault::getInstance()->setIntegerForKey("max_adventure_level_2", 26);
    AdventureLevelScene* grid = openGrid(2);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getSeasonId(), 2);
    ASSERT_EQ(grid->getLevelBlocks().size(), 26u);
    EXPECT_EQ(grid->getLevelBlocks().back()->getPosition(), Vec2(752, 770)) << "level 26 opens page 1";
    // The 74 locks are levels 27 to 100 in child order, so the front one directly follows the last
    // open cell: 752 + 104 = 856 in the same row.
    const auto locks = showing(grid->getCellsNode(), "level_lock.png");
    ASSERT_EQ(locks.size(), 74u);
    EXPECT_EQ(locks.front()->getPosition(), Vec2(856, 770)) << "level 27 is the first closed one";
}

TEST_F(LevelGrid, StarsShownAreTheStoredBestOfEachLevel) {
    UserDefault::getInstance()->setIntegerForKey("max_adventure_level_2", 6);
    // Season 1's level 2 must not show as season 2's level 2.
    storeStars({{2, 3}, {101, 3}, {102, 1}, {103, 0}, {104, 2}, {105, 3}, {201, 2}});
    // The records have to be stored before this call. storeStars() also purges the
    // AchivementManager, so that records held from earlier do not hide the new ones.
    AdventureLevelScene* grid = openGrid(2);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->getLevelBlocks().size(), 6u);
    // Level 3 has a record with 0 stars and level 6 has none, and both must show the empty
    // picture. The total counts 101 to 105 only: 3 + 1 + 0 + 2 + 3 = 9. Adding levels 2 and 201
    // would make it 14.
    const char* expected[] = {"star_003.png", "star_001.png", "star_000.png", "star_002.png", "star_003.png",
                              "star_000.png"};
    for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(shows(starsOf(grid->getLevelBlocks()[i]), expected[i])) << "level " << i + 1;
    EXPECT_EQ(grid->getStarTotal()->getString(), "9/300");
}

// Ends of the stored range: no level of another season, at least level 1.
TEST_F(LevelGrid, DamagedProgressStaysWithinTheSeasons) {
    struct Case {
        int storedSeason;
        int storedMaxLevel;
        int season;
        size_t open;
    };
    // Season 0 is raised to 1 and season 7 lowered to 3, while 500 levels become 100, and 0 or -4
    // become 1. The third field is the corrected season, and the progress is stored under that
    // season's key.
    const Case cases[] = {{0, 5, 1, 5}, {7, 500, 3, 100}, {3, 0, 3, 1}, {2, -4, 2, 1}};
    ASSERT_TRUE(toMenu());
    for (const Case& c : cases) {
        SCOPED_TRACE("season " + std::to_string(c.storedSeason));
        // Written straight to UserDefault and not through openGrid(), which would go through
        // GameConfig::setCurrentSeason(). This way the stored number is out of range whatever that
        // setter does.
        UserDefault::getInstance()->setIntegerForKey("current_season", c.storedSeason);
        UserDefault::getInstance()->setIntegerForKey(("max_adventure_level_" + std::to_string(c.season)).c_str(),
                                                     c.storedMaxLevel);
        Scene* scene = AdventureLevelScene::scene();
        auto* grid = dynamic_cast<AdventureLevelScene*>(scene->getChildren().at(0));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getSeasonId(), c.season);
        EXPECT_EQ(grid->getLevelBlocks().size(), c.open);
        // This scene is never handed to the Director, so clearing the pool lets go of it before
        // the next case builds its own. Neither scene nor grid may be used after this.
        AutoreleasePool::getInstance()->clear();
    }
}

TEST_F(LevelGrid, SwipesTurnTheFourPages) {
    AdventureLevelScene* grid = openGrid(1);
    ASSERT_NE(grid, nullptr);
    // Each step starts on the page where the one before ended. More than 60 units turns a page:
    // -61 goes from 1 to 2, while -60 and -21 snap back. The first step and the -300 one push
    // against the two ends and must not leave pages 0 to 3.
    const struct {
        float dx;
        int page;
    } steps[] = {{100, 0}, {-100, 1}, {-61, 2}, {-60, 2}, {-21, 2}, {-100, 3}, {-300, 3}, {100, 2}, {61, 1}, {200, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.dx);
        // The finger starts at y 200, below the lowest row of cells at 354, so no step can choose
        // a level.
        drag(Vec2(320, 200), Vec2(320 + s.dx, 200));
        EXPECT_EQ(grid->getCurrentPage(), s.page);
        frames(13);
        EXPECT_FLOAT_EQ(grid->getPagesLayer()->getPositionX(), -640.0f * float(s.page));
        EXPECT_EQ(grid->getCurrentDot()->getPosition(), Vec2(40.0f * float(s.page), 80));
    }
}

// A tap on an open cell stores the global level and passes the loading
// screen, without a slide-out; closed cells and gaps only snap.
struct ChoiceCase {
    const char* what;
    int season;
    int pages;  // swipes to the left before the tap
    // In screen units after the swipes, not in the layer's own. On page 1 a tap at x 112 meets the
    // cell at 752, because the layer has moved by -640.
    Vec2 at;
    int level;  // 0: nothing chosen
};

// GoogleTest finds this by its name and prints the case's label in failure messages; without it
// the struct would be shown as raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.what; }

class LevelChoice : public SelectionHarness, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(LevelChoice, StoresTheLevelAndPassesTheLoadingScreen) {
    const ChoiceCase& c = GetParam();
    UserDefault::getInstance()->setIntegerForKey(("max_adventure_level_" + std::to_string(c.season)).c_str(), 26);
    // A known value that none of the cases choose, so the closed cell and the gap can prove that
    // nothing was stored.
    GameConfig::setAdventureCurrentLevel(1);
    AdventureLevelScene* grid = openGrid(c.season);
    ASSERT_NE(grid, nullptr);
    for (int i = 0; i < c.pages; ++i) swipe(true);
    frames(13);
    // Sounds and log lines from opening the grid and swiping are dropped here, so the counts below
    // belong to the tap alone.
    m_audio->clearCalls();
    m_log.clear();
    tapAt(c.at);
    if (c.level == 0) {
        frames(30);
        EXPECT_EQ(GameConfig::getAdventureCurrentLevel(), 1);
        EXPECT_EQ(screen<AdventureLevelScene>(), grid);
        EXPECT_EQ(buttonSounds(), 0u);
        EXPECT_FLOAT_EQ(grid->getPagesLayer()->getPositionX(), -640.0f * float(c.pages));
        return;
    }
    tapAt(c.at);  // a second tap before the fade starts chooses nothing more
    backKey();    // and the back key is too late
    // The stored level is global: (season - 1) * 100 + the level in its season, so level 26 of
    // season 2 is 126. It must be there right after the tap, before any frame has run.
    EXPECT_EQ(GameConfig::getAdventureCurrentLevel(), c.level);
    EXPECT_EQ(buttonSounds(), 1u);
    EXPECT_EQ(grid->getContentLayer()->getPosition(), Vec2(0, 0)) << "no slide-out";
    LoadingScene* loading = nullptr;
    framesUntil([&] { return (loading = screen<LoadingScene>()) != nullptr; }, 30);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTargetScene(), 4);
    framesUntil([&] { return m_gamesOpened > 0; }, 60);
    // The extra frames give a second opening time to happen, so the count of 1 means once and not
    // just once so far.
    frames(20);
    EXPECT_EQ(m_gamesOpened, 1);
    EXPECT_EQ(m_log.count("LoadingScene onEnter"), 1u);
    EXPECT_EQ(m_log.count("AdventureWorldSelectScene onEnter"), 0u);
    EXPECT_TRUE(m_log.contains("AdventureLevelScene deconstructor end"));
}

// The closed cell is level 27, at 856 - 640 = 216 on page 1, one past the stored 26. The gap at x
// 164 is 52 from the cells at 112 and 216, beyond the 48 at which the corner case still hits.
INSTANTIATE_TEST_SUITE_P(Cells, LevelChoice,
                         ::testing::Values(ChoiceCase{"Level7OfSeason2", 2, 0, Vec2(216, 666), 107},
                                           ChoiceCase{"Level26OnPage1", 2, 1, Vec2(112, 770), 126},
                                           ChoiceCase{"CellCorner", 3, 0, Vec2(528 + 48, 354 - 48), 225},
                                           ChoiceCase{"ClosedLevel27", 1, 1, Vec2(216, 770), 0},
                                           ChoiceCase{"BetweenCells", 1, 0, Vec2(164, 770), 0}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.what); });

TEST_F(LevelGrid, BackKeyAndButtonReturnToTheSeasonsOnce) {
    AdventureLevelScene* grid = openGrid(1);
    ASSERT_NE(grid, nullptr);
    swipe(true);
    // Three frames are too few for the page to finish its snap, so the back key is pressed while
    // the pages still move.
    frames(3);
    m_log.clear();
    m_audio->clearCalls();
    backKey();
    backKey();
    frames(10);
    tap(grid->getBackMenu()->getChildren().at(0));
    tapAt(Vec2(112, 770));
    // Two back keys, the button and a tap on the grid together give one sound, so whatever comes
    // after the first back key is ignored.
    EXPECT_EQ(buttonSounds(), 1u);
    frames(10);
    EXPECT_EQ(screen<AdventureLevelScene>(), grid) << "sliding out";
    EXPECT_GT(grid->getContentLayer()->getPositionX(), 0);
    framesUntil([&] { return screen<AdventureWorldSelectScene>() != nullptr; }, 30);
    ASSERT_NE(screen<AdventureWorldSelectScene>(), nullptr);
    frames(40);
    EXPECT_EQ(m_log.count("AdventureWorldSelectScene onEnter"), 1u);
    EXPECT_EQ(m_gamesOpened, 0);
    EXPECT_EQ(m_log.count("AdventureLevelScene onExit"), 1u);

    // The button alone, on a grid opened from the seasons.
    tapAt(Vec2(320, 600));
    framesUntil([&] { return screen<AdventureLevelScene>() != nullptr; }, 40);
    frames(31);
    // Fetched again because returning to the seasons ended the first grid; the old pointer must
    // not be used for the button.
    grid = screen<AdventureLevelScene>();
    ASSERT_NE(grid, nullptr);
    tap(grid->getBackMenu()->getChildren().at(0));
    framesUntil([&] { return screen<AdventureWorldSelectScene>() != nullptr; }, 40);
    EXPECT_NE(screen<AdventureWorldSelectScene>(), nullptr);
}
