#pragma once
// One finger's touches relayed to a layer's own onTouchBegan, onTouchMoved and
// onTouchEnded: the marble screens all listen this way.
#include "input/EventDispatcher.h"

template <class T>
void relayTouches(T* layer, bool swallow) {
    using fennel2d::Event;
    using fennel2d::Touch;
    fennel2d::EventListenerTouchOneByOne* touches = fennel2d::EventListenerTouchOneByOne::create();
    if (swallow) touches->setSwallowTouches(true);
    touches->onTouchBegan = [layer](Touch* t, Event* e) { return layer->onTouchBegan(t, e); };
    touches->onTouchMoved = [layer](Touch* t, Event* e) { layer->onTouchMoved(t, e); };
    touches->onTouchEnded = [layer](Touch* t, Event* e) { layer->onTouchEnded(t, e); };
    layer->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, layer);
}
