/*
 * Carries a tower from its making through aiming and firing to its upgrade or sale. Once makeLevel
 * has set it up, a timer calls attack, which has findEnemy pick a target from the running stage's
 * monsterList and sends the kind's bullet along an arc towards it. Mouse releases take a separate
 * path through mouseClick, where menuShown decides between closing the ring menu and trying to
 * open it. Upgrade and sale both end in towerRemove, after which the tower must not be used.
 */
#include "games/campaign/BaseTower.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "actions/ActionInterval.h"
#include "games/campaign/BaseBullet.h"
#include "games/campaign/BaseStage.h"
#include "games/campaign/BuildBlock.h"
#include "games/campaign/CampaignSound.h"
#include "games/campaign/TowerRules.h"
#include "games/campaign/UpdateMenu.h"
#include "games/campaign/UtilTool.h"
#include "input/EventDispatcher.h"

using namespace fennel2d;

namespace campaign {

namespace {

// How each kind looks and sounds.
struct TowerLook {
    const char* readySound;
    const char* bodyPattern;
    const char* weapon;
    Vec2 weaponAt;
    float weaponScale;
};

const TowerLook& lookOf(Tower kind) {
    static const TowerLook magic{"wav/Mage_Ready.wav", "png/magicTower_%d.png", "png/magicNormal.png", Vec2(2, 35), 1.0f};
    static const TowerLook cannon{"wav/ac_Ready.wav", "png/cannonTower_%d.png", "png/cannonNormal.png", Vec2(0, 50), 0.7f};
    static const TowerLook arrow{"wav/Archer_Ready.wav", "png/arrowTower_%d.png", "png/arrowNormal.png", Vec2(0, 40), 1.0f};
    switch (kind) {
        case TOWER_MAGIC: return magic;
        case TOWER_CANNON: return cannon;
        default: return arrow;
    }
}

BaseStage* runningStage() { return dynamic_cast<BaseStage*>(UtilTool::getLayerByTag(STAGE_LAYER)); }

}  // namespace

std::string towerBodyPicture(Tower kind, int level) {
    char name[64];
    // Levels outside 1 to 4 are pulled to the nearer end, so an arrow tower of level 7 gets
    // png/arrowTower_4.png.
    std::snprintf(name, sizeof name, lookOf(kind).bodyPattern, std::clamp(level, 1, 4));
    return name;
}

bool BaseTower::initTowerOfKind(Tower kind, int level) {
    const TowerLook& look = lookOf(kind);
    playEffectOnce(look.readySound);
    for (int i = 0; i < 5; ++i) forceFactor[i] = speedFactor[i] = 1.0 + 0.1 * i;
    setTowerType(kind);
    towerBody = Sprite::create(towerBodyPicture(kind, level));
    if (!towerBody) return false;
    addChild(towerBody);
    weapon = Sprite::create(look.weapon);
    if (!weapon) return false;
    weapon->setPosition(look.weaponAt);
    weapon->setScale(look.weaponScale);
    addChild(weapon);
    setMaxLevel(Player::getInstance()->getTechLevel(kind, TECH_MAXLEVEL));
    return true;
}

// The order matters: initTowerOfKind stores the type that finishLevel looks up, finishLevel stores
// the level that setTipsOfKind reads, and setTipsOfKind stores the rate that startAttacking turns
// into an interval. A missing picture ends the set-up before the timer starts.
bool BaseTower::makeLevel(Tower kind, int level) {
    if (!Sprite::init() || !initTowerOfKind(kind, level)) return false;
    finishLevel(level);
    setTipsOfKind(kind);
    startAttacking();
    return true;
}

void BaseTower::setTipsOfKind(Tower kind) {
    Player* player = Player::getInstance();
    const int level = getTowerLevel();
    setAtkValue(towerAttackValue(kind, level, player->getTechLevel(kind, TECH_FORCE)));
    setAttackFrequency(towerAttackFrequency(kind, level, player->getTechLevel(kind, TECH_SPEED)));
}

void BaseTower::finishLevel(int level) {
    const TowerLevelInfo& row = towerLevelInfo(getTowerType(), level);
    setTowerLevel(level);
    setAttackScope(row.attackScope);
    setNextAttackScope(row.nextAttackScope);
    setUpdateMoney(row.updateMoney);
    setSellMoney(row.sellMoney);
    setCrit(row.crit);
}

void BaseTower::startAttacking() {
    // The rate is in shots per second and must be above zero: 2 gives a call every 0.5 s. The
    // interval is fixed here, so a later setAttackFrequency does not alter a running timer.
    schedule(schedule_selector(BaseTower::attack), 1.0f / getAttackFrequency());
    setListener();
    menuShown = false;
}

// The cap is the lower of the tech's level and 4: with a max level of 3, a level 3 tower cannot
// rise.
bool BaseTower::canUpgrade() const { return getTowerLevel() < std::min(getMaxLevel(), 4); }

void BaseTower::setListener() {
    auto* listener = EventListenerMouse::create();
    listener->onMouseUp = [this](EventMouse* event) { mouseClick(event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void BaseTower::findEnemy() {
    BaseStage* stage = runningStage();
    if (!stage) return;
    Node* place = getParent();
    // The tower's own position is relative to its build place. The place and the monsters are both
    // children of the scroll view, so their positions can be compared directly.
    const Vec2 from = place ? place->getPosition() : getPosition();
    BaseMonster* best = nullptr;
    float limit = towerSearchLimit(getAttackScope());
    for (const MonsterHandle& monster : stage->monsterList) {
        if (!monster || !monster->isTarget()) continue;
        const float d = from.distance(monster->getPosition());
        // The limit shrinks to the best distance so far, and the strict test keeps the earlier
        // monster on a tie. With a limit of 200 and distances 150, 150 and 120, the first is
        // taken, the second passed over and the third wins.
        if (d < limit) {
            best = monster.get();
            limit = d;
        }
    }
    target = best;
}

BaseBullet* BaseTower::placeBullet(BaseBullet* bullet) {
    if (!bullet) return nullptr;
    bullet->setRotation(0);
    bullet->setMaxForce(getAtkValue());
    // The bullet hangs on the build place, not on the tower, so removing the tower's children in
    // towerRemove does not take away a bullet in flight.
    if (Node* place = getParent()) place->addChild(bullet, BULLET_Z);
    return bullet;
}

void BaseTower::attack(float) {
    findEnemy();
    if (!target || !target->isTarget()) return;
    Node* place = getParent();
    BaseBullet* bullet = towerBullet();
    if (!bullet || !place) return;
    bullet->setPosition(0, 45);
    // The bullet moves in the build place's space, so the place's position is subtracted: a target
    // at (500, 300) and a place at (400, 250) give (100, 50), with the second control point at
    // (100, 250). The end is fixed now and does not follow the monster.
    const Vec2 end = target->getPosition() - place->getPosition();
    ccBezierConfig arc;
    arc.controlPoint_1 = Vec2(bullet->getPositionX(), bullet->getPositionY() + 200);
    arc.controlPoint_2 = Vec2(end.x, end.y + 200);
    arc.endPosition = end;
    auto* flight = Spawn::create(BezierTo::create(BaseBullet::FLIGHT_TIME, arc),
                                 RotateTo::create(BaseBullet::FLIGHT_TIME, -90));
    bullet->setIfCrit(rollCrit(getCrit()));
    bullet->setBulletAction(flight);
    bullet->setAttackTarget(target.get());
    bullet->shoot();
}

BaseTower* BaseTower::upgradeInto(BaseTower* next, const Vec2& at) {
    BuildBlock* place = getSpriteLocation();
    if (!next || !place) return nullptr;
    next->setSpriteLocation(place);
    next->setTag(place->getTag());
    next->setPosition(at);
    place->addChild(next);
    // Removal comes last because it can free this tower; the position, place and tag have all been
    // used by then, and only the local pointer is returned.
    towerRemove();
    return next;
}

void BaseTower::towerRemove() {
    unscheduleAllCallbacks();
    removeAllChildren();
    removeFromParentAndCleanup(true);
}

void BaseTower::towerSell() {
    if (BuildBlock* place = getSpriteLocation()) {
        if (place->blockPicture) place->blockPicture->setVisible(true);
    }
    // The refund is read before towerRemove, while the tower is still sure to exist.
    Player::getInstance()->money += getSellMoney();
    playEffectOnce("wav/Sound_TowerSell.wav");
    towerRemove();
}

// Releases are not tested for position here. With the menu open, one that lands anywhere closes
// it; with it closed, showMenuTower checks that the release hit the body.
void BaseTower::mouseClick(Event* event) {
    if (menuShown) {
        if (Node* place = getParent()) {
            if (Node* map = place->getParent()) map->removeChildByTag(MENU_TAG);
        }
        menuShown = false;
        setVisible(true);
        return;
    }
    showMenuTower(event);
}

void BaseTower::showMenuTower(Event* event) {
    auto* mouse = dynamic_cast<EventMouse*>(event);
    BuildBlock* place = getSpriteLocation();
    if (!mouse || !place || !place->getParent() || !towerBody || !towerBody->isReachableAt(mouse->getLocation())) return;
    // The body is a child of the tower, so its bounding box is in the tower's space and the mouse
    // point must be converted to match.
    const Vec2 at = convertToNodeSpace(mouse->getLocation());
    if (!towerBody->getBoundingBox().containsPoint(at)) return;
    UpdateMenu* menu = UpdateMenu::create();
    if (!menu) return;
    menu->setTag(MENU_TAG);
    menu->setTower(this);
    menu->setMyBlock(place);
    menu->setPosition(place->getPosition());
    place->getParent()->addChild(menu, MENU_TAG, MENU_TAG);
    menu->inAnimation();
    // Set only once the menu is in place, so a release that opened nothing leaves the next one
    // free to try again.
    menuShown = true;
}

}  // namespace campaign
