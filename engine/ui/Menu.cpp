/*
 * Turns touches into item callbacks for a menu that follows one touch at a time. Touch began picks
 * the front-most enabled item under the finger, moves shift the selection, and the end activates
 * the item only if the finger is still on it. _tracking and _selectedItem hold this state, and
 * selection may be null while tracking goes on. The menu registers its listener on entry and drops
 * a touch in progress on exit.
 */
#include "ui/Menu.h"

#include "base/Director.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"

namespace fennel2d {

// ---- MenuItem -------------------------------------------------------------

MenuItem* MenuItem::create() { return create(ccMenuCallback()); }

MenuItem* MenuItem::create(const ccMenuCallback& callback) {
    auto* item = new MenuItem();
    if (item->initWithCallback(callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItem::initWithCallback(const ccMenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _callback = callback;
    _enabled = true;
    _selected = false;
    return true;
}

void MenuItem::activate() {
    if (!_enabled || !_callback) return;
    // The callback may remove the item (or its whole scene).
    retain();
    // Runs a copy, so the function being executed stays intact even if _callback is assigned
    // meanwhile.
    ccMenuCallback cb = _callback;
    cb(this);
    release();
}

void MenuItem::selected() { _selected = true; }
void MenuItem::unselected() { _selected = false; }
void MenuItem::setEnabled(bool enabled) { _enabled = enabled; }

// The item's box in its parent's space, without scale or rotation. Position (100, 50), size 40 by
// 20 and a centred anchor give an origin of (80, 40).
Rect MenuItem::rect() const {
    return Rect(_position.x - _contentSize.width * _anchorPoint.x,
                _position.y - _contentSize.height * _anchorPoint.y, _contentSize.width, _contentSize.height);
}

// ---- Menu -----------------------------------------------------------------

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

// The listener's functions hold a plain pointer to this menu, so it must leave the dispatcher
// before the menu is gone. The release matches the retain in initWithArray.
Menu::~Menu() {
    if (_listener) {
        if (Director::hasInstance() && Director::getInstance()->getEventDispatcher())
            Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        _listener->release();
    }
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    // Calls Node's init, not the menu's own, which would lead back here without end.
    if (!Node::init()) return false;
    Size win = Director::getInstance()->getWinSize();
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(win);
    setPosition(Vec2(win.width / 2, win.height / 2));
    int z = 0;
    for (MenuItem* item : items) {
        if (!item) continue;  // a trailing null closes old-style lists
        addChild(item, z);
        // Counts only real items, so later ones lie in front of earlier ones without gaps in z
        // order.
        ++z;
    }
    _enabled = true;
    _selectedItem = nullptr;
    _tracking = false;

    _listener = EventListenerTouchOneByOne::create();
    _listener->retain();
    _listener->setSwallowTouches(true);
    _listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    return true;
}

// Any node may sit in a menu; only menu items take touches.
void Menu::addChild(Node* child, int z, int tag) { Node::addChild(child, z, tag); }

void Menu::onEnter() {
    Node::onEnter();
    // Registered on entry (listeners die with cleanup, and a menu may be
    // added again later).
    if (_listener && (!_listener->_registered || _listener->_removed))
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_listener, this);
}

// If _tracking stayed set, onTouchBegan would refuse every touch after the menu is entered again,
// and the item would stay selected.
void Menu::onExit() {
    if (_tracking) {
        if (_selectedItem) _selectedItem->unselected();
        _selectedItem = nullptr;
        _tracking = false;
    }
    Node::onExit();
}

void Menu::setSwallowTouches(bool swallow) {
    if (_listener) _listener->setSwallowTouches(swallow);
}

namespace {
// One hidden ancestor is enough to hide the menu, even when its own flag says visible.
bool visibleChain(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}
} // namespace

MenuItem* Menu::itemForTouch(Touch* touch) {
    Vec2 world = touch->getLocation();
    const auto& kids = getChildren();
    // Front-most first.
    sortAllChildren();
    // Sorting puts the front-most child last, so the walk runs from the end; three children are
    // tried as 2, 1, 0. Disabled items are skipped and let the touch reach an item behind them.
    // The test is made in the item's own space, so its transform is taken into account.
    for (size_t i = kids.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(kids[i]);
        if (!item || !item->isEnabled() || !item->isReachableAt(world)) continue;
        Vec2 local = item->convertToNodeSpace(world);
        Size s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event*) {
    // Returning false leaves the touch unclaimed; a second finger is turned down this way while
    // the first is tracked.
    if (_tracking || !_enabled || !visibleChain(this)) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    _selectedItem = item;
    _tracking = true;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event*) {
    if (!_tracking) return;
    // The item is null when the finger slides off. Tracking continues, so sliding back, or onto
    // another item, selects again.
    MenuItem* item = itemForTouch(touch);
    if (item == _selectedItem) return;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = item;
    if (_selectedItem) _selectedItem->selected();
}

void Menu::onTouchEnded(Touch* touch, Event*) {
    if (!_tracking) return;
    // The state is cleared before the callback runs, so the menu is already out of tracking if the
    // callback touches it.
    _tracking = false;
    MenuItem* item = _selectedItem;
    _selectedItem = nullptr;
    if (!item) return;
    // Keep menu and item alive: the callback may remove either.
    retain();
    item->retain();
    item->unselected();
    // Everything is checked again, since the menu may have been disabled or hidden, or the finger
    // moved off, since the touch began.
    if (_enabled && visibleChain(this) && itemForTouch(touch) == item) item->activate();
    item->release();
    release();
}

void Menu::onTouchCancelled(Touch*, Event*) {
    if (!_tracking) return;
    _tracking = false;
    if (_selectedItem) _selectedItem->unselected();
    _selectedItem = nullptr;
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.0f); }

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    const auto& kids = getChildren();
    if (kids.empty()) return;
    // Starting at -padding cancels the one gap too many that the loop adds. Widths 40 and 60 with
    // padding 5 give 105, so x starts at -52.5 and the centres land at -32.5 and 22.5. Hidden
    // children take up room too.
    float width = -padding;
    for (Node* c : kids) width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2;
    for (Node* c : kids) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(Vec2(x + w / 2, 0));
        x += w + padding;
    }
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(5.0f); }

void Menu::alignItemsVerticallyWithPadding(float padding) {
    const auto& kids = getChildren();
    if (kids.empty()) return;
    float height = -padding;
    for (Node* c : kids) height += c->getContentSize().height * c->getScaleY() + padding;
    // Works downwards from the top, so the first child is highest. Heights 20 and 30 with padding
    // 5 total 55, which puts the centres at 17.5 and -12.5.
    float y = height / 2;
    for (Node* c : kids) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(Vec2(0, y - h / 2));
        y -= h + padding;
    }
}

} // namespace fennel2d
