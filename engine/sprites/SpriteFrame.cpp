/*
 * Describes one picture inside a texture and holds a reference to that texture. The factories meet
 * in the five-argument createWithTexture, which returns an autoreleased frame; the file versions
 * load through the texture cache first and return null when that fails. Without further arguments
 * a frame counts as untrimmed: not rotated, zero offset, and the rect's own size as the original
 * size.
 */
#include "sprites/SpriteFrame.h"

#include "sprites/TextureCache.h"

namespace fennel2d {

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    Texture2D* tex = TextureCache::getInstance()->addImage(textureFile);
    if (!tex) return nullptr;
    return createWithTexture(tex, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect, bool rotated,
                                 const Vec2& offset, const Size& originalSize) {
    Texture2D* tex = TextureCache::getInstance()->addImage(textureFile);
    if (!tex) return nullptr;
    return createWithTexture(tex, rect, rotated, offset, originalSize);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* f = new SpriteFrame();
    if (!f->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        delete f;
        return nullptr;
    }
    f->autorelease();
    return f;
}

// Checks nothing and returns true each time, so a rect from outside has to be tested against the
// texture first, as SpriteFrameCache::addFrames does. A null texture leaves a new frame without
// one.
bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    setTexture(texture);
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

SpriteFrame::~SpriteFrame() { F2D_SAFE_RELEASE(_texture); }

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    F2D_SAFE_RETAIN(texture);
    F2D_SAFE_RELEASE(_texture);
    _texture = texture;
}

// The copy shares the texture under its own reference and is autoreleased.
SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(_texture, _rect, _rotated, _offset, _originalSize);
}

} // namespace fennel2d
