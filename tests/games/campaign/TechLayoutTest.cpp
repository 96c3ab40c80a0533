// The tech screen drawn as a player sees it at 1136 x 640: its words in each
// state of each choice stay clear of each other and inside their panels, and
// the still screen is one cached picture that follows every change.
#include "CampaignSupport.h"

#include <functional>
#include <memory>

#include "base/GLView.h"
#include "draw/CachedGroup.h"
#include "games/campaign/BaseUpIcon.h"
#include "games/campaign/UpLayer.h"
#include "labels/FontRasterizer.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "render/sdl/SdlRenderer.h"
#include "support/LabelLayout.h"
#include "support/ScreenShots.h"

using campaign::UpLayer;

namespace {

// A landscape window of the campaign's own size, drawn offscreen with the
// shipped font; everything is put back after.
class LandscapeCamera {
public:
    LandscapeCamera()
        : m_hadRasterizer(fennel2d::getFontRasterizer() != nullptr), m_font(fennel2d::getDefaultFontFile()),
          m_previous(fennel2d::Director::getInstance()->getRenderer()),
          m_renderer(fennel2d::SdlRenderer::createOffscreen(1136, 640)) {
        fennel2d::installSdlFontRasterizer();
        fennel2d::setDefaultFontFile(VEXO_TTF_FONT);
        fennel2d::GLView* view = fennel2d::GLView::createWithRect("Vexo", fennel2d::Rect(0, 0, 1136, 640));
        view->setDesignResolutionSize(1136, 640, fennel2d::ResolutionPolicy::SHOW_ALL);
        fennel2d::Director::getInstance()->setOpenGLView(view);
        if (!m_renderer) return;
        m_renderer->setDesignSize(fennel2d::Size(1136, 640));
        fennel2d::Director::getInstance()->setRenderer(m_renderer.get());
    }
    ~LandscapeCamera() {
        fennel2d::Director::getInstance()->setRenderer(m_previous);
        fennel2d::Director::getInstance()->setOpenGLView(nullptr);
        if (!m_hadRasterizer) fennel2d::setFontRasterizer(nullptr);
        fennel2d::setDefaultFontFile(m_font);
    }
    bool ok() const { return m_renderer != nullptr; }
    fennel2d::SdlRenderer* renderer() const { return m_renderer.get(); }
    void shoot(const std::string& name) {
        fennel2d::Director::getInstance()->stepFrame();
        if (const char* dir = std::getenv("VEXO_SCREENSHOT_DIR")) m_renderer->savePng(std::string(dir) + "/" + name);
    }

private:
    bool m_hadRasterizer;
    std::string m_font;
    fennel2d::Renderer* m_previous;
    std::unique_ptr<fennel2d::SdlRenderer> m_renderer;
};

enum class State { AFFORDABLE, NOT_AFFORDABLE, AT_MAX_LEVEL };
const char* const STATE_NAMES[] = {"affordable", "not affordable", "at max level"};

class TechLayoutTest : public CampaignTest {
protected:
    // The screen of a slot with `stars` stars, every kind's tech at `tech`.
    UpLayer* open(int stars, const char* tech) {
        player()->startSaveSlot(1);
        for (int stage = 1; stage <= 3; ++stage) player()->setScore(1, stage, std::clamp(stars - 5 * (stage - 1), 0, 5));
        for (campaign::Tower kind : {campaign::TOWER_ARROW, campaign::TOWER_MAGIC, campaign::TOWER_CANNON})
            player()->setTechLevel(kind, tech);
        fennel2d::Director* director = fennel2d::Director::getInstance();
        fennel2d::Scene* scene = UpLayer::createScene();
        if (running()) director->replaceScene(scene);
        else director->runWithScene(scene);
        framesUntil([&] { return running() == scene; }, 5);
        return running() == scene ? waitForLayer<UpLayer>(5) : nullptr;
    }
    // Choice c chosen in the state, the pointer left on its button (as after
    // a click), and the frames the screen takes to settle.
    UpLayer* showChoice(int c, State state) {
        UpLayer* layer = state == State::AFFORDABLE       ? open(15, "001")
                         : state == State::NOT_AFFORDABLE ? open(0, "001")
                                                          : open(15, "444");
        if (!layer) return nullptr;
        tap(layer->choiceButton(c));
        mouseMove(centreOf(layer->choiceButton(c)));
        frames(2);
        return layer;
    }
};

// A node's box on the screen with dx units taken off its left and right, dy
// off its top and bottom.
fennel2d::Rect inside(const fennel2d::Node* node, float dx, float dy) {
    const fennel2d::Rect r = label_layout::worldBox(node);
    return fennel2d::Rect(r.getMinX() + dx, r.getMinY() + dy, r.size.width - 2 * dx, r.size.height - 2 * dy);
}

} // namespace

