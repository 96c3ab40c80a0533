/*
 * Wraps a Label child as a widget whose size follows the text. Changing the font replaces the
 * label, while other setters alter it in place. Font name, area and alignments are also kept in
 * fields so that a new label can be built from them. The label can be null if creation fails, so
 * the methods check for it.
 */
#include "ui/Text.h"

#include "platform/FileUtils.h"

namespace fennel2d {
namespace ui {

Text* Text::create() { return createWithInit<Text>(); }

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize) {
    auto* t = new Text();
    if (t->init(text, fontName, fontSize)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool Text::init() { return init("", "", 10); }

bool Text::init(const std::string& text, const std::string& fontName, float fontSize) {
    if (!Widget::init()) return false;
    // Stored first, because rebuild() reads it to choose the kind of label.
    _fontName = fontName;
    rebuild(text, fontSize);
    return _label != nullptr;
}

void Text::rebuild(const std::string& text, float size) {
    // The colour has no field of its own, so it is read from the old label before that is removed;
    // the first label starts white.
    Color4B color = _label ? _label->getTextColor() : Color4B::WHITE;
    if (_label) removeChild(_label, true);
    bool isFile = !_fontName.empty() && FileUtils::getInstance()->isFileExist(_fontName);
    _label = isFile ? Label::createWithTTF(text, _fontName, size, _area, _h, _v)
                    : Label::createWithSystemFont(text, _fontName, size, _area, _h, _v);
    if (!_label) return;
    _label->setTextColor(color);
    // The negative order puts the label behind children added at 0 or above.
    addChild(_label, -1);
    fit();
}

// Run after a change that can alter the label's size. Widget's hit test uses the content size, so
// a stale one would make taps miss part of the text.
void Text::fit() {
    _label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    _label->setPosition(Vec2::ZERO);
    setContentSize(_label->getContentSize());
}

// getString() returns a reference, so it needs a string that outlives the call when there is no
// label.
static const std::string kEmpty;

void Text::setString(const std::string& text) {
    if (!_label) return;
    _label->setString(text);
    fit();
}

const std::string& Text::getString() const { return _label ? _label->getString() : kEmpty; }

void Text::setFontSize(float size) {
    if (!_label) return;
    _label->setSystemFontSize(size);
    fit();
}

float Text::getFontSize() const { return _label ? _label->getSystemFontSize() : 0; }

void Text::setFontName(const std::string& name) {
    _fontName = name;
    rebuild(getString(), getFontSize());
}

void Text::setTextColor(const Color4B& color) {
    if (_label) _label->setTextColor(color);
}

void Text::setTextAreaSize(const Size& size) {
    // Kept even without a label, so the next rebuild() uses it.
    _area = size;
    if (!_label) return;
    _label->setDimensions(size.width, size.height);
    fit();
}

void Text::setTextHorizontalAlignment(TextHAlignment a) {
    _h = a;
    if (_label) _label->setHorizontalAlignment(a);
}

void Text::setTextVerticalAlignment(TextVAlignment a) {
    _v = a;
    if (_label) _label->setVerticalAlignment(a);
}

void Text::enableOutline(const Color4B& color, int size) {
    if (!_label) return;
    _label->enableOutline(color, size);
    fit();
}

Size Text::getVirtualRendererSize() const { return _label ? _label->getContentSize() : Size::ZERO; }

} // namespace ui
} // namespace fennel2d
