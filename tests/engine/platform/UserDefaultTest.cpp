/*
 * Checks the settings store from setter to disk and back: values are set in memory, flush writes
 * UserDefault.xml through a temporary file and a rename, and a restart drops the instance so that
 * the next one reads the file anew. The store is a singleton, and WritableFolder points it at a
 * fresh folder, so that object has to exist before getInstance is called. Further tests plant
 * leftover, damaged or unreadable files and check what the store keeps, moves aside and logs. A
 * replaced wall clock makes the names of files moved aside predictable.
 */
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempFolder.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"

using fennel2d::LogCapture;
using fennel2d::UserDefault;
using fennel2d_test::WritableFolder;

namespace {

// Texts that tend to break a hand-written XML store.
const std::vector<std::string>& awkwardTexts() {
    // Covers markup, text that already looks like an entity and must come back undecoded, line
    // ends and outer blanks that XML parsers may normalise, control characters that XML 1.0
    // forbids, and bytes that are not valid UTF-8. The text with a nul is built with its length, 3
    // + 1 + 6 = 10, because a plain literal would end at the nul.
    static const std::vector<std::string> texts = {
        "",
        "plain",
        "<a href=\"x\">&amp; 'q'</a>",
        "]]> <!-- -->",
        "&#65; &lt; literally",
        "line1\nline2",
        "windows\r\nline",
        "\ttab",
        "  lead and trail  ",
        "   ",
        "{\"records\":[{\"level\":1,\"score\":1200,\"name\":\"a\\\"b\"}],\n \"ok\":true}",
        std::string("nul\0inside", 10),
        "\x01\x02\x7f",
        "\xff\xfe not utf-8 \xc3",
        "\xe4\xb8\xad\xe6\x96\x87 text",
        "\xed\xa0\x80 surrogate",
    };
    return texts;
}

TEST(UserDefault, StringsAndKeysOfAnyBytesSurviveAFlushAndRestart) {
    WritableFolder folder;
    UserDefault* ud = UserDefault::getInstance();
    const auto& texts = awkwardTexts();
    // Every text is a value under a plain key, and a key holding its own index.
    for (size_t i = 0; i < texts.size(); ++i) {
        ud->setStringForKey(("value_" + std::to_string(i)).c_str(), texts[i]);
        // The prefix keeps the key for the empty text from being empty itself. Keys pass as C
        // strings, so the text with a nul gives the key k=nul, which is still unique in this list.
        ud->setStringForKey(("k=" + texts[i]).c_str(), std::to_string(i));
    }
    ASSERT_TRUE(ud->flush());

    ud = folder.restart();
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        // The default is none of the texts, so a lost entry cannot pass for a stored one, not even
        // for the empty text.
        EXPECT_EQ(ud->getStringForKey(("value_" + std::to_string(i)).c_str(), "missing"), texts[i]);
        EXPECT_EQ(ud->getStringForKey(("k=" + texts[i]).c_str(), "missing"), std::to_string(i));
    }
    // Two entries for each of the 16 texts make 32, so no keys have merged and nothing else was
    // added.
    EXPECT_EQ(ud->size(), texts.size() * 2);
}

