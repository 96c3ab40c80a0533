// A cached group draws its children once into a layer and shows the layer
// until something it depends on changes; through the SDL renderer the layer
// gives the pixels drawing the children directly gives.
#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MediaTestEnv.h"
#include "draw/CachedGroup.h"
#include "draw/DrawNode.h"
#include "nodes/Scene.h"
#include "render/sdl/SdlRenderer.h"
#include "support/ScreenShots.h"

using namespace fennel2d;

namespace {

// Checks that a CachedGroup redraws its layer only when needed, and that the layer looks like its
// children drawn directly. The first tests count what a null renderer received in a frame: layers
// drawn into, layers shown and triangle commands. The later ones render through an offscreen
// SdlRenderer and compare pixels. A renderer local to a test is handed to the Director, and the
// fixture's own renderer is put back for later frames and teardown.
DrawNode* square(const Vec2& at, const Color4F& colour) {
    DrawNode* d = DrawNode::create();
    d->drawSolidRect(at, at + Vec2(100, 100), colour);
    return d;
}

// The tree is scene, holder, group, then the squares a and b. The holder sits outside the group so
// that tests can change something above it. SetUp() steps no frame, so the first frame() of a test
// is also the group's first drawing.
class CachedGroupTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        scene = Scene::create();
        holder = Node::create();
        scene->addChild(holder);
        group = CachedGroup::create();
        holder->addChild(group);
        a = square(Vec2(10, 10), Color4F::RED);
        b = square(Vec2(200, 10), Color4F::GREEN);
        group->addChild(a);
        group->addChild(b);
        Director::getInstance()->runWithScene(scene);
    }
    void frame() { Director::getInstance()->stepFrame(); }
    // What the last frame did: drew into the layer, showed it, sent triangles.
    void expectFrame(size_t drawnInto, size_t shown, size_t triangles, const std::string& what) {
        // Triangles drawn into a layer count as well: a redraw with two squares gives 1, 1, 2,
        // while a frame that only shows the held layer gives 0, 1, 0.
        EXPECT_EQ(renderer.layersDrawnCount(), drawnInto) << what;
        EXPECT_EQ(renderer.layerCount(), shown) << what;
        EXPECT_EQ(renderer.triangleCommandCount(), triangles) << what;
    }

public:
    // Public because the change table reaches these through a CachedGroupTest&; C++ doesn't let a
    // test class derived from it use protected members through a reference to the base.
    Scene* scene = nullptr;
    Node* holder = nullptr;
    CachedGroup* group = nullptr;
    DrawNode *a = nullptr, *b = nullptr;
};

TEST_F(CachedGroupTest, DrawsOnceThenShowsTheLayerUntilSomethingChanges) {
    frame();
    expectFrame(1, 1, 2, "first frame");
    frame();
    expectFrame(0, 1, 0, "still");

    struct Change {
        const char* what;
        std::function<void(CachedGroupTest&)> apply;
        size_t triangles;  // drawn into the layer after the change
    };
    // The changes build on each other, so their order matters: "child shown" undoes "child
    // hidden", and "child removed" takes out the square added under tag 9. The empty grandchild
    // draws nothing, so the count stays at 2, yet the layer still has to be redrawn.
    const std::vector<Change> changes = {
        {"child moved", [](CachedGroupTest& t) { t.a->setPosition(5, 0); }, 2},
        {"child hidden", [](CachedGroupTest& t) { t.b->setVisible(false); }, 1},
        {"child shown", [](CachedGroupTest& t) { t.b->setVisible(true); }, 2},
        {"child recoloured", [](CachedGroupTest& t) { t.a->setColor(Color3B(10, 20, 30)); }, 2},
        {"child reordered", [](CachedGroupTest& t) { t.group->reorderChild(t.a, 5); }, 2},
        {"child added", [](CachedGroupTest& t) { t.group->addChild(square(Vec2(400, 10), Color4F::BLUE), 0, 9); }, 3},
        {"child removed", [](CachedGroupTest& t) { t.group->removeChildByTag(9); }, 2},
        {"grandchild added", [](CachedGroupTest& t) { t.a->addChild(Node::create()); }, 2},
        {"parent moved", [](CachedGroupTest& t) { t.holder->setPosition(0, 7); }, 2},
        {"group faded", [](CachedGroupTest& t) {
             // Without cascading, the holder's opacity wouldn't reach the group below it and there
             // would be nothing to redraw.
             t.holder->setCascadeOpacityEnabled(true);
             t.holder->setOpacity(100);
         }, 2},
        {"invalidated", [](CachedGroupTest& t) { t.group->invalidate(); }, 2},
    };
    for (const Change& c : changes) {
        c.apply(*this);
        frame();
        expectFrame(1, 1, c.triangles, c.what);
        // This still frame is also needed by the next change: a change straight after another
        // changed frame would be drawn directly, without a layer.
        frame();
        expectFrame(0, 1, 0, std::string(c.what) + ", then still");
    }

    group->setVisible(false);
    frame();
    expectFrame(0, 0, 0, "group hidden");
    // Hiding isn't a change of content, so the group comes back without redrawing anything.
    group->setVisible(true);
    frame();
    expectFrame(0, 1, 0, "group shown again: the layer still holds");
}

