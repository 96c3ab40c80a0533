/*
 * Moves one piece of ammunition, ages it and answers for its contacts and damage. SetValuesByInfo
 * should follow create, since until then the defaults apply. Expiry and contact only clear
 * is_active; nothing here removes the node.
 */
#include "games/defence/Ammo.h"

#include <algorithm>

using namespace fennel2d;

namespace defence {

Ammo* Ammo::create(const Vec2& position) {
    Ammo* a = new Ammo();
    if (a->initAt(position)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

bool Ammo::initAt(const Vec2& position) {
    if (!Entity::init(nullptr)) return false;
    setPosition(position);
    return true;
}

void Ammo::SetValuesByInfo(const Row& row) {
    is_delay = entry::toBool(row, 0);
    damage = entry::toInt(row, 1);
    speed = entry::toInt(row, 2);
    type_extra = entry::toInt(row, 3);
    ammo_life_limit = float(entry::toInt(row, 4));
    is_wave = entry::toBool(row, 5);
    range_wave = entry::toInt(row, 6);
}

void Ammo::updateAmmo(float dt) {
    // The direction is normalized, so speed alone sets the units per second.
    move(dir.getNormalized() * float(speed), dt);
    ammo_life_time += dt;
    if (ammo_life_time > MAX_LIFE || ammo_life_time > ammo_life_limit) is_active = false;
}

bool Ammo::coled() {
    const bool was = is_active;
    if (!is_delay) is_active = false;
    // The state before the contact is returned, so a normal piece counts for its first contact
    // only.
    return was;
}

int Ammo::GetDamage() {
    if (!is_delay) return damage;
    // Each call has a 1 in 60 chance to hurt, and each hit weakens the next: 10 gives 9, then 8,
    // down to 1, where it stays.
    if (uniformRandom() < 1.0 / 60.0) {
        damage = damage <= 2 ? 1 : damage - 1;
        return damage;
    }
    return 0;
}

}  // namespace defence
