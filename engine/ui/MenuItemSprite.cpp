/*
 * Builds menu items out of child nodes and keeps what they show in step with the item's state. The
 * sprite item holds up to three pictures and, after a change of picture, selection or enabling,
 * hides all but one; the image item turns names or frames into sprites and hands them to it. There
 * MenuItem handles a state change first, because the choice of picture reads _enabled and
 * _selected. The toggle swaps its sub-items in and out as its child, while the label item scales
 * and recolours its node. An item's content size follows the node it is measured by, so it has to
 * be set again when that node changes.
 */
#include "ui/MenuItemSprite.h"

#include "base/Log.h"
#include "nodes/Scene.h"
#include "platform/FileUtils.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

namespace fennel2d {

namespace {
constexpr int NORMAL_TAG = 0x6E6F;
constexpr int SELECTED_TAG = 0x7365;
constexpr int DISABLED_TAG = 0x6469;
} // namespace

// ---- MenuItemSprite --------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const ccMenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& cb) {
    auto* item = new MenuItemSprite();
    // On success the creator's reference goes to the autorelease pool, so a caller who wants to
    // keep the item must retain it or add it to a parent.
    if (item->initWithNormalSprite(normal, selected, disabled, cb)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const ccMenuCallback& cb) {
    if (!initWithCallback(cb)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The slot is a reference to the member itself, so the last assignment changes the item. Null
// empties the slot, and passing the picture already held does nothing, which keeps it from being
// added twice and then removed.
void MenuItemSprite::replace(Node*& slot, Node* image, int tag) {
    if (image == slot) return;
    if (image) {
        addChild(image, 0, tag);
        // With its bottom-left corner at the origin, the normal picture lines up with the box that
        // setNormalImage() measures from it.
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
    }
    if (slot) removeChild(slot, true);
    slot = image;
}

// Only the normal picture sets the item's size; the other two can be larger or smaller without
// changing it. Without a normal picture the size is zero.
void MenuItemSprite::setNormalImage(Node* image) {
    replace(_normal, image, NORMAL_TAG);
    setContentSize(_normal ? _normal->getContentSize() : Size::ZERO);
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replace(_selectedImage, image, SELECTED_TAG);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replace(_disabled, image, DISABLED_TAG);
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

// Being disabled outranks being pressed: an item that is both, and has no disabled picture, shows
// the normal one and not the selected one. If the chosen slot is null, the comparison below
// matches no picture and all of them are hidden.
void MenuItemSprite::updateImagesVisibility() {
    Node* shown = _normal;
    if (!_enabled) {
        if (_disabled) shown = _disabled;
    } else if (_selected && _selectedImage) {
        shown = _selectedImage;
    }
    for (Node* n : {_normal, _selectedImage, _disabled})
        if (n) n->setVisible(n == shown);
}

// ---- MenuItemImage ---------------------------------------------------------------

Node* MenuItemImage::spriteForName(const std::string& name) {
    if (name.empty()) return nullptr;
    // The frame cache is asked first, so a frame wins over a file with the same name.
    if (SpriteFrameCache::getInstance()->hasSpriteFrame(name)) return Sprite::createWithSpriteFrameName(name);
    if (FileUtils::getInstance()->isFileExist(name)) return Sprite::create(name);
    logWarning("[Menu] picture '%s' is neither a sprite frame nor a file", name.c_str());
    return nullptr;
}

MenuItemImage* MenuItemImage::create() {
    auto* item = new MenuItemImage();
    // Empty names leave the three slots empty and the size zero, so nothing is drawn until a
    // picture is set.
    if (item->initWithNormalImage("", "", "", nullptr)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const ccMenuCallback& cb) {
    return create(normal, selected, "", cb);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, const ccMenuCallback& cb) {
    auto* item = new MenuItemImage();
    if (item->initWithNormalImage(normal, selected, disabled, cb)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, const ccMenuCallback& cb) {
    return initWithNormalSprite(spriteForName(normal), spriteForName(selected), spriteForName(disabled), cb);
}

// A null frame is ignored here, so clearing a picture takes setNormalImage(nullptr) or its
// siblings.
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    if (frame) setNormalImage(Sprite::createWithSpriteFrame(frame));
}
void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (frame) setSelectedImage(Sprite::createWithSpriteFrame(frame));
}
void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (frame) setDisabledImage(Sprite::createWithSpriteFrame(frame));
}
void MenuItemImage::setNormalImageName(const std::string& name) {
    if (Node* n = spriteForName(name)) setNormalImage(n);
}
void MenuItemImage::setSelectedImageName(const std::string& name) {
    if (Node* n = spriteForName(name)) setSelectedImage(n);
}
void MenuItemImage::setDisabledImageName(const std::string& name) {
    if (Node* n = spriteForName(name)) setDisabledImage(n);
}

// ---- MenuItemToggle --------------------------------------------------------------

MenuItemToggle* MenuItemToggle::createWithCallbackVector(const ccMenuCallback& cb, const std::vector<MenuItem*>& items) {
    auto* t = new MenuItemToggle();
    if (t->initWithCallback(cb, items)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
    return createWithCallbackVector(nullptr, std::vector<MenuItem*>{item});
}

bool MenuItemToggle::initWithCallback(const ccMenuCallback& cb, const std::vector<MenuItem*>& items) {
    if (!MenuItem::initWithCallback(cb)) return false;
    for (MenuItem* i : items)
        if (i) addSubItem(i);
    _selectedIndex = 0;
    // addSubItem() has already shown the first item; clearing the flag makes setSelectedIndex(0)
    // place it again instead of returning early. With an empty list the range check there returns
    // and nothing is shown.
    _hasShown = false;
    setSelectedIndex(0);
    return true;
}

MenuItemToggle::~MenuItemToggle() {
    for (MenuItem* i : _subItems) i->release();
}

// The toggle holds its own reference to each sub-item, because the ones not on show have no parent
// to keep them alive. The destructor gives these references back. The first item added is shown at
// once.
void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    item->retain();
    _subItems.push_back(item);
    if (_subItems.size() == 1) {
        _hasShown = false;
        setSelectedIndex(0);
    }
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    return _selectedIndex < _subItems.size() ? _subItems[_selectedIndex] : nullptr;
}

// _hasShown tells an index of 0 that is only the starting value from one whose item is really on
// show; without it the first item would never be added.
void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= _subItems.size()) return;
    if (_hasShown && index == _selectedIndex) return;
    // The old item leaves without cleanup, since it can be shown again later.
    if (MenuItem* old = getSelectedItem())
        if (old->getParent() == this) removeChild(old, false);
    _selectedIndex = index;
    _hasShown = true;
    MenuItem* item = _subItems[index];
    addChild(item, 0);
    Size s = item->getContentSize();
    setContentSize(s);
    // Items have a centred anchor by default, so half the size makes the sub-item fill the toggle:
    // a 100 by 40 item goes to (50, 20).
    item->setPosition(Vec2(s.width / 2, s.height / 2));
}

// The index moves before the callback runs, so the callback reads the new choice. It wraps round:
// with three items, index 2 becomes (2 + 1) % 3 = 0. With a single item the index stays 0. The
// sub-item's own activate() is not called here.
void MenuItemToggle::activate() {
    if (!_enabled) return;
    if (!_subItems.empty()) setSelectedIndex(unsigned((_selectedIndex + 1) % _subItems.size()));
    MenuItem::activate();
}

// The press look is passed to the sub-item on show at that moment, so selected() and unselected()
// reach the same one only if the index does not change in between.
void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* i = getSelectedItem()) i->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* i = getSelectedItem()) i->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are updated too, so that one shown later already matches the toggle.
    for (MenuItem* i : _subItems) i->setEnabled(enabled);
}

