// Menus: which item a touch hits, visibility, press and release, and safety.
#include "CoreTest.h"

using namespace fennel2d;

namespace f2d_test {
namespace {

// A plain item of a given size that counts its hooks.
class TestItem : public MenuItem {
public:
    static TestItem* make(float w, float h, const ccMenuCallback& cb) {
        auto* i = new TestItem();
        i->initWithCallback(cb);
        i->setContentSize(Size(w, h));
        i->autorelease();
        return i;
    }
    void selected() override {
        MenuItem::selected();
        ++selectedCount;
    }
    void unselected() override {
        MenuItem::unselected();
        ++unselectedCount;
    }
    int selectedCount = 0, unselectedCount = 0;
};

class MenuTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        scene = startScene();
        dialog = Node::create();
        scene->addChild(dialog);
        item = TestItem::make(100, 50, [this](Ref* sender) { activated.push_back(sender); });
        menu = Menu::create(item);
        dialog->addChild(menu);
        // The menu sits at the window's centre; the item is centred on it.
        item->setPosition(0, 0);
    }

    void press(const Vec2& p) { director->getEventDispatcher()->dispatchTouchBegan(1, p); }
    void move(const Vec2& p) { director->getEventDispatcher()->dispatchTouchMoved(1, p); }
    void release(const Vec2& p) { director->getEventDispatcher()->dispatchTouchEnded(1, p); }
    void tap(const Vec2& p) {
        press(p);
        release(p);
    }

    const Vec2 centre{320, 568};
    Scene* scene = nullptr;
    Node* dialog = nullptr;
    TestItem* item = nullptr;
    Menu* menu = nullptr;
    std::vector<Ref*> activated;
};

TEST_F(MenuTest, ItemIsSelectedWhilePressedAndActivatedOnReleaseInside) {
    press(centre + Vec2(49, 24));
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), item);
    EXPECT_TRUE(activated.empty());
    release(centre + Vec2(49, 24));
    EXPECT_FALSE(item->isSelected());
    ASSERT_EQ(activated.size(), 1u);
    EXPECT_EQ(activated[0], item);

    // Released outside: unselected, not activated.
    press(centre);
    move(centre + Vec2(200, 0));
    EXPECT_FALSE(item->isSelected());
    move(centre);
    EXPECT_TRUE(item->isSelected());
    release(centre + Vec2(200, 0));
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(activated.size(), 1u);
}

struct HitCase {
    const char* name;
    float dialogScale;
    Vec2 offset;  // from the window centre
    bool hits;
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class MenuHits : public MenuTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(MenuHits, HitTestGoesThroughEveryParentTransform) {
    const HitCase& c = GetParam();
    // Scale the dialog about the window centre, as a pop-up would.
    dialog->setContentSize(Size(640, 1136));
    dialog->setAnchorPoint(Vec2(0.5f, 0.5f));
    dialog->setPosition(centre);
    menu->setPosition(320, 568);
    dialog->setScale(c.dialogScale);
    tap(centre + c.offset);
    EXPECT_EQ(activated.size(), c.hits ? 1u : 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, MenuHits,
                         ::testing::Values(HitCase{"inside", 1.0f, Vec2(40, 20), true},
                                           HitCase{"outside", 1.0f, Vec2(60, 0), false},
                                           HitCase{"inside when doubled", 2.0f, Vec2(90, 45), true},
                                           HitCase{"outside when halved", 0.5f, Vec2(30, 0), false},
                                           HitCase{"inside when halved", 0.5f, Vec2(20, 10), true}));

TEST_F(MenuTest, HiddenItemMenuOrAncestorTakesNoTouch) {
    int behind = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++behind;
        return true;
    };
    director->getEventDispatcher()->addEventListenerWithFixedPriority(l, 5);
    Node* hideables[] = {item, menu, dialog};
    for (Node* n : hideables) {
        n->setVisible(false);
        tap(centre);
        n->setVisible(true);
    }
    item->setEnabled(false);
    tap(centre);
    menu->setEnabled(false);
    item->setEnabled(true);
    tap(centre);
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(behind, 5);  // every touch fell through to the listener behind
    menu->setEnabled(true);
    tap(centre);
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_EQ(behind, 5);  // the menu swallowed this one
}

TEST_F(MenuTest, TopItemWinsAndAlignmentSpacesItems) {
    std::vector<std::string> hit;
    auto* a = TestItem::make(100, 40, [&](Ref*) { hit.push_back("a"); });
    auto* b = TestItem::make(60, 40, [&](Ref*) { hit.push_back("b"); });
    auto* c = TestItem::make(100, 40, [&](Ref*) { hit.push_back("c"); });
    Menu* row = Menu::create(a, b, c);
    scene->addChild(row);
    row->alignItemsHorizontallyWithPadding(10);
    EXPECT_FLOAT_EQ(a->getPositionX(), -90);
    EXPECT_FLOAT_EQ(b->getPositionX(), 0);
    EXPECT_FLOAT_EQ(c->getPositionX(), 90);
    tap(centre + Vec2(-90, 0));
    tap(centre + Vec2(25, 0));
    tap(centre + Vec2(35, 0));  // in the padding between b and c
    EXPECT_EQ(hit, (std::vector<std::string>{"a", "b"}));
    // The row sits above the first menu and wins the spots they share; a
    // touch in its padding falls through to the menu behind.
    EXPECT_EQ(activated.size(), 1u);
}

TEST_F(MenuTest, WorksDuringPauseAndSurvivesRemovalInItsCallback) {
    director->pause();
    item->setCallback([this](Ref* sender) {
        activated.push_back(sender);
        dialog->removeFromParent();  // drops the last references to menu and item
    });
    director->stepFrame();  // the pool lets go of its references first
    tap(centre);
    EXPECT_EQ(activated.size(), 1u);
    director->runFrames(2);
    tap(centre);
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, MenuAddedAgainAfterCleanupStillWorks) {
    menu->retain();
    menu->removeFromParent();
    tap(centre);
    EXPECT_TRUE(activated.empty());
    scene->addChild(menu);
    menu->release();
    tap(centre);
    EXPECT_EQ(activated.size(), 1u);
}

TEST_F(MenuTest, LeavingTheSceneMidPressUnselects) {
    press(centre);
    ASSERT_TRUE(item->isSelected());
    dialog->retain();
    dialog->removeFromParentAndCleanup(false);
    EXPECT_FALSE(item->isSelected());
    release(centre);
    EXPECT_TRUE(activated.empty());
    dialog->release();
}

} // namespace
} // namespace f2d_test
