// The statistics screen: its rows, its two host buttons and the way back.
#include <algorithm>

#include "AppHarness.h"
#include "app/AchivementScene.h"
#include "app/MenuScene.h"
#include "labels/Label.h"
#include "ui/Menu.h"
#include "platform/UserDefault.h"
#include "services/GameConfig.h"
#include "support/ScreenShots.h"

using namespace fennel2d;

namespace {

// The settings setter is given an int, so a counter above INT_MAX goes in as the negative int with
// the same 32 bits: 3000000000 is stored as -1294967296. The screen must turn it back into an
// unsigned number to show it rightly.
void storeUnsigned(const char* key, unsigned value) {
    UserDefault::getInstance()->setIntegerForKey(key, int(value));
}

} // namespace

class StatisticsScreen : public MenuHarness {
protected:
    // Goes through the real menu instead of building the screen directly, so settings a test wants
    // shown must be stored before this call. Gives null when the menu or the screen never came,
    // which is why each test asserts on the result first.
    AchivementScene* open() {
        if (!toMenu()) return nullptr;
        tap(screen<MenuScene>()->getMenu()->getChildByTag(1004));
        framesUntil([&] { return screen<AchivementScene>() != nullptr; }, 60);
        AchivementScene* stats = screen<AchivementScene>();
        // The layers slide in after the transition; positions and taps are reliable once they have
        // come to rest.
        frames(32);  // slid in
        return stats;
    }
    // Collects the rows by number, 1 to 9, which is not the order they stand in on the screen.
    std::vector<std::string> values(AchivementScene* stats) {
        std::vector<std::string> v;
        for (int row = 1; row <= 9; ++row) v.push_back(stats->getValue(row)->getString());
        return v;
    }
};

TEST_F(StatisticsScreen, ANewPlayerSeesZerosLevelOneAndNoMinutes) {
    AchivementScene* stats = open();
    ASSERT_NE(stats, nullptr);
    // Row 4, the best arcade level, starts at 1 while the counters start at 0, and row 7 carries
    // its unit even when empty.
    EXPECT_EQ(values(stats), (std::vector<std::string>{"0", "0", "0", "1", "0", "0", "0min", "0", "0"}));
    EXPECT_TRUE(m_log.contains("AchivementScene: transition did finish"));
}

// The three unsigned values lie above INT_MAX, so a row formatted as a signed int would show a
// negative number and fail here.
TEST_F(StatisticsScreen, RowsShowTheStoredCountersAndRecords) {
    storeUnsigned("clear_bubble_count", 3000000000u);
    storeUnsigned("shoot_bubble_count", 4000000000u);
    storeUnsigned("arcade_best_score", 2147483648u);
    UserDefault::getInstance()->setIntegerForKey("arcade_best_level", 17);
    UserDefault::getInstance()->setIntegerForKey("play_game_time", 119);
    UserDefault::getInstance()->setIntegerForKey("best_comb_count", 9);
    UserDefault::getInstance()->setIntegerForKey("best_link_count", 4);
    // The two levels add up in the rows: 3000000000 + 5 gives the score 3000000005 in row 5, and 3
    // + 2 stars give the 5 in row 6.
    GameConfig::setPuzzleAchivement("[{\"id\":1,\"score\":3000000000,\"stars\":3},{\"id\":2,\"score\":5,\"stars\":2}]\n");
    AchivementScene* stats = open();
    ASSERT_NE(stats, nullptr);
    // 119 seconds show as "1min" because the division drops the remainder.
    EXPECT_EQ(values(stats), (std::vector<std::string>{"3000000000", "4000000000", "2147483648", "17", "3000000005",
                                                       "5", "1min", "9", "4"}));
}

TEST_F(StatisticsScreen, PlayTimeShowsWholeMinutes) {
    // One second more than the 119 used above crosses the boundary: 120 / 60 is 2.
    UserDefault::getInstance()->setIntegerForKey("play_game_time", 120);
    AchivementScene* stats = open();
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->getValue(7)->getString(), "2min");
}

