// The shipped level, track and strip files read into playable levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "base/Log.h"
#include "base/Ref.h"
#include "model/LevelFactory.h"
#include "model/PathBg.h"
#include "model/PathFactory.h"
#include "platform/FileUtils.h"
#include "services/Layout.h"

namespace fs = std::filesystem;

namespace {

// Runs against the asset folder named by VEXO_ASSETS instead of the test fixtures. The search path
// and the log switch belong to shared objects, so they outlive a single test.
class GeneratedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Layout::init(640, 1136);
        fennel2d::setLogToStderr(false);
        fennel2d::FileUtils::getInstance()->setSearchPaths({VEXO_ASSETS});
    }
    // Clearing the pool releases what the factories created during the test, and logging goes back
    // on for tests that follow in the same process.
    void TearDown() override {
        fennel2d::AutoreleasePool::getInstance()->clear();
        fennel2d::setLogToStderr(true);
    }
};

TEST_F(GeneratedAssetsTest, EveryLevelNamesATrackThatYieldsPoints) {
    const std::map<std::string, GameModes> folders = {
        {"puzzle", MODE_PUZZLE}, {"arcade", MODE_ARCADE}, {"adventure", MODE_ADVENTURE}};
    std::map<std::string, int> trackPoints;  // track file -> points of path1
    for (const auto& [folder, mode] : folders) {
        const fs::path dir = fs::path(VEXO_ASSETS) / "level" / folder;
        ASSERT_TRUE(fs::is_directory(dir)) << dir;
        int levels = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".txt") continue;
            // The file stem is the level number, so "12.txt" asks for level 12. A stem that
            // doesn't start with a number makes std::stoi throw, which fails the test.
            const int number = std::stoi(entry.path().stem().string());
            SCOPED_TRACE(folder + "/" + entry.path().filename().string());
            Level* level = LevelFactory::createLevel(mode, number);
            ++levels;
            ASSERT_FALSE(level->getPathId().empty());
            EXPECT_FALSE(level->getTextures().empty());
            EXPECT_FALSE(level->getShooter().empty());
            EXPECT_FALSE(level->getBubbleProbability()->empty());
            EXPECT_GT(level->getSpeed(), 0);
            EXPECT_GT(level->getLevelScore(), 0);
            // Levels may share a track, so its points are counted once and reused. A track without
            // a "path1" counts as 0 and fails the check below for every level naming it.
            if (!trackPoints.count(level->getPathId())) {
                Path* track = PathFactory::create(level->getPathId())->randomPath("path1");
                trackPoints[level->getPathId()] = track ? track->getPointCount() : 0;
            }
            EXPECT_GT(trackPoints[level->getPathId()], 100) << "track " << level->getPathId();
            // Objects of this round end here. The map outlives them because it holds only its own
            // strings and counts.
            fennel2d::AutoreleasePool::getInstance()->clear();
        }
        // Without this check an empty folder would pass with nothing tested.
        EXPECT_GT(levels, 0) << folder;
    }
}

TEST_F(GeneratedAssetsTest, StripFilesGiveLinesAndEnoughColourSets) {
    for (const auto& entry : fs::directory_iterator(fs::path(VEXO_ASSETS) / "paths")) {
        if (entry.path().extension() != ".json") continue;
        SCOPED_TRACE(entry.path().filename().string());
        PathBgManager* strip = PathBgFactory::create(entry.path().stem().string());
        ASSERT_NE(strip->randomPath("pathM"), nullptr);
        // The middle line leaves out the last control point, so 3 key points need a track of at
        // least 4.
        EXPECT_GE(strip->randomPath("pathM")->getKeyPointCount(), 3);
        // The play layers pick colour sets up to index 14 by map number.
        ASSERT_NE(strip->getPathBgParams(), nullptr);
        EXPECT_GE(strip->getPathBgParams()->size(), 15u);
        // A faulty set still takes a place in the list with empty colours, so the size alone
        // wouldn't reveal it.
        for (const PathBgParams* set : *strip->getPathBgParams()) EXPECT_FALSE(set->pathL10.empty());
        fennel2d::AutoreleasePool::getInstance()->clear();
    }
}

}  // namespace
