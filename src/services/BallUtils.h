#pragma once
// Kept for callers of the shake effect, which shows nothing.
namespace fennel2d {
class Node;
}

class BallUtils {
public:
    static void shake(fennel2d::Node* node, int times, int strength);
};
