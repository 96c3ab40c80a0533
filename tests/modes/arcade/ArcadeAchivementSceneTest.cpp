// The arcade records screen: its rows from the stored top list, paging by
// drags, its buttons and keys, and how it is reached.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "app/AppHarness.h"
#include "app/LoadingScene.h"
#include "app/MenuScene.h"
#include "app/SceneFactories.h"
#include "input/EventDispatcher.h"
#include "labels/Label.h"
#include "modes/arcade/ArcadeAchivementScene.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/Layout.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {

// The tests look up the Arcade button in the menu by this tag, so it has to equal the tag that the
// menu scene gives that button.
const int TAG_ARCADE = 1003;

// Searching backwards from position 0 can match only at the very start, so this is a "starts with"
// test. A recorded call counts even if more text follows the prefix.
size_t countCalls(const std::vector<std::string>& calls, const std::string& prefix) {
    return size_t(std::count_if(calls.begin(), calls.end(),
                                [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

// False for a null node, for a node that is no Sprite, and for a frame name the cache does not
// hold. A true result therefore also proves that the sheet with that frame is loaded.
bool showsFrame(const Node* node, const char* frameName) {
    const Sprite* sprite = dynamic_cast<const Sprite*>(node);
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return sprite && frame && sprite->isFrameDisplayed(frame);
}

// One line of the list as the player sees it. The comparison and the stream operator let EXPECT_EQ
// work on whole vectors of rows and print the ones that differ.
struct Row {
    std::string rank, level, score;
    bool rankShown = true;
    bool operator==(const Row& o) const {
        return rank == o.rank && level == o.level && score == o.score && rankShown == o.rankShown;
    }
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{" << r.rank << (r.rankShown ? "" : " hidden") << ", " << r.level << ", " << r.score << "}";
}

} // namespace

// Each test gets to the screen with real taps or through the loading screen, then checks the node
// tree, the log and the recorded audio calls.
class ArcadeRecordsScreen : public MenuHarness {
protected:
    // The way a player comes: the menu's Arcade button with no saved run.
    ArcadeAchivementScene* open() {
        // A null result means that the menu or the records screen never came up, so callers assert
        // on it before they touch the scene.
        if (!toMenu()) return nullptr;
        tap(screen<MenuScene>()->getMenu()->getChildByTag(TAG_ARCADE));
        framesUntil([&] { return screen<ArcadeAchivementScene>() != nullptr; }, 60);
        ArcadeAchivementScene* records = screen<ArcadeAchivementScene>();
        // Positions and taps are only meaningful once both halves of the screen are at rest, so
        // the entry slide is run out here.
        frames(32);  // slid in
        return records;
    }

    // Rows by page and height, read from the labels of the pages layer.
    std::vector<Row> rows(ArcadeAchivementScene* records) {
        // The map sorts its keys upwards, so y is negated to put the highest row first: 824
        // becomes -824 and comes before 766 as -766. All of page 0 comes before page 1.
        std::map<std::pair<int, int>, Row> byPlace;  // (page, -y)
        for (Node* child : records->getPagesLayer()->getChildren()) {
            Label* label = dynamic_cast<Label*>(child);
            if (!label) continue;
            // Pages lie side by side, 640 units each. A label at x 790 gives page 1 and a column x
            // of 150, which is the rank column.
            const int page = int(label->getPositionX()) / 640;
            const float x = label->getPositionX() - float(page * 640);
            // The three labels of a row share page and height, so they meet in one entry whatever
            // order the children come in.
            Row& row = byPlace[{page, -int(label->getPositionY())}];
            if (x == 150) {
                row.rank = label->getString();
                // The number of a medal rank is still a label in the tree, only invisible, so its
                // text and its visibility are recorded apart.
                row.rankShown = label->isVisible();
            } else if (x == 280) {
                row.level = label->getString();
            } else if (x == 470) {
                row.score = label->getString();
            } else {
                ADD_FAILURE() << "label at x " << label->getPositionX();
            }
        }
        std::vector<Row> out;
        for (const auto& entry : byPlace) out.push_back(entry.second);
        return out;
    }

    // Began, two moves and ended go out back to back with no frame between them. What a test reads
    // straight after this call is the state before any snap has advanced.
    void drag(const Vec2& from, const Vec2& to) {
        EventDispatcher* events = Director::getInstance()->getEventDispatcher();
        events->dispatchTouchBegan(0, from);
        events->dispatchTouchMoved(0, (from + to) * 0.5f);
        events->dispatchTouchMoved(0, to);
        events->dispatchTouchEnded(0, to);
    }
};

TEST_F(ArcadeRecordsScreen, RowsShowTheStoredTopListTenToAPage) {
    struct Case {
        const char* stored;
        std::vector<Row> expected;
    };
    std::vector<Row> fresh;
    // With nothing stored the list is still full: 20 rows of level 1 and score 0. The last member
    // is false for ranks 1 to 3, where medals replace the numbers.
    for (int i = 1; i <= 20; ++i) fresh.push_back({std::to_string(i), "Level-1", "0", i > 3});
    // Out of order, one score past the int range and more than 20 runs: the
    // store puts them in order and keeps the best 20.
    std::string stored = "[{\"level\":3,\"score\":50},{\"level\":12,\"score\":3000000000}";
    std::vector<Row> best = {{"1", "Level-12", "3000000000", false}};
    // The scores run from 1000 down to 790. Behind the 3000000000 run only 19 of them fit, so rank
    // 20 is Level-19 with 820, while 810, 800, 790 and the 50 from the start of the text drop out.
    for (int i = 0; i < 22; ++i) {
        stored += ",{\"level\":" + std::to_string(i + 1) + ",\"score\":" + std::to_string(1000 - i * 10) + "}";
        if (best.size() < 20) {
            best.push_back({std::to_string(best.size() + 1), "Level-" + std::to_string(i + 1),
                            std::to_string(1000 - i * 10), best.size() + 1 > 3});
        }
    }
    stored += "]";
    // The case keeps only a pointer into the stored text, so that string must not change from here
    // on.
    const Case cases[] = {{"", fresh}, {stored.c_str(), best}};

    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The list has to be in the store before open() builds the screen from it.
        GameConfig::setArcadeAchivement(c.stored);
        ArcadeAchivementScene* records = open();
        ASSERT_NE(records, nullptr);
        EXPECT_EQ(rows(records), c.expected);
        EXPECT_EQ(records->getLastPage(), 1);
        EXPECT_EQ(records->getCurrentPage(), 0);

        // Rows 58 apart from the top; the second page one screen to the right.
        std::vector<float> ys;
        for (Node* child : records->getPagesLayer()->getChildren()) {
            // An x of exactly 150 picks the rank labels of page 0 alone, since those of page 1
            // stand at 790. Hidden ones count too, hence ten.
            if (dynamic_cast<Label*>(child) && child->getPositionX() == 150) ys.push_back(child->getPositionY());
        }
        ASSERT_EQ(ys.size(), 10u);
        // Sorting through reverse iterators gives descending order, so index 0 is the top row at
        // 824 and index 9 the bottom one at 302.
        std::sort(ys.rbegin(), ys.rend());
        for (int r = 0; r < 10; ++r) EXPECT_FLOAT_EQ(ys[size_t(r)], float(824 - 58 * r)) << r;

        // The first three ranks are medals standing where their numbers would.
        int medals = 0;
        // The children of both pages are searched, so a total of three also shows that the second
        // page has no medals.
        for (Node* child : records->getPagesLayer()->getChildren()) {
            const char* names[3] = {"top_one.png", "top_two.png", "top_three.png"};
            for (int m = 0; m < 3; ++m) {
                if (!showsFrame(child, names[m])) continue;
                ++medals;
                EXPECT_EQ(child->getPosition(), Vec2(150, float(824 - 58 * m))) << names[m];
            }
        }
        EXPECT_EQ(medals, 3);

        // A black dot for each page under the white one, which marks page 0.
        std::vector<float> dots;
        for (Node* child : records->getDotsLayer()->getChildren()) {
            if (showsFrame(child, "page_dot_black.png")) dots.push_back(child->getPositionX());
        }
        EXPECT_EQ(dots, (std::vector<float>{0, 40}));
        EXPECT_FLOAT_EQ(records->getDotsLayer()->getPositionX(), 300);
        EXPECT_TRUE(showsFrame(records->getCurrentDot(), "page_dot_white.png"));
        EXPECT_EQ(records->getCurrentDot()->getPositionX(), 0);
        EXPECT_EQ(records->getContentLayer()->getPosition(), Vec2(0, 0));
        EXPECT_EQ(records->getBackLayer()->getPosition(), Vec2(0, 0));
        EXPECT_TRUE(m_log.contains("ArcadeAchivementScene init"));
        EXPECT_TRUE(m_log.contains("AchivementScene onEnter"));
        EXPECT_TRUE(m_log.contains("AchivementScene: transition did finish"));

        // The next case starts from a fresh launch.
        TearDown();
        SetUp();
    }
}

TEST_F(ArcadeRecordsScreen, DragsTurnOnePageAndSnapBack) {
    ArcadeAchivementScene* records = open();
    ASSERT_NE(records, nullptr);
    const Vec2 start(320, 600);  // among the rows, away from every button

    // The rows follow the finger while it moves.
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    events->dispatchTouchBegan(0, start);
    // The finger also moves 12 units up, but the layer may follow it only sideways. The whole move
    // is about 32 units long, so letting go does not turn the page.
    events->dispatchTouchMoved(0, start + Vec2(-30, 12));
    EXPECT_FLOAT_EQ(records->getPagesLayer()->getPositionX(), -30);
    EXPECT_FLOAT_EQ(records->getPagesLayer()->getPositionY(), 0);
    events->dispatchTouchEnded(0, start + Vec2(-30, 12));
    frames(15);

    struct Step {
        // The page is the one expected after the move, counted from where the step before ended,
        // so the order of the steps matters. Repeated moves check that the first and last page
        // hold.
        Vec2 move;
        int page;
    };
    // A drag over 60 units turns left or right by its horizontal sign (a
    // straight vertical one counts as right); 60 or less only snaps back.
    const Step steps[] = {
        {{-100, 0}, 1}, {{-100, 0}, 1}, {{100, 0}, 0}, {{100, 0}, 0}, {{-50, 0}, 0}, {{-60, 0}, 0},
        {{-61, 0}, 1},  {{0, 100}, 0},  {{-45, -45}, 1}, {{50, 0}, 1}, {{0, -100}, 0},
    };
    int page = 0;
    // The length of the whole move decides, not its horizontal part: (-45, -45) is about 63.6 long
    // and turns the page, while (-60, 0) is exactly at the limit and does not.
    for (const Step& s : steps) {
        SCOPED_TRACE("move " + std::to_string(s.move.x) + "," + std::to_string(s.move.y) + " from page " +
                     std::to_string(page));
        m_log.clear();
        drag(start, start + s.move);
        EXPECT_TRUE(m_log.contains("index1:" + std::to_string(page) + ", underPage1:1"));
        EXPECT_TRUE(m_log.contains("index2:" + std::to_string(s.page) + ", underPage2:1"));
        // No frame has run since the finger lifted, so the page number must change at once and not
        // when the snap ends.
        EXPECT_EQ(records->getCurrentPage(), s.page);
        frames(13);  // the 0.2 s snap
        EXPECT_FLOAT_EQ(records->getPagesLayer()->getPositionX(), float(-640 * s.page));
        EXPECT_FLOAT_EQ(records->getPagesLayer()->getPositionY(), 0);
        EXPECT_FLOAT_EQ(records->getCurrentDot()->getPositionX(), float(40 * s.page));
        EXPECT_FLOAT_EQ(records->getCurrentDot()->getPositionY(), float(Layout::PAGE_DOT_Y));
        page = s.page;
    }

    // A new drag during a snap takes over from it.
    drag(start, start + Vec2(-100, 0));
    frames(3);
    drag(start, start + Vec2(100, 0));
    frames(13);
    EXPECT_EQ(records->getCurrentPage(), 0);
    EXPECT_FLOAT_EQ(records->getPagesLayer()->getPositionX(), 0);
    EXPECT_EQ(screen<ArcadeAchivementScene>(), records);
}

TEST_F(ArcadeRecordsScreen, BackAndTheBackKeyReturnToTheMenuOnce) {
    struct Case {
        bool key;
        bool turnPage;
    };
    // The key is tried from page 0 and the button from page 1, so leaving is covered from both
    // pages.
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.key ? "back key" : "back button");
        ArcadeAchivementScene* records = open();
        ASSERT_NE(records, nullptr);
        if (c.turnPage) {
            drag(Vec2(320, 600), Vec2(200, 600));
            frames(13);
        }
        // Cleared only after the opening and the drag, so that the counts below cover nothing but
        // the way out.
        m_log.clear();
        m_audio->clearCalls();
        if (c.key) {
            backKey();
            backKey();
        } else {
            // The repeated inputs arrive while the screen is already leaving. They must add
            // neither a second button sound nor a second menu.
            tap(records->getBackItem());
            tap(records->getBackItem());
            backKey();
        }
        frames(10);
        // Still sliding out, both halves leaving by their own sides.
        EXPECT_EQ(screen<ArcadeAchivementScene>(), records);
        EXPECT_GT(records->getContentLayer()->getPositionX(), 0);
        EXPECT_LT(records->getBackLayer()->getPositionX(), 0);
        EXPECT_EQ(countCalls(m_audio->calls(), "playEffect sounds/button.ogg"), 1u);
        EXPECT_TRUE(m_log.contains(c.turnPage ? "index:1" : "index=0"));

        framesUntil([&] { return screen<MenuScene>() != nullptr; }, 60);
        ASSERT_NE(screen<MenuScene>(), nullptr);
        // The old screen logs its exit and destruction only once the change of scenes is over, so
        // the pointer to it must not be used beyond this point.
        frames(40);
        EXPECT_EQ(m_log.count("MenuScene init"), 1u);
        // Straight to the menu, without the loading screen.
        EXPECT_FALSE(m_log.containsSubstring("m_targetScene:"));
        EXPECT_TRUE(m_log.contains("AchivementScene onExit"));
        EXPECT_TRUE(m_log.contains("ArcadeAchivementScene deconstructor begin"));
        EXPECT_TRUE(m_log.contains("ArcadeAchivementScene deconstructor end"));
        TearDown();
        SetUp();
    }
}

