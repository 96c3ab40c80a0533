#pragma once
// The nine ordinary monster kinds. They differ only in their numbers and
// sheets (the table in MonsterKinds.cpp); the boss is BossMonster.h.
#include "games/campaign/BaseMonster.h"

namespace campaign {

// Every kind a wave table can name, the boss included.
enum class MonsterKind {
    Thug,
    Robber,
    Shield,
    Wasp,
    Hunter,
    Priest,
    Monkey,
    WingRider,
    DesertExecutioner,
    Boss,
};
constexpr int MONSTER_KIND_COUNT = 10;

// The built-in numbers of a kind; null for a value outside the enum.
const MonsterKindData* monsterKindData(MonsterKind kind);
// A new monster of `kind` on `path`, or null (unknown kind, failed init).
BaseMonster* createMonsterOfKind(MonsterKind kind, Path path);

#define CAMPAIGN_MONSTER_KIND(Name)                                   \
    class Name : public BaseMonster {                                 \
    public:                                                           \
        static Name* createMonster(Path path) {                       \
            return makeMonster<Name>(std::move(path));                \
        }                                                             \
        bool init() override;                                         \
                                                                      \
    protected:                                                        \
        friend class BaseMonster;                                     \
        Name() = default;                                             \
    };

CAMPAIGN_MONSTER_KIND(Thug)
CAMPAIGN_MONSTER_KIND(Robber)
CAMPAIGN_MONSTER_KIND(Shield)
CAMPAIGN_MONSTER_KIND(Wasp)
CAMPAIGN_MONSTER_KIND(Hunter)
CAMPAIGN_MONSTER_KIND(Priest)
CAMPAIGN_MONSTER_KIND(Monkey)
CAMPAIGN_MONSTER_KIND(WingRider)
CAMPAIGN_MONSTER_KIND(DesertExecutioner)

#undef CAMPAIGN_MONSTER_KIND

}  // namespace campaign
