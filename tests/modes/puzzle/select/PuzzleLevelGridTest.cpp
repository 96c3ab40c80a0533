// The puzzle level grid: open and closed levels from the stored progress of
// the season, the stars of each level, the mode whose progress it shows,
// paging, a chosen level and the way back.
#include "PuzzleSelectHarness.h"
#include "app/LoadingScene.h"
#include "labels/Label.h"

using namespace fennel2d;

namespace {

std::vector<std::string> labelTexts(Node* parent) {
    std::vector<std::string> texts;
    for (Node* child : parent->getChildren()) {
        if (auto* label = dynamic_cast<Label*>(child)) texts.push_back(label->getString());
    }
    return texts;
}

Node* starsOf(Node* cell) { return cell->getChildren().empty() ? nullptr : cell->getChildren()[0]; }

} // namespace

class PuzzleGrid : public PuzzleSelectHarness {};

TEST_F(PuzzleGrid, OpenLevelsComeFromTheSeasonsOwnProgress) {
    struct Case {
        int storedSeason;  // "current_season"
        int season;        // the season shown
        int stored;        // "max_puzzle_level_<season>", 0 for none
        size_t open;
    };
    // A damaged stored season or level count stays within the five seasons
    // and the hundred levels.
    const Case cases[] = {{2, 2, 0, 1},   {1, 1, 27, 27}, {5, 5, 100, 100}, {3, 3, 250, 100},
                          {4, 4, -3, 1},  {9, 5, 0, 1},   {0, 1, 0, 60}};
    ASSERT_TRUE(toMenu());
    for (const Case& c : cases) {
        SCOPED_TRACE("season " + std::to_string(c.storedSeason) + ", stored " + std::to_string(c.stored));
        for (int season = 1; season <= 5; ++season) setPuzzleMaxLevel(season, 1);
        setPuzzleMaxLevel(1, 60);  // another season's progress, unless season 1 is shown
        if (c.stored != 0) setPuzzleMaxLevel(c.season, c.stored);
        GameConfig::setCurrentSeason(c.storedSeason);
        Scene* scene = LevelScene::scene();
        auto* grid = dynamic_cast<LevelScene*>(scene->getChildren().at(0));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getSeasonId(), c.season);
        ASSERT_EQ(grid->getLevelSprites().size(), c.open);
        EXPECT_EQ(showing(grid->getCellsNode(), "level_lock.png").size(), 100 - c.open);
        for (size_t i = 0; i < c.open; ++i) EXPECT_EQ(grid->getLevelSprites()[i]->getTag(), int(i + 1));
        EXPECT_EQ(labelTexts(grid->getPagesLayer()).size(), c.open);
        AutoreleasePool::getInstance()->clear();
    }
}

// With 27 open, page 0 is full and page 1 opens with levels 26 and 27.
TEST_F(PuzzleGrid, CellsStandInRowsAndPages) {
    setPuzzleMaxLevel(1, 27);
    LevelScene* grid = openPuzzleGrid(1);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->getLevelSprites().size(), 27u);
    EXPECT_EQ(grid->getLevelSprites()[0]->getPosition(), Vec2(112, 770));
    EXPECT_EQ(grid->getLevelSprites()[24]->getPosition(), Vec2(528, 354));
    EXPECT_EQ(grid->getLevelSprites()[25]->getPosition(), Vec2(752, 770));
    EXPECT_EQ(grid->getLevelSprites()[26]->getPosition(), Vec2(856, 770));
    const auto locks = showing(grid->getCellsNode(), "level_lock.png");
    ASSERT_EQ(locks.size(), 73u);
    EXPECT_EQ(locks.front()->getPosition(), Vec2(960, 770)) << "level 28 is the first closed one";
    EXPECT_EQ(locks.back()->getPosition(), Vec2(1920 + 528, 354));
    EXPECT_EQ(grid->getDotsLayer()->getPosition(), Vec2(260, 0));
    EXPECT_EQ(showing(grid->getDotsLayer(), "page_dot_black.png").size(), 4u);
    EXPECT_EQ(grid->getFrontLayer()->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(m_log.contains("LevelScene: transition did finish"));
}

