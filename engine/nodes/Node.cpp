/*
 * Implements a scene-graph node: transforms, the child tree, lifecycle hooks, timers, actions and
 * drawing. A parent holds one reference to each child, taken in insertChild and given back in
 * detachChild or the destructor, while the child's pointer back to its parent is not counted.
 * Lifecycle calls run down the tree from parent to child, and hooks may change the tree as they
 * run, so the walks use retained copies. Timers, actions and listeners live in services reached
 * through Director; the node only tells them to pause, resume or drop what is registered for it.
 * Drawing passes a context down through visit, each node combining its own transform, opacity and
 * colour with its parent's.
 */
#include "nodes/Node.h"

#include <algorithm>

#include "actions/Action.h"
#include "actions/ActionManager.h"
#include "base/Director.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "nodes/Scene.h"

namespace fennel2d {
namespace {
// Shared by all nodes, so the stamps of siblings can be compared. insertChild and reorderChild
// each take a fresh one, which makes the node the latest among equals in z.
unsigned long g_nextArrival = 1;

// Keeps a node alive across a call that may remove (and release) it.
struct KeepAlive {
    Ref* r;
    explicit KeepAlive(Ref* ref) : r(ref) { r->retain(); }
    ~KeepAlive() { r->release(); }
};
} // namespace

Node::Node() = default;

Node* Node::create() {
    auto* n = new Node();
    if (n->init()) {
        n->autorelease();
        return n;
    }
    // Not yet handed to autorelease at this point, so a node whose init failed is deleted directly
    // and the caller gets null.
    delete n;
    return nullptr;
}

bool Node::init() { return true; }

Node::~Node() {
    // Services may outlive the node's cleanup (a node dropped without
    // removeFromParent): make sure nothing keeps a dangling pointer.
    if (Director::hasInstance()) {
        // Asked for only after hasInstance, so a node destroyed when there is no Director leaves
        // the services alone.
        Director* d = Director::getInstance();
        if (d->getScheduler()) d->getScheduler()->unscheduleAllForTarget(this);
        if (d->getEventDispatcher()) d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // A child may live on if someone else holds a reference, so its parent pointer is cleared
    // first. The release comes last because it may destroy the child. No exit hooks or cleanup run
    // for the children on this path.
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    F2D_SAFE_RELEASE_NULL(_userObject);
}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

// ---- geometry -------------------------------------------------------------

void Node::setPosition(const Vec2& position) { _position = position; }
void Node::setAnchorPoint(const Vec2& anchor) { _anchorPoint = anchor; }
// The anchor is a fraction of the content size: anchor (0.5, 0.5) on a 100 x 40 node gives (50,
// 20).
Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) { _ignoreAnchor = ignore; }
void Node::setContentSize(const Size& size) { _contentSize = size; }
void Node::setScale(float s) { _scaleX = _scaleY = s; }
// Goes through the per-axis setters, so overrides of those are reached; the one-argument form
// writes both fields directly.
void Node::setScale(float sx, float sy) {
    setScaleX(sx);
    setScaleY(sy);
}
void Node::setScaleX(float sx) { _scaleX = sx; }
void Node::setScaleY(float sy) { _scaleY = sy; }
void Node::setRotation(float degreesClockwise) { _rotation = degreesClockwise; }
void Node::setVisible(bool visible) { _visible = visible; }
void Node::setOpacity(uint8_t opacity) { _opacity = opacity; }
void Node::setColor(const Color3B& color) { _color = color; }

// The walk ends at the first ancestor that does not cascade, and whatever lies above that one no
// longer counts. Opacity 128 under a cascading parent of 128 gives about 0.252, shown as 64;
// adding 0.5 rounds, since the cast alone would cut off.
uint8_t Node::getDisplayedOpacity() const {
    float o = _opacity / 255.f;
    for (const Node* p = _parent; p && p->_cascadeOpacity; p = p->_parent) o *= p->_opacity / 255.f;
    return static_cast<uint8_t>(o * 255.f + 0.5f);
}

Color3B Node::getDisplayedColor() const {
    float r = _color.r / 255.f, g = _color.g / 255.f, b = _color.b / 255.f;
    // Same walk as for opacity but with its own switch, so a parent may pass on colour and not
    // opacity, or the reverse.
    for (const Node* p = _parent; p && p->_cascadeColor; p = p->_parent) {
        r *= p->_color.r / 255.f;
        g *= p->_color.g / 255.f;
        b *= p->_color.b / 255.f;
    }
    auto byte = [](float f) { return static_cast<uint8_t>(f * 255.f + 0.5f); };
    return Color3B(byte(r), byte(g), byte(b));
}

AffineTransform Node::getNodeToParentTransform() const {
    // Scale and rotate about the anchor, then place. A node that ignores its
    // anchor for placement puts its bottom-left corner at the position.
    Vec2 ap = getAnchorPointInPoints();
    // Adding the anchor offset here cancels the last translation when there is no rotation or
    // scale: at position (10, 10) with offset (50, 20) the corner lands on (10, 10). Rotation and
    // scale still turn about the anchor.
    Vec2 place = _ignoreAnchor ? _position + ap : _position;
    // The operand on the right acts on a point first, so the steps read backwards: shift the
    // anchor to the origin, scale, rotate, place. With position (200, 100), offset (50, 20) and
    // scale 2, local (0, 0) becomes (-50, -20), then (-100, -40), then (100, 60). Steps that would
    // change nothing are skipped.
    AffineTransform t = AffineTransform::translation(place.x, place.y);
    if (_rotation != 0) t = t.concat(AffineTransform::rotationDegreesCW(_rotation));
    if (_scaleX != 1 || _scaleY != 1) t = t.concat(AffineTransform::scale(_scaleX, _scaleY));
    if (ap.x != 0 || ap.y != 0) t = t.concat(AffineTransform::translation(-ap.x, -ap.y));
    return t;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().invert(); }

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor goes on the left, so a local point passes through this node's transform first
    // and the root's last.
    for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().invert(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}
// The AR pair measures from the anchor instead of the bottom-left corner: a result of (0, 0) means
// the point lies exactly on the anchor.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}
Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// Built from the node's own content size; children reaching beyond it do not widen the box.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect(0, 0, _contentSize.width, _contentSize.height));
}

