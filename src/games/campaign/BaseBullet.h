#pragma once
// A tower's shot: flies in an arc to where its target stood when it was
// fired, then hurts the target wherever it is by then (and, for a splash
// bullet, every monster near it), shows its hit picture and fades away.
// The three kinds are in Bullets.h.
#include "base/Ref.h"
#include "games/campaign/BaseMonster.h"
#include "sprites/Sprite.h"

namespace fennel2d {
class Action;
class Texture2D;
}  // namespace fennel2d

namespace campaign {

enum BulletType { BULLET_SINGLE = 0, BULLET_SPLASH = 1 };

// What tells the three bullet kinds apart.
struct BulletLook {
    BulletType type;
    const char* flying;
    const char* crit;
    const char* hit;
    const char* sound;  // played when the bullet is made
};

class BaseBullet : public fennel2d::Sprite {
public:
    // Reach of a splash around the target, in map units (inclusive).
    static constexpr float SPLASH_RADIUS = 70.0f;
    static constexpr float FLIGHT_TIME = 0.5f;
    static constexpr float FADE_TIME = 1.0f;

    ~BaseBullet() override;

    virtual int getMaxForce() const { return maxForce_; }
    virtual void setMaxForce(int v) { maxForce_ = v; }
    virtual BulletType getBulletType() const { return bulletType_; }
    virtual void setBulletType(BulletType v) { bulletType_ = v; }
    virtual fennel2d::Action* getBulletAction() const { return bulletAction_; }
    virtual void setBulletAction(fennel2d::Action* action);
    virtual bool getIfCrit() const { return ifCrit_; }
    virtual void setIfCrit(bool v) { ifCrit_ = v; }
    virtual BaseMonster* getAttackTarget() const { return attackTarget_.get(); }
    virtual void setAttackTarget(BaseMonster* monster) { attackTarget_ = monster; }
    // Doubles the force of a crit, then flies and lands.
    virtual void shoot();
    // The landing: damage, splash, hit picture, fade and removal.
    virtual void removeBullet();

    fennel2d::Sprite* bulletSprite = nullptr;
    fennel2d::Texture2D* critTexture = nullptr;
    fennel2d::Texture2D* hitTexture = nullptr;

protected:
    BaseBullet() = default;
    bool initBullet(const BulletLook& look);

private:
    int maxForce_ = 0;
    BulletType bulletType_ = BULLET_SINGLE;
    fennel2d::Action* bulletAction_ = nullptr;  // retained
    bool ifCrit_ = false;
    MonsterHandle attackTarget_;
};

}  // namespace campaign