// The cells show the records of the mode stored as chosen in the menu: the
// puzzle ones, or the Adventure ones when that was Adventure; arcade has no
// levels, so it shows the puzzle ones.
TEST_F(PuzzleGrid, StarsAndOpenLevelsFollowTheStoredMode) {
    struct Case {
        GameModes mode;
        size_t open;
        const char* stars[4];
        const char* total;
    };
    const Case cases[] = {
        {MODE_PUZZLE, 4, {"star_003.png", "star_001.png", "star_000.png", "star_002.png"}, "6/300"},
        {MODE_ARCADE, 4, {"star_003.png", "star_001.png", "star_000.png", "star_002.png"}, "6/300"},
        {MODE_ADVENTURE, 2, {"star_001.png", "star_003.png", nullptr, nullptr}, "4/300"},
    };
    ASSERT_TRUE(toMenu());
    setPuzzleMaxLevel(4, 4);
    UserDefault::getInstance()->setIntegerForKey("max_adventure_level_4", 2);
    // Season 1's level 2 must not show as season 4's level 2.
    storeStars({{301, 1}, {302, 3}});
    storePuzzleStars({{2, 1}, {301, 3}, {302, 1}, {304, 2}, {401, 3}});
    GameConfig::setCurrentSeason(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        GameConfig::setCurrentGameMode(c.mode);
        Scene* scene = LevelScene::scene();
        auto* grid = dynamic_cast<LevelScene*>(scene->getChildren().at(0));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->getGameMode(), int(c.mode));
        ASSERT_EQ(grid->getLevelSprites().size(), c.open);
        for (size_t i = 0; i < c.open; ++i) {
            EXPECT_TRUE(shows(starsOf(grid->getLevelSprites()[i]), c.stars[i])) << "level " << i + 1;
        }
        EXPECT_EQ(grid->getStarTotal()->getString(), c.total);
        AutoreleasePool::getInstance()->clear();
    }
}

TEST_F(PuzzleGrid, SwipesTurnTheFourPages) {
    LevelScene* grid = openPuzzleGrid(1);
    ASSERT_NE(grid, nullptr);
    const struct {
        float dx;
        int page;
    } steps[] = {{100, 0}, {-100, 1}, {-61, 2}, {-60, 2}, {-21, 2}, {-100, 3}, {-300, 3}, {100, 2}, {61, 1}, {200, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.dx);
        drag(Vec2(320, 200), Vec2(320 + s.dx, 200));
        EXPECT_EQ(grid->getCurrentPage(), s.page);
        frames(13);
        EXPECT_FLOAT_EQ(grid->getPagesLayer()->getPositionX(), -640.0f * float(s.page));
        EXPECT_EQ(grid->getCurrentDot()->getPosition(), Vec2(40.0f * float(s.page), 80));
    }
}

// A tap on an open cell stores the global level under "current_level_id"
// and passes the loading screen to the puzzle game once, without a
// slide-out; closed cells and gaps only snap.
struct PuzzleChoice {
    const char* what;
    int season;
    int pages;  // swipes to the left before the tap
    Vec2 at;
    int level;  // 0: nothing chosen
};

void PrintTo(const PuzzleChoice& c, std::ostream* os) { *os << c.what; }

class PuzzleLevelChoice : public PuzzleSelectHarness, public ::testing::WithParamInterface<PuzzleChoice> {};

TEST_P(PuzzleLevelChoice, StoresTheLevelAndPassesTheLoadingScreenOnce) {
    const PuzzleChoice& c = GetParam();
    setPuzzleMaxLevel(c.season, 26);
    Config::setCurrentLevel(1);
    LevelScene* grid = openPuzzleGrid(c.season);
    ASSERT_NE(grid, nullptr);
    for (int i = 0; i < c.pages; ++i) swipe(true);
    frames(13);
    m_audio->clearCalls();
    m_log.clear();
    tapAt(c.at);
    if (c.level == 0) {
        frames(30);
        EXPECT_EQ(Config::getCurrentLevel(), 1);
        EXPECT_EQ(screen<LevelScene>(), grid);
        EXPECT_EQ(buttonSounds(), 0u);
        EXPECT_FLOAT_EQ(grid->getPagesLayer()->getPositionX(), -640.0f * float(c.pages));
        return;
    }
    tapAt(c.at);  // a second tap before the fade starts chooses nothing more
    backKey();    // and the back key is too late
    EXPECT_EQ(Config::getCurrentLevel(), c.level);
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("current_level_id", 0), c.level);
    EXPECT_EQ(buttonSounds(), 1u);
    EXPECT_EQ(grid->getFrontLayer()->getPosition(), Vec2(0, 0)) << "no slide-out";
    LoadingScene* loading = nullptr;
    framesUntil([&] { return (loading = screen<LoadingScene>()) != nullptr; }, 30);
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getTargetScene(), 3);
    framesUntil([&] { return m_gamesOpened > 0; }, 60);
    frames(20);
    EXPECT_EQ(m_gamesOpened, 1);
    EXPECT_EQ(m_log.count("LoadingScene onEnter"), 1u);
    EXPECT_EQ(m_log.count("m_targetScene:3"), 1u);
    EXPECT_EQ(m_log.count("WorldSelectScene onEnter"), 0u);
    EXPECT_TRUE(m_log.contains("LevelScene deconstructor end"));
}

