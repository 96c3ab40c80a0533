#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "PictureTestSupport.h"
#include "media/Image.h"
#include "support/VexoProgram.h"

using picture_test::TempDir;

using vexo_program::quote;
using vexo_program::Result;
using vexo_program::runVexo;

TEST(DesktopProgram, HeadlessRunSavesTheLastFrame) {
    TempDir dir;
    const std::string shot = dir.file("shot.png");
    Result r = runVexo("--headless --frames 3 --data " + quote(dir.file("data")) + " --screenshot " + quote(shot));
    ASSERT_EQ(r.status, 0) << r.output;
    fennel2d::Image img;
    ASSERT_TRUE(img.initWithImageFile(shot)) << r.output;
    EXPECT_EQ(img.getWidth(), 384);
    EXPECT_EQ(img.getHeight(), 682);
    // Something was drawn: a frame of one colour would mean an empty scene.
    std::set<uint32_t> colours;
    const auto& px = img.getData();
    for (size_t i = 0; i < px.size(); i += 4 * 97)
        colours.insert(uint32_t(px[i]) << 16 | uint32_t(px[i + 1]) << 8 | px[i + 2]);
    EXPECT_GT(colours.size(), 10u);

    // The host activity's stand-in answers the version it was given, and logs the call.
    r = runVexo("--headless --frames 1 --verbose --platform-version 7 --data " + quote(dir.file("data")));
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[Host] getPlatformVersion(0) -> 7"), std::string::npos) << r.output;

    // Another size keeps the design area's aspect, with borders.
    const std::string wide = dir.file("wide.png");
    r = runVexo("--headless --frames 1 --window 800x600 --data " + quote(dir.file("data")) + " --screenshot " +
                quote(wide));
    ASSERT_EQ(r.status, 0) << r.output;
    fennel2d::Image img2;
    ASSERT_TRUE(img2.initWithImageFile(wide));
    EXPECT_EQ(img2.getWidth(), 800);
    const uint8_t* corner = &img2.getData()[0];
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 0) << "the border left of the design area is black";
}

// In a window the frames keep to the 1/60 s interval the game sets, even
// where presenting does not wait for the display (the software renderer).
TEST(DesktopProgram, WindowFramesKeepToTheFrameInterval) {
    TempDir dir;
    const std::string env = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
    // A first start decodes the sheets; the timed one only plays.
    ASSERT_EQ(runVexo("--headless --frames 20 --data " + quote(dir.file("data"))).status, 0);
    const int frames = 90;
    auto start = std::chrono::steady_clock::now();
    Result r = runVexo("--frames " + std::to_string(frames) + " --data " + quote(dir.file("data")),
                       env);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_GE(seconds, (frames - 1) / 60.0 * 0.95) << r.output;
}

// Without its assets the program stops before it opens a window; an unwritable
// data folder is said once, and the game plays on.
TEST(DesktopProgram, MissingAssetsStopAtOnceAndAnUnwritableDataFolderIsSaidOnce) {
    TempDir dir;
    std::filesystem::create_directories(dir.file("empty"));
    std::ofstream(dir.file("plain-file")) << "not a folder";
    for (const std::string& assets : {dir.file("nonexistent"), dir.file("empty"), dir.file("plain-file")}) {
        SCOPED_TRACE(assets);
        // no video driver given: a window would fail with status 1
        Result r = runVexo("--frames 1 --assets " + quote(assets) + " --data " + quote(dir.file("data")));
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find("vexo: the assets folder " + assets), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("[Host]"), std::string::npos) << "the game started: " << r.output;
    }

    const std::string data = dir.file("plain-file") + "/data";
    // Long enough for the decoded pictures to be written, and the settings at the end.
    Result r = runVexo("--headless --frames 60 --data " + quote(data));
    EXPECT_EQ(r.status, 0) << r.output;
    const std::string said = "vexo: the data folder " + data;
    const size_t first = r.output.find(said);
    ASSERT_NE(first, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find(said, first + 1), std::string::npos) << r.output;
    // The saves that then fail say nothing more.
    EXPECT_EQ(r.output.find(data, r.output.find('\n', first)), std::string::npos) << r.output;
    // A writable one is not mentioned.
    r = runVexo("--headless --frames 1 --data " + quote(dir.file("data")));
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("vexo: the data folder"), std::string::npos) << r.output;
}

// Lines of the output other than the ones that start with one of `allowed`.
std::vector<std::string> linesOtherThan(const std::string& output, const std::vector<std::string>& allowed) {
    std::vector<std::string> others;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        std::string line = output.substr(start, end - start);
        bool ok = line.empty();
        for (const auto& a : allowed) ok = ok || line.compare(0, a.size(), a) == 0;
        if (!ok) others.push_back(line);
        start = end + 1;
    }
    return others;
}

// The console speaks when something is wrong: informational lines only with
// --verbose. Where no sound device opens, the audio library's own complaints
// stay off it and one line says the game plays without sound.
TEST(DesktopProgram, TheConsoleSaysOnlyWhatIsWrongUnlessVerbose) {
    TempDir dir;
    const std::string noSound = "[Audio] no audio device (";
    struct Case {
        const char* driver;   // the sound driver SDL is told to use
        const char* start;
        bool noSoundSaid;     // whether the no-sound line must be there
    } cases[] = {
        {"alsa", "menu", false},  // opens where there is a device, else says it cannot
        {"alsa", "campaign", false},
        {"no-such-driver", "menu", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + " " + c.start);
        const std::string env = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=") + c.driver + " ";
        const std::string args = std::string("--frames 20 --start ") + c.start + " --data " + quote(dir.file("data"));
        Result quiet = runVexo(args, env);
        ASSERT_EQ(quiet.status, 0) << quiet.output;
        for (const std::string& line : linesOtherThan(quiet.output, {noSound})) ADD_FAILURE() << "said: " << line;
        if (c.noSoundSaid) {
            EXPECT_NE(quiet.output.find(noSound), std::string::npos) << quiet.output;
        }
        EXPECT_LE(std::count(quiet.output.begin(), quiet.output.end(), '\n'), 1) << quiet.output;

        Result verbose = runVexo("--verbose " + args, env);
        ASSERT_EQ(verbose.status, 0) << verbose.output;
        for (const char* line : {"[Host] getPlatformVersion(0) -> 1", "[GameModule] Language: English",
                                 "[GameModule] View width,height: 640, 1136"})
            EXPECT_NE(verbose.output.find(line), std::string::npos) << line << "\n" << verbose.output;
        if (c.noSoundSaid) {
            EXPECT_NE(verbose.output.find(noSound), std::string::npos) << verbose.output;
        }
    }
}

TEST(DesktopProgram, WrongOptionsAreUsageErrorsWithStatusTwo) {
    const std::vector<std::string> cases = {
        "--bogus",
        "--window",
        "--window 12by40",
        "--window 0x0",
        "--frames -3",
        "--frames many",
        "--platform-version 1.5",
        "--screenshot only.png",
        "stray-argument",
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args);
        Result r = runVexo(args);
        EXPECT_EQ(r.status, 2) << r.output;
        EXPECT_NE(r.output.find("usage: vexo"), std::string::npos) << r.output;
    }
    Result help = runVexo("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--platform-version"), std::string::npos);
}
