// Decoding the sprite sheets once per host platform version.
#include <filesystem>
#include <fstream>

#include "AppHarness.h"
#include "app/PreLoadingScene.h"
#include "app/SplashScene.h"
#include "draw/ProgressTimer.h"
#include "media/Image.h"
#include "platform/FileUtils.h"
#include "services/GameConfig.h"
#include "sprites/SpriteFrameCache.h"

using namespace fennel2d;
namespace fs = std::filesystem;

namespace {

// Runs the screen that turns the packaged sprite sheets into PNG files in the writable folder, and
// checks both the files and the pace of the work. Decoding starts when the host's version differs
// from the stored one; it takes one sheet per frame and moves the bar with it. The new version is
// stored after the last sheet, and the splash follows a frame later. The last test covers the
// repair of a single decoded sheet when the menu loads it.
const char* const SHEETS[13] = {"menu_bg", "loading", "menu_cn", "menu_common", "menu", "worlds", "achivement",
                                "arcade_achivement", "level_common", "bubbles", "game_common", "game_ui",
                                "game_dialog"};

int pngCount(const std::string& folder) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") ++n;
    }
    return n;
}

// Decodes the whole file instead of looking at its name or first bytes, so a cut-off PNG gives
// false.
bool isWholePng(const std::string& path) {
    Image image;
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses round the first argument keep this from being read as a function
    // declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return image.initWithImageData(bytes) && image.getSourceFormat() == Image::Format::PNG && !image.isEmpty();
}

} // namespace

TEST_F(AppHarness, NewVersionDecodesOneSheetPerFrameBehindTheBar) {
    // Nothing is stored yet, which reads as -1, so host version 3 counts as new.
    setHostVersion(3);
    launch();
    frames(1);
    PreLoadingScene* preload = screen<PreLoadingScene>();
    ASSERT_NE(preload, nullptr);
    ASSERT_NE(preload->getProgressTimer(), nullptr);
    EXPECT_TRUE(m_log.contains("PreLoadingScene 89"));
    EXPECT_TRUE(m_log.contains("PreLoadingScene 93"));
    EXPECT_EQ(preload->getProgressTimer()->getPercentage(), 0.0f);
    EXPECT_EQ(pngCount(m_writable), 0);
    // The decoding callback is scheduled when the screen has entered; its
    // first frame only starts its clock.
    frames(1);
    EXPECT_EQ(pngCount(m_writable), 0);

    // Each value is k * 100 / 13 rounded down: sheet 1 gives 7.69 and shows 7, sheet 12 gives 92.3
    // and shows 92, sheet 13 gives 100.
    const float bar[13] = {7, 15, 23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100};
    for (int k = 1; k <= 13; ++k) {
        frames(1);
        // The same scene object has to stay for all 13 sheets.
        ASSERT_EQ(screen<PreLoadingScene>(), preload) << "frame " << k;
        EXPECT_EQ(preload->getDecodedCount(), k);
        EXPECT_EQ(pngCount(m_writable), k);
        EXPECT_EQ(preload->getProgressTimer()->getPercentage(), bar[k - 1]) << "sheet " << k;
        // The version is stored only once the last sheet is done.
        EXPECT_EQ(GameConfig::getPlatformVersion(), k == 13 ? 3 : -1);
    }
    frames(1);
    EXPECT_NE(screen<SplashScene>(), nullptr);

    EXPECT_EQ(m_log.count("writePath:" + m_writable + "menu_bg.png"), 1u);
    size_t written = 0;
    // The comparison adds 1 for each line that starts with the prefix, so a write of an unlisted
    // file would raise the total above 13.
    for (const std::string& line : m_log.lines()) written += line.rfind("writePath:", 0) == 0;
    EXPECT_EQ(written, 13u);
    for (const char* sheet : SHEETS) {
        EXPECT_TRUE(isWholePng(m_writable + sheet + ".png")) << sheet;
    }
    // Nothing but the finished files is left behind.
    for (const auto& entry : fs::directory_iterator(m_writable)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(entry.path().extension() == ".png" || name == "UserDefault.xml") << name;
    }
}

// A PNG left from an earlier version, even a cut-off one, is replaced.
TEST_F(AppHarness, DecodingOverwritesOldFiles) {
    {
        // The file starts with a valid PNG signature, so neither its presence nor its first bytes
        // show the damage. The inner block closes the stream before launch.
        std::ofstream old(m_writable + "bubbles.png", std::ios::binary);
        old << "\x89PNG\r\n\x1a\n cut off";
    }
    GameConfig::setPlatformVersion(2);
    setHostVersion(3);
    launch();
    // One frame for the screen, one to start the clock, 13 for the sheets and one for the splash.
    frames(16);
    EXPECT_NE(screen<SplashScene>(), nullptr);
    EXPECT_TRUE(isWholePng(m_writable + "bubbles.png"));
    EXPECT_EQ(GameConfig::getPlatformVersion(), 3);
}

TEST_F(AppHarness, AMissingWebpIsSkippedAndTheBarStillFills) {
    setAssetsRoot(assetsWithout({"images/worlds.webp"}));
    m_missingExpected = true;
    setHostVersion(3);
    launch();
    // Stops on the frame of the last sheet, one before the splash. The missing sheet still takes
    // its frame and its share of the bar.
    frames(15);
    PreLoadingScene* preload = screen<PreLoadingScene>();
    ASSERT_NE(preload, nullptr);
    EXPECT_EQ(preload->getProgressTimer()->getPercentage(), 100.0f);
    EXPECT_EQ(pngCount(m_writable), 12);
    EXPECT_FALSE(fs::exists(m_writable + "worlds.png"));
    EXPECT_FALSE(m_log.contains("writePath:" + m_writable + "worlds.png"));
    // The version is stored although a sheet was skipped, so the next launch with version 3 does
    // not decode again.
    EXPECT_EQ(GameConfig::getPlatformVersion(), 3);
    frames(1);
    EXPECT_NE(screen<SplashScene>(), nullptr);
    // The loop below would pass on an empty list, so this comes first.
    EXPECT_FALSE(missingLines().empty());
    for (const std::string& line : missingLines()) EXPECT_NE(line.find("worlds.webp"), std::string::npos) << line;
}

// A decoded sheet damaged since it was written is decoded again from the
// packaged one, once, and replaced; one that cannot be written is dropped.
TEST_F(MenuHarness, ADamagedDecodedSheetIsDecodedAgainAndReplaced) {
    m_missingExpected = true;  // the damaged file's read is logged
    {
        std::ofstream damaged(m_writable + "menu.png", std::ios::binary);
        damaged << "\x89PNG\r\n\x1a\n cut off";
    }
    // Loading the menu's frames is what finds the damaged file and repairs it.
    ASSERT_TRUE(toMenu());
    EXPECT_TRUE(isWholePng(m_writable + "menu.png"));
    EXPECT_EQ(m_log.count("decoded sheet menu.png does not load: decoding it again"), 1u);
    EXPECT_EQ(m_log.count("writePath:" + m_writable + "menu.png"), 1u);
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("achi_normal.png");
    ASSERT_NE(frame, nullptr);
    // The frame must come from the repaired file in the writable folder, not from the packaged
    // sheet.
    EXPECT_EQ(frame->getTexture()->getPath(), m_writable + "menu.png");
}
