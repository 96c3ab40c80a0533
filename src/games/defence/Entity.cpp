/*
 * Gives the battle map its grid cells, its random numbers and the base object that other map
 * objects build on. An entity keeps its own references to its sprite and animation, so both
 * outlive a removal from the scene graph until they are rebound or the entity dies.
 * SetAnimationPlay needs BindSprite and BindAnimation first. Age only clears is_active and leaves
 * the removal to the owner.
 */
#include "games/defence/Entity.h"

#include <cmath>
#include <cstdlib>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "sprites/Animation.h"

using namespace fennel2d;

namespace defence {

namespace {

std::function<double()>& uniformSource() {
    static std::function<double()> source;
    return source;
}

int cellOf(float p) {
    // Far beyond any map: keep the cast defined.
    constexpr float LIMIT = 1.0e6f;
    // NaN and infinities become cell 0, since casting them to int is undefined.
    if (!std::isfinite(p)) return 0;
    if (p > LIMIT) p = LIMIT;
    if (p < -LIMIT) p = -LIMIT;
    // The cast drops the fraction: 79 gives 1, and -39 gives 0, not -1.
    return static_cast<int>(p / Pos::CELL);
}

}  // namespace

double uniformRandom() {
    if (uniformSource()) return uniformSource()();
    // Dividing by 2^31 keeps the result below 1 even for a rand() of 2147483647.
    return double(std::rand()) / 2147483648.0;
}

void setUniformSource(std::function<double()> source) { uniformSource() = std::move(source); }

Pos* Pos::create(float px, float py) {
    Pos* p = new Pos();
    p->init();
    p->posx = cellOf(px);
    p->posy = cellOf(py);
    p->autorelease();
    return p;
}

Pos* Pos::create(int x, int y) {
    Pos* p = new Pos();
    p->init();
    p->posx = x;
    p->posy = y;
    p->autorelease();
    return p;
}

Entity* Entity::create(Pos* pos) {
    Entity* e = new Entity();
    if (e->init(pos)) {
        e->autorelease();
        return e;
    }
    delete e;
    return nullptr;
}

bool Entity::init(Pos* pos) {
    if (!Layer::init()) return false;
    if (pos) setPosition(pos->toPoint());
    return true;
}

Entity::~Entity() {
    F2D_SAFE_RELEASE(animate);
    F2D_SAFE_RELEASE(sprite);
}

void Entity::BindSprite(const std::string& file) {
    // Rebinding detaches the old sprite and gives up the reference held on it, so only one sprite
    // is bound at a time.
    if (sprite) {
        sprite->removeFromParent();
        F2D_SAFE_RELEASE_NULL(sprite);
    }
    sprite = Sprite::create(file);
    if (!sprite) return;
    // This reference keeps the pointer valid after RemoveSelf has taken the sprite off the entity.
    sprite->retain();
    sprite->setPosition(pos_sprite);
    addChild(sprite);
}

void Entity::SetSpriteSize(const Size& size) {
    if (sprite) sprite->setContentSize(size);
}

void Entity::BindAnimation(const std::string& prefix, int frames, float interval, const Size& size) {
    Animation* animation = Animation::create();
    if (frames > MAX_FRAMES) {
        logWarning("[Entity] animation %s: %d frames cut to %d", prefix.c_str(), frames, MAX_FRAMES);
        frames = MAX_FRAMES;
    }
    for (int i = 0; i < frames; ++i) {
        std::string file = prefix + std::to_string(i) + ".png";
        animation->addSpriteFrame(SpriteFrame::create(file, Rect(0, 0, size.width, size.height)));
    }
    animation->setDelayPerUnit(interval);
    animation->setLoops(1);
    // The old animation is released before the pointer is overwritten; the new one is retained
    // because create() hands it over autoreleased.
    F2D_SAFE_RELEASE(animate);
    animate = Animate::create(animation);
    F2D_SAFE_RETAIN(animate);
}

void Entity::SetAnimationPlay(bool play, bool once) {
    if (!animate) {
        logWarning("not bind animation yet!");
        return;
    }
    // With play false this only returns; it does not stop an animation already running.
    if (!play || !sprite) return;
    // A copy is run, so the bound animation stays free for further plays.
    Animate* pass = animate->clone();
    if (once) {
        sprite->runAction(Sequence::create(pass, RemoveSelf::create()));
    } else {
        sprite->runAction(RepeatForever::create(pass));
    }
}

bool Entity::IsContains(const Vec2& point) const {
    if (!sprite) return false;
    const Vec2 c = getPosition() + pos_father;
    const Size& s = sprite->getContentSize();
    // Half the size on each side, edges excluded: a 40-wide sprite centred at 100 contains x from
    // just above 80 to just below 120.
    return std::fabs(point.x - c.x) < s.width / 2 && std::fabs(point.y - c.y) < s.height / 2;
}

void Entity::move(const Vec2& dir, float dt) { setPosition(getPosition() + dir * dt); }

void Entity::updateLife(float dt) {
    // Age is counted only once Destroy has set a limit; without one the entity does not expire
    // here.
    if (!is_life_limited) return;
    life_time += dt;
    if (life_time > life_limit) is_active = false;
}

void Entity::Destroy(float seconds) {
    is_life_limited = true;
    life_limit = seconds;
}

}  // namespace defence
