/*
 * Holds the battle's shared values; initGame resets money, core points and monster count but keeps
 * the level and both factors.
 */
#include "games/defence/DataManager.h"

namespace defence {

int DataManager::money_current = 500;
int DataManager::hp_current = 5;
int DataManager::num_monster = 0;
int DataManager::level_current = 0;
float DataManager::val_stronger = 1.0f;
float DataManager::val_faster = 1.0f;

void DataManager::initGame() {
    num_monster = 0;
    money_current = 500;
    hp_current = 5;
}

}  // namespace defence
