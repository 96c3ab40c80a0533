/*
 * Draws a region of a texture as one quad and keeps the geometry that quad needs. The create
 * functions run an init that ends in the three-argument initWithTexture, which resets flips and
 * offset before it sets texture and rect. Later changes of texture, frame or rect go through
 * setTextureRect, which resets the content size and recomputes where the trimmed quad sits.
 * makeQuad then combines that state with the draw context. Batch membership is looked up through
 * the parents on each call instead of being stored.
 */
#include "sprites/Sprite.h"

#include "base/Log.h"
#include "sprites/AnimationCache.h"
#include "sprites/SpriteBatchNode.h"
#include "sprites/SpriteFrameCache.h"
#include "sprites/TextureCache.h"

namespace fennel2d {

Sprite::Sprite() { _anchorPoint = Vec2::ANCHOR_MIDDLE; }

Sprite::~Sprite() { F2D_SAFE_RELEASE(_texture); }

// Expands to a whole function body. A sprite whose init succeeds is handed over autoreleased, so
// the caller must retain it to keep it; one that fails never reaches the pool and is deleted
// directly.
#define F2D_SPRITE_CREATE(call)      \
    auto* s = new Sprite();          \
    if (s->call) {                   \
        s->autorelease();            \
        return s;                    \
    }                                \
    delete s;                        \
    return nullptr

Sprite* Sprite::create() { F2D_SPRITE_CREATE(init()); }
Sprite* Sprite::create(const std::string& filename) { F2D_SPRITE_CREATE(initWithFile(filename)); }
Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    F2D_SPRITE_CREATE(initWithFile(filename, rect));
}
Sprite* Sprite::createWithTexture(Texture2D* texture) { F2D_SPRITE_CREATE(initWithTexture(texture)); }
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    F2D_SPRITE_CREATE(initWithTexture(texture, rect, rotated));
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) { F2D_SPRITE_CREATE(initWithSpriteFrame(frame)); }
Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    F2D_SPRITE_CREATE(initWithSpriteFrameName(name));
}
#undef F2D_SPRITE_CREATE

// Goes straight to the three-argument form, because the one-argument form refuses a null texture.
bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    _flippedX = _flippedY = false;
    // Flips and offset are cleared before setTextureRect, whose offset computation reads them; a
    // sprite initialised a second time would otherwise keep its old shift.
    _unflippedOffset = Vec2::ZERO;
    setTextureInternal(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    if (!tex) return false;
    return initWithTexture(tex);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    if (!tex) return false;
    return initWithTexture(tex, rect, false);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    if (!initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    // The init above takes only texture, rect and rotation and has zeroed the offset; this step
    // brings in the frame's offset and original size.
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // A failed lookup passes null on, which makes the init return false and the create function
    // return null.
    return initWithSpriteFrame(frame);
}

void Sprite::setTextureInternal(Texture2D* texture) {
    if (texture == _texture) return;
    // The sprite owns one reference to its current texture, so the new one is retained before the
    // old one is given up.
    F2D_SAFE_RETAIN(texture);
    F2D_SAFE_RELEASE(_texture);
    _texture = texture;
}

// Setting the texture already in use returns early and leaves the current rect alone. Null gives
// an empty rect and a zero content size; it skips the batch check, since a sprite without a
// texture may stay in a batch as a group.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    if (texture) {
        SpriteBatchNode* batch = getBatchNode();
        if (batch && batch->getTexture() != texture) {
            logWarning("[Sprite] a batched sprite must keep its batch's texture");
            return;
        }
    }
    setTextureInternal(texture);
    _unflippedOffset = Vec2::ZERO;
    Rect rect = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTexture(const std::string& filename) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    if (tex) setTexture(tex);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    _untrimmedSize = untrimmedSize;
    // The qualified call keeps a subclass's override of setContentSize from running here. Any
    // stretch set earlier is lost, as content size and untrimmed size are equal again.
    Node::setContentSize(untrimmedSize);
    updateOffsetPosition();
}

// Turns a centre-to-centre offset into the corner of the trimmed quad. With an untrimmed size of
// 100x80, a rect of 60x40 and an offset of (10,-5), the corner is (10+20, -5+20) = (30,15).
// Flipped in x it is -10+20 = 10, which mirrors the margins.
void Sprite::updateOffsetPosition() {
    float ox = _flippedX ? -_unflippedOffset.x : _unflippedOffset.x;
    float oy = _flippedY ? -_unflippedOffset.y : _unflippedOffset.y;
    _offsetPosition.x = ox + (_untrimmedSize.width - _rect.size.width) / 2;
    _offsetPosition.y = oy + (_untrimmedSize.height - _rect.size.height) / 2;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    if (frame->getTexture() != _texture) {
        SpriteBatchNode* batch = getBatchNode();
        // A refused frame returns before anything is written, so the old texture, rect and offset
        // stay together.
        if (batch && batch->getTexture() != frame->getTexture()) {
            logWarning("[Sprite] a batched sprite must keep its batch's texture");
            return;
        }
        setTextureInternal(frame->getTexture());
    }
    // Must be set before setTextureRect, which computes the offset position from it.
    _unflippedOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

// Passes the offset as it was before flipping, so the frame fits a sprite with other flips; flips
// and stretching are not recorded in it.
SpriteFrame* Sprite::getSpriteFrame() const {
    return SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffset, _untrimmedSize);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->getTexture() == _texture && frame->getRect() == _rect &&
           frame->isRotated() == _rectRotated && frame->getOffset() == _unflippedOffset;
}

