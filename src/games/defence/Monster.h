#pragma once
// A monster walks its own copy of a waypoint list and carries an HP bar whose
// fill shrinks from the right as it is hurt.
#include "games/defence/Entity.h"
#include "games/defence/ReaderJson.h"
#include "games/defence/RefList.h"

namespace defence {

class Monster : public Entity {
public:
    // Starts on the first waypoint's cell and heads for the second. A list of
    // fewer than two waypoints is refused (null).
    static Monster* createByPath(const RefList<Pos>& path);
    bool initByPath(const RefList<Pos>& path);

    void moveByPath(float dt);
    void TakeDamage(int n);
    void BindHp(const std::string& fill, const std::string& frame, const fennel2d::Vec2& offset);
    // Speed and hit points from the monster's integer row (after BindHp).
    // Hit points below 1 are taken as 1, so the bar's scale stays defined.
    void SetValuesByInfo(const Row& row);
    bool IsDestination() const { return is_destination; }
    void SetFrozen(float duration);

    int GetSpeed() const { return speed; }
    int GetHp() const { return hp; }
    int GetHpMax() const { return hp_max; }
    bool IsFrozen() const { return is_frozen; }
    int GetTargetIndex() const { return index_target; }
    fennel2d::Sprite* GetHpSprite() const { return sprite_hp; }
    fennel2d::Sprite* GetHpFrameSprite() const { return sprite_hp_frame; }
    // Test and tooling access: the values a table row would set.
    void SetSpeed(int s) { speed = s; }

private:
    Monster() = default;
    ~Monster() override;

    int speed = 100;
    int hp_max = 80;
    RefList<Pos> vec_path;
    int index_target = 1;
    bool is_destination = false;
    fennel2d::Sprite* sprite_hp = nullptr;        // retained
    fennel2d::Sprite* sprite_hp_frame = nullptr;  // retained
    fennel2d::Vec2 pos_hp;
    int hp = 80;
    bool is_frozen = false;
    float time_frozen = 0;
    float duration_frozen = 0;
};

}  // namespace defence
