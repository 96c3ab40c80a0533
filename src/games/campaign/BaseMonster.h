#pragma once
// A monster: walks its path point by point, shows an HP bar, takes damage,
// pays its reward when killed and takes a life when it walks off the end.
//
// Lifetime: the stage's wave lists and monsterList hold every monster of the
// battle until the battle scene goes, so a monster stays a valid object after
// it has left the map. Anything else that keeps a monster across frames (a
// tower's target, a bullet in flight) holds a MonsterHandle, which retains it:
// the monster then outlives the stage if need be and is never used after it
// is freed. Ask isOnMap()/getCurHp() before acting on it; a monster that is
// gone is off the map and no longer alive.
#include <string>
#include <utility>
#include <vector>

#include "base/Types.h"
#include "games/campaign/MonsterState.h"
#include "sprites/Sprite.h"

namespace fennel2d {
class Animation;
class ProgressTimer;
}  // namespace fennel2d

namespace campaign {

using Path = std::vector<fennel2d::Vec2>;

// The built-in numbers of one monster kind.
struct MonsterKindData {
    const char* sheet;       // frame prefix in the sprite sheets
    int hp, armor, speed, money;
    int frames[8];           // first and last frame of up, side, down and death
    fennel2d::Vec2 anchor;   // of the body
};

class BaseMonster : public fennel2d::Sprite {
public:
    // Frame names of a sheet: "%s_0%03d.png".
    static std::string frameName(const std::string& sheet, int n);
    // Action tags of the body's walk animations.
    static constexpr int TAG_SIDE = 2, TAG_UP = 3, TAG_DOWN = 4;
    static constexpr float STATE_INTERVAL = 0.5f;
    static constexpr float END_DISTANCE = 5.0f;

    ~BaseMonster() override;
    // A sprite without a picture of its own; alive from here on.
    bool init() override;

    virtual int getState() const { return state_; }
    virtual void setState(int state) { state_ = state; }
    virtual int getCurHp() const { return curHp_; }
    virtual void setCurHp(int hp) { curHp_ = hp; }
    virtual int getMaxHp() const { return maxHp_; }
    virtual void setMaxHp(int hp) { maxHp_ = hp; }
    virtual int getSpeed() const { return speed_; }
    virtual void setSpeed(int speed) { speed_ = speed; }
    virtual int getMoney() const { return money_; }
    virtual void setMoney(int money) { money_ = money; }
    virtual int getArmor() const { return armor_; }
    virtual void setArmor(int armor) { armor_ = armor; }
    // Starts the walk to the next path point.
    virtual void move();

    // The 0.5 s update: walk animation, end of the path.
    void stateUpdate(float dt);
    // Applies damage; a negative amount, or any on a monster that is dead or
    // gone, is ignored. 0 HP kills.
    void getHurt(int damage);
    void dead();
    void disappear();
    void setHpBar();
    void setzoredr();
    // Frames first..last of a sheet, skipping those not in the cache, 0.04 s
    // each, repeating forever.
    fennel2d::Animation* createMonsterAnimation(const std::string& name, int first, int last);

    // On the map (added to the stage's scroll view and not yet gone).
    bool isOnMap() const { return getParent() != nullptr; }
    // What a tower may aim at and a bullet may hurt: on the map, alive and
    // with HP. A monster that walked off the end of its path keeps its HP but
    // is none of this, so it is never shot at again and never pays.
    bool isTarget() const { return alive && isOnMap() && getCurHp() >= 1; }

    std::string sheetName;
    fennel2d::Sprite* body = nullptr;
    fennel2d::ProgressTimer* hpBar = nullptr;
    fennel2d::Sprite* hpBackground = nullptr;
    int pointIndex = 0;
    Path pathPoints;
    bool alive = false;
    int frames[8] = {};

protected:
    BaseMonster() = default;
    // The kind's init: the sprite, the numbers of `kind`, body and HP bar.
    bool initKind(const MonsterKindData& kind);
    // createMonster of every kind: construct, init, take the path, start.
    template <typename T>
    static T* makeMonster(Path path) {
        T* m = new T();
        if (!m->init()) {
            delete m;
            return nullptr;
        }
        m->autorelease();
        m->start(std::move(path));
        return m;
    }

private:
    void start(Path path);
    // Next point after `pointIndex`, or the current one at the end.
    fennel2d::Vec2 nextPoint() const;
    // The state for a step from a to b; an exact diagonal keeps the old one.
    int stateFor(const fennel2d::Vec2& a, const fennel2d::Vec2& b) const;
    void playWalk(fennel2d::Animation* animation, int tag);

    int state_ = 0;
    int curHp_ = 0, maxHp_ = 0;
    int speed_ = 0, money_ = 0, armor_ = 0;
};

// A retaining handle on a monster (see the note at the top).
class MonsterHandle {
public:
    MonsterHandle() = default;
    MonsterHandle(BaseMonster* monster) : m_(monster) {  // NOLINT: implicit on purpose
        if (m_) m_->retain();
    }
    MonsterHandle(const MonsterHandle& o) : MonsterHandle(o.m_) {}
    MonsterHandle(MonsterHandle&& o) noexcept : m_(o.m_) { o.m_ = nullptr; }
    MonsterHandle& operator=(MonsterHandle o) noexcept {
        std::swap(m_, o.m_);
        return *this;
    }
    ~MonsterHandle() {
        if (m_) m_->release();
    }
    BaseMonster* get() const { return m_; }
    BaseMonster* operator->() const { return m_; }
    BaseMonster& operator*() const { return *m_; }
    explicit operator bool() const { return m_ != nullptr; }
    void reset() { MonsterHandle().swap(*this); }
    void swap(MonsterHandle& o) noexcept { std::swap(m_, o.m_); }
    bool operator==(const BaseMonster* m) const { return m_ == m; }
    bool operator!=(const BaseMonster* m) const { return m_ != m; }

private:
    BaseMonster* m_ = nullptr;
};

// A reference-holding list of monsters (the stage's wave lists and monsterList).
using MonsterList = std::vector<MonsterHandle>;

}  // namespace campaign
