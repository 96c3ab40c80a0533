/*
 * Supplies stage 2's two paths and layout to BaseStage, and releases one monster on each open path
 * at every due spawn step.
 */
#include "games/campaign/StageTwo.h"

namespace campaign {

// The paths start at different edges but end almost together, at (-30, 429) and (-30, 427).
StageTwo::StageTwo()
    : pathOne{{834, 880}, {829, 688}, {684, 595}, {623, 589}, {504, 682}, {369, 694},
              {320, 621}, {357, 546}, {311, 484}, {219, 399}, {193, 387}, {-30, 429}},
      pathTwo{{1300, 170}, {1048, 205}, {820, 120}, {775, 107}, {465, 214}, {419, 198},
              {297, 135}, {248, 138}, {179, 222}, {244, 348}, {222, 398}, {-30, 427}} {}

bool StageTwo::init() { return BaseStage::init() && initStage(*stageLayout(2)); }
void StageTwo::initUnbuild() { buildPlacesFrom(*stageLayout(2)); }
void StageTwo::initMonster() { buildWaves(*stageLayout(2)); }
void StageTwo::addNextWave() { startWave(schedule_selector(StageTwo::addMonster)); }

void StageTwo::addMonster(float dt) {
    const int w = spawnStepDue(dt);
    if (!w) return;
    // Wave 1 uses slots 0 to 4 alone; from wave 2, step 3 releases slots 3 and 8.
    releaseMonster(w, spawnCount, pathOne, Z_MONSTER);
    // The second path opens with the second wave; its last two steps walk above the build places.
    if (w >= 2) releaseMonster(w, spawnCount + 5, pathTwo, spawnCount >= 3 ? Z_MONSTER_ABOVE : Z_MONSTER);
    finishSpawnStep();
}

}  // namespace campaign