TEST(UserDefault, NumbersRoundTripExactly) {
    WritableFolder folder;
    const std::vector<int> ints = {0, 1, -1, 42, INT_MAX, INT_MIN};
    // All but 0 lie above INT_MAX and are stored through a cast to int: 4294967295 becomes -1 and
    // 3000000000 becomes -1294967296. The reader casts back and must get the first number again.
    const std::vector<unsigned int> unsigneds = {0u, 2147483648u, 3000000000u, 4294967295u};
    // Includes negative zero, the smallest subnormal and both infinities. 16777217 is 2^24 + 1,
    // which a float cannot hold, so the literal is already rounded and the store must return that
    // rounded value.
    const std::vector<float> floats = {0.1f, -0.0f, 1.0f / 3.0f, FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 16777217.0f,
                                       INFINITY, -INFINITY};
    // 9007199254740993 is 2^53 + 1, the same case for doubles: the literal has been rounded before
    // it reaches the store.
    const std::vector<double> doubles = {0.1, -0.0, 1.0 / 3.0, M_PI, DBL_MAX, DBL_MIN, DBL_TRUE_MIN,
                                         9007199254740993.0, -INFINITY};

    UserDefault* ud = UserDefault::getInstance();
    for (size_t i = 0; i < ints.size(); ++i) ud->setIntegerForKey(("i" + std::to_string(i)).c_str(), ints[i]);
    for (size_t i = 0; i < unsigneds.size(); ++i)
        ud->setIntegerForKey(("u" + std::to_string(i)).c_str(), static_cast<int>(unsigneds[i]));
    for (size_t i = 0; i < floats.size(); ++i) ud->setFloatForKey(("f" + std::to_string(i)).c_str(), floats[i]);
    for (size_t i = 0; i < doubles.size(); ++i) ud->setDoubleForKey(("d" + std::to_string(i)).c_str(), doubles[i]);
    // NaN is kept out of the lists because it is checked only for being NaN, not for its exact
    // bits.
    ud->setFloatForKey("fnan", NAN);
    ud->setDoubleForKey("dnan", NAN);
    ud->setBoolForKey("yes", true);
    ud->setBoolForKey("no", false);
    ASSERT_TRUE(ud->flush());

    ud = folder.restart();
    // The default 7 appears in none of the lists, so a missing entry fails the comparison.
    for (size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(ud->getIntegerForKey(("i" + std::to_string(i)).c_str(), 7), ints[i]) << i;
    for (size_t i = 0; i < unsigneds.size(); ++i)
        EXPECT_EQ(static_cast<unsigned int>(ud->getIntegerForKey(("u" + std::to_string(i)).c_str(), 7)),
                  unsigneds[i]) << i;
    // Bit for bit, so -0 and the last digits count.
    for (size_t i = 0; i < floats.size(); ++i) {
        float got = ud->getFloatForKey(("f" + std::to_string(i)).c_str(), 7.f);
        // An == comparison would take -0 and 0 as equal, which is why the bytes are compared.
        EXPECT_EQ(std::memcmp(&got, &floats[i], sizeof got), 0) << i << ": " << got;
    }
    for (size_t i = 0; i < doubles.size(); ++i) {
        double got = ud->getDoubleForKey(("d" + std::to_string(i)).c_str(), 7.0);
        EXPECT_EQ(std::memcmp(&got, &doubles[i], sizeof got), 0) << i << ": " << got;
    }
    EXPECT_TRUE(std::isnan(ud->getFloatForKey("fnan", 0.f)));
    EXPECT_TRUE(std::isnan(ud->getDoubleForKey("dnan", 0.0)));
    // Each default is the opposite of the stored value, so only a real read can pass.
    EXPECT_TRUE(ud->getBoolForKey("yes", false));
    EXPECT_FALSE(ud->getBoolForKey("no", true));
}

TEST(UserDefault, ReadingAValueAsAnotherTypeConvertsOrGivesTheDefault) {
    WritableFolder folder;
    UserDefault* ud = UserDefault::getInstance();
    ud->setStringForKey("word", "abc");
    ud->setStringForKey("twelve", "12");
    // The last number that fits 32 bits and, below it, the first that does not.
    ud->setStringForKey("allbits", "4294967295");
    ud->setStringForKey("toobig", "4294967296");
    ud->setStringForKey("empty", "");
    ud->setStringForKey("sci", "1e3");
    ud->setStringForKey("signs", "+-3");
    ud->setBoolForKey("flag", true);
    ud->setFloatForKey("half", 1.5f);
    ud->setIntegerForKey("five", 5);
    ud->setIntegerForKey("zero", 0);

    EXPECT_EQ(ud->getIntegerForKey("word", 7), 7);
    EXPECT_EQ(ud->getIntegerForKey("twelve", 7), 12);
    // Text up to 4294967295 is accepted as a 32-bit pattern, so all bits set reads as -1. One more
    // no longer fits and gives the default.
    EXPECT_EQ(ud->getIntegerForKey("allbits", 7), -1);
    EXPECT_EQ(ud->getIntegerForKey("toobig", 7), 7);
    EXPECT_EQ(ud->getIntegerForKey("empty", 7), 7);
    EXPECT_EQ(ud->getIntegerForKey("signs", 7), 7);
    // 1.5 is not cut to 1: text that is not a whole number counts as no integer at all.
    EXPECT_EQ(ud->getIntegerForKey("half", 7), 7);
    EXPECT_EQ(ud->getIntegerForKey("flag", 7), 1);
    EXPECT_EQ(ud->getIntegerForKey("missing", 7), 7);

    EXPECT_TRUE(ud->getBoolForKey("five", false));
    EXPECT_FALSE(ud->getBoolForKey("zero", true));
    // A word is neither true nor false, so the caller's default comes back. Asking with both
    // defaults shows that it is not a fixed answer.
    EXPECT_TRUE(ud->getBoolForKey("word", true));
    EXPECT_FALSE(ud->getBoolForKey("word", false));

    EXPECT_FLOAT_EQ(ud->getFloatForKey("five", 7.f), 5.f);
    // Exponent notation is accepted for floating-point reads: 1e3 is 1000.
    EXPECT_DOUBLE_EQ(ud->getDoubleForKey("sci", 7.0), 1000.0);
    EXPECT_DOUBLE_EQ(ud->getDoubleForKey("word", 7.0), 7.0);
    EXPECT_FLOAT_EQ(ud->getFloatForKey("empty", 7.f), 7.f);

    EXPECT_EQ(ud->getStringForKey("five", "d"), "5");
    EXPECT_EQ(ud->getStringForKey("flag", "d"), "true");
    EXPECT_EQ(ud->getStringForKey("missing", "d"), "d");

    // A null key is never stored and never found.
    ud->setIntegerForKey(nullptr, 3);
    EXPECT_EQ(ud->getIntegerForKey(nullptr, 9), 9);
    EXPECT_FALSE(ud->hasKey(nullptr));
}

TEST(UserDefault, FreshFolderHasNoFileAndNoLogUntilTheFirstFlush) {
    WritableFolder folder;
    // Opened before the first getInstance, because that call does the loading whose silence is
    // checked.
    LogCapture logs;
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getFilePath(), folder / "UserDefault.xml");
    EXPECT_EQ(ud->size(), 0u);
    // A missing file is the normal first start, so it must not be reported as damage.
    EXPECT_TRUE(logs.lines().empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "UserDefault.xml"));

    ud->setIntegerForKey("a", 1);
    ud->setIntegerForKey("b", 2);
    // The key is removed before the first flush, so it must reach neither memory nor the file.
    ud->deleteValueForKey("a");
    EXPECT_FALSE(ud->hasKey("a"));
    ASSERT_TRUE(ud->flush());
    ud = folder.restart();
    EXPECT_FALSE(ud->hasKey("a"));
    EXPECT_EQ(ud->getIntegerForKey("b", 0), 2);
}