// Each of the nine choices in each state, with its tip showing: no words run
// into other words; the description, price and notice stay on the
// parchment's paper clear of its rim, the introduction on its sign, a tip's
// words in its bubble, and no bubble covers the sign or the panel.
TEST_F(TechLayoutTest, EveryChoiceInEveryStateKeepsItsWordsApartAndInTheirPanels) {
    LandscapeCamera camera;
    ASSERT_TRUE(camera.ok());
    // The wooden rims of the parchment (6 units across, 7 up and down) and
    // of the sign (11 and 4), and a little room inside them.
    const float ROOM = 4;
    for (int c = 1; c <= 9; ++c) {
        for (State state : {State::AFFORDABLE, State::NOT_AFFORDABLE, State::AT_MAX_LEVEL}) {
            SCOPED_TRACE(testing::Message() << "choice " << c << ", " << STATE_NAMES[int(state)]);
            UpLayer* layer = showChoice(c, state);
            ASSERT_NE(layer, nullptr);
            camera.shoot("tech_" + std::to_string(c) + "_" + std::to_string(int(state)) + ".png");
            // The state is the one meant.
            const bool notice = layer->getNoticeLabel()->isVisible();
            EXPECT_EQ(notice, state == State::NOT_AFFORDABLE);
            EXPECT_EQ(layer->getCostLabel()->isVisible(), state != State::AT_MAX_LEVEL);
            auto* icon = layer->iconOfChoice(c);
            ASSERT_TRUE(icon->getTipLabel()->isVisible());

            const auto all = label_layout::collect(layer);
            EXPECT_TRUE(label_layout::tidyOnScreen(all));
            std::vector<label_layout::Placed> onPaper;
            for (const fennel2d::Label* l : {layer->getDescriptionLabel(), layer->getCostLabel(), layer->getNoticeLabel()})
                for (const auto& p : label_layout::under(all, l)) onPaper.push_back(p);
            EXPECT_EQ(onPaper.size(), notice ? 3u : state == State::AT_MAX_LEVEL ? 1u : 2u);
            EXPECT_TRUE(label_layout::allInside(onPaper, inside(layer->getPanel(), 6 + ROOM, 7 + ROOM), "the parchment"));
            EXPECT_TRUE(label_layout::allInside(label_layout::under(all, layer->getIntroLabel()),
                                                inside(layer->getHeader(), 11 + ROOM, 4 + ROOM), "the header sign"));
            EXPECT_TRUE(label_layout::allInside(label_layout::under(all, icon->getTipLabel()),
                                                label_layout::worldBox(icon->getTipPicture()), "the tip bubble"));
            const fennel2d::Rect bubble = label_layout::worldBox(icon->getTipPicture());
            EXPECT_FALSE(bubble.intersectsRect(label_layout::worldBox(layer->getHeader())))
                << "tip over the header sign: " << label_layout::describe(bubble);
            EXPECT_FALSE(bubble.intersectsRect(label_layout::worldBox(layer->getPanel())))
                << "tip over the panel: " << label_layout::describe(bubble);
        }
    }
}

namespace {

struct Drawn {
    std::vector<uint8_t> rgba;
    fennel2d::SdlRenderer::Stats stats;
};

Drawn drawFrame(LandscapeCamera& camera) {
    fennel2d::Director::getInstance()->stepFrame();
    Drawn d;
    d.rgba = screen_shots::pixels(*camera.renderer());
    d.stats = camera.renderer()->getStats();
    return d;
}

// The screen as it stands drawn node by node, as it was before it was cached:
// a group whose state changes on two frames in a row draws its children
// directly on the second. The caller checks that it did.
Drawn drawDirectly(LandscapeCamera& camera, UpLayer* layer) {
    layer->getContent()->invalidate();
    drawFrame(camera);
    layer->getContent()->invalidate();
    return drawFrame(camera);
}

} // namespace

// While nothing changes the screen is one cached picture, the same as drawing
// every node; a new choice, a purchase, new words and a tip show at once.
TEST_F(TechLayoutTest, TheStillScreenIsOnePictureThatLooksAsDrawnAndFollowsEveryChange) {
    LandscapeCamera camera;
    ASSERT_TRUE(camera.ok());
    UpLayer* layer = open(15, "001");
    ASSERT_NE(layer, nullptr);
    tap(layer->choiceButton(1));
    mouseMove(layer->convertToWorldSpace(fennel2d::Vec2(1100, 600)));  // no tip
    frames(2);

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"arrow force chosen", [] {}},
        {"magic speed chosen", [&] { tap(layer->choiceButton(5)); }},
        {"magic speed bought", [&] { tap(layer->getUpButton()); }},
        // Words alone: nothing moves, shows or hides.
        {"words changed", [&] { layer->getDescriptionLabel()->setString("other words"); }},
        {"tip shown", [&] { mouseMove(centreOf(layer->choiceButton(7))); }},
    };
    std::vector<uint8_t> before = drawFrame(camera).rgba;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const Drawn changed = drawFrame(camera);
        if (std::string(step.what) != "arrow force chosen") {
            EXPECT_EQ(changed.stats.layers, 1u) << "drawn again";
            EXPECT_GT(screen_shots::difference(before, changed.rgba).differing, 100u);
        }
        const Drawn still = drawFrame(camera);
        EXPECT_EQ(still.stats.layers, 0u);
        EXPECT_EQ(still.stats.copies, 1u) << "one picture while still";
        EXPECT_EQ(screen_shots::difference(changed.rgba, still.rgba).worst, 0);
        const Drawn direct = drawDirectly(camera, layer);
        EXPECT_EQ(direct.stats.layers, 0u);
        EXPECT_GT(direct.stats.copies, 20u) << "drawn node by node";
        // Translucent edges may round by a step or two, nothing more.
        const screen_shots::Difference d = screen_shots::difference(still.rgba, direct.rgba);
        EXPECT_LE(d.worst, 3);
        EXPECT_LT(d.differing, still.rgba.size() / 4 / 100);
        drawFrame(camera);
        before = drawFrame(camera).rgba;
    }
    EXPECT_EQ(layer->levelOfChoice(5), 1);
}
