/*
 * Checks how level results and the arcade table are merged, written to the settings store as JSON
 * text and read back. The managers are shared instances that keep their records in memory once
 * loaded. A test that plants its own text therefore purges the manager before reading, and a round
 * trip also reopens the store. Damaged texts must give usable defaults and not throw.
 */
#include "ServicesTestEnv.h"

#include "base/Log.h"
#include "services/Config.h"
#include "services/GameConfig.h"

using Records = ServicesTest;

namespace {

// Builds a full table in descending order, from level 21 with 2000 down to level 2 with 100. The
// level is always score / 100 + 1, so an entry can be recognised after it has moved.
std::string twentyEntries() {
    std::string text = "[";
    for (int i = 0; i < 20; ++i) {
        if (i) text += ",";
        text += "{\"level\":" + std::to_string(21 - i) + ",\"score\":" + std::to_string((20 - i) * 100) + "}";
    }
    return text + "]\n";
}

} // namespace

TEST_F(Records, FreshInstallReadsNothingAndWritesNothing) {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    EXPECT_EQ(records->getAllStar(MODE_ADVENTURE), 0);
    EXPECT_EQ(records->getAllStar(MODE_PUZZLE), 0);
    EXPECT_EQ(records->getStar(MODE_PUZZLE, 1), 0);
    EXPECT_EQ(records->getScore(MODE_ADVENTURE, 1), 0u);

    auto arcade = ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
    // With nothing stored, the table is still filled up to 20 entries of level 1 and score 0.
    ASSERT_EQ(arcade.size(), 20u);
    for (ArcadeRecord* r : arcade) {
        EXPECT_EQ(r->level, 1);
        EXPECT_EQ(r->score, 0u);
    }
    // The raw store is asked here, because reading defaults must not create the keys.
    EXPECT_FALSE(fennel2d::UserDefault::getInstance()->hasKey("achivement_arcade"));
    EXPECT_FALSE(fennel2d::UserDefault::getInstance()->hasKey("achivement_adventure"));
}

TEST_F(Records, LevelResultsRiseIndependentlyAndRewriteOnlyOnARise) {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    records->save(MODE_ADVENTURE, 7, Record::make(3, 800));
    EXPECT_EQ(GameConfig::getAdventureAchivement(), "[{\"id\":7,\"score\":800,\"stars\":3}]\n");

    // Stars and score are merged separately: fewer stars keep the 3, while the higher score
    // replaces 800.
    records->save(MODE_ADVENTURE, 7, Record::make(2, 900));
    EXPECT_EQ(records->getStar(MODE_ADVENTURE, 7), 3);
    EXPECT_EQ(records->getScore(MODE_ADVENTURE, 7), 900u);
    EXPECT_EQ(GameConfig::getAdventureAchivement(), "[{\"id\":7,\"score\":900,\"stars\":3}]\n");

    // Nothing rises: the stored text is left as it is (a planted marker survives).
    Config::setStringForKey("achivement_adventure", "untouched");
    // The manager compares with its records in memory (3 stars, 900), not with the planted text,
    // so neither value rises and no write follows.
    records->save(MODE_ADVENTURE, 7, Record::make(1, 500));
    EXPECT_EQ(GameConfig::getAdventureAchivement(), "untouched");

    // Puzzle keeps its own map and text; arcade and null records are refused.
    records->save(MODE_PUZZLE, 7, Record::make(1, 10));
    records->save(MODE_ARCADE, 7, Record::make(3, 10));
    records->save(MODE_PUZZLE, 8, nullptr);
    EXPECT_EQ(records->getStar(MODE_PUZZLE, 7), 1);
    EXPECT_EQ(records->getStar(MODE_ARCADE, 7), 0);
    // Only level 7 is listed, so the null record did not leave an empty entry for level 8.
    EXPECT_EQ(GameConfig::getPuzzleAchivement(), "[{\"id\":7,\"score\":10,\"stars\":1}]\n");
}

