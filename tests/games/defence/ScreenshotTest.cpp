// The battle drawn offscreen: the map, the HUD, towers and monsters reach the picture.
#include "DefenceSupport.h"

#include <memory>

#include "media/Image.h"
#include "labels/FontRasterizer.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "render/sdl/SdlRenderer.h"
#include "support/ScreenShots.h"
#include "support/VexoProgram.h"

using namespace defence;
using fennel2d::Vec2;

namespace {

// Share of non-black pixels in a window-pixel rectangle.
double litShare(const std::vector<uint8_t>& rgba, int width, int x0, int y0, int x1, int y1) {
    int lit = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 4;
            lit += rgba[i] + rgba[i + 1] + rgba[i + 2] > 30;
            ++total;
        }
    return total ? double(lit) / total : 0;
}

// TrueType text is drawn only while a rasteriser is installed, as the program does.
struct WithTrueType {
    WithTrueType() { EXPECT_TRUE(fennel2d::installSdlFontRasterizer()); }
    ~WithTrueType() { fennel2d::setFontRasterizer(nullptr); }
};

// A node's own box in world units.
fennel2d::Rect worldBox(fennel2d::Node* node) {
    const fennel2d::Size s = node->getContentSize();
    const Vec2 a = node->convertToWorldSpace(Vec2::ZERO), b = node->convertToWorldSpace(Vec2(s.width, s.height));
    return fennel2d::Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

}  // namespace

TEST_F(DefenceTest, TheBattleIsDrawnFittedIntoTheScreen) {
    WithTrueType text;
    start();
    for (size_t i = 0; i < 3; ++i) {
        layer->DetectorVecTowebase(layer->getTowerBases().at(i)->getPosition());
        layer->OnBuildButton(int(i) * 3);
    }
    framesUntil([&] { return layer->getMonsters().size() >= 3; }, 600);
    frames(90);

    std::unique_ptr<fennel2d::SdlRenderer> renderer = fennel2d::SdlRenderer::createOffscreen(640, 1136);
    ASSERT_NE(renderer, nullptr);
    fennel2d::Director::getInstance()->setRenderer(renderer.get());
    fennel2d::Director::getInstance()->stepFrame();
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(renderer->readPixels(rgba, w, h));
    fennel2d::Director::getInstance()->setRenderer(&m_renderer);
    ASSERT_EQ(w, 640);
    // The 1280 by 720 battle at half size, centred: map inside, black bands above and below.
    EXPECT_GT(litShare(rgba, w, 0, 400, 640, 740), 0.95);
    EXPECT_LT(litShare(rgba, w, 0, 0, 640, 380), 0.01);
    EXPECT_LT(litShare(rgba, w, 0, 760, 640, 1136), 0.01);
    if (const char* out = std::getenv("VEXO_DEFENCE_SHOT")) fennel2d::Image::savePng(out, rgba.data(), w, h);
}

// The HUD's figures are drawn on their pictures: money 500 and core points 5 at the start.
TEST_F(DefenceTest, TheHudShowsMoneyAndCorePoints) {
    WithTrueType text;
    start();
    fennel2d::Label* money = layer->getMoneyLabel();
    fennel2d::Label* core = layer->getCoreLabel();
    EXPECT_EQ(money->getString(), "500");
    EXPECT_EQ(core->getString(), "5");
    screen_shots::Shots shots;
    ASSERT_TRUE(shots.ok());
    const screen_shots::Frame with = shots.draw("defence_hud.png");
    money->setVisible(false);
    core->setVisible(false);
    const screen_shots::Frame without = shots.draw();
    for (fennel2d::Label* label : {money, core}) {
        SCOPED_TRACE(label->getString());
        const fennel2d::Rect box = worldBox(label);
        EXPECT_GT(box.size.width, 4.0f);
        // the figure's strokes, on its picture
        EXPECT_GT(screen_shots::Shots::changed(with, without, box), 0.15);
        EXPECT_TRUE(worldBox(label->getParent()).containsPoint(Vec2(box.getMidX(), box.getMidY())));
    }
}

// The desktop program opens the battle in a landscape window of its own that the battle fills to
// every edge; a window size given is kept, and the battle fitted into it.
TEST_F(DefenceTest, TheDesktopProgramOpensTheBattleInALandscapeWindow) {
    struct Case {
        const char* window;
        int width, height;
        int top, bottom;  // the rows the battle covers
    };
    const Case cases[] = {
        {"", 682, 384, 0, 384},
        {"--window 1280x720", 1280, 720, 0, 720},
        {"--window 384x682", 384, 682, 233, 449},
    };
    const std::string shot = m_tmp + "/defence.png";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        const vexo_program::Result r = vexo_program::runVexo(
            std::string("--headless --start defence --frames 3 ") + c.window + " --data " +
            vexo_program::quote(m_tmp + "/data") + " --screenshot " + vexo_program::quote(shot));
        ASSERT_EQ(r.status, 0) << r.output;
        fennel2d::Image img;
        ASSERT_TRUE(img.initWithImageFile(shot)) << r.output;
        ASSERT_EQ(img.getWidth(), c.width);
        ASSERT_EQ(img.getHeight(), c.height);
        const std::vector<uint8_t>& rgba = img.getData();
        const int w = c.width, strip = 12;
        // the map along each edge of the battle: no black band
        EXPECT_GT(litShare(rgba, w, 0, c.top + 1, w, c.top + strip), 0.9) << "top";
        EXPECT_GT(litShare(rgba, w, 0, c.bottom - strip, w, c.bottom - 1), 0.9) << "bottom";
        EXPECT_GT(litShare(rgba, w, 1, c.top + 1, strip, c.bottom - 1), 0.9) << "left";
        EXPECT_GT(litShare(rgba, w, w - strip, c.top + 1, w - 1, c.bottom - 1), 0.9) << "right";
        if (c.top > 0) {
            EXPECT_LT(litShare(rgba, w, 0, 0, w, c.top - 2), 0.01) << "band above";
            EXPECT_LT(litShare(rgba, w, 0, c.bottom + 2, w, c.height), 0.01) << "band below";
        }
    }
}