void Sprite::setDisplayFrameWithAnimationName(const std::string& animationName, int index) {
    Animation* a = AnimationCache::getInstance()->getAnimation(animationName);
    if (!a) return;
    const auto& frames = a->getFrames();
    if (index < 0 || size_t(index) >= frames.size()) {
        logWarning("[Sprite] animation %s has no frame %d", animationName.c_str(), index);
        return;
    }
    setSpriteFrame(frames[size_t(index)]->getSpriteFrame());
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX == flipped) return;
    _flippedX = flipped;
    updateOffsetPosition();
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY == flipped) return;
    _flippedY = flipped;
    updateOffsetPosition();
}

// _untrimmedSize stays as it was; makeQuad takes the ratio of the two sizes as the stretch.
void Sprite::setContentSize(const Size& size) { Node::setContentSize(size); }

// Walks up as long as the parents are sprites. The batch test comes first because a batch is a
// Node but not a Sprite; a parent that is neither ends the walk, and sprites below it are not
// batched.
SpriteBatchNode* Sprite::getBatchNode() const {
    for (Node* p = getParent(); p; p = p->getParent()) {
        if (auto* batch = dynamic_cast<SpriteBatchNode*>(p)) return batch;
        if (!dynamic_cast<Sprite*>(p)) return nullptr;
    }
    return nullptr;
}

bool Sprite::admitChild(Node* child) const {
    SpriteBatchNode* batch = getBatchNode();
    return !batch || batch->acceptSubtree(child);
}

// Has to run after the child is attached, because the batch counts its sprites from the tree.
void Sprite::childAdded() {
    if (SpriteBatchNode* batch = getBatchNode()) batch->reserveForChildren();
}

void Sprite::addChild(Node* child) {
    if (!child || !admitChild(child)) return;
    Node::addChild(child);
    childAdded();
}
void Sprite::addChild(Node* child, int localZOrder) {
    if (!child || !admitChild(child)) return;
    Node::addChild(child, localZOrder);
    childAdded();
}
void Sprite::addChild(Node* child, int localZOrder, int tag) {
    if (!child || !admitChild(child)) return;
    Node::addChild(child, localZOrder, tag);
    childAdded();
}
void Sprite::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child || !admitChild(child)) return;
    Node::addChild(child, localZOrder, name);
    childAdded();
}

QuadCommand Sprite::makeQuad(const DrawContext& ctx) const {
    QuadCommand q;
    q.texture = _texture;
    q.textureRect = _rect;
    q.textureRotated = _rectRotated;
    q.flipX = _flippedX;
    q.flipY = _flippedY;
    // Stretching scales the trimmed quad and its place in the untrimmed box alike.
    float sx = _untrimmedSize.width > 0 ? _contentSize.width / _untrimmedSize.width : 1.0f;
    float sy = _untrimmedSize.height > 0 ? _contentSize.height / _untrimmedSize.height : 1.0f;
    // For an untrimmed size of 100x80 stretched to 200x80, sx is 2 and sy is 1: a 60x40 rect
    // becomes 120x40 and a corner at (30,15) moves to (60,15).
    q.size = Size(_rect.size.width * sx, _rect.size.height * sy);
    const AffineTransform& t = ctx.transform;
    float x = _offsetPosition.x * sx, y = _offsetPosition.y * sy;
    q.transform = t;
    // The corner is run through the node's own matrix, so the trimming offset turns and scales
    // with the node; only the translation differs from ctx.transform.
    q.transform.tx = t.a * x + t.c * y + t.tx;
    q.transform.ty = t.b * x + t.d * y + t.ty;
    // Adding 0.5 rounds to the nearest step: opacity 0.5 gives 128, and 1.0 gives 255.5, which is
    // clamped to 255. Clamping is done on the float, because casting one out of range to uint8_t
    // is undefined.
    float alpha = ctx.opacity * 255.0f + 0.5f;
    q.color = Color4B(ctx.color, uint8_t(alpha > 255 ? 255 : (alpha < 0 ? 0 : alpha)));
    SpriteBatchNode* batch = getBatchNode();
    q.blend = batch ? batch->getBlendFunc() : _blend;
    return q;
}

void Sprite::draw(const DrawContext& ctx) {
    if (!_texture || !ctx.renderer || _rect.size.width <= 0 || _rect.size.height <= 0) return;
    ctx.renderer->drawQuad(makeQuad(ctx));
}

} // namespace fennel2d
