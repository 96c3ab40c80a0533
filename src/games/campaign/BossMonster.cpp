/*
 * Sets up the boss from its kind data, enlarges its HP bar and starts the laugh timer.
 */
#include "games/campaign/BossMonster.h"

#include "draw/ProgressTimer.h"
#include "games/campaign/CampaignSound.h"
#include "games/campaign/MonsterKinds.h"

using namespace fennel2d;

namespace campaign {

bool BossMonster::init() {
    if (!initKind(*monsterKindData(MonsterKind::Boss))) return false;
    // Needs the body that initKind made; a body 100 high puts the bar at 90.
    const float y = body->getContentSize().height / 2 + 40;
    if (hpBackground) {
        hpBackground->setScale(2.0f, 0.76f);
        hpBackground->setPosition(0, y);
    }
    if (hpBar) {
        hpBar->setScale(2.0f, 0.8f);
        hpBar->setPosition(0, y);
    }
    schedule(schedule_selector(BossMonster::tick), LAUGH_INTERVAL);
    return true;
}

void BossMonster::tick(float) {
    // At exactly 200 HP it is already silent, though the timer runs on.
    if (getCurHp() > LAUGH_ABOVE)
        playEffectOnce("wav/boss_efreeti_evillaugh.wav");
}

}  // namespace campaign