TEST_F(ArcadeRecordsScreen, PlayOpensTheArcadeGameThroughTheLoadingScreen) {
    ArcadeAchivementScene* records = open();
    ASSERT_NE(records, nullptr);
    // Starting from another mode makes the later check for MODE_ARCADE depend on the play button
    // having set it.
    GameConfig::setCurrentGameMode(MODE_ADVENTURE);

    int opened = 0;
    // An empty scene stands in for the arcade game, and the counter shows how often one was asked
    // for.
    SceneFactories::get().arcadeGame = [&]() {
        ++opened;
        return Scene::create();
    };
    m_log.clear();
    m_audio->clearCalls();
    tap(records->getPlayItem());
    tap(records->getPlayItem());
    EXPECT_EQ(countCalls(m_audio->calls(), "playEffect sounds/button.ogg"), 1u);
    framesUntil([&] { return opened > 0; }, 120);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(m_log.contains("m_targetScene:5"));
    EXPECT_TRUE(m_log.contains("LoadingScene: transition did finish"));
    EXPECT_EQ(GameConfig::getCurrentGameMode(), MODE_ARCADE);
    // The extra frames give a second opening, caused by the second tap, time to show itself.
    frames(60);
    EXPECT_EQ(opened, 1);
}

TEST_F(ArcadeRecordsScreen, MusicSwitchPausesAndRestartsTheMenuMusic) {
    ArcadeAchivementScene* records = open();
    ASSERT_NE(records, nullptr);
    // The taps below flip the setting, so the expectations hold only if the music starts switched
    // on.
    ASSERT_TRUE(Config::isMusicOn());
    MenuItemSprite* music = records->getMusicItem();
    EXPECT_TRUE(showsFrame(music->getNormalImage(), "music_normal.png"));

    m_audio->clearCalls();
    tap(music);
    EXPECT_FALSE(Config::isMusicOn());
    // The whole call list is compared, so switching off must pause the music and do nothing else,
    // not even play the button sound.
    EXPECT_EQ(m_audio->calls(), std::vector<std::string>{"pauseBackgroundMusic"});
    EXPECT_TRUE(showsFrame(music->getNormalImage(), "music_disable.png"));
    EXPECT_TRUE(showsFrame(music->getSelectedImage(), "music_selected.png"));

    m_audio->clearCalls();
    tap(music);
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_EQ(countCalls(m_audio->calls(), "playEffect sounds/button.ogg"), 1u);
    // Either starting the track anew or resuming it is accepted, but exactly one of the two: a sum
    // of 0 or 2 fails.
    EXPECT_TRUE(countCalls(m_audio->calls(), "playBackgroundMusic sounds/bgm_menu.mp3") +
                    countCalls(m_audio->calls(), "resumeBackgroundMusic") ==
                1u);
    EXPECT_TRUE(showsFrame(music->getNormalImage(), "music_normal.png"));

    // The screen built with the music off shows the switch off.
    tap(music);
    backKey();
    framesUntil([&] { return screen<MenuScene>() != nullptr; }, 60);
    frames(2);
    // The same way in as open(), but without its toMenu() step, as the menu is already showing.
    tap(screen<MenuScene>()->getMenu()->getChildByTag(TAG_ARCADE));
    framesUntil([&] { return screen<ArcadeAchivementScene>() != nullptr; }, 60);
    ASSERT_NE(screen<ArcadeAchivementScene>(), nullptr);
    EXPECT_TRUE(showsFrame(screen<ArcadeAchivementScene>()->getMusicItem()->getNormalImage(), "music_disable.png"));
}

// Through the loading screen, which has dropped every frame the screen before
// used: the screen loads its own sheets and misses nothing.
TEST_F(ArcadeRecordsScreen, LoadingTargetTwoOpensTheRecords) {
    ASSERT_TRUE(toMenu());
    // Clearing after the menu is reached ties the log checks below to this one passage through the
    // loading screen.
    m_log.clear();
    openLoadingScene(TARGET_ARCADE_RECORDS);
    framesUntil([&] { return screen<ArcadeAchivementScene>() != nullptr; }, 120);
    ArcadeAchivementScene* records = screen<ArcadeAchivementScene>();
    ASSERT_NE(records, nullptr);
    EXPECT_TRUE(m_log.contains("m_targetScene:2"));
    EXPECT_FALSE(m_log.contains("Can't load next invalid scene."));
    frames(40);
    EXPECT_EQ(rows(records).size(), 20u);
    EXPECT_TRUE(showsFrame(records->getPlayItem()->getNormalImage(), "play_normal.png"));
    EXPECT_TRUE(missingLines().empty());
}
