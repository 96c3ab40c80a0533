#pragma once
// Which picture a touch lands on: the unscaled content rectangle centred on
// the picture's position, edges included, in the parent's coordinates.
#include "base/Types.h"

namespace fennel2d {
class Node;
}

class BTouchHelper {
public:
    static bool isTouch(fennel2d::Node* picture, const fennel2d::Vec2& point);
};
