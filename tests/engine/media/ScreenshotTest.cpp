// Renders a small scene offscreen through the SDL software renderer and
// checks pixels where each kind of node must have drawn.
#include <SDL.h>

#include <memory>

#include "MediaTestEnv.h"
#include "draw/DrawNode.h"
#include "draw/ProgressTimer.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "nodes/Scene.h"
#include "render/sdl/SdlRenderer.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteBatchNode.h"

using namespace fennel2d;

namespace {

// Owns an offscreen SDL renderer and lends it to the Director as a plain pointer, so the Director
// must be pointed elsewhere before out is destroyed. A test runs its frames, calls capture() and
// then samples through at(); until capture() has filled w and h, at() finds every point out of
// range.
class ScreenshotTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_EQ(SDL_Init(0), 0);
        out = SdlRenderer::createOffscreen(640, 1136);
        ASSERT_NE(out, nullptr);
        out->setDesignSize(Size(640, 1136));
        Director::getInstance()->setRenderer(out.get());
        ASSERT_TRUE(installSdlFontRasterizer());
    }
    void TearDown() override {
        // The Director gets the fixture's own renderer back first, because it would otherwise keep
        // a pointer to the one that out.reset() destroys.
        Director::getInstance()->setRenderer(&renderer);
        MediaTest::TearDown();  // textures die before their renderer
        out.reset();
    }
    // Pixel at design point (x, y): the output is the design area 1:1, y flipped.
    Color4B at(float x, float y) const {
        // Rows are stored from the top: y 1120 becomes row 16, while y 0 becomes row 1136, one
        // past the last, and so reads as transparent black.
        int px = int(x), py = int(1136 - y);
        if (px < 0 || py < 0 || px >= w || py >= h) return Color4B(0, 0, 0, 0);
        const uint8_t* p = &frame[(size_t(py) * size_t(w) + size_t(px)) * 4];
        return Color4B(p[0], p[1], p[2], p[3]);
    }
    void capture() { ASSERT_TRUE(out->readPixels(frame, w, h)); }
    static bool near(const Color4B& c, int r, int g, int b, int tol = 40) {
        return std::abs(c.r - r) <= tol && std::abs(c.g - g) <= tol && std::abs(c.b - b) <= tol;
    }
    std::unique_ptr<SdlRenderer> out;
    std::vector<uint8_t> frame;
    int w = 0, h = 0;
};

// As a macro it reports a failure at the line of the check itself. The argument p is pasted in
// several times, so it should have no side effects.
#define EXPECT_COLOUR(p, R, G, B)                                                                    \
    do {                                                                                             \
        Color4B c_ = at(p.x, p.y);                                                                   \
        EXPECT_TRUE(near(c_, R, G, B)) << "at " << p.x << "," << p.y << ": " << int(c_.r) << ","     \
                                       << int(c_.g) << "," << int(c_.b);                             \
    } while (0)

