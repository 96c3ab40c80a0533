#pragma once
// Where the campaign is drawn. Its screens, maps, build places and paths are
// laid out for a landscape screen, so every campaign scene works on a
// landscape area of 1136 x 640 units (the game's portrait design size turned
// on its side) and fits it whole into the visible area, centred, with bands
// above and below (the way the second tower-defence game fits its battle).
//
// - What the screens call "the visible size" is areaSize().
// - Each scene puts its layers under one node fitted with fitArea(); a layer
//   may be that node itself.
// - Mouse and touch locations arrive in the engine's design units with y up.
//   Taken into a node's space with node->convertToNodeSpace(location) they are
//   right for any node under a fitted root; areaLocation() gives the same
//   point in area units where a screen compares it with area positions. The
//   flip of y that a mouse reporting y downwards would need is not needed.
#include "base/Types.h"

namespace fennel2d {
class EventMouse;
class Node;
class Touch;
} // namespace fennel2d

namespace campaign {

// 1136 x 640.
fennel2d::Size areaSize();

// Scales `root` uniformly so that the area fits the visible area whole and
// places it centred; the root's content size becomes the area's, and its
// origin the area's bottom-left corner.
void fitArea(fennel2d::Node* root);

// Design units (the engine's world, y up) to area units, and back.
fennel2d::Vec2 toArea(const fennel2d::Vec2& world);
fennel2d::Vec2 fromArea(const fennel2d::Vec2& area);

// An event's location in area units.
fennel2d::Vec2 areaLocation(const fennel2d::EventMouse* event);
fennel2d::Vec2 areaLocation(const fennel2d::Touch* touch);

} // namespace campaign
