#pragma once
// Shared fixture of the engine core tests: a fresh Director per test and a
// clean teardown, so nothing leaks from one case into the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fennel2d.h"

namespace f2d_test {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override { director = fennel2d::Director::getInstance(); }
    void TearDown() override {
        fennel2d::Director::destroyInstance();
        fennel2d::AutoreleasePool::getInstance()->clear();
    }

    // A running scene (entered on the first frame).
    fennel2d::Scene* startScene() {
        auto* s = fennel2d::Scene::create();
        director->runWithScene(s);
        director->stepFrame();
        return s;
    }

    // A running node in a running scene.
    fennel2d::Node* runningNode() {
        auto* scene = director->getRunningScene() ? director->getRunningScene() : startScene();
        auto* n = fennel2d::Node::create();
        scene->addChild(n);
        return n;
    }

    unsigned long frame() const { return director->getTotalFrames(); }

    fennel2d::Director* director = nullptr;
};

} // namespace f2d_test
