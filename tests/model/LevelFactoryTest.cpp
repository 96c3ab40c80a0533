/*
 * Checks how level files become Level objects, from complete fixtures down to unreadable JSON. The
 * tests write a small file or use a fixture, call LevelFactory::createLevel with a mode and a
 * number, and compare the getters with expected values. Probability tables are first flattened
 * into Range records so that whole tables compare in one step, order included. The rule behind
 * most cases is that bad input costs only the field or list entry it sits in, while a file that
 * can't be read as an object gives an empty level, not a null one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "base/Log.h"
#include "model/LevelFactory.h"
#include "model/ModelTestSupport.h"

using fennel2d::Vec2;

namespace {

// Files written by a test go to a temporary folder that is searched before the fixtures, so they
// can stand in for a fixture of the same relative path.
class LevelFactoryTest : public ModelTest {};

// One row of a probability table in comparable form. The value is a bubble type or a skill, and
// both ends belong to the range. An end below its start is allowed and stands for a row that no
// draw matches.
struct Range {
    int value, start, end;
    bool operator==(const Range& o) const { return value == o.value && start == o.start && end == o.end; }
};
// Lets a failed comparison print rows as "2:1..30" instead of raw bytes. It has to sit in the
// namespace of Range for the test library to find it.
std::ostream& operator<<(std::ostream& os, const Range& r) {
    return os << r.value << ":" << r.start << ".." << r.end;
}

// Copies the rows out in table order, so the result stays usable after the level is released and a
// comparison also catches swapped rows.
std::vector<Range> colours(const Level* level) {
    std::vector<Range> out;
    for (const BubbleProbability* p : *level->getBubbleProbability())
        out.push_back({p->getBubbleType(), p->getStart(), p->getEnd()});
    return out;
}

std::vector<Range> skills(const Level* level) {
    std::vector<Range> out;
    for (const SkillProbability* p : *level->getSkillProbability())
        out.push_back({p->getSkill(), p->getStart(), p->getEnd()});
    return out;
}

// Spells out what an empty level is: numbers are 0, texts are "", and the lists exist but hold
// nothing. The four pointer lists are dereferenced here, so a null list would crash instead of
// failing a check.
void expectEmpty(const Level* level) {
    EXPECT_EQ(level->getId(), 0);
    EXPECT_EQ(level->getPathId(), "");
    EXPECT_EQ(level->getLevelScore(), 0);
    EXPECT_EQ(level->getNormalTime(), 0);
    EXPECT_EQ(level->getMaxTime(), 0);
    EXPECT_EQ(level->getMaxShoots(), 0);
    EXPECT_EQ(level->getSpeed(), 0);
    EXPECT_EQ(level->getReverse(), 0);
    EXPECT_TRUE(level->getTextures().empty());
    EXPECT_TRUE(level->getShooterTextures().empty());
    EXPECT_TRUE(level->getShooter().empty());
    EXPECT_TRUE(level->getStarsPoint().empty());
    EXPECT_TRUE(level->getMapNPC()->empty());
    EXPECT_TRUE(level->getMapWidget()->empty());
    EXPECT_TRUE(level->getBubbleProbability()->empty());
    EXPECT_TRUE(level->getSkillProbability()->empty());
}

// The log capture has to exist before the level is created, because the last two checks look at
// the first and last line written while reading.
TEST_F(LevelFactoryTest, PuzzleLevelWithEveryField) {
    fennel2d::LogCapture log;
    Level* level = LevelFactory::createLevel(MODE_PUZZLE, 1);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getId(), 101);
    // The extra parentheses keep the comma inside the braces from splitting the macro argument.
    // Lists with a single element do without them.
    EXPECT_EQ(level->getTextures(), (std::vector<std::string>{"map_puzzle_0003.png", "map_puzzle_top.png"}));
    EXPECT_EQ(level->getShooterTextures(), std::vector<std::string>{"shooter_2.png"});

    ASSERT_EQ(level->getMapNPC()->size(), 1u);
    const MapNPC* npc = level->getMapNPC()->at(0);
    EXPECT_EQ(npc->name, "tunnel.png");
    EXPECT_EQ(npc->position, Vec2(120, 640));
    EXPECT_EQ(npc->z, 4);
    // npcUp is the higher index and npcDown the lower one, and both ends count as covered: 240 and
    // 300 are hidden, 239 and 301 are not.
    EXPECT_EQ(npc->npcUp, 300);
    EXPECT_EQ(npc->npcDown, 240);
    EXPECT_EQ(npc->angle, 45);
    EXPECT_EQ(npc->beCoveredPathName, "path1");
    // It hides indices 240..300 of path1 only.
    for (int index : {240, 270, 300}) EXPECT_TRUE(npc->covers("path1", index)) << index;
    for (int index : {239, 301, -1}) EXPECT_FALSE(npc->covers("path1", index)) << index;
    EXPECT_FALSE(npc->covers("path2", 250));

    ASSERT_EQ(level->getMapWidget()->size(), 1u);
    const MapWidget* widget = level->getMapWidget()->at(0);
    EXPECT_EQ(widget->name, "tree.png");
    EXPECT_EQ(widget->position, Vec2(30, 900));
    // A widget angle keeps its fraction, whereas the angle of a map NPC is a whole number.
    EXPECT_FLOAT_EQ(widget->angle, 12.5f);
    EXPECT_EQ(widget->flipX, 1);

    EXPECT_EQ(level->getShooter(), (std::vector<Vec2>{{288, 520}, {100, 300}}));
    EXPECT_EQ(level->getStarsPoint(), (std::vector<Vec2>{{200, 700}, {400, 800}, {320, 260}}));
    // A zero percentage takes no stretch of the draw.
    EXPECT_EQ(colours(level), (std::vector<Range>{{2, 1, 30}, {4, 31, 100}}));
    // Shares of 10 and 5 become 1..10 and 11..15. Draws from 16 to 100 therefore give no skill.
    EXPECT_EQ(skills(level), (std::vector<Range>{{3, 1, 10}, {6, 11, 15}}));
    EXPECT_EQ(level->getSpeed(), 40);
    EXPECT_EQ(level->getReverse(), 1);
    EXPECT_EQ(level->getPathId(), "12");
    EXPECT_EQ(level->getLevelScore(), 3000);
    EXPECT_EQ(level->getNormalTime(), 120);
    // The shot limit is kept here because the level also has a time limit. Without one it reads as
    // 0, as the arcade level shows.
    EXPECT_EQ(level->getMaxTime(), 90);
    EXPECT_EQ(level->getMaxShoots(), 20);
    EXPECT_EQ(log.lines().front(), "read task file begin...");
    EXPECT_EQ(log.lines().back(), "read task file end");
}

// An overlay lacking a required text is dropped whole, while one lacking only numbers stays and
// gets zeros.
TEST_F(LevelFactoryTest, ArcadeLevelPassesOverIncompleteOverlaysAndHasNoShotLimitWithoutATimeLimit) {
    Level* level = LevelFactory::createLevel(MODE_ARCADE, 7);
    EXPECT_EQ(level->getId(), 7);
    EXPECT_EQ(level->getPathId(), "arcade_07");
    EXPECT_EQ(level->getTextures(), std::vector<std::string>{"map_arcade_0001.png"});
    EXPECT_TRUE(level->getShooterTextures().empty());
    ASSERT_EQ(level->getMapNPC()->size(), 1u);  // the one without its track is passed over
    EXPECT_EQ(level->getMapNPC()->at(0)->beCoveredPathName, "path2");
    EXPECT_EQ(level->getMapNPC()->at(0)->z, 0);      // missing numbers read as 0
    EXPECT_EQ(level->getMapNPC()->at(0)->angle, 0);
    ASSERT_EQ(level->getMapWidget()->size(), 1u);  // the one without a name is passed over
    EXPECT_FLOAT_EQ(level->getMapWidget()->at(0)->angle, -30.0f);
    EXPECT_EQ(level->getMapWidget()->at(0)->flipX, 0);
    EXPECT_EQ(level->getMaxTime(), 0);
    EXPECT_EQ(level->getMaxShoots(), 0);

    // The table adds up to 60: draws above it match no colour.
    EXPECT_EQ(colours(level), (std::vector<Range>{{1, 1, 20}, {3, 21, 60}}));
    // The rows end at 60, since 20 + 40 = 60, and the rest of 1..100 stays unassigned rather than
    // being scaled up to fill the gap.
    for (int r : {61, 80, 100})
        for (const BubbleProbability* p : *level->getBubbleProbability()) EXPECT_FALSE(p->isInRange(r)) << r;
    EXPECT_TRUE(level->getBubbleProbability()->at(1)->isInRange(21));
    EXPECT_TRUE(level->getBubbleProbability()->at(1)->isInRange(60));
    EXPECT_FALSE(level->getBubbleProbability()->at(1)->isInRange(20));

    // The stored mode number reads the same file.
    EXPECT_EQ(LevelFactory::createLevel(2, 7)->getPathId(), "arcade_07");
}

// A time limit stands on its own, with the shot limit left at 0. The two colour shares of 50 fill
// 1..100, so every draw in that span finds a colour.
TEST_F(LevelFactoryTest, AdventureLevelWithATimeLimitOnly) {
    Level* level = LevelFactory::createLevel(MODE_ADVENTURE, 5);
    EXPECT_EQ(level->getId(), 5);
    EXPECT_EQ(level->getPathId(), "5");
    EXPECT_EQ(level->getMaxTime(), 90);
    EXPECT_EQ(level->getMaxShoots(), 0);
    EXPECT_EQ(colours(level), (std::vector<Range>{{6, 1, 50}, {7, 51, 100}}));
    EXPECT_EQ(skills(level), (std::vector<Range>{{7, 1, 100}}));
    EXPECT_EQ(level->getShooter(), std::vector<Vec2>{Vec2(288, 400)});
}

// Covers input that yields no level data at all. Callers still get an object they can query, and
// not even the "begin" line reaches the log.
TEST_F(LevelFactoryTest, UnreadableLevelsAreEmptyAndSilent) {
    writeAsset("level/puzzle/2.txt", "{\"id\": 2, \"speed\": ");
    writeAsset("level/puzzle/3.txt", "");
    writeAsset("level/puzzle/4.txt", "[{\"id\": 4}]");
    // Nesting deeper than the reader allows makes it throw inside.
    writeAsset("level/puzzle/5.txt", "{\"id\": " + std::string(5000, '[') + std::string(5000, ']') + "}");
    struct Case {
        int mode, level;
    };
    // Missing file, cut-off JSON, empty file, a list instead of an object,
    // runaway nesting, and modes that have no level files.
    const Case cases[] = {{MODE_PUZZLE, 999}, {MODE_PUZZLE, 2}, {MODE_PUZZLE, 3}, {MODE_PUZZLE, 4}, {MODE_PUZZLE, 5},
                          {0, 1}, {4, 1}, {-2, 1}, {MODE_ADVENTURE, -1}};
    // The capture is made anew for each case, so a line logged by one case can't be blamed on
    // another.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << "/" << c.level);
        fennel2d::LogCapture log;
        // The stored number, and the same number cast to a mode.
        for (Level* level : {LevelFactory::createLevel(c.mode, c.level),
                             LevelFactory::createLevel(static_cast<GameModes>(c.mode), c.level)}) {
            // The fatal check comes first because expectEmpty dereferences the pointer.
            ASSERT_NE(level, nullptr);
            expectEmpty(level);
        }
        // The streamed part is evaluated only when the check fails. At that point there is at
        // least one line, so front() has something to return.
        EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    }
}

// Feeds one small file per case and checks that a value of the wrong type acts like an absent one,
// without disturbing its neighbours.
TEST_F(LevelFactoryTest, WrongTypesReadAsMissing) {
    struct Case {
        const char* json;
        std::function<void(const Level*)> check;
    };
    // Each case pairs the JSON with its own check, as the affected fields differ. For path_id,
    // whole numbers turn into text, so 7.0 gives "7" and -3 gives "-3", but 12.5 and a list give
    // "".
    const Case cases[] = {
        {R"({"id": "12", "speed": true, "reverse": [1], "level_score": {"a": 1}})",
         [](const Level* l) { expectEmpty(l); }},
        {R"({"speed": 12.7, "normal_time": -3, "level_score": 1e20})",
         [](const Level* l) {
             // Fractions are cut off, so 12.7 gives 12, and negative times pass through unchanged.
             // A number too large for int, such as 1e20, reads as 0 instead of stopping at the
             // limit.
             EXPECT_EQ(l->getSpeed(), 12);
             EXPECT_EQ(l->getNormalTime(), -3);
             EXPECT_EQ(l->getLevelScore(), 0);
         }},
        {R"({"textures": "map.png", "shootertextures": {"name": "a"}, "npc": 3, "widget": null, "shooter": "x"})",
         [](const Level* l) { expectEmpty(l); }},
        {R"({"textures": [{"name": 5}, {"name": "ok.png"}, "bare.png", {}, null]})",
         [](const Level* l) { EXPECT_EQ(l->getTextures(), std::vector<std::string>{"ok.png"}); }},
        {R"({"shooter": [{"x": "a", "y": 3}, 7, {"x": 2.9}], "star": [[1, 2], {"y": -4}]})",
         [](const Level* l) {
             // A bad or absent coordinate becomes 0 and the point stays: "a" with 3 gives (0, 3),
             // and a lone 2.9 gives (2, 0). Entries that aren't objects, such as 7 or [1, 2], add
             // no point.
             EXPECT_EQ(l->getShooter(), (std::vector<Vec2>{{0, 3}, {2, 0}}));
             EXPECT_EQ(l->getStarsPoint(), std::vector<Vec2>{Vec2(0, -4)});
         }},
        {R"({"npc": [{"name": "n.png", "beCoveredPathName": 1}, {"name": "m.png", "beCoveredPathName": "path1",
             "angle": 12.5, "npc_up": "9"}]})",
         [](const Level* l) {
             // The first entry has a number where the track name belongs, so it is dropped. The
             // second one stays although its npc_up is text.
             ASSERT_EQ(l->getMapNPC()->size(), 1u);
             EXPECT_EQ(l->getMapNPC()->at(0)->name, "m.png");
             EXPECT_EQ(l->getMapNPC()->at(0)->angle, 12);
             EXPECT_EQ(l->getMapNPC()->at(0)->npcUp, 0);
         }},
        {R"({"widget": [{"name": "w.png", "angle": "left", "flipX": true}]})",
         [](const Level* l) {
             ASSERT_EQ(l->getMapWidget()->size(), 1u);
             EXPECT_EQ(l->getMapWidget()->at(0)->angle, 0.0f);
             // true isn't taken as 1, because booleans don't count as numbers here.
             EXPECT_EQ(l->getMapWidget()->at(0)->flipX, 0);
         }},
        {R"({"path_id": 12.5})", [](const Level* l) { EXPECT_EQ(l->getPathId(), ""); }},
        {R"({"path_id": 7.0})", [](const Level* l) { EXPECT_EQ(l->getPathId(), "7"); }},
        {R"({"path_id": -3})", [](const Level* l) { EXPECT_EQ(l->getPathId(), "-3"); }},
        {R"({"path_id": ["path1"]})", [](const Level* l) { EXPECT_EQ(l->getPathId(), ""); }},
        {R"({"max_time": "90", "max_shoots": 20})",
         [](const Level* l) {
             // The text "90" reads as no time limit, and that in turn discards the valid shot
             // limit of 20.
             EXPECT_EQ(l->getMaxTime(), 0);
             EXPECT_EQ(l->getMaxShoots(), 0);
         }},
        {R"({"max_time": 60, "max_shoots": "20"})",
         [](const Level* l) {
             EXPECT_EQ(l->getMaxTime(), 60);
             EXPECT_EQ(l->getMaxShoots(), 0);
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ++n;
        // The running number gives each case its own file and level.
        writeAsset("level/adventure/" + std::to_string(n) + ".txt", c.json);
        c.check(LevelFactory::createLevel(MODE_ADVENTURE, n));
    }
}

// Both ends of a row build on the running sum: start is the sum so far plus 1, end is the sum plus
// the row's share.
TEST_F(LevelFactoryTest, ProbabilityTablesTakeNegativeAndAbsurdPercentages) {
    struct Case {
        const char* props;
        std::vector<Range> ranges;
    };
    // With shares 50, -20 and 30 the sum runs 50, 30, 60. That gives 1..50, then 51..30, which
    // matches nothing, then 31..60, which overlaps the first row. At the int limits, both the sum
    // and the plus 1 are held at the limit.
    const Case cases[] = {
        // A negative share matches nothing and pulls the next ranges down.
        {R"([{"percent": 50, "type": 1}, {"percent": -20, "type": 2}, {"percent": 30, "type": 3}])",
         {{1, 1, 50}, {2, 51, 30}, {3, 31, 60}}},
        // Shares past int stay at its limit instead of wrapping round.
        {R"([{"percent": 2147483647, "type": 1}, {"percent": 2147483647, "type": 2}, {"percent": 5, "type": 3}])",
         {{1, 1, INT_MAX}, {2, INT_MAX, INT_MAX}, {3, INT_MAX, INT_MAX}}},
        {R"([{"percent": -2147483648, "type": 1}, {"percent": -2147483648, "type": 2}])",
         {{1, 1, INT_MIN}, {2, INT_MIN + 1, INT_MIN}}},
        // Missing or wrong-typed percentages are 0 and skipped; kinds are kept as given.
        {R"([{"type": 1}, {"percent": "50", "type": 2}, {"percent": 40}, 9, {"percent": 60, "type": 42}])",
         {{0, 1, 40}, {42, 41, 100}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        ++n;
        writeAsset("level/arcade/" + std::to_string(n) + ".txt", std::string("{\"props\": ") + c.props + "}");
        EXPECT_EQ(colours(LevelFactory::createLevel(MODE_ARCADE, n)), c.ranges);
    }
    // The first file has colours only, and its skill table comes back as an empty list rather than
    // null.
    EXPECT_TRUE(LevelFactory::createLevel(MODE_ARCADE, 1)->getSkillProbability()->empty());
}

// Builds the records directly, without a level file. Equal ends, as in 5..5, still match exactly
// one draw.
TEST_F(LevelFactoryTest, ProbabilityRecordsMatchTheirInclusiveRange) {
    BubbleProbability* colour = BubbleProbability::make(BUBBLE_E, 31, 60);
    SkillProbability* skill = SkillProbability::make(SKILL_BOMB, 5, 5);
    EXPECT_EQ(colour->getBubbleType(), BUBBLE_E);
    EXPECT_EQ(skill->getSkill(), SKILL_BOMB);
    struct Case {
        int r;
        bool colourHit, skillHit;
    };
    const Case cases[] = {{30, false, false}, {31, true, false}, {60, true, false}, {61, false, false},
                          {5, false, true}, {4, false, false}, {6, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(colour->isInRange(c.r), c.colourHit) << c.r;
        EXPECT_EQ(skill->isInRange(c.r), c.skillHit) << c.r;
    }
}

// Needs no files or layout, hence the plain test without the fixture class.
TEST(MapIndex, DigitAtTwelveOfTheMapPictureName) {
    struct Case {
        const char* name;
        int index;
    };
    // Counting from 0, position 12 of "map_bg_0001_3.png" is the 3. Only that single character is
    // read. A non-digit there, or a name of 12 characters or fewer, gives 0.
    const Case cases[] = {{"map_bg_0001_3.png", 3}, {"abcdefghijkl9", 9}, {"abcdefghijkl0x", 0},
                          {"abcdefghijklZ", 0}, {"abcdefghijkl", 0}, {"map.png", 0}, {"", 0}};
    for (const Case& c : cases) EXPECT_EQ(mapIndexOfTextureName(c.name), c.index) << c.name;
}

}  // namespace
