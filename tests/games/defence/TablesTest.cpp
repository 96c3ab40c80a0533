// Table rows as the battle reads them, damaged tables included, and the
// digit-packed waves.
#include "DefenceSupport.h"

#include <array>
#include <climits>

#include "games/defence/Info.h"
#include "games/defence/ReaderJson.h"

using namespace defence;

namespace {

// Reads each entry with asString, so a row of numbers compares as text too: an entry of 2.9 gives
// "2.9" and a null gives "".
std::vector<std::string> texts(const Row& row) {
    std::vector<std::string> out;
    for (const fennel2d::Value& v : row) out.push_back(v.asString());
    return out;
}

// asInt applies to whatever type an entry has, so the length of the result still equals the length
// of the row.
std::vector<int> ints(const Row& row) {
    std::vector<int> out;
    for (const fennel2d::Value& v : row) out.push_back(v.asInt());
    return out;
}

}  // namespace

// Each case is read through both loaders. Broken text, a root that is not an object, a missing key
// or a value that is not an array gives an empty row; a bad entry inside a good array is converted
// in place, so later entries keep their index.
TEST_F(DefenceTest, DamagedTablesGiveEmptyOrMendedRows) {
    m_missingExpected = true;  // the absent file is logged by the file layer
    struct Case {
        const char* text;  // null: no file at all
        const char* key;
        std::vector<int> asInts;
        std::vector<std::string> asTexts;
    };
    // Far beyond the nesting bound and never closed: the reader has to give up with an empty row,
    // not recurse once per bracket.
    const std::string deep = std::string(200000, '[');
    // Nesting is bounded at 256 levels, the whole text counted.
    auto nested = [](int levels) {
        // The outer object counts as one level, hence levels - 1 arrays: 256 means 255 brackets
        // inside the braces. Key a comes after the nested value, so it is found only if the parser
        // got through b.
        return "{\"b\": " + std::string(size_t(levels - 1), '[') + std::string(size_t(levels - 1), ']') + ", \"a\": [1]}";
    };
    const std::string deepest = nested(256), tooDeep = nested(257);
    // The last three rows hold pointers into deep, deepest and tooDeep, so those strings must
    // outlive this array. A repeated key keeps its first row, 2.9 truncates to 2, numbers beyond
    // int clamp to its limits, and text stops at an embedded NUL.
    const Case cases[] = {
        {nullptr, "a", {}, {}},
        {"", "a", {}, {}},
        {"{\"a\": [1, 2", "a", {}, {}},
        {"[[1, 2]]", "a", {}, {}},
        {"\"a\"", "a", {}, {}},
        {"{\"a\": [1, 2]} trailing", "a", {}, {}},
        {"{\"b\": [1, 2]}", "a", {}, {}},
        {"{\"a\": {\"x\": 1}}", "a", {}, {}},
        {"{\"a\": 5}", "a", {}, {}},
        {"{\"a\": \"12\"}", "a", {}, {}},
        {"{\"ab\": [1], \"a \": [2]}", "a", {}, {}},
        {"{\"a\": []}", "a", {}, {}},
        {"{\"a\": [3, 4], \"a\": [5]}", "a", {3, 4}, {"3", "4"}},
        {"{\"a\": [\"12\", \"x7\", 2.9, -1e300, true, null, [1], \"\"]}", "a", {12, 0, 2, INT_MIN, 1, 0, 0, 0},
         {"12", "x7", "2.9", "-1e+300", "true", "", "", ""}},
        {"{\"a\": [\"te\\u0000xt\", 4000000000]}", "a", {0, INT_MAX}, {"te", "4000000000"}},
        {deep.c_str(), "a", {}, {}},
        {deepest.c_str(), "a", {1}, {"1"}},
        {tooDeep.c_str(), "a", {}, {}},
    };
    int i = 0;
    for (const Case& c : cases) {
        // The counter advances for the null case too, so every case has a path of its own and no
        // file left by an earlier case is read.
        const std::string file = "Info/case" + std::to_string(i++) + ".json";
        if (c.text) put(file, c.text);
        // Cut to 60 characters, since one case is 200000 brackets long.
        SCOPED_TRACE(c.text ? std::string(c.text).substr(0, 60) : "no file");
        EXPECT_EQ(ints(ReaderJson::LoadJsonIntFromFile(file, c.key)), c.asInts);
        EXPECT_EQ(texts(ReaderJson::LoadJsonStringFromFile(file, c.key)), c.asTexts);
    }
    // Converted entries are reported.
    EXPECT_TRUE(m_log.containsSubstring("row a holds entries that are not integers"));
    EXPECT_TRUE(m_log.containsSubstring("row a holds entries that are not strings"));
}

