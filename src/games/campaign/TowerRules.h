#pragma once
// The towers' numbers as pure rules: the level table, build prices, attack
// value and rate from the slot's tech, the search limit and the crit roll.
// Tower kinds are the campaign's 1 magic, 2 cannon, 3 arrow; levels 1 to 4.
#include <cstdint>
#include <random>

namespace campaign {

struct TowerLevelInfo {
    float attackScope;
    float nextAttackScope;
    int updateMoney;
    int sellMoney;
    int crit;
};

// Row of the level table; a kind or level outside the table reads the
// nearest row, so no caller can index past it.
const TowerLevelInfo& towerLevelInfo(int kind, int level);

// Price of a level-1 tower of the kind (arrow 70, cannon and magic 100); 0 for no kind.
int towerBuildPrice(int kind);

// Tech levels outside 0..4 count as the nearest end.
int towerAttackValue(int kind, int level, int forceTech);
float towerAttackFrequency(int kind, int level, int speedTech);

// Distance below which a monster is in reach of a tower of this scope.
float towerSearchLimit(float attackScope);

// The one generator behind every tower's crit roll: seeded once on first use,
// reseeded only by tests that want a fixed sequence.
std::mt19937& towerRandom();
void seedTowerRandom(uint32_t seed);

// A draw r of the generator is a crit when r mod 101 <= crit.
bool rollCrit(int crit);

}  // namespace campaign
