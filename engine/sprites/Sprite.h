#pragma once
// A picture on the scene graph: a texture region (a sprite frame) drawn as one
// quad. Anchor defaults to the middle. Content size is the frame's untrimmed
// size; setContentSize afterwards stretches the picture to fill it. A sprite
// without a texture (Sprite::create()) draws nothing and serves as a container.
#include <string>

#include "nodes/Node.h"
#include "render/Renderer.h"
#include "render/Texture2D.h"
#include "sprites/SpriteFrame.h"

namespace fennel2d {

class SpriteBatchNode;

class Sprite : public Node {
public:
    static Sprite* create();
    // A whole picture file (PNG or WebP) through the TextureCache; null when
    // the file is missing or damaged (logged).
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Null when the frame cache lacks the name (the cache logs it).
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithFile(const std::string& filename, const Rect& rect);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    // Texture: a new texture shows all of itself unless a rect is set after.
    virtual void setTexture(Texture2D* texture);
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture; }

    // The region of the texture shown (pixels, top-left origin, displayed
    // size). Resets the content size to the rect's size (or untrimmedSize).
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    // Where the trimmed picture sits inside the content box (unstretched).
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    // Shows a frame: its texture, rect, rotation and offset; the content size
    // becomes the frame's original size.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // By name through the frame cache; a missing name changes nothing (logged).
    void setSpriteFrame(const std::string& name);
    // A frame describing what is shown now (a new, autoreleased object).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // Frame `index` of the named animation in the AnimationCache.
    void setDisplayFrameWithAnimationName(const std::string& animationName, int index);

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setFlipX(bool flipped) { setFlippedX(flipped); }
    void setFlipY(bool flipped) { setFlippedY(flipped); }
    bool isFlipX() const { return _flippedX; }
    bool isFlipY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }

    // Stretches the picture to fill `size`.
    void setContentSize(const Size& size) override;

    // The batch node this sprite draws in (the nearest ancestor batch reached
    // through sprites only), or null. Found from the tree, so never stale.
    SpriteBatchNode* getBatchNode() const;

    // Inside a batch, children must be sprites on the batch's texture.
    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    void draw(const DrawContext& ctx) override;
    // The quad draw() would emit for `ctx` (tests, batch nodes).
    QuadCommand makeQuad(const DrawContext& ctx) const;

protected:
    Sprite();
    friend class SpriteBatchNode;
    // False (logged) when a batch this sprite belongs to would refuse `child`.
    bool admitChild(Node* child) const;
    void childAdded();
    void updateOffsetPosition();
    void setTextureInternal(Texture2D* texture);

    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rectRotated = false;
    Vec2 _unflippedOffset;    // frame offset (y up), as the frame gives it
    Vec2 _offsetPosition;     // bottom-left of the trimmed quad in the untrimmed box
    Size _untrimmedSize;      // the size the picture has unstretched
    bool _flippedX = false, _flippedY = false;
    BlendFunc _blend;
};

} // namespace fennel2d
