#pragma once
// A clipped view onto a larger inner container that follows drags. Children
// added to the scroll view go into the inner container. The container never
// passes its limits (no bounce) and no scroll bar is drawn.
//
// Taps still reach menus and widgets inside: the view watches every touch
// that begins within it (before its content, without swallowing), and once
// a touch has moved more than DRAG_THRESHOLD it becomes a drag: the content's
// pending taps are cancelled and the container moves with the finger.
#include "ui/Widget.h"

namespace fennel2d {
namespace ui {

class ScrollView : public Widget {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    static constexpr float DRAG_THRESHOLD = 12;

    static ScrollView* create();
    bool init() override;
    ScrollView() { setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT); }
    ~ScrollView() override;

    void setDirection(Direction d) { _direction = d; }
    Direction getDirection() const { return _direction; }
    // The view's size; the inner container is kept at least this big.
    void setContentSize(const Size& size) override;
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Node* getInnerContainer() const { return _inner; }
    // Bottom-left of the container in the view, held within the limits.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    void setBounceEnabled(bool enabled) { _bounce = enabled; }
    bool isBounceEnabled() const { return _bounce; }
    void setScrollBarEnabled(bool enabled) { _scrollBar = enabled; }
    bool isScrollBarEnabled() const { return _scrollBar; }
    bool isDragging() const { return _dragging; }

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onEnter() override;
    void onExit() override;
    void visit(const DrawContext& parent) override;

    // The view in world space (what it clips to).
    Rect getViewWorldRect() const;
    bool getChildClipRect(Rect* worldRect) const override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    Node* touchOwner() override { return _watcher; }
    void cancelContentTaps(Touch* touch, Event* event);
    Vec2 clamp(const Vec2& p) const;

    Node* _inner = nullptr;
    Node* _watcher = nullptr;  // front-most of the view's subtree: it is asked before the content
    Direction _direction = Direction::VERTICAL;
    bool _bounce = false;
    bool _scrollBar = true;
    bool _dragging = false;
    bool _tracking = false;
};

} // namespace ui
} // namespace fennel2d
