/*
 * Creates balls in two steps: a frame name is worked out from kind and skill, then a sprite is
 * built from it and placed. The product functions stop there, while the random ones also fill in
 * the logical position, the kind and the skill. From then on a ball has two positions, the node's
 * and (mX, mY); setMXY and setLazyPosition change only the second, whereas the path and flight
 * functions write both. Flight relies on setRadian having been called first, since updateShootBall
 * reads the velocity and moveBall the angle it stores.
 */
#include "model/Ball.h"

#include <cmath>

#include "actions/Action.h"
#include "services/Layout.h"

namespace {
char colourLetter(BubbleTypes type) {
    // BUBBLE_C (3) gives 'a' + 2, so 'c'. The range check also catches arbitrary numbers from a
    // level file; '\0' tells callers there is no letter.
    return (type >= BUBBLE_A && type <= BUBBLE_G) ? static_cast<char>('a' + (type - BUBBLE_A)) : '\0';
}
}  // namespace

std::string Ball::plainFrameName(BubbleTypes type) {
    if (type == BUBBLE_LASER) return "laser.png";
    if (type == BUBBLE_ARROW) return "arrow.png";
    const char letter = colourLetter(type);
    return letter ? std::string(1, letter) + "_001.png" : std::string();
}

std::string Ball::skillFrameName(BubbleSkills skill, BubbleTypes type) {
    const char* suffix = nullptr;
    switch (skill) {
    case SKILL_BACK: suffix = "back"; break;
    case SKILL_BOMB: suffix = "bomb"; break;
    case SKILL_STOP: suffix = "stop"; break;
    case SKILL_SLOW: suffix = "slow"; break;
    case SKILL_LASER: suffix = "laser"; break;
    case SKILL_ARROW: suffix = "arrow"; break;
    default: return std::string();  // none and colour have no picture of their own
    }
    // SKILL_BOMB on BUBBLE_B gives "b_bomb.png"; a laser or arrow kind has no letter, so its name
    // stays empty whatever the skill.
    const char letter = colourLetter(type);
    return letter ? std::string(1, letter) + "_" + suffix + ".png" : std::string();
}

Ball* Ball::makeWithFrame(const std::string& frameName, float x, float y) {
    Ball* ball = new Ball();
    // A kind without a picture (or a frame the sheets lack, which the frame
    // cache logs) still gives a valid, empty sprite that can be placed, moved
    // and removed.
    const bool shown = !frameName.empty() && ball->initWithSpriteFrameName(frameName);
    if (!shown) ball->init();
    ball->setPosition(x, y);
    return ball;
}

Ball* Ball::productBall(BubbleTypes type, float x, float y) { return makeWithFrame(plainFrameName(type), x, y); }

Ball* Ball::productSkillBall(BubbleSkills skill, BubbleTypes type, float x, float y) {
    return makeWithFrame(skillFrameName(skill, type), x, y);
}

Ball* Ball::randomBall(BubbleTypes type, float x, float y) {
    Ball* ball = productBall(type, x, y);
    ball->setMXY(x, y);
    ball->autorelease();
    ball->type = type;
    return ball;
}

Ball* Ball::randomSkillBall(BubbleSkills skill, BubbleTypes type, float x, float y) {
    Ball* ball = productSkillBall(skill, type, x, y);
    ball->setMXY(x, y);
    ball->autorelease();
    ball->type = type;
    ball->setSkill(skill);
    return ball;
}

void Ball::setMXY(float x, float y) {
    mX = x;
    mY = y;
}

void Ball::setLazyPosition(const fennel2d::Vec2& p) { setMXY(p.x, p.y); }

void Ball::setPathPosition(const fennel2d::Vec2& position, int index) {
    pathPosition = index;
    setPosition(position);
    setMXY(position.x, position.y);
}

void Ball::increasePathPosition(const fennel2d::Vec2& position, int delta) {
    pathPosition += delta;
    // From index 2, a delta of -5 leaves -3 and `position` is ignored; a later +3 reaches 0 and
    // places the ball again.
    if (pathPosition >= 0) {
        setPosition(position);
        setMXY(position.x, position.y);
    }
}

void Ball::setRadian(float angle) {
    radian = angle;
    vx = Layout::BUBBLE_VELOCITY * cosf(angle);
    vy = Layout::BUBBLE_VELOCITY * sinf(angle);
}

void Ball::updateShootBall(float dt) {
    // After a long frame the shot covers less ground instead of leaping ahead.
    const float step = dt > Layout::ANIMATION_INTERVAL_MIN ? Layout::ANIMATION_INTERVAL_MIN : dt;
    mX += vx * step;
    mY += vy * step;
    setPosition(mX, mY);
}

void Ball::moveBall(int d) {
    // With d equal to BALL_DISTANCE nothing moves; a larger d makes k negative and pushes the shot
    // forward.
    const float k = static_cast<float>(Layout::BALL_DISTANCE - d);
    mX -= cosf(radian) * k;
    mY -= sinf(radian) * k;
    setPosition(mX, mY);
}

void Ball::runActionAndProps(fennel2d::Action* action) {
    if (action) runAction(action);
}

void Ball::attachToNode(fennel2d::Node* parent, int z) {
    if (parent) parent->addChild(this, z);
}

void Ball::removeFromNode(fennel2d::Node* parent, bool cleanup) {
    if (parent) parent->removeChild(this, cleanup);
}
