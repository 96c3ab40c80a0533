#pragma once
// The scene-graph node.
//
// Rotation is in degrees, clockwise positive. Children draw by local z-order,
// ties in order of arrival. Tags default to Node::INVALID_TAG (-1).
// Timers and actions registered on a node that is not running wait, paused,
// until it enters; onExit pauses them; removeFromParent(cleanup = true) stops
// the node's actions, timers and listeners for good (and its children's).
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "scheduler/Scheduler.h"

namespace fennel2d {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;

// What a node draws with. The context handed to draw() is the node's own:
// its local space -> world, and its displayed (cascaded) opacity and colour.
// visit() receives the parent's context and derives the node's.
struct DrawContext {
    Renderer* renderer = nullptr;
    AffineTransform transform;   // node's local space -> world (design units)
    float opacity = 1.0f;        // product of cascaded opacities, 0..1
    Color3B color = Color3B::WHITE;  // cascaded colour
};

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // Node, Layer, Scene and Menu place their origin at the position whatever the anchor.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchor; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float s);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // getScale answers scaleX (equal scales are the common case).
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return _rotation; }
    virtual void setSkewX(float) {}
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    // Opacity 0..255; with cascading on, children are drawn at the product.
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _opacity; }
    // Opacity and colour as drawn: own value times the cascading parents'.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;
    void setCascadeOpacityEnabled(bool enabled) { _cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _color; }
    void setCascadeColorEnabled(bool enabled) { _cascadeColor = enabled; }
    bool isCascadeColorEnabled() const { return _cascadeColor; }

    // Bounding box in the parent's space.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // Tree.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    // Children in draw order (z, then arrival).
    void sortAllChildren();
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }
    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    void setUserData(void* data) { _userData = data; }
    void* getUserData() const { return _userData; }
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }
    // Scene this node belongs to, or null.
    Scene* getScene() const;

    // A node that clips what its children draw (a scroll view) gives the
    // world rectangle here; other nodes answer false.
    virtual bool getChildClipRect(Rect* worldRect) const;
    // Whether a world point can reach this node: it and every ancestor are
    // visible and no clipping ancestor cuts the point away. Hit tests of
    // menus and widgets go through this, so what is scrolled out of sight
    // takes no taps.
    bool isReachableAt(const Vec2& worldPoint) const;

    // Lifecycle.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and listeners, recursively.
    virtual void cleanup();
    bool isRunning() const { return _running; }

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag);
    size_t getNumberOfRunningActions() const;

    // Timers (through the Director's scheduler, target = this).
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    void schedule(const SchedulerFunc& callback, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    void schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Pauses/resumes only this node's own timers, actions and listeners.
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return _paused; }

    // Drawing: visit draws this node and its children in z order; draw is
    // this node's own content in its local space.
    virtual void visit(const DrawContext& parent);
    virtual void draw(const DrawContext& ctx);

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Order of arrival among siblings (ties of z).
    unsigned long getOrderOfArrival() const { return _orderOfArrival; }

protected:
    Node();
    void childrenChanged() { _reorderDirty = true; }
    void insertChild(Node* child, int z);
    void detachChild(Node* child, size_t index, bool cleanup);
    // This node's own context, from its parent's.
    DrawContext childContext(const DrawContext& parent) const;
    // What this node passes on to its children (cascade switches applied).
    DrawContext contextForChildren(const DrawContext& own) const;
    bool _paused = false;
    bool _transitionFinished = false;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1, _scaleY = 1;
    float _rotation = 0;
    bool _visible = true;
    bool _ignoreAnchor = false;
    uint8_t _opacity = 255;
    bool _cascadeOpacity = false;
    Color3B _color;
    bool _cascadeColor = false;
    int _localZOrder = 0;
    unsigned long _orderOfArrival = 0;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    bool _reorderDirty = false;
    bool _running = false;
};

} // namespace fennel2d
