#pragma once
// One marble: a sprite with its kind, its skill, the index of the track point
// it sits on, a logical position the play layers integrate and animate, and
// its velocity while it flies as a shot.
#include <string>

#include "model/BubbleTypes.h"
#include "sprites/Sprite.h"

namespace fennel2d {
class Action;
}
struct PathFlagPoint;

class Ball : public fennel2d::Sprite {
public:
    // A ball of `type` at (x, y), handed to the release pool, no skill.
    static Ball* randomBall(BubbleTypes type, float x, float y);
    // A ball of `type` carrying `skill`, with the skill's picture in the
    // colour of `type`, handed to the release pool.
    static Ball* randomSkillBall(BubbleSkills skill, BubbleTypes type, float x, float y);
    // The bare ball with the plain picture of `type`; the caller holds its
    // one reference. `type` stays at its default, (mX, mY) at (0, 0).
    static Ball* productBall(BubbleTypes type, float x, float y);
    // The bare ball with the skill picture; as productBall.
    static Ball* productSkillBall(BubbleSkills skill, BubbleTypes type, float x, float y);

    // Frame names; empty for a kind or skill that has no picture.
    static std::string plainFrameName(BubbleTypes type);
    static std::string skillFrameName(BubbleSkills skill, BubbleTypes type);

    virtual BubbleSkills getSkill() const { return skill; }
    virtual void setSkill(BubbleSkills s) { skill = s; }
    virtual float getRotate() const { return rotate; }
    virtual void setRotate(float r) { rotate = r; }

    // Logical position only; the node stays where it is drawn.
    void setMXY(float x, float y);
    void setLazyPosition(const fennel2d::Vec2& p);
    // Sits the ball on track point `index` (whose position the caller passes).
    void setPathPosition(const fennel2d::Vec2& position, int index);
    // Moves `delta` track points; below index 0 only the index changes.
    void increasePathPosition(const fennel2d::Vec2& position, int delta);
    // Flight angle in radians; sets the velocity.
    void setRadian(float angle);
    // One flight step of at most ANIMATION_INTERVAL_MIN seconds.
    void updateShootBall(float dt);
    // Steps a shot back along its flight line by BALL_DISTANCE - d.
    void moveBall(int d);

    void runActionAndProps(fennel2d::Action* action);
    void attachToNode(fennel2d::Node* parent, int z);
    void removeFromNode(fennel2d::Node* parent, bool cleanup);

    BubbleSkills skill = SKILL_NONE;
    float rotate = 0;
    BubbleTypes type = BUBBLE_A;
    float radian = 0;
    float mX = 0, mY = 0;
    int pathPosition = 0;
    float vx = 0, vy = 0;
    PathFlagPoint* flagPoint = nullptr;  // not owned

protected:
    Ball() = default;
    // Shows the named frame, or nothing when the name is empty or unknown.
    static Ball* makeWithFrame(const std::string& frameName, float x, float y);
};
