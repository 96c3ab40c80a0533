#pragma once
// Towers fire their ammunition at a monster in range; a tower base holds at
// most one tower.
#include "games/defence/Ammo.h"
#include "games/defence/Entity.h"
#include "games/defence/ReaderJson.h"
#include "games/defence/RefList.h"

namespace defence {

class Tower : public Entity {
public:
    static Tower* create();
    bool init() override;

    // From the tower's integer row: fire interval (ms), cost, muzzle offset.
    void SetValuesByInfo(const Row& row);
    void BindAmmoByInfo(const Row& intRow, const Row& stringRow);
    void SetType(int t) { type = t; }
    // Gathers dt; once more than the interval has gathered, fires one
    // ammunition from the muzzle along `dir` onto `layer` at `z`.
    void fire(float dt, const fennel2d::Vec2& dir, RefList<Ammo>& ammoList, fennel2d::Node* layer, int z);
    // The shot sound of a sound type; empty for none.
    static std::string ShotSound(int type);

    int GetCost() const { return cost; }
    float GetFireInterval() const { return inter_fire; }
    int GetType() const { return type; }
    const fennel2d::Vec2& GetPosTower() const { return pos_tower; }
    void SetPosTower(const fennel2d::Vec2& p) { pos_tower = p; }
    const fennel2d::Vec2& GetPosMuzzle() const { return pos_muzzle; }

private:
    Tower() = default;

    int cost = 100;
    float inter_fire = 2.0f;
    float time_fire = 0;
    Row row_ammo;
    Row row_ammo_file;
    int type = -1;
    fennel2d::Vec2 pos_tower;
    fennel2d::Vec2 pos_muzzle;
};

class TowerBase : public Entity {
public:
    static TowerBase* create(Pos* pos);
    ~TowerBase() override;

    void SetTower(Tower* t, int typeIndex);
    bool HasTower() const { return has_tower; }
    int GetTypeIndex() const { return index_type; }
    // Marks the tower inactive (the battle removes it); the stored tower and
    // its number stay.
    void DestroyTower();
    Tower* GetTower() const { return tower; }

private:
    TowerBase() = default;

    bool has_tower = false;
    int index_type = 0;
    Tower* tower = nullptr;  // retained
};

}  // namespace defence