TEST_F(Records, TextListsEveryRecordInLevelOrderAndReadsBack) {
    AchivementManager* records = AchivementManager::sharedAchivementManager();
    // The levels are saved out of order on purpose, and this score is above INT_MAX, so it must
    // stay unsigned both in the text and when read back.
    records->save(MODE_PUZZLE, 150, Record::make(2, 4000000000u));
    records->save(MODE_PUZZLE, 3, Record::make(1, 10));
    records->save(MODE_PUZZLE, 101, Record::make(3, 20));
    records->save(MODE_PUZZLE, 200, Record::make(3, 30));
    records->save(MODE_PUZZLE, 100, Record::make(2, 40));
    // The order is numeric: 3 comes before 100, which sorting the ids as text would reverse.
    EXPECT_EQ(GameConfig::getPuzzleAchivement(),
              "[{\"id\":3,\"score\":10,\"stars\":1},{\"id\":100,\"score\":40,\"stars\":2},"
              "{\"id\":101,\"score\":20,\"stars\":3},{\"id\":150,\"score\":4000000000,\"stars\":2},"
              "{\"id\":200,\"score\":30,\"stars\":3}]\n");

    // Dropping the manager and reopening the store makes the checks below depend on the written
    // text and not on records still in memory.
    AchivementManager::purgeAchivementManager();
    reopenStore();
    records = AchivementManager::sharedAchivementManager();
    // Levels 100 and 101 lie on either side of the season border, so an off-by-one there would
    // change both season sums.
    EXPECT_EQ(records->getSeasonStar(MODE_PUZZLE, 2), 3 + 2 + 3);  // levels 101 to 200
    EXPECT_EQ(records->getSeasonStar(MODE_PUZZLE, 1), 1 + 2);
    EXPECT_EQ(records->getSeasonStar(MODE_ADVENTURE, 1), 0);
    EXPECT_EQ(records->getAllStar(MODE_PUZZLE), 11);
    EXPECT_EQ(records->getScore(MODE_PUZZLE, 150), 4000000000u);
    // The sum is 4000000000 + 10 + 20 + 30 + 40, which still fits in 32 unsigned bits.
    EXPECT_EQ(records->getAllScore(MODE_PUZZLE), 4000000100u);
    EXPECT_EQ(records->getAllScore(MODE_ARCADE), 0u);
}

// A bad field falls back to 0 without losing the rest of its entry: a score of -5 reads as 0 while
// the 2 stars stay. Stars above 3 are cut to 3. An id stored as text puts the record at level 0,
// so its 2 stars show up in the total but not at level 7.
TEST_F(Records, DamagedLevelTextsReadWithoutThrowing) {
    struct Case {
        const char* text;
        int stars7;
        unsigned int score7;
        int allStars;
    } cases[] = {
        {"not json", 0, 0, 0},
        {"{\"id\":7,\"stars\":3}", 0, 0, 0},                                 // not an array
        {"[1, \"x\", null, [2]]", 0, 0, 0},                                   // elements not objects
        {"[{\"id\":7,\"stars\":\"3\",\"score\":\"800\"}]", 0, 0, 0},          // numbers as texts
        {"[{\"id\":7,\"stars\":2,\"score\":-5}]", 2, 0, 2},                   // negative score
        {"[{\"id\":7,\"stars\":99,\"score\":1.5}]", 3, 0, 3},                 // stars past 3, fraction
        {"[{\"id\":\"7\",\"stars\":2}]", 0, 0, 2},                            // id as text: level 0
        {"[{\"id\":7,\"stars\":1},{\"id\":7,\"stars\":2,\"score\":9}]", 2, 9, 2},  // later wins
        {"[{\"id\":7,\"stars\":{},\"score\":[]}]", 0, 0, 0},
    };
    for (const Case& c : cases) {
        Config::setStringForKey("achivement_adventure", c.text);
        // The purge has to follow the planted text, since a manager that is already loaded would
        // go on answering from the previous case.
        AchivementManager::purgeAchivementManager();
        AchivementManager* records = AchivementManager::sharedAchivementManager();
        EXPECT_EQ(records->getStar(MODE_ADVENTURE, 7), c.stars7) << c.text;
        EXPECT_EQ(records->getScore(MODE_ADVENTURE, 7), c.score7) << c.text;
        EXPECT_EQ(records->getAllStar(MODE_ADVENTURE), c.allStars) << c.text;
    }
    // Nesting deep enough to trip the reader's own limit.
    Config::setStringForKey("achivement_adventure", std::string(100000, '[') + std::string(100000, ']'));
    AchivementManager::purgeAchivementManager();
    EXPECT_EQ(AchivementManager::sharedAchivementManager()->getAllStar(MODE_ADVENTURE), 0);
}

