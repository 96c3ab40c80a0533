// The main menu drawn offscreen by the SDL renderer: every visible button must
// change the pixels where it stands.

#include "AppHarness.h"
#include "app/MenuScene.h"
#include "support/ScreenShots.h"
#include "ui/Menu.h"

using namespace fennel2d;

using screen_shots::Frame;
using screen_shots::Shots;

TEST_F(MenuHarness, MenuButtonsAreDrawn) {
    ASSERT_TRUE(toMenu());
    Shots shots;
    ASSERT_TRUE(shots.ok());
    MenuScene* menu = screen<MenuScene>();

    const Frame withButtons = shots.draw();
    menu->getMenu()->setVisible(false);
    const Frame without = shots.draw();
    menu->getMenu()->setVisible(true);

    ASSERT_EQ(withButtons.width, 320);
    for (int tag : {1001, 1002, 1005, 1003, 1004, 1007, 1006}) {
        Node* item = menu->getMenu()->getChildByTag(tag);
        ASSERT_NE(item, nullptr);
        const Rect box = item->getBoundingBox();
        ASSERT_GT(box.size.width, 10) << tag;
        ASSERT_GT(box.size.height, 10) << tag;
        EXPECT_GT(Shots::changed(withButtons, without, box), 0.2) << "button " << tag << " not drawn";
    }
    // Outside the buttons the background is the same in both frames.
    EXPECT_LT(Shots::changed(withButtons, without, Rect(0, 900, 640, 200)), 0.01);
}
