/*
 * Clips a view onto an inner node and moves that node with the finger. Children are redirected to
 * the inner node, while the view itself keeps only that node and an empty watcher node that
 * decides its place in the touch order. A touch is first only tracked; past the threshold it turns
 * into a drag, which cancels presses in the content and shifts the inner node. The moves, jumps
 * and resizes here go through one clamping setter, which keeps the container within its limits.
 */
#include "ui/ScrollView.h"

#include <climits>

#include "input/EventDispatcher.h"
#include "render/Renderer.h"
#include "ui/Menu.h"

namespace fennel2d {
namespace ui {

namespace {
// Reaches a menu's own cancel handling, as the dispatcher would call it.
struct MenuTapCanceller : Menu {
    // onTouchCancelled is protected in Menu. Naming it through this derived struct is allowed, and
    // as the member is inherited the pointer has type "member of Menu", so it can be called on any
    // Menu. The struct is never instantiated.
    static void cancel(Menu* m, Touch* t, Event* e) { (m->*(&MenuTapCanceller::onTouchCancelled))(t, e); }
};
} // namespace

ScrollView* ScrollView::create() { return createWithInit<ScrollView>(); }

bool ScrollView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    setTouchEnabled(true);
    _swallow = false;
    _inner = Node::create();
    _inner->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // Node::addChild is named outright because this class's own addChild() would put the node into
    // _inner.
    Node::addChild(_inner, 0, INVALID_TAG);
    _watcher = Node::create();
    Node::addChild(_watcher, INT_MAX, INVALID_TAG);
    return true;
}

ScrollView::~ScrollView() = default;

void ScrollView::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // A size can be set before init() has made the container.
    if (!_inner) return;
    Size in = _inner->getContentSize();
    // The container grows with the view but does not shrink here: 300 by 800 in a view set to 400
    // by 600 becomes 400 by 800. The position is then clamped again, since the limits have
    // changed.
    _inner->setContentSize(Size(std::max(in.width, size.width), std::max(in.height, size.height)));
    setInnerContainerPosition(_inner->getPosition());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    Size s(std::max(size.width, _contentSize.width), std::max(size.height, _contentSize.height));
    // Keep the top edge where it was, as content laid out from the top expects.
    float top = _inner->getPositionY() + _inner->getContentSize().height;
    // In a view 600 high, a container 800 high at y -200 has its top at 600. Growing it to 1000
    // gives y = 600 - 1000 = -400, so the top stays put and the new space opens below.
    _inner->setContentSize(s);
    setInnerContainerPosition(Vec2(_inner->getPositionX(), top - s.height));
}

const Size& ScrollView::getInnerContainerSize() const { return _inner->getContentSize(); }

// Offsets run from view size minus container size up to 0. A view 600 high with a container of
// 1000 allows y from -400 (top showing) to 0 (bottom showing). The min with 0 keeps the range
// valid if the container is the smaller one.
Vec2 ScrollView::clamp(const Vec2& p) const {
    Size in = _inner->getContentSize();
    float minX = std::min(0.f, _contentSize.width - in.width), minY = std::min(0.f, _contentSize.height - in.height);
    return Vec2(clampf(p.x, minX, 0), clampf(p.y, minY, 0));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) { _inner->setPosition(clamp(position)); }
const Vec2& ScrollView::getInnerContainerPosition() const { return _inner->getPosition(); }

void ScrollView::jumpToTop() {
    setInnerContainerPosition(Vec2(_inner->getPositionX(), _contentSize.height - _inner->getContentSize().height));
}
void ScrollView::jumpToBottom() { setInnerContainerPosition(Vec2(_inner->getPositionX(), 0)); }
void ScrollView::jumpToLeft() { setInnerContainerPosition(Vec2(0, _inner->getPositionY())); }
void ScrollView::jumpToRight() {
    setInnerContainerPosition(Vec2(_contentSize.width - _inner->getContentSize().width, _inner->getPositionY()));
}

