#pragma once
// Objects on the battle map. Positions are layer coordinates in design units;
// the map is a grid of 40-unit cells and cell (x, y) stands for (40x, 40y).
#include <functional>
#include <string>

#include "nodes/Scene.h"
#include "sprites/Animate.h"
#include "sprites/Sprite.h"

namespace defence {

// A grid cell.
class Pos : public fennel2d::Node {
public:
    static constexpr float CELL = 40.0f;
    // From a point: each coordinate / 40, truncated towards zero (clamped far
    // outside any map, so damaged map data cannot overflow the cell).
    static Pos* create(float px, float py);
    static Pos* create(double px, double py) { return create(float(px), float(py)); }
    // A cell as it is.
    static Pos* create(int x, int y);
    fennel2d::Vec2 toPoint() const { return fennel2d::Vec2(CELL * float(posx), CELL * float(posy)); }

    int posx = 0;
    int posy = 0;

private:
    Pos() = default;
};

// A uniform number in [0, 1): the platform's rand() / 2^31. Tests may put a
// source of their own in its place (an empty function restores rand).
double uniformRandom();
void setUniformSource(std::function<double()> source);

// One sprite, an optional frame animation, an active flag that tells the
// battle to remove it, and an optional life time.
class Entity : public fennel2d::Layer {
public:
    static Entity* create(Pos* pos);
    using fennel2d::Layer::init;
    bool init(Pos* pos);
    ~Entity() override;

    void BindSprite(const std::string& file);
    void SetSpriteSize(const fennel2d::Size& size);
    // Frames "<prefix><i>.png" for i in 0..frames-1, each cut to (0, 0, size);
    // one pass of `interval` seconds a frame. Counts come from the tables, so
    // a damaged count is cut to MAX_FRAMES (logged) instead of stalling the game.
    static constexpr int MAX_FRAMES = 100;
    void BindAnimation(const std::string& prefix, int frames, float interval, const fennel2d::Size& size);
    // Once: the sprite runs one pass and then leaves the entity; otherwise it
    // repeats forever.
    void SetAnimationPlay(bool play, bool once);
    // Strictly inside the sprite's box centred on position + pos_father.
    bool IsContains(const fennel2d::Vec2& point) const;
    void move(const fennel2d::Vec2& dir, float dt);
    void SetPosFather(const fennel2d::Vec2& offset) { pos_father = offset; }
    void SetActive(bool flag) { is_active = flag; }
    bool GetActive() const { return is_active; }
    void updateLife(float dt);
    // Expires `seconds` after this call (counted by updateLife).
    void Destroy(float seconds);

    fennel2d::Sprite* getSprite() const { return sprite; }
    fennel2d::Animate* getAnimate() const { return animate; }
    bool isLifeLimited() const { return is_life_limited; }

protected:
    Entity() = default;

    fennel2d::Vec2 pos_sprite;
    fennel2d::Sprite* sprite = nullptr;     // retained, also while detached
    fennel2d::Animate* animate = nullptr;   // retained
    fennel2d::Vec2 pos_father;
    bool is_active = true;
    bool is_life_limited = false;
    float life_limit = 0;
    float life_time = 0;
};

}  // namespace defence