// Rows 2 to 6 climb above row 1, rows 7 to 9 go below it; each caption shares
// its line with its value, captions on the left, values on the right.
TEST_F(StatisticsScreen, RowsStandInTheirOrderDownTheDialog) {
    AchivementScene* stats = open();
    ASSERT_NE(stats, nullptr);
    const int topDown[9] = {6, 5, 4, 3, 2, 1, 7, 8, 9};
    for (int i = 1; i < 9; ++i) {
        // Each row is compared with the one just above it, so eight comparisons settle the whole
        // order; y grows upwards, hence the greater value stands higher.
        EXPECT_GT(stats->getCaption(topDown[i - 1])->getPositionY(), stats->getCaption(topDown[i])->getPositionY())
            << "row " << topDown[i - 1] << " above row " << topDown[i];
    }
    const float h = stats->getCaption(1)->getContentSize().height;
    EXPECT_NEAR(stats->getCaption(1)->getPositionY(), 568 - 60, 0.5f);
    // Neighbouring rows are one caption height plus 20 apart, upwards to row 2 and downwards to
    // row 7.
    EXPECT_NEAR(stats->getCaption(2)->getPositionY() - stats->getCaption(1)->getPositionY(), h + 20, 1.0f);
    EXPECT_NEAR(stats->getCaption(1)->getPositionY() - stats->getCaption(7)->getPositionY(), h + 20, 1.0f);
    for (int row = 1; row <= 9; ++row) {
        EXPECT_NEAR(stats->getCaption(row)->getPositionY(), stats->getValue(row)->getPositionY(), 1.0f) << row;
        EXPECT_LT(stats->getCaption(row)->getPositionX(), 320) << row;
        EXPECT_GT(stats->getValue(row)->getPositionX(), 320) << row;
    }
    // Caption 0 has no value beside it and stands above the topmost row.
    EXPECT_GT(stats->getCaption(0)->getPositionY(), stats->getCaption(6)->getPositionY());
    // Both layers rest at the origin once the slide is over, which also shows that open waited
    // long enough.
    EXPECT_EQ(stats->getContentLayer()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(stats->getBackLayer()->getPosition(), Vec2(0, 0));
}

TEST_F(StatisticsScreen, HostButtonsReportFirstThenOpenTheHostViews) {
    // Level 11 meets the thresholds 6 and 11 but not 16, so exactly achievements 13 and 14 are
    // due. The 3 stars below fall short of the 50 that achievement 10 needs.
    UserDefault::getInstance()->setIntegerForKey("arcade_best_level", 11);
    storeUnsigned("arcade_best_score", 777);
    GameConfig::setPuzzleAchivement("[{\"id\":1,\"score\":40,\"stars\":3}]\n");
    AchivementScene* stats = open();
    ASSERT_NE(stats, nullptr);
    Node* hostMenu = nullptr;
    for (Node* child : stats->getContentLayer()->getChildren()) {
        if (dynamic_cast<Menu*>(child)) hostMenu = child;
    }
    ASSERT_NE(hostMenu, nullptr);
    ASSERT_EQ(hostMenu->getChildrenCount(), 2u);

    // Launching and opening the screen may already have left calls behind, so both records are
    // emptied to leave just what the tap causes.
    m_hostCalls.clear();
    m_audio->clearCalls();
    tap(hostMenu->getChildren()[0]);
    // The whole list is compared, order included: the three scores must reach the host before the
    // view is asked to open.
    EXPECT_EQ(m_hostCalls, (std::vector<std::string>{"submitScore 1 3", "submitScore 2 40", "submitScore 3 777",
                                                     "openLeaderboard"}));
    EXPECT_FALSE(m_audio->calls().empty());

    m_hostCalls.clear();
    tap(hostMenu->getChildren()[1]);
    EXPECT_EQ(m_hostCalls, (std::vector<std::string>{"unlockAchievement 13", "unlockAchievement 14", "openAchievement"}));
    // The buttons leave the game on this screen; the host view does not replace the scene.
    EXPECT_NE(screen<AchivementScene>(), nullptr);
}

TEST_F(StatisticsScreen, BackSlidesOutAndOpensTheMenuOnce) {
    AchivementScene* stats = open();
    ASSERT_NE(stats, nullptr);
    // The launch has already logged one "MenuScene init", so the log is emptied to count just the
    // return.
    m_log.clear();
    backKey();
    // A second press in the same frame and a third during the slide must be ignored; otherwise the
    // menu would be opened more than once.
    backKey();
    frames(5);
    backKey();
    frames(10);
    // Fifteen frames in, the screen is still the running one and its two layers are moving apart,
    // the content to the right and the back button to the left.
    EXPECT_EQ(screen<AchivementScene>(), stats);
    EXPECT_GT(stats->getContentLayer()->getPositionX(), 0);
    EXPECT_LT(stats->getBackLayer()->getPositionX(), 0);
    framesUntil([&] { return screen<MenuScene>() != nullptr; }, 60);
    EXPECT_NE(screen<MenuScene>(), nullptr);
    // Leaves time for a second menu to appear, had one of the extra presses queued it.
    frames(40);
    EXPECT_EQ(m_log.count("MenuScene init"), 1u);

    // The back button does the same as the key.
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1004));
    // The menu is a new object after the return, so the screen is opened again by hand and the old
    // pointer is replaced before use.
    framesUntil([&] { return screen<AchivementScene>() != nullptr; }, 60);
    frames(32);
    stats = screen<AchivementScene>();
    ASSERT_NE(stats, nullptr);
    Node* backMenu = stats->getBackLayer()->getChildren().at(0);
    tap(backMenu->getChildren().at(0));
    framesUntil([&] { return screen<MenuScene>() != nullptr; }, 60);
    EXPECT_NE(screen<MenuScene>(), nullptr);
}