TEST(UserDefault, WriteCutOffBeforeTheRenameLeavesTheOldFileWhole) {
    WritableFolder folder;
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("level", 3);
    ud->setStringForKey("records", "{\"best\":100}");
    ASSERT_TRUE(ud->flush());
    // Kept so that the old file can be put back after the newer one has been written.
    const std::string before = folder.read("UserDefault.xml");

    // The next flush died half-way through its temporary file.
    ud->setIntegerForKey("level", 4);
    ASSERT_TRUE(ud->flush());
    const std::string newer = folder.read("UserDefault.xml");
    // Rebuilds the state on disk after an interrupted flush: the old file whole under its real
    // name, and half of the newer one under the temporary name.
    folder.write("UserDefault.xml", before);
    folder.write("UserDefault.xml.tmp", newer.substr(0, newer.size() / 2));

    LogCapture logs;
    ud = folder.restart();
    // 3 and not 4: the half-written file is not used, and dropping the old instance did not write
    // its memory over the restored file.
    EXPECT_EQ(ud->getIntegerForKey("level", 0), 3);
    EXPECT_EQ(ud->getStringForKey("records"), "{\"best\":100}");
    EXPECT_FALSE(logs.containsSubstring("damaged"));
    // The stale temporary file goes on start.
    EXPECT_FALSE(std::filesystem::exists(folder / "UserDefault.xml.tmp"));
    // The slash binds tighter than the plus, so the full path is built first and then appended to
    // the message.
    EXPECT_TRUE(logs.containsSubstring("removed the unfinished write " + folder / "UserDefault.xml.tmp"));

    ud->setIntegerForKey("level", 5);
    ASSERT_TRUE(ud->flush());
    // A finished flush leaves no temporary file behind, since the rename gives it the real name.
    EXPECT_FALSE(std::filesystem::exists(folder / "UserDefault.xml.tmp"));
    EXPECT_EQ(folder.restart()->getIntegerForKey("level", 0), 5);
}

TEST(UserDefault, FailedFlushReportsFalseAndKeepsTheOldFile) {
    WritableFolder folder;
    UserDefault* ud = UserDefault::getInstance();
    ud->setIntegerForKey("level", 3);
    ASSERT_TRUE(ud->flush());
    const std::string before = folder.read("UserDefault.xml");

    // Something in the way of the temporary file makes the write fail.
    std::filesystem::create_directory(folder / "UserDefault.xml.tmp");
    ud->setIntegerForKey("level", 4);
    LogCapture logs;
    EXPECT_FALSE(ud->flush());
    EXPECT_TRUE(logs.containsSubstring("UserDefault.xml"));
    // Compared as whole text, so even a partly rewritten file would show.
    EXPECT_EQ(folder.read("UserDefault.xml"), before);
    EXPECT_EQ(ud->getIntegerForKey("level", 0), 4); // memory keeps the newer value
}

// The content is a std::string so that a case can hold nul bytes; the binary one passes its length
// of 4 explicitly.
struct DamagedCase {
    const char* name;
    std::string content;
};

