// The records screen drawn offscreen by the SDL renderer: every row of the
// first page and every button must change the pixels where it stands.

#include "app/AppHarness.h"
#include "app/MenuScene.h"
#include "labels/Label.h"
#include "modes/arcade/ArcadeAchivementScene.h"
#include "support/ScreenShots.h"
#include "services/GameConfig.h"
#include "sprites/Sprite.h"
#include "ui/Menu.h"
#include "ui/MenuItemSprite.h"

using namespace fennel2d;

using screen_shots::Frame;
using screen_shots::Shots;

TEST_F(MenuHarness, ArcadeRecordsRowsAndButtonsAreDrawn) {
    GameConfig::setArcadeAchivement("[{\"level\":48,\"score\":987654},{\"level\":7,\"score\":120}]");
    ASSERT_TRUE(toMenu());
    tap(screen<MenuScene>()->getMenu()->getChildByTag(1003));
    framesUntil([&] { return screen<ArcadeAchivementScene>() != nullptr; }, 60);
    ArcadeAchivementScene* records = screen<ArcadeAchivementScene>();
    ASSERT_NE(records, nullptr);
    frames(32);

    Shots shots;
    ASSERT_TRUE(shots.ok());
    const Frame full = shots.draw("arcade_records.png");
    records->getPagesLayer()->setVisible(false);
    const Frame noRows = shots.draw();
    records->getPagesLayer()->setVisible(true);
    std::vector<Node*> menus;
    for (Layer* half : {records->getContentLayer(), records->getBackLayer()}) {
        for (Node* child : half->getChildren()) {
            if (dynamic_cast<Menu*>(child)) menus.push_back(child);
        }
    }
    ASSERT_EQ(menus.size(), 2u);
    for (Node* menu : menus) menu->setVisible(false);
    const Frame noButtons = shots.draw();
    for (Node* menu : menus) menu->setVisible(true);
    ASSERT_EQ(full.width, 320);

    // Every shown rank, level and score of the first page, and the medals.
    int checked = 0;
    for (Node* child : records->getPagesLayer()->getChildren()) {
        if (!child->isVisible() || child->getPositionX() >= 640) continue;
        const Rect box = child->getBoundingBox();
        ASSERT_GT(box.size.width, 10);
        ASSERT_GT(box.size.height, 10);
        const Label* label = dynamic_cast<const Label*>(child);
        EXPECT_GT(Shots::changed(full, noRows, box), 0.1)
            << (label ? label->getString() : std::string("medal")) << " at y " << child->getPositionY();
        ++checked;
    }
    EXPECT_EQ(checked, 30);  // 7 rank numbers, 3 medals, 10 levels, 10 scores
    for (MenuItemSprite* item : {records->getBackItem(), records->getPlayItem(), records->getMusicItem()}) {
        const Rect box = item->getBoundingBox();
        EXPECT_GT(Shots::changed(full, noButtons, box), 0.2) << "button at x " << item->getPositionX();
    }
    // Below the list and between the buttons, hiding either changes nothing.
    EXPECT_LT(Shots::changed(full, noRows, Rect(0, 0, 640, 130)), 0.01);
    EXPECT_LT(Shots::changed(full, noButtons, Rect(0, 300, 640, 400)), 0.01);

    // The title stands on a plain stretch of the header band, not over the
    // band's decorative marbles.
    Node* title = nullptr;
    for (Node* child : records->getContentLayer()->getChildren()) {
        if (dynamic_cast<Sprite*>(child)) title = child;
    }
    ASSERT_NE(title, nullptr);
    title->setVisible(false);
    const Frame band = shots.draw();
    title->setVisible(true);
    EXPECT_LT(Shots::standingOut(band, screen_shots::onScreen(title)), 0.01);
}
