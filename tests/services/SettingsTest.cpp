/*
 * Checks the settings behind Config and GameConfig, and the merging of StatisticsData into
 * lifetime totals, against the store file. A typical test writes through a setter, calls
 * reopenStore() to throw away what is only in memory, and reads back through a getter, so a pass
 * shows that the value was flushed. Where the flush itself is in question, markUnflushed() and
 * wasFlushed() bracket the call under test. The statistics tests replace the wall clock with a
 * local variable and must put it back before that variable goes out of scope.
 */
#include "ServicesTestEnv.h"

#include <climits>

#include "base/Clock.h"
#include "base/Log.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/StatisticsData.h"

using fennel2d::UserDefault;

namespace {

// Left unflushed; it survives reopenStore() only if something flushed after it.
void markUnflushed() { Config::setIntegerForKey("flush_marker", 1); }
// Reopening discards the marker unless some call since markUnflushed() wrote the store out. Once
// flushed, the marker stays in the file for the rest of the test, so a check that expects false
// has to come before one that expects true.
bool wasFlushed() {
    ServicesTest::reopenStore();
    return Config::getIntegerForKey("flush_marker", 0) == 1;
}

} // namespace

using Settings = ServicesTest;

TEST_F(Settings, FreshInstallDefaults) {
    EXPECT_EQ(GameConfig::getGameMode(), MODE_PUZZLE);
    EXPECT_EQ(GameConfig::getCurrentGameMode(), MODE_PUZZLE);
    EXPECT_EQ(GameConfig::getCurrentSeason(), 1);
    EXPECT_EQ(GameConfig::getAdventureCurrentLevel(), 1);
    EXPECT_EQ(Config::getCurrentLevel(), 1);
    EXPECT_EQ(GameConfig::getAdventureMaxSeason(), 1);
    EXPECT_EQ(GameConfig::getPuzzleMaxSeason(), 1);
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(s), 1);
        if (s <= 3) {
            EXPECT_EQ(GameConfig::getAdventureSeasonMaxLevel(s), 1);
        }
    }
    EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), 1);
    EXPECT_EQ(GameConfig::getPlayLive(), 2);
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 0u);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 1);
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 0u);
    EXPECT_FLOAT_EQ(GameConfig::getArcadeCurrentBar(), 0.0f);
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_TRUE(Config::isSoundOn());
    EXPECT_EQ(GameConfig::getPlatformVersion(), -1);
    EXPECT_EQ(GameConfig::getAdventureAchivement(), "");
    EXPECT_EQ(GameConfig::getPuzzleAchivement(), "");
    EXPECT_EQ(GameConfig::getArcadeAchivement(), "");
    EXPECT_EQ(GameConfig::getArcadeSession(), "");
    EXPECT_FALSE(GameConfig::getFirstAddHP() || GameConfig::getSecondAddHP() || GameConfig::getThirdAddHP() ||
                 GameConfig::getFourthAddHP());
    EXPECT_TRUE(GameConfig::isUnlockAdventureLevel(1));
    EXPECT_TRUE(GameConfig::isUnlockPuzzleLevel(1));
    EXPECT_FALSE(GameConfig::isUnlockAdventureLevel(2));
}

