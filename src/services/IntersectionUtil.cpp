#include "services/IntersectionUtil.h"

#include <algorithm>

#include "nodes/Node.h"

using fennel2d::Vec2;

void OrientedBoundingBox::Init(fennel2d::Node* node) {
    const fennel2d::Size& size = node->getContentSize();
    const Vec2& anchor = node->getAnchorPoint();
    float w = size.width, h = size.height, ax = anchor.x, ay = anchor.y;
    // Corners relative to the anchor point, in the node's anchor-relative space.
    const Vec2 local[4] = {{-ax * w, -ay * h}, {(1 - ax) * w, -ay * h}, {(1 - ax) * w, (1 - ay) * h},
                           {-ax * w, (1 - ay) * h}};
    for (int i = 0; i < 4; ++i) corners[i] = node->convertToWorldSpaceAR(local[i]);

    Vec2 edges[2] = {corners[1] - corners[0], corners[3] - corners[0]};
    for (int k = 0; k < 2; ++k) {
        float lengthSquared = edges[k].lengthSquared();
        if (lengthSquared > 0) {
            axes[k] = edges[k] / lengthSquared;
            extents[k] = 1;
        } else {
            // A side of zero length has no direction of its own: test across
            // the other side instead (or along x / y for a point), with no
            // extent, so a degenerate box still separates correctly.
            const Vec2& other = edges[1 - k];
            if (other.lengthSquared() > 0) {
                Vec2 unit = other.getNormalized();
                axes[k] = Vec2(-unit.y, unit.x);
            } else {
                axes[k] = k == 0 ? Vec2(1, 0) : Vec2(0, 1);
            }
            extents[k] = 0;
        }
        origins[k] = corners[0].dot(axes[k]);
    }
}

bool OrientedBoundingBox::IsOverlapsTo(const OrientedBoundingBox& other) const {
    for (int k = 0; k < 2; ++k) {
        float lo = other.corners[0].dot(axes[k]);
        float hi = lo;
        for (int i = 1; i < 4; ++i) {
            float p = other.corners[i].dot(axes[k]);
            lo = std::min(lo, p);
            hi = std::max(hi, p);
        }
        if (hi < origins[k] || lo > origins[k] + extents[k]) return false;
    }
    return true;
}

bool IntersectionUtil::IsNodeOverlapsToNode(fennel2d::Node* a, fennel2d::Node* b) {
    if (!a || !b) return false;
    OrientedBoundingBox boxA, boxB;
    boxA.Init(a);
    boxB.Init(b);
    return boxA.IsOverlapsTo(boxB) && boxB.IsOverlapsTo(boxA);
}