// ---- MenuItemLabel ---------------------------------------------------------------

MenuItemLabel* MenuItemLabel::create(Node* label, const ccMenuCallback& cb) {
    auto* item = new MenuItemLabel();
    if (item->initWithLabel(label, cb)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemLabel::initWithLabel(Node* label, const ccMenuCallback& cb) {
    if (!initWithCallback(cb)) return false;
    _originalScale = 1;
    // The item's colour tints the words it shows.
    setCascadeColorEnabled(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label == _label) return;
    if (label) {
        addChild(label);
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(Vec2::ZERO);
        // The saved colour is taken from the new label, so enabling the item later gives back that
        // label's colour and not the one of the label it replaced.
        _colorBackup = label->getColor();
    }
    if (_label) removeChild(_label, true);
    _label = label;
    setContentSize(_label ? _label->getContentSize() : Size::ZERO);
}

void MenuItemLabel::setString(const std::string& text) {
    // The cast gives null for a missing label or a node without LabelProtocol, and the call then
    // has no effect. Otherwise the size is read again, as new text can change it.
    if (auto* lp = dynamic_cast<LabelProtocol*>(_label)) {
        lp->setString(text);
        setContentSize(_label->getContentSize());
    }
}

void MenuItemLabel::selected() {
    if (!_enabled) return;
    // The scale is saved only when a press starts. From scale 1 the item goes to 1.2, and a second
    // call while _selected is set gives 1.2 again, not 1.44.
    if (!_selected) _originalScale = getScale();
    MenuItem::selected();
    setScale(_originalScale * 1.2f);
}

void MenuItemLabel::unselected() {
    if (!_enabled) return;
    // Checked before MenuItem handles the change; without a press the scale is left alone.
    if (_selected) setScale(_originalScale);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Acts only on a real change. A second disable would otherwise save the disabled colour as the
    // backup and lose the label's own. The test must come before MenuItem::setEnabled(), while
    // _enabled still holds the old state.
    if (_enabled != enabled && _label) {
        if (!enabled) {
            _colorBackup = _label->getColor();
            _label->setColor(_disabledColor);
        } else {
            _label->setColor(_colorBackup);
        }
    }
    MenuItem::setEnabled(enabled);
}

} // namespace fennel2d
