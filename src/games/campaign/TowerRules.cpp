/*
 * Turns a tower's kind, level and tech into its numbers, by table lookup or by formula. The
 * functions share no changing state except the random generator, which rollCrit() draws from and
 * seedTowerRandom() restarts. An unknown kind yields 0 from the price and formula functions,
 * whereas the table lookup falls back to the nearest row.
 */
#include "games/campaign/TowerRules.h"

#include <algorithm>
#include <ctime>

namespace campaign {

namespace {

// Rows by kind (1 magic, 2 cannon, 3 arrow), then level 1 to 4.
const TowerLevelInfo kLevels[3][4] = {
    {{140, 180, 160, 70, 20}, {180, 240, 220, 180, 30}, {240, 320, 320, 330, 40}, {320, 0, 0, 400, 60}},
    {{150, 180, 200, 70, 10}, {180, 210, 250, 210, 20}, {210, 210, 350, 380, 30}, {210, 0, 0, 460, 40}},
    {{160, 200, 100, 50, 20}, {200, 240, 150, 120, 50}, {240, 280, 200, 220, 80}, {280, 0, 0, 360, 80}},
};

const double kTechFactor[5] = {1.0, 1.1, 1.2, 1.3, 1.4};

double techFactor(int tech) { return kTechFactor[std::clamp(tech, 0, 4)]; }

}  // namespace

const TowerLevelInfo& towerLevelInfo(int kind, int level) {
    // Kind 0 with level 7 reads the first row's last column: the magic tower at level 4.
    return kLevels[std::clamp(kind, 1, 3) - 1][std::clamp(level, 1, 4) - 1];
}

int towerBuildPrice(int kind) {
    switch (kind) {
        case 1: return 100;
        case 2: return 100;
        case 3: return 70;
        default: return 0;
    }
}

int towerAttackValue(int kind, int level, int forceTech) {
    const double f = techFactor(forceTech);
    const double l = level;
    switch (kind) {
        case 1: return int(f * (200 * l));
        case 2: return int(f * (200 * l + 200) * 0.5);
        // The cast cuts the fraction: level 2 at tech 3 gives 1.3 * 390 * 0.5 = 253.5, so 253.
        case 3: return int(f * (130 * l + 130) * 0.5);
        default: return 0;
    }
}

float towerAttackFrequency(int kind, int level, int speedTech) {
    const double s = techFactor(speedTech);
    const double l = level;
    switch (kind) {
        case 1: return float(s * ((l + 1) * 0.8) * 0.5);
        case 2: return float(s * ((l + 2) * 0.6) / 3);
        case 3: return float(s * ((l + 1) * 1.2) * 0.5);
        default: return 0;
    }
}

float towerSearchLimit(float attackScope) {
    // A scope of 180 gives 90000 / 450 = 200.
    const float product = attackScope * 500.0f;
    return product / 450.0f;
}

std::mt19937& towerRandom() {
    static std::mt19937 generator(static_cast<uint32_t>(std::time(nullptr)));
    return generator;
}

void seedTowerRandom(uint32_t seed) { towerRandom().seed(seed); }

// The remainder is taken before the cast, as a draw can exceed an int. With crit 20 the remainders
// 0 to 20 hit, 21 of 101.
bool rollCrit(int crit) { return int(towerRandom()() % 101u) <= crit; }

}  // namespace campaign
