/*
 * Menu items are driven here the way a player would drive them, with touches sent through the
 * Director's event dispatcher, and then checked for picture, size, parent and callbacks. The
 * fixture starts a running scene with the sprite sheet loaded; a test that needs touches puts its
 * item on that scene with show() before tapping. Expected sizes tell the pictures apart:
 * orange.png is 16x16, purple.png is 24x16 and the file bar.png is 40x8, so a content size reveals
 * which picture an item took.
 */
#include <vector>

#include "MediaTestEnv.h"
#include "input/EventDispatcher.h"
#include "nodes/Scene.h"
#include "sprites/Sprite.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

namespace {

class MenuItemsTest : public MediaTest {
protected:
    // The base set-up must come first, because it destroys the Director and the sprite frame
    // cache; a sheet or scene made before it would be lost. If the sheet fails to load, the fatal
    // assertion leaves before a scene exists, and gtest then skips the test body.
    void SetUp() override {
        MediaTest::SetUp();
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(fixture("shot_sheet.plist")));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->runFrames(1);
    }
    // A menu at the origin holding `item` at (x, y), on the running scene.
    void show(MenuItem* item, float x, float y) {
        // With the menu at zero, the item's own position is also its world position, so tests can
        // tap at the numbers they passed in.
        Menu* menu = Menu::create(item);
        menu->setPosition(Vec2::ZERO);
        item->setPosition(x, y);
        scene->addChild(menu);
        // A frame runs with the menu in place before the first touch is sent.
        Director::getInstance()->runFrames(1);
    }
    // Both events carry touch id 1, so they belong to one touch. No move event is sent between
    // them, which leaves the release point to decide whether the item fires.
    void tap(const Vec2& at, const Vec2& releaseAt) {
        auto* d = Director::getInstance()->getEventDispatcher();
        d->dispatchTouchBegan(1, at);
        d->dispatchTouchEnded(1, releaseAt);
    }
    Scene* scene = nullptr;
};

// Returns null both when nothing is visible and when several children are, so a comparison with
// the expected picture also fails if an old picture stays visible beside the new one.
Node* visibleChild(Node* n) {
    Node* shown = nullptr;
    int count = 0;
    for (Node* c : n->getChildren())
        if (c->isVisible()) {
            shown = c;
            ++count;
        }
    return count == 1 ? shown : nullptr;
}

TEST_F(MenuItemsTest, SpriteItemShowsThePictureOfItsState) {
    Sprite* normal = Sprite::createWithSpriteFrameName("orange.png");
    Sprite* selected = Sprite::createWithSpriteFrameName("purple.png");
    auto* item = MenuItemSprite::create(normal, selected, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(16, 16));
    EXPECT_EQ(visibleChild(item), normal);
    item->selected();
    EXPECT_EQ(visibleChild(item), selected);
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(visibleChild(item), normal);  // no disabled picture: the normal one
    Sprite* disabled = Sprite::createWithSpriteFrameName("purple.png");
    item->setDisabledImage(disabled);
    EXPECT_EQ(visibleChild(item), disabled);
    // Enabled again before the swap, so that the normal picture is the one on show when it is
    // replaced.
    item->setEnabled(true);

    // Swapped at run time: the old picture leaves, the size follows the new one.
    Sprite* other = Sprite::createWithSpriteFrameName("purple.png");
    item->setNormalImage(other);
    EXPECT_EQ(normal->getParent(), nullptr);
    EXPECT_EQ(item->getNormalImage(), other);
    EXPECT_EQ(item->getContentSize(), Size(24, 16));
    EXPECT_EQ(visibleChild(item), other);
}