TEST_F(Records, ArcadeRunsEnterInScoreOrder) {
    Config::setStringForKey("achivement_arcade", twentyEntries());
    ArcadeAchivementManager* arcade = ArcadeAchivementManager::sharedArcadeAchivementManager();
    auto before = arcade->getRecords();
    ASSERT_EQ(before.size(), 20u);
    EXPECT_EQ(before[0]->score, 2000u);
    EXPECT_EQ(before[19]->score, 100u);

    fennel2d::LogCapture log;
    // Equal to the 5th entry (1600): goes above it; the old 20th leaves.
    arcade->save(ArcadeRecord::make(42, 1600));
    // Four entries score above 1600, so the new run takes index 4. Level 17, the old fifth, moves
    // to index 5, and the last score is now 200 because the entry with 100 dropped out.
    auto after = arcade->getRecords();
    ASSERT_EQ(after.size(), 20u);
    EXPECT_EQ(after[4]->level, 42);
    EXPECT_EQ(after[5]->score, 1600u);
    EXPECT_EQ(after[5]->level, 17);
    EXPECT_EQ(after[19]->score, 200u);

    std::string text = GameConfig::getArcadeAchivement();
    EXPECT_EQ(text.rfind("[{\"level\":21,\"score\":2000},{\"level\":20,\"score\":1900},", 0), 0u);
    EXPECT_EQ(text.back(), '\n');
    // The two equal scores must be neighbours in the text as well, with the newer run first.
    EXPECT_NE(text.find("{\"level\":42,\"score\":1600},{\"level\":17,\"score\":1600}"), std::string::npos);
    EXPECT_TRUE(log.contains("arcade achivement:" + text));

    // Lower than every entry: not entered, but written and logged again.
    Config::setStringForKey("achivement_arcade", "marker");
    // Without clearing the log, the line from the first save would satisfy the check below.
    log.clear();
    arcade->save(ArcadeRecord::make(1, 50));
    EXPECT_EQ(arcade->getRecords()[19]->score, 200u);
    // The marker is gone and the text equals the earlier one, so a run that misses the table still
    // rewrites it unchanged.
    EXPECT_EQ(GameConfig::getArcadeAchivement(), text);
    EXPECT_TRUE(log.contains("arcade achivement:" + text));

    // The table as stored reads back the same.
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    reopenStore();
    auto reread = ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
    ASSERT_EQ(reread.size(), 20u);
    EXPECT_EQ(reread[4]->level, 42);
    EXPECT_EQ(reread[19]->score, 200u);
}

// An entry with fields of the wrong type is kept as level 0, score 0 and stands ahead of the level
// 1 filler entries with the same score. Entries stored out of order are sorted on loading, so 70
// comes before 10.
TEST_F(Records, DamagedArcadeTablesComeBackAsTwentyOrderedEntries) {
    struct Case {
        const char* text;
        unsigned int firstScore;
        int firstLevel;
    } cases[] = {
        {"garbage", 0, 1},
        {"[]", 0, 1},
        {"{\"level\":3}", 0, 1},
        {"[{\"level\":\"9\",\"score\":true}]", 0, 0},
        {"[{\"level\":2,\"score\":10},{\"level\":5,\"score\":70}]", 70, 5},  // out of order
    };
    for (const Case& c : cases) {
        Config::setStringForKey("achivement_arcade", c.text);
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        auto list = ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
        ASSERT_EQ(list.size(), 20u) << c.text;
        EXPECT_EQ(list[0]->score, c.firstScore) << c.text;
        EXPECT_EQ(list[0]->level, c.firstLevel) << c.text;
        // Neighbours may be equal, as the filler entries all score 0.
        for (size_t i = 1; i < list.size(); ++i) EXPECT_GE(list[i - 1]->score, list[i]->score) << c.text;
    }
    // A table longer than 20 keeps the best 20.
    std::string longer = twentyEntries();
    // Position 1 is just after the opening bracket. Of the 22 entries, 99999 and the scores from
    // 2000 down to 200 make up the best 20; those with 100 and 5 are dropped.
    longer.insert(1, "{\"level\":99,\"score\":5},{\"level\":98,\"score\":99999},");
    Config::setStringForKey("achivement_arcade", longer);
    ArcadeAchivementManager::purgeArcadeAchivementManager();
    auto list = ArcadeAchivementManager::sharedArcadeAchivementManager()->getRecords();
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list[0]->level, 98);
    EXPECT_EQ(list[19]->score, 200u);
}

// An update returns true only if stars or score rises, and it raises just that field. Null, equal
// and lower records change nothing: 3 stars with score 0 lifts the stars to 3 but leaves the score
// at 100.
TEST_F(Records, RecordUpdateRules) {
    Record* record = Record::make(2, 100);
    EXPECT_FALSE(record->update(nullptr));
    EXPECT_FALSE(record->update(Record::make(2, 100)));
    EXPECT_FALSE(record->updateAdventureRecord(Record::make(-1, 50)));
    EXPECT_TRUE(record->update(Record::make(3, 0)));
    EXPECT_EQ(record->stars, 3);
    EXPECT_EQ(record->score, 100u);
    EXPECT_TRUE(record->updateAdventureRecord(Record::make(0, -1)));  // -1 is the largest unsigned score
    EXPECT_EQ(record->score, 0xFFFFFFFFu);
}
