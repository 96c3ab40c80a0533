// The ring menu through mouse clicks into the running battle: two clicks to
// build, upgrade or sell, prices taken exactly and refused without the money,
// grey icons, the lock at the slot's highest level, and releases that an icon
// keeps from the places and towers below.
#include "TowerSupport.h"

#include "games/campaign/ScopeCircle.h"
#include "labels/Label.h"

using namespace campaign;
using fennel2d::Vec2;

namespace {

// One tower that can be built: the icon for it, its exact price, the picture of its preview and
// the range its circle must show.
struct BuildCase {
    int icon;
    int price;
    Tower kind;
    const char* demo;
    float scope;
};

const BuildCase kBuilds[] = {
    {ICON_ARROW, 70, TOWER_ARROW, "png/arrowTower_1.png", 160},
    {ICON_CANNON, 100, TOWER_CANNON, "png/cannonTower_1.png", 150},
    {ICON_MAGIC, 100, TOWER_MAGIC, "png/magicTower_1.png", 140},
};

// The order of the array relies on ICON_ARROW, ICON_CANNON and ICON_MAGIC being 0, 1 and 2; no
// other value has an entry.
TowerIcon* buildIcon(UpdateMenu* menu, int icon) {
    TowerIcon* icons[3] = {menu->arrowIcon, menu->cannonIcon, menu->magicIcon};
    return icons[icon];
}

}  // namespace

TEST_F(TowerTest, TheFirstClickPreviewsAndTheSecondBuildsForExactlyThePrice) {
    for (const BuildCase& c : kBuilds) {
        SCOPED_TRACE(c.demo);
        // A new battle for each tower brings the money back to 150, enough for any one of the
        // three.
        startBattle(1);
        BuildBlock* p = place(2);
        clickOn(p->blockPicture);
        UpdateMenu* menu = openMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(p->menuShown);
        TowerIcon* icon = buildIcon(menu, c.icon);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->getMoney(), c.price);
        EXPECT_EQ(icon->priceLabel->getString(), std::to_string(c.price));

        clickIcon(icon);
        EXPECT_TRUE(icon->getIsSelected());
        ASSERT_NE(menu->towerDemo, nullptr);
        EXPECT_EQ(menu->towerDemo->getTexture(), fennel2d::TextureCache::getInstance()->addImage(c.demo));
        ASSERT_NE(menu->scopeCircle, nullptr);
        // The circle is scaled from UNIT_RANGE, so scale times UNIT_RANGE is the range: 160 for
        // the arrow tower.
        EXPECT_FLOAT_EQ(menu->scopeCircle->getScale(), c.scope / ScopeCircle::UNIT_RANGE);
        // After one click the preview and circle stand in for the hidden place, and no money has
        // moved.
        EXPECT_FALSE(p->blockPicture->isVisible());
        EXPECT_EQ(player()->money, 150);
        EXPECT_EQ(towerOn(p), nullptr);

        // The second click on the same icon builds and pays: 150 - 70 = 80 left for the arrow, 50
        // for the other two.
        clickIcon(icon);
        BaseTower* tower = towerOn(p);
        ASSERT_NE(tower, nullptr);
        EXPECT_EQ(tower->getTowerType(), c.kind);
        EXPECT_EQ(tower->getTowerLevel(), 1);
        EXPECT_EQ(tower->getSpriteLocation(), p);
        EXPECT_EQ(player()->money, 150 - c.price);
        EXPECT_TRUE(p->built);
        EXPECT_EQ(openMenu(), nullptr);
    }
}

