// Towers, the ring menu and the result screen drawn offscreen at the design
// size: what changes on screen when the menu opens, when towers fire, and what
// the result screen shows. With VEXO_SCREENSHOT_DIR set the frames are saved.
#include "TowerSupport.h"

#include <cstdlib>
#include <memory>

#include "games/campaign/HudGameView.h"
#include "games/campaign/ResultMenu.h"
#include "labels/FontRasterizer.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "render/sdl/SdlRenderer.h"

using namespace campaign;
using fennel2d::Vec2;

namespace {

// One drawn picture read back from the renderer: four bytes a pixel, rows of w pixels one after
// another, which is the layout changedAround() indexes.
struct Frame {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
};

// Swaps an offscreen renderer and a known font into the director's global state for one test and
// puts the old ones back on destruction, also when a test returns early through a skip or a failed
// ASSERT.
class Camera {
public:
    Camera() : m_previous(fennel2d::Director::getInstance()->getRenderer()),
               m_renderer(fennel2d::SdlRenderer::createOffscreen(640, 1136)) {
        // If no offscreen renderer could be made, the director keeps its own and ok() tells the
        // test to skip; shoot() must not be called then, as it uses m_renderer unchecked.
        if (m_renderer) fennel2d::Director::getInstance()->setRenderer(m_renderer.get());
        // Text needs the host's rasteriser, which the tests do not keep installed.
        m_hadFonts = fennel2d::getFontRasterizer() != nullptr;
        if (!m_hadFonts) fennel2d::installSdlFontRasterizer();
        m_defaultFont = fennel2d::getDefaultFontFile();
        fennel2d::setDefaultFontFile(VEXO_TTF_FONT);
    }
    ~Camera() {
        // The old renderer goes back in here because m_renderer is destroyed only after this body,
        // so the director is never left pointing at a dead one.
        fennel2d::Director::getInstance()->setRenderer(m_previous);
        if (!m_hadFonts) fennel2d::setFontRasterizer(nullptr);
        fennel2d::setDefaultFontFile(m_defaultFont);
    }
    bool ok() const { return m_renderer != nullptr; }
    // Taking a picture also steps the director by one frame, so each shot moves a running battle
    // on a little.
    Frame shoot(const char* saveAs) {
        fennel2d::Director::getInstance()->stepFrame();
        Frame f;
        EXPECT_TRUE(m_renderer->readPixels(f.rgba, f.w, f.h));
        if (const char* dir = std::getenv("VEXO_SCREENSHOT_DIR")) m_renderer->savePng(std::string(dir) + "/" + saveAs);
        return f;
    }

private:
    fennel2d::Renderer* m_previous;
    bool m_hadFonts = false;
    std::string m_defaultFont;
    std::unique_ptr<fennel2d::SdlRenderer> m_renderer;
};

// Share of the pixels within `radius` design units of a world point that differ.
double changedAround(const Frame& a, const Frame& b, const Vec2& world, float radius) {
    const float scale = float(a.w) / 640.0f;
    // World y grows upward and rows grow downward, hence the flip. With a frame 1280 wide the
    // scale is 2, so world (100, 1000) with radius 10 becomes column 200, row 272 and r 20.
    const int cx = int(world.x * scale), cy = int((1136 - world.y) * scale), r = int(radius * scale);
    int diff = 0, total = 0;
    // The area is a square of side 2r clipped to the picture. Both frames must have the same size,
    // since b is read with a's width and height.
    for (int y = std::max(0, cy - r); y < std::min(a.h, cy + r); ++y)
        for (int x = std::max(0, cx - r); x < std::min(a.w, cx + r); ++x) {
            const size_t i = (size_t(y) * size_t(a.w) + size_t(x)) * 4;
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
            // The red, green and blue differences are summed, alpha left out: 10 + 10 + 10 does
            // not count as changed, 11 + 10 + 10 does.
            diff += d > 30;
            ++total;
        }
    // A point wholly off the picture has no pixels and gives 0, which fails the EXPECT_GT checks.
    return total ? double(diff) / total : 0;
}

}  // namespace

