/*
 * Tests a point against a rectangle built around a node's position, with a null node counting as
 * not touched.
 */
#include "services/BTouchHelper.h"

#include "nodes/Node.h"

bool BTouchHelper::isTouch(fennel2d::Node* picture, const fennel2d::Vec2& point) {
    if (!picture) return false;
    const fennel2d::Size& size = picture->getContentSize();
    const fennel2d::Vec2& centre = picture->getPosition();
    // A 100 by 40 picture at (200, 300) covers x 150 to 250 and y 280 to 320.
    fennel2d::Rect rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    return rect.containsPoint(point);
}
