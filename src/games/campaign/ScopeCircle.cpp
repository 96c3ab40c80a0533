/*
 * Builds a ring around the sprite's own origin from one quarter picture used four times, flipped
 * to suit each corner.
 */
#include "games/campaign/ScopeCircle.h"

using namespace fennel2d;

namespace campaign {

bool ScopeCircle::init() {
    if (!Sprite::init()) return false;
    struct Quarter {
        bool flipX, flipY;
        Vec2 anchor;
    };
    // Upper left, upper right, lower right, lower left: one picture mirrored.
    const Quarter quarters[4] = {
        {false, false, Vec2(1, 0)}, {true, false, Vec2(0, 0)}, {true, true, Vec2(0, 1)}, {false, true, Vec2(1, 1)}};
    for (const Quarter& q : quarters) {
        Sprite* piece = Sprite::create("png/circleIcon.png");
        if (!piece) return false;
        piece->setFlippedX(q.flipX);
        piece->setFlippedY(q.flipY);
        // The anchor is the quarter's inner corner, so all four meet at the origin and scaling
        // pushes them outward without a gap.
        piece->setAnchorPoint(q.anchor);
        piece->setScale(1.1f, 1.0f);
        addChild(piece);
    }
    return true;
}

}  // namespace campaign