// ---- tree -----------------------------------------------------------------

void Node::addChild(Node* child) {
    if (!child) {
        logWarning("[fennel2d] Node::addChild: null child ignored");
        return;
    }
    // Keeps the z-order and tag the child already carries, and goes through the virtual
    // three-argument form, so an override of that one sees these calls too.
    addChild(child, child->_localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        logWarning("[fennel2d] Node::addChild: null child ignored");
        return;
    }
    addChild(child, localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        logWarning("[fennel2d] Node::addChild: null child ignored");
        return;
    }
    if (child->_parent) {
        logWarning("[fennel2d] Node::addChild: child already has a parent; ignored");
        return;
    }
    if (child == this) {
        logWarning("[fennel2d] Node::addChild: a node cannot be its own child; ignored");
        return;
    }
    // Set before insertion, because insertChild may run the child's onEnter at once and that code
    // may look at the tag.
    child->_tag = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        logWarning("[fennel2d] Node::addChild: null child ignored");
        return;
    }
    if (child->_parent || child == this) {
        logWarning("[fennel2d] Node::addChild: child already has a parent; ignored");
        return;
    }
    // The name, too, must be in place before onEnter can run. The child's tag is left as it was.
    child->_name = name;
    insertChild(child, localZOrder);
}

// Callers must have checked that the child is not null and has no parent; nothing is checked here.
void Node::insertChild(Node* child, int z) {
    child->retain();
    _children.push_back(child);
    child->_localZOrder = z;
    child->_orderOfArrival = g_nextArrival++;
    child->_parent = this;
    // Sorting waits until sortAllChildren, so until then the list may be out of draw order.
    _reorderDirty = true;
    // Under a parent that is not running the child just waits: the parent's own onEnter will reach
    // it.
    if (_running) {
        child->onEnter();
        // While a transition is still under way the child gets only onEnter here, and the second
        // hook comes with the parent's. The parent test skips a child that its own onEnter has
        // moved elsewhere.
        if (_transitionFinished && child->_parent == this) child->onEnterTransitionDidFinish();
    }
}

// With duplicate tags the earliest arrival wins, so sorting the list does not change the answer.
// reorderChild renews the stamp and can therefore change which one is found.
Node* Node::getChildByTag(int tag) const {
    Node* best = nullptr;
    for (Node* c : _children)
        if (c->_tag == tag && (!best || c->_orderOfArrival < best->_orderOfArrival)) best = c;
    return best;
}

Node* Node::getChildByName(const std::string& name) const {
    Node* best = nullptr;
    for (Node* c : _children)
        if (c->_name == name && (!best || c->_orderOfArrival < best->_orderOfArrival)) best = c;
    return best;
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (_parent) _parent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end()) return;
    detachChild(child, static_cast<size_t>(it - _children.begin()), cleanup);
}

// Removes one child per call; others with the same tag stay.
void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (!child) {
        log("[fennel2d] Node::removeChildByTag: no child with tag %d", tag);
        return;
    }
    removeChild(child, cleanup);
}