void ScrollView::addChild(Node* child) { _inner->addChild(child); }
void ScrollView::addChild(Node* child, int z) { _inner->addChild(child, z); }
void ScrollView::addChild(Node* child, int z, int tag) { _inner->addChild(child, z, tag); }
void ScrollView::addChild(Node* child, int z, const std::string& name) { _inner->addChild(child, z, name); }
void ScrollView::removeChild(Node* child, bool cleanup) {
    // Anything that is not content, such as the container itself, is removed from the view
    // directly.
    if (child && child->getParent() == _inner) _inner->removeChild(child, cleanup);
    else Node::removeChild(child, cleanup);
}
// Empties the container only; the container and the watcher stay, as the other methods rely on
// them.
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { _inner->removeAllChildrenWithCleanup(cleanup); }

void ScrollView::onEnter() { Widget::onEnter(); }
void ScrollView::onExit() {
    _dragging = _tracking = false;
    Widget::onExit();
}

Rect ScrollView::getViewWorldRect() const {
    return getNodeToWorldTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

bool ScrollView::getChildClipRect(Rect* worldRect) const {
    if (worldRect) *worldRect = getViewWorldRect();
    return true;
}

void ScrollView::visit(const DrawContext& parent) {
    if (!_visible || !parent.renderer) {
        Node::visit(parent);
        return;
    }
    AffineTransform t = parent.transform.concat(getNodeToParentTransform());
    // The clip must be popped after the children are drawn, or it would also cut whatever is drawn
    // next.
    parent.renderer->pushClip(t.apply(Rect(0, 0, _contentSize.width, _contentSize.height)));
    Node::visit(parent);
    parent.renderer->popClip();
}

// Replaces the Widget version without setting _pressing, so the view is not highlighted and sends
// no touch callbacks of its own.
bool ScrollView::onTouchBegan(Touch* touch, Event*) {
    if (!_touchEnabled || !_enabled || !isRunning() || _direction == Direction::NONE) return false;
    Vec2 p = touch->getLocation();
    if (!isShownAndReachable(p) || !getViewWorldRect().containsPoint(p)) return false;
    _tracking = true;
    _dragging = false;
    return true;
}

void ScrollView::cancelContentTaps(Touch* touch, Event* event) {
    // Pressed widgets and menus of the content lose their tap. The content is
    // gathered (and kept alive) first: a cancel callback may remove nodes.
    std::vector<Node*> all{_inner}, stack{_inner};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        for (Node* c : n->getChildren()) {
            all.push_back(c);
            stack.push_back(c);
        }
    }
    for (Node* n : all) n->retain();
    for (Node* n : all) {
        if (auto* w = dynamic_cast<Widget*>(n)) w->cancelTouch();
        if (auto* m = dynamic_cast<Menu*>(n)) MenuTapCanceller::cancel(m, touch, event);
    }
    for (Node* n : all) n->release();
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    if (!_tracking) return;
    if (!_dragging) {
        // The distance counts in both directions whatever the scroll direction: a move of (9, 9)
        // is about 12.7 and starts a drag, while exactly 12 is still a tap.
        if (touch->getLocation().distance(touch->getStartLocation()) <= DRAG_THRESHOLD) return;
        _dragging = true;
    }
    // Every phase of a drag reaches this view first, so the content is
    // cancelled again before it could act on the move.
    cancelContentTaps(touch, event);
    Vec2 d = touch->getDelta();
    if (_direction == Direction::VERTICAL) d.x = 0;
    if (_direction == Direction::HORIZONTAL) d.y = 0;
    setInnerContainerPosition(_inner->getPosition() + d);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    // A touch that never became a drag is left alone, so the content can finish its tap.
    if (_dragging) cancelContentTaps(touch, event);
    _tracking = _dragging = false;
}

void ScrollView::onTouchCancelled(Touch*, Event*) { _tracking = _dragging = false; }

} // namespace ui
} // namespace fennel2d
