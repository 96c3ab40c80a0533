#include <vector>

#include "MediaTestEnv.h"
#include "input/EventDispatcher.h"
#include "nodes/Scene.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "ui/MenuItemSprite.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

using namespace fennel2d;
using ui::Widget;

namespace {

class WidgetsTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("shot_sheet.plist")));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->runFrames(1);
    }
    void frame() { Director::getInstance()->runFrames(1); }
    EventDispatcher* input() { return Director::getInstance()->getEventDispatcher(); }
    Scene* scene = nullptr;
};

TEST_F(WidgetsTest, ButtonReportsTouchPhasesShowsPressedAndSwallows) {
    auto* back = ui::Button::create("orange.png", "", "", ui::TextureResType::PLIST);
    auto* front = ui::Button::create("orange.png", "purple.png", "", ui::TextureResType::PLIST);
    ASSERT_TRUE(back && front);
    back->setPosition(200, 200);
    front->setPosition(200, 200);
    scene->addChild(back);
    scene->addChild(front);
    frame();
    std::vector<Widget::TouchEventType> phases;
    int clicks = 0, backTouches = 0;
    front->addTouchEventListener([&](Ref* s, Widget::TouchEventType t) {
        EXPECT_EQ(s, front);
        phases.push_back(t);
    });
    front->addClickEventListener([&](Ref*) { ++clicks; });
    back->addTouchEventListener([&](Ref*, Widget::TouchEventType) { ++backTouches; });

    input()->dispatchTouchBegan(1, Vec2(203, 198));
    EXPECT_EQ(front->getShownRenderer(), front->getRendererClicked());
    input()->dispatchTouchMoved(1, Vec2(204, 199));
    input()->dispatchTouchEnded(1, Vec2(204, 199));
    EXPECT_EQ(front->getShownRenderer(), front->getRendererNormal());
    using T = Widget::TouchEventType;
    EXPECT_EQ(phases, (std::vector<T>{T::BEGAN, T::MOVED, T::ENDED}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backTouches, 0);  // the front button swallowed it

    // Released outside: cancelled, no click.
    phases.clear();
    input()->dispatchTouchBegan(1, Vec2(200, 200));
    input()->dispatchTouchEnded(1, Vec2(260, 200));
    EXPECT_EQ(phases, (std::vector<T>{T::BEGAN, T::CANCELED}));
    EXPECT_EQ(clicks, 1);

    // Disabled: the touch passes through to the button behind.
    front->setEnabled(false);
    input()->dispatchTouchBegan(1, Vec2(200, 200));
    input()->dispatchTouchEnded(1, Vec2(200, 200));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backTouches, 2);
}

TEST_F(WidgetsTest, ImageViewAndTextTakeTheirContentSize) {
    auto* image = ui::ImageView::create(fixture("bar.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getContentSize(), Size(40, 8));
    image->loadTexture("purple.png", ui::TextureResType::PLIST);
    EXPECT_EQ(image->getContentSize(), Size(24, 16));

    class Fixed : public FontRasterizer {
        bool lineMetrics(const std::string&, int, int& lh) override { lh = 10; return true; }
        int measureLine(const std::string&, int, const std::string& t) override { return int(t.size()) * 5; }
        bool renderLine(const std::string&, int, const std::string&, int, AlphaMask&) override { return false; }
    };
    setFontRasterizer(std::make_shared<Fixed>());
    auto* text = ui::Text::create("abcd", "Arial", 10);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getContentSize(), Size(20, 10));
    LabelProtocol* lp = text;
    lp->setString("abcdefgh");
    EXPECT_EQ(lp->getString(), "abcdefgh");
    EXPECT_EQ(text->getContentSize(), Size(40, 10));
}

class ScrollViewTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        view = ui::ScrollView::create();
        view->setDirection(ui::ScrollView::Direction::VERTICAL);
        view->setContentSize(Size(300, 400));
        view->setInnerContainerSize(Size(300, 1000));
        view->setPosition(100, 100);
        scene->addChild(view);
        frame();
    }
    void drag(const Vec2& from, const Vec2& to, int steps) {
        input()->dispatchTouchBegan(1, from);
        for (int i = 1; i <= steps; ++i) input()->dispatchTouchMoved(1, from + (to - from) * (float(i) / steps));
        input()->dispatchTouchEnded(1, to);
    }
    ui::ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, DragsWithinItsLimitsInItsDirectionOnly) {
    // Laid out from the top: the container starts with its top at the view's top.
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
    drag(Vec2(200, 200), Vec2(260, 350), 10);
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, 0);  // vertical only
    // Followed the finger once past the threshold (the first 12 units are the tap zone).
    EXPECT_GT(view->getInnerContainerPosition().y, -600 + 100);
    EXPECT_LE(view->getInnerContainerPosition().y, -600 + 150);
    drag(Vec2(200, 200), Vec2(200, 480), 20);
    drag(Vec2(200, 200), Vec2(200, 480), 20);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));  // no bounce past the end
    view->setInnerContainerPosition(Vec2(-50, -2000));
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
    // A drag that starts outside the view does nothing.
    drag(Vec2(50, 50), Vec2(50, 300), 10);
    EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));
}

