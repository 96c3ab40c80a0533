/*
 * Maps names to animations in one instance created on first use, holding one reference per stored
 * entry and handing out borrowed pointers that a caller must retain to keep past removal.
 */
#include "sprites/AnimationCache.h"

#include "base/Log.h"

namespace fennel2d {
namespace {
AnimationCache* g_animationCache = nullptr;
}

AnimationCache* AnimationCache::getInstance() {
    if (!g_animationCache) g_animationCache = new AnimationCache();
    return g_animationCache;
}

void AnimationCache::destroyInstance() {
    delete g_animationCache;
    g_animationCache = nullptr;
}

AnimationCache::~AnimationCache() { removeAllAnimations(); }

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (!animation) return;
    // Retained before the old entry is released, so adding the same object again under its own
    // name cannot destroy it in between.
    animation->retain();
    auto it = _animations.find(name);
    if (it != _animations.end()) {
        it->second->release();
        it->second = animation;
    } else {
        _animations[name] = animation;
    }
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto it = _animations.find(name);
    if (it == _animations.end()) {
        logWarning("[AnimationCache] animation not found: %s", name.c_str());
        return nullptr;
    }
    return it->second;
}

void AnimationCache::removeAnimation(const std::string& name) {
    auto it = _animations.find(name);
    if (it == _animations.end()) return;
    it->second->release();
    _animations.erase(it);
}

void AnimationCache::removeAllAnimations() {
    // The map is emptied before the releases, so a destructor that reaches back into this cache
    // finds no half-released entries.
    auto all = std::move(_animations);
    _animations.clear();
    for (auto& kv : all) kv.second->release();
}

} // namespace fennel2d