// Drawn, the screen reads as meant: the back button stands wholly on the
// screen beside the rows, not over them, and the two host buttons sit inside
// the dialog's frame, which shows all round them.
TEST_F(StatisticsScreen, ButtonsStandClearOfTheRowsAndInsideTheFrame) {
    AchivementScene* stats = open();
    ASSERT_NE(stats, nullptr);
    Node* back = stats->getBackLayer()->getChildren().at(0)->getChildren().at(0);
    Node* dialog = stats->getContentLayer()->getChildByTag(101);
    ASSERT_NE(dialog, nullptr);
    std::vector<Node*> host;
    for (Node* child : stats->getContentLayer()->getChildren()) {
        if (dynamic_cast<Menu*>(child))
            for (Node* item : child->getChildren()) host.push_back(item);
    }
    ASSERT_EQ(host.size(), 2u);

    screen_shots::Shots shots;
    ASSERT_TRUE(shots.ok());
    const screen_shots::Frame full = shots.draw("statistics.png");
    // What each button draws, found by hiding it.
    auto drawnBox = [&](Node* node) {
        // The node is hidden for one draw and shown again at once, so every later frame differs
        // from the full one by a single node.
        node->setVisible(false);
        const screen_shots::Frame without = shots.draw();
        node->setVisible(true);
        return screen_shots::Shots::drawnBox(full, without);
    };
    const Rect backDrawn = drawnBox(back);
    // A button that drew nothing would give an empty box and pass the checks below for no reason,
    // so a real width is demanded first.
    ASSERT_GT(backDrawn.size.width, 20);
    EXPECT_GE(backDrawn.getMinX(), 0);
    // Not touching either: a clear gap all round it.
    const float gap = 12;
    // Grows the box by the gap on each side, so width and height gain 24 in all; a caption that
    // comes nearer than 12 units then counts as an overlap.
    const Rect backClear(backDrawn.getMinX() - gap, backDrawn.getMinY() - gap, backDrawn.size.width + 2 * gap,
                         backDrawn.size.height + 2 * gap);
    for (int row = 1; row <= 9; ++row) {
        const Rect caption = screen_shots::onScreen(stats->getCaption(row));
        EXPECT_FALSE(backClear.intersectsRect(caption)) << "back button at or over row " << row;
    }
    const Rect frame = screen_shots::onScreen(dialog);
    for (Node* item : host) {
        const Rect drawn = drawnBox(item);
        ASSERT_GT(drawn.size.width, 20);
        // Inside the frame's border, which is drawn in the outer 12 units.
        EXPECT_GE(drawn.getMinX(), frame.getMinX() + 12);
        EXPECT_LE(drawn.getMaxX(), frame.getMaxX() - 12);
        EXPECT_GE(drawn.getMinY(), frame.getMinY() + 12);
    }
}
