#pragma once
// A clean engine for each media test: a fresh Director drawing into a
// NullRenderer, empty texture/frame/font caches and no font rasteriser.
#include <gtest/gtest.h>

#include <string>

#include "base/Director.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "labels/FontRasterizer.h"
#include "labels/Label.h"
#include "render/null/NullRenderer.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

inline std::string fixture(const std::string& name) { return std::string(VEXO_FIXTURES) + "/media/" + name; }

class MediaTest : public ::testing::Test {
protected:
    void SetUp() override {
        fennel2d::setLogToStderr(false);
        resetEngine();
        fennel2d::Director::getInstance()->setRenderer(&renderer);
        fennel2d::setDefaultFontFile(VEXO_TTF_FONT);
    }
    void TearDown() override {
        fennel2d::AutoreleasePool::getInstance()->clear();
        resetEngine();
        fennel2d::setLogToStderr(true);
    }
    static void resetEngine() {
        fennel2d::AutoreleasePool::getInstance()->clear();
        fennel2d::Director::destroyInstance();
        fennel2d::BMFont::purgeCache();
        fennel2d::SpriteFrameCache::destroyInstance();
        fennel2d::TextureCache::destroyInstance();
        fennel2d::setFontRasterizer(nullptr);
    }
    // Draws `node` alone (as its own root) into the null renderer.
    void drawAlone(fennel2d::Node* node) {
        renderer.beginFrame(fennel2d::Color4B::BLACK);
        fennel2d::DrawContext ctx;
        ctx.renderer = &renderer;
        node->visit(ctx);
        renderer.endFrame();
    }
    fennel2d::NullRenderer renderer;
};
