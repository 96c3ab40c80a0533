/*
 * Builds a button and a plain picture widget out of child sprites. The button keeps up to three
 * sprites as children at once and shows at most one of them; whatever changes a picture or a state
 * ends in updateShown, which asks getShownRenderer for the choice. Its size comes from the normal
 * picture alone, and the title is centred on that size.
 */
#include "ui/Button.h"

#include "base/Log.h"
#include "labels/Label.h"
#include "platform/FileUtils.h"
#include "sprites/Sprite.h"
#include "sprites/SpriteFrameCache.h"

namespace fennel2d {
namespace ui {

// An empty name means no picture and is not logged. A LOCAL name is tried as a file first, then as
// a cached frame, and only then reported as not found.
Sprite* spriteFor(const std::string& name, TextureResType type) {
    if (name.empty()) return nullptr;
    if (type == TextureResType::PLIST) return Sprite::createWithSpriteFrameName(name);
    if (!FileUtils::getInstance()->isFileExist(name)) {
        // A frame name given as a file still works.
        if (SpriteFrameCache::getInstance()->hasSpriteFrame(name)) return Sprite::createWithSpriteFrameName(name);
        logWarning("[UI] picture '%s' not found", name.c_str());
        return nullptr;
    }
    return Sprite::create(name);
}

// ---- Button ----------------------------------------------------------------------

Button* Button::create() { return createWithInit<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    auto* b = new Button();
    if (b->init(normal, pressed, disabled, type)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
    if (!init()) return false;
    // A picture that cannot be found does not make init fail; the button is still created, with
    // that slot empty.
    loadTextures(normal, pressed, disabled, type);
    return true;
}

// Replaces the sprite in one slot, passed by reference so that the member itself changes. An empty
// or unknown name clears the slot, as the old sprite is removed either way. The z order of -1
// keeps pictures beneath the title, which is added at 1.
void Button::load(Sprite*& slot, const std::string& name, TextureResType type) {
    Sprite* s = spriteFor(name, type);
    if (slot) removeChild(slot, true);
    slot = s;
    if (s) {
        s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        s->setPosition(Vec2::ZERO);
        addChild(s, -1);
    }
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    load(_normal, name, type);
    // Without a normal picture the button shrinks to zero size. The title has to be moved after
    // the size changes: a picture of 120 by 40 puts it at (60, 20).
    setContentSize(_normal ? _normal->getContentSize() : Size::ZERO);
    if (_title) _title->setPosition(Vec2(_contentSize.width / 2, _contentSize.height / 2));
    updateShown();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    load(_pressed, name, type);
    updateShown();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    load(_disabled, name, type);
    updateShown();
}

// The disabled picture wins when the button is disabled or not bright, then the pressed one while
// an enabled button is highlighted. A state whose picture is absent falls through, so a disabled
// button without its own picture shows the normal one. The result is null if that is absent too.
Sprite* Button::getShownRenderer() const {
    if ((!_enabled || !_bright) && _disabled) return _disabled;
    if (_highlighted && _pressed && _enabled) return _pressed;
    return _normal;
}

void Button::updateShown() {
    Sprite* shown = getShownRenderer();
    for (Sprite* s : {_normal, _pressed, _disabled})
        if (s) s->setVisible(s == shown);
}

void Button::onPressStateChanged() {
    if (_zoomOnPress) {
        if (_highlighted) {
            // The scale at press time is kept so that release returns to it rather than to 1. With
            // the default zoom, a button at scale 2 grows to 2.2 and goes back to 2.
            _scaleBeforePress = getScale();
            setScale(_scaleBeforePress * (1 + _zoomScale));
        } else {
            setScale(_scaleBeforePress);
        }
    }
    updateShown();
}

void Button::setEnabled(bool enabled) {
    // The base call comes first because updateShown picks the sprite from the state it sets.
    Widget::setEnabled(enabled);
    updateShown();
}

void Button::setBright(bool bright) {
    Widget::setBright(bright);
    updateShown();
}

void Button::setHighlighted(bool highlighted) {
    Widget::setHighlighted(highlighted);
    updateShown();
}

void Button::setTitleText(const std::string& text) {
    // The label is made on first use, from the size and colour stored so far, so those two setters
    // also work before there is a title.
    if (!_title) {
        _title = Label::createWithSystemFont(text, "", _titleSize);
        if (!_title) return;
        _title->setTextColor(Color4B(_titleColor, 255));
        addChild(_title, 1);
        _title->setPosition(Vec2(_contentSize.width / 2, _contentSize.height / 2));
    } else {
        _title->setString(text);
    }
}

std::string Button::getTitleText() const { return _title ? _title->getString() : std::string(); }

void Button::setTitleFontSize(float size) {
    _titleSize = size;
    if (_title) _title->setSystemFontSize(size);
}

void Button::setTitleColor(const Color3B& color) {
    _titleColor = color;
    if (_title) _title->setTextColor(Color4B(color, 255));
}

void Button::setTitleFontName(const std::string& name) {
    if (_title) _title->setSystemFontName(name);
}

// ---- ImageView -------------------------------------------------------------------

ImageView* ImageView::create() { return createWithInit<ImageView>(); }

ImageView* ImageView::create(const std::string& name, TextureResType type) {
    auto* v = new ImageView();
    if (v->init(name, type)) {
        v->autorelease();
        return v;
    }
    delete v;
    return nullptr;
}

bool ImageView::init() { return Widget::init(); }

bool ImageView::init(const std::string& name, TextureResType type) {
    if (!init()) return false;
    loadTexture(name, type);
    return true;
}

void ImageView::loadTexture(const std::string& name, TextureResType type) {
    Sprite* s = spriteFor(name, type);
    // Unlike a button slot, a failed load keeps the current picture and size.
    if (!s) return;
    if (_image) removeChild(_image, true);
    _image = s;
    s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    s->setPosition(Vec2::ZERO);
    addChild(s, -1);
    setContentSize(s->getContentSize());
}

} // namespace ui
} // namespace fennel2d