TEST_F(TowerTest, ChoosingAnotherBuildIconMovesTheSelectionAndThePreview) {
    startBattle(1);
    BuildBlock* p = place(0);
    clickOn(p->blockPicture);
    UpdateMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    clickIcon(menu->arrowIcon);
    clickIcon(menu->magicIcon);
    // Only one icon may hold the selection; were the arrow still selected, a single click on it
    // would count as the second and build.
    EXPECT_FALSE(menu->arrowIcon->getIsSelected());
    EXPECT_FALSE(menu->arrowIcon->okMark->isVisible());
    EXPECT_TRUE(menu->magicIcon->getIsSelected());
    EXPECT_TRUE(menu->magicIcon->okMark->isVisible());
    EXPECT_FLOAT_EQ(menu->scopeCircle->getScale(), 140 / ScopeCircle::UNIT_RANGE);
    EXPECT_EQ(menu->towerDemo->getTexture(), fennel2d::TextureCache::getInstance()->addImage("png/magicTower_1.png"));
    // The arrow's preview went: one tower stands on the place, not two.
    fennel2d::Texture2D* arrow = fennel2d::TextureCache::getInstance()->addImage("png/arrowTower_1.png");
    // Only the menu's direct children are searched, and the cast passes over those that are not
    // sprites. A preview left behind would turn up here with the arrow's picture.
    for (fennel2d::Node* c : menu->getChildren()) {
        auto* sprite = dynamic_cast<fennel2d::Sprite*>(c);
        EXPECT_FALSE(sprite && sprite->getTexture() == arrow);
    }
    EXPECT_EQ(player()->money, 150);
}

TEST_F(TowerTest, IconsTheMoneyDoesNotCoverAreGreyAndBuildNothing) {
    startBattle(1);
    // 99 is one short of the cannon and magic price of 100 but still covers the arrow's 70, so one
    // menu shows both states.
    player()->money = 99;
    BuildBlock* p = place(0);
    clickOn(p->blockPicture);
    UpdateMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    for (TowerIcon* icon : {menu->cannonIcon, menu->magicIcon}) {
        EXPECT_FALSE(icon->getIsAble());
        EXPECT_EQ(icon->priceLabel->getColor(), fennel2d::Color3B(102, 102, 102));
        EXPECT_EQ(icon->okMark->getTexture(), fennel2d::TextureCache::getInstance()->addImage("png/okIcon_disabled.png"));
        // The first click still selects a grey icon; the second, which would build, is refused.
        // Both leave the menu open, so the loop can go on to the next icon in it.
        clickIcon(icon);
        clickIcon(icon);
        EXPECT_EQ(towerOn(p), nullptr);
        EXPECT_EQ(player()->money, 99);
        EXPECT_EQ(openMenu(), menu) << "the selection and preview stay";
        EXPECT_TRUE(icon->getIsSelected());
    }
    EXPECT_TRUE(menu->arrowIcon->getIsAble());
    EXPECT_EQ(menu->arrowIcon->priceLabel->getColor(), fennel2d::Color3B(255, 153, 0));

    // Money that falls between the icon's check and the click is refused
    // all the same: it never goes below zero.
    clickIcon(menu->arrowIcon);
    // 69 is one below the arrow's price. The click goes straight to the picture, with no frame
    // asked for in between, so the icon still looks affordable and the refusal must come at the
    // moment of paying.
    player()->money = 69;
    click(centreOf(menu->arrowIcon->iconPicture));
    EXPECT_EQ(towerOn(p), nullptr);
    EXPECT_EQ(player()->money, 69);

    // Exactly the price is enough. The arrow is still selected from before, so after one frame for
    // the icon to see the money a single click builds.
    player()->money = 70;
    frames(1);
    clickIcon(menu->arrowIcon);
    ASSERT_NE(towerOn(p), nullptr);
    EXPECT_EQ(player()->money, 0);
}

TEST_F(TowerTest, AReleaseElsewhereClosesTheMenuAndOneOnAnIconDoesNot) {
    startBattle(1);
    BuildBlock* p = place(0);
    clickOn(p->blockPicture);
    UpdateMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // The icon keeps its release from the place below: the menu stays.
    clickIcon(menu->cannonIcon);
    // The same pointer shows that the menu was not closed and opened anew.
    EXPECT_EQ(openMenu(), menu);
    EXPECT_TRUE(p->menuShown);
    EXPECT_FALSE(p->blockPicture->isVisible());

    // A click on open ground closes it and shows the place again.
    click(p->getParent()->convertToWorldSpace(p->getPosition() + Vec2(0, -250)));
    frames(1);
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_FALSE(p->menuShown);
    EXPECT_TRUE(p->blockPicture->isVisible());
    EXPECT_EQ(towerOn(p), nullptr);
    EXPECT_EQ(player()->money, 150);

    // Releases off the picture open nothing; the next one on it opens again.
    click(p->getParent()->convertToWorldSpace(p->getPosition() + Vec2(0, -250)));
    frames(4);
    EXPECT_EQ(openMenu(), nullptr);
    clickOn(p->blockPicture);
    EXPECT_NE(openMenu(), nullptr);
}