TEST_F(MenuItemsTest, ImageItemResolvesFramesThenFilesAndSwapsFrames) {
    std::vector<Ref*> senders;
    // The first name is a frame of the loaded sheet, the second a path to an image file, so one
    // item covers both ways of finding a picture.
    auto* item = MenuItemImage::create("orange.png", fixture("bar.png"), [&](Ref* s) { senders.push_back(s); });
    ASSERT_NE(item, nullptr);
    auto* normal = dynamic_cast<Sprite*>(item->getNormalImage());
    auto* selected = dynamic_cast<Sprite*>(item->getSelectedImage());
    ASSERT_TRUE(normal && selected);
    EXPECT_EQ(normal->getContentSize(), Size(16, 16));   // the frame
    EXPECT_EQ(selected->getContentSize(), Size(40, 8));  // the file

    item->setNormalSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName("purple.png"));
    EXPECT_EQ(item->getContentSize(), Size(24, 16));
    LogCapture logs;
    item->setNormalImageName("no_such_frame.png");
    // A failed lookup must leave the item usable: it keeps the 24x16 frame set just before instead
    // of going blank.
    EXPECT_EQ(item->getContentSize(), Size(24, 16));  // unchanged
    EXPECT_TRUE(logs.containsSubstring("no_such_frame.png"));

    show(item, 200, 300);
    // A drift of one unit between press and release still counts as a tap.
    tap(Vec2(200, 300), Vec2(201, 301));
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], item);
    tap(Vec2(200, 300), Vec2(400, 400));  // released outside: nothing
    EXPECT_EQ(senders.size(), 1u);
}

TEST_F(MenuItemsTest, ToggleCyclesItsItemsBeforeCallingBack) {
    auto* on = MenuItemImage::create("orange.png", "orange.png");
    auto* off = MenuItemImage::create("purple.png", "purple.png");
    std::vector<unsigned> seen;
    // Declared ahead of the call because the callback captures the variable by reference. It is
    // read when a tap arrives, by which time it holds the finished toggle.
    MenuItemToggle* toggle = nullptr;
    toggle = MenuItemToggle::createWithCallback(
        [&](Ref* sender) {
            EXPECT_EQ(sender, toggle);
            seen.push_back(toggle->getSelectedIndex());
        },
        on, off, nullptr);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->getSubItems().size(), 2u);
    EXPECT_EQ(toggle->getSelectedIndex(), 0u);
    EXPECT_EQ(toggle->getSelectedItem(), on);
    EXPECT_EQ(on->getParent(), toggle);
    // A sub-item that is not selected has no parent, so switching moves items in and out of the
    // toggle rather than hiding them.
    EXPECT_EQ(off->getParent(), nullptr);

    show(toggle, 320, 500);
    // Starting at index 0, three taps give 1, 0, 1. The callback reads the index itself, so these
    // values also prove that the switch happens before the call.
    for (int i = 0; i < 3; ++i) tap(Vec2(320, 500), Vec2(320, 500));
    EXPECT_EQ(seen, (std::vector<unsigned>{1, 0, 1}));
    EXPECT_EQ(toggle->getSelectedItem(), off);
    EXPECT_EQ(toggle->getContentSize(), Size(24, 16));
    EXPECT_EQ(on->getParent(), nullptr);

    toggle->setSelectedIndex(7);  // out of range: ignored
    EXPECT_EQ(toggle->getSelectedIndex(), 1u);
    toggle->setSelectedIndex(0);
    EXPECT_EQ(toggle->getSelectedItem(), on);
    EXPECT_EQ(seen.size(), 3u);  // setting the index does not call back

    toggle->setEnabled(false);
    tap(Vec2(320, 500), Vec2(320, 500));
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(MenuItemsTest, LabelItemGrowsWhilePressedAndGreysWhenDisabled) {
    Label* label = Label::createWithBMFont(fixture("font.fnt"), "12");
    ASSERT_NE(label, nullptr);
    int calls = 0;
    auto* item = MenuItemLabel::create(label, [&](Ref*) { ++calls; });
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), label->getContentSize());
    show(item, 100, 100);
    auto* d = Director::getInstance()->getEventDispatcher();
    // The two halves of the touch are sent separately here, because the growth to 1.2 can be seen
    // only between press and release.
    d->dispatchTouchBegan(1, Vec2(100, 100));
    EXPECT_FLOAT_EQ(item->getScale(), 1.2f);
    d->dispatchTouchEnded(1, Vec2(100, 100));
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
    EXPECT_EQ(calls, 1);
    item->setString("1234");
    // Four characters at an advance of 10 make 40, with a line height of 16: the item must follow
    // its label's new size.
    EXPECT_EQ(item->getContentSize(), Size(40, 16));
    item->setEnabled(false);
    EXPECT_NE(label->getColor(), Color3B::WHITE);
    item->setEnabled(true);
    EXPECT_EQ(label->getColor(), Color3B::WHITE);
}

} // namespace
