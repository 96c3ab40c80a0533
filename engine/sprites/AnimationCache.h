#pragma once
// Animations by name.
#include <map>
#include <string>

#include "sprites/Animation.h"

namespace fennel2d {

class AnimationCache {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    // Replaces an animation already under that name.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when missing (logged).
    Animation* getAnimation(const std::string& name) const;
    bool hasAnimation(const std::string& name) const { return _animations.count(name) != 0; }
    void removeAnimation(const std::string& name);
    void removeAllAnimations();
    size_t getAnimationCount() const { return _animations.size(); }

private:
    AnimationCache() = default;
    ~AnimationCache();
    std::map<std::string, Animation*> _animations;
};

} // namespace fennel2d
