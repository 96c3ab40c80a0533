#pragma once
// The three tower kinds (arrow, cannon, magic) and their four levels each.
// A kind names its bullet; a level class names its level and the class it
// rises to. Everything else is BaseTower's, driven by the kind's numbers.
#include "base/Ref.h"
#include "games/campaign/BaseTower.h"

namespace campaign {

#define CAMPAIGN_TOWER_KIND(Name, Kind)                                 \
    class Name : public BaseTower {                                     \
    public:                                                             \
        bool initTower(int level) { return initTowerOfKind(Kind, level); } \
        void setTips() { setTipsOfKind(Kind); }                         \
        BaseBullet* towerBullet() override;                             \
                                                                        \
    protected:                                                          \
        static constexpr Tower KIND = Kind;                             \
    };

CAMPAIGN_TOWER_KIND(ArrowTower, TOWER_ARROW)
CAMPAIGN_TOWER_KIND(CannonTower, TOWER_CANNON)
CAMPAIGN_TOWER_KIND(MagicTower, TOWER_MAGIC)

#undef CAMPAIGN_TOWER_KIND

#define CAMPAIGN_TOWER_LEVEL(Name, KindClass, Level)                    \
    class Name : public KindClass {                                     \
    public:                                                             \
        F2D_CREATE_FUNC(Name)                                           \
        bool init() override { return makeLevel(KIND, Level); }         \
        BaseTower* towerUpdate() override;                              \
    };

CAMPAIGN_TOWER_LEVEL(ArrowTowerLv1, ArrowTower, 1)
CAMPAIGN_TOWER_LEVEL(ArrowTowerLv2, ArrowTower, 2)
CAMPAIGN_TOWER_LEVEL(ArrowTowerLv3, ArrowTower, 3)
CAMPAIGN_TOWER_LEVEL(ArrowTowerLv4, ArrowTower, 4)
CAMPAIGN_TOWER_LEVEL(CannonTowerLv1, CannonTower, 1)
CAMPAIGN_TOWER_LEVEL(CannonTowerLv2, CannonTower, 2)
CAMPAIGN_TOWER_LEVEL(CannonTowerLv3, CannonTower, 3)
CAMPAIGN_TOWER_LEVEL(CannonTowerLv4, CannonTower, 4)
CAMPAIGN_TOWER_LEVEL(MagicTowerLv1, MagicTower, 1)
CAMPAIGN_TOWER_LEVEL(MagicTowerLv2, MagicTower, 2)
CAMPAIGN_TOWER_LEVEL(MagicTowerLv3, MagicTower, 3)
CAMPAIGN_TOWER_LEVEL(MagicTowerLv4, MagicTower, 4)

#undef CAMPAIGN_TOWER_LEVEL

// A level-1 tower of a kind, or null for no kind.
BaseTower* createFirstLevelTower(Tower kind);

}  // namespace campaign
