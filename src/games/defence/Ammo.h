#pragma once
// Ammunition flies straight and expires by age. A normal one is used up by
// its first contact; a delay one flies through monsters and hurts them now
// and then; a wave one hurts, by chance, every monster within its range.
#include "games/defence/Entity.h"
#include "games/defence/ReaderJson.h"

namespace defence {

class Ammo : public Entity {
public:
    // Never expires later than this, whatever its row says.
    static constexpr float MAX_LIFE = 15.0f;

    static Ammo* create(const fennel2d::Vec2& position);
    bool initAt(const fennel2d::Vec2& position);

    void SetDir(const fennel2d::Vec2& d) { dir = d; }
    int GetExtraType() const { return type_extra; }
    bool IsWave() const { return is_wave; }
    int GetWaveRange() const { return range_wave; }
    // From the ammunition's integer row: delay, damage, speed, extra type,
    // life limit (whole seconds), wave flag, wave range.
    void SetValuesByInfo(const Row& row);
    void updateAmmo(float dt);
    // A contact: answers whether it was active, and uses a normal one up.
    bool coled();
    int GetDamage();

    bool IsDelay() const { return is_delay; }
    int GetSpeed() const { return speed; }
    int GetDamageValue() const { return damage; }
    float GetLifeLimit() const { return ammo_life_limit; }
    const fennel2d::Vec2& GetDir() const { return dir; }

private:
    Ammo() = default;

    int damage = 10;
    int speed = 100;
    fennel2d::Vec2 dir = fennel2d::Vec2(1, 0);
    bool is_delay = false;
    int type_extra = 0;
    bool is_wave = false;
    int range_wave = 0;
    // The ammunition's own age and limit (the entity's life fields are unused).
    float ammo_life_time = 0;
    float ammo_life_limit = MAX_LIFE;
};

}  // namespace defence
