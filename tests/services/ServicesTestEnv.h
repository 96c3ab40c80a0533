/*
 * Isolates tests that share process-wide singletons. SetUp() points the writable path at a new
 * temporary folder, drops the settings store and both managers so that nothing from an earlier
 * test is left in them, and swaps in a recording audio engine. A test then acts through the static
 * services and checks the result through audio() or, after reopenStore(), through what reached the
 * disk.
 */
#pragma once
// A fresh install for each test: its own writable folder and settings store,
// a recording audio backend, an empty host registry and no record managers.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/HostBridge.h"
#include "platform/UserDefault.h"
#include "services/AchivementManager.h"
#include "services/ArcadeAchivementManager.h"
#include "services/AudioManager.h"

class ServicesTest : public ::testing::Test {
public:
    // Drops the in-memory store and reads its file again: whatever was not
    // flushed is gone.
    static void reopenStore() { fennel2d::UserDefault::destroyInstance(); }

    static fennel2d::NullAudioEngine* audio() {
        // The cast is unchecked: it holds because SetUp() installs a NullAudioEngine, so a test
        // must not install another kind of engine and then call this.
        return static_cast<fennel2d::NullAudioEngine*>(fennel2d::AudioEngine::getInstance());
    }

protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("vexo_services_" + std::to_string(rd()) + "_" +
                                                         std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        searchPaths_ = fennel2d::FileUtils::getInstance()->getSearchPaths();
        fennel2d::FileUtils::getInstance()->setWritablePath(dir_.string() + "/");
        fennel2d::UserDefault::destroyInstance();
        AchivementManager::purgeAchivementManager();
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        fennel2d::AudioEngine::setInstance(new fennel2d::NullAudioEngine());
        // stopMusic() clears AudioManager's paused flag, which would otherwise outlive a test;
        // clearCalls() then removes whatever that stop recorded.
        AudioManager::stopMusic();
        audio()->clearCalls();
        fennel2d::HostBridge::clearRegistry();
    }

    void TearDown() override {
        fennel2d::AutoreleasePool::getInstance()->clear();
        AchivementManager::purgeAchivementManager();
        ArcadeAchivementManager::purgeArcadeAchivementManager();
        fennel2d::UserDefault::destroyInstance();
        fennel2d::HostBridge::clearRegistry();
        fennel2d::FileUtils::getInstance()->setSearchPaths(searchPaths_);
        // With an error_code, a folder that cannot be removed does not throw and fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    std::string writable() const { return dir_.string() + "/"; }

    std::filesystem::path dir_;
    std::vector<std::string> searchPaths_;
};
