/*
 * Supplies stage 3's three paths and layout to BaseStage. Each due spawn step releases one monster
 * per open path, so a step sends one, two or three as the waves go on.
 */
#include "games/campaign/StageThree.h"

namespace campaign {

StageThree::StageThree()
    : pathOne{{680, 880}, {603, 612}, {409, 596}, {288, 422}, {-30, 423}},
      pathTwo{{1300, 429}, {643, 422}, {620, 385}, {642, 303}, {493, 192}, {319, 238}, {194, 231}, {80, 163},
              {-30, 167}},
      pathThree{{1300, 170}, {917, 158}, {812, 188}, {714, 140}, {602, 139}, {532, 200}, {356, 216}, {298, 242},
                {195, 235}, {113, 167}, {-30, 161}} {}

bool StageThree::init() { return BaseStage::init() && initStage(*stageLayout(3)); }
void StageThree::initUnbuild() { buildPlacesFrom(*stageLayout(3)); }
void StageThree::initMonster() { buildWaves(*stageLayout(3)); }
void StageThree::addNextWave() { startWave(schedule_selector(StageThree::addMonster)); }

void StageThree::addMonster(float dt) {
    const int w = spawnStepDue(dt);
    if (!w) return;
    releaseMonster(w, spawnCount, pathOne, Z_MONSTER);
    // The second path opens with the second wave, the third with the third.
    if (w >= 2) releaseMonster(w, spawnCount + 5, pathTwo, spawnCount == 4 ? Z_MONSTER_ABOVE : Z_MONSTER);
    // In wave 3, step 2 releases slots 2, 7 and 12 together. All releases must come before
    // finishSpawnStep, since they share the same spawnCount.
    if (w >= 3) releaseMonster(w, spawnCount + 10, pathThree, Z_MONSTER_ABOVE);
    finishSpawnStep();
}

}  // namespace campaign
