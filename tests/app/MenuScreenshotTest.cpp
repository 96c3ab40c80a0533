// The main menu drawn offscreen by the SDL renderer: every visible button must
// change the pixels where it stands.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "AppHarness.h"
#include "app/MenuScene.h"
#include "render/sdl/SdlRenderer.h"
#include "ui/Menu.h"

using namespace fennel2d;

namespace {

struct Frame {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
};

Frame drawFrame(SdlRenderer& renderer) {
    Director::getInstance()->stepFrame();
    Frame f;
    EXPECT_TRUE(renderer.readPixels(f.rgba, f.width, f.height));
    return f;
}

// Share of the pixels inside a design-unit rectangle that differ between two frames.
double changedShare(const Frame& a, const Frame& b, const Rect& design) {
    const float scale = float(a.width) / 640.0f;
    const int x0 = std::max(0, int(design.getMinX() * scale)), x1 = std::min(a.width, int(design.getMaxX() * scale));
    const int y0 = std::max(0, int((1136 - design.getMaxY()) * scale));
    const int y1 = std::min(a.height, int((1136 - design.getMinY()) * scale));
    int changed = 0, total = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const size_t i = (size_t(y) * size_t(a.width) + size_t(x)) * 4;
            int diff = 0;
            for (int c = 0; c < 3; ++c) diff += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
            changed += diff > 24;
            ++total;
        }
    }
    return total ? double(changed) / total : 0.0;
}

} // namespace

TEST_F(MenuHarness, MenuButtonsAreDrawn) {
    ASSERT_TRUE(toMenu());
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(320, 568);
    ASSERT_NE(renderer, nullptr);
    Director::getInstance()->setRenderer(renderer.get());
    MenuScene* menu = screen<MenuScene>();

    const Frame withButtons = drawFrame(*renderer);
    menu->getMenu()->setVisible(false);
    const Frame without = drawFrame(*renderer);
    menu->getMenu()->setVisible(true);
    Director::getInstance()->setRenderer(&m_renderer);

    ASSERT_EQ(withButtons.width, 320);
    for (int tag : {1001, 1002, 1005, 1003, 1004, 1007, 1006}) {
        Node* item = menu->getMenu()->getChildByTag(tag);
        ASSERT_NE(item, nullptr);
        const Rect box = item->getBoundingBox();
        ASSERT_GT(box.size.width, 10) << tag;
        ASSERT_GT(box.size.height, 10) << tag;
        EXPECT_GT(changedShare(withButtons, without, box), 0.2) << "button " << tag << " not drawn";
    }
    // Outside the buttons the background is the same in both frames.
    EXPECT_LT(changedShare(withButtons, without, Rect(0, 900, 640, 200)), 0.01);
}
