/*
 * Gives the hud tests their common fixture. SetUp clears the shared objects an earlier test may
 * have left behind, then starts the Director on an empty scene; TearDown reads the captured log
 * and takes everything down again. A subclass or test steers this through m_loadSheets and
 * m_missingExpected, and moves time on with runFor.
 */
#pragma once
// The real Director (null renderer) running an empty scene, with the
// generated assets, the game sheets loaded and a temporary writable folder.
// Every test fails on a logged missing frame, file or font unless it says
// it expects one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "labels/Label.h"
#include "model/Level.h"
#include "nodes/Scene.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "play/AdventureSceneBridge.h"
#include "render/null/NullRenderer.h"
#include "services/AssetsHelper.h"
#include "services/Layout.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vexo-hud-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy of the
        // pattern.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        m_tmp = buffer.data();
        fennel2d::setLogToStderr(false);
        // The search paths belong to the whole process, so they are kept here for TearDown to put
        // back.
        m_searchPaths = fennel2d::FileUtils::getInstance()->getSearchPaths();
        fennel2d::FileUtils::getInstance()->setSearchPaths({VEXO_ASSETS});
        fennel2d::FileUtils::getInstance()->setWritablePath(m_tmp.string() + "/");
        fennel2d::UserDefault::destroyInstance();
        AdventureSceneBridge::purge();
        // Frames another test left cached would hide the pictures a test leaves unloaded.
        fennel2d::SpriteFrameCache::destroyInstance();
        fennel2d::TextureCache::destroyInstance();

        fennel2d::Director* director = fennel2d::Director::getInstance();
        director->setRenderer(&m_renderer);
        Layout::init(640, 1136);
        AssetsHelper::init();
        if (m_loadSheets) AssetsHelper::loadGameScene();
        m_scene = fennel2d::Scene::create();
        director->runWithScene(m_scene);
        // One frame is run so that a test begins with a scene that has already been through the
        // Director's loop.
        director->runFrames(1);
    }

    void TearDown() override {
        // Checked before anything is taken down, so lines logged during the teardown do not count
        // against the test.
        if (!m_missingExpected) {
            for (const std::string& line : missingLines()) ADD_FAILURE() << "logged: " << line;
        }
        AdventureSceneBridge::purge();
        // The Director was given the address of m_renderer, a member of this fixture, so it has to
        // go before the fixture does.
        fennel2d::Director::destroyInstance();
        fennel2d::AutoreleasePool::getInstance()->clear();
        fennel2d::SpriteFrameCache::destroyInstance();
        fennel2d::TextureCache::destroyInstance();
        fennel2d::BMFont::purgeCache();
        fennel2d::UserDefault::destroyInstance();
        fennel2d::FileUtils::getInstance()->setSearchPaths(m_searchPaths);
        std::error_code ec;
        // With an error code this overload reports a failed removal there instead of throwing out
        // of TearDown.
        std::filesystem::remove_all(m_tmp, ec);
    }

    void runFor(float seconds) { fennel2d::Director::getInstance()->runFor(seconds); }

    // The level belongs to the autorelease pool, so a test that needs it beyond the next pool
    // clear must retain it or give it to a frame. A limit of 0 means no limit.
    static Level* makeLevel(int maxTime, int maxShoots, int levelScore = 3000) {
        Level* level = Level::create();
        level->setMaxTime(maxTime);
        level->setMaxShoots(maxShoots);
        level->setLevelScore(levelScore);
        return level;
    }

    std::vector<std::string> missingLines() const {
        std::vector<std::string> found;
        for (const std::string& line : m_log.lines()) {
            std::string lower = line;
            // Lowercased in a copy, so "Missing" matches too while the report keeps the original
            // line. The cast to unsigned char matters because tolower is undefined for negative
            // values other than EOF.
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
            for (const char* word : {"missing", "not found", "no such", "cannot", "unreadable", "damaged"}) {
                if (lower.find(word) != std::string::npos) {
                    found.push_back(line);
                    // One matching word is enough; without the break a line with two of them would
                    // be reported twice.
                    break;
                }
            }
        }
        return found;
    }

    bool m_loadSheets = true;
    // Read only in TearDown, so a test may set it anywhere in its body.
    bool m_missingExpected = false;
    std::filesystem::path m_tmp;
    std::vector<std::string> m_searchPaths;
    fennel2d::NullRenderer m_renderer;
    fennel2d::LogCapture m_log;
    fennel2d::Scene* m_scene = nullptr;
};
