/*
 * Supplies stage 1's path and layout to BaseStage, and on each due spawn step sends one monster
 * down that path.
 */
#include "games/campaign/StageOne.h"

namespace campaign {

StageOne::StageOne()
    : pathOne{{1300, 511}, {877, 514}, {809, 687}, {646, 686}, {616, 531}, {500, 510}, {381, 497}, {325, 431},
              {326, 371}, {470, 328}, {659, 361}, {748, 309}, {744, 229}, {694, 190}, {548, 159}, {548, -30}} {}

bool StageOne::init() { return BaseStage::init() && initStage(*stageLayout(1)); }
void StageOne::initUnbuild() { buildPlacesFrom(*stageLayout(1)); }
void StageOne::initMonster() { buildWaves(*stageLayout(1)); }
void StageOne::addNextWave() { startWave(schedule_selector(StageOne::addMonster)); }

void StageOne::addMonster(float dt) {
    // Zero means no step is due; otherwise it is the wave number, used to pick the monster.
    const int w = spawnStepDue(dt);
    if (!w) return;
    releaseMonster(w, spawnCount, pathOne, Z_MONSTER);
    finishSpawnStep();
}

}  // namespace campaign