TEST_F(TowerTest, TheRingMenuAndFiringTowersShowOnTheMap) {
    playSlotWithMaxLevel(4);
    Camera camera;
    if (!camera.ok()) GTEST_SKIP() << "no offscreen renderer";
    startBattle(1);
    // The five towers built below cost 100 + 100 + 70 + 100 + 70 = 440.
    player()->money = 1000;
    BuildBlock* p = place(2);
    build(place(0), ICON_CANNON);
    build(place(4), ICON_MAGIC);
    const Frame before = camera.shoot("campaign_towers_built.png");
    // The build menu open on an empty place, the arrow tower previewed.
    clickOn(p->blockPicture);
    UpdateMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // The first click on an icon only previews the tower; the second one, after the picture is
    // taken, builds it.
    clickIcon(menu->arrowIcon);
    const Frame open = camera.shoot("campaign_ring_menu.png");
    const Vec2 at = p->getParent()->convertToWorldSpace(p->getPosition());
    EXPECT_GT(changedAround(before, open, at, 40), 0.3) << "the menu and its preview cover the place";
    // The icons' places are read from the live menu, so this has to come before the click that
    // builds.
    for (TowerIcon* icon : {menu->arrowIcon, menu->cannonIcon, menu->magicIcon})
        EXPECT_GT(changedAround(before, open, centreOf(icon->iconPicture), 10), 0.5);
    clickIcon(menu->arrowIcon);
    ASSERT_NE(towerOn(p), nullptr);
    // The tower's own menu: upgrade and sell with the range rings.
    clickOn(towerOn(p)->towerBody);
    ASSERT_NE(openMenu(), nullptr);
    ASSERT_NE(openMenu()->upgradeIcon, nullptr);
    // A single click, so the menu stays open for the picture and for the sellIcon lookup after it.
    clickIcon(openMenu()->upgradeIcon);
    const Frame towerMenu = camera.shoot("campaign_tower_menu.png");
    EXPECT_GT(changedAround(open, towerMenu, centreOf(openMenu()->sellIcon->iconPicture), 10), 0.5);
    click(p->getParent()->convertToWorldSpace(p->getPosition() + Vec2(0, -250)));
    frames(1);

    build(place(3), ICON_CANNON);
    build(place(5), ICON_ARROW);
    game->waveFlag->stopTimer();
    // Bullets are children of their tower's build place and stay there while their hit picture
    // fades, so bursting ones count too.
    auto inAir = [&] {
        int n = 0;
        for (size_t i = 0; i < stage->buildPlaces().size(); ++i) n += int(bulletsOn(place(i)).size());
        return n;
    };
    // Several shots out at once: some flying, some bursting on their targets.
    framesUntil([&] { return inAir() >= 3; }, 40 * 60);
    frames(5);
    const Frame firing = camera.shoot("campaign_towers_firing.png");
    EXPECT_GE(inAir(), 2);
    EXPECT_GT(changedAround(open, firing, at, 40), 0.1);
}

TEST_F(TowerTest, TheResultScreenShowsItsPanelAndButtons) {
    Camera camera;
    if (!camera.ok()) GTEST_SKIP() << "no offscreen renderer";
    // An empty scene gives the picture that the result screen is compared with.
    fennel2d::Director::getInstance()->runWithScene(fennel2d::Scene::create());
    const Frame blank = camera.shoot("campaign_blank.png");
    player()->startSaveSlot(1);
    player()->stage = 1;
    player()->lives = 10;
    player()->money = 320;
    player()->income = 610;
    fennel2d::Director::getInstance()->runWithScene(ResultMenu::createScene());
    frames(1);
    auto* result = dynamic_cast<ResultMenu*>(UtilTool::getLayerByTag(RESULT_LAYER));
    ASSERT_NE(result, nullptr);
    const Frame shown = camera.shoot("campaign_result.png");
    for (fennel2d::Node* n : {static_cast<fennel2d::Node*>(result->resultTitle), static_cast<fennel2d::Node*>(result->restartItem),
                              static_cast<fennel2d::Node*>(result->quitItem)}) {
        ASSERT_NE(n, nullptr);
        EXPECT_GT(changedAround(blank, shown, n->getParent()->convertToWorldSpace(n->getPosition()), 15), 0.5);
    }
}

TEST_F(TowerTest, ThePauseMenuAndTheQuestionCoverTheBattle) {
    Camera camera;
    if (!camera.ok()) GTEST_SKIP() << "no offscreen renderer";
    startBattle(1);
    auto* hud = dynamic_cast<HudGameView*>(UtilTool::getLayerByTag(HUD_LAYER));
    ASSERT_NE(hud, nullptr);
    const Frame playing = camera.shoot("campaign_hud.png");
    hud->pause();
    const Frame paused = camera.shoot("campaign_paused.png");
    // The middle of a 1136 by 640 landscape area in the HUD's own coordinates; the conversion
    // turns it into the world point that changedAround() expects.
    const Vec2 middle = hud->convertToWorldSpace(Vec2(568, 320));
    EXPECT_GT(changedAround(playing, paused, middle, 40), 0.5);
    hud->exitAsk();
    const Frame asked = camera.shoot("campaign_question.png");
    EXPECT_GT(changedAround(paused, asked, hud->convertToWorldSpace(Vec2(568 - 120, 220)), 15), 0.5);
    // A second pause() call takes the first one back, even with the question opened in between.
    hud->pause();
    EXPECT_FALSE(fennel2d::Director::getInstance()->isPaused());
}
