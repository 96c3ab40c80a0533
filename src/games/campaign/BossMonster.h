#pragma once
// The boss: a monster with a larger HP bar that laughs every 3 s while it
// still has more than 200 HP.
#include "games/campaign/BaseMonster.h"

namespace campaign {

class BossMonster : public BaseMonster {
public:
    static constexpr int LAUGH_ABOVE = 200;
    static constexpr float LAUGH_INTERVAL = 3.0f;

    static BossMonster* createMonster(Path path) { return makeMonster<BossMonster>(std::move(path)); }
    bool init() override;
    void tick(float dt);

protected:
    friend class BaseMonster;
    BossMonster() = default;
};

}  // namespace campaign
