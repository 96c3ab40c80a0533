#pragma once
// Plays an Animation on a Sprite: an interval action lasting the animation's
// duration times its loops. With the restore flag the sprite shows its
// earlier picture again when the action stops (finished or stopped early).
// The target must be a Sprite; other targets are left unchanged.
#include "actions/Action.h"
#include "sprites/Animation.h"

namespace fennel2d {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);
    ~Animate() override;

    Animation* getAnimation() const { return _animation; }
    void setAnimation(Animation* animation);
    // Index of the frame shown last, -1 before the first.
    int getCurrentFrameIndex() const { return _currentFrameIndex; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    // The frames in reverse order.
    Animate* reverse() const override;

private:
    Animate() = default;
    Animation* _animation = nullptr;
    std::vector<float> _splitTimes;   // start of each frame, 0..1 of one loop
    int _currentFrameIndex = -1;
    size_t _nextFrame = 0;
    unsigned int _executedLoops = 0;
    SpriteFrame* _originalFrame = nullptr;
};

} // namespace fennel2d
