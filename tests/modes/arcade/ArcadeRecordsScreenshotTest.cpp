// The records screen drawn offscreen by the SDL renderer: every row of the
// first page and every button must change the pixels where it stands.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "app/AppHarness.h"
#include "app/MenuScene.h"
#include "labels/Label.h"
#include "modes/arcade/ArcadeAchivementScene.h"
#include "render/sdl/SdlRenderer.h"
#include "services/GameConfig.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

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

TEST_F(MenuHarness, ArcadeRecordsRowsAndButtonsAreDrawn) {
    GameConfig::setArcadeAchivement("[{\"level\":48,\"score\":987654},{\"level\":7,\"score\":120}]");
    ASSERT_TRUE(toMenu());
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1003));
    framesUntil([&] { return screen<ArcadeAchivementScene>() != nullptr; }, 60);
    ArcadeAchivementScene* records = screen<ArcadeAchivementScene>();
    ASSERT_NE(records, nullptr);
    frames(32);

    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::createOffscreen(320, 568);
    ASSERT_NE(renderer, nullptr);
    Director::getInstance()->setRenderer(renderer.get());
    const Frame full = drawFrame(*renderer);
    records->getPagesLayer()->setVisible(false);
    const Frame noRows = drawFrame(*renderer);
    records->getPagesLayer()->setVisible(true);
    std::vector<Node*> menus;
    for (Layer* half : {records->getContentLayer(), records->getBackLayer()}) {
        for (Node* child : half->getChildren()) {
            if (dynamic_cast<Menu*>(child)) menus.push_back(child);
        }
    }
    ASSERT_EQ(menus.size(), 2u);
    for (Node* menu : menus) menu->setVisible(false);
    const Frame noButtons = drawFrame(*renderer);
    for (Node* menu : menus) menu->setVisible(true);
    Director::getInstance()->setRenderer(&m_renderer);
    ASSERT_EQ(full.width, 320);

    // Every shown rank, level and score of the first page, and the medals.
    int checked = 0;
    for (Node* child : records->getPagesLayer()->getChildren()) {
        if (!child->isVisible() || child->getPositionX() >= 640) continue;
        const Rect box = child->getBoundingBox();
        ASSERT_GT(box.size.width, 10);
        ASSERT_GT(box.size.height, 10);
        const Label* label = dynamic_cast<const Label*>(child);
        EXPECT_GT(changedShare(full, noRows, box), 0.1)
            << (label ? label->getString() : std::string("medal")) << " at y " << child->getPositionY();
        ++checked;
    }
    EXPECT_EQ(checked, 30);  // 7 rank numbers, 3 medals, 10 levels, 10 scores
    for (MenuItemSprite* item : {records->getBackItem(), records->getPlayItem(), records->getMusicItem()}) {
        const Rect box = item->getBoundingBox();
        EXPECT_GT(changedShare(full, noButtons, box), 0.2) << "button at x " << item->getPositionX();
    }
    // Below the list and between the buttons, hiding either changes nothing.
    EXPECT_LT(changedShare(full, noRows, Rect(0, 0, 640, 130)), 0.01);
    EXPECT_LT(changedShare(full, noButtons, Rect(0, 300, 640, 400)), 0.01);
}