// Exit hooks and cleanup run while the child is still linked, so they can still reach the parent
// and the scene. The child is unlinked only afterwards, and the extra reference keeps it valid
// even if the parent held the last one.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
    KeepAlive keep(child);
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit hooks may have changed the child list.
    auto it = std::find(_children.begin(), _children.end(), child);
    // A hook that already removed the child has gone through this method itself, and the parent's
    // reference was given back there. Going on would release it twice.
    if (it == _children.end()) return;
    _children.erase(it);
    child->_parent = nullptr;
    child->release();
    (void)index;
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Hooks may remove siblings or add new ones, so the loop walks a retained copy and skips those
    // that have left. Children added during the loop are not in the copy and stay.
    std::vector<Node*> kids = _children;
    for (Node* c : kids) c->retain();
    for (Node* c : kids) {
        if (c->_parent == this) removeChild(c, cleanup);
    }
    for (Node* c : kids) c->release();
}

// The fresh stamp puts the child last among equal z even when z does not change: with A and B both
// at 0, reorderChild(A, 0) makes A draw after B.
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->_parent != this) return;
    child->_localZOrder = localZOrder;
    child->_orderOfArrival = g_nextArrival++;
    _reorderDirty = true;
}

// A child has to go through its parent, which must be marked for sorting. Without a parent the
// value is just stored, and addChild(child) uses it later.
void Node::setLocalZOrder(int z) {
    if (_parent)
        _parent->reorderChild(this, z);
    else
        _localZOrder = z;
}

void Node::sortAllChildren() {
    if (!_reorderDirty) return;
    // std::sort does not keep equal elements in order, so ties in z are settled by the arrival
    // stamp.
    std::sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderDirty = false;
}

void Node::setUserObject(Ref* object) {
    // Retain comes before release so that setting the same object again cannot destroy it when
    // this node holds its only reference. Null clears the slot.
    F2D_SAFE_RETAIN(object);
    F2D_SAFE_RELEASE(_userObject);
    _userObject = object;
}

bool Node::getChildClipRect(Rect*) const { return false; }

// Does not test whether the point lies inside this node; that is left to the caller. The node's
// own clip rectangle is not asked either, as it applies to what its children draw.
bool Node::isReachableAt(const Vec2& worldPoint) const {
    if (!_visible) return false;
    Rect clip;
    for (const Node* n = _parent; n; n = n->_parent) {
        if (!n->_visible) return false;
        if (n->getChildClipRect(&clip) && !clip.containsPoint(worldPoint)) return false;
    }
    return true;
}

// Climbs to the root and answers null when that is not a Scene. A Scene without a parent answers
// itself.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->_parent) n = n->_parent;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

// ---- lifecycle ------------------------------------------------------------

namespace {
// Children may add or remove siblings from inside their hooks: walk a
// retained copy and skip any that left.
template <typename F>
void forEachChild(Node* parent, const std::vector<Node*>& children, F f) {
    if (children.empty()) return;
    std::vector<Node*> copy = children;
    for (Node* c : copy) c->retain();
    for (Node* c : copy)
        if (c->getParent() == parent) f(c);
    for (Node* c : copy) c->release();
}
} // namespace

void Node::onEnter() {
    KeepAlive keep(this);
    // Set before the children are walked, so a child added by a hook enters through insertChild.
    // It is missing from the copy being walked, so it is not entered a second time.
    _running = true;
    // A node stopped with pause() stays paused on entering; its children enter all the same.
    if (!_paused) {
        getScheduler()->resumeTarget(this);
        getActionManager()->resumeTarget(this);
        getEventDispatcher()->resumeEventListenersForTarget(this);
    }
    forEachChild(this, _children, [](Node* c) { c->onEnter(); });
}

void Node::onEnterTransitionDidFinish() {
    KeepAlive keep(this);
    // From here on a child added to this node gets both enter hooks straight from insertChild.
    _transitionFinished = true;
    forEachChild(this, _children, [](Node* c) { c->onEnterTransitionDidFinish(); });
}

void Node::onExitTransitionDidStart() {
    KeepAlive keep(this);
    forEachChild(this, _children, [](Node* c) { c->onExitTransitionDidStart(); });
}

void Node::onExit() {
    KeepAlive keep(this);
    // Cleared first, so a child added by an exit hook below is not entered. _paused is left alone
    // and survives until the next onEnter, and timers and actions are paused here, not removed.
    _running = false;
    _transitionFinished = false;
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
    forEachChild(this, _children, [](Node* c) { c->onExit(); });
}

// Leaves the tree and the running state untouched. A node that is added again after cleanup has to
// schedule its timers and run its actions anew.
void Node::cleanup() {
    KeepAlive keep(this);
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
    forEachChild(this, _children, [](Node* c) { c->cleanup(); });
}

