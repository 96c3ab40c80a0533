#pragma once
// Overlap of two rotated node rectangles (separating axes), used to find the
// chain balls a laser beam passes through.
#include "base/Types.h"

namespace fennel2d {
class Node;
}

class OrientedBoundingBox {
public:
    // Fills corners, axes and origins from the node's content rectangle in
    // world coordinates.
    void Init(fennel2d::Node* node);
    // The half of the test on this box's two axes.
    bool IsOverlapsTo(const OrientedBoundingBox& other) const;

    // bottom-left, bottom-right, top-right, top-left
    fennel2d::Vec2 corners[4];
    // Edge vectors divided by their squared length, so the box spans [origin, origin + extent].
    fennel2d::Vec2 axes[2];
    float origins[2] = {0, 0};
    // 1 along a real edge; 0 where the box has no extent (a zero-size side).
    float extents[2] = {1, 1};
};

class IntersectionUtil {
public:
    // Touching rectangles count as overlapping.
    static bool IsNodeOverlapsToNode(fennel2d::Node* a, fennel2d::Node* b);
};
