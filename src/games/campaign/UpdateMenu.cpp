/*
 * Shows the icons for one build place and turns mouse releases on them into building, upgrading or
 * selling. The tower has to be set before the panel has grown, because addIcons then picks the
 * icon set from tower_. Each click handler first passes takeRelease, then previews if its icon is
 * not yet selected and acts if it is. The icons' selected flags are therefore the state kept
 * between the two clicks, while towerDemo and the range rings show it on screen. After a
 * successful action the menu removes itself through close().
 */
#include "games/campaign/UpdateMenu.h"

#include <algorithm>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "games/campaign/BaseTower.h"
#include "games/campaign/BuildBlock.h"
#include "games/campaign/Player.h"
#include "games/campaign/ScopeCircle.h"
#include "games/campaign/TowerIcon.h"
#include "games/campaign/TowerRules.h"
#include "games/campaign/Towers.h"
#include "input/EventDispatcher.h"

using namespace fennel2d;

namespace campaign {

namespace {

// The campaign's tower kind of a build icon, or 0.
int kindOfIcon(int iconType) {
    switch (iconType) {
        case ICON_ARROW: return TOWER_ARROW;
        case ICON_CANNON: return TOWER_CANNON;
        case ICON_MAGIC: return TOWER_MAGIC;
        // ICON_UPGRADE and ICON_SELL land here too; callers take 0 as "nothing to build".
        default: return 0;
    }
}

// Takes `price` from the battle's money; refused, with nothing changed,
// when the money does not cover it.
bool spend(int price) {
    Player* player = Player::getInstance();
    // A price equal to the money is accepted and leaves 0; a negative one is refused, as it would
    // add money.
    if (price < 0 || price > player->money) return false;
    player->money -= price;
    return true;
}

// A range ring drawn by scaling the unit circle: a range of twice UNIT_RANGE gives scale 2. The
// caller has to add it to a parent.
ScopeCircle* ring(float range, bool visible) {
    ScopeCircle* circle = ScopeCircle::create();
    if (!circle) return nullptr;
    circle->setScale(range / ScopeCircle::UNIT_RANGE);
    circle->setVisible(visible);
    return circle;
}

}  // namespace

bool UpdateMenu::init() {
    if (!Sprite::init()) return false;
    tower_ = nullptr;
    myBlock_ = nullptr;
    menuPanel = Sprite::create("png/menuPanle.png");
    if (!menuPanel) return false;
    menuPanel->setPosition(0, 30);
    menuPanel->setScale(0.2f);
    addChild(menuPanel);
    return true;
}

void UpdateMenu::inAnimation() {
    // The icons wait for the end of the growth, so for OPEN_TIME the menu has a panel but nothing
    // to click.
    menuPanel->runAction(Sequence::create(ScaleTo::create(OPEN_TIME, 0.5f), CallFunc::create([this]() { addIcons(); })));
}

void UpdateMenu::listen(TowerIcon* icon, void (UpdateMenu::*handler)(EventMouse*)) {
    if (!icon) return;
    auto* listener = EventListenerMouse::create();
    listener->onMouseUp = [this, handler](EventMouse* event) { (this->*handler)(event); };
    // The listener is tied to the icon's place in the scene graph, and the icon becomes the
    // event's current target, which mouseClickBuild reads back.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, icon);
}

void UpdateMenu::addIcons() {
    const Size panel = menuPanel->getContentSize();
    const float pw = panel.width, ph = panel.height;
    auto place = [this](TowerIcon* icon, const Vec2& at) {
        if (!icon) return;
        icon->setPosition(at);
        icon->setScale(0.5f);
        addChild(icon);
    };
    BaseTower* tower = getTower();
    // No tower means an empty place: the three build icons stand left, above and right of the
    // centre, and no ring exists until a preview makes one.
    if (!tower) {
        arrowIcon = TowerIcon::createIcon(ICON_ARROW, towerBuildPrice(TOWER_ARROW));
        cannonIcon = TowerIcon::createIcon(ICON_CANNON, towerBuildPrice(TOWER_CANNON));
        magicIcon = TowerIcon::createIcon(ICON_MAGIC, towerBuildPrice(TOWER_MAGIC));
        place(arrowIcon, Vec2(-pw / 4, 20));
        place(cannonIcon, Vec2(0, ph / 4 + 20));
        place(magicIcon, Vec2(pw / 4, 20));
        for (TowerIcon* icon : {arrowIcon, cannonIcon, magicIcon}) listen(icon, &UpdateMenu::mouseClickBuild);
        return;
    }
    scopeCircle = ring(tower->getAttackScope(), true);
    if (scopeCircle) addChild(scopeCircle, -1);
    // The next level's ring starts hidden; only the upgrade preview shows it.
    nextScopeCircle = ring(tower->getNextAttackScope(), false);
    if (nextScopeCircle) addChild(nextScopeCircle, -1);
    if (tower->canUpgrade()) {
        upgradeIcon = TowerIcon::createIcon(ICON_UPGRADE, tower->getUpdateMoney());
        place(upgradeIcon, Vec2(0, ph / 4 + 20));
        // The assignment in the condition is intended: the lock is loaded only when the tower
        // cannot upgrade, and a failed load just leaves that spot empty. upgradeIcon stays null
        // then, so its users test it.
        listen(upgradeIcon, &UpdateMenu::mouseClickUpdate);
    } else if ((lockedIcon = Sprite::create("png/lockedIcon.png"))) {
        lockedIcon->setScale(0.5f);
        lockedIcon->setPosition(0, ph / 4 + 20);
        addChild(lockedIcon);
    }
    sellIcon = TowerIcon::createIcon(ICON_SELL, tower->getSellMoney());
    place(sellIcon, Vec2(0, -ph / 4 + 20));
    listen(sellIcon, &UpdateMenu::mouseClickSell);
}

bool UpdateMenu::takeRelease(EventMouse* event, TowerIcon* icon) {
    if (!event || !icon || !icon->iconPicture || !icon->iconPicture->isReachableAt(event->getLocation())) return false;
    // The box of the picture is measured in the icon's space, so the release point is converted
    // into that space before the test.
    const Vec2 at = icon->convertToNodeSpace(event->getLocation());
    if (!icon->iconPicture->getBoundingBox().containsPoint(at)) return false;
    // Stopped only after a hit; a miss travels on to the other icons' listeners.
    event->stopPropagation();
    return true;
}

void UpdateMenu::close() {
    // The menu goes while its own listener runs: keep it until the frame ends.
    retain();
    // Balances the retain() above when the pool drains, so the menu is freed then and not inside
    // the handler.
    autorelease();
    removeFromParentAndCleanup(true);
}

void UpdateMenu::mouseClickBuild(EventMouse* event) {
    // One handler serves three icons, so the clicked one comes from the event; a null event or
    // another kind of target gives null, which takeRelease refuses.
    auto* icon = dynamic_cast<TowerIcon*>(event ? event->getCurrentTarget() : nullptr);
    if (!takeRelease(event, icon)) return;
    const int type = icon->getType();
    if (icon->getIsSelected()) {
        // When the icon is not able or addTower refuses, the menu stays open with the icon still
        // selected.
        if (icon->getIsAble() && addTower(type)) {
            if (myBlock_) myBlock_->built = true;
            close();
        }
        return;
    }
    addTowerDemo(type);
    // All three are cleared before the clicked one is set, so at most one build icon is selected
    // and a click on another icon previews it instead of building.
    for (TowerIcon* each : {arrowIcon, cannonIcon, magicIcon})
        if (each) each->setNotSelected();
    icon->setSelected();
}

void UpdateMenu::addTowerDemo(int iconType) {
    const int kind = kindOfIcon(iconType);
    if (!kind) return;
    // Switching from one build icon to another replaces the earlier preview and its ring. Both
    // pointers are cleared because the removed nodes may already be freed.
    if (towerDemo) {
        towerDemo->removeFromParentAndCleanup(true);
        towerDemo = nullptr;
    }
    if (scopeCircle) {
        scopeCircle->removeFromParentAndCleanup(true);
        scopeCircle = nullptr;
    }
    // The empty place's picture is hidden so that the preview body stands there alone.
    if (myBlock_ && myBlock_->blockPicture) myBlock_->blockPicture->setVisible(false);
    towerDemo = Sprite::create(towerBodyPicture(Tower(kind), 1));
    if (towerDemo) addChild(towerDemo);
    scopeCircle = ring(towerLevelInfo(kind, 1).attackScope, true);
    if (scopeCircle) addChild(scopeCircle, -1);
}

bool UpdateMenu::addTower(int iconType) {
    const int kind = kindOfIcon(iconType);
    // The money is checked before the tower is created, so a refusal for lack of money creates
    // nothing.
    if (!kind || !myBlock_ || Player::getInstance()->money < towerBuildPrice(kind)) return false;
    BaseTower* tower = createFirstLevelTower(Tower(kind));
    // The price is taken only once a tower exists; a failed creation costs nothing.
    if (!tower || !spend(towerBuildPrice(kind))) return false;
    if (towerDemo) {
        towerDemo->removeFromParentAndCleanup(true);
        towerDemo = nullptr;
    }
    tower->setPosition(Vec2::ZERO);
    // The tower becomes a child of the block at its origin and is also told which block it stands
    // on.
    tower->setSpriteLocation(myBlock_);
    myBlock_->addChild(tower);
    return true;
}

void UpdateMenu::mouseClickUpdate(EventMouse* event) {
    BaseTower* tower = getTower();
    if (!tower || !takeRelease(event, upgradeIcon)) return;
    if (upgradeIcon->getIsSelected()) {
        if (upgradeIcon->getIsAble() && update(tower->getTowerType(), tower->getTowerLevel())) close();
        return;
    }
    // The preview shows the level above the current one: a level 1 tower previews level 2. No
    // money moves yet.
    updateDemo(tower->getTowerType(), tower->getTowerLevel() + 1);
    if (sellIcon) sellIcon->setNotSelected();
    upgradeIcon->setSelected();
}

void UpdateMenu::updateDemo(int towerType, int nextLevel) {
    if (scopeCircle) scopeCircle->setVisible(true);
    if (nextScopeCircle) nextScopeCircle->setVisible(true);
    // The real tower is hidden, not removed, so that a click on the sell icon can show it again.
    if (tower_) tower_->setVisible(false);
    towerDemo = Sprite::create(towerBodyPicture(Tower(towerType), nextLevel));
    if (towerDemo) addChild(towerDemo);
}

bool UpdateMenu::update(int towerType, int level) {
    BaseTower* tower = getTower();
    // The type and level passed in must still match the tower, so values read from an earlier
    // state cannot pay for a different upgrade.
    if (!tower || tower->getTowerType() != towerType || tower->getTowerLevel() != level || !tower->canUpgrade())
        return false;
    // Read before towerUpdate(), after which the old tower must not be used any more.
    const int price = tower->getUpdateMoney();
    if (Player::getInstance()->money < price) return false;
    // The old tower goes only once the new one stands in its place.
    if (!tower->towerUpdate()) return false;
    // The pointer is dropped because the old tower has been replaced; the payment follows only
    // after that success.
    tower_ = nullptr;
    spend(price);
    return true;
}

void UpdateMenu::mouseClickSell(EventMouse* event) {
    BaseTower* tower = getTower();
    if (!tower || !takeRelease(event, sellIcon)) return;
    if (sellIcon->getIsSelected()) {
        // The place is marked free and tower_ is dropped before the sale, so the menu holds no
        // pointer to a tower that is going away.
        if (myBlock_) myBlock_->built = false;
        tower_ = nullptr;
        tower->towerSell();
        close();
        return;
    }
    // The first click on sell undoes the upgrade preview: its icon is deselected, the rings and
    // demo are hidden and the real tower is visible again.
    if (upgradeIcon) upgradeIcon->setNotSelected();
    if (scopeCircle) scopeCircle->setVisible(false);
    if (nextScopeCircle) nextScopeCircle->setVisible(false);
    if (towerDemo) towerDemo->setVisible(false);
    tower->setVisible(true);
    sellIcon->setSelected();
}

}  // namespace campaign
