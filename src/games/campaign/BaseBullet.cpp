/*
 * Takes a shot from creation to removal. initBullet() prepares the pictures, shoot() starts the
 * flight, and removeBullet() deals the damage on landing, then fades the bullet out and removes
 * it.
 */
#include "games/campaign/BaseBullet.h"

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "games/campaign/BaseStage.h"
#include "games/campaign/CampaignSound.h"
#include "games/campaign/UtilTool.h"
#include "sprites/TextureCache.h"

using namespace fennel2d;

namespace campaign {

BaseBullet::~BaseBullet() {
    F2D_SAFE_RELEASE(bulletAction_);
    F2D_SAFE_RELEASE(critTexture);
    F2D_SAFE_RELEASE(hitTexture);
}

bool BaseBullet::initBullet(const BulletLook& look) {
    if (!Sprite::init()) return false;
    TextureCache* textures = TextureCache::getInstance();
    critTexture = textures->addImage(look.crit);
    hitTexture = textures->addImage(look.hit);
    // Held for the bullet's whole life, because the pictures are swapped in later, at a crit or on
    // landing; the destructor releases them.
    F2D_SAFE_RETAIN(critTexture);
    F2D_SAFE_RETAIN(hitTexture);
    bulletSprite = Sprite::create(look.flying);
    if (!bulletSprite) return false;
    addChild(bulletSprite);
    setBulletType(look.type);
    playEffectOnce(look.sound);
    return true;
}

void BaseBullet::setBulletAction(Action* action) {
    // Retains the new action before releasing the old, so setting the same action again cannot
    // free it.
    F2D_SAFE_RETAIN(action);
    F2D_SAFE_RELEASE(bulletAction_);
    bulletAction_ = action;
}

void BaseBullet::shoot() {
    if (getIfCrit()) {
        // Doubled before armour is taken off at landing: force 10 against armour 5 deals 20 - 5 =
        // 15 on a crit.
        setMaxForce(getMaxForce() * 2);
        if (critTexture) bulletSprite->setTexture(critTexture);
    }
    auto* flight = dynamic_cast<FiniteTimeAction*>(getBulletAction());
    // Without a flight action the landing runs alone, so the shot still takes effect.
    auto* land = CallFunc::create([this]() { removeBullet(); });
    if (flight) runAction(Sequence::create(flight, land));
    else runAction(land);
}

void BaseBullet::removeBullet() {
    BaseMonster* target = getAttackTarget();
    // A target that died or walked off the map while the bullet flew takes nothing.
    if (target && target->isTarget()) target->getHurt(getMaxForce() - target->getArmor());
    auto* stage = dynamic_cast<BaseStage*>(UtilTool::getLayerByTag(STAGE_LAYER));
    if (!stage) return;
    if (getBulletType() == BULLET_SPLASH && target) {
        const Vec2 centre = target->getPosition();
        const int force = getMaxForce() - target->getArmor();
        // Kills reached through the splash never shrink the list, but a
        // handle copy keeps each monster alive while it is hurt all the same.
        const size_t count = stage->monsterList.size();
        for (size_t i = 0; i < count && i < stage->monsterList.size(); ++i) {
            MonsterHandle monster = stage->monsterList[i];
            if (!monster || !monster->isTarget()) continue;
            // Measured from the target's position, and a monster exactly 70 units away is still
            // hit.
            if (monster->getPosition().distance(centre) <= SPLASH_RADIUS) monster->getHurt(force);
        }
    }
    if (hitTexture) bulletSprite->setTexture(hitTexture);
    bulletSprite->runAction(FadeOut::create(FADE_TIME));
    // Waits as long as the sprite's fade, so the bullet goes only once its picture is gone.
    runAction(Sequence::create(DelayTime::create(FADE_TIME), RemoveSelf::create(true)));
}

}  // namespace campaign
