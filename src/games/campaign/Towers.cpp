/*
 * Links the level classes into upgrade chains and picks each kind's bullet. A level class names
 * its successor in towerUpdate(), where it creates that tower and passes it to upgradeInto() with
 * an offset; createFirstLevelTower() supplies the start of a chain.
 */
#include "games/campaign/Towers.h"

#include "games/campaign/Bullets.h"

using namespace fennel2d;

namespace campaign {

// Overridden once per kind, so the four levels of a kind inherit the same bullet.
BaseBullet* ArrowTower::towerBullet() { return placeBullet(ArrowBullet::create()); }
BaseBullet* CannonTower::towerBullet() { return placeBullet(CannonBullet::create()); }
BaseBullet* MagicTower::towerBullet() { return placeBullet(MagicBullet::create()); }

// The magic tower's top levels stand a little lower on their place.
BaseTower* ArrowTowerLv1::towerUpdate() { return upgradeInto(ArrowTowerLv2::create(), Vec2::ZERO); }
BaseTower* ArrowTowerLv2::towerUpdate() { return upgradeInto(ArrowTowerLv3::create(), Vec2::ZERO); }
BaseTower* ArrowTowerLv3::towerUpdate() { return upgradeInto(ArrowTowerLv4::create(), Vec2::ZERO); }
// Level 4 ends the chain: null means there is no tower to rise to.
BaseTower* ArrowTowerLv4::towerUpdate() { return nullptr; }
BaseTower* CannonTowerLv1::towerUpdate() { return upgradeInto(CannonTowerLv2::create(), Vec2::ZERO); }
BaseTower* CannonTowerLv2::towerUpdate() { return upgradeInto(CannonTowerLv3::create(), Vec2::ZERO); }
BaseTower* CannonTowerLv3::towerUpdate() { return upgradeInto(CannonTowerLv4::create(), Vec2::ZERO); }
BaseTower* CannonTowerLv4::towerUpdate() { return nullptr; }
BaseTower* MagicTowerLv1::towerUpdate() { return upgradeInto(MagicTowerLv2::create(), Vec2::ZERO); }
BaseTower* MagicTowerLv2::towerUpdate() { return upgradeInto(MagicTowerLv3::create(), Vec2(0, -5)); }
BaseTower* MagicTowerLv3::towerUpdate() { return upgradeInto(MagicTowerLv4::create(), Vec2(0, -5)); }
BaseTower* MagicTowerLv4::towerUpdate() { return nullptr; }

BaseTower* createFirstLevelTower(Tower kind) {
    switch (kind) {
        case TOWER_ARROW: return ArrowTowerLv1::create();
        case TOWER_CANNON: return CannonTowerLv1::create();
        case TOWER_MAGIC: return MagicTowerLv1::create();
    }
    // Reached for a value that is none of the three kinds. With no default above, a compiler can
    // warn when a new kind is not handled.
    return nullptr;
}

}  // namespace campaign