TEST_F(ScreenshotTest, EveryKindOfNodeDrawsWhereItShould) {
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("shot_sheet.plist")));
    Scene* scene = Scene::create();

    Sprite* bg = Sprite::create(fixture("shot_bg.png"));  // 64x64, blue-grey
    ASSERT_NE(bg, nullptr);
    // 64 * 10 = 640 and 64 * 17.75 = 1136, so the picture fills the output and shows wherever
    // nothing else is drawn.
    bg->setScale(10, 17.75f);
    bg->setPosition(320, 568);
    scene->addChild(bg, 0);

    SpriteBatchNode* batch = SpriteBatchNode::create(fixture("shot_sheet.png"));
    ASSERT_NE(batch, nullptr);
    Sprite* orange = Sprite::createWithSpriteFrameName("orange.png");
    Sprite* purple = Sprite::createWithSpriteFrameName("purple.png");  // stored rotated
    ASSERT_TRUE(orange && purple);
    orange->setScale(4);
    orange->setPosition(100, 1000);
    purple->setScale(4);
    purple->setPosition(300, 1000);
    batch->addChild(orange);
    batch->addChild(purple);
    scene->addChild(batch, 1);

    Label* digits = Label::createWithBMFont(fixture("font.fnt"), "0123");
    ASSERT_NE(digits, nullptr);
    digits->setScale(3);
    digits->setPosition(320, 800);
    scene->addChild(digits, 2);

    Label* ttf = Label::createWithTTF("Vexo", VEXO_TTF_FONT, 80);
    ASSERT_NE(ttf, nullptr);
    ttf->setTextColor(Color4B(255, 255, 0, 255));
    ttf->setPosition(320, 650);
    scene->addChild(ttf, 2);

    DrawNode* curve = DrawNode::create();
    curve->setLineWidth(16);
    // At t = 0.5 the curve is at y = 0.25 * 300 + 0.5 * 500 + 0.25 * 300 = 400, not at the control
    // point's 500; a width of 16 covers about 392 to 408 there.
    curve->drawQuadBezier(Vec2(100, 300), Vec2(320, 500), Vec2(540, 300), 16, Color4F::RED);
    scene->addChild(curve, 2);

    Sprite* barPicture = Sprite::create(fixture("bar.png"));  // 40x8 green
    ProgressTimer* bar = ProgressTimer::create(barPicture);
    ASSERT_NE(bar, nullptr);
    bar->setType(ProgressTimer::Type::BAR);
    // Midpoint x 0 fixes the left edge and the change rate (1, 0) lets only the width follow the
    // percentage. Scaled to 400x40, the full bar would span x 120 to 520, so half of it ends at
    // 320.
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(50);
    bar->setScale(10, 5);
    bar->setPosition(320, 150);
    scene->addChild(bar, 2);

    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->runFrames(2);
    capture();
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 1136);

    const int BG[3] = {40, 60, 90};
    EXPECT_COLOUR(Vec2(20, 20), BG[0], BG[1], BG[2]);
    EXPECT_COLOUR(Vec2(620, 1120), BG[0], BG[1], BG[2]);
    // Sheet sprites in the batch (the purple one turned back upright: 96 wide, 64 high).
    EXPECT_COLOUR(Vec2(100, 1000), 255, 128, 0);
    EXPECT_COLOUR(Vec2(300, 1000), 200, 0, 200);
    // The upright sprite reaches 48 to each side and 32 up and down. Left lying as stored it would
    // be 64 wide and 96 high: this point would miss it and the next, 40 above the centre, would
    // hit it.
    EXPECT_COLOUR(Vec2(300 + 44, 1000 + 28), 200, 0, 200);
    EXPECT_COLOUR(Vec2(300, 1000 + 40), BG[0], BG[1], BG[2]);
    // Bitmap glyph blocks: '0' covers x 263..287, y 782..818; a gap follows.
    EXPECT_COLOUR(Vec2(275, 800), 255, 255, 255);
    EXPECT_COLOUR(Vec2(290, 800), BG[0], BG[1], BG[2]);
    EXPECT_COLOUR(Vec2(305, 800), 255, 255, 255);
    // TrueType text: plenty of yellow pixels around its centre, none far away.
    int yellow = 0;
    // Counts over a 240x80 box instead of sampling points, since where a stroke falls depends on
    // the font; 800 is about 4 percent of its 19200 pixels.
    for (int y = 610; y < 690; ++y)
        for (int x = 200; x < 440; ++x) yellow += near(at(float(x), float(y)), 255, 255, 0, 50);
    EXPECT_GT(yellow, 800);
    // The thick Bezier: its peak (320, 400) and 6 units above it, but not 20 above.
    EXPECT_COLOUR(Vec2(320, 400), 255, 0, 0);
    EXPECT_COLOUR(Vec2(320, 406), 255, 0, 0);
    EXPECT_COLOUR(Vec2(320, 394), 255, 0, 0);
    EXPECT_COLOUR(Vec2(320, 420), BG[0], BG[1], BG[2]);
    EXPECT_COLOUR(Vec2(100, 300), 255, 0, 0);
    // Half-full bar: green from x 120 to 320 only.
    EXPECT_COLOUR(Vec2(140, 150), 0, 255, 0);
    EXPECT_COLOUR(Vec2(310, 150), 0, 255, 0);
    EXPECT_COLOUR(Vec2(340, 150), BG[0], BG[1], BG[2]);
    EXPECT_COLOUR(Vec2(500, 150), BG[0], BG[1], BG[2]);

    if (const char* dir = std::getenv("VEXO_SCREENSHOT_DIR")) out->savePng(std::string(dir) + "/media_scene.png");
}

} // namespace
