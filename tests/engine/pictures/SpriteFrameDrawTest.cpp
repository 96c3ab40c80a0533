#include <gtest/gtest.h>

#include <cmath>

#include "PictureTestSupport.h"
#include "base/Director.h"
#include "nodes/Scene.h"
#include "render/sdl/SdlRenderer.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

using namespace fennel2d;
using picture_test::fixture;

namespace {

// A real frame: the Director draws a scene of sheet sprites into a half-size
// offscreen picture (320 x 568 for the 640 x 1136 design area).
class SpriteFrameDrawTest : public picture_test::PictureTest {
protected:
    void SetUp() override {
        PictureTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("sheet.plist")));
        renderer = SdlRenderer::createOffscreen(320, 568);
        ASSERT_NE(renderer, nullptr);
        Director::getInstance()->setRenderer(renderer.get());
    }
    void TearDown() override {
        Director::destroyInstance();
        renderer.reset();
        PictureTest::TearDown();
    }
    Color4B at(float x, float y) const {
        return renderer->getPixel(int(std::floor(x * 0.5f)), int(std::floor((1136 - y) * 0.5f)));
    }
    std::unique_ptr<SdlRenderer> renderer;
};

bool near(const Color4B& a, const Color4B& b) {
    return std::abs(a.r - b.r) <= 10 && std::abs(a.g - b.g) <= 10 && std::abs(a.b - b.b) <= 10;
}

} // namespace

TEST_F(SpriteFrameDrawTest, SpritesAppearWhereTheyArePlaced) {
    Scene* scene = Scene::create();
    SpriteBatchNode* batch = SpriteBatchNode::create(fixture("sheet.png"), 4);
    ASSERT_NE(batch, nullptr);
    scene->addChild(batch);

    Sprite* red = Sprite::createWithSpriteFrameName("red.png");  // 32x16 -> 128x64
    red->setScale(4);
    red->setPosition(100, 100);
    batch->addChild(red);

    // Left half green, right half blue, stored turned in the sheet; turned a
    // quarter clockwise on screen, the green half ends up on top.
    Sprite* turned = Sprite::createWithSpriteFrameName("green_blue.png");
    turned->setScale(4);
    turned->setRotation(90);
    turned->setPosition(400, 600);
    batch->addChild(turned);

    // Half-transparent yellow, 16x16 at (4,-2) in a 32x32 box; flipped, the
    // picture sits left of the centre.
    Sprite* trim = Sprite::createWithSpriteFrameName("trim.png");
    trim->setScale(4);
    trim->setFlippedX(true);
    trim->setPosition(500, 300);
    batch->addChild(trim);

    // A child of a batched sprite, drawn in its parent's space.
    Sprite* child = Sprite::createWithSpriteFrameName("red.png");
    child->setPosition(16, 40);  // above red's middle, in red's unscaled space
    red->addChild(child);

    // Faded: opacity reaches the picture.
    Sprite* faded = Sprite::createWithSpriteFrameName("red.png");
    faded->setScale(4);
    faded->setOpacity(128);
    faded->setPosition(100, 900);
    scene->addChild(faded);  // not in the batch: a lone sprite on the same texture

    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepFrame();

    const Color4B red4(255, 0, 0, 255), black(0, 0, 0, 255);
    EXPECT_TRUE(near(at(100, 100), red4));
    EXPECT_TRUE(near(at(100 + 70, 100), black));
    EXPECT_TRUE(near(at(100, 100 + 40), black));
    EXPECT_TRUE(near(at(400, 630), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(at(400, 570), Color4B(0, 0, 255, 255)));
    EXPECT_TRUE(near(at(484, 292), Color4B(128, 128, 0, 255)));
    EXPECT_TRUE(near(at(530, 292), black));
    EXPECT_TRUE(near(at(100, 100 + 4 * 32), red4)) << "the child sprite";
    EXPECT_TRUE(near(at(100, 900), Color4B(128, 0, 0, 255)));
}