TEST_F(ScrollViewTest, MenusInsideGetTapsButDragsCancelThem) {
    int taps = 0;
    auto* item = MenuItemImage::create("purple.png", "orange.png", [&](Ref*) { ++taps; });
    Menu* menu = Menu::create(item);
    menu->setPosition(Vec2::ZERO);
    item->setPosition(150, 800);  // in the container: on screen at (250, 300)
    view->addChild(menu);
    auto* button = ui::Button::create("orange.png", "", "", ui::TextureResType::PLIST);
    int clicks = 0;
    button->addClickEventListener([&](Ref*) { ++clicks; });
    button->setPosition(60, 800);  // on screen at (160, 300)
    view->addChild(button);
    frame();
    EXPECT_EQ(menu->getParent(), view->getInnerContainer());

    drag(Vec2(250, 300), Vec2(252, 305), 3);  // within the threshold: a tap
    EXPECT_EQ(taps, 1);
    drag(Vec2(160, 300), Vec2(162, 303), 2);
    EXPECT_EQ(clicks, 1);
    Vec2 before = view->getInnerContainerPosition();
    EXPECT_EQ(before, Vec2(0, -600));

    // A drag that starts on the item and comes back over it is no tap.
    input()->dispatchTouchBegan(1, Vec2(250, 300));
    input()->dispatchTouchMoved(1, Vec2(250, 340));
    input()->dispatchTouchMoved(1, Vec2(250, 300));
    input()->dispatchTouchEnded(1, Vec2(250, 300));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(item->isSelected());
    drag(Vec2(160, 300), Vec2(160, 360), 6);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(view->getInnerContainerPosition(), before);

    // Outside the view's clip the content is not reachable.
    view->setInnerContainerPosition(Vec2(0, -600));
    button->setPosition(60, 100);  // on screen at (160, -400): below the view
    int before2 = clicks;
    input()->dispatchTouchBegan(1, button->convertToWorldSpace(Vec2(8, 8)));
    input()->dispatchTouchEnded(1, button->convertToWorldSpace(Vec2(8, 8)));
    EXPECT_EQ(clicks, before2);
}

// An item or button straddling the view's top edge: only its part inside
// the view takes taps, and a release on the clipped-away part is no tap.
TEST_F(ScrollViewTest, ContentCutAwayByTheViewTakesNoTaps) {
    int taps = 0, clicks = 0;
    auto* item = MenuItemImage::create("purple.png", "orange.png", [&](Ref*) { ++taps; });
    Menu* menu = Menu::create(item);
    menu->setPosition(Vec2::ZERO);
    item->setPosition(150, 1000);  // centre on the view's top edge (world y 500)
    auto* holder = Node::create();  // the view is not the menu's parent
    holder->addChild(menu);
    view->addChild(holder);
    auto* button = ui::Button::create("orange.png", "", "", ui::TextureResType::PLIST);
    button->addClickEventListener([&](Ref*) { ++clicks; });
    button->setPosition(60, 1000);
    view->addChild(button);
    frame();
    ASSERT_EQ(view->getInnerContainerPosition(), Vec2(0, -600));

    struct Case {
        float pressY, releaseY;  // as fractions of the node's height
        bool taps;
    } cases[] = {
        {0.25f, 0.25f, true},    // inside the view
        {0.75f, 0.75f, false},   // above the view's top: clipped away
        {0.25f, 0.75f, false},   // pressed inside, released on the hidden part
        {0.75f, 0.25f, false},
    };
    for (const Case& c : cases) {
        for (Node* n : {static_cast<Node*>(item), static_cast<Node*>(button)}) {
            Size s = n->getContentSize();
            Vec2 press = n->convertToWorldSpace(Vec2(s.width / 2, s.height * c.pressY));
            Vec2 release = n->convertToWorldSpace(Vec2(s.width / 2, s.height * c.releaseY));
            ASSERT_LT(press.distance(release), ui::ScrollView::DRAG_THRESHOLD);
            int before = taps + clicks;
            input()->dispatchTouchBegan(1, press);
            input()->dispatchTouchEnded(1, release);
            EXPECT_EQ(taps + clicks - before, c.taps ? 1 : 0)
                << (n == item ? "menu item" : "button") << " pressed at " << c.pressY << " released at "
                << c.releaseY;
        }
    }
    EXPECT_FALSE(item->isSelected());
}

// Remembers the clip rectangles and which quads were drawn inside one.
class ClipRecorder : public NullRenderer {
public:
    void pushClip(const Rect& r) override {
        clips.push_back(r);
        ++depth;
        NullRenderer::pushClip(r);
    }
    void popClip() override {
        --depth;
        NullRenderer::popClip();
    }
    void drawQuad(const QuadCommand& q) override {
        clippedQuads += depth > 0;
        NullRenderer::drawQuad(q);
    }
    std::vector<Rect> clips;
    int depth = 0, clippedQuads = 0;
};

TEST_F(ScrollViewTest, ClipsItsContentToTheView) {
    ClipRecorder rec;
    Director::getInstance()->setRenderer(&rec);
    view->addChild(Sprite::create(fixture("bar.png")));
    frame();
    Director::getInstance()->setRenderer(&renderer);
    ASSERT_EQ(rec.clips.size(), 1u);
    EXPECT_EQ(rec.clips[0], Rect(100, 100, 300, 400));
    EXPECT_EQ(rec.clippedQuads, 1);
    EXPECT_EQ(rec.depth, 0);
}

} // namespace
