// The puzzle season pages and level grid drawn offscreen by the SDL
// renderer: what each layer holds must change the pixels where it stands.
#include "PuzzleSelectHarness.h"
#include "labels/Label.h"
#include "modes/adventure/selection/SelectionShots.h"

using namespace fennel2d;
using selection_shots::around;
using selection_shots::Frame;
using selection_shots::Shots;

// Hands the Director the harness's own renderer again before the base teardown runs; gtest calls
// TearDown even when a failed ASSERT ends a test early.
class PuzzleSelectScreenshot : public PuzzleSelectHarness {
protected:
    void TearDown() override {
        Director::getInstance()->setRenderer(&m_renderer);
        PuzzleSelectHarness::TearDown();
    }
};

TEST_F(PuzzleSelectScreenshot, SeasonPagesAreDrawn) {
    // 160 is stored as 53 levels with 3 stars and level 54 with 1. The records must be in place
    // before the screen is built.
    storePuzzleStarTotal(160);  // four seasons open
    WorldSelectScene* worlds = openSeasons();
    ASSERT_NE(worlds, nullptr);
    Shots shots;
    ASSERT_TRUE(shots.ok());

    // The baseline frame. Each later frame hides one node and shows it again afterwards, so a
    // difference from the baseline comes from that node alone.
    const Frame first = shots.draw("puzzle_seasons_1.png");
    worlds->getPagesLayer()->setVisible(false);
    const Frame noPages = shots.draw();
    worlds->getPagesLayer()->setVisible(true);
    worlds->getBackLayer()->setVisible(false);
    const Frame noBack = shots.draw();
    worlds->getBackLayer()->setVisible(true);
    worlds->getStarTotal()->setVisible(false);
    const Frame noTotal = shots.draw();
    worlds->getStarTotal()->setVisible(true);

    EXPECT_GT(Shots::changed(first, noPages, around(worlds->getSeasonSprites()[0])), 0.5);
    EXPECT_GT(Shots::changed(first, noBack, around(worlds->getBackMenu()->getChildren().at(0))), 0.2);
    EXPECT_GT(Shots::changed(first, noBack, around(worlds->getCurrentDot())), 0.2);
    EXPECT_GT(Shots::changed(first, noTotal, around(worlds->getStarTotal())), 0.05);
    // The strip runs from x 600 to 640, beside the first season's picture, so hiding the pages
    // must leave it almost unchanged.
    EXPECT_LT(Shots::changed(first, noPages, Rect(600, 400, 40, 300)), 0.01) << "the next page stays off this one";

    // The closed fifth season: its lock and hint stand over the picture.
    for (int i = 0; i < 4; ++i) swipe(true);
    // This frame is not kept; the 13 frames after it let the last swipe settle before the fifth
    // page is captured.
    shots.draw();
    Director::getInstance()->runFrames(13);
    const Frame fifth = shots.draw("puzzle_seasons_5.png");
    Node* hint = worlds->getPagesLayer()->getChildByTag(1005);
    ASSERT_NE(hint, nullptr);
    hint->setVisible(false);
    const Frame noHint = shots.draw();
    hint->setVisible(true);
    EXPECT_GT(Shots::changed(fifth, noHint, around(hint)), 0.2);
    // The dot's position is read after the swipes, so this compares its new place with the same
    // spot on the first page.
    EXPECT_GT(Shots::changed(fifth, first, around(worlds->getCurrentDot())), 0.2) << "the white dot moved";
    Node* lock = showing(worlds->getPagesLayer(), "season_lock.png").at(0);
    lock->setVisible(false);
    const Frame noLock = shots.draw();
    EXPECT_GT(Shots::changed(fifth, noLock, around(lock)), 0.05);
}

TEST_F(PuzzleSelectScreenshot, LevelCellsAreDrawn) {
    // Season 3 starts at global level 201, so the records below belong to cells 1 to 3 of the
    // grid.
    setPuzzleMaxLevel(3, 8);
    storePuzzleStars({{201, 3}, {202, 1}, {203, 2}});
    LevelScene* grid = openPuzzleGrid(3);
    ASSERT_NE(grid, nullptr);
    Shots shots;
    ASSERT_TRUE(shots.ok());

    const Frame full = shots.draw("puzzle_levels.png");
    grid->getPagesLayer()->setVisible(false);
    const Frame noPages = shots.draw();
    grid->getPagesLayer()->setVisible(true);
    grid->getBackLayer()->setVisible(false);
    const Frame noBack = shots.draw();
    grid->getBackLayer()->setVisible(true);

    // Level 8 is the last open cell; the sprites count from 0, hence level - 1.
    for (int level : {1, 2, 8}) {
        EXPECT_GT(Shots::changed(full, noPages, around(grid->getLevelSprites()[size_t(level - 1)])), 0.3) << level;
    }
    // A closed cell (level 9) and the last one on the page.
    EXPECT_GT(Shots::changed(full, noPages, Rect(424 - 48, 666 - 48, 96, 96)), 0.3);
    // Cells stand 104 apart from (112, 770), five to a row: level 25 is at 112 + 4 * 104 = 528 and
    // 770 - 4 * 104 = 354.
    EXPECT_GT(Shots::changed(full, noPages, Rect(528 - 48, 354 - 48, 96, 96)), 0.3);
    EXPECT_GT(Shots::changed(full, noBack, around(grid->getBackMenu()->getChildren().at(0))), 0.2);

    // The three stars of level 201 and the none of level 204 differ on screen.
    Node* stars = grid->getLevelSprites()[0]->getChildren().at(0);
    stars->setVisible(false);
    const Frame noStars = shots.draw();
    EXPECT_GT(Shots::changed(full, noStars, around(grid->getLevelSprites()[0])), 0.05);
}