TEST_F(Settings, NamedSettersFlushAndPassThroughSettersDoNot) {
    Config::setIntegerForKey("plain", 5);
    Config::setBoolForKey("plain_bool", true);
    Config::setStringForKey("plain_text", "x");
    reopenStore();
    EXPECT_EQ(Config::getIntegerForKey("plain", 0), 0);
    EXPECT_FALSE(Config::getBoolForKey("plain_bool", false));
    EXPECT_EQ(Config::getStringForKey("plain_text", "d"), "d");

    GameConfig::setGameMode(MODE_ADVENTURE);
    GameConfig::setArcadeSession("{\"level\":3}");
    // As a signed int this is -16, so the read after reopening shows that large unsigned scores
    // survive storage.
    GameConfig::setArcadeCurrentScore(0xFFFFFFF0u);
    GameConfig::setSecondAddHP(true);
    GameConfig::setPlatformVersion(7);
    Config::setCurrentLevel(42);
    Config::setMusic(false);
    reopenStore();
    EXPECT_EQ(GameConfig::getGameMode(), MODE_ADVENTURE);
    EXPECT_EQ(GameConfig::getArcadeSession(), "{\"level\":3}");
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 0xFFFFFFF0u);
    EXPECT_TRUE(GameConfig::getSecondAddHP());
    EXPECT_EQ(GameConfig::getPlatformVersion(), 7);
    EXPECT_EQ(Config::getCurrentLevel(), 42);
    EXPECT_FALSE(Config::isMusicOn());
}

TEST_F(Settings, SeasonMaxLevelRaisesOnlyButAlwaysFlushes) {
    // 205 is level 5 of season 3.
    GameConfig::setAdventureSeasonMaxLevel(205);
    reopenStore();
    EXPECT_EQ(GameConfig::getAdventureSeasonMaxLevel(3), 5);
    EXPECT_EQ(GameConfig::getAdventureSeasonMaxLevel(2), 1);

    markUnflushed();
    GameConfig::setAdventureSeasonMaxLevel(203);  // lower: nothing stored, still flushed
    EXPECT_TRUE(wasFlushed());
    EXPECT_EQ(GameConfig::getAdventureSeasonMaxLevel(3), 5);

    // Plain 500 / 100 would point at season 6, level 0; counting from (500 - 1) / 100 = 4 gives
    // season 5, level 100. The adventure record for season 5 stays at 1, as the modes are stored
    // apart.
    GameConfig::setPuzzleSeasonMaxLevel(500);  // the last level of season 5 is relative 100
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(5), 100);
    EXPECT_EQ(GameConfig::getAdventureSeasonMaxLevel(5), 1);
}

TEST_F(Settings, MaxSeasonNeverGoesDownAndSkipsTheFlushWhenUnchanged) {
    GameConfig::setAdventureMaxSeason(3);
    markUnflushed();
    // The lower season is refused without a flush, so the marker is lost when wasFlushed() reopens
    // the store, while the 3 flushed earlier is still there. The season level setter differs: it
    // flushes even when it stores nothing.
    GameConfig::setAdventureMaxSeason(2);
    EXPECT_FALSE(wasFlushed());
    EXPECT_EQ(GameConfig::getAdventureMaxSeason(), 3);

    GameConfig::setPuzzleMaxSeason(4);
    markUnflushed();
    GameConfig::setPuzzleMaxSeason(4);
    EXPECT_FALSE(wasFlushed());
    GameConfig::setPuzzleMaxSeason(5);
    reopenStore();
    EXPECT_EQ(GameConfig::getPuzzleMaxSeason(), 5);
}

TEST_F(Settings, UnlockTestNeedsTheSeasonAndTheLevel) {
    // Opens season 2 up to its last level while the highest season is still 1. Level 101 is season
    // 2, level 1, so it stays locked until the season is raised; then 101 and 200 are open and
    // 201, the first of season 3, is not.
    Config::setIntegerForKey("max_adventure_level_2", 100);
    EXPECT_FALSE(GameConfig::isUnlockAdventureLevel(101));  // season 2 still locked
    GameConfig::setAdventureMaxSeason(2);
    EXPECT_TRUE(GameConfig::isUnlockAdventureLevel(101));
    EXPECT_TRUE(GameConfig::isUnlockAdventureLevel(200));
    EXPECT_FALSE(GameConfig::isUnlockAdventureLevel(201));

    GameConfig::setPuzzleSeasonMaxLevel(7);
    EXPECT_TRUE(GameConfig::isUnlockPuzzleLevel(7));
    EXPECT_FALSE(GameConfig::isUnlockPuzzleLevel(8));
    EXPECT_FALSE(GameConfig::isUnlockAdventureLevel(7));  // the modes keep separate keys
}

