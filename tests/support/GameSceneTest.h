#pragma once
// A game's scenes on the real Director with a null renderer and the recording
// audio player: a private folder whose files hide the generated assets of the
// same name, a private writable folder with a fresh settings store, and at
// the end a check that no picture, frame or file went missing. Everything it
// changes is put back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "platform/AudioEngine.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "render/null/NullRenderer.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"
#include "support/MissingAssets.h"

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo-scenes-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_tmp = pattern;
        fennel2d::setLogToStderr(false);
        m_searchPaths = fennel2d::FileUtils::getInstance()->getSearchPaths();
        m_writable = fennel2d::FileUtils::getInstance()->getWritablePath();
        m_audio = new fennel2d::NullAudioEngine();
        fennel2d::AudioEngine::setInstance(m_audio);
        fennel2d::FileUtils::getInstance()->setSearchPaths({m_tmp + "/assets", VEXO_ASSETS});
        fennel2d::FileUtils::getInstance()->setWritablePath(m_tmp + "/writable/");
        std::filesystem::create_directories(m_tmp + "/writable");
        fennel2d::UserDefault::destroyInstance();
        fennel2d::Director::getInstance()->setRenderer(&m_renderer);
    }

    void TearDown() override {
        if (!m_missingExpected) {
            for (const std::string& line : missingLines()) ADD_FAILURE() << "logged: " << line;
        }
        fennel2d::Director::destroyInstance();
        fennel2d::AutoreleasePool::getInstance()->clear();
        fennel2d::SpriteFrameCache::destroyInstance();
        fennel2d::TextureCache::destroyInstance();
        fennel2d::AudioEngine::setInstance(nullptr);
        fennel2d::UserDefault::destroyInstance();
        fennel2d::FileUtils::getInstance()->setSearchPaths(m_searchPaths);
        fennel2d::FileUtils::getInstance()->setWritablePath(m_writable);
        std::error_code ec;
        std::filesystem::remove_all(m_tmp, ec);
    }

    // A file that hides the generated asset of the same name.
    void putAsset(const std::string& name, const std::string& text) {
        std::filesystem::path p = std::filesystem::path(m_tmp) / "assets" / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    void frames(int n) { fennel2d::Director::getInstance()->runFrames(n); }
    template <typename F>
    int framesUntil(F done, int limit) {
        int n = 0;
        while (!done() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    // The log lines that tell of a missing asset; a game may look for more words.
    virtual std::vector<std::string> missingLines() const { return missingAssetLines(m_log.lines()); }

    std::string m_tmp;
    std::vector<std::string> m_searchPaths;
    std::string m_writable;
    fennel2d::NullRenderer m_renderer;
    fennel2d::NullAudioEngine* m_audio = nullptr;
    fennel2d::LogCapture m_log;
    bool m_missingExpected = false;
};
