/*
 * Walks a monster along a path of cells and keeps its hit points and health bar in step.
 * initByPath puts it on the first cell, and moveByPath then heads for one cell after another.
 * Death and arrival both clear is_active, but only arrival sets is_destination, which tells the
 * two apart. BindHp should come before SetValuesByInfo, which sizes the bar from the hit points.
 */
#include "games/defence/Monster.h"

#include <algorithm>

#include "games/defence/DataManager.h"

using namespace fennel2d;

namespace defence {

namespace {

// A table value times a factor, truncated, kept inside 32 bits.
int scaled(int value, float factor) {
    // Computed in double and clamped before the cast, which is undefined out of range: 15 times
    // 1.5 is 22.5 and gives 22.
    double v = double(value) * double(factor);
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
}

}  // namespace

Monster* Monster::createByPath(const RefList<Pos>& path) {
    Monster* m = new Monster();
    if (m->initByPath(path)) {
        m->autorelease();
        return m;
    }
    delete m;
    return nullptr;
}

bool Monster::initByPath(const RefList<Pos>& path) {
    // Two cells are the least that gives both a start and a target.
    if (path.size() < 2) return false;
    if (!Entity::init(path.front())) return false;
    vec_path = path;
    index_target = 1;
    return true;
}

Monster::~Monster() {
    F2D_SAFE_RELEASE(sprite_hp);
    F2D_SAFE_RELEASE(sprite_hp_frame);
}

void Monster::moveByPath(float dt) {
    int s = speed;
    if (is_frozen) {
        // Frozen means half speed, truncated: 25 becomes 12. The step that ends the freeze still
        // moves at this speed.
        s = static_cast<int>(float(s) * 0.5f);
        time_frozen += dt;
        if (time_frozen > duration_frozen) {
            is_frozen = false;
            time_frozen = 0;
        }
    }
    Pos* cell = vec_path.at(static_cast<size_t>(std::max(index_target, 0)));
    if (!cell) return;
    const Vec2 target = cell->toPoint();
    const Vec2 here = getPosition();
    // Within 5 units counts as arrived, as steps rarely land exactly on the cell. The monster is
    // not snapped to it and turns towards the next cell on the following call.
    if (here.distance(target) > 5.0f) {
        move((target - here).getNormalized() * float(s), dt);
        return;
    }
    if (static_cast<size_t>(index_target) + 1 < vec_path.size()) {
        ++index_target;
    } else if (!is_destination) {
        is_active = false;
        is_destination = true;
    }
}

void Monster::TakeDamage(int n) {
    // The subtraction runs in long long so that an extreme damage value cannot overflow; the
    // result stays at 0 or above.
    hp = static_cast<int>(std::min<long long>(std::max<long long>((long long)hp - n, 0), 2147483647));
    if (sprite_hp && hp_max > 0) {
        sprite_hp->setScaleX(float(hp) / float(hp_max));
        // Scaling shrinks the bar around its centre, so it is moved left by half the loss to hold
        // its left edge. With 50 of 80 points left the scale is 0.625 and the shift 15.
        sprite_hp->setPosition(pos_hp + Vec2(float(-((hp_max - hp) / 2)), 0));
    }
    if (hp == 0) is_active = false;
}

void Monster::BindHp(const std::string& fill, const std::string& frame, const Vec2& offset) {
    for (Sprite** slot : {&sprite_hp, &sprite_hp_frame}) {
        if (*slot) {
            (*slot)->removeFromParent();
            F2D_SAFE_RELEASE_NULL(*slot);
        }
    }
    sprite_hp = Sprite::create(fill);
    sprite_hp_frame = Sprite::create(frame);
    for (Sprite* s : {sprite_hp, sprite_hp_frame}) {
        if (!s) continue;
        s->retain();
        s->setPosition(offset);
        addChild(s);
    }
    pos_hp = offset;
}

void Monster::SetValuesByInfo(const Row& row) {
    speed = scaled(entry::toInt(row, 0), DataManager::val_faster);
    // At least 1, so that a zero or damaged row still gives a living monster and a valid divisor
    // for the bar.
    hp_max = std::max(scaled(entry::toInt(row, 1), DataManager::val_stronger), 1);
    hp = hp_max;
    if (sprite_hp) sprite_hp->setContentSize(Size(float(hp), sprite_hp->getContentSize().height));
    if (sprite_hp_frame) sprite_hp_frame->setScaleX(float(hp) / 80.0f);
}

void Monster::SetFrozen(float duration) {
    is_frozen = true;
    // A new freeze restarts the clock, so its duration replaces what was left of the old one
    // instead of adding to it.
    time_frozen = 0;
    duration_frozen = duration;
}

}  // namespace defence