INSTANTIATE_TEST_SUITE_P(Cells, PuzzleLevelChoice,
                         ::testing::Values(PuzzleChoice{"Level3OfSeason4", 4, 0, Vec2(320, 770), 303},
                                           PuzzleChoice{"Level26OnPage1", 2, 1, Vec2(112, 770), 126},
                                           PuzzleChoice{"CellCorner", 5, 0, Vec2(528 + 48, 354 - 48), 425},
                                           PuzzleChoice{"ClosedLevel27", 1, 1, Vec2(216, 770), 0},
                                           PuzzleChoice{"BetweenCells", 1, 0, Vec2(164, 770), 0}),
                         [](const ::testing::TestParamInfo<PuzzleChoice>& info) { return std::string(info.param.what); });

// Showing the Adventure progress, a cell is not a puzzle level to play: the
// tap sounds and the grid stays, live, without a loading screen.
TEST_F(PuzzleGrid, WithAdventureChosenACellOpensNothing) {
    UserDefault::getInstance()->setIntegerForKey("max_adventure_level_2", 5);
    Config::setCurrentLevel(7);
    LevelScene* grid = openPuzzleGrid(2, MODE_ADVENTURE);
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->getLevelSprites().size(), 5u);
    m_audio->clearCalls();
    tapAt(Vec2(112, 770));
    frames(40);
    EXPECT_EQ(buttonSounds(), 1u);
    EXPECT_EQ(Config::getCurrentLevel(), 7);
    EXPECT_EQ(screen<LevelScene>(), grid);
    EXPECT_FALSE(m_log.containsSubstring("LoadingScene"));
    EXPECT_FALSE(grid->isLeaving());
    swipe(true);
    EXPECT_EQ(grid->getCurrentPage(), 1);
}

TEST_F(PuzzleGrid, BackKeyAndButtonReturnToTheSeasonsOnce) {
    LevelScene* grid = openPuzzleGrid(3);
    ASSERT_NE(grid, nullptr);
    swipe(true);
    frames(3);
    m_log.clear();
    m_audio->clearCalls();
    backKey();
    backKey();
    frames(10);
    tap(grid->getBackMenu()->getChildren().at(0));
    tapAt(Vec2(112, 770));
    EXPECT_EQ(buttonSounds(), 1u);
    frames(10);
    EXPECT_EQ(screen<LevelScene>(), grid) << "sliding out";
    EXPECT_GT(grid->getFrontLayer()->getPositionX(), 0);
    framesUntil([&] { return screen<WorldSelectScene>() != nullptr; }, 30);
    WorldSelectScene* worlds = screen<WorldSelectScene>();
    ASSERT_NE(worlds, nullptr);
    frames(40);
    EXPECT_EQ(worlds->getCurrentPage(), 0) << "the seasons start on the first page";
    EXPECT_EQ(m_log.count("WorldSelectScene onEnter"), 1u);
    EXPECT_EQ(m_log.count("LevelScene onExit"), 1u);
    EXPECT_EQ(m_gamesOpened, 0);
    EXPECT_EQ(Config::getCurrentLevel(), 1);

    // The button alone, on a grid opened from the seasons.
    tapAt(Vec2(320, 600));
    framesUntil([&] { return screen<LevelScene>() != nullptr; }, 40);
    frames(31);
    grid = screen<LevelScene>();
    ASSERT_NE(grid, nullptr);
    tap(grid->getBackMenu()->getChildren().at(0));
    framesUntil([&] { return screen<WorldSelectScene>() != nullptr; }, 40);
    EXPECT_NE(screen<WorldSelectScene>(), nullptr);
}
