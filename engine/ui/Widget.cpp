/*
 * Turns touches on a node into press, move, click and cancel callbacks. A listener exists from
 * onEnter() to onExit() and forwards each phase to the virtual handlers. _pressing marks a touch
 * that this widget has claimed, and the later phases do nothing without it. Callbacks go out
 * through emit().
 */
#include "ui/Widget.h"

#include "base/Director.h"
#include "input/EventDispatcher.h"

namespace fennel2d {
namespace ui {

Widget* Widget::create() { return createWithInit<Widget>(); }

bool Widget::init() { return Node::init(); }

Widget::~Widget() { F2D_SAFE_RELEASE(_listener); }

void Widget::onEnter() {
    Node::onEnter();
    if (_listener) return;
    // A fresh listener each time: the dispatcher forgets removed ones.
    _listener = EventListenerTouchOneByOne::create();
    // This reference is the widget's own; onExit() or the destructor gives it back.
    _listener->retain();
    _listener->setSwallowTouches(_swallow);
    _listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    // Touch order follows touchOwner(), which a subclass can point at another node, as ScrollView
    // does.
    if (auto* d = getEventDispatcher()) d->addEventListenerWithSceneGraphPriority(_listener, touchOwner());
}

void Widget::onExit() {
    if (_listener) {
        if (auto* d = getEventDispatcher()) d->removeEventListener(_listener);
        F2D_SAFE_RELEASE_NULL(_listener);
    }
    // Leaving the scene ends the press without a callback; only the highlight is dropped.
    if (_pressing) {
        _pressing = false;
        setHighlighted(false);
    }
    Node::onExit();
}

void Widget::setSwallowTouches(bool swallow) {
    _swallow = swallow;
    if (_listener) _listener->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    // _enabled is already false here, so the CANCELED callback sees the widget as disabled.
    if (!enabled && _pressing) cancelTouch();
}

void Widget::setBright(bool bright) { _bright = bright; }

void Widget::setHighlighted(bool highlighted) {
    if (_highlighted == highlighted) return;
    _highlighted = highlighted;
    onPressStateChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    // Testing in the node's own space lets the box follow the widget's rotation and scale.
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, _contentSize.width, _contentSize.height).containsPoint(p);
}

bool Widget::isShownAndReachable(const Vec2& worldPoint) const { return isReachableAt(worldPoint); }

// The touch callback runs before the click callback, and only ENDED counts as a click. The release
// can destroy the widget, so callers emit last and touch no member afterwards.
void Widget::emit(TouchEventType type) {
    retain();  // the callback may remove this widget
    if (_touchCallback) _touchCallback(this, type);
    if (type == TouchEventType::ENDED && _clickCallback) _clickCallback(this);
    release();
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (!_touchEnabled || !_enabled || !isRunning()) return false;
    Vec2 p = touch->getLocation();
    if (!isShownAndReachable(p) || !hitTest(p)) return false;
    _pressing = true;
    setHighlighted(true);
    emit(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (!_pressing) return;
    Vec2 p = touch->getLocation();
    // Sliding off drops the highlight but keeps the press, so sliding back on lights it again.
    setHighlighted(isShownAndReachable(p) && hitTest(p));
    emit(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    if (!_pressing) return;
    // Cleared before the callback, so a cancelTouch() made from inside it does nothing.
    _pressing = false;
    Vec2 p = touch->getLocation();
    bool inside = isShownAndReachable(p) && hitTest(p);
    setHighlighted(false);
    emit(inside && _enabled ? TouchEventType::ENDED : TouchEventType::CANCELED);
}

void Widget::onTouchCancelled(Touch*, Event*) {
    if (!_pressing) return;
    _pressing = false;
    setHighlighted(false);
    emit(TouchEventType::CANCELED);
}

void Widget::cancelTouch() {
    if (!_pressing) return;
    // With the press cleared, a later move or end of the same touch is ignored, and CANCELED is
    // sent once.
    _pressing = false;
    setHighlighted(false);
    emit(TouchEventType::CANCELED);
}

} // namespace ui
} // namespace fennel2d
