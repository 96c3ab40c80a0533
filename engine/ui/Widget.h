#pragma once
// Touchable widgets. A widget claims a touch that begins inside it while it
// is enabled, touch-enabled and visible with every ancestor (and inside the
// view of any scroll view holding it); it swallows claimed touches unless
// told otherwise. Phases reach the touch callback; a release inside also
// reaches the click callback, a release outside ends as CANCELED.
#include <functional>
#include <string>

#include "nodes/Node.h"

namespace fennel2d {

class EventListenerTouchOneByOne;
class Touch;
class Event;

namespace ui {

enum class TextureResType { LOCAL, PLIST };

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;
    using TextureResType = ui::TextureResType;

    static Widget* create();
    bool init() override;
    Widget() { setAnchorPoint(Vec2::ANCHOR_MIDDLE); }
    ~Widget() override;

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled) { _touchEnabled = enabled; }
    bool isTouchEnabled() const { return _touchEnabled; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setBright(bool bright);
    bool isBright() const { return _bright; }
    bool isHighlighted() const { return _highlighted; }
    virtual void setHighlighted(bool highlighted);
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallow; }

    void addTouchEventListener(const ccWidgetTouchCallback& cb) { _touchCallback = cb; }
    void addClickEventListener(const ccWidgetClickCallback& cb) { _clickCallback = cb; }

    // A world point inside the widget's box.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Ends a press without a click (a scroll view taking the drag over).
    void cancelTouch();
    bool isTouchActive() const { return _pressing; }

protected:
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onPressStateChanged() {}
    // The node the touch listener hangs on (its place in the draw order).
    virtual Node* touchOwner() { return this; }
    bool isShownAndReachable(const Vec2& worldPoint) const;
    void emit(TouchEventType type);

    bool _touchEnabled = false;
    bool _enabled = true;
    bool _bright = true;
    bool _highlighted = false;
    bool _swallow = true;
    bool _pressing = false;
    EventListenerTouchOneByOne* _listener = nullptr;
    ccWidgetTouchCallback _touchCallback;
    ccWidgetClickCallback _clickCallback;
};

} // namespace ui
} // namespace fennel2d
