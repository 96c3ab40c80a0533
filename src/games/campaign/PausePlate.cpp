/*
 * Registers two listeners at the layer's own place in the scene graph, so nodes in front are still
 * asked first and whatever remains ends here.
 */
#include "games/campaign/PausePlate.h"

#include "input/EventDispatcher.h"

using namespace fennel2d;

namespace campaign {

bool PausePlate::init() {
    if (!Layer::init()) return false;
    // The plate covers the whole window, so whatever reaches it is its own.
    auto* touches = EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Swallowing takes effect only for a touch that is claimed, so this must answer true.
    touches->onTouchBegan = [](Touch*, Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    auto* mouse = EventListenerMouse::create();
    // Mouse events travel apart from touches and have to be stopped one type at a time.
    const auto take = [](EventMouse* event) { event->stopPropagation(); };
    mouse->onMouseDown = take;
    mouse->onMouseUp = take;
    mouse->onMouseMove = take;
    mouse->onMouseScroll = take;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(mouse, this);
    return true;
}

}  // namespace campaign
