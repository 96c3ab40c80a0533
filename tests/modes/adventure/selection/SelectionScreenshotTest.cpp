// Both selection screens drawn offscreen by the SDL renderer: what each
// layer holds must change the pixels where it stands.
#include "SelectionHarness.h"
#include "support/ScreenShots.h"

using namespace fennel2d;

using screen_shots::around;
using screen_shots::Frame;
using screen_shots::Shots;

class SelectionScreenshot : public SelectionHarness {
protected:
    void TearDown() override {
        Director::getInstance()->setRenderer(&m_renderer);
        SelectionHarness::TearDown();
    }
};

TEST_F(SelectionScreenshot, SeasonPagesAreDrawn) {
    storeStarTotal(60);
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    Shots shots;
    ASSERT_TRUE(shots.ok());

    const Frame first = shots.draw("adventure_seasons_1.png");
    worlds->getPagesLayer()->setVisible(false);
    const Frame noPages = shots.draw();
    worlds->getPagesLayer()->setVisible(true);
    worlds->getBackLayer()->setVisible(false);
    const Frame noBack = shots.draw();
    worlds->getBackLayer()->setVisible(true);

    EXPECT_GT(Shots::changed(first, noPages, around(worlds->getSeasonPictures()[0])), 0.5);
    EXPECT_GT(Shots::changed(first, noBack, around(worlds->getBackMenu()->getChildren().at(0))), 0.2);
    EXPECT_GT(Shots::changed(first, noBack, around(worlds->getCurrentDot())), 0.2);
    // The next page's picture does not reach into this one.
    EXPECT_LT(Shots::changed(first, noPages, Rect(600, 400, 40, 300)), 0.01);

    // The closed third season: its lock and hint stand over the picture.
    swipe(true);
    swipe(true);
    shots.draw();
    Director::getInstance()->runFrames(13);
    const Frame third = shots.draw("adventure_seasons_3.png");
    Node* hint = worlds->getPagesLayer()->getChildByTag(1003);
    ASSERT_NE(hint, nullptr);
    hint->setVisible(false);
    const Frame noHint = shots.draw();
    EXPECT_GT(Shots::changed(third, noHint, around(hint)), 0.2);
    EXPECT_GT(Shots::changed(third, first, around(worlds->getCurrentDot())), 0.2) << "the white dot moved";
}

TEST_F(SelectionScreenshot, LevelCellsAreDrawn) {
    UserDefault::getInstance()->setIntegerForKey("max_adventure_level_1", 8);
    storeStars({{1, 3}, {2, 1}, {3, 2}});
    AdventureLevelScene* grid = openGrid(1);
    ASSERT_NE(grid, nullptr);
    Shots shots;
    ASSERT_TRUE(shots.ok());

    const Frame full = shots.draw("adventure_levels.png");
    grid->getPagesLayer()->setVisible(false);
    const Frame noPages = shots.draw();
    grid->getPagesLayer()->setVisible(true);
    grid->getBackLayer()->setVisible(false);
    const Frame noBack = shots.draw();
    grid->getBackLayer()->setVisible(true);

    for (int level : {1, 2, 8}) {
        EXPECT_GT(Shots::changed(full, noPages, around(grid->getLevelBlocks()[size_t(level - 1)])), 0.3) << level;
    }
    // A closed cell (level 9) and the last one on the page.
    EXPECT_GT(Shots::changed(full, noPages, Rect(424 - 48, 666 - 48, 96, 96)), 0.3);
    EXPECT_GT(Shots::changed(full, noPages, Rect(528 - 48, 354 - 48, 96, 96)), 0.3);
    EXPECT_LT(Shots::changed(full, noPages, Rect(0, 860, 640, 40)), 0.01) << "nothing between the grid and the total";
    EXPECT_GT(Shots::changed(full, noBack, around(grid->getBackMenu()->getChildren().at(0))), 0.2);

    // Stars on a cell: hiding the overlay of the three-star level changes its cell.
    Node* stars = grid->getLevelBlocks()[0]->getChildren().at(0);
    stars->setVisible(false);
    const Frame noStars = shots.draw();
    EXPECT_GT(Shots::changed(full, noStars, around(grid->getLevelBlocks()[0])), 0.05);
}

// A season's star count and its star stand on a plain part of the season's
// picture, clear of the marbles drawn on it.
TEST_F(SelectionScreenshot, SeasonStarCountStandsClearOfThePicturesMarbles) {
    storeStarTotal(60);
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    Sprite* picture = worlds->getSeasonPictures()[0];
    // The count and its star: what the page holds above its picture, on it.
    std::vector<Node*> count;
    Rect box;
    for (Node* child : worlds->getPagesLayer()->getChildren()) {
        if (child->getLocalZOrder() != 2 || !picture->getBoundingBox().containsPoint(child->getPosition())) continue;
        count.push_back(child);
        box = count.size() == 1 ? screen_shots::onScreen(child) : box.unionWithRect(screen_shots::onScreen(child));
    }
    ASSERT_EQ(count.size(), 2u);
    Shots shots;
    ASSERT_TRUE(shots.ok());
    for (Node* n : count) n->setVisible(false);
    const Frame ground = shots.draw();
    for (Node* n : count) n->setVisible(true);
    EXPECT_LT(Shots::standingOut(ground, box), 0.01);
}
