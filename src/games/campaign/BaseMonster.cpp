/*
 * Runs a campaign monster from its first path point to its death or the end of the path. move()
 * walks the node from point to point, while the timer stateUpdate() picks the body's walking
 * animation from the state and notices the arrival, which costs the player a life. getHurt()
 * lowers the health and, at zero, hands over to dead(), which pays the reward and plays the death
 * animation. Both endings go through disappear(). Movement runs on the monster and animation on
 * its body, so one can be stopped without the other.
 */
#include "games/campaign/BaseMonster.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "draw/ProgressTimer.h"
#include "games/campaign/CampaignSound.h"
#include "games/campaign/Player.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/SpriteFrameCache.h"

using namespace fennel2d;

namespace campaign {

namespace {

constexpr float WALK_FRAME = 0.04f;
constexpr float DEATH_FRAME = 0.1f;

// The frames first..last of a sheet that the cache holds.
Animation* sheetAnimation(const std::string& sheet, int first, int last, float delay, unsigned int loops) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    std::vector<SpriteFrame*> shown;
    for (int n = first; n <= last; ++n) {
        const std::string name = BaseMonster::frameName(sheet, n);
        // A number missing from the cache is skipped, so a gap shortens the animation instead of
        // putting an absent frame into it.
        if (cache->hasSpriteFrame(name)) shown.push_back(cache->getSpriteFrameByName(name));
    }
    return Animation::createWithSpriteFrames(shown, delay, loops);
}

}  // namespace

std::string BaseMonster::frameName(const std::string& sheet, int n) {
    char buffer[16];
    // Pads to three digits after a fixed zero: n = 1 gives "_0001.png" and n = 25 gives
    // "_0025.png".
    std::snprintf(buffer, sizeof buffer, "_0%03d.png", n);
    return sheet + buffer;
}

BaseMonster::~BaseMonster() = default;

bool BaseMonster::init() {
    if (!Sprite::init()) return false;
    alive = true;
    return true;
}

bool BaseMonster::initKind(const MonsterKindData& kind) {
    // The qualified name bypasses virtual dispatch, so a subclass whose init() calls initKind()
    // does not end in endless recursion.
    if (!BaseMonster::init()) return false;
    // Four pairs of first and last frame: 0-1 walking up, 2-3 sideways, 4-5 down, 6-7 dying.
    for (int i = 0; i < 8; ++i) frames[i] = kind.frames[i];
    sheetName = kind.sheet;
    body = Sprite::createWithSpriteFrameName(frameName(sheetName, 1));
    if (!body) return false;
    body->setAnchorPoint(kind.anchor);
    pointIndex = 0;
    setMaxHp(kind.hp);
    setCurHp(kind.hp);
    // Needs the body, whose height decides how far up the bar sits.
    setHpBar();
    setArmor(kind.armor);
    setSpeed(kind.speed);
    setMoney(kind.money);
    addChild(body);
    return true;
}

void BaseMonster::setHpBar() {
    const float top = body ? body->getContentSize().height / 2 : 0;
    hpBackground = Sprite::create("png/hp_bg.png");
    if (hpBackground) {
        hpBackground->setScale(0.5f, 0.21f);
        hpBackground->setPosition(0, top + 20);
        addChild(hpBackground);
    }
    Sprite* bar = Sprite::create("png/hpbar.png");
    hpBar = bar ? ProgressTimer::create(bar) : nullptr;
    if (hpBar) {
        hpBar->setType(ProgressTimer::Type::BAR);
        hpBar->setScale(0.5f, 0.25f);
        // The left edge stays fixed, so lost health empties the bar from the right.
        hpBar->setMidpoint(Vec2(0, 0.5f));
        hpBar->setBarChangeRate(Vec2(1, 0));
        hpBar->setPercentage(100);
        hpBar->setPosition(0, top + 20);
        addChild(hpBar, 5);
    }
}

void BaseMonster::start(Path path) {
    pathPoints = std::move(path);
    if (!pathPoints.empty()) setPosition(pathPoints.front());
    setzoredr();
    // Sets the first state and index before the timer starts, so stateUpdate() already finds a
    // direction to show.
    move();
    schedule(schedule_selector(BaseMonster::stateUpdate), STATE_INTERVAL);
}

void BaseMonster::setzoredr() {
    // Taken from the path's first point and set once, so it does not follow the walk; a start at y
    // = 250 gives order 25.
    if (body && !pathPoints.empty()) reorderChild(body, static_cast<int>(pathPoints.front().y / 10));
}

// At the last point it returns that same point. move() and stateUpdate() read this equality as the
// end of the path.
Vec2 BaseMonster::nextPoint() const {
    const size_t i = static_cast<size_t>(pointIndex);
    if (i + 1 < pathPoints.size()) return pathPoints[i + 1];
    return i < pathPoints.size() ? pathPoints[i] : Vec2::ZERO;
}

