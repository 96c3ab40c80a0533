#pragma once
// Menus: a menu claims a touch that begins on an enabled, visible item whose
// menu and every ancestor are visible; the item is selected while pressed and
// activated on release inside it; callbacks get the sender. Menus keep
// working during a global pause and survive being removed from inside their
// own callback.
#include <functional>
#include <string>

#include "nodes/Node.h"

namespace fennel2d {

class EventListenerTouchOneByOne;
class Touch;
class Event;

using ccMenuCallback = std::function<void(Ref* sender)>;

class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const ccMenuCallback& callback);
    bool initWithCallback(const ccMenuCallback& callback);
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    bool isSelected() const { return _selected; }
    void setCallback(const ccMenuCallback& callback) { _callback = callback; }
    // Hit area in the item's parent's space.
    virtual Rect rect() const;

protected:
    MenuItem() { setAnchorPoint(Vec2(0.5f, 0.5f)); }
    ccMenuCallback _callback;
    bool _enabled = true;
    bool _selected = false;
};

class Menu : public Node {
public:
    static Menu* create();
    // Items are positioned by the caller; the menu itself sits at the window's centre.
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    template <typename... Items>
    static Menu* create(MenuItem* first, Items*... rest) {
        return createWithItems(std::vector<MenuItem*>{first, rest...});
    }
    ~Menu() override;
    bool init() override;
    bool initWithArray(const std::vector<MenuItem*>& items);
    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;
    void onEnter() override;
    void onExit() override;
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    void alignItemsHorizontally();
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically();
    void alignItemsVerticallyWithPadding(float padding);
    MenuItem* getSelectedItem() const { return _selectedItem; }
    void setSwallowTouches(bool swallow);

protected:
    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);
    MenuItem* itemForTouch(Touch* touch);

    bool _enabled = true;
    MenuItem* _selectedItem = nullptr;
    EventListenerTouchOneByOne* _listener = nullptr;
    bool _tracking = false;
};

} // namespace fennel2d