TEST_F(Settings, ArcadeBestRaisesScoreAndLevelIndependentlyUnsigned) {
    GameConfig::setArcadeBestScore(5000, 4);
    GameConfig::setArcadeBestScore(100, 9);  // lower score, higher level
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 5000u);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 9);

    // Compared as signed ints this would be -2147483647 and lose to 5000.
    GameConfig::setArcadeBestScore(0x80000001u, 2);  // top bit set beats any score without it
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 0x80000001u);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 9);

    markUnflushed();
    GameConfig::setArcadeBestScore(1, 1);  // nothing raised, flushed all the same
    EXPECT_TRUE(wasFlushed());
    EXPECT_EQ(GameConfig::getArcadeBestScore(), 0x80000001u);
}

TEST_F(Settings, ArcadeBarTruncatesAndStaysAPercentage) {
    struct Case {
        // The fraction is cut, not rounded: 99.9 gives 99. Values outside 0 to 100 end at the
        // nearer bound, including 1e30, which no int can hold and for which a plain float-to-int
        // conversion is undefined.
        float in, out;
    } cases[] = {{99.9f, 99.0f}, {0.5f, 0.0f}, {100.0f, 100.0f}, {-3.0f, 0.0f}, {1e30f, 100.0f}};
    for (const Case& c : cases) {
        GameConfig::setArcadeCurrentBar(c.in);
        EXPECT_FLOAT_EQ(GameConfig::getArcadeCurrentBar(), c.out) << c.in;
    }
}

TEST_F(Settings, ToggleSoundFlipsAndFlushes) {
    Config::toggleSound();
    reopenStore();
    EXPECT_FALSE(Config::isSoundOn());
    Config::toggleSound();
    EXPECT_TRUE(Config::isSoundOn());
    Config::setSound(false);
    reopenStore();
    EXPECT_FALSE(Config::isSoundOn());
}

TEST_F(Settings, DamagedValuesReadAsTheFreshInstallDefaults) {
    // "12abc" begins with digits, so a lenient parse would yield 12; the getters are expected to
    // reject the whole text. The defaults of these keys differ (1, 2, -1, true, false), so
    // answering zero for damaged text would not pass.
    for (const char* key : {"current_season", "play_live", "arcade_best_level", "max_adventure_season",
                            "max_puzzle_level_2", "platformversion", "music_switch", "first_add_hp"}) {
        Config::setStringForKey(key, "12abc");
    }
    // setStringForKey() does not flush by itself. Without this line reopenStore() would discard
    // the damaged text, and the defaults below would come from absent keys.
    Config::flush();
    reopenStore();
    EXPECT_EQ(GameConfig::getCurrentSeason(), 1);
    EXPECT_EQ(GameConfig::getPlayLive(), 2);
    EXPECT_EQ(GameConfig::getArcadeBestLevel(), 1);
    EXPECT_EQ(GameConfig::getAdventureMaxSeason(), 1);
    EXPECT_EQ(GameConfig::getPuzzleSeasonMaxLevel(2), 1);
    EXPECT_EQ(GameConfig::getPlatformVersion(), -1);
    EXPECT_TRUE(Config::isMusicOn());
    EXPECT_FALSE(GameConfig::getFirstAddHP());
    EXPECT_FALSE(GameConfig::isUnlockAdventureLevel(101));
}

TEST_F(Settings, DamagedModeReadsAsTheDefault) {
    for (int stored : {0, 4, -1, 1000}) {
        Config::setIntegerForKey("game_mode", stored);
        Config::setIntegerForKey("current_game_mode", stored);
        EXPECT_EQ(GameConfig::getGameMode(), MODE_PUZZLE) << stored;
        EXPECT_EQ(GameConfig::getCurrentGameMode(), MODE_PUZZLE) << stored;
    }
    // A valid mode still comes through, which shows that the getter does not simply answer
    // MODE_PUZZLE.
    Config::setIntegerForKey("game_mode", MODE_ARCADE);
    EXPECT_EQ(GameConfig::getGameMode(), MODE_ARCADE);
}