// The longer axis decides: from (0, 0) to (30, 10) is right. An exact diagonal such as (20, 20),
// or no movement, keeps the current state.
int BaseMonster::stateFor(const Vec2& a, const Vec2& b) const {
    const float dx = b.x - a.x, dy = b.y - a.y;
    if (dx > 0 && dx > std::fabs(dy)) return STATE_RIGHT;
    if (dx < 0 && -dx > std::fabs(dy)) return STATE_LEFT;
    if (dy > 0 && dy > std::fabs(dx)) return STATE_UP;
    if (dy < 0 && -dy > std::fabs(dx)) return STATE_DOWN;
    return getState();
}

void BaseMonster::move() {
    if (static_cast<size_t>(pointIndex) >= pathPoints.size() || getSpeed() <= 0) return;
    const Vec2 c = pathPoints[static_cast<size_t>(pointIndex)];
    const Vec2 n = nextPoint();
    // Two equal points in a row also end the walk here, so neighbouring points of a path must
    // differ.
    if (n == c) return;
    setState(stateFor(c, n));
    // Advanced before the walk begins, so pointIndex names the point being walked to, not the one
    // left behind.
    ++pointIndex;
    // Speed is in units per second: 200 units at speed 50 take 4 seconds. The test above keeps a
    // speed of zero out of this division.
    const float duration = c.distance(n) / static_cast<float>(getSpeed());
    runAction(Sequence::create(MoveTo::create(duration, n), CallFunc::create([this]() { move(); }), nullptr));
}

Animation* BaseMonster::createMonsterAnimation(const std::string& name, int first, int last) {
    return sheetAnimation(name, first, last, WALK_FRAME, REPEAT_FOREVER);
}

void BaseMonster::playWalk(Animation* animation, int tag) {
    // Clears the walk in whichever direction it ran, as two of them would fight over the body's
    // frame.
    for (int t : {TAG_SIDE, TAG_UP, TAG_DOWN}) body->stopAllActionsByTag(t);
    Action* walk = RepeatForever::create(Animate::create(animation));
    walk->setTag(tag);
    body->runAction(walk);
}

void BaseMonster::stateUpdate(float) {
    if (!body || pathPoints.empty()) return;
    // True already while the last stretch is being walked, hence the separate distance test before
    // a life is taken.
    if (pathPoints[static_cast<size_t>(pointIndex)] == nextPoint()) {
        if (pathPoints.size() >= 2) setState(stateFor(pathPoints[pathPoints.size() - 2], pathPoints.back()));
        if (getPosition().distance(pathPoints.back()) < END_DISTANCE) {
            Player* player = Player::getInstance();
            if (alive && player->lives >= 1) {
                playEffectOnce("wav/Sound_LooseLife.wav");
                player->lives -= 1;
            }
            disappear();
            return;
        }
    }
    // Reset on each tick, because only the left state mirrors the side frames.
    body->setFlippedX(false);
    // Only the animation the state shows is built; the others would be dropped unused.
    switch (getState()) {
        case STATE_LEFT:
            playWalk(createMonsterAnimation(sheetName, frames[2], frames[3]), TAG_SIDE);
            body->setFlippedX(true);
            break;
        case STATE_RIGHT: playWalk(createMonsterAnimation(sheetName, frames[2], frames[3]), TAG_SIDE); break;
        case STATE_UP: playWalk(createMonsterAnimation(sheetName, frames[0], frames[1]), TAG_UP); break;
        case STATE_DOWN: playWalk(createMonsterAnimation(sheetName, frames[4], frames[5]), TAG_DOWN); break;
        default: break;
    }
}

void BaseMonster::getHurt(int damage) {
    // Nothing is left to hurt at 0 HP, nor once the monster has left the map:
    // a blow then must not pay the reward again.
    if (damage < 0 || getCurHp() <= 0 || !alive) return;
    setCurHp(getCurHp() - damage);
    // The casts avoid integer division: 30 of 120 HP gives 25, where whole numbers would give 0.
    if (hpBar) hpBar->setPercentage(getMaxHp() > 0 ? float(getCurHp()) / float(getMaxHp()) * 100.0f : 0.0f);
    if (getCurHp() <= 0) {
        setCurHp(0);
        if (hpBar) hpBar->setPercentage(0);
        setState(STATE_DEAD);
        // Ends the walk on the body before dead() starts the death animation there.
        if (body) body->stopAllActions();
        dead();
    }
}

void BaseMonster::dead() {
    Player* player = Player::getInstance();
    player->money += getMoney();
    player->income += getMoney();
    playEffectOnce("wav/inapp_cash.wav");
    // Without this the next tick would start a walking animation over the death animation.
    unschedule(schedule_selector(BaseMonster::stateUpdate));
    stopAllActions();
    if (!body) return;
    if (static_cast<size_t>(pointIndex) < pathPoints.size())
        body->setFlippedX(!(nextPoint().x > pathPoints[static_cast<size_t>(pointIndex)].x));
    Animation* death = sheetAnimation(sheetName, frames[6], frames[7], DEATH_FRAME, 1);
    body->runAction(Sequence::create(Animate::create(death), CallFunc::create([this]() { disappear(); }), nullptr));
}

void BaseMonster::disappear() {
    // From here on getHurt() refuses further blows, even if HP is left.
    alive = false;
    // Called from its own timer or its body's action: stay valid until the frame ends.
    retain();
    removeFromParentAndCleanup(true);
    setVisible(false);
    autorelease();
}

}  // namespace campaign