TEST_F(TowerTest, UpgradeAndSaleMoveMoneyAndStopAtTheSlotsHighestLevel) {
    struct Case {
        int maxLevel;
        int upgrades;  // how many the lock lets through
    };
    // A highest level of n lets n - 1 upgrades through, since a tower is built at level 1.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{4, 3}}) {
        SCOPED_TRACE(c.maxLevel);
        playSlotWithMaxLevel(c.maxLevel);
        startBattle(1);
        // Building and three upgrades cost 70 + 100 + 150 + 200 = 520, so with 2000 the money
        // never stops an upgrade and only the lock can.
        player()->money = 2000;
        BuildBlock* p = place(0);
        BaseTower* tower = build(p, ICON_ARROW);
        ASSERT_NE(tower, nullptr);
        int spent = 70;
        const int prices[3] = {100, 150, 200};
        // Apart from a failed assertion, the loop ends only in the lock branch. With three
        // upgrades it breaks at level 4, before prices[3] would be read.
        for (int level = 1;; ++level) {
            clickOn(tower->towerBody);
            UpdateMenu* menu = openMenu();
            ASSERT_NE(menu, nullptr);
            EXPECT_TRUE(tower->menuShown);
            if (level > c.upgrades) {
                EXPECT_EQ(menu->upgradeIcon, nullptr);
                ASSERT_NE(menu->lockedIcon, nullptr);
                EXPECT_TRUE(menu->lockedIcon->isVisible());
                break;
            }
            ASSERT_NE(menu->upgradeIcon, nullptr);
            EXPECT_EQ(menu->upgradeIcon->getMoney(), prices[level - 1]);
            clickIcon(menu->upgradeIcon);
            EXPECT_EQ(towerOn(p), tower) << "the first click only previews";
            EXPECT_EQ(player()->money, 2000 - spent);
            clickIcon(menu->upgradeIcon);
            spent += prices[level - 1];
            BaseTower* next = towerOn(p);
            ASSERT_NE(next, nullptr);
            // An upgrade puts a new tower object on the place, so from here on the old pointer may
            // be compared but not followed.
            EXPECT_NE(next, tower);
            EXPECT_EQ(next->getTowerLevel(), level + 1);
            EXPECT_EQ(next->getTowerType(), TOWER_ARROW);
            EXPECT_EQ(next->getSpriteLocation(), p);
            EXPECT_EQ(player()->money, 2000 - spent);
            EXPECT_EQ(openMenu(), nullptr);
            tower = next;
        }
        // Selling refunds this level's sell money only.
        UpdateMenu* menu = openMenu();
        // The menu is still open from the lock branch, and selling takes two clicks just as
        // building does.
        clickIcon(menu->sellIcon);
        EXPECT_EQ(towerOn(p), tower);
        clickIcon(menu->sellIcon);
        const int sell[4] = {50, 120, 220, 360};
        // The number of upgrades is the level less one, hence the index. With three upgrades 520
        // was spent and level 4 sells for 360, so 2000 - 520 + 360 = 1840 remain.
        EXPECT_EQ(player()->money, 2000 - spent + sell[c.upgrades]);
        EXPECT_EQ(towerOn(p), nullptr);
        EXPECT_FALSE(p->built);
        EXPECT_TRUE(p->blockPicture->isVisible());
        EXPECT_EQ(openMenu(), nullptr);
        EXPECT_GE(played("wav/Sound_TowerSell.wav"), 1u);
    }
}

