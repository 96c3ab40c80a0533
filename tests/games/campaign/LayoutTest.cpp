// What a player reads on each campaign screen: every visible label stands
// clear of every other and inside the card, frame, bubble or paper it is
// written on, and inside the campaign's area; the pictures around the words
// leave them readable. With VEXO_SCREENSHOT_DIR set each screen is saved.
#include "TowerSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "games/campaign/CampaignArea.h"
#include "games/campaign/HudGameView.h"
#include "games/campaign/MainMap.h"
#include "games/campaign/ResultMenu.h"
#include "games/campaign/SlotMenu.h"
#include "games/campaign/StageFlag.h"
#include "games/campaign/StartGame.h"
#include "labels/FontRasterizer.h"
#include "media/Image.h"
#include "labels/sdl/SdlFontRasterizer.h"
#include "render/sdl/SdlRenderer.h"
#include "support/LabelLayout.h"
#include "support/ScreenShots.h"

using namespace campaign;
using fennel2d::Node;
using fennel2d::Rect;
using fennel2d::Vec2;
using label_layout::Placed;

namespace {

// Text drawn with the shipped font, into an offscreen frame large enough to
// read; the Director's renderer and fonts are put back after.
class Drawn {
public:
    // The members are set in the order they are declared, so the old renderer, rasterizer and font
    // are noted before the body below replaces any of them. The frame of 1280 by 2272 is the 640
    // by 1136 design at twice its size.
    Drawn()
        : m_previous(fennel2d::Director::getInstance()->getRenderer()),
          m_hadRasterizer(fennel2d::getFontRasterizer() != nullptr),
          m_font(fennel2d::getDefaultFontFile()),
          m_renderer(fennel2d::SdlRenderer::createOffscreen(1280, 2272)) {
        EXPECT_TRUE(fennel2d::installSdlFontRasterizer());
        fennel2d::setDefaultFontFile(VEXO_TTF_FONT);
        // The Director is handed a bare pointer and this object stays the owner. When no renderer
        // could be made the old one stays in place, and the test stops at its ok() check.
        if (m_renderer) fennel2d::Director::getInstance()->setRenderer(m_renderer.get());
    }
    // The body runs before the members are destroyed, so the Director has its old renderer back by
    // the time m_renderer is deleted.
    ~Drawn() {
        fennel2d::Director::getInstance()->setRenderer(m_previous);
        if (!m_hadRasterizer) fennel2d::setFontRasterizer(nullptr);
        fennel2d::setDefaultFontFile(m_font);
    }
    // Has to be checked before draw(), which uses the renderer without looking.
    bool ok() const { return m_renderer != nullptr; }
    // One more frame, drawn.
    screen_shots::Frame draw(const char* saveAs) {
        fennel2d::Director::getInstance()->stepFrame();
        screen_shots::Frame f;
        EXPECT_TRUE(m_renderer->readPixels(f.rgba, f.width, f.height));
        // Saved cut to the campaign's area, the band across the middle.
        if (const char* dir = std::getenv("VEXO_SCREENSHOT_DIR")) {
            // The area is 1136 wide and 640 high, so a frame 1280 wide gives 1280 * 640 / 1136 =
            // 721 rows, and the band starts at row (2272 - 721) / 2 = 775.
            const int rows = f.width * 640 / 1136, top = (f.height - rows) / 2;
            // A pixel takes four bytes, so skipping 775 rows of 1280 pixels moves the start by 775
            // * 1280 * 4 bytes.
            fennel2d::Image::savePng(std::string(dir) + "/" + saveAs, f.rgba.data() + size_t(top) * size_t(f.width) * 4,
                                     f.width, rows);
        }
        // The frame goes back uncut, saved or not, since medianColour() counts its rows from the
        // top of the whole design.
        return f;
    }

private:
    fennel2d::Renderer* m_previous;
    bool m_hadRasterizer;
    std::string m_font;
    std::unique_ptr<fennel2d::SdlRenderer> m_renderer;
};

// A part of a screen whose labels are written on one picture.
struct Panel {
    const Node* holder;  // the labels under this node
    Rect box;            // lie inside this (world units)
    std::string name;
};

// The area the campaign draws in, as the running scene's fitted root holds it.
Rect areaOf(Node* layer) {
    // The walk starts at the layer itself and ends at the nearest node with exactly the area's
    // size. Its world box then carries whatever scale and offset the fitting gave it.
    for (Node* n = layer; n; n = n->getParent())
        if (n->getContentSize().width == areaSize().width && n->getContentSize().height == areaSize().height)
            return label_layout::worldBox(n);
    // No node up to the root has that size, so the visible area has to do.
    return label_layout::visibleArea();
}

// Labels are gathered from the whole `scene`, while `layer` only serves to find the campaign's
// area. The checks are EXPECTs, so one call reports everything wrong with a screen and the trace
// names the screen.
void expectTidy(Node* scene, Node* layer, const std::vector<Panel>& panels, const char* screen) {
    SCOPED_TRACE(screen);
    // One list for the whole scene lets labels of different layers and panels be held against each
    // other.
    const std::vector<Placed> labels = label_layout::collect(scene);
    // With no labels the two checks below would have nothing to fail on.
    EXPECT_FALSE(labels.empty());
    EXPECT_TRUE(label_layout::noOverlaps(labels));
    EXPECT_TRUE(label_layout::allInside(labels, areaOf(layer), "the campaign area"));
    for (const Panel& p : panels) {
        const auto on = label_layout::under(labels, p.holder);
        // The same guard for each panel: a holder that lost its labels must not pass as tidy.
        EXPECT_FALSE(on.empty()) << p.name;
        EXPECT_TRUE(label_layout::allInside(on, p.box, p.name));
    }
}

// The box of a picture's part in world units: `part` in the picture's own
// pixels, y down, as the asset draws it.
Rect pictureRect(const Node* sprite, const Rect& part) {
    // The asset counts y from the top and the node from the bottom, so the part's lower edge
    // becomes its start. In a picture 100 high, a part from y 6 to 82 starts at 100 - 82 = 18 and
    // reaches up to 94.
    const float h = sprite->getContentSize().height;
    return sprite->getNodeToWorldTransform().apply(Rect(part.getMinX(), h - part.getMaxY(), part.size.width, part.size.height));
}

// The overlap runs from the larger of the two lower edges to the smaller of the two upper ones.
// Boxes that miss each other, or merely touch along an edge, give a default Rect.
Rect shared(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    return x1 > x0 && y1 > y0 ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect();
}

// The median colour of a design-unit rectangle of a frame.
fennel2d::Color3B medianColour(const screen_shots::Frame& f, const Rect& design) {
    // Pixels per design unit, 1280 / 640 = 2 for the frames drawn here. Callers pass world boxes
    // as they are, so world units have to match the design's.
    const float scale = float(f.width) / 640.0f;
    std::vector<int> channel[3];
    // Rows count down while design y counts up: a box from y 500 to 540 covers rows (1136 - 540) *
    // 2 = 1192 up to 1272. Both ends are clamped, so a box partly off the frame reads only pixels
    // that exist.
    for (int y = std::max(0, int((1136 - design.getMaxY()) * scale)); y < std::min(f.height, int((1136 - design.getMinY()) * scale)); ++y)
        for (int x = std::max(0, int(design.getMinX() * scale)); x < std::min(f.width, int(design.getMaxX() * scale)); ++x)
            for (int c = 0; c < 3; ++c) channel[c].push_back(f.rgba[(size_t(y) * size_t(f.width) + size_t(x)) * 4 + size_t(c)]);
    // A rectangle without a single pixel in the frame comes back as black.
    uint8_t m[3] = {0, 0, 0};
    for (int c = 0; c < 3; ++c) {
        if (channel[c].empty()) continue;
        // Only the middle value has to land in its place, so a full sort is not needed. Each
        // channel gets its own median, so the mixed colour may be one that no pixel has.
        std::nth_element(channel[c].begin(), channel[c].begin() + long(channel[c].size() / 2), channel[c].end());
        m[c] = uint8_t(channel[c][channel[c].size() / 2]);
    }
    return {m[0], m[1], m[2]};
}

// The weights add up to 1, so the result runs from 0 for black to 255 for white.
float luminance(const fennel2d::Color3B& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace

class LayoutTest : public TowerTest {
protected:
    // The battle test ends with the pause still on, so the Director is resumed before the base
    // class cleans up.
    void TearDown() override {
        fennel2d::Director::getInstance()->resume();
        TowerTest::TearDown();
    }
    StartGame* openSlotPanel() {
        fennel2d::Director::getInstance()->runWithScene(StartGame::createScene());
        auto* title = waitForLayer<StartGame>(5);
        // ASSERT_NE needs a function returning void, so the failure is recorded here and null
        // handed back; the caller asserts on it.
        EXPECT_NE(title, nullptr);
        if (!title) return nullptr;
        seconds(0.6f);
        tap(title->getStartNormal());
        seconds(0.6f);
        return title;
    }
    // The slot number, 1 to 3, is also the child's tag under the title layer.
    static SlotMenu* entry(StartGame* title, int slot) { return static_cast<SlotMenu*>(title->getChildByTag(slot)); }
    // Each card's labels are looked for under the whole entry, but they must fit a part of its
    // button's picture: from 18 to 252 across and 18 to 192 down, in that picture's pixels.
    std::vector<Panel> slotCards(StartGame* title) {
        std::vector<Panel> cards;
        for (int slot = 1; slot <= 3; ++slot)
            cards.push_back({entry(title, slot), pictureRect(entry(title, slot)->getSlotButton(), Rect(18, 18, 234, 174)),
                             "the inner rim of slot " + std::to_string(slot) + "'s card"});
        return cards;
    }
};

TEST_F(LayoutTest, TheSlotPanelAndTheDeleteQuestionFitTheirCards) {
    Drawn drawn;
    ASSERT_TRUE(drawn.ok());
    // Slot 1 gets results, slot 2 is started without any and slot 3 is left alone, so the cards
    // have different things to show. This comes before the title scene is made.
    startSlot(1, 2, {5, 2});
    startSlot(2, 0, {});
    StartGame* title = openSlotPanel();
    ASSERT_NE(title, nullptr);
    drawn.draw("layout_slots.png");
    expectTidy(running(), title, slotCards(title), "slot panel");

    // Both questions are open at once, so they are also checked against each other and against the
    // untouched third card.
    for (int slot : {1, 2}) tap(entry(title, slot)->getDeleteButton());
    ASSERT_EQ(entry(title, 1)->getTitleLabel()->getString(), "Delete SaveSlot ?");
    const screen_shots::Frame asking = drawn.draw("layout_slots_delete.png");
    expectTidy(running(), title, slotCards(title), "delete question");

    // The start sign has tucked itself away: the open panel shows nothing of it.
    for (Node* sign : {static_cast<Node*>(title->getStartNormal()), static_cast<Node*>(title->getStartPressed())})
        sign->setVisible(false);
    const screen_shots::Frame without = drawn.draw("layout_slots_no_sign.png");
    // Only the sign's own rectangle is compared. Were the sign still showing there, hiding it
    // would change far more than this small share.
    EXPECT_LT(screen_shots::Shots::changed(asking, without, screen_shots::onScreen(title->getStartNormal())), 0.01);
}

TEST_F(LayoutTest, TheStageMapOpensWithEveryOpenFlagAndItsStarsOnScreen) {
    Drawn drawn;
    ASSERT_TRUE(drawn.ok());
    struct Case {
        int cleared;
        std::vector<int> stars;
        const char* shot;
    };
    // All cases write to the same save slot. The number of cleared stages never falls and every
    // cleared stage gets its stars anew, so no case reads stars left by the one before.
    const Case cases[] = {
        {1, {4}, "layout_map_stage1.png"},
        {1, {2}, "layout_map_stage1_two.png"},
        {2, {5, 3}, "layout_map_stage2.png"},
        {3, {5, 5, 5}, "layout_map_all.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        player()->startSaveSlot(1);
        player()->setStage(1, c.cleared);
        // The list starts at stage 1: {5, 3} gives stage 1 five stars and stage 2 three.
        for (size_t i = 0; i < c.stars.size(); ++i) player()->setScore(1, int(i) + 1, c.stars[i]);
        fennel2d::Director::getInstance()->replaceScene(MainMap::createScene());
        // From the second case on the old scene holds a MainMap too, so the change of scene gets a
        // frame before the layer is looked up.
        frames(1);
        auto* map = waitForLayer<MainMap>(5);
        ASSERT_NE(map, nullptr);
        drawn.draw(c.shot);
        const Rect area = areaOf(map);
        // The star label's parent is both the holder of the labels and the box they must stay in.
        Node* counter = map->getStarLabel()->getParent();
        expectTidy(running(), map, {{counter, label_layout::worldBox(counter), "the star count panel"}}, c.shot);
        for (int stage = 1; stage <= 3; ++stage) {
            StageFlag* flag = map->getFlag(stage);
            // A flag that is not shown has no place on the screen to check.
            if (!shown(flag)) continue;
            // The button and each star are measured one by one, so a star sticking out past its
            // flag is caught as well.
            std::vector<Node*> parts{flag->getFlagButton()};
            for (fennel2d::Sprite* star : flag->getStars()) parts.push_back(star);
            for (Node* part : parts) {
                const Rect box = label_layout::worldBox(part);
                EXPECT_GE(box.getMinX(), area.getMinX()) << "flag " << stage << " " << label_layout::describe(box);
                EXPECT_LE(box.getMaxX(), area.getMaxX()) << "flag " << stage << " " << label_layout::describe(box);
                EXPECT_GE(box.getMinY(), area.getMinY()) << "flag " << stage << " " << label_layout::describe(box);
                EXPECT_LE(box.getMaxY(), area.getMaxY()) << "flag " << stage << " " << label_layout::describe(box);
            }
        }
    }
}

TEST_F(LayoutTest, TheBattleHudTheWaveBubbleThePauseAndTheQuestion) {
    Drawn drawn;
    ASSERT_TRUE(drawn.ok());
    startBattle(1);
    HudGameView* hud = dynamic_cast<HudGameView*>(UtilTool::getLayerByTag(HUD_LAYER));
    ASSERT_NE(hud, nullptr);
    WaveFlag* flag = game->waveFlag;
    Node* frame = hud->livesLabel->getParent();
    // Called anew for every screen, so the box is the one the frame has at that moment.
    auto valueFrame = [&]() -> Panel {
        for (Node* c : frame->getChildren())
            if (pictureOf(c) == "ValueFrame.png") return {frame, label_layout::worldBox(c), "the value frame"};
        // An empty box makes the inside check fail under this name, so a missing picture cannot
        // slip through.
        return {frame, Rect(), "the value frame (missing)"};
    };

    // The first tip, then the countdown's tip once the flag is back.
    mouseMove(centreOf(flag->flagItem));
    ASSERT_TRUE(flag->tipLabel->isVisible());
    drawn.draw("layout_battle_first_tip.png");
    expectTidy(running(), hud, {valueFrame()}, "first tip");
    ASSERT_TRUE(callWaveIfShown());
    // Long enough for the flag to come back after the first wave, which the next line confirms.
    seconds(21.2f);
    ASSERT_TRUE(flag->isVisible());
    // With its actions stopped and its scale fixed, the flag and its bubble are measured at one
    // known size and not at some point of an animation.
    flag->stopAllActions();
    flag->setScale(0.8f);
    mouseMove(centreOf(flag->flagItem));
    ASSERT_EQ(flag->tipLabel->getString(), "   Next wave is coming !");
    ASSERT_TRUE(flag->tipLabel->isVisible());
    const screen_shots::Frame tip = drawn.draw("layout_battle_wave_tip.png");
    // The bubble's body, as the picture draws it, holds the words.
    const Rect body = pictureRect(flag->tipPicture, Rect(6, 6, 474, 76));
    // The label is its own holder here: under() counts the node itself along with what lies below
    // it.
    expectTidy(running(), hud, {valueFrame(), {flag->tipLabel, body, "the wave bubble"}}, "wave tip");
    // Readable: the letters stand out from the bubble behind them.
    const auto words = label_layout::under(label_layout::collect(flag), flag->tipLabel);
    // words[0] is read below, so anything but one label ends the test here.
    ASSERT_EQ(words.size(), 1u);
    // Readable: the letters' colour stands well apart from the bubble's, taken
    // as the colour most of the bubble shows behind the words.
    const float ground = luminance(medianColour(tip, shared(words[0].box, body)));
    // The colour the label was given, not one sampled from the frame, where smoothed edges would
    // blend it with the bubble.
    const fennel2d::Color4B ink = flag->tipLabel->getTextColor();
    // The distance counts both ways, light on dark or dark on light. White letters at 255 pass on
    // a ground of 150 and fail on one of 160.
    EXPECT_GT(std::abs(luminance({ink.r, ink.g, ink.b}) - ground), 100.f)
        << "words " << int(ink.r) << "," << int(ink.g) << "," << int(ink.b) << " on a ground of luminance " << ground;

    hud->pause();
    drawn.draw("layout_battle_pause.png");
    expectTidy(running(), hud, {valueFrame()}, "pause");
    // Asked while the pause is still on, so the question is checked together with whatever the
    // pause left on the screen.
    hud->exitAsk();
    Node* ask = hud->getChildByTag(HudGameView::TAG_ASK_LAYER);
    ASSERT_NE(ask, nullptr);
    Node* askFrame = nullptr;
    for (Node* c : ask->getChildren())
        if (pictureOf(c) == "AskFrame.png") askFrame = c;
    ASSERT_NE(askFrame, nullptr);
    drawn.draw("layout_battle_question.png");
    expectTidy(running(), hud, {valueFrame(), {ask, label_layout::worldBox(askFrame), "the question frame"}}, "question");
}

TEST_F(LayoutTest, BothResultScreens) {
    Drawn drawn;
    ASSERT_TRUE(drawn.ok());
    player()->startSaveSlot(1);
    struct Case {
        int lives, money, income;
        const char* shot;
    };
    // Stage 1: 2, 4 and 5 stars, then a loss.
    const Case cases[] = {
        {3, 10, 150, "layout_result_two.png"},
        {9, 200, 400, "layout_result_four.png"},
        {10, 200, 400, "layout_result_five.png"},
        {0, 0, 150, "layout_result_loss.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        // The outcome reaches the result screen through these player fields, so they are set
        // before the scene is made. No lives left means a loss.
        player()->stage = 1;
        player()->lives = c.lives;
        player()->money = c.money;
        player()->income = c.income;
        fennel2d::Director::getInstance()->replaceScene(ResultMenu::createScene());
        frames(2);
        auto* result = dynamic_cast<ResultMenu*>(UtilTool::layerOf(running(), RESULT_LAYER));
        ASSERT_NE(result, nullptr);
        drawn.draw(c.shot);
        const auto labels = label_layout::collect(running());
        EXPECT_TRUE(label_layout::noOverlaps(labels));
        EXPECT_TRUE(label_layout::allInside(labels, areaOf(result), "the campaign area"));
        if (c.lives == 0) {
            // A loss is told without any label. The message, and with it front(), is evaluated
            // only when the check fails, so it never runs on an empty list.
            EXPECT_TRUE(labels.empty()) << label_layout::describe(labels.front());
            continue;
        }
        Node* paper = nullptr;
        for (Node* n : result->getChildren())
            if (pictureOf(n) == "paper.png") paper = n;
        ASSERT_NE(paper, nullptr);
        EXPECT_TRUE(label_layout::allInside(labels, label_layout::worldBox(paper), "the paper"));
    }
}

// Separate gold shapes over a result title's ribbon (its top 40 %): the stars
// drawn into the picture, if any.
size_t goldShapesOverTheRibbon(const char* file) {
    fennel2d::Texture2D* picture = fennel2d::TextureCache::getInstance()->addImage(file);
    EXPECT_NE(picture, nullptr) << file;
    // The failure is already recorded; 0 lets the calling test go on to its next picture.
    if (!picture) return 0;
    const std::vector<uint8_t>& px = picture->getPixels();
    // Rows are stored from the top, so keeping the first two fifths is enough: a picture 250 high
    // is searched down to row 99.
    const int w = picture->getPixelsWide(), h = picture->getPixelsHigh() * 2 / 5;
    auto gold = [&](int x, int y) {
        const uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
        // Opaque, strong in red, fair in green and weak in blue: 255, 200, 40 counts, while white
        // fails on blue and a plain red on green.
        return p[3] > 128 && p[0] > 200 && p[1] > 120 && p[2] < 140;
    };
    std::vector<char> seen(size_t(w) * size_t(h), 0);
    size_t shapes = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Every gold pixel not yet reached starts a new shape, and the fill below marks all
            // that hangs together with it.
            if (seen[size_t(y) * size_t(w) + size_t(x)] || !gold(x, y)) continue;
            size_t area = 0;
            std::vector<std::pair<int, int>> todo{{x, y}};
            seen[size_t(y) * size_t(w) + size_t(x)] = 1;
            // A list of its own instead of recursion, so a large shape cannot exhaust the call
            // stack. Pixels are marked when they are put on the list, so none is counted twice.
            while (!todo.empty()) {
                auto [cx, cy] = todo.back();
                todo.pop_back();
                ++area;
                for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const int nx = cx + dx, ny = cy + dy;
                    // The range tests come first, as the lookups after them would read outside the
                    // picture.
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[size_t(ny) * size_t(w) + size_t(nx)] || !gold(nx, ny)) continue;
                    seen[size_t(ny) * size_t(w) + size_t(nx)] = 1;
                    todo.emplace_back(nx, ny);
                }
            }
            // The comparison adds 1 or 0: specks of up to 100 pixels are left out and a shape of
            // 101 counts.
            shapes += area > 100;
        }
    return shapes;
}

// The plain title is shown for wins of 2, 3 and 4 stars alike, so it must not
// show a number of stars; the perfect one shows all five.
TEST_F(LayoutTest, OnlyThePerfectVictoryTitleCountsStars) {
    // One gold shape is let through; two already fail.
    EXPECT_LE(goldShapesOverTheRibbon("png/victory.png"), 1u);
    EXPECT_EQ(goldShapesOverTheRibbon("png/prefect_victory.png"), 5u);
}