TEST(UserDefault, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::vector<DamagedCase> cases = {
        {"not xml", "this is not a settings file"},
        {"empty file", ""},
        {"cut off", "<?xml version=\"1.0\"?>\n<userDefault>\n  <entry key=\"a\" value=\"1\"/>\n  <ent"},
        {"other root", "<plist><dict/></plist>"},
        {"entry without key", "<userDefault><entry value=\"1\"/></userDefault>"},
        {"bad base64", "<userDefault><entry key64=\"!!!!\" value=\"1\"/></userDefault>"},
        {"binary", std::string("\0\x01\x02\xff", 4)},
    };
    // With a fixed time, the suffix of the file moved aside is known to be 1700000000. The source
    // stays in force beyond a single store, so it is reset after the loop.
    fennel2d::setWallTimeSource([] { return std::time_t(1700000000); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, because with the clock fixed they would all use the same
        // name for the file moved aside.
        WritableFolder folder;
        folder.write("UserDefault.xml", c.content);
        LogCapture logs;
        UserDefault* ud = UserDefault::getInstance();
        EXPECT_EQ(ud->size(), 0u);
        // The cut-off case holds a complete entry for a before the break. Its absence shows that a
        // damaged file is dropped as a whole and not loaded up to the error.
        EXPECT_FALSE(ud->hasKey("a"));
        const std::string aside = folder / "UserDefault.xml.damaged-1700000000";
        EXPECT_TRUE(logs.containsSubstring("[UserDefault] damaged settings file")) << logs.lines().size();
        EXPECT_TRUE(logs.containsSubstring(aside));
        // The bytes are kept unchanged, so the settings can still be examined or rescued by hand.
        EXPECT_EQ(folder.read("UserDefault.xml.damaged-1700000000"), c.content);
        EXPECT_FALSE(std::filesystem::exists(folder / "UserDefault.xml"));

        // After the move the store has to work as on a first start: set, flush and read back.
        ud->setIntegerForKey("a", 2);
        ASSERT_TRUE(ud->flush());
        EXPECT_EQ(folder.restart()->getIntegerForKey("a", 0), 2);
    }
    fennel2d::setWallTimeSource(nullptr);
}

TEST(UserDefault, SecondDamagedFileInTheSameSecondDoesNotOverwriteTheFirst) {
    WritableFolder folder;
    fennel2d::setWallTimeSource([] { return std::time_t(1700000000); });
    folder.write("UserDefault.xml", "first damage");
    // Called only for its effect: creating the instance loads the file and moves it aside, which
    // frees the name for the second one.
    UserDefault::getInstance();
    folder.write("UserDefault.xml", "second damage");
    // The clock has not moved, so the name with the plain time is taken and the store has to add
    // -1 to it.
    folder.restart();
    EXPECT_EQ(folder.read("UserDefault.xml.damaged-1700000000"), "first damage");
    EXPECT_EQ(folder.read("UserDefault.xml.damaged-1700000000-1"), "second damage");
    fennel2d::setWallTimeSource(nullptr);
}

TEST(UserDefault, UnreadableFileIsMovedAsideWithItsReason) {
    WritableFolder folder;
    // A folder where the file should be cannot be read, even by root.
    std::filesystem::create_directory(folder / "UserDefault.xml");
    LogCapture logs;
    UserDefault* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->size(), 0u);
    EXPECT_TRUE(logs.containsSubstring("is a directory"));
    EXPECT_TRUE(logs.containsSubstring("[UserDefault] damaged settings file"));
    ud->setBoolForKey("music_switch", false);
    ASSERT_TRUE(ud->flush());
    // The default is true, so false can only come from the file that was written after the move.
    EXPECT_FALSE(folder.restart()->getBoolForKey("music_switch", true));
}

} // namespace

namespace {

// Gives 0 when the path cannot be examined, for example when no file is there.
ino_t inodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Every real write replaces the file (a new inode); a flush with nothing new
// must not, or the game's many flushes cost a disk write each.
TEST(UserDefault, FlushWritesOnlyWhenTheStoreChanged) {
    WritableFolder folder;
    UserDefault* ud = UserDefault::getInstance();
    const std::string file = folder / "UserDefault.xml";
    ud->setIntegerForKey("a", 1);
    ASSERT_TRUE(ud->flush());
    ino_t first = inodeOf(file);
    ASSERT_TRUE(ud->flush());
    EXPECT_EQ(inodeOf(file), first);

    ud->setIntegerForKey("a", 2);
    ASSERT_TRUE(ud->flush());
    // The new file is created while the old one still exists, so the two cannot share an inode
    // number and a replacement is certain to show.
    EXPECT_NE(inodeOf(file), first);

    // A file removed behind the store's back is written again.
    std::filesystem::remove(file);
    // Nothing changed in memory since the last flush, so a changed flag alone would skip the
    // write. The flush also has to notice that the file is gone.
    ASSERT_TRUE(ud->flush());
    EXPECT_EQ(folder.restart()->getIntegerForKey("a", 0), 2);
}

} // namespace