void Node::pause() {
    // The flag matters beyond this call: timers and actions registered later start paused because
    // of it, and onEnter does not resume the node while it is set.
    _paused = true;
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
    getEventDispatcher()->pauseEventListenersForTarget(this);
}

void Node::resume() {
    _paused = false;
    if (!_running) return;  // onEnter resumes it
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
    getEventDispatcher()->resumeEventListenersForTarget(this);
}

// ---- actions --------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        logWarning("[fennel2d] Node::runAction: null action ignored");
        return nullptr;
    }
    // The last argument makes the action start paused when the node is off stage or paused;
    // onEnter or resume() sets it going.
    getActionManager()->addAction(action, this, !_running || _paused);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) { return getActionManager()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- timers ---------------------------------------------------------------

namespace {
// Timer callbacks keep their node alive while they run, so a callback that
// removes its own node (and drops the last reference) returns safely.
SchedulerFunc guarded(Node* node, SchedulerFunc cb) {
    // Captures a bare pointer, so the timer must be gone before the node is; the destructor
    // unschedules whatever is left. The release may destroy the node, so nothing may touch it
    // after that.
    return [node, cb](float dt) {
        node->retain();
        cb(dt);
        node->release();
    };
}
} // namespace

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda calls the virtual update, so a subclass only needs to override it. Wrapping it in
    // guarded lets update remove its own node.
    getScheduler()->scheduleUpdate(this, priority, !_running || _paused,
                                   guarded(this, [this](float dt) { update(dt); }));
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.0f, REPEAT_FOREVER, 0.0f); }

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, REPEAT_FOREVER, 0.0f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
    getScheduler()->schedule(selector, this, interval, repeat, delay, !_running || _paused);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.0f, 0, delay); }

void Node::unschedule(SEL_SCHEDULE selector) { getScheduler()->unschedule(selector, this); }

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return getScheduler()->isScheduled(selector, this);
}

void Node::schedule(const SchedulerFunc& callback, const std::string& key) {
    schedule(callback, 0.0f, REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
    schedule(callback, interval, REPEAT_FOREVER, 0.0f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
    // Must be caught before wrapping: the function returned by guarded is never empty itself, so
    // an empty callback would go unnoticed until the timer fired.
    if (!callback) {
        logWarning("[fennel2d] Node::schedule: empty callback '%s' ignored", key.c_str());
        return;
    }
    getScheduler()->schedule(guarded(this, callback), this, interval, repeat, delay,
                             !_running || _paused, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
    schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

// ---- drawing --------------------------------------------------------------

DrawContext Node::childContext(const DrawContext& parent) const {
    DrawContext ctx;
    ctx.renderer = parent.renderer;
    // The parent's transform goes on the left, as in getNodeToWorldTransform, but it arrives
    // already combined, so no walk up the tree is needed for each node.
    ctx.transform = parent.transform.concat(getNodeToParentTransform());
    ctx.opacity = parent.opacity * (_opacity / 255.f);
    // Channels multiply as integers, and the division drops the fraction: 128 times 128 over 255
    // gives 64. A white parent (255) leaves the node's colour unchanged.
    ctx.color = Color3B(static_cast<uint8_t>(parent.color.r * _color.r / 255),
                        static_cast<uint8_t>(parent.color.g * _color.g / 255),
                        static_cast<uint8_t>(parent.color.b * _color.b / 255));
    return ctx;
}

// With a switch off, children start again from full opacity or white, which also drops what higher
// ancestors contributed. That matches where the walks in getDisplayedOpacity and getDisplayedColor
// stop.
DrawContext Node::contextForChildren(const DrawContext& own) const {
    DrawContext ctx = own;
    if (!_cascadeOpacity) ctx.opacity = 1.0f;
    if (!_cascadeColor) ctx.color = Color3B::WHITE;
    return ctx;
}

void Node::visit(const DrawContext& parent) {
    // Returning here hides the whole subtree, since children are visited only from this method.
    if (!_visible) return;
    DrawContext own = childContext(parent);
    sortAllChildren();
    if (_children.empty()) {
        draw(own);
        return;
    }
    DrawContext kids = contextForChildren(own);
    // The list is walked in place with a count taken once, so drawing code must not add or remove
    // children of this node.
    size_t i = 0, n = _children.size();
    // Relies on the sort above, which puts negative z first. Children at -1, 0 and 3 give the
    // order: the one at -1, this node's own content, then 0 and 3.
    for (; i < n && _children[i]->_localZOrder < 0; ++i) _children[i]->visit(kids);
    draw(own);
    for (; i < n; ++i) _children[i]->visit(kids);
}

void Node::draw(const DrawContext&) {}

} // namespace fennel2d
