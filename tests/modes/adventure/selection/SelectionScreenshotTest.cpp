// Both selection screens drawn offscreen by the SDL renderer: what each
// layer holds must change the pixels where it stands. With
// VEXO_SCREENSHOT_DIR set the frames are also saved there.
#include <cstdlib>
#include <memory>

#include "SelectionHarness.h"
#include "render/sdl/SdlRenderer.h"

using namespace fennel2d;

namespace {

struct Frame {
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
};

class Shots {
public:
    Shots() : m_renderer(SdlRenderer::createOffscreen(320, 568)) {
        if (m_renderer) Director::getInstance()->setRenderer(m_renderer.get());
    }
    ~Shots() { Director::getInstance()->setRenderer(nullptr); }
    bool ok() const { return m_renderer != nullptr; }
    Frame draw(const char* saveAs = nullptr) {
        Director::getInstance()->stepFrame();
        Frame f;
        EXPECT_TRUE(m_renderer->readPixels(f.rgba, f.width, f.height));
        const char* dir = std::getenv("VEXO_SCREENSHOT_DIR");
        if (dir && saveAs) m_renderer->savePng(std::string(dir) + "/" + saveAs);
        return f;
    }
    // Share of the pixels of a design-unit rectangle that differ between two frames.
    static double changed(const Frame& a, const Frame& b, const Rect& design) {
        const float scale = float(a.width) / 640.0f;
        const int x0 = std::max(0, int(design.getMinX() * scale)), x1 = std::min(a.width, int(design.getMaxX() * scale));
        const int y0 = std::max(0, int((1136 - design.getMaxY()) * scale));
        const int y1 = std::min(a.height, int((1136 - design.getMinY()) * scale));
        int diff = 0, total = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const size_t i = (size_t(y) * size_t(a.width) + size_t(x)) * 4;
                int d = 0;
                for (int c = 0; c < 3; ++c) d += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
                diff += d > 24;
                ++total;
            }
        }
        return total ? double(diff) / total : 0.0;
    }

private:
    std::unique_ptr<SdlRenderer> m_renderer;
};

Rect around(Node* node) {
    Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
    const Size s = node->getContentSize();
    return Rect(at.x - s.width / 2, at.y - s.height / 2, s.width, s.height);
}

} // namespace

class SelectionScreenshot : public SelectionHarness {
protected:
    void TearDown() override {
        Director::getInstance()->setRenderer(&m_renderer);
        SelectionHarness::TearDown();
    }
};

TEST_F(SelectionScreenshot, SeasonPagesAreDrawn) {
    storeStarTotal(60);
    AdventureWorldSelectScene* worlds = openWorlds();
    ASSERT_NE(worlds, nullptr);
    Shots shots;
    ASSERT_TRUE(shots.ok());

    const Frame first = shots.draw("adventure_seasons_1.png");
    worlds->getPagesLayer()->setVisible(false);
    const Frame noPages = shots.draw();
    worlds->getPagesLayer()->setVisible(true);
    worlds->getBackLayer()->setVisible(false);
    const Frame noBack = shots.draw();
    worlds->getBackLayer()->setVisible(true);

    EXPECT_GT(Shots::changed(first, noPages, around(worlds->getSeasonPictures()[0])), 0.5);
    EXPECT_GT(Shots::changed(first, noBack, around(worlds->getBackMenu()->getChildren().at(0))), 0.2);
    EXPECT_GT(Shots::changed(first, noBack, around(worlds->getCurrentDot())), 0.2);
    // The next page's picture does not reach into this one.
    EXPECT_LT(Shots::changed(first, noPages, Rect(600, 400, 40, 300)), 0.01);

    // The closed third season: its lock and hint stand over the picture.
    swipe(true);
    swipe(true);
    shots.draw();
    Director::getInstance()->runFrames(13);
    const Frame third = shots.draw("adventure_seasons_3.png");
    Node* hint = worlds->getPagesLayer()->getChildByTag(1003);
    ASSERT_NE(hint, nullptr);
    hint->setVisible(false);
    const Frame noHint = shots.draw();
    EXPECT_GT(Shots::changed(third, noHint, around(hint)), 0.2);
    EXPECT_GT(Shots::changed(third, first, around(worlds->getCurrentDot())), 0.2) << "the white dot moved";
}

TEST_F(SelectionScreenshot, LevelCellsAreDrawn) {
    UserDefault::getInstance()->setIntegerForKey("max_adventure_level_1", 8);
    storeStars({{1, 3}, {2, 1}, {3, 2}});
    AdventureLevelScene* grid = openGrid(1);
    ASSERT_NE(grid, nullptr);
    Shots shots;
    ASSERT_TRUE(shots.ok());

    const Frame full = shots.draw("adventure_levels.png");
    grid->getPagesLayer()->setVisible(false);
    const Frame noPages = shots.draw();
    grid->getPagesLayer()->setVisible(true);
    grid->getBackLayer()->setVisible(false);
    const Frame noBack = shots.draw();
    grid->getBackLayer()->setVisible(true);

    for (int level : {1, 2, 8}) {
        EXPECT_GT(Shots::changed(full, noPages, around(grid->getLevelBlocks()[size_t(level - 1)])), 0.3) << level;
    }
    // A closed cell (level 9) and the last one on the page.
    EXPECT_GT(Shots::changed(full, noPages, Rect(424 - 48, 666 - 48, 96, 96)), 0.3);
    EXPECT_GT(Shots::changed(full, noPages, Rect(528 - 48, 354 - 48, 96, 96)), 0.3);
    EXPECT_LT(Shots::changed(full, noPages, Rect(0, 860, 640, 40)), 0.01) << "nothing between the grid and the total";
    EXPECT_GT(Shots::changed(full, noBack, around(grid->getBackMenu()->getChildren().at(0))), 0.2);

    // Stars on a cell: hiding the overlay of the three-star level changes its cell.
    Node* stars = grid->getLevelBlocks()[0]->getChildren().at(0);
    stars->setVisible(false);
    const Frame noStars = shots.draw();
    EXPECT_GT(Shots::changed(full, noStars, around(grid->getLevelBlocks()[0])), 0.05);
}
