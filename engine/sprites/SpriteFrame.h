#pragma once
// One picture of a sheet: its region of the texture and how it sits in the
// untrimmed picture. Sizes are pixels (one pixel is one design unit).
#include <string>

#include "base/Ref.h"
#include "base/Types.h"
#include "render/Texture2D.h"

namespace fennel2d {

class SpriteFrame : public Ref {
public:
    // Texture loaded through the TextureCache; null when it cannot be.
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect, bool rotated,
                               const Vec2& offset, const Size& originalSize);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);

    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    // rect.origin: top-left of the region in the texture (y down); rect.size:
    // the picture as displayed. A rotated picture occupies size.height wide
    // and size.width high in the texture, turned 90 degrees clockwise.
    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }
    bool isRotated() const { return _rotated; }
    void setRotated(bool rotated) { _rotated = rotated; }
    // Centre of the trimmed picture minus centre of the untrimmed one, y up.
    const Vec2& getOffset() const { return _offset; }
    void setOffset(const Vec2& offset) { _offset = offset; }
    // Untrimmed size: the content size of a sprite showing this frame.
    const Size& getOriginalSize() const { return _originalSize; }
    void setOriginalSize(const Size& size) { _originalSize = size; }

    SpriteFrame* clone() const;

protected:
    friend class SpriteFrameCache;
    SpriteFrame() = default;
    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rotated = false;
    Vec2 _offset;
    Size _originalSize;
};

} // namespace fennel2d