using Statistics = ServicesTest;

TEST_F(Statistics, GamesMergeIntoTheLifetimeCounters) {
    std::time_t now = 1000000;
    fennel2d::setWallTimeSource([&now] { return now; });
    fennel2d::LogCapture log;

    StatisticsData* first = StatisticsData::make();
    first->setBestCombCount(7);
    first->setBestCombCount(3);  // lower: ignored
    first->setBestLinkCount(2);
    first->shootBubbleCount = 30;
    first->clearBubbleCount = 25;
    first->combTimes = 4;
    first->linkTimes = 1;
    // The first game is made at 1000000 and merged at 1000065, which gives 65 seconds; the second
    // runs from 1000065 to 1000075 and adds 10.
    now += 65;
    GameConfig::setStatisticsData(first);

    StatisticsData* second = StatisticsData::make();
    second->setBestCombCount(5);
    second->setBestLinkCount(6);
    second->shootBubbleCount = 12;
    second->clearBubbleCount = 3;
    second->combTimes = 1;
    now += 10;
    GameConfig::setStatisticsData(second);
    fennel2d::setWallTimeSource(nullptr);

    reopenStore();  // merged and flushed
    // Best values take the larger of the two games, 7 over 5 and 6 over 2, while the other
    // counters add up: 30 + 12 = 42, 25 + 3 = 28, 4 + 1 = 5. The second game does not set
    // linkTimes, so the link total stays at 1.
    EXPECT_EQ(GameConfig::getBestCombCount(), 7);
    EXPECT_EQ(GameConfig::getBestLinkCount(), 6);
    EXPECT_EQ(GameConfig::getShootBubbleCount(), 42);
    EXPECT_EQ(GameConfig::getClearBubbleCount(), 28);
    EXPECT_EQ(GameConfig::getCombCount(), 5);
    EXPECT_EQ(GameConfig::getLinkCount(), 1);
    EXPECT_EQ(GameConfig::getPlayGameTime(), 65 + 10);
    EXPECT_TRUE(log.contains("Time is 65"));
    EXPECT_TRUE(log.contains("Time is 75"));
}

TEST_F(Statistics, ClockSetBackAndHugeTotalsNeverMakeNegativeCounters) {
    std::time_t now = 5000;
    fennel2d::setWallTimeSource([&now] { return now; });
    StatisticsData* game = StatisticsData::make();
    now -= 3600;  // the clock moved back during the game
    EXPECT_EQ(game->getPlayTime(), 0);
    // The elapsed time is now four times INT_MAX; narrowing it to int without a limit could give a
    // negative or far too small number.
    now = 5000 + static_cast<std::time_t>(INT_MAX) * 4;
    EXPECT_EQ(game->getPlayTime(), INT_MAX);

    // The game still lasts INT_MAX seconds on the fake clock, so adding it to INT_MAX - 5 would
    // overflow an int; the total stops at INT_MAX.
    Config::setIntegerForKey("play_game_time", INT_MAX - 5);
    // Counted as 0, so 3 new shots give 3 rather than -37.
    Config::setIntegerForKey("shoot_bubble_count", -40);  // damaged total
    game->shootBubbleCount = 3;
    game->clearBubbleCount = -8;  // nothing taken away
    Config::setIntegerForKey("clear_bubble_count", 10);
    GameConfig::setStatisticsData(game);
    fennel2d::setWallTimeSource(nullptr);
    EXPECT_EQ(GameConfig::getPlayGameTime(), INT_MAX);
    EXPECT_EQ(GameConfig::getShootBubbleCount(), 3);
    EXPECT_EQ(GameConfig::getClearBubbleCount(), 10);

    GameConfig::setStatisticsData(nullptr);  // ignored, no crash
}
