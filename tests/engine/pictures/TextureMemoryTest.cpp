// One copy of a picture: the SDL renderer keeps it once uploaded and the
// texture lets its own go when its file can give it back; a scene that ends
// takes with it the textures only it held.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "PictureTestSupport.h"
#include "base/Director.h"
#include "base/Log.h"
#include "nodes/Scene.h"
#include "render/Texture2D.h"
#include "render/sdl/SdlRenderer.h"
#include "sprites/Sprite.h"

using namespace fennel2d;
using picture_test::TempDir;

namespace {

class TextureMemoryTest : public picture_test::PictureTest {
protected:
    void TearDown() override {
        Director::destroyInstance();
        PictureTest::TearDown();
    }
    // Draws the whole texture through `out`, one output pixel a texel.
    static void drawOnce(SdlRenderer& out, Texture2D* texture) {
        const Size s = texture->getContentSize();
        out.setViewport(Rect(0, 0, s.width, s.height), s);
        out.beginFrame(Color4B::BLACK);
        QuadCommand q;
        q.texture = texture;
        q.textureRect = Rect(0, 0, s.width, s.height);
        q.size = s;
        out.drawQuad(q);
        out.endFrame();
    }
};

TEST_F(TextureMemoryTest, AnUploadedFilePictureIsHeldOnceAndReadAgainWhenAsked) {
    TempDir dir;
    std::filesystem::copy_file(picture_test::fixture("sheet.png"), dir.file("sheet.png"));
    Texture2D* file = TextureCache::getInstance()->addImage(dir.file("sheet.png"));
    ASSERT_NE(file, nullptr);
    const std::vector<uint8_t> before = file->getPixels();
    const int W = file->getPixelsWide(), H = file->getPixelsHigh();
    Texture2D* made = Texture2D::createWithPixels(W, H, before);
    ASSERT_NE(made, nullptr);

    auto first = SdlRenderer::createOffscreen(W, H);
    ASSERT_NE(first, nullptr);
    drawOnce(*first, file);
    drawOnce(*first, made);
    EXPECT_FALSE(file->hasPixelsInMemory()) << "the SDL texture is the copy";
    EXPECT_TRUE(made->hasPixelsInMemory()) << "no file to read it from again";
    std::vector<uint8_t> shown;
    int w = 0, h = 0;
    ASSERT_TRUE(first->readPixels(shown, w, h));

    // Another renderer takes it over: the pixels come back from the file.
    first.reset();
    auto second = SdlRenderer::createOffscreen(W, H);
    drawOnce(*second, file);
    std::vector<uint8_t> again;
    ASSERT_TRUE(second->readPixels(again, w, h));
    EXPECT_EQ(again, shown);
    EXPECT_EQ(file->getPixels(), before);

    // A file gone by then: logged, nothing read out of bounds, nothing drawn from it.
    file->markDirty();
    drawOnce(*second, file);
    EXPECT_FALSE(file->hasPixelsInMemory());
    std::filesystem::remove(dir.file("sheet.png"));
    LogCapture logs;
    EXPECT_TRUE(file->getPixels().empty());
    EXPECT_TRUE(logs.containsSubstring("cannot be read again"));
    file->markDirty();
    drawOnce(*second, file);
}

TEST_F(TextureMemoryTest, AnEndedSceneTakesTheTexturesOnlyItHeld) {
    TempDir dir;
    for (const char* name : {"a.png", "b.png", "c.png"})
        std::filesystem::copy_file(picture_test::fixture("sheet.png"), dir.file(name));
    TextureCache* cache = TextureCache::getInstance();
    Director* director = Director::getInstance();
    Scene* first = Scene::create();
    first->addChild(Sprite::create(dir.file("a.png")));
    first->addChild(Sprite::create(dir.file("b.png")));
    director->runWithScene(first);
    director->stepFrame();
    Scene* second = Scene::create();
    second->addChild(Sprite::create(dir.file("b.png")));  // wanted by the next scene too
    Texture2D* kept = cache->addImage(dir.file("c.png"));
    kept->retain();  // held by something outside the scenes
    director->replaceScene(second);
    director->stepFrame();
    EXPECT_EQ(cache->getTextureForKey(dir.file("a.png")), nullptr);
    EXPECT_NE(cache->getTextureForKey(dir.file("b.png")), nullptr);
    EXPECT_EQ(cache->getTextureForKey(dir.file("c.png")), kept);
    kept->release();
}

} // namespace
