// A battle drawn offscreen: the stage 1 map fitted into the screen with the
// first wave's monsters walking its road.
#include "BattleSupport.h"

#include <memory>

#include "media/Image.h"
#include "render/sdl/SdlRenderer.h"
#include "ui/ScrollView.h"

using namespace campaign;

namespace {

struct Shot {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
};

Shot render(fennel2d::SdlRenderer* renderer) {
    fennel2d::Director::getInstance()->setRenderer(renderer);
    fennel2d::Director::getInstance()->stepFrame();
    Shot s;
    EXPECT_TRUE(renderer->readPixels(s.rgba, s.w, s.h));
    return s;
}

// Share of pixels in a window-pixel rectangle (y down) that differ between two shots.
double changed(const Shot& a, const Shot& b, int x0, int y0, int x1, int y1) {
    int diff = 0, total = 0;
    for (int y = std::max(0, y0); y < std::min(a.h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(a.w, x1); ++x) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(int(a.at(x, y)[c]) - int(b.at(x, y)[c]));
            diff += d > 30;
            ++total;
        }
    return total ? double(diff) / total : 0;
}

double lit(const Shot& s, int x0, int y0, int x1, int y1) {
    int n = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = s.at(x, y);
            n += p[0] + p[1] + p[2] > 30;
            ++total;
        }
    return total ? double(n) / total : 0;
}

}  // namespace

TEST_F(BattleTest, MonstersWalkTheRoadOfTheStageOneMap) {
    startBattle(1);
    ASSERT_TRUE(callWaveIfShown());
    seconds(11);
    std::vector<BaseMonster*> walking;
    for (const MonsterHandle& m : stage->monsterList)
        if (m->isOnMap()) walking.push_back(m.get());
    ASSERT_GE(walking.size(), 3u);

    std::unique_ptr<fennel2d::SdlRenderer> renderer = fennel2d::SdlRenderer::createOffscreen(640, 1136);
    ASSERT_NE(renderer, nullptr);
    const Shot with = render(renderer.get());
    for (BaseMonster* m : walking) m->setVisible(false);
    const Shot without = render(renderer.get());
    for (BaseMonster* m : walking) m->setVisible(true);
    fennel2d::Director::getInstance()->setRenderer(&m_renderer);
    ASSERT_EQ(with.w, 640);

    // The landscape battle fitted across the portrait screen, bands above and below.
    EXPECT_GT(lit(with, 0, 420, 640, 720), 0.97);
    EXPECT_LT(lit(with, 0, 0, 640, 360), 0.02);
    EXPECT_LT(lit(with, 0, 780, 640, 1136), 0.02);
    // Each walking monster is drawn where it stands, and stands on the road:
    // its feet are on the road's colour, not the sand around it.
    const fennel2d::Rect view = stage->scrollView->getViewWorldRect();
    int seen = 0;
    for (BaseMonster* m : walking) {
        const fennel2d::Vec2 p = m->getParent()->convertToWorldSpace(m->getPosition());
        // The first monster may still be on the map's right tenth, outside the view.
        if (!view.containsPoint(p + fennel2d::Vec2(0, 30)) || !view.containsPoint(p - fennel2d::Vec2(12, 0))) continue;
        ++seen;
        const int x = int(p.x), y = 1136 - int(p.y);
        EXPECT_GT(changed(with, without, x - 12, y - 30, x + 12, y), 0.2) << "monster at " << x << "," << y;
        const uint8_t* ground = without.at(x, y - 2);
        // The track is a darker, redder brown than the pale sand.
        EXPECT_LT(int(ground[2]), 130) << "at " << x << "," << y;
    }
    EXPECT_GE(seen, 2);
    if (const char* out = std::getenv("VEXO_CAMPAIGN_SHOT")) fennel2d::Image::savePng(out, with.rgba.data(), with.w, with.h);
}
