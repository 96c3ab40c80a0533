#pragma once
// A tower standing on a build place: it looks for the nearest living monster
// in reach on its own timer and fires its kind's bullet at it, and a mouse
// release on it opens or closes its ring menu. The three kinds and their four
// levels are in Towers.h.
//
// Numbers come from TowerRules (level table, tech formulas); a tower fixes
// them when it is made, so tech bought later only changes later towers.
#include <string>

#include "games/campaign/BaseMonster.h"
#include "games/campaign/Player.h"
#include "sprites/Sprite.h"

namespace fennel2d {
class Event;
}  // namespace fennel2d

namespace campaign {

class BaseBullet;
class BuildBlock;

// The body picture of a kind at a level: "png/arrowTower_2.png".
std::string towerBodyPicture(Tower kind, int level);

class BaseTower : public fennel2d::Sprite {
public:
    // Tag and drawing order of an open ring menu in the build place's parent.
    static constexpr int MENU_TAG = 100;
    // Drawing order of a bullet in its build place.
    static constexpr int BULLET_Z = 20;

    virtual int getSellMoney() const { return sellMoney_; }
    virtual void setSellMoney(int v) { sellMoney_ = v; }
    virtual int getUpdateMoney() const { return updateMoney_; }
    virtual void setUpdateMoney(int v) { updateMoney_ = v; }
    virtual int getTowerLevel() const { return towerLevel_; }
    virtual void setTowerLevel(int v) { towerLevel_ = v; }
    virtual float getAttackScope() const { return attackScope_; }
    virtual void setAttackScope(float v) { attackScope_ = v; }
    virtual float getNextAttackScope() const { return nextAttackScope_; }
    virtual void setNextAttackScope(float v) { nextAttackScope_ = v; }
    virtual float getAttackFrequency() const { return attackFrequency_; }
    virtual void setAttackFrequency(float v) { attackFrequency_ = v; }
    virtual int getAtkValue() const { return atkValue_; }
    virtual void setAtkValue(int v) { atkValue_ = v; }
    virtual Tower getTowerType() const { return towerType_; }
    virtual void setTowerType(Tower v) { towerType_ = v; }
    virtual int getCrit() const { return crit_; }
    virtual void setCrit(int v) { crit_ = v; }
    virtual BuildBlock* getSpriteLocation() const { return spriteLocation_; }
    virtual void setSpriteLocation(BuildBlock* v) { spriteLocation_ = v; }
    virtual int getMaxLevel() const { return maxLevel_; }
    virtual void setMaxLevel(int v) { maxLevel_ = v; }
    // Opens the ring menu when the release lies on the tower's body.
    virtual void showMenuTower(fennel2d::Event* event);
    // The kind's bullet, placed on the build place; the base makes none.
    virtual BaseBullet* towerBullet() { return nullptr; }
    // The tower of the next level in this one's place; null at level 4 (or
    // when the next tower cannot be made, and then this one stays).
    virtual BaseTower* towerUpdate() { return nullptr; }

    // Mouse release listener on the tower.
    void setListener();
    // One search and at most one shot; on the tower's timer.
    void attack(float dt);
    // The nearest monster in reach that is still a target (on the map, with
    // HP), in the stage's list order on ties.
    void findEnemy();
    // Refund, sound, the build place's picture back, and the tower gone.
    void towerSell();
    // Stops the tower and takes it off its build place.
    void towerRemove();
    void mouseClick(fennel2d::Event* event);

    BaseMonster* getTarget() const { return target.get(); }
    // Whether the slot's max-level tech (and level 4) lets it rise further.
    bool canUpgrade() const;

    fennel2d::Sprite* weapon = nullptr;
    double forceFactor[5] = {1.0, 1.1, 1.2, 1.3, 1.4};
    double speedFactor[5] = {1.0, 1.1, 1.2, 1.3, 1.4};
    bool menuShown = false;
    fennel2d::Sprite* towerBody = nullptr;

protected:
    BaseTower() = default;

    // A tower of `kind` at `level`, made whole: the kind's set-up, the
    // level's numbers, the rate, the attack timer and the listener.
    bool makeLevel(Tower kind, int level);
    // A kind's set-up for `level`: ready sound, kind, body and weapon
    // pictures, the slot's max level.
    bool initTowerOfKind(Tower kind, int level);
    // Attack value and rate from the slot's tech.
    void setTipsOfKind(Tower kind);
    // The level's numbers from the table.
    void finishLevel(int level);
    // The attack timer (first shot one interval from now) and the listener.
    void startAttacking();
    // Puts `next` at `at` on this tower's build place and removes this one;
    // null (this one stays) when `next` is null.
    BaseTower* upgradeInto(BaseTower* next, const fennel2d::Vec2& at);
    // A bullet made by the kind, readied for the shot (rotation, force,
    // build place at BULLET_Z).
    BaseBullet* placeBullet(BaseBullet* bullet);

    MonsterHandle target;

private:
    int sellMoney_ = 0;
    int updateMoney_ = 0;
    int towerLevel_ = 1;
    float attackScope_ = 0;
    float nextAttackScope_ = 0;
    float attackFrequency_ = 1;
    int atkValue_ = 0;
    Tower towerType_ = TOWER_ARROW;
    int crit_ = 0;
    BuildBlock* spriteLocation_ = nullptr;
    int maxLevel_ = 1;
};

}  // namespace campaign