TEST_F(DefenceTest, EveryReadSeesTheFileAsItIsNow) {
    put("Info/t.json", "{\"k\": [1, 2]}");
    // An id is a position in this list, not a key: id 0 reads row "k" and id 1 reads row "7".
    Info* info = Info::create(fennel2d::ValueVector{fennel2d::Value("k"), fennel2d::Value(7)}, "Info/t.json");
    EXPECT_EQ(ints(info->GetIntInfoVectorByID(0)), ints(info->GetIntInfoVectorByID(0)));
    EXPECT_EQ(ints(info->GetIntInfoVectorByID(0)), (std::vector<int>{1, 2}));
    // Rewritten under the same Info object, so the next read would still give 1, 2 if rows were
    // kept from the first one.
    put("Info/t.json", "{\"k\": [9], \"7\": [\"seven\"]}");
    EXPECT_EQ(ints(info->GetIntInfoVectorByID(0)), (std::vector<int>{9}));
    // Integer keys are looked up as their decimal text; ids outside the list give nothing.
    EXPECT_EQ(texts(info->GetStringInfoVectorByID(1)), (std::vector<std::string>{"seven"}));
    EXPECT_TRUE(info->GetIntInfoVectorByID(2).empty());
    EXPECT_TRUE(info->GetIntInfoVectorByID(-1).empty());
    delete info;
}

TEST(DefenceEntries, ConversionsFollowTheTableRules) {
    const Row row{fennel2d::Value("12"), fennel2d::Value(""),      fennel2d::Value("abc"), fennel2d::Value("99999999999"),
                  fennel2d::Value("0"),  fennel2d::Value("false"), fennel2d::Value("yes"), fennel2d::Value(0),
                  fennel2d::Value(5),    fennel2d::Value(" 7x")};
    // Matched to the row by index. Leading blanks are skipped and digits read up to the first
    // other character, so " 7x" gives 7; too large a number stops at INT_MAX.
    const std::vector<int> asInt{12, 0, 0, INT_MAX, 0, 0, 0, 0, 5, 7};
    // For text only "0" and "false" are false here; even the empty string is true. The number 0 is
    // false.
    const std::vector<bool> asBool{true, true, true, true, false, false, true, false, true, true};
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(entry::toInt(row, i), asInt[i]) << i;
        EXPECT_EQ(entry::toBool(row, i), asBool[i]) << i;
    }
    EXPECT_EQ(entry::toString(row, 8), "5");
    // Past the end of a short row.
    EXPECT_EQ(entry::toInt(row, 99), 0);
    EXPECT_FALSE(entry::toBool(row, 99));
    EXPECT_EQ(entry::toString(row, 99), "");
}

// Columns are kinds, paths, counts and the final flag. Kinds and paths use one digit per group,
// counts two. Wave 0 reads kinds 9210 as 0, 1, 2 until the 9 ends the list, paths 100 as 0, 0, 1
// and counts 50305 as 05, 03, 5.
TEST_F(DefenceTest, WaveRowsQueueTheirGroupsFromTheRightmostDigits) {
    put("Info/level0.json",
        "{\"0\": [\"9210\", \"100\", \"50305\", \"0\"],"
        " \"1\": [\"90\", \"7\", \"3\", \"0\"],"
        " \"2\": [\"913\", \"0\", \"1205\", \"true\"],"
        " \"3\": [\"9210\", \"0\", \"7\", \"false\"],"
        " \"4\": [\"5\", \"0\", \"3\", \"yes\"],"
        " \"5\": [\"0\", \"0\", \"3\", \"0\"],"
        " \"6\": [\"-93\", \"0\", \"3\", \"1\"],"
        " \"7\": [\"9\", \"0\", \"3\", \"0\"],"
        " \"8\": [\"92\"]}");
    start();
    struct Case {
        int wave;
        std::vector<std::pair<int, int>> queued;  // (type, path) runs: type, count... as pairs of (type*10+path, count)
        bool final;
    };
    // Expands {type, path, count} into one (type, path) pair per monster, so {1, 0, 3} becomes
    // three pairs of (1, 0).
    auto run = [](std::initializer_list<std::array<int, 3>> groups) {
        std::vector<std::pair<int, int>> q;
        for (const auto& g : groups)
            for (int i = 0; i < g[2]; ++i) q.push_back({g[0], g[1]});
        return q;
    };
    // In wave 3 the count 7 has digits for the first group only; the other two get 0 and queue
    // nothing.
    const Case cases[] = {
        {0, run({{0, 0, 5}, {1, 0, 3}, {2, 1, 5}}), false},
        {1, run({{0, 7, 3}}), false},
        {2, run({{3, 0, 5}, {1, 0, 12}}), true},
        {3, run({{0, 0, 7}}), false},
        {4, {}, true},   // no leading 9: nothing, and no endless loop
        {5, {}, false},
        {6, {}, true},
        {7, {}, false},
        {8, {}, false},  // a short row: what it lacks reads as 0
        {9, {}, true},   // past the rows: the battle must still be able to end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wave);
        // The queue keeps the monsters of earlier cases because no frames run in between, so only
        // entries past this size belong to the current wave.
        const size_t before = layer->getQueue().size();
        EXPECT_EQ(layer->CreateMonsterByWaveInfo(c.wave), c.final);
        std::vector<std::pair<int, int>> added;
        for (size_t i = before; i < layer->getQueue().size(); ++i)
            added.push_back({layer->getQueue()[i].type, layer->getQueue()[i].path});
        EXPECT_EQ(added, c.queued);
    }
    EXPECT_TRUE(m_log.containsSubstring("wave 4: kinds 5 lack the leading 9"));
}