TEST_F(TowerTest, AnUpgradeTheMoneyDoesNotCoverLeavesTheTowerStanding) {
    // With level 4 allowed, the lock cannot be what stops the upgrade; the 80 left against a price
    // of 100 is.
    playSlotWithMaxLevel(4);
    startBattle(1);
    BuildBlock* p = place(0);
    BaseTower* tower = build(p, ICON_ARROW);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(player()->money, 80);
    clickOn(tower->towerBody);
    UpdateMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->upgradeIcon->getIsAble());
    clickIcon(menu->upgradeIcon);
    clickIcon(menu->upgradeIcon);
    EXPECT_EQ(towerOn(p), tower);
    EXPECT_EQ(player()->money, 80);
    // Asked directly, the menu refuses too, before anything changes.
    EXPECT_FALSE(menu->update(TOWER_ARROW, 1));
    // It must be the same tower object: the refusal has to come before the old tower is taken
    // away.
    EXPECT_EQ(towerOn(p), tower);
    EXPECT_EQ(player()->money, 80);
    // The sale icon is never grey.
    EXPECT_EQ(menu->sellIcon->priceLabel->getColor(), fennel2d::Color3B(255, 153, 0));
}

TEST_F(TowerTest, PreviewingAnUpgradeShowsTheNextLevelAndSellingHidesIt) {
    playSlotWithMaxLevel(4);
    startBattle(1);
    player()->money = 500;
    BuildBlock* p = place(0);
    BaseTower* tower = build(p, ICON_MAGIC);
    ASSERT_NE(tower, nullptr);
    clickOn(tower->towerBody);
    UpdateMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->scopeCircle->isVisible());
    EXPECT_FALSE(menu->nextScopeCircle->isVisible());
    // The circle for level 2 already has its range of 180 while hidden, so the first click only
    // has to show it.
    EXPECT_FLOAT_EQ(menu->nextScopeCircle->getScale(), 180 / ScopeCircle::UNIT_RANGE);
    clickIcon(menu->upgradeIcon);
    // The tower hides so that the preview of level 2 can take its place. Choosing the sale below
    // undoes this: the tower returns, and the preview and both circles go.
    EXPECT_FALSE(tower->isVisible());
    EXPECT_TRUE(menu->nextScopeCircle->isVisible());
    ASSERT_NE(menu->towerDemo, nullptr);
    EXPECT_EQ(menu->towerDemo->getTexture(), fennel2d::TextureCache::getInstance()->addImage("png/magicTower_2.png"));
    clickIcon(menu->sellIcon);
    EXPECT_TRUE(tower->isVisible());
    EXPECT_FALSE(menu->scopeCircle->isVisible());
    EXPECT_FALSE(menu->nextScopeCircle->isVisible());
    EXPECT_FALSE(menu->towerDemo->isVisible());
    EXPECT_FALSE(menu->upgradeIcon->getIsSelected());
    EXPECT_TRUE(menu->sellIcon->getIsSelected());
    // A release elsewhere closes the tower's menu and shows the tower.
    click(p->getParent()->convertToWorldSpace(p->getPosition() + Vec2(0, -250)));
    frames(1);
    EXPECT_EQ(openMenu(), nullptr);
    EXPECT_FALSE(tower->menuShown);
    EXPECT_TRUE(tower->isVisible());
    // 500 less 100 for the magic tower; the previews took nothing.
    EXPECT_EQ(player()->money, 400);
}

TEST_F(TowerTest, AnIconTheMapViewHidesTakesNoClick) {
    startBattle(1);
    // The second place sits near the top of the map: its menu's upper icon
    // lies beyond the view until the map is dragged.
    BuildBlock* p = place(1);
    clickOn(p->blockPicture);
    UpdateMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    const Vec2 hidden = centreOf(menu->cannonIcon->iconPicture);
    // The test rests on this: if the layout or the view let the icon be reached here, the click
    // would land on it and not on what lies below.
    ASSERT_FALSE(menu->cannonIcon->iconPicture->isReachableAt(hidden));
    click(hidden);
    frames(1);
    EXPECT_EQ(openMenu(), nullptr) << "the release went on to the place, which closed its menu";
    EXPECT_EQ(player()->money, 150);
}
