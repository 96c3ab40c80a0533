#pragma once
// A headless launch of the whole application: the real Director with a null
// renderer, the generated assets, a temporary writable folder, a fake host
// activity that answers a chosen platform version and records every call,
// and the null audio backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "base/Director.h"
#include "base/Log.h"
#include "nodes/Scene.h"
#include "platform/AudioEngine.h"
#include "render/null/NullRenderer.h"

class AppHarness : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Host platform version the fake host answers (set before launch()).
    void setHostVersion(int version) { m_hostVersion = version; }
    // Point the packaged assets somewhere else (before launch()).
    void setAssetsRoot(const std::string& root) { m_assetsRoot = root; }
    void launch();
    void frames(int n);
    // Frames until `done` holds, at most `limit`; the number run.
    template <typename F>
    int framesUntil(F done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    fennel2d::Scene* running() const;
    // The first layer of the running scene when it is of type L (null during
    // a transition or for another screen).
    template <typename L>
    L* screen() const {
        fennel2d::Scene* scene = running();
        if (!scene || scene->isTransition()) return nullptr;
        for (fennel2d::Node* child : scene->getChildren()) {
            if (L* layer = dynamic_cast<L*>(child)) return layer;
        }
        return nullptr;
    }
    // A tap at the world position of a node's centre.
    void tap(fennel2d::Node* node);
    void backKey();

    // Lines of the log that name a missing frame or file. Every test fails on
    // one unless it sets m_missingExpected.
    std::vector<std::string> missingLines() const;
    bool m_missingExpected = false;
    // A copy of the generated assets with some files left out, as symlinks.
    std::string assetsWithout(const std::vector<std::string>& leftOut);

    std::filesystem::path m_tmp;
    std::string m_writable;
    fennel2d::NullRenderer m_renderer;
    fennel2d::NullAudioEngine* m_audio = nullptr;
    fennel2d::LogCapture m_log;
    std::vector<std::string> m_hostCalls;
    AppDelegate* m_app = nullptr;
    int m_hostVersion = 1;
    std::string m_assetsRoot;
};

// Launched with nothing to decode and run until the main menu stands.
class MenuHarness : public AppHarness {
protected:
    // Launch and run to the menu; false when it never came.
    bool toMenu();
};