TEST_F(CachedGroupTest, DrawsDirectlyWhileItKeepsChanging) {
    frame();
    frame();
    for (int i = 1; i <= 3; ++i) {
        holder->setPosition(float(i), 0);
        frame();
        // The first change after a still frame is kept; the next ones are not.
        if (i == 1) {
            expectFrame(1, 1, 2, "first move");
        } else {
            // Drawn directly: no layer is used, and the two triangle commands go straight to the
            // screen. A layer would be out of date by the next frame and only add work.
            expectFrame(0, 0, 2, "moving");
        }
    }
    // The last layer was drawn with the holder at x = 1 and it now stands at x = 3, so the first
    // frame at rest has to draw the layer once more.
    frame();
    expectFrame(1, 1, 2, "held for a frame");
    frame();
    expectFrame(0, 1, 0, "still");
}

TEST_F(CachedGroupTest, ALayerOfAnotherRendererIsDrawnAgain) {
    frame();
    {
        NullRenderer other;
        Director::getInstance()->setRenderer(&other);
        frame();
        EXPECT_EQ(other.layersDrawnCount(), 1u);
        EXPECT_EQ(other.triangleCommandCount(), 2u);
        // Must come before the closing brace, which destroys `other` while the Director would
        // still be pointing at it.
        Director::getInstance()->setRenderer(&renderer);
    }  // `other` goes first: the group's layer forgets it
    // Nothing in the group has changed, but its layer was last drawn by the other renderer, so
    // this one has to draw its own.
    frame();
    expectFrame(1, 1, 2, "back on the first renderer");
    frame();
    expectFrame(0, 1, 0, "still");
}

// A backend that keeps no layers.
class NoLayers : public NullRenderer {
public:
    // Returning false tells the group that no layer can be had, and it falls back to drawing its
    // children in each frame.
    bool beginLayer(RenderLayer&) override { return false; }
};

TEST_F(CachedGroupTest, WithoutLayersTheChildrenAreDrawnEveryFrame) {
    NoLayers plain;
    Director::getInstance()->setRenderer(&plain);
    for (int i = 0; i < 3; ++i) {
        frame();
        EXPECT_EQ(plain.triangleCommandCount(), 2u) << i;
        EXPECT_EQ(plain.layerCount(), 0u) << i;
    }
    Director::getInstance()->setRenderer(&renderer);
}

