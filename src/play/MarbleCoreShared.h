#pragma once
// What the files of the marble play core share: the track names, and small
// geometry and frame-name helpers. Not for use outside the core.
#include <cmath>
#include <string>

#include "model/Ball.h"
#include "nodes/Node.h"
#include "sprites/Animate.h"
#include "sprites/Animation.h"
#include "sprites/AnimationCache.h"

namespace marblecore {
using fennel2d::Animate;
using fennel2d::Animation;
using fennel2d::AnimationCache;
using fennel2d::Node;
using fennel2d::Rect;
using fennel2d::Size;
using fennel2d::Vec2;

inline const char* const PATH_ONE = "path1";
inline const char* const PATH_TWO = "path2";
inline const char* const LETTERS = "abcdefg";
inline const int EXIT_ACTION_TAG = 0x5e7;
inline const int SLIDE_ACTION_TAG = 0x51d;  // a struck shot's slide into its chain

inline float distance(const Vec2& a, const Vec2& b) {
    const float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

inline Vec2 logical(const Ball* b) { return Vec2(b->mX, b->mY); }

inline bool isPathOne(const std::string& name) { return name == PATH_ONE; }

inline std::string letterName(const char* prefix, int type, const char* suffix) {
    if (type < 1 || type > 7) return "";
    return std::string(prefix) + LETTERS[type - 1] + suffix;
}

inline Animate* cachedAnimate(const std::string& name) {
    Animation* animation = AnimationCache::getInstance()->getAnimation(name);
    return animation ? Animate::create(animation) : nullptr;
}

// Top-left corner in design units to the centre of a node of that size.
inline Vec2 centreFromTopLeft(const Vec2& topLeft, const Size& size) {
    return Vec2(topLeft.x + static_cast<int>(size.width) / 2, topLeft.y - static_cast<int>(size.height) / 2);
}

inline Rect boxOf(Node* n) {
    const Size s = n->getContentSize();
    return Rect(n->getPositionX() - s.width / 2, n->getPositionY() - s.height / 2, s.width, s.height);
}

inline bool boxesMeet(const Rect& a, const Rect& b) {
    return a.origin.x <= b.origin.x + b.size.width && b.origin.x <= a.origin.x + a.size.width &&
           a.origin.y <= b.origin.y + b.size.height && b.origin.y <= a.origin.y + a.size.height;
}
}  // namespace marblecore
