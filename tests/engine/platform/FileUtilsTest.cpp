/*
 * Exercises FileUtils against real temporary folders: finding names, reading and writing whole
 * files, and reporting failures. Names go through the search paths and then the writable folder,
 * both kept in one shared instance, so tests set the paths they need, and several destroy the
 * instance to drop paths into folders about to vanish. Since a failed read returns the same empty
 * result as an empty file, LogCapture is what tells the two apart. The last test adds UserDefault
 * and Image, whose saves share the same record of write failures.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "TempFolder.h"
#include "base/Log.h"
#include "media/Image.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"

using fennel2d::FileUtils;
using fennel2d::LogCapture;
using fennel2d::UserDefault;
using fennel2d_test::TempFolder;
using fennel2d_test::WritableFolder;

namespace {

// The same name is placed in several folders with different contents, so the path returned shows
// which folder won.
TEST(FileUtils, LookupGoesOverTheSearchPathsThenTheWritableFolder) {
    TempFolder first, second;
    WritableFolder writable;
    first.write("both.txt", "first");
    second.write("both.txt", "second");
    second.write("only_second.txt", "second");
    second.write("sub/nested.txt", "nested");
    writable.write("both.txt", "writable");
    writable.write("saved.png", "writable");
    std::filesystem::create_directory(first / "adir");

    FileUtils* fu = FileUtils::getInstance();
    // Given without the trailing separator on purpose.
    std::string firstNoSlash = first.path().substr(0, first.path().size() - 1);
    fu->setSearchPaths({firstNoSlash, second.path()});

    // both.txt is in all three folders and the first search path wins; saved.png is only in the
    // writable folder, which comes last. An absolute name is handed back as it is, without a check
    // that the file exists and without a log line.
    struct Case {
        std::string name, expected;
    } cases[] = {
        {"both.txt", first / "both.txt"},
        {"only_second.txt", second / "only_second.txt"},
        {"sub/nested.txt", second / "sub/nested.txt"},
        {"saved.png", writable / "saved.png"},
        {first / "missing-but-absolute.txt", first / "missing-but-absolute.txt"},
    };
    for (const auto& c : cases) {
        LogCapture logs;
        EXPECT_EQ(fu->fullPathForFilename(c.name), c.expected) << c.name;
        EXPECT_TRUE(logs.lines().empty()) << c.name;
    }

    // A folder is not a file, and a missing name is one log line naming it.
    for (const std::string name : {"missing.txt", "adir"}) {
        LogCapture logs;
        EXPECT_EQ(fu->fullPathForFilename(name), "");
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_NE(logs.lines()[0].find(name), std::string::npos) << logs.lines()[0];
        EXPECT_FALSE(fu->isFileExist(name));
        EXPECT_EQ(logs.lines().size(), 1u) << "isFileExist must not log";
    }

    fu->addSearchPath(second.path(), true);
    // Moving the second folder to the front changes the winner for both.txt, which was found in
    // the first folder before.
    EXPECT_EQ(fu->fullPathForFilename("both.txt"), second / "both.txt");
    EXPECT_EQ(fu->getSearchPaths().size(), 2u) << "a path already searched moves, it is not added twice";
    EXPECT_TRUE(fu->isFileExist("saved.png"));
    EXPECT_TRUE(fu->isDirectoryExist("adir"));
    EXPECT_FALSE(fu->isDirectoryExist("both.txt"));
}

TEST(FileUtils, WholeFileReadsReturnEveryByteOrNothingWithAReason) {
    WritableFolder folder;
    FileUtils* fu = FileUtils::getInstance();
    // The length is given because the text holds a zero byte: without it the string would end
    // after the first four bytes. The line ends and the bytes above 127 would show up any text
    // conversion.
    const std::string binary("\x89PNG\0\r\n\x1a\n\xff", 10);
    folder.write("data.bin", binary);
    folder.write("empty.txt", "");
    std::filesystem::create_directory(folder / "dir");

    {
        LogCapture logs;
        EXPECT_EQ(fu->getStringFromFile("data.bin"), binary);
        auto bytes = fu->getDataFromFile(folder / "data.bin");
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), binary);
        // An empty file gives the same result as a failed read; only the silent log shows that
        // this one succeeded.
        EXPECT_EQ(fu->getStringFromFile("empty.txt"), "");
        EXPECT_TRUE(logs.lines().empty());
    }
    // A relative name fails in the lookup, "not found", while an absolute one skips the lookup and
    // fails when it is opened, with the system's own reason.
    struct Case {
        std::string name, reason;
    } failures[] = {
        {"nothing.txt", "not found"},
        {folder / "nothing.txt", "No such file"},
        {folder / "dir", "is a directory"},
    };
    for (const auto& c : failures) {
        LogCapture logs;
        EXPECT_TRUE(fu->getStringFromFile(c.name).empty());
        EXPECT_TRUE(fu->getDataFromFile(c.name).empty());
        ASSERT_EQ(logs.lines().size(), 2u) << c.name; // one per read
        EXPECT_NE(logs.lines()[0].find(c.name), std::string::npos) << logs.lines()[0];
        EXPECT_NE(logs.lines()[0].find(c.reason), std::string::npos) << logs.lines()[0];
    }
}

TEST(FileUtils, OnlyRegularFilesAreReadAndNoMoreThanTheCap) {
    WritableFolder folder;
    FileUtils* fu = FileUtils::getInstance();
    // A FIFO with no writer would block a plain open for ever; /dev/zero never ends.
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    for (const std::string& name : {folder / "pipe", std::string("/dev/zero")}) {
        LogCapture logs;
        // The existence check has to agree with the read: what cannot be read as a regular file
        // does not exist as far as callers are concerned.
        EXPECT_FALSE(fu->isFileExist(name)) << name;
        EXPECT_TRUE(fu->getDataFromFile(name).empty()) << name;
        EXPECT_TRUE(logs.containsSubstring("not a regular file")) << name;
    }
    EXPECT_FALSE(fu->isFileExist("pipe")) << "found over the writable folder";

    folder.write("ten.txt", "0123456789");
    // The cap is inclusive: ten bytes pass a cap of 10. With a cap of 9 the result is empty, not
    // the first nine bytes, so a caller never gets a cut-off file.
    EXPECT_EQ(fu->getStringFromFile("ten.txt", 10), "0123456789");
    LogCapture logs;
    EXPECT_EQ(fu->getStringFromFile("ten.txt", 9), "");
    EXPECT_TRUE(logs.containsSubstring("ten.txt: larger than 9 bytes"));
}

// A name found inside a data file is looked up beside that file first and then over the search
// paths, and the result may not leave those folders.
TEST(FileUtils, NamesInsideADataFileStayInItsFolders) {
    TempFolder root;
    root.write("assets/effects/spark.plist", "");
    root.write("assets/effects/spark.png", "beside");
    root.write("assets/images/menu.png", "sibling");
    root.write("assets/fonts/page.png", "searched");
    root.write("secret.txt", "outside");
    FileUtils* fu = FileUtils::getInstance();
    fu->setSearchPaths({root / "assets"});
    const std::string owner = root / "assets/effects/spark.plist";

    // Dots are resolved before the folders are checked. From assets/effects, "../images/menu.png"
    // gives assets/images/menu.png, still under the search path, while "../../secret.txt" climbs
    // to the root and is refused although the file is there. An absolute name is refused even when
    // it points to an allowed file. A name that is merely missing gives an empty path without a
    // log line, unlike fullPathForFilename.
    struct Case {
        std::string name, expected;  // expected "" and refused: a log line
        bool refused;
    } cases[] = {
        {"spark.png", root / "assets/effects/spark.png", false},
        {"./sub/../spark.png", root / "assets/effects/spark.png", false},
        {"../images/menu.png", root / "assets/images/menu.png", false},
        {"fonts/page.png", root / "assets/fonts/page.png", false},
        {"missing.png", "", false},
        {"../../secret.txt", "", true},
        {"fonts/../../../secret.txt", "", true},
        {root / "assets/effects/spark.png", "", true},
        {"/dev/zero", "", true},
        {"../../../../../../../../../../dev/zero", "", true},
    };
    for (const auto& c : cases) {
        LogCapture logs;
        EXPECT_EQ(fu->fullPathForNameInFile(c.name, owner), c.expected) << c.name;
        EXPECT_EQ(logs.containsSubstring("refused the file name '" + c.name + "'"), c.refused) << c.name;
        EXPECT_EQ(logs.lines().size(), c.refused ? 1u : 0u) << c.name;
    }
    // A folder given as the owner means the same folder.
    EXPECT_EQ(fu->fullPathForNameInFile("spark.png", root / "assets/effects/"), root / "assets/effects/spark.png");
    FileUtils::destroyInstance();
}

TEST(FileUtils, WritablePathEndsInASeparatorAndIsCreatedOnFirstUse) {
    TempFolder root;
    FileUtils* fu = FileUtils::getInstance();
    // Setting the path creates nothing on disk; the first getWritablePath makes all the missing
    // levels and adds the separator.
    fu->setWritablePath(root / "a/b/c");
    EXPECT_FALSE(std::filesystem::exists(root / "a"));
    EXPECT_EQ(fu->getWritablePath(), root / "a/b/c/");
    EXPECT_TRUE(std::filesystem::is_directory(root / "a/b/c"));
    FileUtils::destroyInstance();
}

TEST(FileUtils, DefaultWritablePathFollowsTheDataHome) {
    TempFolder home, data;
    // XDG_DATA_HOME counts only when it is an absolute path. Unset, empty or relative, it gives
    // way to .local/share under HOME.
    struct Case {
        const char* xdg; // nullptr: unset
        std::string expected;
    } cases[] = {
        {nullptr, home / ".local/share/vexo/"},
        {"", home / ".local/share/vexo/"},
        {"relative/dir", home / ".local/share/vexo/"},
        {data.path().c_str(), data / "vexo/"},
    };
    setenv("HOME", home.path().c_str(), 1);
    for (const auto& c : cases) {
        if (c.xdg)
            setenv("XDG_DATA_HOME", c.xdg, 1);
        else
            unsetenv("XDG_DATA_HOME");
        // The default is worked out again only by a new instance, so the old one has to go after
        // each change of the environment.
        FileUtils::destroyInstance();
        EXPECT_EQ(FileUtils::getInstance()->getWritablePath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
        EXPECT_TRUE(std::filesystem::is_directory(c.expected));
    }
    FileUtils::destroyInstance();
}

TEST(FileUtils, AtomicWriteReplacesTheFileOrLeavesItAlone) {
    WritableFolder folder;
    FileUtils* fu = FileUtils::getInstance();
    const std::string target = folder / "out.txt";
    ASSERT_TRUE(fu->writeStringToFile("old", target));
    // The zero byte is part of the data: four bytes must come back, not three.
    ASSERT_TRUE(fu->writeDataToFile({'n', 'e', 'w', 0}, target));
    EXPECT_EQ(folder.read("out.txt"), std::string("new\0", 4));
    // The new contents go to a .tmp file next to the target, which must be gone once the write has
    // succeeded.
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));

    struct Case {
        std::string path;
        const char* why;
    } failures[] = {
        {folder / "no/such/folder/out.txt", "missing folder"},
        {folder / "out.txt/", "not a file name"},
    };
    for (const auto& c : failures) {
        LogCapture logs;
        EXPECT_FALSE(fu->writeStringToFile("x", c.path)) << c.why;
        EXPECT_EQ(logs.lines().size(), 1u) << c.why;
    }
    // A failed write must not leave behind folders it made on the way.
    EXPECT_FALSE(std::filesystem::exists(folder / "no"));

    // A write that cannot complete keeps the old contents.
    std::filesystem::create_directory(target + ".tmp");
    LogCapture logs;
    EXPECT_FALSE(fu->writeStringToFile("newest", target));
    EXPECT_TRUE(logs.containsSubstring(target));
    EXPECT_EQ(folder.read("out.txt"), std::string("new\0", 4));
}

TEST(FileUtils, FolderAndFileOperations) {
    WritableFolder folder;
    FileUtils* fu = FileUtils::getInstance();
    EXPECT_TRUE(fu->createDirectory(folder / "x/y/z"));
    // Asking for a folder that exists counts as success, with or without the trailing separator.
    EXPECT_TRUE(fu->createDirectory(folder / "x/y/z/")); // already there
    EXPECT_TRUE(fu->isDirectoryExist(folder / "x/y/z"));
    folder.write("file", "f");
    {
        LogCapture logs;
        // A file in the way, either as the folder itself or as one of its parents, is a failure
        // and logs one line per call.
        EXPECT_FALSE(fu->createDirectory(folder / "file"));
        EXPECT_FALSE(fu->createDirectory(folder / "file/under"));
        EXPECT_EQ(logs.lines().size(), 2u);
    }
    EXPECT_TRUE(fu->renameFile(folder / "file", folder / "moved"));
    EXPECT_TRUE(fu->isFileExist(folder / "moved"));
    EXPECT_FALSE(fu->isFileExist(folder / "file"));
    EXPECT_TRUE(fu->removeFile(folder / "moved"));
    LogCapture logs;
    EXPECT_FALSE(fu->removeFile(folder / "moved"));
    EXPECT_FALSE(fu->renameFile(folder / "moved", folder / "again"));
    EXPECT_EQ(logs.lines().size(), 2u);
}

// A data folder that cannot be written is said once: the saves that follow,
// of any kind, are counted without a line, until writing there works again and
// then fails, which is said once more.
TEST(FileUtils, AFolderThatCannotBeWrittenIsSaidOnce) {
    TempFolder root;
    const std::string data = root / "data/";
    // Running as root, permissions do not stop a write: a file stands where the folder should be.
    auto breakFolder = [&] {
        std::filesystem::remove_all(root / "data");
        root.write("data", "not a folder");
    };
    // Expects the plain file that breakFolder leaves behind: remove throws on a folder that still
    // has something in it. Calls therefore have to alternate, break then mend.
    auto mendFolder = [&] {
        std::filesystem::remove(root / "data");
        std::filesystem::create_directory(root / "data");
    };
    breakFolder();
    // The settings object is dropped first and fetched again only after the writable path is set,
    // so that it works in this test's folder.
    UserDefault::destroyInstance();
    FileUtils* fu = FileUtils::getInstance();
    fu->setWritablePath(data);
    UserDefault* ud = UserDefault::getInstance();
    int value = 0;

    struct Case {
        const char* what;
        std::function<void()> write;
    } cases[] = {
        {"settings flush", [&] { ud->setIntegerForKey("k", ++value); ud->flush(); }},
        {"decoded picture", [&] {
             fennel2d::Image picture;
             ASSERT_TRUE(picture.initWithRawData(std::vector<uint8_t>(4, 200), 1, 1));
             picture.saveToFile(data + "sheet.png");
         }},
        {"plain file", [&] { fu->writeStringToFile("x", data + "x.txt"); }},
        {"folder made on use", [&] { fu->getWritablePath(); }},
    };

    // Said at start by whoever probed the folder: every later failure is quiet, and counted.
    std::string why;
    {
        LogCapture logs;
        // The probe hands its reason to the caller instead of logging it, and counts as the one
        // report: the writes below must stay silent.
        EXPECT_FALSE(fu->probeWritablePath(&why));
        EXPECT_NE(why.find(root / "data"), std::string::npos) << why;
        size_t counted = fu->getQuietWriteFailures(data);
        for (const Case& c : cases) {
            c.write();
            c.write();
            // Only growth is checked, not an exact step, since a single save may run into more
            // than one failure.
            EXPECT_GT(fu->getQuietWriteFailures(data), counted) << c.what;
            counted = fu->getQuietWriteFailures(data);
        }
        EXPECT_TRUE(logs.lines().empty()) << logs.lines()[0];
    }

    // Writing works again, then fails: the first failure is one line, the next none.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mendFolder();
        // A write that succeeds clears the count and makes the next failure worth a line again;
        // without it each round would stay as quiet as the part above.
        ASSERT_TRUE(fu->writeStringToFile("works", data + "probe.txt"));
        EXPECT_EQ(fu->getQuietWriteFailures(data), 0u);
        breakFolder();
        LogCapture first;
        c.write();
        // Holds for each kind of save in turn, as they all report through the same record for the
        // folder.
        ASSERT_EQ(first.lines().size(), 1u);
        EXPECT_NE(first.lines()[0].find(root / "data"), std::string::npos) << first.lines()[0];
        LogCapture later;
        c.write();
        c.write();
        EXPECT_TRUE(later.lines().empty()) << later.lines()[0];
    }
    mendFolder();
    EXPECT_TRUE(fu->probeWritablePath());
    // Both shared objects still refer to this test's folder, so they are dropped before it goes
    // away.
    UserDefault::destroyInstance();
    FileUtils::destroyInstance();
}

} // namespace