// Through SDL: overlapping opaque and translucent shapes on a picture, drawn
// through a cached group and directly.
class CachedGroupPixelsTest : public MediaTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_EQ(SDL_Init(0), 0);
        out = SdlRenderer::createOffscreen(GetParam().first, GetParam().second);
        ASSERT_NE(out, nullptr);
        Director::getInstance()->setRenderer(out.get());
    }
    // The Director is turned away from `out` first and `out` is freed last, so the base teardown
    // doesn't run with a destroyed renderer set.
    void TearDown() override {
        Director::getInstance()->setRenderer(&renderer);
        MediaTest::TearDown();
        out.reset();
    }
    // A striped ground and shapes over it: the shapes inside `parent`.
    static void fill(Node* scene, Node* parent) {
        // Eight stripes of 80 make up the 640 by 1136 area. They hang on the scene at z -1, behind
        // the parent and outside its layer, so translucent shapes in the layer must blend with a
        // ground that the layer doesn't contain.
        for (int i = 0; i < 8; ++i) {
            LayerColor* stripe = LayerColor::create(Color4B(uint8_t(30 * i), uint8_t(200 - 20 * i), 90, 255), 80, 1136);
            stripe->setPosition(float(80 * i), 0);
            scene->addChild(stripe, -1);
        }
        DrawNode* d = DrawNode::create();
        d->setLineWidth(9);
        d->drawQuadBezier(Vec2(20, 100), Vec2(320, 1100), Vec2(620, 100), 40, Color4F(0.8f, 0.6f, 0.3f, 1));
        d->drawQuadBezier(Vec2(20, 1000), Vec2(320, 0), Vec2(620, 1000), 40, Color4F(0.2f, 0.3f, 0.9f, 1));
        parent->addChild(d);
        // These shapes overlap each other and the opaque curves, so a wrong blend inside the
        // layer, or of the layer onto the ground, would show.
        DrawNode* t = DrawNode::create();
        t->drawSolidCircle(Vec2(320, 568), 200, 60, Color4F(1, 1, 1, 0.5f));
        t->drawSolidCircle(Vec2(420, 668), 150, 60, Color4F(0.9f, 0.1f, 0.4f, 0.3f));
        t->drawSolidRect(Vec2(100, 200), Vec2(540, 300), Color4F(0, 0, 0, 0.7f));
        parent->addChild(t);
    }
    std::vector<uint8_t> draw(bool cached) {
        // Starts each drawing from a new Director and an emptied pool, so the cached run inherits
        // nothing from the direct one. The new Director has to be given the renderer again.
        Director::destroyInstance();
        AutoreleasePool::getInstance()->clear();
        Director::getInstance()->setRenderer(out.get());
        Scene* scene = Scene::create();
        Node* parent = cached ? CachedGroup::create() : Node::create();
        scene->addChild(parent);
        fill(scene, parent);
        Director::getInstance()->runWithScene(scene);
        // The first frame draws the layer and the second only shows it, so the pixels read below
        // come from the held layer.
        Director::getInstance()->runFrames(2);
        if (cached) {
            EXPECT_EQ(out->getStats().layers, 0u) << "the second frame shows the layer";
        }
        return screen_shots::pixels(*out);
    }
    std::unique_ptr<SdlRenderer> out;
};

TEST_P(CachedGroupPixelsTest, TheLayerShowsWhatDrawingDirectlyShows) {
    // Each draw() returns its own vector, since both runs use the same renderer and the second
    // draws over the first.
    const std::vector<uint8_t> direct = draw(false), cached = draw(true);
    // Opaque shapes come out exact; translucent ones within rounding.
    const screen_shots::Difference d = screen_shots::difference(direct, cached);
    EXPECT_LE(d.worst, 3);
    EXPECT_LT(d.differing, direct.size() / 4 / 4) << "only translucent pixels may round differently";
}

// 640 by 1136 matches the drawn area one to one, 384 by 682 shrinks it to 0.6, and 500 by 700 has
// different proportions.
INSTANTIATE_TEST_SUITE_P(Outputs, CachedGroupPixelsTest,
                         ::testing::Values(std::make_pair(384, 682), std::make_pair(640, 1136),
                                           std::make_pair(500, 700)));

TEST_F(CachedGroupTest, AnSdlLayerIsDrawnAgainWhenTheMappingChangesAndOutlivesItsRenderer) {
    ASSERT_EQ(SDL_Init(0), 0);
    auto sdl = SdlRenderer::createOffscreen(320, 568);
    ASSERT_NE(sdl, nullptr);
    Director::getInstance()->setRenderer(sdl.get());
    frame();
    EXPECT_EQ(sdl->getStats().layers, 1u);
    frame();
    EXPECT_EQ(sdl->getStats().layers, 0u);
    // The output is half the 640 by 1136 design size and its pixel rows count from the top, so
    // this pixel is the design point (60, 60), inside the red square that spans 10 to 110.
    const Color4B red = sdl->getPixel(30, 568 - 30);
    EXPECT_EQ(red, Color4B(255, 0, 0, 255));
    sdl->setViewport(Rect(0, 284, 160, 284), Size(640, 1136));  // the bottom-left quarter, half the scale
    frame();
    EXPECT_EQ(sdl->getStats().layers, 1u);
    // At a quarter of the design size, pixel 15 is now the design point 60, still red, while pixel
    // 30 is 120, past the square's edge at 110. A layer kept at the old scale would leave it red.
    EXPECT_EQ(sdl->getPixel(15, 568 - 15), Color4B(255, 0, 0, 255));
    EXPECT_NE(sdl->getPixel(30, 568 - 30), Color4B(255, 0, 0, 255)) << "drawn at the new scale";
    sdl.reset();  // the group's layer is dropped with its renderer
    Director::getInstance()->setRenderer(&renderer);
    // The nodes and the group outlive the SDL renderer, so the group must draw a new layer here
    // without touching the one that went with it.
    frame();
    expectFrame(1, 1, 2, "on the null renderer after the SDL one went");
}

} // namespace
