// The battle drawn offscreen: the map, the HUD, towers and monsters reach the picture.
#include "DefenceSupport.h"

#include <memory>

#include "media/Image.h"
#include "render/sdl/SdlRenderer.h"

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

}  // namespace

TEST_F(DefenceTest, TheBattleIsDrawnFittedIntoTheScreen) {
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
