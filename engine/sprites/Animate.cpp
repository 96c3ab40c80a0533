/*
 * Steps a sprite through the frames of an Animation as the action's progress t advances.
 * initWithAnimation() turns the frames' delay units into start times within one loop, and update()
 * compares t with them to choose the frame. startWithTarget() resets the playback position and,
 * when asked to restore, saves the sprite's current frame for stop() to put back.
 */
#include "sprites/Animate.h"

#include <cmath>

#include "sprites/Sprite.h"

namespace fennel2d {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* a = new Animate();
    if (a->initWithAnimation(animation)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) return false;
    float single = animation->getDuration();
    if (!initWithDuration(single * float(animation->getLoops()))) return false;
    setAnimation(animation);
    _splitTimes.clear();
    float accumulated = 0;
    // With delay units 1, 2, 1 the total is 4 and the start times become 0, 0.25 and 0.75. A total
    // of zero gives 0 for each frame, so the division is avoided and the first update runs through
    // to the last frame.
    const float perUnit = animation->getTotalDelayUnits() > 0 ? 1.0f / animation->getTotalDelayUnits() : 0.0f;
    for (AnimationFrame* f : animation->getFrames()) {
        _splitTimes.push_back(accumulated * perUnit);
        accumulated += f->getDelayUnits();
    }
    return true;
}

Animate::~Animate() {
    F2D_SAFE_RELEASE(_animation);
    F2D_SAFE_RELEASE(_originalFrame);
}

void Animate::setAnimation(Animation* animation) {
    if (animation == _animation) return;
    // The new animation is retained before the old one is released, in case the old one holds the
    // last reference to it.
    F2D_SAFE_RETAIN(animation);
    F2D_SAFE_RELEASE(_animation);
    _animation = animation;
}

void Animate::startWithTarget(Node* target) {
    auto* sprite = dynamic_cast<Sprite*>(target);
    const bool restore = _animation && _animation->getRestoreOriginalFrame();
    // Started again without a stop (a repeat): end the earlier pass as stop()
    // would, and keep the picture from before the first pass.
    const bool restarting = _originalFrame && target == _target;
    if (restarting && sprite && restore) sprite->setSpriteFrame(_originalFrame);
    ActionInterval::startWithTarget(target);
    if (!restarting) {
        F2D_SAFE_RELEASE_NULL(_originalFrame);
        // If nothing is saved here, _originalFrame stays null, and stop() then leaves the picture
        // alone.
        if (sprite && restore) {
            _originalFrame = sprite->getSpriteFrame();
            F2D_SAFE_RETAIN(_originalFrame);
        }
    }
    _nextFrame = 0;
    _currentFrameIndex = -1;
    _executedLoops = 0;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite && _originalFrame && _animation && _animation->getRestoreOriginalFrame())
        sprite->setSpriteFrame(_originalFrame);
    F2D_SAFE_RELEASE_NULL(_originalFrame);
    ActionInterval::stop();
}

void Animate::update(float t) {
    if (!_animation) return;
    const unsigned int loops = _animation->getLoops();
    // With 3 loops, t = 0.5 scales to 1.5: loop 1 begins, frames restart at 0, and t wraps to 0.5.
    // The end, t = 1, is left out because it would wrap to 0; unscaled, it lets the remaining
    // frames run to the last.
    if (t < 1.0f && loops > 1) {
        t *= float(loops);
        auto loop = unsigned(t);
        if (loop > _executedLoops) {
            _nextFrame = 0;
            ++_executedLoops;
        }
        t = std::fmod(t, 1.0f);
    }
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const auto& frames = _animation->getFrames();
    // Continues after the last frame shown. A large step sets each frame it passes, and the last
    // one stays visible.
    for (size_t i = _nextFrame; i < frames.size(); ++i) {
        if (_splitTimes[i] > t) break;
        if (sprite) sprite->setSpriteFrame(frames[i]->getSpriteFrame());
        _currentFrameIndex = int(i);
        _nextFrame = i + 1;
    }
}

Animate* Animate::clone() const { return create(_animation->clone()); }

Animate* Animate::reverse() const {
    std::vector<AnimationFrame*> frames;
    const auto& own = _animation->getFrames();
    // Each clone keeps its own delay units, so a long frame stays long in its new position.
    for (auto it = own.rbegin(); it != own.rend(); ++it) frames.push_back((*it)->clone());
    Animation* reversed = Animation::create(frames, _animation->getDelayPerUnit(), _animation->getLoops());
    reversed->setRestoreOriginalFrame(_animation->getRestoreOriginalFrame());
    return create(reversed);
}

} // namespace fennel2d
