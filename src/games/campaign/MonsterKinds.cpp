/*
 * Holds the built-in numbers of the monster kinds and turns a kind into a monster object. A caller
 * can look up a row without making anything, or have createMonsterOfKind pick the class whose
 * createMonster builds it. The ordinary classes differ only in the row their init passes to
 * initKind. Table and enum are tied by position alone, so a kind added or moved in one must be
 * added or moved in the other, and the count adjusted.
 */
#include "games/campaign/MonsterKinds.h"

#include "games/campaign/BossMonster.h"

using fennel2d::Vec2;

namespace campaign {

namespace {

// Indexed by MonsterKind.
const MonsterKindData KINDS[MONSTER_KIND_COUNT] = {
    {"desertThug", 1000, 20, 50, 15, {23, 44, 1, 22, 45, 66, 89, 106}, Vec2(0.5f, 0.3f)},
    {"desertRaider", 2000, 50, 50, 20, {23, 44, 1, 22, 45, 66, 89, 106}, Vec2(0.5f, 0.3f)},
    {"CanibalShamanShield", 1500, 50, 50, 30, {23, 44, 1, 22, 45, 66, 100, 118}, Vec2(0.5f, 0.3f)},
    {"wasp_queen", 2000, 30, 50, 25, {15, 29, 1, 14, 30, 42, 43, 53}, Vec2(0.5f, 0.3f)},
    {"CanibalHunter", 1000, 50, 100, 30, {23, 44, 1, 22, 45, 66, 106, 138}, Vec2(0.5f, 0.3f)},
    {"CanibalShamanPriest", 2000, 100, 40, 40, {23, 44, 1, 22, 45, 66, 160, 176}, Vec2(0.5f, 0.3f)},
    {"Gorilla", 2000, 100, 30, 40, {26, 49, 1, 25, 50, 72, 127, 160}, Vec2(0.5f, 0.2f)},
    {"CanibalWingRider", 2000, 50, 80, 40, {15, 28, 1, 14, 29, 42, 57, 67}, Vec2(0.5f, 0.3f)},
    {"desertExecutioner", 3000, 100, 40, 40, {49, 72, 1, 24, 25, 48, 99, 118}, Vec2(0.5f, 0.3f)},
    {"CanibalBoos", 5000, 200, 30, 100, {1, 31, 1, 31, 33, 62, 251, 292}, Vec2(0.5f, 0.25f)},
};

}  // namespace

// The enum can carry any int through a cast, hence the check on both ends: 3 (Wasp) gives the
// wasp_queen row, while -1 and 10 give null.
const MonsterKindData* monsterKindData(MonsterKind kind) {
    const int i = static_cast<int>(kind);
    return i >= 0 && i < MONSTER_KIND_COUNT ? &KINDS[i] : nullptr;
}

// Takes the path by value and moves it on; just one case runs, so it is moved at most once. A
// number outside the enum matches no case and falls through to the null at the end.
BaseMonster* createMonsterOfKind(MonsterKind kind, Path path) {
    switch (kind) {
        case MonsterKind::Thug: return Thug::createMonster(std::move(path));
        case MonsterKind::Robber: return Robber::createMonster(std::move(path));
        case MonsterKind::Shield: return Shield::createMonster(std::move(path));
        case MonsterKind::Wasp: return Wasp::createMonster(std::move(path));
        case MonsterKind::Hunter: return Hunter::createMonster(std::move(path));
        case MonsterKind::Priest: return Priest::createMonster(std::move(path));
        case MonsterKind::Monkey: return Monkey::createMonster(std::move(path));
        case MonsterKind::WingRider: return WingRider::createMonster(std::move(path));
        case MonsterKind::DesertExecutioner: return DesertExecutioner::createMonster(std::move(path));
        case MonsterKind::Boss: return BossMonster::createMonster(std::move(path));
    }
    return nullptr;
}

// The class, not a stored kind, fixes the row here. The boss row has no init in this group, since
// BossMonster is a class of its own.
bool Thug::init() { return initKind(KINDS[int(MonsterKind::Thug)]); }
bool Robber::init() { return initKind(KINDS[int(MonsterKind::Robber)]); }
bool Shield::init() { return initKind(KINDS[int(MonsterKind::Shield)]); }
bool Wasp::init() { return initKind(KINDS[int(MonsterKind::Wasp)]); }
bool Hunter::init() { return initKind(KINDS[int(MonsterKind::Hunter)]); }
bool Priest::init() { return initKind(KINDS[int(MonsterKind::Priest)]); }
bool Monkey::init() { return initKind(KINDS[int(MonsterKind::Monkey)]); }
bool WingRider::init() { return initKind(KINDS[int(MonsterKind::WingRider)]); }
bool DesertExecutioner::init() { return initKind(KINDS[int(MonsterKind::DesertExecutioner)]); }

}  // namespace campaign
